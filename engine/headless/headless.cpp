/*
 * Runs a game's HGE callbacks with no window. After System_Initiate, System_Start plays up to
 * Run_Limit frames, each fed by the script's Frame_Input or a default one, and calls the frame and
 * render functions. Drawing between Gfx_BeginScene and Gfx_EndScene is recorded into a
 * Presented_Frame with texture changes, quads on missing textures and covering quads, from which
 * Runs counts the draw calls the desktop renderer would make. Sounds started, log lines, message
 * boxes, window moves and close requests are kept in lists.
 */
#include "engine/headless/headless.h"

#include "engine/common/typed_character.h"

namespace {

// Seeded in the constructor, so random numbers repeat from run to run.
const uint32_t fixed_random_seed = 12345;
// Frame_Time in double precision, so that channel positions add up to whole hundredths.
const double frame_seconds = 0.01;

} // namespace

HGE* hgeCreate(int version)
{
    if (version != HGE_VERSION) return nullptr;
    return Engine_Base::Acquire([]() -> Engine_Base* { return new Headless_Engine; });
}

Headless_Engine* Headless()
{
    return dynamic_cast<Headless_Engine*>(Engine_Base::Live_Engine());
}

Engine_Counts headless::Live_Counts()
{
    return Engine_Base::Counts();
}

Frame_Input Mouse_At(float x, float y)
{
    Frame_Input input;
    input.has_mouse = true;
    input.mouse_x = x;
    input.mouse_y = y;
    return input;
}

Frame_Input Click_At(float x, float y)
{
    Frame_Input input = Mouse_At(x, y);
    input.key = HGEK_LBUTTON;
    return input;
}

Frame_Input Key_Press(int key)
{
    Frame_Input input;
    input.key = key;
    return input;
}

Frame_Input Typed(char16_t c)
{
    Frame_Input input;
    input.wch = c;
    input.ch = Char_Of_Typed(c);
    input.key = Key_Of_Typed(c);
    return input;
}

// Takes the input by value so that calls nest: Timed(Click_At(10, 20), 0.05f, 30) is a click in a
// frame of 50 ms at 30 fps.
Frame_Input Timed(Frame_Input input, float delta, int fps)
{
    input.delta = delta;
    input.fps = fps;
    return input;
}

Headless_Engine::Headless_Engine()
{
    Random_Seed(fixed_random_seed);
}

// ---- System

bool Headless_Engine::System_Initiate()
{
    Start_Log();
    // A window problem set beforehand makes initiation fail, and it is logged.
    if (!window_problem.empty()) {
        System_Log("System_Initiate: %s", window_problem.c_str());
        return false;
    }
    initiated = true;
    return true;
}

void Headless_Engine::System_Shutdown()
{
    Free_All();
    initiated = false;
}

void* Headless_Engine::System_GetState(hgeHwndState)
{
    return initiated ? this : nullptr;
}

int Headless_Engine::Run_Limit() const
{
    // An explicit limit above zero wins, then the script's length: with no limit, a script of 5
    // frames runs 5 frames.
    if (frame_limit > 0) return frame_limit;
    if (!script.empty()) return int(script.size());
    return Default_Frame_Limit;
}

bool Headless_Engine::Close_Allowed()
{
    // With no exit function a close is always allowed.
    hgeCallback exit_callback = Callback(HGE_EXITFUNC);
    return !exit_callback || exit_callback();
}

bool Headless_Engine::System_Start()
{
    if (!initiated) {
        System_Log("System_Start: System_Initiate was not called");
        return false;
    }
    if (!Callback(HGE_FRAMEFUNC)) {
        System_Log("System_Start: no frame function");
        return false;
    }
    frames_run = 0;
    int limit = Run_Limit();
    for (frame = 0; frame < limit; ++frame) {
        // Frames past the end of the script get a default input.
        Begin_Frame(size_t(frame) < script.size() ? script[size_t(frame)] : Frame_Input());
        // The hook sees the frame's input before any callback and may replace it with
        // Set_Current_Input.
        if (frame_hook) frame_hook(frame);
        if (input.focus_lost && Callback(HGE_FOCUSLOSTFUNC)) Callback(HGE_FOCUSLOSTFUNC)();
        if (input.focus_gained && Callback(HGE_FOCUSGAINFUNC)) Callback(HGE_FOCUSGAINFUNC)();
        if (input.close_request) close_pending = true;
        // A close from the script or from Request_Close is put to the exit function before the
        // frame function runs; when it is refused, the frame goes on.
        if (close_pending) {
            close_pending = false;
            if (Close_Allowed()) break;
        }
        // Counts only frames whose frame function was called.
        ++frames_run;
        hgeCallback frame_callback = Callback(HGE_FRAMEFUNC);
        if (frame_callback && frame_callback()) break;
        if (hgeCallback render_callback = Callback(HGE_RENDERFUNC)) render_callback();
        // Channels advance by the frame's delta, else by 0.01 s: three frames with no delta move
        // them 0.03 s.
        Advance_Channels(input.delta > 0 ? double(input.delta) : frame_seconds);
    }
    // A close requested during the last frame still asks the exit function once, though the run
    // ends either way; a break leaves frame below limit.
    if (frame == limit && close_pending) {
        close_pending = false;
        Close_Allowed();
    }
    // Out of the loop, frame is -1 and the input is replaced by a default one.
    frame = -1;
    Begin_Frame(Frame_Input());
    return true;
}

// ---- Timer and input

float Headless_Engine::Timer_GetDelta()
{
    return input.delta > 0 ? input.delta : Frame_Time;
}

int Headless_Engine::Timer_GetFPS()
{
    if (input.fps >= 0) return input.fps;
    // When the input's fps is negative, frames before fps_zero_frames report 0 and later ones 100:
    // with 2, frames 0 and 1 report 0, and outside the loop counts as frame 0.
    return (frame < 0 ? 0 : frame) < fps_zero_frames ? 0 : 100;
}

void Headless_Engine::Begin_Frame(const Frame_Input& frame_input)
{
    input = frame_input;
    // The mouse keeps its place through frames that give no position.
    if (input.has_mouse) {
        mouse_x = input.mouse_x;
        mouse_y = input.mouse_y;
    }
}

void Headless_Engine::Set_Current_Input(const Frame_Input& frame_input)
{
    Begin_Frame(frame_input);
}

void Headless_Engine::Input_GetMousePos(float* x, float* y)
{
    if (x) *x = mouse_x;
    if (y) *y = mouse_y;
}

void Headless_Engine::Input_SetMousePos(float x, float y)
{
    mouse_x = x;
    mouse_y = y;
}

int Headless_Engine::Input_GetKey()
{
    return input.key;
}

int Headless_Engine::Input_GetChar()
{
    return input.ch;
}

char16_t Headless_Engine::Input_GetCharW()
{
    return input.wch;
}

void Headless_Engine::Set_Script(std::vector<Frame_Input> frames)
{
    script = std::move(frames);
}

void Headless_Engine::Script_Frame(int frame_number, const Frame_Input& frame_input)
{
    if (frame_number < 0) return;
    // Gaps fill with default inputs: frame 3 on an empty script makes 4 entries.
    if (script.size() <= size_t(frame_number)) script.resize(size_t(frame_number) + 1);
    script[size_t(frame_number)] = frame_input;
}

void Headless_Engine::Set_Frame_Limit(int frames)
{
    frame_limit = frames;
}

void Headless_Engine::Set_Fps_Zero_Frames(int frames)
{
    fps_zero_frames = frames;
}

// ---- Drawing

// Gathers the scene's drawing again as the desktop renderer gathers it while it is drawn.
int Presented_Frame::Runs() const
{
    Run_Gatherer gatherer;
    int runs = 0; // drawn before the last time the gatherer was emptied
    const auto Draw_Gathered = [&] {
        runs += int(gatherer.Count());
        gatherer.Clear();
    };
    auto change = texture_changes.begin();
    auto missing = untextured.begin();
    auto cover = covering.begin();
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Each change carries the index of the draw it precedes. A change to a texture that
        // gathered quads use draws those quads first, so they keep its old pixels.
        for (; change != texture_changes.end() && change->before == i; ++change)
            if (gatherer.Uses_Texture(change->texture)) Draw_Gathered();
        const Drawn& entry = drawn[i];
        // A clear draws what is gathered and is not a run itself.
        if (entry.kind == Drawn::CLEAR) {
            Draw_Gathered();
            continue;
        }
        Run_Key key;
        if (entry.kind == Drawn::LINE) {
            key.primitive = RUN_LINES;
            gatherer.Add(key, VERTICES_PER_LINE, [&] { return Box_Of_Line(entry.x1, entry.y1, entry.x2, entry.y2); });
        } else {
            // untextured and covering hold ascending indexes into drawn, walked in step with i;
            // the missing mark is passed even for a quad skipped below.
            const bool texture_missing = missing != untextured.end() && *missing == i;
            if (texture_missing) ++missing;
            if (Quad_Shows_Nothing(entry.quad)) continue;
            if (cover != covering.end() && *cover == i) {
                ++cover;
                // A quad over the whole picture drops what is gathered without counting it, as the
                // renderer's Cover_Picture does.
                gatherer.Clear();
            }
            key.texture = texture_missing ? 0 : entry.quad.tex;
            key.blend = entry.quad.blend & (BLEND_COLORADD | BLEND_ALPHABLEND); // z writes are not drawn
            gatherer.Add(key, VERTICES_PER_QUAD, [&] { return Box_Of_Quad(entry.quad); });
        }
    }
    // The runs drawn at flushes plus those still gathered at the end.
    return runs + int(gatherer.Count());
}

bool Headless_Engine::Gfx_BeginScene(HTARGET target)
{
    if (in_scene || target != 0) return false;
    in_scene = true;
    scene = Presented_Frame();
    // Reuses the storage of the last dropped frame's draws; clear keeps its room.
    scene.drawn = std::move(spare_drawn);
    scene.drawn.clear();
    spare_drawn = std::vector<Drawn>();
    scene.frame = frame;
    // index counts every scene presented, dropped ones too.
    scene.index = presented_count;
    return true;
}

void Headless_Engine::Gfx_EndScene()
{
    if (!in_scene) return;
    in_scene = false;
    ++presented_count;
    presented.push_back(std::move(scene));
    scene = Presented_Frame();
    // Keeps at most presented_cap frames, dropping the oldest first and keeping its draw list as
    // spare.
    if (presented.size() > presented_cap) {
        spare_drawn = std::move(presented.front().drawn);
        presented.erase(presented.begin());
    }
}

void Headless_Engine::Set_Presented_Cap(size_t frames)
{
    presented_cap = frames;
    // Keeps the newest: 10 frames with a cap of 3 leave the last 3.
    if (presented.size() > presented_cap)
        presented.erase(presented.begin(), presented.end() - std::ptrdiff_t(presented_cap));
}

void Headless_Engine::Gfx_Clear(uint32_t color)
{
    if (!in_scene) return;
    Drawn drawn;
    drawn.kind = Drawn::CLEAR;
    drawn.color = color;
    scene.drawn.push_back(drawn);
}

// A quad on a texture that does not exist is drawn untextured, as the desktop renderer does. Most
// quads are on the texture of the quad before: that one needs no second look.
inline HTEXTURE Headless_Engine::Alive_Texture(HTEXTURE texture)
{
    // Cached by the texture given. Note_Texture_Change empties the cache, since a texture may have
    // been made or freed.
    if (texture != last_texture.given) {
        last_texture.given = texture;
        last_texture.alive = Find_Texture(texture) ? texture : 0;
    }
    return last_texture.alive;
}

void Headless_Engine::Note_Texture_Change(HTEXTURE texture)
{
    last_texture = Last_Texture();
    // Recorded with the index of the next draw, before which the change takes effect.
    if (in_scene) scene.texture_changes.push_back({scene.drawn.size(), texture});
}

uint32_t* Headless_Engine::Texture_Lock(HTEXTURE texture, bool read_only, int left, int top, int width, int height)
{
    // A read-only lock changes no pixels, so nothing is noted.
    if (!read_only) Note_Texture_Change(texture);
    return Engine_Base::Texture_Lock(texture, read_only, left, top, width, height);
}

void Headless_Engine::Upload_Texture(HTEXTURE texture, const Texture_Data&)
{
    Note_Texture_Change(texture);
}

void Headless_Engine::Forget_Texture(HTEXTURE texture)
{
    Note_Texture_Change(texture);
}

void Headless_Engine::Gfx_RenderLine(float x1, float y1, float x2, float y2, uint32_t color, float)
{
    if (!in_scene) return;
    Drawn drawn;
    drawn.kind = Drawn::LINE;
    drawn.x1 = x1;
    drawn.y1 = y1;
    drawn.x2 = x2;
    drawn.y2 = y2;
    drawn.color = color;
    scene.drawn.push_back(drawn);
}

void Headless_Engine::Gfx_RenderQuad(const hgeQuad* quad)
{
    if (!in_scene || !quad) return;
    // Made in place: a heavy frame records many thousands of quads.
    scene.drawn.emplace_back(*quad);
    const size_t index = scene.drawn.size() - 1;
    // Texture 0 is drawn untextured anyway, so it is not listed.
    if (quad->tex && !Alive_Texture(quad->tex)) scene.untextured.push_back(index);
    if (Quad_Covers_Screen(*quad)) scene.covering.push_back(index);
}

// ---- Window services

void Headless_Engine::Set_Display_Size(int width, int height)
{
    display_width = width;
    display_height = height;
}

void Headless_Engine::Record_Message_Box(const char* text, const char* caption)
{
    message_boxes.push_back({text ? text : "", caption ? caption : ""});
}

void Headless_Engine::Record_Window_Move(int x, int y)
{
    window_moves.push_back({x, y});
}

void Headless_Engine::Request_Close()
{
    // System_Start sees this at its next frame, or asks the exit function once after the last
    // frame.
    close_pending = true;
    ++close_requests;
}

void Headless_Engine::Record_Restore()
{
    window_maximized = false;
    ++restores;
}

// ---- Records of sound and log

void Headless_Engine::Channel_Started(const Channel_State& channel, const Sound_Data& sound)
{
    Sound_Call call;
    call.kind = channel.is_stream ? Sound_Call::STREAM : Sound_Call::EFFECT;
    call.name = sound.name;
    call.sound = channel.sound;
    call.channel = channel.handle;
    call.volume = channel.volume;
    call.loop = channel.loop;
    call.frame = frame;
    sound_calls.push_back(call);
}

void Headless_Engine::Logged(const std::string& line)
{
    log_lines.push_back(line);
}
