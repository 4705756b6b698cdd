// The task panel at the bottom of the screen and its task lines: the chapter line with its counter
// of placed quest pieces, and one line per location, each revealed by a sparkling sweep and struck
// through when its task is done.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"

const int TASK_LINE_COUNT = 10;
const int TASK_TEXT_SIZE = 200;
const float TASK_FONT_SCALE = 0.35f;

struct Cls_Task_Line
{
    char16_t texts[2][TASK_TEXT_SIZE] = {}; // the first and the second text
    int text_index = 0;                     // the text shown: 0 or 1
    bool active = false;                    // the chapter line, revealed by itself
    float x = 0, y = 0;                     // the left end of the text
    bool revealed = false;
    bool advance_pending = false; // the running sweep moves the line to its next text
    int linked_piece = 0;         // the first-collection piece whose placing completes the line
    bool linked = false;
    bool done = false; // struck through
    // Set by the profile load: the line is drawn again at full strength. A is the piece byte, B the
    // shown byte of the saved-state code.
    bool full_text_a = false;
    bool full_text_b = false;
    hgeQuad highlight = {}; // the chapter line's box
    bool sweeping = false;  // a sweep runs or its sparkle still shows
    std::unique_ptr<hgeSprite> sparkle_sprite;
    std::unique_ptr<hgeParticleSystem> sparkle;
    float sweep_x = 0, sweep_y = 0;
    uint32_t text_alpha = 0; // only the top byte changes
};

struct Cls_Task_Panel
{
    std::unique_ptr<hgeSprite> left_panel, right_panel, end_cap;
    // Holds the colour and scale of the lines, and prints the counter.
    std::unique_ptr<hgeFont> font;
    int line_count = 0;
    Cls_Task_Line lines[TASK_LINE_COUNT];
    bool chapter_4_marker = false;
};
