// Sub-scene 27 played in a running game: chapter 5's chapel, its second hotspot. Clicks flip toggles
// with their links, the cover fades once all are on, and the reward is offered two seconds later.
#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

const int FON = 26, ATLAS = 25;
const Box FACE = {0, 0, 80, 80}, COVER = {0, 120, 270, 290};
const float REWARD_X = 512, REWARD_Y = 400;

class Toggle_Links_Play_Test : public Chapter_5_Test
{
protected:
    Cls_Toggle_Links& block() const { return game().sub_scenes->toggle_links; }
};

// Six clicks finish the puzzle in the next update; it is solved no earlier than two seconds later. The
// click in the reward box in that first solved update finds no box yet and is ignored; the next one
// cuts the celebration short and takes the reward.
TEST_F(Toggle_Links_Play_Test, SixClicksFinishAndTheRewardFollowsTwoSecondsLater)
{
    Start_And_Open(27);
    EXPECT_EQ(block().Mg27_Background->GetTexture(), game().textures[FON]);
    EXPECT_EQ(block().Mg27_Reward->GetTexture(), game().textures[ATLAS]);
    Click_Toggles({11, 8, 7, 5, 2, 1});
    EXPECT_EQ(Plays("2_2_skrejet"), 6);
    EXPECT_TRUE(Mg27_All_On(block()));
    EXPECT_FALSE(block().Mg27_Finished) << "found by the next update";
    Frame();
    ASSERT_TRUE(block().Mg27_Finished);
    Click_Toggles({0});
    EXPECT_EQ(Plays("2_2_skrejet"), 6) << "no more flips";
    EXPECT_TRUE(Mg27_All_On(block()));

    while (block().Mg27_Solve_Timer + game_globals.frame_delta_time < 2.0f) Frame();
    EXPECT_FALSE(frame().solved);
    Click_Frame(REWARD_X, REWARD_Y);
    ASSERT_TRUE(frame().solved);
    EXPECT_GE(block().Mg27_Solve_Timer, 2.0f);
    EXPECT_FALSE(game().quest_collections.second_pieces[4].obtained) << "the first solved update has no box";
    EXPECT_GT(celebration().timer, 3.9f);
    Click_Frame(REWARD_X, REWARD_Y);
    EXPECT_TRUE(game().quest_collections.second_pieces[4].obtained);
    EXPECT_TRUE(game().task_panel.lines[5].done);
    EXPECT_TRUE(game().locations[4].hotspots[1].solved);
}

// The skip turns every toggle on in its update and finishes the puzzle there: the toggles that were
// off fire their sparks as they start turning, and the cover fades away in 37 frames.
TEST_F(Toggle_Links_Play_Test, TheSkipTurnsAllOnFiresTheSparksOfTheOffTogglesAndFadesTheCover)
{
    Start_And_Open(27);
    Frames(40);
    std::vector<bool> was_on;
    for (const Cls_Mg27_Toggle& toggle : block().Mg27_Toggles) was_on.push_back(toggle.On);
    Skip();
    EXPECT_TRUE(block().Mg27_Skip);
    EXPECT_TRUE(block().Mg27_Finished);
    for (int i = 0; i < MG27_TOGGLE_COUNT; ++i) {
        const Cls_Mg27_Toggle& toggle = block().Mg27_Toggles[i];
        EXPECT_TRUE(toggle.On);
        EXPECT_EQ(toggle.Sparks_On->GetAge() >= 0, !was_on[i]) << "toggle " << i;
        EXPECT_EQ(toggle.Sparks_Off->GetAge(), -2.0f) << "toggle " << i;
    }
    Frames(35);
    EXPECT_GT(block().Mg27_Cover->GetColor(), 0u);
    EXPECT_EQ(Quads_From(ATLAS, COVER).size(), 1u);
    Frame();
    EXPECT_EQ(block().Mg27_Cover->GetColor(), 0u);
}

// The toggle under the mouse lights its face and the faces of the toggles it flips, and no other.
TEST_F(Toggle_Links_Play_Test, TheHoverLightsTheFacesOfTheToggleAndItsLinks)
{
    Start_And_Open(27);
    Frames(40);
    Point(Mg27_Toggle_Params[6].x, Mg27_Toggle_Params[6].y);
    Frame();
    const std::vector<hgeQuad> faces = Quads_From(ATLAS, FACE);
    ASSERT_EQ(faces.size(), size_t(MG27_TOGGLE_COUNT));
    for (int i = 0; i < MG27_TOGGLE_COUNT; ++i) {
        const bool lit = i == 6 || i == 11;
        EXPECT_FLOAT_EQ(Quad_Centre_X(faces[i]), Mg27_Toggle_Params[i].x);
        EXPECT_EQ(faces[i].v[0].col, lit ? 0xFF005F00u : 0xFF000000u) << "toggle " << i;
    }
}

} // namespace
