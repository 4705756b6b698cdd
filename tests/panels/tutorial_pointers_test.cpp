/*
 * Drives the tutorial pointers of the first two chapters through the pause-panel fixture. Each
 * test builds a game with Chapter_In and sets the flags the rules read on panels, objects, uses
 * and click-task items. It then runs Update or Frame and checks which pointer indices are marked
 * shown, or where arrows are drawn. Shown reports indices in ascending order, and Arrows reduces a
 * drawn frame to quad centres. Frame also re-evaluates the rules, as the sub-scene case shows.
 */
#include "tests/panels/pause_panels_test.h"

namespace {

class Tutorial_Pointers_Test : public Pause_Panels_Test
{
protected:
    // The chapter in the location, its fade over, the first location at its click task; object 0
    // of every location has five uses and the first location a hotspot and the ten click-task items.
    std::unique_ptr<Cls_Game> Chapter_In(int chapter, int location)
    {
        auto game = Make_Chapter(chapter, "3");
        for (int l = 0; l < game->location_count; ++l) {
            Cls_Location& place = game->locations[l];
            place.fading_in = false;
            // Every location gets one object with five uses, so Object() and the uses[2] written
            // by the chapter-two tests stay in bounds.
            place.objects = std::make_unique<Cls_Location_Object[]>(1);
            place.object_count = 1;
            place.objects[0].uses = std::make_unique<Cls_Object_Use[]>(5);
            place.objects[0].use_count = 5;
        }
        // Only location 0 gets the hotspot and the ten items, so tests that touch hotspots[0] or
        // click_task_items[0..9] must read location 0.
        Cls_Location& first = game->locations[0];
        first.hotspots = std::make_unique<Cls_Hotspot[]>(1);
        first.hotspot_count = 1;
        first.click_task_items = std::make_unique<Cls_Click_Task_Item[]>(10);
        first.click_task_item_count = 10;
        // The index is set last and is only a field, so a test can move to another location later
        // without rebuilding the game.
        game->location_index = location;
        return game;
    }

    // Always object 0 of the given location, the only object Chapter_In makes.
    static Cls_Location_Object& Object(Cls_Game& game, int location) { return game.locations[location].objects[0]; }

    // Collects the indices whose shown flag is set, in ascending order, so an expectation such as
    // {0, 1} must be sorted and an empty vector means no pointer is up.
    static std::vector<int> Shown(const Cls_Game& game)
    {
        std::vector<int> shown;
        for (int i = 0; i < TUTORIAL_POINTER_COUNT; ++i)
            if (game.tutorial_pointers[i].shown) shown.push_back(i);
        return shown;
    }

    // The arrows a frame drew, by their centres.
    static std::vector<hgeVector> Arrows(const std::vector<Drawn>& drawn)
    {
        std::vector<hgeVector> centres;
        // The centre is the mean of vertices 0 and 2, opposite corners of an HGE quad; corners
        // (10, 20) and (30, 60) give (20, 40).
        for (const hgeQuad& quad : Quads_Cut_At(drawn, 192, 192))
            centres.push_back(hgeVector((quad.v[0].x + quad.v[2].x) / 2, (quad.v[0].y + quad.v[2].y) / 2));
        return centres;
    }
};

// With no item collected, pointers 0 and 1 are both up; collecting item 0 drops pointer 0 and item
// 1 drops pointer 1, each on the next Update.
TEST_F(Tutorial_Pointers_Test, TheFirstTwoPointersWaitForTheirClickTaskItems)
{
    auto game = Chapter_In(0, 0);
    Update(*game);
    EXPECT_EQ(Shown(*game), (std::vector<int>{0, 1}));
    game->locations[0].click_task_items[0].collected = true;
    Update(*game);
    EXPECT_EQ(Shown(*game), (std::vector<int>{1}));
    game->locations[0].click_task_items[1].collected = true;
    Update(*game);
    EXPECT_TRUE(Shown(*game).empty());
}

TEST_F(Tutorial_Pointers_Test, TheFirstChaptersRulesFollowThePanelTheObjectAndItsItem)
{
    // Each row sets the reward panel, the object's flags and its first use, and lists the expected
    // pointers. "reward held" differs from "reward waits" only in held and turns pointer 2 into 3,
    // while "reward moving" shows none. "item in the bar" and "item held away" differ only in
    // use_held, giving 5 or 4, and adding activated to the held case gives 6.
    const struct
    {
        const char* name;
        bool closing, held, moving;
        bool done, hotspot_solved, exploring, once, activated, use_held, use_done;
        std::vector<int> shown;
    } cases[] = {
        {"reward waits", true, false, false, false, true, false, true, false, false, true, {2}},
        {"reward held", true, true, false, false, true, false, true, false, false, true, {3}},
        {"reward moving", true, false, true, false, true, false, true, false, false, true, {}},
        {"object done, hotspot open", false, false, false, true, false, false, true, false, false, true, {4}},
        {"never activated", false, false, false, false, true, true, false, false, false, false, {4}},
        {"item held away", false, false, false, false, true, false, true, false, true, false, {4}},
        {"item in the bar", false, false, false, false, true, false, true, false, false, false, {5}},
        {"item held, object open", false, false, false, false, true, false, true, true, true, false, {6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game per row keeps one row's flags out of the next.
        auto game = Chapter_In(0, 0);
        Cls_Location& location = game->locations[0];
        // All ten items are collected so pointers 0 and 1, which wait on items, stay down and only
        // the rules under test can show anything.
        for (int i = 0; i < 10; ++i) location.click_task_items[i].collected = true;
        // exploring is true only in the "never activated" row; every other row runs stage 0 as a
        // click task.
        location.stage_types[0] = c.exploring ? STAGE_EXPLORATION : STAGE_CLICK_TASK;
        location.stage_index = 0;
        location.click_task_panel.closing = c.closing;
        location.click_task_panel.reward_held = c.held;
        location.click_task_panel.reward_in_flight = c.moving;
        // The reward waits in the bar's first slot unless it is on its way there.
        Cls_Click_Task_Panel& panel = location.click_task_panel;
        panel.reward_target_x = 526, panel.reward_target_y = 733;
        if (!c.moving) panel.reward_x = 526, panel.reward_y = 733;
        location.hotspots[0].solved = c.hotspot_solved;
        Cls_Location_Object& object = Object(*game, 0);
        object.done = c.done;
        object.first_activation = c.once;
        object.activated = c.activated;
        object.uses[0].in_hand = c.use_held;
        object.uses[0].done = c.use_done;
        Update(*game);
        EXPECT_EQ(Shown(*game), c.shown);
    }
}

TEST_F(Tutorial_Pointers_Test, InTheSecondChapterTheObjectsPointersLeadToTheItemAndBack)
{
    // Rows give the current location, the activated flag of location 2's object and the held and
    // obtained flags of its third use. At location 2, activated and not obtained shows 7 and 11;
    // obtaining turns 11 into 8; deactivating turns 7 into 10; holding leaves only 10. From
    // location 0 the object shows 9 until obtained, and location 1 shows nothing.
    const struct
    {
        int location;
        bool activated, held, obtained;
        std::vector<int> shown;
    } cases[] = {
        {2, true, false, false, {7, 11}}, {2, true, false, true, {7, 8}}, {2, false, false, true, {8, 10}},
        {2, false, true, true, {10}},     {0, true, false, false, {9}},   {0, true, false, true, {}},
        {1, true, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto game = Chapter_In(1, c.location);
        Cls_Location_Object& object = Object(*game, 2);
        // first_activation is set in every row, so rows differ only in the listed flags.
        object.first_activation = true;
        object.activated = c.activated;
        object.uses[2].in_hand = c.held;
        object.uses[2].obtained = c.obtained;
        Update(*game);
        EXPECT_EQ(Shown(*game), c.shown);
    }
    // A fresh game in location 3: first_activation on location 1's object alone shows 14; moving
    // to location 1 and activating it shows 12 and 16 instead.
    auto game = Chapter_In(1, 3);
    Object(*game, 1).first_activation = true;
    Update(*game);
    EXPECT_EQ(Shown(*game), (std::vector<int>{14}));
    game->location_index = 1;
    Object(*game, 1).activated = true;
    Update(*game);
    EXPECT_EQ(Shown(*game), (std::vector<int>{12, 16}));
}

TEST_F(Tutorial_Pointers_Test, TheBarPointerRidesAlongWithItsItem)
{
    // These flags match the {8, 10} row above, so two arrows are expected.
    auto game = Chapter_In(1, 2);
    Cls_Location_Object& object = Object(*game, 2);
    object.first_activation = true;
    object.uses[2].obtained = true;
    // Three bar positions, one fractional, check that arrow 0 takes the item's x within 0.01 and
    // keeps y at 665, so it moves with the item.
    for (float bar_x : {658.0f, 600.5f, 592.0f}) {
        object.uses[2].item_x = bar_x;
        // Frame is called without Update, yet the two pointers are expected to be drawn.
        const std::vector<hgeVector> arrows = Arrows(Frame(*game));
        ASSERT_EQ(arrows.size(), 2u) << "pointers 8 and 10";
        EXPECT_NEAR(arrows[0].x, bar_x, 0.01f);
        EXPECT_NEAR(arrows[0].y, 665, 0.01f);
    }
}

TEST_F(Tutorial_Pointers_Test, NoPointerIsDrawnOverASubSceneOrAPanelButTheRulesStillRunUnderASubScene)
{
    // Blockers 0, 1 and 2 open the sub-scene frame, the options panel and the diary in turn.
    for (int blocker = 0; blocker < 3; ++blocker) {
        SCOPED_TRACE(blocker);
        auto game = Chapter_In(0, 0);
        if (blocker == 0) game->sub_scene_frame.open = true;
        if (blocker == 1) game->options_panel.open = true;
        if (blocker == 2) game->diary.open = true;
        // Pointer 0 is forced up, so an empty arrow list can only come from the blocker and not
        // from the rules.
        game->tutorial_pointers[0].shown = true;
        EXPECT_TRUE(Arrows(Frame(*game)).empty());
        // Only the sub-scene is checked for re-evaluation: after Frame the flags read {0, 1}, what
        // the rules give with no item collected.
        if (blocker == 0) {
            EXPECT_EQ(Shown(*game), (std::vector<int>{0, 1})) << "re-evaluated under the sub-scene";
        }
    }
    // The same game with no blocker draws the two arrows of pointers 0 and 1, so the empty results
    // above come from the blockers.
    auto shown = Chapter_In(0, 0);
    EXPECT_EQ(Arrows(Frame(*shown)).size(), 2u);
}

TEST_F(Tutorial_Pointers_Test, TheLaterChaptersHaveNoPointers)
{
    for (int chapter = 2; chapter <= 7; ++chapter) {
        auto game = Chapter_In(chapter, 0);
        // Every pointer is forced up, so any arrow drawn would mean the chapter still draws
        // pointers.
        for (Cls_Tutorial_Pointer& pointer : game->tutorial_pointers) pointer.shown = true;
        EXPECT_TRUE(Arrows(Frame(*game)).empty()) << chapter;
    }
}

} // namespace
