// Every chapter of the sample data set played through once by the headless player: it ends within its
// budget, the profile names the next chapter, the next chapter's game object is built, and the engine
// holds again what it held before each of the chapter's game objects was built. Chapter 1 is played
// by a new player from the menu and the intro; the others start from a profile that names them.
//
// The saves of the play are checked as it goes: at every location change and whenever a sub-scene
// closes with its reward taken, a second game object built from the save saves the very same line. At
// one location change, picked by the chapter's seed, that game object takes over and still finishes
// the chapter.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "game/game.h"
#include "shell/game_hand_off.h"
#include "tests/e2e/counted_hand_off.h"
#include "tests/e2e/headless_player.h"
#include "tests/e2e/program_run.h"

namespace {

const int FIRST_FRAME = 30; // the logos have been clicked away by then
const int NEW_PLAYER_PLAY = 25;
const int LAST_CHAPTER = 7;
// Saves that did not come back the same, shown in full.
const size_t MISMATCHES_SHOWN = 3;

struct Chapter_Run
{
    int chapter;
    int budget; // frames
};

void Copy_Chapter_Records(const std::string& from, const Temp_Folder& to)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || extension == ".png" || extension == ".jpg" || extension == ".ogg" ||
            extension == ".ogv")
            continue;
        std::string content;
        ASSERT_TRUE(Read_Whole_File(entry.path().string(), &content)) << entry.path();
        to.Write_File(std::filesystem::relative(entry.path(), from).string(), content);
    }
}

// The first character where two saved lines differ, with the tag that holds it.
std::string Where_Lines_Differ(const std::string& a, const std::string& b)
{
    const size_t differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    size_t tag = a.rfind('<', differ);
    if (tag == std::string::npos) tag = 0;
    return "from character " + std::to_string(differ) + ", in " + a.substr(tag, a.find('<', tag + 1) - tag);
}

struct Save_Mismatch
{
    std::string when, saved, saved_again;
};

class Chapter_Finish_Test : public Program_Run_Test, public testing::WithParamInterface<Chapter_Run>
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Recorded_Game_Object_Counts() = Game_Object_Counts();
        Copy_Chapter_Records(data.Path(), records);
        if (New_Player())
            Script_New_Player_And_Play(NEW_PLAYER_PLAY);
        else
            app_data.Write_File("Ashfern/Sample data/" + Profile_File(),
                                "<nm>" + Player_Name() + "<ns>" + std::to_string(GetParam().chapter) + "<end>");
    }

    bool New_Player() const { return GetParam().chapter == 0; }
    bool Last_Chapter() const { return GetParam().chapter == LAST_CHAPTER; }
    int First_Frame() const { return New_Player() ? NEW_PLAYER_PLAY + 1 : FIRST_FRAME; }
    // The menu's new player takes the second profile slot.
    std::string Profile_File() const { return New_Player() ? "profile_02.txt" : "profile_01.txt"; }
    std::string Player_Name() const { return New_Player() ? "Ann" : "Player"; }
    std::string Profile() const { return User_File(Profile_File()); }

    // The save just made, loaded by a new game object that saves it again; the new object takes over
    // the chapter, or is deleted again and the running one goes on.
    void Check_Save(const std::string& when, bool take_over)
    {
        Shell_State& shell = Shell();
        const std::string saved = Profile();
        std::string paths[PROFILE_COUNT];
        for (int i = 0; i < PROFILE_COUNT; ++i) paths[i] = shell.profile_paths[i];
        if (take_over) {
            Delete_Game(shell.game);
            shell.game = Create_Game(shell.current_profile, shell.music_volume, paths);
            shell.game->Save_Profile();
        } else {
            // A new game object starts the game unit's variables afresh: the running one gets its own back.
            const Game_Globals running = game_globals;
            const std::string assets = Asset_Root();
            Set_Asset_Root(records.Path());
            std::make_unique<Cls_Game>(shell.current_profile, shell.music_volume, paths)->Save_Profile();
            Set_Asset_Root(assets);
            game_globals = running;
        }
        ++saves_checked;
        if (Profile() != saved) mismatches.push_back({when, saved, Profile()});
    }

    void Expect_Saves_Came_Back() const
    {
        EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " of " << saves_checked
                                        << " saves changed when loaded and saved again";
        for (size_t i = 0; i < mismatches.size() && i < MISMATCHES_SHOWN; ++i)
            ADD_FAILURE() << mismatches[i].when << ": "
                          << Where_Lines_Differ(mismatches[i].saved, mismatches[i].saved_again) << "\n  saved       "
                          << mismatches[i].saved << "\n  saved again " << mismatches[i].saved_again;
    }

    // The player has finished the chapter: the next one ran and saved itself as the program closed.
    // After the last chapter the final video has played, the menu shows, and the profile starts the
    // game afresh with its intro.
    void Expect_Next_Chapter_Reached(const Headless_Player& player) const
    {
        const Player_Report& report = player.Report();
        EXPECT_TRUE(report.finished) << report.stuck;
        EXPECT_EQ(report.chapter, GetParam().chapter + 1);
        EXPECT_EQ(report.chapters_ended, 1);
        const std::string name = "<nm>" + Player_Name();
        if (Last_Chapter()) {
            EXPECT_EQ(Profile(), name + "<ns>0<nw>1<end>");
            return;
        }
        EXPECT_EQ(Profile().rfind(name + "<ns>" + std::to_string(GetParam().chapter + 1), 0), 0u) << Profile();
    }

    // The sample data set without its pictures, sounds and videos, which a save does not depend on: a
    // game object that only checks a save is built from it in a fraction of the time.
    Temp_Folder records;
    int saves_checked = 0;
    std::vector<Save_Mismatch> mismatches;
};

TEST_P(Chapter_Finish_Test, ThePlayerFinishesTheChapterWhoseSavesComeBackAsSavedAndItGivesBackAllItTook)
{
    std::mt19937 seed(2024 + unsigned(GetParam().chapter));
    const int take_over_after = std::uniform_int_distribution<int>(First_Frame(), GetParam().budget / 3)(seed);
    int taken_over_at = -1;
    Headless_Player player(*engine);
    player.On_Event([&](E_Player_Event event, int frame) {
        const Cls_Game* game = Shell().game;
        if (event == PLAYER_GAME_BUILT || !game || game->chapter_index != GetParam().chapter) return;
        const bool take_over = event == PLAYER_LOCATION_CHANGED && frame >= take_over_after && taken_over_at < 0;
        if (take_over) taken_over_at = frame;
        if (event == PLAYER_SUB_SCENE_CLOSED) Shell().game->Save_Profile();
        const std::string when = "frame " + std::to_string(frame) +
                                 (event == PLAYER_LOCATION_CHANGED ? ", location change" : ", sub-scene closed");
        Check_Save(when, take_over);
    });
    player.Play({First_Frame(), GetParam().chapter, GetParam().budget});
    EXPECT_EQ(Run_Program(), 0);
    Expect_Next_Chapter_Reached(player);
    // The figure the README's play times come from.
    std::cout << "Chapter " << GetParam().chapter + 1 << " took the player " << player.Report().frames << " frames, "
              << saves_checked << " saves checked\n";
    EXPECT_GE(taken_over_at, 0) << "no location change after frame " << take_over_after;
    Expect_Saves_Came_Back();

    // Each of the chapter's game objects (the first, and the one that took over) was deleted, and the
    // next chapter's as the program closed; after the last chapter none is built.
    const Game_Object_Counts& counts = Recorded_Game_Object_Counts();
    const size_t chapter_objects = 2, objects = chapter_objects + (Last_Chapter() ? 0 : 1);
    ASSERT_EQ(counts.before_built.size(), objects);
    ASSERT_EQ(counts.after_deleted.size(), objects);
    for (size_t i = 0; i < chapter_objects; ++i)
        EXPECT_EQ(counts.after_deleted[i], counts.before_built[i]) << "game object " << i;
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chapter_Finish_Test,
                         testing::Values(Chapter_Run{0, 25000}, Chapter_Run{1, 30000}, Chapter_Run{2, 36000},
                                         Chapter_Run{3, 40000}, Chapter_Run{4, 24000}, Chapter_Run{5, 30000},
                                         Chapter_Run{6, 24000}, Chapter_Run{7, 24000}),
                         [](const testing::TestParamInfo<Chapter_Run>& info) {
                             return "Chapter" + std::to_string(info.param.chapter + 1);
                         });

} // namespace
