// The hint in chapter 1's first location: a new player reaches the hall's exploration stage, spends
// a hint, and watches the sparkles over the untouched cupboard.
#include <cmath>

#include "tests/e2e/program_run.h"

namespace {

const Frame_Input Dialogue_Continue = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Hint_Button = Click_At(60, 710);

// The hall explores from shortly after the second dialogue; the stars of the first sparkle cycle
// show 5 s later for 1.8 s. The hint is spent once the chapter line's sweep, which the second
// dialogue starts, has revealed it: the reveal ends a running hint.
const int FIRST_DIALOGUE = 150, CLICK_ZONE = 200, SECOND_DIALOGUE = 330;
const int HINT_CLICK = 600, LAST_FRAME = 1300;
const float CUPBOARD_X = 330, CUPBOARD_Y = 430;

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

TEST_F(Hint_Playthrough_Test, TheWispsGatherAtTheCupboardAndItsStarsRiseOnlyAtTheEndOfTheirCycle)
{
    Script_New_Player_And_Play(25);
    engine->Script_Frame(60, Key_Press(HGEK_ESCAPE));
    engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(CLICK_ZONE, Click_Zone);
    engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
    engine->Script_Frame(HINT_CLICK, Hint_Button);
    engine->Script_Frame(LAST_FRAME, Mouse_At(512, 300));
    engine->Set_Presented_Cap(LAST_FRAME - SECOND_DIALOGUE);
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
            EXPECT_NEAR(Centre_X(glow->quad), CUPBOARD_X, 70) << frame.frame;
            EXPECT_NEAR(Centre_Y(glow->quad), CUPBOARD_Y - 30, 100) << frame.frame;
        }
        gathered = gathered || wisps_at_cupboard == 20;
        if (stars) star_frames.push_back(frame.frame);
    }
    EXPECT_TRUE(gathered) << "the twenty wisps circle the cupboard";

    // One sparkle window of at most 1.8 s, at least 5 s into the exploration, then nothing again
    // until the end of the next wait.
    ASSERT_FALSE(star_frames.empty());
    EXPECT_GE(star_frames.front(), SECOND_DIALOGUE + 500);
    EXPECT_LE(star_frames.back() - star_frames.front(), 180);
    EXPECT_LE(star_frames.back() + 300, LAST_FRAME) << "the run saw the quiet after the window";
}

} // namespace
