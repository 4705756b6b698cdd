// What chapter 4's boards show as they are played, read from the frames the game draws of the sample set: the pipe
// joined from the spring to the outlet once every tile lies as the game accepts it, white dots on the dressed figure
// that count the placements made, the tile pile's labels large enough to read, and the pieces a solved board's goal
// names drawn with nothing over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/texture_table.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"

namespace {

const int CHAPTER_4 = 3;
// The mouse rests here, in the screen's corner clear of every board, so that nothing is lit or hangs on it.
const float AWAY_X = 1016, AWAY_Y = 760;
const int UPDATE_LIMIT = 3000;
// A depth no sprite of the game is given: the drawings of the pictures a test asks about carry it.
const float TAG = 0.123456f;

// The screen pixels a set of pixels covers, joined where they touch, and how far each group reaches.
struct Pixel_Group
{
    int size = 0, top = 0, bottom = 0;
};

// The groups of the pixels that the test picks within the rectangle (x1, y1)-(x2, y2), touching on a side or a
// corner.
std::vector<Pixel_Group> Groups_Of(int x1, int y1, int x2, int y2, const std::function<bool(int x, int y)>& picked)
{
    const int w = x2 - x1, h = y2 - y1;
    std::vector<int> state(size_t(w * h), -1); // -1 not asked, 0 not picked, 1 picked, 2 grouped
    const auto at = [&](int x, int y) -> int& { return state[size_t((y - y1) * w + (x - x1))]; };
    const auto is_picked = [&](int x, int y) {
        if (x < x1 || y < y1 || x >= x2 || y >= y2) return false;
        if (at(x, y) < 0) at(x, y) = picked(x, y) ? 1 : 0;
        return at(x, y) == 1;
    };
    std::vector<Pixel_Group> groups;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            if (!is_picked(x, y)) continue;
            Pixel_Group group{0, y, y};
            std::vector<std::pair<int, int>> open = {{x, y}};
            at(x, y) = 2;
            while (!open.empty()) {
                const auto [px, py] = open.back();
                open.pop_back();
                ++group.size;
                group.top = std::min(group.top, py), group.bottom = std::max(group.bottom, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (is_picked(px + dx, py + dy)) {
                            at(px + dx, py + dy) = 2;
                            open.emplace_back(px + dx, py + dy);
                        }
            }
            groups.push_back(group);
        }
    return groups;
}

// The frame cut down to the drawings that reach into the screen rectangle, in their order: the pixels there mix
// the same, and much faster than through every piece of the frame's border.
Presented_Frame Drawn_Over(const Presented_Frame& frame, const Screen_Rect& area)
{
    Presented_Frame cut;
    for (const Drawn& drawn : frame.drawn) {
        const Screen_Rect box = Bounds(drawn.quad);
        if (drawn.kind != Drawn::QUAD || (box.x1 < area.x2 && area.x1 < box.x2 && box.y1 < area.y2 && area.y1 < box.y2))
            cut.drawn.push_back(drawn);
    }
    return cut;
}

std::string Point(float x, float y)
{
    return "(" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
}

class Sample_Chapter_4_Boards_Test : public Sample_Set_Test
{
protected:
    void SetUp() override
    {
        Sample_Set_Test::SetUp();
        game = Load_Chapter(CHAPTER_4);
    }

    // An update with the mouse at (x, y), clicked there or resting.
    void Step(float x = AWAY_X, float y = AWAY_Y, bool click = false)
    {
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        Update(*game);
    }

    // The frame the open sub-scene draws now.
    const Presented_Frame& Frame_Drawn()
    {
        hge->Gfx_BeginScene();
        game->Render_Sub_Scene();
        hge->Gfx_EndScene();
        return Headless()->Presented().back();
    }

    // The mini-game opened as its hotspot opens it, faded in, its help page closed by a click beside the board and
    // flown out.
    void Open(int number)
    {
        ASSERT_TRUE(game->Open_Mini_Game(number));
        Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
        for (int update = 0; update < UPDATE_LIMIT && frame.alpha != 0xFF000000; ++update) Step();
        Step(AWAY_X, AWAY_Y, true);
        for (int update = 0; update < UPDATE_LIMIT && frame.help_panel->GetColor() != 0; ++update) Step();
        ASSERT_EQ(frame.help_panel->GetColor(), 0u) << "the help page stays";
    }

    // The skip button, charged and clicked; then updates until the sub-scene is solved.
    void Skip_To_Solved()
    {
        Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
        frame.skip_charge = SKIP_SEGMENT_COUNT;
        Step();
        const hgeRect& skip = frame.skip_button_rect;
        Step((skip.x1 + skip.x2) / 2, (skip.y1 + skip.y2) / 2, true);
        for (int update = 0; update < UPDATE_LIMIT && !frame.solved; ++update) Step();
        ASSERT_TRUE(frame.solved) << "the skip never brings the solved state";
    }

    // Whether drawing i of the frame is a spark, a splash or a burst of the particle pictures, which fly over
    // everything for a moment.
    bool Particles(const Presented_Frame& frame, size_t i) const
    {
        return frame.drawn[i].quad.tex == game->textures[TEXTURE_PARTICLES];
    }

    // The frame with the pictures given drawn at the test's depth, and the pixels of the tagged drawings that a
    // later drawing (other than particles) covers by a tenth or more, outside the box left out.
    std::vector<std::string> Covered_Pixels(const std::vector<hgeSprite*>& pictures, const hgeRect& left_out)
    {
        std::vector<float> depths;
        for (hgeSprite* picture : pictures) {
            depths.push_back(picture->GetZ());
            picture->SetZ(TAG);
        }
        const Presented_Frame& frame = Frame_Drawn();
        for (size_t k = 0; k < pictures.size(); ++k) pictures[k]->SetZ(depths[k]);
        Frame_Pixels pixels(hge, frame);
        std::vector<std::string> covered;
        size_t tagged = 0;
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            if (frame.drawn[i].kind != Drawn::QUAD || frame.drawn[i].quad.v[0].z != TAG) continue;
            ++tagged;
            const Screen_Rect box = Bounds(frame.drawn[i].quad);
            for (int y = int(box.y1); y < int(box.y2); ++y)
                for (int x = int(box.x1); x < int(box.x2); ++x) {
                    if (pixels.Texel_Alpha(i, x, y) < 0.5f || left_out.TestPoint(float(x) + 0.5f, float(y) + 0.5f))
                        continue;
                    for (size_t j = i + 1; j < frame.drawn.size(); ++j) {
                        const Drawn& over = frame.drawn[j];
                        if (over.kind != Drawn::QUAD || Particles(frame, j)) continue;
                        if (pixels.Texel_Alpha(j, x, y) * float(over.quad.v[0].col >> 24) / 255 < 0.1f) continue;
                        covered.push_back("drawing " + std::to_string(i) + " at " + Point(float(x), float(y)) +
                                          " under drawing " + std::to_string(j));
                        break;
                    }
                }
        }
        EXPECT_EQ(tagged, pictures.size()) << "not every picture is drawn";
        return covered;
    }

    std::unique_ptr<Cls_Game> game;
};

// ---- The pipes.

// The step from a tile to its neighbour on each side: top, right, bottom, left.
const int SIDES[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

TEST_F(Sample_Chapter_4_Boards_Test, The_Solved_Pipe_Runs_Joined_From_The_Spring_Through_Every_Tile_To_The_Outlet)
{
    Open(22);
    Skip_To_Solved();
    const Cls_Pipe_Tiles& block = game->sub_scenes->pipe_tiles;
    const Presented_Frame& frame = Frame_Drawn();
    Frame_Pixels pixels(hge, frame);
    const auto shown = [&](float x, float y) {
        return pixels.Pixel(int(x), int(y), [&](size_t i) { return Particles(frame, i); });
    };
    const auto tile = [&](int k) -> const Cls_Mg22_Tile& {
        return block.Mg22_Tiles[block.Mg22_Path_Col[k]][block.Mg22_Path_Row[k]];
    };
    // Every pipe picture runs through its tile's middle.
    const uint32_t pipe = shown(tile(0).X, tile(0).Y);
    const float half = MG22_TILE_SIZE / 2;

    // Across each joint of the course, from one tile's middle to the next one's.
    std::vector<std::string> gaps;
    for (int k = 0; k + 1 < MG22_PATH_LENGTH; ++k) {
        const Cls_Mg22_Tile &from = tile(k), &to = tile(k + 1);
        for (float along = 0; along <= 1; along += 1.0f / 14)
            if (!Near_Colour(shown(from.X + (to.X - from.X) * along, from.Y + (to.Y - from.Y) * along), pipe, 8)) {
                gaps.push_back("joint " + std::to_string(k) + " at " +
                               Point(from.X + (to.X - from.X) * along, from.Y + (to.Y - from.Y) * along));
                break;
            }
    }
    EXPECT_EQ(gaps, std::vector<std::string>()) << "the pipe is broken";

    // At each end of the course the pipe leaves its tile by one side besides the joint and runs on, on the board's
    // picture, to the spring and to the outlet.
    for (const auto& [end, neighbour, what] :
         {std::tuple{0, 1, "the spring"}, std::tuple{MG22_PATH_LENGTH - 1, MG22_PATH_LENGTH - 2, "the outlet"}}) {
        SCOPED_TRACE(what);
        const Cls_Mg22_Tile &last = tile(end), &next = tile(neighbour);
        std::vector<int> open;
        for (int side = 0; side < 4; ++side) {
            const float dx = float(SIDES[side][0]), dy = float(SIDES[side][1]);
            const bool to_neighbour = last.X + dx * MG22_TILE_SIZE == next.X && last.Y + dy * MG22_TILE_SIZE == next.Y;
            if (!to_neighbour && Near_Colour(shown(last.X + dx * (half - 3), last.Y + dy * (half - 3)), pipe, 8))
                open.push_back(side);
        }
        ASSERT_EQ(open.size(), 1u) << "the pipe does not leave the course's end by one side";
        const float dx = float(SIDES[open[0]][0]), dy = float(SIDES[open[0]][1]);
        for (float beyond : {3.0f, 10.0f, 20.0f}) {
            const float x = last.X + dx * (half + beyond), y = last.Y + dy * (half + beyond);
            EXPECT_TRUE(Near_Colour(shown(x, y), pipe, 24)) << "no pipe at " << Point(x, y);
        }
    }
}

// ---- The clothes on the figure.

// Whether the pixel is one of the white dots the figure shows.
bool White(uint32_t colour)
{
    return Near_Colour(colour, 0xFFFFFFFF, 24);
}

TEST_F(Sample_Chapter_4_Boards_Test, After_Each_Placement_The_Figure_Shows_One_White_Dot_Per_Piece_Put_On)
{
    Open(58);
    Cls_Clothes_Order& block = game->sub_scenes->clothes_order;
    const hgeRect* figure = block.Mg58_Targets;
    const hgeRect& body = figure[MG58_TARGET_COUNT - 1];
    for (int placement = 1; placement <= MG58_PLACEMENTS; ++placement) {
        // The piece whose turn it is, picked up where it takes the click and put on the figure.
        int next = 0;
        for (int p = 1; p <= MG58_PIECE_COUNT; ++p) {
            const Cls_Mg58_Piece& piece = block.Mg58_Pieces[p];
            if (!piece.Done && piece.Use_Steps[piece.Uses_Done] == placement) next = p;
        }
        ASSERT_NE(next, 0);
        const hgeRect& hit = block.Mg58_Pieces[next].Hit_Rects[0];
        Step((hit.x1 + hit.x2) / 2, (hit.y1 + hit.y2) / 2, true);
        Step((body.x1 + body.x2) / 2, (body.y1 + body.y2) / 2, true);
        for (int update = 0; update < UPDATE_LIMIT && block.Mg58_Flying; ++update) Step();
        ASSERT_EQ(block.Mg58_Step, placement) << "piece " << next << " is not taken";

        int x1 = 1024, y1 = 768, x2 = 0, y2 = 0;
        for (int t = 0; t < MG58_TARGET_COUNT; ++t) {
            x1 = std::min(x1, int(figure[t].x1)), y1 = std::min(y1, int(figure[t].y1));
            x2 = std::max(x2, int(figure[t].x2)), y2 = std::max(y2, int(figure[t].y2));
        }
        const Presented_Frame frame = Drawn_Over(Frame_Drawn(), {float(x1), float(y1), float(x2), float(y2)});
        Frame_Pixels pixels(hge, frame);
        const auto on_figure = [&](int x, int y) {
            for (int t = 0; t < MG58_TARGET_COUNT; ++t)
                if (figure[t].TestPoint(float(x) + 0.5f, float(y) + 0.5f)) return true;
            return false;
        };
        int dots = 0;
        for (const Pixel_Group& group :
             Groups_Of(x1, y1, x2, y2, [&](int x, int y) { return on_figure(x, y) && White(pixels.Pixel(x, y)); }))
            dots += group.size >= 20;
        EXPECT_EQ(dots, placement) << "after placement " << placement << " (piece " << next << ")";
    }
}

// ---- The tile pile.

TEST_F(Sample_Chapter_4_Boards_Test, Every_Letter_On_A_Free_Tile_Of_The_Pile_Stands_At_Least_10_Px_High)
{
    const int LEAST_HEIGHT = 10;
    Open(23);
    const Cls_Tile_Pairs& block = game->sub_scenes->tile_pairs;
    const Presented_Frame& whole = Frame_Drawn();
    int free_tiles = 0;
    for (int t = 0; t < block.Mg23_Tile_Count; ++t) {
        const Cls_Mg23_Tile& tile = block.Mg23_Tiles[t];
        if (!tile.Free || tile.Removed) continue;
        ++free_tiles;
        // The letters: dark on the tile's light face, inside the frame along its edge.
        const int x = int(tile.Pos_X), y = int(tile.Pos_Y), inside = 15;
        const Presented_Frame frame =
            Drawn_Over(whole, {float(x - inside), float(y - inside), float(x + inside), float(y + inside)});
        Frame_Pixels pixels(hge, frame);
        const std::vector<Pixel_Group> letters =
            Groups_Of(x - inside, y - inside, x + inside, y + inside,
                      [&](int px, int py) { return Luminance(pixels.Pixel(px, py)) < 0.15; });
        EXPECT_FALSE(letters.empty()) << "tile " << t << " shows no label";
        for (const Pixel_Group& letter : letters)
            EXPECT_GE(letter.bottom - letter.top + 1, LEAST_HEIGHT) << "a letter of tile " << t;
    }
    EXPECT_GT(free_tiles, 0);
}

// ---- The pieces of a solved board's goal.

TEST_F(Sample_Chapter_4_Boards_Test, The_Pieces_A_Solved_Board_Shows_For_Its_Goal_Lie_Uncovered_Beside_The_Prize)
{
    struct Goal_Board
    {
        int number;
        std::function<std::vector<hgeSprite*>()> pieces;
        const hgeRect* prize_box;
    };
    Cls_Token_Jumps& jumps = game->sub_scenes->token_jumps;
    Cls_Knob_Turns& knobs = game->sub_scenes->knob_turns;
    Cls_Lever_Pairs& levers = game->sub_scenes->lever_pairs;
    const Goal_Board boards[] = {
        {21,
         [&] {
             std::vector<hgeSprite*> tokens; // the two left on the board
             for (Cls_Mg21_Token& token : jumps.Mg21_Tokens)
                 if (token.On_Board) tokens.push_back(token.Sprite.get());
             return tokens;
         },
         &jumps.Mg21_Reward_Box},
        {59,
         [&] {
             std::vector<hgeSprite*> all;
             for (Cls_Mg59_Knob& knob : knobs.Mg59_Knobs) all.push_back(knob.Picture.get());
             return all;
         },
         &knobs.Mg59_Reward_Box},
        {60,
         [&] {
             std::vector<hgeSprite*> all; // every lever on, its lamp lit
             for (Cls_Mg60_Lever& lever : levers.Mg60_Levers) {
                 all.push_back(lever.Picture_On.get());
                 all.push_back(lever.Lamp.get());
             }
             return all;
         },
         &levers.Mg60_Reward_Box},
    };
    for (const Goal_Board& board : boards) {
        SCOPED_TRACE("mini-game " + std::to_string(board.number));
        Open(board.number);
        Skip_To_Solved();
        std::vector<std::string> covered = Covered_Pixels(board.pieces(), *board.prize_box);
        covered.resize(std::min<size_t>(covered.size(), 5));
        EXPECT_EQ(covered, std::vector<std::string>());
        game->sub_scene_frame.open = false;
        for (int update = 0; update < UPDATE_LIMIT && game->sub_scene != 0; ++update) Step();
    }
}

// ---- The frame's title and skip bar over the boards.

TEST_F(Sample_Chapter_4_Boards_Test, Nothing_A_Board_Draws_Lies_Under_The_Frames_Title_Or_Skip_Bar)
{
    const hgeRect title = {312, 112, 712, 150}, skip = {403, 663, 621, 708};
    const Cls_Pipe_Tiles& pipes = game->sub_scenes->pipe_tiles;
    const Cls_Close_Ups_24_26& close_ups = game->sub_scenes->close_ups_24_26;
    const Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
    const auto open_close_up = [&](int number, const std::function<bool()>& reached) {
        ASSERT_TRUE(game->Open_Close_Up(number));
        for (int update = 0; update < UPDATE_LIMIT && !(!frame.zooming && frame.result_fade >= 1 && reached());
             ++update)
            Step();
        ASSERT_TRUE(reached());
    };
    struct Moment
    {
        const char* what;
        std::function<void()> reach;
        const hgeSprite* atlas_picture; // any picture of the board's atlas
        hgeRect kept_clear;
    };
    const Moment moments[] = {
        {"pipes in play", [&] { Open(22); }, pipes.Mg22_Front.get(), skip},
        {"pipes solved", [&] { Open(22), Skip_To_Solved(); }, pipes.Mg22_Front.get(), skip},
        {"jug pouring", [&] { open_close_up(24, [&] { return close_ups.Cu24_Timer > 0.5f; }); },
         close_ups.Cu24_Jug_Back.get(), title},
        {"column at rest", [&] { open_close_up(26, [&] { return close_ups.Cu26_Finished; }); },
         close_ups.Cu26_Front.get(), title},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        moment.reach();
        const Presented_Frame& drawn = Frame_Drawn();
        Frame_Pixels pixels(hge, drawn);
        std::vector<std::string> covered;
        for (size_t i = 0; i < drawn.drawn.size() && covered.size() < 5; ++i) {
            if (drawn.drawn[i].kind != Drawn::QUAD || drawn.drawn[i].quad.tex != moment.atlas_picture->GetTexture())
                continue;
            const Screen_Rect box = Bounds(drawn.drawn[i].quad);
            for (int y = std::max(int(box.y1), int(moment.kept_clear.y1)); y < std::min(box.y2, moment.kept_clear.y2);
                 ++y)
                for (int x = std::max(int(box.x1), int(moment.kept_clear.x1));
                     x < std::min(box.x2, moment.kept_clear.x2) && covered.size() < 5; ++x)
                    if (pixels.Texel_Alpha(i, x, y) >= 0.5f)
                        covered.push_back("drawing " + std::to_string(i) + " at " + Point(float(x), float(y)));
        }
        EXPECT_EQ(covered, std::vector<std::string>());
        game->sub_scene_frame.open = false;
        for (int update = 0; update < UPDATE_LIMIT && game->sub_scene != 0; ++update) Step();
    }
}

} // namespace
