// The frame loop: input from SDL events, focus and close, the frame timer.
#include "tests/desktop/desktop_test.h"

#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Frames before the test's events, so that the events of the window's own
// appearance (pointer entering, focus) have arrived.
const int settle_frames = 5;
// Where the pointer rests when the test's events come.
const int rest_x = 5, rest_y = 5;

struct Frame_Read
{
    int key = 0, ch = 0;
    char16_t wch = 0;
    float x = 0, y = 0;
    bool operator==(const Frame_Read& o) const
    {
        return key == o.key && ch == o.ch && wch == o.wch && x == o.x && y == o.y;
    }
};

std::ostream& operator<<(std::ostream& out, const Frame_Read& r)
{
    return out << "{key " << r.key << ", ch " << r.ch << ", wch " << int(r.wch) << ", at " << r.x << "," << r.y << "}";
}

SDL_Event Key_Down(SDL_Keycode code)
{
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    return event;
}

SDL_Event Text(const char* utf8)
{
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    return event;
}

SDL_Event Button_Down(Uint8 button, int x, int y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Window_Event(SDL_WindowEventID id)
{
    SDL_Event event = {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

class Frame_Loop : public Desktop_Test
{
protected:
    // Runs the loop; the pointer comes to rest at (rest_x, rest_y), the events go in at the end of the
    // settling frames, and what the frames after them read is returned. frame_work(i) runs in the
    // i-th of those frames, after its read.
    std::vector<Frame_Read> Frames_After(const std::vector<SDL_Event>& events, int frames,
                                         std::function<void(int)> frame_work = {})
    {
        std::vector<Frame_Read> reads;
        Run_Frames(settle_frames + frames, [&](int frame) {
            if (frame == settle_frames - 2) Push(Motion(rest_x, rest_y));
            if (frame == settle_frames - 1)
                for (const SDL_Event& event : events) Push(event);
            if (frame < settle_frames) return;
            reads.push_back(Read_Frame());
            if (frame_work) frame_work(frame - settle_frames);
        });
        return reads;
    }

    Frame_Read Read_Frame()
    {
        Frame_Read read;
        read.key = hge->Input_GetKey();
        read.ch = hge->Input_GetChar();
        read.wch = hge->Input_GetCharW();
        hge->Input_GetMousePos(&read.x, &read.y);
        EXPECT_EQ(hge->Input_GetKey(), read.key) << "the key is the same for every read in a frame";
        return read;
    }
};

// A frame that reads only a key and the pointer.
Frame_Read Key_At(int key, float x, float y)
{
    return {key, 0, 0, x, y};
}

// The game tests some of its buttons at the pointer the frame before read: a press comes in a frame
// that, like the one before it, has the pointer where it was pressed; a move after it waits for the
// frame after it, and a key never shares its frame.
TEST_F(Frame_Loop, APressComesAfterAFrameWithThePointerAtItsPlace)
{
    const int left = HGEK_LBUTTON, right = HGEK_RBUTTON;
    struct Case
    {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<Frame_Read> reads;
    };
    const Case cases[] = {
        {"a press where the pointer rests",
         {Button_Down(SDL_BUTTON_LEFT, rest_x, rest_y)},
         {Key_At(left, rest_x, rest_y), Key_At(0, rest_x, rest_y)}},
        {"a move and a press there",
         {Motion(200, 300), Button_Down(SDL_BUTTON_LEFT, 200, 300)},
         {Key_At(0, 200, 300), Key_At(left, 200, 300), Key_At(0, 200, 300)}},
        {"a press away from the pointer with no move before it (a tap)",
         {Button_Down(SDL_BUTTON_LEFT, 200, 300)},
         {Key_At(0, 200, 300), Key_At(left, 200, 300), Key_At(0, 200, 300)}},
        {"two presses where the pointer rests: one, the last",
         {Button_Down(SDL_BUTTON_LEFT, rest_x, rest_y), Button_Down(SDL_BUTTON_RIGHT, rest_x, rest_y)},
         {Key_At(right, rest_x, rest_y), Key_At(0, rest_x, rest_y)}},
        {"presses at two new places",
         {Motion(200, 300), Button_Down(SDL_BUTTON_LEFT, 200, 300), Motion(400, 100),
          Button_Down(SDL_BUTTON_RIGHT, 400, 100)},
         {Key_At(0, 200, 300), Key_At(left, 200, 300), Key_At(0, 400, 100), Key_At(right, 400, 100),
          Key_At(0, 400, 100)}},
        {"a press where the pointer rests, then a move",
         {Button_Down(SDL_BUTTON_LEFT, rest_x, rest_y), Motion(200, 300)},
         {Key_At(left, rest_x, rest_y), Key_At(0, 200, 300)}},
        {"a move, a press there and a move on",
         {Motion(200, 300), Button_Down(SDL_BUTTON_LEFT, 200, 300), Motion(400, 100)},
         {Key_At(0, 200, 300), Key_At(left, 200, 300), Key_At(0, 400, 100)}},
        {"a key after a press held back",
         {Motion(200, 300), Button_Down(SDL_BUTTON_LEFT, 200, 300), Key_Down(SDLK_ESCAPE)},
         {Key_At(HGEK_ESCAPE, 200, 300), Key_At(left, 200, 300), Key_At(0, 200, 300)}},
        {"a key and a press where the pointer rests",
         {Key_Down(SDLK_ESCAPE), Button_Down(SDL_BUTTON_LEFT, rest_x, rest_y)},
         {Key_At(HGEK_ESCAPE, rest_x, rest_y), Key_At(left, rest_x, rest_y), Key_At(0, rest_x, rest_y)}},
        {"a press where the pointer rests and a key",
         {Button_Down(SDL_BUTTON_LEFT, rest_x, rest_y), Key_Down(SDLK_ESCAPE)},
         {Key_At(left, rest_x, rest_y), Key_At(HGEK_ESCAPE, rest_x, rest_y), Key_At(0, rest_x, rest_y)}},
    };
    for (const Case& c : cases) EXPECT_EQ(Frames_After(c.events, int(c.reads.size())), c.reads) << c.what;
    EXPECT_EQ(hge->Input_GetKey(), 0) << "no key outside the loop";
}

// In full screen the game keeps the pointer on the picture: a press held back goes with the pointer.
TEST_F(Frame_Loop, APressHeldBackComesWhereTheProgramPutsThePointer)
{
    std::vector<Frame_Read> reads =
        Frames_After({Motion(200, 300), Button_Down(SDL_BUTTON_LEFT, 200, 300)}, 3, [&](int frame) {
            if (frame == 0) hge->Input_SetMousePos(210, 310);
        });
    EXPECT_EQ(reads,
              (std::vector<Frame_Read>{Key_At(0, 200, 300), Key_At(HGEK_LBUTTON, 210, 310), Key_At(0, 210, 310)}));
}

TEST_F(Frame_Loop, KeysArriveAsTheirCodesAndTheLastOfAFrameCounts)
{
    struct Case
    {
        std::vector<SDL_Event> events;
        int key;
    };
    const Case cases[] = {
        {{Key_Down(SDLK_ESCAPE)}, HGEK_ESCAPE},
        {{Key_Down(SDLK_BACKSPACE)}, HGEK_BACKSPACE},
        {{Key_Down(SDLK_RETURN)}, HGEK_ENTER},
        {{Key_Down(SDLK_F1)}, HGEK_F1},
        {{Key_Down(SDLK_q)}, 'Q'},
        {{Key_Down(SDLK_7)}, '7'},
        {{Button_Down(SDL_BUTTON_RIGHT, rest_x, rest_y)}, HGEK_RBUTTON},
        {{Key_Down(SDLK_ESCAPE), Key_Down(SDLK_q)}, 'Q'},
        {{Key_Down(SDLK_UNKNOWN)}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Frame_Read> reads = Frames_After(c.events, 2);
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(reads[0].key, c.key);
        EXPECT_EQ(reads[1].key, 0);
    }
}

TEST_F(Frame_Loop, TypedTextComesOneCharacterAFrameEachWithAKey)
{
    std::vector<Frame_Read> reads =
        Frames_After({Key_Down(SDLK_BACKSPACE), Key_Down(SDLK_a), Text("a"), Text("B\xC3\xA9")}, 4);
    ASSERT_EQ(reads.size(), 4u);
    EXPECT_EQ(reads[0], (Frame_Read{'A', 'a', u'a', reads[0].x, reads[0].y}));
    EXPECT_EQ(reads[1], (Frame_Read{'B', 'B', u'B', reads[0].x, reads[0].y}));
    EXPECT_EQ(reads[2], (Frame_Read{0xE5, 0, u'\u00e9', reads[0].x, reads[0].y}));
    EXPECT_EQ(reads[3], (Frame_Read{0, 0, 0, reads[0].x, reads[0].y}));
}

struct Calls
{
    std::vector<std::string> seen;
    bool allow_close = false;
};
Calls calls;

TEST_F(Frame_Loop, FocusChangesRunTheirCallbacksInOrderBeforeTheFrame)
{
    calls = Calls();
    hge->System_SetState(HGE_FOCUSLOSTFUNC, []() {
        calls.seen.push_back("lost");
        return false;
    });
    hge->System_SetState(HGE_FOCUSGAINFUNC, []() {
        calls.seen.push_back("gained");
        return false;
    });
    Run_Frames(settle_frames + 2, [&](int frame) {
        if (frame == settle_frames - 1) {
            calls.seen.clear();
            Push(Window_Event(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(Window_Event(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
        if (frame >= settle_frames) calls.seen.push_back("frame");
    });
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"lost", "gained", "frame", "frame"}));
}

// The window is made in the mode the settings give, and only a real loss of the focus, answered as
// the game answers it (windowed for a frame, then full screen again), changes it: the focus the
// window is given as it shows, or given again, is no change of focus.
TEST_F(Frame_Loop, AFullScreenWindowChangesModeOnlyAfterARealLossOfFocus)
{
    hge->System_Shutdown();
    hge->System_SetState(HGE_WINDOWED, false);
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_TRUE(Shows_Full_Screen(engine->Window()));
    static bool back_to_full_screen;
    back_to_full_screen = false;
    hge->System_SetState(HGE_FOCUSGAINFUNC, []() {
        HGE* engine = Desktop();
        if (!engine->System_GetState(HGE_WINDOWED)) back_to_full_screen = true;
        engine->System_SetState(HGE_WINDOWED, true);
        return false;
    });
    auto run_frames = [&](const std::vector<SDL_WindowEventID>& focus_events) {
        Run_Frames(settle_frames + 2, [&](int frame) {
            if (back_to_full_screen) {
                back_to_full_screen = false;
                hge->System_SetState(HGE_WINDOWED, false);
            }
            if (frame == settle_frames - 1)
                for (SDL_WindowEventID id : focus_events) Push(Window_Event(id));
        });
    };
    run_frames({SDL_WINDOWEVENT_FOCUS_GAINED});
    EXPECT_EQ(engine->Window_Mode_Changes(), 0);
    run_frames({SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED});
    EXPECT_EQ(engine->Window_Mode_Changes(), 2);
    EXPECT_TRUE(Shows_Full_Screen(engine->Window()));
}

TEST_F(Frame_Loop, CloseRunsTheExitCallbackWhichDecidesWhetherTheLoopEnds)
{
    calls = Calls();
    hge->System_SetState(HGE_EXITFUNC, []() {
        calls.seen.push_back("exit");
        return calls.allow_close;
    });
    int frames = 0;
    Run_Frames(settle_frames + 3, [&](int frame) {
        ++frames;
        if (frame == settle_frames - 1) Push(Window_Event(SDL_WINDOWEVENT_CLOSE));
    });
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"exit"})) << "refused: the loop goes on";
    EXPECT_EQ(frames, settle_frames + 3);

    calls.allow_close = true;
    frames = 0;
    Run_Frames(100, [&](int frame) {
        ++frames;
        if (frame == 1) Platform_Close_Window(hge->System_GetState(HGE_HWND));
    });
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"exit", "exit"}));
    EXPECT_EQ(frames, 2) << "an allowed close ends the loop before the next frame";

    frames = 0;
    Run_Frames(100, [&](int frame) {
        ++frames;
        if (frame == 1) Platform_Close_Window(nullptr);
        if (frame == 2) {
            SDL_Event quit = {};
            quit.type = SDL_QUIT;
            Push(quit);
        }
    });
    EXPECT_EQ(frames, 3) << "a close of no window does nothing; a quit event closes";
}

// A chapter loads inside one frame, drawing its loading screen from the frame callback. What the
// player presses or types while that screen shows was aimed at it: the scene the load makes gets
// none of it, only the pointer where it was last seen. The frames after the load take presses as
// ever, a move and a click within one frame included.
TEST_F(Frame_Loop, PressesMadeWhileTheFrameDrawsALoadingScreenAreDropped)
{
    hge->System_SetState(HGE_RENDERFUNC, []() {
        Desktop()->Gfx_BeginScene();
        Desktop()->Gfx_EndScene();
        return false;
    });
    const int load_frame = settle_frames;
    std::vector<Frame_Read> reads;
    Run_Frames(settle_frames + 8, [&](int frame) {
        if (frame == settle_frames - 1) Push(Motion(rest_x, rest_y));
        if (frame > load_frame) reads.push_back(Read_Frame());
        if (frame == load_frame) {
            Push(Key_Down(SDLK_ESCAPE)); // before the first picture of the load
            Push(Text("a"));
            for (int place = 0; place < 5; ++place) {
                Push(Motion(100 + 150 * place, 200));
                Push(Button_Down(SDL_BUTTON_LEFT, 100 + 150 * place, 200));
                ASSERT_TRUE(hge->Gfx_BeginScene());
                hge->Gfx_Clear(0xFF000000 | uint32_t(place * 40));
                hge->Gfx_EndScene();
            }
            Push(Button_Down(SDL_BUTTON_RIGHT, 900, 300)); // after its last picture: taken by the render
        }
        if (frame == load_frame + 3) {
            Push(Motion(300, 400));
            Push(Button_Down(SDL_BUTTON_LEFT, 300, 400));
        }
    });
    EXPECT_EQ(reads, (std::vector<Frame_Read>{Key_At(0, 900, 300), Key_At(0, 900, 300), Key_At(0, 900, 300),
                                              Key_At(0, 300, 400), Key_At(HGEK_LBUTTON, 300, 400), Key_At(0, 300, 400),
                                              Key_At(0, 300, 400)}));
}

// A slow first frame (a start on a busy machine) is one capped frame time, for the frame rate too:
// a rate counted over it would be a second of one frame, and all that is timed by the rate (the
// logos before the menu) would run a hundred times too fast.
TEST_F(Frame_Loop, ASlowFirstFrameIsOneCappedFrameForDeltaAndFps)
{
    std::vector<float> deltas;
    std::vector<int> fps;
    Run_Frames(150, [&](int frame) {
        deltas.push_back(hge->Timer_GetDelta());
        fps.push_back(hge->Timer_GetFPS());
        EXPECT_EQ(hge->Timer_GetDelta(), deltas.back()) << "the same for every read in a frame";
        if (frame == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    });
    ASSERT_EQ(deltas.size(), 150u);
    EXPECT_FLOAT_EQ(deltas[0], 0.01f) << "the first frame reports one frame's time";
    EXPECT_EQ(deltas[1], 0.1f) << "a stall is capped";
    EXPECT_GT(deltas[2], 0.0f);
    EXPECT_LE(deltas[2], 0.1f);
    auto measured = std::find_if(fps.begin(), fps.end(), [](int rate) { return rate != 0; });
    ASSERT_NE(measured, fps.end()) << "150 frames report at least 1.5 s";
    EXPECT_GE(measured - fps.begin(), 10) << "fps waits for a whole second of frame times";
    EXPECT_GE(*measured, 10) << "the frames of that second, the slow one among them";
}

TEST_F(Frame_Loop, MouseSetByTheProgramMovesThePointer)
{
    hge->Input_SetMousePos(300, 400);
    float x = 0, y = 0;
    hge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400);
    Run_Frames(5);
    hge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 300) << "the pointer's own motion reports the same place";
    EXPECT_EQ(y, 400);
    int pointer_x = 0, pointer_y = 0, window_x = 0, window_y = 0;
    SDL_GetGlobalMouseState(&pointer_x, &pointer_y);
    SDL_GetWindowPosition(engine->Window(), &window_x, &window_y);
    EXPECT_EQ(pointer_x - window_x, 300);
    EXPECT_EQ(pointer_y - window_y, 400);
}

// A program that keeps the pointer where the frame read it must not undo the player's move made
// in between: the click that follows the move belongs to the new place.
TEST_F(Frame_Loop, SettingThePointerWhereTheFrameReadItLeavesALaterMoveAlone)
{
    hge->Input_SetMousePos(300, 400);
    Run_Frames(settle_frames);
    int window_x = 0, window_y = 0;
    SDL_GetWindowPosition(engine->Window(), &window_x, &window_y);
    Run_Frames(1, [&](int) {
        float x = 0, y = 0;
        hge->Input_GetMousePos(&x, &y);
        SDL_WarpMouseGlobal(window_x + 100, window_y + 120);
        hge->Input_SetMousePos(x, y);
    });
    int pointer_x = 0, pointer_y = 0;
    SDL_GetGlobalMouseState(&pointer_x, &pointer_y);
    EXPECT_EQ(pointer_x - window_x, 100);
    EXPECT_EQ(pointer_y - window_y, 120);

    float x = 0, y = 0;
    for (int frame = 0; frame < 1000 && !(x == 100 && y == 120); ++frame) {
        Run_Frames(1);
        hge->Input_GetMousePos(&x, &y);
    }
    EXPECT_EQ(x, 100) << "the frames read the player's move";
    EXPECT_EQ(y, 120);
}

TEST_F(Frame_Loop, StartNeedsAFrameCallback)
{
    hge->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    EXPECT_FALSE(hge->System_Start());
}

} // namespace
