/*
 * Builds the cut-scene's drawing set-up from a script: first the screen-wide quads, then each
 * step's layers, figures, planes, boy-and-clouds picture and emitters, all made on the texture
 * slots. Build_Steps calls Build_Step once for each scripted step, and each Build_Step copies its
 * row and ends with Finish_Step. Finish_Step sets the starting colours, blend modes, positions and
 * motion ratios. Close_Steps then passes over all steps once, because a white fade joins a step to
 * the next and needs step_count in place. The texture slots must hold their pictures before
 * Build_Steps runs, since every sprite takes its texture from them.
 */
#include "cut_scenes/cut_scene_setup.h"

#include <algorithm>

#include "cut_scenes/cut_scene.h"
#include "engine_helpers/sprite_maker.h"

namespace {

const float SCREEN_W = 1024, SCREEN_H = 768;
const float QUAD_Z = 0.5f;
const uint32_t BLACK = 0xFF000000;
const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t CLEAR = 0x00000000;
const uint32_t FLASH = 0xF0FFFFFF;
// The bars cover y 0 to 119 and 649 to 768, leaving a picture band of 530 rows whose middle, y
// 384, is the plane centre and whose height matches PLANE_RECT.
const float BAR_BOTTOM = 119, BAR_TOP = 649;
const float FLASH_PEAK_X = 440;
const float SHADE_BOTTOM = 368;
// Colour multiplied, alpha added: the white fades and the particle pictures.
const int BLEND_ADDITIVE = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

// A plane fills the 1024 by 530 picture band and is drawn from its middle.
const Cut_Rect PLANE_RECT = {0, 0, 1024, 530};
const Cut_Point PLANE_HOT_SPOT = {512, 265};
const Cut_Rect PARTICLE_RECT = {64, 64, 32, 32};
const Cut_Point PARTICLE_HOT_SPOT = {16, 16};
// Where the planes and their overlays are drawn.
const float PLANE_CENTRE_X = 512, PLANE_CENTRE_Y = 384;

// The step that ends in white; the next one starts in white.
struct White_Step
{
    int number, step;
};
// For cut-scene 4, step 1 ends in white and step 2 starts in it; a scene with no step after the
// listed one gets neither.
const White_Step white_steps[] = {{4, 1}, {7, 6}, {8, 0}, {12, 0}};

// Corners top left, top right, bottom right, bottom left.
hgeQuad Screen_Quad(float x0, float y0, float x1, float y1, const uint32_t (&colours)[4], int blend)
{
    // Zero-initialised, so the texture coordinates are 0; with tex 0 the quad draws only its
    // vertex colours.
    hgeQuad quad = {};
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].z = QUAD_Z;
        quad.v[i].col = colours[i];
    }
    quad.tex = 0;
    quad.blend = blend;
    return quad;
}

void Set_Quad_Colour(hgeQuad& quad, uint32_t colour)
{
    for (hgeVertex& vertex : quad.v) vertex.col = colour;
}

std::unique_ptr<hgeSprite> Make_Sprite_On(HTEXTURE texture, const Cut_Rect& rect, const Cut_Point& hot_spot)
{
    auto sprite = std::make_unique<hgeSprite>(texture, rect.x, rect.y, rect.w, rect.h);
    sprite->SetHotSpot(hot_spot.x, hot_spot.y);
    return sprite;
}

std::unique_ptr<hgeAnimation> Make_Animation_On(HTEXTURE texture, const Cut_Animation_Row& row, const Cut_Rect& rect,
                                                const Cut_Point& hot_spot)
{
    // The animation starts playing at once, in the row's mode, with its first frame at the rect.
    auto animation = std::make_unique<hgeAnimation>(texture, row.frames, row.fps, rect.x, rect.y, rect.w, rect.h);
    animation->SetHotSpot(hot_spot.x, hot_spot.y);
    animation->SetMode(row.mode);
    animation->Play();
    return animation;
}

} // namespace

// The scripts by cut-scene number.
const Cut_Scene_Script* Find_Cut_Scene_Script(int number)
{
    switch (number) {
    default: return nullptr;
    }
}

void Cls_Cut_Scene::Build_Steps(const Cut_Scene_Script* script)
{
    // The screen quads are rebuilt on every call, whether or not there is a script.
    const uint32_t bars[4] = {BLACK, BLACK, BLACK, BLACK};
    letterbox_bars[0] = Screen_Quad(0, 0, SCREEN_W, BAR_BOTTOM, bars, BLEND_FADE);
    letterbox_bars[1] = Screen_Quad(0, BAR_TOP, SCREEN_W, SCREEN_H, bars, BLEND_FADE);
    // With the corners running top left, top right, bottom right, bottom left, the first quad goes
    // from clear at x 0 to alpha 0xF0 at x 440 and the second back to clear at x 1024.
    const uint32_t rising[4] = {CLEAR, FLASH, FLASH, CLEAR}, falling[4] = {FLASH, CLEAR, CLEAR, FLASH};
    flash_quads[0] = Screen_Quad(0, 0, FLASH_PEAK_X, SCREEN_H, rising, BLEND_ADDITIVE);
    flash_quads[1] = Screen_Quad(FLASH_PEAK_X, 0, SCREEN_W, SCREEN_H, falling, BLEND_ADDITIVE);
    const uint32_t clear[4] = {CLEAR, CLEAR, CLEAR, CLEAR};
    shade_quad = Screen_Quad(0, 0, SCREEN_W, SHADE_BOTTOM, clear, BLEND_FADE);

    // step_count is reset first, so a null script leaves no step; rows beyond CUT_SCENE_STEP_COUNT
    // are dropped.
    step_count = 0;
    if (script) {
        step_count = std::min(static_cast<int>(script->steps.size()), CUT_SCENE_STEP_COUNT);
        for (int s = 0; s < step_count; ++s) Build_Step(s, script->steps[s]);
    }
    // Closing runs only after all steps exist, since it reads step_count.
    Close_Steps();
}

void Cls_Cut_Scene::Build_Step(int s, const Cut_Step_Row& row)
{
    Cls_Cut_Scene_Step& step = steps[s];
    step.speed_factor = row.speed_factor;
    // Each count is capped by its array, so rows beyond it are ignored.
    step.layer_count = std::min(static_cast<int>(row.layers.size()), CUT_LAYER_COUNT);
    step.figure_count = std::min(static_cast<int>(row.figures.size()), CUT_FIGURE_COUNT);
    step.plane_count = std::min(static_cast<int>(row.planes.size()), CUT_PLANE_COUNT);
    step.slide_time = row.slide_time;
    step.fade_in = row.fade_in;
    step.fade_out = row.fade_out;
    step.emitter_count = std::min(static_cast<int>(row.emitters.size()), CUT_EMITTER_COUNT);

    for (int k = 0; k < step.layer_count; ++k) {
        const Cut_Layer_Row& from = row.layers[k];
        Cut_Layer& layer = step.layers[k];
        layer.layer_sprite = Make_Sprite_On(texture_slots[from.slot], from.rect, from.hot_spot);
        layer.start_x = from.start.x;
        layer.start_y = from.start.y;
        layer.target_x = from.target.x;
        layer.target_y = from.target.y;
        layer.speed = from.speed;
        layer.zoomed = from.zoomed;
        layer.scale = 1;
        layer.target_scale = from.target_scale;
        layer.shrink_rate = from.shrink_rate;
        layer.slides_right = from.slides_right;
    }

    for (int k = 0; k < step.figure_count; ++k) {
        const Cut_Figure_Row& from = row.figures[k];
        Cut_Figure& figure = step.figures[k];
        const HTEXTURE texture = texture_slots[from.slot];
        // An animated figure gets only an animation and a still one only a sprite; later code
        // picks between them by animated.
        figure.animated = from.flags & FIGURE_ANIMATED;
        if (figure.animated)
            figure.figure_animation = Make_Animation_On(texture, from.animation, from.rect, from.hot_spot);
        else
            figure.figure_sprite = Make_Sprite_On(texture, from.rect, from.hot_spot);
        figure.start_x = from.start.x;
        figure.start_y = from.start.y;
        figure.target_x = from.target.x;
        figure.target_y = from.target.y;
        figure.speed = from.speed;
        figure.delay = from.delay;
        figure.life = from.life;
        figure.fade_in = from.fade_in;
        // These two flags work the other way: a figure fades out and stands in front unless its
        // flag says otherwise.
        figure.fade_out = !(from.flags & FIGURE_NO_FADE_OUT);
        figure.in_front = !(from.flags & FIGURE_BEHIND);
        figure.above_fade = from.flags & FIGURE_ABOVE_FADE;
        figure.half = from.flags & FIGURE_HALF;
        figure.waits = from.flags & FIGURE_WAITS;
        figure.blinks = from.flags & FIGURE_BLINKS;
        figure.sways = from.flags & FIGURE_SWAYS;
        figure.scaled = from.flags & FIGURE_SCALED;
        figure.slides_right = from.flags & FIGURE_SLIDES_RIGHT;
        figure.sway_limit = from.sway_limit;
        figure.sway_rate = from.sway_rate;
        figure.scale = from.scale;
        figure.tween_scale = from.tween_scale;
        figure.tween_target = from.tween_target;
        figure.tween_rate = from.tween_rate;
        // A half figure takes its row colour here; Finish_Step keeps it unless the figure also
        // fades in.
        if (figure.half) {
            hgeSprite* picture = figure.animated ? figure.figure_animation.get() : figure.figure_sprite.get();
            picture->SetColor(from.colour);
        }
    }

    for (int k = 0; k < step.plane_count; ++k) {
        const Cut_Plane_Row& from = row.planes[k];
        Cut_Plane& plane = step.planes[k];
        // Every plane uses the full picture rect and hot spot, whatever its slot.
        plane.plane_sprite = Make_Sprite_On(texture_slots[from.slot], PLANE_RECT, PLANE_HOT_SPOT);
        plane.delay = from.delay;
        plane.life = from.life;
        plane.fade_out = from.fade_out;
        if (from.overlay.on) {
            plane.has_overlay = true;
            // The overlay's hot spot comes from the row here, and Close_Steps shifts it later so
            // that the overlay is drawn from the plane centre.
            plane.overlay_sprite =
                Make_Sprite(texture_slots[CUT_SLOT_EYES], from.overlay.rect.x, from.overlay.rect.y, from.overlay.rect.w,
                            from.overlay.rect.h, from.overlay.hot_spot.x, from.overlay.hot_spot.y);
            plane.overlay_x = from.overlay.at.x;
            plane.overlay_y = from.overlay.at.y;
            plane.overlay_clock = 0;
        }
        if (from.flickers) {
            plane.flickers = true;
            plane.flicker_clock = 0;
        }
        if (from.swing.on) {
            const Cut_Swing_Row& swing = from.swing;
            plane.swings = true;
            plane.swing_sprite = Make_Sprite_On(texture_slots[swing.slot], swing.rect, swing.hot_spot);
            plane.swing_x = swing.at.x;
            plane.swing_y = swing.at.y;
            plane.swing_rate = swing.rate;
            plane.swing_angle = swing.angle;
            plane.swing_limit = swing.limit;
            plane.swing_forward = swing.forward;
        }
        if (from.animation.on) {
            const Cut_Plane_Animation_Row& animation = from.animation;
            plane.animated = true;
            // first_frame serves as the rect that places the animation's frames on its texture.
            plane.plane_animation = Make_Animation_On(texture_slots[animation.slot], animation.animation,
                                                      animation.first_frame, animation.hot_spot);
            plane.plane_animation->SetColor(WHITE);
            plane.plane_animation->SetBlendMode(BLEND_FADE);
            plane.animation_x = animation.at.x;
            plane.animation_y = animation.at.y;
        }
        if (from.glare.on) {
            plane.glares = true;
            // The glare is drawn from the plane's hot spot, so it lines up with the plane whatever
            // its rect.
            plane.glare_sprite = Make_Sprite_On(texture_slots[from.glare.slot], from.glare.rect, PLANE_HOT_SPOT);
            plane.glare_sprite->SetColor(WHITE);
            plane.glare_sprite->SetBlendMode(BLEND_FADE);
        }
    }

    const Cut_Boy_Row& boy = row.boy_and_clouds;
    if (boy.on) {
        auto make = [this](const Cut_Sprite_Row& from) {
            return Make_Sprite(texture_slots[from.slot], from.rect.x, from.rect.y, from.rect.w, from.rect.h,
                               from.hot_spot.x, from.hot_spot.y);
        };
        step.boy_sprite = make(boy.boy);
        step.boy_backdrop = make(boy.backdrop);
        for (int c = 0; c < CUT_CLOUD_COUNT; ++c) {
            const Cut_Cloud_Row& from = boy.clouds[c];
            Cut_Cloud& cloud = step.clouds[c];
            cloud.cloud_sprite = make(from.sprite);
            // A cloud starts at its start point; its axis ratios are set here because Finish_Step
            // does not cover clouds.
            cloud.cloud_start_x = cloud.cloud_x = from.start.x;
            cloud.cloud_start_y = cloud.cloud_y = from.start.y;
            cloud.cloud_target_x = from.target.x;
            cloud.cloud_target_y = from.target.y;
            Compute_Axis_Ratios(cloud.cloud_start_x, cloud.cloud_target_x, cloud.cloud_start_y, cloud.cloud_target_y,
                                cloud.cloud_ratio_x, cloud.cloud_ratio_y);
        }
    }

    for (int k = 0; k < step.emitter_count; ++k) {
        const Cut_Emitter_Row& from = row.emitters[k];
        Cut_Emitter& emitter = step.emitters[k];
        // Every emitter uses the same 32 by 32 particle picture, centred by its (16, 16) hot spot,
        // blended additively and coloured black.
        emitter.emitter_sprite = Make_Sprite_On(texture_slots[CUT_SLOT_PARTICLES], PARTICLE_RECT, PARTICLE_HOT_SPOT);
        emitter.emitter_sprite->SetBlendMode(BLEND_ADDITIVE);
        emitter.emitter_sprite->SetColor(BLACK);
        // The particle system is given the emitter's sprite by raw pointer, so the emitter must
        // keep that sprite while the system draws.
        emitter.particle_system = std::make_unique<hgeParticleSystem>(from.preset, emitter.emitter_sprite.get());
        emitter.fire_delay = from.fire_delay;
        emitter.stop_delay = from.stop_delay;
        emitter.emitter_x = from.at.x;
        emitter.emitter_y = from.at.y;
    }

    // Finish_Step runs last, on the elements built above.
    step.duration = row.duration;
    Finish_Step(s);
}

// Colours, blend modes, start points and axis ratios of the step's elements.
void Cls_Cut_Scene::Finish_Step(int s)
{
    Cls_Cut_Scene_Step& step = steps[s];
    for (int k = 0; k < step.layer_count; ++k) {
        Cut_Layer& layer = step.layers[k];
        // Layers and planes start at BLACK, opaque black, in fade blending.
        layer.layer_sprite->SetColor(BLACK);
        layer.layer_sprite->SetBlendMode(BLEND_FADE);
        layer.x = layer.start_x;
        layer.y = layer.start_y;
        // Ratios come from the start and the target: a move from (0, 0) to (100, 50) gets (1,
        // 0.5), and a layer whose start equals its target gets (0, 0).
        Compute_Axis_Ratios(layer.start_x, layer.target_x, layer.start_y, layer.target_y, layer.ratio_x, layer.ratio_y);
    }
    for (int k = 0; k < step.plane_count; ++k) {
        Cut_Plane& plane = step.planes[k];
        plane.plane_sprite->SetColor(BLACK);
        plane.plane_sprite->SetBlendMode(BLEND_FADE);
        if (plane.swings) {
            plane.swing_sprite->SetColor(BLACK);
            plane.swing_sprite->SetBlendMode(BLEND_FADE);
        }
    }
    for (int k = 0; k < step.figure_count; ++k) {
        Cut_Figure& figure = step.figures[k];
        hgeSprite* picture = figure.animated ? figure.figure_animation.get() : figure.figure_sprite.get();
        // Order matters: fading in wins over half, so a half figure that fades in starts clear and
        // loses its row colour.
        if (figure.fade_in)
            picture->SetColor(CLEAR);
        else if (!figure.half)
            picture->SetColor(BLACK);
        picture->SetBlendMode(BLEND_FADE);
        figure.x = figure.start_x;
        figure.y = figure.start_y;
        Compute_Axis_Ratios(figure.start_x, figure.target_x, figure.start_y, figure.target_y, figure.ratio_x,
                            figure.ratio_y);
    }
}

// White fades, the fade quads, the plane zooms and the overlays' hot spots of every step. A white
// fade joins two steps, so it is set only where both exist.
void Cls_Cut_Scene::Close_Steps()
{
    for (int s = 0; s < step_count; ++s) {
        Cls_Cut_Scene_Step& step = steps[s];
        step.white_out = false;
        step.white_in = false;
        for (const White_Step& white : white_steps)
            if (white.number == cut_scene_number && white.step + 1 < step_count) {
                step.white_out = s == white.step;
                step.white_in = s == white.step + 1;
            }

        const uint32_t clear[4] = {CLEAR, CLEAR, CLEAR, CLEAR};
        // Each step gets a fresh screen quad that stays clear unless the step fades in from black
        // or starts in white; white replaces black and switches to additive blending.
        step.fade_quad = Screen_Quad(0, 0, SCREEN_W, SCREEN_H, clear, BLEND_FADE);
        if (step.fade_in) Set_Quad_Colour(step.fade_quad, BLACK);
        if (step.white_in) {
            Set_Quad_Colour(step.fade_quad, WHITE);
            step.fade_quad.blend = BLEND_ADDITIVE;
        }

        // Drawn at the plane centre, the overlay's hot spot before this lands on its point.
        for (int k = 0; k < step.plane_count; ++k) {
            Cut_Plane& plane = step.planes[k];
            plane.zoom = 1;
            if (!plane.has_overlay) continue;
            float hot_x, hot_y;
            plane.overlay_sprite->GetHotSpot(&hot_x, &hot_y);
            // Example: a hot spot of (10, 10) with an overlay point of (600, 300) becomes (-78,
            // 94), so when drawn at (512, 384) the picture's corner lands at (590, 290), as if
            // drawn at its own point. A second pass would shift it again, so this must run once
            // per build.
            plane.overlay_sprite->SetHotSpot(hot_x + PLANE_CENTRE_X - plane.overlay_x,
                                             hot_y + PLANE_CENTRE_Y - plane.overlay_y);
        }
    }
}
