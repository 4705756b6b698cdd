// The in-game options panel: a button at the bottom right opens it over the scene and pauses the
// game; it sets the music and effects volumes, full screen and the system cursor, and leaves to
// the menu.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int BUTTON_PICTURES = 3; // normal, hover, pressed
const int VOLUME_SEGMENTS = 10;
const int VOLUME_STEPS = 11;

// What a render pass of the panel draws.
enum E_Options_Layer
{
    OPTIONS_LAYER_BUTTON = 0, // the button at the bottom right
    OPTIONS_LAYER_PANEL = 1,  // the open panel, over the scene
};

struct Cls_Options_Panel
{
    std::unique_ptr<hgeSprite> hud_sprites[BUTTON_PICTURES];
    std::unique_ptr<hgeSprite> knob_sprite; // over the step the mouse is on
    float hud_x = 0, hud_y = 0;
    hgeRect hud_rect;
    bool open = false; // the game is paused
    float hud_press_timer = 0, back_press_timer = 0, exit_press_timer = 0;
    std::unique_ptr<hgeSprite> panel_sprite;
    // The working copies every sound of the chapter uses, exchanged with the shell each frame.
    int music_volume = 0;   // 0..100
    int effects_volume = 0; // 0..100
    std::unique_ptr<hgeSprite> music_segments[VOLUME_SEGMENTS];
    std::unique_ptr<hgeSprite> effects_segments[VOLUME_SEGMENTS];
    hgeRect music_steps[VOLUME_STEPS];
    hgeRect effects_steps[VOLUME_STEPS];
    std::unique_ptr<hgeSprite> exit_sprites[BUTTON_PICTURES];
    hgeRect exit_rect;
    std::unique_ptr<hgeSprite> back_sprites[BUTTON_PICTURES];
    hgeRect back_rect;
    float exit_x = 0, exit_y = 0;
    float back_x = 0, back_y = 0;
    float music_x = 0, music_y = 0; // the slider origins
    float effects_x = 0, effects_y = 0;
    float fullscreen_box_x = 0, fullscreen_box_y = 0;
    float cursor_box_x = 0, cursor_box_y = 0;
    bool window_mode = false; // full screen: the engine's windowed state inverted
    hgeRect fullscreen_rect;
    std::unique_ptr<hgeSprite> check_sprite;
    bool system_cursor = false; // the engine's hidden-mouse state inverted
    hgeRect cursor_rect;
};
