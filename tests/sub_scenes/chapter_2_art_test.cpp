// The sample data set has art at every cut that chapter 2's sub-scenes take from their pictures, and
// their particle presets.
#include "tests/sub_scenes/chapter_2_test.h"

namespace {

class Chapter_2_Art_Test : public Chapter_2_Test
{
protected:
    // The sprite's rectangle lies inside its texture and some pixel of it is not clear.
    void Expect_Drawn(const hgeSprite& sprite, const std::string& name)
    {
        HGE* hge = hgeCreate(HGE_VERSION);
        const HTEXTURE texture = sprite.GetTexture();
        float x, y, w, h;
        sprite.GetTextureRect(&x, &y, &w, &h);
        // Casting truncates toward zero, so x = 10.7 and w = 20 give left 10 and right int(30.7) =
        // 30, a 20-pixel span.
        const int left = int(x), top = int(y), right = int(x + w), bottom = int(y + h);
        // The true flag asks HGE for the image's original size rather than the padded texture
        // size, so the bounds are checked against the loaded picture.
        const int width = hge->Texture_GetWidth(texture, true), height = hge->Texture_GetHeight(texture, true);
        // A null texture counts as outside, so no lock is attempted and the clear-pixel check
        // below also fails.
        const bool inside = texture != 0 && left >= 0 && top >= 0 && right <= width && bottom <= height;
        EXPECT_TRUE(inside) << name << " at " << left << "," << top << " " << w << "x" << h;
        bool drawn = false;
        if (inside) {
            // The lock is read-only; the scan stops at the first pixel whose top (alpha) byte is
            // nonzero.
            const uint32_t* pixels = hge->Texture_Lock(texture, true);
            for (int row = top; row < bottom && !drawn; ++row)
                for (int column = left; column < right && !drawn; ++column)
                    drawn = pixels[size_t(row) * size_t(width) + size_t(column)] >> 24 != 0;
            // Unlocked before the second expectation, so the texture is never left locked even
            // when the scan found nothing.
            hge->Texture_Unlock(texture);
        }
        EXPECT_TRUE(drawn) << name << " at " << left << "," << top << " is clear";
        // hgeCreate took a reference on the engine interface; Release gives it back.
        hge->Release();
    }
    void Expect_Drawn(const std::vector<const hgeSprite*>& sprites, const std::string& name)
    {
        // Each sprite is reported with its position in the list, such as "pairs 2" for the third,
        // since several share one name.
        for (size_t i = 0; i < sprites.size(); ++i) Expect_Drawn(*sprites[i], name + " " + std::to_string(i));
    }
};

TEST_F(Chapter_2_Art_Test, EverySpriteOfTheChaptersSubScenesCutsDrawnArt)
{
    // The art is checked straight after the chapter starts, without opening any sub-scene.
    Start(CHAPTER, 0);
    const Cls_Game& g = game();

    const Cls_Pairs_Memory& pairs = g.sub_scenes->pairs_memory;
    // Only the first piece's burst sprite is checked, alongside the scene's shared sprites.
    Expect_Drawn({pairs.Mg6_Background.get(), pairs.Mg6_Reward.get(), pairs.Mg6_Reward_Hover.get(),
                  pairs.Mg6_Cover.get(), pairs.Mg6_Pieces[0].Burst_Sprite.get()},
                 "pairs");
    for (const Cls_Mg6_Piece& piece : pairs.Mg6_Pieces)
        Expect_Drawn({piece.Open_Face.get(), piece.Closed_Face.get()}, "piece faces");
    // A positive emission rate shows the particle preset actually emits.
    EXPECT_GT(pairs.Mg6_Pieces[0].Burst->info.emission, 0);

    const Cls_Gear_Train& gears = g.sub_scenes->gear_train;
    Expect_Drawn({gears.Mg7_Background.get(), gears.Mg7_Reward.get(), gears.Mg7_Reward_Hover.get(),
                  gears.Mg7_Cover.get(), gears.Mg7_Driving_Wheel.get(), gears.Mg7_Output_Wheel.get()},
                 "gear train");
    // Gears are checked through their sprite by reference, one call per gear.
    for (const Cls_Mg7_Gear& gear : gears.Mg7_Gears) Expect_Drawn(*gear.Sprite, "gear");
    EXPECT_GT(gears.Mg7_Gears[0].Trail->info.emission, 0);

    const Cls_Vessels& vessels = g.sub_scenes->vessels;
    const Cls_Mg8_Button& button = vessels.Mg8_Buttons[0];
    // Only the first button's three states and the first vessel's liquid line are checked.
    Expect_Drawn({vessels.Mg8_Background.get(), vessels.Mg8_Vessel_Front.get(), vessels.Mg8_Needle.get(),
                  vessels.Mg8_Reward.get(), vessels.Mg8_Reward_Hover.get(), vessels.Mg8_Warning_Glow.get(),
                  button.Idle.get(), button.Disabled_Sprite.get(), button.Hover.get(),
                  vessels.Mg8_Vessels[0].Liquid_Line.get()},
                 "vessels");

    const Cls_Close_Up_9& close_up_9 = g.sub_scenes->close_up_9;
    Expect_Drawn({close_up_9.Cu9_Background.get(), close_up_9.Cu9_Reward.get(), close_up_9.Cu9_Reward_Hover.get()},
                 "close-up 9");

    const Cls_Flip_Tiles& tiles = g.sub_scenes->flip_tiles;
    Expect_Drawn({tiles.Mg10_Background.get(), tiles.Mg10_Reward.get(), tiles.Mg10_Reward_Hover.get(),
                  tiles.Mg10_Solved_Picture.get(), tiles.Mg10_Unsolved_Picture.get(), tiles.Mg10_Buttons[0].Hover.get(),
                  tiles.Mg10_Buttons[0].Pressed.get()},
                 "flip tiles");
    for (const Cls_Flip_Tile& tile : tiles.Mg10_Tiles)
        Expect_Drawn({tile.Goal_Face.get(), tile.Other_Face.get()}, "tile faces");
    // A copy, so stepping through frames leaves the game's own animation where it was.
    hgeAnimation flip = *tiles.Mg10_Tiles[0].Flip;
    for (int n = 0; n < 4; ++n) {
        flip.SetFrame(n);
        // An hgeAnimation is an hgeSprite, so after SetFrame the sprite overload checks that
        // frame's rectangle.
        Expect_Drawn(flip, "flip frame " + std::to_string(n));
    }
    // The sparkle emitter belongs to the whole board, not to a tile.
    EXPECT_GT(tiles.Mg10_Sparkle->info.emission, 0);

    const Cls_Close_Ups_11_12& close_ups = g.sub_scenes->close_ups_11_12;
    Expect_Drawn({close_ups.Cu11_Background.get(), close_ups.Cu11_Reward.get(), close_ups.Cu11_Reward_Hover.get(),
                  close_ups.Cu11_Pour.get(), close_ups.Cu12_Background.get(), close_ups.Cu12_Reward.get(),
                  close_ups.Cu12_Reward_Hover.get(), close_ups.Cu12_Cover.get()},
                 "close-ups 11 and 12");
    // Only close-up 12 has a particle preset to check.
    EXPECT_GT(close_ups.Cu12_Burst->info.emission, 0);

    const Cls_Swing& swing = g.sub_scenes->swing;
    Expect_Drawn({swing.Mg54_Background.get(), swing.Mg54_Cover.get(), swing.Mg54_Pointer.get(),
                  swing.Mg54_First_Half.get(), swing.Mg54_Second_Half.get(), swing.Mg54_Rider.get(),
                  swing.Mg54_Disc.get(), swing.Mg54_Reward.get(), swing.Mg54_Reward_Hover.get()},
                 "swing");
}

} // namespace
