// The inventory bar: ten slots along the bottom of the screen, each holding an item (a use of a
// location object, named by its location, object and use indexes) or a place kept for a
// collectible piece, with a sparkle where an entry arrives and the hover tooltips of the chapter.
// Slots 8 and 9 lie beyond the right edge of the screen.
#pragma once

#include <memory>
#include <vector>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"

const int INVENTORY_SLOT_COUNT = 10;
const int INVENTORY_TOOLTIP_COUNT = 15; // the most tooltip records a chapter has
const int TOOLTIP_TEXT_SIZE = 100;

// What a tooltip record shows its text for.
enum E_Tooltip_Kind
{
    TOOLTIP_CLICK_TASK_ITEM = 0, // the click task's item at the first slot
    TOOLTIP_BAR_ITEM = 1,        // an item of the bar
    TOOLTIP_PIECE = 2,           // a collectible piece
    TOOLTIP_COLLECTION_ITEM = 3, // a quest collection's assembled item at the first slot
};

struct Cls_Inventory_Tooltip
{
    char16_t text[TOOLTIP_TEXT_SIZE] = {};
    int kind = TOOLTIP_BAR_ITEM;
    bool active = false; // the record may show; the click task and the quest collections switch theirs
    int location = 0, object = 0, use = 0; // a bar item's use
    int piece = 0;                         // a collectible piece's index
};

// An item of the bar: a use of a location object.
struct Cls_Bar_Entry
{
    int location = 0, object = 0, use = 0;
};

// Entries 0 to item_count - 1 are in use. The indexes of an entry (also called its entry location,
// object and use) carry nothing while its slot is kept for a piece.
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
    int item_count = 0; // the entry count
    // The slot is held by a collectible piece (its piece flag): the bar neither removes nor slides it.
    bool keep_slot[INVENTORY_SLOT_COUNT] = {};
    // Obtained items that came while the bar was full, in the order they came: they stand past the last
    // slot, out of sight and out of reach, and take the slots that free, the first of them first.
    std::vector<Cls_Bar_Entry> waiting;
    // Fired at a slot when an entry arrives in it.
    std::unique_ptr<hgeSprite> sparkle_sprite;
    std::unique_ptr<hgeParticleSystem> sparkle;
    int tooltip_count = 0;
    Cls_Inventory_Tooltip tooltips[INVENTORY_TOOLTIP_COUNT];
};

class Cls_Game;

// The item is obtained: it enters the bar's next slot, or, while the bar is full, waits for a slot.
// False, changing nothing, when the indexes name no use.
bool Obtain_Bar_Item(Cls_Game& game, int location, int object, int use);
