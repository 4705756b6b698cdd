// Every control of the sample set's pause panels and hint buttons is drawn where the game takes its
// click, also when the drawing it depends on is at its emptiest: volumes at 0, boxes unchecked, meters
// empty, the mouse away from every control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"

namespace {

// A channel's spread over the rectangle from which it counts as drawn detail, not a flat or gently
// shaded background.
const int DETAIL_SPREAD = 48;
const float PANEL_X = 512, PANEL_Y = 768; // where the item list is drawn

class Sample_Controls_Test : public Sample_Set_Test
{
protected:
    // Draws a frame of its own with what the call draws.
    void Draw(const std::function<void()>& draw)
    {
        hge->Gfx_BeginScene();
        draw();
        hge->Gfx_EndScene();
    }

    // The rectangle of the last frame shows more than one flat colour.
    void Expect_Shown(const hgeRect& rect, const std::string& control)
    {
        Frame_Pixels pixels(hge, Headless()->Presented().back());
        Expect_Detail(rect, control, [&](int x, int y) { return pixels.Pixel(x, y); });
    }

    // The rectangle of the picture, drawn with its hot spot at (x, y) over black, shows more than one
    // flat colour.
    void Expect_Shown_In(const hgeSprite& picture, float x, float y, const hgeRect& rect, const std::string& control)
    {
        Expect_Detail(rect, control, [&](int px, int py) {
            const uint32_t texel = Sprite_Texel_At(hge, picture, x, y, float(px) + 0.5f, float(py) + 0.5f);
            uint32_t opaque = 0xFF000000;
            for (int shift : {0, 8, 16}) opaque |= ((texel >> shift & 0xFF) * (texel >> 24) / 255) << shift;
            return opaque;
        });
    }

    void Expect_Detail(const hgeRect& rect, const std::string& control, const std::function<uint32_t(int, int)>& pixel)
    {
        ASSERT_LT(rect.x1, rect.x2) << control << " has no rectangle";
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int y = int(std::ceil(rect.y1)); float(y) < rect.y2; ++y)
            for (int x = int(std::ceil(rect.x1)); float(x) < rect.x2; ++x) {
                const uint32_t colour = pixel(x, y);
                for (int c = 0; c < 3; ++c) {
                    const int value = int(colour >> (16 - 8 * c) & 0xFF);
                    low[c] = std::min(low[c], value);
                    high[c] = std::max(high[c], value);
                }
            }
        const int spread = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
        EXPECT_GE(spread, DETAIL_SPREAD) << control << " at " << rect.x1 << "," << rect.y1 << " shows nothing";
    }
};

TEST_F(Sample_Controls_Test, Every_Control_Of_The_Pause_Panels_And_Hint_Buttons_Is_Drawn_Where_It_Is_Clicked)
{
    // Chapter 2 starts exploring its first location, with a hidden-object scene.
    auto game = Load_Chapter(1);
    game->mouse_x = game->mouse_y = -100;

    Cls_Options_Panel& options = game->options_panel;
    game->Update_Options_Panel();
    Draw([&] { game->Render_Options_Panel(OPTIONS_LAYER_BUTTON); });
    Expect_Shown(options.hud_rect, "the options button");
    options.open = true;
    options.music_volume = options.effects_volume = 0;
    options.window_mode = options.system_cursor = false;
    Draw([&] { game->Render_Options_Panel(OPTIONS_LAYER_PANEL); });
    Expect_Shown(options.back_rect, "the options panel's back button");
    Expect_Shown(options.exit_rect, "the options panel's exit button");
    Expect_Shown(options.fullscreen_rect, "the full-screen box");
    Expect_Shown(options.cursor_rect, "the system-cursor box");
    for (int step = 0; step < VOLUME_STEPS; ++step) {
        Expect_Shown(options.music_steps[step], "music volume step " + std::to_string(step));
        Expect_Shown(options.effects_steps[step], "effects volume step " + std::to_string(step));
    }
    options.open = false;

    // The diary on its first spread with no page open yet, which offers its video, and on the sixth
    // with every page open, whose right page shows a picture and the third video.
    Cls_Diary& diary = game->diary;
    Draw([&] { game->Render_Diary(DIARY_LAYER_ICON); });
    Expect_Shown(diary.icon_rect, "the diary's icon");
    diary.open = true;
    for (const int spread : {0, 5}) {
        SCOPED_TRACE("diary spread " + std::to_string(spread));
        diary.spread = spread;
        for (Cls_Diary_Page& page : diary.pages) page.unlocked = spread != 0;
        Draw([&] { game->Render_Diary(DIARY_LAYER_BOOK); });
        Expect_Shown(diary.button_rects[DIARY_CLOSE], "the diary's close button");
        if (spread != 0) Expect_Shown(diary.button_rects[DIARY_BACK], "the diary's back button");
        Expect_Shown(spread == 0 ? diary.left_video_rect : diary.right_video_rect, "the diary's video picture");
    }
    diary.open = false;

    // The hint buttons with their meters empty: the game's in the task panel, the hidden-object scene's
    // in its item list, whose pictures take the scene's fade as it opens.
    game->Update_Hint_Button();
    game->hint_button.recharging = true;
    game->hint_button.strip_count = 0;
    Draw([&] {
        game->Render_Task_Messages();
        game->Render_Hint_Button();
    });
    Expect_Shown(game->hint_button.hit_area, "the hint button");
    const Cls_Hog_Scene& scene = game->hog_scenes[0];
    Expect_Shown_In(*scene.left_list_panel, PANEL_X, PANEL_Y, scene.hint_button_area,
                    "the hidden-object scene's hint button");
}

} // namespace
