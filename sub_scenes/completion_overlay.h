// The celebration that ends every solved sub-scene: a firework emitter that wanders over the reward box,
// banner bursts, a sound, and the sub-scene's feedback text fading in at the top of the screen.
#pragma once

#include <memory>

#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeSprite.h"
#include "sub_scenes/sub_scene_frame.h"

const float CELEBRATION_SECONDS = 4.0f;

// The passes of the celebration's render.
enum E_Celebration_Pass
{
    CELEBRATION_WITH_FIREWORK = 0,
    CELEBRATION_WITHOUT_FIREWORK = 1,
};

// Where the banner bursts fire when the feedback text starts to fade in.
enum E_Celebration_Layout
{
    CELEBRATION_UNDER_TEXT = 0, // one burst under the text
    CELEBRATION_MID_SCREEN = 1, // two bursts in the middle of the screen
};

struct Cls_Completion_Overlay
{
    std::unique_ptr<hgeSprite> firework_sprite;
    std::unique_ptr<hgeParticleSystem> firework;
    std::unique_ptr<hgeSprite> banner_sprites[2];
    std::unique_ptr<hgeParticleSystem> banners[2];
    // The emitter follows an arc of a circle, then jumps straight to the start of the next.
    float firework_angle = 0;
    float firework_radius = 0;
    float centre_x = 512, centre_y = 384; // the firework centre
    float arc_length = 0;
    float firework_phase = 0;
    float jump_start_x = 0, jump_start_y = 0;
    float jump_target_x = 0, jump_target_y = 0;
    float jump_x = 0, jump_y = 0;
    float jump_ratio_x = 0, jump_ratio_y = 0;
    bool jumping = false;
    float timer = CELEBRATION_SECONDS; // the celebration timer: time left
    // Its colour is the feedback colour: the text's alpha over black.
    std::unique_ptr<hgeFont> feedback_font;
    float hold_timer = 0; // time the text has been fully shown
    // Allocated by the feedback reader.
    std::unique_ptr<Cls_Sub_Scene_Text[]> feedback_texts;
};
