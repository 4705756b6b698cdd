// Sub-scene 61: eight nails joined by twelve lines; two nails clicked in turn glide to each other's
// places, until no two lines cross. Then a result sequence counted in frames: 100 with every line
// clear, 200 with four pictures in place of the lines.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MG61_NAIL_COUNT = 8;
const int MG61_LINE_COUNT = 12;
const int MG61_PICTURE_COUNT = 4;
const int MG61_LINE_STROKES = 5; // each line is drawn five times, shifted, for thickness
const int MG61_PHASE_1_FRAMES = 100;
const int MG61_PHASE_2_FRAMES = 200;

struct Cls_Mg61_Nail
{
    std::unique_ptr<hgeSprite> Sprite;
    float X = 0, Y = 0;
    hgeRect Hit_Rect;           // 40 x 40 around the nail's place at the start; swapped with the glides
    int Home_X = 0, Home_Y = 0; // where the skip puts it
    bool X_Moves = false, X_Increases = false, Y_Moves = false, Y_Decreases = false;
    int From_X = 0, From_Y = 0;
    int To_X = 0, To_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    std::unique_ptr<hgeSprite> Spark_Sprite;
    std::unique_ptr<hgeParticleSystem> Sparks; // follow the nail while it glides
};

struct Cls_Mg61_Line
{
    int Nail_A = 0, Nail_B = 0;
    bool Crossing = false; // crosses at least one other line
};

struct Cls_Untangle_Lines
{
    std::unique_ptr<hgeSprite> Mg61_Background;
    std::unique_ptr<hgeSprite> Mg61_Pictures[MG61_PICTURE_COUNT]; // the result pictures
    int Mg61_Picture_X[MG61_PICTURE_COUNT] = {};
    int Mg61_Picture_Y[MG61_PICTURE_COUNT] = {};
    Cls_Mg61_Nail Mg61_Nails[MG61_NAIL_COUNT];
    Cls_Mg61_Line Mg61_Lines[MG61_LINE_COUNT];
    bool Mg61_Swapping = false; // two nails glide
    int Mg61_First = -1;
    int Mg61_Second = -1;
    float Mg61_Swap_Speed = 0;
    float Mg61_Spark_Time_Scale = 0;
    bool Mg61_Phase_1 = false;
    int Mg61_Phase_1_Frames = 0;
    bool Mg61_Phase_2 = false;
    int Mg61_Phase_2_Frames = 0;
    bool Mg61_Skip = false;
    bool Mg61_Finished = false; // the puzzle and its result sequence
    std::unique_ptr<hgeSprite> Mg61_Reward;
    std::unique_ptr<hgeSprite> Mg61_Reward_Hover;
    hgeRect Mg61_Reward_Box;
    int Mg61_Reward_X = 0, Mg61_Reward_Y = 0;
};

// A nail's home place (the arrangement without crossings) and the entry whose home it starts on.
struct Cls_Mg61_Nail_Param
{
    hgeVector Home;
    int Start_Entry;
};
struct Cls_Mg61_Line_Param
{
    int Nail_A, Nail_B;
};
// A result picture: its atlas cell, its hot spot and where it is drawn.
struct Cls_Mg61_Picture_Param
{
    int X, Y, W, H;
    int Hot_X, Hot_Y;
    int Draw_X, Draw_Y;
};
extern const Cls_Mg61_Nail_Param Nail_Params[MG61_NAIL_COUNT];
extern const Cls_Mg61_Line_Param Lines[MG61_LINE_COUNT];
extern const Cls_Mg61_Picture_Param Mg61_Picture_Params[MG61_PICTURE_COUNT];
// The shifts of both ends of a line for its five strokes.
extern const float Mg61_Line_Offsets[MG61_LINE_STROKES][2];

// Nails, lines, pictures, reward point and flags as the chapter starts them (sprites apart).
void Mg61_Preset(Cls_Untangle_Lines& block);

// Flags every line that crosses another (touching or lying on one straight line does not count) and
// returns whether any does.
bool Mg61_Crossing_Test(Cls_Untangle_Lines& block);
// A line's colour over the frame's alpha: warning while it crosses, clear otherwise.
uint32_t Mg61_Line_Colour(const Cls_Mg61_Line& line, uint32_t frame_alpha);

// A click at (x, y) while the nails rest and no result runs: the first nail there becomes the first
// selection, or, being another nail, the second, and the two start gliding to each other's places.
// Returns the nail (sound 33; once the glide starts, both nails' sparks fire at their starts), else -1.
int Mg61_Click(Cls_Untangle_Lines& block, float x, float y);
// The glide has ended (the mover found the first nail at its target): both nails stand exactly on
// their targets, exchange their hit boxes, and the selection ends.
void Mg61_End_Swap(Cls_Untangle_Lines& block);
// The skip, taken while the nails rest: every nail at its home place; the hit boxes stay where they were.
void Mg61_Skip_Home(Cls_Untangle_Lines& block);

// No line crosses: the result sequence starts.
void Mg61_Start_Result(Cls_Untangle_Lines& block);
// One update of the result sequence: phase 1 counts to 100 frames, phase 2 to 200, then the puzzle is
// finished.
void Mg61_Count_Result_Phase(Cls_Untangle_Lines& block);
