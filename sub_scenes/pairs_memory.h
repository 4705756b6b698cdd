// Mini-game 6: a memory game on thirty pieces in fifteen pairs of kinds. Each opening shows every piece
// still on the board for a while; then two pieces are opened at a time: a pair of one kind bursts and
// vanishes, two of different kinds close again after a second. The last pair gone slides the reward out.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int MG6_PIECE_COUNT = 30;
const float MG6_PREVIEW_TIME = 5.0f; // what every opening gives the pieces still on the board

struct Cls_Mg6_Piece
{
    std::unique_ptr<hgeSprite> Open_Face;
    std::unique_ptr<hgeSprite> Closed_Face;
    hgeRect Hit_Rect; // half-size 25 for pieces 0 to 5, 30 for the others
    float X = 0, Y = 0;
    int Kind = 0; // 0..14
    bool Open = false;
    std::unique_ptr<hgeSprite> Burst_Sprite;
    std::unique_ptr<hgeParticleSystem> Burst;
};

struct Cls_Pairs_Memory
{
    // Written by the opening as well: every piece not yet cleared gets the preview time.
    int Mg6_Piece_Count = MG6_PIECE_COUNT;
    float Mg6_Show_Timer[MG6_PIECE_COUNT] = {}; // seconds; the open face shows while above 0
    bool Mg6_Cleared[MG6_PIECE_COUNT] = {};     // matched: the piece bursts, fades and is gone

    std::unique_ptr<hgeSprite> Mg6_Background;
    std::unique_ptr<hgeSprite> Mg6_Reward;
    std::unique_ptr<hgeSprite> Mg6_Reward_Hover;
    hgeRect Mg6_Reward_Box;
    std::unique_ptr<hgeSprite> Mg6_Cover; // over the reward's start place
    float Mg6_Reward_X = 511;
    float Mg6_Reward_Y = 533;        // grows to 613 while the reward slides down
    bool Mg6_Reward_Sliding = false; // every piece is cleared; closing is refused from then on
    bool Mg6_Skip = false;
    bool Mg6_One_Open = false;  // one piece is open and waits for the second
    bool Mg6_Pair_Lock = false; // two pieces are shown; clicks on pieces are refused
    int Mg6_First_Piece = 0;    // the piece opened first
    Cls_Mg6_Piece Mg6_Pieces[MG6_PIECE_COUNT];
};

// A piece: the atlas rectangle of its open face (the closed face lies right below it), its centre and
// its kind.
struct Cls_Mg6_Piece_Param
{
    float Source_X, Source_Y, Source_W, Source_H;
    float X, Y;
    int Kind;
};
extern const Cls_Mg6_Piece_Param Mg6_Piece_Params[MG6_PIECE_COUNT];

// Pieces with their places, kinds and hit squares, every show timer at 6 s, flags and reward point as
// the chapter starts them (sprites and particle systems apart).
void Mg6_Preset(Cls_Pairs_Memory& block);

// The preview of an opening: every piece not cleared shows for 5 s.
void Mg6_Start_Preview(Cls_Pairs_Memory& block);

// The skip: every piece not cleared is cleared and shown for 3 s, then bursts and fades.
void Mg6_Skip(Cls_Pairs_Memory& block);

// While the reward does not slide: every piece cleared starts the slide. True in that update.
bool Mg6_All_Cleared_Test(Cls_Pairs_Memory& block);
// One update of the reward slide, 50 px/s down to 613; true once it has arrived (the result state).
bool Mg6_Reward_Slide_Step(Cls_Pairs_Memory& block, float delta_time);

// What one piece's update did (bits).
enum E_Mg6_Event
{
    MG6_CLOSED = 1,  // the show timer ran out on a piece still on the board: sound 33
    MG6_BURST = 2,   // a cleared piece bursts: its particles fire at the piece
    MG6_OPENED = 4,  // the first piece of a pair opened: sound 33
    MG6_PAIRED = 8,  // the second piece of a pair opened: sound 33
    MG6_MATCHED = 16 // the pair was of one kind: both are cleared
};
// One update of piece i, pieces taken in index order: its show timer runs down (paused while the help
// page is shown) and expires at 0 or below, which lifts the pair lock; a cleared piece bursts as its
// timer passes between 1.0 and 1.1 s; a click on it opens it as the first or the second of a pair
// (not after the skip or while a pair is shown). Returns E_Mg6_Event bits.
int Mg6_Piece_Step(Cls_Pairs_Memory& block, int i, float mouse_x, float mouse_y, bool click, float delta_time,
                   bool help_shown);

// A cleared piece fades out (its particles run, its faces lose 5 alpha units per update) while its
// timer is 1.0 s or less.
bool Mg6_Fading(const Cls_Pairs_Memory& block, int i);
// The open face is drawn: while the piece shows or is open.
bool Mg6_Open_Face_Shown(const Cls_Pairs_Memory& block, int i);
