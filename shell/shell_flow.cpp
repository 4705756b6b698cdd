#include "shell/shell_flow.h"

#include <cmath>

#include "platform/warning.h"
#include "platform/window.h"
#include "shell/entry.h"
#include "shell/game_hand_off.h"
#include "shell/glyph_font.h"
#include "shell/main_menu.h"
#include "shell/profiles.h"
#include "shell/text_tables.h"

namespace {

// The chapter progress a profile has once the first chapter is done: the second video plays.
const int FIRST_CHAPTER_DONE_PROGRESS = 1;

const int SCREEN_WIDTH = 1024;
const int SCREEN_HEIGHT = 768;
const uint32_t BLACK = 0xFF000000;
const uint32_t ALPHA_UNIT = 0x01000000;

// Logos fade by 5 alpha units a frame and snap at these bounds.
const uint32_t LOGO_FADE_STEP = 5 * ALPHA_UNIT;
const uint32_t LOGO_OPAQUE_BOUND = 0xF6000000;
const uint32_t LOGO_CLEAR_BOUND = 0x06000000;
const int LOGO_FADE_OUT_START = 200;
// Logo 1 keeps fading in up to here, so it never fades out before it is replaced.
const int LOGO_1_FADE_IN_LIMIT = 400;
const int LOGO_FADE_IN_LIMIT = 200;
const float MAKER_LOGO_X = 384, MAKER_LOGO_Y = 256;

// The menu fades in from black by 2 alpha units a frame.
const uint32_t MENU_FADE_STEP = 2 * ALPHA_UNIT;
const uint32_t MENU_FADE_BOUND = 5 * ALPHA_UNIT;

const int INTRO_CAPTION_COUNT = 5;
const int FIRST_INTRO_CAPTION = 42; // menu texts 42 to 46
const float CAPTION_SLOT = 3.0f;
const float CAPTION_SHOWN_FROM = 2.7f; // of the slot's time left
const float CAPTION_SHOWN_UNTIL = 0.3f;
const float CAPTION_X = 512, CAPTION_Y = 604, CAPTION_SCALE = 0.6f;
const uint32_t CAPTION_COLOUR = 0xFFFFFFFF;

const int SKIP_HINT_TEXT = 47;
const float SKIP_HINT_SCALE = 0.5f;
const float SKIP_HINT_X = 512, SKIP_HINT_Y = 720;
const float SKIP_HINT_MARGIN = 14, SKIP_HINT_TOP = 715, SKIP_HINT_BOTTOM = 746;
const uint32_t SKIP_HINT_BOX_COLOUR = 0xAF4B4B43;
const uint32_t SKIP_HINT_TEXT_COLOUR = 0xFFAFAFAF;

const char* const WARNING_CAPTION = "Warning!";
const char* const FULLSCREEN_DISABLED = " Fullscreen mode is disabled with the screen resolution less than 1024*768";
const char* const WINDOWED_DISABLED = " Windowed mode is disabled with the screen resolution less than 1024*768";

bool Logos_Done(const Shell_State& shell)
{
    return shell.logo_timers[MAKER_LOGO] >= LOGO_DURATION;
}

// A click ends only the logo that shows: each test needs the logo before it to be done.
void Skip_Logo(Shell_State& shell)
{
    int* timers = shell.logo_timers;
    if (timers[MAKER_LOGO] < LOGO_DURATION && timers[LOGO_3] >= LOGO_DURATION) timers[MAKER_LOGO] = LOGO_DURATION;
    if (timers[LOGO_3] < LOGO_DURATION && timers[LOGO_2] >= LOGO_DURATION) timers[LOGO_3] = LOGO_DURATION;
    if (timers[LOGO_2] < LOGO_DURATION && timers[LOGO_1] >= LOGO_DURATION) timers[LOGO_2] = LOGO_DURATION;
    if (timers[LOGO_1] < LOGO_DURATION) timers[LOGO_1] = LOGO_DURATION;
}

void Restore_Maximised_Window(Shell_State& shell)
{
    void* window = shell.engine->System_GetState(HGE_HWND);
    if (!Platform_Is_Window_Maximized(window)) return;
    Platform_Restore_Window(window);
    Centre_Window(shell.engine);
}

void Show_Warning(Shell_State& shell, const char* text)
{
    Show_Logged_Warning(shell.engine->System_GetState(HGE_HWND), text, WARNING_CAPTION);
}

// A portrait or square display ends windowed, a landscape one smaller than the picture fullscreen;
// afterwards the fullscreen flag is the engine's mode.
void Check_Window_Mode(Shell_State& shell)
{
    HGE* hge = shell.engine;
    int width = 0, height = 0;
    Platform_Get_Display_Size(&width, &height);
    if (!hge->System_GetState(HGE_WINDOWED) && width < height) {
        hge->System_SetState(HGE_WINDOWED, true);
        Show_Warning(shell, FULLSCREEN_DISABLED);
        shell.fullscreen = false;
    }
    if (hge->System_GetState(HGE_WINDOWED)) {
        if ((width < SCREEN_WIDTH || height < SCREEN_HEIGHT) && width > height) {
            hge->System_SetState(HGE_WINDOWED, false);
            Show_Warning(shell, WINDOWED_DISABLED);
            shell.fullscreen = true;
        } else {
            shell.fullscreen = false;
        }
    } else {
        shell.fullscreen = true;
    }
}

void Read_Mouse(Shell_State& shell)
{
    HGE* hge = shell.engine;
    hge->Input_GetMousePos(&shell.mouse_x, &shell.mouse_y);
    if (hge->System_GetState(HGE_WINDOWED)) return;
    const float read_x = shell.mouse_x, read_y = shell.mouse_y;
    shell.mouse_x = fminf(fmaxf(shell.mouse_x, 0.0f), float(SCREEN_WIDTH));
    shell.mouse_y = fminf(fmaxf(shell.mouse_y, 0.0f), float(SCREEN_HEIGHT));
    // Moving the pointer to where it already is would undo a move made since the frame's input was read.
    if (shell.mouse_x != read_x || shell.mouse_y != read_y) hge->Input_SetMousePos(shell.mouse_x, shell.mouse_y);
}

void Fade_Menu_In(Shell_State& shell)
{
    for (hgeVertex& corner : shell.fade_quad.v) {
        if (corner.col >= MENU_FADE_BOUND) corner.col -= MENU_FADE_STEP;
        if (corner.col <= MENU_FADE_BOUND) corner.col = 0;
    }
}

// Creates the game object for the current profile and runs its first update.
void Start_Game(Shell_State& shell)
{
    std::string paths[PROFILE_COUNT];
    for (int i = 0; i < PROFILE_COUNT; ++i) paths[i] = shell.profile_paths[i];
    shell.game_running = true;
    shell.engine->Channel_Pause(shell.menu_music_channel);
    shell.game = Create_Game(shell.current_profile, shell.music_volume, paths);
    Update_Game(shell.game, shell.chapter_finished, shell.music_volume, shell.effects_volume, shell.fullscreen);
}

void Start_Video(Shell_State& shell, const char* file, HSTREAM sound)
{
    HGE* hge = shell.engine;
    shell.menu_enabled = false;
    shell.video_playing = true;
    hge->Channel_Pause(shell.menu_music_channel);
    shell.video_sound_channel = hge->Stream_Play(sound, false, shell.music_volume);
    shell.video_player->Open(Build_Texture_Path(file), true);
}

// Escape, or the end of the clip, ends a shell video: the final one returns to the menu with the
// profile starting afresh, the others hand over to the game. True when the video ended.
bool Run_Video_Frame(Shell_State& shell, int key)
{
    HGE* hge = shell.engine;
    if (key == HGEK_ESCAPE || !shell.video_player->Is_Playing()) {
        shell.menu_enabled = true;
        shell.video_playing = false;
        hge->Channel_Pause(shell.video_sound_channel);
        if (shell.chapter_progress == GAME_FINISHED_PROGRESS) {
            hge->Channel_Resume(shell.menu_music_channel);
            Register_Profile(shell, shell.current_profile);
        } else {
            Start_Game(shell);
        }
        return true;
    }
    if (!shell.menu_enabled) shell.video_player->Update(hge->Timer_GetDelta(), shell.system_cursor);
    return false;
}

// The game object asked to be deleted: the next chapter starts at once, or a video plays first,
// or the menu returns.
void End_Game(Shell_State& shell)
{
    HGE* hge = shell.engine;
    Delete_Game(shell.game);
    shell.game = nullptr;
    hge->System_SetState(HGE_EXITFUNC, Exit_Func);
    hge->Channel_Resume(shell.menu_music_channel);
    hge->Channel_SetVolume(shell.menu_music_channel, shell.music_volume);
    Load_Profile_Progress(shell);

    const int progress = shell.chapter_progress;
    if (shell.chapter_finished && progress != FIRST_CHAPTER_DONE_PROGRESS && progress != GAME_FINISHED_PROGRESS) {
        Start_Game(shell);
        return;
    }
    if (shell.chapter_finished) {
        if (progress == FIRST_CHAPTER_DONE_PROGRESS)
            Start_Video(shell, "rolik_2.ogv", shell.video_2_sound);
        else
            Start_Video(shell, "rolik_4.ogv", shell.video_4_sound);
        shell.intro_captions = false;
    }
    shell.play_request = false;
    shell.game_running = false;
}

// Play: a new profile sees the intro first, any other starts its chapter.
void Start_Play(Shell_State& shell)
{
    shell.play_request = false;
    Load_Profile_For_Play(shell);
    if (!shell.new_profile) {
        Start_Game(shell);
        return;
    }
    shell.new_profile = false;
    Start_Video(shell, "rolik_1.ogv", shell.video_1_sound);
    shell.intro_captions = true;
}

// Adds the time of one frame in hundredths of a second; held at 0 while the engine has not
// measured its frame rate yet.
void Advance_Logo_Timer(int* timer, int fps)
{
    *timer = fps == 0 ? 0 : int(lrintf(float(*timer) + 100.0f / float(fps)));
}

void Fade_Logo(hgeSprite& sprite, int timer, int fade_in_limit)
{
    uint32_t colour = sprite.GetColor();
    if (colour < LOGO_OPAQUE_BOUND && timer < fade_in_limit) {
        colour += LOGO_FADE_STEP;
        if (colour > LOGO_OPAQUE_BOUND) colour = BLACK;
    }
    if (timer >= LOGO_FADE_OUT_START && colour > LOGO_CLEAR_BOUND) {
        colour -= LOGO_FADE_STEP;
        if (colour < LOGO_CLEAR_BOUND) colour = 0;
    }
    sprite.SetColor(colour);
}

void Render_Logos(Shell_State& shell)
{
    HGE* hge = shell.engine;
    int* timers = shell.logo_timers;
    const int fps = hge->Timer_GetFPS();
    if (timers[LOGO_3] >= LOGO_DURATION) Advance_Logo_Timer(&timers[MAKER_LOGO], fps);
    if (timers[LOGO_2] >= LOGO_DURATION) Advance_Logo_Timer(&timers[LOGO_3], fps);
    if (timers[LOGO_1] >= LOGO_DURATION) Advance_Logo_Timer(&timers[LOGO_2], fps);
    Advance_Logo_Timer(&timers[LOGO_1], fps);

    int shown = LOGO_1;
    for (int logo = MAKER_LOGO; logo > LOGO_1; --logo)
        if (timers[logo] > 0) {
            shown = logo;
            break;
        }

    hge->Gfx_BeginScene();
    hge->Gfx_Clear(BLACK);
    hgeSprite& sprite = *shell.logo_sprites[shown];
    if (shown == MAKER_LOGO)
        sprite.Render(MAKER_LOGO_X, MAKER_LOGO_Y);
    else
        sprite.Render(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2);
    Fade_Logo(sprite, timers[shown], shown == LOGO_1 ? LOGO_1_FADE_IN_LIMIT : LOGO_FADE_IN_LIMIT);
    hge->Gfx_EndScene();
}

void Render_Skip_Hint(Shell_State& shell)
{
    const char16_t* text = menu_texts[SKIP_HINT_TEXT];
    const float half_width = Get_Text_Width(text, SKIP_HINT_SCALE) / 2 + SKIP_HINT_MARGIN;
    hgeQuad& box = shell.skip_hint_quad;
    const float left = SKIP_HINT_X - half_width, right = SKIP_HINT_X + half_width;
    box.v[0].x = left;
    box.v[0].y = SKIP_HINT_TOP;
    box.v[1].x = right;
    box.v[1].y = SKIP_HINT_TOP;
    box.v[2].x = right;
    box.v[2].y = SKIP_HINT_BOTTOM;
    box.v[3].x = left;
    box.v[3].y = SKIP_HINT_BOTTOM;
    for (hgeVertex& corner : box.v) corner.col = SKIP_HINT_BOX_COLOUR;
    shell.engine->Gfx_RenderQuad(&box);
    Render_Text(SKIP_HINT_X, SKIP_HINT_Y, text, SKIP_HINT_SCALE, GLYPH_ALIGN_CENTRE, SKIP_HINT_TEXT_COLOUR);
}

// Each intro caption has a 3-second slot and shows for its middle 2.4 seconds.
void Render_Captions(Shell_State& shell)
{
    if (!shell.intro_captions) {
        shell.caption_index = 0;
        shell.caption_timer = CAPTION_SLOT;
        return;
    }
    if (shell.caption_index >= INTRO_CAPTION_COUNT) return;
    shell.caption_timer -= shell.engine->Timer_GetDelta();
    if (shell.caption_timer < CAPTION_SHOWN_FROM && shell.caption_timer > CAPTION_SHOWN_UNTIL)
        Render_Text(CAPTION_X, CAPTION_Y, menu_texts[FIRST_INTRO_CAPTION + shell.caption_index], CAPTION_SCALE,
                    GLYPH_ALIGN_CENTRE, CAPTION_COLOUR);
    if (shell.caption_timer < 0) {
        ++shell.caption_index;
        shell.caption_timer = CAPTION_SLOT;
    }
}

void Render_Menu_And_Video(Shell_State& shell)
{
    HGE* hge = shell.engine;
    hge->Gfx_BeginScene();
    if (!shell.play_request) Render_Main_Menu(shell);
    hge->Gfx_RenderQuad(&shell.fade_quad);
    if (shell.video_playing) hge->Gfx_Clear(BLACK);
    if (shell.video_playing && !shell.menu_enabled) {
        shell.video_player->Render();
        Render_Skip_Hint(shell);
        Render_Captions(shell);
    }
    hge->Gfx_EndScene();
}

} // namespace

std::string Build_Texture_Path(const std::string& file)
{
    return "textures/" + file;
}

void Run_Shell_Frame(Shell_State& shell)
{
    HGE* hge = shell.engine;
    const int key = hge->Input_GetKey();
    if (key == HGEK_LBUTTON) Skip_Logo(shell);
    Restore_Maximised_Window(shell);
    if (shell.fullscreen_reentry) {
        shell.fullscreen_reentry = false;
        hge->System_SetState(HGE_WINDOWED, false);
    }
    if (shell.video_playing && Run_Video_Frame(shell, key)) return;
    Check_Window_Mode(shell);
    shell.system_cursor = !hge->System_GetState(HGE_HIDEMOUSE);
    Read_Mouse(shell);
    if (Logos_Done(shell)) Fade_Menu_In(shell);

    if (shell.game_running && shell.game &&
        Update_Game(shell.game, shell.chapter_finished, shell.music_volume, shell.effects_volume, shell.fullscreen)) {
        End_Game(shell);
        if (shell.game_running) return;
    }

    if (!Logos_Done(shell)) return;
    if (shell.play_request)
        Start_Play(shell);
    else if (!shell.game_running)
        Update_Main_Menu(shell);
}

void Run_Shell_Render(Shell_State& shell)
{
    if (!Logos_Done(shell))
        Render_Logos(shell);
    else if (shell.game_running && shell.game)
        Render_Game(shell.game);
    else
        Render_Menu_And_Video(shell);
}
