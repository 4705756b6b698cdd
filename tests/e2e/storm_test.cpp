// Chapter 2's courtyard on the sample data set, from the menu into the storm: a player whose profile
// names chapter 2 plays, and some fifty seconds later the sky is dark, the clouds grey, the rain falls
// with its far copies and splashes, and the rain and thunder sound.
#include <algorithm>
#include <cmath>

#include "tests/e2e/program_run.h"
#include "tests/fixtures/temp_folder.h"

namespace {

const int PLAY = 25;
// The storm clock runs once the courtyard has faded in (32 frames); 50 s in, the rain is at its
// heaviest and the shade at its darkest.
const int STORM_PEAK = PLAY + 1 + 32 + 5000;

class Storm_Test : public Program_Run_Test
{
protected:
    int Sound_Plays(const std::string& name) const
    {
        return int(std::count_if(engine->Sound_Calls().begin(), engine->Sound_Calls().end(),
                                 [&name](const Sound_Call& call) { return call.name == name; }));
    }
};

TEST_F(Storm_Test, TheCourtyardOfChapter2DarkensAndRainsAtTheStormsPeak)
{
    app_data.Write_File("Ashfern/Sample data/profile_01.txt", "<nm>Player<ns>1<end>");
    engine->Script_Frame(PLAY, Play);
    engine->Script_Frame(STORM_PEAK, Mouse_At(512, 700));
    engine->Set_Presented_Cap(1);
    EXPECT_EQ(Run_Program(), 0);
    ASSERT_EQ(engine->Frames_Run(), STORM_PEAK + 1);

    const std::vector<Drawn>& drawn = engine->Presented().back().drawn;
    int shades = 0, drops = 0, clouds = 0;
    for (const Drawn& d : drawn) {
        if (d.kind != Drawn::QUAD) continue;
        const hgeQuad& q = d.quad;
        if (q.tex == 0 && q.v[2].y == 348 && q.v[2].x == 1024) {
            ++shades;
            EXPECT_EQ(q.v[0].col, 0x9F000000u) << "the darkest sky";
            EXPECT_EQ(q.v[2].col, 0x5F000000u);
        }
        // Drops and far copies are the 10 x 16 cut at (272, 538) of the 512 x 576 clouds picture.
        if (q.tex != 0 && std::fabs(q.v[0].tx * 512 - 272) < 0.01f && std::fabs(q.v[0].ty * 576 - 538) < 0.01f) ++drops;
        // The clouds turn grey below: their lower corners darker than white.
        if (q.tex != 0 && q.blend == BLEND_DEFAULT && q.v[0].ty == 0 && std::fabs(q.v[2].ty * 576 - 216) < 0.01f) {
            ++clouds;
            EXPECT_LT(q.v[2].col, 0xFFFFFFFFu);
        }
    }
    EXPECT_EQ(shades, 1);
    EXPECT_GT(drops, 100) << "the drops on the screen, each with its far copy";
    EXPECT_EQ(drops % 2, 0);
    EXPECT_EQ(clouds, 8) << "cloud 0, drawn eight times";
    EXPECT_GE(Sound_Plays("sound/2_vse_liven1.ogg"), 1);
    EXPECT_GE(Sound_Plays("sound/2_vse_grom1.ogg"), 1);
}

} // namespace
