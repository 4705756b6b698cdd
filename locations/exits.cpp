// The exits between locations and the fade that carries the player from one to the next.
#include "game/game.h"

namespace {

// Full alpha with zero colour: the fade quad's colour when it covers the location completely.
const uint32_t BLACK = 0xFF000000;
// Eight alpha units a frame. A fade-out from 0 passes FADE_OUT_BLACK after 31 steps, at alpha
// 0xF8. A fade-in from 0xFF reaches 0x07 after 31 steps and clears on the next frame.
const uint32_t FADE_STEP = 0x08000000;
const uint32_t FADE_OUT_BLACK = 0xF4FFFFFF; // above this a fading-out location is black
const uint32_t FADE_IN_CLEAR = 0x09000000;  // at or below this a fading-in location is clear
const int FADE_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
// The fade quad covers the whole 1024 by 768 screen.
const float SCREEN_W = 1024, SCREEN_H = 768;

const E_Sound_Effect LOCATION_CHANGE_SOUND = 53;

// The cursor angles the exit arrow takes over a zone.
const float HALF_PI = 1.5707964f, PI = 3.1415927f, THREE_QUARTER_PI = 2.3561945f;
const float SPARKLE_WAIT_MIN = 0.5f, SPARKLE_WAIT_MAX = 3.5f;
const float FIRST_SLOT_HALF = 30; // round the bar's first slot, where an assembled item rests
// The seconds a zone keeps firing sparkles once its timer passes 0.
const float BURST_LENGTH = 3.5f;
// Zone 1 first bursts after 7 s, and zone 2 after 14 s.
const float BURST_TIMER_1 = 7.0f, BURST_TIMER_2 = 14.0f;
// After a burst both zones wait this long again: each sparkles 3.5 s out of every 10.5 s.
const float BURST_PAUSE = 7.0f;

// A clickable rectangle, the cursor angle over it and the location it leads to.
struct Exit_Zone
{
    float x1, y1, x2, y2;
    float angle;
    int target; // -1: the location has no such exit
};

// Both zones of a location and the location the back strip leads to.
struct Exit_Row
{
    Exit_Zone zone_1, zone_2;
    int back; // -1: no back strip
};

const Exit_Zone NONE = {0, 0, 0, 0, 0, -1};

// Per chapter index, per location.
const Exit_Row exit_table[8][MAX_LOCATION_COUNT] = {
    {{{670, 110, 770, 470, -HALF_PI, 1}, NONE, -1},
     {{0, 220, 120, 480, HALF_PI, 2}, {410, 100, 440, 210, HALF_PI, 3}, 0},
     {NONE, NONE, 1},
     {NONE, NONE, 1},
     {NONE, NONE, -1}},
    {{{170, 320, 290, 390, HALF_PI, 1}, {640, 283, 706, 393, -HALF_PI, 2}, -1},
     {{140, 230, 210, 300, -HALF_PI, 3}, NONE, 0},
     {NONE, NONE, 0},
     {NONE, NONE, 1},
     {NONE, NONE, -1}},
    {{{660, 180, 720, 280, -HALF_PI, 1}, {110, 200, 190, 310, HALF_PI, 4}, -1},
     {{734, 323, 817, 488, -HALF_PI, 2}, {55, 360, 130, 520, HALF_PI, 3}, 0},
     {NONE, NONE, 1},
     {NONE, NONE, 1},
     {NONE, NONE, 0}},
    {{{80, 160, 200, 300, HALF_PI, 1}, NONE, -1},
     {{60, 185, 115, 360, -HALF_PI, 2}, {420, 180, 510, 270, HALF_PI, 3}, 0},
     {NONE, NONE, 1},
     {{40, 310, 110, 440, HALF_PI, 4}, NONE, 1},
     {NONE, NONE, 3}},
    {{{579, 316, 752, 453, PI, 1}, NONE, -1},
     {{212, 360, 301, 516, HALF_PI, 4}, {450, 364, 569, 488, PI, 2}, 0},
     {{456, 329, 528, 466, -HALF_PI, 3}, NONE, 1},
     {NONE, NONE, 2},
     {NONE, NONE, 1}},
    {{{187, 286, 370, 470, PI, 3}, {531, 268, 639, 515, -HALF_PI, 1}, -1},
     {{365, 215, 495, 492, PI, 2}, NONE, 0},
     {NONE, NONE, 1},
     {{395, 165, 573, 505, -THREE_QUARTER_PI, 4}, NONE, 0},
     {NONE, NONE, 3}},
    {{{660, 94, 809, 473, PI, 2}, {129, 121, 271, 490, HALF_PI, 1}, -1},
     {NONE, NONE, 0},
     {{485, 190, 658, 540, -THREE_QUARTER_PI, 3}, NONE, 0},
     {NONE, NONE, 2},
     {NONE, NONE, -1}},
    {{{404, 203, 503, 364, PI, 2}, {618, 216, 739, 372, PI, 1}, -1},
     {NONE, NONE, 0},
     {{741, 117, 1023, 465, -THREE_QUARTER_PI, 3}, NONE, 0},
     {NONE, NONE, 2},
     {NONE, NONE, -1}},
};

// A band along the bottom of the screen, the same for every location.
const hgeRect BACK_STRIP(100, 670, 900, 768);
const hgeRect PARKED_ZONE(-100, -100, -100, -100);

// Zone 2 is parked off the screen where the location has no second exit; a location without a
// first exit keeps an empty zone 1, which holds no point.
void Set_Exit_Zones(Cls_Location_Exits& exits, const Exit_Row& row)
{
    // Zone 2 is reset on every call; zone 1 is set only where a first exit exists.
    exits.zone_2 = PARKED_ZONE;
    if (row.zone_1.target >= 0) exits.zone_1.Set(row.zone_1.x1, row.zone_1.y1, row.zone_1.x2, row.zone_1.y2);
    if (row.zone_2.target >= 0) exits.zone_2.Set(row.zone_2.x1, row.zone_2.y1, row.zone_2.x2, row.zone_2.y2);
}

// The second exit of chapter 2's first location stays shut before the second part and while a
// scripted animation plays.
bool Chapter_2_Gate_Closed()
{
    return !game_globals.second_part || game_globals.scripted_animation;
}

// The back strip takes no click until a closed sub-scene's frame has faded out completely; the zones
// do not wait for it.
bool Frame_Faded_Out(const Cls_Sub_Scene_Frame& frame)
{
    // Only the alpha byte counts.
    return (frame.alpha & BLACK) == 0;
}

// The untextured screen-wide quad that a location fades through.
void Set_Up_Location_Fade_Quad(hgeQuad& quad)
{
    // The corners run clockwise from the top left.
    const float corners[4][2] = {{0, 0}, {SCREEN_W, 0}, {SCREEN_W, SCREEN_H}, {0, SCREEN_H}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].z = 1.0f;
        quad.v[i].tx = quad.v[i].ty = 0;
    }
    // No texture, so the quad shows its vertex colour alone.
    quad.tex = 0;
    quad.blend = FADE_BLEND;
}

void Set_Fade_Quad_Colour(hgeQuad& quad, uint32_t colour)
{
    for (hgeVertex& corner : quad.v) corner.col = colour;
}

} // namespace

// Returns -1 for a chapter or location out of range, an unknown exit, a missing zone or the back
// strip of location 0. For example, chapter 0 at location 1 gives zone 1 → 2, zone 2 → 3 and back
// strip → 0.
int Exit_Target(int chapter, int location, int exit)
{
    const int chapters = int(sizeof exit_table / sizeof exit_table[0]);
    if (chapter < 0 || chapter >= chapters || location < 0 || location >= MAX_LOCATION_COUNT) return -1;
    const Exit_Row& row = exit_table[chapter][location];
    switch (exit) {
    case EXIT_ZONE_1: return row.zone_1.target;
    case EXIT_ZONE_2: return row.zone_2.target;
    // Location 0 never offers a back strip.
    case EXIT_BACK_STRIP: return location != 0 ? row.back : -1;
    default: return -1;
    }
}

// Returns an empty rectangle for an exit with no target.
hgeRect Exit_Click_Zone(int chapter, int location, int exit)
{
    if (Exit_Target(chapter, location, exit) < 0) return hgeRect();
    if (exit == EXIT_BACK_STRIP) return BACK_STRIP;
    const Exit_Row& row = exit_table[chapter][location];
    const Exit_Zone& zone = exit == EXIT_ZONE_1 ? row.zone_1 : row.zone_2;
    return hgeRect(zone.x1, zone.y1, zone.x2, zone.y2);
}

// Sets up each location's fade quad in its current fade colour, two sets of sparkle emitters with
// staggered starts, the burst timers and the exit zones.
void Cls_Game::Init_Location_Exits()
{
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& location = locations[l];
        Set_Up_Location_Fade_Quad(location.fade_quad);
        Set_Fade_Quad_Colour(location.fade_quad, location.fade_colour);
        Cls_Location_Exits& exits = location.exits;
        exits.enabled = true;
        exits.cursor_angle = 0;
        exits.sparkle_count = EXIT_SPARKLE_COUNT;
        for (int k = 0; k < EXIT_SPARKLE_COUNT; ++k) {
            for (Cls_Exit_Sparkle* sparkle : {&exits.zone_1_sparkles[k], &exits.zone_2_sparkles[k]}) {
                sparkle->sprite = std::make_unique<hgeSprite>(textures[TEXTURE_PARTICLES], 32, 64, 32, 32);
                sparkle->sprite->SetHotSpot(16, 16);
                sparkle->sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
                sparkle->sprite->SetColor(BLACK);
                sparkle->system = std::make_unique<hgeParticleSystem>("textures/exit_par.psi", sparkle->sprite.get());
                // Random first waits of 0.5 to 3.5 s keep the sparkles of a zone from firing
                // together.
                sparkle->countdown = hge->Random_Float(SPARKLE_WAIT_MIN, SPARKLE_WAIT_MAX);
            }
        }
        exits.burst_timer_1 = BURST_TIMER_1;
        exits.burst_timer_2 = BURST_TIMER_2;
        // The hint may aim at an exit before the exits first work.
        Set_Exit_Zones(exits, exit_table[chapter_index][l]);
    }
}

// No exit works under an item in the bar or lying in this location, under a collection's item or a
// collectible piece in the bar, while an item is dragged or held, nor while the quest panel shows.
bool Cls_Game::Exits_Allowed() const
{
    for (int l = 0; l < location_count; ++l) {
        const Cls_Location& location = locations[l];
        for (int o = 0; o < location.object_count; ++o) {
            const Cls_Location_Object& object = location.objects[o];
            for (int u = 0; u < object.use_count; ++u) {
                const Cls_Object_Use& use = object.uses[u];
                // The pick zone of an obtained item blocks everywhere; an item that is not
                // obtained blocks only in its own location.
                if ((use.obtained || l == location_index) && use.pick_zone.TestPoint(mouse_x, mouse_y)) return false;
                if (use.in_hand && !use.done) return false;
            }
        }
    }
    hgeRect first_slot;
    // A square of half-width 30 around the resting point of an assembled item.
    first_slot.SetRadius(QUEST_ITEM_REST_X, QUEST_ITEM_REST_Y, FIRST_SLOT_HALF);
    for (const Cls_Assembled_Item& item : quest_collections.items)
        if (item.active && (item.held || first_slot.TestPoint(mouse_x, mouse_y))) return false;
    for (int k = 0; k < collectible_piece_count && k < COLLECTIBLE_PIECE_COUNT; ++k)
        if (collectible_pieces[k].landed && collectible_pieces[k].landing_zone.TestPoint(mouse_x, mouse_y))
            return false;
    const Cls_Location_Exits& exits = locations[location_index].exits;
    // Hovering over the closed gate zone blocks every exit, so a click there leads nowhere.
    if (chapter_index == 2 && location_index == 0 && exits.zone_2.TestPoint(mouse_x, mouse_y) &&
        Chapter_2_Gate_Closed())
        return false;
    return !quest_collections.panel_shown;
}

// Starts the fade-out of the current location; Update_Location_Fade switches to the target once it
// is black.
void Cls_Game::Leave_Location(int target)
{
    Reset_Hint_Button(false);
    locations[location_index].fading_out = true;
    target_location = target;
    // The target's flag is cleared so that a stale value cannot trigger another switch as soon as
    // it fades in.
    locations[target].fade_started = false;
    if (hint_exit_used) Give_Back_Hint();
}

void Cls_Game::Update_Location_Exits()
{
    Cls_Location& location = locations[location_index];
    Cls_Location_Exits& exits = location.exits;
    const int type = location.Stage_Type();
    // The frame's open flag, not the sub-scene number, which stays set while a closed frame fades out.
    if (exits.enabled && !sub_scene_frame.open && (type == STAGE_EXPLORATION || type == STAGE_TO_EXIT) &&
        Exits_Allowed()) {
        const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
        const Exit_Row& row = exit_table[chapter_index][location_index];
        // The back strip appears only beyond location 0 and only where the table gives it a
        // target. It points the cursor straight ahead.
        if (location_index != 0 && row.back >= 0) {
            exits.back_strip = BACK_STRIP;
            if (exits.back_strip.TestPoint(mouse_x, mouse_y)) {
                over_exit = true;
                exits.cursor_angle = 0;
                if (click && Frame_Faded_Out(sub_scene_frame)) Leave_Location(row.back);
            }
        }
        // The zones are rebuilt every frame from the table.
        Set_Exit_Zones(exits, row);
        const Exit_Zone* zones[2] = {&row.zone_1, &row.zone_2};
        const hgeRect* rects[2] = {&exits.zone_1, &exits.zone_2};
        for (int z = 0; z < 2; ++z) {
            if (zones[z]->target < 0 || !rects[z]->TestPoint(mouse_x, mouse_y)) continue;
            over_exit = true;
            if (!(chapter_index == 2 && location_index == 0 && z == 1 && Chapter_2_Gate_Closed()))
                exits.cursor_angle = zones[z]->angle;
            if (click) Leave_Location(zones[z]->target);
        }
    }
    // The sparkles run even while the exits take no clicks.
    Update_Exit_Sparkles();
}

void Cls_Game::Update_Exit_Sparkles()
{
    Cls_Location_Exits& exits = locations[location_index].exits;
    const float dt = game_globals.frame_delta_time;
    exits.burst_timer_1 -= dt;
    if (exits.burst_timer_1 < 0) {
        Burst_Exit_Sparkles(exits.zone_1_sparkles, exits.zone_1);
        // After 3.5 s of bursting, the zone waits 7 s before bursting again.
        if (exits.burst_timer_1 < -BURST_LENGTH) exits.burst_timer_1 = BURST_PAUSE;
    }
    // The gate zone's timer stands still while the gate is shut.
    if (!(chapter_index == 2 && location_index == 0 && Chapter_2_Gate_Closed())) exits.burst_timer_2 -= dt;
    if (exits.burst_timer_2 < 0) {
        Burst_Exit_Sparkles(exits.zone_2_sparkles, exits.zone_2);
        if (exits.burst_timer_2 < -BURST_LENGTH) exits.burst_timer_2 = BURST_PAUSE;
    }
}

// Each sparkle counts down only during a burst. At zero it fires at a random point of the zone and
// then waits 1 to 4 s.
void Cls_Game::Burst_Exit_Sparkles(Cls_Exit_Sparkle (&sparkles)[EXIT_SPARKLE_COUNT], const hgeRect& zone)
{
    for (Cls_Exit_Sparkle& sparkle : sparkles) {
        sparkle.countdown -= game_globals.frame_delta_time;
        if (sparkle.countdown >= 0) continue;
        if (sparkle.system)
            sparkle.system->FireAt(hge->Random_Float(zone.x1, zone.x2), hge->Random_Float(zone.y1, zone.y2));
        sparkle.countdown = hge->Random_Float(SPARKLE_WAIT_MIN, SPARKLE_WAIT_MAX) + 0.5f;
    }
}

// Fades the current location out to black, switches to the target and fades the new location back
// in. Each phase moves one step a frame.
void Cls_Game::Update_Location_Fade()
{
    Cls_Location& location = locations[location_index];
    if (location.fading_out) {
        if (location.fade_colour > FADE_OUT_BLACK) {
            // At the moment of black, every sound stops except the music, the change sound plays
            // and the profile is saved.
            hge->Channel_StopAll();
            hge->Channel_Resume(music_channel);
            Play_Sound_Effect(LOCATION_CHANGE_SOUND);
            location.fade_colour = BLACK;
            location.fade_started = true;
            location.fading_out = false;
            Save_Profile();
        } else {
            location.fade_colour += FADE_STEP;
        }
        Set_Fade_Quad_Colour(location.fade_quad, location.fade_colour);
    }
    if (location.fading_in) {
        if (main_font) main_font->SetColor(BLACK);
        // During a fade-in, the dialogue box is kept invisible each frame, and a box left mid-fade
        // turns its page first.
        location.dialogue_box.Finish_Fading_Away();
        location.dialogue_box.Set_Colour(0);
        if (location.fade_colour <= FADE_IN_CLEAR) {
            location.fade_colour = 0;
            location.fading_in = false;
            Start_Location_Stage();
        } else {
            location.fade_colour -= FADE_STEP;
        }
        Set_Fade_Quad_Colour(location.fade_quad, location.fade_colour);
    }
    // While leave is set, the switch waits.
    if (location.fade_started && !leave) {
        // The location being left is left only once, so a leave that leads back into the same
        // location fades it in once.
        location.fade_started = false;
        if (target_location >= 0 && target_location < location_count) location_index = target_location;
        locations[location_index].fading_in = true;
    }
}
