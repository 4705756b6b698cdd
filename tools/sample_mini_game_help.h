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
// A chapter's help pictures, one page under the other: each shows the goal of the mini-game it helps with
// (its target drawn where the goal is an order, a pattern or a position, else its goal in words), pages past
// the list "(not shown)". The frame shows a mini-game's page at this size on the screen.
const int HELP_PAGE_WIDTH = 440, HELP_PAGE_HEIGHT = 120;
Canvas Help_Pages(const Text_Face& face, const std::vector<int>& mini_games, int pages);

// What a goal picture writes and draws, shown 1:1 on the screen, is this large at least. Letters are sized from
// the highest ascender to the lowest descender, as Text_Face sizes them: at 18 a digit or a capital stands 11 px
// tall, nearly as tall as in the help lines under the picture (written at 19, digits 12 px tall), which the
// player reads at ease. A goal's numbers are read one by one with no words round them to guess from, so they are
// held above the 14 of the labels on backgrounds. A mark (a box, a disc, a hand) is at least 6 px across, wide
// enough that its colour and where it points show at a glance.
const float GOAL_LETTERS_LEAST_SIZE = 18;
const float GOAL_MARK_LEAST_WIDTH = 6;

// Words a goal picture writes: the box its letters take (their line's width and height) and their size.
struct Goal_Label
{
    std::string text;
    Box letters;
    float size;
};
// A mark a goal picture draws to show the goal: the box it lies in and its width across (a box's shorter side,
// a disc's diameter, a stroke's width).
struct Goal_Mark
{
    Box place;
    float width;
};
struct Goal_Picture
{
    std::vector<Goal_Label> labels;
    std::vector<Goal_Mark> marks;
};

// Draws the words and marks of a goal picture and lists each in the picture it is given.
class Goal_Painter
{
public:
    Goal_Painter(const Text_Face& face, Canvas* canvas, Goal_Picture* picture);

    const Text_Face& Face() const { return face; }
    Canvas* Picture() const { return canvas; }
    // Writes the text centred in the box at exactly that size, even where it is wider than the box.
    void Label(const Box& box, const std::string& text, float size, uint32_t colour);
    // Writes the text centred in the box at the largest size up to the given one at which it is as wide as the
    // box at most.
    void Fitted_Label(const Box& box, const std::string& text, float largest, uint32_t colour);
    void Mark_Box(const Box& box, uint32_t colour);
    void Mark_Disc(float x, float y, float radius, uint32_t colour);
    void Mark_Stroke(float x0, float y0, float x1, float y1, float width, uint32_t colour);

private:
    const Text_Face& face;
    Canvas* canvas;
    Goal_Picture* picture;
};

// What the help page of the mini-game writes and draws to show its goal, in a page at (0, 0); nothing where the
// set has no help page for it.
Goal_Picture Help_Page_Goal(const Text_Face& face, int mini_game);
// What the levers' board (mini-game 17, drawn with chapter 3's art) writes and draws in its goal strip, in its
// 800 x 600 picture.
Goal_Picture Lever_Board_Goal(const Text_Face& face);
// What the clothes' board (mini-game 58, drawn with chapter 4's art) writes and draws in its order strip, in its
// 800 x 600 picture.
Goal_Picture Clothes_Board_Goal(const Text_Face& face);
// What the token swap's board (mini-game 2, drawn with chapter 1's mini-games) writes and draws in its goal
// pattern, in its 800 x 600 picture.
Goal_Picture Token_Swap_Board_Goal(const Text_Face& face);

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
// The colours of the triangle tiling's (63) three zones, on the board, its pieces and the help page.
extern const uint32_t Tiling_Zone_Colours[3];
// The corners (x, y, three times) of a triangle of the triangle tiling's board, on the screen: an upward one has
// its apex 23 px above its centroid and its base 11 px below, 40 px wide; a downward one the other way round.
struct Cls_Mg63_Triangle;
void Tiling_Triangle_Corners(const Cls_Mg63_Triangle& triangle, float corners[6]);
// The colours of the five pieces of the stepping pieces (1), on the board and on the help page.
extern const uint32_t Stepping_Piece_Colours[5];

// A reward of a mini-game or close-up as the player sees it: a framed piece of a picture, the kind the collections
// gather, centred in the box and small enough for the smallest box a reward step takes its click in (80 x 80
// about the reward point); lit, with a light rim, for the highlight under the mouse.
void Draw_Reward_Piece(Canvas* canvas, const Box& box, bool lit);
