/*
 * Checks how the game picks where a hint points. An ordered set of rules covers untouched objects,
 * sparkling hotspots, click-task items, items in the bar or lying in reach, and finally an exit or
 * the back strip. Choose builds a fresh chapter, clears both exit zones in every location, runs
 * the test's set-up, scripts the random draws and calls Choose_Hint_Target. It returns where the
 * first wisp was aimed and whether the hint ended on an exit. Scenarios are table rows, and each
 * runs under a trace of its name. The scripted draws must match exactly the draws the choice
 * takes, because Choose checks that none are left over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/panels/panels_test.h"

namespace {

// Chapter 1's first location: the cupboard (object 0) with two items, the clock (object 1), two
// hotspots; the second location's object 0 has an item that may lie in the first location.
const std::string HALL = "<sc>2<kms>2 <xm0>330<ym0>430<ksm0>2<xrs0_0>180<yrs0_0>610<xrs1_0>560<yrs1_0>620"
                         "<xm1>880<ym1>560<ksm1>1<kob>2<end>";
const std::string GARDEN = "<sc>2<kms>1 <xm0>520<ym0>420<ksm0>1<xrs0_0>220<yrs0_0>600<end>";
// A location with no objects, used to pad chapters out to the location indices a test needs.
const std::string EMPTY = "<sc>2<end>";

class Hint_Target_Test : public Panels_Test
{
protected:
    // The point the wisps were aimed at, and whether the choice left the hint on an exit.
    struct Point_Hint
    {
        float x, y;
        bool on_exit;
    };

    // Builds the chapter, sets it up, scripts the draws, chooses; the target the wisps were given.
    Point_Hint Choose(int chapter, const std::vector<std::string>& lines, int location,
                      const std::function<void(Cls_Game&)>& set_up, const std::vector<float>& draws = {})
    {
        auto game = Make_Chapter(chapter, lines);
        game->location_index = location;
        // Both exit zones are cleared in every location, so a location has an exit only when a
        // test's set-up gives it one.
        for (int l = 0; l < game->location_count; ++l) {
            game->locations[l].exits.zone_1 = hgeRect();
            game->locations[l].exits.zone_2 = hgeRect();
        }
        set_up(*game);
        // Scripted only after set_up, so the draws are left for Choose_Hint_Target.
        engine->Script_Random_Floats(draws);
        // Set before choosing so that the returned flag shows the choice's own verdict: the
        // non-exit rules are expected to clear it.
        game->hint_on_exit = true;
        game->Choose_Hint_Target();
        // Every scripted draw was taken.
        EXPECT_EQ(hge->Random_Float(-1, -1), -1.0f);
        const Cls_Hint_Wisp& wisp = game->hint_button.wisps[0];
        // The choice places the wisps at the target straight away, with no flight.
        EXPECT_EQ(wisp.place_x, wisp.target_x);
        EXPECT_EQ(wisp.new_centre_y, wisp.target_y);
        return {wisp.target_x, wisp.target_y, game->hint_on_exit};
    }
};

// The draws of an exit choice in a location with a back strip: aiming the wisps at the exit first
// draws a speed for each of the 20 wisps, then the strip's chance is drawn.
std::vector<float> Back_Strip_Draw(float chance)
{
    std::vector<float> draws(20, 2.0f);
    draws.push_back(chance);
    return draws;
}

// Turns stage 0 into a click task with one item for each rect. collected must have at least as
// many entries as rects.
void Click_Task(Cls_Location& location, const std::vector<hgeRect>& rects, const std::vector<bool>& collected)
{
    location.stage_types[0] = STAGE_CLICK_TASK;
    location.click_task_item_count = int(rects.size());
    location.click_task_items = std::make_unique<Cls_Click_Task_Item[]>(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        location.click_task_items[i].click_rect = rects[i];
        location.click_task_items[i].collected = collected[i];
    }
}

// Returns a reference into the location's object uses; the indices are not checked.
Cls_Object_Use& Use(Cls_Game& game, int location, int object, int use)
{
    return game.locations[location].objects[object].uses[use];
}

// Marks the hall's object 0 as activated once, which moves the choice past the untouched-object
// rule.
void Cupboard_Opened(Cls_Game& game)
{
    game.locations[0].objects[0].first_activation = true;
}

struct Scenario
{
    const char* name;
    int chapter;
    std::vector<std::string> lines;
    int location;
    std::function<void(Cls_Game&)> set_up;
    std::vector<float> draws;
    float x, y;
    bool on_exit;
};

TEST_F(Hint_Target_Test, TheRulesChooseThePlaceToActNextInTheirOrder)
{
    const std::vector<std::string> chapter_1 = {HALL, GARDEN, EMPTY, EMPTY};
    // The exit zone's centre, (670 + 770) / 2 = 720 and (110 + 470) / 2 = 290, is the point the
    // exit scenarios expect.
    const auto exits_of_hall = [](Cls_Game& game) { game.locations[0].exits.zone_1.Set(670, 110, 770, 470); };
    const Scenario scenarios[] = {
        {"an untouched main object", 0, chapter_1, 0, [](Cls_Game&) {}, {}, 330, 430, false},
        {"an available hotspot with sparkles wins, even in a click task",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             Cls_Location& hall = game.locations[0];
             // The click task still has one item left to collect, yet the sparkling hotspot comes
             // first. The other hotspot is available but has no sparkles, so it is passed over.
             Click_Task(hall, {hgeRect(0, 0, 10, 10)}, {false});
             hall.hotspots[0].available = true; // no sparkles
             hall.hotspots[1].available = hall.hotspots[1].has_sparkles = true;
             hall.hotspots[1].emitter_x = 510;
             hall.hotspots[1].emitter_y = 210;
         },
         {},
         510,
         210,
         false},
        {"the first click-task item still to collect",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             // Only the second item is left, and its rect's centre is (100 + 140) / 2 = 120 and
             // (200 + 260) / 2 = 230.
             Click_Task(game.locations[0], {hgeRect(0, 0, 10, 10), hgeRect(100, 200, 140, 260)}, {true, false});
         },
         {},
         120,
         230,
         false},
        {"every click-task item collected",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             // With nothing left to collect, the hint goes to 526, 733, which is the first bar
             // slot's position in the inventory tests.
             Click_Task(game.locations[0], {hgeRect(0, 0, 10, 10), hgeRect(100, 200, 140, 260)}, {true, true});
         },
         {},
         526,
         733,
         false},
        {"the second item's zone while the first is in the bar",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             Cupboard_Opened(game);
             // The cupboard's first item is in the bar, so the hint goes to where its second item
             // lies.
             game.Append_To_Inventory_Bar(0, 0, 0);
         },
         {},
         560,
         620,
         false},
        {"an item in the bar when nothing else can be picked up",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             Cupboard_Opened(game);
             game.Append_To_Inventory_Bar(0, 0, 0);
             // With the second use done, the hint points at the item in the bar: the first slot's
             // 526, 733 plus 5 on each axis gives 531, 738.
             Use(game, 0, 0, 1).done = true;
         },
         {},
         531,
         738,
         false},
        {"an item bound to a hotspot points at the hotspot",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             Cupboard_Opened(game);
             Use(game, 0, 0, 0).done = true;
             // The remaining use is bound to hotspot 1, so the hint goes to the centre of its
             // zone, 500, 200.
             Use(game, 0, 0, 1).hotspot_bound = true;
             Use(game, 0, 0, 1).bound_hotspot = 1;
             game.locations[0].hotspots[1].zone.Set(450, 150, 550, 250);
         },
         {},
         500,
         200,
         false},
        {"items bound to a sparkling hotspot and items not within reach are passed over",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             Cupboard_Opened(game);
             game.Append_To_Inventory_Bar(0, 0, 0);
             Cls_Object_Use& second = Use(game, 0, 0, 1);
             // This use depends on the clock, which is not done, so it is out of reach. The hint
             // falls back to the item in the bar.
             second.dependent = true;
             second.dependency = 1; // the clock, not done
         },
         {},
         531,
         738,
         false},
        {"an item of another location's object lying here",
         0,
         chapter_1,
         0,
         [](Cls_Game& game) {
             game.locations[0].objects[0].done = true;
             game.locations[1].objects[0].first_activation = true;
             Cls_Object_Use& rope = Use(game, 1, 0, 0);
             rope.in_ring = false;
             // The garden object's item is placed in location 0, and because it lies out of the
             // ring it can be pointed at from here.
             rope.item_location = 0;
         },
         {},
         220,
         600,
         false},
        {"nothing left here: the exit",
         0,
         chapter_1,
         0,
         [&](Cls_Game& game) {
             game.locations[0].objects[0].done = true;
             exits_of_hall(game);
         },
         {},
         720,
         290,
         true},
        {"an exploration stage with the hint on the exit",
         0,
         chapter_1,
         0,
         [&](Cls_Game& game) {
             // A to-exit stage sends the hint to the exit even though the cupboard is untouched.
             game.locations[0].stage_types[0] = STAGE_TO_EXIT;
             exits_of_hall(game);
         },
         {},
         720,
         290,
         true},
        {"outside the first location, half of the exit hints go to the back strip", 0, chapter_1, 1,
         [](Cls_Game& game) {
             game.locations[1].objects[0].done = true;
             // The zone's centre is 60, 350. A chance draw of 0.5 sends the hint to the back strip
             // at 426, 723, and 0.6 sends it to the exit.
             game.locations[1].exits.zone_1.Set(0, 220, 120, 480);
         },
         Back_Strip_Draw(0.5f), 426, 723, true},
        {"and the other half to the exit", 0, chapter_1, 1,
         [](Cls_Game& game) {
             game.locations[1].objects[0].done = true;
             game.locations[1].exits.zone_1.Set(0, 220, 120, 480);
         },
         Back_Strip_Draw(0.6f), 60, 350, true},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        const Point_Hint hint = Choose(s.chapter, s.lines, s.location, s.set_up, s.draws);
        EXPECT_EQ(hint.x, s.x);
        EXPECT_EQ(hint.y, s.y);
        EXPECT_EQ(hint.on_exit, s.on_exit);
    }
}

TEST_F(Hint_Target_Test, WithASecondExitADrawChoosesBetweenTheTwoExceptInTheThirdChaptersFirstLocation)
{
    struct Case
    {
        int chapter;
        bool second_part;
        float draw;
        float x, y;
    } cases[] = {
        {1, false, 0.4f, 230, 355},
        {1, false, 0.6f, 673, 338},
        {2, false, 0.6f, 690, 230},
        {2, true, 0.6f, 150, 255},
    };
    // Row 0 stays empty because no case uses chapter 0. Each pair of zones gives zone_1 and zone_2
    // as left, top, right, bottom.
    const float zones[3][2][4] = {
        {}, {{170, 320, 290, 390}, {640, 283, 706, 393}}, {{660, 180, 720, 280}, {110, 200, 190, 310}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chapter) + " " + std::to_string(c.draw));
        const Point_Hint hint = Choose(c.chapter, {EMPTY}, 0,
                                       [&](Cls_Game& game) {
                                           // second_part is a global, so each case sets it rather
                                           // than keeping whatever the previous case left.
                                           game_globals.second_part = c.second_part;
                                           const float(&z)[2][4] = zones[c.chapter];
                                           game.locations[0].exits.zone_1.Set(z[0][0], z[0][1], z[0][2], z[0][3]);
                                           game.locations[0].exits.zone_2.Set(z[1][0], z[1][1], z[1][2], z[1][3]);
                                       },
                                       {c.draw});
        // In chapter 1, a draw of 0.4 picks zone 1's centre, 230, 355, and 0.6 picks zone 2's
        // centre, 673, 338. In chapter 2's first location, 0.6 still gives zone 1's 690, 230,
        // unless it is the second part, which gives zone 2's 150, 255.
        EXPECT_EQ(hint.x, c.x);
        EXPECT_EQ(hint.y, c.y);
        EXPECT_TRUE(hint.on_exit);
    }
}

TEST_F(Hint_Target_Test, InTheListedLocationsTheExitHintIsAlwaysTheBackStrip)
{
    // One row per chapter; -1 only pads the shorter rows.
    const int back_strip_locations[8][3] = {{2, 3, -1}, {2, 3, -1}, {2, 3, 4},  {2, 4, -1},
                                            {3, 4, -1}, {2, 4, -1}, {1, 3, -1}, {1, 3, -1}};
    for (int chapter = 0; chapter < 8; ++chapter)
        for (int location : back_strip_locations[chapter]) {
            if (location < 0) continue;
            SCOPED_TRACE(std::to_string(chapter) + ", " + std::to_string(location));
            // Five locations, so that every listed index exists.
            const std::vector<std::string> lines(5, EMPTY);
            const Point_Hint hint =
                Choose(chapter, lines, location,
                       [&](Cls_Game& game) { game.locations[location].exits.zone_1.Set(100, 100, 200, 200); }, {0.9f});
            EXPECT_EQ(hint.x, 426.0f);
            EXPECT_EQ(hint.y, 723.0f);
            EXPECT_TRUE(hint.on_exit);
        }
}

TEST_F(Hint_Target_Test, OtherStagesKeepTheTargetAndTheSecondPartChangesTheMainObject)
{
    // In each of these stages the previously stored target, 11, 22, is kept and the exit flag is
    // cleared.
    for (int type : {STAGE_DIALOGUE, STAGE_CLICK_ZONE, STAGE_AUTO_LEAVE, STAGE_VIDEO}) {
        SCOPED_TRACE(type);
        const Point_Hint hint = Choose(0, {HALL}, 0, [&](Cls_Game& game) {
            game.locations[0].stage_types[0] = type;
            game.Set_Hint_Target(11, 22);
        });
        EXPECT_EQ(hint.x, 11.0f);
        EXPECT_EQ(hint.y, 22.0f);
        EXPECT_FALSE(hint.on_exit);
    }

    const std::string two_objects = "<sc>2<kms>2 <xm0>100<ym0>100<xm1>200<ym1>200<end>";
    const std::vector<std::string> chapter_3(5, two_objects);
    const auto second_part = [](Cls_Game&) { game_globals.second_part = true; };
    // In the third chapter's fourth location during the second part, the hint goes to object 1 at
    // 200, 200.
    Point_Hint hint = Choose(2, chapter_3, 3, second_part);
    EXPECT_EQ(hint.x, 200.0f) << "object 1 is the main object of the second part";
    hint = Choose(2, chapter_3, 4, second_part);
    EXPECT_EQ(hint.x, 100.0f) << "the third chapter's fifth location tries object 0 first";
}

TEST_F(Hint_Target_Test, TheSecondChaptersHandOverPointsAtItsRectangleInTheSecondLocationOnly)
{
    const std::vector<std::string> chapter_2(4, EMPTY);
    const auto hand_over = [](Cls_Game& game) {
        game_globals.second_part = true;
        // The rectangle's centre is (300 + 420) / 2 = 360 and (400 + 480) / 2 = 440.
        game.locations[1].hint_rectangles[0].Set(300, 400, 420, 480);
    };
    Point_Hint hint = Choose(1, chapter_2, 1, hand_over);
    EXPECT_EQ(hint.x, 360.0f);
    EXPECT_EQ(hint.y, 440.0f);
    EXPECT_FALSE(hint.on_exit);
    // Location 2 has no exit zone, and the 0.9 draw ends on the back strip.
    hint = Choose(1, chapter_2, 2, hand_over, {0.9f});
    EXPECT_EQ(hint.x, 426.0f) << "elsewhere the exit choice";
    EXPECT_TRUE(hint.on_exit);
}

TEST_F(Hint_Target_Test, TheProfileLoadAimsTheHintAfterArmingTheHotspotsOfARestoredObject)
{
    Write_Profile("<nm>Tester<ns>0<l0o0>010<l0m0>10<end>");
    root.Write_File("data/data_lev1.txt", "<sc>2<kms>1 <ksm0>1<xrs0_0>180<yrs0_0>610<kob>1<i0ob0>0<i1ob0>0<end>");
    // Loading must arm the restored object's hotspots before it aims the hint, because the item
    // lying in reach is expected as the target.
    auto game = Make_Game();
    EXPECT_TRUE(game->locations[0].hotspots[0].available);
    // The opened object waits for its item, which lies in reach.
    EXPECT_EQ(game->hint_button.wisps[0].target_x, 180.0f);
    EXPECT_EQ(game->hint_button.wisps[0].target_y, 610.0f);
}

} // namespace
