// The reward pieces of location objects that pass through the inventory bar into the chapter's
// quest collection.
#pragma once

const int COLLECTIBLE_PIECE_COUNT = 6;

struct Cls_Collectible_Piece
{
    float start_x = 0, start_y = 0; // where the flight begins
    float target_x = 0, target_y = 0;
    float x = 0, y = 0;
    float ratio_x = 0, ratio_y = 0;
    bool landed = false;
    bool flying = false;
    // Its object completed while the bar was full: the flight starts once a slot is free.
    bool waiting_for_slot = false;
    int location = -1, object = -1; // the location object whose completion releases it
    int quest_piece = 0;            // its piece in the current collection
    int bar_slot = 0;
};
