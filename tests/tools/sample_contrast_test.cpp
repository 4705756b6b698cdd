// The texts the game writes on the sample set's pictures stand out from what lies under them by a
// contrast of at least 4.5:1: each letter's colour as it shows, against the picture without the
// letters, at the pixel where the letter is strongest. The diary's pages are written 12 px high or more.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/entry.h"
#include "tests/e2e/program_script.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"

namespace {

const double LEAST_CONTRAST = 4.5;
const int LEAST_TEXT_HEIGHT = 12; // px from the top of a line's tallest letter to the foot of its lowest
const size_t SHOWN_FAILURES = 8;

struct Texture_Size
{
    int width, height;
};

class Sample_Contrast_Test : public Sample_Set_Test
{
protected:
    void SetUp() override
    {
        Sample_Set_Test::SetUp();
        for (const char* file : {"data/en_font.png", "data/font_p.png"}) {
            const HTEXTURE font = hge->Texture_Load(file);
            ASSERT_NE(font, 0u) << file;
            font_sizes.push_back({hge->Texture_GetWidth(font), hge->Texture_GetHeight(font)});
            hge->Texture_Free(font);
        }
    }

    bool Is_Letter(const Drawn& drawn) const
    {
        if (drawn.kind != Drawn::QUAD || !drawn.quad.tex) return false;
        const int width = hge->Texture_GetWidth(drawn.quad.tex), height = hge->Texture_GetHeight(drawn.quad.tex);
        for (const Texture_Size& size : font_sizes)
            if (size.width == width && size.height == height) return true;
        return false;
    }

    // A letter drawn again a few pixels away later in the frame is the shadow of that one.
    static bool Is_Shadow(const std::vector<Drawn>& drawn, size_t i)
    {
        const hgeQuad& letter = drawn[i].quad;
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const hgeQuad& other = drawn[j].quad;
            if (drawn[j].kind == Drawn::QUAD && other.tex == letter.tex && other.v[0].tx == letter.v[0].tx &&
                other.v[0].ty == letter.v[0].ty && std::fabs(other.v[0].x - letter.v[0].x) <= 3 &&
                std::fabs(other.v[0].y - letter.v[0].y) <= 3)
                return true;
        }
        return false;
    }

    // A plain quad of the game's own colour that shows, drawn later over the letter: the selected row of the profile
    // list is lightened over its text, which no picture of the set can make up for.
    static bool Under_Plain_Quad(const std::vector<Drawn>& drawn, size_t i, int x, int y)
    {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const hgeQuad& quad = drawn[j].quad;
            if (drawn[j].kind == Drawn::QUAD && !quad.tex && quad.v[0].col >> 24 && quad.v[0].x <= float(x) &&
                float(x) < quad.v[2].x && quad.v[0].y <= float(y) && float(y) < quad.v[2].y)
                return true;
        }
        return false;
    }

    // Every letter of the frame that is not a shadow, written in its colour over its whole shape, stands
    // out from the picture under the frame's letters where the letter is strongest.
    void Expect_Readable(const Presented_Frame& frame, const std::string& screen)
    {
        Frame_Pixels pixels(hge, frame);
        const auto letter = [&](size_t i) { return Is_Letter(frame.drawn[i]); };
        std::vector<std::string> failures;
        int letters = 0;
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            const hgeQuad& quad = frame.drawn[i].quad;
            if (!letter(i) || Is_Shadow(frame.drawn, i) || !(quad.v[0].col >> 24)) continue;
            float strongest = 0;
            int x = 0, y = 0;
            for (int row = int(std::ceil(quad.v[0].y - 0.5f)); float(row) + 0.5f < quad.v[2].y; ++row)
                for (int column = int(std::ceil(quad.v[0].x - 0.5f)); float(column) + 0.5f < quad.v[2].x; ++column)
                    if (pixels.Texel_Alpha(i, column, row) > strongest)
                        strongest = pixels.Texel_Alpha(i, column, row), x = column, y = row;
            if (strongest == 0 || x < 0 || y < 0 || x >= 1024 || y >= 768) continue; // a space, or off the screen
            if (Under_Plain_Quad(frame.drawn, i, x, y)) continue;
            ++letters;
            const uint32_t shown = pixels.Pixel(
                x, y, [&](size_t j) { return j != i && letter(j); }, i);
            const uint32_t under = pixels.Pixel(x, y, letter);
            const double contrast = Contrast(shown, under);
            if (contrast >= LEAST_CONTRAST) continue;
            std::ostringstream failure;
            failure << "letter at " << x << "," << y << std::hex << ": #" << (shown & 0xFFFFFF) << " on #"
                    << (under & 0xFFFFFF) << std::dec << ", " << contrast << ":1";
            failures.push_back(failure.str());
        }
        EXPECT_GT(letters, 0) << screen << " writes nothing";
        if (failures.size() > SHOWN_FAILURES) failures.resize(SHOWN_FAILURES);
        EXPECT_EQ(failures, std::vector<std::string>()) << screen;
    }

    // Every line of wide letters in the frame reaches the least height: its letters' strong texels, from
    // the highest to the lowest, span that many rows of the screen.
    void Expect_Text_High_Enough(const Presented_Frame& frame, const std::string& screen)
    {
        Frame_Pixels pixels(hge, frame);
        std::map<int, std::pair<int, int>> lines; // by the letters' top edge: the highest and lowest inked rows
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            const hgeQuad& quad = frame.drawn[i].quad;
            if (!Is_Letter(frame.drawn[i]) || !(quad.v[0].col >> 24)) continue;
            auto& [top, bottom] = lines.try_emplace(int(std::lround(quad.v[0].y)), 768, -1).first->second;
            for (int row = int(std::ceil(quad.v[0].y - 0.5f)); float(row) + 0.5f < quad.v[2].y; ++row)
                for (int column = int(std::ceil(quad.v[0].x - 0.5f)); float(column) + 0.5f < quad.v[2].x; ++column)
                    if (pixels.Texel_Alpha(i, column, row) >= 0.5f)
                        top = std::min(top, row), bottom = std::max(bottom, row);
        }
        EXPECT_FALSE(lines.empty()) << screen << " writes nothing";
        for (const auto& [y, rows] : lines) {
            if (rows.second < rows.first) continue; // spaces only
            EXPECT_GE(rows.second - rows.first + 1, LEAST_TEXT_HEIGHT) << screen << ": the line at " << y;
        }
    }

    void Draw(const std::function<void()>& draw)
    {
        hge->Gfx_BeginScene();
        draw();
        hge->Gfx_EndScene();
    }

    std::vector<Texture_Size> font_sizes;
};

// The task panel with the options button, the open options panel and the diary, in chapter 2.
TEST_F(Sample_Contrast_Test, The_Panels_Of_A_Chapter_Write_Readable_Texts)
{
    auto game = Load_Chapter(1);
    game->mouse_x = game->mouse_y = -100;
    game->Update_Options_Panel();
    Draw([&] {
        game->Render_Task_Messages();
        game->Render_Options_Panel(OPTIONS_LAYER_BUTTON);
    });
    Expect_Readable(Headless()->Presented().back(), "the task panel");
    game->options_panel.open = true;
    Draw([&] { game->Render_Options_Panel(OPTIONS_LAYER_PANEL); });
    Expect_Readable(Headless()->Presented().back(), "the options panel");
    game->options_panel.open = false;
    game->diary.open = true;
    for (Cls_Diary_Page& page : game->diary.pages) page.unlocked = true;
    Draw([&] { game->Render_Diary(DIARY_LAYER_BOOK); });
    Expect_Readable(Headless()->Presented().back(), "the diary");
    Expect_Text_High_Enough(Headless()->Presented().back(), "the diary");
}

// Chapter 1's hall: its chapter line with its counter and its location line as they show once revealed
// while it explores, and the click task's line that takes the same slot during its click task.
TEST_F(Sample_Contrast_Test, The_Task_Lines_And_The_Click_Task_Line_Are_Readable)
{
    auto game = Load_Chapter(0);
    Cls_Location& hall = game->locations[0];
    const auto stage_of_type = [&](int type) {
        for (hall.stage_index = 0; hall.Stage_Type() != type; ++hall.stage_index) {
        }
    };
    stage_of_type(STAGE_EXPLORATION);
    for (int line : {0, 1}) game->task_panel.lines[line].text_alpha = 0xFF000000;
    Draw([&] { game->Render_Task_Messages(); });
    Expect_Readable(Headless()->Presented().back(), "the task lines");

    stage_of_type(STAGE_CLICK_TASK);
    hall.click_task_panel.open = true;
    hall.click_task_panel.colour = 0xFF000000;
    hall.click_task_panel.font->SetColor(0xFFFFFFFF);
    Draw([&] {
        game->Render_Task_Messages();
        game->Render_Click_Task(CLICK_TASK_PASS_PANEL);
    });
    Expect_Readable(Headless()->Presented().back(), "the click task's line");
}

// The garden's bucket in the bar: its tooltip, at the pointer over each of the first slots, on the game's dark
// box over the task panel's right half.
TEST_F(Sample_Contrast_Test, The_Bar_Tooltips_Are_Readable)
{
    auto game = Load_Chapter(0);
    const Cls_Inventory_Tooltip& tooltip = game->inventory_bar.tooltips[1];
    ASSERT_EQ(tooltip.kind, TOOLTIP_BAR_ITEM);
    Cls_Object_Use& bucket = game->locations[tooltip.location].objects[tooltip.object].uses[tooltip.use];
    bucket.obtained = true;
    for (int slot = 0; slot < 4; ++slot) {
        game->mouse_x = game->inventory_bar.slot_x[slot];
        game->mouse_y = 733;
        bucket.pick_zone.Set(game->mouse_x - 32, game->mouse_y - 32, game->mouse_x + 32, game->mouse_y + 32);
        Draw([&] {
            game->Render_Task_Messages();
            game->Render_Inventory_Tooltips();
        });
        Expect_Readable(Headless()->Presented().back(), "the tooltip at slot " + std::to_string(slot));
    }
}

// The hint button's tooltip, with the pointer anywhere over the button: the game's dark box over the button
// and the task panel's left half.
TEST_F(Sample_Contrast_Test, The_Hint_Buttons_Tooltip_Is_Readable)
{
    auto game = Load_Chapter(0);
    game->hint_button.glow->SetColor(0xFF000000); // lit: the pointer is over the button
    for (const float x : {20.0f, 60.0f, 100.0f})
        for (const float y : {670.0f, 700.0f, 725.0f}) {
            game->mouse_x = x, game->mouse_y = y;
            Draw([&] {
                game->Render_Task_Messages();
                game->Render_Hint_Button();
            });
            Expect_Readable(Headless()->Presented().back(),
                            "the hint tooltip at " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        }
}

// The profile list with a new player, and the menu that greets the player by name in its bar.
TEST_F(Sample_Contrast_Test, The_Menu_And_Its_Profile_List_Write_Readable_Texts)
{
    Environment_Guard guard{{"APPDATA", "XDG_STATE_HOME"}};
    Temp_Folder app_data, state;
    ASSERT_TRUE(Use_Own_Title(folder->Path()));
    setenv("APPDATA", app_data.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    Headless_Engine& engine = *Headless();
    Script_Logo_Clicks(engine);
    const int start = 160; // the menu has faded in
    engine.Script_Frame(start, Profile_Button);
    engine.Script_Frame(start + 2, New_Profile);
    engine.Script_Frame(start + 4, Typed(u'A'));
    engine.Script_Frame(start + 5, Typed(u'n'));
    engine.Script_Frame(start + 6, Typed(u'n'));
    engine.Script_Frame(start + 8, Create_Profile);
    engine.Script_Frame(start + 20, Close_Profiles);
    // The menu's frame is looked at as the next one starts, while its pictures are loaded.
    const int menu_frame = start + 40;
    engine.Script_Frame(menu_frame, Mouse_At(512, 300));
    engine.Set_Frame_Limit(menu_frame + 2);
    bool looked = false;
    engine.Set_Frame_Hook([&](int frame) {
        if (frame == start + 15) Expect_Readable(engine.Presented().back(), "the profile list");
        if (frame != menu_frame + 1) return;
        ASSERT_EQ(engine.Presented().back().frame, menu_frame);
        Expect_Readable(engine.Presented().back(), "the menu");
        looked = true;
    });
    Run_Program();
    engine.Set_Frame_Hook(nullptr);
    EXPECT_TRUE(looked);
}

} // namespace
