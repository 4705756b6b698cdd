// Mini-game 6: pairs of pieces.
#pragma once

const int MG6_PIECE_COUNT = 30;

struct Cls_Pair_Piece
{
    float show_timer = 6.0f; // the open face shows while it is above 0
    bool cleared = false;    // matched with its pair and gone
};

struct Cls_Pairs_Memory
{
    int piece_count = MG6_PIECE_COUNT;
    Cls_Pair_Piece pieces[MG6_PIECE_COUNT];
};
