// The click task: its items and panel at the five locations that have one, the reader of its 8-bit
// task text, and its play on generated location files: item clicks that never take the click, flights
// that end however long a frame, restored items, the reward's flight, and the stage it ends.
#include <cstring>
#include <string>

#include "tests/panels/panels_test.h"

namespace {

const int CHAPTER_COUNT = 8;
const float FIRST_SLOT_X = 526, SLOT_Y = 733;

struct Task_Place
{
    int chapter, location;
};
const Task_Place task_places[] = {{0, 0}, {2, 0}, {2, 4}, {3, 0}, {5, 2}};

bool Has_Task(int chapter, int location)
{
    for (const Task_Place& place : task_places)
        if (place.chapter == chapter && place.location == location) return true;
    return false;
}

void Expect_Cut(const hgeSprite& sprite, float x, float y, float w, float h, float hot_x, float hot_y)
{
    float cx, cy, cw, ch, hx, hy;
    sprite.GetTextureRect(&cx, &cy, &cw, &ch);
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(cx, x);
    EXPECT_EQ(cy, y);
    EXPECT_EQ(cw, w);
    EXPECT_EQ(ch, h);
    EXPECT_EQ(hx, hot_x);
    EXPECT_EQ(hy, hot_y);
}

// The reader's cases: the chapter, the line, and the text it leaves (the buffer starts as zeros).
struct Reader_Case
{
    const char* name;
    int chapter;
    std::string line;
    std::string text;
};

TEST(Click_Task_Text, TheChaptersTagsValuesGoOverTheStartOfTheText)
{
    const std::string long_value(250, 'x');
    const Reader_Case cases[] = {
        {"its tag", 2, "<0>first<2>Find ten things<3>third<end>\n", "Find ten things"},
        {"no tag of the chapter", 5, "<0>first<2>second<end>\n", ""},
        {"no tag at all", 0, "none", ""},
        {"a tag's first character", 1, "<1ab>Key of four<end>", "Key of four"},
        {"two tags: the later over the start", 0, "<0>longer value<0a>short<end>", "shortr value"},
        {"a tag longer than four characters", 0, "<0abcd>ignored<0>kept<end>", "kept"},
        {"the last value runs to the line's end", 3, "<1>one<3>last value\n", "last value"},
        {"nothing after the line's end", 3, "<3>first\n<3>second<end>", "first"},
        {"a value cut at 199 characters", 4, "<4>" + long_value + "<end>", std::string(199, 'x')},
        {"a tag that never closes", 0, "<0>kept<0", "kept"},
        {"an empty value", 0, "<0>old<0><end>", "old"},
    };
    for (const Reader_Case& c : cases) {
        SCOPED_TRACE(c.name);
        char text[CLICK_TASK_TEXT_SIZE] = {};
        Read_Click_Task_Line(c.line, c.chapter, text);
        EXPECT_EQ(std::string(text), c.text);
        EXPECT_EQ(text[CLICK_TASK_TEXT_SIZE - 1], 0);
    }
}

class Click_Task_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        Write_Sounds({"1_1_oskolki1", "3_2_skrip2", "1_1_smeh1"});
    }

    // The hall of chapter 1 in its click-task stage, the panel open.
    std::unique_ptr<Cls_Game> Make_Hall(const std::string& script = "32")
    {
        auto game = Make_Chapter(0, {"<sc>" + script + "<end>"});
        game->locations[0].fading_in = false;
        game->Start_Location_Stage();
        return game;
    }

    // One frame of the click task with the pointer at (x, y); true when it took the click.
    bool Frame(Cls_Game& game, float x, float y, bool click = false, float delta_time = 0.01f)
    {
        Point(game, x, y, click);
        game_globals.frame_delta_time = delta_time;
        game_globals.input_consumed = false;
        game.Update_Click_Task();
        return game_globals.input_consumed;
    }

    static float Rect_X(const Cls_Click_Task_Item& item) { return (item.click_rect.x1 + item.click_rect.x2) / 2; }
    static float Rect_Y(const Cls_Click_Task_Item& item) { return (item.click_rect.y1 + item.click_rect.y2) / 2; }
};

// Five locations get ten items each, their panel, slots, font and reward; every location of a chapter
// that runs the set-up gets its text buffers; the other chapters get nothing.
TEST_F(Click_Task_Test, TheFiveLocationsOfTheClickTaskGetTheirItemsPanelAndReward)
{
    struct Reward
    {
        Task_Place place;
        float x, y, hot, scale;
    };
    const Reward rewards[] = {{{0, 0}, 510, 180, 30, 0.8f},
                              {{2, 0}, 990, 0, 29, 1.0f},
                              {{3, 0}, 850, 980, 29, 0.8f},
                              {{5, 2}, 550, 362, 29, 0.8f}};
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        SCOPED_TRACE("chapter index " + std::to_string(c));
        auto game = Make_Chapter(c, {});
        const bool runs = c == 0 || c == 2 || c == 3 || c == 5 || c == 6;
        for (int l = 0; l < game->location_count; ++l) {
            SCOPED_TRACE("location " + std::to_string(l));
            const Cls_Location& location = game->locations[l];
            const Cls_Click_Task_Panel& panel = location.click_task_panel;
            EXPECT_EQ(bool(panel.wide_task_text), runs);
            EXPECT_EQ(bool(panel.task_text), runs && l == 0);
            EXPECT_FALSE(panel.open || panel.closing);
            EXPECT_EQ(panel.colour, 0u);
            if (!Has_Task(c, l)) {
                EXPECT_EQ(location.click_task_item_count, 0);
                EXPECT_FALSE(location.click_task_items || panel.font || panel.slot_sprites[0]);
                continue;
            }
            ASSERT_EQ(location.click_task_item_count, 10);
            EXPECT_EQ(panel.remaining, 10);
            EXPECT_EQ(panel.slot_count, 10);
            ASSERT_TRUE(panel.font);
            EXPECT_EQ(panel.font->GetColor(), 0xFFFFFFFFu);
            EXPECT_EQ(panel.font->GetScale(), 0.4f);
            EXPECT_EQ(panel.text_x, 300);
            EXPECT_EQ(panel.text_y, 729);
            EXPECT_EQ(panel.reward_x, 170);
            EXPECT_EQ(panel.reward_start_y, 745);
            for (int k = 0; k < 10; ++k) {
                const Cls_Click_Task_Item& item = location.click_task_items[k];
                EXPECT_EQ(panel.slot_x[k], 160 + 33 * k);
                EXPECT_EQ(panel.slot_y[k], 745);
                Expect_Cut(*panel.slot_sprites[k], 40.0f * k, 0, 40, 40, 20, 20);
                Expect_Cut(*item.icon, 40.0f * k, 0, 40, 40, 20, 20);
                EXPECT_EQ(item.icon->GetColor(), 0u) << "clear until it flies";
                EXPECT_EQ(item.target_x, panel.slot_x[k]);
                EXPECT_EQ(item.target_y, 745);
                EXPECT_EQ(item.start_x, item.x);
                EXPECT_EQ(item.start_y, item.y);
                EXPECT_EQ(item.box_width, 20);
                EXPECT_EQ(item.box_height, 40);
                EXPECT_EQ(item.twinkle_star_count, 20);
                EXPECT_EQ(item.flight_burst_count, 20);
                EXPECT_EQ(item.landing_burst_count, 20);
                EXPECT_FALSE(item.collected || item.flying);
            }
            EXPECT_EQ(bool(panel.reward_sprite), !(c == 2 && l == 4));
            for (const Reward& reward : rewards)
                if (reward.place.chapter == c && reward.place.location == l) {
                    Expect_Cut(*panel.reward_sprite, reward.x, reward.y, 58, 58, reward.hot, reward.hot);
                    EXPECT_EQ(panel.reward_scale, reward.scale);
                }
        }
    }
}

// A few rows of the item tables: cut, hot spot, place and insets.
TEST_F(Click_Task_Test, ItemsTakeTheirPicturesPlacesAndInsetsFromTheirTables)
{
    struct Row
    {
        Task_Place place;
        int item;
        float cut[4], hot[2], at[2], insets[4];
    };
    const Row rows[] = {
        {{0, 0}, 0, {260, 80, 30, 30}, {15, 15}, {502, 94}, {-4, 5, 8, -8}},
        {{0, 0}, 9, {290, 40, 30, 50}, {15, 25}, {772, 536}, {1, 1, 1, -2}},
        {{2, 0}, 5, {0, 40, 120, 60}, {60, 30}, {290, 601}, {-38, 41, -5, 4}},
        {{2, 4}, 8, {400, 90, 30, 60}, {15, 30}, {813, 317}, {1, -1, -4, 3}},
        {{3, 0}, 8, {300, 80, 60, 100}, {30, 50}, {691, 563}, {-7, 14, -20, 24}},
        {{5, 2}, 9, {500, 350, 50, 40}, {25, 20}, {367, 628}, {-6, 4, -15, 17}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.place.chapter) + "," + std::to_string(row.place.location) + " item " +
                     std::to_string(row.item));
        auto game = Make_Chapter(row.place.chapter, {});
        const Cls_Click_Task_Item& item = game->locations[row.place.location].click_task_items[row.item];
        Expect_Cut(*item.sprite, row.cut[0], row.cut[1], row.cut[2], row.cut[3], row.hot[0], row.hot[1]);
        EXPECT_EQ(item.x, row.at[0]);
        EXPECT_EQ(item.y, row.at[1]);
        EXPECT_EQ(item.inset_left, row.insets[0]);
        EXPECT_EQ(item.inset_right, row.insets[1]);
        EXPECT_EQ(item.inset_top, row.insets[2]);
        EXPECT_EQ(item.inset_bottom, row.insets[3]);
    }
}

TEST_F(Click_Task_Test, TheFileGivesTheChaptersTextToTheFirstLocationAlone)
{
    auto game = Make_Chapter(0, {});
    EXPECT_STREQ(game->locations[0].click_task_panel.task_text.get(), "") << "no file";

    root.Write_File("data/task_click.txt", "<0>Hall task<2>Other chapter<end>\n");
    game = Make_Chapter(0, {});
    EXPECT_STREQ(game->locations[0].click_task_panel.task_text.get(), "Hall task");
    EXPECT_FALSE(game->locations[1].click_task_panel.task_text);

    root.Write_File("data/task_click.txt", "");
    game = Make_Chapter(0, {});
    EXPECT_STREQ(game->locations[0].click_task_panel.task_text.get(), "");
}

// An item click takes the item, plays its sound and leaves the click to the components after; its icon
// shows fully after 29 frames of flight and lands in its slot, which dims.
TEST_F(Click_Task_Test, AClickedItemFliesIntoItsSlotAndTheClickStaysFree)
{
    auto game = Make_Hall();
    Cls_Click_Task_Panel& panel = game->locations[0].click_task_panel;
    Cls_Click_Task_Item& item = game->locations[0].click_task_items[0];
    ASSERT_TRUE(panel.open);
    EXPECT_FALSE(Frame(*game, Rect_X(item), Rect_Y(item), true));
    EXPECT_TRUE(item.collected && item.flying);
    EXPECT_EQ(Plays("1_1_oskolki1"), 1);
    for (int frame = 2; frame <= 28; ++frame) Frame(*game, 0, 0);
    EXPECT_EQ(item.icon->GetColor(), 0xFC000000u);
    Frame(*game, 0, 0);
    EXPECT_EQ(item.icon->GetColor(), 0xFF000000u);
    int frames = 29;
    while (item.flying && frames < 500) {
        Frame(*game, 0, 0);
        ++frames;
    }
    EXPECT_FALSE(item.flying);
    EXPECT_EQ(item.x, item.target_x);
    EXPECT_EQ(item.y, item.target_y);
    EXPECT_EQ(panel.remaining, 9);
    EXPECT_EQ(panel.slot_sprites[0]->GetColor(), 0x3F000000u);
    EXPECT_EQ(panel.slot_sprites[1]->GetColor(), 0xFF000000u) << "a slot still waiting shows the panel's colour";
}

// No item is taken while a sub-scene is open; every item under the pointer is taken by one click.
TEST_F(Click_Task_Test, ItemsWaitForTheSubSceneToCloseAndOneClickTakesEveryItemUnderIt)
{
    auto game = Make_Hall();
    Cls_Click_Task_Item* items = game->locations[0].click_task_items.get();
    game->sub_scene_frame.open = true;
    Frame(*game, Rect_X(items[0]), Rect_Y(items[0]), true);
    EXPECT_FALSE(items[0].collected);

    game->sub_scene_frame.open = false;
    items[1].x = items[0].x, items[1].y = items[0].y;
    items[1].inset_left = items[0].inset_left, items[1].inset_right = items[0].inset_right;
    items[1].inset_top = items[0].inset_top, items[1].inset_bottom = items[0].inset_bottom;
    Frame(*game, Rect_X(items[0]), Rect_Y(items[0]), true);
    EXPECT_TRUE(items[0].collected && items[1].collected);
    EXPECT_FALSE(items[2].collected);
}

// A long frame carries an icon or the reward past its target: that is an arrival.
TEST_F(Click_Task_Test, FlightsEndEvenWhenALongFrameCarriesThemPastTheirTarget)
{
    auto game = Make_Hall();
    Cls_Click_Task_Panel& panel = game->locations[0].click_task_panel;
    Cls_Click_Task_Item& item = game->locations[0].click_task_items[0];
    Frame(*game, Rect_X(item), Rect_Y(item), true, 0.5f);
    Frame(*game, 0, 0, false, 0.5f);
    EXPECT_TRUE(item.flying) << "still short of its slot";
    Frame(*game, 0, 0, false, 0.5f);
    EXPECT_FALSE(item.flying);
    EXPECT_EQ(item.y, item.target_y);

    for (int k = 0; k < 10; ++k) game->locations[0].click_task_items[k].collected = true;
    panel.remaining = 0;
    Frame(*game, 0, 0);
    ASSERT_TRUE(panel.closing);
    Frame(*game, 0, 0, false, 0.5f);
    EXPECT_TRUE(panel.reward_in_flight);
    Frame(*game, 0, 0, false, 0.5f);
    EXPECT_EQ(panel.reward_x, FIRST_SLOT_X);
    EXPECT_EQ(panel.reward_y, SLOT_Y);
    EXPECT_FALSE(panel.reward_in_flight);
    EXPECT_TRUE(game->inventory_bar.tooltips[0].active);
}

// A frame rate not yet measured reads as 100: the reward flies at its usual 900 px a second.
TEST_F(Click_Task_Test, TheRewardFliesAtItsUsualSpeedBeforeTheFrameRateIsKnown)
{
    auto game = Make_Hall();
    Cls_Click_Task_Panel& panel = game->locations[0].click_task_panel;
    panel.remaining = 0;
    Frame(*game, 0, 0);
    ASSERT_TRUE(panel.closing);
    game->mouse_x = game->mouse_y = 0;
    engine->Set_Current_Input(Timed(Mouse_At(0, 0), 0.01f, 0));
    game_globals.frame_delta_time = 0.01f;
    game->Update_Click_Task();
    EXPECT_FLOAT_EQ(panel.reward_x, 179);
    EXPECT_TRUE(panel.reward_in_flight);
}

// Picked up in the bar and dropped on the hall's spot, the reward ends the stage: the figure's walk
// starts with its sounds. Dropped elsewhere it flies back; the clicks are never taken.
TEST_F(Click_Task_Test, TheRewardDroppedOnItsSpotEndsTheStage)
{
    auto game = Make_Hall();
    Cls_Location& hall = game->locations[0];
    Cls_Click_Task_Panel& panel = hall.click_task_panel;
    panel.remaining = 0;
    for (int frame = 0; frame < 100 && !panel.closing; ++frame) Frame(*game, 0, 0);
    for (int frame = 0; frame < 100 && (panel.reward_x != FIRST_SLOT_X || panel.reward_in_flight); ++frame)
        Frame(*game, 0, 0);
    EXPECT_TRUE(game->inventory_bar.tooltips[0].active);
    EXPECT_FALSE(Frame(*game, FIRST_SLOT_X + 29, SLOT_Y, true));
    EXPECT_TRUE(panel.reward_held);
    EXPECT_FALSE(game->inventory_bar.tooltips[0].active);

    EXPECT_FALSE(Frame(*game, 600, 400, true));
    EXPECT_FALSE(panel.reward_held);
    EXPECT_EQ(panel.reward_x, 600);
    EXPECT_EQ(panel.reward_start_y, 400);
    EXPECT_EQ(hall.stage_index, 0);
    for (int frame = 0; frame < 100 && panel.reward_in_flight; ++frame) Frame(*game, 0, 0);
    EXPECT_TRUE(game->inventory_bar.tooltips[0].active) << "back in the bar";

    Frame(*game, FIRST_SLOT_X, SLOT_Y, true);
    EXPECT_FALSE(Frame(*game, 945, 235, true));
    EXPECT_EQ(hall.stage_index, 1);
    EXPECT_EQ(hall.Stage_Type(), STAGE_EXPLORATION);
    EXPECT_TRUE(game_globals.scripted_animation);
    EXPECT_EQ(Plays("3_2_skrip2"), 1);
    EXPECT_EQ(Plays("1_1_smeh1"), 1);
    const std::vector<Sound_Call>& calls = engine->Sound_Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].name, "sound/3_2_skrip2.ogg");
    EXPECT_EQ(calls.back().name, "sound/1_1_smeh1.ogg");
}

// Items restored as collected show dimmed slots from the first frame; with all ten restored the
// panel starts closing in the first update.
TEST_F(Click_Task_Test, RestoredItemsAreInTheirSlotsFromTheStart)
{
    root.Write_File("data/data_lev1.txt", "<sc>32<end>");
    Write_Profile("<nm>Tester<ns>0<nl>0<il0>0<l0s>1110000000<end>");
    auto game = Make_Game();
    Cls_Click_Task_Panel& panel = game->locations[0].click_task_panel;
    EXPECT_EQ(panel.remaining, 7);
    game->locations[0].fading_in = false;
    game->Start_Location_Stage();
    Frame(*game, 0, 0);
    EXPECT_EQ(panel.slot_sprites[2]->GetColor(), 0x3F000000u);
    EXPECT_EQ(panel.slot_sprites[3]->GetColor(), 0x07000000u);

    Write_Profile("<nm>Tester<ns>0<nl>0<il0>0<l0s>1111111111<end>");
    game = Make_Game();
    Cls_Click_Task_Panel& full = game->locations[0].click_task_panel;
    EXPECT_EQ(full.remaining, 0);
    game->locations[0].fading_in = false;
    game->Start_Location_Stage();
    Frame(*game, 0, 0);
    EXPECT_TRUE(full.closing && !full.open);
}

// The fifth location of chapter 3 has no reward: its stage moves on once, when the panel has faded.
TEST_F(Click_Task_Test, WithoutARewardTheStageMovesOnOnceThePanelIsGone)
{
    auto game = Make_Chapter(2, {"", "", "", "", "<sc>32<end>"});
    game->location_index = 4;
    Cls_Location& place = game->locations[4];
    place.fading_in = false;
    game->Start_Location_Stage();
    Cls_Click_Task_Panel& panel = place.click_task_panel;
    panel.remaining = 0;
    Frame(*game, 0, 0);
    ASSERT_TRUE(panel.closing);
    EXPECT_EQ(panel.colour, 0x07000000u);
    Frame(*game, 0, 0);
    EXPECT_EQ(panel.colour, 0u);
    EXPECT_EQ(place.stage_index, 1);

    // Back in a click-task stage with the panel gone, nothing moves the stage on again.
    place.stage_index = 0;
    Frame(*game, 0, 0);
    EXPECT_EQ(place.stage_index, 0);
}

// A click-task stage at a location without items does nothing.
TEST_F(Click_Task_Test, AClickTaskStageWithoutItemsDoesNothing)
{
    auto game = Make_Chapter(0, {"", "<sc>3<end>"});
    game->location_index = 1;
    game->locations[1].fading_in = false;
    game->Start_Location_Stage();
    EXPECT_FALSE(Frame(*game, 300, 300, true));
    EXPECT_EQ(game->locations[1].stage_index, 0);
    EXPECT_TRUE(Drawn_By([&] {
                    game->Render_Click_Task(CLICK_TASK_PASS_SCENE);
                    game->Render_Click_Task(CLICK_TASK_PASS_PANEL);
                }).empty());
}

} // namespace
