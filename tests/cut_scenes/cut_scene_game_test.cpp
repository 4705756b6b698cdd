/*
 * Drives a whole game that has been handed a cut-scene. Each update sets the frame's input on the
 * headless engine and calls Cls_Game::Update; each render returns the draws of the frame just
 * presented. The tests check three things: the cut-scene takes over updating and drawing, the game
 * removes it once its step is spent or its skip button is clicked, and the location is drawn again
 * after that.
 */
#include "tests/cut_scenes/cut_scene_test.h"

namespace {

const uint32_t SKY = 0xFF6CDDF7;

class Cut_Scene_Game_Test : public Cut_Scene_Test
{
protected:
    // Music, effects and fullscreen are throwaway locals, so each call starts from the same
    // settings. Only Update's result reaches the caller.
    bool Update_Game(Cls_Game& game, const Frame_Input& input = Frame_Input())
    {
        engine->Set_Current_Input(input);
        bool finished = false, fullscreen = false;
        int music = 50, effects = 50;
        return game.Update(finished, music, effects, fullscreen);
    }

    const std::vector<Drawn>& Render_Game(Cls_Game& game)
    {
        game.Render();
        // Only the last presented frame counts, because Render presents exactly one frame per
        // call.
        return engine->Presented().back().drawn;
    }
};

// While it plays the cut-scene has the whole frame; the game deletes it in the frame it ends and
// draws its location again from the next.
TEST_F(Cut_Scene_Game_Test, AGameHandedACutSceneGivesItTheScreenAndDeletesItAtItsEnd)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    auto game = Make_Game();
    Update_Game(*game);
    // The counts are taken after the first game update and before the scene is made. Equality at
    // the end therefore means that every engine object the scene made has been freed.
    const Engine_Counts before = headless::Live_Counts();
    Cls_Cut_Scene* scene = new Cls_Cut_Scene(3, Script({Plain_Step(0.055f)}));
    Hand_Cut_Scene(*game, scene);

    EXPECT_FALSE(Update_Game(*game));
    EXPECT_NEAR(scene->steps[0].duration, 0.045f, 1e-5f) << "the game plays the cut-scene's frame";
    const size_t presented = engine->Presented().size();
    const std::vector<Drawn> drawn = Render_Game(*game);
    EXPECT_EQ(engine->Presented().size(), presented + 1) << "one scene begin and end in the frame";
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().kind, Drawn::CLEAR);
    EXPECT_EQ(drawn.front().color, CUT_BLACK) << "no sky";
    for (const Drawn& d : drawn) EXPECT_NE(d.color, SKY);
    size_t bars = 0;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == 0 && d.quad.v[2].y - d.quad.v[0].y == 119) ++bars;
    EXPECT_EQ(bars, 2u);

    int updates = 1;
    while (game->cut_scene_flag && updates < 100) {
        EXPECT_FALSE(Update_Game(*game)) << "the game goes on";
        ++updates;
    }
    // The first update took the step from 0.055 to 0.045. Five more bring it to -0.005, and the
    // seventh update finds it spent and ends it. The cap of 100 stops the loop if it never ends.
    EXPECT_EQ(updates, 7) << "the update that finds the step spent ends it";
    EXPECT_EQ(cut_scene, nullptr);
    EXPECT_EQ(headless::Live_Counts(), before) << "deleted in that frame";
    const std::vector<Drawn> next = Render_Game(*game);
    ASSERT_FALSE(next.empty());
    EXPECT_EQ(next.front().color, SKY) << "the location is drawn again";
}

TEST_F(Cut_Scene_Game_Test, TheSkipButtonEndsTheCutSceneInTheGame)
{
    Write_Profile("<nm>Tester<ns>0<end>");
    auto game = Make_Game();
    Hand_Cut_Scene(*game, new Cls_Cut_Scene(3, Script({Plain_Step(100)})));
    Update_Game(*game);
    EXPECT_TRUE(game->cut_scene_flag);
    Update_Game(*game, Click_At(SKIP_BUTTON_X, BUTTON_ROW_Y));
    EXPECT_FALSE(game->cut_scene_flag);
    EXPECT_EQ(cut_scene, nullptr);
}

} // namespace
