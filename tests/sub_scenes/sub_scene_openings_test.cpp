// What each hotspot opens, and the start state each kind of opening writes.
#include <cmath>
#include <set>
#include <tuple>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

TEST(Sub_Scene_Openings, NinetyTwoHotspotsOpenEverySubSceneNumberButTheUnusedOnes)
{
    // A set, so a hotspot listed twice counts once towards the 92.
    std::set<std::tuple<int, int, int>> triples;
    // A multiset, so a number opened by two rows shows up as a count of 2.
    std::multiset<int> numbers;
    for (const Close_Up_Row& row : close_up_rows) {
        triples.insert({row.chapter, row.location, row.hotspot});
        numbers.insert(row.number);
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(row.chapter, row.location, row.hotspot);
        EXPECT_EQ(opening.kind, OPENS_CLOSE_UP);
        EXPECT_EQ(opening.number, row.number);
    }
    for (const Hog_Row& row : hog_rows)
        for (int hotspot : row.hotspots) {
            triples.insert({row.chapter, row.location, hotspot});
            EXPECT_EQ(Sub_Scene_Opening_At(row.chapter, row.location, hotspot).kind, OPENS_HOG_SCENE);
            EXPECT_EQ(Sub_Scene_Opening_At(row.chapter, row.location, hotspot).number, SUB_SCENE_HOG);
        }
    for (const Mini_Game_Row& row : mini_game_rows) {
        triples.insert({row.chapter, row.location, row.hotspot});
        numbers.insert(row.number);
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(row.chapter, row.location, row.hotspot);
        EXPECT_EQ(opening.kind, OPENS_MINI_GAME);
        EXPECT_EQ(opening.number, row.number);
        // Only rows from chapter index 3 on move the firework centre to the reward point.
        EXPECT_EQ(row.centre_at_reward, row.chapter >= 3) << row.number;
    }
    EXPECT_EQ(triples.size(), 92u);
    // Each number from 1 to 75 is opened by exactly one close-up or mini-game row, except 13, 45
    // to 49 and the hidden-object number, which no row opens.
    for (int n = 1; n <= 75; ++n) {
        const bool unused = n == 13 || (n >= 45 && n <= 49) || n == SUB_SCENE_HOG;
        EXPECT_EQ(numbers.count(n), unused ? 0u : 1u) << n;
    }

    struct Case
    {
        int chapter, location, hotspot;
        E_Opening_Kind kind;
        int number;
    };
    // Spot checks, including hotspots that open nothing and chapter indices 8 and -1, which find
    // no row.
    const Case cases[] = {
        {0, 2, 1, OPENS_CLOSE_UP, 3},   {0, 3, 0, OPENS_CLOSE_UP, 4},   {3, 3, 1, OPENS_CLOSE_UP, 26},
        {2, 1, 0, OPENS_MINI_GAME, 14}, {2, 1, 2, OPENS_NOTHING, 0},    {2, 4, 0, OPENS_MINI_GAME, 57},
        {2, 4, 1, OPENS_NOTHING, 0},    {7, 2, 3, OPENS_HOG_SCENE, 68}, {0, 2, 0, OPENS_NOTHING, 0},
        {8, 0, 0, OPENS_NOTHING, 0},    {-1, 0, 0, OPENS_NOTHING, 0},
    };
    for (const Case& c : cases) {
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(c.chapter, c.location, c.hotspot);
        EXPECT_EQ(opening.kind, c.kind) << c.chapter << c.location << c.hotspot;
        EXPECT_EQ(opening.number, c.number) << c.chapter << c.location << c.hotspot;
    }
}

TEST(Sub_Scene_Openings, TheZoomStepCountEndsPastTheCentreOrAfterAThousandSteps)
{
    struct Case
    {
        Motion_Frame frame;
        float start_x, start_y;
        int steps;
    };
    const Case cases[] = {
        {{0.01f, 100, false}, 500, 370, 1},  // already within 15 px
        {{0.01f, 100, false}, 112, 84, 64},  // 6 px and 4.5 px a step until within 15 px on the shorter axis
        {{0.5f, 100, false}, 112, 84, 2},    // the second step carries it past the centre
        {{0.0f, 100, false}, 112, 84, 1000}, // no step moves it
        {{0.01f, 0, false}, 500, 370, 1},    // no frame rate measured yet: read as 100
    };
    for (const Case& c : cases) {
        float ratio_x, ratio_y;
        // Fills ratio_x and ratio_y from the start and the centre (512, 384); Zoom_Step_Count uses
        // them to share each step between the axes.
        Axis_Ratios(c.start_x, 512, c.start_y, 384, ratio_x, ratio_y);
        EXPECT_EQ(Zoom_Step_Count(c.frame, c.start_x, c.start_y, 512, 384, ratio_x, ratio_y), c.steps)
            << c.frame.delta_time << " " << c.start_x;
    }
}

// Adds nothing to Sub_Scene_Test; it only groups the opening tests.
class Opening_Test : public Sub_Scene_Test
{
};

TEST_F(Opening_Test, MiniGamesOpenUnsolvedWithSoundAndHelpAndKeepTheFireworkCentreInTheFirstChapters)
{
    Start(0, 0);
    // Stale state is seeded so the checks below show what opening a mini-game resets and what it
    // keeps.
    celebration().centre_x = 100;
    celebration().centre_y = 200;
    celebration().timer = 0;
    frame().solved = true;
    frame().result_fade = 0.5f;
    ASSERT_TRUE(game().Open_Mini_Game(1));
    EXPECT_EQ(game().sub_scene, 1);
    EXPECT_TRUE(frame().open);
    EXPECT_FALSE(frame().solved);
    EXPECT_FALSE(frame().skip_all);
    EXPECT_TRUE(frame().help_page);
    EXPECT_FALSE(frame().hog_band);
    // Opening a mini-game keeps the previous result fade.
    EXPECT_EQ(frame().result_fade, 0.5f) << "only close-ups reset it";
    EXPECT_EQ(Plays("mini_start"), 1);
    // The celebration timer restarts, while the centre stays put in chapter index 0.
    EXPECT_EQ(celebration().timer, CELEBRATION_SECONDS);
    EXPECT_EQ(celebration().centre_x, 100);
    EXPECT_EQ(celebration().centre_y, 200);
    EXPECT_NE(celebration().firework->GetAge(), -2.0f) << "fired";
}

TEST_F(Opening_Test, SubScenesOfAnotherChapterDoNotOpen)
{
    Start(0, 0);
    // Mini-game 6 opens from chapter index 1, as a later test shows; 45 is one of the numbers no
    // row opens.
    EXPECT_FALSE(game().Open_Mini_Game(6));
    EXPECT_FALSE(game().Open_Close_Up(9));
    EXPECT_FALSE(game().Open_Mini_Game(45));
    // Open routes 26 through the dialogue opening, which refuses outside chapter index 3.
    EXPECT_FALSE(Open(26)) << "the dialogue's close-up belongs to chapter index 3";
    EXPECT_EQ(game().sub_scene, 0);
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(Plays("mini_start"), 0);
}

TEST_F(Opening_Test, TheHiddenObjectSceneOpensWithAFullBarAndNoBorder)
{
    Start(0, 1);
    // Recorded before opening, so the check shows that this opening plays no sound at all.
    const size_t sounds = engine->Sound_Calls().size();
    ASSERT_TRUE(Open(SUB_SCENE_HOG));
    EXPECT_EQ(game().sub_scene, SUB_SCENE_HOG);
    EXPECT_TRUE(frame().open);
    EXPECT_FALSE(frame().solved);
    EXPECT_TRUE(frame().skip_all);
    EXPECT_TRUE(frame().hog_band);
    EXPECT_FALSE(frame().help_page);
    EXPECT_EQ(celebration().timer, CELEBRATION_SECONDS);
    EXPECT_EQ(engine->Sound_Calls().size(), sounds);
}

TEST_F(Opening_Test, MiniGame6ShowsEveryPieceNotYetClearedForFiveSeconds)
{
    Start(1, 0);
    // Piece 3 is cleared, so its timer keeps its 0.5; piece 7's 1.0 is overwritten like every
    // other uncleared piece.
    game().sub_scenes->pairs_memory.Mg6_Cleared[3] = true;
    game().sub_scenes->pairs_memory.Mg6_Show_Timer[3] = 0.5f;
    game().sub_scenes->pairs_memory.Mg6_Show_Timer[7] = 1.0f;
    ASSERT_TRUE(Open(6));
    for (int i = 0; i < MG6_PIECE_COUNT; ++i)
        EXPECT_EQ(game().sub_scenes->pairs_memory.Mg6_Show_Timer[i], i == 3 ? 0.5f : 5.0f) << i;
}

// At 100 frames per second the zoom start lies within 15 px of the centre: one counted step.
TEST_F(Opening_Test, TheResultFadeSpeedComesFromTheCountedZoomStepsOrIsFixed)
{
    Start(0, 2);
    // A 0.01 s frame is read as 100 frames per second.
    game_globals.frame_delta_time = 0.01f;
    ASSERT_TRUE(game().Open_Close_Up(3));
    EXPECT_FLOAT_EQ(frame().result_fade_speed, 1.0f);
    // Close-up 3 starts at (500, 370), 12 and 14 px from the centre, so the zoom already lies
    // within 15 px.
    EXPECT_EQ(frame().zoom_start_x, 500);
    EXPECT_EQ(frame().zoom_start_y, 370);
    EXPECT_EQ(frame().zoom_target_x, 512);
    EXPECT_EQ(frame().zoom_target_y, 384);
    EXPECT_EQ(frame().zoom_speed, 1.0f);
    frame().open = false;

    Start(0, 3);
    struct Case
    {
        float delta_time;
        float speed; // of the counted rule
    };
    // Each case counts one step, so the speed is 1 / (1.5 × step time); a zero step time is read
    // as 0.001 s, giving about 666.7.
    const Case cases[] = {
        {0.01f, 1.0f / (1.5f * 0.01f)}, // one step
        {0.2f, 1.0f / (1.5f * 0.2f)},   // a long frame: one step past the centre
        {0.0f, 1.0f / (1.5f * 0.001f)}, // no time: read as a thousandth of a second
    };
    for (const Case& c : cases) {
        game_globals.frame_delta_time = c.delta_time;
        ASSERT_TRUE(game().Open_Close_Up(4));
        // Tolerance is relative, a ten-thousandth of the expected speed.
        EXPECT_NEAR(frame().result_fade_speed, c.speed, c.speed * 1e-4) << c.delta_time;
        EXPECT_EQ(frame().result_fade, 0.0f);
        // Every reopening starts close-up 4's zoom at x 500 with the result fade at 0.
        EXPECT_EQ(frame().zoom_x, 500);
    }
}

TEST_F(Opening_Test, FromChapterIndex4OnMiniGamesMoveTheFireworkCentreToTheirRewardPoint)
{
    Start(3, 1);
    celebration().centre_x = 100;
    // Chapter index 3 is the first whose mini-games have centre_at_reward set.
    ASSERT_TRUE(game().Open_Mini_Game(58));
    const hgeVector reward = game().Sub_Scene_Reward_Point(58);
    EXPECT_EQ(celebration().centre_x, reward.x);
    EXPECT_EQ(celebration().centre_y, reward.y);
    EXPECT_EQ(reward.x, 453) << "the clothes' reward point";
    EXPECT_EQ(reward.y, 583);
}

TEST_F(Opening_Test, ADialoguePageOfChapterIndex3OpensCloseUp26FromBesideTheBox)
{
    Start(3, 3);
    // Seeded values, checked at the end to show what this opening leaves alone.
    frame().zoom_speed = 3;
    frame().result_fade_speed = 7;
    celebration().timer = 1.5f;
    frame().result_fade = 0.4f;
    ASSERT_TRUE(Open(26));
    EXPECT_EQ(game().sub_scene, 26);
    EXPECT_TRUE(frame().open);
    // It opens already marked solved, with the zoom running from beside the dialogue box.
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(frame().zooming);
    EXPECT_EQ(frame().zoom_start_x, 200);
    EXPECT_EQ(frame().zoom_start_y, 447);
    EXPECT_EQ(frame().zoom_x, 200);
    EXPECT_EQ(frame().zoom_y, 447);
    EXPECT_EQ(frame().zoom_target_x, 512);
    EXPECT_EQ(frame().zoom_target_y, 384);
    EXPECT_EQ(frame().result_fade, 0.0f);
    // The firework centre lies 100 px left of and above the zoom target (512, 384).
    EXPECT_EQ(celebration().centre_x, 412);
    EXPECT_EQ(celebration().centre_y, 284);
    // Its speeds, the celebration timer and the firework keep their state.
    EXPECT_EQ(frame().zoom_speed, 3);
    EXPECT_EQ(frame().result_fade_speed, 7);
    EXPECT_EQ(celebration().timer, 1.5f);
    // Unlike hotspot openings, the dialogue opening leaves input_consumed clear.
    EXPECT_FALSE(game_globals.input_consumed);
}

} // namespace
