// A whole game running in a real window: frames of a Cls_Game on the desktop engine until a condition
// holds, and left clicks pushed as the player's mouse would make them.
#pragma once

#include <functional>

#include "game/game.h"
#include "tests/desktop/desktop_test.h"

class Game_Window_Test : public Desktop_Test
{
protected:
    static constexpr int FRAME_LIMIT = 3000;

    // Runs the game's frames until done() holds after one; false when FRAME_LIMIT frames did not do it.
    bool Run_Game_Until(Cls_Game& game, const std::function<bool()>& done)
    {
        struct Loop
        {
            Cls_Game* game;
            const std::function<bool()>* done;
            int frames;
        };
        static Loop* loop;
        Loop this_loop = {&game, &done, 0};
        loop = &this_loop;
        hge->System_SetState(HGE_FRAMEFUNC, []() {
            bool finished = false, fullscreen = false;
            int music = 0, effects = 0;
            loop->game->Update(finished, music, effects, fullscreen);
            loop->game->Render();
            return (*loop->done)() || ++loop->frames >= FRAME_LIMIT;
        });
        EXPECT_TRUE(hge->System_Start());
        loop = nullptr;
        return done();
    }

    // A left click at (x, y); the game's frames run up to the one that gets it (the frame after the
    // one that shows the pointer there, when it was elsewhere).
    void Click(Cls_Game& game, int x, int y)
    {
        SDL_Event event = {};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        Push(event);
        bool taken = false;
        Run_Game_Until(game, [&] { return taken = taken || hge->Input_GetKey() == HGEK_LBUTTON; });
        EXPECT_TRUE(taken) << "no frame got the click";
    }
};
