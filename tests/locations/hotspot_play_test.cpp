// The hotspots of the current location at play: what a click on each hotspot of the game opens, the
// hover and its stars, what blocks a click, the completion of a hotspot that opens nothing and the item
// it releases, and the fading stars of a hotspot that is no longer armed.
#include <string>
#include <vector>

#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/panels/panels_test.h"

namespace {

const int CHAPTER_COUNT = 8;
const int HOTSPOTS = 6; // indexes 0 to 5 reach every row of the tables
const float HOTSPOT_Y = 300;
const float NOWHERE_X = 1000, NOWHERE_Y = 700;

// Hotspot h of every location: 100 x 100 about (100 + 150 h, 300), its zone 10 px inside its picture.
float Hotspot_X(int h)
{
    return 100.0f + 150.0f * float(h);
}

class Hotspot_Play_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        Write_Sounds({"mini_start"});
    }

    // Every location of the chapter with six hotspots (the line's other tags first); the hotspots of the
    // hidden-object table carry their data-file flag.
    std::unique_ptr<Cls_Game> Make_Hotspot_Chapter(int chapter, const std::string& objects = "")
    {
        std::vector<std::string> lines;
        for (int l = 0; l < MAX_LOCATION_COUNT; ++l) {
            std::string line = objects + "<kob>" + std::to_string(HOTSPOTS);
            for (int h = 0; h < HOTSPOTS; ++h) {
                const std::string n = std::to_string(h);
                line += "<xnob" + n + ">" + std::to_string(int(Hotspot_X(h))) + "<ynob" + n + ">300<wnob" + n +
                        ">100<hnob" + n + ">100<xd1ob" + n + ">10<xd2ob" + n + ">10<yd1ob" + n + ">10<yd2ob" + n +
                        ">10";
                if (Sub_Scene_Opening_At(chapter, l, h).kind == OPENS_HOG_SCENE) line += "<zmob" + n + ">1";
            }
            lines.push_back(line + "<end>");
        }
        return Make_Chapter(chapter, lines);
    }

    // One frame of the hotspot update with the pointer at (x, y); true when it took the click.
    bool Frame(Cls_Game& game, float x, float y, bool click = false)
    {
        Point(game, x, y, click);
        game_globals.input_consumed = false;
        game.Update_Location_Hotspots();
        return game_globals.input_consumed;
    }

    bool Click_Hotspot(Cls_Game& game, int h) { return Frame(game, Hotspot_X(h), HOTSPOT_Y, true); }

    // No sub-scene open, the firework centre at a mark.
    static void Close_Sub_Scene(Cls_Game& game)
    {
        Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
        frame.open = frame.solved = frame.skip_all = frame.help_page = frame.hog_band = frame.zooming = false;
        game.sub_scene = 0;
        game.completion_overlay.centre_x = game.completion_overlay.centre_y = -1;
    }
};

// Every hotspot of the three tables opens its sub-scene with the frame state its kind wants; only a
// close-up leaves the click to the components after the hotspots, and only a mini-game plays sound 7.
TEST_F(Hotspot_Play_Test, EveryHotspotOfTheTablesOpensItsSubSceneAsItsKindWants)
{
    int triples = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        auto game = Make_Hotspot_Chapter(c);
        Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
        for (int l = 0; l < game->location_count; ++l) {
            for (int h = 0; h < HOTSPOTS; ++h) {
                const Sub_Scene_Opening opening = Sub_Scene_Opening_At(c, l, h);
                if (opening.kind == OPENS_NOTHING) continue;
                SCOPED_TRACE("(" + std::to_string(c) + ", " + std::to_string(l) + ", " + std::to_string(h) + ")");
                ++triples;
                game->location_index = l;
                game->locations[l].dialogue_box.shown = false;
                Close_Sub_Scene(*game);
                Cls_Hotspot& hotspot = game->locations[l].hotspots[h];
                hotspot.available = true;
                const int sounds = Plays("mini_start");
                const bool taken = Click_Hotspot(*game, h);

                EXPECT_EQ(game->sub_scene, opening.number);
                EXPECT_TRUE(frame.open);
                EXPECT_EQ(taken, opening.kind != OPENS_CLOSE_UP);
                EXPECT_EQ(Plays("mini_start") - sounds, opening.kind == OPENS_MINI_GAME ? 1 : 0);
                EXPECT_EQ(frame.solved, opening.kind == OPENS_CLOSE_UP);
                EXPECT_EQ(frame.skip_all, opening.kind == OPENS_HOG_SCENE);
                EXPECT_EQ(frame.hog_band, opening.kind == OPENS_HOG_SCENE);
                EXPECT_EQ(frame.help_page, opening.kind == OPENS_MINI_GAME);
                EXPECT_EQ(frame.zooming, opening.kind == OPENS_CLOSE_UP);
                // The hotspot stays armed and unsolved until the sub-scene's reward is taken.
                EXPECT_TRUE(hotspot.available && !hotspot.solved && !hotspot.opened);
                const Mini_Game_Row* row = Find_Mini_Game(opening.number);
                const bool centred = opening.kind == OPENS_CLOSE_UP || (row && row->centre_at_reward);
                const hgeVector reward = game->Sub_Scene_Reward_Point(opening.number);
                EXPECT_EQ(game->completion_overlay.centre_x, centred ? reward.x : -1);
                EXPECT_EQ(game->completion_overlay.centre_y, centred ? reward.y : -1);
            }
        }
    }
    EXPECT_EQ(triples, 92);
}

// Mini-game 6 shows every piece not yet matched for five seconds.
TEST_F(Hotspot_Play_Test, MiniGame6OpensWithItsUnmatchedPiecesShown)
{
    auto game = Make_Hotspot_Chapter(1);
    Cls_Pairs_Memory& block = game->sub_scenes->pairs_memory;
    block.Mg6_Cleared[2] = true;
    block.Mg6_Show_Timer[2] = 0.25f;
    game->locations[0].hotspots[2].available = true;
    ASSERT_TRUE(Click_Hotspot(*game, 2));
    ASSERT_EQ(game->sub_scene, 6);
    for (int i = 0; i < block.Mg6_Piece_Count && i < MG6_PIECE_COUNT; ++i)
        EXPECT_EQ(block.Mg6_Show_Timer[i], i == 2 ? 0.25f : 5.0f) << i;
}

// A hotspot in no table is done at once; a hidden-object or close-up hotspot whose place has no row
// opens nothing, the first taking the click and leaving the frame unsolved.
TEST_F(Hotspot_Play_Test, HotspotsWithoutARowAreDoneAtOnceOrOpenNothing)
{
    auto game = Make_Hotspot_Chapter(0);
    game->location_index = 2;
    Cls_Hotspot* hotspots = game->locations[2].hotspots.get();
    hotspots[0].available = true;
    EXPECT_TRUE(Click_Hotspot(*game, 0));
    EXPECT_TRUE(hotspots[0].solved && hotspots[0].opened && !hotspots[0].available);
    EXPECT_EQ(game->sub_scene, 0);
    EXPECT_FALSE(game->sub_scene_frame.open);
    EXPECT_FALSE(Click_Hotspot(*game, 0)) << "a done hotspot takes no click";

    game->location_index = 0;
    hotspots = game->locations[0].hotspots.get();
    hotspots[2].hidden_object = true;
    hotspots[2].available = true;
    game->sub_scene_frame.solved = true;
    EXPECT_TRUE(Click_Hotspot(*game, 2));
    EXPECT_FALSE(game->sub_scene_frame.solved);
    EXPECT_FALSE(game->sub_scene_frame.open);
    EXPECT_TRUE(hotspots[2].available && !hotspots[2].solved);

    hotspots[3].opens_close_up = true;
    hotspots[3].available = true;
    EXPECT_FALSE(Click_Hotspot(*game, 3));
    EXPECT_FALSE(game->sub_scene_frame.open);
    EXPECT_TRUE(hotspots[3].available && !hotspots[3].solved && !hotspots[3].opened);
    EXPECT_EQ(Plays("mini_start"), 0);
}

// Chapter 8's hall: its second hotspot is used up without being solved, so it keeps its first picture.
TEST_F(Hotspot_Play_Test, TheSecondHotspotOfChapter8sHallEndsUnavailableButUnsolved)
{
    auto game = Make_Hotspot_Chapter(7);
    game->locations[0].dialogue_box.shown = false;
    Cls_Hotspot& hotspot = game->locations[0].hotspots[1];
    hotspot.available = true;
    EXPECT_TRUE(Click_Hotspot(*game, 1));
    EXPECT_FALSE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
}

// Two direct hotspots under one click are both done; a later hotspot is not reached once a sub-scene
// has opened.
TEST_F(Hotspot_Play_Test, OneClickTakesEveryDirectHotspotUnderItButStopsAtAnOpenedSubScene)
{
    auto game = Make_Hotspot_Chapter(0);
    game->location_index = 2;
    Cls_Hotspot* hotspots = game->locations[2].hotspots.get();
    // Hotspots 0 (no row) and 5 (no row) laid over hotspot 4 (mini-game 52).
    for (int h : {0, 4, 5}) {
        hotspots[h].x = 400;
        hotspots[h].available = true;
    }
    EXPECT_TRUE(Frame(*game, 400, HOTSPOT_Y, true));
    EXPECT_TRUE(hotspots[0].solved);
    EXPECT_EQ(game->sub_scene, 52);
    EXPECT_FALSE(hotspots[5].solved) << "the open mini-game leaves it inactive";
    EXPECT_TRUE(hotspots[5].available);
}

struct Block_Case
{
    const char* name;
    bool dragging, dialogue, solved, request;
    bool click;
    bool opens, stars_run;
};

// Dragging an item stops both the stars and the clicks; a shown dialogue box only the clicks. A solved
// hotspot never opens, not even on request; a request opens without a click, once.
TEST_F(Hotspot_Play_Test, WhatBlocksAClickAndWhatStopsTheStars)
{
    const Block_Case cases[] = {
        {"a click", false, false, false, false, true, true, true},
        {"dragging", true, false, false, false, true, false, false},
        {"a dialogue shown", false, true, false, false, true, false, true},
        {"solved", false, false, true, false, true, false, true},
        {"a request", false, false, false, true, false, true, true},
        {"a request while dragging", true, false, false, true, false, false, false},
    };
    for (const Block_Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Make_Hotspot_Chapter(0);
        Cls_Hotspot& hotspot = game->locations[0].hotspots[0]; // mini-game 1
        hotspot.available = true;
        hotspot.solved = c.solved;
        hotspot.open_request = c.request;
        game->held_item.dragging = c.dragging;
        game->locations[0].dialogue_box.shown = c.dialogue;
        hotspot.hover_stars[0].start_delay = 0;
        Frame(*game, Hotspot_X(0), HOTSPOT_Y, c.click);
        EXPECT_EQ(game->sub_scene, c.opens ? 1 : 0);
        EXPECT_TRUE(hotspot.hovered);
        EXPECT_TRUE(hotspot.hover_stars[0].active);
        EXPECT_EQ(hotspot.hover_stars[0].started, c.stars_run);
        if (c.request) {
            EXPECT_EQ(hotspot.open_request, !c.opens) << "taken once, or kept for later";
        }
    }
}

// The object that arms a hotspot lights its stars from its own zone, but only the hotspot's zone takes
// a click; a hotspot not armed by its object does not look at the object.
TEST_F(Hotspot_Play_Test, TheOwnersZoneHoversTheHotspotWithoutTakingItsClick)
{
    auto game = Make_Hotspot_Chapter(0, "<kms>1 <xm0>600<ym0>600<rm0>40<ksm0>1");
    Cls_Location& hall = game->locations[0];
    hall.objects[0].zone.SetRadius(600, 600, 40);
    Cls_Hotspot& hotspot = hall.hotspots[1]; // mini-game 5, armed by object 0
    hotspot.available = true;
    EXPECT_FALSE(Frame(*game, 600, 600, true));
    EXPECT_TRUE(hotspot.hovered);
    EXPECT_FALSE(hotspot.not_hovered);
    EXPECT_EQ(game->sub_scene, 0);

    hotspot.not_armed_by_object = true;
    Frame(*game, 600, 600);
    EXPECT_FALSE(hotspot.hovered);
    EXPECT_TRUE(hotspot.not_hovered);

    // An owner the location does not have is no zone at all.
    hotspot.not_armed_by_object = false;
    hotspot.owner_object = 7;
    Frame(*game, 600, 600);
    EXPECT_FALSE(hotspot.hovered);
}

// The garden's first hotspot runs its stars without the pointer until it is done.
TEST_F(Hotspot_Play_Test, TheGardensFirstHotspotIsHoveredUntilItIsDone)
{
    auto game = Make_Hotspot_Chapter(0);
    game->location_index = 1;
    Cls_Hotspot& hotspot = game->locations[1].hotspots[0];
    hotspot.available = true;
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(hotspot.hovered);
    hotspot.opened = true;
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_FALSE(hotspot.hovered);
}

// The item a direct hotspot releases no longer waits for it; a mini-game binds its item until its reward
// is taken; indexes that name no item change nothing.
TEST_F(Hotspot_Play_Test, TheHotspotReleasesItsItemOrAMiniGameBindsIt)
{
    auto game = Make_Hotspot_Chapter(0, "<kms>1 <xm0>600<ym0>600<rm0>40<ksm0>2");
    for (Cls_Location* location : {&game->locations[0], &game->locations[2]})
        for (Cls_Hotspot* hotspot = location->hotspots.get(); hotspot < location->hotspots.get() + HOTSPOTS; ++hotspot)
            hotspot->given_use = 1;
    Cls_Object_Use& hall_item = game->locations[0].objects[0].uses[1];
    Cls_Object_Use& cellar_item = game->locations[2].objects[0].uses[1];

    game->location_index = 2;
    cellar_item.hotspot_bound = true;
    game->locations[2].hotspots[0].available = true; // opens nothing
    Click_Hotspot(*game, 0);
    EXPECT_FALSE(cellar_item.hotspot_bound);

    game->location_index = 0;
    game->locations[0].hotspots[0].available = true; // mini-game 1
    Click_Hotspot(*game, 0);
    EXPECT_EQ(game->sub_scene, 1);
    EXPECT_TRUE(hall_item.hotspot_bound);

    // Owned in another location: that location's item is freed instead.
    Close_Sub_Scene(*game);
    hall_item.hotspot_bound = false;
    cellar_item.hotspot_bound = true;
    Cls_Hotspot& second = game->locations[0].hotspots[1]; // mini-game 5
    second.available = true;
    second.owner_location = 2;
    Click_Hotspot(*game, 1);
    EXPECT_EQ(game->sub_scene, 5);
    EXPECT_FALSE(hall_item.hotspot_bound) << "bound, then freed with the completion undone";
    EXPECT_FALSE(cellar_item.hotspot_bound);

    Close_Sub_Scene(*game);
    Cls_Hotspot& third = game->locations[0].hotspots[0];
    third.owner_location = 4; // the chapter has four locations
    third.owner_object = 3;
    EXPECT_TRUE(Click_Hotspot(*game, 0));
    EXPECT_EQ(game->sub_scene, 1);
}

// Once a hotspot is no longer armed, its stars fade a step a frame, also under an open sub-scene, and
// then go out.
TEST_F(Hotspot_Play_Test, TheStarsOfAHotspotNoLongerArmedFadeOut)
{
    auto game = Make_Hotspot_Chapter(0);
    Cls_Hint_Star& star = game->locations[0].hotspots[0].hover_stars[0];
    star.star->SetColor(0x13FFFFFF);
    star.glow->SetColor(0x2080EBFF);
    game->sub_scene_frame.open = true;
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_EQ(star.star->GetColor(), 0x0DFFFFFFu);
    EXPECT_EQ(star.glow->GetColor(), 0x1A80EBFFu);
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_EQ(star.star->GetColor(), 0x01FFFFFFu);
    EXPECT_EQ(star.glow->GetColor(), 0x0E80EBFFu);
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_EQ(star.star->GetColor(), 0u);
    EXPECT_EQ(star.glow->GetColor(), 0u);
}

} // namespace
