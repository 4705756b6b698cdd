// What the sample set writes at the top of a close-up: the frame's title, which every close-up shows,
// and the celebration's text, which comes over it on the same line, stand apart, so that both read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/chapter_files.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/sample_set_test.h"

namespace {

// The columns the letters of a frame cover, from the leftmost to the rightmost quad with any texel that is
// not clear (a space's quad is clear).
struct Span
{
    float left = 1e9f, right = -1e9f;
};

Span Inked_Span(HGE* hge, const std::vector<Drawn>& drawn)
{
    Span span;
    for (const Drawn& d : drawn) {
        const hgeQuad& quad = d.quad;
        const int width = hge->Texture_GetWidth(quad.tex, true), height = hge->Texture_GetHeight(quad.tex, true);
        const uint32_t* texels = hge->Texture_Lock(quad.tex, true);
        if (!texels) continue;
        const int x1 = int(quad.v[0].tx * float(width)), x2 = int(quad.v[2].tx * float(width));
        const int y1 = int(quad.v[0].ty * float(height)), y2 = int(quad.v[2].ty * float(height));
        bool inked = false;
        for (int y = y1; y < y2 && !inked; ++y)
            for (int x = x1; x < x2 && !inked; ++x) inked = texels[size_t(y) * size_t(width) + size_t(x)] >> 24 >= 0x80;
        hge->Texture_Unlock(quad.tex);
        if (!inked) continue;
        span.left = std::min(span.left, quad.v[0].x);
        span.right = std::max(span.right, quad.v[2].x);
    }
    return span;
}

class Sample_Celebration_Test : public Sample_Set_Test
{
};

TEST_F(Sample_Celebration_Test, A_Close_Ups_Title_And_The_Celebrations_Text_Stand_Apart)
{
    const float gap = 12;
    for (int chapter = 0; chapter < CHAPTER_COUNT; ++chapter) {
        std::unique_ptr<Cls_Game> game = Load_Chapter(chapter);
        for (const Close_Up_Row& row : close_up_rows) {
            if (row.chapter != chapter) continue;
            SCOPED_TRACE("close-up " + std::to_string(row.number));
            game->sub_scene = row.number;
            // The title alone: no border, buttons or skip label.
            Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
            frame.solved = frame.hog_band = true;
            hge->Gfx_BeginScene();
            game->Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
            hge->Gfx_EndScene();
            const Span title = Inked_Span(hge, Headless()->Presented().back().drawn);
            // The celebration's text: no banner has burst.
            hge->Gfx_BeginScene();
            game->Render_Completion_Overlay(CELEBRATION_WITHOUT_FIREWORK);
            hge->Gfx_EndScene();
            const std::vector<Drawn>& drawn = Headless()->Presented().back().drawn;
            std::vector<Drawn> left_letters, right_letters;
            for (const Drawn& d : drawn) (d.quad.v[2].x <= title.right ? left_letters : right_letters).push_back(d);
            const Span left = Inked_Span(hge, left_letters), right = Inked_Span(hge, right_letters);
            ASSERT_LT(title.left, title.right) << "the close-ups have a title";
            EXPECT_LT(left.right + gap, title.left)
                << "the text's letters left of the title's end reach under it: " << left.right << " by the title from "
                << title.left;
            EXPECT_GT(right.left - gap, title.right)
                << "the text's letters right of the title's end reach under it: " << right.left
                << " by the title up to " << title.right;
            EXPECT_GE(std::min(left.left, right.left), 0);
            EXPECT_LE(std::max(left.right, right.right), 1024);
            frame.solved = frame.hog_band = false;
        }
    }
}

// Close-up 3 draws its second plank and its front over the frame's title and over the prize: where they come
// to rest, their pictures leave the title's letters and the whole prize clear.
TEST_F(Sample_Celebration_Test, The_Crates_Planks_At_Rest_Leave_The_Title_And_The_Prize_Clear)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    game->sub_scene = 3;
    Cls_Sub_Scene_Frame& frame = game->sub_scene_frame;
    frame.solved = frame.hog_band = true;
    hge->Gfx_BeginScene();
    game->Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    hge->Gfx_EndScene();
    const std::vector<Drawn>& letters = Headless()->Presented().back().drawn;
    const Span title = Inked_Span(hge, letters);
    ASSERT_LT(title.left, title.right);
    float top = 1e9f, bottom = -1e9f;
    for (const Drawn& d : letters) {
        top = std::min(top, d.quad.v[0].y);
        bottom = std::max(bottom, d.quad.v[2].y);
    }
    const Cls_Close_Up_3& block = game->sub_scenes->close_up_3;
    const float prize_half = 65; // the prize's glow is 130 px across
    const hgeRect clear_boxes[] = {{title.left, top, title.right, bottom},
                                   {block.reward_x - prize_half, block.reward_y - prize_half,
                                    block.reward_x + prize_half, block.reward_y + prize_half}};
    // Where each comes to rest once the crate is open.
    const std::pair<const hgeSprite*, hgeVector> pieces[] = {{block.slider_2_sprite.get(), hgeVector(386, 215)},
                                                             {block.front.get(), hgeVector(657, 259)}};
    for (const auto& [sprite, at] : pieces) {
        float cut_x, cut_y, cut_w, cut_h, hot_x, hot_y;
        sprite->GetTextureRect(&cut_x, &cut_y, &cut_w, &cut_h);
        sprite->GetHotSpot(&hot_x, &hot_y);
        const HTEXTURE texture = sprite->GetTexture();
        const int width = hge->Texture_GetWidth(texture, true);
        const uint32_t* texels = hge->Texture_Lock(texture, true);
        ASSERT_NE(texels, nullptr);
        for (const hgeRect& box : clear_boxes) {
            int covered = 0;
            for (int y = int(box.y1); y < int(box.y2); ++y)
                for (int x = int(box.x1); x < int(box.x2); ++x) {
                    const float u = float(x) - (at.x - hot_x), v = float(y) - (at.y - hot_y);
                    if (u < 0 || v < 0 || u >= cut_w || v >= cut_h) continue;
                    covered += texels[size_t(cut_y + v) * size_t(width) + size_t(cut_x + u)] >> 24 >= 0x40;
                }
            EXPECT_EQ(covered, 0) << "the piece resting at " << at.x << "," << at.y << " over the box from " << box.x1
                                  << "," << box.y1;
        }
        hge->Texture_Unlock(texture);
    }
}

} // namespace
