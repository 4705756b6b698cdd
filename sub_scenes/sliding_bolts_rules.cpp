/*
 * Holds the rules of the bolt puzzle: three tables give each brick's track, the slot of another
 * brick that each slot shares, and the slots that must all be free for the solve. Mg73_Preset
 * copies the tables into the bricks, and Mg73_Puzzle_Step, called once per update, runs a pending
 * skip, advances a running slide, flags the solve, or turns a click into a slide through
 * Mg73_Slide_Search. A slide updates the free flags of both crossing tracks as soon as it starts,
 * while the brick's point then moves over several updates. Mg73_Reveal_Step and
 * Mg73_Set_Reward_Box move the reward and its click box after the solve.
 */
#include <cmath>

#include "sub_scenes/sliding_bolts.h"

// Per row: atlas rectangle, centre of slot 0, step between slots, slot count, hit-rect extents,
// starting free flags, start slot, goal slot and first direction. A brick's own slot is marked not
// free: brick 0 starts in slot 0 with {false, true, true, true}; flags past a shorter list stay
// false.
const Cls_Mg73_Brick_Param Mg73_Brick_Params[MG73_BRICK_COUNT] = {
    {360, 230, 60, 60, {265, 307}, {52, 0}, 4, 26, 26, 26, 24, {false, true, true, true}, 0, 3, true},
    {360, 60, 60, 170, {317, 358}, {0, 51}, 3, 26, 77, 25, 76, {true, true, false}, 2, 0, false},
    {0, 170, 60, 110, {368, 333}, {0, 51}, 2, 26, 52, 25, 49, {true, false}, 1, 0, false},
    {60, 0, 210, 60, {392, 459}, {52, 0}, 2, 101, 25, 102, 25, {false, false}, 1, 0, false},
    {270, 0, 110, 60, {394, 409}, {51, 0}, 2, 51, 26, 50, 24, {false, false}, 1, 0, false},
    {0, 0, 60, 170, {470, 307}, {0, 52}, 2, 25, 78, 25, 74, {false, false}, 0, 1, true},
};

namespace {
// Marks a slot that no other track crosses; Mark_Slot tests brick >= 0 before using an entry.
const Cls_Mg73_Slot_Ref NONE = {-1, -1};
}

// Entry [b][s] is the brick and slot taking up the same space as slot s of brick b: brick 0's slot
// 1 is brick 1's slot 0, and brick 1's row points back with {0, 1}.
const Cls_Mg73_Slot_Ref Mg73_Crossings[MG73_BRICK_COUNT][MG73_MAX_SLOTS] = {
    {NONE, {1, 0}, {2, 0}, NONE}, {{0, 1}, {3, 0}, {3, 0}, NONE}, {{0, 2}, {4, 0}, NONE, NONE},
    {{1, 1}, NONE, NONE, NONE},   {{2, 1}, {5, 1}, NONE, NONE},   {NONE, {4, 1}, NONE, NONE},
};

// The puzzle is solved when all four of these are free; brick 0's lock is its own start slot 0, so
// brick 0 has to leave it.
const Cls_Mg73_Slot_Ref Mg73_Locking_Slots[MG73_LOCK_COUNT] = {{0, 0}, {1, 2}, {3, 1}, {5, 0}};

namespace {

void Set_Hit_Rect(Cls_Mg73_Brick& brick)
{
    const hgeVector& point = brick.Current_Point;
    const hgeRect& extents = brick.Extents;
    // Extents count outward from the centre: brick 0 at (265, 307) with 26, 26, 26, 24 gets the
    // rect (239, 281) to (291, 331). It is rebuilt wherever Mg73_Preset or Slide_Step sets
    // Current_Point.
    brick.Hit_Rect.Set(point.x - extents.x1, point.y - extents.y1, point.x + extents.x2, point.y + extents.y2);
}

hgeVector Slot_Point(const Cls_Mg73_Brick& brick, int slot)
{
    // Brick 0's slot 3 lies at (265 + 3 * 52, 307) = (421, 307).
    return brick.Base_Point + float(slot) * brick.Step;
}

// The slot and the slot it occupies through the crossings get this free flag.
void Mark_Slot(Cls_Sliding_Bolts& block, int brick, int slot, bool free)
{
    block.Mg73_Bricks[brick].Free[slot] = free;
    const Cls_Mg73_Slot_Ref& crossed = Mg73_Crossings[brick][slot];
    if (crossed.brick >= 0) block.Mg73_Bricks[crossed.brick].Free[crossed.slot] = free;
}

// The free slots in a row from the brick's slot in its direction, negative going down.
int Free_Run(const Cls_Mg73_Brick& brick)
{
    // Brick 0 in slot 0 going forward with slots 1 to 3 free gives 3; going back from slot 2 with
    // slot 1 free and slot 0 taken gives -1; a taken neighbour or a track end gives 0.
    int run = 0;
    if (brick.Forward) {
        for (int slot = brick.Slot + 1; slot < brick.Slot_Count && brick.Free[slot]; slot++) run++;
    } else {
        for (int slot = brick.Slot - 1; slot >= 0 && brick.Free[slot]; slot--) run--;
    }
    return run;
}

void Start_Slide(Cls_Sliding_Bolts& block, int index, int run)
{
    Cls_Mg73_Brick& brick = block.Mg73_Bricks[index];
    block.Mg73_Moving = true;
    block.Mg73_Moving_Brick = index;
    // The old slot is freed before the new one is taken: brick 1's slots 1 and 2 both cross brick
    // 3's slot 0, so the reverse order would leave that shared slot marked free after a move
    // between them.
    Mark_Slot(block, index, brick.Slot, true);
    brick.Slot += run;
    Mark_Slot(block, index, brick.Slot, false);
    const hgeVector target = brick.Current_Point + float(run) * brick.Step;
    // The movement helpers work in whole pixels, so start and target are rounded to the nearest
    // integer.
    block.Mg73_Slide_Start_X = int(std::lrintf(brick.Current_Point.x));
    block.Mg73_Slide_Start_Y = int(std::lrintf(brick.Current_Point.y));
    block.Mg73_Slide_Target_X = int(std::lrintf(target.x));
    block.Mg73_Slide_Target_Y = int(std::lrintf(target.y));
    Move_Directions(block.Mg73_Slide_Start_X, block.Mg73_Slide_Start_Y, block.Mg73_Slide_Target_X,
                    block.Mg73_Slide_Target_Y, block.Mg73_X_Moves, block.Mg73_X_Increases, block.Mg73_Y_Moves,
                    block.Mg73_Y_Decreases);
    Axis_Ratios_Int(block.Mg73_Slide_Start_X, block.Mg73_Slide_Target_X, block.Mg73_Slide_Start_Y,
                    block.Mg73_Slide_Target_Y, block.Mg73_Ratio_X, block.Mg73_Ratio_Y);
}

E_Mg73_Event Slide_Step(Cls_Sliding_Bolts& block, const Motion_Frame& frame)
{
    Cls_Mg73_Brick& brick = block.Mg73_Bricks[block.Mg73_Moving_Brick];
    Step_To_Target(frame, block.Mg73_Slide_Start_X, block.Mg73_Slide_Start_Y, block.Mg73_Slide_Target_X,
                   block.Mg73_Slide_Target_Y, block.Mg73_Moving, block.Mg73_X_Moves, block.Mg73_X_Increases,
                   block.Mg73_Y_Moves, block.Mg73_Y_Decreases, block.Mg73_Ratio_X, block.Mg73_Ratio_Y,
                   block.Mg73_Slide_Speed, brick.Current_Point.x, brick.Current_Point.y);
    // Step_To_Target clears Mg73_Moving on arrival; until then the brick's point is only moved.
    if (block.Mg73_Moving) return MG73_MOVED;
    // The point is set to the target exactly, whatever the last step left.
    brick.Current_Point = hgeVector(float(block.Mg73_Slide_Target_X), float(block.Mg73_Slide_Target_Y));
    block.Mg73_Moving_Brick = -1;
    Set_Hit_Rect(brick);
    // At either end of the track the preferred direction turns: brick 0 arriving in slot 3 of 4
    // next tries to go back.
    if (brick.Slot == 0 || brick.Slot == brick.Slot_Count - 1) brick.Forward = !brick.Forward;
    return MG73_SLIDE_ENDED;
}

void Skip_Action(Cls_Sliding_Bolts& block)
{
    block.Mg73_Moving = false;
    // Freeing the locks and putting each brick in its goal slot lets the next Mg73_Puzzle_Step
    // find the locks clear and return MG73_SOLVED.
    for (const Cls_Mg73_Slot_Ref& lock : Mg73_Locking_Slots) block.Mg73_Bricks[lock.brick].Free[lock.slot] = true;
    for (Cls_Mg73_Brick& brick : block.Mg73_Bricks) {
        brick.Slot = brick.Goal_Slot;
        brick.Current_Point = Slot_Point(brick, brick.Goal_Slot);
    }
    block.Mg73_Skip = false;
}

bool Takes_Clicks(const Cls_Sliding_Bolts& block)
{
    // Also false once the locks are clear but the solve is not flagged yet, between the end of the
    // last slide and the next Mg73_Puzzle_Step.
    return !block.Mg73_Skip && !block.Mg73_Moving && !block.Mg73_Puzzle_Solved && !Mg73_Locks_Clear(block);
}

} // namespace

void Mg73_Preset(Cls_Sliding_Bolts& block)
{
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        const Cls_Mg73_Brick_Param& param = Mg73_Brick_Params[i];
        Cls_Mg73_Brick& brick = block.Mg73_Bricks[i];
        brick.Base_Point = param.base;
        brick.Step = param.step;
        brick.Slot_Count = param.slot_count;
        brick.Extents.Set(param.left, param.up, param.right, param.down);
        for (int slot = 0; slot < MG73_MAX_SLOTS; slot++) brick.Free[slot] = param.free[slot];
        brick.Slot = param.start_slot;
        brick.Goal_Slot = param.goal_slot;
        brick.Forward = param.forward;
        brick.Current_Point = Slot_Point(brick, brick.Slot);
        Set_Hit_Rect(brick);
    }
    block.Mg73_Moving = false;
    block.Mg73_Moving_Brick = -1;
    // The speed goes to Step_To_Target for every slide; the particle factor scales the frame time
    // in Render_Sub_Scene_73.
    block.Mg73_Slide_Speed = 270;
    block.Mg73_Particle_Time_Factor = 1.15f;
    block.Mg73_Puzzle_Solved = false;
    block.Mg73_Skip = false;
    block.Mg73_Reward_X = MG73_REWARD_START_X;
    block.Mg73_Reward_Y = MG73_REWARD_Y;
    // The starting box is set from fixed corners here, not through Mg73_Set_Reward_Box.
    block.Mg73_Reward_Box.Set(586, 502, 878, 582);
}

bool Mg73_Locks_Clear(const Cls_Sliding_Bolts& block)
{
    for (const Cls_Mg73_Slot_Ref& lock : Mg73_Locking_Slots) {
        // Returns false at the first lock still taken.
        if (!block.Mg73_Bricks[lock.brick].Free[lock.slot]) return false;
    }
    return true;
}

bool Mg73_Slide_Search(Cls_Sliding_Bolts& block, int index)
{
    Cls_Mg73_Brick& brick = block.Mg73_Bricks[index];
    int run = Free_Run(brick);
    // If the preferred direction is blocked the other is tried; the flip is kept when it gives a
    // run and undone when both are blocked, so a stuck brick keeps its direction.
    if (run == 0) {
        brick.Forward = !brick.Forward;
        run = Free_Run(brick);
        if (run == 0) {
            brick.Forward = !brick.Forward;
            return false;
        }
    }
    Start_Slide(block, index, run);
    return true;
}

E_Mg73_Event Mg73_Puzzle_Step(Cls_Sliding_Bolts& block, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame)
{
    if (block.Mg73_Skip) {
        Skip_Action(block);
        return MG73_SKIPPED;
    }
    // Slot flags change when a slide starts, but the lock test below runs only once no slide is
    // moving, so the solve is flagged on the update after the last brick arrives.
    if (block.Mg73_Moving) return Slide_Step(block, frame);
    if (block.Mg73_Puzzle_Solved) return MG73_NONE;
    if (Mg73_Locks_Clear(block)) {
        block.Mg73_Puzzle_Solved = true;
        return MG73_SOLVED;
    }
    if (!click) return MG73_NONE;
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        // Only the first brick in index order under the mouse is tried; if it is blocked the
        // result is MG73_BLOCKED even when an overlapping brick could move.
        if (!block.Mg73_Bricks[i].Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
        return Mg73_Slide_Search(block, i) ? MG73_SLIDE_STARTED : MG73_BLOCKED;
    }
    return MG73_NONE;
}

bool Mg73_Lit(const Cls_Sliding_Bolts& block, int brick, float mouse_x, float mouse_y)
{
    return Takes_Clicks(block) && block.Mg73_Bricks[brick].Hit_Rect.TestPoint(mouse_x, mouse_y);
}

bool Mg73_Reveal_Step(Cls_Sliding_Bolts& block, float delta_time)
{
    block.Mg73_Reward_X += MG73_REWARD_SPEED * delta_time;
    // Clamped at the end so a long frame doesn't carry the reward past MG73_REWARD_END_X; the
    // result is true from the update it arrives on.
    if (block.Mg73_Reward_X < MG73_REWARD_END_X) return false;
    block.Mg73_Reward_X = MG73_REWARD_END_X;
    return true;
}

void Mg73_Set_Reward_Box(Cls_Sliding_Bolts& block)
{
    // Centres the box on the reward's current point.
    block.Mg73_Reward_Box.SetRadius(block.Mg73_Reward_X, block.Mg73_Reward_Y, MG73_REWARD_HALF_SIZE);
}
