/*
 * Tests the tile-pairs rules on a bare block, with no running game. Each test starts from
 * Mg23_Preset plus one hit-box and free pass, then clicks tiles at their own positions through
 * Mg23_Click and checks the Free, Selected and Removed flags and the key state. Free only changes
 * when Mg23_Free_Test runs, so the fixture repeats that pass after every click and after each
 * layout a test builds by hand.
 */
#include <gtest/gtest.h>

#include "sub_scenes/tile_pairs.h"

namespace {

struct Tile_Pairs_Test : ::testing::Test
{
    Cls_Tile_Pairs block;

    void SetUp() override
    {
        // The first pass after the preset is what marks the top layer free; without it no tile
        // could be picked.
        Mg23_Preset(block);
        Next_Frame();
    }

    // The part of an update that runs before the click: hit boxes, then the free test.
    void Next_Frame()
    {
        Mg23_Set_Hit_Rects(block);
        Mg23_Free_Test(block);
    }

    int Click_Tile(int tile)
    {
        // Mg23_Click returns the index of the pair it removed, or -1 for any other outcome.
        // Running the next pass right away lets a tile uncovered by this click show as free.
        const int pair = Mg23_Click(block, block.Mg23_Tiles[tile].Pos_X, block.Mg23_Tiles[tile].Pos_Y);
        Next_Frame();
        return pair;
    }

    // The first playable pair whose two tiles are free and present.
    int First_Open_Pair() const
    {
        for (int pair = 0; pair < MG23_PLAYABLE_PAIRS; pair++) {
            const Cls_Mg23_Tile& a = block.Mg23_Tiles[block.Mg23_Pairs[pair].First];
            const Cls_Mg23_Tile& b = block.Mg23_Tiles[block.Mg23_Pairs[pair].Second];
            if (a.Free && !a.Removed && b.Free && !b.Removed) return pair;
        }
        return -1;
    }

    int Removed_Count() const
    {
        int removed = 0;
        // Each bool adds 0 or 1.
        for (const Cls_Mg23_Tile& tile : block.Mg23_Tiles) removed += tile.Removed;
        return removed;
    }
};

TEST_F(Tile_Pairs_Test, TablesCoverEveryTileOnce)
{
    // Each tile must belong to exactly one pair. The rows must cover the indices without gaps: the
    // first row starts at 0, each row starts where the one before ended, and the last ends at the
    // tile count.
    int in_pairs[MG23_TILE_COUNT] = {};
    for (const Cls_Mg23_Pair& pair : Mg23_Pair_Params) {
        in_pairs[pair.First]++;
        in_pairs[pair.Second]++;
    }
    for (int tile = 0; tile < MG23_TILE_COUNT; tile++) EXPECT_EQ(in_pairs[tile], 1) << "tile " << tile;
    int next = 0;
    for (const Cls_Mg23_Row_Param& row : Mg23_Row_Params) {
        EXPECT_EQ(row.First_Tile, next);
        next += row.Tile_Count;
    }
    EXPECT_EQ(next, MG23_TILE_COUNT);

    struct Cell
    {
        int tile;
        float x, y;
    };
    // Sample tiles across the rows, each checked against its atlas cell from Mg23_Tile_Cell.
    for (const Cell& cell :
         {Cell{0, 0, 0}, Cell{7, 180, 60}, Cell{58, 480, 480}, Cell{82, 300, 660}, Cell{103, 480, 780}}) {
        float x, y;
        Mg23_Tile_Cell(cell.tile, x, y);
        EXPECT_EQ(x, cell.x) << "tile " << cell.tile;
        EXPECT_EQ(y, cell.y) << "tile " << cell.tile;
    }
    // The twin sits one layer below the key tile at the same position, so the key covers it.
    EXPECT_EQ(block.Mg23_Tiles[MG23_KEY_TWIN].Layer, 1);
    EXPECT_EQ(block.Mg23_Tiles[57].Layer, 2);
    EXPECT_EQ(block.Mg23_Tiles[MG23_KEY_TWIN].Pos_X, block.Mg23_Tiles[MG23_KEY_TILE].Pos_X);
    EXPECT_EQ(block.Mg23_Tiles[MG23_KEY_TWIN].Pos_Y, block.Mg23_Tiles[MG23_KEY_TILE].Pos_Y);
}

TEST_F(Tile_Pairs_Test, ExactlyTheTopLayerStartsFree)
{
    for (int tile = 0; tile < MG23_TILE_COUNT; tile++) EXPECT_EQ(block.Mg23_Tiles[tile].Free, tile < 8) << tile;
}

TEST_F(Tile_Pairs_Test, AHigherTileBlocksWithinFortyPixelsOnBothAxes)
{
    struct Case
    {
        float dx, dy;
        bool blocked;
    };
    // Offsets of tile 26 from tile 59. A tile is blocked only when the higher one is under 40 px
    // away on both axes: 39,39 and -39.5,10 block, while a full 40 on either axis does not.
    const Case cases[] = {{39, 39, true}, {40, 0, false}, {0, 40, false}, {-39.5f, 10, true}, {-40, -40, false}};
    for (const Case& c : cases) {
        // Each case resets the layout, because the previous case moved tile 26 and removed the
        // rest.
        Mg23_Preset(block);
        // Everything but tile 26 (layer 2) and tile 59 (layer 1) gone; tile 26 moves about tile 59.
        for (int tile = 0; tile < MG23_TILE_COUNT; tile++) block.Mg23_Tiles[tile].Removed = tile != 26 && tile != 59;
        block.Mg23_Tiles[26].Pos_X = block.Mg23_Tiles[59].Pos_X + c.dx;
        block.Mg23_Tiles[26].Pos_Y = block.Mg23_Tiles[59].Pos_Y + c.dy;
        Next_Frame();
        EXPECT_EQ(block.Mg23_Tiles[59].Free, !c.blocked) << c.dx << ", " << c.dy;
        // Nothing lies above tile 26 any more, so it stays free in every case.
        EXPECT_TRUE(block.Mg23_Tiles[26].Free);
    }
}

TEST_F(Tile_Pairs_Test, FreeStaysSet)
{
    // Tile 8 is still covered here, yet the pass does not clear a Free flag once it is set.
    block.Mg23_Tiles[8].Free = true;
    Next_Frame();
    EXPECT_TRUE(block.Mg23_Tiles[8].Free);
}

TEST_F(Tile_Pairs_Test, GreedyRemovalClearsEveryPlayablePair)
{
    int removed_pairs = 0;
    // Always takes the lowest open pair and clicks its second tile first. If this greedy order
    // ever stranded a pair, the count below would fall short.
    for (int pair = First_Open_Pair(); pair >= 0; pair = First_Open_Pair()) {
        EXPECT_FALSE(Mg23_Key_Ready(block));
        const Cls_Mg23_Pair& p = block.Mg23_Pairs[pair];
        ASSERT_EQ(Click_Tile(p.Second), -1);
        ASSERT_TRUE(block.Mg23_Selected);
        ASSERT_EQ(Click_Tile(p.First), pair);
        EXPECT_FALSE(block.Mg23_Selected);
        removed_pairs++;
    }
    EXPECT_EQ(removed_pairs, MG23_PLAYABLE_PAIRS);
    // 102 removed leaves just the key tile and its twin.
    EXPECT_EQ(Removed_Count(), 102);
    EXPECT_TRUE(Mg23_Key_Ready(block));
    EXPECT_TRUE(Mg23_Key_Under(block, 575, 386));
    EXPECT_FALSE(Mg23_Key_Under(block, 575, 406));
    // The key is reached through Mg23_Key_Under, never through a normal pick, and its twin cannot
    // be picked either.
    EXPECT_FALSE(Mg23_Pickable(block, MG23_KEY_TWIN, 575, 386));
    EXPECT_FALSE(Mg23_Pickable(block, MG23_KEY_TILE, 575, 386));
    block.Mg23_Finished = true;
    EXPECT_FALSE(Mg23_Key_Ready(block));
}

TEST_F(Tile_Pairs_Test, ClicksThatEndASelectionWithoutAPair)
{
    // A blocked tile with nothing selected: nothing.
    EXPECT_EQ(Click_Tile(8), -1);
    EXPECT_FALSE(block.Mg23_Selected);
    // The selected tile again: the selection drops.
    Click_Tile(0);
    ASSERT_TRUE(block.Mg23_Selected);
    EXPECT_EQ(block.Mg23_Selected_Index, 0);
    EXPECT_TRUE(block.Mg23_Tiles[0].Selected);
    EXPECT_EQ(Click_Tile(0), -1);
    EXPECT_FALSE(block.Mg23_Selected);
    EXPECT_FALSE(block.Mg23_Tiles[0].Selected);
    // A free tile that is not the partner: the selection drops and nothing new is selected.
    Click_Tile(0);
    EXPECT_EQ(Click_Tile(1), -1);
    EXPECT_FALSE(block.Mg23_Selected);
    EXPECT_FALSE(block.Mg23_Tiles[1].Selected);
    // An empty place: likewise.
    Click_Tile(0);
    EXPECT_EQ(Mg23_Click(block, 100, 100), -1);
    EXPECT_FALSE(block.Mg23_Selected);
    EXPECT_EQ(Removed_Count(), 0);
    // The partner, whichever was first.
    Click_Tile(7);
    EXPECT_EQ(Click_Tile(0), 0);
    EXPECT_EQ(Removed_Count(), 2);
}

TEST_F(Tile_Pairs_Test, KeyTileAndTwinNeverTakeAClickWhilePairsRemain)
{
    // Everything but the key tile, its twin and pair 50 gone: both are free, neither can be picked.
    for (int tile = 0; tile < MG23_TILE_COUNT; tile++)
        block.Mg23_Tiles[tile].Removed = tile != MG23_KEY_TILE && tile != MG23_KEY_TWIN && tile != 81 && tile != 85;
    Next_Frame();
    ASSERT_TRUE(block.Mg23_Tiles[MG23_KEY_TILE].Free);
    // While pair 50 remains, the key does not answer at its own position.
    EXPECT_FALSE(Mg23_Key_Under(block, 575, 386));
    EXPECT_EQ(Click_Tile(MG23_KEY_TILE), -1);
    EXPECT_FALSE(block.Mg23_Selected);
    Click_Tile(81);
    // Removing the last playable pair is what makes the key answer.
    EXPECT_EQ(Click_Tile(85), 50);
    EXPECT_TRUE(Mg23_Key_Under(block, 575, 386));
}

TEST_F(Tile_Pairs_Test, SkipRemovesAllButTheKeyTileAndItsTwin)
{
    // Tile 0 is selected first so the skip is seen to drop a live selection.
    Click_Tile(0);
    Mg23_Skip_Remove_Tiles(block);
    EXPECT_EQ(Removed_Count(), 102);
    EXPECT_FALSE(block.Mg23_Tiles[MG23_KEY_TILE].Removed);
    EXPECT_FALSE(block.Mg23_Tiles[MG23_KEY_TWIN].Removed);
    EXPECT_FALSE(block.Mg23_Selected);
    EXPECT_FALSE(block.Mg23_Tiles[0].Selected);
    EXPECT_FALSE(block.Mg23_Finished) << "the key tile still waits for its click";
    Next_Frame();
    EXPECT_TRUE(Mg23_Key_Under(block, 575, 386));
}

} // namespace
