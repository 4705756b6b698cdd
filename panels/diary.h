// The diary: two pages per chapter, shown one spread (the two pages of a chapter) at a time. The
// icon at the bottom right blinks while a page is new; the open book pauses the game and replays
// the first three story videos from their pictures.
#pragma once

#include <memory>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "shell/text_tables.h"

const int DIARY_BURST_COUNT = 50;
const int DIARY_BUTTON_COUNT = 3;
const int DIARY_LINE_CAPACITY = SHORT_TEXT_CAPACITY;
const float DIARY_LINE_SCALE = 0.3f; // the frame font's scale less 0.2
// Record 17's first line is the page label; record 16 is never shown.
const int DIARY_LABEL_RECORD = 17;

// What a render pass of the diary draws.
enum E_Diary_Layer
{
    DIARY_LAYER_ICON = 0,  // among the buttons at the bottom right
    DIARY_LAYER_BOOK = 1,  // the open book, over the scene
    DIARY_LAYER_VIDEO = 2, // a story video being replayed
};

enum E_Diary_Button
{
    DIARY_BACK,
    DIARY_FORWARD,
    DIARY_CLOSE,
};

struct Cls_Diary_Page
{
    std::unique_ptr<hgeSprite> picture;
    float picture_x = 0, picture_y = 0;
    float text_x = 0, text_y = 0; // the centre of the first line
    char16_t lines[DIARY_PAGE_LINES][DIARY_LINE_CAPACITY] = {};
    float line_widths[DIARY_PAGE_LINES] = {};
    int line_count = 0;
    bool unlocked = false;
};

// Sparks fired from the icon while a page is new, and over the new page when the diary opens;
// each delay counts down to its next firing.
struct Cls_Diary_Burst
{
    std::unique_ptr<hgeSprite> sprite;
    std::unique_ptr<hgeParticleSystem> system;
    float open_delay = 0;
    float icon_delay = 0;
};

struct Cls_Diary
{
    Cls_Diary_Burst bursts[DIARY_BURST_COUNT];
    int new_page_side = 0; // 0 the chapter's first page unlocked last, 1 its second
    bool open_burst_pending = false;
    std::unique_ptr<hgeSprite> icon_sprite;
    std::unique_ptr<hgeSprite> icon_highlight_sprite;
    hgeRect icon_rect;
    bool open = false; // the game is paused
    std::unique_ptr<hgeSprite> background_sprite;
    std::unique_ptr<hgeSprite> button_sprites[DIARY_BUTTON_COUNT];
    hgeRect button_rects[DIARY_BUTTON_COUNT];
    float button_x[DIARY_BUTTON_COUNT] = {};
    float button_y[DIARY_BUTTON_COUNT] = {};
    int spread = 0; // pages 2 x spread and 2 x spread + 1 are shown
    bool new_page_mark = false;
    float blink_timer = 0; // the icon is lit while it is above 0
    Cls_Diary_Page pages[DIARY_PAGE_COUNT];
    bool video_replay = false; // a story video is being replayed
    hgeRect left_video_rect, right_video_rect;
    std::unique_ptr<hgeSprite> video_sprites[2]; // lit, then normal
    HCHANNEL replay_channel = 0;
    int saved_effects_volume = 0; // the effects are silent while a video is replayed
};
