// The sample data set, made once for the tests of a program (copied from the test run's set when there
// is one), with a headless engine held for each test and the set as its asset root; a chapter is loaded
// from it by a profile that names the chapter.
#pragma once

#include <gtest/gtest.h>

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

    static inline Temp_Folder* folder = nullptr;
    static inline bool made = false;
    std::string saved_root;
    HGE* hge = nullptr;
    Temp_Folder user;
    std::string paths[GAME_PROFILE_PATHS];
};
