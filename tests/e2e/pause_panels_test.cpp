// The options panel, the click messages and the diary in the hall of the sample chapter, played by a
// new player through the real entry.
#include "tests/e2e/program_run.h"

namespace {

const int ESCAPE_INTRO = 60;
// By then the hall has faded in.
const int IN_THE_HALL = 150;

const uint32_t CAPTION_BOX = 0xAF4B4B43;

class Pause_Panels_Run_Test : public Program_Run_Test
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Script_New_Player_And_Play(25);
        engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
    }

    // The panels test the mouse position of the frame before: the mouse arrives a frame early.
    void Script_Click(int frame, float x, float y)
    {
        engine->Script_Frame(frame - 1, Mouse_At(x, y));
        engine->Script_Frame(frame, Click_At(x, y));
    }

    // The window closes at the frame: the game and the settings are saved.
    void Run_And_Close(int frame)
    {
        Frame_Input close;
        close.close_request = true;
        engine->Script_Frame(frame, close);
        EXPECT_EQ(Run_Program(), 0);
    }

    // The frames, from the first on, that drew a quad from (x1, y1) to (x2, y2).
    std::vector<int> Frames_Drawing(int first, float x1, float y1, float x2, float y2) const
    {
        std::vector<int> frames;
        for (const Presented_Frame& presented : engine->Presented()) {
            if (presented.frame < first) continue;
            for (const Drawn& d : presented.drawn)
                if (d.kind == Drawn::QUAD && d.quad.v[0].x == x1 && d.quad.v[0].y == y1 && d.quad.v[2].x == x2 &&
                    d.quad.v[2].y == y2) {
                    frames.push_back(presented.frame);
                    break;
                }
        }
        return frames;
    }

    std::vector<int> Frames_With_Colour(int first, uint32_t colour) const
    {
        std::vector<int> frames;
        for (const Presented_Frame& presented : engine->Presented()) {
            if (presented.frame < first) continue;
            for (const Drawn& d : presented.drawn)
                if (d.kind == Drawn::QUAD && d.quad.v[0].col == colour) {
                    frames.push_back(presented.frame);
                    break;
                }
        }
        return frames;
    }
};

TEST_F(Pause_Panels_Run_Test, TheOptionsPanelSetsTheMusicVolumeAndBackReturnsToTheHall)
{
    const int open = IN_THE_HALL, music_step = open + 10, back = open + 20;
    Script_Click(open, 964, 748);
    Script_Click(music_step, 521, 340); // step 3
    Script_Click(back, 392, 504);
    Run_And_Close(back + 10);

    const std::vector<int> panel = Frames_Drawing(open - 5, 247, 199, 777, 569);
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(panel.front(), open);
    EXPECT_EQ(panel.back(), back - 1) << "Back closes the panel";
    EXPECT_NE(User_File("ini_f.txt").find("<ms1>3<"), std::string::npos) << User_File("ini_f.txt");
}

TEST_F(Pause_Panels_Run_Test, AClickOnAZoneOfTheHallShowsItsMessageOnTheBanner)
{
    const int click = IN_THE_HALL;
    engine->Script_Frame(click, Click_At(440, 300));
    Run_And_Close(click + 100);

    // The banner's first tile: 54 x 150 at the top left.
    const std::vector<int> banner = Frames_Drawing(click - 5, 0, 0, 54, 150);
    ASSERT_FALSE(banner.empty());
    EXPECT_EQ(banner.front(), click);
    EXPECT_EQ(banner.size(), 100u);
}

TEST_F(Pause_Panels_Run_Test, TheDiaryOpensAndReplaysTheFirstVideoToItsEnd)
{
    const int open = IN_THE_HALL, replay = open + 10;
    Script_Click(open, 961, 693);
    Script_Click(replay, 330, 520);
    Run_And_Close(replay + 400);

    // The picture of the first page: 400 x 290 about (334, 521).
    const std::vector<int> book = Frames_Drawing(open - 5, 134, 376, 534, 666);
    ASSERT_FALSE(book.empty());
    EXPECT_EQ(book.front(), open);
    bool sound = false;
    for (const Sound_Call& call : engine->Sound_Calls())
        sound = sound || (call.name == "sound/rolik1.ogg" && call.frame == replay);
    EXPECT_TRUE(sound) << "the video's sound starts with it";
    // The caption under the video, from the frame after the click to the end of the two seconds.
    const std::vector<int> captioned = Frames_With_Colour(replay, CAPTION_BOX);
    ASSERT_FALSE(captioned.empty());
    EXPECT_EQ(captioned.front(), replay + 1);
    EXPECT_NEAR(captioned.size(), 200, 10);
    EXPECT_EQ(captioned.back() - captioned.front() + 1, int(captioned.size())) << "without a gap";
}

} // namespace
