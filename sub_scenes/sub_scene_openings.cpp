// Opening a sub-scene: the tables of what each hotspot opens, and the start state each kind of
// sub-scene gets from the click.
#include "sub_scenes/sub_scene_openings.h"

#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

const Close_Up_Row close_up_rows[CLOSE_UP_ROW_COUNT] = {
    {0, 2, 1, 3, 1, FADE_FIXED},     {0, 3, 0, 4, 1, FADE_COUNTED},   {1, 3, 0, 9, 10, FADE_FIXED},
    {1, 0, 3, 11, 10, FADE_COUNTED}, {1, 1, 1, 12, 10, FADE_COUNTED}, {2, 0, 1, 16, 10, FADE_FIXED},
    {2, 0, 2, 19, 10, FADE_FIXED},   {2, 1, 1, 20, 10, FADE_COUNTED}, {3, 0, 0, 24, 1, FADE_FIXED},
    {3, 0, 1, 25, 1, FADE_FIXED},    {3, 3, 1, 26, 1, FADE_COUNTED},  {4, 1, 0, 30, 1, FADE_FIXED},
    {4, 2, 0, 31, 1, FADE_FIXED},    {4, 3, 0, 32, 1, FADE_FIXED},    {5, 4, 0, 35, 1, FADE_FIXED},
    {5, 1, 0, 37, 1, FADE_FIXED},    {5, 3, 1, 38, 1, FADE_FIXED},    {6, 0, 0, 42, 1, FADE_COUNTED},
    {6, 3, 0, 43, 1, FADE_COUNTED},  {6, 0, 1, 44, 1, FADE_COUNTED},  {7, 0, 0, 65, 1, FADE_COUNTED},
    {7, 1, 0, 66, 1, FADE_COUNTED},  {7, 3, 1, 67, 1, FADE_COUNTED},
};

const Hog_Row hog_rows[HOG_ROW_COUNT] = {
    {0, 1, {1, 2}}, {0, 2, {2, 3}}, {1, 1, {2, 3}}, {2, 0, {3, 4}}, {2, 2, {2, 3}}, {3, 0, {2, 3}},
    {3, 2, {1, 2}}, {4, 0, {0, 1}}, {5, 0, {1, 2}}, {6, 1, {1, 2}}, {7, 1, {1, 2}}, {7, 2, {2, 3}},
};

// Chapters 1 to 3 leave the firework centre where the last celebration left it.
const Mini_Game_Row mini_game_rows[MINI_GAME_ROW_COUNT] = {
    {0, 0, 0, 1, false},  {0, 0, 1, 5, false},  {0, 1, 0, 2, false},  {0, 1, 3, 50, false}, {0, 2, 4, 52, false},
    {0, 3, 1, 51, false}, {1, 0, 2, 6, false},  {1, 1, 4, 54, false}, {1, 2, 1, 7, false},  {1, 2, 2, 8, false},
    {1, 3, 2, 10, false}, {2, 1, 0, 14, false}, {2, 2, 0, 15, false}, {2, 2, 1, 18, false}, {2, 3, 0, 17, false},
    {2, 3, 1, 56, false}, {2, 4, 0, 57, false}, {3, 1, 0, 58, true},  {3, 1, 1, 61, true},  {3, 2, 0, 22, true},
    {3, 2, 3, 59, true},  {3, 3, 0, 21, true},  {3, 4, 0, 23, true},  {3, 4, 1, 60, true},  {4, 0, 2, 62, true},
    {4, 0, 3, 53, true},  {4, 1, 1, 28, true},  {4, 2, 1, 63, true},  {4, 3, 1, 55, true},  {4, 4, 0, 29, true},
    {4, 4, 1, 27, true},  {5, 0, 0, 33, true},  {5, 0, 3, 36, true},  {5, 1, 1, 69, true},  {5, 2, 0, 70, true},
    {5, 3, 0, 34, true},  {5, 4, 1, 71, true},  {6, 1, 0, 39, true},  {6, 1, 3, 72, true},  {6, 2, 0, 40, true},
    {6, 2, 2, 75, true},  {6, 3, 1, 41, true},  {7, 2, 0, 64, true},  {7, 2, 1, 74, true},  {7, 3, 0, 73, true},
};

namespace {

const float ZOOM_START_X = 500, ZOOM_START_Y = 370;
const float SCREEN_CENTRE_X = 1024 / 2, SCREEN_CENTRE_Y = 768 / 2;
// The zoom steps are counted at this speed, and never more than this many.
const float ZOOM_COUNT_SPEED = 2.0f;
const int ZOOM_STEP_LIMIT = 1000;
const float NEAR_CENTRE_FRAMES = 1500.0f; // pixels x frames per second
const float SHORTEST_FRAME = 0.001f;      // seconds
const float FIXED_FADE_RATE = 100.0f;
const float COUNTED_FADE_SECONDS = 1.5f; // in frames of the counted zoom
const E_Sound_Effect MINI_GAME_SOUND = 7;

bool Passed(float start, float target, float position)
{
    return target >= start ? position >= target : position <= target;
}

} // namespace

Sub_Scene_Opening Sub_Scene_Opening_At(int chapter, int location, int hotspot)
{
    for (const Close_Up_Row& row : close_up_rows)
        if (row.chapter == chapter && row.location == location && row.hotspot == hotspot)
            return {OPENS_CLOSE_UP, row.number};
    for (const Hog_Row& row : hog_rows)
        if (row.chapter == chapter && row.location == location &&
            (row.hotspots[0] == hotspot || row.hotspots[1] == hotspot))
            return {OPENS_HOG_SCENE, SUB_SCENE_HOG};
    for (const Mini_Game_Row& row : mini_game_rows)
        if (row.chapter == chapter && row.location == location && row.hotspot == hotspot)
            return {OPENS_MINI_GAME, row.number};
    return {OPENS_NOTHING, 0};
}

const Close_Up_Row* Find_Close_Up(int number)
{
    for (const Close_Up_Row& row : close_up_rows)
        if (row.number == number) return &row;
    return nullptr;
}

const Mini_Game_Row* Find_Mini_Game(int number)
{
    for (const Mini_Game_Row& row : mini_game_rows)
        if (row.number == number) return &row;
    return nullptr;
}

// The close-up opens in its result state and grows at the screen centre with the result fade as its
// scale. It plays no sound and leaves the click to the components after the hotspots.
bool Cls_Game::Open_Close_Up(int number)
{
    const Close_Up_Row* row = Find_Close_Up(number);
    if (!row || row->chapter != chapter_index) return false;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.zoom_speed = row->zoom_speed;
    frame.open = true;
    frame.solved = true;
    frame.zooming = true;
    sub_scene = number;
    completion_overlay.firework->Fire();
    completion_overlay.timer = CELEBRATION_SECONDS;
    const hgeVector reward = Sub_Scene_Reward_Point(number);
    completion_overlay.centre_x = reward.x;
    completion_overlay.centre_y = reward.y;
    frame.zoom_start_x = ZOOM_START_X;
    frame.zoom_start_y = ZOOM_START_Y;
    frame.result_fade = 0;
    frame.zoom_x = frame.zoom_start_x;
    frame.zoom_y = frame.zoom_start_y;
    frame.zoom_target_x = SCREEN_CENTRE_X;
    frame.zoom_target_y = SCREEN_CENTRE_Y;
    Compute_Axis_Ratios(frame.zoom_start_x, frame.zoom_target_x, frame.zoom_start_y, frame.zoom_target_y,
                        frame.zoom_ratio_x, frame.zoom_ratio_y);
    const float dt = std::max(game_globals.frame_delta_time, SHORTEST_FRAME);
    if (row->fade == FADE_FIXED) {
        frame.result_fade_speed = FIXED_FADE_RATE * dt;
        return true;
    }
    const int steps = Zoom_Step_Count(Current_Motion_Frame(), frame.zoom_start_x, frame.zoom_start_y,
                                      frame.zoom_target_x, frame.zoom_target_y, frame.zoom_ratio_x, frame.zoom_ratio_y);
    frame.result_fade_speed = 1.0f / (COUNTED_FADE_SECONDS * float(steps) * dt);
    return true;
}

int Zoom_Step_Count(const Motion_Frame& frame, float start_x, float start_y, float target_x, float target_y,
                    float ratio_x, float ratio_y)
{
    const float near = NEAR_CENTRE_FRAMES / float(frame.fps > 0 ? frame.fps : 100);
    float x = start_x, y = start_y;
    int steps = 0;
    bool done = false;
    while (!done) {
        Step_Towards(frame, start_x, target_x, start_y, target_y, ratio_x, ratio_y, ZOOM_COUNT_SPEED, x, y);
        ++steps;
        done = std::fabs(x - target_x) <= near || std::fabs(y - target_y) <= near || Passed(start_x, target_x, x) ||
               Passed(start_y, target_y, y) || steps >= ZOOM_STEP_LIMIT;
    }
    return steps;
}

// The scene opens with a full skip bar and no border; the hotspot has already cleared the solved flag
// and taken the click.
void Cls_Game::Open_Hog_Scene()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.open = true;
    frame.skip_all = true;
    sub_scene = SUB_SCENE_HOG;
    frame.hog_band = true;
    completion_overlay.firework->Fire();
    completion_overlay.timer = CELEBRATION_SECONDS;
}

// The mini-game opens unsolved, with sound 7 and its help page shown until the next click. One that no
// hotspot opens opens wherever its block has been built.
bool Cls_Game::Open_Mini_Game(int number)
{
    const Mini_Game_Row* row = Find_Mini_Game(number);
    if (row ? row->chapter != chapter_index : !Sub_Scene_Set_Up(number)) return false;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.open = true;
    frame.skip_all = false;
    frame.solved = false;
    Play_Sound_Effect(MINI_GAME_SOUND);
    sub_scene = number;
    frame.help_page = true;
    if (!row || row->centre_at_reward) {
        const hgeVector reward = Sub_Scene_Reward_Point(number);
        completion_overlay.centre_x = reward.x;
        completion_overlay.centre_y = reward.y;
    }
    // Every piece not yet cleared shows its face for five seconds.
    if (number == 6) Mg6_Start_Preview(sub_scenes->pairs_memory);
    completion_overlay.firework->Fire();
    completion_overlay.timer = CELEBRATION_SECONDS;
    return true;
}
