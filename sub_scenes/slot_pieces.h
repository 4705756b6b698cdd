// Sub-scene 64: slot-filling pieces. Six pieces valued 4 to 9 lie at home in a row; the player
// carries them one at a time into six slots that form three pairs, which must add up to 12, 13 and 14.
// A drop away from every slot sends the piece home, a drop on an occupied slot sends the piece there
// home, and a click on a piece in a slot sends it home.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG64_PIECE_COUNT = 6;
const int MG64_SLOT_COUNT = 6;
const int MG64_PAIR_COUNT = 3;
const float MG64_PIECE_HALF_SIZE = 25;
const float MG64_SLOT_HALF_SIZE = 20;
const float MG64_REWARD_HALF_SIZE = 50;

// The pieces' home x (at y 541), the slots' centres, the sums of the slot pairs (0, 1), (2, 3) and
// (4, 5), and the slot the skip puts each piece in.
extern const float Mg64_Home_X[MG64_PIECE_COUNT];
extern const float Mg64_Home_Y;
extern const float Mg64_Slot_Centres[MG64_SLOT_COUNT][2];
extern const int Mg64_Pair_Sums[MG64_PAIR_COUNT];
extern const int Mg64_Skip_Slots[MG64_PIECE_COUNT];

struct Cls_Mg64_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Hit_Rect;                   // half-size 25 round the point tested
    float Current_X = 0, Current_Y = 0; // where it is drawn
    float Rest_X = 0, Rest_Y = 0;       // where it lies at home or in a slot; a flight home starts here
    float Target_X = 0, Target_Y = 0;   // the end of a flight home
    float Ratio_X = 0, Ratio_Y = 0;
    float Home_X = 0, Home_Y = 0;
    int Value = 0;
    bool At_Home = true, Flying_Home = false, In_Slot = false, Held = false;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail; // follows a piece flying home
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst; // fired where a piece is set into a slot
};

struct Cls_Mg64_Slot
{
    hgeRect Hit_Rect; // half-size 20 round the centre
    float Centre_X = 0, Centre_Y = 0;
    bool Filled = false;
    // Of the last piece set into the slot; emptying the slot clears only the filled flag.
    int Piece_Index = 0;
    int Piece_Value = 0;
};

struct Cls_Slot_Pieces
{
    std::unique_ptr<hgeSprite> Mg64_Background;
    bool Mg64_Puzzle_Solved = false;
    bool Mg64_Skip = false;
    std::unique_ptr<hgeSprite> Mg64_Reward;
    std::unique_ptr<hgeSprite> Mg64_Reward_Hover;
    hgeRect Mg64_Reward_Box;
    int Mg64_Reward_X = 236, Mg64_Reward_Y = 490;
    int Mg64_Piece_Count = MG64_PIECE_COUNT;
    Cls_Mg64_Piece Mg64_Pieces[MG64_PIECE_COUNT];
    int Mg64_Slot_Count = MG64_SLOT_COUNT;
    Cls_Mg64_Slot Mg64_Slots[MG64_SLOT_COUNT];
    bool Mg64_Holding = false; // a piece is carried; at most one
    std::unique_ptr<hgeSprite> Mg64_Unsolved_Picture;
    std::unique_ptr<hgeSprite> Mg64_Solved_Picture;
};

// Every piece at home with its value, the slots empty with index and value 0 (no sum can come of
// them), nothing held, the flags cleared, the reward box.
void Mg64_Preset(Cls_Slot_Pieces& block);

// The skip, done in the skip test itself: nothing held, every piece in its skip slot (drawn at the
// slot's centre), each slot filled with its piece's index and value, the skip flag set. Rest points
// stay; a trail already running is not stopped.
void Mg64_Skip_Action(Cls_Slot_Pieces& block);

// The solved test: every slot filled and the pairs add up to 12, 13 and 14.
bool Mg64_Sums_Solve(const Cls_Slot_Pieces& block);

// What the update did to one piece, for its sounds and particles.
enum E_Mg64_Event
{
    MG64_NONE,
    MG64_PICKED_UP, // sound 41
    MG64_SET,       // sound 41; the burst fires at the slot centre (a piece that was there flies home
                    // without a trail)
    MG64_SENT_HOME, // the trail fires at the piece's current point
    MG64_MOVED,     // the trail follows the piece
    MG64_ARRIVED,   // the trail stops; its live particles run out
};

// One update of piece i by its state, the pieces taken in index order so that one click may act on
// several: a piece at home under a click is picked up while nothing is held; a held piece follows the
// mouse and a click drops it into the slot under it or sends it home; a click on a piece in a slot
// sends it home; a piece flying home moves at 900 px/s on its longer axis and arrives within 15 px of
// home, or once a long step has carried it past.
E_Mg64_Event Mg64_Update_Piece(Cls_Slot_Pieces& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame);
