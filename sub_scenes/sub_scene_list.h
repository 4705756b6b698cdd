// Every sub-scene number that a hotspot or a dialogue page can open, but 68, the hidden-object scene of
// the current slot; and 45 to 49, which nothing opens. Beside each number the file that holds it,
// sub_scenes/<file>.cpp, whose block in Cls_Sub_Scene_Blocks (sub_scenes/sub_scene_blocks.h) has the same
// name. X(n, file) is expanded once per number; the game declares the Init_/Update_/Render_Sub_Scene_n
// triple and builds the dispatch table from it.
#pragma once

// Entries run in ascending number from 1 to 75, skipping 13 as well as 68. A file that holds
// several numbers (close_ups_11_12, close_ups_19_20, close_ups_24_26, close_ups_30_32,
// close_ups_35_37_38) gets one entry per number, so X sees that file name more than once. Every
// listed number except 45 to 49 has a row in close_up_rows or mini_game_rows in
// sub_scene_openings.cpp, so a new number that a hotspot should open needs a row there too. Each
// line but the last ends with a backslash, so appending an entry means adding one to the line
// before it.
#define FOR_EACH_SUB_SCENE(X)                                                                                          \
    X(1, stepping_pieces)                                                                                              \
    X(2, token_swap)                                                                                                   \
    X(3, close_up_3)                                                                                                   \
    X(4, close_up_4)                                                                                                   \
    X(5, flasks)                                                                                                       \
    X(6, pairs_memory)                                                                                                 \
    X(7, gear_train)                                                                                                   \
    X(8, vessels)                                                                                                      \
    X(9, close_up_9)                                                                                                   \
    X(10, flip_tiles)                                                                                                  \
    X(11, close_ups_11_12)                                                                                             \
    X(12, close_ups_11_12)                                                                                             \
    X(14, chandelier)                                                                                                  \
    X(15, rings_and_pieces)                                                                                            \
    X(16, close_up_16)                                                                                                 \
    X(17, levers)                                                                                                      \
    X(18, magnet_maze)                                                                                                 \
    X(19, close_ups_19_20)                                                                                             \
    X(20, close_ups_19_20)                                                                                             \
    X(21, token_jumps)                                                                                                 \
    X(22, pipe_tiles)                                                                                                  \
    X(23, tile_pairs)                                                                                                  \
    X(24, close_ups_24_26)                                                                                             \
    X(25, close_ups_24_26)                                                                                             \
    X(26, close_ups_24_26)                                                                                             \
    X(27, toggle_links)                                                                                                \
    X(28, combination_lock)                                                                                            \
    X(29, mosaic)                                                                                                      \
    X(30, close_ups_30_32)                                                                                             \
    X(31, close_ups_30_32)                                                                                             \
    X(32, close_ups_30_32)                                                                                             \
    X(33, shard_pairs)                                                                                                 \
    X(34, opening_targets)                                                                                             \
    X(35, close_ups_35_37_38)                                                                                          \
    X(36, coin_pile)                                                                                                   \
    X(37, close_ups_35_37_38)                                                                                          \
    X(38, close_ups_35_37_38)                                                                                          \
    X(39, sliding_tiles_39)                                                                                            \
    X(40, token_network)                                                                                               \
    X(41, twelve_piece_swap)                                                                                           \
    X(42, close_up_42)                                                                                                 \
    X(43, close_up_43)                                                                                                 \
    X(44, close_up_44)                                                                                                 \
    X(45, fill_to_mark)                                                                                                \
    X(46, stacked_pairs)                                                                                               \
    X(47, three_pans)                                                                                                  \
    X(48, unlock_chain)                                                                                                \
    X(49, pendulum_shot)                                                                                               \
    X(50, fireplace)                                                                                                   \
    X(51, patches)                                                                                                     \
    X(52, linked_knobs)                                                                                                \
    X(53, pieces_decoys)                                                                                               \
    X(54, swing)                                                                                                       \
    X(55, turning_blocks)                                                                                              \
    X(56, stones)                                                                                                      \
    X(57, hundred_tiles)                                                                                               \
    X(58, clothes_order)                                                                                               \
    X(59, knob_turns)                                                                                                  \
    X(60, lever_pairs)                                                                                                 \
    X(61, untangle_lines)                                                                                              \
    X(62, items_in_order)                                                                                              \
    X(63, triangle_tiling)                                                                                             \
    X(64, slot_pieces)                                                                                                 \
    X(65, close_up_65)                                                                                                 \
    X(66, close_up_66)                                                                                                 \
    X(67, close_up_67)                                                                                                 \
    X(69, board_stones)                                                                                                \
    X(70, arrow_chain)                                                                                                 \
    X(71, edge_rings)                                                                                                  \
    X(72, sliding_tiles_72)                                                                                            \
    X(73, sliding_bolts)                                                                                               \
    X(74, flags_to_places)                                                                                             \
    X(75, knight_board)

// The file that holds sub-scene n (sub_scenes/<file>.cpp, without the folder and extension); null for 68
// (the hidden-object scene, in hidden_object/) and for a number that names no sub-scene.
const char* Sub_Scene_File(int number);
