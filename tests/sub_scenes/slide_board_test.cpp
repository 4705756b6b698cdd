/*
 * Unit tests for the sliding-tile board helpers. One group works on tile arrays with screen
 * positions: Slide_Direction and Slide_Tile_Direction decide whether a tile may move into the gap,
 * and Start_Slide, Slide_Step and Finish_Slide animate the move and then swap places. The other
 * group works on Cls_Slide_Board, whose Place array holds one value per tile, with the last tile
 * standing for the gap. These tests check Slide_Board_Solvable against an exhaustive search of
 * every 3x3 board, and check that the solvers' routes replay through Slide_Board_Move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <numeric>
#include <unordered_set>

#include "sub_scenes/slide_board.h"

namespace {

// Places are numbered row by row, so with width 4, place 5 is row 1, column 1. A gap at 4 is on
// its left, 1 above, 6 on its right and 9 below. Places one apart across a row break, like 3 and
// 4, are not neighbours and give SLIDE_NONE.
TEST(SlideBoard, ATileMovesOnlyIntoTheEmptyPlaceBesideItInItsRowOrColumn)
{
    struct Case
    {
        int width, place, gap;
        E_Slide_Direction expected;
    };
    const Case cases[] = {
        {4, 5, 4, SLIDE_LEFT},
        {4, 5, 1, SLIDE_UP},
        {4, 5, 6, SLIDE_RIGHT},
        {4, 5, 9, SLIDE_DOWN},
        {4, 5, 0, SLIDE_NONE},
        {4, 5, 10, SLIDE_NONE},
        {4, 5, 7, SLIDE_NONE},
        {4, 5, 5, SLIDE_NONE},
        // A tile at a row's start with the gap at the end of the row above, and the mirror case.
        {4, 4, 3, SLIDE_NONE},
        {4, 3, 4, SLIDE_NONE},
        {4, 8, 7, SLIDE_NONE},
        {4, 11, 12, SLIDE_NONE},
        {3, 3, 2, SLIDE_NONE},
        {3, 5, 6, SLIDE_NONE},
        {3, 6, 5, SLIDE_NONE},
        {3, 2, 3, SLIDE_NONE},
        {3, 7, 6, SLIDE_LEFT},
        {3, 7, 4, SLIDE_UP},
        {3, 7, 8, SLIDE_RIGHT},
        {3, 4, 7, SLIDE_DOWN},
        {4, 0, 1, SLIDE_RIGHT},
        {4, 15, 14, SLIDE_LEFT},
        {4, 15, 11, SLIDE_UP},
        {4, 0, 4, SLIDE_DOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slide_Direction(c.place, c.gap, c.width), c.expected)
            << "width " << c.width << " place " << c.place << " gap " << c.gap;
    }
}

TEST(SlideBoard, ASlideRunsAt270PixelsASecondThenTheTileAndTheGapExchangePlaces)
{
    // Tile i's home is centre i. Tile 3 acts as the gap and sits on place 1 at (186, 100), while
    // tile 1 sits on place 3.
    Cls_Slide_Tile tiles[4]; // a 2x2 board: tile 0 beside the gap on place 1
    const int centres[4][2] = {{100, 100}, {186, 100}, {100, 186}, {186, 186}};
    const int places[4] = {0, 3, 2, 1};
    for (int i = 0; i < 4; i++) {
        tiles[i].Home_X = centres[i][0];
        tiles[i].Home_Y = centres[i][1];
        tiles[i].Own_Rect.SetRadius(float(centres[i][0]), float(centres[i][1]), 43);
        tiles[i].Place = places[i];
        tiles[i].X = float(centres[places[i]][0]);
        tiles[i].Y = float(centres[places[i]][1]);
    }
    // Hit tests go by place: (120, 120) falls in place 0's square, which holds tile 0; (190, 190)
    // in place 3's, which holds tile 1; and (150, 120) in place 1, where the gap is.
    EXPECT_EQ(Slide_Tile_Under(tiles, 4, 120, 120), 0);
    EXPECT_EQ(Slide_Tile_Under(tiles, 4, 190, 190), 1);
    EXPECT_EQ(Slide_Tile_Under(tiles, 4, 150, 120), -1); // the gap is never clicked
    ASSERT_EQ(Slide_Tile_Direction(tiles, 4, 2, 0), SLIDE_RIGHT);
    Cls_Tile_Slide slide;
    slide.Slide_Direction = SLIDE_RIGHT;
    // Start_Slide sets the target to the gap's centre x, which is 186.
    Start_Slide(tiles, 4, slide, 0);
    EXPECT_TRUE(slide.Sliding);
    EXPECT_EQ(slide.Target_X, 186);
    // Counting starts at 1, so the total includes the step that returns true. After 30 steps of
    // 2.7 px the tile has moved 81 px; the 31st step brings it to 83.7, within 3 px of 86.
    int updates = 1;
    while (!Slide_Step(tiles, slide, 0.01f)) updates++;
    EXPECT_EQ(updates, 31); // 86 px at 2.7 px a frame, within 3 px
    // Finish_Slide swaps the places of the moved tile and the gap and snaps both to their centres.
    Finish_Slide(tiles, 4, slide);
    EXPECT_FALSE(slide.Sliding);
    EXPECT_EQ(slide.Sliding_Tile, -1);
    EXPECT_EQ(tiles[0].Place, 1);
    EXPECT_EQ(tiles[3].Place, 0);
    EXPECT_EQ(tiles[0].X, 186.0f);
    EXPECT_EQ(tiles[3].X, 100.0f);
    // The hit rectangles follow the places.
    EXPECT_EQ(&Slide_Hit_Rect(tiles, 0), &tiles[1].Own_Rect);
    EXPECT_EQ(Slide_Tile_Under(tiles, 4, 120, 120), -1);
    EXPECT_EQ(Slide_Tile_Under(tiles, 4, 150, 120), 0);
}

// Packs each tile's place into 4 bits, first tile highest. Up to 16 places fit in 64 bits, and
// equal boards give equal keys.
uint64_t Key(const Cls_Slide_Board& board)
{
    uint64_t key = 0;
    for (int i = 0; i < board.Count; i++) key = key << 4 | uint64_t(board.Place[i]);
    return key;
}

TEST(SlideBoard, TheSolvabilityTestAgreesWithEveryBoardSlidesReachOnThreeByThree)
{
    Cls_Slide_Board solved;
    solved.Width = 3;
    solved.Count = 9;
    std::iota(solved.Place, solved.Place + 9, 0);
    // Breadth-first search from the solved board, trying every move of tiles 0 to 7, collects
    // every reachable board. 181440 is 9!/2, half of all orderings.
    std::unordered_set<uint64_t> reached{Key(solved)};
    std::deque<Cls_Slide_Board> queue{solved};
    while (!queue.empty()) {
        const Cls_Slide_Board board = queue.front();
        queue.pop_front();
        for (int tile = 0; tile < 8; tile++) {
            Cls_Slide_Board next = board;
            if (Slide_Board_Move(next, tile) && reached.insert(Key(next)).second) queue.push_back(next);
        }
    }
    EXPECT_EQ(reached.size(), 181440u);
    // next_permutation, starting from the sorted order, visits all 9! orderings, and
    // Slide_Board_Solvable must agree with reachability for each one.
    Cls_Slide_Board board = solved;
    int disagreements = 0;
    do {
        if (Slide_Board_Solvable(board) != (reached.count(Key(board)) == 1)) disagreements++;
    } while (std::next_permutation(board.Place, board.Place + 9));
    EXPECT_EQ(disagreements, 0);
}

TEST(SlideBoard, TheSearchFindsNothingForAnUnsortableBoard)
{
    Cls_Slide_Board board;
    board.Width = 3;
    board.Count = 9;
    std::iota(board.Place, board.Place + 9, 0);
    // A solved board needs no moves, so the shortest solution is an empty route rather than no
    // route.
    EXPECT_EQ(Slide_Board_Shortest_Solution(board), std::vector<int>());
    // Swapping two tiles flips the permutation's parity, which makes the board unreachable.
    std::swap(board.Place[0], board.Place[1]);
    EXPECT_FALSE(Slide_Board_Solvable(board));
    EXPECT_FALSE(Slide_Board_Shortest_Solution(board).has_value());
    EXPECT_FALSE(Slide_Board_Move(board, 8)); // the gap is no tile
    EXPECT_FALSE(Slide_Board_Move(board, 0)); // not beside the gap
}

// The quick search sorts each of fifty shuffled four-by-four boards that can be sorted, by
// slides the move rule allows, and finds nothing for the others.
TEST(SlideBoard, TheQuickSearchSortsFourByFourBoards)
{
    // A fixed-seed linear congruential generator makes the fifty boards the same on every run;
    // next returns the upper bits of the state.
    uint32_t state = 7;
    const auto next = [&state] { return state = state * 1103515245u + 12345u, int(state >> 16); };
    int sorted = 0;
    for (int n = 0; n < 50; n++) {
        Cls_Slide_Board board;
        board.Width = 4;
        board.Count = 16;
        std::iota(board.Place, board.Place + 16, 0);
        // Fisher–Yates shuffle of all 16 places, gap included, so some boards cannot be sorted.
        for (int k = 15; k > 0; k--) std::swap(board.Place[k], board.Place[next() % (k + 1)]);
        const std::optional<std::vector<int>> route = Slide_Board_Solution(board);
        ASSERT_EQ(route.has_value(), Slide_Board_Solvable(board)) << n;
        if (!route) continue;
        // Each tile in the route must be a legal move in turn, and the final board must be sorted.
        for (int tile : *route) ASSERT_TRUE(Slide_Board_Move(board, tile)) << n;
        EXPECT_TRUE(Slide_Board_Solved(board)) << n;
        sorted++;
    }
    EXPECT_GT(sorted, 10);
}

} // namespace
