// Sub-scene 28: combination lock. A clock dial whose long hand is grabbed, turned round the centre
// (full turns counted) and let go, and four digit wheels. The dial opens when the hand is let go at
// 6:40 after six turns; the wheels must read 1, 6, 9, 2.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG28_WHEEL_COUNT = 4;
const int MG28_DIGIT_COUNT = 10;
const int MG28_HAND_BOX_COUNT = 10;

// The combination the wheels must read, from the left.
extern const int Mg28_Combination[MG28_WHEEL_COUNT];

struct Cls_Mg28_Wheel
{
    std::unique_ptr<hgeSprite> Digits[MG28_DIGIT_COUNT];
    std::unique_ptr<hgeAnimation> Roll; // shown while the wheel turns
    hgeRect Hit_Rect;
    float X = 0, Y = 0;
    int Value = 0; // the digit shown
};

struct Cls_Combination_Lock
{
    std::unique_ptr<hgeSprite> Mg28_Background;
    std::unique_ptr<hgeSprite> Mg28_Reward;
    std::unique_ptr<hgeSprite> Mg28_Reward_Hover;
    hgeRect Mg28_Reward_Box;
    float Mg28_Reward_X = 512, Mg28_Reward_Y = 564;
    float Mg28_Solve_Timer = 0;
    bool Mg28_Finished = false;
    bool Mg28_Skip = false;
    std::unique_ptr<hgeSprite> Mg28_Long_Hand, Mg28_Short_Hand;
    std::unique_ptr<hgeSprite> Mg28_Long_Hand_Lit, Mg28_Short_Hand_Lit;
    hgeRect Mg28_Hand_Boxes[MG28_HAND_BOX_COUNT]; // the hit line of the long hand
    // Radians clockwise from twelve, whole turns included; the short hand shows a twelfth of it.
    float Mg28_Angle = 0;
    bool Mg28_Dragging = false;  // the long hand is held
    bool Mg28_Unlocked = false;  // the dial is open
    float Mg28_Prev_Mouse_Y = 0; // the mouse y of the previous held update, kept across grabs
    int Mg28_Turns = 0;          // full turns; may go below 0
    int Mg28_Wheel_Count = MG28_WHEEL_COUNT;
    Cls_Mg28_Wheel Mg28_Wheels[MG28_WHEEL_COUNT];
    std::unique_ptr<hgeSprite> Mg28_Lock;
    std::unique_ptr<hgeSprite> Mg28_Lock_Open;
};

// The puzzle state at the start: reward point, flags and timer cleared, dial at 0 with no turns,
// wheel i at its point (330 + 34 i, 581) with its click box (radius 15) and reading i.
void Mg28_Preset(Cls_Combination_Lock& block);

// Wheel and dial clicks count only while neither the finish nor the skip has happened.
bool Mg28_Accepts_Clicks(const Cls_Combination_Lock& block);

// The skip action: sets the skip flag, lets the hand go and sets the wheels to the combination (the
// update starts their rolls).
void Mg28_Skip_Action(Cls_Combination_Lock& block);

bool Mg28_Wheels_Right(const Cls_Combination_Lock& block);

// The finish test: once the dial is open and the wheels are right, sets the finished flag.
void Mg28_Finish_Test(Cls_Combination_Lock& block);

// The dial's opening test, before the frame update: after the skip the hands spin at 20 rad/s; an
// angle above 24 pi loses 24 pi once; let go inside the window round 40 pi / 3 the dial opens.
void Mg28_Dial_Opening_Test(Cls_Combination_Lock& block, float delta_time);

// Recomputes the hit line of the long hand from the dial angle: ten boxes of radius 10, 12 px apart
// from the centre outwards.
void Mg28_Set_Hand_Boxes(hgeRect boxes[MG28_HAND_BOX_COUNT], float angle);

bool Mg28_Hand_Under(const hgeRect boxes[MG28_HAND_BOX_COUNT], float mouse_x, float mouse_y);

// A click on a wheel: its digit advances by one, 9 going to 0 (the update starts the roll).
void Mg28_Advance_Wheel(Cls_Mg28_Wheel& wheel);

// The dial's part of an update at the mouse point, with or without a click: a held hand follows the
// mouse (counting a turn each time the mouse crosses the centre row left of the centre) and a click
// lets it go; a free, shut hand whose hit line (as this update set it) holds the mouse is grabbed by
// a click, and follows from the next update. Returns true when a turn was counted (sound). With the
// mouse exactly on the centre the hand keeps its angle.
bool Mg28_Dial_Step(Cls_Combination_Lock& block, float mouse_x, float mouse_y, bool click);
