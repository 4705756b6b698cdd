// Close-ups 35, 37 and 38. In 35 a cover fades away a second after the zoom; in 37 three layers are
// rubbed off one after another while the mouse is held over a spot; in 38 eight pieces are launched one
// by one, each by a click, from the mouse to their places.
#pragma once

#include <cstdint>
#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int CU37_LAYER_COUNT = 3;
const int CU38_PIECE_COUNT = 8;
const float CU38_FLIGHT_SPEED = 2; // x 300 px/s
const float CU38_ARRIVAL_DISTANCE = 15;

struct Cls_Cu38_Piece
{
    std::unique_ptr<hgeSprite> Picture;
    float Pos_X = 0, Pos_Y = 0;     // in flight and after landing
    float Start_X = 0, Start_Y = 0; // the launch point
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    bool Flying = false; // launched; stays set after landing
    bool Placed = false;
    std::unique_ptr<hgeSprite> Trail_Picture;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Close_Ups_35_37_38
{
    std::unique_ptr<hgeSprite> Cu35_Background;
    std::unique_ptr<hgeSprite> Cu35_Reward;
    std::unique_ptr<hgeSprite> Cu35_Reward_Hover;
    std::unique_ptr<hgeSprite> Cu35_Cover;
    float Cu35_Reward_X = 0, Cu35_Reward_Y = 0;
    hgeRect Cu35_Reward_Box; // contains no point until the reward step builds it
    float Cu35_Timer = 0;    // seconds since the scripted step began
    bool Cu35_Finished = false;

    std::unique_ptr<hgeSprite> Cu37_Background;
    std::unique_ptr<hgeSprite> Cu37_Reward;
    std::unique_ptr<hgeSprite> Cu37_Reward_Hover;
    std::unique_ptr<hgeSprite> Cu37_Layers[CU37_LAYER_COUNT];
    int Cu37_Layer = 0; // the layer being rubbed, 2 down to -1
    hgeRect Cu37_Spot;
    std::unique_ptr<hgeSprite> Cu37_Rub_Picture;
    float Cu37_Rub_Ref_X = 0, Cu37_Rub_Ref_Y = 0;
    float Cu37_Reward_X = 0, Cu37_Reward_Y = 0;
    hgeRect Cu37_Reward_Box; // contains no point until the reward step builds it
    bool Cu37_Finished = false;

    std::unique_ptr<hgeSprite> Cu38_Background;
    std::unique_ptr<hgeSprite> Cu38_Reward;
    std::unique_ptr<hgeSprite> Cu38_Reward_Hover;
    std::unique_ptr<hgeSprite> Cu38_Result;
    int Cu38_Piece_Count = 0;
    Cls_Cu38_Piece Cu38_Pieces[CU38_PIECE_COUNT];
    int Cu38_Next_Piece = 0; // 0 to 8
    float Cu38_Reward_X = 0, Cu38_Reward_Y = 0;
    hgeRect Cu38_Reward_Box;
    bool Cu38_Finished = false;
};

// Piece i of 38: the atlas corner of its 60 x 60 picture and its place.
struct Cls_Cu38_Piece_Param
{
    int Cell_X, Cell_Y;
    float Target_X, Target_Y;
};
extern const Cls_Cu38_Piece_Param Cu38_Piece_Params[CU38_PIECE_COUNT];

// Each close-up's fields as the chapter starts them (sprites apart).
void Cu35_Preset(Cls_Close_Ups_35_37_38& block);
void Cu37_Preset(Cls_Close_Ups_35_37_38& block);
void Cu38_Preset(Cls_Close_Ups_35_37_38& block);

// One update of 35's scripted step, with the cover's colour: the first plays sound 154 (returns true);
// after 1 s the cover loses 4 alpha per update until at 8 or below it is cleared and the close-up is
// finished.
bool Cu35_Script_Step(Cls_Close_Ups_35_37_38& block, float delta_time, uint32_t& cover_colour);

// One update of 37's scripted step with the mouse at (x, y) and the three layers' colours: once every
// layer is gone the close-up is finished; otherwise while the mouse is in the spot the current layer
// loses one alpha step and is cleared below 5, the next layer down becoming current. Returns true when
// sound 67 plays: at four points of each layer's fade.
bool Cu37_Script_Step(Cls_Close_Ups_35_37_38& block, float x, float y, uint32_t (&layer_colours)[CU37_LAYER_COUNT]);

// What one update of 38's scripted step did to the piece it concerns.
struct Cls_Cu38_Step
{
    int Piece = -1;
    bool Launched = false; // the trail fires at the mouse
    bool Moved = false;    // the trail moves to the piece
    bool Landed = false;   // sound 14, the trail stops
};
// One update of 38's scripted step with the mouse at (x, y) and the frame's click: once all eight are
// placed the close-up is finished; else a click anywhere launches the next piece from the mouse unless
// it is already on its way, and a launched piece (also in the update of its click) moves on or lands
// (within 15 px, or at or past its place). Clicks during a flight do nothing.
Cls_Cu38_Step Cu38_Script_Step(Cls_Close_Ups_35_37_38& block, float x, float y, bool clicked,
                               const Motion_Frame& frame);

// The piece that hangs at the cursor waiting for its launch, -1 when none does.
int Cu38_Piece_At_Cursor(const Cls_Close_Ups_35_37_38& block);
