// Close-ups 30, 31 and 32 of chapter 5. In 30 and 32 the cursor carries a striking tool: a click
// swings it, and a click inside the strike area counts. 30 needs one counted strike, after which a
// part slides down; 32 needs three, each changing the target's picture. 31 only cross-fades.
#pragma once

#include <memory>

#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int CU32_STAGE_COUNT = 3;
const int CU30_32_STRIKES_DONE = 4; // the strike count that ends the striking

// The striking tool of close-ups 30 and 32. Its fields are the close-up's own: Cu30_Swing.Hits is
// Cu30_Hits, Cu30_Swing.Swing_Angle is Cu30_Swing_Angle, and so on.
struct Cls_Cu30_32_Tool
{
    float Swing_Angle = 0;          // radians; 0 at rest
    float Click_X = 0, Click_Y = 0; // where the current swing was clicked
    int Hits = 0;
    bool Swing_Back = false; // on the way back
    hgeRect Strike_Box;
    bool Swinging = false;
};

struct Cls_Close_Ups_30_32
{
    // Close-up 30.
    std::unique_ptr<hgeSprite> Cu30_Background;
    std::unique_ptr<hgeSprite> Cu30_Reward, Cu30_Reward_Hover;
    hgeRect Cu30_Reward_Box;
    float Cu30_Reward_X = 450, Cu30_Reward_Y = 535;
    bool Cu30_Finished = false; // the part has come down; the object can be taken
    std::unique_ptr<hgeSprite> Cu30_Tool;
    Cls_Cu30_32_Tool Cu30_Swing;
    std::unique_ptr<hgeSprite> Cu30_Part;
    std::unique_ptr<hgeSprite> Cu30_Fallen_Part;
    std::unique_ptr<hgeAnimation> Cu30_Loop;
    float Cu30_Part_X = 462, Cu30_Part_Y = 173;

    // Close-up 31.
    std::unique_ptr<hgeSprite> Cu31_Background;
    std::unique_ptr<hgeSprite> Cu31_Reward, Cu31_Reward_Hover;
    hgeRect Cu31_Reward_Box;
    float Cu31_Reward_X = 482, Cu31_Reward_Y = 576;
    float Cu31_Timer = 0; // seconds since the scripted step began
    bool Cu31_Finished = false;
    std::unique_ptr<hgeSprite> Cu31_Front;   // fading out
    std::unique_ptr<hgeSprite> Cu31_Fade_In; // fading in

    // Close-up 32.
    std::unique_ptr<hgeSprite> Cu32_Background;
    std::unique_ptr<hgeSprite> Cu32_Reward, Cu32_Reward_Hover;
    hgeRect Cu32_Reward_Box;
    float Cu32_Reward_X = 503, Cu32_Reward_Y = 364;
    bool Cu32_Finished = false;
    std::unique_ptr<hgeSprite> Cu32_Tool;
    Cls_Cu30_32_Tool Cu32_Swing;
    float Cu32_Stage_X = 522, Cu32_Stage_Y = 474;
    std::unique_ptr<hgeSprite> Cu32_Stages[CU32_STAGE_COUNT];
};

// The scripted state of each close-up at the start: reward points, flags and timers cleared, the
// swings at rest with their strike areas (30: radius 240 round (681, 127), 2 hits already; 32: radius
// 40 round (570, 460), no hits), 30's part at (462, 173), 32's stage point.
void Cu30_Preset(Cls_Close_Ups_30_32& block);
void Cu31_Preset(Cls_Close_Ups_30_32& block);
void Cu32_Preset(Cls_Close_Ups_30_32& block);

// One update of a tool: at rest a click anywhere starts a swing from the mouse point; while it
// swings the game's mouse is held on the click point, the tool goes out to 0.5 rad and back at
// 10 rad/s, and the swing that ends with three hits makes them four. Returns true when the click was
// a counted strike (the strike sound).
bool Cu30_32_Tool_Update(Cls_Cu30_32_Tool& swing, bool click, float& mouse_x, float& mouse_y, float delta_time);

// The slide of 30's loosened part at 500 px/s; true in the update it comes to rest (y 453), which
// finishes the close-up.
bool Cu30_Slide_Step(float& part_y, float delta_time);

// Which of 32's stage pictures the strike count shows: -1 none, else an index into Cu32_Stages.
int Cu32_Stage(int hits);
