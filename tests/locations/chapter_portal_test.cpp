/*
 * Tests the chapter portal: where each chapter index places and sizes its passage, the fade that
 * must finish before a click counts, chapter index 1's two sounds as that fade ends, the exit
 * arrow once the animation stops, chapter index 0's growth and drift, and the location pictures
 * that change with the shown flag. Make builds a chapter with every location past its fade-in.
 * Click_Portal runs one portal update with a click. Quads_Of counts the quads drawn with a
 * sprite's size at a point, so render checks need no exact draw order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/panels/panels_test.h"

namespace {

// Full alpha with black colour bits: what the passage's colour reaches when its fade ends, and the
// colour of chapter index 1's black shape.
const uint32_t OPAQUE = 0xFF000000;
// Expected exit-cursor angle, negated, once the arrow shows over the passage.
const float HALF_PI = 1.5707964f;

class Portal_Test : public Panels_Test
{
protected:
    // Writes chapter index 1's two sounds so their plays can be counted; the location defaults to
    // the chapter's first.
    std::unique_ptr<Cls_Game> Make(int chapter, int location = 0)
    {
        Write_Sounds({"2_4_drujba", "2_2_skrejet"});
        // Chapter indices 2 to 5 have five locations, the others four.
        const int locations = chapter >= 2 && chapter <= 5 ? 5 : 4;
        auto game = Make_Chapter(chapter, std::vector<std::string>(locations, "<sc>2<end>"));
        game->location_index = location;
        for (int l = 0; l < locations; ++l) game->locations[l].fading_in = false;
        return game;
    }

    // One update of the portal with a click at (x, y); whether it took the click.
    bool Click_Portal(Cls_Game& game, float x, float y)
    {
        Point(game, x, y, true);
        return game.Update_Chapter_Portal();
    }

    // The quads drawn with the sprite's size centred at (x, y) (its hot spot is its centre).
    static int Quads_Of(const std::vector<Drawn>& drawn, const hgeSprite& sprite, float x, float y, float scale = 1)
    {
        // Vertex 0 must sit at the centre minus the scaled hot spot, and vertex 2 the scaled width
        // to its right; a quad of any other size at the same place is not counted.
        float hot_x = 0, hot_y = 0;
        sprite.GetHotSpot(&hot_x, &hot_y);
        int count = 0;
        for (const Drawn& d : drawn)
            count += d.kind == Drawn::QUAD && std::fabs(d.quad.v[0].x - (x - hot_x * scale)) < 0.01f &&
                     std::fabs(d.quad.v[0].y - (y - hot_y * scale)) < 0.01f &&
                     std::fabs(d.quad.v[2].x - d.quad.v[0].x - sprite.GetWidth() * scale) < 0.01f;
        return count;
    }
};

TEST_F(Portal_Test, EachChapterBuildsItsPassageAtItsPlaceAndTheLastChapterNone)
{
    auto first = Make(0);
    const Cls_Chapter_Portal& portal = first->chapter_portal;
    ASSERT_TRUE(portal.animation);
    EXPECT_FALSE(portal.shown);
    EXPECT_EQ(portal.x, 775);
    EXPECT_EQ(portal.y, 247);
    // Growth starts at -2 and rises while the passage is shown; see the growth test below.
    EXPECT_EQ(portal.growth, -2.0f);
    EXPECT_EQ(portal.animation->GetColor(), 0u);
    EXPECT_EQ(portal.animation->GetWidth(), 440);
    EXPECT_TRUE(portal.animation->IsPlaying());
    // The square spans 180 px each way: (595, 67) is 180 left of and above the centre and counts,
    // while 180 to the right does not.
    EXPECT_TRUE(portal.zone.TestPoint(595, 67) && !portal.zone.TestPoint(955, 247));
    EXPECT_EQ(portal.animation->GetTexture(), first->textures[82]) << "the hall's atlas";

    auto fifth = Make(4);
    // Chapter index 4's passage is 1 px wide and starts at alpha 0x8F, like chapter index 3's.
    EXPECT_EQ(fifth->chapter_portal.animation->GetWidth(), 1) << "a square that cannot be seen";
    EXPECT_EQ(fifth->chapter_portal.animation->GetColor(), 0x8F000000u);

    // Chapter index 7 builds no animation, so even a shown portal takes no click and draws
    // nothing.
    auto last = Make(7);
    EXPECT_FALSE(last->chapter_portal.animation);
    last->chapter_portal.shown = true;
    EXPECT_FALSE(Click_Portal(*last, 512, 384));
    EXPECT_TRUE(Drawn_By([&] { last->Render_Chapter_Portal(); }).empty());
}

TEST_F(Portal_Test, ThePassageTakesAClickOnlyOnceFullyShown)
{
    for (const int chapter : {0, 3}) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        auto game = Make(chapter);
        Cls_Chapter_Portal& portal = game->chapter_portal;
        EXPECT_FALSE(Click_Portal(*game, portal.x, portal.y)) << "not while hidden";
        portal.shown = true;
        int frames = 1;
        while (!Click_Portal(*game, portal.x, portal.y) && frames < 300) ++frames;
        EXPECT_EQ(frames, chapter == 0 ? 125 : 54) << "124 or 53 frames of fade from alpha 0 or 0x8F";
        EXPECT_EQ(portal.animation->GetColor(), OPAQUE);
        // A miss outside the square is not taken and leaves the frame's input unconsumed.
        EXPECT_FALSE(Click_Portal(*game, portal.x + 180, portal.y)) << "outside its square";
        EXPECT_FALSE(game_globals.input_consumed);
    }
}

TEST_F(Portal_Test, ChapterIndex1PlaysItsTwoSoundsOnceAsTheFadeEnds)
{
    auto game = Make(1);
    game->chapter_portal.shown = true;
    int frames = 0;
    // Counts the updates before the first sound; 53 matches the fade from 0x8F measured above.
    while (Plays("2_4_drujba") == 0 && frames < 100) {
        Click_Portal(*game, 0, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 53);
    // Two hundred more updates prove each sound plays once, the second one being the latest sound
    // call.
    for (int frame = 0; frame < 200; ++frame) Click_Portal(*game, 0, 0);
    EXPECT_EQ(Plays("2_4_drujba"), 1);
    EXPECT_EQ(Plays("2_2_skrejet"), 1);
    EXPECT_EQ(engine->Sound_Calls().back().name, "sound/2_2_skrejet.ogg");
}

TEST_F(Portal_Test, TheArrowShowsOverThePassageOnlyOnceItsAnimationHasStopped)
{
    auto game = Make(2);
    Cls_Chapter_Portal& portal = game->chapter_portal;
    portal.shown = true;
    int arrow_frame = 0;
    for (int frame = 1; frame <= 300 && !arrow_frame; ++frame) {
        // Cleared each frame so the first frame that sets over_exit is the one recorded.
        game->over_exit = false;
        Point(*game, portal.x, portal.y);
        game->Update_Chapter_Portal();
        if (game->over_exit) arrow_frame = frame;
    }
    // 53 frames of fade, then four frames at half the animation's speed: 0.8 s.
    EXPECT_NEAR(arrow_frame, 53 + 80, 2);
    EXPECT_FALSE(portal.animation->IsPlaying());
    EXPECT_FLOAT_EQ(game->locations[0].exits.cursor_angle, -HALF_PI);
}

TEST_F(Portal_Test, ChapterIndex0sPassageGrowsAndMovesLeftAsItIsShown)
{
    auto game = Make(0);
    Cls_Chapter_Portal& portal = game->chapter_portal;
    const hgeSprite& sprite = *portal.animation;
    EXPECT_TRUE(Drawn_By([&] { game->Render_Chapter_Portal(); }).empty()) << "nothing while not shown";
    portal.shown = true;
    Point(*game, 0, 0);
    game->Update_Chapter_Portal();
    std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Chapter_Portal(); });
    // One update adds 0.06 to growth: -2 becomes -1.94, so x is 775 + 14.55 = 789.55 and the scale
    // 1 - 0.097 = 0.903.
    const float growth = -2 + 0.06f;
    EXPECT_EQ(Quads_Of(drawn, sprite, 775 - 7.5f * growth, 247, 1 + 0.05f * growth), 1);
    // After 300 updates growth has stopped at 8: 7.5 * 8 = 60 px left and 1 + 0.05 * 8 = 1.4
    // times.
    for (int frame = 0; frame < 300; ++frame) game->Update_Chapter_Portal();
    drawn = Drawn_By([&] { game->Render_Chapter_Portal(); });
    EXPECT_EQ(Quads_Of(drawn, sprite, 775 - 60, 247, 1.4f), 1) << "at most 1.4 times, 60 px to the left";
}

// The location draws that follow the portal: a black shape where it will show in chapter index 1's
// second location, and overlays that change once it is shown.
struct Portal_Row
{
    int chapter, location;
    int before, after; // overlay drawn while not shown / shown; -1 none
};

TEST_F(Portal_Test, SomeLocationsDrawOtherPicturesOnceThePortalIsShown)
{
    // Each row is a chapter index, a location, and the overlay slots drawn before and after the
    // portal shows; -1 marks none.
    const Portal_Row rows[] = {{2, 4, 3, 4}, {4, 1, 5, 6}, {6, 3, -1, 2}, {3, 4, -1, 3}};
    for (const Portal_Row& row : rows) {
        SCOPED_TRACE("chapter index " + std::to_string(row.chapter) + ", location " + std::to_string(row.location));
        auto game = Make(row.chapter, row.location);
        const Cls_Overlay_Group& overlays = game->locations[row.location].overlays;
        for (const bool shown : {false, true}) {
            game->chapter_portal.shown = shown;
            Update(*game);
            game->Render();
            const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
            for (const int k : {row.before, row.after}) {
                if (k < 0) continue;
                ASSERT_LT(k, overlays.count);
                const Cls_Overlay& overlay = overlays.slots[k];
                // Drawing the overlay alone gives its exact position and texture coordinates to
                // look for among the frame's quads.
                const hgeQuad own = Drawn_By([&] { overlay.sprite->Render(overlay.x, overlay.y); })[0].quad;
                bool found = false;
                for (const Drawn& d : drawn)
                    found = found || (d.kind == Drawn::QUAD && d.quad.v[0].x == own.v[0].x &&
                                      d.quad.v[0].y == own.v[0].y && d.quad.v[0].tx == own.v[0].tx &&
                                      d.quad.v[2].tx == own.v[2].tx && d.quad.v[2].ty == own.v[2].ty);
                // The before overlay must be found only while hidden, the after overlay only while
                // shown.
                EXPECT_EQ(found, (k == row.after) == shown) << "overlay " << k << (shown ? ", shown" : ", not shown");
            }
        }
    }
}

TEST_F(Portal_Test, ChapterIndex1sSecondLocationShowsThePassageAsABlackShapeUntilItIsShown)
{
    auto game = Make(1, 1);
    hgeAnimation& passage = *game->chapter_portal.animation;
    game->Render();
    int black = 0;
    for (const Drawn& d : engine->Presented().back().drawn)
        black += d.kind == Drawn::QUAD && d.quad.v[0].x == 562 - 152 && d.quad.v[0].y == 304 - 204 &&
                 d.quad.v[0].col == OPAQUE;
    EXPECT_EQ(black, 1);
    EXPECT_EQ(passage.GetColor(), 0x8F000000u);
    // Once shown, the black shape is no longer drawn at that corner.
    game->chapter_portal.shown = true;
    game->Render();
    for (const Drawn& d : engine->Presented().back().drawn)
        EXPECT_FALSE(d.kind == Drawn::QUAD && d.quad.v[0].x == 410 && d.quad.v[0].y == 100 &&
                     d.quad.v[0].col == OPAQUE);
}

} // namespace
