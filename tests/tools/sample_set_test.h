// The sample data set, made once for the tests of a program (copied from the test run's set when there
// is one), with a headless engine held for each test and the set as its asset root; a chapter is loaded
// from it by a profile that names the chapter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tests/fixtures/temp_folder.h"

class Sample_Set_Test : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new Temp_Folder;
        made = Make_Test_Sample_Data(folder->Path());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(made);
        saved_root = Asset_Root();
        Set_Asset_Root(folder->Path());
        hge = hgeCreate(HGE_VERSION);
        ASSERT_NE(Headless(), nullptr);
    }
    void TearDown() override
    {
        hge->Release();
        Set_Asset_Root(saved_root);
    }

    // The chapter (an index from 0) as a profile naming it loads it; every texture and sound it opens
    // is found.
    std::unique_ptr<Cls_Game> Load_Chapter(int chapter)
    {
        for (int i = 0; i < GAME_PROFILE_PATHS; i++) paths[i] = user.Path("profile_0" + std::to_string(i + 1) + ".txt");
        user.Write_File("profile_01.txt", "<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        auto game = std::make_unique<Cls_Game>(0, 50, paths);
        EXPECT_EQ(game->chapter_index, chapter);
        std::vector<std::string> missing;
        for (const std::string& line : Headless()->Log_Lines())
            if (line.rfind("Texture_Load: cannot", 0) == 0 || line.rfind("Sound: cannot", 0) == 0)
                missing.push_back(line);
        EXPECT_EQ(missing, std::vector<std::string>());
        return game;
    }

    static void Update(Cls_Game& game, int updates = 1)
    {
        bool finished = false, fullscreen = false;
        int music = 0, effects = 0;
        for (int k = 0; k < updates; ++k) game.Update(finished, music, effects, fullscreen);
    }

    const Presented_Frame& Render(Cls_Game& game)
    {
        hge->Gfx_BeginScene();
        game.Render();
        hge->Gfx_EndScene();
        return Headless()->Presented().back();
    }

    // The mouse rests here, in the screen's corner clear of every board.
    static constexpr float MOUSE_AWAY_X = 1016, MOUSE_AWAY_Y = 760;

    // An update and the open sub-scene's render, with the mouse at (x, y), clicked there or resting: the frame drawn.
    const Presented_Frame& Step_Sub_Scene(Cls_Game& game, float x, float y, bool click = false)
    {
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        Update(game);
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        return Headless()->Presented().back();
    }

    // The mini-game opened as its hotspot opens it, faded in, its help page closed and gone.
    void Open_Past_Help(Cls_Game& game, int number)
    {
        ASSERT_TRUE(game.Open_Mini_Game(number));
        Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
        frame.help_page = false;
        for (int update = 0; update < 200 && (frame.alpha != 0xFF000000 || frame.help_panel->GetColor() != 0); ++update)
            Step_Sub_Scene(game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
        ASSERT_EQ(frame.alpha, 0xFF000000u);
    }

    // The skip button charged and clicked, and the open mini-game played on until it is solved.
    void Skip_To_Solved(Cls_Game& game)
    {
        game.sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
        Step_Sub_Scene(game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
        const hgeRect& skip = game.sub_scene_frame.skip_button_rect;
        Step_Sub_Scene(game, (skip.x1 + skip.x2) / 2, (skip.y1 + skip.y2) / 2, true);
        for (int update = 0; update < 1000 && !game.sub_scene_frame.solved; ++update)
            Step_Sub_Scene(game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
        ASSERT_TRUE(game.sub_scene_frame.solved);
    }

    // Every thing of the location's click task found: the panel closes at the next update.
    static void Find_All_Things(Cls_Location& location)
    {
        for (int k = 0; k < location.click_task_item_count; ++k) location.click_task_items[k].collected = true;
        location.click_task_panel.remaining = 0;
    }

    // The index of the location's first stage of the type; STAGE_COUNT when it has none.
    static int First_Stage(const Cls_Location& location, int stage_type)
    {
        const int* const stages = location.stage_types;
        return int(std::find(stages, stages + STAGE_COUNT, stage_type) - stages);
    }

    // Location l at its first stage of the type, faded in, the dialogue that opened it read and the things of a click
    // task before it found: a click task with its things all found, its reward on its way to the bar. False when the
    // location has no such stage.
    static bool Enter_Stage(Cls_Game& game, int l, int stage_type)
    {
        Cls_Location& location = game.locations[l];
        const int stage = First_Stage(location, stage_type);
        if (stage == STAGE_COUNT) return false;
        game.location_index = l;
        location.fading_in = false;
        location.stage_index = stage;
        game.Start_Location_Stage();
        location.dialogue_box.shown = false;
        if (First_Stage(location, STAGE_CLICK_TASK) <= stage) Find_All_Things(location);
        Update(game);
        return true;
    }

    // Shows the chapter's passage and runs its updates 1/100 s apart until it has come to rest (faded in, grown,
    // moved and played, drawn as in the update before). After every update in which it takes a click (from the end
    // of its fade on) it is drawn alone and `drawn` gets that frame. False when it does not come to rest.
    bool Play_Passage(Cls_Game& game, const std::function<void(const Presented_Frame&)>& drawn)
    {
        Cls_Chapter_Portal& portal = game.chapter_portal;
        if (!portal.animation) return false;
        portal.shown = true;
        game_globals.frame_delta_time = 0.01f;
        hgeQuad previous = {};
        for (int update = 0; update < 1000; ++update) {
            game.Update_Chapter_Portal();
            if (portal.animation->GetColor() != 0xFF000000) continue; // fading in: no click is taken
            hge->Gfx_BeginScene();
            game.Render_Chapter_Portal();
            hge->Gfx_EndScene();
            const Presented_Frame& frame = Headless()->Presented().back();
            if (frame.drawn.empty()) return false;
            drawn(frame);
            const hgeQuad& quad = frame.drawn.back().quad;
            bool same_place = true;
            for (int k = 0; k < 4; ++k)
                same_place = same_place && quad.v[k].x == previous.v[k].x && quad.v[k].y == previous.v[k].y &&
                             quad.v[k].tx == previous.v[k].tx && quad.v[k].ty == previous.v[k].ty;
            if (same_place && !portal.animation->IsPlaying()) return true;
            previous = quad;
        }
        return false;
    }

    static inline Temp_Folder* folder = nullptr;
    static inline bool made = false;
    std::string saved_root;
    HGE* hge = nullptr;
    Temp_Folder user;
    std::string paths[GAME_PROFILE_PATHS];
};
