// The mini-games' help pages of every chapter: the help texts (the "[mini_help]" sections of
// "data/ALL_TEXT.txt") and the help pictures the help panel shows above them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/canvas.h"

// A "[mini_help]" section with the help text of each of these mini-games: what a click does and, on a
// line of its own that starts with "Goal:", what the mini-game wants.
std::string Mini_Game_Help_Section(const std::vector<int>& mini_games);
// A chapter's help pictures, one 440 x 120 page under the other: each shows the goal of the mini-game
// it helps with (its target drawn where the goal is an order, a pattern or a position), pages past
// the list "(not shown)".
Canvas Help_Pages(const Text_Face& face, const std::vector<int>& mini_games, int pages);

// The name of a mini-game's board picture, small in its top left corner: clear of the frame's title over
// the middle, of its buttons at the top right and of the skip bar under the middle, which the player
// reads while the board shows.
void Draw_Board_Title(const Text_Face& face, Canvas* canvas, const std::string& title);
// A sub-scene picture's title, as every painter of such a title paints it: kept in Painted_Board_Titles.
const std::string& Board_Title(const std::string& title);
// Whether the text names a sub-scene by its number: "mini-game", "close-up" or "sub-scene" (any case) followed by
// a number.
bool Names_Sub_Scene_By_Number(const std::string& text);
// Every title painted on a sub-scene picture in this run, as the player reads it.
const std::vector<std::string>& Painted_Board_Titles();
// An 800 x 600 board picture: its colour darkening downwards, framed, its role as its title.
Canvas Board_Background(const Text_Face& face, uint32_t colour, const std::string& role);

// The pieces of the clothes mini-game (58) in the order they go onto the figure, from its layout table:
// the help page and the board both show it.
std::vector<int> Clothes_Placement_Order();
// The colours of the four kinds of piece of the turning blocks (55), on the board and on the help page.
extern const uint32_t Turning_Block_Kind_Colours[4];
// The colours of the five pieces of the stepping pieces (1), on the board and on the help page.
extern const uint32_t Stepping_Piece_Colours[5];

// A reward of a mini-game or close-up as the player sees it: a framed piece of a picture, the kind the collections
// gather, centred in the box and small enough for the smallest box a reward step takes its click in (80 x 80
// about the reward point); lit, with a light rim, for the highlight under the mouse.
void Draw_Reward_Piece(Canvas* canvas, const Box& box, bool lit);
