// The garden's hidden-object scene played in a running game on the sample data set (chapter index 0,
// location 1, slot 0), opened as its hotspot opens it; where a case needs it, the test edits the scene
// the set-up built: items that overlap, an item with three parts, a bar already holding items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 0, GARDEN = 1;
const int ROUND_1_HOTSPOT = 1, ROUND_2_HOTSPOT = 2;
const uint32_t OPAQUE = 0xFF000000;
const float EMPTY_X = 30, EMPTY_Y = 30;   // no item of either round lies here
const float HINT_X = 60, HINT_Y = 710;    // the hint button
const float BAND_X = 500, BAND_Y = 740;   // the bottom band
const float PANEL_X = 953, PANEL_Y = 708; // where found items fly

struct Spot
{
    float x, y;
};

template <class Piece> Spot Point_Of(const Piece& piece)
{
    const hgeRect& rect = piece.hit_rects[0];
    return {(rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2};
}

class Hog_Play_Test : public Sub_Scene_Test
{
protected:
    // The garden faded in with the scene open and opaque. The sample garden may not hold the hotspots of
    // the scene's rounds yet: the test gives it records up to hotspot 2.
    Cls_Hog_Scene& Open_Garden_Scene()
    {
        Start(CHAPTER, GARDEN);
        Give_Hotspots(ROUND_2_HOTSPOT + 1);
        EXPECT_TRUE(Open(SUB_SCENE_HOG));
        EXPECT_GT(Frames_Until([&] { return frame().alpha == OPAQUE; }), 0);
        return scene();
    }

    void Give_Hotspots(int count)
    {
        Cls_Location& location = garden();
        if (location.hotspot_count >= count) return;
        auto hotspots = std::make_unique<Cls_Hotspot[]>(size_t(count));
        for (int h = 0; h < location.hotspot_count; ++h) hotspots[h] = std::move(location.hotspots[h]);
        location.hotspots = std::move(hotspots);
        location.hotspot_count = count;
    }

    Cls_Hog_Scene& scene() const { return game().hog_scenes[0]; }
    Cls_Hog_Item& item(int i, int round = 0) const { return scene().items[round][i]; }
    Cls_Location& garden() const { return game().locations[GARDEN]; }

    void Click_On(Spot point)
    {
        Click(point.x, point.y);
        Frame();
    }

    // Every item of the round but those listed found and landed.
    void Find_All_But(std::vector<int> left, int round = 0)
    {
        for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) {
            if (std::find(left.begin(), left.end(), i) != left.end()) continue;
            Cls_Hog_Item& found = item(i, round);
            found.found = true;
            found.parts_pending = false;
        }
    }

    // A frame whose engine reports its own frame time and frame rate.
    void Timed_Frame(float delta, int fps)
    {
        engine->Set_Current_Input(Timed(Mouse_At(EMPTY_X, EMPTY_Y), delta, fps));
        bool finished = false, fullscreen = false;
        int music = 70, effects = 70;
        game().Update(finished, music, effects, fullscreen);
        game().Render();
    }

    // Whether the last frame drew everything the drawing code draws, at the same places.
    bool Drew(const std::vector<Drawn>& frame_drawn, const std::function<void()>& draw)
    {
        const std::vector<Drawn> expected = Drawn_By(draw);
        if (expected.empty()) return false;
        for (const Drawn& e : expected) {
            const bool found = std::any_of(frame_drawn.begin(), frame_drawn.end(), [&](const Drawn& d) {
                return d.kind == Drawn::QUAD && d.quad.tex == e.quad.tex && d.quad.v[0].x == e.quad.v[0].x &&
                       d.quad.v[0].y == e.quad.v[0].y && d.quad.v[2].x == e.quad.v[2].x &&
                       d.quad.v[2].y == e.quad.v[2].y && d.quad.v[0].col == e.quad.v[0].col;
            });
            if (!found) return false;
        }
        return true;
    }

    static std::vector<const Drawn*> Lines(const std::vector<Drawn>& drawn)
    {
        std::vector<const Drawn*> lines;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::LINE) lines.push_back(&d);
        return lines;
    }
};

TEST_F(Hog_Play_Test, OneClickFindsEveryUnfoundItemUnderItEachPulsesThriceThenFliesToThePanel)
{
    Open_Garden_Scene();
    Cls_Hog_Item &a = item(0), &b = item(1);
    b.hit_rects[0] = a.hit_rects[0];
    game_globals.misclick_count = 3;
    Click_On(Point_Of(a));
    const int click_frame = Frame_Number() - 1;
    EXPECT_TRUE(a.found && a.pulsing && b.found && b.pulsing);
    EXPECT_EQ(Sound_Frames("mini_click_1"), std::vector<int>({click_frame, click_frame}));
    EXPECT_EQ(game_globals.misclick_count, 0) << "a find clears the misses";

    float largest = 0;
    const int pulse_frames = Frames_Until([&] {
        largest = std::max(largest, a.scale);
        return !a.pulsing;
    });
    // 0.01 s steps add up to 0.3 only on the 31st: each half of a pulse takes 31 frames.
    EXPECT_EQ(pulse_frames, 3 * 62) << "three pulses";
    EXPECT_NEAR(largest, 1.3f, 0.011f);
    EXPECT_TRUE(a.flying);
    EXPECT_EQ(a.pulse_count, 3);

    // 300 px/s along the longer axis, towards the panel, shrinking towards 0.7.
    const float x = a.current_x, y = a.current_y;
    Frame();
    const bool x_longer = std::fabs(PANEL_X - a.centre_x) >= std::fabs(PANEL_Y - a.centre_y);
    EXPECT_NEAR(x_longer ? std::fabs(a.current_x - x) : std::fabs(a.current_y - y), 3.0f, 0.01f);
    EXPECT_GT(Frames_Until([&] { return !a.flying; }), 0);
    EXPECT_LT(std::fabs(a.current_x - PANEL_X), 15.0f);
    EXPECT_LT(std::fabs(a.current_y - PANEL_Y), 15.0f);
    EXPECT_NEAR(a.scale, 0.7f, 0.011f);

    // Landed, it is drawn no more, neither in the picture nor bright.
    Frame();
    for (const hgeSprite* sprite : {a.image.get(), a.highlight.get()}) {
        float x, y, w, h;
        sprite->GetTextureRect(&x, &y, &w, &h);
        EXPECT_TRUE(Quads_From(70, {int(x), int(y), int(w), int(h)}).empty());
    }
}

TEST_F(Hog_Play_Test, AnItemWithThreePartsShowsWhatIsLeftAndIsStruckOnlyOnceItsPartsHaveLanded)
{
    Open_Garden_Scene();
    Cls_Hog_Item& multi = item(0);
    // Three parts, each a copy of the item's picture in an empty corner of the picture.
    const Spot places[HOG_PART_COUNT] = {{20, 20}, {60, 20}, {100, 20}};
    multi.part_count = HOG_PART_COUNT;
    multi.parts_left = HOG_PART_COUNT;
    multi.parts_pending = true;
    for (int p = 0; p < HOG_PART_COUNT; ++p) {
        Cls_Hog_Item_Part& part = multi.parts[p];
        part.image = std::make_unique<hgeSprite>(*multi.image);
        part.highlight = std::make_unique<hgeSprite>(*multi.highlight);
        part.sparkle_emitter = std::make_unique<hgeParticleSystem>(*multi.sparkle_emitter);
        part.hit_rect_count = 1;
        part.hit_rects[0].SetRadius(places[p].x, places[p].y, 10);
        part.centre_x = part.current_x = places[p].x;
        part.centre_y = part.current_y = places[p].y;
        part.fly_target_x = PANEL_X;
        part.fly_target_y = PANEL_Y;
        ASSERT_FALSE(Over_Unfound_Hog_Item(scene(), places[p].x, places[p].y));
    }

    // The count beside the name: the item and its three parts, then the three parts.
    hgeFont& font = *scene().list_font;
    const float w = game().Get_Text_Width(multi.wide_name.get(), font.GetScale());
    const auto count_drawn = [&](int n) {
        const std::vector<Drawn> drawn = Drawn_Last();
        return Drew(drawn, [&] {
            font.SetColor(OPAQUE);
            font.printf(250 + w / 2 + 3, 707, FONT_ALIGN_LEFT, "*%d", n);
        });
    };
    Frame();
    EXPECT_TRUE(count_drawn(4));
    Click_On(Point_Of(multi));
    EXPECT_TRUE(multi.found);
    Frame();
    EXPECT_TRUE(count_drawn(3));

    // A part outside every unfound item is a miss, then found in the same frame, which clears it.
    game_globals.misclick_count = 2;
    Click_On(places[0]);
    EXPECT_TRUE(multi.parts[0].found);
    EXPECT_EQ(game_globals.misclick_count, 0);
    Click_On(places[1]);
    Click_On(places[2]);
    EXPECT_TRUE(Lines(Drawn_Last()).empty()) << "not struck while parts are pending";
    EXPECT_GT(Frames_Until([&] { return !multi.parts_pending; }), 0);
    EXPECT_EQ(multi.parts_left, 0);
    for (const Cls_Hog_Item_Part& part : multi.parts) EXPECT_FALSE(part.flying);
    Frame();
    EXPECT_EQ(Lines(Drawn_Last()).size(), 2u) << "struck once every part has landed";
}

TEST_F(Hog_Play_Test, TheSixthQuickMissSetsOffATwoSecondPenaltyWithoutAnyCursor)
{
    Open_Garden_Scene();
    game().hge->System_SetState(HGE_HIDEMOUSE, true); // the game draws its own cursor
    Frame();
    EXPECT_FALSE(Quads_Of(TEXTURE_CURSORS).empty());
    ASSERT_FALSE(Over_Unfound_Hog_Item(scene(), EMPTY_X, EMPTY_Y));

    for (int miss = 1; miss <= 5; ++miss) {
        Click(EMPTY_X, EMPTY_Y);
        Frames(50);
        EXPECT_EQ(game_globals.misclick_count, miss);
    }
    EXPECT_FALSE(game_globals.misclick_penalty) << "five misses within 5 s change nothing";
    Click(EMPTY_X, EMPTY_Y);
    Frame();
    ASSERT_TRUE(game_globals.misclick_penalty);
    EXPECT_EQ(game_globals.penalty_x, EMPTY_X);
    EXPECT_TRUE(game().hge->System_GetState(HGE_HIDEMOUSE));
    EXPECT_TRUE(Quads_Of(TEXTURE_CURSORS).empty()) << "no cursor at all";
    const std::vector<hgeQuad> penalty = Quads_Of(TEXTURE_PENALTY);
    ASSERT_EQ(penalty.size(), 1u);
    EXPECT_FLOAT_EQ(Quad_Centre_X(penalty[0]), EMPTY_X);
    EXPECT_FLOAT_EQ(Quad_Centre_Y(penalty[0]), EMPTY_Y);

    // Clicks neither find nor count, and the band does not close the scene.
    Click_On(Point_Of(item(0)));
    EXPECT_FALSE(item(0).found);
    Click_On({BAND_X, BAND_Y});
    EXPECT_TRUE(frame().open);
    Point(EMPTY_X, EMPTY_Y);
    const int rest = Frames_Until([] { return !game_globals.misclick_penalty; });
    EXPECT_NEAR(rest + 3, 200, 1) << "2.0 s from the sixth miss";
    EXPECT_EQ(game_globals.misclick_count, 0);
    EXPECT_TRUE(game().penalty_animation->IsPlaying()) << "backwards once";
    EXPECT_TRUE(game().hge->System_GetState(HGE_HIDEMOUSE));
    EXPECT_FALSE(game().options_panel.system_cursor);
    EXPECT_FALSE(Quads_Of(TEXTURE_CURSORS).empty()) << "the cursor of the start returns";
}

TEST_F(Hog_Play_Test, TheMissWindowRunsFiveSecondsAndAFindClearsTheCountButNotTheWindow)
{
    Open_Garden_Scene();
    for (int miss = 0; miss < 5; ++miss) {
        Click(EMPTY_X, EMPTY_Y);
        Updates(1);
    }
    Updates(500);
    EXPECT_EQ(game_globals.misclick_count, 0) << "the window ran out";
    Click(EMPTY_X, EMPTY_Y);
    Updates(1);
    EXPECT_EQ(game_globals.misclick_count, 1);
    EXPECT_FLOAT_EQ(game_globals.miss_window, 5.0f);

    Updates(100);
    Click_On(Point_Of(item(3)));
    EXPECT_EQ(game_globals.misclick_count, 0);
    EXPECT_NEAR(game_globals.miss_window, 4.0f, 0.02f) << "a find leaves the window running";
}

TEST_F(Hog_Play_Test, TheBandLeavesTheSceneWithOneMissAndTheFadeStillFindsItems)
{
    Open_Garden_Scene();
    Click_On(Point_Of(item(2)));
    Point(BAND_X, BAND_Y);
    Updates(1);
    EXPECT_TRUE(game().over_exit);
    Click_On({BAND_X, BAND_Y});
    EXPECT_FALSE(frame().open);
    EXPECT_EQ(game_globals.misclick_count, 1) << "the band's click counts as a miss";
    EXPECT_FLOAT_EQ(game_globals.miss_window, 5.0f);
    Click_On(Point_Of(item(4)));
    EXPECT_TRUE(item(4).found) << "the closing fade still finds items";
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0);

    // Reopened, the scene goes on where it was left.
    EXPECT_TRUE(Open(SUB_SCENE_HOG));
    Frame();
    EXPECT_TRUE(item(2).found && item(4).found);
    EXPECT_FALSE(item(3).found);
}

TEST_F(Hog_Play_Test, TheFullHintMeterHintsTheLowestUnfoundItemAndRefillsAStripEveryThirtyOneFrames)
{
    Open_Garden_Scene();
    EXPECT_EQ(scene().hint_charge, 100) << "full at the first opening";
    EXPECT_EQ(scene().hint_glow->GetColor(), 0u);
    Point(HINT_X, HINT_Y);
    Frames(3);
    EXPECT_EQ(scene().hint_glow->GetColor(), 0x15000000u) << "7 alpha units a frame while hovered";

    Click_On(Point_Of(item(0)));
    // During the penalty, too.
    game_globals.misclick_count = 5;
    Click_On({EMPTY_X, EMPTY_Y});
    ASSERT_TRUE(game_globals.misclick_penalty);
    Click_On({HINT_X, HINT_Y});
    EXPECT_EQ(scene().hint_charge, 0);
    EXPECT_FALSE(item(0).hinted);
    EXPECT_TRUE(item(1).hinted) << "the lowest unfound item";
    for (int i = 2; i < HOG_ROUND_ITEM_COUNT; ++i) EXPECT_FALSE(item(i).hinted);

    const int first_strip = Frames_Until([&] { return scene().hint_charge == 1; });
    EXPECT_EQ(first_strip, 30) << "the click's frame counted the first 0.01 s";
    EXPECT_EQ(Frames_Until([&] { return scene().hint_charge == 2; }), 31);
    EXPECT_TRUE(item(1).hinted);
    Frames_Until([&] { return scene().hint_charge == 4; });
    EXPECT_TRUE(item(1).hinted);
    Frames_Until([&] { return scene().hint_charge == 5; });
    EXPECT_FALSE(item(1).hinted) << "the hint ends with the fifth strip";

    // With every item found, a click on the full meter empties it and hints nothing.
    Find_All_But({});
    scene().hint_charge = 100;
    Click_On({HINT_X, HINT_Y});
    EXPECT_EQ(scene().hint_charge, 0);
    for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i) EXPECT_FALSE(item(i).hinted);
}

TEST_F(Hog_Play_Test, TheListCentresTheNamesAndStrikesAFoundOneThroughAtAHundredPixelsASecond)
{
    Open_Garden_Scene();
    hgeFont& font = *scene().list_font;
    const float scale = font.GetScale();
    Frame();
    const std::vector<Drawn> drawn = Drawn_Last();
    for (int j = 0; j < HOG_ROUND_ITEM_COUNT; ++j) {
        const float x = 250.0f + 170 * float(j / 3), y = 705.0f + 18 * float(j % 3);
        EXPECT_TRUE(
            Drew(drawn, [&] { game().Render_Text(x, y, item(j).wide_name.get(), scale, GLYPH_ALIGN_CENTRE, OPAQUE); }))
            << "name " << j;
    }
    EXPECT_TRUE(Lines(drawn).empty());

    // Item 4 stands in column 1, row 1.
    Cls_Hog_Item& struck = item(4);
    const float x = 420, y = 723, w = game().Get_Text_Width(struck.wide_name.get(), scale);
    const float start = struck.strike_end_x;
    Click_On(Point_Of(struck));
    std::vector<const Drawn*> lines = Lines(Drawn_Last());
    ASSERT_EQ(lines.size(), 2u) << "struck from the click, while it still pulses";
    EXPECT_EQ(lines[0]->y1, y + 11);
    EXPECT_EQ(lines[1]->y1, y + 10);
    EXPECT_FLOAT_EQ(lines[0]->x1, x - w / 2);
    EXPECT_NEAR(lines[0]->x2, start + 1, 0.001f);
    EXPECT_EQ(lines[0]->color, 0xFFE1BD86u);
    Frames(int(w) + 20);
    lines = Lines(Drawn_Last());
    EXPECT_GE(lines[0]->x2, x + w / 2);
    EXPECT_LT(lines[0]->x2, x + w / 2 + 1.001f) << "it stops at the name's end";
}

TEST_F(Hog_Play_Test, TheOtherRoundsItemsAreDrawnButCannotBeFound)
{
    Open_Garden_Scene();
    Frame();
    EXPECT_GE(Quads_Of(71).size(), size_t(HOG_ROUND_ITEM_COUNT)) << "round 2's atlas";
    const Spot other = Point_Of(item(0, 1));
    ASSERT_FALSE(Over_Unfound_Hog_Item(scene(), other.x, other.y));
    Click_On(other);
    EXPECT_FALSE(item(0, 1).found);
    EXPECT_EQ(game_globals.misclick_count, 1);
}

// The round ends with its reward in the bar, whatever the bar held; a full bar makes it wait.
class Hog_Reward_Test : public Hog_Play_Test, public testing::WithParamInterface<int>
{
protected:
    // The bar holds n items: the hall's key.
    void Fill_Bar(int n)
    {
        Cls_Inventory_Bar& bar = game().inventory_bar;
        for (int i = 0; i < n; ++i) {
            bar.slot_location[i] = 0;
            bar.slot_object[i] = 0;
            bar.slot_use[i] = 0;
        }
        bar.item_count = n;
    }

    // Everything but the last item found; the last is clicked and lands.
    int Land_Last_Item()
    {
        Find_All_But({11});
        Click_On(Point_Of(item(11)));
        return Frames_Until([&] { return item(11).found && !item(11).flying && !item(11).pulsing; });
    }
};

TEST_P(Hog_Reward_Test, TheRoundEndsMarksItsHotspotAndFliesItsRewardIntoTheNextSlot)
{
    const int n = GetParam();
    Open_Garden_Scene();
    Fill_Bar(n);
    Cls_Hotspot& hotspot = garden().hotspots[ROUND_1_HOTSPOT];
    hotspot.available = true;
    hotspot.owner_object = 0;
    hotspot.given_use = 0;
    hotspot.sparkles[0] = std::make_unique<hgeParticleSystem>(*item(0).sparkle_emitter);
    hotspot.sparkles[0]->Fire();
    Cls_Object_Use& released = garden().objects[0].uses[0];
    released.hotspot_bound = true;
    Cls_Object_Use& reward = garden().objects[0].uses[1];
    ASSERT_TRUE(reward.hotspot_bound) << "the sample set binds the reward to its round";

    ASSERT_GT(Land_Last_Item(), 0);
    EXPECT_FALSE(scene().completed);
    Frame();
    EXPECT_TRUE(scene().completed) << "the frame after the last landing";
    EXPECT_TRUE(frame().open);
    EXPECT_FLOAT_EQ(scene().reward_target_x, 526.0f + 66 * float(n));
    EXPECT_FLOAT_EQ(scene().reward_target_y, 733.0f);
    Frame();
    EXPECT_FALSE(frame().open) << "the next frame closes the scene";
    EXPECT_TRUE(hotspot.solved && hotspot.opened);
    EXPECT_FALSE(hotspot.available);
    EXPECT_EQ(hotspot.sparkles[0]->GetAge(), -2.0f);
    EXPECT_FALSE(released.hotspot_bound);
    EXPECT_EQ(game().sub_scene, SUB_SCENE_HOG);

    // The picture fades to faint and stays so while the reward flies, the reward itself opaque.
    ASSERT_GT(Frames_Until([&] { return frame().alpha == 0x0F000000; }), 0);
    const std::vector<const Drawn*> lines = Lines(Drawn_Last());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]->color, 0x0FE1BD86u);
    bool reward_drawn = false;
    for (const Drawn& d : Drawn_Last())
        reward_drawn = reward_drawn || (d.kind == Drawn::QUAD && d.quad.tex == reward.item_sprite->GetTexture() &&
                                        d.quad.v[0].col == OPAQUE);
    EXPECT_TRUE(reward_drawn);

    const int arrival = Frames_Until([&] { return frame().alpha == 0; });
    ASSERT_GT(arrival, 0);
    const Cls_Inventory_Bar& bar = game().inventory_bar;
    EXPECT_EQ(bar.item_count, n + 1);
    EXPECT_EQ(bar.slot_location[n], GARDEN);
    EXPECT_EQ(bar.slot_object[n], 0);
    EXPECT_EQ(bar.slot_use[n], 1);
    EXPECT_TRUE(reward.obtained);
    EXPECT_FALSE(reward.hotspot_bound);
    EXPECT_FLOAT_EQ(reward.item_x, 526.0f + 66 * float(n));
    EXPECT_FLOAT_EQ(reward.pick_x, 526.0f + 66 * float(n));
    EXPECT_FLOAT_EQ(reward.pick_y, 733.0f);
    EXPECT_FLOAT_EQ(reward.pick_width, 64.0f);
    EXPECT_FLOAT_EQ(reward.pick_height, 64.0f);
    EXPECT_TRUE(Quads_Of(69).empty()) << "the arrival's frame draws nothing of the scene";
    Frame();
    EXPECT_EQ(game().sub_scene, 0);
}

INSTANTIATE_TEST_SUITE_P(BarHolding, Hog_Reward_Test, testing::Values(0, 3));

TEST_F(Hog_Reward_Test, AFullBarKeepsTheRewardWaitingAtTheLastSlotUntilOneIsFree)
{
    Open_Garden_Scene();
    Fill_Bar(INVENTORY_SLOT_COUNT);
    ASSERT_GT(Land_Last_Item(), 0);
    Frame();
    EXPECT_FLOAT_EQ(scene().reward_target_x, 526.0f + 66 * 9);
    Frames(400);
    const Cls_Inventory_Bar& bar = game().inventory_bar;
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    EXPECT_EQ(bar.slot_location[9], 0) << "the last slot keeps its item";
    EXPECT_FALSE(garden().objects[0].uses[1].obtained);
    EXPECT_EQ(game().sub_scene, SUB_SCENE_HOG);
    EXPECT_NE(frame().alpha, 0u) << "the picture stays faint";
    EXPECT_FLOAT_EQ(scene().reward_x, 526.0f + 66 * 9);

    game().inventory_bar.item_count = 9;
    Frame();
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    EXPECT_EQ(bar.slot_location[9], GARDEN);
    EXPECT_EQ(bar.slot_use[9], 1);
    EXPECT_EQ(frame().alpha, 0u);
}

// Long frames of a stalled machine, and odd frame-rate readings, still bring every flight home.
struct Frame_Rate
{
    float delta;
    int fps;
};

class Hog_Frame_Rate_Test : public Hog_Play_Test, public testing::WithParamInterface<Frame_Rate>
{
};

TEST_P(Hog_Frame_Rate_Test, TheLastItemLandsAndTheRewardArrives)
{
    Open_Garden_Scene();
    Find_All_But({11});
    Click_On(Point_Of(item(11)));
    int frames = 0;
    while (frame().alpha != 0 && frames < 2000) {
        Timed_Frame(GetParam().delta, GetParam().fps);
        ++frames;
    }
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(game().inventory_bar.item_count, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, Hog_Frame_Rate_Test,
                         testing::Values(Frame_Rate{0.1f, 100}, Frame_Rate{0.01f, 99}, Frame_Rate{0.01f, 0}),
                         [](const testing::TestParamInfo<Frame_Rate>& info) {
                             return "Frame" + std::to_string(int(info.param.delta * 1000)) + "msAt" +
                                    std::to_string(info.param.fps) + "Fps";
                         });

// Near the bar the reward moves some 10 px a frame; one frame of 0.1 s then carries it well past the
// 60-px window round its slot, and it still arrives, seen past its slot in the next frame.
TEST_F(Hog_Play_Test, OneLongFrameNearTheBarStillEndsTheRewardsFlight)
{
    Open_Garden_Scene();
    Find_All_But({});
    ASSERT_GT(Frames_Until([&] { return !frame().open; }), 0);
    ASSERT_GT(Frames_Until([&] { return scene().reward_target_y - scene().reward_y < 80; }), 0);
    ASSERT_GT(scene().reward_target_y - scene().reward_y, 30);
    Timed_Frame(0.1f, 100);
    EXPECT_EQ(Frames_Until([&] { return frame().alpha == 0; }, 100), 1) << "arrived in the next frame";
    EXPECT_EQ(game().inventory_bar.item_count, 1);
}

TEST_F(Hog_Play_Test, TheSecondRoundOpensOnceWhenObjectBIsOpenedAndObjectADoneOrTheLocationExplored)
{
    Start(CHAPTER, GARDEN);
    Give_Hotspots(ROUND_2_HOTSPOT + 1);
    Cls_Location& location = garden();
    Cls_Hotspot& round_2 = location.hotspots[ROUND_2_HOTSPOT];
    item(0).current_x = 900;
    item(0).current_y = 700;
    scene().completed = true;

    // The garden explores: object B's first opening is enough once the stage is another.
    location.stage_types[location.stage_index] = STAGE_DIALOGUE;
    location.objects[1].first_activation = true;
    Frame();
    EXPECT_FALSE(scene().round_2) << "object A not done and no exploration";
    location.objects[0].done = true;
    Frame();
    ASSERT_TRUE(scene().round_2);
    EXPECT_TRUE(round_2.available);
    EXPECT_FALSE(scene().completed);
    EXPECT_EQ(scene().reward_x, 250.0f);
    EXPECT_EQ(scene().reward_y, 300.0f);
    EXPECT_EQ(scene().reward_target_x, 526.0f);
    EXPECT_EQ(scene().twinkle_star_count, HOG_TWINKLE_STAR_COUNT);
    EXPECT_EQ(item(0).current_x, item(0).centre_x) << "round 1's items stand at their start points";
    EXPECT_EQ(item(0).current_y, item(0).centre_y);

    // Once per scene.
    scene().reward_x = 1;
    round_2.available = false;
    Frame();
    EXPECT_EQ(scene().reward_x, 1.0f);
    EXPECT_FALSE(round_2.available);

    // Round 2 plays whichever hotspot opened the scene; round 1's items are decoration now.
    ASSERT_TRUE(Open(SUB_SCENE_HOG));
    Frames_Until([&] { return frame().alpha == OPAQUE; });
    const Spot round_1 = Point_Of(item(5));
    ASSERT_FALSE(Over_Unfound_Hog_Item(scene(), round_1.x, round_1.y));
    Click_On(round_1);
    EXPECT_FALSE(item(5).found);
    Click_On(Point_Of(item(5, 1)));
    EXPECT_TRUE(item(5, 1).found);
}

TEST_F(Hog_Play_Test, TheSecondRoundWaitsWhileItsRewardIsHandedOut)
{
    Start(CHAPTER, GARDEN);
    garden().objects[1].first_activation = true;
    garden().objects[1].uses[5].obtained = true;
    Frame();
    EXPECT_FALSE(scene().round_2);
    garden().objects[1].uses[5].obtained = false;
    Frame();
    EXPECT_TRUE(scene().round_2) << "the garden explores";
}

// A round is done once every item is found and has landed with all its parts.
TEST(Hog_Round_Done, EveryItemFoundAndLandedWithoutPartsPending)
{
    enum Change
    {
        NOTHING,
        UNFOUND,
        PULSING,
        FLYING,
        PARTS_PENDING
    };
    struct Case
    {
        Change change;
        bool done;
    };
    for (const Case c : {Case{NOTHING, true}, Case{UNFOUND, false}, Case{PULSING, false}, Case{FLYING, false},
                         Case{PARTS_PENDING, false}})
        for (bool round_2 : {false, true}) {
            SCOPED_TRACE("change " + std::to_string(c.change) + (round_2 ? " in round 2" : ""));
            Cls_Hog_Scene scene;
            scene.item_counts[0] = scene.item_counts[1] = HOG_ROUND_ITEM_COUNT;
            scene.round_2 = round_2;
            for (auto& round : scene.items)
                for (Cls_Hog_Item& item : round) item.found = true;
            Cls_Hog_Item& last = scene.items[round_2 ? 1 : 0][11];
            last.found = c.change != UNFOUND;
            last.pulsing = c.change == PULSING;
            last.flying = c.change == FLYING;
            last.parts_pending = c.change == PARTS_PENDING;
            // The other round's items never count.
            scene.items[round_2 ? 0 : 1][0].found = false;
            EXPECT_EQ(Hog_Round_Done(scene), c.done);
        }
}

// The rounds' hotspots are those whose click opens the scene, and round 1 rewards object 0, round 2
// object 1 of the scene's location.
TEST(Hog_Rounds, TheRoundsHotspotsOpenTheSceneAndEachRoundRewardsItsObject)
{
    for (const Hog_Rounds& rounds : hog_rounds) {
        SCOPED_TRACE("chapter " + std::to_string(rounds.chapter) + " slot " + std::to_string(rounds.slot));
        EXPECT_EQ(Hog_Rounds_Of(rounds.chapter, rounds.slot), &rounds);
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            const Sub_Scene_Opening opening =
                Sub_Scene_Opening_At(rounds.chapter, rounds.location, rounds.hotspots[round]);
            EXPECT_EQ(opening.kind, OPENS_HOG_SCENE);
            EXPECT_EQ(rounds.rewards[round].object, round);
        }
    }
    EXPECT_EQ(Hog_Rounds_Of(1, 1), nullptr);
    EXPECT_EQ(Hog_Rounds_Of(8, 0), nullptr);
}

} // namespace
