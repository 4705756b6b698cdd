// Sub-scene 21: nine tokens on a triangle of ten holes; a token jumps over a neighbour into the free hole
// beyond it and the neighbour leaves the board, until token 1 stands in hole 3 and token 4 in hole 4.
#pragma once

#include <memory>
#include <vector>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG21_TOKEN_COUNT = 9;
const int MG21_HOLE_COUNT = 10;
const int MG21_HISTORY_SIZE = 20;
const int MG21_JUMP_COUNT = 18;
const float MG21_HIT_RADIUS = 34.0f;

struct Cls_Mg21_Token
{
    std::unique_ptr<hgeSprite> Sprite;
    hgeRect Hit_Rect;
    int Hole = -1;
    int Jumped = -1; // the token jumped over by the current move
    int Target_Hole = -1;
    float X = 0, Y = 0;           // resting place
    float Draw_X = 0, Draw_Y = 0; // where it is drawn
    float Target_X = 0, Target_Y = 0;
    float Ratio_X = 0, Ratio_Y = 0;
    float Scale = 1;
    bool Moving = false;
    bool On_Board = false;
};

struct Cls_Mg21_Hole
{
    hgeRect Hit_Rect;
    float X = 0, Y = 0;
    bool Occupied = false;
    int Token = -1;
};

struct Cls_Token_Jumps
{
    std::unique_ptr<hgeSprite> Mg21_Background;
    std::unique_ptr<hgeSprite> Mg21_Reward;
    std::unique_ptr<hgeSprite> Mg21_Reward_Hover;
    hgeRect Mg21_Reward_Box;
    std::unique_ptr<hgeSprite> Mg21_Result;
    float Mg21_Reward_X = 0, Mg21_Reward_Y = 0;
    float Mg21_Solve_Timer = 0;
    bool Mg21_Finished = false;
    bool Mg21_Skip = false;
    std::unique_ptr<hgeSprite> Mg21_Ring;
    // Also the undo button's highlight.
    std::unique_ptr<hgeSprite> Mg21_Legal_Mark;
    std::unique_ptr<hgeSprite> Mg21_Illegal_Mark;
    bool Mg21_Selected = false;
    bool Mg21_Moving = false;  // the selected token is jumping
    bool Mg21_Undoing = false; // the jump under way takes a move back
    int Mg21_Selected_Token = 0;
    int Mg21_Token_Count = 0;
    Cls_Mg21_Token Mg21_Tokens[MG21_TOKEN_COUNT];
    int Mg21_Hole_Count = 0;
    Cls_Mg21_Hole Mg21_Holes[MG21_HOLE_COUNT];
    // One entry per move made.
    int Mg21_History_From[MG21_HISTORY_SIZE] = {};
    int Mg21_History_To[MG21_HISTORY_SIZE] = {};
    int Mg21_History_Jumped_Hole[MG21_HISTORY_SIZE] = {};
    int Mg21_History_Token[MG21_HISTORY_SIZE] = {};
    int Mg21_History_Jumped[MG21_HISTORY_SIZE] = {};
    int Mg21_History_Top = -1; // the last move, -1 when empty
    hgeRect Mg21_Undo_Rect;
    std::unique_ptr<hgeSprite> Mg21_Spark_Sprite;
    std::unique_ptr<hgeParticleSystem> Mg21_Sparks;
};

// The board's layout: hole centres, the token each hole holds at the start (-1: the free hole) and the
// legal jumps (from, to, over).
struct Cls_Mg21_Hole_Param
{
    float X, Y;
    int Start_Token;
};
struct Cls_Mg21_Jump
{
    int From, To, Over;
};
extern const Cls_Mg21_Hole_Param Mg21_Hole_Params[MG21_HOLE_COUNT];
extern const Cls_Mg21_Jump Mg21_Jumps[MG21_JUMP_COUNT];

// The atlas cell (x, y) of token i's 74 x 74 picture.
void Mg21_Token_Cell(int token, float& x, float& y);

// Board, tokens, history, undo button, reward point and flags as the chapter starts them (sprites apart).
void Mg21_Preset(Cls_Token_Jumps& block);

// The hole jumped over from one hole to another, -1 when no line joins them.
int Mg21_Jumped_Hole(int from, int to);
// A jump is legal when the line exists, the target hole is free and the hole jumped over is occupied.
bool Mg21_Jump_Legal(const Cls_Token_Jumps& block, int from, int to);

// The finished arrangement: only token 1 (in hole 3) and token 4 (in hole 4) on the board, nothing moving.
bool Mg21_Finish_Test(const Cls_Token_Jumps& block);

// The undo button takes a click: nothing moving, not skipped, finished or undoing, and a move to undo.
bool Mg21_Undo_Offered(const Cls_Token_Jumps& block);
// A click at (x, y) on the undo button while it is offered starts taking back the last move: the move's
// token jumps back from the hole it reached. Returns the jumped token (the sparks fire at its drawn
// point), else -1.
int Mg21_Click_Undo(Cls_Token_Jumps& block, float x, float y);

// While nothing is selected: sets every token's hit box at its resting place and selects the token on
// the board under (x, y). Returns whether one was selected.
bool Mg21_Select_Token_At(Cls_Token_Jumps& block, float x, float y);

// A click at (x, y) with a token selected and nothing moving: an occupied hole selects its token, a free
// hole becomes the target, and a legal target starts the jump. Returns the jumped token when a jump
// starts (the sparks fire at its drawn point), else -1. Nothing once finished or skipped.
int Mg21_Click_Hole(Cls_Token_Jumps& block, float x, float y);

// The moving token passes the token it jumps over: a forward jump takes that token off the board, an
// undo puts it back. Returns true when a token came back (sound 14); nothing when already done.
bool Mg21_Pass_Jumped_Token(Cls_Token_Jumps& block);
// The jumping token arrives on its target: a forward jump is recorded, a jumped token the flight went
// past without meeting is passed now, and the board is updated. The selection ends. Returns true when
// the pass brought a token back (one more sound 14 beside the landing's).
bool Mg21_Land_Jump(Cls_Token_Jumps& block);
// The change of the jumping token's scale per second (+10 grows, -10 shrinks).
float Mg21_Scale_Rate(const Cls_Token_Jumps& block);

// The skip: token 1 in hole 3, token 4 in hole 4 (drawn there), the rest off the board, no jump under
// way. The holes' records and the selection stay as they were.
void Mg21_Skip_To_Finish(Cls_Token_Jumps& block);

// Board positions as token per hole (-1 free), for the search.
struct Cls_Mg21_Board
{
    int Hole_Token[MG21_HOLE_COUNT];
};
Cls_Mg21_Board Mg21_Board_Of(const Cls_Token_Jumps& block);
// Finds a sequence of jumps from the board to the finished arrangement (every such sequence has one
// jump per token beyond two); false when there is none.
bool Mg21_Find_Solution(const Cls_Mg21_Board& board, std::vector<Cls_Mg21_Jump>& jumps);
