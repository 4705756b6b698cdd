/*
 * Animates three kinds of star sprites: hint stars that rise, wobble, fade in, hold and fade out;
 * twinkle stars that blink at random spots round a point; and burst stars that fly out once from a
 * point. Each kind has an Init that gives every record a star sprite and an additive glow sprite
 * and rolls its random timings, an Update that moves the stars and steps their colours, and a
 * Render that draws the glow under the star. Fading works on whole ARGB values: adding or
 * subtracting a top-byte step changes only the alpha, and comparing with a top-byte threshold
 * compares the alpha.
 */
#include "panels/star_effects.h"

#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

// Star cells are 16 px squares in the top row of the texture, drawn round their centre.
const float STAR_CELL = 16, STAR_HOT = 8;
const float HINT_STAR_CELL_X = 48;
const float GLOW_X = 0, GLOW_Y = 16, GLOW_SIZE = 64, GLOW_HOT = 32;
// The glow is added over what lies beneath it and writes no depth.
const int GLOW_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

const uint32_t HINT_STAR_HIDDEN = 0x00FFFFFF, HINT_GLOW_HIDDEN = 0x0080EBFF;
const uint32_t HINT_STAR_HELD = 0x8FFFFFFF;
// Fade-in from alpha 0 in steps of 0x0F: 0x0F, 0x1E … 0x78, 0x87 after nine frames, and the next
// frame snaps to the held 0x8F. Over those nine frames the glow gains 0x05 each time and ends at
// 0x2D.
const uint32_t HINT_STAR_FULL_BELOW = 0x80000000, HINT_GLOW_FULL_BELOW = 0x2F000000;
const uint32_t HINT_STAR_STEP = 0x0F000000, HINT_GLOW_STEP = 0x05000000;
// Fade-out from the held 0x8F: 0x80, 0x71 … 0x17, 0x08 after nine frames. The next frame finds
// 0x08 at or below 0x0F and ends the cycle.
const uint32_t HINT_STAR_GONE = 0x0F000000, HINT_GLOW_GONE = 0x07000000;
const float HINT_RISE = 30, HINT_SPIN = 5;
const float WOBBLE_DIVISOR = 3.1415927f;

const uint32_t STAR_WHITE = 0xFFFFFFFF, BLINK_GLOW = 0x2F80EBFF;
const uint32_t BLINK_STEP = 0x08000000, BLINK_END = 0x09000000, GLOW_TAKES_STAR_BELOW = 0x2F000000;
const float TWINKLE_SPREAD = 30;
const float TWINKLE_MIN_HIDDEN = 0.02f, TWINKLE_MAX_HIDDEN = 1.5f;

const float BURST_SPREAD = 100, BURST_SPEED_SPREAD = 0.15f;
const float BURST_MIN_DELAY = 0.02f, BURST_MAX_DELAY = 0.05f;
const float BURST_STAR_SCALE = 0.3f;

std::unique_ptr<hgeSprite> Star_Sprite(HTEXTURE texture, float cell_x, uint32_t colour)
{
    return Make_Sprite(texture, cell_x, 0, STAR_CELL, STAR_CELL, STAR_HOT, STAR_HOT, colour);
}

std::unique_ptr<hgeSprite> Glow_Sprite(HTEXTURE texture, uint32_t colour)
{
    auto glow = Make_Sprite(texture, GLOW_X, GLOW_Y, GLOW_SIZE, GLOW_SIZE, GLOW_HOT, GLOW_HOT, colour);
    glow->SetBlendMode(GLOW_BLEND);
    return glow;
}

// A blink or a burst fades by one step a frame; below a faint alpha the glow fades with the star.
// False once the star is spent.
bool Fade_Star_And_Glow(hgeSprite& star, hgeSprite& glow)
{
    const uint32_t colour = star.GetColor();
    // From white, alpha drops 0xFF, 0xF7 … 0x0F, 0x07, which is 31 fading frames; the call after
    // that returns false. A colour of 0 fails this test at once, so it stays 0.
    if (colour <= BLINK_END) return false;
    star.SetColor(colour - BLINK_STEP);
    // The glow holds its own alpha of 0x2F until the star's alpha falls below it. From then on the
    // glow takes the star's whole colour, so it never grows brighter. Example: a star at 0x37
    // drops to 0x2F and the glow is left alone; on the next frame the star drops to 0x27 and the
    // glow becomes 0x27FFFFFF.
    if (colour - BLINK_STEP < GLOW_TAKES_STAR_BELOW) glow.SetColor(colour - BLINK_STEP);
    return true;
}

} // namespace

void Cls_Game::Init_Hint_Stars(Cls_Hint_Star* stars, int count, float radius, float centre_x, float left, float right,
                               float centre_y, float upper, float lower)
{
    const HTEXTURE texture = textures[TEXTURE_SMALL_PARTICLES];
    for (int i = 0; i < count; ++i) {
        Cls_Hint_Star& star = stars[i];
        star.star = Star_Sprite(texture, HINT_STAR_CELL_X, HINT_STAR_HIDDEN);
        star.glow = Glow_Sprite(texture, HINT_GLOW_HIDDEN);
        star.spin = hge->Random_Float(0.3f, 0.6f);
        star.rise_speed = hge->Random_Float(0.5f, 1.0f);
        // With a radius the area is a square round the centre.
        star.x = radius > 0 ? hge->Random_Float(centre_x - radius, centre_x + radius)
                            : hge->Random_Float(centre_x - left, centre_x + right);
        star.wobble_x = star.x;
        star.y = radius > 0 ? hge->Random_Float(centre_y - radius, centre_y + radius)
                            : hge->Random_Float(centre_y - upper, centre_y + lower);
        star.angle = 0;
        star.scale = hge->Random_Float(0.1f, 0.4f);
        // The first wait can reach 1.5 s. Later waits are rolled in Update_Hint_Stars and reach
        // only 1 s.
        star.start_delay = hge->Random_Float(0.0f, 1.5f);
        star.hold_time = hge->Random_Float(0.5f, 0.6f);
        star.active = false;
        star.started = false;
        star.wobble_amplitude = hge->Random_Float(5.0f, 8.0f);
        star.wobble_frequency = hge->Random_Float(0.5f, 1.0f);
    }
}

// Stars that have not started wait while the run flag is clear; a started star plays its cycle to
// the end whatever the flag says.
void Cls_Game::Update_Hint_Stars(Cls_Hint_Star* stars, bool run, int count, float x_min, float x_max, float y_min,
                                 float y_max)
{
    const float dt = game_globals.frame_delta_time;
    for (int i = 0; i < count; ++i) {
        Cls_Hint_Star& star = stars[i];
        // started is set whether or not active is set. A started star that is not active is
        // skipped below and keeps its hidden colour.
        if (run && !star.started) {
            star.start_delay -= dt;
            if (star.start_delay <= 0) {
                star.start_delay = hge->Random_Float(0.0f, 1.0f);
                star.started = true;
            }
        }
        if (!star.active || !star.started) continue;

        star.y -= dt * HINT_RISE * star.rise_speed;
        // x is worked out from y alone, so the sideways wobble follows the height rather than the
        // time.
        star.x = std::cos(star.y / WOBBLE_DIVISOR * star.wobble_frequency) * star.wobble_amplitude + star.wobble_x;
        if (star.hold_time > 0) {
            const uint32_t colour = star.star->GetColor();
            // Fade-in only runs while hold_time is positive. After the hold ends, this branch is
            // skipped and cannot brighten the fading star.
            if (colour < HINT_STAR_FULL_BELOW) {
                star.star->SetColor(colour + HINT_STAR_STEP);
                const uint32_t glow = star.glow->GetColor();
                if (glow < HINT_GLOW_FULL_BELOW) star.glow->SetColor(glow + HINT_GLOW_STEP);
            } else {
                star.star->SetColor(HINT_STAR_HELD);
            }
        }
        // The hold counts down only at the exact held colour, and it starts on the same frame that
        // snaps the colour to it.
        if (star.star->GetColor() == HINT_STAR_HELD) star.hold_time -= dt;
        if (star.hold_time > 0) continue;

        const uint32_t colour = star.star->GetColor();
        // The glow stops fading at 0x07. It may still show faintly for the frames that the star
        // needs to reach its end.
        if (colour > HINT_STAR_GONE) {
            star.star->SetColor(colour - HINT_STAR_STEP);
            const uint32_t glow = star.glow->GetColor();
            if (glow > HINT_GLOW_GONE) star.glow->SetColor(glow - HINT_GLOW_STEP);
            continue;
        }
        // The cycle ends: the star waits at a new spot for its next run.
        star.star->SetColor(HINT_STAR_HIDDEN);
        star.glow->SetColor(HINT_GLOW_HIDDEN);
        star.hold_time = hge->Random_Float(0.5f, 0.6f);
        star.started = false;
        star.active = false;
        // The new spot comes from the bounds given here, not from the centre and radius used by
        // Init. Scale, spin and rise speed keep their first values.
        star.x = hge->Random_Float(x_min, x_max);
        star.wobble_x = star.x;
        star.y = hge->Random_Float(y_min, y_max);
        star.wobble_amplitude = hge->Random_Float(5.0f, 8.0f);
        star.wobble_frequency = hge->Random_Float(0.5f, 1.0f);
    }
}

void Cls_Game::Render_Hint_Stars(Cls_Hint_Star* stars, int count)
{
    for (int i = 0; i < count; ++i) {
        Cls_Hint_Star& star = stars[i];
        if (!star.started || !star.star) continue;
        star.glow->Render(star.x, star.y);
        // The angle grows only here, so a star turns only on frames where it is drawn.
        star.angle += star.spin * game_globals.frame_delta_time * HINT_SPIN;
        star.star->RenderEx(star.x, star.y, star.angle, star.scale);
    }
}

void Cls_Game::Init_Twinkle_Stars(Cls_Twinkle_Star* stars, int count, float speed)
{
    const HTEXTURE texture = textures[TEXTURE_SMALL_PARTICLES];
    for (int i = 0; i < count; ++i) {
        Cls_Twinkle_Star& star = stars[i];
        star.star = Star_Sprite(texture, HINT_STAR_CELL_X, STAR_WHITE);
        star.glow = Glow_Sprite(texture, BLINK_GLOW);
        star.x = star.y = 0;
        // The first wait runs up to the given speed. Every later wait is rolled between the fixed
        // bounds in Update_Twinkle_Stars.
        star.hidden_time = hge->Random_Float(TWINKLE_MIN_HIDDEN, speed);
    }
}

// A hidden star jumps to a new spot round the point every frame; it blinks where its last hidden
// frame left it.
void Cls_Game::Update_Twinkle_Stars(Cls_Twinkle_Star* stars, int count, float x, float y)
{
    for (int i = 0; i < count; ++i) {
        Cls_Twinkle_Star& star = stars[i];
        if (!star.star) continue;
        if (star.hidden_time > 0) {
            star.hidden_time -= game_globals.frame_delta_time;
            star.x = hge->Random_Float(x - TWINKLE_SPREAD, x + TWINKLE_SPREAD);
            star.y = hge->Random_Float(y - TWINKLE_SPREAD, y + TWINKLE_SPREAD);
        }
        // The test is made again after the countdown. On the frame the wait crosses zero, the star
        // shows at its last spot and already fades by one step.
        if (star.hidden_time > 0 || Fade_Star_And_Glow(*star.star, *star.glow)) continue;
        // The colours are reset to full strength while the star is hidden, so each blink starts
        // bright.
        star.hidden_time = hge->Random_Float(TWINKLE_MIN_HIDDEN, TWINKLE_MAX_HIDDEN);
        star.glow->SetColor(BLINK_GLOW);
        star.star->SetColor(STAR_WHITE);
    }
}

void Cls_Game::Render_Twinkle_Stars(Cls_Twinkle_Star* stars, int count)
{
    for (int i = 0; i < count; ++i) {
        Cls_Twinkle_Star& star = stars[i];
        if (star.hidden_time > 0 || !star.star) continue;
        star.glow->Render(star.x, star.y);
        star.star->Render(star.x, star.y);
    }
}

void Cls_Game::Init_Burst_Stars(Cls_Burst_Star* stars, int count, float speed, int frame)
{
    const HTEXTURE texture = textures[TEXTURE_SMALL_PARTICLES];
    for (int i = 0; i < count; ++i) {
        Cls_Burst_Star& star = stars[i];
        // frame picks the column of the star's cell in the texture's top row, at 16 px per column.
        star.star = Star_Sprite(texture, STAR_CELL * float(frame), STAR_WHITE);
        star.glow = Glow_Sprite(texture, BLINK_GLOW);
        star.x = star.y = 0;
        // The delay is never rolled again in Update. Once it runs out, the burst does not arm
        // itself again.
        star.delay = hge->Random_Float(BURST_MIN_DELAY, BURST_MAX_DELAY);
        star.ratio_x = star.ratio_y = 0;
        star.speed = hge->Random_Float(speed - BURST_SPEED_SPREAD, speed + BURST_SPEED_SPREAD);
        star.target_x = star.target_y = star.start_x = star.start_y = 0;
    }
}

// While its delay runs a star rides on the point, which may move; then it flies towards a random
// spot near where the point was and fades.
void Cls_Game::Update_Burst_Stars(Cls_Burst_Star* stars, int count, float x, float y)
{
    for (int i = 0; i < count; ++i) {
        Cls_Burst_Star& star = stars[i];
        if (!star.star) continue;
        if (star.delay > 0) {
            star.delay -= game_globals.frame_delta_time;
            star.start_x = star.x = x;
            star.start_y = star.y = y;
            // The target is rolled again every frame of the delay. The last roll before the delay
            // ends is the one the star flies to.
            star.target_x = hge->Random_Float(x - BURST_SPREAD, x + BURST_SPREAD);
            star.target_y = hge->Random_Float(y - BURST_SPREAD, y + BURST_SPREAD);
            Compute_Axis_Ratios(star.start_x, star.target_x, star.start_y, star.target_y, star.ratio_x, star.ratio_y);
        }
        if (star.delay > 0) continue;
        Move_Point_Towards(star.start_x, star.target_x, star.start_y, star.target_y, star.ratio_x, star.ratio_y,
                           star.speed, star.x, star.y);
        // On the frame the delay runs out, the star both moves and fades once.
        if (Fade_Star_And_Glow(*star.star, *star.glow)) continue;
        // Alpha 0 marks the star as spent. It keeps moving unseen, and later fade calls return
        // false without changing the colour.
        star.star->SetColor(0);
        star.glow->SetColor(0);
    }
}

void Cls_Game::Render_Burst_Stars(Cls_Burst_Star* stars, int count)
{
    for (int i = 0; i < count; ++i) {
        Cls_Burst_Star& star = stars[i];
        // A spent star still passes this test, so it is drawn at alpha 0.
        if (star.delay > 0 || !star.star) continue;
        star.glow->Render(star.x, star.y);
        star.star->RenderEx(star.x, star.y, 0, BURST_STAR_SCALE);
    }
}
