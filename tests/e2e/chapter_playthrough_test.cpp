// Chapter 1's first location played through by a new player: the real entry on the sample data
// set, from the menu through the intro into the game, the location's stages driven by clicks.
#include "tests/e2e/program_run.h"

namespace {

// The points of the first location that a player clicks.
const Frame_Input Dialogue_Continue = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Exit_To_Garden = Click_At(700, 300);
const Frame_Input Exit_To_Cellar = Click_At(60, 300);
const Frame_Input Back_To_Garden = Click_At(300, 720); // the cellar's back strip, left of the bar

// When each step is clicked: every fade (32 frames) and dialogue fade-in has ended by then.
const int ESCAPE_INTRO = 60;
const int FIRST_DIALOGUE = 150, CLICK_ZONE = 200;            // the automatic leave is black at about 232
const int SECOND_DIALOGUE = 330, EXIT_1 = 400, EXIT_2 = 500; // black at about 432 and 532
const int BACK_STRIP = 600;                                  // black at about 632
// The garden's exits count down to their first burst only while they work: about 0.36 s on the first
// visit and 6.64 s more after the return, so its first exit sparkles from about frame 1328 for 3.5 s.
const int GARDEN_BURST_END = 1700;

// An exit sparkle: the particle cell at (32, 64) of "textures/particles_hge.png" (128 x 128), drawn
// glowing (blend mode 0).
bool Exit_Sparkle(const Drawn& drawn)
{
    const hgeQuad& quad = drawn.quad;
    return drawn.kind == Drawn::QUAD && quad.blend == 0 && quad.v[0].tx == 0.25f && quad.v[0].ty == 0.5f &&
           quad.v[2].tx == 0.5f && quad.v[2].ty == 0.75f;
}

class Playthrough_Test : public Program_Run_Test
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Script_New_Player_And_Play(25);
        engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
    }

    // The run ends after the last scripted frame, without the save on exit, so the profile holds
    // what the last location fade saved.
    void Run_Until(int last_frame)
    {
        engine->Script_Frame(last_frame, Mouse_At(512, 384));
        EXPECT_EQ(Run_Program(), 0);
        EXPECT_EQ(engine->Frames_Run(), last_frame + 1);
    }

    std::string Profile() const { return User_File("profile_02.txt"); }
};

// The hall's background picture (a whole 1024x768 texture) is drawn right after the sky.
TEST_F(Playthrough_Test, TheHallsBackgroundIsDrawnOnceTheGameRuns)
{
    Run_Until(FIRST_DIALOGUE);
    const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, Drawn::CLEAR);
    const hgeQuad& background = drawn[1].quad;
    ASSERT_EQ(drawn[1].kind, Drawn::QUAD);
    EXPECT_NE(background.tex, 0u);
    EXPECT_EQ(background.v[0].x, 0);
    EXPECT_EQ(background.v[0].y, 0);
    EXPECT_EQ(background.v[2].x, 1024);
    EXPECT_EQ(background.v[2].y, 768);
    EXPECT_FLOAT_EQ(background.v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(background.v[2].ty, 1.0f);
}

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

// Back from the cellar by its back strip; the garden's first exit bursts into sparkles there.
TEST_F(Playthrough_Test, TheCellarsBackStripLeadsToTheGardenWhereItsFirstExitSparkles)
{
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(EXIT_1, Exit_To_Garden);
    engine->Script_Frame(EXIT_2, Exit_To_Cellar);
    engine->Script_Frame(BACK_STRIP, Back_To_Garden);
    Run_Until(GARDEN_BURST_END);
    EXPECT_NE(Profile().find("<ns>0<nl>2"), std::string::npos) << "saved in the cellar on leaving it: " << Profile();

    int first_sparkle_frame = -1, sparkles = 0;
    for (const Presented_Frame& frame : engine->Presented())
        for (const Drawn& drawn : frame.drawn) {
            if (!Exit_Sparkle(drawn)) continue;
            if (first_sparkle_frame < 0) first_sparkle_frame = frame.frame;
            ++sparkles;
            // Fired inside the exit at (0, 220)-(120, 480), drifting a little since.
            const float x = (drawn.quad.v[0].x + drawn.quad.v[2].x) / 2,
                        y = (drawn.quad.v[0].y + drawn.quad.v[2].y) / 2;
            EXPECT_TRUE(x > -40 && x < 160 && y > 180 && y < 520) << x << "," << y << " in frame " << frame.frame;
        }
    EXPECT_GT(sparkles, 0);
    EXPECT_GT(first_sparkle_frame, 1328) << "not before the burst";
}

} // namespace
