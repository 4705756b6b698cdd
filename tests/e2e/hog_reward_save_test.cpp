// Saves taken while a hidden-object round's reward is on its way to the inventory bar: flying, or
// waiting at its target for a free slot. Such a save loads into a game the player can finish, with the
// reward in the bar.
//
// In the suite, the headless player plays chapter 8, and in each reward flight (at its first frame, before
// the round's hotspot is marked, or in its middle, flight by flight) a game object built from a save of
// that frame takes over, must have the reward in its bar, and plays on. The sweep over every frame of every
// flight of every chapter runs by hand:
//
//   ASHFERN_HOG_SAVE_SWEEP=1 build-test/tests/e2e/test_e2e --gtest_filter='*Hog_Reward_Sweep*'
//
// It plays each chapter once, saving at every frame of every flight, then plays the chapter again from
// each different line those saves wrote, and prints how many of them a game object that loads them
// saves again unchanged and how many the player finished.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "shell/game_hand_off.h"
#include "tests/e2e/headless_player.h"
#include "tests/e2e/program_run.h"

namespace {

const int FIRST_FRAME = 30; // the logos have been clicked away by then
// The flight frames at which a game object built from a save of that frame takes over, flight after
// flight: the first, before the round's hotspot has been marked, and one in the middle of the flight.
const int FLIGHT_FRAMES_TAKEN_OVER[] = {1, 20};

// A round's reward on its way to the bar, as the player sees it: the hidden-object scene has its round
// complete and its frame still shows, while the reward flies or waits for a free slot.
struct Reward_Flight
{
    int location, hotspot, object, use;
};

bool Reward_Flying(const Cls_Game& game, Reward_Flight* flight = nullptr)
{
    if (game.sub_scene != SUB_SCENE_HOG || game.hog_slot < 0 || game.hog_slot >= HOG_SLOT_COUNT) return false;
    const Cls_Hog_Scene& scene = game.hog_scenes[game.hog_slot];
    const Hog_Rounds* rounds = Hog_Rounds_Of(game.chapter_index, game.hog_slot);
    if (!rounds || !scene.completed || game.sub_scene_frame.alpha == 0) return false;
    const int round = Active_Hog_Round(scene);
    if (flight)
        *flight = {rounds->location, rounds->hotspots[round], rounds->rewards[round].object,
                   rounds->rewards[round].use};
    return true;
}

// Whether the game has the flight's reward in its bar (or waiting past its last slot for one), not
// used, and the round's hotspot solved.
testing::AssertionResult Reward_Arrived(Cls_Game& game, const Reward_Flight& flight)
{
    const Cls_Object_Use* use = game.Object_Use(flight.location, flight.object, flight.use);
    if (!use) return testing::AssertionFailure() << "the reward's use is missing";
    if (!use->obtained || use->done) return testing::AssertionFailure() << "the reward is not in the bar";
    const Cls_Inventory_Bar& bar = game.inventory_bar;
    bool in_bar = false;
    for (int n = 0; n < std::min(bar.item_count, INVENTORY_SLOT_COUNT); ++n)
        in_bar |= !bar.keep_slot[n] && bar.slot_location[n] == flight.location && bar.slot_object[n] == flight.object &&
                  bar.slot_use[n] == flight.use;
    for (const Cls_Bar_Entry& entry : bar.waiting)
        in_bar |= entry.location == flight.location && entry.object == flight.object && entry.use == flight.use;
    if (!in_bar) return testing::AssertionFailure() << "the reward is obtained but has no slot";
    const Cls_Location& location = game.locations[flight.location];
    if (flight.hotspot < 0 || flight.hotspot >= location.hotspot_count || !location.hotspots[flight.hotspot].solved)
        return testing::AssertionFailure() << "the round's hotspot is not solved";
    return testing::AssertionSuccess();
}

// One run of the real program on the sample set, for a test that runs it more than once.
class Program_Run final : public Program_Run_Test
{
public:
    explicit Program_Run(int chapter, const std::string& profile = "")
    {
        SetUp();
        app_data.Write_File("Ashfern/Sample data/profile_01.txt",
                            profile.empty() ? "<nm>Player<ns>" + std::to_string(chapter) + "<end>" : profile);
    }
    ~Program_Run() override { TearDown(); }
    void TestBody() override {}

    Headless_Engine& Engine() { return *engine; }
    std::string Profile() const { return User_File("profile_01.txt"); }
};

// Calls the watcher at the start of every frame, before the player decides its input.
void Watch_Frames(Headless_Engine& engine, std::function<void(int frame)> watcher)
{
    std::function<void(int)> player = engine.Frame_Hook();
    engine.Set_Frame_Hook([watcher, player](int frame) {
        watcher(frame);
        player(frame);
    });
}

struct Chapter_Run
{
    int chapter;
    int budget; // frames
};

std::string Chapter_Name(const testing::TestParamInfo<Chapter_Run>& info)
{
    return "Chapter" + std::to_string(info.param.chapter + 1);
}

class Hog_Reward_Save_Test : public Program_Run_Test
{
};

TEST_F(Hog_Reward_Save_Test, AGameLoadedFromASaveTakenWhileARewardFliesHasItInTheBarAndIsFinished)
{
    const int chapter = 7;
    const std::string profile = "Ashfern/Sample data/profile_01.txt";
    app_data.Write_File(profile, "<nm>Player<ns>" + std::to_string(chapter) + "<end>");
    Headless_Player player(*engine);
    player.Play({FIRST_FRAME, chapter, 30000});
    int flights = 0, flight_frames = 0, take_overs = 0;
    std::vector<std::string> changed_saves;
    Watch_Frames(*engine, [&](int frame) {
        Shell_State& shell = Shell();
        Reward_Flight flight;
        if (!shell.game || shell.game->chapter_index != chapter || !Reward_Flying(*shell.game, &flight)) {
            flight_frames = 0;
            return;
        }
        flights += flight_frames == 0;
        if (++flight_frames != FLIGHT_FRAMES_TAKEN_OVER[take_overs % std::size(FLIGHT_FRAMES_TAKEN_OVER)]) return;
        shell.game->Save_Profile();
        const std::string saved = User_File("profile_01.txt");
        std::string paths[PROFILE_COUNT];
        for (int i = 0; i < PROFILE_COUNT; ++i) paths[i] = shell.profile_paths[i];
        Delete_Game(shell.game);
        shell.game = Create_Game(shell.current_profile, shell.music_volume, paths);
        ++take_overs;
        EXPECT_TRUE(Reward_Arrived(*shell.game, flight))
            << "frame " << frame << ", flight frame " << flight_frames << ", from the save " << saved;
        shell.game->Save_Profile();
        if (User_File("profile_01.txt") != saved)
            changed_saves.push_back("frame " + std::to_string(frame) + "\n  saved       " + saved + "\n  saved again " +
                                    User_File("profile_01.txt"));
    });
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_TRUE(player.Report().finished) << player.Report().stuck;
    EXPECT_GT(flights, 1);
    EXPECT_EQ(take_overs, flights);
    for (const std::string& change : changed_saves)
        ADD_FAILURE() << "a save loaded and saved again changed: " << change;
}

class Hog_Reward_Sweep : public testing::TestWithParam<Chapter_Run>
{
};

// The lines the saves of every flight frame wrote, each with the number of frames that wrote it, and
// those that a game object built from them did not save again the same.
struct Flight_Saves
{
    int flights = 0, frames = 0;
    std::map<std::string, int> lines;
    std::vector<std::string> changed;
};

// The line that a new game object built from the running game's profile saves; the running game gets
// the game unit's variables back.
std::string Loaded_And_Saved_Again(const Program_Run& program)
{
    const Shell_State& shell = Shell();
    std::string paths[PROFILE_COUNT];
    for (int i = 0; i < PROFILE_COUNT; ++i) paths[i] = shell.profile_paths[i];
    const Game_Globals running = game_globals;
    std::make_unique<Cls_Game>(shell.current_profile, shell.music_volume, paths)->Save_Profile();
    game_globals = running;
    return program.Profile();
}

Flight_Saves Save_At_Every_Flight_Frame(const Chapter_Run& run)
{
    Flight_Saves saves;
    Program_Run program(run.chapter);
    Headless_Player player(program.Engine());
    player.Play({FIRST_FRAME, run.chapter, run.budget});
    bool flying = false;
    Watch_Frames(program.Engine(), [&](int) {
        Cls_Game* game = Shell().game;
        const bool was_flying = flying;
        flying = game && game->chapter_index == run.chapter && Reward_Flying(*game);
        if (!flying) return;
        saves.flights += !was_flying;
        ++saves.frames;
        game->Save_Profile();
        const std::string line = program.Profile();
        if (saves.lines.count(line) == 0 && Loaded_And_Saved_Again(program) != line) saves.changed.push_back(line);
        ++saves.lines[line];
    });
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_TRUE(player.Report().finished) << player.Report().stuck;
    return saves;
}

TEST_P(Hog_Reward_Sweep, EverySaveTakenWhileARewardFliesLoadsIntoAGameThePlayerFinishes)
{
    if (!std::getenv("ASHFERN_HOG_SAVE_SWEEP")) GTEST_SKIP() << "set ASHFERN_HOG_SAVE_SWEEP to run the sweep";
    const Chapter_Run run = GetParam();
    const Flight_Saves saves = Save_At_Every_Flight_Frame(run);
    for (const std::string& line : saves.changed) ADD_FAILURE() << "loaded and saved again, the save changed: " << line;
    int finished_lines = 0, finished_frames = 0;
    for (const auto& [line, frames] : saves.lines) {
        Program_Run program(run.chapter, line);
        Headless_Player player(program.Engine());
        player.Play({FIRST_FRAME, run.chapter, run.budget});
        EXPECT_EQ(Run_Program(), 0);
        EXPECT_TRUE(player.Report().finished) << "from the save " << line << "\n" << player.Report().stuck;
        finished_lines += player.Report().finished;
        finished_frames += player.Report().finished ? frames : 0;
    }
    std::cout << "Chapter " << run.chapter + 1 << ": " << saves.flights << " reward flights, " << saves.frames
              << " frames saved, " << saves.lines.size() << " different lines, "
              << saves.lines.size() - saves.changed.size()
              << " of them saved again the same when loaded; the player finished from " << finished_lines
              << " of them (" << finished_frames << " of the frames)\n";
}

INSTANTIATE_TEST_SUITE_P(Chapters, Hog_Reward_Sweep,
                         testing::Values(Chapter_Run{0, 25000}, Chapter_Run{1, 30000}, Chapter_Run{2, 36000},
                                         Chapter_Run{3, 40000}, Chapter_Run{4, 24000}, Chapter_Run{5, 30000},
                                         Chapter_Run{6, 24000}, Chapter_Run{7, 24000}),
                         Chapter_Name);

} // namespace
