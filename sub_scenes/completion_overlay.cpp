// The celebration of a solved sub-scene: for at most four seconds a firework emitter circles over
// random arcs inside the reward box and jumps from one to the next, the banners burst, a sound plays,
// and the feedback text fades in, stays three seconds and fades out.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const char* const FIREWORK_PRESET = "textures/mini_all_part.psi";
const char* const BANNER_PRESET = "textures/mini_all_part1.psi";
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const float PARTICLE_SIZE = 32;

// The feedback colour keeps its alpha in the top byte and zeros in the colour bytes, so
// Render_Completion_Overlay can add grey or white colour bytes straight onto it. Alpha moves by
// 0x07 per update call, not per second. From 0 it takes 36 calls to pass 0xF8, where it snaps to
// 0xFF. Falling from 0xFF, it takes 36 calls to reach 0x08 or below, where it snaps to 0.
const uint32_t OPAQUE = 0xFF000000;
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_FULL = 0xF8000000;
const uint32_t FADE_GONE = 0x08000000;
const float HOLD_SECONDS = 3.0f;

const float CIRCLING_SPEED = 10; // radians per second
const float JUMP_SPEED = 2;
const float JUMP_ARRIVAL = 15;
const float MIN_RADIUS = 10, MAX_RADIUS = 50;
const float MIN_ARC = 1, MAX_ARC = 10;

const float BANNER_X = 512, BANNER_Y = 144;
const float MID_BANNER_Y_1 = 366, MID_BANNER_Y_2 = 409;
const E_Sound_Effect SOLVED_SOUND = 10, COMPLETE_SOUND = 1;

const float TEXT_X = 512, TEXT_Y = 120, SHADOW_OFFSET = 2;
const float TEXT_SCALE = 0.7f;
const uint32_t SHADOW_GREY = 0x004F4F4F, WHITE = 0x00FFFFFF;

// Cuts a 32×32 cell of the particle texture at (x, y), with its hot spot at the cell centre, and
// sets the particle blend on it.
std::unique_ptr<hgeSprite> Particle_Sprite(HTEXTURE texture, float x, float y)
{
    auto sprite = Make_Sprite(texture, x, y, PARTICLE_SIZE, PARTICLE_SIZE, PARTICLE_SIZE / 2, PARTICLE_SIZE / 2);
    sprite->SetBlendMode(PARTICLE_BLEND);
    return sprite;
}

} // namespace

void Cls_Game::Init_Completion_Overlay()
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    const HTEXTURE particles = textures[TEXTURE_PARTICLES];
    // Each particle system gets only a raw pointer to its sprite; the overlay keeps ownership in
    // the matching sprite field.
    overlay.firework_sprite = Particle_Sprite(particles, 32, 64);
    overlay.firework = std::make_unique<hgeParticleSystem>(FIREWORK_PRESET, overlay.firework_sprite.get());
    for (int k = 0; k < 2; ++k) {
        overlay.banner_sprites[k] = Particle_Sprite(particles, 96, 0);
        overlay.banners[k] = std::make_unique<hgeParticleSystem>(BANNER_PRESET, overlay.banner_sprites[k].get());
    }
    Load_Feedback_Texts();
    // The firework fires at once from the centre (512, 384) with radius 0, so it stays on that
    // point until the first arc starts.
    overlay.firework->Fire();
    overlay.firework_angle = 0;
    overlay.firework_radius = 0;
    overlay.centre_x = 512;
    overlay.centre_y = 384;
    overlay.arc_length = 0;
    overlay.firework_phase = 0;
    overlay.jumping = false;
    overlay.timer = CELEBRATION_SECONDS;
    overlay.hold_timer = 0;
    overlay.feedback_font = std::make_unique<hgeFont>("data/font_p.fnt");
    // Colour 0 is fully transparent, and it is also the value that makes Update_Completion_Overlay
    // start the banners and the sound, so it must be 0 here.
    overlay.feedback_font->SetColor(0);
    overlay.feedback_font->SetScale(1.0f);
}

// Called once per frame and returns true while the celebration runs. The box x1,y1 to x2,y2 bounds
// the random arc centres, and layout picks where the banners burst.
bool Cls_Game::Update_Completion_Overlay(float x1, float y1, float x2, float y2, float, int layout)
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    hgeFont& feedback = *overlay.feedback_font;
    // Once the timer reaches 0 everything stops and the text is cleared, whatever stage its fade
    // had reached. From then on, every call sets celebration_done and returns false until Init
    // resets the timer.
    if (overlay.timer <= 0) {
        overlay.firework->Stop();
        for (auto& banner : overlay.banners) banner->Stop();
        feedback.SetColor(0);
        overlay.hold_timer = 0;
        game_globals.celebration_done = true;
        return false;
    }
    const float dt = game_globals.frame_delta_time;
    // At the start, angle and arc_length are both 0, so the first arc begins on the second call,
    // after one circling step has raised the angle. A new arc resets the angle to 0, and
    // arc_length is at least 1, so no arc restarts during a jump.
    if (overlay.arc_length < overlay.firework_angle) Start_Firework_Arc(x1, y1, x2, y2);
    if (!overlay.jumping) {
        overlay.firework_angle += CIRCLING_SPEED * dt;
        const float a = overlay.firework_angle + overlay.firework_phase;
        overlay.firework->MoveTo(overlay.centre_x + overlay.firework_radius * std::cos(a),
                                 overlay.centre_y + overlay.firework_radius * std::sin(a));
    } else if (Arrive_Or_Snap(overlay.jump_start_x, overlay.jump_start_y, overlay.jump_target_x, overlay.jump_target_y,
                              JUMP_ARRIVAL, overlay.jump_x, overlay.jump_y)) {
        // On arrival the emitter is not moved this frame. On the next frame it circles from angle
        // 0, which is exactly the jump target.
        overlay.jumping = false;
    } else {
        Move_Point_Towards(overlay.jump_start_x, overlay.jump_target_x, overlay.jump_start_y, overlay.jump_target_y,
                           overlay.jump_ratio_x, overlay.jump_ratio_y, JUMP_SPEED, overlay.jump_x, overlay.jump_y);
        overlay.firework->MoveTo(overlay.jump_x, overlay.jump_y);
    }
    overlay.timer -= dt;

    // The font colour doubles as the fade state: it rises while hold_timer is 0, stays full for
    // HOLD_SECONDS, then falls. hold_timer stays at 3 after the fade-out, so the text does not
    // fade in again before the timer ends.
    uint32_t colour = feedback.GetColor();
    if (colour < FADE_FULL && overlay.hold_timer == 0) {
        if (colour == 0) Start_Celebration_Text(layout);
        colour = colour + FADE_STEP >= FADE_FULL ? OPAQUE : colour + FADE_STEP;
    }
    // fmin clamps the hold to exactly HOLD_SECONDS so that the equality test below can become
    // true.
    if (colour >= FADE_FULL) overlay.hold_timer = std::fmin(overlay.hold_timer + dt, HOLD_SECONDS);
    if (colour > FADE_GONE && overlay.hold_timer == HOLD_SECONDS)
        colour = colour - FADE_STEP <= FADE_GONE ? 0 : colour - FADE_STEP;
    feedback.SetColor(colour);
    game_globals.celebration_done = false;
    return true;
}

// A new circle at a random place of the box, reached by a straight jump from the end of the last arc.
void Cls_Game::Start_Firework_Arc(float x1, float y1, float x2, float y2)
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    // The jump starts at the emitter's current point on the old circle, so this must be read
    // before the centre, radius and phase are replaced.
    const float a = overlay.firework_angle + overlay.firework_phase;
    overlay.jump_start_x = overlay.centre_x + overlay.firework_radius * std::cos(a);
    overlay.jump_start_y = overlay.centre_y + overlay.firework_radius * std::sin(a);
    overlay.jump_x = overlay.jump_start_x;
    overlay.jump_y = overlay.jump_start_y;
    overlay.firework_radius = hge->Random_Float(MIN_RADIUS, MAX_RADIUS);
    overlay.centre_x = hge->Random_Float(x1, x2);
    overlay.centre_y = hge->Random_Float(y1, y2);
    overlay.arc_length = hge->Random_Float(MIN_ARC, MAX_ARC);
    // The phase is drawn from the same 1 to 10 range as the arc length. With the angle reset to 0,
    // circling resumes at angle phase, which is the jump target, so the path has no break after
    // the jump.
    overlay.firework_phase = hge->Random_Float(MIN_ARC, MAX_ARC);
    overlay.firework_angle = 0;
    overlay.jump_target_x = overlay.centre_x + overlay.firework_radius * std::cos(overlay.firework_phase);
    overlay.jump_target_y = overlay.centre_y + overlay.firework_radius * std::sin(overlay.firework_phase);
    Compute_Axis_Ratios(overlay.jump_start_x, overlay.jump_target_x, overlay.jump_start_y, overlay.jump_target_y,
                        overlay.jump_ratio_x, overlay.jump_ratio_y);
    overlay.jumping = true;
}

// The banners burst and the sound plays as the feedback text starts to fade in.
void Cls_Game::Start_Celebration_Text(int layout)
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    // The mid-screen layout bursts both banners; any other layout fires only the first, above at y
    // 144.
    if (layout == CELEBRATION_MID_SCREEN) {
        overlay.banners[0]->FireAt(BANNER_X, MID_BANNER_Y_1);
        overlay.banners[1]->FireAt(BANNER_X, MID_BANNER_Y_2);
    } else {
        overlay.banners[0]->FireAt(BANNER_X, BANNER_Y);
    }
    const bool solved_here = sub_scene_frame.open && sub_scene_frame.solved;
    Play_Sound_Effect(solved_here ? SOLVED_SOUND : COMPLETE_SOUND);
}

void Cls_Game::Render_Completion_Overlay(E_Celebration_Pass pass)
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    const float dt = game_globals.frame_delta_time;
    // Particles are advanced inside the render call, by one frame delta per call. The firework
    // moves only in the CELEBRATION_WITH_FIREWORK pass, while the banners move in every pass.
    if (pass == CELEBRATION_WITH_FIREWORK) {
        overlay.firework->Update(dt);
        overlay.firework->Render();
    }
    // The text slot is the sub-scene number minus one. Nothing is drawn for a number outside 1 to
    // FEEDBACK_TEXT_SLOTS, or before the feedback texts are loaded.
    const int text = sub_scene - 1;
    if (text >= 0 && text < FEEDBACK_TEXT_SLOTS && overlay.feedback_texts) {
        const char16_t* wide = overlay.feedback_texts[text].wide_text;
        const uint32_t colour = overlay.feedback_font->GetColor();
        // The shadow is drawn first, 2 px down and right, so the white text covers it; both share
        // the fading alpha.
        Render_Text(TEXT_X + SHADOW_OFFSET, TEXT_Y + SHADOW_OFFSET, wide, TEXT_SCALE, GLYPH_ALIGN_CENTRE,
                    colour + SHADOW_GREY);
        Render_Text(TEXT_X, TEXT_Y, wide, TEXT_SCALE, GLYPH_ALIGN_CENTRE, colour + WHITE);
    }
    for (auto& banner : overlay.banners) {
        banner->Update(dt);
        banner->Render();
    }
}
