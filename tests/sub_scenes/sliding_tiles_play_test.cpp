// The sliding-tile puzzles 39 and 72 played in a running chapter 7 from their hotspots: solved by
// clicks on their tiles, their rewards revealed and taken; the tints and the move rule at a row's edge.
#include "platform/c_random.h"
#include "tests/sub_scenes/chapter_7_seam.h"

namespace {

const int ATLAS_39 = 25, ATLAS_72 = 39;
const Box UNCOVERED_72 = {0, 420, 120, 120}, NINTH_PIECE_72 = {280, 280, 140, 140};
const uint32_t HOVER_TINT = 0x300030, MOVABLE_TINT = 0x003000;
const int SLIDE_LIMIT = 60;

class Sliding_Tiles_Play_Test : public Chapter_7_Test
{
protected:
    Cls_Sliding_Tiles_39& Board_39() { return game().sub_scenes->sliding_tiles_39; }
    Cls_Sliding_Tiles_72& Board_72() { return game().sub_scenes->sliding_tiles_72; }

    // The tile on each place, -1 for the empty place.
    std::vector<int> Tiles_By_Place(const Cls_Slide_Tile tiles[], int count)
    {
        std::vector<int> by_place(size_t(count), -1);
        for (int i = 0; i < count - 1; i++) by_place[size_t(tiles[i].Place)] = i;
        return by_place;
    }

    // Clicks the middle of the tile and lets its slide run to its end.
    void Slide(Cls_Slide_Tile tiles[], Cls_Tile_Slide& slide, int tile)
    {
        Click_Frame(tiles[tile].X, tiles[tile].Y);
        ASSERT_TRUE(slide.Sliding) << "tile " << tile;
        for (int n = 0; slide.Sliding; n++) {
            ASSERT_LT(n, SLIDE_LIMIT);
            Updates(1);
        }
    }
};

// With the generator at its start state the board starts in its documented order. The click that closes
// the help page also slides a tile; a route found for the rest is played by clicks; the reward slides
// out in 0.7 s, the close button is refused from the solve on, and the reward's click gives it.
TEST_F(Sliding_Tiles_Play_Test, TilesThirtyNineSolvedByClicksFromTheDocumentedOrder)
{
    C_Srand(1);
    Open_From_Hotspot(39);
    Cls_Sliding_Tiles_39& board = Board_39();
    EXPECT_EQ(Tiles_By_Place(board.Mg39_Tiles, MG39_TILE_COUNT),
              std::vector<int>({4, 1, 3, 7, 8, 11, -1, 6, 10, 2, 14, 5, 0, 13, 12, 9}));

    // Tile 11 stands left of the empty place.
    Click_Frame(board.Mg39_Tiles[11].X, board.Mg39_Tiles[11].Y);
    EXPECT_FALSE(frame().help_page);
    EXPECT_TRUE(board.Mg39_Slide.Sliding);
    EXPECT_EQ(board.Mg39_Slide.Slide_Direction, SLIDE_RIGHT);
    while (board.Mg39_Slide.Sliding) Updates(1);
    EXPECT_EQ(board.Mg39_Tiles[11].Place, 6);

    const std::optional<std::vector<int>> route = Slide_Board_Solution(Mg39_Board(board));
    ASSERT_TRUE(route.has_value());
    for (int tile : *route) {
        ASSERT_FALSE(board.Mg39_Puzzle_Solved);
        Slide(board.Mg39_Tiles, board.Mg39_Slide, tile);
    }
    EXPECT_EQ(Plays("2_2_skrejet"), int(route->size()) + 1);
    Frame();
    EXPECT_TRUE(board.Mg39_Puzzle_Solved);
    EXPECT_FALSE(game().Close_Permitted(39));
    Click_Frame(892, 102); // the close button
    EXPECT_TRUE(frame().open);
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }) + 2, 70);
    EXPECT_EQ(board.Mg39_Reward_X, 810.0f);
    EXPECT_FALSE(Quads_From(ATLAS_39, {70, 344, 70, 130}).empty()) << "the reward";

    Take_Reward_And_Check(39);
}

// A tile at a row's start with the empty place at the end of the row above, and the mirror case, are
// only tinted, silently; a tile that can move is tinted otherwise and slides with its sound.
TEST_F(Sliding_Tiles_Play_Test, TilesThirtyNineNeverMoveAcrossTheEndOfARow)
{
    Open_And_Close_Help(39);
    Cls_Sliding_Tiles_39& board = Board_39();
    const int gap = MG39_TILE_COUNT - 1;
    struct Edge_Case
    {
        int tile, gap_place; // the tile stands on its own place, the empty place there
    };
    for (const Edge_Case& edge : {Edge_Case{4, 3}, Edge_Case{3, 4}}) {
        int order[MG39_TILE_COUNT];
        for (int i = 0; i < MG39_TILE_COUNT; i++) order[i] = i;
        std::swap(order[gap], order[edge.gap_place]);
        Mg39_Preset(board, order);
        const Cls_Slide_Tile& tile = board.Mg39_Tiles[edge.tile];
        Click_Frame(tile.X, tile.Y);
        EXPECT_FALSE(board.Mg39_Slide.Sliding) << edge.tile;
        EXPECT_EQ(tile.Sprite->GetColor(), frame().alpha + HOVER_TINT) << edge.tile;
        EXPECT_EQ(Plays("2_2_skrejet"), 0);
    }
    // The empty place on place 4: tile 0 above it slides down.
    const Cls_Slide_Tile& above = board.Mg39_Tiles[0];
    Point(above.X, above.Y);
    Frame();
    EXPECT_EQ(above.Sprite->GetColor(), frame().alpha + MOVABLE_TINT);
    Click(above.X, above.Y);
    EXPECT_FALSE(Sub_Scene_Step()) << "a slide does not take the click";
    EXPECT_TRUE(board.Mg39_Slide.Sliding);
    EXPECT_EQ(board.Mg39_Slide.Slide_Direction, SLIDE_DOWN);
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
}

// The documented slides, as few as any route, clicked tile by tile; the ninth piece then slides aside under tile 7
// in 1.43 s, uncovering the reward, and the result state begins in the next frame.
TEST_F(Sliding_Tiles_Play_Test, TilesSeventyTwoSolvedByTheFewestClicksUncoverTheReward)
{
    Open_And_Close_Help(72);
    Cls_Sliding_Tiles_72& board = Board_72();
    const std::vector<int> fewest = {2, 6, 5, 3, 0, 2, 6, 0, 3, 5, 0, 3, 2, 1, 4, 7, 5, 2, 1, 4, 7, 5, 2, 1, 4, 7};
    const std::optional<std::vector<int>> shortest = Slide_Board_Shortest_Solution(Mg72_Board(board));
    ASSERT_TRUE(shortest.has_value());
    ASSERT_EQ(shortest->size(), fewest.size());
    for (int tile : fewest) Slide(board.Mg72_Tiles, board.Mg72_Slide, tile);
    EXPECT_EQ(Plays("2_vse_shoroh3"), 26);

    Frame();
    ASSERT_TRUE(board.Mg72_Cover_Slide);
    EXPECT_FALSE(Quads_From(ATLAS_72, UNCOVERED_72).empty());
    const std::vector<hgeQuad> ninth = Quads_From(ATLAS_72, NINTH_PIECE_72);
    ASSERT_EQ(ninth.size(), 1u);
    EXPECT_LT(Quad_Centre_X(ninth[0]), 653.0f);
    // Clicks on the board do nothing now.
    Click_Frame(board.Mg72_Tiles[7].X, board.Mg72_Tiles[7].Y);
    EXPECT_FALSE(board.Mg72_Slide.Sliding);
    const int cover_frames = Frames_Until([&] { return board.Mg72_Puzzle_Solved; }) + 2;
    EXPECT_NEAR(cover_frames, 143, 2);
    EXPECT_EQ(board.Mg72_Cover_X, 510.0f);
    EXPECT_FALSE(frame().solved) << "the next frame begins the result state";
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(game().Close_Permitted(72)) << "72 adds no condition of its own";

    Take_Reward_And_Check(72);
}

} // namespace
