// Sub-scene 58: clothes in a fixed order.
#pragma once

struct Cls_Clothes_Order
{
};
