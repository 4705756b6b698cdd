// The reward pieces of location objects that pass through the inventory bar into the chapter's
// quest collection: a completed object releases its pieces, they fly to the next free bar slots and
// wait there, and a click hands a piece to the current collection.
#pragma once

#include <memory>

#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int COLLECTIBLE_PIECE_COUNT = 6;

struct Cls_Collectible_Piece
{
    std::unique_ptr<hgeSprite> sprite; // a 64 x 64 cell of the chapter's first quest picture
    hgeRect landing_zone;              // round the piece once it waits in the bar
    float start_x = 0, start_y = 0;    // where the flight begins
    float target_x = 0, target_y = 0;  // its bar slot
    float x = 0, y = 0;
    float ratio_x = 0, ratio_y = 0;
    float spin = 0; // radians, while it flies
    bool landed = false;
    bool flying = false;
    // Its object completed while the bar was full: the flight starts once a slot is free.
    bool waiting_for_slot = false;
    int location = -1, object = -1; // the location object whose completion releases it
    int quest_piece = 0;            // its piece in the current collection
    int bar_slot = 0;
    int task_line = 0; // struck through when the piece is handed in
};
