/*
 * Runs the hint button once a frame: Update_Hint_Button reads the pointer and the click, drains
 * the gauge and drives a hint run, while Render_Hint_Button refills the gauge and draws the
 * strips, glow, tooltip and wisps. A run passes through stages held in the flags of
 * Cls_Hint_Button. Each wisp shrinks its orbit round the button and departs, chases an approach
 * point and then closes in on its place near the target. Once all have arrived, they circle the
 * target, pulse and fade, and End_Hint_Run re-parks them. Set_Hint_Target and Aim_Hint_Wisps store
 * where the next run flies. Init_Hint_Button must run first, since every other method dereferences
 * the sprites it makes.
 */
#include <algorithm>
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "shell/glyph_font.h"
#include "shell/text_tables.h"

namespace {

// Angles throughout are an index or phase divided by PI, taken as radians.
const float PI = 3.1415927f;

// The button: a square click area over the gauge, whose strips are drawn from the bottom up.
const float BUTTON_X = 60, BUTTON_Y = 710, BUTTON_HALF_SIZE = 42;
const float GLOW_X = 62, GLOW_Y = 710;
// Strip i is cut from atlas row 310 - i and drawn at y 760 - i, so strip 0 is the bottom row and
// strip 99 sits at y 661.
const float STRIP_X = 10, STRIP_BOTTOM_Y = 760; // strip i at (10, 760 - i)
const float STRIP_ATLAS_BOTTOM_Y = 310;
const uint32_t OPAQUE = 0xFF000000;
// The glow's alpha moves by 0x0A a frame. Rising from 0, it reaches 0xFA after 25 frames and is
// set opaque on the 26th. Falling from opaque, it reaches 5 after 25 frames and is zeroed on the
// next.
const uint32_t GLOW_STEP = 0x0A000000, GLOW_FULL_FROM = 0xF2000000, GLOW_GONE_AT = 0x09000000;
// A draining strip loses 0x03 of alpha a frame. From opaque it reaches 15 after 80 frames and is
// zeroed on the 81st.
const uint32_t DRAIN_STEP = 0x03000000, DRAINED_AT = 0x10000000;
// At one strip per 0.3 s, the 100 strips take 30 s to refill.
const float STRIP_SECONDS = 0.3f;

const E_Sound_Effect HINT_CLICK_SOUND = 4;
const E_Sound_Effect HINT_READY_SOUND = 5;

// The tooltip beside the pointer, shifted up and left while the system cursor shows.
const int TOOLTIP_TEXT = 1;
const float TOOLTIP_SCALE = 0.4f;
const uint32_t TOOLTIP_TEXT_COLOUR = 0xFFFFFBE1, TOOLTIP_BOX_COLOUR = 0x8F4B4B43;
const float SYSTEM_CURSOR_SHIFT = 25;

// The wisps: at rest on their orbit round the button; their target is parked until one is stored.
const float REST_X = 60, REST_Y = 705, REST_RADIUS = 45;
const float PARKED_X = 200, PARKED_Y = 610;
// Shrinking at APPROACH_SHRINK px/s from 270 to 10, the approach circle takes about 3.7 s to reach
// its minimum.
const float APPROACH_RADIUS = 270;
const float WISP_SCALE = 0.8f;
const float MIN_SPEED = 1.7f, MAX_SPEED = 2.5f;
const uint32_t STAR_COLOUR = 0xFFABEDFF, HALO_COLOUR = 0x0FABEDFF;
const int HALO_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

// The flight: the orbit shrinks to the departure radius, then each wisp chases a point circling its
// place on a shrinking circle, closes in on the place and settles within the arrival distance.
const float ORBIT_TURN = 10, ORBIT_SHRINK = 50, DEPARTURE_RADIUS = 10;
// Speed lies in 1.7..2.5, so (speed - 2.2) lies in -0.5..0.3 and the approach point turns at
// -10..6 a second; its direction depends on the wisp's speed.
const float APPROACH_SHRINK = 70, APPROACH_MIN_RADIUS = 10, APPROACH_TURN = 20, TURN_BALANCE = 2.2f;
const float CATCH_DISTANCE = 10, ARRIVAL_DISTANCE = 11.4f;
const float CHASE_SPEED = 200, CLOSING_SPEED = 90;
const int TRAIL_FRAMES = 2;

// The pulse: the circle round the target grows to 70 and shrinks to 45 three times, then shrinks
// while the wisps fade out.
const float PULSE_RADIUS = 70, PULSE_RATE = 0.6f, FADE_RATE = 0.3f, FADE_MIN_RADIUS = 15;
const int PULSE_COUNT = 3;
const uint32_t WISP_FADE_STEP = 0x02000000, WISP_GONE_AT = 0x04000000, HALO_TAKES_STAR_BELOW = 0x2F000000;
const uint32_t DIALOGUE_FADE_STEP = 0x0E000000, DIALOGUE_GONE_AT = 0x0F000000;
// Along a trail the star's alpha drops by 0x26 per point: 217, 179, 141, 103, 65, and then 0,
// since 65 is not above 0x61. Only the newest five points show a star.
const uint32_t TRAIL_FADE_STEP = 0x26000000, TRAIL_GONE_AT = 0x61000000;

// Strict, and on one axis only; callers test x and y separately, so each check covers a square,
// not a circle.
bool Near(float a, float b, float distance)
{
    return std::fabs(a - b) < distance;
}

// Back on the orbit round the button, aimed at the point given.
void Reset_Wisp(Cls_Hint_Wisp& wisp, int i, float place_x, float place_y, float speed)
{
    wisp.frame_count = 0;
    wisp.radius_x = wisp.radius_y = REST_RADIUS;
    wisp.orbit_phase = 0;
    wisp.approach_radius_x = wisp.approach_radius_y = APPROACH_RADIUS;
    wisp.approach_angle = 0;
    wisp.place_phase = 0;
    wisp.scale = WISP_SCALE;
    wisp.centre_x = REST_X;
    wisp.centre_y = REST_Y;
    wisp.place_x = wisp.new_centre_x = place_x;
    wisp.place_y = wisp.new_centre_y = place_y;
    // For i = 0..19, i / PI runs from 0 to about 6.05 radians, so the wisps spread round just
    // under one turn, about 0.32 rad apart.
    wisp.x = std::cos(float(i) / PI) * REST_RADIUS + REST_X;
    wisp.y = std::sin(float(i) / PI) * REST_RADIUS + REST_Y;
    wisp.departed = wisp.closing = wisp.arrived = false;
    // Trail slots holding (0, 0) are skipped when drawn, so zeroing keeps the last run's trail
    // from showing.
    std::fill(std::begin(wisp.trail_x), std::end(wisp.trail_x), 0.0f);
    std::fill(std::begin(wisp.trail_y), std::end(wisp.trail_y), 0.0f);
    wisp.speed = speed;
}

void Set_Radii(Cls_Hint_Wisp& wisp, float radius)
{
    wisp.radius_x = wisp.radius_y = radius;
}

void Record_Trail_Point(Cls_Hint_Wisp& wisp)
{
    // Shifts each trail back one slot, dropping the oldest, so slot 0 can take the newest point.
    std::copy_backward(wisp.trail_x, wisp.trail_x + HINT_TRAIL_LENGTH - 1, wisp.trail_x + HINT_TRAIL_LENGTH);
    std::copy_backward(wisp.trail_y, wisp.trail_y + HINT_TRAIL_LENGTH - 1, wisp.trail_y + HINT_TRAIL_LENGTH);
    wisp.trail_x[0] = wisp.x;
    wisp.trail_y[0] = wisp.y;
}

} // namespace

void Cls_Game::Init_Hint_Button()
{
    Cls_Hint_Button& button = hint_button;
    const HTEXTURE interface = textures[TEXTURE_INTERFACE];
    // Made with colour 0, so the glow starts invisible and fades in under the pointer.
    button.glow = Make_Sprite(interface, 102, 221, 78, 78, 39, 39, 0);
    for (int i = 0; i < HINT_STRIP_COUNT; ++i)
        button.strips[i] = Make_Sprite(interface, 0, STRIP_ATLAS_BOTTOM_Y - float(i), 100, 1, 0, 0, OPAQUE);
    button.any_arrived = button.all_arrived = button.shrinking = false;
    button.pulse_time = 0;
    button.pulse_count = 0;
    button.running = button.recharging = button.draining = false;
    button.strip_count = 0;
    button.strip_timer = 0;

    const HTEXTURE particles = textures[TEXTURE_PARTICLES];
    for (int i = 0; i < HINT_WISP_COUNT; ++i) {
        Cls_Hint_Wisp& wisp = button.wisps[i];
        wisp.star = Make_Sprite(particles, 32, 64, 32, 32, 16, 16, STAR_COLOUR);
        wisp.halo = Make_Sprite(particles, 0, 0, 32, 32, 16, 16, HALO_COLOUR);
        wisp.halo->SetBlendMode(HALO_BLEND);
        wisp.target_x = PARKED_X;
        wisp.target_y = PARKED_Y;
        // Each wisp gets its own random speed on every reset, which sets both its flight pace and
        // its turning direction.
        Reset_Wisp(wisp, i, PARKED_X, PARKED_Y, hge->Random_Float(MIN_SPEED, MAX_SPEED));
    }
    button.wisp_count = HINT_WISP_COUNT;
}

void Cls_Game::Reset_Hint_Button(bool full)
{
    Cls_Hint_Button& button = hint_button;
    button.any_arrived = button.all_arrived = button.shrinking = false;
    button.pulse_time = 0;
    button.pulse_count = 0;
    button.running = false;
    // Only a full reset touches the gauge: it stops the drain and makes every strip opaque again.
    // A partial reset leaves the refill as it was.
    if (full) {
        button.strip_timer = 0;
        button.draining = false;
        for (auto& strip : button.strips) strip->SetColor(OPAQUE);
    }
    for (int i = 0; i < HINT_WISP_COUNT; ++i) {
        Cls_Hint_Wisp& wisp = button.wisps[i];
        wisp.target_x = PARKED_X;
        wisp.target_y = PARKED_Y;
        Reset_Wisp(wisp, i, PARKED_X, PARKED_Y, hge->Random_Float(MIN_SPEED, MAX_SPEED));
    }
}

void Cls_Game::Set_Hint_Target(float x, float y)
{
    // The partial reset stops any run and parks the wisps; the aim then overwrites the parked
    // place with the new target.
    Reset_Hint_Button(false);
    Aim_Hint_Wisps(x, y);
}

void Cls_Game::Aim_Hint_Wisps(float x, float y)
{
    for (Cls_Hint_Wisp& wisp : hint_button.wisps) {
        // The place is the flight goal, the target is what End_Hint_Run re-aims at, and new_centre
        // becomes the orbit centre on the first arrival.
        wisp.place_x = wisp.target_x = wisp.new_centre_x = x;
        wisp.place_y = wisp.target_y = wisp.new_centre_y = y;
    }
}

void Cls_Game::Give_Back_Hint()
{
    Cls_Hint_Button& button = hint_button;
    // Clearing recharging and the strip count fills the gauge at once, so the button is usable the
    // next frame. Clearing both exit flags stops this hint being given back twice.
    hint_on_exit = false;
    hint_exit_used = false;
    button.strip_count = 0;
    button.recharging = false;
    button.running = false;
    button.strip_timer = 0;
    Play_Sound_Effect(HINT_READY_SOUND);
    Choose_Hint_Target();
}

// The click does not take the frame's click: later components still see it.
void Cls_Game::Update_Hint_Button()
{
    Cls_Hint_Button& button = hint_button;
    // Returning here freezes the glow, the click and any run while a dialogue or sub-scene shows;
    // the refill carries on in Render_Hint_Button.
    if (locations[location_index].dialogue_box.shown || sub_scene_frame.open) return;
    button.hit_area.SetRadius(BUTTON_X, BUTTON_Y, BUTTON_HALF_SIZE);
    // The hit area is the square x 18..102, y 668..752. It is tested only when the gauge is full
    // and no item is dragged.
    const bool usable = !button.recharging && button.hit_area.TestPoint(mouse_x, mouse_y) && !held_item.dragging;

    const uint32_t glow = button.glow->GetColor();
    if (usable)
        button.glow->SetColor(glow < GLOW_FULL_FROM ? glow + GLOW_STEP : OPAQUE);
    else
        button.glow->SetColor(glow > GLOW_GONE_AT ? glow - GLOW_STEP : 0);

    // The click starts a run, drains the gauge and blocks further clicks until the refill ends. It
    // also records whether this hint was spent on an exit.
    if (usable && hge->Input_GetKey() == HGEK_LBUTTON) {
        button.running = button.recharging = button.draining = true;
        hint_exit_used = hint_on_exit;
        Play_Sound_Effect(HINT_CLICK_SOUND);
    }
    if (!button.running) return;
    Drain_Hint_Gauge();
    // Both checks are made, so in the frame where the last wisp arrives the pulse begins at once.
    if (!button.all_arrived) Fly_Hint_Wisps();
    if (button.all_arrived) Pulse_Hint_Wisps();
}

void Cls_Game::Drain_Hint_Gauge()
{
    Cls_Hint_Button& button = hint_button;
    if (!button.draining) return;
    for (auto& strip : button.strips) {
        const uint32_t colour = strip->GetColor();
        // All strips start at the same alpha and lose the same step, so they reach DRAINED_AT
        // together.
        if (colour > DRAINED_AT) {
            strip->SetColor(colour - DRAIN_STEP);
        } else {
            strip->SetColor(0);
            button.draining = false;
        }
    }
}

void Cls_Game::Fly_Hint_Wisps()
{
    Cls_Hint_Button& button = hint_button;
    const float dt = game_globals.frame_delta_time;
    for (int i = 0; i < HINT_WISP_COUNT; ++i) {
        Cls_Hint_Wisp& wisp = button.wisps[i];
        ++wisp.frame_count;
        if (!wisp.departed) {
            const float angle = (float(i) + wisp.orbit_phase) / PI;
            wisp.x = std::cos(angle) * wisp.radius_x + wisp.centre_x;
            wisp.y = std::sin(angle) * wisp.radius_y + wisp.centre_y;
            wisp.orbit_phase += ORBIT_TURN * dt;
            // The orbit shrinks at 50 px/s from 45. Once at or below 10 it is clamped to exactly
            // 10, which the equality test below relies on; the 35 px take about 0.7 s.
            wisp.radius_x = wisp.radius_x > DEPARTURE_RADIUS ? wisp.radius_x - ORBIT_SHRINK * dt : DEPARTURE_RADIUS;
            wisp.radius_y = wisp.radius_y > DEPARTURE_RADIUS ? wisp.radius_y - ORBIT_SHRINK * dt : DEPARTURE_RADIUS;
            if (wisp.radius_x == DEPARTURE_RADIUS && wisp.radius_y == DEPARTURE_RADIUS) {
                // Each wisp heads for its own place on a circle round the target.
                wisp.departed = true;
                // The radius is reset to 45 because it later serves as the wisp's orbit radius
                // round the target.
                Set_Radii(wisp, REST_RADIUS);
                // Each place is offset from the target by 45 px at angle i / PI, the same pattern
                // the wisps had round the button.
                wisp.place_x += std::cos(float(i) / PI) * REST_RADIUS;
                wisp.place_y += std::sin(float(i) / PI) * REST_RADIUS;
                Compute_Axis_Ratios(wisp.x, wisp.place_x, wisp.y, wisp.place_y, wisp.ratio_x, wisp.ratio_y);
            }
        }
        if (wisp.departed) Fly_Hint_Wisp(i);
    }
}

void Cls_Game::Fly_Hint_Wisp(int i)
{
    Cls_Hint_Button& button = hint_button;
    Cls_Hint_Wisp& wisp = button.wisps[i];
    const float dt = game_globals.frame_delta_time;
    // The place is recomputed on a circle of radius_x round centre_x/centre_y, which the first
    // arrival switched to the target.
    if (button.any_arrived) {
        // The places turn round the target once the first wisp is there.
        const float angle = (float(i) + wisp.place_phase) / PI;
        wisp.place_x = std::cos(angle) * wisp.radius_x + wisp.centre_x;
        wisp.place_y = std::sin(angle) * wisp.radius_y + wisp.centre_y;
        wisp.place_phase += ORBIT_TURN * dt;
    }
    if (!wisp.closing) {
        // Each radius stops shrinking once it is at or below 10, so it may end a little under
        // that.
        if (wisp.approach_radius_x > APPROACH_MIN_RADIUS) wisp.approach_radius_x -= APPROACH_SHRINK * dt;
        if (wisp.approach_radius_y > APPROACH_MIN_RADIUS) wisp.approach_radius_y -= APPROACH_SHRINK * dt;
        wisp.approach_x = std::cos(wisp.approach_angle / PI) * wisp.approach_radius_x + wisp.place_x;
        wisp.approach_y = std::sin(wisp.approach_angle / PI) * wisp.approach_radius_y + wisp.place_y;
        // Faster wisps circle one way, slower ones the other.
        wisp.approach_angle += APPROACH_TURN * dt * (wisp.speed - TURN_BALANCE);
        Compute_Axis_Ratios(wisp.x, wisp.approach_x, wisp.y, wisp.approach_y, wisp.ratio_x, wisp.ratio_y);
        // Once within 10 px of the approach point on both axes, the wisp stops chasing and heads
        // straight for its place.
        if (Near(wisp.x, wisp.approach_x, CATCH_DISTANCE) && Near(wisp.approach_y, wisp.y, CATCH_DISTANCE))
            wisp.closing = true;
    }
    // Because places may be turning round the target, the ratios are recomputed every frame while
    // closing in.
    if (wisp.closing) Compute_Axis_Ratios(wisp.x, wisp.place_x, wisp.y, wisp.place_y, wisp.ratio_x, wisp.ratio_y);
    if (!wisp.arrived) {
        // A trail point is stored every second update frame, so the 20 slots span about 40 frames
        // of flight.
        if (wisp.frame_count >= TRAIL_FRAMES) {
            wisp.frame_count = 0;
            Record_Trail_Point(wisp);
        }
        const float goal_x = wisp.closing ? wisp.place_x : wisp.approach_x;
        const float goal_y = wisp.closing ? wisp.place_y : wisp.approach_y;
        const float step = wisp.speed * (wisp.closing ? CLOSING_SPEED : CHASE_SPEED) * dt;
        // The ratios give the size of the step on each axis, and the side the goal lies on gives
        // its sign.
        wisp.x += goal_x < wisp.x ? -wisp.ratio_x * step : wisp.ratio_x * step;
        wisp.y += goal_y > wisp.y ? wisp.ratio_y * step : -wisp.ratio_y * step;
    }
    if (wisp.closing && !wisp.arrived && Near(wisp.place_x, wisp.x, ARRIVAL_DISTANCE) &&
        Near(wisp.place_y, wisp.y, ARRIVAL_DISTANCE)) {
        wisp.arrived = true;
        button.any_arrived = true;
        // all_arrived is only re-checked when a wisp arrives. Every arrival moves every wisp's
        // orbit centre to its new_centre.
        button.all_arrived = std::all_of(std::begin(button.wisps), std::end(button.wisps),
                                         [](const Cls_Hint_Wisp& other) { return other.arrived; });
        for (Cls_Hint_Wisp& other : button.wisps) {
            other.centre_x = other.new_centre_x;
            other.centre_y = other.new_centre_y;
        }
    }
    if (wisp.arrived) {
        // Arrived wisps are pinned to their place, which may keep turning round the target.
        wisp.x = wisp.place_x;
        wisp.y = wisp.place_y;
    }
}

// The pulse time is shared and moves on once for every wisp, twenty times a frame: the pulse
// lengths are made for that.
void Cls_Game::Pulse_Hint_Wisps()
{
    Cls_Hint_Button& button = hint_button;
    const float dt = game_globals.frame_delta_time;
    for (int i = 0; i < HINT_WISP_COUNT; ++i) {
        Cls_Hint_Wisp& wisp = button.wisps[i];
        const float angle = (float(i) + wisp.place_phase) / PI;
        wisp.x = std::cos(angle) * wisp.radius_x + wisp.centre_x;
        wisp.y = std::sin(angle) * wisp.radius_y + wisp.centre_y;
        wisp.place_phase += ORBIT_TURN * dt;

        // While growing, the radius is pulse_time² + 45 and reaches 70 at pulse_time 5. At 1/60 s
        // a frame, with all 20 wisps each adding 0.01, that is about 25 frames.
        if (!button.shrinking && wisp.radius_x < PULSE_RADIUS && wisp.radius_y < PULSE_RADIUS) {
            button.pulse_time += PULSE_RATE * dt;
            Set_Radii(wisp, button.pulse_time * button.pulse_time + REST_RADIUS);
        }
        if (!button.shrinking && (wisp.radius_x >= PULSE_RADIUS || wisp.radius_y >= PULSE_RADIUS)) {
            button.shrinking = true;
            // The time restarts so that the shrinking formula begins at 70.
            button.pulse_time = 0;
        }
        if (button.shrinking && wisp.radius_x > REST_RADIUS && wisp.radius_y > REST_RADIUS) {
            button.pulse_time += PULSE_RATE * dt;
            // The radius shrinks as 70 - pulse_time², back to 45 at pulse_time 5.
            Set_Radii(wisp, PULSE_RADIUS - button.pulse_time * button.pulse_time);
        }
        if (button.shrinking && wisp.radius_x <= REST_RADIUS && wisp.radius_y <= REST_RADIUS &&
            button.pulse_count < PULSE_COUNT) {
            Set_Radii(wisp, REST_RADIUS);
            ++button.pulse_count;
            button.pulse_time = 0;
            // After the third pulse, shrinking stays set, so growth does not restart and the fade
            // below takes over.
            if (button.pulse_count < PULSE_COUNT) button.shrinking = false;
        }
        if (button.pulse_count != PULSE_COUNT) continue;

        if (wisp.radius_x > FADE_MIN_RADIUS && wisp.radius_y > FADE_MIN_RADIUS) {
            button.pulse_time += FADE_RATE * dt;
            // The fade shrinks the radius as 45 - pulse_time², stopping once it is at or below 15,
            // near pulse_time 5.48.
            Set_Radii(wisp, REST_RADIUS - button.pulse_time * button.pulse_time);
        }
        uint32_t colour = wisp.star->GetColor();
        if (colour > WISP_GONE_AT) {
            colour -= WISP_FADE_STEP;
            wisp.star->SetColor(colour);
            // The halo keeps its own faint colour until the star's alpha drops below 0x2F, and
            // from then on fades with the star.
            if (colour < HALO_TAKES_STAR_BELOW) wisp.halo->SetColor(colour);
        }
        if (colour <= WISP_GONE_AT) {
            wisp.star->SetColor(STAR_COLOUR);
            wisp.halo->SetColor(HALO_COLOUR);
            // The first wisp to fade out restores its own colours and ends the run. Returning
            // stops the loop from touching wisps that End_Hint_Run has just reset.
            End_Hint_Run();
            return;
        }
    }
}

// The wisps go back round the button, still aimed at the target; a hint spent on an exit is given
// back, which chooses a new target.
void Cls_Game::End_Hint_Run()
{
    Cls_Hint_Button& button = hint_button;
    button.running = button.any_arrived = button.all_arrived = button.shrinking = false;
    button.pulse_time = 0;
    button.pulse_count = 0;
    // Give_Back_Hint runs before the wisps are reset, so they are aimed at whatever
    // target_x/target_y hold once it returns.
    if (hint_exit_used) Give_Back_Hint();
    for (int i = 0; i < HINT_WISP_COUNT; ++i) {
        Cls_Hint_Wisp& wisp = button.wisps[i];
        Reset_Wisp(wisp, i, wisp.target_x, wisp.target_y, hge->Random_Float(MIN_SPEED, MAX_SPEED));
    }
}

// The gauge refills here, so it goes on refilling while the game is paused, a sub-scene is open or
// a dialogue box shows.
void Cls_Game::Render_Hint_Button()
{
    Cls_Hint_Button& button = hint_button;
    // The strips lose alpha as the sub-scene frame's alpha rises. For example, a frame alpha of
    // 0x80 leaves the strips at 0x7F.
    const uint32_t strip_colour = OPAQUE - (sub_scene_frame.alpha & OPAQUE);
    // While recharging, strips up to one above the refilled count get the colour; otherwise every
    // strip does, restoring the alpha the drain removed.
    const int coloured = button.recharging ? std::min(button.strip_count + 1, HINT_STRIP_COUNT) : HINT_STRIP_COUNT;
    for (int i = 0; i < coloured; ++i) button.strips[i]->SetColor(strip_colour);

    // The refill waits until the drain has finished.
    if (button.recharging && !button.draining) {
        button.strip_timer += game_globals.frame_delta_time;
        if (button.strip_timer >= STRIP_SECONDS) {
            ++button.strip_count;
            button.strip_timer = 0;
        }
        // When the 100th strip is counted, the gauge is full: the button becomes clickable and any
        // run still marked as going is stopped.
        if (button.strip_count >= HINT_STRIP_COUNT) {
            button.recharging = button.running = false;
            button.strip_count = 0;
            button.strip_timer = 0;
            Play_Sound_Effect(HINT_READY_SOUND);
        }
        for (int i = 0; i < button.strip_count; ++i) button.strips[i]->Render(STRIP_X, STRIP_BOTTOM_Y - float(i));
    }
    if (!button.recharging || button.draining)
        for (int i = 0; i < HINT_STRIP_COUNT; ++i) button.strips[i]->Render(STRIP_X, STRIP_BOTTOM_Y - float(i));

    // The tooltip appears only once the glow is fully opaque, that is, after about 26 frames under
    // the pointer.
    if (button.glow->GetColor() == OPAQUE) Render_Hint_Tooltip();
    button.glow->Render(GLOW_X, GLOW_Y);
    if (button.running && !sub_scene_frame.open) Render_Hint_Wisps();
}

void Cls_Game::Render_Hint_Tooltip()
{
    const float shift = options_panel.system_cursor ? SYSTEM_CURSOR_SHIFT : 0;
    const float x = mouse_x - shift, y = mouse_y - shift;
    const char16_t* text = other_texts[TOOLTIP_TEXT];
    const float w = Get_Text_Width(text, TOOLTIP_SCALE);
    hgeQuad box = {};
    box.blend = BLEND_FADE;
    // The box reaches 6 px either side of the text, which starts at x + 40, and is 25 px tall.
    const float corners[4][2] = {{x + 34, y + 37}, {x + 46 + w, y + 37}, {x + 46 + w, y + 62}, {x + 34, y + 62}};
    for (int i = 0; i < 4; ++i) {
        box.v[i].x = corners[i][0];
        box.v[i].y = corners[i][1];
        box.v[i].z = 0.5f;
        box.v[i].col = TOOLTIP_BOX_COLOUR;
    }
    hge->Gfx_RenderQuad(&box);
    Render_Text(x + 40, y + 40, text, TOOLTIP_SCALE, GLYPH_ALIGN_LEFT, TOOLTIP_TEXT_COLOUR);
}

// A dialogue box fades the wisps out; a wisp on its way draws its trail, brightest nearest to it.
void Cls_Game::Render_Hint_Wisps()
{
    const bool dialogue = locations[location_index].dialogue_box.shown;
    for (Cls_Hint_Wisp& wisp : hint_button.wisps) {
        if (dialogue) {
            const uint32_t colour = wisp.star->GetColor();
            // Under a dialogue the star loses 0x0E of alpha a frame, so from opaque it is gone
            // after about 19 frames.
            const uint32_t faded = colour > DIALOGUE_GONE_AT ? colour - DIALOGUE_FADE_STEP : 0;
            wisp.star->SetColor(faded);
            if (faded < HALO_TAKES_STAR_BELOW) wisp.halo->SetColor(faded);
        }
        wisp.halo->RenderEx(wisp.x, wisp.y, 0, 2 * wisp.scale);
        wisp.star->RenderEx(wisp.x, wisp.y, 0, wisp.scale);
        // Arrived wisps and wisps under a dialogue draw no trail.
        if (wisp.arrived || dialogue) continue;
        for (int t = 0; t < HINT_TRAIL_LENGTH; ++t) {
            const uint32_t colour = wisp.star->GetColor();
            wisp.star->SetColor(colour > TRAIL_GONE_AT ? colour - TRAIL_FADE_STEP : 0);
            if (wisp.trail_x[t] == 0 && wisp.trail_y[t] == 0) continue;
            wisp.halo->RenderEx(wisp.trail_x[t], wisp.trail_y[t], 0, 2 * wisp.scale);
            wisp.star->RenderEx(wisp.trail_x[t], wisp.trail_y[t], 0, wisp.scale);
        }
        // The trail loop dimmed the star, so its colours are restored for the next frame.
        wisp.star->SetColor(STAR_COLOUR);
        wisp.halo->SetColor(HALO_COLOUR);
    }
}
