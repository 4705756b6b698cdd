// The program as a player meets it: the real entry on the sample data set, driven by scripted
// clicks and typing, checked by what it drew, played and saved.
#include "tests/e2e/program_run.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "tests/fixtures/unwritable_file.h"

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

// Before Leave is clicked, the settings file is made to name another profile as the current one: the
// file the test finds afterwards was written as the program left. (That the close's own save is made,
// after Leave's, shows in the test below, where only the close can tell of a save that failed.)
TEST_F(Program_Test, TheExitDialogEndsTheProgramAndSavesTheSettings)
{
    const std::string settings = app_data.Path("Ashfern/Sample data/ini_f.txt");
    engine->Set_Frame_Hook([&](int frame) {
        std::string line;
        if (frame == 11 && Read_Whole_File(settings, &line) && line.compare(0, 5, "<pr>0") == 0)
            Write_File_Atomically(settings, "<pr>5" + line.substr(5));
    });
    engine->Script_Frame(10, Exit);
    engine->Script_Frame(12, Leave);

    EXPECT_EQ(Run_Program(), 0);

    EXPECT_EQ(engine->Frames_Run(), 13);
    EXPECT_EQ(User_File("ini_f.txt").substr(0, 5), "<pr>0");
    EXPECT_TRUE(engine->Message_Boxes().empty());
}

// Leave saves the settings, and the close it asks for saves them again as the program ends: when
// neither can be written, the player is told once, as by a program that ends, and the status says so.
TEST_F(Program_Test, LeavingWithSettingsThatCannotBeSavedIsToldOnceAndFails)
{
    const std::string settings = app_data.Path("Ashfern/Sample data/ini_f.txt");
    std::unique_ptr<Unwritable_File> unwritable;
    engine->Set_Frame_Hook([&](int frame) {
        if (frame == 8) unwritable = std::make_unique<Unwritable_File>(settings);
    });
    engine->Script_Frame(10, Exit);
    engine->Script_Frame(12, Leave);

    const int status = Run_Program();
    if (!unwritable->Made()) GTEST_SKIP() << "no immutable files on this file system";

    EXPECT_EQ(status, 1);
    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    const std::string& box = engine->Message_Boxes()[0].text;
    EXPECT_EQ(box.find("The game is ending, but it could not save everything.\nYour settings could not be saved in"),
              0u)
        << box;
    EXPECT_EQ(box.find("ini_f.txt"), box.rfind("ini_f.txt")) << "the file is named once: " << box;
    EXPECT_EQ(box.find("Play goes on"), std::string::npos) << box;
    const std::string logged = "Warning: The game is ending, but it could not save everything. Your settings could not "
                               "be saved in " +
                               settings + " (";
    EXPECT_EQ(std::count_if(engine->Log_Lines().begin(), engine->Log_Lines().end(),
                            [&](const std::string& line) { return line.compare(0, logged.size(), logged) == 0; }),
              1);
}

// A profile file that cannot be read (here a folder in its place): chapter 1 plays, and the save the
// close makes fails. The program says so in words for a program that ends, and its status says so too.
TEST_F(Program_Test, AnUnreadableProfilePlaysChapterOneAndItsLostSaveAtTheCloseIsTold)
{
    const std::string profile = app_data.Make_Folder("Ashfern/Sample data/profile_01.txt");
    engine->Script_Frame(10, Play);
    // The music's third step in the hall's options panel, which only the close saves.
    for (const auto& [frame, x, y] : {std::tuple{120, 964, 748}, {130, 521, 340}, {140, 392, 504}}) {
        engine->Script_Frame(frame - 1, Mouse_At(x, y));
        engine->Script_Frame(frame, Click_At(x, y));
    }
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
    const std::string unread = "Warning: The game cannot read the player's profile file " + profile +
                               " (Is a directory). This chapter starts afresh.";
    EXPECT_NE(std::find(engine->Log_Lines().begin(), engine->Log_Lines().end(), unread), engine->Log_Lines().end())
        << "the box shown at the chapter's start is in the log too";
    EXPECT_NE(User_File("ini_f.txt").find("<ms0>3<"), std::string::npos)
        << "the settings are saved all the same: " << User_File("ini_f.txt");
}

} // namespace
