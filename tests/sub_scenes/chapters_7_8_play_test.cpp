// Chapters 7 and 8 of the sample data set played through their sub-scenes in one running game each:
// location after location, reached by their exits, every hotspot of a close-up or a mini-game opens its sub-scene,
// which is played (close-ups) or skipped (mini-games) to its reward; in the end every reward's quest piece is earned
// and task lines 1 to 4 are done.
#include "tests/sub_scenes/chapters_7_8_seam.h"

namespace {

const int TRAVEL_LIMIT = 1000;

// A walk through a chapter's four locations: each step clicks an exit of the location it leaves.
struct Step
{
    int location;
    float exit_x, exit_y;
};
const Step chapter_7_walk[] = {{1, 200, 300}, {0, 500, 720}, {2, 730, 300}, {3, 570, 250}};
const Step chapter_8_walk[] = {{1, 680, 300}, {0, 500, 720}, {2, 450, 280}, {3, 880, 300}};

class Chapters_7_8_Play_Test : public Chapters_7_8_Test, public testing::WithParamInterface<int>
{
protected:
    // Clicks the exit until the location has been left (the quest panel holds the exits while it
    // shows), and runs frames until the next location has faded in.
    void Walk(const Step& step)
    {
        for (int n = 0; game().location_index != step.location || game().locations[step.location].fading_in; n++) {
            ASSERT_LT(n, TRAVEL_LIMIT) << "to location " << step.location;
            if (game().location_index != step.location && !game().locations[game().location_index].fading_out)
                Click(step.exit_x, step.exit_y);
            Frame();
        }
    }

    // The sub-scenes of the current location not played yet, one after the other.
    void Play_Location(int chapter, std::vector<int>& pieces)
    {
        for (const Chapters_7_8_Sub_Scene& sub_scene : chapters_7_8_sub_scenes) {
            if (sub_scene.chapter != chapter || sub_scene.location != game().location_index) continue;
            if (game().locations[sub_scene.location].hotspots[sub_scene.hotspot].solved) continue;
            SCOPED_TRACE("sub-scene " + std::to_string(sub_scene.number));
            Click_Hotspot(sub_scene.number);
            Play_To_Reward(sub_scene.number);
            pieces.push_back(sub_scene.quest_piece);
        }
    }

    // Brings the open sub-scene to its reward and takes it with a click, which also ends the
    // celebration.
    void Play_To_Reward(int number)
    {
        if (Find_Close_Up(number)) {
            Wait_For_Zoom();
            Play_Close_Up_Script(number);
        } else {
            Close_Help();
            Click_Skip();
            ASSERT_GT(Frames_Until([&] { return frame().solved; }, 500), 0) << number;
        }
        const hgeVector reward = game().Sub_Scene_Reward_Point(number);
        Click(reward.x, reward.y);
        Frame();
        ASSERT_FALSE(frame().open) << number << ": the reward is taken";
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0) << number;
        // An earned piece of the first collection hangs on the pointer until a click lets it go.
        for (const Cls_Quest_Piece& piece : game().quest_collections.first_pieces) {
            if (!piece.obtained || piece.released) continue;
            Click(reward.x, reward.y);
            Frame();
        }
    }
};

TEST_P(Chapters_7_8_Play_Test, EveryHotspotOpensItsSubSceneAndTheirRewardsCompleteLines1To4)
{
    const int chapter = GetParam();
    Start(chapter, 0);
    std::vector<int> pieces;
    Play_Location(chapter, pieces);
    for (const Step& step : chapter == CHAPTER_7_INDEX ? chapter_7_walk : chapter_8_walk) {
        Walk(step);
        Play_Location(chapter, pieces);
    }
    EXPECT_EQ(pieces.size(), chapter == CHAPTER_7_INDEX ? 8u : 6u);
    for (int k : pieces) EXPECT_TRUE(Quest_Piece_Obtained(k)) << "quest piece " << k;
    for (int line = 1; line <= 4; line++) EXPECT_TRUE(game().task_panel.lines[line].done) << "task line " << line;
    for (int l = 0; l < game().location_count; l++)
        for (int h = 0; h < game().locations[l].hotspot_count; h++)
            EXPECT_FALSE(game().locations[l].hotspots[h].available) << "location " << l << ", hotspot " << h;
}

INSTANTIATE_TEST_SUITE_P(Chapters7And8, Chapters_7_8_Play_Test, testing::Values(CHAPTER_7_INDEX, CHAPTER_8_INDEX));

} // namespace
