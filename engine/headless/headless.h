// The headless engine: the engine interface with no window, no sound device and
// no real clock, for tests. hgeCreate makes a Headless_Engine; a test reaches it
// with Headless() to script input and to look at what was drawn, played and shown.
//
// The frame loop (System_Start) runs frames numbered from 0 at each call. A frame:
//   1. takes its input from the script (Set_Script / Script_Frame; an unscripted
//      frame has no key and no character, and the mouse stays where it was);
//   2. focus lost, then focus gained: their callbacks run;
//   3. a close request (scripted, or Platform_Close_Window since the last frame):
//      the exit callback runs (none set: the close is allowed); when it returns
//      true the loop ends here, without this frame's callbacks;
//   4. the frame callback runs; true ends the loop (the render callback is skipped);
//   5. the render callback runs;
//   6. every sounding channel moves on by 0.01 s; a clip that has run out ends.
// The loop also ends when the frame limit is reached. Without a frame limit it
// ends after the last scripted frame, and with neither a limit nor a script after
// Default_Frame_Limit frames, so that a test cannot hang. A close that the last frame
// asked for (Platform_Close_Window) is still served then, as a window serves it on its
// next frame: the exit callback runs.
//
// Timer_GetDelta is 0.01f and Timer_GetFPS 100 (0 during the first Set_Fps_Zero_Frames
// frames of a run), unless the frame's input gives its own frame time and fps reading;
// the channels then move on by the frame's own time. Random numbers start from a fixed seed.
// Drawing is recorded between Gfx_BeginScene and Gfx_EndScene; each pair, also
// inside the frame callback, is one presented frame.
#pragma once

#include "engine/common/draw_runs.h"
#include "engine/common/engine_base.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The input of one frame.
struct Frame_Input
{
    bool has_mouse = false; // false: the mouse stays where it was
    float mouse_x = 0, mouse_y = 0;
    int key = 0;      // Input_GetKey
    int ch = 0;       // Input_GetChar
    char16_t wch = 0; // Input_GetCharW
    bool focus_lost = false, focus_gained = false, close_request = false;
    float delta = 0; // Timer_GetDelta of the frame; 0: the fixed frame time
    int fps = -1;    // Timer_GetFPS of the frame; -1: the usual reading
};

// Frames for scripts.
Frame_Input Mouse_At(float x, float y);
// The left button pressed at (x, y).
Frame_Input Click_At(float x, float y);
Frame_Input Key_Press(int key);
// A typed character: wch = c, ch = c when c is ASCII (else 0), and a non-zero key
// (the upper-case letter for ASCII letters, c itself for other ASCII, else 0xE5),
// since a frame with typed text always reports a key.
Frame_Input Typed(char16_t c);
// The input with its own frame time and fps reading: a long frame (0.1 to 0.2 s) of a stalled
// machine, or short frames (0.004 s at 250 fps) of a fast one.
Frame_Input Timed(Frame_Input input, float delta, int fps);

// One thing drawn: a quad (quad), a line (x1, y1, x2, y2, color) or a clear (color).
struct Drawn
{
    Drawn() = default;
    explicit Drawn(const hgeQuad& drawn_quad) : quad(drawn_quad) {}

    enum Kind
    {
        QUAD,
        LINE,
        CLEAR
    } kind = QUAD;
    hgeQuad quad = {};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t color = 0;
};

// What one Gfx_BeginScene..Gfx_EndScene pair drew.
struct Presented_Frame
{
    int frame = -1;      // the loop frame it was presented in; -1 outside System_Start
    long long index = 0; // counts every presented frame since the engine was made, from 0
    std::vector<Drawn> drawn;
    // Where a texture changed (written through a lock, or freed) while the scene was drawn: before
    // the drawn entry of that index.
    struct Texture_Change
    {
        size_t before;
        HTEXTURE texture;
    };
    std::vector<Texture_Change> texture_changes;
    // The drawn quads whose texture did not exist when they were drawn, by index, in order.
    std::vector<size_t> untextured;
    // The drawn quads that covered the picture when they were drawn (Quad_Covers_Picture), in order.
    std::vector<size_t> covering;

    // The draw calls the desktop renderer makes for the scene: quads and lines are gathered into runs
    // of one texture, blend mode and primitive (engine/common/draw_runs.h), leaving out quads
    // transparent at every corner; a clear, or a change to a gathered run's texture, draws what is
    // gathered, and a quad covering the picture drops it.
    int Runs() const;
};

struct Message_Box
{
    std::string text, caption;
};

struct Window_Move
{
    int x, y;
};

// A play of an effect or a stream that returned a channel.
struct Sound_Call
{
    enum Kind
    {
        EFFECT,
        STREAM
    } kind = EFFECT;
    std::string name; // the file name the sound was loaded by
    uint32_t sound = 0;
    uint32_t channel = 0;
    int volume = 0;
    bool loop = false;
    int frame = -1; // the loop frame; -1 outside System_Start
};

class Headless_Engine : public Engine_Base
{
public:
    static constexpr int Default_Frame_Limit = 1000000;
    static constexpr size_t Default_Presented_Cap = 1000;
    static constexpr float Frame_Time = 0.01f;

    Headless_Engine();

    // The engine interface.
    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    void* System_GetState(hgeHwndState state) override;
    using Engine_Base::System_GetState;
    float Timer_GetDelta() override;
    int Timer_GetFPS() override;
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

    // Script: frame i of each System_Start gets script[i].
    void Set_Script(std::vector<Frame_Input> script);
    // Sets one frame of the script (frames before it that were not given are empty).
    void Script_Frame(int frame, const Frame_Input& input);
    // At most this many frames per System_Start; 0: no limit of its own (see the top of this file).
    void Set_Frame_Limit(int frames);
    void Set_Fps_Zero_Frames(int frames);
    // Runs at the start of every loop frame, after the frame's input is taken (null: none).
    void Set_Frame_Hook(std::function<void(int frame)> hook) { frame_hook = std::move(hook); }
    const std::function<void(int frame)>& Frame_Hook() const { return frame_hook; }
    // Makes this the input of the current frame, for tests that call frame code without the loop.
    void Set_Current_Input(const Frame_Input& input);
    // The frame now running (from 0), or -1 outside System_Start.
    int Frame() const { return frame; }
    // Frames run by the last (or the running) System_Start.
    int Frames_Run() const { return frames_run; }

    // Drawing: the last Presented_Cap presented frames, oldest first.
    const std::vector<Presented_Frame>& Presented() const { return presented; }
    void Set_Presented_Cap(size_t frames);
    long long Presented_Count() const { return presented_count; }
    void Clear_Presented() { presented.clear(); }

    // Window services (platform/window.h).
    void Set_Display_Size(int width, int height);
    int Display_Width() const { return display_width; }
    int Display_Height() const { return display_height; }
    void Set_Window_Maximized(bool maximized) { window_maximized = maximized; }
    bool Window_Maximized() const { return window_maximized; }
    const std::vector<Message_Box>& Message_Boxes() const { return message_boxes; }
    const std::vector<Window_Move>& Window_Moves() const { return window_moves; }
    int Close_Requests() const { return close_requests; }
    int Raises() const { return raises; }
    int Restores() const { return restores; }
    bool Is_Initiated() const { return initiated; }
    // A window that cannot open: System_Initiate logs the reason and fails, and
    // Platform_Window_Problem gives it. Empty (as made): the window opens.
    void Set_Window_Problem(const std::string& problem) { window_problem = problem; }
    const std::string& Window_Problem() const { return window_problem; }

    // Platform window calls land here.
    void Record_Message_Box(const char* text, const char* caption);
    void Record_Window_Move(int x, int y);
    void Request_Close();
    void Record_Raise() { ++raises; }
    void Record_Restore();

    // Every effect or stream play that returned a channel, in order.
    const std::vector<Sound_Call>& Sound_Calls() const { return sound_calls; }
    // Every line written to the engine log since the engine was made.
    const std::vector<std::string>& Log_Lines() const { return log_lines; }

    // Scripted random numbers: each Random_Float (Random_Int) call takes the next queued value, as
    // it stands, before the seeded generator is used again. Adding values appends to the queue.
    void Script_Random_Floats(const std::vector<float>& values);
    void Script_Random_Ints(const std::vector<int>& values);
    int Random_Int(int min, int max) override;
    float Random_Float(float min, float max) override;

protected:
    void Upload_Texture(HTEXTURE texture, const Texture_Data& data) override;
    void Forget_Texture(HTEXTURE texture) override;
    void Channel_Started(const Channel_State& channel, const Sound_Data& sound) override;
    void Logged(const std::string& line) override;

private:
    int Run_Limit() const;
    void Begin_Frame(const Frame_Input& input);
    bool Close_Allowed();
    HTEXTURE Alive_Texture(HTEXTURE texture);
    void Note_Texture_Change(HTEXTURE texture);

    bool initiated = false;
    std::string window_problem;
    std::vector<Frame_Input> script;
    int frame_limit = 0;
    int fps_zero_frames = 0;
    int frame = -1;
    int frames_run = 0;
    Frame_Input input;
    std::function<void(int)> frame_hook;
    float mouse_x = 0, mouse_y = 0;
    bool close_pending = false;

    bool in_scene = false;
    Presented_Frame scene;
    // The drawing list of the frame that left the record last, kept for the next frame to fill, so that
    // a long run does not allocate its lists anew every frame.
    std::vector<Drawn> spare_drawn;
    struct Last_Texture
    {
        HTEXTURE given = 0; // as the quad gave it
        HTEXTURE alive = 0; // given, or 0 when no such texture exists
    } last_texture;
    std::vector<Presented_Frame> presented;
    size_t presented_cap = Default_Presented_Cap;
    long long presented_count = 0;

    int display_width = 1920, display_height = 1080;
    bool window_maximized = false;
    std::vector<Message_Box> message_boxes;
    std::vector<Window_Move> window_moves;
    int close_requests = 0;
    int raises = 0;
    int restores = 0;

    std::vector<Sound_Call> sound_calls;
    std::vector<std::string> log_lines;

    std::deque<float> scripted_floats;
    std::deque<int> scripted_ints;
};

// The live headless engine, or null when none exists.
Headless_Engine* Headless();

namespace headless {
// The live counts of engine objects; readable with or without an engine.
Engine_Counts Live_Counts();
} // namespace headless
