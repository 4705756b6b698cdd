// Mini-game 5: three colour sources and four flasks of three layers each. A source is picked up,
// carried and clicked onto a flask that is not full; its colour fills the flask's next layer one pixel
// per update and then the source is carried again. A click elsewhere sends it home; a click on a flask
// while nothing is carried empties it. Every flask full with its own order of colours wins.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG5_SOURCE_COUNT = 3;
const int MG5_FLASK_COUNT = 4;
const int MG5_LAYER_COUNT = 3;
const int MG5_SOURCE_SPRITES = 3; // resting, hover, pouring
const int MG5_WIN_SPARKLES = 3;

struct Cls_Mg5_Source
{
    std::unique_ptr<hgeSprite> Sprites[MG5_SOURCE_SPRITES];
    hgeRect Grab_Rect;
    bool Home = true, Carried = false, Pouring = false, Returning = false;
    float Home_X = 0, Home_Y = 0; // while the source flies home: the start of the flight
    float X = 0, Y = 0;
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    int Target_Flask = -1;
    uint32_t Colour = 0; // 0x00RRGGBB
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail; // follows the source flying home
};

struct Cls_Mg5_Flask
{
    std::unique_ptr<hgeSprite> Hover_Image;
    hgeRect Hit_Rect;
    float X = 0, Y = 0;           // the hover image and the drain icon are drawn here
    float Pour_X = 0, Pour_Y = 0; // a pouring source stands here
    // Layer 0 is the lowest.
    float Layer_Left[MG5_LAYER_COUNT] = {};
    float Layer_Right[MG5_LAYER_COUNT] = {};
    float Layer_Bottom[MG5_LAYER_COUNT] = {};
    float Layer_Top[MG5_LAYER_COUNT] = {};
    hgeQuad Layer_Quads[MG5_LAYER_COUNT] = {}; // untextured, blend mode 3, z 0.5
    float Liquid_Top = 0;                      // the surface of the layer being filled
    std::unique_ptr<hgeSprite> Particle_Sprite;
    std::unique_ptr<hgeParticleSystem> Pour_Systems[MG5_SOURCE_COUNT]; // source c pouring into the flask
    std::unique_ptr<hgeParticleSystem> Drain;
    int Filled_Count = 0;
    uint32_t Layer_Colours[MG5_LAYER_COUNT] = {}; // 0x00RRGGBB, set by a pour or the skip
};

struct Cls_Flasks
{
    std::unique_ptr<hgeSprite> Mg5_Background;
    std::unique_ptr<hgeSprite> Mg5_Front;      // drawn over the liquid
    std::unique_ptr<hgeSprite> Mg5_Drain_Icon; // over a hovered flask that can be emptied
    bool Mg5_Won = false;                      // never cleared; closing is refused from then on
    bool Mg5_Skip = false;
    std::unique_ptr<hgeSprite> Mg5_Reward; // shown all the time the sub-scene is open
    std::unique_ptr<hgeSprite> Mg5_Reward_Hover;
    hgeRect Mg5_Reward_Box;
    float Mg5_Reward_X = 813, Mg5_Reward_Y = 475;
    int Mg5_Source_Count = MG5_SOURCE_COUNT;
    Cls_Mg5_Source Mg5_Sources[MG5_SOURCE_COUNT];
    int Mg5_Flask_Count = MG5_FLASK_COUNT;
    Cls_Mg5_Flask Mg5_Flasks[MG5_FLASK_COUNT];
    bool Mg5_Pour_Found = false; // the click that released a carried source hit a flask; until the pour ends
    int Mg5_Pour_Target = -1;    // the flask of the running pour
    bool Mg5_Carrying = false;   // a source is carried or pouring; no flask can be emptied
    std::unique_ptr<hgeSprite> Mg5_Fire_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg5_Fire;
    std::unique_ptr<hgeSprite> Mg5_Win_Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg5_Win_Sparkles[MG5_WIN_SPARKLES];
};

// A flask's layout: hit rectangle, flask point, pour point and its layers (left, right, bottom, top).
struct Cls_Mg5_Flask_Param
{
    float Hit_X1, Hit_Y1, Hit_X2, Hit_Y2;
    float X, Y;
    float Pour_X, Pour_Y;
    float Layers[MG5_LAYER_COUNT][4];
};

extern const float Mg5_Source_Homes[MG5_SOURCE_COUNT][2];
extern const uint32_t Mg5_Source_Colours[MG5_SOURCE_COUNT];
extern const Cls_Mg5_Flask_Param Mg5_Flask_Params[MG5_FLASK_COUNT];
// The colours of each flask's layers 0 to 2 that win (also what the skip fills in).
extern const uint32_t Mg5_Target_Colours[MG5_FLASK_COUNT][MG5_LAYER_COUNT];

// Sources at home, empty flasks with their layouts and quads, flags and reward point as the chapter
// starts them (sprites and particle systems apart).
void Mg5_Preset(Cls_Flasks& block);

// Puts every source home at once: not carried, pouring or returning, drawn at home (a source flying home
// lands at its home, not at the start of its flight).
void Mg5_Put_Sources_Home(Cls_Flasks& block);

// The skip: the skip flag, every source home, every layer recoloured to its target colour.
void Mg5_Skip(Cls_Flasks& block);
// One update of the skip's filling: every flask's liquid rises 1 px and a layer whose top it passes
// counts as filled.
void Mg5_Skip_Fill(Cls_Flasks& block);

// Every flask holds three layers in its target colours.
bool Mg5_Flasks_In_Order(const Cls_Flasks& block);
// The win test while not won: the won flag is set and the sources are put home. Returns true in the
// update that finds the win (the win sparkles fire).
bool Mg5_Win_Test(Cls_Flasks& block);

// A click at (x, y) on the flasks while nothing is carried, before the skip and the win: the flask under
// it is emptied (its liquid back at the bottom of layer 0). Returns that flask when it held a layer (its
// drain fires at (flask x, flask y + 50)), else -1.
int Mg5_Click_Flasks(Cls_Flasks& block, float x, float y);

// What the update of one source did.
enum E_Mg5_Event
{
    MG5_NONE,
    MG5_PICKED_UP,
    MG5_POURED,     // sound 16; the flask's pour system of this source fires at Mg5_Pour_Point
    MG5_SENT_HOME,  // the trail fires at the start of the flight
    MG5_FLYING,     // the trail follows the source (live particles stay)
    MG5_LANDED,     // the trail stops (live particles stay)
    MG5_POURING,    // the pour system moves to Mg5_Pour_Point
    MG5_LAYER_FULL, // the pour system stops (live particles stay); the source is carried again
};

// One update of source c by its state, sources taken in index order: a source at home under a click is
// picked up; a carried source follows the mouse and a click pours it into the flask under it that is
// not full, or sends it home; a source flying home moves at speed 2 (600 px/s) and lands within 15 px
// of home or once a long step carries it past; a pouring source raises its flask's liquid 1 px per
// update until the layer is full. Clicks are ignored after the skip and the win.
E_Mg5_Event Mg5_Update_Source(Cls_Flasks& block, int c, float mouse_x, float mouse_y, bool click,
                              const Motion_Frame& frame);

// Where a flask's pour systems stand at the liquid top: 30 px right of flask 0's point when a pour
// begins, 40 px while it runs; at the flask point's x for the others.
void Mg5_Pour_Point(const Cls_Flasks& block, int flask, bool running, float& x, float& y);
