/*
 * Builds and draws the loading screen. Init_Loading_Screen cuts the background and the progress
 * pictures from the preload texture into the game's loading_screen. Show_Loading_Step later draws
 * one whole frame from them, so the init must run first.
 */
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const float BACKGROUND_WIDTH = 750, BACKGROUND_HEIGHT = 450;
const float BACKGROUND_X = 512, BACKGROUND_Y = 384;
// The progress pictures lie side by side below the background on the same texture.
const float PICTURE_WIDTH = 128, PICTURE_HEIGHT = 280;
const float PICTURE_TOP = 450;
const float PICTURE_X = 512, PICTURE_Y = 349;
const uint32_t LOADING_COLOUR = 0xFF000000;

} // namespace

void Cls_Game::Init_Loading_Screen()
{
    HTEXTURE texture = textures[TEXTURE_PRELOAD];
    loading_screen.background = Make_Centred_Sprite(texture, 0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    loading_screen.background_x = BACKGROUND_X;
    loading_screen.background_y = BACKGROUND_Y;
    loading_screen.picture_count = LOADING_PICTURE_COUNT;
    for (int k = 0; k < LOADING_PICTURE_COUNT; ++k) {
        // Picture k is cut PICTURE_WIDTH × k px to the right along the strip, so picture 6 starts
        // at x 768, y 450.
        loading_screen.pictures[k] =
            Make_Centred_Sprite(texture, PICTURE_WIDTH * k, PICTURE_TOP, PICTURE_WIDTH, PICTURE_HEIGHT);
        loading_screen.picture_x[k] = PICTURE_X;
        loading_screen.picture_y[k] = PICTURE_Y;
    }
}

void Cls_Game::Show_Loading_Step(int step)
{
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(LOADING_COLOUR);
    loading_screen.background->Render(loading_screen.background_x, loading_screen.background_y);
    // Steps 1 to picture_count show picture step − 1. Step 0, or any larger step, shows the
    // background alone.
    if (step >= 1 && step <= loading_screen.picture_count) {
        int k = step - 1;
        loading_screen.pictures[k]->Render(loading_screen.picture_x[k], loading_screen.picture_y[k]);
    }
    hge->Gfx_EndScene();
}
