// The stage script of each location: what a stage does when it starts, and the click-zone stage.
#include "game/game.h"

namespace {

// The zone is given by its centre and size; Start_Location_Stage turns that into corners, so x
// runs from 105 - 33 = 72 to 138 and y from 450 - 103 = 347 to 553.
const float CLICK_ZONE_X = 105, CLICK_ZONE_Y = 450, CLICK_ZONE_WIDTH = 66, CLICK_ZONE_HEIGHT = 206;
const E_Sound_Effect DIALOGUE_START_SOUND = 13;

// One row of the bubble lookup; tail_offset and mirrored go to the dialogue box's tail sprite.
struct Bubble_Place
{
    int chapter, location; // -1: every location
    float x, y, tail_offset;
    bool mirrored;
};

// Where the bubble of a dialogue stage sits; chapter 5 location 2 depends on the stage index.
const Bubble_Place stage_bubbles[] = {
    {0, 3, 710, 142, 60, false},  {2, 0, 753, 132, 300, true},   {2, 4, 607, 122, 150, false},
    {3, -1, 463, 132, 250, true}, {4, 1, 477, 312, 340, true},   {4, 2, 523, 312, 360, true},
    {5, 4, 514, 83, 390, true},   {6, -1, 574, 220, 200, false}, {7, 0, 574, 303, 195, false},
    {7, 3, 574, 213, 270, true},
};
const Bubble_Place default_stage_bubble = {-1, -1, 710, 102, 400, true};

// Rows are checked in table order and the first match wins, so chapter 7 location 3 gets its own
// row, while a pair with no row, such as chapter 0 location 1, falls back to the default.
Bubble_Place Stage_Bubble(int chapter, int location, int stage_index)
{
    // Chapter 5 location 2 has no table row; stage index 4 or later gets the upper place at y 73.
    if (chapter == 5 && location == 2)
        return stage_index > 3 ? Bubble_Place{5, 2, 589, 73, 80, false} : Bubble_Place{5, 2, 574, 253, 190, false};
    for (const Bubble_Place& place : stage_bubbles)
        if (place.chapter == chapter && (place.location == -1 || place.location == location)) return place;
    return default_stage_bubble;
}

// The STAGE_COUNT bound keeps a stage index past the end from reading beyond stage_types.
bool Earlier_Exploration(const Cls_Location& location)
{
    for (int s = 0; s < location.stage_index && s < STAGE_COUNT; ++s)
        if (location.stage_types[s] == STAGE_EXPLORATION) return true;
    return false;
}

} // namespace

void Cls_Game::Init_Stage_Click_Zone()
{
    // The rectangle is made when a click-zone stage starts.
    stage_click_zone = hgeRect();
}

// Done objects stay as they are, and this never clears armed; a dependency index outside the
// location's objects leaves a dependent object unarmed.
void Cls_Game::Arm_Location_Object(Cls_Location_Object& object)
{
    if (object.done) return;
    if (!object.dependent) {
        object.armed = true;
        return;
    }
    Cls_Location& location = locations[location_index];
    int d = object.dependency;
    if (d >= 0 && d < location.object_count && location.objects[d].first_activation) object.armed = true;
}

void Cls_Game::Start_Location_Stage()
{
    Cls_Location& location = locations[location_index];
    switch (location.Stage_Type()) {
    case STAGE_TO_EXIT: Choose_Hint_Target(); break;
    case STAGE_CLICK_ZONE:
        stage_click_zone.Set(CLICK_ZONE_X - CLICK_ZONE_WIDTH / 2, CLICK_ZONE_Y - CLICK_ZONE_HEIGHT / 2,
                             CLICK_ZONE_X + CLICK_ZONE_WIDTH / 2, CLICK_ZONE_Y + CLICK_ZONE_HEIGHT / 2);
        // The wisps wait for the zone's click without ending a run.
        Aim_Hint_Wisps(CLICK_ZONE_X, CLICK_ZONE_Y);
        break;
    case STAGE_DIALOGUE: {
        Reset_Hint_Button(true);
        Cls_Dialogue_Box& box = location.dialogue_box;
        // A fade-out still running is finished before the box is marked shown again, and
        // fully_shown false makes it appear anew.
        box.Finish_Fading_Away();
        box.shown = true;
        box.fully_shown = false;
        if (chapter_index == 7 && location_index == 0) Play_Sound_Effect(DIALOGUE_START_SOUND);
        Bubble_Place place = Stage_Bubble(chapter_index, location_index, location.stage_index);
        box.bubble_x = place.x;
        box.bubble_y = place.y;
        box.tail_offset = place.tail_offset;
        if (box.tail_sprite) box.tail_sprite->SetFlip(place.mirrored, false, false);
        // Other chapters keep whatever plain position the box already had.
        if (chapter_index == 0 || chapter_index == 1 || chapter_index == 3 || chapter_index == 4) {
            box.plain_x = 502;
            box.plain_y = 562;
        }
        Cls_Dialogue_Block& block = box.Current_Block();
        block.revealed_lines = 0;
        block.revealed = false;
        // HGE colours are ARGB, so this is opaque black.
        if (main_font) main_font->SetColor(0xFF000000);
        break;
    }
    case STAGE_EXPLORATION: {
        // Once any earlier stage was an exploration, every object is offered arming, not only the
        // early ones.
        bool all = Earlier_Exploration(location);
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            if (object.early_arm || all) Arm_Location_Object(object);
        }
        for (int h = 0; h < location.hotspot_count; ++h) {
            Cls_Hotspot& hotspot = location.hotspots[h];
            // Clearing next_exploration makes each flagged hotspot available once only.
            if (!hotspot.next_exploration) continue;
            hotspot.available = true;
            hotspot.next_exploration = false;
        }
        Choose_Hint_Target();
        break;
    }
    case STAGE_CLICK_TASK:
        location.click_task_panel.open = true;
        for (int i = 0; i < location.click_task_item_count; ++i) {
            Cls_Click_Task_Item& item = location.click_task_items[i];
            // Collected items get no click rectangle, so they cannot be clicked again.
            if (!item.collected) Set_Click_Rect(item);
        }
        Choose_Hint_Target();
        break;
    case STAGE_AUTO_LEAVE:
        // During a scripted animation nothing is set up and the stage is not advanced.
        if (game_globals.scripted_animation) break;
        if (chapter_index == 1) location.dialogue_box.Next_Block();
        // Early objects were offered arming when exploration started; this offers it to the rest.
        for (int o = 0; o < location.object_count; ++o)
            if (!location.objects[o].early_arm) Arm_Location_Object(location.objects[o]);
        location.fading_out = true;
        if (chapter_index == 4 || chapter_index == 7) locations[0].exits.enabled = true;
        if (chapter_index == 2) target_location = 4;
        if (chapter_index == 3) {
            target_location = 0;
            locations[0].fade_started = false;
        }
        // The next stage is only advanced to here, not started.
        location.Advance_Stage();
        break;
    default: break;
    }
}

void Cls_Game::Update_Stage_Click_Zone()
{
    Cls_Location& location = locations[location_index];
    if (location.Stage_Type() != STAGE_CLICK_ZONE) return;
    // The click stays untaken: later components of the frame still see it.
    if (stage_click_zone.TestPoint(mouse_x, mouse_y) && hge->Input_GetKey() == HGEK_LBUTTON) {
        location.Advance_Stage();
        Start_Location_Stage();
    }
}
