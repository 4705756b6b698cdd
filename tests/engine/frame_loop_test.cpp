/*
 * Tests the headless engine's frame loop: the scripted input each frame reads, the order of
 * callbacks, when a run ends, the timer readings, and the frames that scene pairs present. The
 * callbacks are plain functions, so they record into the shared `seen`. Frame_Loop's SetUp resets
 * `seen` and registers these callbacks before System_Initiate; a test swaps in others with
 * System_SetState before System_Start. Engine settings such as the script and frame limit carry
 * over when a test starts a second run after resetting `seen`.
 */
#include "tests/engine/engine_test.h"

#include "platform/window.h"

#include <string>
#include <vector>

namespace {

// What the callbacks saw; callbacks are plain functions, so they report here.
struct Seen
{
    // Each frame reads the key three times, so each inner vector holds three reads, and a test can
    // check that a key reads the same in every call of one frame.
    std::vector<std::vector<int>> keys; // per frame, every read of Input_GetKey
    std::vector<float> deltas;
    std::vector<int> fps;
    std::vector<std::pair<float, float>> mouse;
    std::vector<std::string> calls;
    // Frame counts start at 0, so the default of -1 never matches, and the run then ends only
    // through the script, the limit or a close.
    int end_at_frame = -1;
    // Exit returns this: false refuses a close request and the loop goes on.
    bool allow_close = true;
    int frame_count = 0;
};
// A single global, because the callbacks are function pointers with no context; it is reset in
// SetUp and between the runs of a test.
Seen seen;

bool Frame_Reading_Input()
{
    std::vector<int> reads;
    for (int i = 0; i < 3; ++i) reads.push_back(Headless()->Input_GetKey());
    seen.keys.push_back(reads);
    seen.deltas.push_back(Headless()->Timer_GetDelta());
    seen.fps.push_back(Headless()->Timer_GetFPS());
    float x = 0, y = 0;
    Headless()->Input_GetMousePos(&x, &y);
    seen.mouse.push_back({x, y});
    seen.calls.push_back("frame");
    // The post-increment compares the count before this frame, so with end_at_frame 2 the third
    // frame returns true and ends the run.
    return seen.frame_count++ == seen.end_at_frame;
}

bool Render()
{
    seen.calls.push_back("render");
    return false;
}

bool Focus_Lost()
{
    seen.calls.push_back("focus lost");
    return false;
}

bool Focus_Gained()
{
    seen.calls.push_back("focus gained");
    return false;
}

bool Exit()
{
    seen.calls.push_back("exit");
    return seen.allow_close;
}

class Frame_Loop : public Engine_Test
{
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        // Reset after the base SetUp, so records from an earlier test never leak in.
        seen = Seen();
        hge->System_SetState(HGE_FRAMEFUNC, Frame_Reading_Input);
        hge->System_SetState(HGE_RENDERFUNC, Render);
        hge->System_SetState(HGE_FOCUSLOSTFUNC, Focus_Lost);
        hge->System_SetState(HGE_FOCUSGAINFUNC, Focus_Gained);
        hge->System_SetState(HGE_EXITFUNC, Exit);
        // Initiate comes after the callbacks are set; StartNeedsInitiateAndAFrameCallback shows
        // that Start fails without it.
        ASSERT_TRUE(hge->System_Initiate());
    }

    void TearDown() override
    {
        // Shut down before the base TearDown releases hge, which then expects Headless() to be
        // null.
        hge->System_Shutdown();
        Engine_Test::TearDown();
    }
};

TEST_F(Frame_Loop, ClickOfOneFrameReadsTheSameInEveryCallAndIsGoneTheNextFrame)
{
    engine->Set_Frame_Limit(300);
    // Only frame 10 of the 300 carries the click, so all three reads of frame 10 give HGEK_LBUTTON
    // and every other frame reads 0; unscripted frames have a delta of 0.01.
    engine->Script_Frame(10, Click_At(200, 300));
    ASSERT_TRUE(hge->System_Start());

    ASSERT_EQ(seen.keys.size(), 300u);
    EXPECT_EQ(engine->Frames_Run(), 300);
    for (size_t frame = 0; frame < seen.keys.size(); ++frame)
        for (int key : seen.keys[frame]) EXPECT_EQ(key, frame == 10 ? HGEK_LBUTTON : 0) << "frame " << frame;
    for (float delta : seen.deltas) EXPECT_EQ(delta, 0.01f);
    EXPECT_EQ(hge->Input_GetKey(), 0) << "no key outside the loop";
}

TEST_F(Frame_Loop, MouseStaysWhereItWasUntilAFrameMovesIt)
{
    // Five frames and no limit: Mouse_At puts the mouse at (5, 6), the plain frame and the key
    // press leave it there, and the click moves it to (7, 8), where the last frame keeps it.
    engine->Set_Script({Mouse_At(5, 6), Frame_Input(), Key_Press(HGEK_ESCAPE), Click_At(7, 8), Frame_Input()});
    hge->System_Start();

    std::vector<std::pair<float, float>> expected = {{5, 6}, {5, 6}, {5, 6}, {7, 8}, {7, 8}};
    EXPECT_EQ(seen.mouse, expected);
    hge->Input_SetMousePos(40, 50);
    float x = 0, y = 0;
    hge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 50);
}

TEST_F(Frame_Loop, TypedCharacterComesWithAKey)
{
    engine->Set_Script({Typed(u'a'), Typed(u'\u00e9')});
    std::vector<int> keys, chars;
    std::vector<char16_t> wide;
    // Static, because only a lambda without captures converts to the callback function pointer.
    static std::vector<int>* keys_seen;
    static std::vector<int>* chars_seen;
    static std::vector<char16_t>* wide_seen;
    keys_seen = &keys;
    chars_seen = &chars;
    wide_seen = &wide;
    hge->System_SetState(HGE_FRAMEFUNC, []() {
        keys_seen->push_back(Headless()->Input_GetKey());
        chars_seen->push_back(Headless()->Input_GetChar());
        wide_seen->push_back(Headless()->Input_GetCharW());
        return false;
    });
    hge->System_Start();

    // The accented character gives 0 from Input_GetChar but the full character from
    // Input_GetCharW.
    EXPECT_EQ(keys, (std::vector<int>{'A', 0xE5}));
    EXPECT_EQ(chars, (std::vector<int>{'a', 0}));
    EXPECT_EQ(wide, (std::vector<char16_t>{u'a', u'\u00e9'}));
}

TEST_F(Frame_Loop, EndsWhenTheFrameCallbackSaysSoWithoutRenderingThatFrame)
{
    seen.end_at_frame = 2;
    hge->System_Start();
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"frame", "render", "frame", "render", "frame"}));
    EXPECT_EQ(engine->Frames_Run(), 3);
}

TEST_F(Frame_Loop, EndsAfterTheScriptWhenNoLimitIsSetAndAtTheLimitOtherwise)
{
    // Four default inputs with no limit make four frames; the second run keeps this script and
    // adds a limit of 7.
    engine->Set_Script(std::vector<Frame_Input>(4));
    hge->System_Start();
    EXPECT_EQ(seen.keys.size(), 4u);

    seen = Seen();
    engine->Set_Frame_Limit(7);
    hge->System_Start();
    EXPECT_EQ(seen.keys.size(), 7u) << "the limit runs past the end of the script";
}

TEST_F(Frame_Loop, TheFrameHookRunsFirstInEveryFrameWithItsInput)
{
    // The empty input at frame 2 makes the script three frames long; the hook gets the frame index
    // and already sees that frame's input.
    engine->Script_Frame(1, Key_Press(HGEK_ESCAPE));
    engine->Script_Frame(2, Frame_Input());
    std::vector<std::pair<int, int>> hooked;
    engine->Set_Frame_Hook([&](int frame) {
        hooked.push_back({frame, hge->Input_GetKey()});
        seen.calls.push_back("hook");
    });
    hge->System_Start();
    EXPECT_EQ(hooked, (std::vector<std::pair<int, int>>{{0, 0}, {1, HGEK_ESCAPE}, {2, 0}}));
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"hook", "frame", "render", "hook", "frame", "render", "hook",
                                                    "frame", "render"}));
}

TEST_F(Frame_Loop, FocusCallbacksRunBeforeTheFrame)
{
    Frame_Input lost, gained;
    lost.focus_lost = true;
    gained.focus_gained = true;
    engine->Set_Script({lost, gained});
    hge->System_Start();
    EXPECT_EQ(seen.calls,
              (std::vector<std::string>{"focus lost", "frame", "render", "focus gained", "frame", "render"}));
}

TEST_F(Frame_Loop, RefusedCloseGoesOnAndAllowedCloseEndsBeforeTheFrame)
{
    Frame_Input close;
    close.close_request = true;
    engine->Set_Frame_Limit(10);
    // Closes are requested at frames 1 and 3; refused, calls[2] is the exit after frame 0's frame
    // and render, and frame 1's frame still runs.
    engine->Script_Frame(1, close);
    engine->Script_Frame(3, close);
    seen.allow_close = false;
    hge->System_Start();
    EXPECT_EQ(seen.keys.size(), 10u);
    EXPECT_EQ(seen.calls[2], "exit");
    EXPECT_EQ(seen.calls[3], "frame");

    seen = Seen();
    // With allow_close back to true, the close at frame 1 ends the run before that frame, so one
    // frame ran.
    hge->System_Start();
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"frame", "render", "exit"}));
    EXPECT_EQ(engine->Frames_Run(), 1);
}

TEST_F(Frame_Loop, ClosingTheWindowRunsTheExitCallbackAtTheNextFrame)
{
    static HGE* engine_of_frame;
    engine_of_frame = hge;
    hge->System_SetState(HGE_FRAMEFUNC, []() {
        Platform_Close_Window(engine_of_frame->System_GetState(HGE_HWND));
        return false;
    });
    // With rendering off and the frame callback replaced, `seen.calls` records only the exit.
    hge->System_SetState(HGE_RENDERFUNC, static_cast<hgeCallback>(nullptr));
    engine->Set_Frame_Limit(10);
    hge->System_Start();
    // Frame 0 closes the window, and the exit callback at the start of frame 1 ends the run, so
    // one frame is counted.
    EXPECT_EQ(engine->Frames_Run(), 1);
    EXPECT_EQ(engine->Close_Requests(), 1);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"exit"}));

    // Asked for in the run's last frame, the close is still served, as the window's next frame would.
    seen = Seen();
    // Limit 1: the close asked for in frame 0 is still served after that frame.
    engine->Set_Frame_Limit(1);
    hge->System_Start();
    EXPECT_EQ(engine->Frames_Run(), 1);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"exit"}));
}

TEST_F(Frame_Loop, FpsIsZeroForTheScriptedFirstFramesThenHundred)
{
    engine->Set_Frame_Limit(4);
    hge->System_Start();
    EXPECT_EQ(seen.fps, (std::vector<int>{100, 100, 100, 100}));

    seen = Seen();
    // The first two frames report 0 fps, the later ones 100, matching the default delta of 0.01.
    engine->Set_Fps_Zero_Frames(2);
    hge->System_Start();
    EXPECT_EQ(seen.fps, (std::vector<int>{0, 0, 100, 100}));
}

TEST_F(Frame_Loop, AScriptedFrameHasItsOwnFrameTimeAndFpsReading)
{
    engine->Set_Fps_Zero_Frames(1);
    // Timed sets a frame's delta and fps: an fps of -1 reads as 100, a delta of 0 reads as 0.01
    // while its fps of 0 stays 0, and frame 0 reads fps 0 from the zero-fps setting.
    engine->Set_Script({Frame_Input(), Timed(Click_At(1, 2), 0.15f, 7), Timed(Frame_Input(), 0.004f, 250),
                        Timed(Frame_Input(), 0.2f, -1), Timed(Frame_Input(), 0, 0), Frame_Input()});
    hge->System_Start();

    EXPECT_EQ(seen.deltas, (std::vector<float>{0.01f, 0.15f, 0.004f, 0.2f, 0.01f, 0.01f}));
    EXPECT_EQ(seen.fps, (std::vector<int>{0, 7, 250, 100, 0, 100}));
    EXPECT_EQ(seen.keys[1][0], HGEK_LBUTTON) << "the rest of the input stays";

    // Set_Current_Input also sets the timer readings outside the loop.
    engine->Set_Current_Input(Timed(Frame_Input(), 0.1f, 10));
    EXPECT_EQ(hge->Timer_GetDelta(), 0.1f);
    EXPECT_EQ(hge->Timer_GetFPS(), 10);
}

TEST_F(Frame_Loop, StartNeedsInitiateAndAFrameCallback)
{
    // Without a frame callback Start fails; after Shutdown it fails even with one, and no frame
    // runs.
    hge->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    EXPECT_FALSE(hge->System_Start());
    hge->System_Shutdown();
    hge->System_SetState(HGE_FRAMEFUNC, Frame_Reading_Input);
    EXPECT_FALSE(hge->System_Start());
    EXPECT_TRUE(seen.keys.empty());
    ASSERT_TRUE(hge->System_Initiate());
}

TEST_F(Frame_Loop, SetCurrentInputServesFrameCodeCalledWithoutTheLoop)
{
    // Input is served here without System_Start.
    engine->Set_Current_Input(Click_At(3, 4));
    EXPECT_EQ(hge->Input_GetKey(), HGEK_LBUTTON);
    float x = 0, y = 0;
    hge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
}

// ---- Presented frames

bool Draw_Two_Scenes()
{
    // Each BeginScene/EndScene pair presents a frame: the first holds only the clear, the second
    // the quad and then the line.
    HGE* hge = Headless();
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFF000000);
    hge->Gfx_EndScene();
    hge->Gfx_BeginScene();
    hgeQuad quad = {};
    quad.tex = 7;
    quad.blend = BLEND_DEFAULT;
    quad.v[2].x = 50;
    hge->Gfx_RenderQuad(&quad);
    hge->Gfx_RenderLine(1, 2, 3, 4, 0xFF00FF00);
    hge->Gfx_EndScene();
    return false;
}

bool Draw_One_Scene()
{
    HGE* hge = Headless();
    hge->Gfx_BeginScene();
    // The clear colour is the frame index, so a presented entry shows which frame drew it.
    hge->Gfx_Clear(uint32_t(Headless()->Frame()));
    hge->Gfx_EndScene();
    return false;
}

TEST_F(Frame_Loop, EachScenePairIsOnePresentedFrameAlsoInsideTheFrameCallback)
{
    hge->System_SetState(HGE_FRAMEFUNC, Draw_Two_Scenes);
    hge->System_SetState(HGE_RENDERFUNC, Draw_One_Scene);
    engine->Set_Frame_Limit(2);
    hge->System_Start();

    const auto& presented = engine->Presented();
    // Two frames, each with two scenes from the frame callback and one from render, make 6; entry
    // 5 is frame 1's render scene, with colour 1.
    ASSERT_EQ(presented.size(), 6u);
    EXPECT_EQ(presented[0].frame, 0);
    EXPECT_EQ(presented[2].frame, 0);
    EXPECT_EQ(presented[3].frame, 1);
    EXPECT_EQ(presented[5].index, 5);
    ASSERT_EQ(presented[1].drawn.size(), 2u);
    EXPECT_EQ(presented[1].drawn[0].kind, Drawn::QUAD);
    EXPECT_EQ(presented[1].drawn[0].quad.tex, 7u);
    EXPECT_EQ(presented[1].drawn[0].quad.v[2].x, 50);
    EXPECT_EQ(presented[1].drawn[1].kind, Drawn::LINE);
    EXPECT_EQ(presented[1].drawn[1].x2, 3);
    EXPECT_EQ(presented[1].drawn[1].color, 0xFF00FF00u);
    EXPECT_EQ(presented[0].drawn[0].kind, Drawn::CLEAR);
    EXPECT_EQ(presented[5].drawn[0].color, 1u);
}

TEST_F(Frame_Loop, OnlyTheNewestFramesUpToTheCapAreKept)
{
    hge->System_SetState(HGE_FRAMEFUNC, Draw_One_Scene);
    hge->System_SetState(HGE_RENDERFUNC, static_cast<hgeCallback>(nullptr));
    // Of 10 frames a cap of 3 keeps frames 7 to 9, while Presented_Count still counts all 10.
    engine->Set_Presented_Cap(3);
    engine->Set_Frame_Limit(10);
    hge->System_Start();
    ASSERT_EQ(engine->Presented().size(), 3u);
    EXPECT_EQ(engine->Presented().front().frame, 7);
    EXPECT_EQ(engine->Presented().back().frame, 9);
    EXPECT_EQ(engine->Presented_Count(), 10);
}

TEST_F(Frame_Loop, DrawingOutsideAScenePresentsNothing)
{
    // Drawing and EndScene outside a scene present nothing; a scene begun outside the loop is
    // recorded with frame -1.
    hge->Gfx_Clear(0);
    hge->Gfx_RenderLine(0, 0, 1, 1);
    hge->Gfx_EndScene();
    EXPECT_TRUE(engine->Presented().empty());
    EXPECT_TRUE(hge->Gfx_BeginScene());
    EXPECT_FALSE(hge->Gfx_BeginScene()) << "scenes do not nest";
    hge->Gfx_EndScene();
    EXPECT_EQ(engine->Presented().size(), 1u);
    EXPECT_EQ(engine->Presented()[0].frame, -1);
}

} // namespace
