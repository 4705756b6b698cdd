/*
 * Tests how a location's stage script starts and advances. Each test builds a game from a written
 * chapter script or profile. It sets the current location's stage_index and calls
 * Start_Location_Stage, or, for click zones, Update_Stage_Click_Zone after Click has placed the
 * pointer. It then reads back the stage index, which objects are armed, hotspots, the fade-out,
 * exits, click-task rectangles, the dialogue bubble and played sounds. Shared game_globals flags
 * such as input_consumed and scripted_animation are set before the call whose behaviour they
 * change.
 */
#include <gtest/gtest.h>

#include "tests/game/game_test.h"
#include "tools/data_writers/sounds.h"

namespace {

class Stage_Test : public Game_Test
{
protected:
    // Sets both the game's own pointer fields and the engine's current input, so code reading
    // either sees the same place; with pressed false the input is only a pointer position, with no
    // button down.
    void Click(Cls_Game& game, float x, float y, bool pressed = true)
    {
        game.mouse_x = x;
        game.mouse_y = y;
        engine->Set_Current_Input(pressed ? Click_At(x, y) : Mouse_At(x, y));
    }
};

// The cases pin the zone's edges: x 72 and 137.9 are inside and x 71 and 138 are outside, so the
// left edge counts as inside and the right one does not; an unpressed pointer inside never
// advances.
TEST_F(Stage_Test, AClickZoneAdvancesOnlyOnAClickInsideItsZoneAndLeavesTheClickUntaken)
{
    struct Case
    {
        float x, y;
        bool pressed;
        int stage_after;
    } cases[] = {
        {72, 347, true, 1}, {137.9f, 552.9f, true, 1}, {138, 553, true, 0},
        {71, 400, true, 0}, {100, 400, false, 0},      {500, 300, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // A fresh game for each case, so an advance made by one case cannot carry over into the
        // next.
        auto game = Make_Chapter("<sc>12<end>");
        game->Start_Location_Stage();
        // Cleared first, so the check below sees only what this single zone update did with the
        // click.
        game_globals.input_consumed = false;
        Click(*game, c.x, c.y, c.pressed);
        game->Update_Stage_Click_Zone();
        EXPECT_EQ(game->locations[0].stage_index, c.stage_after);
        EXPECT_FALSE(game_globals.input_consumed);
    }
}

TEST_F(Stage_Test, OutsideAClickZoneStageTheZoneDoesNothing)
{
    auto game = Make_Chapter("<sc>21<end>");
    game->Start_Location_Stage();
    Click(*game, 100, 400);
    game->Update_Stage_Click_Zone();
    EXPECT_EQ(game->locations[0].stage_index, 0);
}

TEST_F(Stage_Test, TheFirstExplorationArmsOnlyEarlyArmObjectsALaterOneAllThatMayBe)
{
    auto game = Make_Chapter("<sc>212<kms>4 <kob>2<aqob1>1<end>");
    Cls_Location& location = game->locations[0];
    // Object 3 depends on object 0 and object 2 is already done; the second start shows the
    // dependant armed only once object 0 has its first activation, while the done object stays
    // unarmed in both.
    location.objects[3].dependent = true;
    location.objects[3].dependency = 0;
    location.objects[2].done = true;
    game->Start_Location_Stage();
    const bool first[] = {true, false, false, false};
    for (int o = 0; o < 4; ++o) EXPECT_EQ(location.objects[o].armed, first[o]) << o;
    EXPECT_TRUE(location.hotspots[1].available);
    EXPECT_FALSE(location.hotspots[1].next_exploration);
    EXPECT_FALSE(location.hotspots[0].available);

    // Cleared by hand so the second start can show that it does not set the hotspot's availability
    // again.
    location.hotspots[1].available = false; // made available once, not again
    location.objects[0].first_activation = true;
    location.stage_index = 2;
    game->Start_Location_Stage();
    const bool later[] = {true, true, false, true};
    for (int o = 0; o < 4; ++o) EXPECT_EQ(location.objects[o].armed, later[o]) << o;
    EXPECT_FALSE(location.hotspots[1].available);
}

TEST_F(Stage_Test, AnAutomaticLeaveWaitsForTheScriptedAnimationThenFadesOutAndMovesOn)
{
    auto game = Make_Chapter("<sc>42<kms>2 <end>");
    Cls_Location& location = game->locations[0];
    // While the scripted animation runs, the automatic leave neither advances the stage nor starts
    // the fade; the same start repeated after the flag clears does both.
    game_globals.scripted_animation = true;
    game->Start_Location_Stage();
    EXPECT_EQ(location.stage_index, 0);
    EXPECT_FALSE(location.fading_out);
    game_globals.scripted_animation = false;
    game->Start_Location_Stage();
    EXPECT_EQ(location.stage_index, 1);
    EXPECT_TRUE(location.fading_out);
    EXPECT_TRUE(location.objects[1].armed);  // not early-arm
    EXPECT_FALSE(location.objects[0].armed); // early-arm objects wait for exploration
}

TEST_F(Stage_Test, AnAutomaticLeaveEnablesTheFirstLocationsExitsInTheFifthAndEighthChapters)
{
    struct Case
    {
        int chapter;
        bool enabled;
    } cases[] = {{4, true}, {7, true}, {0, false}, {2, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        Write_Profile("<nm>Tester<ns>" + std::to_string(c.chapter) + "<end>");
        // The first chapter's location file has its own name; every other chapter index n uses
        // data_s<n>l0.txt.
        root.Write_File(c.chapter == 0 ? "data/data_lev1.txt" : "data/data_s" + std::to_string(c.chapter) + "l0.txt",
                        "<sc>42<end>");
        auto game = Make_Game();
        // Disabled first, so the value read after the start shows what the stage itself set:
        // enabled only for chapter indexes 4 and 7.
        game->locations[0].exits.enabled = false;
        game->Start_Location_Stage();
        EXPECT_EQ(game->locations[0].stage_index, 1);
        EXPECT_EQ(game->locations[0].exits.enabled, c.enabled);
    }
}

TEST_F(Stage_Test, AClickTaskStageOpensThePanelAndGivesItemsStillToFindTheirClickRectangles)
{
    auto game = Make_Chapter("<sc>3<end>");
    Cls_Location& location = game->locations[0];
    // Two items share one box: centre 300,200, size 40 by 60 and insets 5, -3, -7, 2. The
    // rectangle is the box plus the insets: x1 = 300 - 20 + 5 = 285, y1 = 200 - 30 - 3 = 167, x2 =
    // 300 + 20 - 7 = 313, y2 = 200 + 30 + 2 = 232.
    location.click_task_item_count = 2;
    location.click_task_items = std::make_unique<Cls_Click_Task_Item[]>(2);
    for (int i = 0; i < 2; ++i) {
        Cls_Click_Task_Item& item = location.click_task_items[i];
        item.x = 300, item.y = 200, item.box_width = 40, item.box_height = 60;
        item.inset_left = 5, item.inset_top = -3, item.inset_right = -7, item.inset_bottom = 2;
    }
    location.click_task_items[1].collected = true;
    // A marker rectangle on the collected item, so any rewrite by the stage would show in its x2.
    location.click_task_items[1].click_rect.Set(1, 2, 3, 4);
    game->Start_Location_Stage();
    EXPECT_TRUE(location.click_task_panel.open);
    const hgeRect& found = location.click_task_items[0].click_rect;
    EXPECT_FLOAT_EQ(found.x1, 285);
    EXPECT_FLOAT_EQ(found.y1, 167);
    EXPECT_FLOAT_EQ(found.x2, 313);
    EXPECT_FLOAT_EQ(found.y2, 232);
    EXPECT_FLOAT_EQ(location.click_task_items[1].click_rect.x2, 3); // already collected: untouched
}

TEST_F(Stage_Test, AStageIndexOutsideTheScriptStartsNothing)
{
    auto game = Make_Chapter("<sc>0000000004<kms>2 <end>");
    Cls_Location& location = game->locations[0];
    location.stage_index = 9;
    game->Start_Location_Stage(); // the automatic leave at the end of the script
    EXPECT_EQ(location.stage_index, 10);
    // Reset after the real leave, so each out-of-range start below is checked for starting no fade
    // of its own.
    location.fading_out = false;
    // One index just past the script, one negative and one far past it: each keeps its value and
    // starts nothing.
    for (int index : {10, -3, 12345}) {
        location.stage_index = index;
        game->Start_Location_Stage();
        EXPECT_EQ(location.stage_index, index);
        EXPECT_FALSE(location.fading_out);
    }
}

TEST_F(Stage_Test, ChapterSixLocationThreeMovesItsBubbleAfterStageThree)
{
    Write_Profile("<nm>Tester<ns>5<end>");
    root.Write_File("data/data_s5l2.txt", "<sc>0000000<end>");
    auto game = Make_Game();
    // Makes location 2 the current one, so its dialogue box is what the stage sets up.
    game->location_index = 2;
    Cls_Dialogue_Box& box = game->locations[2].dialogue_box;
    struct Case
    {
        int stage;
        float x, y, tail;
    } cases[] = {{3, 574, 253, 190}, {4, 589, 73, 80}};
    for (const Case& c : cases) {
        game->locations[2].stage_index = c.stage;
        game->Start_Location_Stage();
        EXPECT_TRUE(box.shown);
        EXPECT_FLOAT_EQ(box.bubble_x, c.x);
        EXPECT_FLOAT_EQ(box.bubble_y, c.y);
        EXPECT_FLOAT_EQ(box.tail_offset, c.tail);
        EXPECT_FLOAT_EQ(box.plain_x, 492); // chapter index 5 keeps the set-up centre
    }
}

} // namespace

namespace {

TEST_F(Stage_Test, ADialogueStageOfTheEighthChaptersFirstLocationPlaysItsSoundAtEveryStart)
{
    Write_Profile("<nm>Tester<ns>7<end>");
    root.Write_File("data/data_s7l0.txt", "<sc>0<end>");
    Write_Ogg(root.Path("sound/1_1_smeh1.ogg"), 0.1);
    auto game = Make_Game();
    auto smeh = [&] {
        int count = 0;
        for (const Sound_Call& call : engine->Sound_Calls()) count += call.name == "sound/1_1_smeh1.ogg";
        return count;
    };
    // Taken after Make_Game, since loading may already have played the sound; only the plays from
    // the two starts are counted.
    int before = smeh();
    game->Start_Location_Stage();
    game->Start_Location_Stage(); // as after a fade-in
    EXPECT_EQ(smeh() - before, 2);
    EXPECT_FLOAT_EQ(game->locations[0].dialogue_box.bubble_y, 303);
}

} // namespace
