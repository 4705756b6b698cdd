#include "shell/entry.h"

#include "engine_helpers/sprite_maker.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/stop_signal.h"
#include "platform/text.h"
#include "platform/warning.h"
#include "platform/window.h"
#include "shell/data_check.h"
#include "shell/game_hand_off.h"
#include "shell/glyph_font.h"
#include "shell/main_menu.h"
#include "shell/profiles.h"
#include "shell/shell_flow.h"
#include "shell/text_tables.h"
#include "shell/user_folder.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int SCREEN_WIDTH = 1024;
const int SCREEN_HEIGHT = 768;
const int SCREEN_BPP = 32;
const int FRAMES_PER_SECOND = 100;
const int EFFECTS_VOLUME = 100;
// The log lives among the user's state, since the game's own folder may be read-only.
const char* const LOG_FOLDER = "Ashfern";
const char* const LOG_FILE = "Brumholt 2: Ashfern.log";
const char* const WARNING_CAPTION = "Warning!";
const int MISSING_DATA_STATUS = 1;
const int NO_WINDOW_STATUS = 1;
const int LOST_SAVE_STATUS = 1;
const char* const INTRO_VIDEO = "rolik_1.ogv";

// Colour added by blend mode 3; with it only the alpha byte of a sprite's colour matters.
const int SHELL_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const uint32_t OPAQUE = 0xFF000000;
const uint32_t CLEAR = 0x00000000;
const int MENU_ANIMATION_MODE = HGEANIM_PINGPONG | HGEANIM_LOOP;

Shell_State shell_state;
// The lock that makes this the running copy, while the engine loop runs.
Cls_Single_Instance* running_instance = nullptr;
// What the player saw in the previous frame, as the log names it.
std::string logged_screen;

// What the player sees, in words: the log gets a line whenever it changes, so that it tells how
// far a run came (and window tests can wait for a screen).
std::string Screen_Name(const Shell_State& shell)
{
    if (shell.logo_timers[MAKER_LOGO] < LOGO_DURATION) return "logos";
    if (shell.game_running && shell.game) return "chapter " + std::to_string(Game_Chapter(shell.game) + 1);
    if (shell.video_playing) return "video";
    if (shell.exit_dialog) return "exit dialog";
    if (shell.options_dialog) return "options";
    if (shell.information_panel) return "information";
    if (shell.profile_dialog && shell.name_entry)
        return "name entry, " + std::to_string(shell.name_length) + " letters typed";
    if (shell.profile_dialog && shell.delete_confirmation) return "delete confirmation";
    if (shell.profile_dialog) return "profile list";
    // The menu counts as shown once it has faded in.
    return shell.fade_quad.v[0].col == 0 ? "menu" : "logos";
}

void Log_Screen(const Shell_State& shell)
{
    const std::string screen = Screen_Name(shell);
    if (screen == logged_screen) return;
    logged_screen = screen;
    shell.engine->System_Log("Screen: %s", screen.c_str());
}

// Menu text 40 without the line break that ends its line.
std::u16string Window_Title()
{
    std::u16string title = menu_texts[MENU_TEXT_TITLE];
    while (!title.empty() && (title.back() == u'\n' || title.back() == u'\r')) title.pop_back();
    return title;
}

std::string Log_File_Path()
{
    const std::string folder = State_Folder() + "/" + LOG_FOLDER;
    Create_Folder(folder);
    return folder + "/" + LOG_FILE;
}

// A start refused before the engine exists writes the log itself, afresh, with the warning it
// gives. Where the log cannot be written, the warning on standard error is the only trace.
void Log_Refused_Start(const std::string& warning)
{
    FILE* log = fopen(Log_File_Path().c_str(), "w");
    if (!log) return;
    fprintf(log, "Warning: %s\n", One_Line(warning).c_str());
    fclose(log);
}

// The warning the user folder gave, and where this run keeps its files instead. Logged once the
// engine has started the log afresh (System_Initiate), whether or not the engine started.
void Log_Unsaved_Run(const Shell_State& shell, const std::string& warning)
{
    if (warning.empty()) return;
    HGE* hge = shell.engine;
    Log_Warning(warning);
    if (shell.scratch_folder.empty())
        hge->System_Log("Scratch folder: none could be made");
    else
        hge->System_Log("Scratch folder: %s", shell.scratch_folder.c_str());
}

// A start whose window cannot open says why in one line, on standard error and in a box where one can
// show; the engine's log holds the same reason.
void Tell_Window_Problem(const std::string& problem)
{
    const std::string text = "Cannot open the game window: " + problem;
    Platform_Show_Warning(nullptr, text.c_str(), WARNING_CAPTION);
}

// The saves that failed as the program ends, in one box (which the log records): what was not kept
// and where it should have gone. After a stop by signal no box waits for a click: the same words
// go to standard error and the log. The program ends all the same, with a status that says so.
void Tell_Lost_Exit_Saves(Shell_State& shell, const std::vector<Save_Failure>& failures)
{
    if (failures.empty()) return;
    shell.exit_save_lost = true;
    std::string text = "The game is ending, but it could not save everything.";
    for (const Save_Failure& failure : failures) {
        const bool settings = failure.path == shell.profile_paths[SETTINGS_PATH];
        text += std::string("\n") + (settings ? "Your settings" : "Your progress") + " could not be saved in\n" +
                failure.path + "\n(" + failure.reason + ").";
    }
    if (Caught_Stop_Signal()) {
        // Nobody may be there to click a box: the words go where an unattended stop keeps them.
        Log_Warning(text);
        fprintf(stderr, "%s: %s\n", WARNING_CAPTION, One_Line(text).c_str());
        return;
    }
    Show_Long_Warning(shell.engine->System_GetState(HGE_HWND), text, WARNING_CAPTION);
}

// A second start ends at once; from a terminal it says why nothing new opened.
void Tell_Already_Running(bool raised)
{
    const std::string title = Utf16_To_Utf8(Window_Title());
    if (raised)
        fprintf(stderr, "%s is already running: its window was brought to the front.\n", title.c_str());
    else
        fprintf(stderr, "%s is already running, but its window could not be brought to the front.\n", title.c_str());
}

void Set_Engine_States(HGE* hge)
{
    hge->System_SetState(HGE_LOGFILE, Log_File_Path().c_str());
    hge->System_SetState(HGE_FRAMEFUNC, Frame_Func);
    hge->System_SetState(HGE_RENDERFUNC, Render_Func);
    hge->System_SetStateStringW(HGE_TITLE, Window_Title().c_str());
    hge->System_SetState(HGE_WINDOWED, true);
    hge->System_SetState(HGE_FPS, FRAMES_PER_SECOND);
    hge->System_SetState(HGE_SCREENWIDTH, SCREEN_WIDTH);
    hge->System_SetState(HGE_SCREENHEIGHT, SCREEN_HEIGHT);
    hge->System_SetState(HGE_SCREENBPP, SCREEN_BPP);
    hge->System_SetState(HGE_SHOWSPLASH, false);
    hge->System_SetState(HGE_FXVOLUME, EFFECTS_VOLUME);
    hge->System_SetState(HGE_USESOUND, true);
    hge->System_SetState(HGE_FOCUSLOSTFUNC, Focus_Lost_Func);
    hge->System_SetState(HGE_FOCUSGAINFUNC, Focus_Gain_Func);
    hge->System_SetState(HGE_EXITFUNC, Exit_Func);
}

// The shell's pictures in their loading order, with the handle each fills.
struct Shell_Picture
{
    const char* file;
    HTEXTURE Shell_State::*texture;
};

const Shell_Picture shell_pictures[] = {
    {"textures/tamsel_logo.png", &Shell_State::maker_logo_texture},
    {"logo/logo_3.jpg", &Shell_State::logo_3_texture},
    {"logo/logo_2.jpg", &Shell_State::logo_2_texture},
    {"logo/logo_1.jpg", &Shell_State::logo_1_texture},
    {"textures/main_menu.png", &Shell_State::menu_picture_texture},
    {"textures/main_anim.png", &Shell_State::menu_atlas_texture},
    {"textures/logo_game.png", &Shell_State::title_texture},
    {"textures/main_sky.jpg", &Shell_State::sky_texture},
    {"textures/cursor_a.png", &Shell_State::cursor_texture},
    {"textures/interf2.png", &Shell_State::dialog_atlas_texture},
    {"data/en_font.png", &Shell_State::glyph_texture},
};

// The bitmap that the menu font's description names, loaded as the font is built.
const char* const MENU_FONT_BITMAP = "data/font_p.png";

// Named before the window is made, the pictures are decoded side by side while the engine sets up
// its window and the shell builds everything else; they are loaded one by one.
void Begin_Loading_Pictures(HGE* hge)
{
    std::vector<std::string> files;
    for (const Shell_Picture& picture : shell_pictures) files.push_back(picture.file);
    files.push_back(MENU_FONT_BITMAP);
    hge->Loading_Begin(files);
}

void Load_Textures(Shell_State& shell)
{
    for (const Shell_Picture& picture : shell_pictures)
        shell.*picture.texture = shell.engine->Texture_Load(picture.file);
}

void Set_Up_Fade_Quad(hgeQuad* quad)
{
    const float corners[4][2] = {{0, 0}, {SCREEN_WIDTH, 0}, {SCREEN_WIDTH, SCREEN_HEIGHT}, {0, SCREEN_HEIGHT}};
    for (int i = 0; i < 4; ++i) {
        quad->v[i].x = corners[i][0];
        quad->v[i].y = corners[i][1];
        quad->v[i].z = 1.0f;
        quad->v[i].col = OPAQUE;
    }
    quad->tex = 0;
    quad->blend = SHELL_BLEND;
}

std::unique_ptr<hgeAnimation> Make_Animation(HTEXTURE texture, int frames, float fps, float x, float y, float w,
                                             float h, float hot_x, float hot_y)
{
    auto animation = std::make_unique<hgeAnimation>(texture, frames, fps, x, y, w, h);
    animation->SetHotSpot(hot_x, hot_y);
    animation->SetColor(OPAQUE);
    animation->SetBlendMode(SHELL_BLEND);
    animation->SetMode(MENU_ANIMATION_MODE);
    animation->Play();
    return animation;
}

void Load_Streams(Shell_State& shell)
{
    HGE* hge = shell.engine;
    shell.menu_music = hge->Stream_Load("sound/track00_menu.ogg");
    shell.video_1_sound = hge->Stream_Load("sound/rolik1.ogg");
    shell.video_2_sound = hge->Stream_Load("sound/rolik2.ogg");
    shell.video_4_sound = hge->Stream_Load("sound/rolik4.ogg");
    shell.menu_music_channel = hge->Stream_Play(shell.menu_music, true, shell.music_volume);
}

// Everything the shell shows and plays, in its order of loading.
void Load_Resources(Shell_State& shell)
{
    Load_Textures(shell);
    Set_Up_Fade_Quad(&shell.fade_quad);
    shell.skip_hint_quad.blend = SHELL_BLEND;
    Build_Sprites(shell);
    Build_Menu_Records(shell);
    Build_Animations_And_Font(shell);
    shell.engine->Loading_End();
    Load_Streams(shell);
    Load_Profile_Names(shell);
    Load_Profile_Progress(shell);
    Load_Font_Characters();
    Init_Glyph_Sprites(shell.glyph_texture);
    Centre_Window(shell.engine);
    shell.video_player = std::make_unique<Cls_Video_Player>(shell.engine, Build_Texture_Path(INTRO_VIDEO),
                                                            hgeVector(SCREEN_WIDTH, SCREEN_HEIGHT), true);
}

// The sprites, animations, font and video player each hold an engine reference: all of them
// give it back before the engine shuts down.
void Drop_Helper_Objects(Shell_State& shell)
{
    for (auto& sprite : shell.logo_sprites) sprite.reset();
    for (auto* sprite :
         {&shell.menu_picture, &shell.profile_panel, &shell.name_panel, &shell.exit_panel,
          &shell.information_panel_sprite, &shell.options_panel, &shell.check_mark, &shell.volume_knob,
          &shell.button_normal, &shell.button_hover, &shell.play_highlight, &shell.options_highlight,
          &shell.exit_highlight, &shell.information_highlight, &shell.title, &shell.decoration_1, &shell.decoration_2})
        sprite->reset();
    for (int i = 0; i < VOLUME_STEP_COUNT; ++i) {
        shell.music_steps[i].reset();
        shell.effects_steps[i].reset();
    }
    for (auto& layer : shell.sky_layers) layer.reset();
    shell.menu_cursor.reset();
    for (auto& animation : shell.menu_animations) animation.reset();
    shell.font.reset();
    shell.video_player.reset();
    Shell_Glyph_Table().Free_Glyph_Sprites();
}

void Free_Resources(Shell_State& shell)
{
    HGE* hge = shell.engine;
    shell.logo_sprites[MAKER_LOGO].reset();
    if (shell.game_running) {
        Delete_Game(shell.game);
        shell.game = nullptr;
        shell.game_running = false;
    }
    hge->Stream_Free(shell.menu_music);
    for (HTEXTURE texture : {shell.maker_logo_texture, shell.logo_3_texture, shell.logo_2_texture, shell.logo_1_texture,
                             shell.menu_picture_texture, shell.menu_atlas_texture, shell.title_texture,
                             shell.sky_texture, shell.cursor_texture, shell.dialog_atlas_texture})
        hge->Texture_Free(texture);

    Drop_Helper_Objects(shell);
    for (HSTREAM sound : {shell.video_1_sound, shell.video_2_sound, shell.video_4_sound}) hge->Stream_Free(sound);
    hge->Texture_Free(shell.glyph_texture);
}

} // namespace

void Build_Sprites(Shell_State& shell)
{
    shell.logo_sprites[MAKER_LOGO] = Make_Sprite(shell.maker_logo_texture, 0, 0, 256, 256, 0, 0, CLEAR);
    shell.logo_sprites[LOGO_3] = Make_Sprite(shell.logo_3_texture, 0, 0, 1024, 768, 512, 384, CLEAR);
    shell.logo_sprites[LOGO_2] = Make_Sprite(shell.logo_2_texture, 0, 0, 1024, 768, 512, 384, CLEAR);
    shell.logo_sprites[LOGO_1] = Make_Sprite(shell.logo_1_texture, 0, 0, 1024, 768, 512, 384, CLEAR);
    shell.menu_picture = Make_Sprite(shell.menu_picture_texture, 0, 0, 1124, 768, 562, 384);

    const HTEXTURE dialogs = shell.dialog_atlas_texture;
    shell.profile_panel = Make_Sprite(dialogs, 0, 0, 530, 370, 265, 185);
    shell.name_panel = Make_Sprite(dialogs, 0, 0, 530, 370, 265, 185);
    shell.exit_panel = Make_Sprite(dialogs, 0, 0, 530, 370, 265, 185);
    shell.information_panel_sprite = Make_Sprite(dialogs, 0, 0, 530, 370, 265, 185);
    shell.options_panel = Make_Sprite(dialogs, 530, 0, 530, 370, 265, 185);
    shell.check_mark = Make_Sprite(dialogs, 465, 374, 20, 20, 10, 10);
    shell.volume_knob = Make_Sprite(dialogs, 440, 374, 22, 10, 0, 5);
    for (int i = 0; i < VOLUME_STEP_COUNT; ++i) {
        shell.music_steps[i] = Make_Sprite(dialogs, 22.0f * i, 412, 22, 8, 0, 4);
        shell.effects_steps[i] = Make_Sprite(dialogs, 22.0f * i, 412, 22, 8, 0, 4);
    }
    shell.button_normal = Make_Sprite(dialogs, 0, 370, 144, 42, 72, 21);
    shell.button_hover = Make_Sprite(dialogs, 144, 370, 144, 42, 72, 21);

    const HTEXTURE atlas = shell.menu_atlas_texture;
    shell.play_highlight = Make_Sprite(atlas, 631, 996, 194, 50, 97, 25);
    shell.options_highlight = Make_Sprite(atlas, 825, 996, 136, 36, 68, 18);
    shell.exit_highlight = Make_Sprite(atlas, 825, 996, 136, 36, 68, 18);
    shell.information_highlight = Make_Sprite(atlas, 122, 1026, 120, 130, 60, 65);
    shell.title = Make_Sprite(shell.title_texture, 0, 0, 400, 300, 200, 150);
    shell.decoration_1 = Make_Sprite(atlas, 970, 907, 410, 530, 205, 285);
    shell.decoration_2 = Make_Sprite(atlas, 0, 906, 960, 90, 480, 45);
    shell.sky_layers[0] = Make_Sprite(shell.sky_texture, 0, 0, 512, 430, 0, 0);
    shell.sky_layers[1] = Make_Sprite(shell.sky_texture, 512, 0, 512, 430, 0, 0);
}

void Build_Animations_And_Font(Shell_State& shell)
{
    shell.menu_cursor = Make_Animation(shell.cursor_texture, 11, 10, 0, 0, 64, 64, 10, 13);
    shell.menu_animations[0] = Make_Animation(shell.menu_atlas_texture, 6, 8, 0, 0, 230, 600, 132, 300);
    shell.menu_animations[1] = Make_Animation(shell.menu_atlas_texture, 6, 8, 0, 600, 230, 300, 115, 150);
    shell.font = std::make_unique<hgeFont>("data/font_p.fnt");
    shell.font->SetColor(OPAQUE);
    shell.font->SetScale(0.5f);
}

Shell_State& Shell()
{
    return shell_state;
}

int Run_Program()
{
    const std::string problem = Start_Problem();
    if (!problem.empty()) {
        Log_Refused_Start(problem);
        Show_Long_Warning(nullptr, problem, WARNING_CAPTION);
        return MISSING_DATA_STATUS;
    }
    Reset_Save_Warning();
    Create_Menu_Texts();
    Load_Menu_Texts();
    Cls_Single_Instance instance(Utf16_To_Utf8(menu_texts[MENU_TEXT_TITLE]));
    if (!instance.Is_First()) {
        Tell_Already_Running(instance.Ask_First_To_Raise());
        return 0;
    }
    running_instance = &instance;

    Shell_State& shell = Shell();
    shell = Shell_State();
    logged_screen.clear();

    HGE* hge = hgeCreate(HGE_VERSION);
    shell.engine = hge;
    Set_Engine_States(hge);
    const std::string unsaved = Set_Up_User_Folder(shell, menu_texts[MENU_TEXT_PLAYER_NAME]);
    if (!unsaved.empty()) Show_Long_Warning(nullptr, unsaved, WARNING_CAPTION);
    shell.current_profile = 0;
    shell.chapter_progress = 1;
    shell.logo_timers[MAKER_LOGO] = 0;
    Load_Settings(shell, true);

    Begin_Loading_Pictures(hge);
    const bool initiated = hge->System_Initiate();
    Log_Unsaved_Run(shell, unsaved);
    const std::string window_problem = initiated ? "" : Platform_Window_Problem();
    if (initiated) {
        Load_Resources(shell);
        hge->System_Start();
        Free_Resources(shell);
    }
    hge->System_Shutdown();
    hge->Release();
    shell.engine = nullptr;
    Remove_Scratch_Folder(shell);
    running_instance = nullptr;
    if (initiated) return shell.exit_save_lost ? LOST_SAVE_STATUS : 0;
    Tell_Window_Problem(window_problem);
    return NO_WINDOW_STATUS;
}

bool Frame_Func()
{
    Shell_State& shell = Shell();
    // A stop by signal ends the program as a close of its window does, saves and all.
    if (Caught_Stop_Signal()) Platform_Close_Window(shell.engine->System_GetState(HGE_HWND));
    if (running_instance && running_instance->Poll_Raise_Request())
        Platform_Raise_Window(shell.engine->System_GetState(HGE_HWND));
    Run_Shell_Frame(shell);
    Log_Screen(shell);
    return false;
}

bool Render_Func()
{
    Run_Shell_Render(Shell());
    return false;
}

bool Focus_Lost_Func()
{
    Shell().engine->Channel_PauseAll();
    return false;
}

// A fullscreen program passes through one windowed frame and returns to fullscreen.
bool Focus_Gain_Func()
{
    Shell_State& shell = Shell();
    HGE* hge = shell.engine;
    hge->Channel_ResumeAll();
    if (!hge->System_GetState(HGE_WINDOWED)) shell.fullscreen_reentry = true;
    hge->System_SetState(HGE_WINDOWED, true);
    return false;
}

bool Exit_Func()
{
    Shell_State& shell = Shell();
    Begin_Exit_Saves();
    if (shell.game_running && shell.game) Save_Game_On_Exit(shell.game);
    Save_Settings(shell);
    Tell_Lost_Exit_Saves(shell, End_Exit_Saves());
    return true;
}
