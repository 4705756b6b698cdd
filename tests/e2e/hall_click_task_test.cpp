// Chapter 1's hall played through its click task by a new player, and a hotspot of each kind clicked:
// the real entry on the sample data set, with the running game looked at between frames.
#include <functional>

#include "game/game.h"
#include "shell/entry.h"
#include "tests/e2e/hall_click_task.h"
#include "tests/e2e/program_run.h"

namespace {

const Frame_Input Dialogue_Continue = Click_At(512, 658);
const Frame_Input Click_Zone = Click_At(105, 450);
const Frame_Input Exit_To_Garden = Click_At(700, 300);
const Frame_Input Exit_To_Cellar = Click_At(60, 300);
const int ESCAPE_INTRO = 60, FIRST_DIALOGUE = 150, CLICK_ZONE = 200, SECOND_DIALOGUE = 330;
const int CLICK_TASK = 400; // the panel opened when the second dialogue closed
const int HALL_STAGE_CLICK_TASK = 4, HALL_STAGE_EXPLORATION = 5;

// What the game looked like after one frame.
struct Seen
{
    int frame;
    int location, stage;
    uint32_t colour;
    int remaining;
    bool open, closing, held, in_flight;
    float reward_x, reward_y;
    bool tooltip;
    uint32_t first_icon;
    bool scripted, walking;
    int sub_scene;
};

class Hall_Click_Task_Test : public Program_Run_Test
{
protected:
    void SetUp() override
    {
        Program_Run_Test::SetUp();
        Script_New_Player_And_Play(25);
        engine->Script_Frame(ESCAPE_INTRO, Key_Press(HGEK_ESCAPE));
        engine->Script_Frame(FIRST_DIALOGUE, Dialogue_Continue);
        engine->Script_Frame(CLICK_ZONE, Click_Zone);
        engine->Script_Frame(SECOND_DIALOGUE, Dialogue_Continue);
        // The hook runs before each frame: it sees what the frames before it left.
        engine->Set_Frame_Hook([this](int frame) {
            const Cls_Game* game = Shell().game;
            if (!game || frame == 0) return;
            const Cls_Location& hall = game->locations[0];
            const Cls_Click_Task_Panel& panel = hall.click_task_panel;
            const Cls_Location_Animation& walker = hall.animations.slots[0];
            seen.push_back({frame - 1, game->location_index, hall.stage_index, panel.colour, panel.remaining,
                            panel.open, panel.closing, panel.reward_held, panel.reward_in_flight, panel.reward_x,
                            panel.reward_y, game->inventory_bar.tooltips[0].active,
                            hall.click_task_items[0].icon->GetColor(), game_globals.scripted_animation,
                            walker.animation && walker.animation->IsPlaying(), game->sub_scene});
            if (watch) watch(*game);
        });
    }

    void Run_Until(int last_frame)
    {
        engine->Script_Frame(last_frame, Mouse_At(512, 384));
        EXPECT_EQ(Run_Program(), 0);
    }

    // The frames at which the effect was played, by its file name.
    std::vector<int> Played(const std::string& name) const
    {
        std::vector<int> frames;
        for (const Sound_Call& call : engine->Sound_Calls())
            if (call.name == "sound/" + name + ".ogg") frames.push_back(call.frame);
        return frames;
    }

    // What the game looked like after the frame.
    const Seen& After(int frame) const
    {
        for (const Seen& s : seen)
            if (s.frame == frame) return s;
        static const Seen none = {};
        ADD_FAILURE() << "frame " << frame << " not seen";
        return none;
    }

    // The first frame after which the condition held, from the frame on; -1 when none.
    int First(int from, const std::function<bool(const Seen&)>& holds) const
    {
        for (const Seen& s : seen)
            if (s.frame >= from && holds(s)) return s.frame;
        return -1;
    }

    std::vector<Seen> seen;
    std::function<void(const Cls_Game&)> watch;
};

TEST_F(Hall_Click_Task_Test, TenItemsFlyIntoThePanelAndTheRewardDroppedOnItsSpotEndsTheStage)
{
    // The ten items; the reward first dropped beside its spot, picked up again once it is back in the
    // bar, and dropped on its spot.
    int frame = CLICK_TASK;
    for (const Frame_Input& item : Hall_Task_Items) {
        engine->Script_Frame(frame, item);
        frame += HALL_TASK_ITEM_STEP;
    }
    const int pick = CLICK_TASK + HALL_TASK_PICK, drop_beside = pick + 10, pick_again = pick + 100,
              drop = pick_again + 10;
    engine->Script_Frame(pick, Hall_Task_Reward);
    engine->Script_Frame(drop_beside, Click_At(300, 300));
    engine->Script_Frame(pick_again, Hall_Task_Reward);
    engine->Script_Frame(drop, Hall_Task_Drop);
    engine->Set_Presented_Cap(0);
    Run_Until(drop + 20);

    // The panel opens with the stage and is fully shown on its 37th frame.
    const int opened = First(SECOND_DIALOGUE, [](const Seen& s) { return s.open; });
    ASSERT_GE(opened, SECOND_DIALOGUE);
    ASSERT_LT(opened, CLICK_TASK);
    EXPECT_EQ(After(opened).stage, HALL_STAGE_CLICK_TASK);
    EXPECT_EQ(After(opened).colour, 0x07000000u);
    EXPECT_EQ(After(opened + 35).colour, 0xFC000000u);
    EXPECT_EQ(After(opened + 36).colour, 0xFF000000u);

    // One sound a click; the first icon, clear when clicked, is opaque after 29 frames of flight.
    std::vector<int> clicks;
    for (int k = 0; k < 10; ++k) clicks.push_back(CLICK_TASK + HALL_TASK_ITEM_STEP * k);
    EXPECT_EQ(Played("1_1_oskolki1"), clicks);
    EXPECT_EQ(After(CLICK_TASK - 1).first_icon, 0u);
    EXPECT_EQ(After(CLICK_TASK + 27).first_icon, 0xFC000000u);
    EXPECT_EQ(After(CLICK_TASK + 28).first_icon, 0xFF000000u);

    // The last icon lands; the panel starts closing the frame after.
    const int landed = First(CLICK_TASK, [](const Seen& s) { return s.remaining == 0; });
    ASSERT_GT(landed, 0);
    EXPECT_TRUE(After(landed).open);
    EXPECT_TRUE(After(landed + 1).closing && !After(landed + 1).open);

    // The reward flies to the bar's first slot and rests there with its tooltip.
    const Seen& resting = After(pick - 1);
    EXPECT_FLOAT_EQ(resting.reward_x, 526);
    EXPECT_FLOAT_EQ(resting.reward_y, 733);
    EXPECT_TRUE(resting.tooltip && !resting.in_flight && !resting.held);
    EXPECT_TRUE(After(pick).held && !After(pick).tooltip);

    // Dropped beside its spot, it jumps to the pointer and flies back to rest in the bar again.
    EXPECT_FALSE(After(drop_beside).held);
    EXPECT_EQ(After(drop_beside).stage, HALL_STAGE_CLICK_TASK);
    EXPECT_FLOAT_EQ(After(drop_beside).reward_x, 300);
    EXPECT_FLOAT_EQ(After(drop_beside).reward_y, 300);
    const int back = First(drop_beside, [](const Seen& s) { return s.tooltip; });
    ASSERT_GT(back, drop_beside);
    EXPECT_LT(back, pick_again);
    EXPECT_FLOAT_EQ(After(back).reward_x, 526);
    EXPECT_FLOAT_EQ(After(back).reward_y, 733);

    // Dropped on its spot, it ends the stage: the hall explores, and its figure walks off.
    EXPECT_EQ(After(drop - 1).stage, HALL_STAGE_CLICK_TASK);
    EXPECT_EQ(After(drop).stage, HALL_STAGE_EXPLORATION);
    EXPECT_TRUE(After(drop).scripted && After(drop).walking);
    EXPECT_EQ(Played("3_2_skrip2"), std::vector<int>({drop}));
    EXPECT_EQ(Played("1_1_smeh1"), std::vector<int>({drop}));
    int order = 0;
    for (const Sound_Call& call : engine->Sound_Calls()) {
        if (call.name == "sound/3_2_skrip2.ogg") order = 1;
        if (call.name == "sound/1_1_smeh1.ogg" && call.frame == drop) {
            EXPECT_EQ(order, 1) << "60, then 13";
        }
    }
}

// Once the hall explores, the clock's first opening arms the portrait, which opens mini-game 5 with its
// sound and help page.
TEST_F(Hall_Click_Task_Test, TheHallsPortraitOpensMiniGame5)
{
    const int explores = Script_Hall_Click_Task(*engine, CLICK_TASK) + 1;
    const int clock = explores + 30, portrait = clock + 10;
    engine->Script_Frame(clock, Click_At(880, 560));
    engine->Script_Frame(portrait, Click_At(580, 170));
    bool help_page = false;
    watch = [&](const Cls_Game& game) { help_page = help_page || game.sub_scene_frame.help_page; };
    Run_Until(portrait + 5);

    EXPECT_EQ(After(portrait - 1).sub_scene, 0);
    EXPECT_EQ(After(portrait).sub_scene, 5);
    EXPECT_EQ(Played("mini_start"), std::vector<int>({portrait}));
    EXPECT_TRUE(help_page);
}

// In the garden, the well's first opening arms the flower bed, which opens the hidden-object scene.
TEST_F(Hall_Click_Task_Test, TheGardensFlowerBedOpensTheHiddenObjectScene)
{
    const int explores = Script_Hall_Click_Task(*engine, CLICK_TASK) + 1;
    const int exit = explores + 30, well = exit + 100, flower_bed = well + 10;
    engine->Script_Frame(exit, Exit_To_Garden);
    engine->Script_Frame(well, Click_At(520, 420));
    engine->Script_Frame(flower_bed, Click_At(255, 295));
    bool skip_all = false, band = false;
    watch = [&](const Cls_Game& game) {
        skip_all = skip_all || game.sub_scene_frame.skip_all;
        band = band || game.sub_scene_frame.hog_band;
    };
    Run_Until(flower_bed + 5);

    EXPECT_EQ(After(well).location, 1);
    EXPECT_EQ(After(flower_bed - 1).sub_scene, 0);
    EXPECT_EQ(After(flower_bed).sub_scene, 68);
    EXPECT_TRUE(skip_all && band);
    EXPECT_TRUE(Played("mini_start").empty());
}

// In the cellar, the shelves are done with one click, show their solved picture and free the barrel's tap that
// lies at them; the crate waits for the barrel to be done, which needs the wine rack's first round, so a click on
// it opens nothing yet.
TEST_F(Hall_Click_Task_Test, TheCellarsShelvesFreeTheTapAtOnceAndTheCrateWaitsForTheBarrel)
{
    const int explores = Script_Hall_Click_Task(*engine, CLICK_TASK) + 1;
    const int garden = explores + 30, cellar = garden + 100, barrel = cellar + 100, shelves = barrel + 10,
              crate = shelves + 10;
    engine->Script_Frame(garden, Exit_To_Garden);
    engine->Script_Frame(cellar, Exit_To_Cellar);
    engine->Script_Frame(barrel, Click_At(600, 400));
    engine->Script_Frame(shelves, Click_At(250, 400));
    engine->Script_Frame(crate, Click_At(450, 570));
    bool shelves_solved = false, shelves_available = true, tap_bound = true, crate_available = true;
    watch = [&](const Cls_Game& game) {
        const Cls_Location& cellar_location = game.locations[2];
        shelves_solved = cellar_location.hotspots[0].solved;
        shelves_available = cellar_location.hotspots[0].available;
        tap_bound = cellar_location.objects[0].uses[0].hotspot_bound;
        crate_available = cellar_location.hotspots[1].available;
    };
    Run_Until(crate + 5);

    EXPECT_EQ(After(shelves).location, 2);
    EXPECT_TRUE(shelves_solved);
    EXPECT_FALSE(shelves_available);
    EXPECT_FALSE(tap_bound);
    EXPECT_FALSE(crate_available);
    EXPECT_EQ(After(crate).sub_scene, 0);
    EXPECT_TRUE(Played("mini_start").empty());
}

} // namespace
