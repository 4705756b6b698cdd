/*
 * Rules of the stones puzzle: a square board of places, each stone covering the places its mask
 * lists, with turning, mirroring, lifting and dropping kept as pure state changes on the block.
 * Mg69_Preset lays the stones out from Stone_Params. Mg69_Puzzle_Step then runs exactly one branch
 * per call, in priority order: finish test, skip layout, turn animation, mirror animation, click
 * while holding, or hover and lift. Set_Down and Lift keep each place's Occupied flag in step with
 * the stones' place lists, and Find_Drop reads those flags. Mg69_Find_Solution searches
 * breadth-first over the same moves on copied boards.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "panels/motion.h"
#include "sub_scenes/board_stones.h"

// clang-format off
const Cls_Mg69_Stone_Param Stone_Params[MG69_STONE_COUNT] = {
    {0, 0, 180, 360, 5, {0, 4, 5, 8, 12}, {1, 2}, 4, 4, 2, 3,
     {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}, 2, 2},
    {180, 0, 270, 180, 4, {1, 2, 3, 7}, {1.5f, 1}, 3, 2, 3, 0,
     {{1, 1, 1, 0}, {0, 0, 1, 0}}, 2, 1},
    {180, 180, 270, 180, 5, {9, 10, 11, 14, 15}, {1.5f, 1}, 3, 2, 3, 0,
     {{1, 1, 1, 0}, {0, 1, 1, 0}}, 2, 1},
};
// clang-format on

const Cls_Mg69_Finish_Param Finish_Stones_Params[MG69_STONE_COUNT] = {
    {0, {1, 2}, 180, true, false},
    {1, {1.5f, 1}, 0, true, false},
    {6, {1, 1.5f}, 90, false, true},
};

namespace {

const float TURN_SPEED = 340;  // degrees per second
// At 10 per second a squeeze from 1 down to 0.01 takes about 0.1 s, and growing back takes about
// as long again.
const float MIRROR_SPEED = 10; // scale units per second
const float QUARTER_TURN = 90;
const int FULL_TURN = 360;
// The squeeze stops at or below MIRROR_SMALLEST and growing stops at or above MIRROR_FULL, so the
// last step may overshoot either bound slightly.
const float MIRROR_SMALLEST = 0.01f, MIRROR_FULL = 0.99f;
const float ITEM_X = 508, ITEM_Y = 525;
// The four corners of this square pick the places a drop spans; a mouse within 10 px of a corner
// shared by four places touches a 2 x 2 block.
const float DROP_HALF_SQUARE = 10; // half the side of the square about the mouse on a drop
const int TURN_COUNT = 4;          // quarter turns that bring a stone round

// Places are numbered row by row: place = row * MG69_BOARD_SIDE + column, so with a side of 4,
// place 9 is row 2, column 1.
int Row_Of(int place)
{
    return place / MG69_BOARD_SIDE;
}

int Column_Of(int place)
{
    return place % MG69_BOARD_SIDE;
}

// Half_Size is measured in places from the anchor's top-left; for example, {1, 2} gives a point
// one place right of and two places below the anchor's top-left corner.
hgeVector Centre_Of(const Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], int anchor, const hgeVector& half_size)
{
    return places[anchor].Top_Left + half_size * MG69_PLACE_SIZE;
}

// Returns the first place whose rectangle contains the point, so a point on a shared edge goes to
// the lower index; -1 means the point is off the board.
int Place_At(const Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], float x, float y)
{
    for (int k = 0; k < MG69_PLACE_COUNT; k++)
        if (places[k].Rect.TestPoint(x, y)) return k;
    return -1;
}

bool Lists_Place(const Cls_Mg69_Stone_State& stone, int place)
{
    for (int i = 0; i < stone.Place_Count; i++)
        if (stone.Places[i] == place) return true;
    return false;
}

// Valid only while Mg69_Held_Stone indexes a stone, which Puzzle_Step sets on each lift.
Cls_Mg69_Stone& Held(Cls_Board_Stones& block)
{
    return block.Mg69_Stones[block.Mg69_Held_Stone];
}

void Step_Turn(Cls_Board_Stones& block, float delta_time)
{
    Turn_Towards(delta_time, block.Mg69_Turning, true, block.Mg69_Turn_Speed, block.Mg69_Turn_Angle,
                 block.Mg69_Turn_Target, Turn_End::ON_PASSING);
    // The held stone's data takes its quarter turn only once the animation ends, so the picture
    // turns first and the mask changes after.
    if (!block.Mg69_Turning) Mg69_Turn_Stone(Held(block));
}

// Returns whether the picture's flip toggles in this frame.
bool Step_Mirror(Cls_Board_Stones& block, float delta_time)
{
    // The axis was fixed at the click, from the stone's angle then.
    float& scale = block.Mg69_Mirror_Along_X ? block.Mg69_Mirror_Scale_X : block.Mg69_Mirror_Scale_Y;
    const float step = block.Mg69_Mirror_Speed * delta_time;
    bool flipped = false;
    // Shrinks until the scale is at or below MIRROR_SMALLEST, then mirrors the mask once and
    // reports the flip. Growing starts in that same call, because the check below runs after
    // shrinking has been cleared.
    if (block.Mg69_Mirror_Shrinking) {
        if (scale > MIRROR_SMALLEST) {
            scale -= step;
        } else {
            block.Mg69_Mirror_Shrinking = false;
            Mg69_Mirror_Stone(Held(block));
            flipped = true;
        }
    }
    if (!block.Mg69_Mirror_Shrinking) {
        if (scale < MIRROR_FULL)
            scale += step;
        else
            block.Mg69_Mirroring = false;
    }
    return flipped;
}

E_Mg69_Sound Click_Held(Cls_Board_Stones& block, float x, float y)
{
    Cls_Mg69_Stone& stone = Held(block);
    // A click in the left strip starts a quarter turn towards angle - 90; from 0 the target is
    // -90, and Mg69_Turn_Stone later stores the result as 270.
    if (block.Mg69_Turn_Zone.TestPoint(x, y)) {
        block.Mg69_Turning = true;
        block.Mg69_Turn_Angle = float(stone.Angle);
        block.Mg69_Turn_Target = block.Mg69_Turn_Angle - QUARTER_TURN;
        return MG69_SOUND_ZONE;
    }
    if (block.Mg69_Mirror_Zone.TestPoint(x, y)) {
        block.Mg69_Mirroring = true;
        // A stone at 0 or 180 degrees squeezes along X; one at 90 or 270 squeezes along Y.
        block.Mg69_Mirror_Along_X = stone.Angle == 0 || stone.Angle == 180;
        block.Mg69_Mirror_Shrinking = true;
        // Both scales restart at 1, so the axis that is not squeezed draws at full size.
        block.Mg69_Mirror_Scale_X = block.Mg69_Mirror_Scale_Y = 1.0f;
        return MG69_SOUND_ZONE;
    }
    Cls_Mg69_Drop drop;
    // Outside both zones the click tries a drop. If the drop fails, the stone stays in the hand
    // and no sound plays.
    if (!Mg69_Find_Drop(stone, block.Mg69_Places, x, y, drop)) return MG69_SILENT;
    Mg69_Set_Down(stone, block.Mg69_Places, drop);
    block.Mg69_Holding = false;
    return MG69_SOUND_DROP;
}

bool Reward_Places_Free(const Cls_Mg69_Place (&places)[MG69_PLACE_COUNT])
{
    return !places[MG69_REWARD_PLACE_A].Occupied && !places[MG69_REWARD_PLACE_B].Occupied;
}

// The points a drop is tried at: every place's centre, every corner shared by places and the middles
// of their edges.
std::vector<hgeVector> Drop_Points()
{
    std::vector<hgeVector> points;
    const float half = MG69_PLACE_SIZE / 2;
    for (int j = 1; j < 2 * MG69_BOARD_SIDE; j++)
        for (int i = 1; i < 2 * MG69_BOARD_SIDE; i++)
            points.push_back(hgeVector(MG69_BOARD_X + half * i, MG69_BOARD_Y + half * j));
    return points;
}

// A board's key: each stone's anchor, angle, phase and mask.
std::vector<int> Board_Key(const Cls_Mg69_Board& board)
{
    std::vector<int> key;
    for (const Cls_Mg69_Stone_State& stone : board.Stones) {
        int mask = 0;
        for (const auto& row : stone.Mask)
            for (bool cell : row) mask = mask << 1 | int(cell);
        key.insert(key.end(), {stone.Anchor, stone.Angle, stone.Turn_Phase, mask});
    }
    return key;
}

} // namespace

// Called after the sprites exist. It resets only rule state, marks each listed place occupied,
// anchors each stone on its first listed place and sets its angle to 0.
void Mg69_Preset(Cls_Board_Stones& block)
{
    block.Mg69_Holding = block.Mg69_Turning = block.Mg69_Mirroring = false;
    block.Mg69_Skip = block.Mg69_Finished = false;
    block.Mg69_Held_Stone = 0;
    block.Mg69_Turn_Speed = TURN_SPEED;
    block.Mg69_Mirror_Speed = MIRROR_SPEED;
    // Zones are (x1, y1, x2, y2): the turn zone is the strip x 0 to 300, the mirror zone x 715 to
    // 1024, both full height.
    block.Mg69_Turn_Zone.Set(0, 0, 300, 768);
    block.Mg69_Mirror_Zone.Set(715, 0, 1024, 768);
    block.Mg69_Item_Place = hgeVector(ITEM_X, ITEM_Y);
    block.Mg69_Reward_X = ITEM_X;
    block.Mg69_Reward_Y = ITEM_Y;
    block.Mg69_Place_Size = hgeVector(MG69_PLACE_SIZE, MG69_PLACE_SIZE);
    for (int k = 0; k < MG69_PLACE_COUNT; k++) {
        Cls_Mg69_Place& place = block.Mg69_Places[k];
        place.Occupied = false;
        place.Top_Left =
            hgeVector(MG69_BOARD_X + MG69_PLACE_SIZE * Column_Of(k), MG69_BOARD_Y + MG69_PLACE_SIZE * Row_Of(k));
        place.Rect.Set(place.Top_Left.x, place.Top_Left.y, place.Top_Left.x + MG69_PLACE_SIZE,
                       place.Top_Left.y + MG69_PLACE_SIZE);
    }
    for (int i = 0; i < MG69_STONE_COUNT; i++) {
        const Cls_Mg69_Stone_Param& param = Stone_Params[i];
        Cls_Mg69_Stone& stone = block.Mg69_Stones[i];
        stone.On_Board = true;
        stone.Place_Count = param.Place_Count;
        for (int p = 0; p < param.Place_Count; p++) {
            stone.Places[p] = param.Places[p];
            block.Mg69_Places[param.Places[p]].Occupied = true;
        }
        stone.Anchor = param.Places[0];
        stone.Half_Size = param.Half_Size;
        stone.Position = Centre_Of(block.Mg69_Places, stone.Anchor, stone.Half_Size);
        stone.Angle = 0;
        stone.Matrix_Size = param.Matrix_Size;
        stone.Rows = param.Rows;
        stone.Cols = param.Cols;
        stone.Turn_Phase = param.Turn_Phase;
        for (int r = 0; r < MG69_MATRIX_SIDE; r++)
            for (int c = 0; c < MG69_MATRIX_SIDE; c++) stone.Mask[r][c] = param.Mask[r][c];
        stone.Centre_Rows = param.Centre_Rows;
        stone.Centre_Cols = param.Centre_Cols;
    }
}

// The angle drops by 90 and wraps into 0 to 359. The sizes, centre spans and phase move with it,
// and the mask is rotated a quarter turn clockwise inside its n x n matrix: old cell (0, 0) goes
// to (0, n - 1).
void Mg69_Turn_Stone(Cls_Mg69_Stone_State& stone)
{
    stone.Angle -= int(QUARTER_TURN);
    if (stone.Angle < 0) stone.Angle += FULL_TURN;
    std::swap(stone.Half_Size.x, stone.Half_Size.y);
    std::swap(stone.Rows, stone.Cols);
    std::swap(stone.Centre_Rows, stone.Centre_Cols);
    stone.Turn_Phase = (stone.Turn_Phase + 1) % TURN_COUNT;
    const int n = stone.Matrix_Size;
    bool new_matrix[MG69_MATRIX_SIDE][MG69_MATRIX_SIDE] = {};
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++) new_matrix[c][n - 1 - r] = stone.Mask[r][c];
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++) stone.Mask[r][c] = new_matrix[r][c];
}

void Mg69_Mirror_Stone(Cls_Mg69_Stone_State& stone)
{
    // Odd phases swap 1 and 3; even phases stay as they are.
    if (stone.Turn_Phase % 2 == 1) stone.Turn_Phase = (stone.Turn_Phase + 2) % TURN_COUNT;
    const int n = stone.Matrix_Size;
    // Mirrors the columns of the n x n matrix left to right; the middle column of an odd n stays
    // in place.
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n / 2; c++) {
            std::swap(stone.Mask[r][c], stone.Mask[r][n - 1 - c]);
        }
}

bool Mg69_Find_Drop(const Cls_Mg69_Stone_State& stone, const Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], float x,
                    float y, Cls_Mg69_Drop& drop)
{
    const int n = stone.Matrix_Size;
    // The Rows x Cols shape sits at the right of the matrix in phase 1, at its bottom in phase 2,
    // and at the top-left otherwise.
    const int column_offset = stone.Turn_Phase == 1 ? n - stone.Cols : 0;
    const int row_offset = stone.Turn_Phase == 2 ? n - stone.Rows : 0;

    // The bounds start inverted so that any corner on the board narrows them; bottom_row stays -1
    // when no corner is on the board.
    int top_row = MG69_BOARD_SIDE, bottom_row = -1, left_column = MG69_BOARD_SIDE, right_column = -1;
    const float d = DROP_HALF_SQUARE;
    const hgeVector corners[] = {{x - d, y - d}, {x + d, y - d}, {x - d, y + d}, {x + d, y + d}};
    for (const hgeVector& corner : corners) {
        const int place = Place_At(places, corner.x, corner.y);
        if (place < 0) continue;
        top_row = std::min(top_row, Row_Of(place));
        bottom_row = std::max(bottom_row, Row_Of(place));
        left_column = std::min(left_column, Column_Of(place));
        right_column = std::max(right_column, Column_Of(place));
    }
    if (bottom_row < 0) return false;
    // The drop fails only when the spanned rows and the spanned columns both differ from the
    // stone's centre spans.
    if (bottom_row - top_row + 1 != stone.Centre_Rows && right_column - left_column + 1 != stone.Centre_Cols)
        return false;

    // The span is widened by half the size difference on each side; for example, Rows 4,
    // Centre_Rows 2 and rows 1 to 2 give top 0 and bottom 3.
    const int top = top_row - (stone.Rows - stone.Centre_Rows) / 2;
    const int bottom = bottom_row + (stone.Rows - stone.Centre_Rows) / 2;
    const int left = left_column - (stone.Cols - stone.Centre_Cols) / 2;
    const int right = right_column + (stone.Cols - stone.Centre_Cols) / 2;
    const int last = MG69_BOARD_SIDE - 1;
    if (top < 0 || bottom > last || left < 0 || right > last) return false;
    if (top + stone.Rows - 1 > last || left + stone.Cols - 1 > last) return false;

    // The anchor is the top-left place of the shape's bounding box.
    drop.Anchor = top * MG69_BOARD_SIDE + left;
    drop.Place_Count = 0;
    // Each mask cell maps to one board place. A single occupied place rejects the whole drop, and
    // drop is then left half filled.
    for (int r = 0; r < stone.Rows; r++)
        for (int c = 0; c < stone.Cols; c++) {
            if (!stone.Mask[row_offset + r][column_offset + c]) continue;
            const int place = (top + r) * MG69_BOARD_SIDE + left + c;
            if (places[place].Occupied) return false;
            drop.Places[drop.Place_Count++] = place;
        }
    return true;
}

void Mg69_Set_Down(Cls_Mg69_Stone_State& stone, Cls_Mg69_Place (&places)[MG69_PLACE_COUNT], const Cls_Mg69_Drop& drop)
{
    stone.Anchor = drop.Anchor;
    // Uses the stone's current Half_Size, which turns have already swapped, so the centre matches
    // the new orientation.
    stone.Position = Centre_Of(places, drop.Anchor, stone.Half_Size);
    stone.Place_Count = drop.Place_Count;
    for (int i = 0; i < drop.Place_Count; i++) {
        stone.Places[i] = drop.Places[i];
        places[drop.Places[i]].Occupied = true;
    }
    stone.On_Board = true;
}

void Mg69_Lift(Cls_Mg69_Stone_State& stone, Cls_Mg69_Place (&places)[MG69_PLACE_COUNT])
{
    stone.On_Board = false;
    // The stone keeps its place list, but those places are now unoccupied, so Mg69_Stone_At no
    // longer finds it.
    for (int i = 0; i < stone.Place_Count; i++) places[stone.Places[i]].Occupied = false;
}

int Mg69_Stone_At(const Cls_Board_Stones& block, float x, float y)
{
    const int place = Place_At(block.Mg69_Places, x, y);
    // A place must be occupied before the stones are searched; the first stone that lists it wins.
    if (place < 0 || !block.Mg69_Places[place].Occupied) return -1;
    for (int i = 0; i < MG69_STONE_COUNT; i++)
        if (Lists_Place(block.Mg69_Stones[i], place)) return i;
    return -1;
}

bool Mg69_Finish_Test(const Cls_Board_Stones& block)
{
    // Solved means nothing is in the hand and both reward places are free.
    return !block.Mg69_Holding && Reward_Places_Free(block.Mg69_Places);
}

// Only positions, angles, the mode flags and the Occupied flags change; each stone's places,
// anchor, mask and sizes keep their earlier values. The reward places end up free, so the next
// step's finish test succeeds.
void Mg69_Skip_Layout(Cls_Board_Stones& block)
{
    block.Mg69_Holding = block.Mg69_Turning = block.Mg69_Mirroring = false;
    for (int i = 0; i < MG69_STONE_COUNT; i++) {
        const Cls_Mg69_Finish_Param& param = Finish_Stones_Params[i];
        Cls_Mg69_Stone& stone = block.Mg69_Stones[i];
        stone.On_Board = true;
        stone.Position = Centre_Of(block.Mg69_Places, param.Anchor, param.Half_Size);
        stone.Angle = param.Angle;
    }
    for (int k = 0; k < MG69_PLACE_COUNT; k++)
        block.Mg69_Places[k].Occupied = k != MG69_REWARD_PLACE_A && k != MG69_REWARD_PLACE_B;
}

Cls_Mg69_Step Mg69_Puzzle_Step(Cls_Board_Stones& block, float x, float y, bool clicked, float delta_time)
{
    Cls_Mg69_Step step;
    // A finished puzzle returns a default step and changes nothing.
    if (block.Mg69_Finished) return step;
    // The finish test comes first, so a solving drop is noticed on the following call, not in the
    // call that made it.
    if (Mg69_Finish_Test(block)) {
        block.Mg69_Finished = true;
    } else if (block.Mg69_Skip) {
        Mg69_Skip_Layout(block);
        block.Mg69_Skip = false;
        step.Laid_Out = true;
    } else if (block.Mg69_Turning) {
        Step_Turn(block, delta_time);
    } else if (block.Mg69_Mirroring) {
        step.Flip_Toggled = Step_Mirror(block, delta_time);
    } else if (block.Mg69_Holding) {
        if (clicked) step.Sound = Click_Held(block, x, y);
    } else {
        // Hover is reported only while the hand is empty.
        step.Hover_Stone = Mg69_Stone_At(block, x, y);
        if (clicked && step.Hover_Stone >= 0) {
            Mg69_Lift(block.Mg69_Stones[step.Hover_Stone], block.Mg69_Places);
            block.Mg69_Holding = true;
            block.Mg69_Held_Stone = step.Hover_Stone;
        }
    }
    return step;
}

Cls_Mg69_Board Mg69_Board_Of(const Cls_Board_Stones& block)
{
    Cls_Mg69_Board board;
    for (int i = 0; i < MG69_STONE_COUNT; i++) board.Stones[i] = block.Mg69_Stones[i];
    for (int k = 0; k < MG69_PLACE_COUNT; k++) board.Places[k] = block.Mg69_Places[k];
    return board;
}

// Breadth-first search: nodes grows while next walks it, so the first board found with both reward
// places free is reached in the fewest moves. If they are already free, it returns true with no
// moves. It returns false once every reachable board has been tried.
bool Mg69_Find_Solution(const Cls_Mg69_Board& board, std::vector<Cls_Mg69_Move>& moves)
{
    moves.clear();
    if (Reward_Places_Free(board.Places)) return true;
    const std::vector<hgeVector> points = Drop_Points();
    struct Node
    {
        Cls_Mg69_Board Board;
        int Parent;
        Cls_Mg69_Move Move;
    };
    std::vector<Node> nodes = {{board, -1, {}}};
    std::set<std::vector<int>> seen = {Board_Key(board)};
    for (size_t next = 0; next < nodes.size(); next++) {
        for (int s = 0; s < MG69_STONE_COUNT; s++)
            for (int turns = 0; turns < TURN_COUNT; turns++)
                for (int mirror = 0; mirror < 2; mirror++)
                    for (const hgeVector& point : points) {
                        // Each move is tried on a copy: lift one stone, turn it 0 to 3 times,
                        // optionally mirror it, then drop it at one of the points.
                        Cls_Mg69_Board after = nodes[next].Board;
                        Cls_Mg69_Stone_State& stone = after.Stones[s];
                        Mg69_Lift(stone, after.Places);
                        for (int t = 0; t < turns; t++) Mg69_Turn_Stone(stone);
                        if (mirror) Mg69_Mirror_Stone(stone);
                        Cls_Mg69_Drop drop;
                        if (!Mg69_Find_Drop(stone, after.Places, point.x, point.y, drop)) continue;
                        Mg69_Set_Down(stone, after.Places, drop);
                        // Boards already seen are skipped, which also drops moves that put a stone
                        // back exactly as it was.
                        if (!seen.insert(Board_Key(after)).second) continue;
                        nodes.push_back({after, int(next), {s, turns, mirror == 1, point.x, point.y}});
                        if (!Reward_Places_Free(after.Places)) continue;
                        // Walks parent links from the new node back to the root, inserting each
                        // move at the front so moves run from start to finish.
                        for (int n = int(nodes.size()) - 1; nodes[n].Parent >= 0; n = nodes[n].Parent)
                            moves.insert(moves.begin(), nodes[n].Move);
                        return true;
                    }
    }
    return false;
}
