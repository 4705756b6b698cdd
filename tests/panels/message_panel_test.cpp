/*
 * Tests the message panel, a bubble that shows the previous page of a location's dialogue when the
 * player clicks a spot while exploring, and closes on a click anywhere else. Exploring builds the
 * state the spot needs: stage 1, no fade, the box hidden and a three-line block 0 behind the
 * current block 1. Render_At sets the pointer and the frame's input and calls only Render, so
 * opening and closing happen during rendering. Bubble picks the bubble out of what was drawn. The
 * other tests check that a second click on the spot keeps the page, that the portal hides the spot
 * outside chapter index 2, and which states block the bubble.
 */
#include "tests/panels/pause_panels_test.h"

namespace {

// Inside the spot of chapter 1's first location, and a point outside it.
const float SPOT_X = 940, SPOT_Y = 230;
const float OUTSIDE_X = 600, OUTSIDE_Y = 600;
const uint32_t UPPER_COLOUR = 0xDFDBD9BC;
const uint32_t INK = 0xFF000000;

class Message_Panel_Test : public Pause_Panels_Test
{
protected:
    // The chapter's first location exploring at stage 1, its previous page (block 0) three lines long.
    std::unique_ptr<Cls_Game> Exploring(int chapter)
    {
        auto game = Make_Chapter(chapter, "02");
        Cls_Location& location = game->locations[0];
        location.stage_index = 1;
        location.fading_in = false;
        Cls_Dialogue_Box& box = location.dialogue_box;
        box.shown = false;
        box.current_block = 1;
        box.blocks[0].line_count = 3;
        box.blocks[0].framed = true;
        // Every line starts with 'A', the only glyph the fixture's font knows, so each of the
        // three lines draws exactly one letter quad.
        for (int j = 0; j < 3; ++j) box.blocks[0].wide_lines[j][0] = u'A';
        return game;
    }

    // A frame's render with the mouse at (x, y), clicking or not; what it drew.
    const std::vector<Drawn>& Render_At(Cls_Game& game, float x, float y, bool click)
    {
        game.mouse_x = x;
        game.mouse_y = y;
        // The pointer is written to the game directly and also handed to the engine as this
        // frame's input, so Render sees both without an Update having run.
        engine->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        game.Render();
        return engine->Presented().back().drawn;
    }

    // The bubble is the first quad whose top-left vertex has UPPER_COLOUR. It is null when no
    // bubble was drawn.
    static const hgeQuad* Bubble(const std::vector<Drawn>& drawn)
    {
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == UPPER_COLOUR) return &d.quad;
        return nullptr;
    }
};

TEST_F(Message_Panel_Test, AClickOnTheSpotShowsThePreviousPageAndAClickElsewhereClosesIt)
{
    auto game = Exploring(0);
    Render_At(*game, SPOT_X, SPOT_Y, true);
    EXPECT_TRUE(game_globals.message_panel);
    const Cls_Dialogue_Box& box = game->locations[0].dialogue_box;
    EXPECT_EQ(box.current_block, 0);
    // A click on this spot centres the bubble at (710, 102) with its tail 400 along.
    EXPECT_EQ(box.bubble_x, 710);
    EXPECT_EQ(box.bubble_y, 102);
    EXPECT_EQ(box.tail_offset, 400);

    // No click this time: the frame only draws the open bubble, so its quads and letters can be
    // measured.
    const std::vector<Drawn>& drawn = Render_At(*game, OUTSIDE_X, OUTSIDE_Y, false);
    const hgeQuad* bubble = Bubble(drawn);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->v[0].x, 710 - 254);
    EXPECT_EQ(bubble->v[0].y, 102 - 45) << "90 high for three lines";
    EXPECT_EQ(bubble->v[2].y, 102 + 45);
    // The lines at cy - 34, cy - 14 and cy + 6, centred on cx; a letter at scale 0.4 starts 2 pixels
    // higher.
    for (float line_y : {102 - 34, 102 - 14, 102 + 6}) {
        // Counts ink quads whose top is 2 px above the line's y and whose centre lies within 20 px
        // of x 710. With one 'A' per line, each line should give exactly one.
        int letters = 0;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == INK && Near(d.quad.v[0].y, line_y - 2.0f) &&
                std::fabs((d.quad.v[0].x + d.quad.v[2].x) / 2 - 710) < 20)
                ++letters;
        EXPECT_EQ(letters, 1) << line_y;
    }

    // The click outside closes the panel and puts the box back on block 1, the page it showed
    // before opening.
    Render_At(*game, OUTSIDE_X, OUTSIDE_Y, true);
    EXPECT_FALSE(game_globals.message_panel);
    EXPECT_EQ(box.current_block, 1);
    EXPECT_EQ(Bubble(Render_At(*game, OUTSIDE_X, OUTSIDE_Y, false)), nullptr);
}

TEST_F(Message_Panel_Test, AClickOnTheSpotOfAnOpenBubbleKeepsItOnTheSamePage)
{
    auto game = Exploring(0);
    Render_At(*game, SPOT_X, SPOT_Y, true);
    // A second click on the spot neither closes the bubble nor steps back past block 0.
    Render_At(*game, SPOT_X, SPOT_Y, true);
    EXPECT_TRUE(game_globals.message_panel);
    EXPECT_EQ(game->locations[0].dialogue_box.current_block, 0);
}

TEST_F(Message_Panel_Test, TheSpotVanishesOnceThePortalShowsExceptInTheThirdChapter)
{
    const struct
    {
        int chapter;
        float x, y;
        bool opens;
    } cases[] = {{0, SPOT_X, SPOT_Y, false}, {2, 900, 250, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        auto game = Exploring(c.chapter);
        game->chapter_portal.shown = true;
        Render_At(*game, c.x, c.y, true);
        EXPECT_EQ(game_globals.message_panel, c.opens);
    }
}

TEST_F(Message_Panel_Test, TheBubbleDoesNotOpenInTheFrameADialogueClosesNorWhileDraggingOrOverTheQuestPanel)
{
    for (int blocker = 0; blocker < 4; ++blocker) {
        SCOPED_TRACE(blocker);
        // Blockers 0 to 2 each set one flag in chapter index 0. Blocker 3 needs no flag, only the
        // chapter without a spot.
        auto game = Exploring(blocker == 3 ? 1 : 0);
        if (blocker == 0) game_globals.dialogue_closed = true;
        if (blocker == 1) game->held_item.dragging = true;
        if (blocker == 2) game->quest_collections.panel_shown = true;
        // blocker 3: the second chapter has no spot
        Render_At(*game, SPOT_X, SPOT_Y, true);
        EXPECT_FALSE(game_globals.message_panel);
    }
}

} // namespace
