/*
 * Unit tests for puzzle 39's sixteen-place board. They cover the first start order a seeded
 * generator gives, the mending of unsolvable orders, the move rule at a row's edge, the skip
 * during a slide and the reward's timed slide. Each test builds a Cls_Sliding_Tiles_39 from an
 * order through Mg39_Preset and then drives the shared slide functions on its tiles. Tests that
 * shuffle call C_Srand(1) first, so the sequence of orders, and the counts checked against it,
 * repeat on every run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/c_random.h"
#include "sub_scenes/sliding_tiles_39.h"

namespace {

// The last tile index stands for the empty place, as the expected layouts show; with sixteen
// entries it is 15.
const int EMPTY = MG39_TILE_COUNT - 1;

// The tile on each place, -1 for the empty place.
std::vector<int> Tiles_By_Place(const Cls_Sliding_Tiles_39& block)
{
    std::vector<int> tiles(MG39_TILE_COUNT, -1);
    // Only non-empty tiles write their index, so the empty place keeps -1.
    for (int i = 0; i < EMPTY; i++) tiles[block.Mg39_Tiles[i].Place] = i;
    return tiles;
}

TEST(SlidingTiles39, TheFirstStartOrderOfAFreshGeneratorIsTheDocumentedOne)
{
    C_Srand(1);
    int order[MG39_TILE_COUNT];
    Mg39_Shuffle(order);
    // order[i] is the place given to tile i: tile 0 goes to place 12 and the empty entry 15 to
    // place 6, as the layout checked below confirms.
    const int expected[MG39_TILE_COUNT] = {12, 1, 9, 2, 0, 11, 7, 3, 4, 15, 8, 5, 14, 13, 10, 6};
    EXPECT_TRUE(std::equal(order, order + MG39_TILE_COUNT, expected));
    EXPECT_FALSE(Mg39_Mend_Start_Order(order)); // it can be solved as it stands

    Cls_Sliding_Tiles_39 block;
    Mg39_Preset(block, order);
    EXPECT_EQ(Tiles_By_Place(block), std::vector<int>({4, 1, 3, 7, 8, 11, -1, 6, 10, 2, 14, 5, 0, 13, 12, 9}));
    // Each tile stands at the centre of its place: (381 + 86 c, 256 + 86 r).
    const Cls_Slide_Tile& tile = block.Mg39_Tiles[0]; // on place 12
    // Place 12 is column 0, row 3, so x = 381 + 0 and y = 256 + 3 * 86 = 514.
    EXPECT_EQ(tile.X, 381.0f);
    EXPECT_EQ(tile.Y, 256.0f + 3 * 86);
    // The tile's left edge is 381 - 43 = 338; one pixel further left finds no tile.
    EXPECT_EQ(Slide_Tile_Under(block.Mg39_Tiles, MG39_TILE_COUNT, 338, 471), 0);
    EXPECT_EQ(Slide_Tile_Under(block.Mg39_Tiles, MG39_TILE_COUNT, 337, 471), -1);
    EXPECT_FALSE(Slide_Tiles_Solved(block.Mg39_Tiles, MG39_TILE_COUNT));
    EXPECT_EQ(block.Mg39_Reward_Box.x1, 700.0f);
    EXPECT_EQ(block.Mg39_Reward_Box.y2, 433.0f);
}

TEST(SlidingTiles39, EveryLaterStartOrderCanBeSolvedOnceMended)
{
    C_Srand(1);
    int order[MG39_TILE_COUNT];
    // Uses up the first order, which the test above covers, so the loop checks the 1000 orders
    // after it.
    Mg39_Shuffle(order);
    int mended = 0;
    for (int n = 0; n < 1000; n++) {
        Mg39_Shuffle(order);
        int before[MG39_TILE_COUNT];
        std::copy(order, order + MG39_TILE_COUNT, before);
        // A true result means the order was changed; a solvable order comes back untouched.
        if (Mg39_Mend_Start_Order(order)) {
            mended++;
            // Only tiles 13 and 14 changed places.
            EXPECT_EQ(order[13], before[14]);
            EXPECT_EQ(order[14], before[13]);
            // Entries 0 to 12 keep their places, and entry 15, the empty place, keeps its place
            // too.
            EXPECT_TRUE(std::equal(order, order + 13, before));
            EXPECT_EQ(order[15], before[15]);
        }
        Cls_Sliding_Tiles_39 block;
        Mg39_Preset(block, order);
        // ASSERT stops at the first unsolvable board, and n names which draw it was.
        ASSERT_TRUE(Slide_Board_Solvable(Mg39_Board(block))) << "order " << n;
    }
    // Just over half of the raw orders could not be solved.
    EXPECT_EQ(mended, 516);
}

TEST(SlidingTiles39, ATileAtARowsEdgeDoesNotMoveIntoTheGapOfTheNextRow)
{
    // Tile 4 on place 4 with the gap on place 3, and tile 3 on place 3 with the gap on place 4.
    int order[MG39_TILE_COUNT];
    for (int i = 0; i < MG39_TILE_COUNT; i++) order[i] = i;
    // Tile 3 moves to place 15 and the empty place to place 3, the end of row 0; tile 4 stays on
    // place 4, the start of row 1.
    std::swap(order[3], order[EMPTY]);
    Cls_Sliding_Tiles_39 block;
    Mg39_Preset(block, order);
    // Place 4 follows place 3 in index but lies on the next row, so tile 4 cannot move.
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 4), SLIDE_NONE);
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 2), SLIDE_RIGHT);
    // Tile 7 on place 7 is one row (4 places) below the empty place 3.
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 7), SLIDE_UP);

    for (int i = 0; i < MG39_TILE_COUNT; i++) order[i] = i;
    std::swap(order[4], order[EMPTY]);
    // The same block is preset again; the new order replaces the old layout.
    Mg39_Preset(block, order);
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 3), SLIDE_NONE);
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 5), SLIDE_LEFT);
    EXPECT_EQ(Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 0), SLIDE_DOWN);
}

TEST(SlidingTiles39, TheSkipMidSlideEndsItAndPutsEveryTileHome)
{
    C_Srand(1);
    int order[MG39_TILE_COUNT];
    Mg39_Shuffle(order);
    Cls_Sliding_Tiles_39 block;
    Mg39_Preset(block, order);
    // Tile 11 stands left of the gap.
    Cls_Tile_Slide& slide = block.Mg39_Slide;
    // The direction is stored in the slide before Start_Slide, the same order Click_Tile in the
    // puzzle 72 tests keeps.
    slide.Slide_Direction = Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, 11);
    ASSERT_EQ(slide.Slide_Direction, SLIDE_RIGHT);
    Start_Slide(block.Mg39_Tiles, MG39_TILE_COUNT, slide, 11);
    // One 0.01 s step leaves tile 11 between two places when the skip comes.
    Slide_Step(block.Mg39_Tiles, slide, 0.01f);
    block.Mg39_Skip = true;
    Mg39_Skip_Action(block);
    EXPECT_FALSE(block.Mg39_Skip);
    EXPECT_FALSE(slide.Sliding);
    EXPECT_EQ(slide.Sliding_Tile, -1);
    // The skip leaves the board solved, with every tile exactly on its home coordinates and not
    // part way along a slide.
    EXPECT_TRUE(Slide_Tiles_Solved(block.Mg39_Tiles, MG39_TILE_COUNT));
    for (const Cls_Slide_Tile& tile : block.Mg39_Tiles) {
        EXPECT_EQ(tile.X, float(tile.Home_X));
        EXPECT_EQ(tile.Y, float(tile.Home_Y));
    }
}

TEST(SlidingTiles39, TheRewardSlidesTo810In70FramesAndAlsoWithShortFrames)
{
    struct Case
    {
        float delta_time;
        int frames;
    };
    // Each case is 0.7 s in total: 70 * 0.01, 175 * 0.004 and 700 * 0.001.
    for (const Case& c : {Case{0.01f, 70}, Case{0.004f, 175}, Case{0.001f, 700}}) {
        Cls_Sliding_Tiles_39 block;
        // Counting starts at 1 because the step that returns true is itself a frame; the 10000 cap
        // ends a reveal that never finishes.
        int frames = 1;
        while (!Mg39_Reveal_Step(block, c.delta_time) && frames < 10000) frames++;
        // One frame of leeway absorbs float error in the summed frame times.
        EXPECT_NEAR(frames, c.frames, 1) << c.delta_time;
        EXPECT_EQ(block.Mg39_Reward_X, 810.0f);
        Mg39_Set_Reward_Box(block);
        // The box spans 40 px on either side of x = 810.
        EXPECT_EQ(block.Mg39_Reward_Box.x1, 770.0f);
        EXPECT_EQ(block.Mg39_Reward_Box.x2, 850.0f);
    }
    Cls_Sliding_Tiles_39 block;
    // Three steps of 0.004 s give x = 741.2, which rounds to 741, and 741 - 40 = 701.
    for (int i = 0; i < 3; i++) Mg39_Reveal_Step(block, 0.004f); // x 741.2
    Mg39_Set_Reward_Box(block);
    EXPECT_EQ(block.Mg39_Reward_Box.x1, 701.0f); // boxed round the rounded point
}

} // namespace
