// The hint button with its recharge gauge and sparkles.
#pragma once

struct Cls_Hint_Button
{
};
