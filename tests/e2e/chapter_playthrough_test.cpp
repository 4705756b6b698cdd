// Chapter 1's first location played through by a new player: the real entry on the sample data
// set, from the menu through the intro into the game, the location's stages driven by clicks.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/platform/environment_guard.h"
#include "tools/sample_data.h"

namespace {

// The menu, and the points of the first location that a player clicks.
const Frame_Input Logo_Click = Click_At(10, 10);
const Frame_Input Profile_Button = Click_At(212, 750);
const Frame_Input New_Profile = Click_At(352, 504);
const Frame_Input Create_Profile = Click_At(392, 504);
const Frame_Input Close_Profiles = Click_At(672, 504);
const Frame_Input Play = Click_At(700, 720);
const Frame_Input Dialogue_Continue = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Exit_To_Garden = Click_At(700, 300);
const Frame_Input Exit_To_Cellar = Click_At(60, 300);

// When each step is clicked: every fade (32 frames) and dialogue fade-in has ended by then.
const int ESCAPE_INTRO = 60;
const int FIRST_DIALOGUE = 150, CLICK_ZONE = 200;          // the automatic leave is black at about 232
const int SECOND_DIALOGUE = 330, EXIT_1 = 400, EXIT_2 = 500; // black at about 432 and 532

class Playthrough_Test : public testing::Test
{
protected:
    void SetUp() override
    {
        baseline = headless::Live_Counts();
        ASSERT_TRUE(Make_Sample_Data(data.Path()));
        Use_Own_Title();
        saved_root = Asset_Root();
        Set_Asset_Root(data.Path());
        setenv("APPDATA", app_data.Path().c_str(), 1);
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        ASSERT_NE(engine, nullptr);
        for (int frame = 0; frame < 4; ++frame) engine->Script_Frame(frame, Logo_Click);
        engine->Script_Frame(10, Profile_Button);
        engine->Script_Frame(12, New_Profile);
        engine->Script_Frame(14, Typed(u'A'));
        engine->Script_Frame(15, Typed(u'n'));
        engine->Script_Frame(16, Typed(u'n'));
        engine->Script_Frame(18, Create_Profile);
        engine->Script_Frame(20, Close_Profiles);
        engine->Script_Frame(25, Play);
        engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
    }

    void TearDown() override
    {
        if (hge) hge->Release();
        Set_Asset_Root(saved_root);
        EXPECT_EQ(headless::Live_Counts(), baseline);
    }

    // Each run gets its own window title, which keys the single-instance lock.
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

    // The run ends after the last scripted frame, without the save on exit, so the profile holds
    // what the last location fade saved.
    void Run_Until(int last_frame)
    {
        engine->Script_Frame(last_frame, Mouse_At(512, 384));
        EXPECT_EQ(Run_Program(), 0);
        EXPECT_EQ(engine->Frames_Run(), last_frame + 1);
    }

    std::string Profile() const
    {
        std::string content;
        if (!Read_Whole_File(app_data.Path("Ashfern/Sample data/profile_02.txt"), &content)) return "(missing)";
        return content;
    }

    Environment_Guard guard{{"APPDATA"}};
    Temp_Folder data, app_data;
    std::string saved_root;
    Engine_Counts baseline;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};

TEST_F(Playthrough_Test, TheAutomaticLeaveFadesTheHallOutSavesAtBlackAndFadesItBackIn)
{
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    Run_Until(CLICK_ZONE + 40);

    // Saved in the hall, with its script past the leave: the second dialogue is next.
    EXPECT_NE(Profile().find("<ns>0<nl>0<il0>3<il1>0<il2>0<il3>0"), std::string::npos) << Profile();
}

TEST_F(Playthrough_Test, TheHallsStagesLeadThroughItsExitIntoTheGarden)
{
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(EXIT_1, Exit_To_Garden);
    // The garden's own exit: leaving it saves the garden as the current location.
    engine->Script_Frame(EXIT_2, Exit_To_Cellar);
    Run_Until(EXIT_2 + 40);

    EXPECT_NE(Profile().find("<ns>0<nl>1<il0>4<il1>0<il2>0<il3>0"), std::string::npos) << Profile();
}

} // namespace
