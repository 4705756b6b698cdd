/*
 * Holds the nail, line and picture tables of the untangling puzzle and the rules that act on them.
 * Mg61_Preset puts each nail on the home named by its Start_Entry and copies the lines and picture
 * points into the block. While the nails rest, the update calls Mg61_Crossing_Test, which flags
 * lines through the side tests of Strictly_Apart and Lines_Cross. Mg61_Click picks two nails and
 * Start_Glide aims each at the other's rounded place, and Mg61_End_Swap lands them and swaps their
 * hit boxes. Once no line crosses, Mg61_Start_Result and Mg61_Count_Result_Phase run two
 * frame-counted phases up to Mg61_Finished.
 */
#include <cmath>
#include <utility>

#include "panels/motion.h"
#include "sub_scenes/untangle_lines.h"

// The Start_Entry values 0, 6, 5, 3, 4, 2, 7, 1 are all different, so each home holds exactly one
// nail at the start; nails 0, 3 and 4 start on their own homes.
const Cls_Mg61_Nail_Param Nail_Params[MG61_NAIL_COUNT] = {
    {{506, 245}, 0}, {{360, 275}, 6}, {{646, 275}, 5}, {{305, 395}, 3},
    {{706, 395}, 4}, {{346, 515}, 2}, {{646, 505}, 7}, {{516, 555}, 1},
};

const Cls_Mg61_Line_Param Lines[MG61_LINE_COUNT] = {
    {0, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 7}, {1, 3}, {2, 4}, {2, 7}, {3, 5}, {4, 6}, {4, 7}, {6, 7},
};

// The third entry has the reward sprite's atlas cell and hot spot, and REWARD_X, REWARD_Y as its
// draw point.
const Cls_Mg61_Picture_Param Mg61_Picture_Params[MG61_PICTURE_COUNT] = {
    {650, 52, 170, 130, 85, 65, 510, 156},
    {0, 0, 240, 542, 120, 271, 517, 417},
    {420, 182, 180, 360, 90, 180, 476, 499},
    {240, 65, 410, 117, 205, 59, 547, 627},
};

// Both ends of a line shift alike, by at most one pixel on each axis.
const float Mg61_Line_Offsets[MG61_LINE_STROKES][2] = {{-1, -1}, {-1, 0}, {0, 0}, {1, 0}, {1, 1}};

namespace {

const float SWAP_SPEED = 340;
const float SPARK_TIME_SCALE = 1.15f;
const int REWARD_X = 476, REWARD_Y = 499;
const float HIT_RADIUS = 20;
const uint32_t CROSSING_TINT = 0x00FB5770;
const uint32_t CLEAR_TINT = 0x00DFFF00;

// Lines with a common nail meet at it, so they never count as crossing.
bool Share_Nail(const Cls_Mg61_Line& a, const Cls_Mg61_Line& b)
{
    return a.Nail_A == b.Nail_A || a.Nail_A == b.Nail_B || a.Nail_B == b.Nail_A || a.Nail_B == b.Nail_B;
}

// The sides of r and s seen from the line through p and q: the line's coefficients are held in single
// precision, the side values worked out in double.
bool Strictly_Apart(const Cls_Mg61_Nail& p, const Cls_Mg61_Nail& q, const Cls_Mg61_Nail& r, const Cls_Mg61_Nail& s)
{
    // These are the coefficients of a·x + b·y + c = 0 through p and q, and the sign gives the
    // side. With p = (0, 0) and q = (10, 0): a = 0, b = -10, c = 0, so r = (5, 5) gives -50 and s
    // = (5, -5) gives 50, and they lie apart. A point on the line gives 0, so touching or
    // collinear ends never count.
    const float a = q.Y - p.Y;
    const float b = p.X - q.X;
    const float c = -a * p.X - b * p.Y;
    const double side_r = double(a) * r.X + double(b) * r.Y + double(c);
    const double side_s = double(a) * s.X + double(b) * s.Y + double(c);
    return (side_r > 0 && side_s < 0) || (side_r < 0 && side_s > 0);
}

bool Lines_Cross(const Cls_Untangle_Lines& block, const Cls_Mg61_Line& i, const Cls_Mg61_Line& j)
{
    const Cls_Mg61_Nail* nails = block.Mg61_Nails;
    // Both directions are needed, because one alone would also accept a segment that meets only
    // the other's extension.
    return Strictly_Apart(nails[i.Nail_A], nails[i.Nail_B], nails[j.Nail_A], nails[j.Nail_B]) &&
           Strictly_Apart(nails[j.Nail_A], nails[j.Nail_B], nails[i.Nail_A], nails[i.Nail_B]);
}

void Start_Glide(Cls_Mg61_Nail& nail, const Cls_Mg61_Nail& other)
{
    // Positions are rounded to the nearest integer. Both nails are aimed before either moves, so
    // each targets the other's place as it was at the click.
    nail.From_X = int(lrintf(nail.X));
    nail.From_Y = int(lrintf(nail.Y));
    nail.To_X = int(lrintf(other.X));
    nail.To_Y = int(lrintf(other.Y));
    Move_Directions(nail.From_X, nail.From_Y, nail.To_X, nail.To_Y, nail.X_Moves, nail.X_Increases, nail.Y_Moves,
                    nail.Y_Decreases);
    Axis_Ratios_Int(nail.From_X, nail.To_X, nail.From_Y, nail.To_Y, nail.Ratio_X, nail.Ratio_Y);
}

bool Result_Running(const Cls_Untangle_Lines& block)
{
    // Finished counts too, so clicks stay ignored after the result has run.
    return block.Mg61_Phase_1 || block.Mg61_Phase_2 || block.Mg61_Finished;
}

} // namespace

void Mg61_Preset(Cls_Untangle_Lines& block)
{
    for (int p = 0; p < MG61_PICTURE_COUNT; p++) {
        block.Mg61_Picture_X[p] = Mg61_Picture_Params[p].Draw_X;
        block.Mg61_Picture_Y[p] = Mg61_Picture_Params[p].Draw_Y;
    }
    block.Mg61_Reward_X = REWARD_X;
    block.Mg61_Reward_Y = REWARD_Y;
    block.Mg61_Swapping = block.Mg61_Phase_1 = block.Mg61_Phase_2 = false;
    block.Mg61_Skip = block.Mg61_Finished = false;
    block.Mg61_First = block.Mg61_Second = -1;
    block.Mg61_Swap_Speed = SWAP_SPEED;
    block.Mg61_Spark_Time_Scale = SPARK_TIME_SCALE;
    for (int i = 0; i < MG61_NAIL_COUNT; i++) {
        Cls_Mg61_Nail& nail = block.Mg61_Nails[i];
        // Each nail starts on the home of its Start_Entry, not its own, and its hit box is placed
        // there.
        const hgeVector& start = Nail_Params[Nail_Params[i].Start_Entry].Home;
        nail.X = start.x;
        nail.Y = start.y;
        nail.Hit_Rect.SetRadius(start.x, start.y, HIT_RADIUS);
        nail.Home_X = int(lrintf(Nail_Params[i].Home.x));
        nail.Home_Y = int(lrintf(Nail_Params[i].Home.y));
    }
    for (int l = 0; l < MG61_LINE_COUNT; l++) {
        block.Mg61_Lines[l].Nail_A = Lines[l].Nail_A;
        block.Mg61_Lines[l].Nail_B = Lines[l].Nail_B;
        block.Mg61_Lines[l].Crossing = false;
    }
}

bool Mg61_Crossing_Test(Cls_Untangle_Lines& block)
{
    bool any = false;
    for (Cls_Mg61_Line& line : block.Mg61_Lines) {
        // Every flag is recomputed with no early exit, so the line colours match the current
        // places.
        line.Crossing = false;
        for (const Cls_Mg61_Line& other : block.Mg61_Lines)
            if (&other != &line && !Share_Nail(line, other) && Lines_Cross(block, line, other)) line.Crossing = true;
        any = any || line.Crossing;
    }
    return any;
}

uint32_t Mg61_Line_Colour(const Cls_Mg61_Line& line, uint32_t frame_alpha)
{
    return frame_alpha + (line.Crossing ? CROSSING_TINT : CLEAR_TINT);
}

int Mg61_Click(Cls_Untangle_Lines& block, float x, float y)
{
    if (block.Mg61_Swapping || Result_Running(block)) return -1;
    // The first nail in index order whose box holds the point takes the click.
    for (int i = 0; i < MG61_NAIL_COUNT; i++) {
        if (!block.Mg61_Nails[i].Hit_Rect.TestPoint(x, y)) continue;
        if (block.Mg61_First < 0) {
            block.Mg61_First = i;
        } else if (block.Mg61_First != i) {
            block.Mg61_Second = i;
            block.Mg61_Swapping = true;
            Cls_Mg61_Nail& first = block.Mg61_Nails[block.Mg61_First];
            Cls_Mg61_Nail& second = block.Mg61_Nails[i];
            Start_Glide(first, second);
            Start_Glide(second, first);
        }
        // The nail is also returned when it was already the first selection, which leaves the
        // state unchanged.
        return i;
    }
    return -1;
}

void Mg61_End_Swap(Cls_Untangle_Lines& block)
{
    Cls_Mg61_Nail& first = block.Mg61_Nails[block.Mg61_First];
    Cls_Mg61_Nail& second = block.Mg61_Nails[block.Mg61_Second];
    block.Mg61_Swapping = false;
    for (Cls_Mg61_Nail* nail : {&first, &second}) {
        // Each nail lands exactly on its integer target, whatever float position the last glide
        // step left.
        nail->X = float(nail->To_X);
        nail->Y = float(nail->To_Y);
    }
    std::swap(first.Hit_Rect, second.Hit_Rect);
    block.Mg61_First = block.Mg61_Second = -1;
}

void Mg61_Skip_Home(Cls_Untangle_Lines& block)
{
    for (Cls_Mg61_Nail& nail : block.Mg61_Nails) {
        nail.X = float(nail.Home_X);
        nail.Y = float(nail.Home_Y);
    }
    // Cleared so the skip acts only once.
    block.Mg61_Skip = false;
}

void Mg61_Start_Result(Cls_Untangle_Lines& block)
{
    block.Mg61_Phase_1 = true;
    block.Mg61_Phase_1_Frames = 0;
}

void Mg61_Count_Result_Phase(Cls_Untangle_Lines& block)
{
    if (block.Mg61_Phase_1) {
        // Phase 1 spans 101 calls: 100 that count up from 0, and one that finds 100 and switches
        // to phase 2. Phase 2 likewise spans 201 calls.
        if (block.Mg61_Phase_1_Frames < MG61_PHASE_1_FRAMES) {
            block.Mg61_Phase_1_Frames++;
            return;
        }
        block.Mg61_Phase_1 = false;
        block.Mg61_Phase_2 = true;
        block.Mg61_Phase_2_Frames = 0;
    } else if (block.Mg61_Phase_2) {
        if (block.Mg61_Phase_2_Frames < MG61_PHASE_2_FRAMES) {
            block.Mg61_Phase_2_Frames++;
            return;
        }
        block.Mg61_Phase_2 = false;
        block.Mg61_Finished = true;
    }
}
