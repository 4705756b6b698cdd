/*
 * Tests the collectible piece released by the third location of chapter index 5: it flies to the
 * next free slot of the inventory bar and lands there, and a click hands it to a quest collection.
 * The fixture rebuilds one chapter per case. Helpers either put the piece straight into its landed
 * state or run one frame of pointer input followed by the piece update. The tests then read the
 * piece, the bar, the quest collections and the drawn quads. Flights need their axis ratios
 * computed first, and the bar update re-slots a piece when an entry before it leaves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/panels/panels_test.h"
#include "tools/data_writers/particle_presets.h"

namespace {

const int THIRD = 2; // chapter index 5's third location, whose object releases piece 1
// The bar's first three slots are 66 px apart and share one row, SLOT_Y.
const float SLOT_0 = 526, SLOT_1 = 592, SLOT_2 = 658, SLOT_Y = 733;
// Colour of a tooltip quad's first vertex; the tooltip test counts quads by it.
const uint32_t TOOLTIP_BOX = 0x8F4B4B43;

class Piece_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        // These are the two sounds whose plays the tests count.
        Write_Sounds({"1_1_smeh1", "task_recived"});
        root.Write_File("textures/inv_par.psi", Particle_Preset_Bytes(Fountain_Preset()));
        // The chapter is built only after the sound and particle files exist, so it can load them.
        Rebuild();
    }

    // A fresh chapter index 5 in its third location.
    void Rebuild()
    {
        // The old game is dropped before the new one is made, so two games never exist at once.
        game.reset();
        std::vector<std::string> lines(5, "<sc>2<end>");
        // Only the third location gets an object, and it has the three uses that the tests mark
        // done or append to the bar.
        lines[THIRD] = "<sc>2<kms>1 <ksm0>3<end>";
        game = Make_Chapter(5, lines);
        game->location_index = THIRD;
        // With fades off, every update acts at once instead of waiting for a location to fade in.
        for (int l = 0; l < 5; ++l) game->locations[l].fading_in = false;
    }

    Cls_Collectible_Piece& Piece() { return game->collectible_pieces[1]; }

    // The piece waits in the bar slot.
    void Land_In(int slot)
    {
        Cls_Collectible_Piece& piece = Piece();
        Cls_Inventory_Bar& bar = game->inventory_bar;
        // These are the fields a landed piece holds, set without a flight. Setting item_count to
        // slot + 1 makes the piece's slot the last one filled.
        piece.landed = true;
        piece.bar_slot = slot;
        piece.x = piece.target_x = bar.slot_x[slot];
        piece.y = piece.target_y = SLOT_Y;
        piece.landing_zone.SetRadius(piece.x, piece.y, 30);
        bar.keep_slot[slot] = true;
        bar.item_count = slot + 1;
    }

    void Pieces_Frame(float x, float y, bool click = false)
    {
        // One frame means the pointer is placed (with an optional click) and then the pieces
        // update; no other component runs.
        Point(*game, x, y, click);
        game->Update_Collectible_Pieces();
    }

    std::unique_ptr<Cls_Game> game;
};

TEST_F(Piece_Test, TheThirdLocationsObjectReleasesItsPieceIntoTheNextSlotWhereItLandsAndShowsItsTooltip)
{
    Cls_Location_Object& object = game->locations[THIRD].objects[0];
    // Marking all three uses done lets the object finish, and finishing releases piece 1. The loop
    // below stops after 200 updates.
    for (int u = 0; u < 3; ++u) object.uses[u].done = true;
    int frames = 0;
    while (!object.done && ++frames < 200) game->Update_Location_Objects();
    Cls_Collectible_Piece& piece = Piece();
    ASSERT_TRUE(piece.flying);
    EXPECT_EQ(Plays("1_1_smeh1"), 1);
    EXPECT_EQ(piece.bar_slot, 0);
    EXPECT_TRUE(game->inventory_bar.keep_slot[0]);
    // Only piece 1 takes off.
    for (int k : {0, 2, 3}) EXPECT_FALSE(game->collectible_pieces[k].flying) << k;

    float last_y = piece.y;
    frames = 0;
    while (piece.flying && ++frames < 300) {
        Pieces_Frame(0, 0);
        if (piece.flying) {
            // From the start y of 370 (seen in the sub-scene test) to 733 is 363 px. After 116
            // steps 15 px remain, and after 117 steps 12 px remain.
            EXPECT_NEAR(piece.y - last_y, 3.0f, 1e-3) << "3 px a frame along the longer axis";
        }
        last_y = piece.y;
    }
    EXPECT_TRUE(piece.landed);
    EXPECT_EQ(piece.x, SLOT_0);
    EXPECT_EQ(piece.y, SLOT_Y);
    EXPECT_EQ(frames, 117 + 1) << "117 steps of 3 px bring it nearer than 15 px, and it lands on the next frame";

    // The pointer stands near the corner of the piece's slot, so exactly one tooltip box should be
    // drawn.
    Point(*game, SLOT_0 + 29, SLOT_Y - 30);
    int boxes = 0;
    for (const Drawn& d : Drawn_By([&] { game->Render_Inventory_Tooltips(); }))
        boxes += d.kind == Drawn::QUAD && d.quad.v[0].col == TOOLTIP_BOX;
    EXPECT_EQ(boxes, 1) << "its tooltip over its landing square";

    // The back strip takes no click over the waiting piece.
    game->locations[THIRD].exits.enabled = true;
    // At SLOT_0 the pointer is over the landed piece; 300 is elsewhere on the back strip. Only the
    // second point leaves the location.
    for (const float x : {SLOT_0, 300.0f}) {
        game->over_exit = false;
        Point(*game, x, SLOT_Y, true);
        game->Update_Location_Exits();
        EXPECT_EQ(game->over_exit, x != SLOT_0) << x;
        EXPECT_EQ(game->locations[THIRD].fading_out, x != SLOT_0) << x;
    }
}

TEST_F(Piece_Test, AClickHandsThePieceToTheCurrentCollectionStrikesItsLineAndTheNextItemSlidesLeft)
{
    for (const bool second_part : {false, true}) {
        SCOPED_TRACE(second_part ? "second part" : "first part");
        Rebuild();
        game_globals.second_part = second_part;
        // Use 0 takes slot 0. The piece is then landed in slot 1, and use 1 goes behind it into
        // slot 2.
        ASSERT_TRUE(game->Append_To_Inventory_Bar(THIRD, 0, 0));
        Land_In(1);
        ASSERT_TRUE(game->Append_To_Inventory_Bar(THIRD, 0, 1));
        const int sweeps = Plays("task_recived");
        Pieces_Frame(SLOT_1 + 10, SLOT_Y - 10, true);

        const Cls_Quest_Collection& quests = game->quest_collections;
        EXPECT_EQ(quests.first_pieces[2].obtained, !second_part);
        EXPECT_EQ(quests.second_pieces[2].obtained, second_part);
        EXPECT_FALSE(Piece().landed || Piece().flying);
        EXPECT_TRUE(game->task_panel.lines[3].done);
        EXPECT_EQ(Plays("task_recived"), sweeps + 1);
        EXPECT_FALSE(game_globals.input_consumed) << "the click goes on to later components";

        const Cls_Inventory_Bar& bar = game->inventory_bar;
        EXPECT_EQ(bar.item_count, 2);
        // The use-1 item has moved down into slot 1, which the piece freed; item_x then slides
        // there over 30 bar updates.
        EXPECT_EQ(bar.slot_use[1], 1);
        EXPECT_FALSE(bar.keep_slot[1]);
        const Cls_Object_Use& item = game->locations[THIRD].objects[0].uses[1];
        for (int frame = 0; frame < 30; ++frame) game->Update_Inventory_Bar();
        EXPECT_EQ(item.item_x, SLOT_1);
        // A second click on the emptied slot does nothing, because the piece is neither landed nor
        // flying.
        Pieces_Frame(SLOT_1, SLOT_Y, true);
        EXPECT_EQ(bar.item_count, 2) << "given once";
    }
}

TEST_F(Piece_Test, APieceFollowsItsSlotWhenAnEntryBeforeItLeavesAndSparklesWhereItLands)
{
    Cls_Inventory_Bar& bar = game->inventory_bar;
    Cls_Location_Object& object = game->locations[THIRD].objects[0];
    game->Append_To_Inventory_Bar(THIRD, 0, 0);
    // The piece waits in slot 1, behind the use-0 item in slot 0. Marking use 0 done and updating
    // the bar removes that item, so the piece moves into slot 0 and its landing zone moves with
    // it.
    Land_In(1);
    object.uses[0].done = true;
    game->Update_Inventory_Bar();
    EXPECT_EQ(bar.item_count, 1);
    EXPECT_TRUE(bar.keep_slot[0]);
    EXPECT_EQ(Piece().bar_slot, 0);
    EXPECT_EQ(Piece().x, SLOT_0);
    EXPECT_TRUE(Piece().landing_zone.TestPoint(SLOT_0, SLOT_Y));
    EXPECT_FALSE(Piece().landing_zone.TestPoint(SLOT_1, SLOT_Y));

    // Flying to slot 2 behind two items: the second one leaves, an item arrives after the piece.
    Rebuild();
    game->Append_To_Inventory_Bar(THIRD, 0, 0);
    game->Append_To_Inventory_Bar(THIRD, 0, 1);
    Cls_Collectible_Piece& piece = Piece();
    piece.flying = true;
    piece.bar_slot = 2;
    piece.target_x = SLOT_2;
    piece.target_y = SLOT_Y;
    // A flight needs its per-axis ratios before any frame; the test sets them the same way a
    // release would.
    game->Compute_Axis_Ratios(piece.x, piece.target_x, piece.y, piece.target_y, piece.ratio_x, piece.ratio_y);
    game->inventory_bar.keep_slot[2] = true;
    game->inventory_bar.item_count = 3;
    // This item goes after the piece, into slot 3, because slot 2 is kept for the piece and
    // item_count is already 3.
    game->Append_To_Inventory_Bar(THIRD, 0, 2);
    game->locations[THIRD].objects[0].uses[1].done = true;
    game->Update_Inventory_Bar();
    EXPECT_EQ(piece.bar_slot, 1);
    EXPECT_EQ(piece.target_x, SLOT_1);
    while (piece.flying) Pieces_Frame(0, 0);
    EXPECT_EQ(piece.x, SLOT_1);
    // One 0.05 s update lets the sparkle emit particles before it is drawn.
    game->inventory_bar.sparkle->Update(0.05f);
    const std::vector<Drawn> sparks = Drawn_By([&] { game->inventory_bar.sparkle->Render(); });
    ASSERT_FALSE(sparks.empty());
    for (const Drawn& spark : sparks) EXPECT_NEAR(Quad_X(spark.quad), SLOT_1, 8) << "at its own slot";
}

TEST_F(Piece_Test, WhileASubSceneIsOpenAFlyingPieceStopsAndIsNotDrawn)
{
    Cls_Collectible_Piece& piece = Piece();
    piece.flying = true;
    piece.target_x = SLOT_0;
    piece.target_y = SLOT_Y;
    game->Compute_Axis_Ratios(piece.x, piece.target_x, piece.y, piece.target_y, piece.ratio_x, piece.ratio_y);
    game->sub_scene_frame.open = true;
    // With a sub-scene open, the frame neither moves the piece from 370 nor lets it render. Once
    // the sub-scene closes, it advances 3 px.
    Pieces_Frame(0, 0);
    EXPECT_EQ(piece.y, 370);
    EXPECT_TRUE(Drawn_By([&] { game->Render_Collectible_Pieces(); }).empty());
    game->sub_scene_frame.open = false;
    Pieces_Frame(0, 0);
    EXPECT_NEAR(piece.y, 373, 1e-3);
    const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Collectible_Pieces(); });
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(Quad_Y(drawn[0].quad), 373, 1e-3);
}

} // namespace
