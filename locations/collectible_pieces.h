// The reward pieces of location objects that pass through the inventory bar into the chapter's
// quest collection.
#pragma once

const int COLLECTIBLE_PIECE_COUNT = 6;

struct Cls_Collectible_Piece
{
    bool flying = false;
    bool landed = false;
    int quest_piece = 0; // its piece in the current collection
};
