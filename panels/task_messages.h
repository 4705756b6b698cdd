// The task panel and its task lines.
#pragma once

#include <cstdint>

const int TASK_LINE_COUNT = 10;
const int TASK_TEXT_SIZE = 200;
const float TASK_FONT_SCALE = 0.35f;

struct Cls_Task_Line
{
    char16_t texts[2][TASK_TEXT_SIZE] = {}; // the first and the second text
    int text_index = 0;                     // the text shown: 0 or 1
    bool active = false;                    // the chapter line, revealed by itself
    bool revealed = false;
    bool advance_pending = false; // the running sweep moves the line to its next text
    int linked_piece = 0;         // the first-collection piece whose placing completes the line
    bool linked = false;
    bool done = false; // struck through
    // Set by the profile load: the line is drawn again at full strength.
    bool full_text_a = false;
    bool full_text_b = false;
    bool sweeping = false; // a sweep runs or its sparkle still shows
    float sweep_x = 0;
    uint32_t text_alpha = 0; // only the top byte changes
};

struct Cls_Task_Panel
{
    int line_count = 0;
    Cls_Task_Line lines[TASK_LINE_COUNT];
    bool chapter_4_marker = false;
};
