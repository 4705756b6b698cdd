/*
 * Runs the options panel: a HUD button opens a panel with music and effects volume sliders, two
 * check boxes, Back and Exit. Init_Options_Panel cuts the sprites and sets positions and defaults.
 * Each frame, Update_Options_Panel rebuilds the hit rectangles from those positions, handles a
 * click or Escape, and counts down the press timers. Render_Options_Panel, called once per layer,
 * draws the HUD button and, while the panel is open, the panel itself. A click sets a press timer,
 * which keeps its button on the pressed picture for half a second across frames.
 */
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "shell/entry.h"
#include "shell/text_tables.h"

namespace {

const float PRESS_SECONDS = 0.5f;
const float HUD_HALF_WIDTH = 35, HUD_HALF_HEIGHT = 15;
const float BUTTON_HALF_WIDTH = 72, BUTTON_HALF_HEIGHT = 22;
const float BOX_HALF_SIZE = 15;
const float STEP_WIDTH = 22, STEP_HALF_HEIGHT = 21;
// Step i sets the volume to 10 × i, so step 3 gives 30.
const int VOLUME_PER_STEP = 10;
const int MAX_VOLUME = 100;
const E_Sound_Effect SAMPLE_SOUND = 6;
// The effect numbers whose playing channels follow a change of the effects volume.
const E_Sound_Effect LAST_REVOLUMED_EFFECT = 40;

enum E_Picture
{
    PICTURE_NORMAL,
    PICTURE_HOVER,
    PICTURE_PRESSED,
};

const int TEXT_TITLE = 9, TEXT_MUSIC = 10, TEXT_EFFECTS = 11, TEXT_BACK = 12, TEXT_EXIT = 13, TEXT_FULLSCREEN = 14,
          TEXT_CURSOR = 15;

const float PANEL_X = 512, PANEL_Y = 384;
const uint32_t HUD_LIT = 0xFFF0F0F0, HUD_DIM = 0xFFA0A0A0;
const float HUD_LABEL_Y = 736, HUD_PRESSED_LABEL_Y = 738;
const uint32_t PANEL_INK = 0xFF101010;
const float TITLE_X = 512, TITLE_Y = 250, TITLE_SCALE = 0.7f;
// The glyph font draws every text of the panel at this scale unless a line says otherwise.
const float TEXT_SCALE = 0.5f;
const float SLIDER_LABEL_DX = -112, SLIDER_LABEL_DY = -10;
const float BOX_LABEL_DX = 34, BOX_LABEL_DY = -11, BOX_LABEL_SCALE_DROP = 0.1f;
const float LABEL_SHADOW_DY = -9, LABEL_DY = -10;

struct Button_Colours
{
    uint32_t shadow, label;
};
const Button_Colours HOVERED_BUTTON = {0xFF578A9A, 0xFFFFFFFF};
const Button_Colours RESTING_BUTTON = {0xFF36545E, 0xFFB9EDF5};

hgeRect Rect_About(float x, float y, float half_width, float half_height)
{
    return hgeRect(x - half_width, y - half_height, x + half_width, y + half_height);
}

// Step i of a slider ends i steps right of the origin, so step 0 lies left of the first segment.
hgeRect Step_Rect(float origin_x, float origin_y, int i)
{
    // With origin_x 466, step 1 spans 466..488 and step 0 spans 444..466.
    return hgeRect(origin_x + STEP_WIDTH * (i - 1), origin_y - STEP_HALF_HEIGHT, origin_x + STEP_WIDTH * i,
                   origin_y + STEP_HALF_HEIGHT);
}

int Step_Volume(int step)
{
    // Any step past 10 still gives 100.
    return std::min(VOLUME_PER_STEP * step, MAX_VOLUME);
}

// Plays the sample at the new volume, even at 0, and brings the sounds still playing to it; effects
// above the re-volumed numbers keep their volume until they play again.
void Change_Effects_Volume(Cls_Game& game, int volume)
{
    game.Set_Effects_Volume(volume);
    game.Play_Sound_Effect(SAMPLE_SOUND);
    if (!game.sound_effects) return;
    const Cls_Sound_Effects& sounds = *game.sound_effects;
    // Effects 0 to 40, both ends included, are checked, and only channels still playing get the
    // new volume.
    for (E_Sound_Effect id = 0; id <= LAST_REVOLUMED_EFFECT; ++id) {
        const HCHANNEL channel = sounds.Effect_Channel(id);
        if (game.hge->Channel_IsPlaying(channel)) game.hge->Channel_SetVolume(channel, volume);
    }
    // The rain channel takes its volume from Rain_Volume, not from the slider value.
    if (game.hge->Channel_IsPlaying(sounds.Rain_Channel()))
        game.hge->Channel_SetVolume(sounds.Rain_Channel(), sounds.Rain_Volume());
}

void Render_Options_Button(Cls_Game& game)
{
    const Cls_Options_Panel& panel = game.options_panel;
    int picture = PICTURE_NORMAL;
    float label_y = HUD_LABEL_Y;
    uint32_t label_colour = HUD_DIM;
    // The pressed look wins over hover and lasts while the timer set by the click runs, and the
    // label then drops 2 px. Hover only counts while the panel is closed.
    if (panel.hud_press_timer > 0) {
        picture = PICTURE_PRESSED;
        label_y = HUD_PRESSED_LABEL_Y;
        label_colour = HUD_LIT;
    } else if (!panel.open && panel.hud_rect.TestPoint(game.mouse_x, game.mouse_y)) {
        picture = PICTURE_HOVER;
        label_colour = HUD_LIT;
    }
    panel.hud_sprites[picture]->Render(panel.hud_x, panel.hud_y);
    game.Render_Text(panel.hud_x, label_y, other_texts[TEXT_TITLE], TEXT_SCALE, GLYPH_ALIGN_CENTRE, label_colour);
}

void Render_Slider(Cls_Game& game, const std::unique_ptr<hgeSprite> (&segments)[VOLUME_SEGMENTS],
                   const hgeRect (&steps)[VOLUME_STEPS], float origin_x, float origin_y, int volume)
{
    // Volume 30 draws three segments, at the origin, +22 and +44; the count is held to
    // VOLUME_SEGMENTS.
    for (int i = 0; i < volume / VOLUME_PER_STEP && i < VOLUME_SEGMENTS; ++i)
        segments[i]->Render(origin_x + STEP_WIDTH * i, origin_y);
    // The knob is drawn at the left edge of the step under the mouse, the same edge Step_Rect
    // gives that step.
    for (int i = 0; i < VOLUME_STEPS; ++i)
        if (steps[i].TestPoint(game.mouse_x, game.mouse_y))
            game.options_panel.knob_sprite->Render(origin_x + STEP_WIDTH * (i - 1), origin_y);
}

// Pressed: the picture alone; otherwise the picture and the label over its shadow.
void Render_Panel_Button(Cls_Game& game, const std::unique_ptr<hgeSprite> (&pictures)[BUTTON_PICTURES], float x,
                         float y, const hgeRect& rect, float press_timer, int text)
{
    if (press_timer > 0) {
        pictures[PICTURE_PRESSED]->Render(x, y);
        return;
    }
    const bool hovered = rect.TestPoint(game.mouse_x, game.mouse_y);
    const Button_Colours& colours = hovered ? HOVERED_BUTTON : RESTING_BUTTON;
    pictures[hovered ? PICTURE_HOVER : PICTURE_NORMAL]->Render(x, y);
    // The shadow line sits 1 px below the label line, which is drawn over it.
    game.Render_Text(x, y + LABEL_SHADOW_DY, other_texts[text], TEXT_SCALE, GLYPH_ALIGN_CENTRE, colours.shadow);
    game.Render_Text(x, y + LABEL_DY, other_texts[text], TEXT_SCALE, GLYPH_ALIGN_CENTRE, colours.label);
}

void Render_Open_Panel(Cls_Game& game)
{
    Cls_Options_Panel& panel = game.options_panel;
    // The panel picture goes first, so the texts, ticks, sliders and buttons land on top of it.
    panel.panel_sprite->Render(PANEL_X, PANEL_Y);

    game.Render_Text(TITLE_X, TITLE_Y, other_texts[TEXT_TITLE], TITLE_SCALE, GLYPH_ALIGN_CENTRE, PANEL_INK);
    game.Render_Text(panel.music_x + SLIDER_LABEL_DX, panel.music_y + SLIDER_LABEL_DY, other_texts[TEXT_MUSIC],
                     TEXT_SCALE, GLYPH_ALIGN_CENTRE, PANEL_INK);
    game.Render_Text(panel.effects_x + SLIDER_LABEL_DX, panel.effects_y + SLIDER_LABEL_DY, other_texts[TEXT_EFFECTS],
                     TEXT_SCALE, GLYPH_ALIGN_CENTRE, PANEL_INK);
    const float box_label_scale = TEXT_SCALE - BOX_LABEL_SCALE_DROP;
    game.Render_Text(panel.fullscreen_box_x + BOX_LABEL_DX, panel.fullscreen_box_y + BOX_LABEL_DY,
                     other_texts[TEXT_FULLSCREEN], box_label_scale, GLYPH_ALIGN_LEFT, PANEL_INK);
    game.Render_Text(panel.cursor_box_x + BOX_LABEL_DX, panel.cursor_box_y + BOX_LABEL_DY, other_texts[TEXT_CURSOR],
                     box_label_scale, GLYPH_ALIGN_LEFT, PANEL_INK);

    if (panel.window_mode) panel.check_sprite->Render(panel.fullscreen_box_x, panel.fullscreen_box_y);
    if (panel.system_cursor) panel.check_sprite->Render(panel.cursor_box_x, panel.cursor_box_y);

    Render_Slider(game, panel.music_segments, panel.music_steps, panel.music_x, panel.music_y, panel.music_volume);
    Render_Slider(game, panel.effects_segments, panel.effects_steps, panel.effects_x, panel.effects_y,
                  panel.effects_volume);

    panel.back_sprites[PICTURE_NORMAL]->Render(panel.back_x, panel.back_y);
    panel.exit_sprites[PICTURE_NORMAL]->Render(panel.exit_x, panel.exit_y);
    Render_Panel_Button(game, panel.back_sprites, panel.back_x, panel.back_y, panel.back_rect, panel.back_press_timer,
                        TEXT_BACK);
    Render_Panel_Button(game, panel.exit_sprites, panel.exit_x, panel.exit_y, panel.exit_rect, panel.exit_press_timer,
                        TEXT_EXIT);
}

} // namespace

void Cls_Game::Init_Options_Panel()
{
    Cls_Options_Panel& panel = options_panel;
    const HTEXTURE interface = textures[TEXTURE_INTERFACE], interface_2 = textures[TEXTURE_INTERFACE_2];
    for (int k = 0; k < BUTTON_PICTURES; ++k) {
        // Picture k of each button lies k picture widths to the right on its strip, indexed
        // normal, hover, pressed as in E_Picture.
        panel.hud_sprites[k] = Make_Sprite(interface, 90.0f * k, 702, 90, 48, 45, 24);
        panel.exit_sprites[k] = Make_Sprite(interface_2, 144.0f * k, 370, 144, 42, 72, 21);
        panel.back_sprites[k] = Make_Sprite(interface_2, 144.0f * k, 370, 144, 42, 72, 21);
    }
    panel.knob_sprite = Make_Sprite(interface_2, 440, 374, 22, 10, 0, 5);
    panel.panel_sprite = Make_Sprite(interface, 530, 0, 530, 370, 265, 185);
    panel.check_sprite = Make_Sprite(interface_2, 465, 374, 20, 20, 10, 10);
    for (int j = 0; j < VOLUME_SEGMENTS; ++j) {
        panel.music_segments[j] = Make_Sprite(interface_2, 22.0f * j, 412, 22, 8, 0, 4);
        panel.effects_segments[j] = Make_Sprite(interface_2, 22.0f * j, 412, 22, 8, 0, 4);
    }

    panel.hud_x = 964, panel.hud_y = 748;
    panel.exit_x = 632, panel.exit_y = 504;
    panel.back_x = 392, panel.back_y = 504;
    panel.music_x = 466, panel.music_y = 340;
    panel.effects_x = 466, panel.effects_y = 410;
    panel.fullscreen_box_x = 336, panel.fullscreen_box_y = 456;
    panel.cursor_box_x = 536, panel.cursor_box_y = 456;
    // Start state: both volumes at 100, window_mode set, the system cursor off, the panel closed
    // and no press showing.
    panel.music_volume = panel.effects_volume = MAX_VOLUME;
    panel.window_mode = true;
    panel.system_cursor = false;
    panel.open = false;
    panel.hud_press_timer = panel.back_press_timer = panel.exit_press_timer = 0;
}

void Cls_Game::Set_Effects_Volume(int volume)
{
    options_panel.effects_volume = volume;
    // The value is kept on the panel even when there is no sound effects object.
    if (sound_effects) sound_effects->Set_Effects_Volume(volume);
}

// Hit tests use the mouse position of the previous update: this runs before the update reads it.
void Cls_Game::Update_Options_Panel()
{
    Cls_Options_Panel& panel = options_panel;
    // The rectangles are rebuilt every frame from the stored positions, so a changed position
    // takes effect without running init again.
    panel.hud_rect = Rect_About(panel.hud_x, panel.hud_y, HUD_HALF_WIDTH, HUD_HALF_HEIGHT);
    panel.back_rect = Rect_About(panel.back_x, panel.back_y, BUTTON_HALF_WIDTH, BUTTON_HALF_HEIGHT);
    panel.exit_rect = Rect_About(panel.exit_x, panel.exit_y, BUTTON_HALF_WIDTH, BUTTON_HALF_HEIGHT);
    panel.fullscreen_rect.SetRadius(panel.fullscreen_box_x, panel.fullscreen_box_y, BOX_HALF_SIZE);
    panel.cursor_rect.SetRadius(panel.cursor_box_x, panel.cursor_box_y, BOX_HALF_SIZE);
    for (int i = 0; i < VOLUME_STEPS; ++i) {
        panel.music_steps[i] = Step_Rect(panel.music_x, panel.music_y, i);
        panel.effects_steps[i] = Step_Rect(panel.effects_x, panel.effects_y, i);
    }

    const int key = hge->Input_GetKey();
    const bool click = key == HGEK_LBUTTON;
    auto clicked = [&](const hgeRect& rect) { return click && rect.TestPoint(mouse_x, mouse_y); };
    // The HUD button only opens the panel while the diary and the sub-scene frame are both closed.
    if (!panel.open && !diary.open && !sub_scene_frame.open && clicked(panel.hud_rect)) {
        panel.open = true;
        panel.hud_press_timer = PRESS_SECONDS;
    }
    // Escape closes the panel as Back does.
    if (panel.open && (clicked(panel.back_rect) || key == HGEK_ESCAPE)) {
        panel.open = false;
        panel.back_press_timer = PRESS_SECONDS;
        // The scene under the panel runs again in this frame: the click was not meant for it.
        game_globals.input_consumed = true;
    }
    // Exit only sets save_and_leave and its timer; the panel stays open.
    if (panel.open && clicked(panel.exit_rect)) {
        save_and_leave = true;
        panel.exit_press_timer = PRESS_SECONDS;
    }
    if (panel.open) {
        if (clicked(panel.fullscreen_rect)) {
            // Passes the current flag to the engine before flipping it, and centres the window
            // when the flag was set.
            hge->System_SetState(HGE_WINDOWED, panel.window_mode);
            if (panel.window_mode) Centre_Window(hge);
            panel.window_mode = !panel.window_mode;
        }
        if (clicked(panel.cursor_rect)) {
            // Same order as the box above: the engine gets the current flag, then the flag flips.
            hge->System_SetState(HGE_HIDEMOUSE, panel.system_cursor);
            panel.system_cursor = !panel.system_cursor;
        }
        // A click on a step of either slider sets that slider's volume. Music goes straight to the
        // music channel, and effects go through Change_Effects_Volume.
        for (int i = 0; i < VOLUME_STEPS; ++i) {
            if (clicked(panel.music_steps[i])) {
                panel.music_volume = Step_Volume(i);
                hge->Channel_SetVolume(music_channel, panel.music_volume);
            }
            if (clicked(panel.effects_steps[i])) Change_Effects_Volume(*this, Step_Volume(i));
        }
    }
    // Each running timer drops by the frame time and stops at 0, so at 60 fps a 0.5 s press lasts
    // about 30 frames.
    for (float* timer : {&panel.hud_press_timer, &panel.back_press_timer, &panel.exit_press_timer}) {
        if (*timer <= 0) continue;
        *timer -= game_globals.frame_delta_time;
        if (*timer < 0) *timer = 0;
    }
}

void Cls_Game::Render_Options_Panel(int layer)
{
    // The HUD button is hidden while a sub-scene frame is open, and the panel is drawn only on its
    // own layer and only while open.
    if (layer == OPTIONS_LAYER_BUTTON && !sub_scene_frame.open) Render_Options_Button(*this);
    if (layer == OPTIONS_LAYER_PANEL && options_panel.open) Render_Open_Panel(*this);
}
