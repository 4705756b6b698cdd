// Misses in the hidden-object scene: a click over no unfound item of the active round is a miss; the
// first miss opens a five-second window, and a sixth miss in it sets off a two-second penalty in which
// no cursor shows and clicks neither find nor count.
#include "game/game.h"

namespace {

const int MISSES_BEFORE_PENALTY = 5;
const float MISS_WINDOW_SECONDS = 5.0f;
const float PENALTY_SECONDS = 2.0f;
const int PENALTY_LAST_FRAME = 3;

} // namespace

void Cls_Game::Update_Hog_Misses(bool over_item)
{
    Game_Globals& g = game_globals;
    const float dt = g.frame_delta_time;
    if (g.miss_window > 0) {
        g.miss_window -= dt;
        if (g.miss_window <= 0) g.misclick_count = 0;
    }

    if (hge->Input_GetKey() == HGEK_LBUTTON && !g.misclick_penalty && !over_item) {
        if (g.misclick_count >= MISSES_BEFORE_PENALTY) {
            g.misclick_penalty = true;
            g.penalty_x = mouse_x;
            g.penalty_y = mouse_y;
            g.penalty_saved_cursor = options_panel.system_cursor;
            penalty_animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
            penalty_animation->Play();
        }
        if (g.misclick_count == 0) g.miss_window = MISS_WINDOW_SECONDS;
        ++g.misclick_count;
    }

    if (!g.misclick_penalty) return;
    // Neither the system's pointer nor the game's own cursor shows.
    hge->System_SetState(HGE_HIDEMOUSE, true);
    options_panel.system_cursor = true;
    g.penalty_timer += dt;
    if (g.penalty_timer < PENALTY_SECONDS) return;
    g.misclick_penalty = false;
    // Backwards once from its last frame.
    penalty_animation->SetMode(HGEANIM_REV | HGEANIM_NOLOOP);
    penalty_animation->SetFrame(PENALTY_LAST_FRAME);
    penalty_animation->Play();
    g.penalty_timer = 0;
    g.misclick_count = 0;
    hge->System_SetState(HGE_HIDEMOUSE, !g.penalty_saved_cursor);
    options_panel.system_cursor = g.penalty_saved_cursor;
}
