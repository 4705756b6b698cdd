// Every sub-scene of chapters 4 to 6 on the sample data set, opened by its hotspot, played to its
// reward and left: once the game object is gone, the engine holds no texture, effect, stream, channel,
// loaded resource or reference more than before it was built. The test command runs this under the
// address, undefined-behaviour and leak sanitizers.
#include "sub_scenes/sub_scene_openings.h"
#include "sub_scenes/sub_scene_params.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// Long enough for the slowest way to a reward: the arrow chain's skip runs a chain of 76 legs, its
// finale and the celebration.
const int REWARD_FRAME_LIMIT = 3000;
const int FADE_OUT_FRAMES = 37;

// A sub-scene and the hotspot that opens it, chapter and location counted from 0.
struct Release_Row
{
    int number;
    int chapter, location, hotspot;
};

const Release_Row rows[] = {
    {21, 3, 3, 0}, {22, 3, 2, 0}, {24, 3, 0, 0}, {25, 3, 0, 1}, {26, 3, 3, 1},
};

class Sub_Scene_Release_Test : public Sub_Scene_Test
{
protected:
    void Open_By_Hotspot(const Release_Row& row)
    {
        const Cls_Location& location = game().locations[row.location];
        const Cls_Hotspot& hotspot = location.hotspots[row.hotspot];
        ASSERT_TRUE(hotspot.available);
        // A location that starts with a dialogue box keeps its hotspots from the click; the sample
        // chapters give the box no page that closes it, so the sub-scene opens as the click opens it.
        if (location.dialogue_box.shown) {
            ASSERT_EQ(Sub_Scene_Opening_At(row.chapter, row.location, row.hotspot).number, row.number);
            ASSERT_TRUE(Open(row.number));
        } else {
            Click(hotspot.x, hotspot.y);
        }
        Frame();
        ASSERT_EQ(game().sub_scene, row.number);
    }

    // A mini-game by its skip, a close-up by its script; then the celebration runs out.
    void Bring_To_Reward(const Release_Row& row)
    {
        if (!Find_Sub_Scene_Params(row.number)->Close_Up()) {
            frame().skip_charge = SKIP_SEGMENT_COUNT;
            Frame();
            Click(512, 686);
            Frame();
        }
        ASSERT_GT(
            Frames_Until([&] { return frame().solved && game_globals.celebration_done && celebration().timer <= 0; },
                         REWARD_FRAME_LIMIT),
            0);
    }

    void Take_Reward(const Release_Row& row)
    {
        const hgeVector reward = game().Sub_Scene_Reward_Point(row.number);
        Click(reward.x, reward.y);
        Frame();
        ASSERT_FALSE(frame().open) << "the reward was not taken";
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, FADE_OUT_FRAMES), 0);
    }
};

TEST_F(Sub_Scene_Release_Test, EverySubSceneTakenToItsRewardLeavesNothingBehind)
{
    for (const Release_Row& row : rows) {
        SCOPED_TRACE("sub-scene " + std::to_string(row.number));
        const Engine_Counts before = headless::Live_Counts();
        Start(row.chapter, row.location);
        ASSERT_NO_FATAL_FAILURE(Open_By_Hotspot(row));
        ASSERT_NO_FATAL_FAILURE(Bring_To_Reward(row));
        ASSERT_NO_FATAL_FAILURE(Take_Reward(row));
        End_Game();
        EXPECT_EQ(headless::Live_Counts(), before);
    }
}

} // namespace
