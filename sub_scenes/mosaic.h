// Sub-scene 29: mosaic. 38 pieces lie round a board; a click picks one up and a second click drops
// it, setting it when the cursor is within 10 px of its place on both axes and otherwise sending it
// flying back to where it lay. All 38 set finishes the puzzle; the reward then slides out.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG29_PIECE_COUNT = 38;

// One piece as the layout gives it: its atlas rectangle (its hot spot is the centre), where it
// lies at the start and its place on the board.
struct Cls_Mg29_Piece_Param
{
    float source_x, source_y, source_width, source_height;
    float start_x, start_y;
    float home_x, home_y;
};

extern const Cls_Mg29_Piece_Param Mg29_Piece_Params[MG29_PIECE_COUNT];

// At most one of Dragged, Flying, Resting and Set holds; a set piece stays set.
struct Cls_Mg29_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Hit_Rect;               // half-size 25 round the start point
    float Start_X = 0, Start_Y = 0; // the start point; during a flight where the flight began
    float X = 0, Y = 0;
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Home_X = 0, Home_Y = 0; // the place on the board
    bool Dragged = false;
    bool Flying = false;
    bool Resting = false;
    bool Set = false;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail; // follows a flying piece
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst; // fired where a piece is set
};

struct Cls_Mosaic
{
    std::unique_ptr<hgeSprite> Mg29_Background;
    std::unique_ptr<hgeSprite> Mg29_Reward;
    std::unique_ptr<hgeSprite> Mg29_Reward_Hover;
    hgeRect Mg29_Reward_Box;
    float Mg29_Reward_X = 355, Mg29_Reward_Y = 389; // x slides to 255
    bool Mg29_Finished = false;
    bool Mg29_Skip = false;
    bool Mg29_Holding = false; // a piece hangs on the cursor
    int Mg29_Piece_Count = MG29_PIECE_COUNT;
    Cls_Mg29_Piece Mg29_Pieces[MG29_PIECE_COUNT];
    std::unique_ptr<hgeSprite> Mg29_Cover; // over the reward's start point
};

// The puzzle state at the start: reward point, flags cleared, every piece resting at its start
// point with its click square and place.
void Mg29_Preset(Cls_Mosaic& block);

// The skip action: nothing is held any more, and every piece not yet set flies from where it is to
// its place, to be set on landing (the update fires the trail of every flying piece where it is).
void Mg29_Skip_Action(Cls_Mosaic& block);

// What one update did to a piece, for its sounds and particles.
enum E_Mg29_Event
{
    MG29_NONE,
    MG29_PICKED_UP,
    MG29_SET,       // dropped on its place: sound 123, burst at the place
    MG29_SENT_BACK, // dropped elsewhere: the trail fired at the mouse
    MG29_MOVED,     // one step of a flight: the trail follows without its particles
    MG29_LANDED,    // a flight ended: sound 123, trail stopped; a piece now set also bursts there
};

// One update of piece i by its state, the pieces taken in index order: a resting piece under a click
// is picked up while nothing is held; a dragged piece follows the mouse and a click drops it; a
// flying piece moves at 900 px/s and lands when within 10 px of its target on both axes or past it.
E_Mg29_Event Mg29_Update_Piece(Cls_Mosaic& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame);

bool Mg29_All_Set(const Cls_Mosaic& block);

// The closing step: the reward slides left at 100 px/s; true in the update it reaches x 255.
bool Mg29_Reward_Slide_Step(float& reward_x, float delta_time);
