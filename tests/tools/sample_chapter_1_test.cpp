// What chapter 1 of the sample set shows a new player: every item drawn in a location can be taken once its
// object has opened (or the hotspot beside it is clicked), each location's task line names the job that strikes
// it and shows that job before it can be struck, no hidden-object round is lost to the second part, the click
// messages help, and the inventory bar's tooltips stay on the screen and clear of the options button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "hidden_object/hog_scene.h"
#include "platform/text.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/sample_set_test.h"

namespace {

const int CHAPTER = 0;
const float SCREEN_W = 1024, SCREEN_H = 768;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

class Sample_Chapter_1_Test : public Sample_Set_Test
{
};

// A use bound to a hotspot cannot be clicked in the scene until that hotspot is done. The hidden-object rounds'
// rewards lie off the screen; an item drawn in the scene may wait only for a hotspot that opens nothing, lies
// next to it and is offered by the exploration: one click on it frees the item, and the hint points at it.
TEST_F(Sample_Chapter_1_Test, Every_Item_Drawn_In_A_Location_Is_Free_Once_Its_Object_Opens_Or_Its_Neighbour_Is_Clicked)
{
    const float next_to = 100;
    auto game = Load_Chapter(CHAPTER);
    for (int l = 0; l < game->location_count; ++l) {
        const Cls_Location& location = game->locations[l];
        for (int o = 0; o < location.object_count; ++o)
            for (int u = 0; u < location.objects[o].use_count; ++u) {
                const Cls_Object_Use& use = location.objects[o].uses[u];
                const bool on_screen = use.scene_x < SCREEN_W && use.scene_y < SCREEN_H;
                if (!use.hotspot_bound || !on_screen) continue;
                SCOPED_TRACE("use " + std::to_string(u) + " of object " + std::to_string(o) + " of location " +
                             std::to_string(l));
                ASSERT_GE(use.bound_hotspot, 0);
                ASSERT_LT(use.bound_hotspot, location.hotspot_count);
                const Cls_Hotspot& hotspot = location.hotspots[use.bound_hotspot];
                EXPECT_EQ(Sub_Scene_Opening_At(CHAPTER, l, use.bound_hotspot).kind, OPENS_NOTHING);
                EXPECT_TRUE(hotspot.next_exploration);
                EXPECT_LT(std::hypot(use.scene_x - hotspot.x, use.scene_y - hotspot.y), next_to);
            }
    }
}

// Line l + 1 is struck in the first part when the piece of the sub-scene that the location's object 0 arms is
// in place, and by the reward of the one its object 1 arms whenever that object is armed: in the second part,
// and in the first where an automatic leave arms it early. The line names each in the texts it shows then (its
// second text in the first part). Both hotspots wait for their object's first opening, which reveals the line,
// so the line never shows struck with a text that names another job.
TEST_F(Sample_Chapter_1_Test, Each_Location_Line_Names_The_Sub_Scene_That_Strikes_It_Before_It_Can_Be_Struck)
{
    auto game = Load_Chapter(CHAPTER);
    for (int l = 0; l < game->location_count; ++l) {
        const Cls_Location& location = game->locations[l];
        const Cls_Task_Line& line = game->task_panel.lines[l + 1];
        const int* const stages = location.stage_types;
        const bool leaves_first = std::find(stages, stages + STAGE_COUNT, STAGE_AUTO_LEAVE) <
                                  std::find(stages, stages + STAGE_COUNT, STAGE_EXPLORATION);
        int named = 0;
        for (int h = 0; h < location.hotspot_count; ++h) {
            const Cls_Hotspot& hotspot = location.hotspots[h];
            const Sub_Scene_Opening opening = Sub_Scene_Opening_At(CHAPTER, l, h);
            if (opening.kind != OPENS_MINI_GAME && opening.kind != OPENS_CLOSE_UP) continue;
            const std::string name = Lower(hotspot.name);
            ASSERT_FALSE(name.empty()) << "hotspot " << h << " of location " << l;
            EXPECT_FALSE(hotspot.next_exploration) << name << " in location " << l << " is open before the line shows";
            ASSERT_TRUE(hotspot.owner_object == 0 || hotspot.owner_object == 1) << name;
            std::vector<int> texts = {hotspot.owner_object == 0 ? 1 : 0};
            if (hotspot.owner_object == 1 && leaves_first) texts.push_back(1);
            for (int text : texts)
                EXPECT_NE(Lower(Utf16_To_Utf8(line.texts[text])).find(name), std::string::npos)
                    << "line " << l + 1 << " text " << text << " \"" << Utf16_To_Utf8(line.texts[text])
                    << "\" does not name " << name;
            ++named;
        }
        EXPECT_EQ(named, 2) << "location " << l;
    }
}

// The second part opens a hidden-object scene's second round as soon as the location's object 1 first opens, and
// the first round is then lost for good (its hotspot opens the finished second round). So the first part's
// sub-scene of such a location, whose piece the second part waits for, is offered only once object 0 is done,
// which needs the first round's reward.
TEST_F(Sample_Chapter_1_Test, The_First_Hidden_Object_Round_Is_Played_Before_The_Second_Part_Can_Begin)
{
    auto game = Load_Chapter(CHAPTER);
    int checked = 0;
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(CHAPTER, slot);
        if (!rounds) continue;
        const Cls_Location& location = game->locations[rounds->location];
        SCOPED_TRACE("location " + std::to_string(rounds->location));
        ASSERT_GT(location.object_count, 1);
        const Cls_Location_Object& first = location.objects[rounds->rewards[0].object];
        ASSERT_EQ(rounds->rewards[0].object, 0);
        ASSERT_LT(rounds->rewards[0].use, first.use_count);
        EXPECT_EQ(first.uses[rounds->rewards[0].use].bound_hotspot, rounds->hotspots[0]);
        ASSERT_TRUE(first.arms_hotspot) << "object 0's completion arms no hotspot";
        const int h = first.hotspot_to_arm;
        ASSERT_GE(h, 0);
        ASSERT_LT(h, location.hotspot_count);
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(CHAPTER, rounds->location, h);
        EXPECT_TRUE(opening.kind == OPENS_MINI_GAME || opening.kind == OPENS_CLOSE_UP) << "hotspot " << h;
        EXPECT_EQ(location.hotspots[h].owner_object, 0);
        EXPECT_TRUE(location.hotspots[h].not_armed_by_object) << "hotspot " << h << " opens with object 0";
        EXPECT_FALSE(location.hotspots[h].next_exploration) << "hotspot " << h << " opens with the exploration";
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

// A hotspot that the exploration offers (the cellar's shelves) is clicked, and later its object opens for
// the first time: the hotspot, done with, is not offered again.
TEST_F(Sample_Chapter_1_Test, A_Hotspot_Offered_By_The_Exploration_Is_Not_Offered_Again_By_Its_Object)
{
    auto game = Load_Chapter(CHAPTER);
    int checked = 0;
    for (int l = 0; l < game->location_count; ++l) {
        Cls_Location& location = game->locations[l];
        std::vector<int> offered;
        for (int h = 0; h < location.hotspot_count; ++h)
            if (location.hotspots[h].next_exploration) offered.push_back(h);
        if (offered.empty()) continue;
        game->location_index = l;
        while (location.Stage_Type() != STAGE_EXPLORATION) ++location.stage_index;
        game->Start_Location_Stage();
        for (int h : offered) {
            Cls_Hotspot& hotspot = location.hotspots[h];
            SCOPED_TRACE(hotspot.name);
            ASSERT_TRUE(hotspot.available);
            game->mouse_x = hotspot.x, game->mouse_y = hotspot.y;
            Headless()->Set_Current_Input(Click_At(hotspot.x, hotspot.y));
            game->Update_Location_Hotspots();
            ASSERT_TRUE(hotspot.solved);
            game->sub_scene_frame.open = false;

            Cls_Location_Object& owner = location.objects[hotspot.owner_object];
            game->mouse_x = owner.centre_x, game->mouse_y = owner.centre_y;
            Headless()->Set_Current_Input(Click_At(owner.centre_x, owner.centre_y));
            game->Update_Location_Objects();
            ASSERT_TRUE(owner.first_activation);
            EXPECT_FALSE(hotspot.available) << "offered again by its object's first opening";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

// Every tooltip of the bar, at the pointer over any of the first four slots (the collections' items and the
// click task's rest in the first), ends before the options button.
TEST_F(Sample_Chapter_1_Test, The_Bar_Tooltips_Stay_On_The_Screen_And_Clear_Of_The_Options_Button)
{
    auto game = Load_Chapter(CHAPTER);
    const hgeSprite& button = *game->options_panel.hud_sprites[0];
    float hot_x, hot_y;
    button.GetHotSpot(&hot_x, &hot_y);
    const float button_left = game->options_panel.hud_x - hot_x;
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    const float half_slot = 32, tooltip_scale = 0.4f;
    for (int k = 0; k < bar.tooltip_count; ++k) {
        const Cls_Inventory_Tooltip& tooltip = bar.tooltips[k];
        const bool first_slot = tooltip.kind == TOOLTIP_COLLECTION_ITEM || tooltip.kind == TOOLTIP_CLICK_TASK_ITEM;
        const int last_slot = first_slot ? 0 : 3;
        const float pointer_x = bar.slot_x[last_slot] + half_slot - 1;
        const float right = pointer_x + 46 + game->Get_Text_Width(tooltip.text, tooltip_scale);
        EXPECT_LT(right, button_left) << "tooltip " << k << " \"" << Utf16_To_Utf8(tooltip.text) << "\" ends at "
                                      << right;
    }
}

// Every click message of the chapter is written in words that help (no placeholder) and fits the banner across the
// top of the screen, where the game centres it at x 522.
TEST_F(Sample_Chapter_1_Test, The_Click_Messages_Help_And_Fit_The_Screen)
{
    auto game = Load_Chapter(CHAPTER);
    const Cls_Click_Messages& messages = game->click_messages;
    const float centre = 522;
    ASSERT_GT(messages.zone_count, 0);
    for (int zone = 0; zone < messages.zone_count; ++zone) {
        const std::string text = Utf16_To_Utf8(messages.texts[zone]);
        SCOPED_TRACE("zone " + std::to_string(zone) + " \"" + text + "\"");
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(Lower(text).find("placeholder"), std::string::npos);
        const float half = game->Get_Text_Width(messages.texts[zone], messages.scale) / 2;
        EXPECT_GT(centre - half, 0);
        EXPECT_LT(centre + half, SCREEN_W);
    }
}

// A line of a diary page that starts empty draws nothing, so no page may leave one between its lines: each
// page's text reads to its end.
TEST_F(Sample_Chapter_1_Test, The_Diary_Pages_Show_Every_Line_Of_Their_Text)
{
    auto game = Load_Chapter(CHAPTER);
    for (int p = 0; p < 2; ++p) {
        const Cls_Diary_Page& page = game->diary.pages[p];
        int last = -1;
        for (int i = 0; i < DIARY_PAGE_LINES; ++i)
            if (page.lines[i][0] != 0) last = i;
        EXPECT_GT(last, 2) << "page " << p;
        for (int i = 0; i < last; ++i) EXPECT_NE(page.lines[i][0], 0) << "page " << p << " line " << i;
    }
}

} // namespace
