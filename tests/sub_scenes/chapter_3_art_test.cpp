// The sample data set has a picture at every rectangle that the slingshot, the rings, the levers and
// close-ups 16, 19 and 20 cut, and the particle presets they read.
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

// A fixture that passes a sprite's cut, or a box of a texture, only if the box lies inside the
// texture and holds at least one pixel whose top eight bits are nonzero; a particle preset passes
// if its emission is positive.
class Chapter_3_Art_Test : public Sub_Scene_Test
{
protected:
    // The sprite's rectangle lies inside its texture and shows something.
    void Expect_Drawn(const hgeSprite& sprite, const std::string& name)
    {
        float x, y, w, h;
        // The rectangle comes back as floats and each value is truncated to int, so a cut at x
        // 10.7 is checked from column 10.
        sprite.GetTextureRect(&x, &y, &w, &h);
        Expect_Drawn(sprite.GetTexture(), Box{int(x), int(y), int(w), int(h)}, name);
    }

    // The bounds check is fatal, so the pixel scan below never reads past the locked buffer; the
    // end is exclusive, so a box whose x + w equals the width still passes.
    void Expect_Drawn(HTEXTURE texture, const Box& box, const std::string& name)
    {
        HGE* hge = game().hge;
        ASSERT_NE(texture, 0u) << name;
        const int width = hge->Texture_GetWidth(texture, true), height = hge->Texture_GetHeight(texture, true);
        ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= width && box.y + box.h <= height)
            << name << " at " << box.x << ", " << box.y << " size " << box.w << " x " << box.h << " in " << width
            << " x " << height;
        // The scan steps row by row and stops at the first pixel with a nonzero top byte; a box
        // that is transparent throughout fails as empty.
        const uint32_t* pixels = hge->Texture_Lock(texture, true);
        bool drawn = false;
        for (int row = box.y; row < box.y + box.h && !drawn; row++)
            for (int column = box.x; column < box.x + box.w && !drawn; column++)
                drawn = pixels[size_t(row) * size_t(width) + size_t(column)] >> 24 != 0;
        // The texture is unlocked whether or not a pixel was found, before the expectation is
        // reported.
        hge->Texture_Unlock(texture);
        EXPECT_TRUE(drawn) << name << " is empty";
    }

    static void Expect_Preset(const hgeParticleSystem& system, const std::string& name)
    {
        EXPECT_GT(system.info.emission, 0) << name;
    }
};

TEST_F(Chapter_3_Art_Test, EveryRectangleTheFirstHalfOfTheChaptersSubScenesCutShowsSomething)
{
    // Starts at chapter index 2, location 0. The blocks checked below are read from this game.
    Start(2, 0);
    const Cls_Chandelier& mg14 = game().sub_scenes->chandelier;
    // Of the candles, only the first one's flame sprite and flame preset are checked.
    for (const hgeSprite* sprite : {mg14.Mg14_Background.get(), mg14.Mg14_Reward.get(), mg14.Mg14_Reward_Hover.get(),
                                    mg14.Mg14_Lit_Chandelier.get(), mg14.Mg14_Dark_Chandelier.get(),
                                    mg14.Mg14_Lower_Part.get(), mg14.Mg14_Stone.get(), mg14.Mg14_Aiming_Cross.get(),
                                    mg14.Mg14_Dust_Sprite.get(), mg14.Mg14_Candles[0].Flame_Sprite.get()})
        Expect_Drawn(*sprite, "mini-game 14");
    // The slingshot's texture holds three frames side by side, each 120 by 190 at y 260: frame 0
    // starts at x 320, frame 1 at 440 and frame 2 at 560.
    for (int frame = 0; frame < 3; frame++)
        Expect_Drawn(mg14.Mg14_Slingshot->GetTexture(), {320 + 120 * frame, 260, 120, 190}, "slingshot");
    Expect_Preset(*mg14.Mg14_Candles[0].Flame, "flame");
    Expect_Preset(*mg14.Mg14_Dust[0], "dust");

    const Cls_Rings_And_Pieces& mg15 = game().sub_scenes->rings_and_pieces;
    for (const hgeSprite* sprite :
         {mg15.Mg15_Background.get(), mg15.Mg15_Board.get(), mg15.Mg15_Side_Picture.get(), mg15.Mg15_Hub.get(),
          mg15.Mg15_Reward.get(), mg15.Mg15_Reward_Hover.get(), mg15.Mg15_Burst_Sprite.get()})
        Expect_Drawn(*sprite, "mini-game 15");
    // Every ring is checked for both its sprite and its spark preset.
    for (const Cls_Turn_Ring& ring : mg15.Mg15_Rings) {
        Expect_Drawn(*ring.Sprite, "ring");
        Expect_Preset(*ring.Spark, "spark");
    }
    // Each drop piece carries four parts: its picture, its picture in the tray and two sparkle
    // presets, one for a miss and one for a placement.
    for (const Cls_Drop_Piece& piece : mg15.Mg15_Pieces) {
        Expect_Drawn(*piece.Piece_Sprite, "piece");
        Expect_Drawn(*piece.Tray_Sprite, "piece in its tray");
        Expect_Preset(*piece.Miss_Sparkle, "miss sparkle");
        Expect_Preset(*piece.Place_Sparkle, "place sparkle");
    }
    Expect_Preset(*mg15.Mg15_Burst, "alignment burst");

    const Cls_Levers& mg17 = game().sub_scenes->levers;
    for (const hgeSprite* sprite :
         {mg17.Mg17_Background.get(), mg17.Mg17_Counter_Panel.get(), mg17.Mg17_Counter_Panel_Solved.get(),
          mg17.Mg17_Reward.get(), mg17.Mg17_Reward_Hover.get()})
        Expect_Drawn(*sprite, "mini-game 17");
    // Each lever group's body is checked, and so is every state sprite of every lever in that
    // group.
    for (const Cls_Mg17_Group& group : mg17.Mg17_Groups) {
        Expect_Drawn(*group.Body, "lever group");
        for (const Cls_Mg17_Lever& lever : group.Levers)
            for (const auto& sprite : lever.State_Sprites) Expect_Drawn(*sprite, "lever");
    }

    const Cls_Close_Up_16& cu16 = game().sub_scenes->close_up_16;
    for (const hgeSprite* sprite : {cu16.Cu16_Background.get(), cu16.Cu16_Reward.get(), cu16.Cu16_Reward_Hover.get(),
                                    cu16.Cu16_Cover.get(), cu16.Cu16_Blade.get()})
        Expect_Drawn(*sprite, "close-up 16");
    // Close-ups 19 and 20 share one block; of 19's drops, only the first drop's sprite is checked.
    const Cls_Close_Ups_19_20& cu19_20 = game().sub_scenes->close_ups_19_20;
    for (const hgeSprite* sprite :
         {cu19_20.Cu19_Background.get(), cu19_20.Cu19_Reward.get(), cu19_20.Cu19_Reward_Hover.get(),
          cu19_20.Cu19_Cover.get(), cu19_20.Cu19_Can.get(), cu19_20.Cu19_Drops[0].Sprite.get()})
        Expect_Drawn(*sprite, "close-up 19");
    for (const hgeSprite* sprite :
         {cu19_20.Cu20_Background.get(), cu19_20.Cu20_Reward.get(), cu19_20.Cu20_Reward_Hover.get(),
          cu19_20.Cu20_Cover.get(), cu19_20.Cu20_Object.get()})
        Expect_Drawn(*sprite, "close-up 20");
}

} // namespace
