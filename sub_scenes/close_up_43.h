// Close-up 43 of chapter 7: four pieces, one after another, follow the cursor until a click launches
// them towards their places; each fades out where it lands, and with the fourth the whole picture and
// the object show.
#pragma once

#include <cstdint>

#include "engine_helpers/hgeParticleSystem.h"
#include "sub_scenes/close_up_skeleton.h"

const int CU43_PIECE_COUNT = 4;

struct Cls_Cu43_Piece
{
    std::unique_ptr<hgeSprite> Sprite;
    float Start_X = 0, Start_Y = 0; // where the click launched it
    float Target_X = 0, Target_Y = 0;
    float X = 0, Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    bool Flying = false;
    std::unique_ptr<hgeSprite> Trail_Sprite;
    std::unique_ptr<hgeParticleSystem> Trail;
};

struct Cls_Close_Up_43 : Cls_Close_Up_Base
{
    std::unique_ptr<hgeSprite> Cu43_Whole_Picture; // shown once every piece is placed
    int Cu43_Piece_Count = CU43_PIECE_COUNT;
    Cls_Cu43_Piece Cu43_Pieces[CU43_PIECE_COUNT];
    int Cu43_Current = 0; // the piece that follows the cursor, flies or fades
};

// Where each piece flies.
extern const float Cu43_Piece_Targets[CU43_PIECE_COUNT][2];
