// Sub-scene 36: twenty coins of four sizes in a pile. A click on the pile draws a coin at random and it
// hangs on the cursor; it lands only on its own slot, anywhere else it flies back into the pile.
#pragma once

#include <functional>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG36_COIN_COUNT = 20;
const float MG36_PILE_X = 197, MG36_PILE_Y = 594; // where the pile highlight is drawn
const float MG36_PILE_RADIUS = 80;
const float MG36_ENTRY_X = 218, MG36_ENTRY_Y = 568; // where a coin enters the pile
const float MG36_SLOT_RADIUS = 20;
const float MG36_FLIGHT_SPEED = 3; // x 300 px/s
const float MG36_ARRIVAL_DISTANCE = 15;

struct Cls_Mg36_Coin
{
    std::unique_ptr<hgeSprite> Picture;
    float Flight_Target_X = 0, Flight_Target_Y = 0;
    float Rest_X = 0, Rest_Y = 0; // the pile's entry point; during a flight where it began
    float X = 0, Y = 0;           // position in flight
    float Ratio_X = 0, Ratio_Y = 0;
    float Slot_X = 0, Slot_Y = 0;
    // Exactly one of these four is set.
    bool Carried = false;
    bool In_Pile = false;
    bool Placed = false;
    bool Flying = false;
    hgeRect Slot_Rect;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Coin_Pile
{
    std::unique_ptr<hgeSprite> Mg36_Background;
    std::unique_ptr<hgeSprite> Mg36_Reward;
    std::unique_ptr<hgeSprite> Mg36_Reward_Hover;
    hgeRect Mg36_Reward_Box;
    float Mg36_Reward_X = 0, Mg36_Reward_Y = 0;
    bool Mg36_Finished = false; // all twenty coins have landed
    bool Mg36_Skip = false;
    bool Mg36_Carrying = false;
    int Mg36_Carried_Index = 0;
    int Mg36_Coin_Count = 0;
    Cls_Mg36_Coin Mg36_Coins[MG36_COIN_COUNT];
    std::unique_ptr<hgeSprite> Mg36_Pile_Hover;
    hgeRect Mg36_Pile_Rect;
    std::unique_ptr<hgeSprite> Mg36_Picture; // the result picture
};

// A coin's atlas cell (x, y, w, h), its hot spot (the coin's centre) and its slot.
struct Cls_Mg36_Coin_Param
{
    int X, Y, W, H;
    float Hot_X, Hot_Y;
    float Slot_X, Slot_Y;
};
extern const Cls_Mg36_Coin_Param Mg36_Coin_Params[MG36_COIN_COUNT];

// Draws a whole number from min to max, both included (the engine's Random_Int in play).
typedef std::function<int(int min, int max)> Mg36_Random_Source;

// Every coin in the pile, pile rectangle, reward point and flags as the chapter starts them (sprites
// apart).
void Mg36_Preset(Cls_Coin_Pile& block);

// The coins in the pile, in rising index order; returns how many.
int Mg36_Pile_Coins(const Cls_Coin_Pile& block, int (&coins)[MG36_COIN_COUNT]);

// The skip, with the mouse at (x, y): nothing is carried any more, and every coin not yet landed flies
// to its slot from where it is (the mouse for the carried coin, its flight position for one already
// flying, else the pile's entry point). Each flying coin fires its trail at its start point
// (Rest_X, Rest_Y). No sound.
void Mg36_Skip_Send_All(Cls_Coin_Pile& block, float x, float y);

// Every coin has landed.
bool Mg36_All_Placed(const Cls_Coin_Pile& block);

enum E_Mg36_Click
{
    MG36_NO_EFFECT,
    MG36_DRAWN,     // a coin hangs on the cursor
    MG36_LANDED,    // dropped on its slot: sound 144, burst at the slot
    MG36_SENT_BACK, // dropped elsewhere: the trail fires at the mouse
};
// A click at (x, y) while neither finished nor skipped: the carried coin is dropped; with nothing
// carried a click on the pile draws the d-th coin of the pile, d = random(0, n - 1) over its n coins.
// A click on a pile that is empty because its coins are all still flying back draws nothing.
E_Mg36_Click Mg36_Click(Cls_Coin_Pile& block, float x, float y, const Mg36_Random_Source& random);

enum E_Mg36_Flight
{
    MG36_NOT_FLYING,
    MG36_MOVED,   // the trail moves to (X, Y)
    MG36_ARRIVED, // sound 144 and the trail stops; after the skip the coin lands (burst at its slot)
};
// One frame of every flight: a coin within 15 px of its flight's end, or at or past it, arrives there
// (in its slot after the skip, else back in the pile); the others move on at 900 px/s.
void Mg36_Step_Flights(Cls_Coin_Pile& block, const Motion_Frame& frame, E_Mg36_Flight (&events)[MG36_COIN_COUNT]);
