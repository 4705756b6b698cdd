// A game of the sample data set on the headless engine for a benchmark, started from a profile line.
// The data set is made once per run; the asset root, the game and the engine are given back when it
// goes. game is null when the data set could not be written.
#pragma once

#include <memory>
#include <string>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

class Sample_Game_Bench
{
public:
    explicit Sample_Game_Bench(const std::string& profile) : saved_root(Asset_Root())
    {
        const std::string* data = Sample_Data();
        if (!data) return;
        Set_Asset_Root(*data);
        std::string paths[GAME_PROFILE_PATHS];
        for (int i = 0; i < GAME_PROFILE_PATHS; ++i) paths[i] = user.Path("profile_0" + std::to_string(i + 1) + ".txt");
        user.Write_File("profile_01.txt", profile);
        hge = hgeCreate(HGE_VERSION);
        engine = Headless();
        engine->Set_Presented_Cap(1);
        game = std::make_unique<Cls_Game>(0, 50, paths);
    }

    ~Sample_Game_Bench()
    {
        game.reset();
        if (hge) hge->Release();
        Set_Asset_Root(saved_root);
    }

    Sample_Game_Bench(const Sample_Game_Bench&) = delete;
    Sample_Game_Bench& operator=(const Sample_Game_Bench&) = delete;

    std::unique_ptr<Cls_Game> game;
    Headless_Engine* engine = nullptr;
    HGE* hge = nullptr;

private:
    static const std::string* Sample_Data()
    {
        static Temp_Folder data;
        static const bool made = Make_Sample_Data(data.Path());
        return made ? &data.Path() : nullptr;
    }

    std::string saved_root;
    Temp_Folder user;
};
