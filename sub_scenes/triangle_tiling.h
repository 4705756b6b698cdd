// Sub-scene 63: triangle tiling. A board of 46 triangles in ten rows, each of one of three zones, and
// a tray with one piece of each of six kinds. A click takes a piece from the tray or lifts one off the
// board, each further click turns it 60 degrees clockwise, and a click puts it down on a free
// placement of its kind that matches its turn and zone. Each kind may be out of the tray only so
// often. All 46 triangles covered finish the puzzle.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG63_TRIANGLE_COUNT = 46;
const int MG63_ROW_COUNT = 10;
const int MG63_KIND_COUNT = 6;
const int MG63_FIGURE_COUNT = 115;
const int MG63_SHAPED_FIGURE_COUNT = 69; // the placements of kinds 0 to 4; the singles follow
const int MG63_MAX_TRIANGLES = 6;        // per placement
const int MG63_MAX_VARIANTS = 3;         // pictures per placement

enum E_Mg63_Kind
{
    MG63_HEXAGON,
    MG63_RHOMBUS,
    MG63_CHEVRON,
    MG63_LARGE_TRIANGLE,
    MG63_TRAPEZOID,
    MG63_SINGLE,
};

// A kind as the preset gives it (Figure_Kinds_Params); its first placement is the running sum of the
// counts before it.
struct Cls_Mg63_Figure_Kind_Param
{
    int count, triangle_count, picture_count, limit, period;
    hgeVector hot_spot;
};

// A tray slot (Substratum_Figures_Params): its picture's atlas rectangle, where it is drawn and
// where a click takes it. Slot k holds kind k.
struct Cls_Mg63_Substratum_Param
{
    int source_x, source_y, source_width, source_height;
    hgeVector pos;
    float hit_x1, hit_y1, hit_x2, hit_y2;
};

// A placement of kinds 0 to 4 (Figures_Params): kind, variant, where the piece is drawn, the
// triangles it covers (as many as its kind has) and the clockwise turn of the piece there, in degrees.
struct Cls_Mg63_Figure_Param
{
    int kind, variant;
    hgeVector pos;
    int triangles[MG63_MAX_TRIANGLES];
    int turn;
};

extern const Cls_Mg63_Figure_Kind_Param Mg63_Figure_Kinds_Params[MG63_KIND_COUNT];
extern const Cls_Mg63_Substratum_Param Mg63_Substratum_Figures_Params[MG63_KIND_COUNT];
extern const Cls_Mg63_Figure_Param Mg63_Figures_Params[MG63_SHAPED_FIGURE_COUNT];
// The zone of every triangle, row by row, left to right.
extern const int Mg63_Triangle_Zones[MG63_TRIANGLE_COUNT];

struct Cls_Mg63_Triangle
{
    bool Occupied = false;
    hgeVector Centre;
    int Zone = 0; // the variant a piece covering it must have
    bool Points_Up = false;
    hgeRect Hit_Rect;
    int Figure_Index = 0; // the placement that covers it
};

struct Cls_Mg63_Substratum_Figure
{
    bool Available = true; // shows its piece and can be clicked
    std::unique_ptr<hgeSprite> Picture;
    int Kind = 0;
    hgeVector Pos; // where a piece sent back flies to
    hgeRect Hit_Rect;
};

struct Cls_Mg63_Figure
{
    bool Placed = false;
    std::unique_ptr<hgeSprite> Pictures[MG63_MAX_VARIANTS]; // as many as the kind has variants
    hgeVector Pos;
    int Kind = 0;
    int Variant = 0;
    int Triangles[MG63_MAX_TRIANGLES] = {};
    int Angle = 0; // the turn that fits, in the form of Mg63_Angle; the turn laid down once placed
};

struct Cls_Mg63_Figure_Kind
{
    int Count = 0, First = 0; // its placements are First to First + Count - 1
    int Triangle_Count = 0;
    int Picture_Count = 0;
    int Limit = 0;  // how many may be out of the tray before its slot stops coming back
    int In_Use = 0; // out of the tray: placed, carried or flying back
    int Period = 0; // degrees after which a turned piece looks the same
    hgeVector Hot_Spot;
};

struct Cls_Triangle_Tiling
{
    std::unique_ptr<hgeSprite> Mg63_Background;
    std::unique_ptr<hgeSprite> Mg63_Board_Picture;
    hgeVector Mg63_Board_Picture_Pos = hgeVector(612, 383);
    std::unique_ptr<hgeSprite> Mg63_Finished_Picture;
    hgeVector Mg63_Finished_Picture_Pos = hgeVector(511, 383);
    Cls_Mg63_Triangle Mg63_Triangles[MG63_TRIANGLE_COUNT];
    Cls_Mg63_Substratum_Figure Mg63_Substratum[MG63_KIND_COUNT];
    hgeRect Mg63_Substratum_Area; // the tray
    bool Mg63_Carrying = false;
    std::unique_ptr<hgeSprite> Mg63_Carried_Pictures[MG63_KIND_COUNT];
    int Mg63_Carried_Kind = 0;
    int Mg63_Angle = 0; // the carried piece's turn: 0 to 300 degrees, 60 less per turn
    Cls_Mg63_Figure Mg63_Figures[MG63_FIGURE_COUNT];
    Cls_Mg63_Figure_Kind Mg63_Kinds[MG63_KIND_COUNT];
    int Mg63_Preview_Count = 0;
    int Mg63_Preview[MG63_MAX_TRIANGLES] = {}; // the single placements shown white
    int Mg63_Filled = 0;                       // triangles covered
    bool Mg63_Flying = false;
    int Mg63_Flying_Kind = 0;
    float Mg63_Flight_X = 0, Mg63_Flight_Y = 0;
    int Mg63_Flight_Start_X = 0, Mg63_Flight_Start_Y = 0;
    int Mg63_Flight_Target_X = 0, Mg63_Flight_Target_Y = 0;
    // The flight's direction flags (Mg63_Flight_Directions).
    bool Mg63_Flight_X_Moves = false, Mg63_Flight_X_Increases = false;
    bool Mg63_Flight_Y_Moves = false, Mg63_Flight_Y_Decreases = false;
    float Mg63_Flight_Ratio_X = 0, Mg63_Flight_Ratio_Y = 0;
    float Mg63_Flight_Speed = 340; // px/s
    bool Mg63_Turning = false;
    float Mg63_Shown_Angle = 0; // degrees drawn for the carried or flying piece
    float Mg63_Turn_Target = 0;
    float Mg63_Turn_Speed = 450; // degrees per second
    bool Mg63_Skip = false;
    bool Mg63_Finished = false;
    std::unique_ptr<hgeSprite> Mg63_Reward_Area;
    hgeVector Mg63_Reward_Area_Pos = hgeVector(794, 494);
    std::unique_ptr<hgeSprite> Mg63_Reward, Mg63_Reward_Hover;
    hgeRect Mg63_Reward_Box;
    float Mg63_Reward_X = 794, Mg63_Reward_Y = 494;
};

// The puzzle state at the start: flags and counts cleared, the kinds with their first placements,
// the tray, the board by its row rule and zones, and the 115 placements (the 46 singles built from
// the board).
void Mg63_Preset(Cls_Triangle_Tiling& block);

// The placement offered to the carried piece under the mouse, or -1: the first placement of its kind,
// in table order, not placed, whose turn matches the carried turn modulo the kind's period and one
// of whose triangles is under the mouse decides; it is offered only when all its triangles are free
// and of its zone.
int Mg63_Find_Placement(const Cls_Triangle_Tiling& block, float mouse_x, float mouse_y);

// The puzzle's part of an update (not run in the solved state): finishes a filled board, fills it
// after the skip, flies a piece back to the tray, turns the carried piece, takes or lifts a piece,
// sends the carried piece back, turns it, previews and puts it down. Returns true when a piece was
// taken, lifted or put down (sound 123).
bool Mg63_Puzzle_Step(Cls_Triangle_Tiling& block, float mouse_x, float mouse_y, bool click, const Motion_Frame& frame);

// Whether tray slot k is lit under the mouse this frame (while a piece can be taken).
bool Mg63_Slot_Lit(const Cls_Triangle_Tiling& block, int k, float mouse_x, float mouse_y);
// The placed piece lit through triangle t under the mouse this frame, or -1.
int Mg63_Lit_Placement(const Cls_Triangle_Tiling& block, int t, float mouse_x, float mouse_y);

// The turn a placed piece is drawn with, in degrees: its angle, but for a single triangle 0 or 180.
int Mg63_Drawn_Turn(const Cls_Mg63_Figure& figure);
