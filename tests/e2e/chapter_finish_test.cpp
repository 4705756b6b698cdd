// Every chapter of the sample data set played through by the headless player: from a profile that names
// the chapter it ends within its budget, the profile names the next chapter, the next chapter's game
// object is built, and the engine holds again what it held before the chapter was built. A game loaded
// from the save of a location change still finishes its chapter, and a new player goes from the intro
// through chapter 1 into chapter 2.
#include <random>

#include "shell/game_hand_off.h"
#include "tests/e2e/counted_hand_off.h"
#include "tests/e2e/headless_player.h"
#include "tests/e2e/program_run.h"

namespace {

const int FIRST_FRAME = 30; // the logos have been clicked away by then
const int LAST_CHAPTER = 7;

struct Chapter_Run
{
    int chapter;
    int budget; // frames
};

class Chapter_Finish_Test : public Program_Run_Test, public testing::WithParamInterface<Chapter_Run>
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Recorded_Game_Object_Counts() = Game_Object_Counts();
        app_data.Write_File("Ashfern/Sample data/profile_01.txt",
                            "<nm>Player<ns>" + std::to_string(GetParam().chapter) + "<end>");
    }

    std::string Profile() const { return User_File("profile_01.txt"); }
    bool Last_Chapter() const { return GetParam().chapter == LAST_CHAPTER; }

    // The player has finished the chapter: the next one ran and saved itself as the program closed.
    // After the last chapter the final video has played, the menu shows, and the profile starts the
    // game afresh with its intro.
    void Expect_Next_Chapter_Reached(const Headless_Player& player)
    {
        const Player_Report& report = player.Report();
        EXPECT_TRUE(report.finished) << report.stuck;
        EXPECT_EQ(report.chapter, GetParam().chapter + 1);
        if (Last_Chapter()) {
            EXPECT_EQ(Profile(), "<nm>Player<ns>0<nw>1<end>");
            return;
        }
        EXPECT_EQ(Profile().rfind("<nm>Player<ns>" + std::to_string(GetParam().chapter + 1), 0), 0u) << Profile();
    }
};

TEST_P(Chapter_Finish_Test, ThePlayerFinishesTheChapterAndItGivesBackAllItTook)
{
    Headless_Player player(*engine);
    player.Play({FIRST_FRAME, GetParam().chapter, GetParam().budget});
    EXPECT_EQ(Run_Program(), 0);
    Expect_Next_Chapter_Reached(player);

    // The chapter's game object was deleted when it ended (the next one as the program closed; after
    // the last chapter none is built).
    const Game_Object_Counts& counts = Recorded_Game_Object_Counts();
    const size_t objects = Last_Chapter() ? 1u : 2u;
    ASSERT_EQ(counts.before_built.size(), objects);
    ASSERT_EQ(counts.after_deleted.size(), objects);
    EXPECT_EQ(counts.after_deleted[0], counts.before_built[0]);
}

// At the first location change after a frame the chapter's seed picks, the game object is replaced by a
// fresh one that loads the profile just saved.
TEST_P(Chapter_Finish_Test, AGameLoadedFromTheSaveOfALocationChangeStillFinishesTheChapter)
{
    std::mt19937 seed(2024 + unsigned(GetParam().chapter));
    const int reload_after = std::uniform_int_distribution<int>(FIRST_FRAME, GetParam().budget / 3)(seed);
    int reloaded_at = -1;
    Headless_Player player(*engine);
    player.On_Event([&](E_Player_Event event, int frame) {
        if (event != PLAYER_LOCATION_CHANGED || frame < reload_after || reloaded_at >= 0) return;
        Shell_State& shell = Shell();
        std::string paths[PROFILE_COUNT];
        for (int i = 0; i < PROFILE_COUNT; ++i) paths[i] = shell.profile_paths[i];
        Delete_Game(shell.game);
        shell.game = Create_Game(shell.current_profile, shell.music_volume, paths);
        reloaded_at = frame;
    });
    player.Play({FIRST_FRAME, GetParam().chapter, GetParam().budget});
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_GE(reloaded_at, 0) << "no location change after frame " << reload_after;
    Expect_Next_Chapter_Reached(player);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Finish_Test,
                         testing::Values(Chapter_Run{0, 25000}, Chapter_Run{1, 30000}, Chapter_Run{2, 36000},
                                         Chapter_Run{3, 40000}, Chapter_Run{4, 24000}, Chapter_Run{5, 30000},
                                         Chapter_Run{6, 24000}, Chapter_Run{7, 24000}),
                         [](const testing::TestParamInfo<Chapter_Run>& info) {
                             return "Chapter" + std::to_string(info.param.chapter + 1);
                         });

class New_Player_Test : public Program_Run_Test
{
};

// The menu's new profile, the intro skipped, chapter 1 played, the video after it skipped: chapter 2
// runs, and the profile says so.
TEST_F(New_Player_Test, ANewPlayerGoesThroughTheIntroAndChapter1IntoChapter2)
{
    const int play = 25;
    Script_New_Player_And_Play(play);
    Headless_Player player(*engine);
    player.Play({play + 1, 0, 25000});
    EXPECT_EQ(Run_Program(), 0);
    const Player_Report& report = player.Report();
    EXPECT_TRUE(report.finished) << report.stuck;
    EXPECT_EQ(report.chapter, 1);
    EXPECT_EQ(report.chapters_ended, 1);
    const std::string profile = User_File("profile_02.txt");
    EXPECT_EQ(profile.rfind("<nm>Ann<ns>1", 0), 0u) << profile;
}

} // namespace
