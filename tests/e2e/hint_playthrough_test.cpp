// The hint in chapter 1's first location: a new player reaches the hall's exploration stage through
// its click task, spends a hint, and watches the sparkles over the untouched objects.
#include <cmath>

#include "tests/e2e/hall_click_task.h"
#include "tests/e2e/program_run.h"

namespace {

const Frame_Input Dialogue_Continue = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Hint_Button = Click_At(60, 710);

// The hint sparkles count their cycles from the start of the click task, just after the second
// dialogue: a wait of 5 s, then a window of 1.8 s in which the stars of an untouched object may show.
const int FIRST_DIALOGUE = 150, CLICK_ZONE = 200, SECOND_DIALOGUE = 330, CLICK_TASK = 400;
const int EXPLORES = CLICK_TASK + HALL_TASK_DROP + 1;
const int HINT_CLICK = EXPLORES + 40, LAST_FRAME = 2000;
const int WAIT_FRAMES = 500, WINDOW_FRAMES = 180;
const float CUPBOARD_X = 230, CUPBOARD_Y = 530, CLOCK_X = 880, CLOCK_Y = 560;

float Centre_X(const hgeQuad& quad)
{
    return (quad.v[0].x + quad.v[1].x + quad.v[2].x + quad.v[3].x) / 4;
}

float Centre_Y(const hgeQuad& quad)
{
    return (quad.v[0].y + quad.v[1].y + quad.v[2].y + quad.v[3].y) / 4;
}

float Width(const hgeQuad& quad)
{
    return std::hypot(quad.v[1].x - quad.v[0].x, quad.v[1].y - quad.v[0].y);
}

// A wisp of the hint: its star at full colour, 32 px drawn at scale 0.8.
bool Is_Wisp_Star(const Drawn& drawn)
{
    return drawn.kind == Drawn::QUAD && drawn.quad.v[0].col == 0xFFABEDFF &&
           std::fabs(Width(drawn.quad) - 25.6f) < 0.01f;
}

// The glow of a hint star: 64 px, additive, in its own blue.
bool Is_Hint_Star_Glow(const Drawn& drawn)
{
    return drawn.kind == Drawn::QUAD && (drawn.quad.v[0].col & 0x00FFFFFF) == 0x80EBFF &&
           drawn.quad.blend == (BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE) &&
           std::fabs(Width(drawn.quad) - 64) < 0.01f;
}

// A hint star itself: a 16 px white cell, drawn smaller.
bool Is_Hint_Star(const Drawn& drawn)
{
    return drawn.kind == Drawn::QUAD && (drawn.quad.v[0].col & 0x00FFFFFF) == 0xFFFFFF && Width(drawn.quad) < 16.5f;
}

// The glows of the hint sparkles: they are drawn last, after the cursor, so they are the glows of the
// stars that end the frame (the stars of the objects themselves come earlier).
std::vector<const Drawn*> Hint_Sparkle_Glows(const Presented_Frame& frame)
{
    std::vector<const Drawn*> glows;
    for (auto drawn = frame.drawn.rbegin(); drawn != frame.drawn.rend(); ++drawn) {
        if (Is_Hint_Star_Glow(*drawn))
            glows.push_back(&*drawn);
        else if (!Is_Hint_Star(*drawn))
            break;
    }
    return glows;
}

class Hint_Playthrough_Test : public Program_Run_Test
{
};

TEST_F(Hint_Playthrough_Test, TheWispsGatherAtTheCupboardAndTheStarsRiseOnlyAtTheEndOfTheirCycle)
{
    Script_New_Player_And_Play(25);
    engine->Script_Frame(60, Key_Press(HGEK_ESCAPE));
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    Script_Hall_Click_Task(*engine, CLICK_TASK);
    engine->Script_Frame(HINT_CLICK, Hint_Button);
    engine->Script_Frame(LAST_FRAME, Mouse_At(512, 300));
    engine->Set_Presented_Cap(LAST_FRAME - EXPLORES);
    EXPECT_EQ(Run_Program(), 0);

    int hint_clicks = 0;
    for (const Sound_Call& call : engine->Sound_Calls())
        if (call.name == "sound/hint_click.ogg") {
            ++hint_clicks;
            EXPECT_EQ(call.frame, HINT_CLICK);
        }
    EXPECT_EQ(hint_clicks, 1);

    bool gathered = false;
    std::vector<int> star_frames;
    for (const Presented_Frame& frame : engine->Presented()) {
        int wisps_at_cupboard = 0;
        bool stars = false;
        for (const Drawn& drawn : frame.drawn)
            if (Is_Wisp_Star(drawn) &&
                std::hypot(Centre_X(drawn.quad) - CUPBOARD_X, Centre_Y(drawn.quad) - CUPBOARD_Y) < 75)
                ++wisps_at_cupboard;
        for (const Drawn* glow : Hint_Sparkle_Glows(frame)) {
            stars = true;
            const float x = Centre_X(glow->quad), y = Centre_Y(glow->quad);
            const bool over_cupboard = std::fabs(x - CUPBOARD_X) <= 70 && std::fabs(y - (CUPBOARD_Y - 30)) <= 100;
            const bool over_clock = std::fabs(x - CLOCK_X) <= 70 && std::fabs(y - (CLOCK_Y - 30)) <= 100;
            EXPECT_TRUE(over_cupboard || over_clock) << frame.frame << ": " << x << "," << y;
        }
        gathered = gathered || wisps_at_cupboard == 20;
        if (stars) star_frames.push_back(frame.frame);
    }
    EXPECT_TRUE(gathered) << "the twenty wisps circle the cupboard";

    // Sparkle windows of at most 1.8 s, the first at least 5 s after the click task started, each after a
    // quiet wait of 5 s.
    ASSERT_FALSE(star_frames.empty());
    EXPECT_GE(star_frames.front(), SECOND_DIALOGUE + WAIT_FRAMES);
    int window_start = star_frames.front(), last = star_frames.front();
    for (int frame : star_frames) {
        if (frame - last > WINDOW_FRAMES) {
            EXPECT_LE(last - window_start, WINDOW_FRAMES);
            EXPECT_GE(frame - last, WAIT_FRAMES) << frame;
            window_start = frame;
        }
        last = frame;
    }
    EXPECT_LE(last - window_start, WINDOW_FRAMES);
}

} // namespace
