// The program as a player meets it: the real entry on the sample data set, driven by scripted
// clicks and typing, checked by what it drew, played and saved.
#include "tests/e2e/program_run.h"

#include <algorithm>

namespace {

class Program_Test : public Program_Run_Test
{
protected:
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
};

TEST_F(Program_Test, ANewPlayerNamesAProfileWatchesTheIntroAndStartsTheGame)
{
    Script_New_Player_And_Play(25);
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

// A profile file that cannot be read (here a folder in its place): chapter 1 plays, and the save the
// close makes fails. The program says so in words for a program that ends, and its status says so too.
TEST_F(Program_Test, AnUnreadableProfilePlaysChapterOneAndItsLostSaveAtTheCloseIsTold)
{
    const std::string profile = app_data.Make_Folder("Ashfern/Sample data/profile_01.txt");
    engine->Script_Frame(10, Play);
    Frame_Input close;
    close.close_request = true;
    engine->Script_Frame(200, close);

    EXPECT_EQ(Run_Program(), 1);

    EXPECT_EQ(engine->Frames_Run(), 200);
    std::vector<std::string> screens;
    for (const std::string& line : engine->Log_Lines())
        if (line.compare(0, 8, "Screen: ") == 0) screens.push_back(line.substr(8));
    EXPECT_EQ(screens.back(), "chapter 1");
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "chapter 2"), 0);
    ASSERT_FALSE(engine->Message_Boxes().empty());
    const std::string& last_box = engine->Message_Boxes().back().text;
    EXPECT_EQ(last_box.find("The game is ending, but it could not save everything.\nYour progress could not be saved"),
              0u)
        << last_box;
    EXPECT_EQ(last_box.find("Play goes on"), std::string::npos) << last_box;
    const std::string logged =
        "Warning: The game is ending, but it could not save everything. Your progress could not be "
        "saved in " +
        profile + " (Is a directory).";
    EXPECT_NE(std::find(engine->Log_Lines().begin(), engine->Log_Lines().end(), logged), engine->Log_Lines().end());
    EXPECT_EQ(User_File("ini_f.txt").substr(0, 5), "<pr>0") << "the settings are saved all the same";
}

} // namespace
