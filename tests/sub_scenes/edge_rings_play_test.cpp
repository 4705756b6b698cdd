// Sub-scene 71 played in a running game: chapter 6's chapel, its second hotspot. Pieces go from the
// tray into their slots, turn on the cursor to the slot under it, fly back when refused; the result
// picture shows half a second after the last piece.
#include <cmath>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, CHAPEL = 4;
const int ATLAS = 59;
const float SKIP_X = 512, SKIP_Y = 686;
const Box RESULT = {600, 602, 587, 602}, REWARD = {1187, 0, 587, 602};
const int SOLVE_UPDATES = 51; // 0.5 s counted from the update after the finish

class Edge_Rings_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Edge_Rings& block() const { return game().sub_scenes->edge_rings; }
    const Cls_Mg71_Place& Slot(int ring, int slot) const { return block().Mg71_Places[ring][slot]; }

    // Opened in the chapel; the help page is left to the first click of the puzzle.
    void Open_Rings()
    {
        Start(CHAPTER_6, CHAPEL);
        ASSERT_TRUE(Open(71));
        Frame();
    }

    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }

    void Pick(int ring, int index)
    {
        const hgeRect& rect = block().Mg71_Elements[ring][index].Hit_Rects[0];
        Click_Frame((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2);
        ASSERT_TRUE(block().Mg71_Holding);
    }

    void Drop_In(int ring, int slot) { Click_Frame(Slot(ring, slot).X, Slot(ring, slot).Y); }

    void Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Frame();
        Click_Frame(SKIP_X, SKIP_Y);
    }

    // How far clockwise the piece's ring picture was drawn turned in the last frame, in whole degrees
    // from 0 to 359; -1 when it was not drawn.
    int Drawn_Turn(int ring, int index) const
    {
        const Cls_Mg71_Element_Param& piece = Elements_Params[ring * MG71_SLOT_COUNT + index];
        const std::vector<hgeQuad> quads =
            Quads_From(ATLAS, {piece.Cell_X - piece.Cell_W, piece.Cell_Y, piece.Cell_W, piece.Cell_H});
        if (quads.size() != 1) return -1;
        const hgeQuad& quad = quads.front();
        const float degrees = std::atan2(quad.v[1].y - quad.v[0].y, quad.v[1].x - quad.v[0].x) * 180 / 3.1415927f;
        return (int(std::lrint(degrees)) + 360) % 360;
    }
};

// Piece j of every ring dropped into slot j: sound 123 for each, every piece drawn unturned in its
// slot. The update after the last drop finishes the puzzle; the 51st after that is solved, and the
// result picture and the reward show over the disc.
TEST_F(Edge_Rings_Play_Test, PiecesInTheirOwnSlotsFinishAndTheResultShowsHalfASecondLater)
{
    Open_Rings();
    for (int ring = 0; ring < MG71_RING_COUNT; ++ring)
        for (int index = 0; index < MG71_SLOT_COUNT; ++index) {
            SCOPED_TRACE("piece " + std::to_string(ring) + "." + std::to_string(index));
            ASSERT_NO_FATAL_FAILURE(Pick(ring, index));
            Drop_In(ring, index);
            ASSERT_TRUE(block().Mg71_Elements[ring][index].Placed);
            EXPECT_EQ(Drawn_Turn(ring, index), 0);
        }
    EXPECT_EQ(Plays("5_3_mozaika"), 24);
    EXPECT_FALSE(block().Mg71_Finished);
    Frame();
    ASSERT_TRUE(block().Mg71_Finished);
    EXPECT_TRUE(Quads_From(ATLAS, RESULT).empty());
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }, 100), SOLVE_UPDATES);
    EXPECT_EQ(Quads_From(ATLAS, RESULT).size(), 1u);
    EXPECT_EQ(Quads_From(ATLAS, REWARD).size(), 1u);
}

// A piece picked up turns the shorter way to the slot under the cursor, here down from 0 to 315: it is
// drawn turned clockwise a little more each frame, 45 degrees at the end. Put into that slot and taken
// out again, it hangs on the cursor as it lay.
TEST_F(Edge_Rings_Play_Test, AHeldPieceTurnsTheShorterWayAndKeepsItsTurnWhenTakenOut)
{
    Open_Rings();
    ASSERT_NO_FATAL_FAILURE(Pick(0, 0));
    EXPECT_EQ(Drawn_Turn(0, 0), 0);
    Point(Slot(0, 7).X, Slot(0, 7).Y);
    int turn = 0;
    for (int frames = 0; frames < 30 && turn < 45; ++frames) {
        Frame();
        const int drawn = Drawn_Turn(0, 0);
        ASSERT_GE(drawn, turn) << "clockwise, never back";
        ASSERT_LE(drawn, 45) << "the shorter way";
        turn = drawn;
    }
    EXPECT_EQ(turn, 45);
    EXPECT_FALSE(block().Mg71_Turning);
    EXPECT_FLOAT_EQ(block().Mg71_Shown_Angle, 315);

    Drop_In(0, 7);
    ASSERT_TRUE(block().Mg71_Elements[0][0].Placed);
    EXPECT_EQ(Drawn_Turn(0, 0), 45);
    Drop_In(0, 7);
    ASSERT_TRUE(block().Mg71_Holding);
    EXPECT_FALSE(Slot(0, 7).Occupied);
    EXPECT_EQ(Drawn_Turn(0, 0), 45);
}

// A drop on the slot another piece lies in is refused whatever the neighbours say: sound 123, and the
// piece flies back to the tray, spinning, while no click is taken. A skip taken meanwhile waits for the
// landing; then every piece goes into its own slot, the finish comes the update after and the solved
// state 51 updates later.
TEST_F(Edge_Rings_Play_Test, ADropOnAnOccupiedSlotFliesBackAndTheSkipWaitsForTheLanding)
{
    Open_Rings();
    ASSERT_NO_FATAL_FAILURE(Pick(0, 0));
    Drop_In(0, 0);
    ASSERT_NO_FATAL_FAILURE(Pick(0, 1));
    Drop_In(0, 0);
    EXPECT_EQ(Plays("5_3_mozaika"), 2);
    EXPECT_TRUE(block().Mg71_Flying);
    EXPECT_EQ(Slot(0, 0).Element, 0) << "the piece in the slot stays";

    const hgeRect& other = block().Mg71_Elements[1][1].Hit_Rects[0];
    Click_Frame(other.x1 + 1, other.y1 + 1);
    EXPECT_FALSE(block().Mg71_Holding) << "no click during the flight";
    EXPECT_TRUE(block().Mg71_Elements[1][1].In_Tray);
    Skip();
    ASSERT_TRUE(block().Mg71_Flying);
    EXPECT_TRUE(block().Mg71_Skip);
    ASSERT_GT(Frames_Until([&] { return !block().Mg71_Flying; }, 300), 0);
    EXPECT_TRUE(block().Mg71_Elements[0][1].In_Tray) << "landed in the tray first";
    Frame();
    EXPECT_TRUE(Slot(0, 1).Occupied && block().Mg71_Elements[0][1].Placed);
    EXPECT_FALSE(block().Mg71_Finished);
    Frame();
    ASSERT_TRUE(block().Mg71_Finished);
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }, 100), SOLVE_UPDATES);
    EXPECT_EQ(Plays("5_3_mozaika"), 2);
}

} // namespace
