// The frame every sub-scene shares: it fades in and out, zooms close-ups to the screen centre, charges
// the skip bar, shows the help page and takes the close button, and draws the border, title, buttons
// and skip label around the sub-scene.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/chapter_files.h"
#include "game/game.h"
#include "shell/text_tables.h"

// Seconds that close-up 4 has been open; a solved result there waits until it reaches
// CLOSE_UP_4_WAIT.
float close_up_4_wait_timer = 0;

namespace {

// Screen size; the frame centres on (512, 384).
const float W = 1024, H = 768;
const float PI = 3.1415927f;

const uint32_t OPAQUE = 0xFF000000;
// Fades move the top byte by 7 a frame. From 0, Faded_In needs 36 steps to reach 0xFC000000 and a
// 37th to snap to opaque; from opaque, 36 falls reach 0x03000000, at or below FADE_GONE, and the
// next frame clears it.
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_FULL = 0xF8000000; // a rising fade at or above it becomes opaque
const uint32_t FADE_GONE = 0x08000000; // a falling fade at or below it becomes clear

// The count of help pages built for each chapter, which also bounds the page shown.
const int help_page_counts[CHAPTER_COUNT] = {6, 5, 6, 7, 7, 6, 8, 3};
// The mini-game of each help page of each chapter, page 0 first; 0 ends a list.
const int help_page_games[CHAPTER_COUNT][HELP_PAGE_SLOTS] = {
    {1, 2, 5, 50, 51, 52},        {6, 7, 8, 10, 54},        {14, 15, 17, 18, 56, 57}, {21, 22, 23, 58, 59, 60, 61},
    {27, 28, 29, 62, 53, 55, 63}, {33, 34, 36, 69, 70, 71}, {39, 40, 41, 72, 75},     {64, 74, 73},
};
const int HELP_TEXTURE = 0; // the chapter's help pictures
// Help pictures are 440 by 120 strips stacked down the texture, page k starting at y = 120k.
const float HELP_PICTURE_WIDTH = 440, HELP_PICTURE_HEIGHT = 120;
const float HELP_PANEL_START_X = 512, HELP_PANEL_START_Y = 384;
// A closed panel flies from the screen centre towards (880, 100), to the right near the buttons.
const float HELP_PANEL_TARGET_X = 880, HELP_PANEL_TARGET_Y = 100;
const float HELP_FLY_SPEED = 5;
// At 60 fps the panel loses 3 / 60 = 0.05 scale each frame.
const float HELP_SHRINK_FRAMES = 3; // scale lost per second x frames per second
const float HELP_PANEL_WIDE = 0.3f, HELP_PANEL_TALL = 0.1f;
const float HELP_LINE_SCALE = 0.4f;
const float FRAME_FONT_SCALE = 0.5f;

const float HELP_BUTTON_X = 852, CLOSE_BUTTON_X = 892, BUTTON_Y = 102, BUTTON_HALF_SIZE = 20;
// With the band on, the close region is this strip along the bottom of the screen.
const hgeRect HOG_BAND(100, 685, 900, 768);

const float SKIP_SEGMENT_SECONDS = 0.25f;
// 384 + 302 = 686.
const float SKIP_BAR_Y = H / 2 + 302;

const float CLOSE_UP_4_WAIT = 2.0f;
// The zoom runs at this share of 1000 / fps and ends within this many pixels x 100 / fps.
const float ZOOM_SPEED_FACTOR = 5;
const float ZOOM_END_DISTANCE = 15;

// The border: its corners and the count of edge pieces along the long and the short sides.
const float BORDER_X = 398, BORDER_Y = 298;
// Long edges run 776 pieces from x = 125, and short edges run 576 pieces from y = 97.
const int LONG_EDGE = 776, SHORT_EDGE = 576;
const float LONG_EDGE_START = 387, SHORT_EDGE_START = 287;

// An opaque title gets a shadow alpha of 0x8F.
const uint32_t TITLE_SHADOW_LIFT = 0x70000000; // a strong fade's shadow is this much lighter
const uint32_t HALF_ALPHA = 0x80000000;
const uint32_t WHITE = 0x00FFFFFF;

uint32_t Faded_In(uint32_t colour)
{
    return colour >= FADE_FULL ? OPAQUE : colour + FADE_STEP;
}

// The mini-games that no chapter builds show the pages of their places after the first of them.
const int FIRST_UNBUILT = 45, LAST_UNBUILT = 49;

// Index of a sub-scene's help page in the chapter; numbers without one show page 0.
int Help_Page_Of(int chapter, int number)
{
    // These numbers ignore the chapter: 47 gives page 2.
    if (number >= FIRST_UNBUILT && number <= LAST_UNBUILT) return number - FIRST_UNBUILT;
    // A chapter out of range gets page 0 before the table is indexed.
    if (chapter < 0 || chapter >= CHAPTER_COUNT) return 0;
    for (int page = 0; page < HELP_PAGE_SLOTS && help_page_games[chapter][page] != 0; ++page)
        if (help_page_games[chapter][page] == number) return page;
    return 0;
}

} // namespace

// Reads chapter_index for the page count and pictures, so the chapter must be set first; it also
// loads the task texts and builds the font and frame sprites.
void Cls_Game::Init_Sub_Scene_Frame()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.help_page_count = help_page_counts[chapter_index];
    frame.zoom_speed = 1.0f;
    frame.help_scale = 1.0f;
    for (int page = 0; page < frame.help_page_count; ++page) {
        frame.help_pictures[page] =
            Make_Sprite(textures[HELP_TEXTURE], 0, HELP_PICTURE_HEIGHT * float(page), HELP_PICTURE_WIDTH,
                        HELP_PICTURE_HEIGHT, HELP_PICTURE_WIDTH / 2, HELP_PICTURE_HEIGHT / 2, 0);
        frame.help_pages[page] = Cls_Help_Page();
    }
    Load_Sub_Scene_Task_Texts();
    frame.frame_font = std::make_unique<hgeFont>("data/font_p.fnt");
    frame.frame_font->SetColor(OPAQUE);
    frame.frame_font->SetScale(FRAME_FONT_SCALE);

    const HTEXTURE texture = textures[TEXTURE_MINI_GAME];
    frame.skip_bar = Make_Sprite(texture, 0, 0, SKIP_SEGMENT_COUNT, 45, 109, 22, 0);
    for (int k = 0; k < SKIP_SEGMENT_COUNT; ++k)
        frame.skip_segments[k] = Make_Sprite(texture, float(k), 45, 1, 45, 0, 22);
    frame.corner = Make_Sprite(texture, 230, 0, 26, 26, 13, 13, 0);
    frame.edge = Make_Sprite(texture, 243, 25, 13, 1, 0, 0, 0);
    frame.help_button = Make_Sprite(texture, 258, 0, 40, 42, 20, 21, 0);
    frame.help_button_hover = Make_Sprite(texture, 298, 0, 40, 42, 20, 21, 0);
    frame.close_button = Make_Sprite(texture, 258, 42, 40, 40, 20, 20, 0);
    frame.close_button_hover = Make_Sprite(texture, 298, 42, 40, 40, 20, 20, 0);
    frame.help_panel = Make_Sprite(texture, 0, 90, 550, 440, 275, 220, 0);

    // The frame starts closed, clear and uncharged, with sub_scene 0 and the help panel at its
    // start point.
    frame.open = false;
    frame.skip_button_rect.Set(0, 0, 0, 0);
    frame.alpha = 0;
    frame.skip_charge = 0;
    frame.skip_timer = 0;
    sub_scene = 0;
    frame.solved = false;
    frame.result_fade = 0;
    frame.result_fade_speed = 1.0f;
    frame.zooming = false;
    frame.help_page = false;
    frame.hog_band = false;
    frame.help_x = HELP_PANEL_START_X;
    frame.help_y = HELP_PANEL_START_Y;
    frame.help_target_x = HELP_PANEL_TARGET_X;
    frame.help_target_y = HELP_PANEL_TARGET_Y;
    // The help start and target are constants, so their axis ratios are computed once here.
    Compute_Axis_Ratios(HELP_PANEL_START_X, HELP_PANEL_TARGET_X, HELP_PANEL_START_Y, HELP_PANEL_TARGET_Y,
                        frame.help_ratio_x, frame.help_ratio_y);
}

void Cls_Game::Update_Sub_Scene_Frame()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    const float fps = float(Current_Motion_Frame().fps);
    // Only a left button reported by the engine this frame counts as a click.
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;

    if (frame.open) {
        if (sub_scene == 4) close_up_4_wait_timer += dt;
        const bool waiting = sub_scene == 4 && close_up_4_wait_timer < CLOSE_UP_4_WAIT;
        // The result fade rises by 1000 / fps x dt x speed. At 60 fps that is about 0.278 a frame,
        // so it runs 0.278, 0.556, 0.833, 1.111, and the next frame clamps it to exactly 1.
        if (frame.solved && !waiting) {
            if (frame.result_fade < 1.0f)
                frame.result_fade += 1000.0f / fps * dt * frame.result_fade_speed;
            else
                frame.result_fade = 1.0f;
            if (frame.zooming) Update_Close_Up_Zoom(fps);
        }
        // The frame fades in at once when unsolved; a solved one waits for the zoom to end and the
        // result fade to reach 1.
        if (!frame.solved || (!frame.zooming && frame.result_fade == 1.0f)) {
            frame.alpha = Faded_In(frame.alpha);
            for (auto& segment : frame.skip_segments) segment->SetColor(frame.alpha);
        }
    } else if (frame.alpha <= FADE_GONE) {
        frame.alpha = 0;
        sub_scene = 0;
        frame.skip_charge = 0;
        for (auto& segment : frame.skip_segments) segment->SetColor(OPAQUE);
        frame.hog_band = false;
    } else {
        frame.alpha -= FADE_STEP;
        // Only charged segments follow the fade-out, as only they are drawn.
        for (int k = 0; k < frame.skip_charge && k < SKIP_SEGMENT_COUNT; ++k)
            frame.skip_segments[k]->SetColor(frame.alpha);
    }

    // The skip_all flag fills the bar at once; otherwise one segment is added per 0.25 seconds
    // while open.
    if (frame.open && frame.skip_all) frame.skip_charge = SKIP_SEGMENT_COUNT;
    if (frame.open && frame.skip_charge < SKIP_SEGMENT_COUNT && !frame.skip_all) {
        frame.skip_timer += dt;
        if (frame.skip_timer > SKIP_SEGMENT_SECONDS) {
            frame.skip_timer = 0;
            ++frame.skip_charge;
        }
    }

    // All frame sprites share the frame's alpha.
    for (hgeSprite* sprite : {frame.skip_bar.get(), frame.corner.get(), frame.edge.get(), frame.help_button.get(),
                              frame.help_button_hover.get(), frame.close_button.get(), frame.close_button_hover.get()})
        sprite->SetColor(frame.alpha);
    frame.help_button_rect.SetRadius(HELP_BUTTON_X, BUTTON_Y, BUTTON_HALF_SIZE);
    if (frame.hog_band)
        frame.close_button_rect = HOG_BAND;
    else
        frame.close_button_rect.SetRadius(CLOSE_BUTTON_X, BUTTON_Y, BUTTON_HALF_SIZE);

    const bool over_close = frame.close_button_rect.TestPoint(mouse_x, mouse_y);
    // A valid close consumes the click even under a misclick penalty, which keeps the frame open.
    if (click && over_close && Close_Permitted(sub_scene) && !frame.solved && game_globals.celebration_done) {
        if (!game_globals.misclick_penalty) frame.open = false;
        game_globals.input_consumed = true;
    }
    // Hovering the band while open marks the exit and resets the misclick count.
    if (over_close && frame.hog_band && frame.open) {
        over_exit = true;
        game_globals.input_consumed = true;
        locations[location_index].exits.cursor_angle = 0;
        game_globals.misclick_count = 0;
    }
    Update_Help_Page(click, fps);
}

// Any click closes the help page without taking the click; the help button opens it again. A closed
// page flies out to the help button, shrinking and fading.
void Cls_Game::Update_Help_Page(bool click, float fps)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    hgeSprite& panel = *frame.help_panel;
    if (frame.help_page) {
        panel.SetColor(Faded_In(panel.GetColor()));
        // A click or a closing frame ends the page, and the click is not consumed.
        if (!frame.open || click) frame.help_page = false;
    }
    if (frame.help_page) return;
    // The band blocks opening; if the panel is already clear, the else branch below resets it to
    // the centre at full scale in this same call.
    if (click && frame.help_button_rect.TestPoint(mouse_x, mouse_y) && !frame.hog_band) frame.help_page = true;
    const uint32_t colour = panel.GetColor();
    // Each fly-out frame fades, shrinks and moves the panel; once it passes the target x, its
    // colour drops to 0 so the next frame resets it.
    if (colour > FADE_GONE) {
        panel.SetColor(colour - FADE_STEP);
        frame.help_scale -= HELP_SHRINK_FRAMES / fps;
        Move_Point_Towards(HELP_PANEL_START_X, frame.help_target_x, HELP_PANEL_START_Y, frame.help_target_y,
                           frame.help_ratio_x, frame.help_ratio_y, HELP_FLY_SPEED, frame.help_x, frame.help_y);
        if (frame.help_x > frame.help_target_x) panel.SetColor(0);
    } else {
        panel.SetColor(0);
        frame.help_scale = 1.0f;
        frame.help_x = HELP_PANEL_START_X;
        frame.help_y = HELP_PANEL_START_Y;
    }
}

// The zoom point moves towards the screen centre; a step that reaches or passes it ends the zoom there.
void Cls_Game::Update_Close_Up_Zoom(float fps)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Move_Point_Towards(frame.zoom_start_x, frame.zoom_target_x, frame.zoom_start_y, frame.zoom_target_y,
                       frame.zoom_ratio_x, frame.zoom_ratio_y, 1000.0f / fps * ZOOM_SPEED_FACTOR * frame.zoom_speed,
                       frame.zoom_x, frame.zoom_y);
    // Arrive_Or_Snap reports arrival within the end distance and places the point on the target.
    if (Arrive_Or_Snap(frame.zoom_start_x, frame.zoom_start_y, frame.zoom_target_x, frame.zoom_target_y,
                       100.0f / fps * ZOOM_END_DISTANCE, frame.zoom_x, frame.zoom_y))
        frame.zooming = false;
}

// Returns true once for a left click on the skip label while the frame is open, the bar is full
// and the puzzle is unsolved.
bool Cls_Game::Update_Skip_Test(bool puzzle_solved)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open || frame.skip_charge < SKIP_SEGMENT_COUNT || puzzle_solved) return false;
    // The label area runs from 417 to 607 across and 676 to 696 down.
    frame.skip_button_rect.Set(W / 2 - 95, H / 2 + 292, W / 2 + 95, H / 2 + 312);
    if (hge->Input_GetKey() != HGEK_LBUTTON || !frame.skip_button_rect.TestPoint(mouse_x, mouse_y)) return false;
    // The area is emptied after a skip, so the label no longer shows hover.
    frame.skip_button_rect.Set(0, 0, 0, 0);
    return true;
}

// Draws the background scaled by the result fade, at the zoom point while zooming. It returns true
// only when the background is centred and the fade is exactly 1.
bool Cls_Game::Render_Close_Up_Background(hgeSprite& background)
{
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.zooming) {
        background.RenderEx(frame.zoom_x, frame.zoom_y, 0, frame.result_fade);
        return false;
    }
    background.RenderEx(W / 2, H / 2, 0, frame.result_fade);
    return frame.result_fade == 1.0f;
}

void Cls_Game::Render_Sub_Scene_Frame(int number, E_Frame_Pass pass)
{
    if (pass == FRAME_PASS_HELP)
        Render_Help_Page(number);
    else if (pass == FRAME_PASS_BORDER)
        Render_Frame_Border(number);
}

void Cls_Game::Render_Help_Page(int number)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // No help is drawn once solved.
    if (frame.solved) return;
    const uint32_t colour = frame.help_panel->GetColor();
    if (colour != 0)
        frame.help_panel->RenderEx(frame.help_x, frame.help_y, 0, frame.help_scale + HELP_PANEL_WIDE,
                                   frame.help_scale + HELP_PANEL_TALL);
    // The texts fade with the panel, so none show once it has flown out.
    frame.frame_font->SetColor(colour);
    // Texts and pictures show only at full scale, so none show during the fly-out.
    if (frame.help_scale != 1.0f) return;
    const int page = Help_Page_Of(chapter_index, number);
    // A page past the built count draws no picture or lines.
    if (page >= frame.help_page_count) return;
    frame.help_pictures[page]->SetColor(colour);
    frame.help_pictures[page]->Render(510, 289);
    const float scale = frame.frame_font->GetScale();
    Render_Text(W / 2, 360, other_texts[1], scale, GLYPH_ALIGN_CENTRE, colour);
    const Cls_Help_Page& lines = frame.help_pages[page];
    for (int line = 0; line < lines.line_count && line < HELP_LINE_COUNT; ++line)
        Render_Text(W / 2, 400 + 25 * float(line), lines.wide_lines[line], HELP_LINE_SCALE, GLYPH_ALIGN_CENTRE, colour);
}

void Cls_Game::Render_Frame_Border(int number)
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.hog_band) {
        frame.corner->RenderEx(W / 2 + BORDER_X, H / 2 + BORDER_Y, PI / 2);
        frame.corner->RenderEx(W / 2 - BORDER_X, H / 2 + BORDER_Y, PI);
        frame.corner->RenderEx(W / 2 - BORDER_X, H / 2 - BORDER_Y, 3 * PI / 2);
        frame.corner->RenderEx(W / 2 + BORDER_X, H / 2 - BORDER_Y, 2 * PI);
        // Opposite sides are drawn piece by piece in turn; a copy of the edge draws the second side of
        // each pair, so that each sprite stays at one angle and keeps its cosine and sine.
        hgeSprite& edge = *frame.edge;
        hgeSprite opposite_edge(edge);
        for (int i = 0; i < LONG_EDGE; ++i) {
            edge.RenderEx(W / 2 + float(i) - LONG_EDGE_START, H / 2 + BORDER_Y, PI / 2);
            opposite_edge.RenderEx(W / 2 + float(i) - LONG_EDGE_START, H / 2 - BORDER_Y, 3 * PI / 2);
        }
        for (int i = 0; i < SHORT_EDGE; ++i) {
            edge.RenderEx(W / 2 - BORDER_X, H / 2 + float(i) - SHORT_EDGE_START, PI);
            opposite_edge.RenderEx(W / 2 + BORDER_X, H / 2 + float(i) - SHORT_EDGE_START, 2 * PI);
        }
    }
    // The skip bar and buttons are hidden under the band and once solved.
    if (!frame.hog_band && !frame.solved) {
        frame.skip_bar->Render(W / 2, SKIP_BAR_Y);
        for (int i = 0; i < frame.skip_charge && i < SKIP_SEGMENT_COUNT; ++i)
            frame.skip_segments[i]->Render(W / 2 + float(i) - 109, SKIP_BAR_Y);
        const bool over_help = frame.help_button_rect.TestPoint(mouse_x, mouse_y);
        (over_help ? frame.help_button_hover : frame.help_button)->Render(HELP_BUTTON_X, BUTTON_Y);
        const bool over_close = frame.close_button_rect.TestPoint(mouse_x, mouse_y);
        (over_close ? frame.close_button_hover : frame.close_button)->Render(CLOSE_BUTTON_X, BUTTON_Y);
    }

    // Falls back to the frame font's scale when there is no main font.
    const float scale = main_font ? main_font->GetScale() : FRAME_FONT_SCALE;
    const uint32_t alpha = frame.alpha;
    const char16_t* title =
        number >= 0 && number < TASK_TITLE_SLOTS && frame.task_titles ? frame.task_titles[number].wide_text : nullptr;
    if (title && title[0]) {
        const uint32_t shadow = alpha > HALF_ALPHA ? alpha - TITLE_SHADOW_LIFT : alpha;
        Render_Text(W / 2 + 2, H / 2 - 260, title, scale, GLYPH_ALIGN_CENTRE, shadow);
        Render_Text(W / 2, H / 2 - 262, title, scale, GLYPH_ALIGN_CENTRE, alpha + WHITE);
    }
    if (frame.solved || frame.hog_band) return;

    // The label switches to text 3 while skip_all is set.
    const char16_t* label = other_texts[frame.skip_all ? 3 : 2];
    const bool over_skip = frame.skip_button_rect.TestPoint(mouse_x, mouse_y);
    uint32_t shadow, text;
    // While open, hovering turns the label opaque white over a half-black shadow; otherwise it is
    // half-black over a half-white shadow.
    if (frame.open) {
        shadow = over_skip ? HALF_ALPHA : HALF_ALPHA + WHITE;
        text = over_skip ? OPAQUE + WHITE : HALF_ALPHA;
    } else {
        // While closing, the label fades with the frame once its alpha falls below half.
        shadow = alpha < HALF_ALPHA ? alpha + WHITE : HALF_ALPHA + WHITE;
        text = alpha < HALF_ALPHA || over_skip ? alpha : HALF_ALPHA;
    }
    Render_Text(W / 2 + 1, H / 2 + 293, label, scale, GLYPH_ALIGN_CENTRE, shadow);
    Render_Text(W / 2, H / 2 + 292, label, scale, GLYPH_ALIGN_CENTRE, text);
}
