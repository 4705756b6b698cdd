// What chapter 5's boards show as the game draws them: the pieces and decoys each as one shape, the mosaic's places
// with their numbers in sight and its cover that leaves no patch once the reward has slid out, the triangle tiling's
// held piece over the triangles it lights, and the goals of the turning blocks and the triangle tiling in their solved
// boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sub_scenes/sub_scene_blocks.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"

namespace {

const int CHAPTER_5 = 4;
// A depth no sprite of the game is given: the drawings of a picture carry it while the test draws.
const float TAG = 0.123456f;

class Sample_Chapter_5_Boards_Test : public Sample_Set_Test
{
protected:
    // The colour most of the sprite's opaque texels have: the colour its picture shows.
    uint32_t Main_Colour(const hgeSprite& sprite)
    {
        float left, top, w, h;
        sprite.GetTextureRect(&left, &top, &w, &h);
        const int width = hge->Texture_GetWidth(sprite.GetTexture(), true);
        const uint32_t* texels = hge->Texture_Lock(sprite.GetTexture(), true);
        std::map<uint32_t, int> counts;
        for (int y = int(top); y < int(top + h); ++y)
            for (int x = int(left); x < int(left + w); ++x) {
                const uint32_t texel = texels[size_t(y) * size_t(width) + size_t(x)];
                if (texel >> 24 == 0xFF) ++counts[texel];
            }
        hge->Texture_Unlock(sprite.GetTexture());
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }
};

// A piece or decoy lying on the board is one thing: the texels of its colour in its picture join up, with no edge or
// gap that splits them into bits that read as things of their own (the insides of its name's letters aside).
TEST_F(Sample_Chapter_5_Boards_Test, Each_Piece_And_Decoy_Shows_As_One_Shape)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 53);
    for (int i = 0; i < MG53_PIECE_COUNT; ++i) {
        const hgeSprite& sprite = *game->sub_scenes->pieces_decoys.Mg53_Pieces[i].Sprite;
        const uint32_t colour = Main_Colour(sprite);
        float left, top, w, h;
        sprite.GetTextureRect(&left, &top, &w, &h);
        const int width = hge->Texture_GetWidth(sprite.GetTexture(), true);
        const uint32_t* texels = hge->Texture_Lock(sprite.GetTexture(), true);
        const auto of_colour = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < int(w) && y < int(h) &&
                   texels[size_t(int(top) + y) * size_t(width) + size_t(int(left) + x)] == colour;
        };
        std::vector<std::pair<int, int>> to_visit;
        int total = 0;
        for (int y = 0; y < int(h); ++y)
            for (int x = 0; x < int(w); ++x)
                if (of_colour(x, y)) {
                    if (to_visit.empty()) to_visit.push_back({x, y});
                    ++total;
                }
        std::vector<bool> reached(size_t(w * h), false);
        int joined = 0;
        while (!to_visit.empty()) {
            const auto [x, y] = to_visit.back();
            to_visit.pop_back();
            if (!of_colour(x, y) || reached[size_t(y) * size_t(w) + size_t(x)]) continue;
            reached[size_t(y) * size_t(w) + size_t(x)] = true;
            ++joined;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                to_visit.push_back({x + dx, y + dy});
        }
        hge->Texture_Unlock(sprite.GetTexture());
        EXPECT_GE(joined, total * 95 / 100) << "of " << total << " texels of piece " << i << ", these join up";
    }
}

// A piece is set when it is dropped within 10 px of its place on both axes: there the player must see the place
// and its number, drawn by the board alone, at the start and with pieces set round it.
TEST_F(Sample_Chapter_5_Boards_Test, The_Mosaics_Places_Show_Their_Numbers_With_Nothing_Over_Them)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 29);
    Cls_Mosaic& block = game->sub_scenes->mosaic;
    const HTEXTURE board = block.Mg29_Background->GetTexture();
    for (const char* state : {"at the start", "with every other piece set"}) {
        SCOPED_TRACE(state);
        const Presented_Frame& frame = Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
        for (int i = 0; i < MG29_PIECE_COUNT; ++i) {
            Frame_Pixels pixels(hge, frame);
            const Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
            if (piece.Set) continue;
            int covered = 0, light = 0;
            double lightest = 0, darkest = 1;
            for (int y = int(piece.Home_Y) - 9; y <= int(piece.Home_Y) + 8; ++y)
                for (int x = int(piece.Home_X) - 9; x <= int(piece.Home_X) + 8; ++x) {
                    for (size_t d = 0; d < frame.drawn.size(); ++d) {
                        const hgeQuad& quad = frame.drawn[d].quad;
                        if (frame.drawn[d].kind == Drawn::QUAD && quad.tex != board &&
                            pixels.Texel_Alpha(d, x, y) * float(quad.v[0].col >> 24) / 255 > 0.1f) {
                            ++covered;
                            break;
                        }
                    }
                    const double luminance = Luminance(pixels.Pixel(x, y));
                    lightest = std::max(lightest, luminance);
                    darkest = std::min(darkest, luminance);
                    light += luminance > 0.5;
                }
            EXPECT_EQ(covered, 0) << "pixels of place " << i << " under another picture";
            EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 7.0) << "place " << i << " shows no number";
            EXPECT_GE(light, 12) << "place " << i << " shows no number";
        }
        for (int i = 0; i < MG29_PIECE_COUNT; i += 2) {
            const Cls_Mg29_Piece& piece = block.Mg29_Pieces[i];
            Step_Sub_Scene(*game, piece.Start_X, piece.Start_Y, true);
            Step_Sub_Scene(*game, piece.Home_X, piece.Home_Y, true);
            ASSERT_TRUE(piece.Set) << "piece " << i;
        }
        // The bursts of the set pieces die away.
        for (int update = 0; update < 300; ++update) Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
    }
}

// Once the reward has slid out from under the mosaic's cover, the cover shows nothing but the board it lies on.
TEST_F(Sample_Chapter_5_Boards_Test, The_Mosaics_Cover_Looks_Like_The_Board_Once_The_Reward_Has_Slid_Out)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 29);
    Skip_To_Solved(*game);
    for (int update = 0; update < 400; ++update) Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
    hgeSprite& cover = *game->sub_scenes->mosaic.Mg29_Cover;
    const float depth = cover.GetZ();
    cover.SetZ(TAG);
    const Presented_Frame& frame = Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
    cover.SetZ(depth);
    Frame_Pixels pixels(hge, frame);
    int shown = 0, patch = 0;
    for (size_t d = 0; d < frame.drawn.size(); ++d) {
        if (frame.drawn[d].kind != Drawn::QUAD || frame.drawn[d].quad.v[0].z != TAG) continue;
        const Screen_Rect bounds = Bounds(frame.drawn[d].quad);
        for (int y = int(bounds.y1); y < int(bounds.y2); ++y)
            for (int x = int(bounds.x1); x < int(bounds.x2); ++x) {
                if (pixels.Texel_Alpha(d, x, y) < 0.9f) continue;
                ++shown;
                patch += !Near_Colour(pixels.Pixel(x, y), pixels.Pixel(x, y, [d](size_t i) { return i == d; }), 8);
            }
    }
    EXPECT_GT(shown, 1000) << "the cover is not drawn";
    EXPECT_LE(patch, shown / 50) << "of " << shown << " pixels of the cover, these stand out from the board";
}

// Whether the point lies in the triangle of the board, give or take the slack: its apex and base from its hit
// rectangle's top and bottom, 40 px wide.
bool In_Triangle(const Cls_Mg63_Triangle& triangle, float x, float y, float slack)
{
    const float top = triangle.Hit_Rect.y1, bottom = triangle.Hit_Rect.y2, middle = triangle.Centre.x;
    if (y < top - slack || y > bottom + slack) return false;
    const float from_apex = triangle.Points_Up ? y - top : bottom - y;
    return std::abs(x - middle) <= 20 * from_apex / (bottom - top) + slack;
}

// A carried piece is drawn with its pivot on the mouse, and a placement lights up while the mouse is over any of
// its triangles: with the mouse on the middle of each triangle of each placement a piece fits as it comes from the
// tray, what is drawn of the piece lies on the triangles that light up.
TEST_F(Sample_Chapter_5_Boards_Test, The_Triangle_Tilings_Held_Piece_Lies_Over_The_Triangles_It_Lights)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 63);
    Cls_Triangle_Tiling& block = game->sub_scenes->triangle_tiling;
    for (int k = 0; k < MG63_KIND_COUNT; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        const Cls_Mg63_Substratum_Figure& slot = block.Mg63_Substratum[k];
        Step_Sub_Scene(*game, slot.Pos.x, slot.Pos.y, true);
        ASSERT_TRUE(block.Mg63_Carrying);
        const Cls_Mg63_Figure_Kind& kind = block.Mg63_Kinds[k];
        hgeSprite& carried = *block.Mg63_Carried_Pictures[k];
        const float depth = carried.GetZ();
        carried.SetZ(TAG);
        for (int p = kind.First; p < kind.First + kind.Count; ++p) {
            const Cls_Mg63_Figure& figure = block.Mg63_Figures[p];
            if (figure.Angle % kind.Period != 0) continue; // fits only turned
            for (int n = 0; n < kind.Triangle_Count; ++n) {
                const Cls_Mg63_Triangle& under = block.Mg63_Triangles[figure.Triangles[n]];
                const Presented_Frame& frame = Step_Sub_Scene(*game, under.Centre.x, under.Centre.y);
                ASSERT_EQ(block.Mg63_Preview_Count, kind.Triangle_Count) << "nothing lights up at placement " << p;
                Frame_Pixels pixels(hge, frame);
                int drawn = 0, astray = 0;
                for (size_t d = 0; d < frame.drawn.size(); ++d) {
                    if (frame.drawn[d].kind != Drawn::QUAD || frame.drawn[d].quad.v[0].z != TAG) continue;
                    for (int y = int(under.Centre.y) - 60; y < int(under.Centre.y) + 60; ++y)
                        for (int x = int(under.Centre.x) - 60; x < int(under.Centre.x) + 60; ++x) {
                            if (pixels.Texel_Alpha(d, x, y) < 0.25f) continue;
                            ++drawn;
                            bool lit = false;
                            for (int i = 0; i < block.Mg63_Preview_Count; ++i) {
                                const int t = block.Mg63_Preview[i] - MG63_SHAPED_FIGURE_COUNT;
                                lit = lit || In_Triangle(block.Mg63_Triangles[t], float(x) + 0.5f, float(y) + 0.5f, 1);
                            }
                            astray += !lit;
                        }
                }
                EXPECT_GT(drawn, 20) << "the piece at placement " << p << " is not drawn";
                EXPECT_EQ(astray, 0) << "of " << drawn << " pixels of the piece at placement " << p;
            }
        }
        carried.SetZ(depth);
        // Back to the tray.
        Step_Sub_Scene(*game, slot.Pos.x, slot.Pos.y, true);
        for (int update = 0; update < 300 && block.Mg63_Flying; ++update)
            Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
        ASSERT_FALSE(block.Mg63_Flying);
    }
}

// Solved (by the skip, which the game accepts like a finished board), the turning blocks show each corner block in
// the colour of the pieces of its kind, round the reward in the middle.
TEST_F(Sample_Chapter_5_Boards_Test, The_Solved_Turning_Blocks_Show_Each_Corner_Block_Of_Its_Kind)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 55);
    const Cls_Turning_Blocks& block = game->sub_scenes->turning_blocks;
    uint32_t kind_colours[MG55_KIND_COUNT];
    for (const Cls_Mg55_Piece& piece : block.Mg55_Pieces) kind_colours[piece.Kind] = Main_Colour(*piece.Sprite);
    Skip_To_Solved(*game);
    Frame_Pixels pixels(hge, Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y));
    // Each corner block's point has a quarter of its block on each side: a quarter's middle lies 41 px away.
    for (int k = 0; k < MG55_KIND_COUNT; ++k) {
        const Cls_Mg55_Point& point = block.Mg55_Points[k];
        for (const float dx : {-41.0f, 41.0f})
            for (const float dy : {-41.0f, 41.0f}) {
                int shown = 0, of_kind = 0;
                for (int y = int(point.Y + dy) - 30; y < int(point.Y + dy) + 30; ++y)
                    for (int x = int(point.X + dx) - 30; x < int(point.X + dx) + 30; ++x) {
                        if (block.Mg55_Reward_Box.TestPoint(float(x) + 0.5f, float(y) + 0.5f)) continue;
                        ++shown;
                        of_kind += Near_Colour(pixels.Pixel(x, y), kind_colours[k], 24);
                    }
                EXPECT_GT(of_kind, shown * 6 / 10)
                    << "the quarter at " << point.X + dx << "," << point.Y + dy << " of kind " << k;
            }
    }
}

// Solved by the skip, which covers every free triangle, the triangle tiling shows every triangle covered: unlike
// the board at rest, and as the piece on it is drawn.
TEST_F(Sample_Chapter_5_Boards_Test, The_Solved_Triangle_Tiling_Shows_Every_Triangle_Covered)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_5);
    Open_Past_Help(*game, 63);
    const Cls_Triangle_Tiling& block = game->sub_scenes->triangle_tiling;
    uint32_t at_rest[MG63_TRIANGLE_COUNT];
    {
        Frame_Pixels pixels(hge, Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y));
        for (int t = 0; t < MG63_TRIANGLE_COUNT; ++t) {
            const hgeVector& centre = block.Mg63_Triangles[t].Centre;
            at_rest[t] = pixels.Pixel(int(centre.x), int(centre.y));
        }
    }
    Skip_To_Solved(*game);
    Frame_Pixels pixels(hge, Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y));
    for (int t = 0; t < MG63_TRIANGLE_COUNT; ++t) {
        const hgeVector& centre = block.Mg63_Triangles[t].Centre;
        const Cls_Mg63_Figure& single = block.Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + t];
        ASSERT_TRUE(single.Placed);
        const uint32_t piece =
            Sprite_Texel_At(hge, *single.Pictures[single.Variant], single.Pos.x, single.Pos.y, centre.x, centre.y) |
            0xFF000000;
        const uint32_t solved = pixels.Pixel(int(centre.x), int(centre.y));
        EXPECT_TRUE(Near_Colour(solved, piece, 24)) << "triangle " << t << " does not show its piece";
        EXPECT_FALSE(Near_Colour(solved, at_rest[t], 40)) << "triangle " << t << " looks as it does at rest";
    }
}

} // namespace
