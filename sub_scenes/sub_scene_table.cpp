// What the shared frame and the openings read of each sub-scene's own block: when its close button is
// refused, and its reward point. One row per sub-scene number; a sub-scene fills its row's readers
// when its block is built.
#include <cmath>

#include "game/game.h"

namespace {

// When the frame's close button closes the sub-scene.
enum E_Close_Rule
{
    CLOSE_FREE,              // never refused on the block's account
    CLOSE_UNLESS_BLOCKED,    // refused while the block's close-blocking flag is set
    CLOSE_UNLESS_BLOCKED_55, // refused while the flag is set and the skip bar is not held full
    CLOSE_NEVER,
};

struct Sub_Scene_Row
{
    int number;
    E_Close_Rule close;
    // The block's close-blocking flag; none yet: never set.
    bool (*close_blocked)(const Cls_Game& game) = nullptr;
    // The point the reward step puts its box about; none yet: the screen centre.
    hgeVector (*reward_point)(const Cls_Game& game) = nullptr;
};

const hgeVector SCREEN_CENTRE(512, 384);

const Sub_Scene_Row sub_scene_rows[] = {
    {1, CLOSE_UNLESS_BLOCKED},
    {2, CLOSE_UNLESS_BLOCKED},
    {3, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.close_up_3.object_out; },
     [](const Cls_Game& g) { return hgeVector(g.close_up_3.reward_x, g.close_up_3.reward_y); }},
    {4, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.close_up_4.ready; },
     [](const Cls_Game& g) { return hgeVector(g.close_up_4.reward_x, g.close_up_4.reward_y); }},
    {5, CLOSE_UNLESS_BLOCKED},
    {6, CLOSE_UNLESS_BLOCKED},
    {7, CLOSE_UNLESS_BLOCKED},
    {8, CLOSE_UNLESS_BLOCKED},
    {9, CLOSE_UNLESS_BLOCKED},
    {10, CLOSE_UNLESS_BLOCKED},
    {11, CLOSE_UNLESS_BLOCKED},
    {12, CLOSE_UNLESS_BLOCKED},
    {14, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.chandelier.Mg14_All_Out; },
     [](const Cls_Game& g) { return hgeVector(g.chandelier.Mg14_Reward_X, g.chandelier.Mg14_Reward_Y); }},
    {15, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.rings_and_pieces.Mg15_Won; },
     [](const Cls_Game& g) { return hgeVector(g.rings_and_pieces.Mg15_Reward_X, g.rings_and_pieces.Mg15_Reward_Y); }},
    {16, CLOSE_NEVER, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.close_up_16.Cu16_Reward_X, g.close_up_16.Cu16_Reward_Y); }},
    {17, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.levers.Mg17_Won; },
     [](const Cls_Game& g) { return hgeVector(g.levers.Mg17_Reward_X, g.levers.Mg17_Reward_Y); }},
    {18, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.magnet_maze.Mg18_Won; },
     [](const Cls_Game& g) { return hgeVector(g.magnet_maze.Mg18_Reward_X, g.magnet_maze.Mg18_Reward_Y); }},
    {19, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.close_ups_19_20.Cu19_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.close_ups_19_20.Cu19_Reward_X, g.close_ups_19_20.Cu19_Reward_Y); }},
    {20, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.close_ups_19_20.Cu20_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.close_ups_19_20.Cu20_Reward_X, g.close_ups_19_20.Cu20_Reward_Y); }},
    {21, CLOSE_UNLESS_BLOCKED},
    {22, CLOSE_FREE},
    {23, CLOSE_UNLESS_BLOCKED},
    {24, CLOSE_UNLESS_BLOCKED},
    {25, CLOSE_UNLESS_BLOCKED},
    {26, CLOSE_UNLESS_BLOCKED},
    {27, CLOSE_FREE},
    {28, CLOSE_FREE},
    {29, CLOSE_FREE},
    {30, CLOSE_FREE},
    {31, CLOSE_FREE},
    {32, CLOSE_FREE},
    {33, CLOSE_FREE},
    {34, CLOSE_FREE},
    {35, CLOSE_UNLESS_BLOCKED},
    {36, CLOSE_UNLESS_BLOCKED},
    {37, CLOSE_NEVER},
    {38, CLOSE_UNLESS_BLOCKED},
    {39, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sliding_tiles_39.Mg39_Puzzle_Solved; },
     [](const Cls_Game& g) {
         const Cls_Sliding_Tiles_39& block = g.sliding_tiles_39;
         return hgeVector(std::nearbyintf(block.Mg39_Reward_X), block.Mg39_Reward_Y);
     }},
    {40, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.token_network.Mg40_Puzzle_Solved; },
     [](const Cls_Game& g) {
         const Cls_Token_Network& block = g.token_network;
         return hgeVector(block.Mg40_Reward_X, std::nearbyintf(block.Mg40_Reward_Y));
     }},
    {41, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.twelve_piece_swap.Mg41_Puzzle_Solved; },
     [](const Cls_Game& g) {
         const Cls_Twelve_Piece_Swap& block = g.twelve_piece_swap;
         return hgeVector(float(block.Mg41_Reward_X), float(block.Mg41_Reward_Y));
     }},
    {42, CLOSE_UNLESS_BLOCKED},
    {43, CLOSE_UNLESS_BLOCKED},
    {44, CLOSE_UNLESS_BLOCKED},
    {45, CLOSE_NEVER},
    {46, CLOSE_UNLESS_BLOCKED},
    {47, CLOSE_UNLESS_BLOCKED},
    {48, CLOSE_UNLESS_BLOCKED},
    {49, CLOSE_UNLESS_BLOCKED},
    {50, CLOSE_UNLESS_BLOCKED},
    {51, CLOSE_UNLESS_BLOCKED},
    {52, CLOSE_UNLESS_BLOCKED},
    {53, CLOSE_UNLESS_BLOCKED},
    {54, CLOSE_UNLESS_BLOCKED},
    {55, CLOSE_UNLESS_BLOCKED_55},
    {56, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.stones.Mg56_Stones_Cleared; },
     [](const Cls_Game& g) { return hgeVector(float(g.stones.Mg56_Reward_X), float(g.stones.Mg56_Reward_Y)); }},
    {57, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.hundred_tiles.Mg57_Tiles_Complete; },
     [](const Cls_Game& g) {
         return hgeVector(float(g.hundred_tiles.Mg57_Reward_X), float(g.hundred_tiles.Mg57_Reward_Y));
     }},
    {58, CLOSE_UNLESS_BLOCKED},
    {59, CLOSE_UNLESS_BLOCKED},
    {60, CLOSE_UNLESS_BLOCKED},
    {61, CLOSE_UNLESS_BLOCKED},
    {62, CLOSE_UNLESS_BLOCKED},
    {63, CLOSE_UNLESS_BLOCKED},
    {64, CLOSE_UNLESS_BLOCKED},
    {65, CLOSE_UNLESS_BLOCKED},
    {66, CLOSE_UNLESS_BLOCKED},
    {67, CLOSE_UNLESS_BLOCKED},
    {SUB_SCENE_HOG, CLOSE_FREE},
    {69, CLOSE_FREE},
    {70, CLOSE_FREE},
    {71, CLOSE_FREE},
    {72, CLOSE_FREE, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sliding_tiles_72.Mg72_Reward_X, g.sliding_tiles_72.Mg72_Reward_Y); }},
    {73, CLOSE_FREE},
    {74, CLOSE_FREE},
    {75, CLOSE_FREE},
};

const Sub_Scene_Row* Row_Of(int number)
{
    for (const Sub_Scene_Row& row : sub_scene_rows)
        if (row.number == number) return &row;
    return nullptr;
}

} // namespace

hgeVector Cls_Game::Sub_Scene_Reward_Point(int number) const
{
    const Sub_Scene_Row* row = Row_Of(number);
    return row && row->reward_point ? row->reward_point(*this) : SCREEN_CENTRE;
}

bool Cls_Game::Close_Permitted(int number) const
{
    const Sub_Scene_Row* row = Row_Of(number);
    if (!row) return true;
    const bool blocked = row->close_blocked && row->close_blocked(*this);
    switch (row->close) {
    case CLOSE_FREE: return true;
    case CLOSE_UNLESS_BLOCKED: return !blocked;
    case CLOSE_UNLESS_BLOCKED_55: return !(blocked && !sub_scene_frame.skip_all);
    case CLOSE_NEVER: return false;
    }
    return true;
}
