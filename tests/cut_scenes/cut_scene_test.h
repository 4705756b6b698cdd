// Cut-scenes on the headless engine: the game fixture's engine and asset root, with the files a
// cut-scene reads generated below it, small hand-written scripts, a frame driver and a helper that
// hands a cut-scene to a game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cut_scenes/cut_scene.h"
#include "cut_scenes/cut_scene_setup.h"
#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"
#include "tools/data_writers/particle_presets.h"

// Gives the game a cut-scene to play, as the game's own hook expects it: the pointer and the flag.
inline void Hand_Cut_Scene(Cls_Game& game, Cls_Cut_Scene* scene)
{
    cut_scene = scene;
    game.cut_scene_flag = true;
}

const uint32_t CUT_BLACK = 0xFF000000;
const uint32_t CUT_WHITE = 0xFFFFFFFF;
// Every letter of the test font is 10 pixels wide, 5 at the captions' scale of 0.5.
const float CUT_LETTER_WIDTH = 5;

// The place of a point on the skip and skip-forward buttons.
const float SKIP_BUTTON_X = 900, SKIP_FORWARD_BUTTON_X = 100, BUTTON_ROW_Y = 735;

class Cut_Scene_Test : public Game_Test
{
protected:
    void SetUp() override
    {
        Game_Test::SetUp();
        root.Write_File("textures/cursor_a.png", Png_Bytes(704, 520));
        root.Write_File("textures/particles_hge.png", Png_Bytes(128, 128));
        root.Write_File("data/en_font.png", Png_Bytes(1212, 336));
        std::string font = "[HGEFONT]\nBitmap=en_font.png\n";
        for (int code = 0x20; code < 0x7F; ++code) {
            char line[48];
            snprintf(line, sizeof line, "Char=%02X,0,0,10,12,0,0\n", code);
            font += line;
        }
        root.Write_File("data/font_p.fnt", font);
        // One line: every line read starts again at slot 0.
        root.Write_File("data/Text_font.txt", "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        root.Write_File("textures/test.psi", Particle_Preset_Bytes(Fountain_Preset()));
    }

    // A grey picture of the size, made once per size.
    static std::string Png_Bytes(int width, int height)
    {
        static Temp_Folder pictures;
        const std::string path = pictures.Path(std::to_string(width) + "x" + std::to_string(height) + ".png");
        std::string bytes;
        if (!Read_Whole_File(path, &bytes)) {
            Write_Png(path, width, height, 0xFF808080);
            Read_Whole_File(path, &bytes);
        }
        return bytes;
    }

    // Plays one update with this frame's input.
    bool Update(Cls_Cut_Scene& scene, const Frame_Input& input = Frame_Input())
    {
        engine->Set_Current_Input(input);
        return scene.Update();
    }

    // Updates until the update returns true; the number of updates, or -1 after the limit.
    int Updates_To_End(Cls_Cut_Scene& scene, int limit = 100000)
    {
        for (int n = 1; n <= limit; ++n)
            if (Update(scene)) return n;
        return -1;
    }

    const std::vector<Drawn>& Render(Cls_Cut_Scene& scene)
    {
        scene.Render();
        return engine->Presented().back().drawn;
    }

    static uint32_t Fade_Colour(const Cls_Cut_Scene& scene, int step) { return scene.steps[step].fade_quad.v[0].col; }

    // A step with one still layer on slot 1, without figures, planes or emitters.
    static Cut_Step_Row Plain_Step(float duration, bool fade_in = false, bool fade_out = false)
    {
        Cut_Step_Row step;
        step.duration = duration;
        step.fade_in = fade_in;
        step.fade_out = fade_out;
        step.layers = {Still_Layer()};
        return step;
    }

    static Cut_Layer_Row Still_Layer() { return Cut_Layer_Row{1, {0, 0, 64, 64}, {32, 32}, {512, 384}, {512, 384}, 0}; }

    static Cut_Figure_Row Figure(Cut_Point start, Cut_Point target, float speed, float delay = 0, float life = 100,
                                 bool fade_in = false)
    {
        return Cut_Figure_Row{2, {0, 0, 16, 16}, {8, 8}, start, target, speed, delay, life, fade_in};
    }

    static Cut_Plane_Row Plane(float delay, float life) { return Cut_Plane_Row{13, delay, life}; }

    static Cut_Emitter_Row Emitter(float fire_delay, float stop_delay)
    {
        return Cut_Emitter_Row{"textures/test.psi", {300, 300}, fire_delay, stop_delay};
    }

    static Cut_Scene_Script Script(std::vector<Cut_Step_Row> steps)
    {
        Cut_Scene_Script script;
        script.steps = std::move(steps);
        return script;
    }

    std::unique_ptr<Cls_Cut_Scene> Make(int number, const Cut_Scene_Script& script)
    {
        return std::make_unique<Cls_Cut_Scene>(number, script);
    }
};
