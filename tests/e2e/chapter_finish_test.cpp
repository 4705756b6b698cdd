// Every chapter of the sample data set played through by the headless player, from a profile that names
// the chapter: it ends within its budget, the profile names the next chapter, and the next chapter's
// game object is built.
#include "tests/e2e/headless_player.h"
#include "tests/e2e/program_run.h"

namespace {

const int FIRST_FRAME = 30; // the logos have been clicked away by then

struct Chapter_Run
{
    int chapter;
    int budget; // frames
};

class Chapter_Finish_Test : public Program_Run_Test, public testing::WithParamInterface<Chapter_Run>
{
};

TEST_P(Chapter_Finish_Test, ThePlayerFinishesTheChapter)
{
    const Chapter_Run run = GetParam();
    app_data.Write_File("Ashfern/Sample data/profile_01.txt", "<nm>Player<ns>" + std::to_string(run.chapter) + "<end>");
    Headless_Player player(*engine);
    player.Play({FIRST_FRAME, run.chapter, run.budget});
    EXPECT_EQ(Run_Program(), 0);
    const Player_Report& report = player.Report();
    EXPECT_TRUE(report.finished) << report.stuck;
    EXPECT_EQ(report.chapter, run.chapter + 1);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Finish_Test,
                         testing::Values(Chapter_Run{0, 25000}, Chapter_Run{1, 30000}, Chapter_Run{2, 36000}));

} // namespace
