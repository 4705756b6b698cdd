// The state blocks of the sub-scenes, one header each, held together by the game object. Each block is
// named as the file of its sub-scene (sub_scenes/<name>.cpp); the comment gives its numbers.
#pragma once

#include "sub_scenes/arrow_chain.h"
#include "sub_scenes/board_stones.h"
#include "sub_scenes/chandelier.h"
#include "sub_scenes/close_up_16.h"
#include "sub_scenes/close_up_3.h"
#include "sub_scenes/close_up_4.h"
#include "sub_scenes/close_up_42.h"
#include "sub_scenes/close_up_43.h"
#include "sub_scenes/close_up_44.h"
#include "sub_scenes/close_up_65.h"
#include "sub_scenes/close_up_66.h"
#include "sub_scenes/close_up_67.h"
#include "sub_scenes/close_up_9.h"
#include "sub_scenes/close_ups_11_12.h"
#include "sub_scenes/close_ups_19_20.h"
#include "sub_scenes/close_ups_24_26.h"
#include "sub_scenes/close_ups_30_32.h"
#include "sub_scenes/close_ups_35_37_38.h"
#include "sub_scenes/clothes_order.h"
#include "sub_scenes/coin_pile.h"
#include "sub_scenes/combination_lock.h"
#include "sub_scenes/edge_rings.h"
#include "sub_scenes/fill_to_mark.h"
#include "sub_scenes/fireplace.h"
#include "sub_scenes/flags_to_places.h"
#include "sub_scenes/flasks.h"
#include "sub_scenes/flip_tiles.h"
#include "sub_scenes/gear_train.h"
#include "sub_scenes/hundred_tiles.h"
#include "sub_scenes/items_in_order.h"
#include "sub_scenes/knight_board.h"
#include "sub_scenes/knob_turns.h"
#include "sub_scenes/lever_pairs.h"
#include "sub_scenes/levers.h"
#include "sub_scenes/linked_knobs.h"
#include "sub_scenes/magnet_maze.h"
#include "sub_scenes/mosaic.h"
#include "sub_scenes/opening_targets.h"
#include "sub_scenes/pairs_memory.h"
#include "sub_scenes/patches.h"
#include "sub_scenes/pendulum_shot.h"
#include "sub_scenes/pieces_decoys.h"
#include "sub_scenes/pipe_tiles.h"
#include "sub_scenes/rings_and_pieces.h"
#include "sub_scenes/shard_pairs.h"
#include "sub_scenes/sliding_bolts.h"
#include "sub_scenes/sliding_tiles_39.h"
#include "sub_scenes/sliding_tiles_72.h"
#include "sub_scenes/slot_pieces.h"
#include "sub_scenes/stacked_pairs.h"
#include "sub_scenes/stepping_pieces.h"
#include "sub_scenes/stones.h"
#include "sub_scenes/swing.h"
#include "sub_scenes/three_pans.h"
#include "sub_scenes/tile_pairs.h"
#include "sub_scenes/toggle_links.h"
#include "sub_scenes/token_jumps.h"
#include "sub_scenes/token_network.h"
#include "sub_scenes/token_swap.h"
#include "sub_scenes/triangle_tiling.h"
#include "sub_scenes/turning_blocks.h"
#include "sub_scenes/twelve_piece_swap.h"
#include "sub_scenes/unlock_chain.h"
#include "sub_scenes/untangle_lines.h"
#include "sub_scenes/vessels.h"

// Holds one member per sub-scene state block, each commented with the mini-game number or numbers
// it serves. The members follow rising numbers except that 36 comes after 35, 37 and 38. Numbers
// 13 and 68 have no member.
struct Cls_Sub_Scene_Blocks
{
    // Mini-games 1, 2 and 5 are entries 0 to 2 of the first chapter's help list, so Help_Page_Of
    // gives them those pages.
    Cls_Stepping_Pieces stepping_pieces;       // 1
    Cls_Token_Swap token_swap;                 // 2
    // Close-ups appear in no help list, so they show the chapter's page 0. When close-up 4 is
    // solved, the frame update also holds its result fade for two seconds.
    Cls_Close_Up_3 close_up_3;                 // 3
    Cls_Close_Up_4 close_up_4;                 // 4
    Cls_Flasks flasks;                         // 5
    Cls_Pairs_Memory pairs_memory;             // 6
    Cls_Gear_Train gear_train;                 // 7
    Cls_Vessels vessels;                       // 8
    Cls_Close_Up_9 close_up_9;                 // 9
    Cls_Flip_Tiles flip_tiles;                 // 10
    // One block serves two numbers, so both share its state.
    Cls_Close_Ups_11_12 close_ups_11_12;       // 11 and 12
    // No member carries number 13.
    Cls_Chandelier chandelier;                 // 14
    Cls_Rings_And_Pieces rings_and_pieces;     // 15
    Cls_Close_Up_16 close_up_16;               // 16
    Cls_Levers levers;                         // 17
    Cls_Magnet_Maze magnet_maze;               // 18
    Cls_Close_Ups_19_20 close_ups_19_20;       // 19 and 20
    Cls_Token_Jumps token_jumps;               // 21
    Cls_Pipe_Tiles pipe_tiles;                 // 22
    Cls_Tile_Pairs tile_pairs;                 // 23
    Cls_Close_Ups_24_26 close_ups_24_26;       // 24, 25 and 26
    Cls_Toggle_Links toggle_links;             // 27
    Cls_Combination_Lock combination_lock;     // 28
    Cls_Mosaic mosaic;                         // 29
    Cls_Close_Ups_30_32 close_ups_30_32;       // 30, 31 and 32
    Cls_Shard_Pairs shard_pairs;               // 33
    Cls_Opening_Targets opening_targets;       // 34
    // This block serves three numbers, and 36 has its own block just after it.
    Cls_Close_Ups_35_37_38 close_ups_35_37_38; // 35, 37 and 38
    Cls_Coin_Pile coin_pile;                   // 36
    Cls_Sliding_Tiles_39 sliding_tiles_39;     // 39
    Cls_Token_Network token_network;           // 40
    Cls_Twelve_Piece_Swap twelve_piece_swap;   // 41
    Cls_Close_Up_42 close_up_42;               // 42
    Cls_Close_Up_43 close_up_43;               // 43
    Cls_Close_Up_44 close_up_44;               // 44
    // Numbers 45 to 49 fall in the range Help_Page_Of treats as unbuilt, so 45 shows page 0 in any
    // chapter and 47 shows page 2.
    Cls_Fill_To_Mark fill_to_mark;             // 45
    Cls_Stacked_Pairs stacked_pairs;           // 46
    Cls_Three_Pans three_pans;                 // 47
    Cls_Unlock_Chain unlock_chain;             // 48
    Cls_Pendulum_Shot pendulum_shot;           // 49
    // Mini-game 50 is entry 3 of the first chapter's help list.
    Cls_Fireplace fireplace;                   // 50
    Cls_Patches patches;                       // 51
    Cls_Linked_Knobs linked_knobs;             // 52
    // Mini-game 53 is entry 4 of the fifth chapter's help list, between 62 and 55.
    Cls_Pieces_Decoys pieces_decoys;           // 53
    Cls_Swing swing;                           // 54
    Cls_Turning_Blocks turning_blocks;         // 55
    // Its state type is Cls_Stones; mini-game 56 is entry 4 of the third chapter's help list.
    Cls_Stones stones;                         // 56
    Cls_Hundred_Tiles hundred_tiles;           // 57
    Cls_Clothes_Order clothes_order;           // 58
    Cls_Knob_Turns knob_turns;                 // 59
    Cls_Lever_Pairs lever_pairs;               // 60
    Cls_Untangle_Lines untangle_lines;         // 61
    Cls_Items_In_Order items_in_order;         // 62
    Cls_Triangle_Tiling triangle_tiling;       // 63
    Cls_Slot_Pieces slot_pieces;               // 64
    Cls_Close_Up_65 close_up_65;               // 65
    Cls_Close_Up_66 close_up_66;               // 66
    Cls_Close_Up_67 close_up_67;               // 67
    // No member carries number 68.
    Cls_Board_Stones board_stones;             // 69
    Cls_Arrow_Chain arrow_chain;               // 70
    Cls_Edge_Rings edge_rings;                 // 71
    Cls_Sliding_Tiles_72 sliding_tiles_72;     // 72
    Cls_Sliding_Bolts sliding_bolts;           // 73
    Cls_Flags_To_Places flags_to_places;       // 74
    // The last member: mini-game 75 is entry 4 of the seventh chapter's help list.
    Cls_Knight_Board knight_board;             // 75
};
