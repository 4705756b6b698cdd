// Chapter 5 of the sample data set played through its hotspots, location after location: each of its
// ten hotspots opens its sub-scene, and the toggles, the lock, the mosaic, the pieces and decoys and
// close-ups 30 to 32 are played to their rewards, which earn their quest pieces, strike their task
// lines and mark their hotspots.
#include "tests/sub_scenes/chapter_5_seam.h"

namespace {

class Chapter_5_Play_Test : public Chapter_5_Test
{
protected:
    // Opens the hotspot's sub-scene, plays it and takes its reward.
    template <typename Play> void Play_To_Reward(int hotspot, int number, Play play)
    {
        SCOPED_TRACE("sub-scene " + std::to_string(number));
        Open_Hotspot(hotspot);
        ASSERT_EQ(game().sub_scene, number);
        play();
        EXPECT_TRUE(Take_Reward(number));
        Leave_Sub_Scene();
    }

    void Expect_Opens(int hotspot, int number)
    {
        Open_Hotspot(hotspot);
        EXPECT_EQ(game().sub_scene, number);
    }

    void Expect_Earned(const std::vector<int>& pieces, const std::vector<int>& lines,
                       const std::vector<int>& hotspots) const
    {
        const Earned_Rewards earned = What_Is_Earned();
        EXPECT_EQ(earned.pieces, pieces);
        EXPECT_EQ(earned.lines, lines);
        EXPECT_EQ(earned.hotspots, hotspots);
    }
};

TEST_F(Chapter_5_Play_Test, EveryHotspotOpensItsSubSceneAndTheBuiltOnesArePlayedToTheirRewards)
{
    // The orchard gate: the pieces and decoys, then the offerings.
    Start_Location(0);
    Play_To_Reward(3, 53, [&] { Set_Pieces(); });
    Expect_Earned({20}, {1}, {3});
    Expect_Opens(2, 62);

    // The clock room: the stuck part, then the lock.
    Start_Location(1);
    Play_To_Reward(0, 30, [&] {
        ASSERT_GT(Frames_Until([&] { return frame().result_fade == 1.0f && !frame().zooming; }, 300), 0);
        Strike(game().sub_scenes->close_ups_30_32.Cu30_Swing, 681, 127);
    });
    Play_To_Reward(1, 28, [&] {
        Set_Wheels();
        Turn_Dial(6 * 360 + 240);
    });
    Expect_Earned({11, 21}, {2}, {10, 11});

    // The glasshouse: the cross-fade, then the tiling.
    Start_Location(2);
    Play_To_Reward(0, 31, [] {});
    Expect_Earned({12}, {3}, {20});
    Expect_Opens(1, 63);

    // The cellar stair: the seal struck three times, then the blocks.
    Start_Location(3);
    Play_To_Reward(0, 32, [&] {
        ASSERT_GT(Frames_Until([&] { return frame().result_fade == 1.0f && !frame().zooming; }, 300), 0);
        for (int strike = 0; strike < 3; ++strike) Strike(game().sub_scenes->close_ups_30_32.Cu32_Swing, 570, 460);
    });
    Expect_Earned({13}, {4}, {30});
    Expect_Opens(1, 55);

    // The chapel: the mosaic, then the toggles.
    Start_Location(4);
    Play_To_Reward(0, 29, [&] { Set_Mosaic(); });
    Play_To_Reward(1, 27, [&] { Click_Toggles({1, 2, 5, 7, 8, 11}); });
    Expect_Earned({14, 24}, {5}, {40, 41});
}

} // namespace
