/*
 * Tests the quest collections of each chapter: the two panels of pieces, the pieces the player
 * earns, and the assembled item each finished panel yields. Quest_Layout supplies the fixed cuts,
 * panel places and homes that the first test checks for overlaps and fit. The other tests drive
 * the game's collections frame by frame: an earned piece opens its panel and waits for a click,
 * flies home and pulses, and then the panel closes and fades. A complete collection's item flies
 * to the inventory bar, where the player can pick it up and use it on its place. Using the first
 * item starts the second part, and using the second shows the portal or ends the game, depending
 * on the chapter. Make builds the chapter, and Frame runs one update of the collections followed
 * by their drawing alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/panels/panels_test.h"

namespace {

const uint32_t OPAQUE = 0xFF000000;

// An integer rectangle given by its top-left corner and its size.
struct Box
{
    int x, y, w, h;
};

bool Overlap(const Box& a, const Box& b)
{
    // Edges that only touch do not overlap: {0, 0, 10, 10} and {10, 0, 5, 5} fail at 10 < 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class Quest_Test : public Panels_Test
{
protected:
    // A chapter whose locations explore; location 0's script goes on to a dialogue.
    std::unique_ptr<Cls_Game> Make(int chapter)
    {
        Write_Sounds({"1_1_smeh2", "puzzle_isComplete", "task_recived"});
        // Chapter indices 2 to 5 have five locations; the others have four.
        const int locations = chapter >= 2 && chapter <= 5 ? 5 : 4;
        std::vector<std::string> lines(locations, "<sc>2<end>");
        lines[0] = "<sc>20<end>";
        auto game = Make_Chapter(chapter, lines);
        // Every location starts already faded in, so its first frames are not spent on the fade.
        for (int l = 0; l < game->location_count; ++l) game->locations[l].fading_in = false;
        return game;
    }

    // One frame of the collections: their update with the pointer at (x, y), then their drawing.
    std::vector<Drawn> Frame(Cls_Game& game, float x, float y, bool click = false)
    {
        Point(game, x, y, click);
        game.Update_Quest_Collections();
        // Update_Quest_Collections may set input_consumed when it takes a click; clearing it here
        // starts every frame with the flag down.
        game_globals.input_consumed = false;
        return Drawn_By([&] { game.Render_Quest_Collections(); });
    }

    static void Place_All(Cls_Game& game, int collection)
    {
        Cls_Quest_Collection& quests = game.quest_collections;
        // Marks each piece placed and sets the placed count to match, as if the player had
        // finished the panel.
        for (int i = 0; i < quests.Piece_Count(collection); ++i) quests.Pieces(collection)[i].placed = true;
        quests.Placed_Count(collection) = quests.Piece_Count(collection);
    }

    // Frames with the pointer resting at (x, y) until the item rests in the bar.
    static int Until_Item_Rests(Quest_Test& test, Cls_Game& game, int k)
    {
        int frames = 0;
        // Runs at least one frame with the pointer at (300, 300). It stops once the item is no
        // longer flying or after 200 frames, and returns the frames counted after the first one.
        do {
            test.Frame(game, 300, 300);
        } while (game.quest_collections.items[k].flying && ++frames < 200);
        return frames;
    }

    // Matches the first quad whose corner average is within 0.01 of (x, y) and whose top edge is w
    // long. A turned quad would therefore fail on its width.
    static const hgeQuad* Quad_Centred_At(const std::vector<Drawn>& drawn, float x, float y, float w)
    {
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && std::fabs(Quad_X(d.quad) - x) < 0.01f &&
                std::fabs(Quad_Y(d.quad) - y) < 0.01f && std::fabs(d.quad.v[1].x - d.quad.v[0].x - w) < 0.01f)
                return &d.quad;
        return nullptr;
    }
};

TEST_F(Quest_Test, EveryCutLiesInItsPictureOutsideItsPanelAndEveryPieceFitsItsPanel)
{
    // Piece counts of both collections for each of the eight chapter indices.
    const int counts[8][2] = {{4, 4}, {5, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {4, 4}, {4, 4}};
    for (int c = 0; c < 8; ++c)
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE("chapter index " + std::to_string(c) + ", collection " + std::to_string(k));
            const Quest_Collection_Layout layout = Quest_Layout(c, k);
            EXPECT_EQ(layout.piece_count, counts[c][k]);
            const Box picture = {0, 0, layout.picture_width, layout.picture_height};
            // The panel takes the top-left corner of its picture, so cuts and the item must lie
            // outside that region.
            const Box panel = {0, 0, layout.panel_width, layout.panel_height};
            const Box item = {layout.item_x, layout.item_y, 64, 64};
            // The panel's place on screen, computed from its centre.
            const Box screen_panel = {int(layout.panel_x) - layout.panel_width / 2,
                                      int(layout.panel_y) - layout.panel_height / 2, layout.panel_width,
                                      layout.panel_height};
            if (layout.has_item) {
                EXPECT_FALSE(Overlap(item, panel));
                EXPECT_LE(item.x + item.w, picture.w);
            }
            for (int i = 0; i < layout.piece_count; ++i) {
                const Quest_Piece_Layout& p = layout.pieces[i];
                const Box cut = {p.x, p.y, p.width, p.height};
                EXPECT_TRUE(cut.x >= 0 && cut.y >= 0 && cut.x + cut.w <= picture.w && cut.y + cut.h <= picture.h) << i;
                EXPECT_FALSE(Overlap(cut, panel)) << i;
                EXPECT_FALSE(layout.has_item && Overlap(cut, item)) << i;
                for (int j = 0; j < i; ++j) {
                    const Quest_Piece_Layout& q = layout.pieces[j];
                    EXPECT_FALSE(Overlap(cut, {q.x, q.y, q.width, q.height})) << i << " and " << j;
                }
                // A placed piece, centred on its home, must fit inside the panel's place on
                // screen.
                const Box placed = {int(p.home_x) - p.width / 2, int(p.home_y) - p.height / 2, p.width, p.height};
                EXPECT_TRUE(placed.x >= screen_panel.x && placed.y >= screen_panel.y &&
                            placed.x + placed.w <= screen_panel.x + screen_panel.w &&
                            placed.y + placed.h <= screen_panel.y + screen_panel.h)
                    << "piece " << i << " sits in its panel";
            }
        }
    // The rows the game's art fixes.
    const Quest_Piece_Layout first = Quest_Layout(0, 0).pieces[3], second = Quest_Layout(0, 1).pieces[1];
    // Sums check a whole row in one comparison; for example, 560 + 220 + 200 + 150 = 1130.
    EXPECT_EQ(first.x + first.y + first.width + first.height, 560 + 220 + 200 + 150);
    EXPECT_EQ(first.home_x + first.home_y, 552 + 450);
    EXPECT_EQ(second.x + second.y + second.width + second.height, 590 + 160 + 168 + 210);
    const Quest_Piece_Layout strip = Quest_Layout(2, 1).pieces[4], handed = Quest_Layout(1, 0).pieces[4];
    EXPECT_TRUE(strip.x == 320 && strip.y == 0 && strip.width == 20 && strip.height == 100);
    EXPECT_TRUE(handed.x == 880 && handed.y == 370 && handed.width == 270 && handed.home_x == 596);
}

TEST_F(Quest_Test, AfterTheSetUpNothingShowsAndTheItemsWithoutPictureHaveNone)
{
    for (int chapter : {0, 1, 4}) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        auto game = Make(chapter);
        const Cls_Quest_Collection& quests = game->quest_collections;
        // After set-up both panels carry colour 0 and so draw nothing.
        EXPECT_EQ(quests.first_panel->GetColor(), 0u);
        EXPECT_EQ(quests.second_panel->GetColor(), 0u);
        for (const Cls_Assembled_Item& item : quests.items) {
            EXPECT_FALSE(item.active || item.held || item.flying);
            EXPECT_EQ(item.x, 512);
            EXPECT_EQ(item.target_y, 733);
            if (item.sprite) {
                EXPECT_EQ(item.sprite->GetColor(), 0u);
            }
        }
        // Chapter index 1 has no picture for its first item, and chapter index 4 has none for its
        // second.
        EXPECT_EQ(quests.items[0].sprite == nullptr, chapter == 1);
        EXPECT_EQ(quests.items[1].sprite == nullptr, chapter == 4);
        const Cls_Quest_Piece& piece = quests.second_pieces[2];
        EXPECT_EQ(piece.x, piece.home_x);
        // Pieces wait at their homes at a tenth of their size until they are earned.
        EXPECT_FLOAT_EQ(piece.scale, 0.1f);
        // Chapter index 1 is left out here because its piece 4 is handed over at the start, as a
        // later test checks.
        if (chapter != 1) {
            EXPECT_TRUE(Drawn_By([&] { game->Render_Quest_Collections(); }).empty());
        }
    }
}

TEST_F(Quest_Test, AnEarnedPieceOpensThePanelAndFliesHomeFasterAndFasterFromTheClick)
{
    auto game = Make(0);
    Cls_Quest_Collection& quests = game->quest_collections;
    Cls_Quest_Piece& piece = quests.first_pieces[0];
    game->Earn_Quest_Piece(0);
    // The panel fades in at 5 alpha a frame: 250 at frame 50 and 255, fully opaque, from frame 51.
    for (int frame = 1; frame <= 51; ++frame) {
        Frame(*game, 1020, 760);
        const uint32_t alpha = quests.first_panel->GetColor() >> 24;
        if (frame >= 50) {
            EXPECT_EQ(alpha, frame == 50 ? 250u : 255u);
        }
    }
    EXPECT_TRUE(quests.panel_shown);
    // While waiting for the click, the earned piece sits under the pointer at full size.
    EXPECT_EQ(piece.x, 1020);
    EXPECT_FLOAT_EQ(piece.scale, 1.0f);

    Point(*game, 1020, 760, true);
    game->Update_Quest_Collections();
    EXPECT_TRUE(game_globals.input_consumed);
    EXPECT_TRUE(piece.released);
    // The flight's first step is 3 px, a full step at 100 fps, times speed 0.1, which gives 0.3
    // px.
    EXPECT_NEAR(1020 - piece.x, 0.3f, 1e-4) << "the first step at speed 0.1";
    game_globals.input_consumed = false;
    float last_x = piece.x;
    for (int frame = 2; frame <= 51; ++frame) {
        Frame(*game, 1020, 760);
        if (frame == 51) {
            // The speed grows each frame up to its cap of 5, so 3 px becomes 15 px a frame.
            EXPECT_NEAR(last_x - piece.x, 15.0f, 1e-3) << "15 px a frame once at full speed";
        }
        last_x = piece.x;
    }
    int frames = 0;
    while (!piece.placed && ++frames < 100) Frame(*game, 1020, 760);
    // The flight ends on the piece's home at (542, 447).
    EXPECT_EQ(piece.x, 542);
    EXPECT_EQ(piece.y, 447);
    EXPECT_EQ(quests.first_placed_count, 1);
    EXPECT_EQ(quests.current_piece, 0);
}

TEST_F(Quest_Test, APlacedPiecePulsesThreeTimesThenThePanelClosesAndFadesOut)
{
    auto game = Make(0);
    Cls_Quest_Collection& quests = game->quest_collections;
    Cls_Quest_Piece& piece = quests.first_pieces[1];
    game->Earn_Quest_Piece(1);
    Frame(*game, 594, 522);
    // The first frame puts the piece under the pointer at its own home; the click releases it
    // there, so it is placed at once.
    Frame(*game, 594, 522, true); // let go on its own place: it arrives at once
    ASSERT_TRUE(piece.placed);
    EXPECT_FLOAT_EQ(piece.scale, 1.0f);

    int frames = 0, drawn_pulsing = 0;
    while (!quests.panel_closing && ++frames < 400) {
        const std::vector<Drawn> drawn = Frame(*game, 300, 300);
        // The pulsing piece is drawn once, at its scale, and not also at 1.0.
        if (std::fabs(piece.scale - 1.0f) > 0.001f) {
            // While pulsing, the piece is drawn only at its current scale, never also at the full
            // 120 px width.
            EXPECT_EQ(Quad_Centred_At(drawn, 594, 522, 120), nullptr);
            drawn_pulsing += Quad_Centred_At(drawn, 594, 522, 120 * piece.scale) != nullptr;
        }
        EXPECT_LE(piece.scale, 1.3f);
    }
    // Three pulses of 0.6 s come to 180 frames of 0.01 s.
    EXPECT_GE(frames, 180) << "three pulses of 0.6 s";
    EXPECT_LE(frames, 186);
    EXPECT_GT(drawn_pulsing, 150);
    frames = 0;
    // Updates only: the close timer runs without drawing.
    while (quests.panel_shown && ++frames < 400) {
        Point(*game, 300, 300);
        game->Update_Quest_Collections();
    }
    EXPECT_NEAR(frames, 200, 1) << "the panel closes two seconds later";
    frames = 0;
    while (Quad_Centred_At(Frame(*game, 300, 300), 506, 379, 560) && frames < 100) ++frames;
    EXPECT_EQ(frames, 50) << "it fades out with its pieces over 50 frames";
    // 255 less 5 a frame for 50 frames leaves alpha 5.
    EXPECT_EQ(quests.first_panel->GetColor(), 0x05000000u) << "and keeps its last alpha";
}

TEST_F(Quest_Test, PiecesEarnedTogetherGoWithOneClickAndWaitWhileASubSceneIsOpen)
{
    auto game = Make(0);
    Cls_Quest_Collection& quests = game->quest_collections;
    game->sub_scene_frame.open = true;
    game->Earn_Quest_Piece(2);
    game->Earn_Quest_Piece(3);
    // With a sub-scene open, nothing is drawn and the click does not release the waiting pieces.
    EXPECT_TRUE(Frame(*game, 100, 100, true).empty());
    EXPECT_FALSE(quests.panel_shown);
    EXPECT_FALSE(quests.first_pieces[2].released);

    game->sub_scene_frame.open = false;
    Frame(*game, 100, 100);
    EXPECT_TRUE(quests.panel_shown);
    // Once the sub-scene closes, the panel shows with the last earned piece current, and the
    // earlier one follows the pointer.
    EXPECT_EQ(quests.current_piece, 3);
    EXPECT_EQ(quests.first_pieces[2].x, 100);
    Frame(*game, 100, 100, true);
    EXPECT_TRUE(quests.first_pieces[2].released && quests.first_pieces[3].released);
}

TEST_F(Quest_Test, TheFirstItemFliesToTheBarIsDroppedBackAndUsedInTheHallStartsTheSecondPart)
{
    auto game = Make(0);
    Cls_Quest_Collection& quests = game->quest_collections;
    Cls_Assembled_Item& item = quests.items[0];
    Place_All(*game, 0);
    game->task_panel.lines[2].done = true;
    Frame(*game, 300, 300);
    EXPECT_TRUE(item.active && item.flying);
    EXPECT_NEAR(item.x, 512, 1);
    EXPECT_LT(item.y, 400);
    EXPECT_GT(Until_Item_Rests(*this, *game, 0), 10);
    // The item rests in the bar at (526, 733), and tooltip 3 describes it.
    EXPECT_EQ(item.x, 526);
    EXPECT_EQ(item.y, 733);
    EXPECT_TRUE(game->inventory_bar.tooltips[3].active);

    Frame(*game, 526, 733, true);
    EXPECT_TRUE(item.held);
    EXPECT_FALSE(game->inventory_bar.tooltips[3].active);
    game->over_interactive = false;
    Frame(*game, 950, 200);
    // (950, 200) lies over the item's place in location 0 only.
    EXPECT_TRUE(game->over_interactive) << "the hand over its place";
    game->location_index = 1;
    game->over_interactive = false;
    Frame(*game, 950, 200);
    EXPECT_FALSE(game->over_interactive) << "no hand over the same place elsewhere";
    game->location_index = 0;

    // Clicking at x 980, just outside the place, drops the item, which flies back to the bar.
    Frame(*game, 980, 200, true); // just outside: dropped
    EXPECT_FALSE(item.held);
    EXPECT_TRUE(item.flying);
    Until_Item_Rests(*this, *game, 0);
    EXPECT_TRUE(game->inventory_bar.tooltips[3].active);

    Frame(*game, 526, 733, true);
    // The item is picked up from the bar and then clicked on its place.
    Frame(*game, 950, 200, true);
    EXPECT_TRUE(game_globals.second_part);
    EXPECT_EQ(Plays("1_1_smeh2"), 1);
    EXPECT_TRUE(game_globals.scripted_animation);
    EXPECT_FALSE(item.active || item.held);
    // Every location moves to stage 1, the second part's stage.
    for (int l = 0; l < 4; ++l) EXPECT_EQ(game->locations[l].stage_index, 1) << l;
    EXPECT_FALSE(game->task_panel.lines[2].done) << "the lines start again";
    // Location 0's script "20" shows the dialogue box once the new stage starts.
    EXPECT_TRUE(game->locations[0].dialogue_box.shown) << "the new stage started";
    for (int frame = 0; frame < 100; ++frame) Frame(*game, 300, 300);
    EXPECT_FALSE(item.active) << "a used item never comes back";
}

TEST_F(Quest_Test, ChapterIndex2MovesTheStagesOfItsFirstFourLocationsOnly)
{
    auto game = Make(2);
    Place_All(*game, 0);
    Until_Item_Rests(*this, *game, 0);
    Frame(*game, 526, 733, true);
    Frame(*game, 900, 300, true);
    EXPECT_TRUE(game_globals.second_part);
    // Chapter index 2 uses its item at (900, 300), and the scripted animation starts with one
    // second on its timer.
    EXPECT_FLOAT_EQ(game_globals.scripted_animation_timer, 1.0f);
    for (int l = 0; l < 5; ++l) EXPECT_EQ(game->locations[l].stage_index, l < 4 ? 1 : 0) << l;
}

TEST_F(Quest_Test, TheSecondItemShowsThePortalOnceAndItsClickEndsTheChapter)
{
    auto game = Make(0);
    game_globals.second_part = true;
    Place_All(*game, 1);
    Until_Item_Rests(*this, *game, 1);
    // The second collection's item is described by tooltip 9.
    EXPECT_TRUE(game->inventory_bar.tooltips[9].active);
    Frame(*game, 526, 733, true);
    Frame(*game, 950, 200, true);
    EXPECT_TRUE(game->chapter_portal.shown);
    EXPECT_EQ(Plays("puzzle_isComplete"), 1);
    // The frame of the use is the first of the portal's fade: it takes the click on the 125th.
    int frames = 0;
    // The frame of the use is already the portal's first fade frame, so the loop counts one frame
    // fewer than the 125 the fade takes.
    while (!game->leave && frames < 300) {
        Frame(*game, 775, 247, true);
        ++frames;
    }
    EXPECT_EQ(frames, 124);
    EXPECT_TRUE(game->locations[0].fading_out && game->chapter_finished);
    EXPECT_FALSE(game->quest_collections.items[1].active);
    EXPECT_EQ(Plays("puzzle_isComplete"), 1);
    EXPECT_TRUE(Update(*game)) << "the next update hands the game back";
}

TEST_F(Quest_Test, ChapterIndex4sSecondItemIsAPlaceThatShowsThePortalAtEveryClick)
{
    auto game = Make(4);
    game_globals.second_part = true;
    Place_All(*game, 1);
    // Chapter index 4's second item has no picture (checked above), so a click at (700, 400) uses
    // it in place, and only location 1 accepts the click.
    Frame(*game, 700, 400, true);
    EXPECT_TRUE(game->quest_collections.items[1].active);
    EXPECT_FALSE(game->chapter_portal.shown) << "only in location 1";
    game->location_index = 1;
    Frame(*game, 700, 400, true);
    Frame(*game, 700, 400, true);
    EXPECT_TRUE(game->chapter_portal.shown);
    // Each of the two clicks shows the portal and plays the sound, and the item stays active
    // afterwards.
    EXPECT_EQ(Plays("puzzle_isComplete"), 2);
    EXPECT_TRUE(game->quest_collections.items[1].active);
}

TEST_F(Quest_Test, ChapterIndex7sSecondItemEndsTheGame)
{
    auto game = Make(7);
    game_globals.second_part = true;
    Place_All(*game, 1);
    Until_Item_Rests(*this, *game, 1);
    Frame(*game, 526, 733, true);
    // In chapter index 7 the use at (450, 450) leaves with the chapter finished, and no portal
    // shows.
    Frame(*game, 450, 450, true);
    EXPECT_TRUE(game->leave && game->chapter_finished && game->locations[0].fading_out);
    EXPECT_FALSE(game->chapter_portal.shown);
}

TEST_F(Quest_Test, ChapterIndex1EntersItsSecondPartOnceItsFirstPanelHasClosed)
{
    auto game = Make(1);
    Cls_Quest_Collection& quests = game->quest_collections;
    EXPECT_TRUE(quests.first_pieces[4].obtained) << "handed over at the start";
    Place_All(*game, 0);
    // Clearing piece 4's obtained flag lets the second part begin once the panel goes.
    quests.first_pieces[4].obtained = false;
    quests.panel_shown = true;
    // While the panel still shows, the second part waits.
    Frame(*game, 300, 300);
    EXPECT_FALSE(game_globals.second_part);
    quests.panel_shown = false;
    Frame(*game, 300, 300);
    EXPECT_TRUE(game_globals.second_part);
    EXPECT_FALSE(quests.items[0].active);
}

TEST_F(Quest_Test, ChapterIndex1DrawsItsSecondPanelsPiecesInItsOwnOrder)
{
    auto game = Make(1);
    game->quest_collections.first_pieces[4].obtained = false;
    game_globals.second_part = true;
    Cls_Quest_Collection& quests = game->quest_collections;
    Place_All(*game, 1);
    // At full scale each piece's quad has the width of its cut, which Quad_Centred_At matches.
    for (Cls_Quest_Piece& piece : quests.second_pieces) piece.scale = 1.0f;
    quests.panel_shown = true;
    quests.current_piece = 0;
    const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Quest_Collections(); });
    std::vector<int> order;
    for (const Drawn& d : drawn)
        for (int i = 0; i < 5; ++i) {
            const Cls_Quest_Piece& piece = quests.second_pieces[i];
            // Each drawn quad is wrapped in a one-element vector, so the order of pieces follows
            // the order of drawing.
            if (Quad_Centred_At({d}, piece.home_x, piece.home_y, Quest_Layout(1, 1).pieces[i].width))
                order.push_back(i);
        }
    EXPECT_EQ(order, std::vector<int>({4, 0, 3, 2, 1}));
    // Every quad drawn, the panel's own included, takes the panel's colour and so its alpha.
    for (const Drawn& d : drawn)
        EXPECT_EQ(d.quad.v[0].col, quests.second_panel->GetColor()) << "with the panel's alpha";
}

TEST_F(Quest_Test, TheHintPointsAtTheCurrentCollectionsItemInTheBar)
{
    auto game = Make(0);
    Cls_Quest_Collection& quests = game->quest_collections;
    // The hint aims its first wisp at the bar slot (526, 733) only when the current part's item is
    // active.
    const auto hint_at_bar = [&] {
        game->Choose_Hint_Target();
        const Cls_Hint_Wisp& wisp = game->hint_button.wisps[0];
        return wisp.target_x == 526 && wisp.target_y == 733;
    };
    EXPECT_FALSE(hint_at_bar());
    quests.items[0].active = true;
    EXPECT_TRUE(hint_at_bar());
    game_globals.second_part = true;
    EXPECT_FALSE(hint_at_bar()) << "the first item is not the second part's";
    quests.items[1].active = true;
    EXPECT_TRUE(hint_at_bar());
}

// Over the garden's back strip and its exit to the cellar.
TEST_F(Quest_Test, NoExitWorksWhileTheQuestPanelShowsOrAnItemIsHeldOrPointedAtInTheBar)
{
    auto game = Make(0);
    game->location_index = 1;
    game->locations[1].exits.enabled = true;
    Cls_Quest_Collection& quests = game->quest_collections;
    Cls_Assembled_Item& item = quests.items[1];
    const auto arrow_at = [&](float x, float y) {
        game->over_exit = false;
        Point(*game, x, y);
        game->Update_Location_Exits();
        return game->over_exit;
    };
    // Without an active item, both the garden's back strip at (60, 350) and the bar slot show the
    // exit arrow.
    ASSERT_TRUE(arrow_at(60, 350) && arrow_at(526, 733));
    item.active = true;
    EXPECT_FALSE(arrow_at(526, 733)) << "over the resting item";
    // An item resting in the bar blocks the arrow only over its own slot.
    EXPECT_TRUE(arrow_at(300, 733));
    item.held = true;
    EXPECT_FALSE(arrow_at(60, 350)) << "while it is held";
    // The item is reset to its default state, so only the panel blocks the last check.
    item = Cls_Assembled_Item();
    quests.panel_shown = true;
    EXPECT_FALSE(arrow_at(60, 350)) << "while the panel shows";
}

} // namespace
