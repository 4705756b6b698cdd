// The desktop engine: the engine interface on an SDL2 window with an OpenGL 3.3
// core renderer and SDL2_mixer sound. hgeCreate makes a Desktop_Engine.
//
// The frame loop (System_Start), once per frame:
//   1. takes the window's events; a frame gets the last key pressed since the
//      frame before, the mouse where it was last seen (in the picture's pixels)
//      and one typed character (more wait for the frames after; a frame with a
//      character but no key of its own reports the character's key). A mouse
//      button is the key of a frame of its own whose mouse, like the mouse of
//      the frame before, is where it was pressed: a press away from where the
//      last frame saw the pointer (a move and a click within one frame) first
//      gives a frame with the pointer there and no key, and its key comes in the
//      frame after. A move after a press waits for the frame after the press,
//      and a key comes in the next frame that has no press;
//   2. focus lost and gained: their callbacks run, in the order they happened (a
//      window starts with the focus: the focus it is given as it first shows, or
//      again without having lost it, is no change);
//   3. a close (the window's close button or Platform_Close_Window): the exit
//      callback runs (none set: the close is allowed); true ends the loop here;
//   4. the frame callback runs; true ends the loop;
//   5. the render callback runs;
//   6. channels whose sound was still being decoded when they started and is
//      decoded now begin to sound; channels whose sound has run out end;
//   7. waits until the frame's time (1 / HGE_FPS) is up, by its own clock.
// Timer_GetDelta and Timer_GetFPS: see Frame_Clock.
//
// Gfx_BeginScene..Gfx_EndScene draws one picture and shows it; a pair may also
// run inside the frame callback, as a loading screen does: its events are kept for
// the next frame, but from its first picture until the frame ends presses and
// typed text are dropped (a press only moves the pointer), so that the scene the
// load makes gets none of those aimed at the loading screen. The
// picture is HGE_SCREENWIDTH x HGE_SCREENHEIGHT: the window's client area, or,
// full screen, scaled to fit the display and centred between black bars. The
// window is made in the mode HGE_WINDOWED holds; later its mode changes only when
// that state changes. On an X display without a window manager, where nothing
// would answer SDL's request for full screen, full screen is a borderless window
// over the whole display.
//
// A texture has one copy of its pixels: in memory until it is first drawn, then
// on the GPU only, where a lock reads them back into memory for as long as it
// lasts (the unlock sends written ones back).
//
// Sound goes to the first device SDL opens, else to SDL's silent "dummy"
// driver; should even that fail, channels run for their sound's length unheard.
#pragma once

#include "engine/common/engine_base.h"
#include "engine/desktop/frame_clock.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Gl_Renderer;
class Sound_Decoder;
struct Mix_Chunk;
struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

class Desktop_Engine : public Engine_Base
{
public:
    Desktop_Engine();
    ~Desktop_Engine() override;

    // The engine interface.
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    void System_SetState(hgeBoolState state, bool value) override;
    void System_SetState(hgeStringState state, const char* value) override;
    using Engine_Base::System_SetState;
    // HGE_HWND: the SDL_Window, or null before System_Initiate.
    void* System_GetState(hgeHwndState state) override;
    using Engine_Base::System_GetState;
    float Timer_GetDelta() override;
    int Timer_GetFPS() override;
    HEFFECT Effect_Load(const char* filename, uint32_t size = 0) override;
    void Effect_Free(HEFFECT effect) override;
    HSTREAM Stream_Load(const char* filename, uint32_t size = 0) override;
    void Stream_Free(HSTREAM stream) override;
    bool Channel_IsPlaying(HCHANNEL channel) override;
    void Input_GetMousePos(float* x, float* y) override;
    void Input_SetMousePos(float x, float y) override;
    int Input_GetKey() override;
    int Input_GetChar() override;
    char16_t Input_GetCharW() override;
    bool Gfx_BeginScene(HTARGET target = 0) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(uint32_t color) override;
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color = 0xFFFFFFFF, float z = 0.5f) override;
    void Gfx_RenderQuad(const hgeQuad* quad) override;
    uint32_t* Texture_Lock(HTEXTURE texture, bool read_only = true, int left = 0, int top = 0, int width = 0,
                           int height = 0) override;
    void Texture_Unlock(HTEXTURE texture) override;

    // The window, or null before System_Initiate.
    SDL_Window* Window() const { return window; }
    // Why the last System_Initiate made no window, in words for the player ("no display (DISPLAY is
    // not set)"); empty when it made one, or before the first.
    const std::string& Window_Problem() const { return window_problem; }
    // As the window's close button: the exit callback runs at the next frame.
    void Request_Close() { close_pending = true; }

    // For tests and benchmarks.
    // The picture drawn so far in the scene being drawn (0xAARRGGBB, opaque, from
    // the top left, at its size on screen); empty outside a scene.
    std::vector<uint32_t> Read_Picture(int* width, int* height);
    // The draw calls of the last scene shown.
    int Last_Scene_Draw_Calls() const;
    // Waits until every sound loaded is decoded and lets the channels that waited for theirs sound.
    void Wait_For_Decoding();
    // The SDL audio driver that plays the sound ("dummy" for silence), or "" when none is open.
    std::string Sound_Driver() const;
    // Changes between full screen and windowed made to the open window since it was made.
    int Window_Mode_Changes() const { return window_mode_changes; }
    // The renderer's shader program was read from the cache of an earlier run, not compiled.
    bool Shader_Program_From_Cache() const;
    // Full screen is shown by a borderless window over the display, as no window manager runs.
    bool Covers_Display_Itself() const { return window && !window_windowed && !window_manager; }

protected:
    void Upload_Texture(HTEXTURE texture, const Texture_Data& data) override;
    void Forget_Texture(HTEXTURE texture) override;
    void Channel_Started(const Channel_State& channel, const Sound_Data& sound) override;
    void Channel_Changed(const Channel_State& channel) override;
    void Channel_Ended(const Channel_State& channel) override;

private:
    using Clock = Frame_Clock::Clock;

    // The window with its OpenGL context and renderer; "" when all is made, else what is missing.
    std::string Open_Window();
    void Close_Window();
    void Apply_Window_Mode();
    SDL_Rect Window_Place(bool full_screen);
    void Place_Without_Window_Manager(bool full_screen);
    void Apply_Cursor();
    void Apply_Title();
    bool On_Gpu(HTEXTURE texture) const;
    void Send_To_Gpu(HTEXTURE texture, const Texture_Data& data);
    void Drop_Pixels(HTEXTURE texture);

    struct Pending_Frame
    {
        int key = 0;
        float mouse_x = 0, mouse_y = 0;
        bool pressed = false; // a mouse button was pressed here: a later move goes to a frame after it
    };

    void Pump_Events();
    void Take_Event(const SDL_Event& event);
    void Focus_Changed(bool gained);
    void Window_To_Picture(int window_x, int window_y, float* x, float* y);
    void Pointer_Moved(float x, float y);
    void Button_Pressed(int key, float x, float y);
    void Key_Pressed(int key);
    void Add_Pending_Frame();
    bool Frame_Before_Last_At(float x, float y) const;
    void Begin_Frame();
    void Clear_Frame_Input();
    bool Close_Allowed();
    void Wait_For_Next_Frame(Clock::time_point* next_frame);

    bool Open_Sound();
    void Close_Sound();
    Mix_Chunk* Chunk_Of(uint32_t sound, const Sound_Data& data);
    void Free_Chunk(uint32_t sound);
    void Start_Mixer_Channel(const Channel_State& channel, const Sound_Data& sound);
    void Start_Decoded_Channels();
    int Free_Mixer_Channel();
    int Mixer_Volume(const Channel_State& channel);
    void End_Finished_Channels();

    bool video_open = false;
    SDL_Window* window = nullptr;
    std::string window_problem;
    bool window_windowed = true; // the mode the window is in: it is changed only when the state differs
    int window_mode_changes = 0;
    bool window_manager = true; // false: nothing answers a request for full screen
    bool first_frame_shown = false;
    void* gl_context = nullptr;
    std::unique_ptr<Gl_Renderer> renderer;
    bool in_scene = false;

    // Input gathered from events, waiting for the frames to come.
    std::deque<Pending_Frame> pending_frames; // the next frame's first; none: no key, the mouse stays
    std::deque<char16_t> pending_chars;
    std::vector<bool> pending_focus; // true: gained, false: lost
    bool focused = true;             // as the focus callbacks were last told
    bool close_pending = false;
    bool in_frame_callback = false;
    bool loading_frame = false; // the frame callback has drawn a picture of its own in this frame
    // Input of the frame.
    int key = 0;
    char16_t character = 0;
    float mouse_x = 0, mouse_y = 0;

    Frame_Clock clock;

    bool sound_open = false;
    std::map<uint32_t, Mix_Chunk*> chunks;    // by effect or stream handle
    std::unique_ptr<Sound_Decoder> decoder;   // while the sound is open
    std::vector<HCHANNEL> mixer_channels;     // the channel handle each mixer channel plays, or 0
    std::map<HCHANNEL, int> mixer_channel_of; // the mixer channel of each channel handle that has one
    std::vector<HCHANNEL> unplayable;         // started while the mixer could not play them
    std::vector<HCHANNEL> decoding_channels;  // started while their sound was being decoded
};

// The live desktop engine, or null when none exists.
Desktop_Engine* Desktop();
