// The drawing of the hotspots of the current location: their pictures, their hover stars or sparkles,
// and the hover picture and name tooltip beside the pointer with the hand cursor.
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/panels/panels_test.h"
#include "tools/data_writers/particle_presets.h"

namespace {

const uint32_t TOOLTIP_BOX = 0x8F4B4B43;
const uint32_t TOOLTIP_TEXT = 0xFFFFFBE1;
const float NOWHERE_X = 1000, NOWHERE_Y = 700;

// The hall of chapter 1 with a cupboard and hotspot 0 (a tooltip hotspot) at (300, 200), 100 x 80,
// its zone 10 px inside; the garden and the cellar have two hidden-object hotspots each, with sparkles.
const std::string HALL = "<kms>1 <xm0>800<ym0>500<rm0>40<ksm0>1<kob>2<xnob0>300<ynob0>200<wnob0>100<hnob0>80"
                         "<xtob0>0<ytob0>100<xd1ob0>10<xd2ob0>10<yd1ob0>10<yd2ob0>10<xnob1>600<ynob1>200<wnob1>100"
                         "<hnob1>80<end>";
const std::string NO_OBJECTS = "<kob>1<xnob0>300<ynob0>200<wnob0>100<hnob0>80<xd1ob0>10<xd2ob0>10<yd1ob0>10"
                               "<yd2ob0>10<end>";
const std::string GARDEN = "<kob>3<xnob1>255<ynob1>295<wnob1>80<hnob1>60<zmob1>1<xnob2>255<ynob2>295<wnob2>80"
                           "<hnob2>60<zmob2>1<end>";

// Sparkles that stay where they are born, for 3 s of their system's time; the system emits for 1 s.
hgeParticleSystemInfo Sparkle_Preset()
{
    hgeParticleSystemInfo info{};
    info.emission = 10;
    info.lifetime = 1.0f;
    info.particle_life_min = info.particle_life_max = 3.0f;
    info.size_start = info.size_end = 0.5f;
    info.color_start = info.color_end = hgeColorRGB(1, 1, 1, 1);
    return info;
}

class Hotspot_Render_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        root.Write_File("data/Text_font.txt", "A");
        root.Write_File("textures/hog_par.psi", Particle_Preset_Bytes(Sparkle_Preset()));
    }

    std::unique_ptr<Cls_Game> Make_Hall(const std::string& hall = HALL)
    {
        auto game = Make_Chapter(0, {hall, GARDEN});
        Cls_Hotspot& hotspot = game->locations[0].hotspots[0];
        std::copy_n(u"AAA", 4, hotspot.wide_name);
        hotspot.available = true;
        return game;
    }

    // The hotspot update with the pointer at (x, y), then one call of the drawing.
    std::vector<Drawn> Draw(Cls_Game& game, float x, float y, int pass, int layer)
    {
        Point(game, x, y);
        game_globals.input_consumed = false;
        game.Update_Location_Hotspots();
        game.over_interactive = false;
        return Drawn_By([&] { game.Render_Location_Hotspots(pass, layer); });
    }

    static std::vector<hgeQuad> Coloured(const std::vector<Drawn>& drawn, uint32_t colour)
    {
        std::vector<hgeQuad> quads;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == colour) quads.push_back(d.quad);
        return quads;
    }

    // What the sprite draws at the point, alone.
    hgeQuad Drawn_Alone(hgeSprite& sprite, float x, float y)
    {
        return Drawn_By([&] { sprite.Render(x, y); }).at(0).quad;
    }
};

void Expect_Same_Quad(const hgeQuad& a, const hgeQuad& b)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(a.v[i].x, b.v[i].x) << i;
        EXPECT_FLOAT_EQ(a.v[i].y, b.v[i].y) << i;
        EXPECT_FLOAT_EQ(a.v[i].tx, b.v[i].tx) << i;
        EXPECT_FLOAT_EQ(a.v[i].ty, b.v[i].ty) << i;
    }
}

// Layer 0 of the main pass draws every hotspot's picture, unsolved or solved; the other pass nothing.
TEST_F(Hotspot_Render_Test, TheMainPassDrawsEachHotspotsPictureForItsState)
{
    auto game = Make_Hall();
    Cls_Hotspot& hotspot = game->locations[0].hotspots[0];
    const hgeQuad unsolved = Drawn_Alone(*hotspot.unsolved_sprite, 300, 200);
    const hgeQuad solved = Drawn_Alone(*hotspot.solved_sprite, 300, 200);
    std::vector<Drawn> drawn = Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_PICTURES);
    ASSERT_EQ(drawn.size(), 2u) << "both hotspots, available or not";
    Expect_Same_Quad(drawn[0].quad, unsolved);

    hotspot.solved = true;
    drawn = Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_PICTURES);
    Expect_Same_Quad(drawn.at(0).quad, solved);
    EXPECT_TRUE(Draw(*game, 300, 200, HOTSPOT_PASS_OTHER, HOTSPOT_LAYER_PICTURES).empty());
    EXPECT_TRUE(Draw(*game, 300, 200, HOTSPOT_PASS_OTHER, HOTSPOT_LAYER_TOOLTIP).empty());
}

struct Tooltip_Case
{
    float mouse_x;
    bool system_cursor;
};

// The name's box starts 34 px right of the pointer, or ends 46 px right of it from x 824 on, where the
// name ends at the text origin; the system cursor moves it all 25 px up and left.
TEST_F(Hotspot_Render_Test, TheNameSitsBesideThePointerAndTheHandShows)
{
    auto game = Make_Hall();
    Cls_Hotspot& hotspot = game->locations[0].hotspots[0];
    hotspot.x = 860; // the zone reaches from 820 to 900
    const float w = game->Get_Text_Width(hotspot.wide_name, 0.4f);
    ASSERT_GT(w, 0);
    const float my = 200;
    for (const Tooltip_Case& c :
         {Tooltip_Case{823, false}, Tooltip_Case{824, false}, Tooltip_Case{823, true}, Tooltip_Case{824, true}}) {
        SCOPED_TRACE(std::to_string(c.mouse_x) + (c.system_cursor ? " system cursor" : ""));
        game->options_panel.system_cursor = c.system_cursor;
        const std::vector<Drawn> drawn = Draw(*game, c.mouse_x, my, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_TOOLTIP);
        EXPECT_TRUE(game->over_interactive);
        const std::vector<hgeQuad> boxes = Coloured(drawn, TOOLTIP_BOX);
        ASSERT_EQ(boxes.size(), 1u);
        const float m = c.system_cursor ? 25 : 0, tx = c.mouse_x + 40 - m, ty = my + 40 - m;
        const bool right = c.mouse_x < 824;
        const float left_x = right ? tx - 6 : tx - w - 6, right_x = right ? tx + w + 6 : tx + 6;
        const float expected[4][2] = {{left_x, ty - 3}, {right_x, ty - 3}, {right_x, ty + 22}, {left_x, ty + 22}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(boxes[0].v[i].x, expected[i][0]) << i;
            EXPECT_FLOAT_EQ(boxes[0].v[i].y, expected[i][1]) << i;
        }
        // The name in the tooltip font's colour, at its scale, after or before the text origin.
        const std::vector<hgeQuad> letters = Coloured(drawn, TOOLTIP_TEXT);
        ASSERT_EQ(letters.size(), 3u);
        const float first = letters.front().v[0].x, last = letters.back().v[1].x;
        EXPECT_NEAR(last - first, w, 0.5f);
        EXPECT_NEAR(right ? first : last, tx, 0.5f);
    }
}

struct Gate_Case
{
    const char* name;
    bool available, solved, tooltip, sub_scene, placing, options, diary;
    bool shown;
};

// The name shows only over an armed, unsolved tooltip hotspot while nothing covers the location.
TEST_F(Hotspot_Render_Test, TheNameShowsOnlyOverAnArmedHotspotWithNothingInFront)
{
    const Gate_Case cases[] = {
        {"shown", true, false, true, false, false, false, false, true},
        {"not armed", false, false, true, false, false, false, false, false},
        {"solved", true, true, true, false, false, false, false, false},
        {"no tooltip", true, false, false, false, false, false, false, false},
        {"a sub-scene open", true, false, true, true, false, false, false, false},
        {"a piece being placed", true, false, true, false, true, false, false, false},
        {"the options panel", true, false, true, false, false, true, false, false},
        {"the diary", true, false, true, false, false, false, true, false},
    };
    auto game = Make_Hall();
    Cls_Hotspot& hotspot = game->locations[0].hotspots[0];
    for (const Gate_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(*game, 300, 200, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_TOOLTIP); // the zone of an armed hotspot
        hotspot.available = c.available;
        hotspot.solved = c.solved;
        hotspot.has_tooltip = c.tooltip;
        game->sub_scene_frame.open = c.sub_scene;
        game->quest_collections.panel_shown = c.placing;
        game->options_panel.open = c.options;
        game->diary.open = c.diary;
        game->over_interactive = false;
        const std::vector<Drawn> drawn =
            Drawn_By([&] { game->Render_Location_Hotspots(HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_TOOLTIP); });
        EXPECT_EQ(Coloured(drawn, TOOLTIP_BOX).size(), c.shown ? 1u : 0u);
        EXPECT_EQ(game->over_interactive, c.shown);
        hotspot.available = true;
        hotspot.has_tooltip = true;
        game->sub_scene_frame.open = game->quest_collections.panel_shown = false;
        game->options_panel.open = game->diary.open = false;
    }
}

// A location without objects draws the same box, with the default scale and colour of the names.
TEST_F(Hotspot_Render_Test, ALocationWithoutObjectsStillShowsTheName)
{
    auto game = Make_Hall(NO_OBJECTS);
    ASSERT_EQ(game->locations[0].object_count, 0);
    const std::vector<Drawn> drawn = Draw(*game, 300, 200, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_TOOLTIP);
    const std::vector<hgeQuad> boxes = Coloured(drawn, TOOLTIP_BOX);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].blend, BLEND_COLORADD | BLEND_ALPHABLEND);
    EXPECT_EQ(boxes[0].tex, 0u);
    EXPECT_EQ(Coloured(drawn, TOOLTIP_TEXT).size(), 3u);
}

// Without an emitter area a hotspot shows its started hover stars, and none under an open sub-scene.
TEST_F(Hotspot_Render_Test, TheStarsLayerDrawsTheStartedHoverStars)
{
    auto game = Make_Hall();
    Cls_Hint_Star& star = game->locations[0].hotspots[0].hover_stars[0];
    EXPECT_TRUE(Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_STARS).empty());
    star.started = true;
    star.angle = 0;
    const std::vector<Drawn> drawn = Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_OTHER, HOTSPOT_LAYER_STARS);
    EXPECT_EQ(drawn.size(), 2u) << "its glow and the star, whatever the pass";
    EXPECT_GT(star.angle, 0) << "turned as drawn";
    game->sub_scene_frame.open = true;
    EXPECT_TRUE(Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_STARS).empty());
}

// The sparkles of an armed hidden-object hotspot age at a quarter of the frame time and start again
// every 120 frames at a random point of its area (210, 260)-(300, 330) widened by 10 px, until the
// hotspot is done; under an open sub-scene they neither age nor show.
TEST_F(Hotspot_Render_Test, TheSparklesOfAHiddenObjectHotspotStartAgainEvery120Frames)
{
    auto game = Make_Hall();
    game->location_index = 1;
    Cls_Hotspot& hotspot = game->locations[1].hotspots[1];
    ASSERT_TRUE(hotspot.has_sparkles);
    hotspot.available = true;
    Fire_Hotspot_Sparkles(hotspot);
    hgeParticleSystem& sparkle = *hotspot.sparkles[0];
    sparkle.info.emission = 400; // one sparkle a frame
    const auto Frame = [&] { return Draw(*game, NOWHERE_X, NOWHERE_Y, HOTSPOT_PASS_MAIN, HOTSPOT_LAYER_STARS); };

    std::vector<int> refired;
    float last_age = sparkle.GetAge();
    float spread = 0;
    for (int frame = 1; frame <= 370; ++frame) {
        // A sparkle is born within 2 px of its emitter and stays there.
        for (const Drawn& drawn : Frame()) {
            const float x = Quad_X(drawn.quad), y = Quad_Y(drawn.quad);
            ASSERT_TRUE(x >= 198 && x <= 312 && y >= 248 && y <= 342) << frame << ": " << x << "," << y;
            spread = std::max(spread, std::hypot(x - 260, y - 310));
        }
        if (sparkle.GetAge() < last_age) refired.push_back(frame);
        last_age = sparkle.GetAge();
    }
    ASSERT_EQ(refired.size(), 3u);
    EXPECT_NEAR(refired[1] - refired[0], 120, 1);
    EXPECT_NEAR(refired[2] - refired[1], 120, 1);
    EXPECT_GT(spread, 10) << "started again away from the centre, where the arming fired them";

    game->sub_scene_frame.open = true;
    const float age = sparkle.GetAge();
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(sparkle.GetAge(), age);

    game->sub_scene_frame.open = false;
    hotspot.opened = true;
    for (int frame = 0; frame < 400; ++frame) Frame();
    EXPECT_EQ(sparkle.GetAge(), -2.0f) << "never started again once done: it ran out";
}

} // namespace
