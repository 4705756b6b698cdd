// Cut-scenes played from the sample data set on the headless engine: the set made once for the test
// run (or for this process when run by hand), a frame driver that notes each change of step, and
// the expected values of the scripts.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cut_scenes/cut_scene.h"
#include "cut_scenes/cut_scene_setup.h"
#include "engine/headless/headless.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

const int CUT_SCENE_NUMBERS[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
const int FRAMES_PER_SECOND = 100;

// Frames of a fade once the step's time is spent: black by 7 alpha units a frame, white by 1.
const int BLACK_FADE_OUT_FRAMES = 37;
const int WHITE_FADE_OUT_FRAMES = 249;

class Cut_Scene_Sample_Test : public testing::Test
{
protected:
    // The set the test run made, read in place; a run by hand makes its own once.
    static const std::string& Sample_Folder()
    {
        static std::string folder;
        if (folder.empty()) {
            const char* cache = std::getenv("ASHFERN_SAMPLE_DATA");
            if (cache && *cache) {
                folder = cache;
            } else {
                static Temp_Folder made;
                if (Make_Sample_Data(made.Path())) folder = made.Path();
            }
        }
        return folder;
    }

    void SetUp() override
    {
        ASSERT_EQ(headless::Live_Counts(), Engine_Counts()) << "an earlier test left engine objects alive";
        ASSERT_FALSE(Sample_Folder().empty()) << "the sample data set cannot be made";
        saved_root = Asset_Root();
        Set_Asset_Root(Sample_Folder());
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        engine->Set_Presented_Cap(1);
    }

    void TearDown() override
    {
        hge->Release();
        Set_Asset_Root(saved_root);
    }

    // Plays the cut-scene to its end (or the frame limit), drawing every frame. The callback sees
    // the scene after each update and its render, with the update's number counted from 1.
    // Returns the update that ended it, or -1.
    int Play(Cls_Cut_Scene& scene, std::vector<int>* step_starts,
             const std::function<void(Cls_Cut_Scene&, int)>& each_frame = nullptr, int limit = 20000)
    {
        if (step_starts) *step_starts = {1};
        for (int update = 1; update <= limit; ++update) {
            engine->Set_Current_Input(Frame_Input());
            const int before = scene.current_step;
            if (scene.Update()) return update;
            if (step_starts)
                for (int s = before; s < scene.current_step; ++s) step_starts->push_back(update);
            scene.Render();
            if (each_frame) each_frame(scene, update);
        }
        return -1;
    }

    static int Frames(float seconds) { return int(seconds * FRAMES_PER_SECOND + 0.5f); }

    std::string saved_root;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
};
