// The five mini-games that no chapter builds, side by side: each opens only once built, with its help
// page, close rule and reward point; each runs to its end where its writes name nothing or the bar is
// full; and a flight cut short by one long frame still arrives.
#include <cmath>
#include <functional>

#include "platform/files.h"
#include "tests/sub_scenes/unbuilt_mini_games.h"

namespace {

const int CHAPTER_7 = 6; // its sample chapter has five help pages

class Unbuilt_Test : public Unbuilt_Mini_Game_Test
{
};

// Each case runs in the same started game one after another, so the block is built, opened,
// checked and closed before the next case opens.
TEST_F(Unbuilt_Test, EachOpensOnlyOnceBuiltWithItsHelpPageCloseRuleAndRewardPoint)
{
    struct Case
    {
        int number;
        int help_page;
        float reward_x, reward_y;
        std::function<bool&(Cls_Game&)> solved_flag; // null: none the close button reads
        // Whether Close_Permitted allows closing before the puzzle is solved; for 45 it does not.
        bool closes_unsolved;
    };
    const Case cases[] = {
        {45, 0, 512, 384, nullptr, false},
        {46, 1, 520, 418, [](Cls_Game& g) -> bool& { return g.sub_scenes->stacked_pairs.Mg46_Puzzle_Solved; }, true},
        {47, 2, 486, 352, [](Cls_Game& g) -> bool& { return g.sub_scenes->three_pans.Mg47_Puzzle_Solved; }, true},
        {48, 3, 554, 541, [](Cls_Game& g) -> bool& { return g.sub_scenes->unlock_chain.Mg48_Puzzle_Solved; }, true},
        {49, 4, 452, 543, nullptr, true},
    };
    // All five games open within this one game session, so per-sound play counts add up across the
    // cases.
    Start(CHAPTER_7, 0);
    for (const Case& c : cases) {
        // Open_Mini_Game refuses a game whose block has not yet been built; Set_Up_And_Open builds
        // it and then opens.
        EXPECT_FALSE(game().Open_Mini_Game(c.number)) << c.number << " opens before it is built";
        ASSERT_TRUE(Set_Up_And_Open(c.number));
        EXPECT_EQ(game().sub_scene, c.number);
        // The count is cumulative: 45 brings it to 1, 46 to 2, and so on to 5 for 49.
        EXPECT_EQ(Plays("mini_start"), c.number - 44);
        // The celebration is centred on the game's reward point, for example (486, 352) for 47.
        EXPECT_EQ(celebration().centre_x, c.reward_x) << c.number;
        EXPECT_EQ(celebration().centre_y, c.reward_y) << c.number;
        Frames(40);
        // After the 40-frame fade-in, exactly one quad from texture 0 uses the game's help-page
        // cell, a 440 by 120 strip at y = 120 × page. For 47 that is y = 240.
        EXPECT_EQ(Quads_From(0, {0, 120 * c.help_page, 440, 120}).size(), 1u) << c.number << "'s help page";
        EXPECT_EQ(game().Close_Permitted(c.number), c.closes_unsolved) << c.number;
        if (c.solved_flag) {
            // The flag is reached through a reference-returning function, so writing it changes
            // the live block and Close_Permitted reads the new value.
            c.solved_flag(game()) = true;
            EXPECT_FALSE(game().Close_Permitted(c.number)) << c.number << " solved";
            // Restored so the game is closed in its unsolved state.
            c.solved_flag(game()) = false;
        }
        // Clearing open asks the frame to close. The wait of up to 100 frames lets sub_scene
        // return to 0 before the next case starts.
        frame().open = false;
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 100), 0);
    }
}

struct End_Case
{
    int number;
    bool records; // the location holds the hotspots, objects and uses the rewards name
};

class Unbuilt_End_Test : public Unbuilt_Mini_Game_Test, public testing::WithParamInterface<End_Case>
{
};

// Skipped, each celebrates and ends: 46 and 49 by their reward's click, the others by themselves.
TEST_P(Unbuilt_End_Test, RunsToItsEndWithAFullBarAndWritesNothingItsIndexesDoNotName)
{
    // A case whose records flag is false runs on the bare location, so the rewards' indexes name
    // nothing there.
    const End_Case c = GetParam();
    Start_Written(UNBUILT_CHAPTER, 0, {c.records ? HAND_OVER_LOCATION : BARE_LOCATION});
    Cls_Inventory_Bar& bar = game().inventory_bar;
    // The first slots hold real items (uses of object 1 that no reward names), the rest nothing.
    for (int use = 0; use < 4 && c.records; ++use) ASSERT_TRUE(game().Append_To_Inventory_Bar(0, 1, use));
    // The count is forced to full whether or not the slots were filled, so every case ends against
    // a full bar.
    bar.item_count = INVENTORY_SLOT_COUNT;
    Open_Here(c.number);
    Skip();
    // 46 and 49 wait for the solve and the celebration and then need a click on the reward point;
    // the others close without one.
    const bool reward_click = c.number == 46 || c.number == 49;
    if (reward_click) {
        ASSERT_GT(Frames_Until([&] { return frame().solved; }, 600), 0);
        ASSERT_TRUE(Celebrate());
        const hgeVector reward = game().Sub_Scene_Reward_Point(c.number);
        Click_Frame(reward.x, reward.y);
    }
    // The 1200-frame limit covers the skip's animations, the celebration and any reward flight.
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 1200), 0) << c.number << " never ended";
    // The count stays at the slot count, so no reward is appended past a full bar.
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    // Only 45 with the written location moves the script to its second stage, the way out.
    EXPECT_EQ(game().locations[0].stage_index, c.records && c.number == 45 ? 1 : 0);
    // On the bare location there are no objects or hotspots to check.
    if (!c.records) return;
    const Cls_Location& here = game().locations[0];
    // Use 3 of object 0 is marked obtained only by 48, and use 6 of object 1 only by 47, even
    // though the bar is full.
    EXPECT_EQ(here.objects[0].uses[3].obtained, c.number == 48) << "a full bar keeps the reward waiting";
    EXPECT_EQ(here.objects[1].uses[6].obtained, c.number == 47);
    // The hotspot each game solves: 45 solves 1, 46 solves 3, 47 solves 2, 48 solves 0; the final
    // 2 is for 49.
    const int hotspot = c.number == 45 ? 1 : c.number == 46 ? 3 : c.number == 47 ? 2 : c.number == 48 ? 0 : 2;
    EXPECT_TRUE(here.hotspots[hotspot].solved) << c.number;
}

// Eight cases: each game on the bare location, plus 45, 47 and 48 on the written one. The names
// read like "47_Named" or "49_Bare".
INSTANTIATE_TEST_SUITE_P(Mini_Games, Unbuilt_End_Test,
                         testing::Values(End_Case{45, false}, End_Case{46, false}, End_Case{47, false},
                                         End_Case{48, false}, End_Case{49, false}, End_Case{45, true},
                                         End_Case{47, true}, End_Case{48, true}),
                         [](const testing::TestParamInfo<End_Case>& info) {
                             return std::to_string(info.param.number) + (info.param.records ? "_Named" : "_Bare");
                         });

struct Full_Bar_Case
{
    int number;
    int object, use; // the reward
};

class Full_Bar_Test : public Unbuilt_Mini_Game_Test, public testing::WithParamInterface<Full_Bar_Case>
{
};

// With the bar full of items, the reward is obtained all the same: a save writes it so, and it takes the
// slot that a used item frees.
TEST_P(Full_Bar_Test, TheRewardIsObtainedAndTakesTheSlotAUsedItemFrees)
{
    const Full_Bar_Case c = GetParam();
    Start_Written(UNBUILT_CHAPTER, 0, {HAND_OVER_LOCATION});
    Cls_Inventory_Bar& bar = game().inventory_bar;
    Cls_Location& here = game().locations[0];
    // The location's two objects have 4 and 7 uses. Leaving out the reward appends the other ten,
    // which the next assertion requires to fill every slot.
    for (int object = 0; object < 2; ++object)
        for (int use = 0; use < here.objects[object].use_count; ++use)
            if (object != c.object || use != c.use) {
                ASSERT_TRUE(game().Append_To_Inventory_Bar(0, object, use));
            }
    ASSERT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    Open_Here(c.number);
    Skip();
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 1200), 0);

    const Cls_Object_Use& reward = here.objects[c.object].uses[c.use];
    EXPECT_TRUE(reward.obtained);
    // The reward is obtained but not bound to a hotspot, so it is an ordinary item waiting for a
    // slot.
    EXPECT_FALSE(reward.hotspot_bound);
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    game().Save_Profile();
    std::string saved;
    ASSERT_TRUE(Read_Whole_File(game().profile_paths[game().profile_slot], &saved));
    // For 47 the tag is "<l0m1s6>01": location 0, object 1, use 6.
    const std::string tag = "<l0m" + std::to_string(c.object) + "s" + std::to_string(c.use) + ">01";
    EXPECT_NE(saved.find(tag), std::string::npos) << saved;

    // Marking the item in slot 0 done frees a slot. Within 10 frames the waiting reward takes the
    // last slot, index 9, and the count returns to full.
    here.objects[bar.slot_object[0]].uses[bar.slot_use[0]].done = true;
    ASSERT_GT(Frames_Until([&] { return bar.slot_object[9] == c.object && bar.slot_use[9] == c.use; }, 10), 0);
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    // The reward's drawn x matches slot 9's, so it was placed there and not just counted.
    EXPECT_EQ(reward.item_x, bar.slot_x[9]);
}

// The rewards that 47 and 48 give on the written location.
INSTANTIATE_TEST_SUITE_P(Mini_Games, Full_Bar_Test, testing::Values(Full_Bar_Case{47, 1, 6}, Full_Bar_Case{48, 0, 3}),
                         [](const testing::TestParamInfo<Full_Bar_Case>& info) {
                             return std::to_string(info.param.number);
                         });

// A flight home that one long frame carries past its target ends on it.
TEST_F(Unbuilt_Test, AFlightHomeCutShortByOneLongFrameStillArrives)
{
    struct Case
    {
        int number;
        // The point clicked to take the item up, which need not equal its home. For 48, the
        // pick-up is (729, 435) and the home is (728, 437).
        hgeVector pick_up;
        std::function<bool(Cls_Game&)> flying;
        std::function<hgeVector(Cls_Game&)> point, home;
    };
    const Case cases[] = {
        {48, hgeVector(729, 435), [](Cls_Game& g) { return g.sub_scenes->unlock_chain.Mg48_Pieces[0].Flying_Back; },
         [](Cls_Game& g) {
             return hgeVector(g.sub_scenes->unlock_chain.Mg48_Pieces[0].Current_X,
                              g.sub_scenes->unlock_chain.Mg48_Pieces[0].Current_Y);
         },
         [](Cls_Game&) { return hgeVector(728, 437); }},
        {47, hgeVector(584, 510), [](Cls_Game& g) { return g.sub_scenes->three_pans.Mg47_Weights[5].Flying; },
         [](Cls_Game& g) {
             return hgeVector(g.sub_scenes->three_pans.Mg47_Weights[5].Current_X,
                              g.sub_scenes->three_pans.Mg47_Weights[5].Current_Y);
         },
         [](Cls_Game&) { return hgeVector(584, 510); }},
        {45, hgeVector(244, 555), [](Cls_Game& g) { return g.sub_scenes->fill_to_mark.Mg45_Items[0].Flying_Back; },
         [](Cls_Game& g) {
             return hgeVector(g.sub_scenes->fill_to_mark.Mg45_Items[0].Current_X,
                              g.sub_scenes->fill_to_mark.Mg45_Items[0].Current_Y);
         },
         [](Cls_Game&) { return hgeVector(244, 555); }},
    };
    Start(UNBUILT_CHAPTER, UNBUILT_LOCATION);
    for (const Case& c : cases) {
        Open_Here(c.number);
        Click_Frame(c.pick_up.x, c.pick_up.y);
        // Dropping at (950, 160), away from any target, sends the item flying home.
        Click_Frame(950, 160);
        ASSERT_TRUE(c.flying(game())) << c.number;
        const hgeVector home = c.home(game());
        // The flight must first come within 150 px of home in x...
        ASSERT_GT(Frames_Until([&] { return std::fabs(c.point(game()).x - home.x) < 150; }, 100), 0);
        // ...yet stay more than 30 px away, so the single 0.2 s step below overshoots instead of
        // ending normally.
        ASSERT_GT(std::fabs(c.point(game()).x - home.x), 30) << c.number;
        Sub_Scene_Step(0.2f);
        Frame();
        // After the long step and one frame, the item has stopped flying and sits exactly on its
        // home point, not past it.
        EXPECT_FALSE(c.flying(game())) << c.number;
        EXPECT_EQ(c.point(game()).x, home.x) << c.number;
        EXPECT_EQ(c.point(game()).y, home.y) << c.number;
        frame().open = false;
        ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 100), 0);
    }
}

} // namespace
