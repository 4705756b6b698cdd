// Sub-scene 40: token network.
#pragma once

struct Cls_Token_Network
{
};
