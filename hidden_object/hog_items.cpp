// The items of the active round and their parts: a click finds every unfound one under the mouse
// (clicks take nothing, so overlapping items are found together); a found one pulses three times
// between scale 1.0 and 1.3, flies to the corner panel shrinking towards 0.7, and lands there.
#include "game/game.h"

namespace {

const E_Sound_Effect FOUND_SOUND = 8;
const float PULSE_TOP = 1.3f, PULSE_BOTTOM = 1.0f;
const int PULSES = 3;
const float FLIGHT_SPEED = 1.0f; // 300 px/s along the longer axis
const float LANDING_DISTANCE = 15.0f;
const float SMALLEST_FLYING_SCALE = 0.7f;

template <class Piece> void Find(Cls_Game& game, Piece& piece)
{
    game.Play_Sound_Effect(FOUND_SOUND);
    piece.found = true;
    piece.pulsing = true;
    game.Compute_Axis_Ratios(piece.centre_x, piece.fly_target_x, piece.centre_y, piece.fly_target_y, piece.ratio_x,
                             piece.ratio_y);
    Fire_Hog_Sparkle(piece);
    game_globals.misclick_count = 0;
}

template <class Piece> void Pulse(Piece& piece, float dt)
{
    if (piece.pulse_growing) {
        piece.scale += dt;
        if (piece.scale >= PULSE_TOP) piece.pulse_growing = false;
    } else {
        piece.scale -= dt;
        if (piece.scale <= PULSE_BOTTOM) {
            piece.pulse_growing = true;
            ++piece.pulse_count;
        }
    }
    if (piece.pulse_count >= PULSES) {
        piece.pulsing = false;
        piece.flying = true;
    }
    Circle_Hog_Sparkle(piece, dt);
}

// True on the frame the piece lands; a long frame that carries it past the panel lands it too.
template <class Piece> bool Fly(Cls_Game& game, Piece& piece, float dt)
{
    if (Arrive_Or_Snap(piece.centre_x, piece.centre_y, piece.fly_target_x, piece.fly_target_y, LANDING_DISTANCE,
                       piece.current_x, piece.current_y)) {
        piece.flying = false;
        piece.sparkle_emitter->Stop();
        return true;
    }
    game.Move_Point_Towards(piece.centre_x, piece.fly_target_x, piece.centre_y, piece.fly_target_y, piece.ratio_x,
                            piece.ratio_y, FLIGHT_SPEED, piece.current_x, piece.current_y);
    if (piece.scale > SMALLEST_FLYING_SCALE) piece.scale -= dt;
    piece.sparkle_emitter->MoveTo(piece.current_x, piece.current_y);
    return false;
}

// One frame of an item or a part by its state; true when it landed in this frame.
template <class Piece> bool Play_Piece(Cls_Game& game, Piece& piece, bool click)
{
    const float dt = game_globals.frame_delta_time;
    if (!piece.found) {
        if (click && !game_globals.misclick_penalty && Hog_Piece_Hit(piece, game.mouse_x, game.mouse_y))
            Find(game, piece);
    } else if (piece.pulsing) {
        Pulse(piece, dt);
    } else if (piece.flying) {
        return Fly(game, piece, dt);
    }
    return false;
}

} // namespace

void Cls_Game::Update_Hog_Items(Cls_Hog_Scene& scene)
{
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        Cls_Hog_Item& item = scene.items[round][i];
        if (item.hinted) Circle_Hog_Sparkle(item, game_globals.frame_delta_time);
        if (item.parts_pending)
            for (int p = 0; p < Hog_Part_Count(item); ++p)
                if (Play_Piece(*this, item.parts[p], click) && --item.parts_left <= 0) item.parts_pending = false;
        Play_Piece(*this, item, click);
    }
}
