// The location animations of every chapter, their advance in every location, the drifting fog and
// the animations that walk a path.
#include <cmath>
#include <string>

#include "tests/panels/panels_test.h"

namespace {

const int CHAPTER_COUNT = 8;
const int FADE_FRAMES = 32;

class Location_Animations_Test : public Panels_Test
{
protected:
    void Update(Cls_Game& game)
    {
        engine->Set_Current_Input(Frame_Input());
        bool finished = false, fullscreen = false;
        int music = 50, effects = 50;
        game.Update(finished, music, effects, fullscreen);
    }
};

TEST_F(Location_Animations_Test, TwentyTwoAnimationsOverTheChaptersStartAsTheirRowsSay)
{
    int built = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        auto game = Make_Chapter(c, {});
        for (int l = 0; l < game->location_count; ++l) {
            const Cls_Animation_Group& group = game->locations[l].animations;
            for (int k = 0; k < group.count; ++k) {
                const Cls_Location_Animation& slot = group.slots[k];
                ASSERT_TRUE(slot.animation) << c << " " << l << " " << k;
                EXPECT_EQ(slot.animation->GetTexture(), game->textures[LOCATION_ATLAS_ENTRIES[l]]);
                EXPECT_FALSE(slot.path_mover || slot.early_layer || slot.late_layer || slot.pulse);
                EXPECT_EQ(slot.restart_period, 0.0f);
                ++built;
            }
        }
        if (c == 0) {
            const Cls_Location_Animation& walker = game->locations[0].animations.slots[0];
            const Cls_Location_Animation& returner = game->locations[0].animations.slots[1];
            EXPECT_EQ(walker.animation->GetColor(), 0xFF000000);
            EXPECT_EQ(returner.animation->GetColor(), 0x00000000);
            EXPECT_FLOAT_EQ(returner.scale, 0.8f);
            EXPECT_TRUE(walker.custom_drawn && returner.custom_drawn);
            EXPECT_EQ(std::vector<float>({returner.path_start_x, returner.path_start_y, returner.path_end_x,
                                          returner.path_end_y, walker.path_ratio_x}),
                      std::vector<float>({866, 253, 367, 372, 1}));
            const Cls_Location_Animation& crow = game->locations[1].animations.slots[0];
            EXPECT_FALSE(crow.animation->IsPlaying());
            EXPECT_FALSE(crow.custom_drawn);
            float hot_x, hot_y;
            crow.animation->GetHotSpot(&hot_x, &hot_y);
            EXPECT_EQ(std::vector<float>({hot_x, hot_y, crow.x, crow.y}), std::vector<float>({105, 105, 889, 411}));
        }
        if (c == 1) {
            EXPECT_FLOAT_EQ(game->locations[2].animations.slots[1].timer, 5.0f);
        }
    }
    EXPECT_EQ(built, 22);
}

// The crow of the second location rests on its first frame, is played once by its click message and
// then rests on its last; the ghost of the fourth location runs while the player is in the first.
TEST_F(Location_Animations_Test, AnimationsOfEveryLocationAdvanceAndAOneShotRestsOnItsLastFrame)
{
    auto game = Make_Chapter(0, {});
    hgeAnimation& crow = *game->locations[1].animations.slots[0].animation;
    hgeAnimation& ghost = *game->locations[3].animations.slots[0].animation;
    for (int i = 0; i < 50; ++i) game->Update_Location_Animations();
    EXPECT_EQ(crow.GetFrame(), 0);
    EXPECT_NE(ghost.GetFrame(), 0) << "0.5 s at 6 frames a second";

    crow.Play();
    for (int i = 0; i < 200; ++i) game->Update_Location_Animations();
    EXPECT_FALSE(crow.IsPlaying());
    EXPECT_EQ(crow.GetFrame(), 7);
}

TEST_F(Location_Animations_Test, ObjectAnimationsAdvanceOnlyOncePlayed)
{
    auto game = Make_Chapter(0, {"<kms>1 <kkm0>4<skm0>10<wkm0>10<hkm0>10<lkm0>4<end>",
                                 {},
                                 "<kms>1 <kkm0>4<skm0>10<wkm0>10<hkm0>10<lkm0>4<end>"});
    hgeAnimation& here = *game->locations[0].objects[0].animation;
    hgeAnimation& elsewhere = *game->locations[2].objects[0].animation;
    elsewhere.Play();
    for (int i = 0; i < 25; ++i) game->Update_Location_Animations();
    EXPECT_EQ(here.GetFrame(), 0);
    EXPECT_EQ(elsewhere.GetFrame(), 2);
}

// A period makes a stopped animation start again once it has waited that long.
TEST_F(Location_Animations_Test, ARestartPeriodPlaysAStoppedAnimationAgain)
{
    auto game = Make_Chapter(0, {});
    Cls_Location_Animation& crow = game->locations[1].animations.slots[0];
    crow.restart_period = 0.5f;
    for (int i = 0; i < 49; ++i) game->Update_Location_Animations();
    EXPECT_FALSE(crow.animation->IsPlaying());
    game->Update_Location_Animations();
    game->Update_Location_Animations();
    EXPECT_TRUE(crow.animation->IsPlaying());
    EXPECT_EQ(crow.timer, 0.0f);
}

// The fog of chapter index 1 drifts 0.09 px a frame, during the fade-in too, and jumps back to its
// start within 2 px of its end.
TEST_F(Location_Animations_Test, TheFogDriftsLeftAndStartsAgainNearItsEnd)
{
    auto game = Make_Chapter(1, {});
    Cls_Scroll_Layer& fog = game->locations[0].scroll_layer_b;
    ASSERT_TRUE(fog.on && game->locations[0].fading_in);
    Update(*game);
    EXPECT_NEAR(fog.x, -0.09f, 1e-5);
    EXPECT_FLOAT_EQ(fog.y, 199);
    for (int i = 1; i < 100; ++i) Update(*game);
    EXPECT_NEAR(fog.x, -9.0f, 1e-3);

    fog.x = -1021.95f;
    game->Update_Scroll_Layer_B();
    EXPECT_NEAR(fog.x, -1022.04f, 1e-3);
    game->Update_Scroll_Layer_B();
    EXPECT_FLOAT_EQ(fog.x, 0);
    EXPECT_FLOAT_EQ(fog.y, 199);
}

// A path mover of the current location walks once the fade is over, after the frame's components,
// and starts again from the start of its path near its end, or when a long frame carries it past.
TEST_F(Location_Animations_Test, APathMoverWalksItsPathAndStartsAgainAtItsEnd)
{
    auto game = Make_Chapter(0, {});
    Cls_Location_Animation& slot = game->locations[0].animations.slots[0];
    slot.path_mover = true;
    slot.path_start_x = 100;
    slot.path_start_y = 100;
    slot.path_end_x = 400;
    slot.path_end_y = 100;
    slot.path_ratio_x = 1;
    slot.path_ratio_y = 0;
    slot.path_speed = 1;
    slot.x = 100;
    slot.y = 100;
    for (int i = 0; i < FADE_FRAMES + 10; ++i) Update(*game);
    EXPECT_GT(slot.x, 100);
    EXPECT_LE(slot.x, 100 + 3 * (FADE_FRAMES + 10));

    slot.x = 389;
    Update(*game);
    EXPECT_FLOAT_EQ(slot.x, 392);
    Update(*game);
    EXPECT_FLOAT_EQ(slot.x, 100) << "within 10 px of its end";
    slot.x = 450;
    Update(*game);
    EXPECT_FLOAT_EQ(slot.x, 100) << "past its end";
}

} // namespace
