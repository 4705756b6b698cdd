// The frame shared by every mini-game and close-up (fades, the close-up zoom, border, task title, skip
// bar and skip button, help page, close button, the hidden-object scene's bottom band), the state every
// sub-scene shares, and the flights of their rewards.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int REWARD_FLIGHT_COUNT = 5;

const int SKIP_SEGMENT_COUNT = 218;  // a full skip bar
const int HELP_PAGE_SLOTS = 8;       // chapter 7 builds eight
const int HELP_LINE_COUNT = 6;       // per help page
const int HELP_LINE_SIZE = 100;      // bytes or characters of a help line
const int TASK_TITLE_SLOTS = 100;    // one per sub-scene number 0 to 99
const int SUB_SCENE_TEXT_SIZE = 200; // bytes or characters of a title or a feedback text
const int FEEDBACK_TEXT_SLOTS = 80;  // text N - 1 belongs to sub-scene N
const int CLOSE_UP_TITLE = 67;       // the title every close-up shows
const int SUB_SCENE_HOG = 68;        // the hidden-object scene

// The passes of the frame's render.
enum E_Frame_Pass
{
    FRAME_PASS_BORDER = 0, // border, skip bar, buttons, title, skip label
    FRAME_PASS_HELP = 1,   // the help page, over everything
};

// When the reward step sets its reward box: before its click test, or after it, so that the test sees
// the box of the previous frame.
enum E_Reward_Box
{
    REWARD_BOX_FIRST,
    REWARD_BOX_AFTER_TEST,
};

// The narrow twin is filled only by the help-text reader that nothing calls; the frame draws the wide
// lines, which the chapter text reader fills.
struct Cls_Help_Page
{
    char lines[HELP_LINE_COUNT][HELP_LINE_SIZE] = {};
    char16_t wide_lines[HELP_LINE_COUNT][HELP_LINE_SIZE] = {};
    float line_widths[HELP_LINE_COUNT] = {};
    int line_count = 0;
};

// A task title or a feedback text: the narrow text of the sub-scene text files, never drawn, and its
// wide twin from the chapter texts, which is drawn.
struct Cls_Sub_Scene_Text
{
    char text[SUB_SCENE_TEXT_SIZE] = {};
    char16_t wide_text[SUB_SCENE_TEXT_SIZE] = {};
};

// What every sub-scene shares besides its own block; the sub-scene number is Cls_Game::sub_scene.
// The hotspot opener's names for some fields: frame open flag = open, skip-all flag = skip_all
// (skip-bar-full), frame solved flag = solved, zooming flag = zooming (zoom-in), hidden-object band
// flag = hog_band (no-border).
struct Cls_Sub_Scene_Frame
{
    bool open = false;     // a sub-scene is open; clear with a number set: the frame fades out
    bool solved = false;   // in its result state (solved, skipped, or a close-up)
    bool skip_all = false; // the skip charge is held full (hidden-object scene)
    float result_fade = 0; // 0 to 1 while solved; the close-ups' zoom scale
    float result_fade_speed = 1.0f;
    bool zooming = false; // a close-up's zoom from its start point to the screen centre runs
    float zoom_speed = 1.0f;
    float zoom_start_x = 0, zoom_start_y = 0;
    float zoom_x = 0, zoom_y = 0; // where a zooming close-up draws its background
    float zoom_target_x = 0, zoom_target_y = 0;
    float zoom_ratio_x = 0, zoom_ratio_y = 0;
    uint32_t alpha = 0;  // the fade of the frame and of the sub-scene's sprites: the alpha byte alone
    int skip_charge = 0; // lit segments of the skip bar
    float skip_timer = 0;
    hgeRect skip_button_rect = hgeRect(0, 0, 0, 0); // where the skip button takes a click while offered
    bool hog_band = false;                          // no border; the bottom band leaves the hidden-object scene
    bool help_page = false;                         // the help page is shown

    std::unique_ptr<hgeSprite> skip_bar;
    std::unique_ptr<hgeSprite> skip_segments[SKIP_SEGMENT_COUNT];
    std::unique_ptr<hgeSprite> corner;
    std::unique_ptr<hgeSprite> edge;
    std::unique_ptr<hgeSprite> help_button, help_button_hover;
    std::unique_ptr<hgeSprite> close_button, close_button_hover;
    std::unique_ptr<hgeSprite> help_panel; // its colour is the help page's fade
    // Holds the colour and scale of the help page's texts.
    std::unique_ptr<hgeFont> frame_font;
    hgeRect help_button_rect;
    hgeRect close_button_rect;
    int help_page_count = 0;
    std::unique_ptr<hgeSprite> help_pictures[HELP_PAGE_SLOTS];
    Cls_Help_Page help_pages[HELP_PAGE_SLOTS];
    float help_scale = 1.0f; // shrinks while the help page flies out
    float help_x = 512, help_y = 384;
    float help_target_x = 880, help_target_y = 100;
    float help_ratio_x = 0, help_ratio_y = 0;
    // Allocated by the task-title reader: one per sub-scene number.
    std::unique_ptr<Cls_Sub_Scene_Text[]> task_titles;
};

// Seconds close-up 4 has been open in this run of the program: its first opening waits two seconds.
// It outlives every game object; tests may set it back to 0.
extern float close_up_4_wait_timer;

struct Cls_Reward_Flight
{
};
