/*
 * Recording_Engine wraps the headless engine: each overridden channel, window-mode and pointer
 * call is appended, with the current frame, to a public list and then passed on unchanged.
 * Shell_Run_Test's SetUp writes the data folder and points the asset root and the APPDATA and
 * XDG_STATE_HOME variables at temporary folders. It then acquires the live engine, which must be a
 * Recording_Engine. TearDown releases the engine, restores the asset root and checks that the live
 * engine object counts are back to what they were before the test. The helpers script clicks into
 * chosen frames, run the program up to a frame limit, and search the recorded sounds and presented
 * frames.
 */
#include "tests/shell/shell_run.h"

#include "platform/files.h"
#include "shell/entry.h"
#include "tests/shell/fake_game.h"
#include "tests/shell/shell_data.h"

void Recording_Engine::System_SetState(hgeBoolState state, bool value)
{
    // Only the windowed flag is recorded; every other state goes straight through.
    if (state == HGE_WINDOWED) calls.push_back({Engine_Call::SET_WINDOWED, 0, value, Frame()});
    Headless_Engine::System_SetState(state, value);
}

void Recording_Engine::Channel_Pause(HCHANNEL channel)
{
    calls.push_back({Engine_Call::PAUSE, channel, 0, Frame()});
    Headless_Engine::Channel_Pause(channel);
}

void Recording_Engine::Channel_Resume(HCHANNEL channel)
{
    calls.push_back({Engine_Call::RESUME, channel, 0, Frame()});
    Headless_Engine::Channel_Resume(channel);
}

void Recording_Engine::Channel_SetVolume(HCHANNEL channel, int volume)
{
    calls.push_back({Engine_Call::SET_VOLUME, channel, volume, Frame()});
    Headless_Engine::Channel_SetVolume(channel, volume);
}

void Recording_Engine::Channel_PauseAll()
{
    calls.push_back({Engine_Call::PAUSE_ALL, 0, 0, Frame()});
    Headless_Engine::Channel_PauseAll();
}

void Recording_Engine::Channel_ResumeAll()
{
    calls.push_back({Engine_Call::RESUME_ALL, 0, 0, Frame()});
    Headless_Engine::Channel_ResumeAll();
}

void Recording_Engine::Input_SetMousePos(float x, float y)
{
    pointer_moves.push_back({x, y});
    Headless_Engine::Input_SetMousePos(x, y);
}

std::vector<Engine_Call> Recording_Engine::Calls(Engine_Call::Kind kind, HCHANNEL channel) const
{
    std::vector<Engine_Call> found;
    for (const Engine_Call& call : calls)
        if (call.kind == kind && (channel == 0 || call.channel == channel)) found.push_back(call);
    return found;
}

void Shell_Run_Test::SetUp()
{
    // Counts are taken before anything is created so TearDown can require the same numbers
    // afterwards.
    baseline = headless::Live_Counts();
    title = "Ashfern test " + data.Path();
    Write_Shell_Data(data, title);
    saved_root = Asset_Root();
    Set_Asset_Root(data.Path());
    setenv("APPDATA", app_data.Path().c_str(), 1);
    setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
    Reset_Fake_Game();

    // When the acquired engine is not a Recording_Engine, it is released again before the
    // assertion ends SetUp, leaving engine null so TearDown releases nothing.
    Engine_Base* live = Engine_Base::Acquire([]() -> Engine_Base* { return new Recording_Engine; });
    engine = dynamic_cast<Recording_Engine*>(live);
    if (!engine) live->Release();
    ASSERT_NE(engine, nullptr) << "another engine is still alive";
    // 2000 is above the 1529 frames of the longest run in the flow tests.
    engine->Set_Presented_Cap(2000);
}

void Shell_Run_Test::TearDown()
{
    if (engine) engine->Release();
    Set_Asset_Root(saved_root);
    Reset_Fake_Game();
    EXPECT_EQ(headless::Live_Counts(), baseline);
}

std::string Shell_Run_Test::User_File(const std::string& name) const
{
    return Test_User_Folder(app_data.Path()) + "/" + name;
}

void Shell_Run_Test::Write_User_File(const std::string& name, const std::string& content) const
{
    Make_Parent_Folders(User_File(name));
    // Being an ASSERT in a void helper, a failed write ends only this helper, not the calling
    // test.
    ASSERT_TRUE(Write_File_Atomically(User_File(name), content));
}

std::string Shell_Run_Test::Read_User_File(const std::string& name) const
{
    std::string content;
    // A missing file reads as the text "(missing)", so comparisons with expected contents fail
    // with a readable value.
    if (!Read_Whole_File(User_File(name), &content)) return "(missing)";
    return content;
}

void Shell_Run_Test::Skip_Logos()
{
    // One click in each of frames 0 to 3 ends each of the four logos in turn.
    for (int frame = 0; frame < 4; ++frame) engine->Script_Frame(frame, Click_At(10, 10));
}

void Shell_Run_Test::Click_Play(int frame)
{
    engine->Script_Frame(frame, Click_At(700, 720));
}

void Shell_Run_Test::Run(int frames)
{
    engine->Set_Frame_Limit(frames);
    // Every run is expected to end with exit code 0.
    EXPECT_EQ(Run_Program(), 0);
}

std::vector<Sound_Call> Shell_Run_Test::Stream_Plays(const std::string& name) const
{
    std::vector<Sound_Call> plays;
    for (const Sound_Call& call : engine->Sound_Calls())
        if (call.kind == Sound_Call::STREAM && call.name == name) plays.push_back(call);
    return plays;
}

int Shell_Run_Test::First_Video_Frame(int from) const
{
    for (const Presented_Frame& presented : engine->Presented()) {
        if (presented.frame < from) continue;
        for (const Drawn& drawn : presented.drawn) {
            const hgeQuad& quad = drawn.quad;
            // Only a textured quad from (0, 0) to (1024, 768) counts, so untextured full-screen
            // quads such as the menu's fade do not match.
            if (drawn.kind == Drawn::QUAD && quad.tex != 0 && quad.v[0].x == 0 && quad.v[0].y == 0 &&
                quad.v[2].x == 1024 && quad.v[2].y == 768)
                return presented.frame;
        }
    }
    return -1;
}
