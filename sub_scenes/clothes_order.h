// Sub-scene 58: nine pieces carried one at a time onto a figure in 15 placements of one fixed order;
// each placement changes the pictures on the figure, a piece out of turn flies home spinning. After the
// last placement a picture drifts away and fades, and the reward shows.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MG58_PIECE_COUNT = 9; // numbered 1 to 9
const int MG58_TARGET_COUNT = 3;
const int MG58_MAX_HIT_RECTS = 2;
const int MG58_MAX_USES = 5;
const int MG58_MAX_STAGES = 6;
const int MG58_PLACEMENTS = 15;

struct Cls_Mg58_Piece
{
    bool Done = false; // all its placements are made
    bool At_Home = false;
    std::unique_ptr<hgeSprite> Picture;
    float Home_X = 0, Home_Y = 0;
    int Hit_Rect_Count = 0;
    hgeRect Hit_Rects[MG58_MAX_HIT_RECTS];
    std::unique_ptr<hgeSprite> Carried_Picture; // on the cursor and in flight
    int Use_Count = 0;
    int Use_Steps[MG58_MAX_USES] = {}; // the step numbers (1 to 15) of its placements, in order
    int Uses_Done = 0;
    int Stage_Count = 0;
    int Stage = -1; // the stage picture shown on the figure, -1 for none
    std::unique_ptr<hgeSprite> Stage_Pictures[MG58_MAX_STAGES];
    hgeVector Stage_Pos[MG58_MAX_STAGES];
};

// The four direction flags of a flight.
struct Cls_Mg58_Directions
{
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
};

struct Cls_Clothes_Order
{
    std::unique_ptr<hgeSprite> Mg58_Background;
    std::unique_ptr<hgeSprite> Mg58_Prop; // drawn over the reward area in every state
    int Mg58_Prop_X = 0, Mg58_Prop_Y = 0;
    bool Mg58_Idle_Shown = false;
    std::unique_ptr<hgeAnimation> Mg58_Idle;
    int Mg58_Idle_X = 0, Mg58_Idle_Y = 0;
    hgeRect Mg58_Targets[MG58_TARGET_COUNT];          // the drop area
    Cls_Mg58_Piece Mg58_Pieces[MG58_PIECE_COUNT + 1]; // by piece number; entry 0 is not used
    bool Mg58_Carrying = false;
    int Mg58_Carried_Index = -1;
    int Mg58_Step = 0; // placements made, 0 to 15
    bool Mg58_Flying = false;
    int Mg58_Flying_Index = -1;
    float Mg58_Flight_X = 0, Mg58_Flight_Y = 0;
    int Mg58_Flight_Start_X = 0, Mg58_Flight_Start_Y = 0;
    int Mg58_Flight_Target_X = 0, Mg58_Flight_Target_Y = 0;
    Cls_Mg58_Directions Mg58_Flight_Directions;
    float Mg58_Flight_Ratio_X = 0, Mg58_Flight_Ratio_Y = 0;
    float Mg58_Flight_Speed = 0;
    float Mg58_Flight_Angle = 0; // spin in degrees
    float Mg58_Turn_Speed = 0;   // degrees per second
    bool Mg58_Leave_Running = false;
    int Mg58_Leave_Counter = 0; // frames of the leave effect
    std::unique_ptr<hgeSprite> Mg58_Leave_Picture;
    float Mg58_Leave_X = 0, Mg58_Leave_Y = 0;
    uint32_t Mg58_Leave_Colour = 0;
    bool Mg58_Finished = false;
    bool Mg58_Skip = false;
    std::unique_ptr<hgeSprite> Mg58_Reward_Area; // before the finish
    std::unique_ptr<hgeSprite> Mg58_Reward;      // after it
    std::unique_ptr<hgeSprite> Mg58_Reward_Hover;
    hgeRect Mg58_Reward_Box;
    int Mg58_Reward_X = 0, Mg58_Reward_Y = 0;
};

// A stage picture: its atlas cell and where it is drawn.
struct Cls_Mg58_Stage_Param
{
    int X = 0, Y = 0, W = 0, H = 0;
    hgeVector Pos;
};

// A piece: its atlas cell, home, hit rectangles, placements and stage pictures.
struct Cls_Mg58_Piece_Param
{
    int X, Y, W, H;
    hgeVector Home;
    int Hit_Rect_Count;
    hgeRect Hit_Rects[MG58_MAX_HIT_RECTS];
    int Use_Count;
    int Use_Steps[MG58_MAX_USES];
    int Stage_Count;
    Cls_Mg58_Stage_Param Stages[MG58_MAX_STAGES];
};

// Pieces 1 to 9 in entries 0 to 8.
extern const Cls_Mg58_Piece_Param Clothes_Params[MG58_PIECE_COUNT];
extern const hgeRect Mg58_Target_Rects[MG58_TARGET_COUNT];

// The atlas cell of piece i's carried picture: beside its cell, above it for piece 5.
void Mg58_Carried_Cell(int piece, int& x, int& y);

// Pieces, drop area, flight, leave effect, reward point and flags as the chapter starts them (sprites
// apart).
void Mg58_Preset(Cls_Clothes_Order& block);

// Whether (x, y) lies in one of the piece's hit rectangles.
bool Mg58_Mouse_On_Piece(const Cls_Mg58_Piece& piece, float x, float y);

enum E_Mg58_Click
{
    MG58_NO_EFFECT,
    MG58_PICKED_UP, // sound 33
    MG58_PLACED,    // sound 33
    MG58_SENT_HOME, // silent
};
// The click of the frame at (x, y) while nothing flies and the figure is not complete: picks up the
// lowest-numbered piece at home there, or with a piece carried places it when it is its turn and the
// click is in the drop area, else sends it flying home.
E_Mg58_Click Mg58_Click(Cls_Clothes_Order& block, float x, float y);
// The flight home has ended (the mover found it at its target): the piece rests at home.
void Mg58_Land_Flight(Cls_Clothes_Order& block);

// After the fifteenth placement: the idle animation gives way to the leave effect; once that has run,
// the puzzle is finished.
void Mg58_End_Placing(Cls_Clothes_Order& block);
// One frame of the leave effect: the picture fades and drifts up and left, 127 frames in all.
void Mg58_Step_Leave_Effect(Cls_Clothes_Order& block);
// The skip: every placement made at once, the figure showing every piece's last stage picture.
void Mg58_Complete_Figure(Cls_Clothes_Order& block);
