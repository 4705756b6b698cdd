// Runs the whole shell under the headless engine: a generated data folder, an empty
// application-data folder, an engine that also records channel and window-mode calls, and the
// fake game object.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless/headless.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

// One call the shell made on a channel or on the window mode.
struct Engine_Call
{
    enum Kind
    {
        PAUSE,
        RESUME,
        SET_VOLUME,
        PAUSE_ALL,
        RESUME_ALL,
        SET_WINDOWED,
    } kind;
    HCHANNEL channel = 0;
    int value = 0; // the volume, or the windowed flag
    int frame = -1;
};

class Recording_Engine : public Headless_Engine
{
public:
    using Headless_Engine::System_SetState;

    void System_SetState(hgeBoolState state, bool value) override;
    void Channel_Pause(HCHANNEL channel) override;
    void Channel_Resume(HCHANNEL channel) override;
    void Channel_SetVolume(HCHANNEL channel, int volume) override;
    void Channel_PauseAll() override;
    void Channel_ResumeAll() override;
    void Input_SetMousePos(float x, float y) override;

    // The calls of one kind (and channel, when not 0).
    std::vector<Engine_Call> Calls(Engine_Call::Kind kind, HCHANNEL channel = 0) const;

    std::vector<Engine_Call> calls;
    std::vector<std::pair<float, float>> pointer_moves; // every place the program moved the pointer to
};

class Shell_Run_Test : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The path of a file in the user folder.
    std::string User_File(const std::string& name) const;
    // Writes a user file before the program makes the folder's defaults.
    void Write_User_File(const std::string& name, const std::string& content) const;
    std::string Read_User_File(const std::string& name) const;

    // Clicks through the four logos in frames 0 to 3; the menu shows from frame 3.
    void Skip_Logos();
    // Clicks Play in the given frame (the menu must show).
    void Click_Play(int frame);
    // Runs the program for the given number of frames.
    void Run(int frames);

    // The stream plays of a sound file, in order.
    std::vector<Sound_Call> Stream_Plays(const std::string& name) const;
    // The first frame at or after from in which a full-screen textured quad (a video picture) was
    // drawn, or -1.
    int First_Video_Frame(int from) const;

    Environment_Guard guard{{"APPDATA", "XDG_STATE_HOME"}};
    Temp_Folder data, app_data, state;
    std::string title;
    std::string saved_root;
    Engine_Counts baseline;
    Recording_Engine* engine = nullptr;
};
