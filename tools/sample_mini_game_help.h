// The mini-games' help pages of every chapter: the help texts (the "[mini_help]" sections of
// "data/ALL_TEXT.txt") and the help pictures the help panel shows beside them.
#pragma once

#include <string>
#include <vector>

#include "tools/canvas.h"

// A "[mini_help]" section with the help text of each of these mini-games.
std::string Mini_Game_Help_Section(const std::vector<int>& mini_games);
// A chapter's help pictures, one 440 x 120 page under the other: each shows its page and the mini-game
// it helps with, pages past the list "(not shown)".
Canvas Help_Pages(const Text_Face& face, const std::vector<int>& mini_games, int pages);
