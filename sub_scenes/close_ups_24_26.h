// Close-ups 24, 25 and 26 of chapter 4. In 24 water pours from a jug onto three fires, which go out in
// steam; 25 shows its object at once; in 26 the object rises with the tall column above it, whose top
// is cut off at the frame's upper edge.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int CU24_FIRE_COUNT = 3;
const int CU26_STRIP_COUNT = 230;

struct Cls_Close_Ups_24_26
{
    // Close-up 24.
    std::unique_ptr<hgeSprite> Cu24_Background;
    std::unique_ptr<hgeSprite> Cu24_Reward; // its hot spot moves from the zoom's to the resting one
    std::unique_ptr<hgeSprite> Cu24_Reward_Hover;
    float Cu24_Reward_X = 0, Cu24_Reward_Y = 0;
    hgeRect Cu24_Reward_Box;
    bool Cu24_Finished = false;
    std::unique_ptr<hgeSprite> Cu24_Stream; // the water, as wide as the timer
    float Cu24_Timer = 0;                   // rises while the water pours, falls while the steam rises
    bool Cu24_Poured = false;
    std::unique_ptr<hgeSprite> Cu24_Jug_Back, Cu24_Jug_Front;
    std::unique_ptr<hgeSprite> Cu24_Fire_Sprite;
    std::unique_ptr<hgeParticleSystem> Cu24_Fires[CU24_FIRE_COUNT];
    std::unique_ptr<hgeSprite> Cu24_Steam_Sprite;
    std::unique_ptr<hgeParticleSystem> Cu24_Steam[CU24_FIRE_COUNT];

    // Close-up 25.
    std::unique_ptr<hgeSprite> Cu25_Background;
    std::unique_ptr<hgeSprite> Cu25_Reward; // its hot spot moves from the zoom's to the resting one
    std::unique_ptr<hgeSprite> Cu25_Reward_Hover;
    hgeRect Cu25_Reward_Box;
    float Cu25_Reward_X = 0, Cu25_Reward_Y = 0;

    // Close-up 26.
    std::unique_ptr<hgeSprite> Cu26_Background;
    std::unique_ptr<hgeSprite> Cu26_Reward;
    std::unique_ptr<hgeSprite> Cu26_Reward_Hover;
    hgeRect Cu26_Reward_Box;
    float Cu26_Reward_X = 0, Cu26_Reward_Y = 0; // y rises with the column
    bool Cu26_Finished = false;
    std::unique_ptr<hgeSprite> Cu26_Front; // its hot spot moves from the zoom's to the resting one
    // The top rows of the column picture, one each, so that rows above the frame are left out.
    std::unique_ptr<hgeSprite> Cu26_Strips[CU26_STRIP_COUNT];
    std::unique_ptr<hgeSprite> Cu26_Column_Lower; // the rest of the column picture
    std::unique_ptr<hgeSprite> Cu26_Column;       // the whole column, drawn during the zoom
};

// Where the three fires burn and the steam rises.
extern const float Cu24_Fire_Points[CU24_FIRE_COUNT][2];

// The reward points and flags as the chapter starts them (sprites apart).
void Cu24_Preset(Cls_Close_Ups_24_26& block);
void Cu25_Preset(Cls_Close_Ups_24_26& block);
void Cu26_Preset(Cls_Close_Ups_24_26& block);

// What one update of 24's pour did; a set of these bits.
enum E_Cu24_Event
{
    CU24_FIRES_LIT = 1,  // the first update: the fires start burning
    CU24_POUR_SOUND = 2, // the pour's sound plays
    CU24_POURED = 4,     // the water is out: the fires stop, the steam rises with its sound
    CU24_FINISHED = 8,   // the steam has risen: the object can be taken
};

// One update of 24's script while it is not finished: the water pours for about 3.3 s (the timer
// rises by 0.3 a second to 1), then the steam rises for about 2 s (the timer falls by 0.5 a second).
int Cu24_Script_Step(Cls_Close_Ups_24_26& block, float delta_time);

// One update of 26's script while it is not finished: the object rises at 100 px/s from y 589 to 384.
// True in the first update, when the rise's sound plays.
bool Cu26_Script_Step(Cls_Close_Ups_24_26& block, float delta_time);
// Whether strip i of the column, drawn with the object at y, shows: only below the frame's top edge.
bool Cu26_Strip_Shown(float reward_y, int strip);
