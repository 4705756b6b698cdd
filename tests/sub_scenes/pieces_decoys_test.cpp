/*
 * Unit tests for the pieces-and-decoys puzzle. A freshly preset block is returned by value, and
 * each update calls Mg53_Update_Piece for every piece with the same mouse point and click flag,
 * collecting the events in index order. The first MG53_PLACED_PIECE_COUNT pieces have places; the
 * rest act as decoys. The tests check that click areas and drop squares never overlap, that
 * correct drops set pieces and wrong ones send them back, that flights end even on long frames,
 * that a click while holding swaps pieces, and how the skip leaves the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sub_scenes/pieces_decoys.h"

namespace {

// An update of 0.01 s.
const Motion_Frame FRAME = {0.01f, 100, false};

Cls_Pieces_Decoys Fresh_Block()
{
    Cls_Pieces_Decoys block;
    Mg53_Preset(block);
    return block;
}

std::vector<E_Mg53_Event> Update(Cls_Pieces_Decoys& block, float x, float y, bool click,
                                 const Motion_Frame& frame = FRAME)
{
    std::vector<E_Mg53_Event> events;
    // Every piece gets one update with the same input, so a single call can report a drop for the
    // held piece and a pick-up for another.
    for (int i = 0; i < MG53_PIECE_COUNT; i++) events.push_back(Mg53_Update_Piece(block, i, x, y, click, frame));
    return events;
}

// A point of the piece's first click area.
void Click_Piece(Cls_Pieces_Decoys& block, int i, std::vector<E_Mg53_Event>* events = nullptr)
{
    // The click goes on the top-left corner of the first click area; the tests expect a pick-up
    // there, so the corner counts as inside.
    const hgeRect& area = block.Mg53_Pieces[i].Hit_Rects[0];
    const std::vector<E_Mg53_Event> result = Update(block, area.x1, area.y1, true);
    if (events) *events = result;
}

bool Overlap(const hgeRect& a, const hgeRect& b)
{
    // The comparisons are strict, so two rectangles that share only an edge do not count as
    // overlapping.
    return std::max(a.x1, b.x1) < std::min(a.x2, b.x2) && std::max(a.y1, b.y1) < std::min(a.y2, b.y2);
}

TEST(PiecesDecoys, ClickAreasOfDifferentPiecesAndDropSquaresNeverOverlap)
{
    const Cls_Pieces_Decoys block = Fresh_Block();
    for (int i = 0; i < MG53_PIECE_COUNT; i++) {
        for (const hgeRect& area : block.Mg53_Pieces[i].Hit_Rects) {
            for (int j = 0; j < MG53_PIECE_COUNT; j++) {
                // No click area touches any drop square, including the one of its own piece.
                EXPECT_FALSE(Overlap(area, block.Mg53_Pieces[j].Home_Rect)) << i << " on the place of " << j;
                if (j == i) continue;
                for (const hgeRect& other : block.Mg53_Pieces[j].Hit_Rects) {
                    EXPECT_FALSE(Overlap(area, other)) << i << " and " << j;
                }
            }
        }
    }
}

TEST(PiecesDecoys, TenCorrectDropsFinishWhateverTheDecoysDo)
{
    Cls_Pieces_Decoys block = Fresh_Block();
    for (int i = 0; i < MG53_PLACED_PIECE_COUNT; i++) {
        EXPECT_FALSE(Mg53_Places_Set(block));
        std::vector<E_Mg53_Event> events;
        Click_Piece(block, i, &events);
        EXPECT_EQ(events[i], MG53_PICKED_UP);
        const Cls_Mg53_Piece& piece = block.Mg53_Pieces[i];
        // A drop 15 px left and 14.9 px below the home point still sets the piece, so the drop
        // square reaches at least that far.
        events = Update(block, piece.Home_X - 15, piece.Home_Y + 14.9f, true);
        EXPECT_EQ(events[i], MG53_SET) << "piece " << i;
        // Setting a piece snaps it exactly onto its home point.
        EXPECT_EQ(piece.X, piece.Home_X);
    }
    EXPECT_TRUE(Mg53_Places_Set(block));
    for (int i = MG53_PLACED_PIECE_COUNT; i < MG53_PIECE_COUNT; i++) EXPECT_TRUE(block.Mg53_Pieces[i].Resting);
}

TEST(PiecesDecoys, DecoysAndPiecesOnAnotherPlaceFlyBackAndLandSilently)
{
    struct Case
    {
        int piece;
        int place_of;
    };
    // Pieces 10 and 15 are decoys dropped on places 0 and 9. Pieces 1 and 9 are real pieces
    // dropped on another piece's place.
    const Case cases[] = {{10, 0}, {15, 9}, {1, 0}, {9, 8}};
    for (const Case& c : cases) {
        Cls_Pieces_Decoys block = Fresh_Block();
        Click_Piece(block, c.piece);
        const Cls_Mg53_Piece& place = block.Mg53_Pieces[c.place_of];
        EXPECT_EQ(Update(block, place.Home_X, place.Home_Y, true)[c.piece], MG53_SENT_BACK);
        const Cls_Mg53_Piece& piece = block.Mg53_Pieces[c.piece];
        int updates = 0;
        E_Mg53_Event event = MG53_MOVED;
        // A flying piece reports MG53_MOVED on each update until the one that lands it. The cap of
        // 1000 stops the loop if it never lands.
        while (event == MG53_MOVED && updates < 1000) {
            event = Update(block, 0, 0, false)[c.piece];
            updates++;
        }
        EXPECT_EQ(event, MG53_LANDED);
        EXPECT_TRUE(piece.Resting);
        EXPECT_FALSE(piece.Set);
        EXPECT_EQ(piece.X, piece.Start_X);
        EXPECT_EQ(piece.Y, piece.Start_Y);
    }
}

TEST(PiecesDecoys, AFlightEndsWithin15PixelsOrPastItsStartOnALongFrame)
{
    // At 0.2 s or 1 s per update, a step can carry the piece past its start, and the flight must
    // still end on the start point.
    for (const float delta_time : {0.01f, 0.2f, 1.0f}) {
        Cls_Pieces_Decoys block = Fresh_Block();
        Click_Piece(block, 4);
        // (800, 600) is no place, so the drop sends piece 4 back.
        Update(block, 800, 600, true);
        const Motion_Frame frame = {delta_time, 100, false};
        const Cls_Mg53_Piece& piece = block.Mg53_Pieces[4];
        int updates = 0;
        while (piece.Flying && updates < 1000) {
            Update(block, 0, 0, false, frame);
            updates++;
        }
        EXPECT_TRUE(piece.Resting) << "dt " << delta_time;
        EXPECT_EQ(piece.X, piece.Start_X);
        EXPECT_EQ(piece.Y, piece.Start_Y);
    }
}

TEST(PiecesDecoys, AClickOnAnotherPieceWhileHoldingDropsOneAndPicksTheOther)
{
    struct Case
    {
        int held, clicked;
    };
    // Both directions are tried, a real piece held and a decoy clicked and the other way round.
    for (const Case& c : {Case{2, 12}, Case{12, 2}}) {
        Cls_Pieces_Decoys block = Fresh_Block();
        Click_Piece(block, c.held);
        std::vector<E_Mg53_Event> events;
        Click_Piece(block, c.clicked, &events);
        EXPECT_EQ(events[c.held], MG53_SENT_BACK);
        EXPECT_EQ(events[c.clicked], MG53_PICKED_UP);
        EXPECT_TRUE(block.Mg53_Pieces[c.clicked].Dragged);
    }
}

TEST(PiecesDecoys, TheSkipFinishesAsThePiecesLieAndAHeldPieceRestsOnItsStartPoint)
{
    Cls_Pieces_Decoys block = Fresh_Block();
    Click_Piece(block, 0);
    Update(block, block.Mg53_Pieces[0].Home_X, block.Mg53_Pieces[0].Home_Y, true); // set
    Click_Piece(block, 1);
    Update(block, 600, 200, true); // flying back
    Click_Piece(block, 3);
    // A move without a click drags the held piece away from its start.
    Update(block, 500, 100, false); // held, away from its start
    Mg53_Skip_Action(block);
    EXPECT_TRUE(block.Mg53_Finished);
    // The skip finishes the puzzle without setting the places that are still empty.
    EXPECT_FALSE(Mg53_Places_Set(block));
    const Cls_Mg53_Piece& held = block.Mg53_Pieces[3];
    EXPECT_TRUE(held.Resting);
    EXPECT_FALSE(held.Dragged);
    EXPECT_EQ(held.X, held.Start_X);
    EXPECT_EQ(held.Y, held.Start_Y);
    EXPECT_TRUE(block.Mg53_Pieces[0].Set);

    // No piece can be picked up any more; the flying one lands at its start.
    for (int update = 0; update < 200; update++) {
        for (int i = 0; i < MG53_PIECE_COUNT; i++) {
            const hgeRect& area = block.Mg53_Pieces[i].Hit_Rects[0];
            EXPECT_NE(Update(block, area.x1, area.y1, true)[i], MG53_PICKED_UP);
        }
    }
    EXPECT_TRUE(block.Mg53_Pieces[1].Resting);
    EXPECT_EQ(block.Mg53_Pieces[1].X, block.Mg53_Pieces[1].Start_X);
}

} // namespace
