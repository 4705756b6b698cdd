// The game's per-frame logic: the settings exchange with the shell, leaving, pausing, and every
// component's update in a fixed order, with the input-consumed flag deciding which components
// still see this frame's click.
#include "game/game.h"

namespace {

const float INTERLUDE_SECONDS = 9.0f;
const E_Sound_Effect INTERLUDE_SOUND = 156;
const float SCREEN_W = 1024, SCREEN_H = 768;

bool Free()
{
    return !game_globals.input_consumed;
}

float Clamped(float value, float bound)
{
    if (value > bound) return bound;
    if (value < 0) return 0;
    return value;
}

struct Hog_Slot_Rule
{
    int chapter, location, slot;
};

const Hog_Slot_Rule hog_slot_rules[] = {
    {0, 1, 0}, {0, 2, 1}, {2, 2, 0}, {2, 0, 1}, {3, 0, 0}, {3, 2, 1}, {7, 1, 0}, {7, 2, 1},
};

} // namespace

bool Cls_Game::Update(bool& chapter_finished_out, int& music_volume, int& /*effects_volume*/, bool& fullscreen)
{
    Update_Diary();
    Restore_Done_Objects();
    if (game_globals.damaged_profile) save_and_leave = true;
    game_globals.frame_delta_time = hge->Timer_GetDelta();
    Update_Video_Interlude();
    Update_Scene_Flyers();
    Update_Scene_Glints();

    Exchange_Settings(music_volume, fullscreen);

    if (leave) {
        chapter_finished_out = chapter_finished;
        if (chapter_finished) {
            ++chapter_index;
            Save_Profile_Header();
            --chapter_index;
        }
        return true;
    }
    if (save_and_leave) {
        Save_Profile();
        leave = true;
        chapter_finished = false;
    }

    game_globals.frame_delta_time = hge->Timer_GetDelta();
    if (sound_effects) sound_effects->Update_Ambient_Sounds(game_globals.frame_delta_time);
    Read_Mouse();
    Update_Cut_Scene();

    Update_Components();
    Update_Location_Fade();
    if (Free()) Update_Click_Messages();
    game_globals.input_consumed = false;

    if ((chapter_index == 0 && location_index == 0) || chapter_index == 1) Update_Tutorial_Pointers();
    Choose_Hog_Slot();
    return false;
}

void Cls_Game::Restore_Done_Objects()
{
    Cls_Location& location = locations[location_index];
    for (int o = 0; o < location.object_count; ++o)
        if (location.objects[o].restored_done) location.objects[o].done = true;
}

// A second video stage in the same chapter ends on its first frame: the timer is never reset.
void Cls_Game::Update_Video_Interlude()
{
    Cls_Location& location = locations[location_index];
    if (location.Stage_Type() != STAGE_VIDEO) return;
    if (game_globals.interlude_timer == 0) Play_Sound_Effect(INTERLUDE_SOUND);
    game_globals.interlude_timer += game_globals.frame_delta_time;
    if (game_globals.interlude_timer > INTERLUDE_SECONDS) {
        location.Advance_Stage();
        Start_Location_Stage();
    }
}

// The options panel starts from the shell's settings and hands them back, changed or not.
void Cls_Game::Exchange_Settings(int& music_volume, bool& fullscreen)
{
    options_panel.music_volume = music_volume;
    Update_Options_Panel();
    music_volume = options_panel.music_volume;
    fullscreen = !hge->System_GetState(HGE_WINDOWED);
}

void Cls_Game::Read_Mouse()
{
    hge->Input_GetMousePos(&mouse_x, &mouse_y);
    if (hge->System_GetState(HGE_WINDOWED)) return;
    mouse_x = Clamped(mouse_x, SCREEN_W);
    mouse_y = Clamped(mouse_y, SCREEN_H);
    hge->Input_SetMousePos(mouse_x, mouse_y);
}

void Cls_Game::Update_Components()
{
    const Cls_Location& location = locations[location_index];
    if (location.fading_out || location.fading_in) return;
    const int c = chapter_index;
    if (Free()) Update_Hint_Button();
    if (Free() && Has_Clouds()) {
        Update_Clouds();
        if (c == 1) Update_Rain();
    }
    if (c == 2 || c == 5) Update_Border_Effect();
    if (Free()) Update_Location_Hotspots();
    if (Free()) Update_Location_Objects();
    if (Free()) Update_Dialogue_Box();
    if (Free()) Update_Stage_Click_Zone();
    // The components above may have moved the stage on.
    if (Free() && Current_Stage_Type() == STAGE_CLICK_TASK) Update_Click_Task();
    if (Free()) Update_Sub_Scene();
    if (Free()) Update_Location_Exits();
    if (Free()) Update_Quest_Collections();
    if (Free()) Update_Inventory_Bar();
    if (Free()) Update_Lvl9_Effects();
    if (Free()) Update_Collectible_Pieces();
    const int type = Current_Stage_Type();
    if (type == STAGE_EXPLORATION || type == STAGE_CLICK_TASK) Update_Hint_Sparkles();
    Update_Task_Messages();
    Update_Location_Animations();
}

int Cls_Game::Current_Stage_Type() const
{
    return locations[location_index].Stage_Type();
}

void Cls_Game::Choose_Hog_Slot()
{
    for (const Hog_Slot_Rule& rule : hog_slot_rules)
        if (rule.chapter == chapter_index && rule.location == location_index) hog_slot = rule.slot;
}
