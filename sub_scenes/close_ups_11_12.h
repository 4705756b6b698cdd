// Close-ups 11 and 12 of chapter 2. In 11 a pour widens, sounds at full width and narrows again; in 12 a
// cover fades away over a burst of particles and uncovers the object. Each then hands its object over.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

struct Cls_Close_Ups_11_12
{
    std::unique_ptr<hgeSprite> Cu11_Background;
    bool Cu11_Script_Done = false; // the pour is over: the reward step runs; the close-blocking flag
    std::unique_ptr<hgeSprite> Cu11_Reward;
    std::unique_ptr<hgeSprite> Cu11_Reward_Hover;
    hgeRect Cu11_Reward_Box;
    float Cu11_Reward_X = 529, Cu11_Reward_Y = 554;
    std::unique_ptr<hgeSprite> Cu11_Pour; // hangs from the middle of its top edge
    float Cu11_Pour_Width = 0;            // its horizontal scale, 0 to 1
    bool Cu11_Pour_Ending = false;        // full width was reached: the pour narrows

    std::unique_ptr<hgeSprite> Cu12_Background;
    bool Cu12_Script_Done = false; // the cover has faded out: the reward step runs; the close-blocking flag
    std::unique_ptr<hgeSprite> Cu12_Reward;
    std::unique_ptr<hgeSprite> Cu12_Reward_Hover;
    hgeRect Cu12_Reward_Box;
    float Cu12_Reward_X = 584, Cu12_Reward_Y = 463;
    std::unique_ptr<hgeSprite> Cu12_Cover; // its colour is the fade of the script
    std::unique_ptr<hgeSprite> Cu12_Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Cu12_Burst;
};

// Both close-ups' fields as the chapter starts them (sprites and the burst apart).
void Cu11_Preset(Cls_Close_Ups_11_12& block);
void Cu12_Preset(Cls_Close_Ups_11_12& block);

// One update of 11's pour: it widens at 1 per second and, once at full width, narrows at 0.5 per
// second down to 0, which ends the script. True in the update that reaches full width (sound 16).
bool Cu11_Script_Step(Cls_Close_Ups_11_12& block, float delta_time);

// One update of 12's fade, with the cover's colour: it loses 3 alpha units per update whatever the frame
// time, and at 0x08000000 or below it is cleared and the script ends. True in the first update, while the
// cover is still opaque (the burst fires and sound 49 plays).
bool Cu12_Script_Step(Cls_Close_Ups_11_12& block, uint32_t& cover);
