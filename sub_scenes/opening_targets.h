// Sub-scene 34: seven loose parts, each carried to its own target on a mechanism. Three targets are
// open from the start; the others open when a given part has landed, so the parts go in a partial
// order. A part dropped anywhere else flies back to where it lay.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG34_PART_COUNT = 7;
const int MG34_MAX_OPENED = 2; // targets one landing opens
const float MG34_PICK_RADIUS = 40;
const float MG34_TARGET_RADIUS = 20;
const float MG34_FLIGHT_SPEED = 1; // x 300 px/s
const float MG34_ARRIVAL_DISTANCE = 15;

struct Cls_Mg34_Part
{
    std::unique_ptr<hgeSprite> Loose_Picture;
    std::unique_ptr<hgeSprite> Fitted_Picture; // on the cursor, in flight and on the target
    float X = 0, Y = 0;                        // position in flight
    float Rest_X = 0, Rest_Y = 0;              // during a flight: where it began
    float Flight_Target_X = 0, Flight_Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Target_X = 0, Target_Y = 0;
    hgeRect Pick_Rect;
    hgeRect Target_Rect;
    // Exactly one of these four is set.
    bool Carried = false;
    bool At_Rest = false;
    bool Placed = false;
    bool Flying = false;
    bool Open = false; // its target accepts it
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst;
};

struct Cls_Opening_Targets
{
    std::unique_ptr<hgeSprite> Mg34_Background;
    std::unique_ptr<hgeSprite> Mg34_Reward;
    std::unique_ptr<hgeSprite> Mg34_Reward_Hover;
    hgeRect Mg34_Reward_Box;
    float Mg34_Reward_X = 0, Mg34_Reward_Y = 0;
    bool Mg34_Finished = false; // all seven parts have landed
    bool Mg34_Skip = false;
    std::unique_ptr<hgeSprite> Mg34_Picture; // the result picture
    bool Mg34_Carrying = false;
    int Mg34_Part_Count = 0;
    Cls_Mg34_Part Mg34_Parts[MG34_PART_COUNT];
};

// A part's two atlas cells (x, y, w, h) with their hot spots, its rest and target points, whether its
// target is open from the start, and the targets its landing opens (-1: none).
struct Cls_Mg34_Part_Param
{
    int Loose_X, Loose_Y, Loose_W, Loose_H;
    float Loose_Hot_X, Loose_Hot_Y;
    float Rest_X, Rest_Y;
    int Fitted_X, Fitted_Y, Fitted_W, Fitted_H;
    float Fitted_Hot_X, Fitted_Hot_Y;
    float Target_X, Target_Y;
    bool Open_At_Start;
    int Opens[MG34_MAX_OPENED];
};
extern const Cls_Mg34_Part_Param Mg34_Part_Params[MG34_PART_COUNT];

// The parts at rest, the targets of parts 1, 4 and 5 open, reward point and flags as the chapter starts
// them (sprites apart).
void Mg34_Preset(Cls_Opening_Targets& block);

// The skip, with the mouse at (x, y): nothing is carried any more, and every part not yet landed flies
// to its target from where it is (the mouse for the carried part, its flight position for one already
// flying, else its rest point). Each flying part fires its trail at its start point (Rest_X, Rest_Y).
void Mg34_Skip_Send_All(Cls_Opening_Targets& block, float x, float y);

// Every part has landed.
bool Mg34_All_Placed(const Cls_Opening_Targets& block);

// What the scan did to one part.
enum E_Mg34_Event
{
    MG34_NOTHING,
    MG34_PICKED_UP,
    MG34_LANDED,           // dropped on its open target: sound 150, burst at the mouse
    MG34_SENT_BACK,        // dropped elsewhere: the trail fires at the mouse
    MG34_MOVED,            // one step of its flight: the trail moves to (X, Y)
    MG34_BACK_AT_REST,     // its flight ended at its rest point: the trail stops
    MG34_LANDED_FROM_SKIP, // its skip flight ended on its target: burst there, sound 150, the trail stops
};

// The parts scanned from 0 to 6 with the mouse at (x, y) and the frame's click: a part at rest under a
// click is picked up while nothing is carried, the carried part is dropped (it lands only with the
// mouse on its own open target, which opens the targets its landing opens) and a flying part moves on
// or arrives (within 15 px, or at or past its target). Clicks act only while neither skipped nor
// finished. A drop frees the cursor for a higher-numbered part under the same click.
void Mg34_Scan_Parts(Cls_Opening_Targets& block, float x, float y, bool clicked, const Motion_Frame& frame,
                     E_Mg34_Event (&events)[MG34_PART_COUNT]);
