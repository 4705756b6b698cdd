// Sub-scene 60: sixteen levers in two columns, joined in eight partner pairs across the columns. A lever
// turned on waits for its partner; any other lever turns it off again. All on, fire breaks the covers
// over the reward.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MG60_LEVER_COUNT = 16;
const int MG60_COLUMN_SIZE = 8; // levers 0-7 on the left, 8-15 on the right

struct Cls_Mg60_Lever
{
    bool Enabled = false; // takes clicks; cleared for good once paired
    bool On = false;
    std::unique_ptr<hgeSprite> Picture_On;
    std::unique_ptr<hgeSprite> Picture_Off;
    int Pos_X = 0, Pos_Y = 0;
    hgeRect Hit_Rect; // the lever's picture
    int Partner = 0;
    std::unique_ptr<hgeSprite> Lamp; // drawn while the lever is on
    int Lamp_X = 0, Lamp_Y = 0;
};

struct Cls_Lever_Pairs
{
    std::unique_ptr<hgeSprite> Mg60_Background;
    std::unique_ptr<hgeSprite> Mg60_Fire_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg60_Fire;
    std::unique_ptr<hgeSprite> Mg60_Cover_1;
    int Mg60_Cover_1_X = 0, Mg60_Cover_1_Y = 0;
    std::unique_ptr<hgeSprite> Mg60_Cover_2;
    int Mg60_Cover_2_X = 0, Mg60_Cover_2_Y = 0;
    Cls_Mg60_Lever Mg60_Levers[MG60_LEVER_COUNT];
    int Mg60_Selected = -1; // the lever that is on and waits for its partner
    bool Mg60_Finished = false;
    bool Mg60_Skip = false;
    std::unique_ptr<hgeSprite> Mg60_Reward;
    std::unique_ptr<hgeSprite> Mg60_Reward_Hover;
    hgeRect Mg60_Reward_Box;
    int Mg60_Reward_X = 0, Mg60_Reward_Y = 0;
    float Mg60_Solve_Timer = 0;
};

struct Cls_Mg60_Lever_Param
{
    hgeVector Pos;
    hgeVector Lamp;
    int Partner;
};
extern const Cls_Mg60_Lever_Param Lever_Params[MG60_LEVER_COUNT];

// Levers, covers, reward point and flags as the chapter starts them (sprites apart).
void Mg60_Preset(Cls_Lever_Pairs& block);

// The lever takes a click and lights up under (x, y): not yet paired, and the point on its picture.
bool Mg60_Lever_Under(const Cls_Mg60_Lever& lever, float x, float y);
// A click at (x, y): the first lever there that is not paired turns on. It pairs with the waiting lever
// when it is that lever's partner; otherwise the waiting lever turns off and this one waits. Returns
// the lever (sound 41), else -1.
int Mg60_Click(Cls_Lever_Pairs& block, float x, float y);
// Every lever is on.
bool Mg60_All_On(const Cls_Lever_Pairs& block);
// The skip: every lever on; the finish follows in the next update.
void Mg60_Skip_All_On(Cls_Lever_Pairs& block);
