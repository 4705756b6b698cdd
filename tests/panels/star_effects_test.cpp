/*
 * Tests the hint, twinkle and burst star effects by scripting the engine's random floats and then
 * driving the Init, Update and Render calls frame by frame. Each test checks sprite colours,
 * positions and the captured draw calls. Random values are used in the order they are queued, so
 * each Script_Random_Floats call must come before the call that uses those values. Drawn_By
 * records what a render lambda draws, so quads and blend modes can be inspected without a screen.
 */
#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

class Star_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        // A fresh chapter-0 game is built for every test, so no star array or scripted random
        // value carries over from one test to the next.
        game = Make_Chapter(0, {"<sc>2<end>"});
    }

    // The top byte of the packed ARGB colour; for 0x8FFFFFFF it gives 0x8F.
    static uint32_t Alpha(const hgeSprite& sprite) { return sprite.GetColor() >> 24; }

    std::unique_ptr<Cls_Game> game;
};

TEST_F(Star_Test, AHintStarFadesInHoldsAtExactlyItsFullColourFadesOutAndWaitsAtANewSpot)
{
    Cls_Hint_Star stars[1];
    // spin, rise speed, x, y, scale, start delay, hold time, wobble amplitude and frequency
    engine->Script_Random_Floats({0.4f, 0.75f, 100, 110, 0.25f, 0.005f, 0.55f, 6, 0.75f});
    // The scripted x of 100 becomes both x and wobble_x, and both sprites start with alpha zero,
    // so the star stays invisible until it runs.
    game->Init_Hint_Stars(stars, 1, 30, 100, 0, 0, 110, 0, 0);
    Cls_Hint_Star& star = stars[0];
    EXPECT_EQ(star.wobble_x, 100.0f);
    EXPECT_EQ(star.star->GetColor(), 0x00FFFFFFu);
    EXPECT_EQ(star.glow->GetColor(), 0x0080EBFFu);
    EXPECT_FALSE(star.started || star.active);

    // Only an active star counts down its start delay. The six values queued next are used when
    // this cycle ends.
    star.active = true;
    // The next start delay, then the new cycle: hold time, x, y, wobble amplitude and frequency.
    engine->Script_Random_Floats({0.5f, 0.56f, 3, 7, 5, 0.5f});
    std::vector<uint32_t> alphas;
    int held_frames = 0, frames = 0;
    float last_y = star.y;
    // The 200-frame cap keeps the loop finite if the star never finishes its cycle.
    while (frames < 200) {
        const float hold_before = star.hold_time;
        game->Update_Hint_Stars(stars, true, 1, 0, 10, 0, 10);
        ++frames;
        // The started flag clears when the cycle ends, and that is the loop's exit.
        if (!star.started) break;
        EXPECT_LT(star.y, last_y) << "rises every frame";
        last_y = star.y;
        alphas.push_back(Alpha(*star.star));
        if (star.star->GetColor() == 0x8FFFFFFF) {
            ++held_frames;
        } else if (Alpha(*star.star) < 0x8F && alphas.size() <= 9) {
            EXPECT_EQ(star.hold_time, hold_before) << "the hold runs only at full colour";
        }
    }
    // The fade-in adds 0x0F a frame: nine steps reach 0x87, and the tenth is capped at 0x8F rather
    // than 0x96.
    const std::vector<uint32_t> fade_in = {0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78, 0x87, 0x8F};
    ASSERT_GE(alphas.size(), fade_in.size());
    EXPECT_EQ(std::vector<uint32_t>(alphas.begin(), alphas.begin() + 10), fade_in);
    // The scripted hold of 0.55 gives about 55 full-colour frames.
    EXPECT_NEAR(held_frames, 55, 1);
    // The fade-out subtracts 0x0F a frame from 0x8F down to 0x08; one more step would go below
    // zero, which ends the cycle.
    const std::vector<uint32_t> fade_out = {0x80, 0x71, 0x62, 0x53, 0x44, 0x35, 0x26, 0x17, 0x08};
    EXPECT_EQ(std::vector<uint32_t>(alphas.end() - 9, alphas.end()), fade_out);

    // The cycle ended: hidden again at a new spot of the bounds, waiting for its next run.
    EXPECT_FALSE(star.active);
    EXPECT_EQ(star.star->GetColor(), 0x00FFFFFFu);
    EXPECT_EQ(star.glow->GetColor(), 0x0080EBFFu);
    // x and y come from the scripted 3 and 7. The new hold time and start delay come from 0.56 and
    // 0.5, taken in the queued order.
    EXPECT_EQ(star.x, 3.0f);
    EXPECT_EQ(star.wobble_x, 3.0f);
    EXPECT_EQ(star.y, 7.0f);
    EXPECT_FLOAT_EQ(star.hold_time, 0.56f);
    EXPECT_FLOAT_EQ(star.start_delay, 0.5f);
}

TEST_F(Star_Test, TheGlowOfAHintStarReachesItsFullAlphaWithTheStar)
{
    Cls_Hint_Star stars[1];
    // The tenth value, 0.5, is the next start delay, queued up front as in the first test.
    engine->Script_Random_Floats({0.4f, 0.75f, 100, 110, 0.25f, 0.005f, 0.55f, 6, 0.75f, 0.5f});
    game->Init_Hint_Stars(stars, 1, 30, 100, 0, 0, 110, 0, 0);
    stars[0].active = true;
    for (int frame = 0; frame < 12; ++frame) game->Update_Hint_Stars(stars, true, 1, 0, 10, 0, 10);
    // Twelve frames take the star past its ten-frame fade-in, so the glow has reached its own
    // capped alpha of 0x2D.
    EXPECT_EQ(stars[0].glow->GetColor(), 0x2D80EBFFu);
}

TEST_F(Star_Test, AnInactiveHintStarStaysStillAndTheRunFlagOnlyHoldsStarsThatHaveNotStarted)
{
    Cls_Hint_Star stars[2];
    game->Init_Hint_Stars(stars, 2, 30, 100, 0, 0, 100, 0, 0);
    // Star 0 has started but may not play; star 1 waits for its start.
    stars[0].started = true;
    // With the run flag false, a started but inactive star must not move or change colour, and a
    // star that has not started must not use up its delay.
    const float x = stars[0].x, y = stars[0].y, delay = stars[1].start_delay;
    for (int frame = 0; frame < 300; ++frame) game->Update_Hint_Stars(stars, false, 2, 0, 10, 0, 10);
    EXPECT_EQ(stars[0].x, x);
    EXPECT_EQ(stars[0].y, y);
    EXPECT_EQ(stars[0].star->GetColor(), 0x00FFFFFFu);
    EXPECT_FALSE(stars[1].started);
    EXPECT_EQ(stars[1].start_delay, delay);

    // Once active, a started star plays its whole cycle with the run flag clear.
    stars[0].active = true;
    int frames = 0;
    // The 500-frame cap bounds the loop if star 0 never finishes.
    while (stars[0].started && frames < 500) {
        game->Update_Hint_Stars(stars, false, 2, 0, 10, 0, 10);
        ++frames;
    }
    EXPECT_FALSE(stars[0].started);
    // Ten fade-in frames plus nine fade-out frames alone are only 19, so more than 60 frames shows
    // that the hold also ran.
    EXPECT_GT(frames, 60);
}

TEST_F(Star_Test, AHintStarAreaIsASquareRoundTheCentreOrTheExtentsWithoutARadius)
{
    Cls_Hint_Star stars[40];
    game->Init_Hint_Stars(stars, 20, 30, 100, 0, 0, 100, 0, 0);
    // This call passes a zero radius, so the area comes from the other arguments instead.
    game->Init_Hint_Stars(stars + 20, 20, 0, 300, 10, 40, 200, 5, 50);
    for (int i = 0; i < 20; ++i) {
        // A radius of 30 around (100, 100) keeps both coordinates within 70 to 130.
        EXPECT_TRUE(stars[i].x >= 70 && stars[i].x <= 130 && stars[i].y >= 70 && stars[i].y <= 130) << i;
        const Cls_Hint_Star& other = stars[20 + i];
        EXPECT_TRUE(other.x >= 290 && other.x <= 340 && other.y >= 195 && other.y <= 250) << i;
    }
}

TEST_F(Star_Test, HintStarsAreDrawnWhileStartedGlowFirstThenTheTurningStar)
{
    Cls_Hint_Star stars[2];
    game->Init_Hint_Stars(stars, 2, 30, 100, 0, 0, 100, 0, 0);
    stars[1].started = true;
    stars[1].spin = 0.5f;
    // Only star 1 has started, so it gives exactly two draws: its glow, then its star.
    const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Hint_Stars(stars, 2); });
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].quad.blend, BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
    // The glow quad is 64 px wide.
    EXPECT_NEAR(drawn[0].quad.v[1].x - drawn[0].quad.v[0].x, 64, 1e-3);
    // One render turns the star by spin × 0.01 × 5, so a spin of 0.5 gives 0.025.
    EXPECT_FLOAT_EQ(stars[1].angle, 0.5f * 0.01f * 5);
    EXPECT_NEAR(Quad_X(drawn[1].quad), stars[1].x, 1e-3);
}

TEST_F(Star_Test, ATwinkleStarBlinksThirtyOneFramesAtTheSpotOfItsLastHiddenFrame)
{
    Cls_Twinkle_Star stars[1];
    // A first hidden time of 0.045 gives the five hidden frames described below.
    engine->Script_Random_Floats({0.045f});
    game->Init_Twinkle_Stars(stars, 1, 1.5f);
    // Five hidden frames, each at a new spot round the point (200, 300).
    for (int k = 1; k <= 5; ++k) engine->Script_Random_Floats({200.0f + k, 300.0f - k});
    engine->Script_Random_Floats({1.0f}); // hidden again after the blink
    std::vector<uint32_t> alphas;
    int frames = 0;
    for (; frames < 60; ++frames) {
        game->Update_Twinkle_Stars(stars, 1, 200, 300);
        const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Twinkle_Stars(stars, 1); });
        if (drawn.empty()) {
            if (!alphas.empty()) break;
            continue;
        }
        ASSERT_EQ(drawn.size(), 2u);
        // The blink stays at the spot drawn on the fifth hidden frame, (200 + 5, 300 − 5).
        EXPECT_NEAR(Quad_X(drawn[1].quad), 205, 1e-3);
        EXPECT_NEAR(Quad_Y(drawn[1].quad), 295, 1e-3);
        alphas.push_back(drawn[1].quad.v[0].col >> 24);
        // Below alpha 0x2F the glow is the star's colour.
        if (alphas.back() < 0x2F) {
            EXPECT_EQ(drawn[0].quad.v[0].col, drawn[1].quad.v[0].col);
        }
    }
    // The alpha falls by 8 a frame from 0xF7 to 0x07: that is 30 steps, so 31 drawn frames.
    ASSERT_EQ(alphas.size(), 31u);
    EXPECT_EQ(alphas.front(), 0xF7u);
    EXPECT_EQ(alphas.back(), 0x07u);
    // The hidden time comes from the 1.0 queued for after the blink.
    EXPECT_FLOAT_EQ(stars[0].hidden_time, 1.0f);
    EXPECT_EQ(stars[0].star->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(stars[0].glow->GetColor(), 0x2F80EBFFu);
}

TEST_F(Star_Test, ABurstRidesItsPointDuringItsDelayThenFliesOutAndIsSpentOnItsThirtySecondFlightFrame)
{
    Cls_Burst_Star stars[1];
    // A delay of 0.035 gives three riding frames. A speed of 0.4 shows up as 1.2 px per flight
    // frame below.
    engine->Script_Random_Floats({0.035f, 0.4f}); // delay, speed
    game->Init_Burst_Stars(stars, 1, 0.35f, 3);
    Cls_Burst_Star& star = stars[0];
    // Three frames riding on a point that moves right, then the flight towards (300, 100).
    for (int k = 0; k < 3; ++k) engine->Script_Random_Floats({150, 60});
    engine->Script_Random_Floats({300, 100});
    for (int k = 0; k < 3; ++k) {
        game->Update_Burst_Stars(stars, 1, 100.0f + 10 * k, 100);
        EXPECT_EQ(star.x, 100.0f + 10 * k);
        EXPECT_EQ(star.y, 100.0f);
        // Nothing is drawn while the burst rides its point.
        EXPECT_TRUE(Drawn_By([&] { game->Render_Burst_Stars(stars, 1); }).empty());
    }
    for (int flight = 1; flight <= 32; ++flight) {
        game->Update_Burst_Stars(stars, 1, 130, 100);
        // The target (300, 100) lies straight to the right of (130, 100), so only x changes.
        EXPECT_NEAR(star.x, 130 + 1.2f * flight, 1e-3) << flight;
        EXPECT_EQ(star.y, 100.0f);
        if (flight == 31) {
            // The star alpha falls by 8 a frame from 0xFF, so frame 31 leaves 0xFF − 248 = 0x07,
            // and frame 32 clears the colour.
            EXPECT_EQ(star.star->GetColor(), 0x07FFFFFFu);
        }
    }
    EXPECT_EQ(star.star->GetColor(), 0u);
    EXPECT_EQ(star.glow->GetColor(), 0u);
    const std::vector<Drawn> drawn = Drawn_By([&] { game->Render_Burst_Stars(stars, 1); });
    ASSERT_EQ(drawn.size(), 2u);
    // A spent burst still issues two draws; the star quad is 16 × 0.3 = 4.8 px wide.
    EXPECT_NEAR(drawn[1].quad.v[1].x - drawn[1].quad.v[0].x, 16 * 0.3f, 1e-3); // the star at scale 0.3
}

TEST_F(Star_Test, StarsInitialisedAgainFreeTheSpritesTheyHeld)
{
    Cls_Twinkle_Star twinkles[60];
    Cls_Hint_Star hints[5];
    Cls_Burst_Star bursts[40];
    game->Init_Twinkle_Stars(twinkles, 60, 1.5f);
    game->Init_Hint_Stars(hints, 5, 30, 100, 0, 0, 100, 0, 0);
    game->Init_Burst_Stars(bursts, 40, 0.35f, 3);
    // This is the reference count after the first set of inits. A second init must release the
    // sprites the stars already hold, or the count would grow.
    const int references = headless::Live_Counts().references;
    game->Init_Twinkle_Stars(twinkles, 60, 1.5f);
    game->Init_Hint_Stars(hints, 5, 30, 100, 0, 0, 100, 0, 0);
    game->Init_Burst_Stars(bursts, 40, 0.55f, 3);
    EXPECT_EQ(headless::Live_Counts().references, references);
}

} // namespace
