// A game object of one chapter built from location lines the test writes, with the frame's delta
// time of the running game, and the helpers the panel tests share.
#pragma once

#include <string>
#include <vector>

#include "tests/game/game_test.h"
#include "tools/data_writers/sounds.h"

class Panels_Test : public Game_Test
{
protected:
    // The game of the chapter index in the profile; location l reads lines[l] (the others none).
    std::unique_ptr<Cls_Game> Make_Chapter(int chapter, const std::vector<std::string>& lines)
    {
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        for (size_t l = 0; l < lines.size(); ++l) root.Write_File(Data_File(chapter, int(l)), lines[l]);
        auto game = Make_Game();
        game_globals.frame_delta_time = 0.01f;
        return game;
    }

    static std::string Data_File(int chapter, int location)
    {
        if (chapter == 0) return "data/data_lev" + std::to_string(location + 1) + ".txt";
        return "data/data_s" + std::to_string(chapter) + "l" + std::to_string(location) + ".txt";
    }

    // The sound files of the effects (by their file names) that the test listens for.
    void Write_Sounds(const std::vector<std::string>& names) const
    {
        for (const std::string& name : names) Write_Ogg(root.Path("sound/" + name + ".ogg"), 0.05);
    }

    int Plays(const std::string& name) const
    {
        int count = 0;
        for (const Sound_Call& call : engine->Sound_Calls()) count += call.name == "sound/" + name + ".ogg";
        return count;
    }

    // The pointer at (x, y) this frame, with or without a click.
    void Point(Cls_Game& game, float x, float y, bool click = false) const
    {
        game.mouse_x = x;
        game.mouse_y = y;
        engine->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
    }

    // What a piece of drawing code drew, as one presented frame.
    template <typename Draw> std::vector<Drawn> Drawn_By(Draw draw) const
    {
        hge->Gfx_BeginScene();
        draw();
        hge->Gfx_EndScene();
        return engine->Presented().back().drawn;
    }
};

// The centre of a drawn quad, turned or not.
inline float Quad_X(const hgeQuad& quad)
{
    return (quad.v[0].x + quad.v[1].x + quad.v[2].x + quad.v[3].x) / 4;
}

inline float Quad_Y(const hgeQuad& quad)
{
    return (quad.v[0].y + quad.v[1].y + quad.v[2].y + quad.v[3].y) / 4;
}
