// Sub-scene 62: items in a fixed order.
#pragma once

struct Cls_Items_In_Order
{
};
