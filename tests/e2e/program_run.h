// The real program entry on a freshly generated sample data set, with a user folder of its own,
// under the headless engine: the fixture of the whole-program tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tests/fixtures/temp_folder.h"

// Points of the logos, the menu and its dialogs that a player clicks.
const Frame_Input Logo_Click = Click_At(10, 10);
const Frame_Input Profile_Button = Click_At(212, 750);
const Frame_Input New_Profile = Click_At(352, 504);
const Frame_Input Create_Profile = Click_At(392, 504);
const Frame_Input Close_Profiles = Click_At(672, 504);
const Frame_Input Play = Click_At(700, 720);
const Frame_Input Exit = Click_At(535, 725);
const Frame_Input Leave = Click_At(392, 504);

class Program_Run_Test : public testing::Test
{
protected:
    // The four logos are clicked away in the first frames.
    void SetUp() override
    {
        baseline = headless::Live_Counts();
        ASSERT_TRUE(Make_Test_Sample_Data(data.Path()));
        Use_Own_Title();
        saved_root = Asset_Root();
        Set_Asset_Root(data.Path());
        setenv("APPDATA", app_data.Path().c_str(), 1);
        setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        ASSERT_NE(engine, nullptr);
        for (int frame = 0; frame < 4; ++frame) engine->Script_Frame(frame, Logo_Click);
    }

    void TearDown() override
    {
        if (hge) hge->Release();
        Set_Asset_Root(saved_root);
        EXPECT_EQ(headless::Live_Counts(), baseline);
    }

    // The window title keys the single-instance lock: each run gets its own, so that runs side by
    // side (and a game the developer has open) do not meet.
    void Use_Own_Title()
    {
        const std::string path = data.Path("data/ALL_TEXT.txt");
        std::string text;
        ASSERT_TRUE(Read_Whole_File(path, &text));
        const size_t start = text.find("<40>");
        ASSERT_NE(start, std::string::npos);
        text.replace(start + 4, text.find('\n', start) - start - 4, "Ashfern run " + data.Path());
        ASSERT_TRUE(Write_File_Atomically(path, text));
    }

    // A file of the sample set's user folder, or "(missing)".
    std::string User_File(const std::string& name) const
    {
        std::string content;
        if (!Read_Whole_File(app_data.Path("Ashfern/Sample data/" + name), &content)) return "(missing)";
        return content;
    }

    // Scripts a new player "Ann" in the second profile slot, then Play.
    void Script_New_Player_And_Play(int play_frame)
    {
        engine->Script_Frame(10, Profile_Button);
        engine->Script_Frame(12, New_Profile);
        engine->Script_Frame(14, Typed(u'A'));
        engine->Script_Frame(15, Typed(u'n'));
        engine->Script_Frame(16, Typed(u'n'));
        engine->Script_Frame(18, Create_Profile);
        engine->Script_Frame(20, Close_Profiles);
        engine->Script_Frame(play_frame, Play);
    }

    Environment_Guard guard{{"APPDATA", "XDG_STATE_HOME"}};
    Temp_Folder data, app_data, state;
    std::string saved_root;
    Engine_Counts baseline;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};
