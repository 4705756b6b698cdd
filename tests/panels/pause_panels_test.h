// A running chapter for the tests of the options panel, the diary, the click messages, the message
// panel and the tutorial pointers: the shell's side of the settings exchange, frames of update and
// render with scripted input, and look-ups of what a frame drew. The glyph font knows the letter
// 'A' (every text of the fixture is made of it), so the texts drawn show as quads in their colour.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/game_test.h"
#include "tools/data_writers/sounds.h"

class Pause_Panels_Test : public Game_Test
{
protected:
    void SetUp() override
    {
        Game_Test::SetUp();
        root.Write_File("data/Text_font.txt", "A");
        std::string texts = "[ot]\n";
        for (int i = 9; i <= 21; ++i) texts += (i < 10 ? "<0" : "<") + std::to_string(i) + ">A\n";
        root.Write_File("data/ALL_TEXT.txt", texts);
    }

    // A game in the chapter (index) with the script of its first location.
    std::unique_ptr<Cls_Game> Make_Chapter(int chapter, const std::string& script = "2")
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        const std::string file =
            chapter == 0 ? "data/data_lev1.txt" : "data/data_s" + std::to_string(chapter) + "l0.txt";
        root.Write_File(file, "<sc>" + script + "<end>");
        return Make_Game(music);
    }

    // Short sounds under the names the effects are loaded by.
    void Write_Sounds(const std::vector<std::string>& names) const
    {
        const std::string clip = Ogg_Vorbis_Bytes(0.5);
        for (const std::string& name : names) root.Write_File("sound/" + name + ".ogg", clip);
    }

    // One update as the shell runs it, with the shell's settings carried from frame to frame.
    bool Update(Cls_Game& game, const Frame_Input& input = Frame_Input())
    {
        engine->Set_Current_Input(input);
        bool finished = false;
        return game.Update(finished, music, effects, fullscreen);
    }

    // The update and the render of one frame; what the frame drew.
    const std::vector<Drawn>& Frame(Cls_Game& game, const Frame_Input& input = Frame_Input())
    {
        Update(game, input);
        game.Render();
        return engine->Presented().back().drawn;
    }

    // The mouse goes there in one frame and clicks in the next: the panels see the position the
    // update read in the frame before.
    void Click(Cls_Game& game, float x, float y)
    {
        Frame(game, Mouse_At(x, y));
        Frame(game, Click_At(x, y));
    }

    void Fade_In(Cls_Game& game)
    {
        for (int i = 0; i < 32; ++i) Update(game);
    }

    static bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

    // The quads whose top-left corner and size are these.
    static int Quads_At(const std::vector<Drawn>& drawn, float x1, float y1, float w, float h)
    {
        int count = 0;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && Near(d.quad.v[0].x, x1) && Near(d.quad.v[0].y, y1) &&
                Near(d.quad.v[2].x, x1 + w) && Near(d.quad.v[2].y, y1 + h))
                ++count;
        return count;
    }

    // The quads of a sprite cut at (tx, ty) of its texture; without textures, as here, texture
    // coordinates are pixel positions.
    static std::vector<hgeQuad> Quads_Cut_At(const std::vector<Drawn>& drawn, float tx, float ty)
    {
        std::vector<hgeQuad> quads;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && Near(d.quad.v[0].tx, tx) && Near(d.quad.v[0].ty, ty)) quads.push_back(d.quad);
        return quads;
    }

    // The quads drawn in the colour, by their top edge.
    static std::vector<float> Quad_Tops(const std::vector<Drawn>& drawn, uint32_t colour)
    {
        std::vector<float> tops;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == colour) tops.push_back(d.quad.v[0].y);
        return tops;
    }

    int music = 40, effects = 70;
    bool fullscreen = true;
};
