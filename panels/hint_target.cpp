// What the hint button points at in the current location: the place where the player should act
// next. The rules are tried in order; storing a point sends the wisps back round the button, aimed
// at it.
#include "game/game.h"

namespace {

const float FIRST_SLOT_X = 526, FIRST_SLOT_Y = 733;
const float BACK_STRIP_X = 426, BACK_STRIP_Y = 723;
const float BAR_ITEM_OFFSET = 5;
const float HAND_OVER_DX = 60, HAND_OVER_DY = 40;
const int CHAPTER_COUNT = 8;

// The locations whose exit hint is always the back strip, per chapter index.
const bool back_strip_hint[CHAPTER_COUNT][MAX_LOCATION_COUNT] = {
    {false, false, true, true, false}, {false, false, true, true, false}, {false, false, true, true, true},
    {false, false, true, false, true}, {false, false, false, true, true}, {false, false, true, false, true},
    {false, true, false, true, false}, {false, true, false, true, false},
};

float Centre_X(const hgeRect& rect)
{
    return (rect.x2 - rect.x1) / 2 + rect.x1;
}

float Centre_Y(const hgeRect& rect)
{
    return (rect.y2 - rect.y1) / 2 + rect.y1;
}

// The assembled item of the current collection is in play.
bool Assembled_Item_Active(const Cls_Quest_Collection& quests, bool second_part)
{
    return quests.items[second_part ? 1 : 0].active;
}

// The fifth piece of the second collection, which chapter 2 hands over in its second location, is
// neither obtained nor placed.
bool Hand_Over_Pending(const Cls_Quest_Collection& quests)
{
    const Cls_Quest_Piece& piece = quests.second_pieces[4];
    return !piece.obtained && !piece.placed;
}

// An index that names no object of the location reads as an object not done.
bool Object_Done(const Cls_Location& location, int object)
{
    return object >= 0 && object < location.object_count && location.objects[object].done;
}

// The hotspot an item is bound to, or null when it is bound to none the location has.
const Cls_Hotspot* Bound_Hotspot(const Cls_Location& location, const Cls_Object_Use& item)
{
    if (!item.hotspot_bound || item.bound_hotspot < 0 || item.bound_hotspot >= location.hotspot_count) return nullptr;
    return &location.hotspots[item.bound_hotspot];
}

// The object the item depends on, if any, is done.
bool Item_Ready(const Cls_Location& location, const Cls_Object_Use& item)
{
    return !item.dependent || Object_Done(location, item.dependency);
}

// An activated object that is not done waits for an item when it has an unused item that is ready,
// and an unused item that is at home or in the bar.
bool Waits_For_Item(const Cls_Location& location, const Cls_Location_Object& object)
{
    bool ready = false, reachable = false;
    for (int u = 0; u < object.use_count; ++u) {
        const Cls_Object_Use& item = object.uses[u];
        if (item.done) continue;
        ready = ready || Item_Ready(location, item);
        reachable = reachable || item.in_ring || item.obtained;
    }
    return ready && reachable;
}

} // namespace

void Cls_Game::Choose_Hint_Target()
{
    hint_on_exit = false;
    const Cls_Location& location = locations[location_index];
    // An available hotspot with sparkles wins over everything else: its emitter point is the centre
    // of its sparkle points.
    for (int h = 0; h < location.hotspot_count; ++h) {
        const Cls_Hotspot& hotspot = location.hotspots[h];
        if (hotspot.has_sparkles && hotspot.available) {
            Set_Hint_Target(hotspot.emitter_x, hotspot.emitter_y);
            return;
        }
    }
    switch (location.Stage_Type()) {
    case STAGE_CLICK_TASK: Choose_Click_Task_Hint(location); break;
    case STAGE_TO_EXIT: Choose_Exit_Hint(); break;
    case STAGE_EXPLORATION: Choose_Exploration_Hint(location); break;
    default: break; // the wisps keep their target
    }
}

// The first item still to collect, or the first slot once every item is collected.
void Cls_Game::Choose_Click_Task_Hint(const Cls_Location& location)
{
    for (int i = 0; i < location.click_task_item_count; ++i) {
        const Cls_Click_Task_Item& item = location.click_task_items[i];
        if (!item.collected) {
            Set_Hint_Target(Centre_X(item.click_rect), Centre_Y(item.click_rect));
            return;
        }
        if (i == location.click_task_item_count - 1) Set_Hint_Target(FIRST_SLOT_X, FIRST_SLOT_Y);
    }
}

void Cls_Game::Choose_Exploration_Hint(const Cls_Location& location)
{
    const bool second_part = game_globals.second_part;
    if (Assembled_Item_Active(quest_collections, second_part)) {
        Set_Hint_Target(FIRST_SLOT_X, FIRST_SLOT_Y);
        return;
    }

    // The main object; chapter 3's fifth location also tries object 0 first in the second part.
    const int main_object = second_part ? 1 : 0;
    int candidates[2] = {main_object, -1};
    if (chapter_index == 2 && location_index == 4 && second_part) {
        candidates[0] = 0;
        candidates[1] = main_object;
    }
    bool found = false;
    int selected = -1;
    for (int object_index : candidates) {
        if (object_index < 0 || object_index >= location.object_count) continue;
        const Cls_Location_Object& object = location.objects[object_index];
        if (!object.first_activation && !object.done) {
            Set_Hint_Target(object.centre_x, object.centre_y);
            found = true;
            break;
        }
        if (object.first_activation && !object.done && Waits_For_Item(location, object)) {
            selected = object_index;
            break;
        }
    }

    if (!found && selected < 0 && Choose_Item_Lying_Here()) return;

    if (chapter_index == 1 && second_part && Hand_Over_Pending(quest_collections)) {
        if (location_index == 1) {
            const hgeRect& rect = location.hint_rectangles[0];
            Set_Hint_Target(rect.x1 + HAND_OVER_DX, rect.y1 + HAND_OVER_DY);
            return;
        }
        found = false;
        selected = -1;
    }
    if (!found && selected < 0) {
        Choose_Exit_Hint();
        return;
    }
    if (selected >= 0 && !found) Choose_Item_Of(location, location.objects[selected]);
}

// An item of another location's main object that lies here, once its object was activated.
bool Cls_Game::Choose_Item_Lying_Here()
{
    const int main_object = game_globals.second_part ? 1 : 0;
    for (int l = 0; l < location_count; ++l) {
        const Cls_Location& other = locations[l];
        if (main_object >= other.object_count) continue;
        const Cls_Location_Object& object = other.objects[main_object];
        if (!object.first_activation) continue;
        for (int u = 0; u < object.use_count; ++u) {
            const Cls_Object_Use& item = object.uses[u];
            if (item.in_ring || item.done || item.obtained || item.item_location != location_index) continue;
            Set_Hint_Target(item.pick_x, item.pick_y);
            return true;
        }
    }
    return false;
}

// The selected object's next item: one that can be picked up here ends the choice; an item in the
// bar is pointed at unless a later item can be picked up. Items bound to a sparkling hotspot, used
// items and items not yet within reach are passed over.
void Cls_Game::Choose_Item_Of(const Cls_Location& location, const Cls_Location_Object& object)
{
    for (int u = 0; u < object.use_count; ++u) {
        const Cls_Object_Use& item = object.uses[u];
        const Cls_Hotspot* hotspot = Bound_Hotspot(location, item);
        if ((hotspot && hotspot->has_sparkles) || item.done) continue;
        if (item.obtained) {
            Set_Hint_Target(item.item_x + BAR_ITEM_OFFSET, item.item_y + BAR_ITEM_OFFSET);
            continue;
        }
        if (!Item_Ready(location, item) || !item.in_ring) continue;
        if (hotspot)
            Set_Hint_Target(Centre_X(hotspot->zone), Centre_Y(hotspot->zone));
        else
            Set_Hint_Target(item.pick_x, item.pick_y);
        return;
    }
}

// One of the location's exits, or the back strip; the hint is marked as pointing at an exit.
void Cls_Game::Choose_Exit_Hint()
{
    const Cls_Location_Exits& exits = locations[location_index].exits;
    const hgeRect& zone_1 = exits.zone_1;
    const hgeRect& zone_2 = exits.zone_2;
    if (zone_2.x1 > 0) {
        if (hge->Random_Float(0, 1) <= 0.5f) {
            Set_Hint_Target(Centre_X(zone_1), Centre_Y(zone_1));
        } else {
            Set_Hint_Target(Centre_X(zone_2), Centre_Y(zone_2));
            // Chapter 3's first location opens its second exit only in the second part.
            if (chapter_index == 2 && location_index == 0 && !game_globals.second_part)
                Set_Hint_Target(Centre_X(zone_1), Centre_Y(zone_1));
        }
    } else {
        Set_Hint_Target(Centre_X(zone_1), Centre_Y(zone_1));
    }
    if (location_index != 0 && hge->Random_Float(0, 1) <= 0.5f) Set_Hint_Target(BACK_STRIP_X, BACK_STRIP_Y);
    if (chapter_index >= 0 && chapter_index < CHAPTER_COUNT && location_index >= 0 &&
        location_index < MAX_LOCATION_COUNT && back_strip_hint[chapter_index][location_index])
        Set_Hint_Target(BACK_STRIP_X, BACK_STRIP_Y);
    hint_on_exit = true;
}
