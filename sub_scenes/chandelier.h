// Mini-game 14: slingshot and chandelier.
#pragma once

struct Cls_Chandelier
{
};
