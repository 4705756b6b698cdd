// Sub-scene 47, which no hotspot opens: six weights (3, 7, 7, 8, 11 and 17) stand in a row and three
// pans take one weight each. A balance starts at 44 and drops by twice the value of every weight on a
// pan; four glowing copies stand that far round a point and close in as it falls. When the shown
// balance reaches 0 (the pans hold 22: 3 + 8 + 11 or 7 + 7 + 8) the weights fade and the reward (use
// 6 of object 1 of the current location) flies into the inventory bar.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"
#include "panels/star_effects.h"
#include "sub_scenes/bar_reward.h"

const int MG47_WEIGHT_COUNT = 6;
const int MG47_PAN_COUNT = 3;
const int MG47_STAR_COUNT = 50;
const float MG47_START_BALANCE = 44;
const int MG47_REWARD_OBJECT = 1, MG47_REWARD_USE = 6, MG47_HOTSPOT = 2;
const float MG47_REWARD_X = 486, MG47_REWARD_Y = 352;

extern const int Mg47_Values[MG47_WEIGHT_COUNT];
extern const float Mg47_Home_X[MG47_WEIGHT_COUNT];
extern const float Mg47_Home_Y;
extern const float Mg47_Pan_Centres[MG47_PAN_COUNT][2];
// The pan the skip puts each weight on; -1: it goes home.
extern const int Mg47_Skip_Pans[MG47_WEIGHT_COUNT];

struct Cls_Mg47_Weight
{
    std::unique_ptr<hgeSprite> Normal;
    std::unique_ptr<hgeSprite> Highlight;
    hgeRect Grab_Rect; // 15 px to the sides and 57 px up and down of the current point
    bool Lying = true, Carried = false, Flying = false, On_Pan = false;
    int Pan = 0;
    int Value = 0;
    float Rest_X = 0, Rest_Y = 0; // its home point; the start of a flight
    float Target_X = 0, Target_Y = 0;
    float Current_X = 0, Current_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Speed_Factor = 2;
    int Star_Count = MG47_STAR_COUNT;
    Cls_Twinkle_Star Stars[MG47_STAR_COUNT];
};

struct Cls_Mg47_Pan
{
    hgeRect Drop_Rect; // 20 px to the sides and 50 px up and down of the centre
    float Centre_X = 0, Centre_Y = 0;
    bool Occupied = false;
    int Weight = 0;
};

struct Cls_Three_Pans
{
    std::unique_ptr<hgeSprite> Mg47_Background;
    bool Mg47_Puzzle_Solved = false;
    bool Mg47_Skip = false; // never cleared
    std::unique_ptr<hgeSprite> Mg47_Pulsing_Picture;
    bool Mg47_Pulse_Falling = false;
    std::unique_ptr<hgeAnimation> Mg47_Glow;
    float Mg47_Shown_Balance = MG47_START_BALANCE; // how far the glow copies stand from their point
    float Mg47_Balance = MG47_START_BALANCE;
    // Reward timer, start (486, 352), target, ratios, point, speed factor, angle and stars.
    Cls_Bar_Reward Mg47_Reward;
    bool Mg47_Holding = false;
    int Mg47_Weight_Count = MG47_WEIGHT_COUNT;
    Cls_Mg47_Weight Mg47_Weights[MG47_WEIGHT_COUNT];
    int Mg47_Pan_Count = MG47_PAN_COUNT;
    Cls_Mg47_Pan Mg47_Pans[MG47_PAN_COUNT];
};

// Every weight at home with its value, the pans free, both balances 44, the flags cleared, the reward
// at its start (sprites, animation and stars apart).
void Mg47_Preset(Cls_Three_Pans& block);

// The skip: weights 0, 4 and 3 fly to pans 0, 1 and 2 unless they stand there already; the others
// fly home unless they lie there; a weight leaving a pan gives its value back and frees the pan.
// Nothing stays carried.
void Mg47_Skip_Action(Cls_Three_Pans& block);

// The shown balance follows the balance at 50 px/s at 100 fps (in proportion to fps), is set equal once
// within 0.5 and never passes it.
void Mg47_Follow_Balance(Cls_Three_Pans& block, const Motion_Frame& frame);

// The pulsing picture's colour one frame on while the frame is fully shown: it falls by 0x07000000 to
// 0x9F000000 or below and rises back above 0xF7FFFFFF; a frame that turns leaves it unchanged.
uint32_t Mg47_Pulse(uint32_t colour, bool& falling);

// What the update did to one weight, for its sounds and stars.
enum E_Mg47_Event
{
    MG47_NONE,
    MG47_PICKED_UP,  // sound 8
    MG47_SET_ON_PAN, // sound 8; the rest of the update waits for the next frame
    MG47_PAN_TAKEN,  // the pan held a weight: it flies home silently; the update waits for the next frame
    MG47_SENT_HOME,  // dropped on no pan: sound 0
    MG47_TAKEN_OFF,  // clicked on its pan: sound 0, flies home
    MG47_ARRIVED,    // its stars start new countdowns
};

// One update of weight i by its state, the weights taken in index order: a weight in the row is taken
// up; a carried one follows the mouse and a click sets it on the pan under it (the last pan hit), sends
// it home when that pan is taken or when no pan is hit; a weight on a pan is taken off by a click; a
// flying weight speeds up and arrives within 15 px of its target (or once a long step carries it
// past), on its skip pan after the skip, else in the row. No weight is taken up, dropped or taken off
// once the skip is used or the puzzle solved.
E_Mg47_Event Mg47_Update_Weight(Cls_Three_Pans& block, int i, float mouse_x, float mouse_y, bool click,
                                const Motion_Frame& frame);
