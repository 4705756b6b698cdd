// Sub-scene 71: a disc of three rings of eight slots and 24 pieces in a tray, eight per ring. A held
// piece turns the shorter way to the angle of the slot under the cursor; it goes only into a free slot
// of its own ring whose occupied neighbours all match its edge codes, else it flies back spinning.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "panels/motion.h"

const int MG71_RING_COUNT = 3; // 0 outer, 1 middle, 2 inner
const int MG71_SLOT_COUNT = 8; // per ring, counter-clockwise from the right
const int MG71_EDGE_COUNT = 4;
const int MG71_MAX_HIT_RECTS = 3;
const int MG71_SLOT_ANGLE = 45;

struct Cls_Mg71_Element
{
    int Angle = 0; // the slot angle the picture is drawn for: 45 x its index
    // [0] and [2] face the next slot (angle + 45), [1] and [3] the previous one.
    int Edge[MG71_EDGE_COUNT] = {};
    bool In_Tray = false;
    std::unique_ptr<hgeSprite> Tray_Picture;
    float Tray_X = 0, Tray_Y = 0;
    int Hit_Count = 0;
    hgeRect Hit_Rects[MG71_MAX_HIT_RECTS];
    bool Placed = false;
    std::unique_ptr<hgeSprite> Ring_Picture; // in a slot, on the cursor and in flight
    float Ring_X = 0, Ring_Y = 0;
    int Placed_Angle = 0;
};

struct Cls_Mg71_Place
{
    bool Occupied = false;
    float X = 0, Y = 0;
    int Element = 0; // index within the ring of the piece in the slot
};

// The four direction flags of a flight.
struct Cls_Mg71_Directions
{
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
};

struct Cls_Edge_Rings
{
    std::unique_ptr<hgeSprite> Mg71_Background;
    hgeVector Mg71_Centre;
    int Mg71_Outer_Radius = 0;
    int Mg71_Middle_Radius = 0;
    int Mg71_Inner_Radius = 0;
    Cls_Mg71_Element Mg71_Elements[MG71_RING_COUNT][MG71_SLOT_COUNT];
    Cls_Mg71_Place Mg71_Places[MG71_RING_COUNT][MG71_SLOT_COUNT];
    bool Mg71_Holding = false;
    int Mg71_Held_Ring = 0, Mg71_Held_Index = 0; // the piece held or flying back
    int Mg71_Angle = 0; // the slot angle under the cursor, kept while the cursor is off the rings
    bool Mg71_Flying = false;
    Cls_Mg71_Directions Mg71_Flight_Directions;
    int Mg71_Flight_Start_X = 0, Mg71_Flight_Start_Y = 0;
    int Mg71_Flight_Target_X = 0, Mg71_Flight_Target_Y = 0;
    float Mg71_Flight_Ratio_X = 0, Mg71_Flight_Ratio_Y = 0;
    float Mg71_Flight_Speed = 0;
    float Mg71_Flight_X = 0, Mg71_Flight_Y = 0;
    bool Mg71_Turning = false;
    bool Mg71_Turn_Down = false;
    int Mg71_Last_Angle = 0;    // the slot angle the current turn started from
    float Mg71_Shown_Angle = 0; // degrees at which the held or flying piece is drawn
    float Mg71_Turn_Target = 0; // may lie below 0 or above 360
    float Mg71_Turn_Speed = 0;  // degrees per second
    bool Mg71_Skip = false;
    bool Mg71_Finished = false;
    std::unique_ptr<hgeSprite> Mg71_Reward;
    std::unique_ptr<hgeSprite> Mg71_Reward_Hover;
    hgeRect Mg71_Reward_Box;
    float Mg71_Reward_X = 0, Mg71_Reward_Y = 0;
    std::unique_ptr<hgeSprite> Mg71_Picture; // the result picture
    float Mg71_Solve_Timer = 0;
};

// One piece: its slot angle, edge codes, tray picture's atlas cell (its ring picture is the cell just
// left of it), hot spot, tray position and hit rectangles.
struct Cls_Mg71_Element_Param
{
    int Angle;
    int Edge[MG71_EDGE_COUNT];
    int Cell_X, Cell_Y, Cell_W, Cell_H;
    hgeVector Hot_Spot;
    hgeVector Tray;
    int Hit_Count;
    hgeRect Hit_Rects[MG71_MAX_HIT_RECTS];
};
// Ring by ring, ring 0 first.
extern const Cls_Mg71_Element_Param Elements_Params[MG71_RING_COUNT * MG71_SLOT_COUNT];
extern const hgeVector Places_Params[MG71_RING_COUNT * MG71_SLOT_COUNT];

// Disc, slots, pieces in the tray, speeds, reward point and flags as the chapter starts them (sprites
// apart).
void Mg71_Preset(Cls_Edge_Rings& block);

// The ring (x, y) lies in, by its distance from the disc's centre with strict bounds: -1 for none.
int Mg71_Ring_At(const Cls_Edge_Rings& block, float x, float y);
// The angle of (x, y) seen from the disc's centre, counter-clockwise from the right, 0 to 360 degrees.
float Mg71_Point_Angle(const Cls_Edge_Rings& block, float x, float y);
// The slot of an angle in degrees: rounded to a whole degree (half to even), 360 counted as 0.
int Mg71_Slot_Of_Angle(float degrees);

// Piece p in slot s and piece q in slot s + 1 of one ring match.
bool Mg71_Match_Side(const Cls_Mg71_Element& p, const Cls_Mg71_Element& q);
// Pieces in the same slot of neighbouring rings match.
bool Mg71_Match_Across(const Cls_Mg71_Element& p, const Cls_Mg71_Element& r);
// Piece `index` of `ring` matches every occupied neighbour of the ring's slot: both sides in the ring
// and the same slot of the neighbouring ring or rings.
bool Mg71_Fits(const Cls_Edge_Rings& block, int ring, int index, int slot);

// The turn of the held piece to the slot angle under the cursor, begun when that angle changed: the
// shorter way round, its target possibly outside 0 to 360.
void Mg71_Begin_Turn(Cls_Edge_Rings& block);

// Every piece is in a slot.
bool Mg71_All_Placed(const Cls_Edge_Rings& block);

// The skip: nothing held, flying or turning; piece j of every ring lies in slot j, unturned.
void Mg71_Skip_Place_All(Cls_Edge_Rings& block);

// What one update of the puzzle did.
struct Cls_Mg71_Step
{
    bool Drop_Sound = false; // sound 123: a put-down click in the held piece's own ring
    uint32_t Tray_Hover = 0; // bit 8 x ring + index: tray pieces under the cursor, drawn brighter
};
// One update of the puzzle with the mouse at (x, y) and the frame's click, after the frame and the
// reward step: a flight back to the tray moves on (no click acts meanwhile); the win test; the skip;
// the turn; then the click puts the held piece down, takes a piece out of a slot or picks one up
// from the tray.
Cls_Mg71_Step Mg71_Puzzle_Step(Cls_Edge_Rings& block, float x, float y, bool clicked, const Motion_Frame& frame);

// A complete arrangement: the piece (index within the ring) in each slot.
struct Cls_Mg71_Arrangement
{
    int Element[MG71_RING_COUNT][MG71_SLOT_COUNT];
};
// Every way of filling all 24 slots, each ring with its own pieces, in which all neighbours match.
std::vector<Cls_Mg71_Arrangement> Mg71_Complete_Arrangements(const Cls_Edge_Rings& block);
