// Chapter 1's first location played through by a new player: the real entry on the sample data
// set, from the menu through the intro into the game, the location's stages driven by clicks.
#include "tests/e2e/hall_click_task.h"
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
const int FIRST_DIALOGUE = 150, CLICK_ZONE = 200; // the automatic leave is black at about 232
const int SECOND_DIALOGUE = 330, CLICK_TASK = 400;
const int EXPLORES = CLICK_TASK + HALL_TASK_DROP + 1;
const int EXIT_1 = 650, EXIT_2 = 750; // black at about 682 and 782
const int BACK_STRIP = 850;           // black at about 882
// Frames by which the automatic leave and the garden's exit have saved.
const int LEAVE_SAVED = CLICK_ZONE + 40, GARDEN_SAVED = EXIT_2 + 40;
// The garden's exits count down to their first burst only while they work: about 0.36 s on the first
// visit and 6.64 s more after the return, so its first exit sparkles from about frame 1578 for 3.5 s.
const int GARDEN_BURST_END = 1950;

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

    std::string Profile() const { return User_File("profile_02.txt"); }
};

// One run through the hall's stages, its exits, the garden, the cellar and back, looked at on the way:
// the profile each location fade saved at full black, and the hall drawn before the first dialogue.
TEST_F(Playthrough_Test, TheHallsStagesLeadThroughItsExitsToTheGardenAndTheCellarAndBack)
{
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    Script_Hall_Click_Task(*engine, CLICK_TASK);
    engine->Script_Frame(EXIT_1, Exit_To_Garden);
    engine->Script_Frame(EXIT_2, Exit_To_Cellar);
    engine->Script_Frame(BACK_STRIP, Back_To_Garden);
    engine->Script_Frame(GARDEN_BURST_END, Mouse_At(512, 384));
    // The hook runs before each frame: it sees what the frames before it drew and saved.
    std::vector<Drawn> hall_drawn;
    std::string after_leave, after_garden;
    engine->Set_Frame_Hook([&](int frame) {
        if (frame == FIRST_DIALOGUE + 1) hall_drawn = engine->Presented().back().drawn;
        if (frame == LEAVE_SAVED) after_leave = Profile();
        if (frame == GARDEN_SAVED) after_garden = Profile();
    });
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_EQ(engine->Frames_Run(), GARDEN_BURST_END + 1);

    // The hall's background picture (a whole 1024x768 texture) is drawn right after the sky.
    ASSERT_GE(hall_drawn.size(), 2u);
    EXPECT_EQ(hall_drawn[0].kind, Drawn::CLEAR);
    const hgeQuad& background = hall_drawn[1].quad;
    ASSERT_EQ(hall_drawn[1].kind, Drawn::QUAD);
    EXPECT_NE(background.tex, 0u);
    EXPECT_EQ(background.v[0].x, 0);
    EXPECT_EQ(background.v[0].y, 0);
    EXPECT_EQ(background.v[2].x, 1024);
    EXPECT_EQ(background.v[2].y, 768);
    EXPECT_FLOAT_EQ(background.v[2].tx, 1.0f);
    EXPECT_FLOAT_EQ(background.v[2].ty, 1.0f);

    // The automatic leave faded the hall out and saved it at black, with its script past the leave:
    // the second dialogue is next.
    EXPECT_NE(after_leave.find("<ns>0<nl>0<il0>3<il1>0<il2>0<il3>0"), std::string::npos) << after_leave;
    // The garden's own exit: leaving it saves the garden as the current location.
    EXPECT_NE(after_garden.find("<ns>0<nl>1<il0>5<il1>0<il2>0<il3>0"), std::string::npos) << after_garden;
    EXPECT_NE(Profile().find("<ns>0<nl>2"), std::string::npos) << "saved in the cellar on leaving it: " << Profile();

    // Back from the cellar by its back strip, the garden's first exit bursts into sparkles: fired inside
    // the exit at (0, 220)-(120, 480), drifting a little since; the diary's and the other effects'
    // sparkles show elsewhere.
    int first_sparkle_frame = -1, sparkles = 0;
    for (const Presented_Frame& frame : engine->Presented())
        for (const Drawn& drawn : frame.drawn) {
            if (!Exit_Sparkle(drawn)) continue;
            const float x = (drawn.quad.v[0].x + drawn.quad.v[2].x) / 2,
                        y = (drawn.quad.v[0].y + drawn.quad.v[2].y) / 2;
            if (x <= -40 || x >= 160 || y <= 180 || y >= 520) continue;
            if (first_sparkle_frame < 0) first_sparkle_frame = frame.frame;
            ++sparkles;
        }
    EXPECT_GT(sparkles, 0);
    EXPECT_GT(first_sparkle_frame, 1578) << "not before the burst";
}

} // namespace

namespace {

// The hall's cupboard played by a new player in the exploration stage after the click task: opened, its key taken and
// placed, its lamp dropped beside it and sent back, then placed; about a second later the cupboard is
// done and its animation fades in where it stands.
const Frame_Input Cupboard = Click_At(230, 530);
const Frame_Input Key = Click_At(600, 420);
const Frame_Input Lamp = Click_At(560, 620);
const Frame_Input Beside = Click_At(500, 150);
const int OPEN = 650, TAKE_KEY = 670, PLACE_KEY = 690, TAKE_LAMP = 710, DROP_LAMP = 730, CLICK_DURING_RETURN = 750;
const int TAKE_LAMP_AGAIN = 950, PLACE_LAMP = 970, LEAVE = 1250, LAST_FRAME = 1300;

class Hall_Objects_Test : public Program_Run_Test
{
protected:
    // The frames at which an effect was played in the exploration stage, by its file name.
    std::vector<int> Played(const std::string& name) const
    {
        std::vector<int> frames;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == "sound/" + name + ".ogg" && call.frame >= EXPLORES) frames.push_back(call.frame);
        return frames;
    }

    // The cupboard's animation: its 128-px frames drawn centred on the cupboard.
    static const hgeQuad* Cupboard_Animation(const Presented_Frame& frame)
    {
        for (const Drawn& drawn : frame.drawn)
            if (drawn.kind == Drawn::QUAD && drawn.quad.v[0].x == 166 && drawn.quad.v[0].y == 466 &&
                drawn.quad.v[2].x == 294 && drawn.quad.v[2].y == 594)
                return &drawn.quad;
        return nullptr;
    }
};

TEST_F(Hall_Objects_Test, TheCupboardTakesItsItemsByClicksAndCompletesAboutASecondLater)
{
    Script_New_Player_And_Play(25);
    engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    Script_Hall_Click_Task(*engine, CLICK_TASK);
    engine->Script_Frame(OPEN, Cupboard);
    engine->Script_Frame(TAKE_KEY, Key);
    engine->Script_Frame(PLACE_KEY, Cupboard);
    engine->Script_Frame(TAKE_LAMP, Lamp);
    engine->Script_Frame(DROP_LAMP, Beside);
    engine->Script_Frame(CLICK_DURING_RETURN, Beside);
    engine->Script_Frame(TAKE_LAMP_AGAIN, Lamp);
    engine->Script_Frame(PLACE_LAMP, Cupboard);
    engine->Script_Frame(LEAVE, Exit_To_Garden);
    engine->Script_Frame(LAST_FRAME, Mouse_At(512, 384));
    engine->Set_Presented_Cap(LAST_FRAME - PLACE_LAMP);
    EXPECT_EQ(Run_Program(), 0);

    EXPECT_EQ(Played("main_subject_click"), std::vector<int>({OPEN}));
    EXPECT_EQ(Played("task_recived"), std::vector<int>({OPEN})) << "the cupboard's task line is revealed";
    EXPECT_EQ(Played("subject_inSlot"), std::vector<int>({PLACE_KEY, PLACE_LAMP}));
    EXPECT_EQ(Played("lose_subject"), std::vector<int>({DROP_LAMP}));

    int done = 0, playing = 0, opaque = 0;
    float first_frame_tx = -1;
    for (const Presented_Frame& frame : engine->Presented()) {
        const hgeQuad* animation = Cupboard_Animation(frame);
        if (!animation) {
            EXPECT_TRUE(done == 0 || frame.frame > LEAVE) << frame.frame << ": once done, the animation stays";
            continue;
        }
        if (!done) {
            done = frame.frame;
            first_frame_tx = animation->v[0].tx;
            EXPECT_EQ(animation->v[0].col, 0x02000000u) << "it fades in from clear";
        }
        if (!playing && animation->v[0].tx != first_frame_tx) playing = frame.frame;
        if (!opaque && animation->v[0].col == 0xFF000000) opaque = frame.frame;
    }
    EXPECT_NEAR(done - PLACE_LAMP, 101, 1);
    EXPECT_NEAR(opaque - done, 124, 1);
    // Played half a second after completion; its second frame shows an eighth of a second later.
    EXPECT_NEAR(playing - done, 50 + 13, 2);

    // Saved on the way out: the cupboard done with both items, its hotspot available.
    const std::string profile = User_File("profile_02.txt");
    EXPECT_NE(profile.find("<l0m0s0>10<l0m0s1>10"), std::string::npos) << profile;
    EXPECT_NE(profile.find("<l0m0>11"), std::string::npos) << profile;
    EXPECT_NE(profile.find("<l0o0>010"), std::string::npos) << profile;
}

} // namespace
