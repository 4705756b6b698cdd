// The shell's state: one instance for the whole run, seen by every engine callback.
#pragma once

#include <memory>
#include <string>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "shell/video_player.h"

class Cls_Game;

const int PROFILE_COUNT = 7;
// Index of the settings file in the profile paths, after the seven profile files.
const int SETTINGS_PATH = 7;

const int LOGO_COUNT = 4;
// Indexes of the logo timers and sprites, in the order they show.
const int LOGO_1 = 0;
const int LOGO_2 = 1;
const int LOGO_3 = 2;
const int MAKER_LOGO = 3;
// A logo's timer runs to this many hundredths of a second.
const int LOGO_DURATION = 300;

const int VOLUME_STEP_COUNT = 10; // step sprites per volume row
const int VOLUME_STEP_RECTS = 11; // step rectangles per volume row (0 = silent)
const int PROFILE_BUTTON_COUNT = 7;
const int EXIT_BUTTON_COUNT = 2;
const int MENU_AREA_COUNT = 5; // Play, Options, Exit, profile button, information button
const int MENU_ANIMATION_COUNT = 2;
const int SKY_LAYER_COUNT = 2;

// One row of the profile dialog: the stored name and the list position.
struct Cls_Profile_Slot
{
    std::string name;         // the 8-bit letter code
    std::u16string wide_name; // the same name as letters
    int list_order = -1;      // -1 a free slot, else its row 0..6 in the profile list
    hgeQuad highlight = {};   // drawn over the row of the selected slot
    hgeRect row;              // the row's hit rectangle in the profile list
};

// A dialog button: a sprite pair, its hit rectangle, its centre and its label.
struct Cls_Menu_Button
{
    hgeSprite* normal = nullptr; // owned by the shell state
    hgeSprite* hover = nullptr;
    hgeRect rect;
    float x = 0, y = 0;
    const char16_t* label = nullptr; // a menu text
};

struct Shell_State
{
    HGE* engine = nullptr;

    // 0..6 "profile_01.txt" .. "profile_07.txt", 7 "ini_f.txt", all in the user folder.
    std::string profile_paths[PROFILE_COUNT + 1];
    // Where the profile paths lead for this run when the user folder cannot be written; else empty.
    std::string scratch_folder;
    Cls_Profile_Slot profile_slots[PROFILE_COUNT];

    int chapter_progress = 1; // the current profile's chapter index to play next; 8 = finished
    bool new_profile = false; // the current profile's intro video has not been shown yet
    int current_profile = 0;
    int selected_profile = 0; // the row chosen in the profile dialog
    int music_volume = 0;     // 0..100
    int effects_volume = 0;   // 0..100
    bool fullscreen = false;
    bool system_cursor = false; // the system cursor shows instead of the menu cursor

    // Shell flow.
    int logo_timers[LOGO_COUNT] = {}; // hundredths of a second: logo 1, 2, 3, maker's logo
    Cls_Game* game = nullptr;         // the running chapter, owned by the shell
    bool game_running = false;        // a game object exists
    bool play_request = false;        // set by the Play button
    bool video_playing = false;       // the shell's video player runs
    bool menu_enabled = true;         // false while a shell video plays
    bool chapter_finished = true;     // the continue flag: receives the game's chapter-finished flag
    bool fullscreen_reentry = false;  // set on regaining the focus in fullscreen
    bool intro_captions = false;      // the running video is the intro with captions
    float caption_timer = 3.0f;       // seconds left in the current caption's slot
    int caption_index = 0;            // which of the five intro captions shows
    bool exit_save_lost = false;      // a save made as the program ended could not be written

    // Dialogs.
    bool profile_dialog = false;
    bool exit_dialog = false;
    bool options_dialog = false;
    bool information_panel = false;
    bool profile_list = false; // profile dialog sub-states
    bool name_entry = false;
    bool delete_confirmation = false;
    int name_length = 0;
    int name_slot = 0;
    bool name_taken = false;
    bool caret_visible = false; // the name entry's blinking caret
    float caret_timer = 0.0f;

    float mouse_x = 0, mouse_y = 0; // read once per frame by the frame callback
    float sky_x[SKY_LAYER_COUNT] = {0.0f, 512.0f};
    HCHANNEL menu_music_channel = 0;
    HCHANNEL video_sound_channel = 0;

    // Resources, loaded once the engine has started.
    HTEXTURE maker_logo_texture = 0;
    HTEXTURE logo_3_texture = 0;
    HTEXTURE logo_2_texture = 0;
    HTEXTURE logo_1_texture = 0;
    HTEXTURE menu_picture_texture = 0;
    HTEXTURE menu_atlas_texture = 0;
    HTEXTURE title_texture = 0;
    HTEXTURE sky_texture = 0;
    HTEXTURE cursor_texture = 0;
    HTEXTURE dialog_atlas_texture = 0;
    HTEXTURE glyph_texture = 0;
    HSTREAM menu_music = 0;
    HSTREAM video_1_sound = 0;
    HSTREAM video_2_sound = 0;
    HSTREAM video_4_sound = 0;

    std::unique_ptr<hgeSprite> logo_sprites[LOGO_COUNT]; // indexed like the logo timers
    std::unique_ptr<hgeSprite> menu_picture;
    std::unique_ptr<hgeSprite> profile_panel, name_panel, exit_panel, information_panel_sprite;
    std::unique_ptr<hgeSprite> options_panel;
    std::unique_ptr<hgeSprite> check_mark;
    std::unique_ptr<hgeSprite> volume_knob;
    std::unique_ptr<hgeSprite> music_steps[VOLUME_STEP_COUNT];
    std::unique_ptr<hgeSprite> effects_steps[VOLUME_STEP_COUNT];
    std::unique_ptr<hgeSprite> button_normal, button_hover;
    std::unique_ptr<hgeSprite> play_highlight, options_highlight, exit_highlight, information_highlight;
    std::unique_ptr<hgeSprite> title;
    std::unique_ptr<hgeSprite> decoration_1, decoration_2;
    std::unique_ptr<hgeSprite> sky_layers[SKY_LAYER_COUNT];
    std::unique_ptr<hgeAnimation> menu_cursor;
    std::unique_ptr<hgeAnimation> menu_animations[MENU_ANIMATION_COUNT];
    // Holds the text colour and scale handed to Render_Text; draws the name entry's caret.
    std::unique_ptr<hgeFont> font;
    std::unique_ptr<Cls_Video_Player> video_player;

    hgeQuad fade_quad = {};      // the full-screen quad the menu fades in under
    hgeQuad skip_hint_quad = {}; // the box under the video skip hint

    // Dialog records and the main-menu areas.
    Cls_Menu_Button profile_buttons[PROFILE_BUTTON_COUNT];
    Cls_Menu_Button exit_buttons[EXIT_BUTTON_COUNT];
    Cls_Menu_Button options_button;
    Cls_Menu_Button information_button;
    hgeRect music_step_rects[VOLUME_STEP_RECTS];
    hgeRect effects_step_rects[VOLUME_STEP_RECTS];
    hgeRect fullscreen_box, cursor_box;
    hgeRect menu_areas[MENU_AREA_COUNT];
};
