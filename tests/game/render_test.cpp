/*
 * Checks what one call of the game's Render hands to the headless engine: the clear that opens a
 * frame, the single full-screen fade quad while a location fades in, the game cursor drawn last
 * and turned over an exit, the lone marker drawn when the system cursor shows, the black clear
 * before leaving, and the swallowed click of a video stage. Each test builds a chapter from a
 * one-line data file, runs updates with a chosen mouse position, then reads the draw list of the
 * engine's last presented frame.
 */
#include "tests/game/game_test.h"

namespace {

// The number of updates after which the tests expect a location's fade-in to be over; the first
// test runs 1 + 31 updates and then expects no fade quad.
const int FADE_FRAMES = 32;

class Render_Test : public Game_Test
{
protected:
    // Renders one frame and returns the draw list of the frame the engine presented last, so a
    // test reads exactly what this call drew.
    const std::vector<Drawn>& Render(Cls_Game& game)
    {
        game.Render();
        return engine->Presented().back().drawn;
    }

    // Picks the fade quad out by shape alone: untextured, reaching the corner 1024 x 768, and at
    // depth 1.0.
    static bool Is_Fade_Quad(const Drawn& drawn)
    {
        // The background of a location without its picture is untextured too, but lies at z 0.5.
        return drawn.kind == Drawn::QUAD && drawn.quad.tex == 0 && drawn.quad.v[2].x == 1024 &&
               drawn.quad.v[2].y == 768 && drawn.quad.v[0].z == 1.0f;
    }
};

TEST_F(Render_Test, TheFrameStartsWithTheSkyAndTheFadeQuadCarriesTheFadeColour)
{
    auto game = Make_Chapter("<sc>2<end>");
    Update(*game);
    const std::vector<Drawn>& drawn = Render(*game);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().kind, Drawn::CLEAR);
    EXPECT_EQ(drawn.front().color, 0xFF6CDDF7u);
    int fades = 0;
    for (const Drawn& d : drawn)
        if (Is_Fade_Quad(d)) {
            ++fades;
            // After a single update the fade quad is black at alpha 0xF7.
            EXPECT_EQ(d.quad.v[0].col, 0xF7000000u);
            EXPECT_EQ(d.quad.blend, BLEND_COLORADD | BLEND_ALPHABLEND);
        }
    EXPECT_EQ(fades, 1);

    for (int i = 1; i < FADE_FRAMES; ++i) Update(*game);
    for (const Drawn& d : Render(*game)) EXPECT_FALSE(Is_Fade_Quad(d)) << "no fade quad once the fade is over";
}

TEST_F(Render_Test, TheGameCursorIsDrawnAfterTheFadeAndOverAnExitTheArrowTurnsTheWayOut)
{
    auto game = Make_Chapter("<sc>2<end>");
    hge->System_SetState(HGE_HIDEMOUSE, true);
    for (int i = 0; i < FADE_FRAMES; ++i) Update(*game, Mouse_At(300, 300));
    const std::vector<Drawn> plain = Render(*game);
    ASSERT_FALSE(plain.empty());
    const Drawn& cursor = plain.back();
    ASSERT_EQ(cursor.kind, Drawn::QUAD);
    EXPECT_EQ(cursor.quad.tex, game->textures[TEXTURE_CURSORS]);

    Update(*game, Mouse_At(700, 300)); // inside the exit of chapter 1's first location
    EXPECT_TRUE(game->over_exit);
    const std::vector<Drawn> arrow = Render(*game);
    EXPECT_FALSE(game->over_exit) << "cleared once the cursor is drawn";
    ASSERT_FALSE(arrow.empty());
    const hgeQuad& quad = arrow.back().quad;
    // Turned by -pi/2: the quad's top edge runs upwards on the screen.
    EXPECT_LT(quad.v[1].y, quad.v[0].y);
    EXPECT_NEAR(quad.v[1].x, quad.v[0].x, 0.01f);
}

TEST_F(Render_Test, WithTheSystemCursorOnlyAMarkerIsDrawnAndOnlyOverSomethingToClick)
{
    auto game = Make_Chapter("<sc>2<end>");
    hge->System_SetState(HGE_HIDEMOUSE, false);
    for (int i = 0; i < FADE_FRAMES; ++i) Update(*game, Mouse_At(300, 300));
    size_t nothing = Render(*game).size();
    Update(*game, Mouse_At(700, 300));
    const std::vector<Drawn> over_exit = Render(*game);
    // Exactly one extra draw over the exit shows that with the system cursor nothing is drawn for
    // the plain pointer.
    ASSERT_EQ(over_exit.size(), nothing + 1);
    const hgeQuad& marker = over_exit.back().quad;
    float left = std::min({marker.v[0].x, marker.v[1].x, marker.v[2].x, marker.v[3].x});
    EXPECT_GE(left, 700.0f) << "the marker sits right of the pointer";
}

TEST_F(Render_Test, TheFrameBeforeLeavingEndsBlack)
{
    auto game = Make_Chapter("<sc>2<end>");
    Update(*game);
    // Set without an update in between, so Render alone turns the frame's last draw into the black
    // clear.
    game->save_and_leave = true;
    const std::vector<Drawn>& drawn = Render(*game);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().kind, Drawn::CLEAR);
    EXPECT_EQ(drawn.back().color, 0xFF000000u);
}

TEST_F(Render_Test, OnTheFirstFrameOfAVideoStageTheClickIsSwallowed)
{
    auto game = Make_Chapter("<sc>6<end>");
    Update(*game);
    // Zeroing the timer and clearing the flag first leaves Render as the only call that can set
    // it.
    game_globals.interlude_timer = 0;
    game_globals.input_consumed = false;
    game->Render();
    EXPECT_TRUE(game_globals.input_consumed);
}

} // namespace
