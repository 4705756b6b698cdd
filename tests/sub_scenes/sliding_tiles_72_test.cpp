/*
 * Unit tests for puzzle 72's nine-place board. They cover its fixed start layout, a 26-slide route
 * confirmed as the shortest, the cover slide that solving starts, and the skip. Click_Tile follows
 * the update's click path: it hit-tests the tile's centre, finds the tile's direction, refuses the
 * click when Mg72_Takes_Clicks is false or the tile cannot move, and otherwise starts the slide,
 * steps it to its end and calls Finish_Slide. Every step uses FRAME's 0.01 s.
 */
#include <gtest/gtest.h>

#include "sub_scenes/sliding_tiles_72.h"

namespace {

// Only delta_time is read here, so each step advances the game by 0.01 s.
const Motion_Frame FRAME = {0.01f, 100, false};
const int EMPTY = MG72_TILE_COUNT - 1;
// Tile indices in click order; the second test checks that no shorter route exists.
const std::vector<int> SOLUTION = {2, 6, 5, 3, 0, 2, 6, 0, 3, 5, 0, 3, 2, 1, 4, 7, 5, 2, 1, 4, 7, 5, 2, 1, 4, 7};

Cls_Sliding_Tiles_72 Fresh_Block()
{
    Cls_Sliding_Tiles_72 block;
    Mg72_Preset(block);
    return block;
}

// A click at the tile's centre as the update handles it: a movable tile slides until the slide ends.
bool Click_Tile(Cls_Sliding_Tiles_72& block, int tile)
{
    const Cls_Slide_Tile& clicked = block.Mg72_Tiles[tile];
    // The tile is looked up again from its centre, so the click goes through the same hit test as
    // a mouse click.
    const int under = Slide_Tile_Under(block.Mg72_Tiles, MG72_TILE_COUNT, clicked.X, clicked.Y);
    const E_Slide_Direction direction = Slide_Tile_Direction(block.Mg72_Tiles, MG72_TILE_COUNT, MG72_WIDTH, under);
    // Returns false without moving anything when clicks are refused or the tile does not border
    // the empty place.
    if (!Mg72_Takes_Clicks(block) || direction == SLIDE_NONE) return false;
    block.Mg72_Slide.Slide_Direction = direction;
    Start_Slide(block.Mg72_Tiles, MG72_TILE_COUNT, block.Mg72_Slide, under);
    int updates = 1;
    while (!Slide_Step(block.Mg72_Tiles, block.Mg72_Slide, FRAME.delta_time)) updates++;
    // At 0.01 s per step, a vertical slide takes 53 steps and a horizontal one 52, counting the
    // step that returns true.
    EXPECT_EQ(updates, direction == SLIDE_UP || direction == SLIDE_DOWN ? 53 : 52);
    // Finish_Slide follows the last step, as it does in the update.
    Finish_Slide(block.Mg72_Tiles, MG72_TILE_COUNT, block.Mg72_Slide);
    return true;
}

TEST(SlidingTiles72, TheBoardStartsInItsFixedOrder)
{
    Cls_Sliding_Tiles_72 block = Fresh_Block();
    std::vector<int> rows(MG72_TILE_COUNT, -1);
    for (int i = 0; i < EMPTY; i++) rows[block.Mg72_Tiles[i].Place] = i;
    // Read by place, so the empty place is place 6, and tile 0 on place 7 sits just to its right.
    EXPECT_EQ(rows, std::vector<int>({6, 5, 7, 2, 3, 4, -1, 0, 1}));
    // The empty tile still carries coordinates: those of place 6.
    EXPECT_EQ(block.Mg72_Tiles[EMPTY].X, 368.0f);
    EXPECT_EQ(block.Mg72_Tiles[EMPTY].Y, 553.0f);
    EXPECT_EQ(block.Mg72_Cover_X, 653.0f);
    EXPECT_EQ(block.Mg72_Cover_Y, 553.0f);
    const hgeRect& box = block.Mg72_Reward_Box;
    EXPECT_EQ(box.x1, 595.0f);
    EXPECT_EQ(box.y1, 498.0f);
    EXPECT_EQ(box.x2, 700.0f);
    EXPECT_EQ(box.y2, 608.0f);
}

TEST(SlidingTiles72, TwentySixSlidesAreTheFewestAndTheDocumentedOnesSolveIt)
{
    Cls_Sliding_Tiles_72 block = Fresh_Block();
    const std::optional<std::vector<int>> shortest = Slide_Board_Shortest_Solution(Mg72_Board(block));
    ASSERT_TRUE(shortest.has_value());
    EXPECT_EQ(shortest->size(), 26u);

    for (size_t n = 0; n < SOLUTION.size(); n++) {
        // The board must stay unsolved before every click, including the first.
        EXPECT_FALSE(Mg72_Solved_Test(block)) << n;
        ASSERT_TRUE(Click_Tile(block, SOLUTION[n])) << "slide " << n << " tile " << SOLUTION[n];
    }
    EXPECT_TRUE(Slide_Tiles_Solved(block.Mg72_Tiles, MG72_TILE_COUNT));
    EXPECT_TRUE(Mg72_Solved_Test(block));
    // Solving starts the cover slide and stops the board from taking clicks.
    EXPECT_TRUE(block.Mg72_Cover_Slide);
    EXPECT_FALSE(Mg72_Takes_Clicks(block));
}

TEST(SlidingTiles72, TheCoverSlidesAsideIn143FramesAndTheSkipThenChangesNothing)
{
    Cls_Sliding_Tiles_72 block = Fresh_Block();
    block.Mg72_Skip = true;
    Mg72_Skip_Action(block);
    ASSERT_TRUE(Mg72_Solved_Test(block));
    // A second call reports false, so the cover slide is started once only.
    EXPECT_FALSE(Mg72_Solved_Test(block)); // starts only once
    int frames = 0;
    bool done = false;
    while (!done && frames < 1000) {
        const float x = block.Mg72_Cover_X;
        // A second skip partway through the cover slide must not jump it to its end; the checks
        // below still expect 1 px per frame.
        if (frames == 20) {
            block.Mg72_Skip = true;
            Mg72_Skip_Action(block);
        }
        done = Mg72_Cover_Step(block, FRAME);
        if (!done) {
            // 1 px per 0.01 s frame; from 653 to 510 is 143 px, so about 143 moving frames plus
            // the frame that ends the slide, about 144.
            EXPECT_NEAR(x - block.Mg72_Cover_X, 1.0f, 0.001f);
            EXPECT_FALSE(block.Mg72_Puzzle_Solved);
        }
        frames++;
    }
    EXPECT_NEAR(frames, 144, 1);
    EXPECT_EQ(block.Mg72_Cover_X, 510.0f);
    EXPECT_EQ(block.Mg72_Cover_Y, 553.0f);
    EXPECT_TRUE(block.Mg72_Puzzle_Solved);
    EXPECT_FALSE(block.Mg72_Cover_Slide);
    // Once the cover has stopped, further steps report false.
    EXPECT_FALSE(Mg72_Cover_Step(block, FRAME));
}

TEST(SlidingTiles72, TheSkipMidSlideEndsItAndTheNextSolvedTestSucceeds)
{
    Cls_Sliding_Tiles_72 block = Fresh_Block();
    // Tile 0 on place 7, right of the empty place 6, can only move left.
    block.Mg72_Slide.Slide_Direction = Slide_Tile_Direction(block.Mg72_Tiles, MG72_TILE_COUNT, MG72_WIDTH, 0);
    ASSERT_EQ(block.Mg72_Slide.Slide_Direction, SLIDE_LEFT);
    Start_Slide(block.Mg72_Tiles, MG72_TILE_COUNT, block.Mg72_Slide, 0);
    Slide_Step(block.Mg72_Tiles, block.Mg72_Slide, FRAME.delta_time);
    block.Mg72_Skip = true;
    Mg72_Skip_Action(block);
    EXPECT_FALSE(block.Mg72_Skip);
    EXPECT_FALSE(block.Mg72_Slide.Sliding);
    // The skip puts tile 0 at (368, 264) rather than at (368, 553), the empty place it was sliding
    // into.
    EXPECT_EQ(block.Mg72_Tiles[0].X, 368.0f);
    EXPECT_EQ(block.Mg72_Tiles[0].Y, 264.0f);
    EXPECT_TRUE(Mg72_Solved_Test(block));
}

} // namespace
