// Sub-scene 40: token network. Six fields stand at the corners of a hexagon, each joined to its two
// neighbours and to the field opposite; five tokens stand on five of them. A click on a token joined to
// the empty field moves it there, and every token joined to the new empty field turns to face it. With
// every token on its target field, they turn to their finish angles and the puzzle is solved.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG40_FIELD_COUNT = 6;
const int MG40_TOKEN_COUNT = 5;
const int MG40_LINK_COUNT = 3; // opposite, next, previous
const int MG40_DIRECTION_COUNT = 6;
const float MG40_FIELD_HALF_SIZE = 20;
const float MG40_REWARD_X = 509;
const float MG40_REWARD_START_Y = 550;
const float MG40_REWARD_END_Y = 594;
const float MG40_REWARD_SPEED = 100; // px/s
const float MG40_REWARD_HALF_SIZE = 40;

// A direction index d stands for the angle 60 d degrees anticlockwise from east: 0 east, 1 north-east,
// 2 north-west, 3 west, 4 south-west, 5 south-east.
struct Cls_Mg40_Field_Param
{
    int x, y;
    int links[MG40_LINK_COUNT];
    int link_directions[MG40_LINK_COUNT];
};
extern const Cls_Mg40_Field_Param Mg40_Field_Params[MG40_FIELD_COUNT];

// Per token: its start field, its start angle (an index into the angle table), its target field and
// its finish angle (an index into the angle table).
extern const int Mg40_Start_Fields_Init[MG40_TOKEN_COUNT];
extern const int Mg40_Start_Rot_Angle_Init[MG40_TOKEN_COUNT];
extern const int Mg40_Finish_Fields_Init[MG40_TOKEN_COUNT];
extern const int Mg40_Finish_Rot_Angle_Init[MG40_TOKEN_COUNT];

struct Cls_Network_Field
{
    int X = 0, Y = 0;
    hgeRect Hit_Rect; // half-size 20 round the centre
    int Links[MG40_LINK_COUNT] = {};
    int Link_Directions[MG40_LINK_COUNT] = {};
};

struct Cls_Network_Token
{
    // The current sprite: the on-target sprite while this is set, else the plain one.
    bool Shows_On_Target = false;
    std::unique_ptr<hgeSprite> Plain_Sprite;
    std::unique_ptr<hgeSprite> On_Target_Sprite;
    float X = 0, Y = 0;
    int Field = 0;
    int Target_Field = 0;
    std::unique_ptr<hgeSprite> Emitter_Sprite;
    std::unique_ptr<hgeParticleSystem> Emitter;
    bool Turning = false;
    float Angle = 0; // degrees, never wrapped
    float Turn_Target = 0;
    float Finish_Angle = 0;
    bool Turns_Down = false;
};

struct Cls_Token_Network
{
    std::unique_ptr<hgeSprite> Mg40_Background;
    std::unique_ptr<hgeSprite> Mg40_Cover;
    Cls_Network_Field Mg40_Fields[MG40_FIELD_COUNT];
    Cls_Network_Token Mg40_Tokens[MG40_TOKEN_COUNT];
    bool Mg40_Moving = false;
    int Mg40_Moving_Token = -1;
    int Mg40_Move_Start_X = 0, Mg40_Move_Start_Y = 0;
    int Mg40_Move_Target_X = 0, Mg40_Move_Target_Y = 0;
    bool Mg40_Move_X_Increases = false, Mg40_Move_Y_Moves = false, Mg40_Move_Y_Decreases = false;
    float Mg40_Ratio_X = 0, Mg40_Ratio_Y = 0;
    float Mg40_Straight_Speed = 340; // px/s
    float Mg40_Particle_Time_Factor = 1.15f;
    bool Mg40_Turning_Phase = false;
    int Mg40_Angle_Table[MG40_DIRECTION_COUNT] = {0, 60, 120, 180, 240, 300};
    float Mg40_Turn_Speed = 200; // degrees per second
    int Mg40_Empty_Field = 2;
    bool Mg40_Puzzle_Solved = false;
    bool Mg40_Skip = false;
    std::unique_ptr<hgeSprite> Mg40_Reward;
    std::unique_ptr<hgeSprite> Mg40_Reward_Highlight;
    hgeRect Mg40_Reward_Box;
    // The reward point. Its y slides in fractions of a pixel so that short frames still move it; it
    // is drawn and boxed at its rounded value.
    float Mg40_Reward_X = MG40_REWARD_X, Mg40_Reward_Y = MG40_REWARD_START_Y;
};

// The fields with their links, the tokens on their start fields at their start angles (plain
// sprites), nothing moving or turning, field 2 empty, the flags cleared and the reward at its start.
void Mg40_Preset(Cls_Token_Network& block);

// The link of the token's field that leads to the empty field, -1 when there is none.
int Mg40_Link_To_Empty(const Cls_Token_Network& block, int token);

// What one puzzle step did, for its sound and the moving token's emitter.
enum E_Mg40_Event
{
    MG40_NONE,
    MG40_MOVE_STARTED, // sound 42; the emitter fires at the move start
    MG40_MOVED,        // the emitter follows the token without its particles
    MG40_ARRIVED,      // the emitter stops; the live particles run out
};

// The puzzle's own frame: a running move steps (340 px/s straight, 300 px/s on the longer axis when
// slanting) and on arrival turns every token joined to the new empty field towards it; else a running
// turning phase turns at 200 degrees/s; else, while not solved and every token stands on its target,
// the final turning to the finish angles starts, or with nothing to turn the puzzle is solved; else a
// click on a token joined to the empty field starts its move (also while the solved reward slides out).
E_Mg40_Event Mg40_Puzzle_Step(Cls_Token_Network& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// The token shown lit (frame alpha + 0x505050) this update: the one under the mouse that can move,
// when the puzzle step takes clicks; -1 none. Reads the state before the update's puzzle step.
int Mg40_Lit_Token(const Cls_Token_Network& block, float mouse_x, float mouse_y);

// The skip action: every token on its target field at its finish angle (on-target sprite), field 3
// empty, any move or turning ended (the update stops a running emitter first), the skip flag cleared.
void Mg40_Skip_Action(Cls_Token_Network& block);

// The reveal once solved: the reward slides down at 100 px/s; true in the update it reaches y 594.
bool Mg40_Reveal_Step(Cls_Token_Network& block, float delta_time);
// The reward box: half-size 40 around the reward point at its rounded y.
void Mg40_Set_Reward_Box(Cls_Token_Network& block);

// A shortest list of tokens to click that brings every token onto its target field (angles apart).
std::optional<std::vector<int>> Mg40_Shortest_Solution(const Cls_Token_Network& block);
