/*
 * Keeps the rules of the stones mini-game apart from its drawing. Mg56_Preset fills every stone
 * and tool from the layout tables, and maps stone indices to layout rows because five right-lower
 * half rows sit among the stone rows. Each frame, the result test and the skip run first, and a
 * flying tool blocks the rest. Otherwise a click can pick a tool, the held tool hovers over and
 * treats stones, and Mg56_Drop_Test ends the click. Mg56_Click_Used links these steps:
 * Mg56_Pick_Tool and Mg56_Stones_Step set it, and Mg56_Drop_Test must run after them in the same
 * frame to read and clear it.
 */
#include <algorithm>
#include <cmath>

#include "sub_scenes/stones.h"

namespace {

const float REWARD_HALF_SIZE = 100;
const float ICON_HALF_SIZE = 30;
const int IN_HAND_CENTRE = 30;
const float FULL_CIRCLE = 360;
// Layout rows above these numbers lie past a half row; counting them down gives the stone.
const int ROW_RENUMBER_STEPS[] = {74, 67, 64, 23};

// Returns the index of the first rectangle that holds the point, so an earlier rectangle wins
// where two overlap; a count of 0 or less finds nothing and gives -1.
int Hit_Rect_At(const hgeRect* rects, int count, float x, float y)
{
    for (int i = 0; i < count; i++) {
        if (rects[i].TestPoint(x, y)) return i;
    }
    return -1;
}

// The count is capped at MG56_MAX_HIT_RECTS so a table row with more rectangles cannot write past
// the stone's array; the extra ones are dropped.
void Copy_Rects(const Cls_Mg56_Stone_Param& param, hgeRect* rects, int& count)
{
    count = std::min(param.Hit_Count, MG56_MAX_HIT_RECTS);
    for (int i = 0; i < count; i++) rects[i] = param.Hit_Rects[i];
}

// Only sets flags, so unlocking a stone twice, or one already unlocked, changes nothing.
void Apply_Unlocks(Cls_Stones& block, const Cls_Stone& stone)
{
    for (int i = 0; i < stone.Unlock_Count; i++) block.Mg56_Stones[stone.Unlock_List[i]].Unlocked = true;
}

} // namespace

// Each half row at or below the running row pushes it one further. The pushes cascade correctly
// only when n_sprite_rd is in rising order, since one push can carry the row past a later half
// row.
int Mg56_Row_Of_Stone(int stone)
{
    int row = stone;
    for (int half_row : n_sprite_rd) {
        if (half_row <= row) row++;
    }
    return row;
}

// A half row maps to its big stone's index from n_sprite_lu; any other row is counted down by the
// fixed steps.
int Mg56_Stone_Of_Row(int row)
{
    for (int i = 0; i < MG56_BIG_STONE_COUNT; i++) {
        if (n_sprite_rd[i] == row) return n_sprite_lu[i];
    }
    // The steps are tested from the highest down, and each one passed lowers the row by one: row
    // 70 passes 67, 64 and 23 and gives stone 67, row 24 passes only 23 and gives stone 23, and
    // rows up to 23 stay as they are.
    for (int step : ROW_RENUMBER_STEPS) {
        if (row > step) row--;
    }
    return row;
}

// Writes only plain state; sprites and sparkles are left to the caller. The first loop resets
// every stone's big-stone fields, so the big-stone loop must come after it or its settings would
// be wiped.
void Mg56_Preset(Cls_Stones& block)
{
    block.Mg56_Selected_Tool = -1;
    block.Mg56_Click_Used = block.Mg56_Tool_Returning = block.Mg56_Stones_Cleared = block.Mg56_Skip = false;
    block.Mg56_Returning_Tool = -1;
    block.Mg56_Flight_Speed = 240;
    block.Mg56_Sparkle_Time_Factor = 1.15f;
    block.Mg56_Spin_Speed = 340;
    block.Mg56_Reward_X = 505;
    block.Mg56_Reward_Y = 444;
    // SetRadius makes the reward box a 200-pixel square round (505, 444), from 405 to 605 across
    // and 344 to 544 down.
    block.Mg56_Reward_Box.SetRadius(float(block.Mg56_Reward_X), float(block.Mg56_Reward_Y), REWARD_HALF_SIZE);
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        const int row = Mg56_Row_Of_Stone(s);
        const Cls_Mg56_Stone_Param& param = Stones_Param[row];
        Cls_Stone& stone = block.Mg56_Stones[s];
        stone.X = param.X;
        stone.Y = param.Y;
        Copy_Rects(param, stone.Hit_Rects, stone.Hit_Count);
        stone.Tool_Kind = param.Tool_Kind;
        stone.Big = stone.Split = stone.Treated = stone.Half_Treated = stone.Unlocked = false;
        stone.Half_Hit_Count = 0;
        stone.Half_Tool_Kind = stone.Split_Tool_Kind = MG56_NO_TOOL;
        const Cls_Mg56_Related& related = Related_Stones[row];
        stone.Unlock_Count = std::min(related.Count, MG56_MAX_UNLOCKS);
        // Unlock lists are stored as layout rows and turned into stone indices here, so a row
        // naming a half unlocks its big stone.
        for (int i = 0; i < stone.Unlock_Count; i++) stone.Unlock_List[i] = Mg56_Stone_Of_Row(related.Rows[i]);
    }
    // Every stone was locked in the loop above, so only these start unlocked.
    for (int s : Mg56_Start_Stones) block.Mg56_Stones[s].Unlocked = true;
    for (int i = 0; i < MG56_BIG_STONE_COUNT; i++) {
        Cls_Stone& stone = block.Mg56_Stones[n_sprite_lu[i]];
        const Cls_Mg56_Stone_Param& half = Stones_Param[n_sprite_rd[i]];
        Copy_Rects(half, stone.Half_Hit_Rects, stone.Half_Hit_Count);
        stone.Half_Tool_Kind = half.Tool_Kind;
        stone.Split_Zone = big_stones_rects[i];
        stone.Split_Tool_Kind = big_stones_kind[i];
        stone.Big = true;
    }
    // A tool's kind is its index. Each icon square is 60 pixels wide round the home, and the
    // in-hand centre of 30 is the hot spot used on the flight home.
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        const Cls_Mg56_Tool_Param& param = Tools_Params[t];
        Cls_Stone_Tool& tool = block.Mg56_Tools[t];
        tool.Offset_X = tool.Offset_Y = 0;
        tool.Home_X = param.Home_X;
        tool.Home_Y = param.Home_Y;
        tool.Icon_Angle = param.Icon_Angle;
        tool.Icon_Rect.SetRadius(tool.Home_X, tool.Home_Y, ICON_HALF_SIZE);
        tool.Hot_X = param.Hot_X;
        tool.Hot_Y = param.Hot_Y;
        tool.Centre_X = tool.Centre_Y = IN_HAND_CENTRE;
        tool.Kind = t;
    }
}

bool Mg56_Stone_Cleared(const Cls_Stone& stone)
{
    // For a big stone, Treated stands for its left-upper half.
    if (stone.Big) return stone.Split && stone.Treated && stone.Half_Treated;
    return stone.Treated;
}

E_Mg56_Result Mg56_Result_Test(Cls_Stones& block)
{
    // The latch makes every later call report SOLVED without rescanning; only the first
    // all-cleared call empties the hand and returns JUST_CLEARED.
    if (block.Mg56_Stones_Cleared) return MG56_SOLVED;
    for (const Cls_Stone& stone : block.Mg56_Stones) {
        if (!Mg56_Stone_Cleared(stone)) return MG56_PLAYING;
    }
    block.Mg56_Selected_Tool = -1;
    block.Mg56_Stones_Cleared = true;
    return MG56_JUST_CLEARED;
}

bool Mg56_Skip_Step(Cls_Stones& block)
{
    // Sets the cleared flags directly, so no unlock list runs; the next Mg56_Result_Test then
    // finds every stone cleared.
    if (!block.Mg56_Skip) return false;
    block.Mg56_Selected_Tool = -1;
    for (Cls_Stone& stone : block.Mg56_Stones) {
        stone.Treated = true;
        if (stone.Big) stone.Split = stone.Half_Treated = true;
    }
    block.Mg56_Skip = false;
    return true;
}

Cls_Mg56_Return Mg56_Return_Step(Cls_Stones& block, const Motion_Frame& frame)
{
    Cls_Mg56_Return result;
    if (!block.Mg56_Tool_Returning) return result;
    // The tool is recorded before the step so the arrival result still names it after
    // Mg56_Returning_Tool is reset below.
    result.Tool = block.Mg56_Returning_Tool;
    Step_To_Target(frame, block.Mg56_Flight_Start_X, block.Mg56_Flight_Start_Y, block.Mg56_Flight_Target_X,
                   block.Mg56_Flight_Target_Y, block.Mg56_Tool_Returning, block.Mg56_Flight_X_Moves,
                   block.Mg56_Flight_X_Increases, block.Mg56_Flight_Y_Moves, block.Mg56_Flight_Y_Decreases,
                   block.Mg56_Flight_Ratio_X, block.Mg56_Flight_Ratio_Y, block.Mg56_Flight_Speed, block.Mg56_Flight_X,
                   block.Mg56_Flight_Y);
    // The step leaves Mg56_Tool_Returning false once the flight ends; the point is then snapped
    // onto the integer home so the tool rests exactly there.
    if (!block.Mg56_Tool_Returning) {
        block.Mg56_Flight_X = float(block.Mg56_Flight_Target_X);
        block.Mg56_Flight_Y = float(block.Mg56_Flight_Target_Y);
        block.Mg56_Returning_Tool = -1;
        result.Event = MG56_RETURN_ARRIVED;
        return result;
    }
    // The wrap comes before the turn, so the angle can sit below zero for one frame. At 60 fps a
    // frame turns about 5.7 degrees, so from -3 the next frame gives 357 - 5.7 = 351.3.
    if (block.Mg56_Spin_Angle < 0) block.Mg56_Spin_Angle += FULL_CIRCLE;
    block.Mg56_Spin_Angle -= block.Mg56_Spin_Speed * frame.delta_time;
    result.Event = MG56_RETURN_FLEW;
    return result;
}

// Tools are tested in index order, so where icon squares overlap the lower index wins.
int Mg56_Tool_At(const Cls_Stones& block, float x, float y)
{
    for (int t = 0; t < MG56_TOOL_COUNT; t++) {
        if (block.Mg56_Tools[t].Icon_Rect.TestPoint(x, y)) return t;
    }
    return -1;
}

int Mg56_Pick_Tool(Cls_Stones& block, float x, float y)
{
    const int tool = Mg56_Tool_At(block, x, y);
    if (tool < 0) return -1;
    // A held tool is replaced without a flight. The click is marked used so that Mg56_Drop_Test
    // does not drop the new tool on the same click.
    block.Mg56_Selected_Tool = tool;
    block.Mg56_Click_Used = true;
    return tool;
}

Cls_Mg56_Stone_Step Mg56_Stones_Step(Cls_Stones& block, float x, float y, bool clicked)
{
    Cls_Mg56_Stone_Step result;
    if (block.Mg56_Selected_Tool < 0) return result;
    const Cls_Stone_Tool& tool = block.Mg56_Tools[block.Mg56_Selected_Tool];
    const int kind = tool.Kind;
    // The tests use the mouse shifted by the tool's offset, which Mg56_Preset sets to zero.
    const float wx = x + tool.Offset_X, wy = y + tool.Offset_Y;
    const auto act = [&](int s, E_Mg56_Action action) {
        result.Stone = s;
        result.Action = action;
        block.Mg56_Click_Used = true;
    };
    const auto hover = [&](int s, bool sprite, bool half) {
        result.Hover_Stone = s;
        result.Hover_Sprite = sprite;
        result.Hover_Half = half;
    };
    // Every unlocked stone is tested, so when two match, the result keeps the later index.
    for (int s = 0; s < MG56_STONE_COUNT; s++) {
        Cls_Stone& stone = block.Mg56_Stones[s];
        if (!stone.Unlocked) continue;
        if (!stone.Big) {
            // A plain stone matches only while untreated and only with its own tool kind.
            if (stone.Treated || stone.Tool_Kind != kind) continue;
            if (Hit_Rect_At(stone.Hit_Rects, stone.Hit_Count, wx, wy) < 0) continue;
            hover(s, true, false);
            if (!clicked) continue;
            stone.Treated = true;
            Apply_Unlocks(block, stone);
            act(s, MG56_CLEARED);
        } else if (!stone.Split) {
            // An unsplit big stone reacts only to its split tool inside its split zone, and both
            // of its sprites brighten.
            if (stone.Split_Tool_Kind != kind || !stone.Split_Zone.TestPoint(wx, wy)) continue;
            hover(s, true, true);
            if (!clicked) continue;
            stone.Split = true;
            act(s, MG56_SPLIT);
        } else {
            if (!stone.Treated && stone.Tool_Kind == kind &&
                Hit_Rect_At(stone.Hit_Rects, stone.Hit_Count, wx, wy) >= 0) {
                hover(s, true, false);
                if (clicked) {
                    stone.Treated = true;
                    // The unlock list runs only when the second half is done: treating the
                    // left-upper half first leaves Half_Treated false and unlocks nothing, and the
                    // later right-lower half then sees Treated true and unlocks.
                    if (stone.Half_Treated) Apply_Unlocks(block, stone);
                    act(s, MG56_HALF_CLEARED);
                }
            }
            // The halves are tested separately; where both hold the point, this half's result
            // overwrites the first.
            if (!stone.Half_Treated && stone.Half_Tool_Kind == kind &&
                Hit_Rect_At(stone.Half_Hit_Rects, stone.Half_Hit_Count, wx, wy) >= 0) {
                hover(s, false, true);
                if (clicked) {
                    stone.Half_Treated = true;
                    if (stone.Treated) Apply_Unlocks(block, stone);
                    act(s, MG56_HALF_CLEARED);
                }
            }
        }
    }
    return result;
}

int Mg56_Drop_Test(Cls_Stones& block, float x, float y, bool clicked)
{
    if (block.Mg56_Selected_Tool < 0 || !clicked) return -1;
    // A used click is spent here and the flag is cleared, so the next click starts fresh.
    if (block.Mg56_Click_Used) {
        block.Mg56_Click_Used = false;
        return -1;
    }
    const int dropped = block.Mg56_Selected_Tool;
    const Cls_Stone_Tool& tool = block.Mg56_Tools[dropped];
    block.Mg56_Tool_Returning = true;
    block.Mg56_Returning_Tool = dropped;
    block.Mg56_Spin_Angle = 0;
    // The flight starts at the mouse itself, without the tool offset; start and target are rounded
    // with lrintf for the integer motion helpers.
    block.Mg56_Flight_X = x;
    block.Mg56_Flight_Y = y;
    block.Mg56_Flight_Start_X = int(std::lrintf(x));
    block.Mg56_Flight_Start_Y = int(std::lrintf(y));
    block.Mg56_Flight_Target_X = int(std::lrintf(tool.Home_X));
    block.Mg56_Flight_Target_Y = int(std::lrintf(tool.Home_Y));
    // The direction flags and axis ratios are computed once here and then read by each
    // Mg56_Return_Step.
    Move_Directions(block.Mg56_Flight_Start_X, block.Mg56_Flight_Start_Y, block.Mg56_Flight_Target_X,
                    block.Mg56_Flight_Target_Y, block.Mg56_Flight_X_Moves, block.Mg56_Flight_X_Increases,
                    block.Mg56_Flight_Y_Moves, block.Mg56_Flight_Y_Decreases);
    Axis_Ratios_Int(block.Mg56_Flight_Start_X, block.Mg56_Flight_Target_X, block.Mg56_Flight_Start_Y,
                    block.Mg56_Flight_Target_Y, block.Mg56_Flight_Ratio_X, block.Mg56_Flight_Ratio_Y);
    // The hand empties, and the tool is shown only by its flight until it arrives.
    block.Mg56_Selected_Tool = -1;
    return dropped;
}
