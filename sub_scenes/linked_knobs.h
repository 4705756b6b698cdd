// Mini-game 52: five knobs in a row. A click on a knob's right half turns it 40 degrees clockwise, on
// its left half 40 degrees counter-clockwise, and each knob drags one or two others along by fixed
// multiples of its step (one level deep). All five at their goal angles win.
#pragma once

#include <memory>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG52_KNOB_COUNT = 5;
const int MG52_MAX_RELATIONS = 2;
const float MG52_STEP = 40; // degrees

// Knob angles are in degrees, counter-clockwise positive; between turns each leaves 10 when divided by 40.
struct Cls_Mg52_Knob
{
    std::unique_ptr<hgeSprite> Sprite;
    int X = 0, Y = 0; // centre
    float Angle = 0;
    hgeRect Right_Half, Left_Half;
    float Goal_Angle = 0;
    int Relation_Count = 0;
    int Related[MG52_MAX_RELATIONS] = {}; // beyond the relation count: -1, never read
    int Shifts[MG52_MAX_RELATIONS] = {};  // multiples of this knob's own step
    bool Turning = false;
    bool Turn_Decreasing = false;
    float Turn_Target = 0;
};

struct Cls_Linked_Knobs
{
    std::unique_ptr<hgeSprite> Mg52_Background;
    std::unique_ptr<hgeSprite> Mg52_Cover; // over the reward until the win
    int Mg52_Cover_X = 510, Mg52_Cover_Y = 159;
    Cls_Mg52_Knob Mg52_Knobs[MG52_KNOB_COUNT];
    bool Mg52_Any_Turning = false;         // clicks are ignored meanwhile
    float Mg52_Turn_Speed = 150;           // degrees per second, knobs and arrow
    std::unique_ptr<hgeSprite> Mg52_Arrow; // circles the knob half under the mouse
    bool Mg52_Arrow_Flipped = false;       // the arrow sprite is drawn flipped vertically
    int Mg52_Arrow_X = 0, Mg52_Arrow_Y = 0;
    bool Mg52_Arrow_Shown = false;
    bool Mg52_Arrow_Clockwise = false; // the arrow circles for a right half
    float Mg52_Arrow_Angle = 90;
    float Mg52_Arrow_Target_Angle = 0;
    bool Mg52_Won = false; // never cleared; closing is refused from then on
    bool Mg52_Skip = false;
    std::unique_ptr<hgeSprite> Mg52_Reward;
    std::unique_ptr<hgeSprite> Mg52_Reward_Hover;
    hgeRect Mg52_Reward_Box;
    int Mg52_Reward_X = 513, Mg52_Reward_Y = 172;
};

extern const int x_coord_init[MG52_KNOB_COUNT];
extern const float n_knobs_start_angle_init[MG52_KNOB_COUNT];
extern const float n_knobs_finish_angle_init[MG52_KNOB_COUNT];
extern const int k_relation_knobs_init[MG52_KNOB_COUNT];
extern const int n_relation_knobs_init[MG52_KNOB_COUNT][MG52_MAX_RELATIONS];
extern const int shift_relation_knobs_init[MG52_KNOB_COUNT][MG52_MAX_RELATIONS];

// Knobs at their start angles with their halves, goals and links, the arrow, flags, reward point and box
// as the chapter starts them (sprites apart). The arrow starts counter-clockwise.
void Mg52_Preset(Cls_Linked_Knobs& block);

// The win test while not won: every knob exactly at its goal angle. True in the update that latches it.
bool Mg52_Win_Test(Cls_Linked_Knobs& block);

// The skip's completion: every knob at its goal at once, no turn running, the arrow hidden.
void Mg52_Complete_Skip(Cls_Linked_Knobs& block);

// One update of the running turns at the turn speed; each knob ends on its target, wrapped once into
// 0..360. Clears the any-turning flag when every knob has stopped.
void Mg52_Turn_Step(Cls_Linked_Knobs& block, float delta_time);

// What the hover and click step did.
enum E_Mg52_Hover
{
    MG52_NO_HOVER,
    MG52_RIGHT_HALF, // the arrow takes frame alpha + 0x500050
    MG52_LEFT_HALF,  // the arrow takes frame alpha + 0x000070
};
struct Cls_Mg52_Hover
{
    E_Mg52_Hover Half = MG52_NO_HOVER;
    bool Turn_Started = false; // sound 42
};
// While no knob turns: the arrow circles the knob half under the mouse (once every 2.4 s, clockwise over
// a right half, flipped and counter-clockwise over a left half; the render flips the sprite by the arrow
// flipped flag) and a click on a half starts the knob's turn and its related knobs' turns.
Cls_Mg52_Hover Mg52_Hover_Step(Cls_Linked_Knobs& block, float mouse_x, float mouse_y, bool click, float delta_time);

// A knob's angle after a turn by delta degrees, wrapped once into 0..360 as a turn leaves it.
float Mg52_Turned_Angle(float angle, float delta);

// A click on one half of a knob, for the search: knob and half.
struct Cls_Mg52_Click
{
    int Knob;
    bool Right_Half;
};
// A shortest list of clicks from these angles to the goal angles (empty when already there, or when
// the goal cannot be reached).
std::vector<Cls_Mg52_Click> Mg52_Shortest_Solution(const float angles[MG52_KNOB_COUNT]);
