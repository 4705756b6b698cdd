// The sliding-tile boards of sub-scenes 39 (4x4) and 72 (3x3): the tile records, the move rule, the
// slide of one tile into the empty place, the solved and solvable tests and a shortest solution.
// Places are numbered row by row from the top left; tile i belongs on place i; the last tile stands
// for the empty place: it is never drawn or clicked, but its place and centre say where the gap is.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"

const int SLIDE_MAX_TILES = 16;
const float SLIDE_ARRIVAL_DISTANCE = 3.0f; // a slide ends this close to its target
const float SLIDE_EMITTER_LEAD = 27.0f;    // the slide's particles are drawn this far ahead of the tile

enum E_Slide_Direction
{
    SLIDE_NONE = -1,
    SLIDE_LEFT,
    SLIDE_UP,
    SLIDE_RIGHT,
    SLIDE_DOWN,
};

// The transposition of a slide's emitter per direction, so its particles run ahead of the tile.
extern const float Slide_Emitter_Offsets[4][2];

// One tile record, the empty place's included.
struct Cls_Slide_Tile
{
    std::unique_ptr<hgeSprite> Sprite;
    // The hit rectangle of place number = record index. A tile's own hit rectangle is the own
    // rectangle of the record whose place it stands on (Slide_Hit_Rect), kept as that place number.
    hgeRect Own_Rect;
    float X = 0, Y = 0;         // centre on screen
    int Home_X = 0, Home_Y = 0; // centre of place number = record index
    int Place = 0;
    std::unique_ptr<hgeSprite> Emitter_Sprite;
    std::unique_ptr<hgeParticleSystem> Emitter; // the slide effect
};

// The slide under way: one tile at a time.
struct Cls_Tile_Slide
{
    bool Sliding = false;
    int Sliding_Tile = -1;
    int Start_X = 0, Start_Y = 0;   // the tile's centre, rounded
    int Target_X = 0, Target_Y = 0; // the empty place's centre, rounded
    float Slide_Speed = 270;        // px/s
    int Slide_Direction = SLIDE_LEFT;
};

// The direction in which the tile on place `place` slides into the empty place `gap` of a board whose
// rows are `width` places long; SLIDE_NONE when the gap is not beside it in its row or column (a gap
// at the end of the row above or the start of the row below is not beside it).
E_Slide_Direction Slide_Direction(int place, int gap, int width);

const hgeRect& Slide_Hit_Rect(const Cls_Slide_Tile tiles[], int tile);
// The visible tile whose hit rectangle holds (x, y), -1 none.
int Slide_Tile_Under(const Cls_Slide_Tile tiles[], int count, float x, float y);
// The direction in which the tile can move now, SLIDE_NONE when it cannot.
E_Slide_Direction Slide_Tile_Direction(const Cls_Slide_Tile tiles[], int count, int width, int tile);

// Starts the slide of the tile into the empty place in the direction already stored in the slide.
void Start_Slide(const Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide, int tile);
// One update of the slide: the tile moves at the slide speed towards the target; true once the
// moving coordinate is within 3 px of it (the slide then has to be finished).
bool Slide_Step(Cls_Slide_Tile tiles[], const Cls_Tile_Slide& slide, float delta_time);
// Ends the slide: the tile and the empty place exchange their places, the tile stands on the target
// and the empty place on the start.
void Finish_Slide(Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide);
// The skip: every record on its own place at its home centre, a running slide ended.
void Slide_Tiles_Home(Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide);
// Every record, the empty place's included, stands on the place of its own index.
bool Slide_Tiles_Solved(const Cls_Slide_Tile tiles[], int count);

// A board as places only, for the solvability test and the search.
struct Cls_Slide_Board
{
    int Width = 0;
    int Count = 0;
    int Place[SLIDE_MAX_TILES] = {}; // the place of tile i; the last tile is the empty place
};

Cls_Slide_Board Slide_Board_Of(const Cls_Slide_Tile tiles[], int count, int width);
// Moves a tile next to the empty place into it; false (nothing changes) for any other tile.
bool Slide_Board_Move(Cls_Slide_Board& board, int tile);
bool Slide_Board_Solved(const Cls_Slide_Board& board);
// Whether slides can sort the board: the parity of the order and of the gap's distance from the last
// place agree.
bool Slide_Board_Solvable(const Cls_Slide_Board& board);
// A shortest list of tiles to click that sorts a board of at most nine places (breadth-first); none
// when it cannot be sorted or has more places.
std::optional<std::vector<int>> Slide_Board_Shortest_Solution(const Cls_Slide_Board& board);
// A list of tiles to click that sorts a board of any size, found quickly rather than short (a search
// led by how far the tiles stand from their places); none when it cannot be sorted.
std::optional<std::vector<int>> Slide_Board_Solution(const Cls_Slide_Board& board);
