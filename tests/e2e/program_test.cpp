// The program as a player meets it: the real entry on the sample data set, driven by scripted
// clicks and typing, checked by what it drew, played and saved.
#include "tests/e2e/program_run.h"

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

} // namespace
