// A headless engine held for each test (as the shell holds one while a game runs), an asset root
// in a temporary folder, and the seven profile paths in a user folder below it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"

inline std::ostream& operator<<(std::ostream& out, const Engine_Counts& counts)
{
    return out << "{references " << counts.references << ", textures " << counts.textures << ", effects "
               << counts.effects << ", streams " << counts.streams << ", channels " << counts.channels << ", resources "
               << counts.resources << "}";
}

class Game_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(headless::Live_Counts(), Engine_Counts()) << "an earlier test left engine objects alive";
        Set_Asset_Root(root.Path());
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        for (int i = 0; i < GAME_PROFILE_PATHS; ++i)
            paths[i] = root.Path("user/profile_0" + std::to_string(i + 1) + ".txt");
    }

    void TearDown() override { hge->Release(); }

    // The profile of slot 0.
    void Write_Profile(const std::string& line) const { root.Write_File("user/profile_01.txt", line); }

    std::unique_ptr<Cls_Game> Make_Game(int music_volume = 70) const
    {
        return std::make_unique<Cls_Game>(0, music_volume, paths);
    }

    // A chapter-1 game with no saved state whose first location holds the data line.
    std::unique_ptr<Cls_Game> Make_Chapter(const std::string& line) const
    {
        Write_Profile("<nm>Tester<ns>0<end>");
        root.Write_File("data/data_lev1.txt", line);
        return Make_Game();
    }

    // One update of the game with the input as the frame's; returns what the update returns.
    bool Update(Cls_Game& game, const Frame_Input& input = Frame_Input()) const
    {
        engine->Set_Current_Input(input);
        bool finished = false, fullscreen = false;
        int music = 50, effects = 50;
        return game.Update(finished, music, effects, fullscreen);
    }

    // The files named by the engine log lines that begin with the prefix, in log order.
    std::vector<std::string> Logged_Files(const std::string& prefix) const
    {
        std::vector<std::string> files;
        for (const std::string& line : engine->Log_Lines())
            if (line.compare(0, prefix.size(), prefix) == 0) files.push_back(line.substr(prefix.size()));
        return files;
    }

    Temp_Folder root;
    HGE* hge = nullptr;
    Headless_Engine* engine = nullptr;
    std::string paths[GAME_PROFILE_PATHS];
};
