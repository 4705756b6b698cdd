#include <gtest/gtest.h>

#include "tests/panels/panels_test.h"

namespace {

// Chapter 1: the hall with one object whose item may sit in the bar, and the garden (exits to the
// cellar and the attic, back strip to the hall) with one object and its item, both explored.
const std::string HALL = "<sc>2<kms>1 <ksm0>1<end>";
const std::string GARDEN = "<sc>2<kms>1 <ksm0>1<end>";
const float ZONE_1_X = 60, ZONE_1_Y = 350; // the garden's exit to the cellar
const float STRIP_X = 500, STRIP_Y = 720;  // on the back strip, over the bar's first slot

class Exits_Test : public Panels_Test
{
protected:
    // The chapter with the garden shown.
    std::unique_ptr<Cls_Game> Garden(const std::string& garden = GARDEN)
    {
        auto game = Make_Chapter(0, {HALL, garden});
        game->location_index = 1;
        game->locations[1].fading_in = false;
        return game;
    }

    // One update of the exits with the mouse at (x, y); whether the exit arrow shows.
    bool Arrow_At(Cls_Game& game, float x, float y, bool click = false)
    {
        game.over_exit = false;
        Point(game, x, y, click);
        game.Update_Location_Exits();
        return game.over_exit;
    }

    static Cls_Object_Use& Item(Cls_Game& game, int location) { return game.locations[location].objects[0].uses[0]; }
};

TEST_F(Exits_Test, NoArrowShowsOverAnItemInTheBarOrAnItemOfThisLocation)
{
    auto game = Garden();
    const hgeRect over_strip(STRIP_X - 32, STRIP_Y - 32, STRIP_X + 32, STRIP_Y + 32);
    ASSERT_TRUE(Arrow_At(*game, STRIP_X, STRIP_Y)) << "the back strip alone";

    Item(*game, 0).pick_zone = over_strip;
    EXPECT_TRUE(Arrow_At(*game, STRIP_X, STRIP_Y)) << "another location's item that is not in the bar";
    Item(*game, 0).obtained = true;
    EXPECT_FALSE(Arrow_At(*game, STRIP_X, STRIP_Y)) << "the hall's item lying in the bar";
    EXPECT_FALSE(Arrow_At(*game, STRIP_X, STRIP_Y, true));
    EXPECT_FALSE(game->locations[1].fading_out) << "nor does the strip take the click";

    Item(*game, 0) = Cls_Object_Use();
    Item(*game, 1).pick_zone.Set(ZONE_1_X - 20, ZONE_1_Y - 20, ZONE_1_X + 20, ZONE_1_Y + 20);
    EXPECT_FALSE(Arrow_At(*game, ZONE_1_X, ZONE_1_Y)) << "the garden's own item lying in the exit";
    EXPECT_TRUE(Arrow_At(*game, ZONE_1_X, ZONE_1_Y - 40)) << "beside it";
    EXPECT_FLOAT_EQ(game->locations[1].exits.cursor_angle, 1.5707964f);
}

// A closed sub-scene's frame fades out while its number is still set: the zones work at once, the
// back strip once the frame has gone.
TEST_F(Exits_Test, WhileAClosedSubScenesFrameFadesOnlyTheZonesTakeAClick)
{
    struct Case
    {
        bool open;
        uint32_t alpha;
        float x, y;
        bool leaves;
        int target;
    } cases[] = {
        {false, 0x80000000, STRIP_X, STRIP_Y, false, 0}, {false, 0x80000000, ZONE_1_X, ZONE_1_Y, true, 2},
        {false, 0x00000000, STRIP_X, STRIP_Y, true, 0},  {true, 0xFF000000, ZONE_1_X, ZONE_1_Y, false, 0},
        {true, 0x00000000, STRIP_X, STRIP_Y, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", alpha " << std::hex << c.alpha << ", at " << c.x);
        auto game = Garden();
        game->sub_scene = 3;
        game->sub_scene_frame.open = c.open;
        game->sub_scene_frame.alpha = c.alpha;
        game->target_location = -1;
        EXPECT_EQ(Arrow_At(*game, c.x, c.y, true), !c.open) << "the arrow shows wherever the exits work";
        EXPECT_EQ(game->locations[1].fading_out, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(game->target_location, c.target);
        }
    }
}

TEST_F(Exits_Test, TheZonesHoldTheirPlacesFromTheChaptersStart)
{
    auto game = Make_Chapter(0, {HALL, "<sc>5<end>"});
    const Cls_Location_Exits& garden = game->locations[1].exits;
    EXPECT_TRUE(garden.zone_1.x1 == 0 && garden.zone_1.y1 == 220 && garden.zone_1.x2 == 120 && garden.zone_1.y2 == 480);
    EXPECT_TRUE(garden.zone_2.x1 == 410 && garden.zone_2.y1 == 100 && garden.zone_2.x2 == 440 &&
                garden.zone_2.y2 == 210);
    const Cls_Location_Exits& cellar = game->locations[2].exits;
    EXPECT_TRUE(cellar.zone_2.x1 == -100 && cellar.zone_2.y2 == -100) << "no second exit: parked";
    for (float x = 0; x < 1024; x += 16)
        for (float y = 0; y < 768; y += 16) ASSERT_FALSE(cellar.zone_1.TestPoint(x, y)) << "no first exit";

    // The garden has not been shown yet, and its hint already finds its exit to the cellar.
    game->location_index = 1;
    // The first exit (0.2); aiming the wisps draws a speed for each of the 20; no back strip (0.9).
    std::vector<float> draws(1, 0.2f);
    draws.insert(draws.end(), 20, 2.0f);
    draws.push_back(0.9f);
    engine->Script_Random_Floats(draws);
    game->Choose_Hint_Target();
    EXPECT_EQ(hge->Random_Float(-1, -1), -1.0f) << "both draws taken";
    EXPECT_EQ(game->hint_button.wisps[0].target_x, 60);
    EXPECT_EQ(game->hint_button.wisps[0].target_y, 350);
    EXPECT_TRUE(game->hint_on_exit);
}

// The bottom of the screen belongs to the task panel, the item bar and the buttons: the left half of
// the panel rises higher than its right half, and the diary's icon stands above the right half. Only
// the back strip, which leaves by the panel's empty parts, lies there.
TEST_F(Exits_Test, NoExitZoneOfAnyLocationMeetsThePanelTheBarOrTheButtons)
{
    const hgeRect bottom[] = {
        {0, 638, 512, 768},    // the panel's left half, with the hint button and the task lines
        {512, 688, 1024, 768}, // its right half, with the item bar and the options button
        {921, 653, 1001, 733}, // the diary's icon
    };
    const std::vector<std::string> five_locations(5, "<sc>5<end>");
    for (int chapter = 0; chapter < 8; ++chapter) {
        auto game = Make_Chapter(chapter, five_locations);
        for (int l = 0; l < game->location_count; ++l)
            for (const hgeRect* zone : {&game->locations[l].exits.zone_1, &game->locations[l].exits.zone_2})
                for (const hgeRect& part : bottom)
                    EXPECT_FALSE(zone->Intersect(&part))
                        << "chapter " << chapter << ", location " << l << ": zone (" << zone->x1 << ", " << zone->y1
                        << ")-(" << zone->x2 << ", " << zone->y2 << ")";
    }
}

} // namespace
