/*
 * Builds games for given chapters over small placeholder pictures and checks the state each
 * hidden-object scene starts in. That covers the reward's place and flight target, the full hint
 * charge, the hint button and meter geometry, every item and part waiting unfound and unseen,
 * atlas and hit rectangles, and strike positions. Chapter writes pictures and a profile before
 * building the game. Expect_Waiting checks one waiting piece, and Expect_Slot_Textures ties a
 * slot's sprites to its three texture entries. One test reloads every scene into slot 0 with
 * Init_Hog_Scene to count the items that wait for parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/game_test.h"
#include "tools/data_writers/images.h"

namespace {

// Packed colour 0 has alpha zero, so a piece drawn with it is not visible yet.
const uint32_t CLEAR = 0;
// Colour-add combined with alpha blending, the mode every waiting piece is expected to draw with.
const int FADE_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;

struct Texture_Rect
{
    float x, y, w, h;
};

// Reads a sprite's texture rectangle into one value so tests can compare its four fields.
Texture_Rect Rect_Of(const hgeSprite& sprite)
{
    Texture_Rect rect;
    sprite.GetTextureRect(&rect.x, &rect.y, &rect.w, &rect.h);
    return rect;
}

class Hog_Setup_Test : public Game_Test
{
protected:
    // The chapter's game with small pictures under the names of both slots' textures.
    std::unique_ptr<Cls_Game> Chapter(int chapter, const std::string& prefix_0, const std::string& prefix_1 = "",
                                      const std::string& atlas_spelling = "_")
    {
        // An empty prefix writes no pictures for that slot; the second prefix defaults to empty.
        for (const std::string& prefix : {prefix_0, prefix_1}) {
            if (prefix.empty()) continue;
            // Each slot gets a 16x16 background and two 8x8 round atlases. atlas_spelling sits
            // between the base name and the round number, so an empty spelling gives names such as
            // 8_2_hog_img1.png.
            EXPECT_TRUE(Write_Jpeg(root.Path("textures/" + prefix + "_hog_fon.jpg"), 16, 16, 0xFF000000));
            for (const char* round : {"1", "2"})
                EXPECT_TRUE(Write_Png(root.Path("textures/" + prefix + "_hog_img" + atlas_spelling + round + ".png"), 8,
                                      8, 0xFF808080));
        }
        // The profile is written before Make_Game so the game is built for the chapter asked for.
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        return Make_Game();
    }

    // The slot's pictures lie on the slot's own textures.
    static void Expect_Slot_Textures(const Cls_Game& game, int slot)
    {
        // Slot 0 uses entries 69 to 71 and slot 1 entries 72 to 74: the background first, then one
        // atlas per round.
        const int first = slot == 0 ? 69 : 72;
        const Cls_Hog_Scene& scene = game.hog_scenes[slot];
        for (int entry = first; entry < first + 3; ++entry) ASSERT_NE(game.textures[entry], 0u) << entry;
        EXPECT_EQ(scene.background->GetTexture(), game.textures[first]);
        for (int round = 0; round < HOG_ROUND_COUNT; ++round)
            for (const Cls_Hog_Item& item : scene.items[round]) {
                EXPECT_EQ(item.image->GetTexture(), game.textures[first + 1 + round]);
                EXPECT_EQ(item.highlight->GetTexture(), game.textures[first + 1 + round]);
            }
    }
};

// Works for items and parts alike, since it only reads fields both types have.
template <class Piece> void Expect_Waiting(const Piece& piece)
{
    EXPECT_FALSE(piece.found || piece.pulsing || piece.flying);
    EXPECT_EQ(piece.scale, 1.0f);
    EXPECT_EQ(piece.rotation, 0.0f);
    EXPECT_TRUE(piece.pulse_growing);
    EXPECT_EQ(piece.pulse_count, 0);
    EXPECT_EQ(piece.current_x, piece.centre_x);
    EXPECT_EQ(piece.current_y, piece.centre_y);
    // Every waiting piece aims its flight at the same point, 953 by 708.
    EXPECT_EQ(piece.fly_target_x, 953.0f);
    EXPECT_EQ(piece.fly_target_y, 708.0f);
    EXPECT_EQ(piece.image->GetColor(), CLEAR);
    EXPECT_EQ(piece.image->GetBlendMode(), FADE_BLEND);
    EXPECT_EQ(piece.highlight->GetColor(), CLEAR);
    ASSERT_NE(piece.sparkle_emitter, nullptr);
    EXPECT_EQ(piece.sparkle_sprite->GetColor(), 0xFF000000u);
    EXPECT_EQ(piece.sparkle_angle, 0.0f);
    // At least one hit rectangle, so every waiting piece has an area that can find it.
    EXPECT_GE(piece.hit_rect_count, 1);
}

TEST_F(Hog_Setup_Test, AFreshSlotWaitsWithAFullHintAndItsRewardAtItsStart)
{
    auto game = Chapter(0, "1_2", "1_3");
    EXPECT_EQ(game->hog_slot, 0);
    const Cls_Hog_Scene& scene = game->hog_scenes[0];
    // The reward starts at its origin with zero speed, so it has not yet begun moving toward 526
    // by 733.
    EXPECT_EQ(scene.reward_x, 250.0f);
    EXPECT_EQ(scene.reward_y, 300.0f);
    EXPECT_EQ(scene.reward_origin_x, 250.0f);
    EXPECT_EQ(scene.reward_origin_y, 300.0f);
    EXPECT_EQ(scene.reward_target_x, 526.0f);
    EXPECT_EQ(scene.reward_target_y, 733.0f);
    EXPECT_EQ(scene.reward_speed, 0.0f);
    EXPECT_EQ(scene.twinkle_star_count, HOG_TWINKLE_STAR_COUNT);
    for (const Cls_Twinkle_Star& star : scene.twinkle_stars) ASSERT_NE(star.star, nullptr);
    EXPECT_EQ(game->hog_scenes[1].reward_x, 977.0f) << "the second scene in slot 1";
    EXPECT_EQ(scene.hint_charge, 100);
    EXPECT_FALSE(scene.round_2);
    EXPECT_FALSE(scene.completed);
    EXPECT_EQ(scene.item_counts[0], HOG_ROUND_ITEM_COUNT);
    EXPECT_EQ(scene.item_counts[1], HOG_ROUND_ITEM_COUNT);
    EXPECT_EQ(scene.list_font->GetScale(), 0.45f);

    // The button spans 18 up to 102 across and 668 up to 752 down, right and bottom edges
    // excluded: 101.9 hits while 102 and 752 miss.
    EXPECT_TRUE(scene.hint_button_area.TestPoint(18, 668));
    EXPECT_TRUE(scene.hint_button_area.TestPoint(101.9f, 751.9f));
    EXPECT_FALSE(scene.hint_button_area.TestPoint(102, 710));
    EXPECT_FALSE(scene.hint_button_area.TestPoint(60, 752));

    // Meter strips are one pixel tall and stacked upward, strip n at y 310 - n, so strip 99 lies
    // at 211.
    EXPECT_EQ(Rect_Of(*scene.meter_strips[0]).y, 310.0f);
    EXPECT_EQ(Rect_Of(*scene.meter_strips[99]).y, 211.0f);
    EXPECT_EQ(Rect_Of(*scene.meter_strips[99]).h, 1.0f);
    EXPECT_EQ(scene.meter_strips[0]->GetColor(), 0xFF000000u);

    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot)
        for (const auto& round : game->hog_scenes[slot].items)
            for (const Cls_Hog_Item& item : round) {
                Expect_Waiting(item);
                EXPECT_FALSE(item.hinted);
                // Parts are only checked while the item still waits for them.
                for (int p = 0; item.parts_pending && p < item.part_count; ++p) Expect_Waiting(item.parts[p]);
            }

    // Item 6 of the first round is cut from the atlas under the six before it, its highlight beside it.
    const Cls_Hog_Item& item = scene.items[0][6];
    const Texture_Rect image = Rect_Of(*item.image), highlight = Rect_Of(*item.highlight);
    EXPECT_TRUE(image.x == 0 && image.y == 340 && image.w == 150 && image.h == 80);
    EXPECT_TRUE(highlight.x == 150 && highlight.y == 340 && highlight.w == 150 && highlight.h == 80);
    float hot_x, hot_y;
    item.image->GetHotSpot(&hot_x, &hot_y);
    // The hot spot is the centre of the 150 by 80 cut: 75, 40.
    EXPECT_TRUE(hot_x == 75 && hot_y == 40);
    EXPECT_EQ(item.centre_x, 513.0f);
    ASSERT_EQ(item.hit_rect_count, 3);
    EXPECT_TRUE(item.hit_rects[2].TestPoint(527, 343));
    EXPECT_FALSE(item.hit_rects[3].TestPoint(0, 0)) << "the rectangles beyond the count stay empty";
    Expect_Slot_Textures(*game, 0);
    Expect_Slot_Textures(*game, 1);
}

TEST_F(Hog_Setup_Test, TheLastChaptersSecondSceneUsesTheSecondSlotsTextures)
{
    // Chapter 7's atlas names have no separator before the round number, hence the empty spelling.
    auto game = Chapter(7, "8_2", "8_3", "");
    EXPECT_EQ(game->hog_slot, 0);
    // Here scene 1's reward starts at 270 by 410 and scene 0's at 530, unlike chapter 0 where
    // scene 0's sits at 250.
    EXPECT_EQ(game->hog_scenes[1].reward_x, 270.0f);
    EXPECT_EQ(game->hog_scenes[1].reward_y, 410.0f);
    EXPECT_EQ(game->hog_scenes[0].reward_x, 530.0f);
    Expect_Slot_Textures(*game, 0);
    Expect_Slot_Textures(*game, 1);
}

TEST_F(Hog_Setup_Test, ExactlySixItemsWaitForOnePartEach)
{
    auto game = Chapter(0, "");
    int pending = 0;
    for (int scene = 0; scene < HOG_SCENE_COUNT; ++scene) {
        // Each scene is loaded into slot 0 in turn, so items are read from hog_scenes[0] after
        // every load.
        game->Init_Hog_Scene(scene);
        for (int round = 0; round < HOG_ROUND_COUNT; ++round)
            for (const Cls_Hog_Item& item : game->hog_scenes[0].items[round]) {
                if (!item.parts_pending) continue;
                ++pending;
                EXPECT_EQ(item.part_count, 1);
                EXPECT_EQ(item.parts_left, 1);
                Expect_Waiting(item.parts[0]);
                // An item with one part leaves the second part's image null.
                EXPECT_EQ(item.parts[1].image, nullptr);
            }
    }
    // The six are counted across every scene and round together, not per scene.
    EXPECT_EQ(pending, 6);

    // The first of them: its part lies below it in the atlas and elsewhere in the scene.
    game->Init_Hog_Scene(0);
    const Cls_Hog_Item_Part& part = game->hog_scenes[0].items[1][6].parts[0];
    const Texture_Rect image = Rect_Of(*part.image);
    EXPECT_TRUE(image.x == 0 && image.y == 480 && image.w == 50 && image.h == 60);
    EXPECT_TRUE(part.centre_x == 193 && part.centre_y == 529);
    EXPECT_EQ(part.hit_rect_count, 2);
}

TEST_F(Hog_Setup_Test, AnUpsideDownRectangleFindsNothing)
{
    auto game = Chapter(6, "");
    const Cls_Hog_Item& item = game->hog_scenes[0].items[0][4];
    ASSERT_EQ(item.hit_rect_count, 3);
    // Sweeps a half-pixel grid over 400 to 480 by 440 to 500; the first rectangle must report no
    // hit anywhere in it, while the other two still hit points inside that area.
    for (float x = 400; x < 480; x += 0.5f)
        for (float y = 440; y < 500; y += 0.5f) ASSERT_FALSE(item.hit_rects[0].TestPoint(x, y)) << x << "," << y;
    EXPECT_TRUE(item.hit_rects[1].TestPoint(430, 480));
    EXPECT_TRUE(item.hit_rects[2].TestPoint(440, 500));
}

// Without names the line strikes from the column centre; an 8-bit name moves it left by half its width
// in the list font (ten pixels a letter here, at scale 0.45).
TEST_F(Hog_Setup_Test, TheStrikeStartsAtTheColumnCentreLessHalfTheNamesWidth)
{
    {
        auto game = Chapter(2, "");
        for (int round = 0; round < HOG_ROUND_COUNT; ++round)
            for (int i = 0; i < HOG_ROUND_ITEM_COUNT; ++i)
                EXPECT_EQ(game->hog_scenes[0].items[round][i].strike_end_x, 250.0f + 170.0f * float(i / 3)) << i;
        EXPECT_EQ(game->hog_scenes[0].items[0][4].strike_end_x, 420.0f);
    }
    std::string font = "[HGEFONT]\nBitmap=font_p.png\n";
    // A font whose only letters, C, u and p, are each 10 pixels wide, so Cup measures 30 before
    // scaling.
    for (const char* letter : {"C", "u", "p"}) font += std::string("Char=\"") + letter + "\",0,0,10,12,0,0\n";
    root.Write_File("data/font_p.fnt", font);
    ASSERT_TRUE(Write_Png(root.Path("data/font_p.png"), 32, 16, 0xFFFFFFFF));
    // The CRLF adds nothing to the measured width, since the expected results below are for 30
    // pixels.
    root.Write_File("data/hog_01.txt", "<0>Cup<1>Cup\r\n");
    root.Write_File("data/hog_01a.txt", "<0>Cup\r\n");
    auto game = Chapter(0, "");
    const Cls_Hog_Scene& scene = game->hog_scenes[0];
    // 30 * 0.45 = 13.5, and half of that is 6.75, so the strike ends at 243.25.
    EXPECT_FLOAT_EQ(scene.items[0][0].strike_end_x, 250 - 30 * 0.45f / 2);
    EXPECT_FLOAT_EQ(scene.items[0][1].strike_end_x, 250 - 30 * 0.45f / 2);
    EXPECT_EQ(scene.items[1][0].strike_end_x, 250.0f) << "the second round waits for its shown name";
}

} // namespace
