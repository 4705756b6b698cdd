#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/game/game_test.h"

namespace {

using Exit_Sparkles_Test = Game_Test;

// The frames (of 0.01 s) at which a zone's burst begins: its timer has just run below zero.
struct Burst_Starts
{
    std::vector<int> zone_1, zone_2;
};

Burst_Starts Run_Sparkles(Cls_Game& game, int frames)
{
    Burst_Starts starts;
    const Cls_Location_Exits& exits = game.locations[game.location_index].exits;
    for (int frame = 1; frame <= frames; ++frame) {
        const bool was_1 = exits.burst_timer_1 < 0, was_2 = exits.burst_timer_2 < 0;
        game_globals.frame_delta_time = 0.01f;
        game.Update_Location_Exits();
        if (!was_1 && exits.burst_timer_1 < 0) starts.zone_1.push_back(frame);
        if (!was_2 && exits.burst_timer_2 < 0) starts.zone_2.push_back(frame);
    }
    return starts;
}

// Both zones burst for 3.5 s out of every 10.5 s; zone 2 starts 7 s after zone 1.
TEST_F(Exit_Sparkles_Test, BothZonesBurstEveryTenAndAHalfSeconds)
{
    auto game = Make_Chapter("<sc>2<end>");
    game->location_index = 1; // chapter 1's second location has both exit zones
    const Burst_Starts starts = Run_Sparkles(*game, 4000);

    const std::vector<int> expected_1 = {700, 1750, 2800, 3850}, expected_2 = {1400, 2450, 3500};
    ASSERT_EQ(starts.zone_1.size(), expected_1.size());
    ASSERT_EQ(starts.zone_2.size(), expected_2.size());
    // Hundredths added up in single precision may end a timer one frame early or late.
    for (size_t i = 0; i < expected_1.size(); ++i) EXPECT_LE(std::abs(starts.zone_1[i] - expected_1[i]), 1) << i;
    for (size_t i = 0; i < expected_2.size(); ++i) EXPECT_LE(std::abs(starts.zone_2[i] - expected_2[i]), 1) << i;
}

} // namespace
