// The steps the close-ups of chapters 7 and 8 share. Each opens from its hotspot already solved and
// zooms in; once the zoom has ended at full scale its script runs (a click, a flight, a slide, a wait)
// until the object is free, and then the reward step: the celebration about the object, and a click
// on it takes it, which earns a quest piece, completes a task line and marks the hotspot.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

class Cls_Game;

// What every close-up of these chapters holds besides its own pictures and script.
struct Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Background;
    std::unique_ptr<hgeSprite> Object; // the object to take and its highlight share a hot spot
    std::unique_ptr<hgeSprite> Object_Highlight;
    float Reward_X = 0, Reward_Y = 0; // where the object is drawn
    hgeRect Reward_Box;               // 40 px to every side of the reward point
    bool Script_Done = false;         // the object can be taken
};

// What taking a close-up's object gives.
struct Close_Up_Reward
{
    int quest_piece; // counted over both collections of the chapter
    int task_line;
    int hotspot; // of the current location
};

// The frame's update; while the frame is closed and fades out, the background and the given pictures
// (null ones left out) fade with it, otherwise they keep their own colours. True once the zoom has
// ended at full scale, when the close-up's script or reward step runs.
bool Close_Up_Frame_Step(Cls_Game& game, Cls_Close_Up_Base& close_up, std::initializer_list<hgeSprite*> fading);

// The reward step about the reward point. A click on the object during the celebration ends it and
// takes the object in the same frame.
void Close_Up_Reward_Step(Cls_Game& game, Cls_Close_Up_Base& close_up, const Close_Up_Reward& reward);

// The object at the reward point while the frame is open; over it the highlight while also the mouse
// is in the box and the script is done.
void Render_Close_Up_Object(const Cls_Game& game, const Cls_Close_Up_Base& close_up);
