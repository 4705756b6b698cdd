// The inventory bar: ten slots of items with their tooltips.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"

const int INVENTORY_SLOT_COUNT = 10;

struct Cls_Inventory_Bar
{
    Cls_Inventory_Bar()
    {
        for (int i = 0; i < INVENTORY_SLOT_COUNT; ++i) slot_x[i] = 526.0f + 66.0f * i;
    }

    float slot_x[INVENTORY_SLOT_COUNT];
    float slot_y = 733.0f;
    // The use whose item lies in each slot.
    int slot_location[INVENTORY_SLOT_COUNT] = {};
    int slot_object[INVENTORY_SLOT_COUNT] = {};
    int slot_use[INVENTORY_SLOT_COUNT] = {};
    int item_count = 0;
    // Fired at a slot when an item arrives in it.
    std::unique_ptr<hgeParticleSystem> sparkle;
};
