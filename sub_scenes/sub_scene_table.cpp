// What the shared frame and the openings read of each sub-scene's own block: when its close button is
// refused, and its reward point; and for chapters 4 to 6 what their shared steps take. One row per
// sub-scene number.
#include <cmath>

#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// When the frame's close button closes the sub-scene.
enum E_Close_Rule
{
    // Close_Permitted returns true for this rule whatever close_blocked would report; every row
    // with this rule in the table also leaves close_blocked null.
    CLOSE_FREE,              // never refused on the block's account
    // With a null close_blocked the flag counts as false, so rows such as 24, 25, 35 and 42 use
    // this rule yet always close. A row needs both this rule and a reader before its close button
    // can be refused.
    CLOSE_UNLESS_BLOCKED,    // refused while the block's close-blocking flag is set
    // Only row 55 uses this rule. Close is refused only when the block's flag is set and
    // sub_scene_frame.skip_all is false. With Mg55_Finished true and skip_all false,
    // Close_Permitted returns false; with skip_all true it returns true again.
    CLOSE_UNLESS_BLOCKED_55, // refused while the flag is set and the skip bar is not held full
    // Rows 16, 37 and 45 use this rule. Close_Permitted returns false for it without looking at
    // the flag, so these rows carry no close_blocked reader.
    CLOSE_NEVER,
};

// Row_Of finds a row by scanning for its number, and the first match wins, so a repeated number
// would hide every later row with that number. Fields a row leaves out keep their defaults: null
// readers, and params whose order is UPDATE_ORDER_NONE.
struct Sub_Scene_Row
{
    // This is the key Row_Of matches. The table has no row for 13, so 13 gets the screen centre as
    // its reward point, a permitted close, false from Sub_Scene_Set_Up and null params.
    int number;
    // Only the switch in Close_Permitted reads this; together with close_blocked it decides
    // whether the close button closes.
    E_Close_Rule close;
    // The block's close-blocking flag; none: never set.
    bool (*close_blocked)(const Cls_Game& game) = nullptr;
    // The point the reward step puts its box about; none: the screen centre.
    hgeVector (*reward_point)(const Cls_Game& game) = nullptr;
    Sub_Scene_Params params = {};
    // For a mini-game that no chapter builds: whether its block has been built.
    bool (*set_up)(const Cls_Game& game) = nullptr;
};

// Reward boxes, closing steps and update orders of the chapter 4 to 6 rows.
const E_Reward_Box_Shape SQUARE = REWARD_BOX_SQUARE, WIDE = REWARD_BOX_WIDE, ROUND = REWARD_BOX_ROUND,
                         FIXED = REWARD_BOX_FIXED;
// These short names only rename the enum values so that each row's params fit on one line; they
// add no values of their own.
const E_Closing_Step OPENED = CLOSING_OPENED_SOLVED, NEXT = CLOSING_NEXT_UPDATE, DELAY = CLOSING_DELAY,
                     OWN = CLOSING_OWN_STEP;
// A row whose params keep UPDATE_ORDER_NONE is not handed out by Find_Sub_Scene_Params, so each
// chapter 4 to 6 row must name one of these four orders.
const E_Update_Order ORDER_1 = UPDATE_ORDER_1, ORDER_2 = UPDATE_ORDER_2, ORDER_3 = UPDATE_ORDER_3,
                     CLOSE_UP = UPDATE_ORDER_CLOSE_UP;
// A skip button offered whatever the puzzle's finished flag says.
const bool SKIP_ANY_TIME = false;

// Sub_Scene_Reward_Point falls back to this point when a number has no row, or its row has no
// reward_point reader, as with row 45 and the SUB_SCENE_HOG row.
const hgeVector SCREEN_CENTRE(512, 384);

// Rows 45 to 49 write an empty {} for params only so that the set_up reader lands in the sixth
// field. Rows that end after the reward reader keep the default params and set_up.
const Sub_Scene_Row sub_scene_rows[] = {
    {1, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->stepping_pieces.Mg1_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->stepping_pieces.Mg1_Reward_X, g.sub_scenes->stepping_pieces.Mg1_Reward_Y); }},
    {2, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->token_swap.Mg2_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->token_swap.Mg2_Reward_X, g.sub_scenes->token_swap.Mg2_Reward_Y); }},
    {3, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_up_3.object_out; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_3.reward_x, g.sub_scenes->close_up_3.reward_y); }},
    {4, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_up_4.ready; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_4.reward_x, g.sub_scenes->close_up_4.reward_y); }},
    {5, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->flasks.Mg5_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->flasks.Mg5_Reward_X, g.sub_scenes->flasks.Mg5_Reward_Y); }},
    {6, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->pairs_memory.Mg6_Reward_Sliding; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->pairs_memory.Mg6_Reward_X, g.sub_scenes->pairs_memory.Mg6_Reward_Y); }},
    {7, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->gear_train.Mg7_Reward_Sliding; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->gear_train.Mg7_Reward_X, g.sub_scenes->gear_train.Mg7_Reward_Y); }},
    {8, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->vessels.Mg8_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->vessels.Mg8_Reward_X, g.sub_scenes->vessels.Mg8_Reward_Y); }},
    {9, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_up_9.Cu9_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_9.Cu9_Reward_X, g.sub_scenes->close_up_9.Cu9_Reward_Y); }},
    {10, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->flip_tiles.Mg10_Board_Complete; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->flip_tiles.Mg10_Reward_X, g.sub_scenes->flip_tiles.Mg10_Reward_Y); }},
    {11, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_ups_11_12.Cu11_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_11_12.Cu11_Reward_X, g.sub_scenes->close_ups_11_12.Cu11_Reward_Y); }},
    {12, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_ups_11_12.Cu12_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_11_12.Cu12_Reward_X, g.sub_scenes->close_ups_11_12.Cu12_Reward_Y); }},
    {14, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->chandelier.Mg14_All_Out; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->chandelier.Mg14_Reward_X, g.sub_scenes->chandelier.Mg14_Reward_Y); }},
    {15, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->rings_and_pieces.Mg15_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->rings_and_pieces.Mg15_Reward_X, g.sub_scenes->rings_and_pieces.Mg15_Reward_Y); }},
    {16, CLOSE_NEVER, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_16.Cu16_Reward_X, g.sub_scenes->close_up_16.Cu16_Reward_Y); }},
    {17, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->levers.Mg17_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->levers.Mg17_Reward_X, g.sub_scenes->levers.Mg17_Reward_Y); }},
    {18, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->magnet_maze.Mg18_Won; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->magnet_maze.Mg18_Reward_X, g.sub_scenes->magnet_maze.Mg18_Reward_Y); }},
    {19, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_ups_19_20.Cu19_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_19_20.Cu19_Reward_X, g.sub_scenes->close_ups_19_20.Cu19_Reward_Y); }},
    {20, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->close_ups_19_20.Cu20_Script_Done; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_19_20.Cu20_Reward_X, g.sub_scenes->close_ups_19_20.Cu20_Reward_Y); }},
    {21,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->token_jumps.Mg21_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->token_jumps.Mg21_Reward_X, g.sub_scenes->token_jumps.Mg21_Reward_Y); },
     {26, 25, 509, 405, SQUARE, 1, 3, 4, DELAY, 2.0f, ORDER_1}},
    {22,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->pipe_tiles.Mg22_Reward_X, g.sub_scenes->pipe_tiles.Mg22_Reward_Y); },
     {28, 29, 514, 634, SQUARE, 2, 2, 3, OWN, 0, ORDER_1, SKIP_ANY_TIME}},
    {23,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->tile_pairs.Mg23_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->tile_pairs.Mg23_Reward_X, g.sub_scenes->tile_pairs.Mg23_Reward_Y); },
     {31, 32, 452, 387, SQUARE, 2, 4, 5, OWN, 0, ORDER_1}},
    {24,
     CLOSE_UNLESS_BLOCKED,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_24_26.Cu24_Reward_X, g.sub_scenes->close_ups_24_26.Cu24_Reward_Y); },
     {36, 37, 506, 432, WIDE, 1, 0, 1, OPENED, 0, CLOSE_UP}},
    {25,
     CLOSE_UNLESS_BLOCKED,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_24_26.Cu25_Reward_X, g.sub_scenes->close_ups_24_26.Cu25_Reward_Y); },
     {43, 51, 536, 304, WIDE, 2, 0, 1, OPENED, 0, CLOSE_UP}},
    {26,
     CLOSE_UNLESS_BLOCKED,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_24_26.Cu26_Reward_X, g.sub_scenes->close_ups_24_26.Cu26_Reward_Y); },
     {44, 49, 451, 589, WIDE, 2, 3, 4, OPENED, 0, CLOSE_UP}},
    {27,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->toggle_links.Mg27_Reward_X, g.sub_scenes->toggle_links.Mg27_Reward_Y); },
     {26, 25, 512, 400, SQUARE, 2, 4, 5, DELAY, 2.0f, ORDER_2}},
    {28,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->combination_lock.Mg28_Reward_X, g.sub_scenes->combination_lock.Mg28_Reward_Y); },
     {28, 29, 512, 564, SQUARE, 2, 1, 2, DELAY, 1.0f, ORDER_2}},
    {29,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->mosaic.Mg29_Reward_X, g.sub_scenes->mosaic.Mg29_Reward_Y); },
     {31, 32, 355, 389, SQUARE, 1, 4, 5, OWN, 0, ORDER_1}},
    {30,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_30_32.Cu30_Reward_X, g.sub_scenes->close_ups_30_32.Cu30_Reward_Y); },
     {36, 37, 450, 535, WIDE, 1, 1, 2, OPENED, 0, CLOSE_UP}},
    {31,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_30_32.Cu31_Reward_X, g.sub_scenes->close_ups_30_32.Cu31_Reward_Y); },
     {43, 51, 482, 576, SQUARE, 1, 2, 3, OPENED, 0, CLOSE_UP}},
    {32,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_ups_30_32.Cu32_Reward_X, g.sub_scenes->close_ups_30_32.Cu32_Reward_Y); },
     {44, 49, 503, 364, WIDE, 1, 3, 4, OPENED, 0, CLOSE_UP}},
    {33,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->shard_pairs.Mg33_Reward_X, g.sub_scenes->shard_pairs.Mg33_Reward_Y); },
     {26, 25, 526, 392, SQUARE, 1, 0, 1, NEXT, 0, ORDER_1}},
    {34,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->opening_targets.Mg34_Reward_X, g.sub_scenes->opening_targets.Mg34_Reward_Y); },
     {28, 29, 211, 282, SQUARE, 1, 3, 4, NEXT, 0, ORDER_1}},
    {35,
     CLOSE_UNLESS_BLOCKED,
     nullptr,
     [](const Cls_Game& g) {
         return hgeVector(g.sub_scenes->close_ups_35_37_38.Cu35_Reward_X, g.sub_scenes->close_ups_35_37_38.Cu35_Reward_Y);
     },
     {31, 32, 506, 455, SQUARE, 1, 4, 5, OPENED, 0, CLOSE_UP}},
    {36,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->coin_pile.Mg36_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->coin_pile.Mg36_Reward_X, g.sub_scenes->coin_pile.Mg36_Reward_Y); },
     {36, 37, 513, 206, SQUARE, 2, 0, 1, NEXT, 0, ORDER_3}},
    {37,
     CLOSE_NEVER,
     nullptr,
     [](const Cls_Game& g) {
         return hgeVector(g.sub_scenes->close_ups_35_37_38.Cu37_Reward_X, g.sub_scenes->close_ups_35_37_38.Cu37_Reward_Y);
     },
     {43, 51, 445, 295, SQUARE, 2, 1, 2, OPENED, 0, CLOSE_UP}},
    {38,
     CLOSE_UNLESS_BLOCKED,
     nullptr,
     [](const Cls_Game& g) {
         return hgeVector(g.sub_scenes->close_ups_35_37_38.Cu38_Reward_X, g.sub_scenes->close_ups_35_37_38.Cu38_Reward_Y);
     },
     {44, 49, 489, 482, SQUARE, 2, 3, 4, OPENED, 0, CLOSE_UP}},
    {39, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->sliding_tiles_39.Mg39_Puzzle_Solved; },
     [](const Cls_Game& g) {
         // Binding a reference means each call reads the block's values at that moment, so the
         // reward point follows the block as it changes.
         const Cls_Sliding_Tiles_39& block = g.sub_scenes->sliding_tiles_39;
         // Only x is rounded, by nearbyintf under the current rounding mode; in the default mode
         // ties go to even, so 300.5 gives 300 and 301.5 gives 302. The y value passes through
         // unrounded.
         return hgeVector(std::nearbyintf(block.Mg39_Reward_X), block.Mg39_Reward_Y);
     }},
    {40, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->token_network.Mg40_Puzzle_Solved; },
     [](const Cls_Game& g) {
         // As in row 39, the reference makes each call see the block's present fields.
         const Cls_Token_Network& block = g.sub_scenes->token_network;
         // Here only y is rounded to a whole number and x is kept as stored, the reverse of row
         // 39.
         return hgeVector(block.Mg40_Reward_X, std::nearbyintf(block.Mg40_Reward_Y));
     }},
    {41, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->twelve_piece_swap.Mg41_Puzzle_Solved; },
     [](const Cls_Game& g) {
         const Cls_Twelve_Piece_Swap& block = g.sub_scenes->twelve_piece_swap;
         // The float() conversions build hgeVector components from whatever numeric type the block
         // stores; the same pattern recurs in rows 50 to 64.
         return hgeVector(float(block.Mg41_Reward_X), float(block.Mg41_Reward_Y));
     }},
    {42, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_42.Reward_X, g.sub_scenes->close_up_42.Reward_Y); }},
    {43, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_43.Reward_X, g.sub_scenes->close_up_43.Reward_Y); }},
    {44, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_44.Reward_X, g.sub_scenes->close_up_44.Reward_Y); }},
    {45,
     CLOSE_NEVER,
     nullptr,
     nullptr,
     {},
     [](const Cls_Game& g) { return g.sub_scenes->fill_to_mark.Mg45_Background != nullptr; }},
    {46,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->stacked_pairs.Mg46_Puzzle_Solved; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->stacked_pairs.Mg46_Reward_X, g.sub_scenes->stacked_pairs.Mg46_Reward_Y); },
     {},
     [](const Cls_Game& g) { return g.sub_scenes->stacked_pairs.Mg46_Background != nullptr; }},
    {47,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->three_pans.Mg47_Puzzle_Solved; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->three_pans.Mg47_Reward.X, g.sub_scenes->three_pans.Mg47_Reward.Y); },
     {},
     [](const Cls_Game& g) { return g.sub_scenes->three_pans.Mg47_Background != nullptr; }},
    {48,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->unlock_chain.Mg48_Puzzle_Solved; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->unlock_chain.Mg48_Reward.X, g.sub_scenes->unlock_chain.Mg48_Reward.Y); },
     {},
     [](const Cls_Game& g) { return g.sub_scenes->unlock_chain.Mg48_Background != nullptr; }},
    // Its own close-blocking flag is never set.
    {49,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->pendulum_shot.Mg49_Reward_X, g.sub_scenes->pendulum_shot.Mg49_Reward_Y); },
     {},
     [](const Cls_Game& g) { return g.sub_scenes->pendulum_shot.Mg49_Background != nullptr; }},
    {50, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->fireplace.Mg50_Won; },
     [](const Cls_Game& g) { return hgeVector(float(g.sub_scenes->fireplace.Mg50_Reward_X), float(g.sub_scenes->fireplace.Mg50_Reward_Y)); }},
    {51, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->patches.Mg51_Won; },
     [](const Cls_Game& g) { return hgeVector(float(g.sub_scenes->patches.Mg51_Reward_X), float(g.sub_scenes->patches.Mg51_Reward_Y)); }},
    {52, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->linked_knobs.Mg52_Won; },
     [](const Cls_Game& g) {
         return hgeVector(float(g.sub_scenes->linked_knobs.Mg52_Reward_X), float(g.sub_scenes->linked_knobs.Mg52_Reward_Y));
     }},
    {53,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->pieces_decoys.Mg53_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->pieces_decoys.Mg53_Reward_X, g.sub_scenes->pieces_decoys.Mg53_Reward_Y); },
     {53, 54, 717, 372, SQUARE, 2, 0, 1, NEXT, 0, ORDER_2}},
    {54, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->swing.Mg54_Won; },
     [](const Cls_Game& g) { return hgeVector(float(g.sub_scenes->swing.Mg54_Reward_X), float(g.sub_scenes->swing.Mg54_Reward_Y)); }},
    {55,
     CLOSE_UNLESS_BLOCKED_55,
     [](const Cls_Game& g) { return g.sub_scenes->turning_blocks.Mg55_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->turning_blocks.Mg55_Reward_X, g.sub_scenes->turning_blocks.Mg55_Reward_Y); },
     {56, 57, 510, 420, SQUARE, 2, 3, 4, DELAY, 1.0f, ORDER_1, SKIP_ANY_TIME}},
    {56, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->stones.Mg56_Stones_Cleared; },
     [](const Cls_Game& g) { return hgeVector(float(g.sub_scenes->stones.Mg56_Reward_X), float(g.sub_scenes->stones.Mg56_Reward_Y)); }},
    {57, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->hundred_tiles.Mg57_Tiles_Complete; },
     [](const Cls_Game& g) {
         return hgeVector(float(g.sub_scenes->hundred_tiles.Mg57_Reward_X), float(g.sub_scenes->hundred_tiles.Mg57_Reward_Y));
     }},
    {58,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->clothes_order.Mg58_Finished; },
     [](const Cls_Game& g) {
         // The float() conversions again build hgeVector components from the stored type. Unlike
         // row 57 above it, this row also carries chapter 4 to 6 params, with a ROUND box and the
         // NEXT closing step.
         return hgeVector(float(g.sub_scenes->clothes_order.Mg58_Reward_X), float(g.sub_scenes->clothes_order.Mg58_Reward_Y));
     },
     {52, 39, 453, 583, ROUND, 1, 1, 2, NEXT, 0, ORDER_1}},
    {59,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->knob_turns.Mg59_Finished; },
     [](const Cls_Game& g) { return hgeVector(float(g.sub_scenes->knob_turns.Mg59_Reward_X), float(g.sub_scenes->knob_turns.Mg59_Reward_Y)); },
     {53, 54, 512, 385, ROUND, 1, 2, 3, OWN, 0, ORDER_1}},
    {60,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->lever_pairs.Mg60_Finished; },
     [](const Cls_Game& g) {
         return hgeVector(float(g.sub_scenes->lever_pairs.Mg60_Reward_X), float(g.sub_scenes->lever_pairs.Mg60_Reward_Y));
     },
     {56, 57, 741, 386, ROUND, 1, 4, 5, DELAY, 0.1f, ORDER_1}},
    {61,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->untangle_lines.Mg61_Finished; },
     [](const Cls_Game& g) {
         return hgeVector(float(g.sub_scenes->untangle_lines.Mg61_Reward_X), float(g.sub_scenes->untangle_lines.Mg61_Reward_Y));
     },
     {58, 59, 476, 499, ROUND, 2, 1, 2, NEXT, 0, ORDER_1}},
    {62,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->items_in_order.Mg62_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->items_in_order.Mg62_Reward_X, g.sub_scenes->items_in_order.Mg62_Reward_Y); },
     {52, 39, 539, 301, ROUND, 1, 0, 1, NEXT, 0, ORDER_1}},
    {63,
     CLOSE_UNLESS_BLOCKED,
     [](const Cls_Game& g) { return g.sub_scenes->triangle_tiling.Mg63_Finished; },
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->triangle_tiling.Mg63_Reward_X, g.sub_scenes->triangle_tiling.Mg63_Reward_Y); },
     {58, 59, 794, 494, FIXED, 2, 2, 3, NEXT, 0, ORDER_1}},
    {64, CLOSE_UNLESS_BLOCKED, [](const Cls_Game& g) { return g.sub_scenes->slot_pieces.Mg64_Puzzle_Solved; },
     [](const Cls_Game& g) {
         // Row 64 has no params, so Find_Sub_Scene_Params gives null for it, although its close
         // rule and reward point work like those of its neighbours.
         return hgeVector(float(g.sub_scenes->slot_pieces.Mg64_Reward_X), float(g.sub_scenes->slot_pieces.Mg64_Reward_Y));
     }},
    {65, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_65.Reward_X, g.sub_scenes->close_up_65.Reward_Y); }},
    {66, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_66.Reward_X, g.sub_scenes->close_up_66.Reward_Y); }},
    {67, CLOSE_UNLESS_BLOCKED, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->close_up_67.Reward_X, g.sub_scenes->close_up_67.Reward_Y); }},
    {SUB_SCENE_HOG, CLOSE_FREE},
    {69,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->board_stones.Mg69_Reward_X, g.sub_scenes->board_stones.Mg69_Reward_Y); },
     {52, 39, 508, 525, ROUND, 1, 1, 2, NEXT, 0, ORDER_1}},
    {70,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->arrow_chain.Mg70_Reward_X, g.sub_scenes->arrow_chain.Mg70_Reward_Y); },
     {56, 57, 765, 586, ROUND, 2, 2, 3, NEXT, 0, ORDER_1}},
    {71,
     CLOSE_FREE,
     nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->edge_rings.Mg71_Reward_X, g.sub_scenes->edge_rings.Mg71_Reward_Y); },
     {58, 59, 404, 384, ROUND, 2, 4, 5, DELAY, 0.5f, ORDER_1}},
    {72, CLOSE_FREE, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->sliding_tiles_72.Mg72_Reward_X, g.sub_scenes->sliding_tiles_72.Mg72_Reward_Y); }},
    {73, CLOSE_FREE, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->sliding_bolts.Mg73_Reward_X, g.sub_scenes->sliding_bolts.Mg73_Reward_Y); }},
    {74, CLOSE_FREE, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->flags_to_places.Mg74_Reward_X, g.sub_scenes->flags_to_places.Mg74_Reward_Y); }},
    {75, CLOSE_FREE, nullptr,
     [](const Cls_Game& g) { return hgeVector(g.sub_scenes->knight_board.Mg75_Reward_X, g.sub_scenes->knight_board.Mg75_Reward_Y); }},
};

// The result points into the static table and stays valid for the whole run. Each call walks the
// rows from the start, and the result is null for a number with no row.
const Sub_Scene_Row* Row_Of(int number)
{
    // The scan stops at the first row whose number matches, which makes the order of the rows
    // matter if a number repeats.
    for (const Sub_Scene_Row& row : sub_scene_rows)
        if (row.number == number) return &row;
    return nullptr;
}

} // namespace

// The point is recomputed on every call from the block's current fields; nothing is cached here.
hgeVector Cls_Game::Sub_Scene_Reward_Point(int number) const
{
    const Sub_Scene_Row* row = Row_Of(number);
    // A missing row and a missing reader both yield SCREEN_CENTRE, so every number gets a point
    // and callers need no null check.
    return row && row->reward_point ? row->reward_point(*this) : SCREEN_CENTRE;
}

// Takes the rule and the flag from the number's row. A number with no row is never refused.
bool Cls_Game::Close_Permitted(int number) const
{
    const Sub_Scene_Row* row = Row_Of(number);
    // Numbers outside the table, such as 13, close freely.
    if (!row) return true;
    // Short-circuiting skips the call when no reader is present, leaving blocked false. The flag
    // is read once, before the switch, even for rules that ignore it.
    const bool blocked = row->close_blocked && row->close_blocked(*this);
    switch (row->close) {
    case CLOSE_FREE: return true;
    case CLOSE_UNLESS_BLOCKED: return !blocked;
    // Refused only when both hold: row 55 blocked with skip_all false gives !(true && true), which
    // is false; with skip_all true it gives !(true && false), which is true.
    case CLOSE_UNLESS_BLOCKED_55: return !(blocked && !sub_scene_frame.skip_all);
    case CLOSE_NEVER: return false;
    }
    // Reached only if the row's close field holds a value outside the four enumerators. In that
    // case the close is allowed.
    return true;
}

// Only rows 45 to 49 carry a set_up reader, and each tests its block's background pointer for
// non-null. Every other number returns false, whether or not its block exists.
bool Cls_Game::Sub_Scene_Set_Up(int number) const
{
    const Sub_Scene_Row* row = Row_Of(number);
    // Each null check is made before the next step, so a missing row or a missing reader gives
    // false without any call.
    return row && row->set_up && row->set_up(*this);
}

// The pointer refers into the static table, so callers may keep it for the whole run.
const Sub_Scene_Params* Find_Sub_Scene_Params(int number)
{
    const Sub_Scene_Row* row = Row_Of(number);
    // Rows whose params were left defaulted have order UPDATE_ORDER_NONE and give null here. Row
    // 21 yields its params, while row 39, which has none, yields null.
    return row && row->params.order != UPDATE_ORDER_NONE ? &row->params : nullptr;
}
