// The inventory bar: ten slots of items with their tooltips.
#pragma once

struct Cls_Inventory_Bar
{
};
