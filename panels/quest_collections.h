// The chapter's two quest collections of pieces, and the quest window, which never opens.
#pragma once

#include <cstdint>

const int QUEST_PIECE_SLOTS = 7;

struct Cls_Quest_Piece
{
    bool obtained = false; // the player has earned the piece
    bool placed = false;   // the piece sits in its place in the panel
};

struct Cls_Quest_Collection
{
    int first_piece_count = 0;
    int second_piece_count = 0;
    Cls_Quest_Piece first_pieces[QUEST_PIECE_SLOTS];
    Cls_Quest_Piece second_pieces[QUEST_PIECE_SLOTS];
    bool panel_shown = false; // the panel of the current collection is wanted on screen
    int first_placed_count = 0;
    int second_placed_count = 0;
};

struct Cls_Quest_Window
{
    bool open = false;
    float alpha = 0.0f;
    uint32_t colour = 0;
};
