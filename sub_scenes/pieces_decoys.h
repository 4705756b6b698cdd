// Sub-scene 53: pieces and decoys. Sixteen loose pieces, ten with a place on the board and six
// decoys with none; a click picks one up, a second drops it, setting it on the small square of its
// own place and otherwise sending it flying back. The ten set finish the puzzle.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG53_PIECE_COUNT = 16;
const int MG53_PLACED_PIECE_COUNT = 10; // pieces 0 to 9 have a place; 10 to 15 are decoys
const int MG53_HIT_RECT_COUNT = 3;

// One piece as the layout gives it: its atlas rectangle (its set picture is the cell to its right),
// its start point, its place ((-100, -100) for a decoy) and its click areas (x1, y1, x2, y2; unused
// areas are (-10, -10, -10, -10), which no point hits).
struct Cls_Mg53_Piece_Param
{
    float source_x, source_y, source_width, source_height;
    float start_x, start_y;
    float home_x, home_y;
    float hit_rects[MG53_HIT_RECT_COUNT][4];
};

extern const Cls_Mg53_Piece_Param Mg53_Piece_Params[MG53_PIECE_COUNT];

// At most one of Dragged, Flying, Resting and Set holds; a set piece stays set.
struct Cls_Mg53_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    std::unique_ptr<hgeSprite> Set_Picture; // pieces 0 to 9 only
    hgeRect Hit_Rects[MG53_HIT_RECT_COUNT];
    hgeRect Home_Rect; // the drop square: half-size 15 round the place
    bool Has_Place = false;
    float From_X = 0, From_Y = 0; // where the current flight began; once landed, where it ended
    float Start_X = 0, Start_Y = 0;
    float X = 0, Y = 0;
    float Target_X = 0, Target_Y = 0;
    float Home_X = 0, Home_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    bool Dragged = false;
    bool Flying = false;
    bool Resting = false;
    bool Set = false;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst; // fired at the place when the piece is set
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail; // follows a piece flying back
};

struct Cls_Pieces_Decoys
{
    std::unique_ptr<hgeSprite> Mg53_Background;
    // The ten pieces with a place are set, or the skip was used: both the finish and the skip flag.
    bool Mg53_Finished = false;
    std::unique_ptr<hgeSprite> Mg53_Reward;
    std::unique_ptr<hgeSprite> Mg53_Reward_Hover;
    hgeRect Mg53_Reward_Box;
    float Mg53_Reward_X = 717, Mg53_Reward_Y = 372;
    int Mg53_Piece_Count = MG53_PIECE_COUNT;
    Cls_Mg53_Piece Mg53_Pieces[MG53_PIECE_COUNT];
};

// The puzzle state at the start: reward point, finish cleared, every piece resting at its start point
// with its click areas, place and drop square.
void Mg53_Preset(Cls_Pieces_Decoys& block);

// The skip action: finishes the puzzle as the pieces lie. A piece hanging on the cursor is put back
// to rest on its start point.
void Mg53_Skip_Action(Cls_Pieces_Decoys& block);

// One of the piece's click areas holds the point.
bool Mg53_Under_Mouse(const Cls_Mg53_Piece& piece, float mouse_x, float mouse_y);

// The finish test: the ten pieces with a place are set.
bool Mg53_Places_Set(const Cls_Pieces_Decoys& block);

// What one update did to a piece, for its sounds and particles.
enum E_Mg53_Event
{
    MG53_NONE,
    MG53_PICKED_UP, // sound 33
    MG53_SET,       // sound 33, burst at the place
    MG53_SENT_BACK, // sound 33, trail fired where the piece is
    MG53_MOVED,     // one step of a flight: the trail follows without its particles
    MG53_LANDED,    // back at its start point, silently: trail stopped
};

// One update of piece i by its state: a resting piece under a click is picked up (every resting
// piece on its own: no flag records that one is held); a dragged piece follows the mouse and a click
// drops it; a flying piece moves at 300 px/s and lands within 15 px of its start point on both axes,
// or past it. Pieces take no clicks once the puzzle is finished.
E_Mg53_Event Mg53_Update_Piece(Cls_Pieces_Decoys& block, int i, float mouse_x, float mouse_y, bool click,
                               const Motion_Frame& frame);
