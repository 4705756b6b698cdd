// The real program entry on a freshly generated sample data set, with a user folder of its own,
// under the headless engine: the fixture of the whole-program tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/e2e/program_script.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tests/fixtures/temp_folder.h"

class Program_Run_Test : public testing::Test
{
protected:
    // The four logos are clicked away in the first frames.
    void SetUp() override
    {
        baseline = headless::Live_Counts();
        ASSERT_TRUE(Make_Test_Sample_Data(data.Path()));
        ASSERT_TRUE(Use_Own_Title(data.Path()));
        saved_root = Asset_Root();
        Set_Asset_Root(data.Path());
        setenv("APPDATA", app_data.Path().c_str(), 1);
        setenv("XDG_STATE_HOME", state.Path().c_str(), 1);
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        ASSERT_NE(engine, nullptr);
        Script_Logo_Clicks(*engine);
    }

    void TearDown() override
    {
        if (hge) hge->Release();
        Set_Asset_Root(saved_root);
        EXPECT_EQ(headless::Live_Counts(), baseline);
    }

    // A file of the sample set's user folder, or "(missing)".
    std::string User_File(const std::string& name) const
    {
        std::string content;
        if (!Read_Whole_File(app_data.Path("Ashfern/Sample data/" + name), &content)) return "(missing)";
        return content;
    }

    void Script_New_Player_And_Play(int play_frame) { ::Script_New_Player_And_Play(*engine, play_frame); }

    Environment_Guard guard{{"APPDATA", "XDG_STATE_HOME"}};
    Temp_Folder data, app_data, state;
    std::string saved_root;
    Engine_Counts baseline;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};
