// The game's per-frame logic: the settings exchange with the shell, leaving, pausing, and every
// component's update in a fixed order, with the input-consumed flag deciding which components
// still see this frame's click.
#include <cmath>

#include "game/game.h"

namespace {

// The locations whose particle systems fire again and again after random pauses.
struct Burst_Rule
{
    int chapter, first_location, last_location;
    int systems; // the first this many systems of the location
    float min_wait, max_wait;
};

const Burst_Rule burst_rules[] = {
    {1, 2, 2, LOCATION_PARTICLE_SLOTS, 7, 12},
    {2, 0, 3, LOCATION_PARTICLE_SLOTS, 4, 12},
    {2, 4, 4, 3, 4, 12},
    {3, 4, 4, LOCATION_PARTICLE_SLOTS, 6, 12},
};

// The scripted scenes: the walk and flashes of chapter index 0, location 0, and the flight of chapter
// index 2, location 0.
const float WALK_SPEED = 1.6f;
const float WALK_FADE_OUT_RANGE = 180, RETURN_FADE_OUT_RANGE = 170, RETURN_STOP_RANGE = 10;
const uint32_t WALK_FADE_STEP = 0x07000000;
const uint32_t WALK_FADE_OUT_END = 0x08000000, WALK_FADE_IN_END = 0xF8000000;
const int FLASH_OVERLAY = 14;
const uint32_t FLASH_STEP = 0x06000000, FLASH_TOP = 0xF8000000, FLASH_BOTTOM = 0x08000000;
const int FLASH_COUNT = 4;
const int FLIGHT_OVERLAY = 4, LANDED_OVERLAY = 3;
const float FLIGHT_SPEED = 1.5f, FLIGHT_END_RANGE = 15;
const E_Sound_Effect FLIGHT_SOUND = 58;
const uint32_t OPAQUE = 0xFF000000, CLEAR = 0x00000000;

// The locations whose stages the second collection's handed-over piece moves on.
const int HAND_OVER_LOCATIONS = 4;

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

bool Near_Path_End(const Cls_Location_Animation& walker, float range)
{
    return std::fabs(walker.x - walker.path_end_x) < range && std::fabs(walker.y - walker.path_end_y) < range;
}

void Walk(Cls_Game& game, Cls_Location_Animation& walker)
{
    game.Move_Point_Towards(walker.path_start_x, walker.path_end_x, walker.path_start_y, walker.path_end_y,
                            walker.path_ratio_x, walker.path_ratio_y, WALK_SPEED, walker.x, walker.y);
}

void Fade_Out(hgeSprite& sprite)
{
    const uint32_t colour = sprite.GetColor();
    sprite.SetColor(colour > WALK_FADE_OUT_END ? colour - WALK_FADE_STEP : CLEAR);
}

void Fade_In(hgeSprite& sprite)
{
    const uint32_t colour = sprite.GetColor();
    sprite.SetColor(colour < WALK_FADE_IN_END ? colour + WALK_FADE_STEP : OPAQUE);
}

} // namespace

bool Cls_Game::Update(bool& chapter_finished_out, int& music_volume, int& effects_volume, bool& fullscreen)
{
    Update_Diary();
    Restore_Done_Objects();
    if (game_globals.damaged_profile) save_and_leave = true;
    game_globals.frame_delta_time = hge->Timer_GetDelta();
    Update_Video_Interlude();
    Update_Scene_Flyers();
    Update_Scene_Glints();
    Update_Scripted_Walk();
    Update_Scripted_Flight();
    Update_Hand_Over_Click();
    Mark_Overlays();
    Wobble_Meshes();
    Burst_Particle_Systems();

    Exchange_Settings(music_volume, effects_volume, fullscreen);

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
    // The options panel and the diary pause the game.
    if (options_panel.open || diary.open) return false;

    const Cls_Location& location = locations[location_index];
    if (location.scroll_layer_a.on) Update_Scroll_Layer_A();
    if (location.scroll_layer_b.on) Update_Scroll_Layer_B();
    Update_Components();
    Update_Location_Fade();
    if (Free()) Update_Click_Messages();
    game_globals.input_consumed = false;
    Move_Path_Animations();

    if ((chapter_index == 0 && location_index == 0) || chapter_index == 1) Update_Tutorial_Pointers();
    Choose_Hog_Slot();
    Open_Second_Hog_Round();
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

// The options panel starts from the shell's settings and hands them back, changed or not; while
// the diary replays a video the volumes stay as they are on both sides.
void Cls_Game::Exchange_Settings(int& music_volume, int& effects_volume, bool& fullscreen)
{
    if (!diary.video_replay) {
        options_panel.music_volume = music_volume;
        options_panel.effects_volume = effects_volume;
    }
    options_panel.window_mode = !hge->System_GetState(HGE_WINDOWED);
    options_panel.system_cursor = !hge->System_GetState(HGE_HIDEMOUSE);
    Update_Options_Panel();
    if (!diary.video_replay) {
        music_volume = options_panel.music_volume;
        effects_volume = options_panel.effects_volume;
    }
    fullscreen = options_panel.window_mode;
    if (sound_effects) sound_effects->Set_Effects_Volume(options_panel.effects_volume);
}

void Cls_Game::Read_Mouse()
{
    hge->Input_GetMousePos(&mouse_x, &mouse_y);
    if (hge->System_GetState(HGE_WINDOWED)) return;
    const float read_x = mouse_x, read_y = mouse_y;
    mouse_x = Clamped(mouse_x, SCREEN_W);
    mouse_y = Clamped(mouse_y, SCREEN_H);
    // Moving the pointer to where it already is would undo a move made since the frame's input was read.
    if (mouse_x != read_x || mouse_y != read_y) hge->Input_SetMousePos(mouse_x, mouse_y);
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

// While the scripted scene of chapter index 0, location 0 runs there, a figure walks off along its path
// and fades (in the second part the other figure walks back, showing until it nears its end), and
// overlay 14 flashes: the fourth flash ends the scene.
void Cls_Game::Update_Scripted_Walk()
{
    if (!(chapter_index == 0 && location_index == 0 && game_globals.scripted_animation)) return;
    if (!game_globals.second_part) {
        if (Cls_Location_Animation* walker = Animation(0)) {
            Walk(*this, *walker);
            if (Near_Path_End(*walker, WALK_FADE_OUT_RANGE)) Fade_Out(*walker->animation);
        }
    } else if (Cls_Location_Animation* walker = Animation(1)) {
        if (!Arrive_Or_Snap(walker->path_start_x, walker->path_start_y, walker->path_end_x, walker->path_end_y,
                            RETURN_STOP_RANGE, walker->x, walker->y))
            Walk(*this, *walker);
        if (Near_Path_End(*walker, RETURN_FADE_OUT_RANGE))
            Fade_Out(*walker->animation);
        else
            Fade_In(*walker->animation);
    }
    Cls_Overlay* flash = Overlay(FLASH_OVERLAY);
    if (!flash) return;
    uint32_t colour = flash->sprite->GetColor();
    if (flash->blink_rising) {
        colour += FLASH_STEP;
        if (colour > FLASH_TOP) flash->blink_rising = false;
    } else {
        colour -= FLASH_STEP;
        if (colour < FLASH_BOTTOM) {
            flash->blink_rising = true;
            ++flash->flash_count;
        }
    }
    flash->sprite->SetColor(colour);
    if (flash->flash_count >= FLASH_COUNT) {
        game_globals.scripted_animation = false;
        flash->flash_count = 0;
    }
}

// While the scripted scene of chapter index 2, location 0 runs there, overlay 4's point waits out the
// flight delay, then flies to its end; arriving, or passing the end in a long frame, shows overlay 3,
// hides overlay 4, ends the scene and starts the current stage again.
void Cls_Game::Update_Scripted_Flight()
{
    if (!(chapter_index == 2 && location_index == 0 && game_globals.scripted_animation)) return;
    Cls_Overlay* flight = Overlay(FLIGHT_OVERLAY);
    if (!flight) return;
    float& delay = game_globals.scripted_animation_timer;
    if (Arrive_Or_Snap(flight->flight_start_x, flight->flight_start_y, flight->flight_end_x, flight->flight_end_y,
                       FLIGHT_END_RANGE, flight->flight_x, flight->flight_y)) {
        game_globals.scripted_animation = false;
        if (Cls_Overlay* landed = Overlay(LANDED_OVERLAY)) landed->sprite->SetColor(OPAQUE);
        flight->sprite->SetColor(CLEAR);
        Start_Location_Stage();
    } else if (delay != 0) {
        delay -= game_globals.frame_delta_time;
        if (delay <= 0) {
            delay = 0;
            Play_Sound_Effect(FLIGHT_SOUND);
        }
    } else {
        Move_Point_Towards(flight->flight_start_x, flight->flight_end_x, flight->flight_start_y, flight->flight_end_y,
                           flight->flight_ratio_x, flight->flight_ratio_y, FLIGHT_SPEED, flight->flight_x,
                           flight->flight_y);
    }
}

// The piece is handed over only in the location view: a click on a pause panel or in a sub-scene does
// not reach the place. The click is the previous frame's pointer, as the mouse is read later.
void Cls_Game::Update_Hand_Over_Click()
{
    const Cls_Quest_Piece& piece = quest_collections.second_pieces[HAND_OVER_PIECE];
    if (chapter_index != HAND_OVER_CHAPTER || location_index != 1 || !game_globals.second_part || piece.obtained ||
        piece.placed)
        return;
    if (!Free() || options_panel.open || diary.open || sub_scene_frame.open) return;
    if (hge->Input_GetKey() != HGEK_LBUTTON || !locations[1].hint_rectangles[0].TestPoint(mouse_x, mouse_y)) return;
    game_globals.input_consumed = true;
    Earn_Quest_Piece(QUEST_PIECE_SLOTS + HAND_OVER_PIECE);
    for (int l = 0; l < HAND_OVER_LOCATIONS && l < location_count; ++l) locations[l].Advance_Stage();
    Reset_Task_Lines();
    Start_Location_Stage();
}

// The generic overlay passes of the render draw each overlay not yet marked, once.
void Cls_Game::Mark_Overlays()
{
    Cls_Overlay_Group& group = locations[location_index].overlays;
    for (int k = 0; k < group.count && k < LOCATION_OVERLAY_SLOTS; ++k)
        group.slots[k].drawn_this_frame = group.slots[k].custom_drawn;
}

void Cls_Game::Burst_Particle_Systems()
{
    Cls_Particle_Group& group = locations[location_index].particles;
    for (const Burst_Rule& rule : burst_rules) {
        if (rule.chapter != chapter_index || location_index < rule.first_location ||
            location_index > rule.last_location)
            continue;
        for (int k = 0; k < rule.systems && k < group.count && k < LOCATION_PARTICLE_SLOTS; ++k) {
            Cls_Location_Particle& slot = group.slots[k];
            if (!slot.system) continue;
            slot.refire_timer -= game_globals.frame_delta_time;
            if (slot.refire_timer > 0) continue;
            slot.system->FireAt(slot.x, slot.y);
            slot.refire_timer = hge->Random_Float(rule.min_wait, rule.max_wait);
        }
    }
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
