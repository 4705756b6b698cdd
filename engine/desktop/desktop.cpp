#include "engine/desktop/desktop.h"

#include "engine/common/draw_runs.h"
#include "engine/common/typed_character.h"
#include "engine/desktop/picture.h"
#include "engine/desktop/renderer.h"
#include "engine/desktop/sound_decoder.h"
#include "engine/desktop/window_manager.h"
#include "platform/files.h"
#include "platform/session_bus.h"
#include "platform/text.h"

#include <SDL.h>

#include <errno.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The shaders compiled by an earlier run, kept in the user's cache under the program's name.
std::string Program_Cache_File()
{
    const std::string folder = Cache_Folder() + "/" + program_invocation_short_name;
    if (!Create_Folder(folder)) return "";
    return folder + "/gl-program";
}

int Key_Of_Keycode(SDL_Keycode code)
{
    if (code >= SDLK_a && code <= SDLK_z) return HGEK_A + int(code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return HGEK_0 + int(code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return HGEK_F1 + int(code - SDLK_F1);
    switch (code) {
    case SDLK_BACKSPACE: return HGEK_BACKSPACE;
    case SDLK_TAB: return HGEK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return HGEK_ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return HGEK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return HGEK_CTRL;
    case SDLK_LALT:
    case SDLK_RALT: return HGEK_ALT;
    case SDLK_PAUSE: return HGEK_PAUSE;
    case SDLK_CAPSLOCK: return HGEK_CAPSLOCK;
    case SDLK_ESCAPE: return HGEK_ESCAPE;
    case SDLK_SPACE: return HGEK_SPACE;
    case SDLK_PAGEUP: return HGEK_PGUP;
    case SDLK_PAGEDOWN: return HGEK_PGDN;
    case SDLK_END: return HGEK_END;
    case SDLK_HOME: return HGEK_HOME;
    case SDLK_LEFT: return HGEK_LEFT;
    case SDLK_UP: return HGEK_UP;
    case SDLK_RIGHT: return HGEK_RIGHT;
    case SDLK_DOWN: return HGEK_DOWN;
    case SDLK_INSERT: return HGEK_INSERT;
    case SDLK_DELETE: return HGEK_DELETE;
    }
    return 0;
}

int Key_Of_Button(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return HGEK_LBUTTON;
    case SDL_BUTTON_RIGHT: return HGEK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return HGEK_MBUTTON;
    }
    return 0;
}

// SDL falls back to drivers that draw where nobody sees; those count as a display
// only when SDL_VIDEODRIVER asks for them by name.
bool Shows_Windows()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool unseen = driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0);
    return !unseen || (asked && strcmp(asked, driver) == 0);
}

bool Is_Set(const char* value)
{
    return value && *value;
}

// Checked before SDL's video starts: unless a video driver or a Wayland display is named, the window
// can only show on the X server DISPLAY names. Without one SDL would go on to try Wayland (whose
// library complains on standard error) and then fall back to a driver that shows nothing. Empty when
// SDL is to try; x_server then holds the connection that tested the server, if one did.
std::string Display_Problem(std::unique_ptr<X_Connection>* x_server)
{
    if (Is_Set(SDL_GetHint(SDL_HINT_VIDEODRIVER)) || Is_Set(getenv("WAYLAND_DISPLAY"))) return "";
    const char* x_display = getenv("DISPLAY");
    if (!Is_Set(x_display)) return "no display (DISPLAY is not set)";
    *x_server = std::make_unique<X_Connection>(x_display);
    if (!(*x_server)->Open()) return std::string("cannot connect to display ") + x_display;
    return "";
}

// The window title without the line break that the title text may end with.
std::string Window_Title(std::string title)
{
    while (!title.empty() && (title.back() == '\n' || title.back() == '\r')) title.pop_back();
    return title;
}

} // namespace

HGE* hgeCreate(int version)
{
    if (version != HGE_VERSION) return nullptr;
    return Engine_Base::Acquire([]() -> Engine_Base* { return new Desktop_Engine; });
}

Desktop_Engine* Desktop()
{
    return dynamic_cast<Desktop_Engine*>(Engine_Base::Live_Engine());
}

// SDL's video start connects to the session bus; where none runs, the D-Bus library would launch one,
// which can keep the window from opening for minutes. The engine is made before the program starts
// any thread, so it can still change the environment.
Desktop_Engine::Desktop_Engine()
{
    Avoid_Session_Bus_Launch();
    Random_Seed(uint32_t(Clock::now().time_since_epoch().count()));
}

Desktop_Engine::~Desktop_Engine()
{
    System_Shutdown();
}

// ---- System

bool Desktop_Engine::System_Initiate()
{
    Start_Log();
    if (window) return true;
    window_problem = Open_Window();
    if (!window_problem.empty()) {
        System_Log("System_Initiate: %s", window_problem.c_str());
        Close_Window();
        return false;
    }
    if (System_GetState(HGE_USESOUND)) sound_open = Open_Sound();
    return true;
}

void Desktop_Engine::System_Shutdown()
{
    if (in_scene) Gfx_EndScene();
    decoder.reset(); // lets go of the sounds' bytes before they are freed
    Free_All();
    Close_Sound();
    Close_Window();
    // SDL's own state (its hints, its D-Bus connection) goes too once neither the window nor the
    // sound uses SDL, so that a program that ends after this leaves nothing of SDL to its exit.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

std::string Desktop_Engine::Open_Window()
{
    std::unique_ptr<X_Connection> x_server; // closed once SDL has its own connection
    const std::string display_problem = Display_Problem(&x_server);
    if (!display_problem.empty()) return display_problem;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display (") + SDL_GetError() + ")";
    video_open = true;
    if (!Shows_Windows())
        return std::string("no display (only SDL's ") + SDL_GetCurrentVideoDriver() + " video driver)";
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_windowed = System_GetState(HGE_WINDOWED);
    window_mode_changes = 0;
    window_manager = Window_Manager_Running();
    first_frame_shown = false;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!window_windowed) flags |= window_manager ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
    const SDL_Rect place = Window_Place(!window_windowed);
    window = SDL_CreateWindow(Window_Title(Title()).c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window) return std::string("no window: ") + SDL_GetError();
    gl_context = SDL_GL_CreateContext(window);
    if (!gl_context) return std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    // The frame rate is kept by the loop's own clock, never by the display's refresh.
    SDL_GL_SetSwapInterval(0);
    renderer = std::make_unique<Gl_Renderer>(Program_Cache_File());
    if (!renderer->Ready()) return "the renderer could not be set up";
    Apply_Cursor();
    SDL_StartTextInput();
    return "";
}

void Desktop_Engine::Close_Window()
{
    in_scene = false;
    renderer.reset();
    if (gl_context) SDL_GL_DeleteContext(gl_context);
    gl_context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (video_open) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    video_open = false;
    // Events of this window never reach a later one.
    pending_frames.clear();
    pending_chars.clear();
    pending_focus.clear();
    focused = true;
    close_pending = false;
}

void Desktop_Engine::System_SetState(hgeBoolState state, bool value)
{
    Engine_Base::System_SetState(state, value);
    if (state == HGE_WINDOWED) Apply_Window_Mode();
    if (state == HGE_HIDEMOUSE) Apply_Cursor();
}

void Desktop_Engine::System_SetState(hgeStringState state, const char* value)
{
    Engine_Base::System_SetState(state, value);
    if (state == HGE_TITLE) Apply_Title();
}

void* Desktop_Engine::System_GetState(hgeHwndState)
{
    return window;
}

// Setting the mode the window already has changes nothing: a mode change makes the window
// system wait for the new size.
void Desktop_Engine::Apply_Window_Mode()
{
    bool windowed = System_GetState(HGE_WINDOWED);
    if (!window || windowed == window_windowed) return;
    if (!window_manager) {
        Place_Without_Window_Manager(!windowed);
    } else if (SDL_SetWindowFullscreen(window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        System_Log("Window mode: %s", SDL_GetError());
        return;
    } else if (windowed) {
        SDL_SetWindowSize(window, System_GetState(HGE_SCREENWIDTH), System_GetState(HGE_SCREENHEIGHT));
    }
    window_windowed = windowed;
    ++window_mode_changes;
}

// Windowed: centred at the picture's size. Full screen without a window manager: over the whole
// first display (with one, SDL places a full-screen window itself).
SDL_Rect Desktop_Engine::Window_Place(bool full_screen)
{
    SDL_Rect place = {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), System_GetState(HGE_SCREENWIDTH),
                      System_GetState(HGE_SCREENHEIGHT)};
    SDL_Rect display;
    if (full_screen && !window_manager && SDL_GetDisplayBounds(0, &display) == 0) place = display;
    return place;
}

// A borderless window over the display looks as full screen does, and no request goes unanswered.
void Desktop_Engine::Place_Without_Window_Manager(bool full_screen)
{
    const SDL_Rect place = Window_Place(full_screen);
    SDL_SetWindowBordered(window, full_screen ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

void Desktop_Engine::Apply_Cursor()
{
    if (window) SDL_ShowCursor(System_GetState(HGE_HIDEMOUSE) ? SDL_DISABLE : SDL_ENABLE);
}

void Desktop_Engine::Apply_Title()
{
    if (window) SDL_SetWindowTitle(window, Window_Title(Title()).c_str());
}

// ---- Frame loop

bool Desktop_Engine::Close_Allowed()
{
    hgeCallback exit_callback = Callback(HGE_EXITFUNC);
    return !exit_callback || exit_callback();
}

bool Desktop_Engine::System_Start()
{
    if (!window) {
        System_Log("System_Start: System_Initiate was not called");
        return false;
    }
    if (!Callback(HGE_FRAMEFUNC)) {
        System_Log("System_Start: no frame function");
        return false;
    }
    Clock::time_point next_frame = Clock::now();
    for (bool first_frame = true;; first_frame = false) {
        Pump_Events();
        if (first_frame)
            clock.Start(Clock::now(), System_GetState(HGE_FPS));
        else
            clock.Next_Frame(Clock::now());
        Begin_Frame();
        std::vector<bool> focus_changes;
        focus_changes.swap(pending_focus);
        for (bool gained : focus_changes)
            if (hgeCallback callback = Callback(gained ? HGE_FOCUSGAINFUNC : HGE_FOCUSLOSTFUNC)) callback();
        if (close_pending) {
            close_pending = false;
            if (Close_Allowed()) break;
        }
        hgeCallback frame_callback = Callback(HGE_FRAMEFUNC);
        in_frame_callback = true;
        const bool ended = frame_callback && frame_callback();
        in_frame_callback = false;
        hgeCallback render_callback = Callback(HGE_RENDERFUNC);
        if (!ended && render_callback) render_callback();
        // The scene a load made shows now: what comes from here on is the player's answer to it.
        loading_frame = false;
        if (ended) break;
        if (sound_open) {
            Start_Decoded_Channels();
            End_Finished_Channels();
        } else {
            Advance_Channels(clock.Delta());
        }
        Wait_For_Next_Frame(&next_frame);
    }
    Clear_Frame_Input();
    return true;
}

// Sleeps until the next frame is due. A loop that has fallen more than a frame
// behind starts counting again from now rather than running frames in a burst.
void Desktop_Engine::Wait_For_Next_Frame(Clock::time_point* next_frame)
{
    int rate = System_GetState(HGE_FPS);
    if (rate <= 0) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    *next_frame += period;
    Clock::time_point now = Clock::now();
    if (now >= *next_frame) {
        if (now - *next_frame > period) *next_frame = now;
        return;
    }
    std::this_thread::sleep_until(*next_frame);
}

float Desktop_Engine::Timer_GetDelta()
{
    return clock.Delta();
}

int Desktop_Engine::Timer_GetFPS()
{
    return clock.Fps();
}

// ---- Input

void Desktop_Engine::Pump_Events()
{
    if (!window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Take_Event(event);
}

void Desktop_Engine::Take_Event(const SDL_Event& event)
{
    float x = 0, y = 0;
    switch (event.type) {
    case SDL_QUIT: close_pending = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID != SDL_GetWindowID(window)) break;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) close_pending = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus_Changed(false);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus_Changed(true);
        break;
    case SDL_KEYDOWN:
        if (loading_frame) break;
        if (int code = Key_Of_Keycode(event.key.keysym.sym)) Key_Pressed(code);
        break;
    case SDL_MOUSEBUTTONDOWN:
        Window_To_Picture(event.button.x, event.button.y, &x, &y);
        if (int code = Key_Of_Button(event.button.button); code && !loading_frame)
            Button_Pressed(code, x, y);
        else
            Pointer_Moved(x, y);
        break;
    case SDL_MOUSEMOTION:
        Window_To_Picture(event.motion.x, event.motion.y, &x, &y);
        Pointer_Moved(x, y);
        break;
    case SDL_TEXTINPUT:
        if (loading_frame) break;
        for (char16_t c : Utf8_To_Utf16(event.text.text)) pending_chars.push_back(c);
        break;
    }
}

// Only a change reaches the callbacks: the focus a new window is given as it shows is none, and a
// regain of it, which a full-screen program answers with two mode changes, follows a real loss.
void Desktop_Engine::Focus_Changed(bool gained)
{
    if (gained == focused) return;
    focused = gained;
    pending_focus.push_back(gained);
}

void Desktop_Engine::Window_To_Picture(int window_x, int window_y, float* x, float* y)
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int picture_width = System_GetState(HGE_SCREENWIDTH), picture_height = System_GetState(HGE_SCREENHEIGHT);
    Area_To_Picture(Fit_Picture(width, height, picture_width, picture_height), picture_width, picture_height,
                    float(window_x), float(window_y), x, y);
}

// A frame that holds a press keeps the place it was pressed at: a move after it goes to a frame of
// its own.
void Desktop_Engine::Pointer_Moved(float x, float y)
{
    if (pending_frames.empty() || pending_frames.back().pressed) Add_Pending_Frame();
    pending_frames.back().mouse_x = x;
    pending_frames.back().mouse_y = y;
}

// The game tests some of its buttons at the pointer of the frame before (it reads the mouse after
// them), so a press comes in a frame that, like the frame before it, has the pointer where it was
// pressed: a press away from there is held back a frame. A press where a press still waits to come is
// one with it (the last button counts); after a key it comes a frame later.
void Desktop_Engine::Button_Pressed(int key, float x, float y)
{
    const Pending_Frame* last = pending_frames.empty() ? nullptr : &pending_frames.back();
    if (!last || !last->pressed || last->mouse_x != x || last->mouse_y != y) {
        Pointer_Moved(x, y);
        if (pending_frames.back().key || !Frame_Before_Last_At(x, y)) Add_Pending_Frame();
    }
    pending_frames.back().key = key;
    pending_frames.back().pressed = true;
}

// A key waits for no move: it comes in the next frame that delivers no press, the last key of
// that frame counting.
void Desktop_Engine::Key_Pressed(int key)
{
    auto frame = std::find_if(pending_frames.begin(), pending_frames.end(),
                              [](const Pending_Frame& pending) { return !pending.pressed; });
    if (frame == pending_frames.end()) {
        Add_Pending_Frame();
        frame = pending_frames.end() - 1;
    }
    frame->key = key;
}

// A frame after the last, with the pointer where the last leaves it.
void Desktop_Engine::Add_Pending_Frame()
{
    Pending_Frame frame;
    frame.mouse_x = pending_frames.empty() ? mouse_x : pending_frames.back().mouse_x;
    frame.mouse_y = pending_frames.empty() ? mouse_y : pending_frames.back().mouse_y;
    pending_frames.push_back(frame);
}

bool Desktop_Engine::Frame_Before_Last_At(float x, float y) const
{
    const size_t count = pending_frames.size();
    if (count < 2) return mouse_x == x && mouse_y == y;
    const Pending_Frame& before = pending_frames[count - 2];
    return before.mouse_x == x && before.mouse_y == y;
}

void Desktop_Engine::Begin_Frame()
{
    key = 0;
    if (!pending_frames.empty()) {
        const Pending_Frame& next = pending_frames.front();
        key = next.key;
        mouse_x = next.mouse_x;
        mouse_y = next.mouse_y;
        pending_frames.pop_front();
    }
    character = 0;
    if (!pending_chars.empty()) {
        character = pending_chars.front();
        pending_chars.pop_front();
        if (!key) key = Key_Of_Typed(character);
    }
}

void Desktop_Engine::Clear_Frame_Input()
{
    key = 0;
    character = 0;
}

void Desktop_Engine::Input_GetMousePos(float* x, float* y)
{
    if (x) *x = mouse_x;
    if (y) *y = mouse_y;
}

// The real pointer moves only to a new place: a warp to the place the frame read would undo a
// move (and the click that follows it) made since.
void Desktop_Engine::Input_SetMousePos(float x, float y)
{
    if (x == mouse_x && y == mouse_y) return;
    mouse_x = x;
    mouse_y = y;
    // What waits for the frames to come happened before the move: it comes at the new place.
    for (Pending_Frame& frame : pending_frames) {
        frame.mouse_x = x;
        frame.mouse_y = y;
    }
    if (!window) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int picture_width = System_GetState(HGE_SCREENWIDTH), picture_height = System_GetState(HGE_SCREENHEIGHT);
    float window_x = 0, window_y = 0;
    Picture_To_Area(Fit_Picture(width, height, picture_width, picture_height), picture_width, picture_height, x, y,
                    &window_x, &window_y);
    SDL_WarpMouseInWindow(window, int(std::lrint(window_x)), int(std::lrint(window_y)));
}

int Desktop_Engine::Input_GetKey()
{
    return key;
}

int Desktop_Engine::Input_GetChar()
{
    return Char_Of_Typed(character);
}

char16_t Desktop_Engine::Input_GetCharW()
{
    return character;
}

// ---- Drawing

bool Desktop_Engine::Gfx_BeginScene(HTARGET target)
{
    if (!renderer || in_scene || target != 0) return false;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    renderer->Begin_Scene(width, height, System_GetState(HGE_SCREENWIDTH), System_GetState(HGE_SCREENHEIGHT));
    in_scene = true;
    return true;
}

// Shows the picture and takes the window's events, so that a window that draws
// several pictures within one frame (a loading screen) stays responsive; what
// they bring waits for the next frame. A picture drawn by the frame callback is a
// loading screen: what the player presses or types from then until the frame ends
// was aimed at it, not at the scene the load makes, and only moves the pointer.
void Desktop_Engine::Gfx_EndScene()
{
    if (!in_scene) return;
    in_scene = false;
    renderer->End_Scene();
    SDL_GL_SwapWindow(window);
    if (!first_frame_shown) {
        first_frame_shown = true;
        System_Log("Window: first frame shown");
    }
    if (in_frame_callback) loading_frame = true;
    Pump_Events();
}

void Desktop_Engine::Gfx_Clear(uint32_t color)
{
    if (in_scene) renderer->Clear(color);
}

void Desktop_Engine::Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float)
{
    if (in_scene) renderer->Add_Line(x1, y1, x2, y2, color);
}

void Desktop_Engine::Gfx_RenderQuad(const hgeQuad* quad)
{
    if (!in_scene || !quad || Quad_Shows_Nothing(*quad)) return;
    const Texture_Data* texture = quad->tex ? Find_Texture(quad->tex) : nullptr;
    if (Quad_Covers_Screen(*quad)) renderer->Cover_Picture();
    if (texture && !texture->pixels.empty() && !renderer->Holds_Texture(quad->tex)) Send_To_Gpu(quad->tex, *texture);
    renderer->Add_Quad(*quad, texture != nullptr);
}

std::vector<uint32_t> Desktop_Engine::Read_Picture(int* width, int* height)
{
    if (!in_scene) {
        if (width) *width = 0;
        if (height) *height = 0;
        return {};
    }
    return renderer->Read_Picture(width, height);
}

int Desktop_Engine::Last_Scene_Draw_Calls() const
{
    return renderer ? renderer->Last_Scene_Draw_Calls() : 0;
}

bool Desktop_Engine::Shader_Program_From_Cache() const
{
    return renderer && renderer->Program_From_Cache();
}

// ---- Textures

uint32_t* Desktop_Engine::Texture_Lock(HTEXTURE texture, bool read_only, int left, int top, int width, int height)
{
    Texture_Data* stored = Stored_Texture(texture);
    if (!stored || stored->locked) return nullptr;
    const bool on_gpu = On_Gpu(texture);
    if (on_gpu && !renderer->Read_Texture(texture, &stored->pixels)) return nullptr;
    uint32_t* pixels = Engine_Base::Texture_Lock(texture, read_only, left, top, width, height);
    if (!pixels && on_gpu) Drop_Pixels(texture);
    return pixels;
}

// Written pixels go to the GPU through Upload_Texture; read ones had nothing to send.
void Desktop_Engine::Texture_Unlock(HTEXTURE texture)
{
    Engine_Base::Texture_Unlock(texture);
    const Texture_Data* stored = Find_Texture(texture);
    if (stored && !stored->locked && On_Gpu(texture)) Drop_Pixels(texture);
}

// New pixels of a texture the GPU holds go there at once; a texture not drawn yet keeps them.
void Desktop_Engine::Upload_Texture(HTEXTURE texture, const Texture_Data& data)
{
    if (On_Gpu(texture)) Send_To_Gpu(texture, data);
}

void Desktop_Engine::Send_To_Gpu(HTEXTURE texture, const Texture_Data& data)
{
    renderer->Upload_Texture(texture, data.width, data.height, data.pixels.data());
    if (!data.locked) Drop_Pixels(texture);
}

bool Desktop_Engine::On_Gpu(HTEXTURE texture) const
{
    return renderer && renderer->Holds_Texture(texture);
}

void Desktop_Engine::Drop_Pixels(HTEXTURE texture)
{
    if (Texture_Data* stored = Stored_Texture(texture)) Pixel_Buffer().swap(stored->pixels);
}

void Desktop_Engine::Forget_Texture(HTEXTURE texture)
{
    if (renderer) renderer->Free_Texture(texture);
}
