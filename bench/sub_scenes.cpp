// One frame (update and render) of a sub-scene in its busiest moment. Mini-game 29 just after its skip:
// all 38 mosaic pieces fly to their places with their trails, 76 particle systems updated and drawn.
// Headless, on the sample data set (chapter 5's chapel).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/headless/headless.h"
#include "game/game.h"
#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/sample_data.h"

namespace {

const int CHAPTER_5 = 4, CHAPEL = 4;
// The shortest flight lands after some nine frames: the skip is laid out again before that.
const int RESKIP_FRAMES = 8;

// The sample data set, made once for every benchmark of the run.
const std::string* Sample_Data()
{
    static Temp_Folder data;
    static const bool made = Make_Sample_Data(data.Path());
    return made ? &data.Path() : nullptr;
}

// Every piece back on its start point, then the skip's flights from there, trails burning.
void Skip_Mosaic(Cls_Mosaic& block)
{
    Mg29_Preset(block);
    Mg29_Skip_Action(block);
    for (Cls_Mg29_Piece& piece : block.Mg29_Pieces) piece.Trail->FireAt(piece.X, piece.Y);
}

void Mosaic_After_Skip(benchmark::State& state)
{
    const std::string* data = Sample_Data();
    if (!data) {
        state.SkipWithError("the sample data set cannot be written");
        return;
    }
    const std::string saved_root = Asset_Root();
    Set_Asset_Root(*data);
    Temp_Folder user;
    std::string paths[GAME_PROFILE_PATHS];
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i) paths[i] = user.Path("profile_0" + std::to_string(i + 1) + ".txt");
    user.Write_File("profile_01.txt",
                    "<nm>Bench<ns>" + std::to_string(CHAPTER_5) + "<nl>" + std::to_string(CHAPEL) + "<end>");

    HGE* hge = hgeCreate(HGE_VERSION);
    Headless_Engine& engine = *Headless();
    engine.Set_Presented_Cap(1);
    {
        auto game = std::make_unique<Cls_Game>(0, 50, paths);
        game_globals.frame_delta_time = 0.01f;
        game->Open_Mini_Game(29);
        game->sub_scene_frame.help_page = false;
        engine.Set_Current_Input(Mouse_At(512, 384));
        game->mouse_x = 512;
        game->mouse_y = 384;
        for (int n = 0; n < 40; ++n) game->Update_Sub_Scene_Frame();
        size_t quads = 0;
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % RESKIP_FRAMES == 0) Skip_Mosaic(game->mosaic);
            game_globals.input_consumed = false;
            game->Update_Sub_Scene_29();
            hge->Gfx_BeginScene();
            game->Render_Sub_Scene_29();
            hge->Gfx_EndScene();
            quads = engine.Presented().back().drawn.size();
        }
        state.counters["quads"] = double(quads);
    }
    hge->Release();
    Set_Asset_Root(saved_root);
}

} // namespace

BENCHMARK(Mosaic_After_Skip)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
