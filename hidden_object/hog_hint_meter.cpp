// The hidden-object scene's hint meter in the bottom-left corner: one strip every 0.3 s up to 100; a
// full meter glows while hovered, and a click on it empties it and makes the lowest unfound item of
// the active round sparkle until the fifth strip is lit again.
#include "game/game.h"

namespace {

const int FULL_CHARGE = 100;
const int HINT_END_CHARGE = 5;
const float STRIP_SECONDS = 0.3f;
const uint32_t GLOW_STEP = 0x07000000;
const uint32_t GLOW_FULL = 0xF8000000; // a rising glow at or above it becomes opaque
const uint32_t GLOW_GONE = 0x08000000; // a falling glow at or below it becomes clear
const uint32_t OPAQUE = 0xFF000000;
const float METER_X = 1024 - 1014, METER_BOTTOM = 760;
const float GLOW_X = 60, GLOW_Y = 705;
const int BRIGHTEN_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const int FADE_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_NOZWRITE;
const uint32_t WHITE = 0xFFFFFFFF;

void Raise_Glow(hgeSprite& glow)
{
    const uint32_t colour = glow.GetColor();
    glow.SetColor(colour < GLOW_FULL ? colour + GLOW_STEP : OPAQUE);
}

void Lower_Glow(hgeSprite& glow)
{
    const uint32_t colour = glow.GetColor();
    glow.SetColor(colour > GLOW_GONE ? colour - GLOW_STEP : 0);
}

// Only the lowest unfound item is hinted; with every item found the click hints nothing.
void Hint_First_Unfound(Cls_Hog_Scene& scene)
{
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        Cls_Hog_Item& item = scene.items[round][i];
        if (item.found) continue;
        item.hinted = true;
        Fire_Hog_Sparkle(item);
        return;
    }
}

void End_Hints(Cls_Hog_Scene& scene)
{
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        Cls_Hog_Item& item = scene.items[round][i];
        if (!item.hinted) continue;
        item.hinted = false;
        item.sparkle_emitter->Stop();
    }
}

} // namespace

// The hint answers during the misclick penalty too.
void Cls_Game::Update_Hog_Hint(Cls_Hog_Scene& scene)
{
    hgeSprite& glow = *scene.hint_glow;
    if (scene.hint_charge == FULL_CHARGE) {
        if (scene.hint_button_area.TestPoint(mouse_x, mouse_y)) {
            Raise_Glow(glow);
            if (hge->Input_GetKey() == HGEK_LBUTTON) {
                scene.hint_charge = 0;
                Hint_First_Unfound(scene);
            }
        } else {
            Lower_Glow(glow);
        }
    }
    if (scene.hint_charge < FULL_CHARGE) {
        Lower_Glow(glow);
        scene.hint_timer += game_globals.frame_delta_time;
        if (scene.hint_timer >= STRIP_SECONDS) {
            ++scene.hint_charge;
            scene.hint_timer = 0;
            if (scene.hint_charge == HINT_END_CHARGE) End_Hints(scene);
        }
    }
    if (scene.hint_charge >= FULL_CHARGE) scene.hint_charge = FULL_CHARGE;
}

void Cls_Game::Render_Hog_Meter(Cls_Hog_Scene& scene)
{
    for (int i = 0; i < scene.hint_charge && i < HOG_METER_STRIP_COUNT; ++i)
        scene.meter_strips[i]->Render(METER_X, METER_BOTTOM - float(i));
    scene.hint_glow->Render(GLOW_X, GLOW_Y);
}

// A hinted item still to be found is drawn a second time, brightened.
void Render_Hinted_Hog_Item(Cls_Hog_Item& item, uint32_t frame_alpha)
{
    hgeSprite& image = *item.image;
    image.SetBlendMode(BRIGHTEN_BLEND);
    image.SetColor(WHITE);
    image.Render(item.current_x, item.current_y);
    image.SetBlendMode(FADE_BLEND);
    image.SetColor(frame_alpha);
}
