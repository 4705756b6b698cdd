// The prize of a mini-game or close-up as it waits to be taken: a piece of one of the chapter's quest collections,
// whose picture names it as the collection's panel names it and says what a click does.
#pragma once

#include <string>

#include "tools/canvas.h"

// The quest piece a sub-scene's reward earns: collection 1 or 2, piece counted from 0.
struct Prize_Piece
{
    int collection, piece;
};

// The piece the reward of the sub-scene earns; collection 0 for a number that has no reward.
Prize_Piece Sub_Scene_Prize(int sub_scene);
// The words on the prize's picture, one line each: its name ("Piece 3") and what a click does.
std::string Prize_Words(int sub_scene);
// Writes the prize's words over a picture that fills the box, on a dark plate across the box's lower part; where the
// box is too small for that at a readable size, tight on a plate as wide as the box.
void Draw_Prize_Words(const Text_Face& face, Canvas* canvas, const Box& box, int sub_scene);
// A prize as the player sees it, for a reward drawn in the box: a card in a gold rim (a light one for the highlight
// under the mouse) with the piece's picture above its words where the box has room for both.
void Draw_Prize(const Text_Face& face, Canvas* canvas, const Box& box, int sub_scene, bool lit);
