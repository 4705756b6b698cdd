// What a click on a hotspot opens: the close-up, hidden-object and mini-game tables by chapter index,
// location index and hotspot index (all counted from 0). The openings themselves are Cls_Game's
// Open_Close_Up, Open_Hog_Scene and Open_Mini_Game.
#pragma once

#include "panels/motion.h"

enum E_Opening_Kind
{
    OPENS_NOTHING,
    OPENS_CLOSE_UP,
    OPENS_HOG_SCENE,
    OPENS_MINI_GAME,
};

struct Sub_Scene_Opening
{
    E_Opening_Kind kind;
    int number; // the sub-scene number; 0 with OPENS_NOTHING
};

// How a close-up's result fade (its zoom scale) gets its speed.
enum E_Fade_Rule
{
    FADE_COUNTED, // from the steps the zoom takes to reach the centre
    FADE_FIXED,   // 100 x the frame delta time
};

struct Close_Up_Row
{
    int chapter, location, hotspot;
    int number;
    float zoom_speed;
    E_Fade_Rule fade;
};

struct Mini_Game_Row
{
    int chapter, location, hotspot;
    int number;
    bool centre_at_reward; // the firework centre moves to the mini-game's reward point
};

struct Hog_Row
{
    int chapter, location;
    int hotspots[2];
};

const int CLOSE_UP_ROW_COUNT = 23;
const int HOG_ROW_COUNT = 12;
const int MINI_GAME_ROW_COUNT = 45;
extern const Close_Up_Row close_up_rows[CLOSE_UP_ROW_COUNT];
extern const Hog_Row hog_rows[HOG_ROW_COUNT];
extern const Mini_Game_Row mini_game_rows[MINI_GAME_ROW_COUNT];

// The sub-scene of a hotspot; the tables never name one hotspot twice.
Sub_Scene_Opening Sub_Scene_Opening_At(int chapter, int location, int hotspot);
// The row of a sub-scene number, or null.
const Close_Up_Row* Find_Close_Up(int number);
const Mini_Game_Row* Find_Mini_Game(int number);

// The steps a point takes from a close-up's zoom start towards the centre at speed 2 until it is within
// 1500 / fps pixels of it on one axis: at least one, and the count ends when a step carries the point
// past the centre, or after 1000 steps. A counted close-up's result fade lasts 1.5 times that many frames.
int Zoom_Step_Count(const Motion_Frame& frame, float start_x, float start_y, float target_x, float target_y,
                    float ratio_x, float ratio_y);
