// What the sample set draws in its mini-games and close-ups as they are played, in every chapter: each thing a
// click or a drop acts on (a piece, a tool, a lever, a place, the reward) is drawn where the game takes that
// click, so that a click on any part of its picture is taken; no picture hides the frame's title; and once the
// celebration is over, the prize names the quest piece its reward earns and says that a click takes it; nothing covers
// what the game takes a click or a drop on, and each such thing stands out from what lies under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/texture_table.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_data.h"

namespace {

using Area = std::function<bool(float x, float y)>;

// A thing a sub-scene takes a click or a drop on: its pictures, as the sub-scene's render draws them in the
// state the test reached, and the area of the screen where the game takes the click.
struct Click_Thing
{
    std::string name;
    std::vector<hgeSprite*> pictures;
    Area takes;
    // Where the pictures show only in a later state: what brings the sub-scene there, and back.
    std::function<void()> show = nullptr, hide = nullptr;
    // The reward's box, where its prize is drawn.
    const hgeRect* box = nullptr;
};

// The area of a rectangle, as it is when the area is asked: a rectangle that moves takes the click where it
// has moved.
Area In(const hgeRect& rect)
{
    return [&rect](float x, float y) { return rect.TestPoint(x, y); };
}

Area In_Any(const hgeRect* rects, int count)
{
    return [rects, count](float x, float y) {
        for (int k = 0; k < count; ++k)
            if (rects[k].TestPoint(x, y)) return true;
        return false;
    };
}

Area Either(Area a, Area b)
{
    return [a, b](float x, float y) { return a(x, y) || b(x, y); };
}

// A place a board takes a dropped piece on: the board draws it, and over it only the pictures given (the pieces that
// belong there, the board's own) may show.
struct Drop_Place
{
    std::string name;
    std::vector<hgeRect> rects;
    std::vector<hgeSprite*> pictures;
    // Whether the board takes drops there now; always where not given.
    std::function<bool()> taking = nullptr;
};

// What a sub-scene takes clicks on while it is played, and its reward.
struct Sub_Scene_Things
{
    std::vector<Click_Thing> puzzle;
    Click_Thing reward;
    // Where a close-up that waits for the player is clicked until it frees its reward.
    std::optional<hgeVector> play_at = std::nullopt;
    std::vector<Drop_Place> drops = {};
    // Pictures the game draws over the board's things on purpose (a hub over the rings' middle, the ring round the
    // token chosen): they may lie over them.
    std::vector<hgeSprite*> over_things = {};
};

Click_Thing Reward(const std::unique_ptr<hgeSprite>& reward, const std::unique_ptr<hgeSprite>& hover,
                   const hgeRect& box)
{
    return {"the reward", {reward.get(), hover.get()}, In(box), nullptr, nullptr, &box};
}

// ---- The things of each sub-scene.

// A thing of many of one kind: its name with its number.
std::string Nth(const char* kind, int n)
{
    return std::string(kind) + " " + std::to_string(n);
}

Sub_Scene_Things Mini_Game_1(Cls_Game& game)
{
    Cls_Stepping_Pieces& block = game.sub_scenes->stepping_pieces;
    Sub_Scene_Things things;
    for (int p = 0; p < MG1_PIECE_COUNT; ++p)
        things.puzzle.push_back(
            {Nth("piece", p), {block.Mg1_Pieces[p].Sprite.get()}, In(block.Mg1_Pieces[p].Hit_Rect)});
    things.reward = Reward(block.Mg1_Reward, block.Mg1_Reward_Hover, block.Mg1_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_2(Cls_Game& game)
{
    Cls_Token_Swap& block = game.sub_scenes->token_swap;
    return {{}, Reward(block.Mg2_Reward, block.Mg2_Reward_Hover, block.Mg2_Reward_Box)};
}

Sub_Scene_Things Close_Up_3(Cls_Game& game)
{
    Cls_Close_Up_3& block = game.sub_scenes->close_up_3;
    return {{},
            {"the reward",
             {block.reward_glow.get(), block.reward_highlight.get()},
             In(block.reward_box),
             nullptr,
             nullptr,
             &block.reward_box}};
}

Sub_Scene_Things Close_Up_4(Cls_Game& game)
{
    Cls_Close_Up_4& block = game.sub_scenes->close_up_4;
    return {{}, Reward(block.reward, block.reward_highlight, block.reward_box)};
}

Sub_Scene_Things Mini_Game_5(Cls_Game& game)
{
    Cls_Flasks& block = game.sub_scenes->flasks;
    Sub_Scene_Things things;
    for (int c = 0; c < MG5_SOURCE_COUNT; ++c)
        things.puzzle.push_back(
            {Nth("colour", c), {block.Mg5_Sources[c].Sprites[0].get()}, In(block.Mg5_Sources[c].Grab_Rect)});
    things.reward = Reward(block.Mg5_Reward, block.Mg5_Reward_Hover, block.Mg5_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_6(Cls_Game& game)
{
    Cls_Pairs_Memory& block = game.sub_scenes->pairs_memory;
    Sub_Scene_Things things;
    for (int p = 0; p < MG6_PIECE_COUNT; ++p) {
        Cls_Mg6_Piece& piece = block.Mg6_Pieces[p];
        things.puzzle.push_back(
            {Nth("piece", p), {piece.Open_Face.get(), piece.Closed_Face.get()}, In(piece.Hit_Rect)});
    }
    things.reward = Reward(block.Mg6_Reward, block.Mg6_Reward_Hover, block.Mg6_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_7(Cls_Game& game)
{
    Cls_Gear_Train& block = game.sub_scenes->gear_train;
    Sub_Scene_Things things;
    for (int g = 0; g < MG7_GEAR_COUNT; ++g)
        things.puzzle.push_back({Nth("gear", g), {block.Mg7_Gears[g].Sprite.get()}, In(block.Mg7_Gears[g].Hit_Rect)});
    things.reward = Reward(block.Mg7_Reward, block.Mg7_Reward_Hover, block.Mg7_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_8(Cls_Game& game)
{
    Cls_Vessels& block = game.sub_scenes->vessels;
    Sub_Scene_Things things;
    for (int b = 0; b < MG8_BUTTON_COUNT; ++b) {
        Cls_Mg8_Button& button = block.Mg8_Buttons[b];
        things.puzzle.push_back(
            {Nth("valve", b), {button.Idle.get(), button.Disabled_Sprite.get()}, In(button.Hit_Rect)});
    }
    things.reward = Reward(block.Mg8_Reward, block.Mg8_Reward_Hover, block.Mg8_Reward_Box);
    return things;
}

Sub_Scene_Things Close_Up_9(Cls_Game& game)
{
    Cls_Close_Up_9& block = game.sub_scenes->close_up_9;
    return {{}, Reward(block.Cu9_Reward, block.Cu9_Reward_Hover, block.Cu9_Reward_Box)};
}

Sub_Scene_Things Mini_Game_10(Cls_Game& game)
{
    Cls_Flip_Tiles& block = game.sub_scenes->flip_tiles;
    return {{}, Reward(block.Mg10_Reward, block.Mg10_Reward_Hover, block.Mg10_Reward_Box)};
}

Sub_Scene_Things Close_Up_11(Cls_Game& game)
{
    Cls_Close_Ups_11_12& block = game.sub_scenes->close_ups_11_12;
    return {{}, Reward(block.Cu11_Reward, block.Cu11_Reward_Hover, block.Cu11_Reward_Box)};
}

Sub_Scene_Things Close_Up_12(Cls_Game& game)
{
    Cls_Close_Ups_11_12& block = game.sub_scenes->close_ups_11_12;
    return {{}, Reward(block.Cu12_Reward, block.Cu12_Reward_Hover, block.Cu12_Reward_Box)};
}

Sub_Scene_Things Mini_Game_14(Cls_Game& game)
{
    Cls_Chandelier& block = game.sub_scenes->chandelier;
    Sub_Scene_Things things;
    Area candles = [&block](float x, float y) {
        for (const Cls_Candle& candle : block.Mg14_Candles)
            if (candle.Hit_Rect.TestPoint(x, y)) return true;
        return false;
    };
    things.puzzle.push_back({"the candles", {block.Mg14_Lit_Chandelier.get()}, candles});
    things.reward = Reward(block.Mg14_Reward, block.Mg14_Reward_Hover, block.Mg14_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_15(Cls_Game& game)
{
    Cls_Rings_And_Pieces& block = game.sub_scenes->rings_and_pieces;
    Sub_Scene_Things things;
    for (int r = 0; r < MG15_RING_COUNT; ++r) {
        Cls_Turn_Ring& ring = block.Mg15_Rings[r];
        things.puzzle.push_back({Nth("ring", r), {ring.Sprite.get()}, In_Any(ring.Hit_Rects, ring.Hit_Rect_Count)});
    }
    for (int p = 0; p < MG15_PIECE_COUNT; ++p) {
        Cls_Drop_Piece& piece = block.Mg15_Pieces[p];
        things.puzzle.push_back({Nth("piece", p), {piece.Tray_Sprite.get()}, In(piece.Pick_Up_Rect)});
    }
    std::vector<hgeSprite*> rings = {block.Mg15_Board.get(), block.Mg15_Hub.get()};
    for (Cls_Turn_Ring& ring : block.Mg15_Rings) rings.push_back(ring.Sprite.get());
    for (int p = 0; p < MG15_PIECE_COUNT; ++p) {
        Cls_Drop_Piece& piece = block.Mg15_Pieces[p];
        std::vector<hgeSprite*> own = rings;
        own.push_back(piece.Piece_Sprite.get());
        things.drops.push_back({Nth("the place of piece", p), {piece.Place_Rect}, own});
    }
    things.reward = Reward(block.Mg15_Reward, block.Mg15_Reward_Hover, block.Mg15_Reward_Box);
    things.over_things = {block.Mg15_Hub.get()};
    return things;
}

Sub_Scene_Things Close_Up_16(Cls_Game& game)
{
    Cls_Close_Up_16& block = game.sub_scenes->close_up_16;
    return {{}, Reward(block.Cu16_Reward, block.Cu16_Reward_Hover, block.Cu16_Reward_Box)};
}

Sub_Scene_Things Mini_Game_17(Cls_Game& game)
{
    Cls_Levers& block = game.sub_scenes->levers;
    Sub_Scene_Things things;
    for (int g = 0; g < MG17_GROUP_COUNT; ++g)
        for (int l = 0; l < MG17_LEVER_COUNT; ++l) {
            Cls_Mg17_Lever& lever = block.Mg17_Groups[g].Levers[l];
            things.puzzle.push_back({"group " + std::to_string(g) + " lever " + std::to_string(l),
                                     {lever.State_Sprites[lever.State].get()},
                                     In(lever.State_Rects[lever.State])});
        }
    things.reward = Reward(block.Mg17_Reward, block.Mg17_Reward_Hover, block.Mg17_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_18(Cls_Game& game)
{
    Cls_Magnet_Maze& block = game.sub_scenes->magnet_maze;
    return {{}, Reward(block.Mg18_Reward, block.Mg18_Reward_Hover, block.Mg18_Reward_Box)};
}

Sub_Scene_Things Close_Up_19(Cls_Game& game)
{
    Cls_Close_Ups_19_20& block = game.sub_scenes->close_ups_19_20;
    return {{}, Reward(block.Cu19_Reward, block.Cu19_Reward_Hover, block.Cu19_Reward_Box)};
}

Sub_Scene_Things Close_Up_20(Cls_Game& game)
{
    Cls_Close_Ups_19_20& block = game.sub_scenes->close_ups_19_20;
    return {{}, Reward(block.Cu20_Reward, block.Cu20_Reward_Hover, block.Cu20_Reward_Box)};
}

Sub_Scene_Things Mini_Game_21(Cls_Game& game)
{
    Cls_Token_Jumps& block = game.sub_scenes->token_jumps;
    Sub_Scene_Things things;
    for (int t = 0; t < block.Mg21_Token_Count; ++t)
        things.puzzle.push_back(
            {Nth("token", t), {block.Mg21_Tokens[t].Sprite.get()}, In(block.Mg21_Tokens[t].Hit_Rect)});
    things.reward = Reward(block.Mg21_Reward, block.Mg21_Reward_Hover, block.Mg21_Reward_Box);
    things.over_things = {block.Mg21_Ring.get()};
    return things;
}

Sub_Scene_Things Mini_Game_22(Cls_Game& game)
{
    Cls_Pipe_Tiles& block = game.sub_scenes->pipe_tiles;
    Sub_Scene_Things things;
    for (int c = 0; c < MG22_COLUMNS; ++c)
        for (int r = 0; r < MG22_ROWS; ++r) {
            Cls_Mg22_Tile& tile = block.Mg22_Tiles[c][r];
            if (tile.Present)
                things.puzzle.push_back(
                    {"tile " + std::to_string(c) + "," + std::to_string(r), {tile.Sprite.get()}, In(tile.Hit_Rect)});
        }
    things.reward = Reward(block.Mg22_Reward, block.Mg22_Reward_Hover, block.Mg22_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_23(Cls_Game& game)
{
    Cls_Tile_Pairs& block = game.sub_scenes->tile_pairs;
    Sub_Scene_Things things;
    for (int t = 0; t < block.Mg23_Tile_Count; ++t)
        things.puzzle.push_back(
            {Nth("tile", t), {block.Mg23_Tiles[t].Picture.get()}, In(block.Mg23_Tiles[t].Hit_Rect)});
    things.reward = Reward(block.Mg23_Reward, block.Mg23_Reward_Hover, block.Mg23_Reward_Box);
    return things;
}

Sub_Scene_Things Close_Up_24(Cls_Game& game)
{
    Cls_Close_Ups_24_26& block = game.sub_scenes->close_ups_24_26;
    return {{}, Reward(block.Cu24_Reward, block.Cu24_Reward_Hover, block.Cu24_Reward_Box)};
}

Sub_Scene_Things Close_Up_25(Cls_Game& game)
{
    Cls_Close_Ups_24_26& block = game.sub_scenes->close_ups_24_26;
    return {{}, Reward(block.Cu25_Reward, block.Cu25_Reward_Hover, block.Cu25_Reward_Box)};
}

Sub_Scene_Things Close_Up_26(Cls_Game& game)
{
    Cls_Close_Ups_24_26& block = game.sub_scenes->close_ups_24_26;
    return {{}, Reward(block.Cu26_Reward, block.Cu26_Reward_Hover, block.Cu26_Reward_Box)};
}

Sub_Scene_Things Mini_Game_27(Cls_Game& game)
{
    Cls_Toggle_Links& block = game.sub_scenes->toggle_links;
    Sub_Scene_Things things;
    for (int t = 0; t < MG27_TOGGLE_COUNT; ++t) {
        Cls_Mg27_Toggle& toggle = block.Mg27_Toggles[t];
        things.puzzle.push_back({Nth("toggle", t), {toggle.Face.get(), toggle.Back.get()}, In(toggle.Hit_Rect)});
    }
    things.reward = Reward(block.Mg27_Reward, block.Mg27_Reward_Hover, block.Mg27_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_28(Cls_Game& game)
{
    Cls_Combination_Lock& block = game.sub_scenes->combination_lock;
    Sub_Scene_Things things;
    for (int w = 0; w < MG28_WHEEL_COUNT; ++w) {
        Cls_Mg28_Wheel& wheel = block.Mg28_Wheels[w];
        things.puzzle.push_back({Nth("wheel", w), {wheel.Digits[wheel.Value].get()}, In(wheel.Hit_Rect)});
    }
    things.puzzle.push_back({"the long hand", {block.Mg28_Long_Hand.get()}, [&block](float x, float y) {
                                 return Mg28_Hand_Under(block.Mg28_Hand_Boxes, x, y);
                             }});
    things.reward = Reward(block.Mg28_Reward, block.Mg28_Reward_Hover, block.Mg28_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_29(Cls_Game& game)
{
    Cls_Mosaic& block = game.sub_scenes->mosaic;
    Sub_Scene_Things things;
    for (int p = 0; p < MG29_PIECE_COUNT; ++p)
        things.puzzle.push_back(
            {Nth("piece", p), {block.Mg29_Pieces[p].Sprite.get()}, In(block.Mg29_Pieces[p].Hit_Rect)});
    things.reward = Reward(block.Mg29_Reward, block.Mg29_Reward_Hover, block.Mg29_Reward_Box);
    return things;
}

Sub_Scene_Things Close_Up_30(Cls_Game& game)
{
    Cls_Close_Ups_30_32& block = game.sub_scenes->close_ups_30_32;
    // Well inside the strike area, where the tool that hangs on the mouse keeps below the frame's title.
    const hgeRect& strike = block.Cu30_Swing.Strike_Box;
    return {{},
            Reward(block.Cu30_Reward, block.Cu30_Reward_Hover, block.Cu30_Reward_Box),
            hgeVector((strike.x1 + strike.x2) / 2, (strike.y1 + strike.y2) / 2 + 200)};
}

Sub_Scene_Things Close_Up_31(Cls_Game& game)
{
    Cls_Close_Ups_30_32& block = game.sub_scenes->close_ups_30_32;
    return {{}, Reward(block.Cu31_Reward, block.Cu31_Reward_Hover, block.Cu31_Reward_Box)};
}

Sub_Scene_Things Close_Up_32(Cls_Game& game)
{
    Cls_Close_Ups_30_32& block = game.sub_scenes->close_ups_30_32;
    const hgeRect& strike = block.Cu32_Swing.Strike_Box;
    return {{},
            Reward(block.Cu32_Reward, block.Cu32_Reward_Hover, block.Cu32_Reward_Box),
            hgeVector((strike.x1 + strike.x2) / 2, (strike.y1 + strike.y2) / 2)};
}

Sub_Scene_Things Mini_Game_33(Cls_Game& game)
{
    Cls_Shard_Pairs& block = game.sub_scenes->shard_pairs;
    Sub_Scene_Things things;
    // The object the pile lies round joins no pair: it is the reward's picture, which lies under it.
    for (int s = 0; s < std::min(block.Mg33_Shard_Count, MG33_OBJECT_ENTRY); ++s) {
        Cls_Mg33_Shard& shard = block.Mg33_Shards[s];
        things.puzzle.push_back(
            {Nth("shard", s), {shard.Picture.get()}, In_Any(shard.Hit_Rects, shard.Hit_Rect_Count)});
    }
    things.reward = Reward(block.Mg33_Reward, block.Mg33_Reward_Hover, block.Mg33_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_34(Cls_Game& game)
{
    Cls_Opening_Targets& block = game.sub_scenes->opening_targets;
    Sub_Scene_Things things;
    for (int p = 0; p < block.Mg34_Part_Count; ++p)
        things.puzzle.push_back(
            {Nth("part", p), {block.Mg34_Parts[p].Loose_Picture.get()}, In(block.Mg34_Parts[p].Pick_Rect)});
    for (int p = 0; p < block.Mg34_Part_Count; ++p) {
        Cls_Mg34_Part& part = block.Mg34_Parts[p];
        things.drops.push_back(
            {Nth("the target of part", p), {part.Target_Rect}, {part.Fitted_Picture.get(), block.Mg34_Picture.get()}});
    }
    things.reward = Reward(block.Mg34_Reward, block.Mg34_Reward_Hover, block.Mg34_Reward_Box);
    return things;
}

Sub_Scene_Things Close_Up_35(Cls_Game& game)
{
    Cls_Close_Ups_35_37_38& block = game.sub_scenes->close_ups_35_37_38;
    return {{}, Reward(block.Cu35_Reward, block.Cu35_Reward_Hover, block.Cu35_Reward_Box)};
}

Sub_Scene_Things Mini_Game_36(Cls_Game& game)
{
    Cls_Coin_Pile& block = game.sub_scenes->coin_pile;
    return {{}, Reward(block.Mg36_Reward, block.Mg36_Reward_Hover, block.Mg36_Reward_Box)};
}

Sub_Scene_Things Close_Up_37(Cls_Game& game)
{
    Cls_Close_Ups_35_37_38& block = game.sub_scenes->close_ups_35_37_38;
    const hgeRect& spot = block.Cu37_Spot;
    return {{},
            Reward(block.Cu37_Reward, block.Cu37_Reward_Hover, block.Cu37_Reward_Box),
            hgeVector((spot.x1 + spot.x2) / 2, (spot.y1 + spot.y2) / 2)};
}

Sub_Scene_Things Close_Up_38(Cls_Game& game)
{
    Cls_Close_Ups_35_37_38& block = game.sub_scenes->close_ups_35_37_38;
    return {{}, Reward(block.Cu38_Reward, block.Cu38_Reward_Hover, block.Cu38_Reward_Box), hgeVector(512, 384)};
}

// The tiles of a sliding board: each takes the click of the place it stands on.
void Add_Slide_Tiles(Sub_Scene_Things& things, Cls_Slide_Tile* tiles, int count)
{
    for (int t = 0; t + 1 < count; ++t)
        things.puzzle.push_back({Nth("tile", t), {tiles[t].Sprite.get()}, [tiles, t](float x, float y) {
                                     return Slide_Hit_Rect(tiles, t).TestPoint(x, y);
                                 }});
}

Sub_Scene_Things Mini_Game_39(Cls_Game& game)
{
    Cls_Sliding_Tiles_39& block = game.sub_scenes->sliding_tiles_39;
    Sub_Scene_Things things;
    Add_Slide_Tiles(things, block.Mg39_Tiles, MG39_TILE_COUNT);
    things.reward = Reward(block.Mg39_Reward, block.Mg39_Reward_Highlight, block.Mg39_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_40(Cls_Game& game)
{
    Cls_Token_Network& block = game.sub_scenes->token_network;
    Sub_Scene_Things things;
    for (int t = 0; t < MG40_TOKEN_COUNT; ++t) {
        Cls_Network_Token& token = block.Mg40_Tokens[t];
        things.puzzle.push_back({Nth("token", t),
                                 {token.Plain_Sprite.get(), token.On_Target_Sprite.get()},
                                 In(block.Mg40_Fields[token.Field].Hit_Rect)});
    }
    things.reward = Reward(block.Mg40_Reward, block.Mg40_Reward_Highlight, block.Mg40_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_41(Cls_Game& game)
{
    Cls_Twelve_Piece_Swap& block = game.sub_scenes->twelve_piece_swap;
    Sub_Scene_Things things;
    for (int p = 0; p < MG41_PIECE_COUNT; ++p) {
        Cls_Swap_Piece& piece = block.Mg41_Pieces[p];
        things.puzzle.push_back({Nth("piece", p), {piece.Sprite.get()}, In(block.Mg41_Places[piece.Place].Hit_Rect)});
    }
    things.reward = Reward(block.Mg41_Reward, block.Mg41_Reward_Highlight, block.Mg41_Reward_Box);
    return things;
}

Click_Thing Close_Up_Object(Cls_Close_Up_Base& close_up)
{
    return Reward(close_up.Object, close_up.Object_Highlight, close_up.Reward_Box);
}

Sub_Scene_Things Close_Up_42(Cls_Game& game)
{
    Cls_Close_Up_42& block = game.sub_scenes->close_up_42;
    const hgeRect& spot = block.Cu42_Click_Area;
    return {{{"the closed spot", {block.Cu42_Closed.get()}, In(spot)}},
            Close_Up_Object(block),
            hgeVector((spot.x1 + spot.x2) / 2, (spot.y1 + spot.y2) / 2)};
}

Sub_Scene_Things Close_Up_43(Cls_Game& game)
{
    return {{}, Close_Up_Object(game.sub_scenes->close_up_43), hgeVector(512, 384)};
}

Sub_Scene_Things Close_Up_44(Cls_Game& game)
{
    return {{}, Close_Up_Object(game.sub_scenes->close_up_44)};
}

Sub_Scene_Things Mini_Game_50(Cls_Game& game)
{
    Cls_Fireplace& block = game.sub_scenes->fireplace;
    Sub_Scene_Things things;
    for (int b = 0; b < MG50_BRANCH_COUNT; ++b)
        things.puzzle.push_back(
            {Nth("branch", b), {block.Mg50_Branches[b].Sprite.get()}, In(block.Mg50_Branches[b].Hit_Rect)});
    std::vector<hgeSprite*> stack;
    for (Cls_Mg50_Branch& branch : block.Mg50_Branches) stack.push_back(branch.Stack_Picture.get());
    things.drops.push_back(
        {"the stack", {block.Mg50_Stack_Zone}, stack, [&block] { return block.Mg50_Stacking_Phase; }});
    things.reward = Reward(block.Mg50_Reward, block.Mg50_Reward_Hover, block.Mg50_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_51(Cls_Game& game)
{
    Cls_Patches& block = game.sub_scenes->patches;
    Sub_Scene_Things things;
    for (int p = 0; p < MG51_PATCH_COUNT; ++p)
        things.puzzle.push_back(
            {Nth("patch", p), {block.Mg51_Patches[p].Sprite.get()}, In(block.Mg51_Patches[p].Hit_Rect)});
    things.reward = Reward(block.Mg51_Reward, block.Mg51_Reward_Hover, block.Mg51_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_52(Cls_Game& game)
{
    Cls_Linked_Knobs& block = game.sub_scenes->linked_knobs;
    Sub_Scene_Things things;
    for (int k = 0; k < MG52_KNOB_COUNT; ++k) {
        Cls_Mg52_Knob& knob = block.Mg52_Knobs[k];
        things.puzzle.push_back({Nth("knob", k), {knob.Sprite.get()}, Either(In(knob.Right_Half), In(knob.Left_Half))});
    }
    things.reward = Reward(block.Mg52_Reward, block.Mg52_Reward_Hover, block.Mg52_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_53(Cls_Game& game)
{
    Cls_Pieces_Decoys& block = game.sub_scenes->pieces_decoys;
    Sub_Scene_Things things;
    for (int p = 0; p < MG53_PIECE_COUNT; ++p) {
        Cls_Mg53_Piece& piece = block.Mg53_Pieces[p];
        things.puzzle.push_back({Nth("piece", p), {piece.Sprite.get()}, In_Any(piece.Hit_Rects, MG53_HIT_RECT_COUNT)});
    }
    for (int p = 0; p < MG53_PIECE_COUNT; ++p) {
        Cls_Mg53_Piece& piece = block.Mg53_Pieces[p];
        if (piece.Has_Place)
            things.drops.push_back(
                {Nth("the place of piece", p), {piece.Home_Rect}, {piece.Set_Picture.get(), piece.Sprite.get()}});
    }
    things.reward = Reward(block.Mg53_Reward, block.Mg53_Reward_Hover, block.Mg53_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_54(Cls_Game& game)
{
    Cls_Swing& block = game.sub_scenes->swing;
    return {{}, Reward(block.Mg54_Reward, block.Mg54_Reward_Hover, block.Mg54_Reward_Box)};
}

Sub_Scene_Things Mini_Game_55(Cls_Game& game)
{
    Cls_Turning_Blocks& block = game.sub_scenes->turning_blocks;
    Sub_Scene_Things things;
    for (int p = 0; p < MG55_POINT_COUNT; ++p)
        things.puzzle.push_back(
            {Nth("turn point", p), {block.Mg55_Points[p].Sprite.get()}, In(block.Mg55_Points[p].Hit_Rect)});
    things.reward = Reward(block.Mg55_Reward, block.Mg55_Reward_Hover, block.Mg55_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_56(Cls_Game& game)
{
    Cls_Stones& block = game.sub_scenes->stones;
    Sub_Scene_Things things;
    for (int t = 0; t < MG56_TOOL_COUNT; ++t)
        things.puzzle.push_back(
            {Nth("tool", t), {block.Mg56_Tools[t].Icon_Sprite.get()}, In(block.Mg56_Tools[t].Icon_Rect)});
    for (int s = 0; s < MG56_STONE_COUNT; ++s) {
        Cls_Stone& stone = block.Mg56_Stones[s];
        const std::string name = Nth("stone", s);
        Area stone_area = In_Any(stone.Hit_Rects, stone.Hit_Count);
        if (!stone.Big) {
            things.puzzle.push_back({name, {stone.Sprite.get()}, stone_area});
            continue;
        }
        // A big stone takes the click of its split tool on its split line, then each half on its own.
        things.puzzle.push_back(
            {name + ", left-upper half", {stone.Sprite.get()}, Either(stone_area, In(stone.Split_Zone))});
        things.puzzle.push_back({name + ", right-lower half",
                                 {stone.Half_Sprite.get()},
                                 Either(In_Any(stone.Half_Hit_Rects, stone.Half_Hit_Count), In(stone.Split_Zone))});
    }
    things.reward = Reward(block.Mg56_Reward, block.Mg56_Reward_Hover, block.Mg56_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_57(Cls_Game& game)
{
    Cls_Hundred_Tiles& block = game.sub_scenes->hundred_tiles;
    Sub_Scene_Things things;
    for (int t = 0; t < MG57_TILE_COUNT; ++t)
        things.puzzle.push_back({Nth("tile", t), {block.Mg57_Tiles[t].Sprite.get()}, In(block.Mg57_Tiles[t].Hit_Rect)});
    things.reward = Reward(block.Mg57_Reward, block.Mg57_Reward_Hover, block.Mg57_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_58(Cls_Game& game)
{
    Cls_Clothes_Order& block = game.sub_scenes->clothes_order;
    Sub_Scene_Things things;
    const Area figure = In_Any(block.Mg58_Targets, MG58_TARGET_COUNT);
    for (int p = 1; p <= MG58_PIECE_COUNT; ++p) {
        Cls_Mg58_Piece& piece = block.Mg58_Pieces[p];
        things.puzzle.push_back(
            {Nth("piece", p), {piece.Picture.get()}, In_Any(piece.Hit_Rects, piece.Hit_Rect_Count)});
        // What each placement shows on the figure, where the pieces are dropped.
        for (int s = 0; s < piece.Stage_Count; ++s)
            things.puzzle.push_back({"stage picture " + std::to_string(p) + "." + std::to_string(s),
                                     {piece.Stage_Pictures[s].get()},
                                     figure,
                                     [&piece, s] { piece.Stage = s; },
                                     [&piece] { piece.Stage = -1; }});
    }
    std::vector<hgeSprite*> dressed = {block.Mg58_Idle.get()};
    for (int p = 1; p <= MG58_PIECE_COUNT; ++p)
        for (int k = 0; k < block.Mg58_Pieces[p].Stage_Count; ++k)
            dressed.push_back(block.Mg58_Pieces[p].Stage_Pictures[k].get());
    things.drops.push_back(
        {"the figure", std::vector<hgeRect>(block.Mg58_Targets, block.Mg58_Targets + MG58_TARGET_COUNT), dressed});
    things.reward = Reward(block.Mg58_Reward, block.Mg58_Reward_Hover, block.Mg58_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_59(Cls_Game& game)
{
    Cls_Knob_Turns& block = game.sub_scenes->knob_turns;
    Sub_Scene_Things things;
    for (int k = 0; k < MG59_KNOB_COUNT; ++k)
        things.puzzle.push_back(
            {Nth("knob", k), {block.Mg59_Knobs[k].Picture.get()}, In(block.Mg59_Knobs[k].Hit_Rect)});
    things.reward = Reward(block.Mg59_Reward, block.Mg59_Reward_Hover, block.Mg59_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_60(Cls_Game& game)
{
    Cls_Lever_Pairs& block = game.sub_scenes->lever_pairs;
    Sub_Scene_Things things;
    for (int l = 0; l < MG60_LEVER_COUNT; ++l) {
        Cls_Mg60_Lever& lever = block.Mg60_Levers[l];
        things.puzzle.push_back(
            {Nth("lever", l), {lever.Picture_On.get(), lever.Picture_Off.get()}, In(lever.Hit_Rect)});
    }
    things.reward = Reward(block.Mg60_Reward, block.Mg60_Reward_Hover, block.Mg60_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_61(Cls_Game& game)
{
    Cls_Untangle_Lines& block = game.sub_scenes->untangle_lines;
    Sub_Scene_Things things;
    for (int n = 0; n < MG61_NAIL_COUNT; ++n)
        things.puzzle.push_back({Nth("nail", n), {block.Mg61_Nails[n].Sprite.get()}, In(block.Mg61_Nails[n].Hit_Rect)});
    things.reward = Reward(block.Mg61_Reward, block.Mg61_Reward_Hover, block.Mg61_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_62(Cls_Game& game)
{
    Cls_Items_In_Order& block = game.sub_scenes->items_in_order;
    Sub_Scene_Things things;
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        Cls_Mg62_Element& element = block.Mg62_Elements[i];
        things.puzzle.push_back({Nth("item", i), {element.Item.get()}, In(element.Home_Rect)});
    }
    std::vector<hgeSprite*> placed = {block.Mg62_Element3_Final.get()};
    for (Cls_Mg62_Element& element : block.Mg62_Elements) placed.push_back(element.Placed_Picture.get());
    for (std::unique_ptr<hgeSprite>& beast : block.Mg62_Beasts) placed.push_back(beast.get());
    things.drops.push_back(
        {"the drop area", std::vector<hgeRect>(block.Mg62_Targets, block.Mg62_Targets + MG62_TARGET_COUNT), placed});
    things.reward = Reward(block.Mg62_Reward, block.Mg62_Reward_Hover, block.Mg62_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_63(Cls_Game& game)
{
    Cls_Triangle_Tiling& block = game.sub_scenes->triangle_tiling;
    Sub_Scene_Things things;
    for (int k = 0; k < MG63_KIND_COUNT; ++k)
        things.puzzle.push_back(
            {Nth("tray piece", k), {block.Mg63_Substratum[k].Picture.get()}, In(block.Mg63_Substratum[k].Hit_Rect)});
    std::vector<hgeSprite*> laid = {block.Mg63_Board_Picture.get(), block.Mg63_Finished_Picture.get()};
    for (Cls_Mg63_Figure& figure : block.Mg63_Figures)
        for (std::unique_ptr<hgeSprite>& picture : figure.Pictures) laid.push_back(picture.get());
    std::vector<hgeRect> triangles;
    for (const Cls_Mg63_Triangle& triangle : block.Mg63_Triangles) triangles.push_back(triangle.Hit_Rect);
    things.drops.push_back({"the board's triangles", triangles, laid});
    things.reward = Reward(block.Mg63_Reward, block.Mg63_Reward_Hover, block.Mg63_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_64(Cls_Game& game)
{
    Cls_Slot_Pieces& block = game.sub_scenes->slot_pieces;
    Sub_Scene_Things things;
    for (int p = 0; p < MG64_PIECE_COUNT; ++p)
        things.puzzle.push_back(
            {Nth("piece", p), {block.Mg64_Pieces[p].Sprite.get()}, In(block.Mg64_Pieces[p].Hit_Rect)});
    std::vector<hgeSprite*> slotted = {block.Mg64_Unsolved_Picture.get(), block.Mg64_Solved_Picture.get()};
    for (Cls_Mg64_Piece& piece : block.Mg64_Pieces) slotted.push_back(piece.Sprite.get());
    for (int k = 0; k < block.Mg64_Slot_Count; ++k)
        things.drops.push_back({Nth("slot", k), {block.Mg64_Slots[k].Hit_Rect}, slotted});
    things.reward = Reward(block.Mg64_Reward, block.Mg64_Reward_Hover, block.Mg64_Reward_Box);
    return things;
}

Sub_Scene_Things Close_Up_65(Cls_Game& game)
{
    Cls_Close_Up_65& block = game.sub_scenes->close_up_65;
    const hgeRect& spot = block.Cu65_Click_Rect;
    return {{{"the closed spot", {block.Cu65_Closed.get()}, In(spot)}},
            Close_Up_Object(block),
            hgeVector((spot.x1 + spot.x2) / 2, (spot.y1 + spot.y2) / 2)};
}

Sub_Scene_Things Close_Up_66(Cls_Game& game)
{
    return {{}, Close_Up_Object(game.sub_scenes->close_up_66)};
}

Sub_Scene_Things Close_Up_67(Cls_Game& game)
{
    return {{}, Close_Up_Object(game.sub_scenes->close_up_67)};
}

Sub_Scene_Things Mini_Game_69(Cls_Game& game)
{
    Cls_Board_Stones& block = game.sub_scenes->board_stones;
    Sub_Scene_Things things;
    for (int s = 0; s < MG69_STONE_COUNT; ++s)
        things.puzzle.push_back({Nth("stone", s), {block.Mg69_Stones[s].Sprite.get()}, [&block, s](float x, float y) {
                                     return Mg69_Stone_At(block, x, y) == s;
                                 }});
    things.reward = Reward(block.Mg69_Reward, block.Mg69_Reward_Hover, block.Mg69_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_70(Cls_Game& game)
{
    Cls_Arrow_Chain& block = game.sub_scenes->arrow_chain;
    Sub_Scene_Things things;
    for (int r = 0; r < MG70_BOARD_SIDE; ++r)
        for (int c = 0; c < MG70_BOARD_SIDE; ++c)
            if (block.Mg70_Cells[r][c].Present)
                things.puzzle.push_back({"drop " + std::to_string(r) + "," + std::to_string(c),
                                         {block.Mg70_Cells[r][c].Drop.get(), block.Mg70_Cells[r][c].Arrow.get()},
                                         In(block.Mg70_Hits[r][c].Rect)});
    things.reward = Reward(block.Mg70_Reward, block.Mg70_Reward_Hover, block.Mg70_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_71(Cls_Game& game)
{
    Cls_Edge_Rings& block = game.sub_scenes->edge_rings;
    Sub_Scene_Things things;
    for (int r = 0; r < MG71_RING_COUNT; ++r)
        for (int i = 0; i < MG71_SLOT_COUNT; ++i) {
            Cls_Mg71_Element& piece = block.Mg71_Elements[r][i];
            things.puzzle.push_back({"piece " + std::to_string(r) + "." + std::to_string(i),
                                     {piece.Tray_Picture.get()},
                                     In_Any(piece.Hit_Rects, piece.Hit_Count)});
        }
    const float PLACE_HALF = 12; // about the point where a slot holds its piece
    for (int r = 0; r < MG71_RING_COUNT; ++r) {
        std::vector<hgeSprite*> ring = {block.Mg71_Picture.get()};
        for (Cls_Mg71_Element& piece : block.Mg71_Elements[r]) ring.push_back(piece.Ring_Picture.get());
        for (int k = 0; k < MG71_SLOT_COUNT; ++k) {
            const Cls_Mg71_Place& place = block.Mg71_Places[r][k];
            things.drops.push_back(
                {"slot " + std::to_string(r) + "." + std::to_string(k),
                 {hgeRect(place.X - PLACE_HALF, place.Y - PLACE_HALF, place.X + PLACE_HALF, place.Y + PLACE_HALF)},
                 ring});
        }
    }
    things.reward = Reward(block.Mg71_Reward, block.Mg71_Reward_Hover, block.Mg71_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_72(Cls_Game& game)
{
    Cls_Sliding_Tiles_72& block = game.sub_scenes->sliding_tiles_72;
    Sub_Scene_Things things;
    Add_Slide_Tiles(things, block.Mg72_Tiles, MG72_TILE_COUNT);
    things.reward = Reward(block.Mg72_Reward, block.Mg72_Reward_Highlight, block.Mg72_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_73(Cls_Game& game)
{
    Cls_Sliding_Bolts& block = game.sub_scenes->sliding_bolts;
    Sub_Scene_Things things;
    for (int b = 0; b < MG73_BRICK_COUNT; ++b)
        things.puzzle.push_back(
            {Nth("brick", b), {block.Mg73_Bricks[b].Sprite.get()}, In(block.Mg73_Bricks[b].Hit_Rect)});
    things.reward = Reward(block.Mg73_Reward, block.Mg73_Reward_Hover, block.Mg73_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_74(Cls_Game& game)
{
    Cls_Flags_To_Places& block = game.sub_scenes->flags_to_places;
    Sub_Scene_Things things;
    for (int f = 0; f < MG74_FLAG_COUNT; ++f)
        things.puzzle.push_back(
            {Nth("flag", f), {block.Mg74_Flags[f].Sprite.get()}, In(block.Mg74_Flags[f].Start_Rect)});
    for (int f = 0; f < MG74_FLAG_COUNT; ++f) {
        Cls_Mg74_Flag& flag = block.Mg74_Flags[f];
        things.drops.push_back(
            {Nth("the place of flag", f), {flag.Place_Rect}, {flag.Sprite.get(), flag.Carried_Sprite.get()}});
    }
    things.reward = Reward(block.Mg74_Reward, block.Mg74_Reward_Hover, block.Mg74_Reward_Box);
    return things;
}

Sub_Scene_Things Mini_Game_75(Cls_Game& game)
{
    Cls_Knight_Board& block = game.sub_scenes->knight_board;
    Sub_Scene_Things things;
    for (int k = 0; k < block.Mg75_Accessible_Count; ++k) {
        const int row = block.Mg75_Accessible_Places[k][0], column = block.Mg75_Accessible_Places[k][1];
        Cls_Knight_Cell& cell = block.Mg75_Board[row][column];
        things.puzzle.push_back({"marked cell " + std::to_string(row) + "," + std::to_string(column),
                                 {cell.Marker.get()},
                                 In_Any(cell.Hit_Rects, MG75_HIT_RECT_COUNT)});
    }
    things.reward = Reward(block.Mg75_Reward, block.Mg75_Reward_Highlight, block.Mg75_Reward_Box);
    return things;
}

struct Sub_Scene_Entry
{
    int number;
    Sub_Scene_Things (*things)(Cls_Game& game);
};

const Sub_Scene_Entry sub_scene_entries[] = {
    {1, Mini_Game_1},   {2, Mini_Game_2},   {3, Close_Up_3},    {4, Close_Up_4},    {5, Mini_Game_5},
    {6, Mini_Game_6},   {7, Mini_Game_7},   {8, Mini_Game_8},   {9, Close_Up_9},    {10, Mini_Game_10},
    {11, Close_Up_11},  {12, Close_Up_12},  {14, Mini_Game_14}, {15, Mini_Game_15}, {16, Close_Up_16},
    {17, Mini_Game_17}, {18, Mini_Game_18}, {19, Close_Up_19},  {20, Close_Up_20},  {21, Mini_Game_21},
    {22, Mini_Game_22}, {23, Mini_Game_23}, {24, Close_Up_24},  {25, Close_Up_25},  {26, Close_Up_26},
    {27, Mini_Game_27}, {28, Mini_Game_28}, {29, Mini_Game_29}, {30, Close_Up_30},  {31, Close_Up_31},
    {32, Close_Up_32},  {33, Mini_Game_33}, {34, Mini_Game_34}, {35, Close_Up_35},  {36, Mini_Game_36},
    {37, Close_Up_37},  {38, Close_Up_38},  {39, Mini_Game_39}, {40, Mini_Game_40}, {41, Mini_Game_41},
    {42, Close_Up_42},  {43, Close_Up_43},  {44, Close_Up_44},  {50, Mini_Game_50}, {51, Mini_Game_51},
    {52, Mini_Game_52}, {53, Mini_Game_53}, {54, Mini_Game_54}, {55, Mini_Game_55}, {56, Mini_Game_56},
    {57, Mini_Game_57}, {58, Mini_Game_58}, {59, Mini_Game_59}, {60, Mini_Game_60}, {61, Mini_Game_61},
    {62, Mini_Game_62}, {63, Mini_Game_63}, {64, Mini_Game_64}, {65, Close_Up_65},  {66, Close_Up_66},
    {67, Close_Up_67},  {69, Mini_Game_69}, {70, Mini_Game_70}, {71, Mini_Game_71}, {72, Mini_Game_72},
    {73, Mini_Game_73}, {74, Mini_Game_74}, {75, Mini_Game_75},
};

// ---- Playing a sub-scene to where its things show.

// The mouse rests here, in the screen's corner clear of every board, so that nothing is lit or hangs on it.
const float AWAY_X = 1016, AWAY_Y = 760;
const int UPDATE_LIMIT = 6000;

// Depths no sprite of the game is given: the drawings of a picture carry one while the test draws, those of the
// sub-scene's other things the other.
const float TAG = 0.123456f, OTHER_TAG = 0.654321f;

// How much of a thing's picture is drawn, and how much of that lies where no click is taken on it.
struct Coverage
{
    int drawn = 0, astray = 0;
    float astray_x = 0, astray_y = 0; // the first pixel astray
};

// A drawn pixel is where the click is taken when the area takes a click within 2 px of its centre: the
// pictures' edges are cut to whole pixels.
bool Taken_Near(const Area& takes, float x, float y)
{
    for (float dy : {-2.0f, 0.0f, 2.0f})
        for (float dx : {-2.0f, 0.0f, 2.0f})
            if (takes(x + dx, y + dy)) return true;
    return false;
}

// The letters of the frame's title: the screen pixels they ink, the drawing that starts them and the pictures
// they are cut from.
struct Title_Letters
{
    std::vector<std::pair<int, int>> pixels;
    hgeQuad first{};
    std::set<HTEXTURE> textures;
};

bool Same_Place(const hgeQuad& a, const hgeQuad& b)
{
    return a.tex == b.tex && a.v[0].x == b.v[0].x && a.v[0].y == b.v[0].y && a.v[0].tx == b.v[0].tx &&
           a.v[0].ty == b.v[0].ty;
}

// The pictures of the things.
std::vector<hgeSprite*> Pictures_Of(const std::vector<Click_Thing>& things)
{
    std::vector<hgeSprite*> pictures;
    for (const Click_Thing& thing : things)
        pictures.insert(pictures.end(), thing.pictures.begin(), thing.pictures.end());
    return pictures;
}

// Which of a frame's drawings shows on top at a pixel of an area, the sparks that fly over everything left out.
class Frame_Layers
{
public:
    Frame_Layers(HGE* hge, const Presented_Frame& frame, HTEXTURE sparks, const Screen_Rect& area)
        : frame(frame), pixels(hge, frame)
    {
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            const Drawn& drawn = frame.drawn[i];
            if (drawn.kind != Drawn::QUAD || drawn.quad.tex == sparks) continue;
            const Screen_Rect box = Bounds(drawn.quad);
            if (box.x2 > area.x1 && box.x1 < area.x2 && box.y2 > area.y1 && box.y1 < area.y2) reaching.push_back(i);
        }
    }

    // Whether drawing i puts a texel at least half opaque, its colour's alpha counted, on the pixel.
    bool Shows(size_t i, int x, int y)
    {
        const float colour_alpha = float(frame.drawn[i].quad.v[0].col >> 24) / 255;
        return pixels.Texel_Alpha(i, x, y) * colour_alpha >= 0.5f;
    }
    Frame_Pixels& Pixels() { return pixels; }
    bool Tagged(size_t i) const { return i != SIZE_MAX && frame.drawn[i].quad.v[0].z == TAG; }
    bool Other_Thing(size_t i) const { return i != SIZE_MAX && frame.drawn[i].quad.v[0].z == OTHER_TAG; }
    // The last and the first drawing that shows at the pixel; SIZE_MAX where none does.
    size_t Top(int x, int y)
    {
        for (auto i = reaching.rbegin(); i != reaching.rend(); ++i)
            if (Shows(*i, x, y)) return *i;
        return SIZE_MAX;
    }
    size_t Bottom(int x, int y)
    {
        for (size_t i : reaching)
            if (Shows(i, x, y)) return i;
        return SIZE_MAX;
    }
    bool Tagged_Shows(int x, int y)
    {
        for (size_t i : reaching)
            if (Tagged(i) && Shows(i, x, y)) return true;
        return false;
    }
    std::string Where(size_t i) const
    {
        const Screen_Rect box = Bounds(frame.drawn[i].quad);
        return "a picture drawn at (" + std::to_string(int(box.x1)) + ", " + std::to_string(int(box.y1)) + ")-(" +
               std::to_string(int(box.x2)) + ", " + std::to_string(int(box.y2)) + ")";
    }

private:
    const Presented_Frame& frame;
    Frame_Pixels pixels;
    std::vector<size_t> reaching;
};

// The screen box round the drawings that carry the tag; empty where none does.
Screen_Rect Tagged_Bounds(const Presented_Frame& frame)
{
    Screen_Rect bounds = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const Drawn& drawn : frame.drawn) {
        if (drawn.kind != Drawn::QUAD || drawn.quad.v[0].z != TAG) continue;
        const Screen_Rect box = Bounds(drawn.quad);
        bounds = {std::min(bounds.x1, box.x1), std::min(bounds.y1, box.y1), std::max(bounds.x2, box.x2),
                  std::max(bounds.y2, box.y2)};
    }
    return {std::max(bounds.x1, 0.0f), std::max(bounds.y1, 0.0f), std::min(bounds.x2, 1024.0f),
            std::min(bounds.y2, 768.0f)};
}

// Of the pixels checked, how many lie under a picture that is not the thing's own; the first of them.
struct Covering
{
    int checked = 0, covered = 0;
    std::string first;
};

// Every second pixel of every second row of the area.
const int SAMPLE_STEP = 2;
void For_Each_Sampled_Pixel(const Screen_Rect& area, const std::function<void(int x, int y)>& at)
{
    for (int y = std::max(int(area.y1), 0); y < std::min(int(std::ceil(area.y2)), 768); y += SAMPLE_STEP)
        for (int x = std::max(int(area.x1), 0); x < std::min(int(std::ceil(area.x2)), 1024); x += SAMPLE_STEP) at(x, y);
}

class Sample_Sub_Scene_Pictures_Test : public Sample_Set_Test, public testing::WithParamInterface<int>
{
protected:
    // Called after every step's render, with the frame it drew.
    std::function<void(Cls_Game& game, const Presented_Frame& frame)> watch = nullptr;

    // An update and the sub-scene's render, which runs its animations, with the mouse at (x, y), clicked there
    // or resting.
    void Step(Cls_Game& game, float x, float y, bool click = false)
    {
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        Update(game);
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        if (watch) watch(game, Headless()->Presented().back());
    }

    void Update_Away(Cls_Game& game) { Step(game, AWAY_X, AWAY_Y); }

    void Click(Cls_Game& game, float x, float y)
    {
        Step(game, x, y, true);
        Update_Away(game);
    }

    // The sub-scene's entry in the table, opened as its hotspot opens it, its frame faded in.
    const Sub_Scene_Entry* Open(Cls_Game& game, int number, bool mini_game)
    {
        const Sub_Scene_Entry* entry = nullptr;
        for (const Sub_Scene_Entry& e : sub_scene_entries)
            if (e.number == number) entry = &e;
        if (!entry || !(mini_game ? game.Open_Mini_Game(number) : game.Open_Close_Up(number))) return nullptr;
        for (int update = 0; update < 200 && game.sub_scene_frame.alpha != 0xFF000000; ++update) Update_Away(game);
        return entry;
    }

    // The mini-game's skip button, charged and clicked; the tile pile's skip leaves its key tile, which is
    // clicked too.
    void Skip(Cls_Game& game, int number)
    {
        game.sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
        Update_Away(game);
        const hgeRect& skip = game.sub_scene_frame.skip_button_rect;
        Click(game, (skip.x1 + skip.x2) / 2, (skip.y1 + skip.y2) / 2);
        if (number == 23) {
            const Cls_Mg23_Tile& key = game.sub_scenes->tile_pairs.Mg23_Tiles[MG23_KEY_TILE];
            Click(game, key.Pos_X, key.Pos_Y);
        }
    }

    // Plays the sub-scene on until the reward step has set the reward's box about the reward: a mini-game by its
    // skip button, a close-up that waits for the player clicked where it takes the click, the mouse resting there.
    // False when the reward step never begins.
    bool Play_To_Reward(Cls_Game& game, int number, bool mini_game, const Sub_Scene_Things& things)
    {
        const int CLICK_EVERY = 25;
        if (mini_game) Skip(game, number);
        for (int update = 0; update < UPDATE_LIMIT; ++update) {
            const hgeVector point = game.Sub_Scene_Reward_Point(game.sub_scene);
            if (game.sub_scene_frame.solved && things.reward.takes(point.x, point.y)) return true;
            if (things.play_at)
                Step(game, things.play_at->x, things.play_at->y, update % CLICK_EVERY == 0);
            else
                Update_Away(game);
        }
        return false;
    }

    // Plays on, the mouse resting away, until the celebration has run out and the prize waits to be taken.
    bool Wait_For_Prize(Cls_Game& game)
    {
        for (int update = 0; update < UPDATE_LIMIT; ++update) {
            if (game.completion_overlay.timer <= 0 && game_globals.celebration_done) return true;
            Update_Away(game);
        }
        return false;
    }

    // The pixels of the reward's box as the sub-scene draws them after an update with the mouse at (x, y), sparks
    // left out.
    Pixel_Area Reward_Box_Pixels(Cls_Game& game, const hgeRect& box, float x, float y)
    {
        Headless()->Set_Current_Input(Mouse_At(x, y));
        Update(game);
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        const Presented_Frame& frame = Headless()->Presented().back();
        const HTEXTURE sparks = game.textures[TEXTURE_PARTICLES];
        return Frame_Pixels(hge, frame)
            .Area(int(box.x1), int(box.y1), int(std::ceil(box.x2)), int(std::ceil(box.y2)),
                  [&frame, sparks](size_t i) { return frame.drawn[i].quad.tex == sparks; });
    }

    // The quest piece that a click on the point earns (its index in its collection), the pieces earned before
    // forgotten; -1 when none is earned.
    int Piece_Earned_At(Cls_Game& game, const hgeVector& point)
    {
        Cls_Quest_Collection& quests = game.quest_collections;
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < quests.Piece_Count(c); ++k) quests.Pieces(c)[k].obtained = false;
        Click(game, point.x, point.y);
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < quests.Piece_Count(c); ++k)
                if (quests.Pieces(c)[k].obtained) return k;
        return -1;
    }

    // Plays the sub-scene to its prize: once the celebration is over, the prize names the piece its reward earns
    // and says that a click takes it, each line whole or broken between its words, in letters at least 10 px high that
    // nothing covers, inside its box, with the mouse away and on it.
    void Expect_Prize_Named(Cls_Game& game, const Words_Reader& reader, int number, bool mini_game)
    {
        const int least_letters = 10;
        SCOPED_TRACE((mini_game ? "mini-game " : "close-up ") + std::to_string(number));
        const Sub_Scene_Entry* entry = Open(game, number, mini_game);
        ASSERT_NE(entry, nullptr);
        const Sub_Scene_Things things = entry->things(game);
        ASSERT_TRUE(Play_To_Reward(game, number, mini_game, things)) << "the reward step never began";
        ASSERT_TRUE(Wait_For_Prize(game)) << "the celebration never ends";
        const hgeRect& box = *things.reward.box;
        const hgeVector point = game.Sub_Scene_Reward_Point(number);
        const std::pair<const char*, Pixel_Area> prizes[] = {
            {"the mouse away", Reward_Box_Pixels(game, box, AWAY_X, AWAY_Y)},
            {"the mouse on it", Reward_Box_Pixels(game, box, point.x, point.y)}};
        const int piece = Piece_Earned_At(game, point);
        ASSERT_GE(piece, 0) << "a click on the prize earns no quest piece";
        const std::string lines[] = {"Piece " + std::to_string(piece + 1), "Click to take"};
        for (const auto& [mouse, prize] : prizes) {
            for (const std::string& line : lines) {
                const Words_Seen seen = reader.Shows_Words(prize, line);
                EXPECT_TRUE(seen.seen && seen.letter_height >= least_letters)
                    << "with " << mouse << ", \"" << line << "\" "
                    << (seen.seen ? "stands " + std::to_string(seen.letter_height) + " px high"
                                  : "does not show whole (" + Told(seen) + ")")
                    << " in the reward's box (" << box.x1 << ", " << box.y1 << ")-(" << box.x2 << ", " << box.y2 << ")";
            }
        }
        Close(game);
    }

    // Runs the sub-scene on, the mouse away, until what moves has come to rest.
    void Settle(Cls_Game& game)
    {
        const int REST_UPDATES = 150;
        for (int update = 0; update < REST_UPDATES; ++update) Update_Away(game);
    }

    // Where a player plays the sub-scene on: where a close-up is clicked, else a point of its first thing's picture
    // where the click is taken.
    std::optional<hgeVector> Play_Point(Cls_Game& game, const Sub_Scene_Things& things)
    {
        if (things.play_at || things.puzzle.empty()) return things.play_at;
        const Click_Thing& first = things.puzzle.front();
        const Screen_Rect bounds = Tagged_Bounds(Render_Tagged(game, first.pictures, first.show, first.hide));
        const float middle_x = (bounds.x1 + bounds.x2) / 2, middle_y = (bounds.y1 + bounds.y2) / 2;
        if (first.takes(middle_x, middle_y)) return hgeVector(middle_x, middle_y);
        for (float y = bounds.y1; y < bounds.y2; y += 4)
            for (float x = bounds.x1; x < bounds.x2; x += 4)
                if (first.takes(x, y)) return hgeVector(x, y);
        return std::nullopt;
    }

    // Opens the sub-scene and calls check at its start (the help page closed), mid-play (a click where a player plays
    // it on, and the board come to rest) and with the prize waiting, with its things as they are then.
    void At_Start_Mid_Play_And_Prize(Cls_Game& game, int number, bool mini_game,
                                     const std::function<void(const Sub_Scene_Things&, bool prize_waits)>& check)
    {
        SCOPED_TRACE((mini_game ? "mini-game " : "close-up ") + std::to_string(number));
        const Sub_Scene_Entry* entry = Open(game, number, mini_game);
        ASSERT_NE(entry, nullptr);
        Click(game, AWAY_X, AWAY_Y); // closes the help page
        Settle(game);
        {
            SCOPED_TRACE("at the start");
            check(entry->things(game), false);
        }
        if (const std::optional<hgeVector> point = Play_Point(game, entry->things(game)))
            Click(game, point->x, point->y);
        Settle(game);
        {
            SCOPED_TRACE("mid-play");
            check(entry->things(game), false);
        }
        ASSERT_TRUE(Play_To_Reward(game, number, mini_game, entry->things(game))) << "the reward step never began";
        ASSERT_TRUE(Wait_For_Prize(game));
        {
            SCOPED_TRACE("with the prize waiting");
            check(entry->things(game), true);
        }
        Close(game);
    }

    // Every second pixel where the thing's pictures show and a click takes it: those where a picture is drawn over
    // them that is not one of the others given (the things of the same board, which may lie over one another). What
    // covers a picture where it takes no click hides nothing the player acts on.
    Covering Covered(Cls_Game& game, const Click_Thing& thing, const std::vector<hgeSprite*>& others)
    {
        const Presented_Frame& frame = Render_Tagged(game, thing.pictures, thing.show, thing.hide, others);
        const Screen_Rect bounds = Tagged_Bounds(frame);
        Frame_Layers layers(hge, frame, game.textures[TEXTURE_PARTICLES], bounds);
        Covering covering;
        For_Each_Sampled_Pixel(bounds, [&](int x, int y) {
            if (!layers.Tagged_Shows(x, y) || !thing.takes(float(x) + 0.5f, float(y) + 0.5f)) return;
            ++covering.checked;
            const size_t top = layers.Top(x, y);
            if (layers.Tagged(top) || layers.Other_Thing(top) || covering.covered++) return;
            covering.first = layers.Where(top) + " covers (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        });
        return covering;
    }

    // Every second pixel of the drop place: those where a picture shows that is neither the sub-scene's background
    // nor one of the place's own.
    Covering Covered(Cls_Game& game, const Drop_Place& place, const std::vector<hgeSprite*>&)
    {
        const Presented_Frame& frame = Render_Tagged(game, place.pictures);
        Covering covering;
        for (const hgeRect& rect : place.rects) {
            const Screen_Rect area = {rect.x1, rect.y1, rect.x2, rect.y2};
            Frame_Layers layers(hge, frame, game.textures[TEXTURE_PARTICLES], area);
            For_Each_Sampled_Pixel(area, [&](int x, int y) {
                ++covering.checked;
                const size_t top = layers.Top(x, y);
                if (top == SIZE_MAX || layers.Tagged(top) || top == layers.Bottom(x, y) || covering.covered++) return;
                covering.first = layers.Where(top) + " covers (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            });
        }
        return covering;
    }

    // A thing's pictures are hardly covered: a tenth of them at most, for the edges of pieces that touch; the prize
    // a fiftieth.
    template <typename Thing>
    void Expect_Uncovered(Cls_Game& game, const Thing& thing, bool prize, const std::vector<hgeSprite*>& others = {})
    {
        const Covering covering = Covered(game, thing, others);
        if (prize) {
            EXPECT_GT(covering.checked, 0) << thing.name << " is not drawn";
        }
        EXPECT_LE(covering.covered * (prize ? 50 : 10), covering.checked)
            << thing.name << ": " << covering.covered << " of " << covering.checked
            << " pixels checked lie under another picture; " << covering.first;
    }

    // Of every second pixel of the box round the thing's drawn pictures: how many the pictures ink, on top or
    // under others; how many they show on top at; and how many of those differ visibly from the frame drawn without
    // them and without the others given (the board's other things, which may lie under it alike).
    struct Standing
    {
        int sampled = 0, inked = 0, shown = 0, differing = 0;
    };
    Standing Standing_Out(Cls_Game& game, const Click_Thing& thing, const std::vector<hgeSprite*>& others)
    {
        const int VISIBLE = 40; // the least change of a colour channel that shows
        const Presented_Frame& frame = Render_Tagged(game, thing.pictures, thing.show, thing.hide, others);
        const Screen_Rect bounds = Tagged_Bounds(frame);
        Frame_Layers layers(hge, frame, game.textures[TEXTURE_PARTICLES], bounds);
        const int left = std::max(int(bounds.x1), 0), top = std::max(int(bounds.y1), 0);
        const int right = int(std::ceil(bounds.x2)), bottom = int(std::ceil(bounds.y2));
        const Pixel_Area with = layers.Pixels().Area(left, top, right, bottom, nullptr, SAMPLE_STEP);
        const Pixel_Area without = layers.Pixels().Area(
            left, top, right, bottom,
            [&frame](size_t i) {
                const float z = frame.drawn[i].quad.v[0].z;
                return z == TAG || z == OTHER_TAG;
            },
            SAMPLE_STEP);
        Standing standing;
        For_Each_Sampled_Pixel(bounds, [&](int x, int y) {
            ++standing.sampled;
            standing.inked += layers.Tagged_Shows(x, y);
            if (!layers.Tagged(layers.Top(x, y))) return;
            ++standing.shown;
            standing.differing += !Near_Colour(with.At(x, y), without.At(x, y), VISIBLE);
        });
        return standing;
    }

    // A thing whose pictures are drawn inks at least a mark as large as a small digit: none is drawn blank. What
    // shows of its pictures stands out from what lies under them: a tenth of it, or such a mark (a tile of a picture
    // puzzle that matches the picture under it still shows its number). A thing of which too little shows to tell
    // (one deep in a pile) is passed over.
    void Expect_Standing_Out(Cls_Game& game, const Click_Thing& thing, const std::vector<hgeSprite*>& others = {})
    {
        const int ENOUGH = 50, MARK = 10; // pixels checked, every fourth: a digit inks some 40
        const auto [sampled, inked, shown, differing] = Standing_Out(game, thing, others);
        if (sampled >= ENOUGH) {
            EXPECT_GE(inked, MARK) << thing.name << ": its pictures are drawn blank";
        }
        if (shown < ENOUGH) return;
        EXPECT_TRUE(differing * 10 >= shown || differing >= MARK)
            << thing.name << ": only " << differing << " of " << shown
            << " pixels checked of its picture differ from what lies under it";
    }

    // Closes the frame and lets it fade out.
    void Close(Cls_Game& game)
    {
        game.sub_scene_frame.open = false;
        for (int update = 0; update < 200 && game.sub_scene != 0; ++update) Update_Away(game);
    }

    // The sub-scene drawn by its render after an update with the mouse away, the pictures given carrying the tag;
    // show and hide, where given, bring the sub-scene to the state they show in and back.
    const Presented_Frame& Render_Tagged(Cls_Game& game, const std::vector<hgeSprite*>& pictures,
                                         const std::function<void()>& show = nullptr,
                                         const std::function<void()>& hide = nullptr,
                                         const std::vector<hgeSprite*>& others = {})
    {
        Headless()->Set_Current_Input(Mouse_At(AWAY_X, AWAY_Y));
        Update(game);
        if (show) show();
        std::vector<std::pair<hgeSprite*, float>> depths;
        for (const auto& [tagged, tag] : {std::make_pair(&others, OTHER_TAG), std::make_pair(&pictures, TAG)})
            for (hgeSprite* picture : *tagged)
                if (picture) {
                    depths.emplace_back(picture, picture->GetZ());
                    picture->SetZ(tag);
                }
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        for (auto depth = depths.rbegin(); depth != depths.rend(); ++depth) depth->first->SetZ(depth->second);
        if (hide) hide();
        return Headless()->Presented().back();
    }

    // The screen pixels where the pictures, drawn by the sub-scene's render after an update, are not clear.
    Coverage Drawn_Where_Taken(Cls_Game& game, const Click_Thing& thing)
    {
        const Presented_Frame& frame = Render_Tagged(game, thing.pictures, thing.show, thing.hide);
        Frame_Pixels pixels(hge, frame);
        Coverage coverage;
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            const Drawn& drawn = frame.drawn[i];
            if (drawn.kind != Drawn::QUAD || drawn.quad.v[0].z != TAG) continue;
            const Screen_Rect box = Bounds(drawn.quad);
            for (int y = std::max(int(box.y1), 0); y < std::min(int(box.y2) + 1, 768); ++y)
                for (int x = std::max(int(box.x1), 0); x < std::min(int(box.x2) + 1, 1024); ++x) {
                    // A pixel whose centre lies on the right or bottom edge is not drawn.
                    if (float(x) + 0.5f >= box.x2 || float(y) + 0.5f >= box.y2) continue;
                    if (pixels.Texel_Alpha(i, x, y) < 0.25f) continue;
                    ++coverage.drawn;
                    if (Taken_Near(thing.takes, float(x) + 0.5f, float(y) + 0.5f)) continue;
                    if (coverage.astray++ == 0) coverage.astray_x = float(x), coverage.astray_y = float(y);
                }
        }
        return coverage;
    }

    void Expect_Drawn_Where_Taken(Cls_Game& game, const Click_Thing& thing)
    {
        SCOPED_TRACE(thing.name);
        const Coverage coverage = Drawn_Where_Taken(game, thing);
        EXPECT_GT(coverage.drawn, 0) << "nothing drawn";
        EXPECT_EQ(coverage.astray, 0) << "of " << coverage.drawn << " pixels drawn, the first at " << coverage.astray_x
                                      << "," << coverage.astray_y << " takes no click";
    }

    void Expect_Things_Drawn_Where_Taken(Cls_Game& game, int number, bool mini_game)
    {
        SCOPED_TRACE((mini_game ? "mini-game " : "close-up ") + std::to_string(number));
        const Sub_Scene_Entry* entry = Open(game, number, mini_game);
        ASSERT_NE(entry, nullptr) << "not in the table, or it does not open";
        Sub_Scene_Things things = entry->things(game);
        for (const Click_Thing& thing : things.puzzle) Expect_Drawn_Where_Taken(game, thing);
        ASSERT_TRUE(Play_To_Reward(game, number, mini_game, things)) << "the reward step never began";
        // Under the mouse the reward is lit.
        const hgeVector point = game.Sub_Scene_Reward_Point(number);
        Headless()->Set_Current_Input(Mouse_At(point.x, point.y));
        Update(game);
        Expect_Drawn_Where_Taken(game, things.reward);
        Close(game);
    }

    // The title's letters, written by the frame alone.
    Title_Letters Letters_Of_Title(Cls_Game& game, int title)
    {
        Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
        const bool solved = frame.solved, band = frame.hog_band;
        frame.solved = frame.hog_band = true; // the title alone: no border, buttons or skip label
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene_Frame(title, FRAME_PASS_BORDER);
        hge->Gfx_EndScene();
        frame.solved = solved, frame.hog_band = band;
        const Presented_Frame& drawn = Headless()->Presented().back();
        Frame_Pixels pixels(hge, drawn);
        Title_Letters letters;
        for (size_t i = 0; i < drawn.drawn.size(); ++i) {
            const hgeQuad& quad = drawn.drawn[i].quad;
            if (i == 0) letters.first = quad;
            letters.textures.insert(quad.tex);
            const Screen_Rect box = Bounds(quad);
            for (int y = int(box.y1); y < int(box.y2) + 1; ++y)
                for (int x = int(box.x1); x < int(box.x2) + 1; ++x)
                    if (pixels.Texel_Alpha(i, x, y) >= 0.5f) letters.pixels.emplace_back(x, y);
        }
        return letters;
    }

    // The letters' pixels that a picture drawn after the title covers at least half opaque; the pictures given
    // and other writing left out.
    static int Letters_Hidden(HGE* hge, const Presented_Frame& frame, const Title_Letters& letters,
                              const std::set<HTEXTURE>& frame_pictures, std::string* by)
    {
        // The frame may write its title twice: the last writing is what shows.
        size_t title = frame.drawn.size();
        for (size_t i = 0; i < frame.drawn.size(); ++i)
            if (Same_Place(frame.drawn[i].quad, letters.first)) title = i;
        Frame_Pixels pixels(hge, frame);
        int hidden = 0;
        for (size_t i = title + 1; i < frame.drawn.size(); ++i) {
            const hgeQuad& quad = frame.drawn[i].quad;
            if (frame.drawn[i].kind != Drawn::QUAD || letters.textures.count(quad.tex) ||
                frame_pictures.count(quad.tex))
                continue;
            const Screen_Rect box = Bounds(quad);
            const float colour_alpha = float(quad.v[0].col >> 24) / 255;
            for (const auto& [x, y] : letters.pixels) {
                if (float(x) + 0.5f < box.x1 || float(x) + 0.5f >= box.x2 || float(y) + 0.5f < box.y1 ||
                    float(y) + 0.5f >= box.y2 || pixels.Texel_Alpha(i, x, y) * colour_alpha < 0.5f)
                    continue;
                if (hidden++ == 0 && by)
                    *by = "a picture drawn at " + std::to_string(int(box.x1)) + "," + std::to_string(int(box.y1)) +
                          " to " + std::to_string(int(box.x2)) + "," + std::to_string(int(box.y2)) +
                          " covers the title at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
        return hidden;
    }

    // Plays the sub-scene from its opening until its prize waits: no picture drawn over the frame's title, while the
    // frame writes it, covers its letters for longer than a piece takes to fly past, and none at all once the prize
    // waits.
    void Expect_Title_Clear(Cls_Game& game, int number, bool mini_game)
    {
        const int FLIGHT_PAST = 25; // steps
        SCOPED_TRACE((mini_game ? "mini-game " : "close-up ") + std::to_string(number));
        const Title_Letters letters = Letters_Of_Title(game, mini_game ? number : CLOSE_UP_TITLE);
        ASSERT_FALSE(letters.pixels.empty()) << "no title";
        const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
        // The frame's own pictures, and the sparks and bursts that fly over everything for a moment.
        const std::set<HTEXTURE> frame_pictures = {frame.help_panel->GetTexture(), frame.help_pictures[0]->GetTexture(),
                                                   game.textures[TEXTURE_PARTICLES]};
        int hidden_steps = 0;
        std::string by;
        watch = [&](Cls_Game&, const Presented_Frame& drawn) {
            hidden_steps += Letters_Hidden(hge, drawn, letters, frame_pictures, hidden_steps == 0 ? &by : nullptr) > 0;
        };
        const Sub_Scene_Entry* entry = Open(game, number, mini_game);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(Play_To_Reward(game, number, mini_game, entry->things(game)));
        EXPECT_TRUE(Wait_For_Prize(game));
        watch = nullptr;
        std::string at_rest;
        Update_Away(game);
        EXPECT_EQ(Letters_Hidden(hge, Headless()->Presented().back(), letters, frame_pictures, &at_rest), 0)
            << "with the prize waiting, " << at_rest;
        Close(game);
        EXPECT_LE(hidden_steps, FLIGHT_PAST) << "steps in which " << by;
    }
};

// The mini-games and close-ups of the chapter.
std::vector<std::pair<int, bool>> Sub_Scenes_Of(int chapter)
{
    std::vector<std::pair<int, bool>> sub_scenes;
    for (const Mini_Game_Row& row : mini_game_rows)
        if (row.chapter == chapter) sub_scenes.emplace_back(row.number, true);
    for (const Close_Up_Row& row : close_up_rows)
        if (row.chapter == chapter) sub_scenes.emplace_back(row.number, false);
    return sub_scenes;
}

TEST_P(Sample_Sub_Scene_Pictures_Test, Every_Thing_A_Puzzle_Takes_A_Click_On_Is_Drawn_Where_The_Click_Is_Taken)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(GetParam());
    for (const auto& [number, mini_game] : Sub_Scenes_Of(GetParam()))
        Expect_Things_Drawn_Where_Taken(*game, number, mini_game);
}

TEST_P(Sample_Sub_Scene_Pictures_Test, No_Picture_Of_A_Sub_Scene_Hides_The_Frames_Title)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(GetParam());
    for (const auto& [number, mini_game] : Sub_Scenes_Of(GetParam())) Expect_Title_Clear(*game, number, mini_game);
}

TEST_P(Sample_Sub_Scene_Pictures_Test, Every_Prize_Names_Its_Piece_And_Says_A_Click_Takes_It)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    std::unique_ptr<Cls_Game> game = Load_Chapter(GetParam());
    for (const auto& [number, mini_game] : Sub_Scenes_Of(GetParam()))
        Expect_Prize_Named(*game, reader, number, mini_game);
}

// At the start and mid-play each thing a sub-scene takes a click on shows on top where its pictures are drawn (pieces
// of a board may lie over one another), and over each place a board takes a drop on only the board and the pieces
// that belong there show; with the prize waiting, nothing lies over the prize.
TEST_P(Sample_Sub_Scene_Pictures_Test, Nothing_Covers_What_A_Sub_Scene_Takes)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(GetParam());
    for (const auto& [number, mini_game] : Sub_Scenes_Of(GetParam()))
        At_Start_Mid_Play_And_Prize(*game, number, mini_game, [&](const Sub_Scene_Things& things, bool prize_waits) {
            if (prize_waits) return Expect_Uncovered(*game, things.reward, true);
            std::vector<hgeSprite*> board = Pictures_Of(things.puzzle);
            board.insert(board.end(), things.over_things.begin(), things.over_things.end());
            for (const Click_Thing& thing : things.puzzle) Expect_Uncovered(*game, thing, false, board);
            for (const Drop_Place& place : things.drops)
                if (!place.taking || place.taking()) Expect_Uncovered(*game, place, false);
        });
}

// Each thing a sub-scene takes a click on, where its picture shows at the start and mid-play, and the prize once it
// waits, differ visibly from what lies under them: none is drawn blank or in the colours of the board under it.
TEST_P(Sample_Sub_Scene_Pictures_Test, Every_Thing_A_Sub_Scene_Takes_A_Click_On_Stands_Out)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(GetParam());
    for (const auto& [number, mini_game] : Sub_Scenes_Of(GetParam()))
        At_Start_Mid_Play_And_Prize(*game, number, mini_game, [&](const Sub_Scene_Things& things, bool prize_waits) {
            if (prize_waits) return Expect_Standing_Out(*game, things.reward);
            std::vector<hgeSprite*> board = Pictures_Of(things.puzzle);
            board.insert(board.end(), things.over_things.begin(), things.over_things.end());
            for (const Click_Thing& thing : things.puzzle) Expect_Standing_Out(*game, thing, board);
        });
}

INSTANTIATE_TEST_SUITE_P(Chapters, Sample_Sub_Scene_Pictures_Test, testing::Range(0, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Chapter_" + std::to_string(info.param + 1);
                         });

} // namespace
