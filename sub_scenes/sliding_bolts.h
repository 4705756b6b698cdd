// Sub-scene 73: sliding bolts. Six bricks lie on straight tracks of two to four slots that cross, so a
// brick on a crossing blocks a slot of another brick's track. A click slides a brick over every free
// slot in its direction, or turns it back when that way is blocked. With four locking slots clear the
// reward slides out from under its cover.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG73_BRICK_COUNT = 6;
const int MG73_MAX_SLOTS = 4;
const int MG73_LOCK_COUNT = 4;
const float MG73_REWARD_START_X = 600;
const float MG73_REWARD_END_X = 780;
const float MG73_REWARD_Y = 543;
const float MG73_REWARD_SPEED = 300; // px/s
const float MG73_REWARD_HALF_SIZE = 50;

// One brick as the layout gives it (Brick_Params): its atlas rectangle (hot spot at its centre), the
// point of slot 0, the offset from one slot to the next, its slot count, the extents of its hit rect
// round its point (left, up, right, down), its free flags, start slot, goal slot and direction at the
// start.
struct Cls_Mg73_Brick_Param
{
    float source_x, source_y, source_width, source_height;
    hgeVector base;
    hgeVector step;
    int slot_count;
    float left, up, right, down;
    bool free[MG73_MAX_SLOTS];
    int start_slot;
    int goal_slot;
    bool forward;
};
extern const Cls_Mg73_Brick_Param Mg73_Brick_Params[MG73_BRICK_COUNT];

// A slot of a brick's track.
struct Cls_Mg73_Slot_Ref
{
    int brick, slot;
};
// The slot of another track that a brick standing on slot s occupies (brick -1: none).
extern const Cls_Mg73_Slot_Ref Mg73_Crossings[MG73_BRICK_COUNT][MG73_MAX_SLOTS];
// The slots that must be free for the puzzle to be solved.
extern const Cls_Mg73_Slot_Ref Mg73_Locking_Slots[MG73_LOCK_COUNT];

struct Cls_Mg73_Brick
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeVector Base_Point;
    hgeVector Current_Point;
    hgeRect Extents; // left, up, right and down distances from the current point to the hit rect's edges
    hgeRect Hit_Rect;
    int Slot_Count = 0;
    bool Free[MG73_MAX_SLOTS] = {}; // neither this brick nor one on a crossing occupies the slot
    int Slot = 0;
    int Goal_Slot = 0;
    bool Forward = true; // the next slide goes towards higher slots
    hgeVector Step;
    std::unique_ptr<hgeSprite> Particle_Sprite;
    std::unique_ptr<hgeParticleSystem> Particles; // trail the brick while it slides
};

struct Cls_Sliding_Bolts
{
    std::unique_ptr<hgeSprite> Mg73_Background;
    Cls_Mg73_Brick Mg73_Bricks[MG73_BRICK_COUNT];
    bool Mg73_Moving = false;
    int Mg73_Moving_Brick = -1;
    bool Mg73_X_Moves = false, Mg73_X_Increases = false, Mg73_Y_Moves = false, Mg73_Y_Decreases = false;
    int Mg73_Slide_Start_X = 0, Mg73_Slide_Start_Y = 0;
    int Mg73_Slide_Target_X = 0, Mg73_Slide_Target_Y = 0;
    float Mg73_Ratio_X = 0, Mg73_Ratio_Y = 0;
    float Mg73_Slide_Speed = 270; // px/s
    float Mg73_Particle_Time_Factor = 1.15f;
    bool Mg73_Puzzle_Solved = false;
    bool Mg73_Skip = false;
    std::unique_ptr<hgeSprite> Mg73_Reward;
    std::unique_ptr<hgeSprite> Mg73_Reward_Hover;
    hgeRect Mg73_Reward_Box;
    std::unique_ptr<hgeSprite> Mg73_Cover;
    float Mg73_Reward_X = MG73_REWARD_START_X, Mg73_Reward_Y = MG73_REWARD_Y;
};

// The bricks from their layout on their start slots with their hit rects, nothing sliding, the flags
// cleared, the reward at its start with the box (586, 502)-(878, 582).
void Mg73_Preset(Cls_Sliding_Bolts& block);

// The four locking slots are free.
bool Mg73_Locks_Clear(const Cls_Sliding_Bolts& block);

// The slide search for a clicked brick: the count of free slots in its direction, else (its direction
// turned) in the other; with either, the slide starts and the free flags of the old and new slots and
// of the slots they occupy through the crossings change at once. With neither, nothing changes and
// false is returned.
bool Mg73_Slide_Search(Cls_Sliding_Bolts& block, int brick);

// What one puzzle step did, for its sound and the sliding brick's particles.
enum E_Mg73_Event
{
    MG73_NONE,
    MG73_SKIPPED,
    MG73_MOVED,       // the particles follow the brick without their live particles
    MG73_SLIDE_ENDED, // the particles stop; their live particles run out
    MG73_SOLVED,
    MG73_BLOCKED,       // sound 42
    MG73_SLIDE_STARTED, // sound 42; the particles fire at the slide start
};

// The puzzle's frame before the result state: a used skip puts every brick on its goal slot and frees
// the locking slots; else a running slide moves the brick at 270 px/s and at its end turns it at
// either end of its track; else, unless solved, clear locks solve it; else a click on a brick runs
// its slide search.
E_Mg73_Event Mg73_Puzzle_Step(Cls_Sliding_Bolts& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// Whether brick i is lit under the mouse (frame alpha + 0x3000) this update. Reads the state before
// the update's puzzle step.
bool Mg73_Lit(const Cls_Sliding_Bolts& block, int brick, float mouse_x, float mouse_y);

// The reveal once solved: the reward slides right at 300 px/s; true in the update it reaches x 780.
bool Mg73_Reveal_Step(Cls_Sliding_Bolts& block, float delta_time);
// The reward box of the reward step: half-size 50 around the reward point.
void Mg73_Set_Reward_Box(Cls_Sliding_Bolts& block);
