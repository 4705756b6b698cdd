/*
 * Builds the chapter 1 game from the generated sample data set and checks it end to end. Item
 * names come from the name file, and each strike line's end is derived from the shown name's
 * width. Every item and highlight rectangle must lie inside its round's atlas. Each round's reward
 * must resolve to an object use that is bound to that round's hotspot and has an icon inside its
 * texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/fixtures/sample_data_cache.h"
#include "tests/game/game_test.h"

namespace {

// Chapter 1 on the sample data set: its atlases, name files and shown names.
class Hog_Sample_Test : public Game_Test
{
protected:
    void SetUp() override
    {
        // The base setup runs first. The sample data is then written into the fixture's own
        // folder, the asset root is pointed at it and a profile is written, all before any test
        // calls Make_Game.
        Game_Test::SetUp();
        ASSERT_TRUE(Make_Test_Sample_Data(sample.Path()));
        Set_Asset_Root(sample.Path());
        Write_Profile("<nm>Tester<ns>0<end>");
    }

    // Owns the folder the sample data is written to; it lives as long as the fixture.
    Temp_Folder sample;
};

TEST_F(Hog_Sample_Test, TheFirstChaptersScenesShowTheirNamesAndCutEveryImageFromTheirAtlases)
{
    auto game = Make_Game();
    const Cls_Hog_Item& first = game->hog_scenes[0].items[0][0];
    EXPECT_STREQ(first.name.get(), "Thing 1") << "from the name file, its line end left out";
    // The text loader keeps an entry's line break.
    EXPECT_EQ(std::u16string(first.wide_name.get()).substr(0, 8), u"Thing 1\n");
    const float width = game->Get_Text_Width(first.wide_name.get(), 0.45f);
    EXPECT_GT(width, 0.0f);
    // The list column centre is 250 for item 0, less half the shown name's width at scale 0.45.
    EXPECT_FLOAT_EQ(first.strike_end_x, 250 - width / 2);
    const Cls_Hog_Item& last = game->hog_scenes[1].items[1][11];
    // Item 11 sits in the fourth column: 250 + 170 * (11 / 3) = 760.
    EXPECT_FLOAT_EQ(last.strike_end_x, 760 - game->Get_Text_Width(last.wide_name.get(), 0.45f) / 2);

    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot)
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " round " + std::to_string(round + 1));
            // Slot 0's round atlases are texture entries from 70 and slot 1's from 73, one entry
            // per round.
            const HTEXTURE atlas = game->textures[(slot == 0 ? 70 : 73) + round];
            ASSERT_NE(atlas, 0u);
            // The true flag asks for the loaded image's own size rather than a padded texture
            // size.
            const float atlas_w = float(hge->Texture_GetWidth(atlas, true));
            const float atlas_h = float(hge->Texture_GetHeight(atlas, true));
            for (const Cls_Hog_Item& item : game->hog_scenes[slot].items[round])
                for (const hgeSprite* sprite : {item.image.get(), item.highlight.get()}) {
                    float x, y, w, h;
                    sprite->GetTextureRect(&x, &y, &w, &h);
                    EXPECT_TRUE(x + w <= atlas_w && y + h <= atlas_h) << x << "," << y << " " << w << "x" << h;
                }
        }
}

// Every round of chapter 1's two scenes hands out a use that its location holds, bound to the round's
// hotspot until the round is over, with an icon inside its atlas.
TEST_F(Hog_Sample_Test, TheFirstChaptersRewardsAreUsesOfTheirLocationsWithIcons)
{
    auto game = Make_Game();
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        // This is chapter 0's table for the slot; a null here stops the test, since nothing below
        // can be checked.
        const Hog_Rounds* rounds = Hog_Rounds_Of(0, slot);
        ASSERT_NE(rounds, nullptr);
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            const Hog_Reward& reward = rounds->rewards[round];
            SCOPED_TRACE("location " + std::to_string(rounds->location) + " object " + std::to_string(reward.object) +
                         " use " + std::to_string(reward.use));
            const Cls_Object_Use* use = game->Object_Use(rounds->location, reward.object, reward.use);
            ASSERT_NE(use, nullptr);
            EXPECT_TRUE(use->hotspot_bound);
            // The use must stay bound to the very hotspot listed for this round.
            EXPECT_EQ(use->bound_hotspot, rounds->hotspots[round]);
            EXPECT_NE(use->wide_name[0], u'\0');
            ASSERT_NE(use->item_sprite, nullptr);
            const HTEXTURE icons = use->item_sprite->GetTexture();
            ASSERT_NE(icons, 0u);
            float x, y, w, h;
            use->item_sprite->GetTextureRect(&x, &y, &w, &h);
            // The icon rectangle's far edges must fit inside the texture the icon sprite draws
            // from.
            EXPECT_LE(x + w, float(hge->Texture_GetWidth(icons, true)));
            EXPECT_LE(y + h, float(hge->Texture_GetHeight(icons, true)));
        }
    }
}

} // namespace
