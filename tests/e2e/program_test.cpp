// The program as a player meets it: the real entry on the sample data set, driven by scripted
// clicks and typing, checked by what it drew, played and saved.
#include <gtest/gtest.h>

#include <string>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "shell/entry.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/platform/environment_guard.h"
#include "tools/sample_data.h"

namespace {

// Points of the menu and its dialogs that a player clicks.
const Frame_Input Logo_Click = Click_At(10, 10);
const Frame_Input Profile_Button = Click_At(212, 750);
const Frame_Input New_Profile = Click_At(352, 504);
const Frame_Input Create_Profile = Click_At(392, 504);
const Frame_Input Close_Profiles = Click_At(672, 504);
const Frame_Input Play = Click_At(700, 720);
const Frame_Input Exit = Click_At(535, 725);
const Frame_Input Leave = Click_At(392, 504);

class Program_Test : public testing::Test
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

    std::string User_File(const std::string& name) const
    {
        std::string content;
        if (!Read_Whole_File(app_data.Path("Ashfern/Sample data/" + name), &content)) return "(missing)";
        return content;
    }

    bool Sound_Played(const std::string& name) const
    {
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == name) return true;
        return false;
    }

    // Whether any frame from the given one on drew a quad with the texture.
    bool Drawn_From(int frame, HTEXTURE texture) const
    {
        for (const Presented_Frame& presented : engine->Presented())
            if (presented.frame >= frame)
                for (const Drawn& drawn : presented.drawn)
                    if (drawn.kind == Drawn::QUAD && drawn.quad.tex == texture) return true;
        return false;
    }

    Environment_Guard guard{{"APPDATA"}};
    Temp_Folder data, app_data;
    std::string saved_root;
    Engine_Counts baseline;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};

TEST_F(Program_Test, ANewPlayerNamesAProfileWatchesTheIntroAndStartsTheGame)
{
    engine->Script_Frame(10, Profile_Button);
    engine->Script_Frame(12, New_Profile);
    engine->Script_Frame(14, Typed(u'A'));
    engine->Script_Frame(15, Typed(u'n'));
    engine->Script_Frame(16, Typed(u'n'));
    engine->Script_Frame(18, Create_Profile);
    engine->Script_Frame(20, Close_Profiles);
    engine->Script_Frame(25, Play);
    const int intro_start = 26, escape = 60;
    engine->Script_Frame(escape, Key_Press(HGEK_ESCAPE));
    Frame_Input close;
    close.close_request = true;
    engine->Script_Frame(80, close);

    EXPECT_EQ(Run_Program(), 0);

    EXPECT_EQ(engine->Frames_Run(), 80);
    EXPECT_EQ(User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
    EXPECT_EQ(User_File("profile_02.txt").substr(0, 9), "<nm>Ann<n");
    EXPECT_EQ(User_File("ini_f.txt").substr(0, 5), "<pr>1");
    EXPECT_TRUE(Sound_Played("sound/track00_menu.ogg"));
    EXPECT_TRUE(Sound_Played("sound/rolik1.ogg"));
    const HTEXTURE menu_picture = Shell().menu_picture_texture;
    EXPECT_TRUE(Drawn_From(4, menu_picture));
    EXPECT_TRUE(Drawn_From(intro_start, menu_picture)) << "the menu is drawn under the video";
    EXPECT_FALSE(Drawn_From(escape + 1, menu_picture)) << "the game draws its own frames";
}

TEST_F(Program_Test, TheExitDialogEndsTheProgram)
{
    engine->Script_Frame(10, Exit);
    engine->Script_Frame(12, Leave);

    EXPECT_EQ(Run_Program(), 0);

    EXPECT_EQ(engine->Frames_Run(), 13);
    EXPECT_EQ(User_File("ini_f.txt").substr(0, 5), "<pr>0");
}

}  // namespace
