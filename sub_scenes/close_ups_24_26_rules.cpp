/*
 * Starting values and per-update arithmetic for close-ups 24 to 26, without drawing or sound. The
 * Presets restore points, flags and timer. The script steps advance by delta_time and report what
 * the caller must start, and Cu26_Strip_Shown picks which column rows are drawn.
 */
#include "sub_scenes/close_ups_24_26.h"

const float Cu24_Fire_Points[CU24_FIRE_COUNT][2] = {{500, 400}, {600, 440}, {550, 500}};

namespace {

const float CU24_REWARD_X = 506, CU24_REWARD_Y = 432;
const float CU25_REWARD_X = 536, CU25_REWARD_Y = 304;
const float CU26_REWARD_X = 451, CU26_REWARD_Y = 589, CU26_RISEN_Y = 384;
const float POUR_RATE = 0.3f, STEAM_RATE = 0.5f; // of the timer per second
const float RISE_SPEED = 100;                    // px/s
const float COLUMN_TOP_OFFSET = 505;             // strip 0 is drawn this far above the object
const float FRAME_TOP = 83;                      // rows at or above it are left out

} // namespace

void Cu24_Preset(Cls_Close_Ups_24_26& block)
{
    block.Cu24_Reward_X = CU24_REWARD_X;
    block.Cu24_Reward_Y = CU24_REWARD_Y;
    block.Cu24_Finished = block.Cu24_Poured = false;
    block.Cu24_Timer = 0;
}

void Cu25_Preset(Cls_Close_Ups_24_26& block)
{
    block.Cu25_Reward_X = CU25_REWARD_X;
    block.Cu25_Reward_Y = CU25_REWARD_Y;
}

void Cu26_Preset(Cls_Close_Ups_24_26& block)
{
    block.Cu26_Reward_X = CU26_REWARD_X;
    block.Cu26_Reward_Y = CU26_REWARD_Y;
    block.Cu26_Finished = false;
}

int Cu24_Script_Step(Cls_Close_Ups_24_26& block, float delta_time)
{
    int events = 0;
    if (block.Cu24_Timer == 0 && !block.Cu24_Poured) events |= CU24_FIRES_LIT | CU24_POUR_SOUND;
    if (!block.Cu24_Poured) {
        // The limit is tested before adding, so the timer may pass 1 by one step and is clamped in
        // the next update; at 0.3 a second the pour takes about 3.3 s.
        if (block.Cu24_Timer >= 1) {
            block.Cu24_Poured = true;
            block.Cu24_Timer = 1;
            events |= CU24_POURED;
        } else {
            block.Cu24_Timer += POUR_RATE * delta_time;
        }
    } else if (block.Cu24_Timer > 0) {
        block.Cu24_Timer -= STEAM_RATE * delta_time;
    } else {
        block.Cu24_Finished = true;
        block.Cu24_Timer = 0;
        events |= CU24_FINISHED;
    }
    return events;
}

bool Cu26_Script_Step(Cls_Close_Ups_24_26& block, float delta_time)
{
    // The first update is the one that still finds the exact start y set by Cu26_Preset. Rising
    // from 589 to 384 at 100 px/s takes 2.05 s.
    const bool first = block.Cu26_Reward_Y == CU26_REWARD_Y;
    block.Cu26_Reward_Y -= RISE_SPEED * delta_time;
    if (block.Cu26_Reward_Y < CU26_RISEN_Y) {
        block.Cu26_Reward_Y = CU26_RISEN_Y;
        block.Cu26_Finished = true;
    }
    return first;
}

bool Cu26_Strip_Shown(float reward_y, int strip)
{
    return reward_y - COLUMN_TOP_OFFSET + float(strip) > FRAME_TOP;
}
