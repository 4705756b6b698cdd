// The hotspots of every chapter built from generated location files: their pictures, sparkles,
// emitter areas, hover pictures, tooltips and close-up flags, and the names the text file gives them.
#include <set>
#include <string>

#include "tests/panels/panels_test.h"
#include "tools/data_writers/particle_presets.h"

namespace {

// Builds every chapter from generated location files and checks what hotspot setup derives from
// each chapter's own tables: tooltips, close-up flags, sparkle emitter areas, hover pictures and
// names from the text file. One fixture method gives every location the same six-hotspot line, so
// any difference between hotspots comes from the tables alone. Totals are summed over all eight
// chapters and compared with fixed counts. Per-hotspot checks cover what is built whatever the
// tables say, and further tests inspect single rows: cut rectangles and hot spots, emitter bounds,
// hover placement, the preset's effect on sparkles and name lookup.
const int CHAPTER_COUNT = 8;
const int HOTSPOTS_PER_LOCATION = 6; // hotspot indexes 0 to 5 reach every row of the tables

class Hotspot_Setup_Test : public Panels_Test
{
protected:
    // Every location of the chapter with six hotspots; hotspot 0 cut from (0, 100), 40 x 50.
    std::unique_ptr<Cls_Game> Make_Hotspot_Chapter(int chapter)
    {
        // The same line serves every location, so each gets six hotspots; only hotspot 0 is given
        // a rectangle, zone insets and a cut origin.
        const std::string line = "<kob>" + std::to_string(HOTSPOTS_PER_LOCATION) +
                                 "<xnob0>300<ynob0>200<wnob0>40<hnob0>50<ytob0>100<xd1ob0>5<xd2ob0>6<yd1ob0>7"
                                 "<yd2ob0>8<end>";
        // One copy per location slot, so whatever number of locations the chapter has, each finds
        // this line.
        return Make_Chapter(chapter, std::vector<std::string>(MAX_LOCATION_COUNT, line));
    }

    // Only the top edge of the texture rectangle is returned; the tests tell the solved and
    // unsolved pictures apart by it.
    static float Cut_Y(const hgeSprite& sprite)
    {
        float x, y, w, h;
        sprite.GetTextureRect(&x, &y, &w, &h);
        return y;
    }
};

// Sums over every hotspot of every chapter, so a change in any one chapter's table shifts a total.
struct Hotspot_Totals
{
    int tooltips = 0, close_ups = 0, emitter_areas = 0, hover_pictures = 0;
};

TEST_F(Hotspot_Setup_Test, EveryChapterGetsItsTooltipsCloseUpsEmitterAreasAndHoverPictures)
{
    Hotspot_Totals totals;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        SCOPED_TRACE("chapter index " + std::to_string(c));
        auto game = Make_Hotspot_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            const Cls_Location& location = game->locations[l];
            ASSERT_EQ(location.hotspot_count, HOTSPOTS_PER_LOCATION);
            for (int h = 0; h < location.hotspot_count; ++h) {
                SCOPED_TRACE("location " + std::to_string(l) + " hotspot " + std::to_string(h));
                const Cls_Hotspot& hotspot = location.hotspots[h];
                // Each flag adds 0 or 1.
                totals.tooltips += hotspot.has_tooltip;
                totals.close_ups += hotspot.opens_close_up;
                totals.emitter_areas += hotspot.has_sparkles;
                EXPECT_EQ(bool(hotspot.hover_sprite), hotspot.has_tooltip);
                // A hover sprite counts as a picture only when it has a positive width, so the
                // previous check alone does not prove a picture was cut.
                if (hotspot.hover_sprite) totals.hover_pictures += hotspot.hover_sprite->GetWidth() > 0;
                EXPECT_TRUE(!hotspot.has_sparkles || hotspot.has_tooltip) << "an emitter hotspot shows its name";
                // This test writes no text file, so every name stays empty.
                EXPECT_EQ(hotspot.wide_name[0], u'\0');

                // Built whatever the tables say: both pictures, 25 stopped sparkles on one sprite,
                // ten hover stars; nothing available, solved or hovered.
                ASSERT_TRUE(hotspot.solved_sprite && hotspot.unsolved_sprite && hotspot.sparkle_sprite);
                for (const auto& sparkle : hotspot.sparkles) {
                    ASSERT_TRUE(sparkle);
                    // An age of -2 is the stopped state; nothing fires the sparkles until a
                    // hotspot is armed.
                    EXPECT_EQ(sparkle->GetAge(), -2.0f);
                    // The hotspots' own emission rate, not a preset's, as the preset test below
                    // confirms.
                    EXPECT_EQ(sparkle->info.emission, 2);
                }
                EXPECT_EQ(hotspot.hover_star_count, 10);
                // Slot 10 is empty, so only the first ten stars are built.
                EXPECT_TRUE(hotspot.hover_stars[9].star && !hotspot.hover_stars[10].star);
                EXPECT_FALSE(hotspot.available || hotspot.solved || hotspot.opened || hotspot.open_request);
                EXPECT_FALSE(hotspot.hovered);
                EXPECT_TRUE(hotspot.not_hovered);
                EXPECT_TRUE(hotspot.zone.IsClean()) << "the click zone waits for the hotspot's arming";
            }
        }
    }
    // Fixed totals taken from the chapters' tables; a change to any table row must update them.
    EXPECT_EQ(totals.close_ups, 23);
    EXPECT_EQ(totals.emitter_areas, 24);
    EXPECT_EQ(totals.hover_pictures, 3);
    EXPECT_EQ(totals.tooltips, 85);
}

TEST_F(Hotspot_Setup_Test, PicturesAreCutOneAboveTheOtherAndStarsSpreadOverTheClickZone)
{
    auto game = Make_Hotspot_Chapter(0);
    const Cls_Hotspot& hotspot = game->locations[0].hotspots[0];
    // The pictures are cut from y 100 with height 50, the solved one first and the unsolved one
    // directly below at 100 + 50 = 150.
    EXPECT_FLOAT_EQ(Cut_Y(*hotspot.solved_sprite), 100);
    EXPECT_FLOAT_EQ(Cut_Y(*hotspot.unsolved_sprite), 150);
    for (const hgeSprite* sprite : {hotspot.solved_sprite.get(), hotspot.unsolved_sprite.get()}) {
        float hot_x, hot_y;
        sprite->GetHotSpot(&hot_x, &hot_y);
        // The hot spot is the centre of the 40 x 50 picture: 40 / 2 = 20, 50 / 2 = 25.
        EXPECT_FLOAT_EQ(hot_x, 20);
        EXPECT_FLOAT_EQ(hot_y, 25);
        EXPECT_EQ(sprite->GetColor(), 0xFF000000);
        EXPECT_EQ(sprite->GetTexture(), game->textures[LOCATION_ATLAS_ENTRIES[0]]);
    }
    for (int i = 0; i < hotspot.hover_star_count; ++i) {
        // The hotspot spans 280..320 by 175..225 around (300, 200); the zone insets 5, 6, 7 and 8
        // narrow this to x 285..314 and y 182..217.
        EXPECT_GE(hotspot.hover_stars[i].x, 300 - 20 + 5);
        EXPECT_LE(hotspot.hover_stars[i].x, 300 + 20 - 6);
        EXPECT_GE(hotspot.hover_stars[i].y, 200 - 25 + 7);
        EXPECT_LE(hotspot.hover_stars[i].y, 200 + 25 - 8);
    }
}

TEST_F(Hotspot_Setup_Test, RowsOfTheTablesGiveAreasAndHoverPictures)
{
    {
        auto game = Make_Hotspot_Chapter(0);
        const Cls_Location& hall = game->locations[1];
        // Hotspots 1 and 2 of the second location take the same emitter area from the table.
        for (int h : {1, 2}) {
            const Cls_Hotspot& hotspot = hall.hotspots[h];
            EXPECT_TRUE(hotspot.has_sparkles) << h;
            EXPECT_FLOAT_EQ(hotspot.emitter_x, 260);
            EXPECT_FLOAT_EQ(hotspot.emitter_y, 310);
            EXPECT_FLOAT_EQ(hotspot.emitter_left, 210);
            EXPECT_FLOAT_EQ(hotspot.emitter_right, 300);
            EXPECT_FLOAT_EQ(hotspot.emitter_top, 260);
            EXPECT_FLOAT_EQ(hotspot.emitter_bottom, 330);
        }
        // Equal areas still get separate particle systems.
        EXPECT_NE(hall.hotspots[1].sparkles[0].get(), hall.hotspots[2].sparkles[0].get());
        EXPECT_FALSE(hall.hotspots[0].has_sparkles);
    }
    {
        auto game = Make_Hotspot_Chapter(1);
        const Cls_Hotspot& hotspot = game->locations[1].hotspots[1];
        EXPECT_TRUE(hotspot.has_tooltip && hotspot.opens_close_up);
        float x, y, w, h, hot_x, hot_y;
        hotspot.hover_sprite->GetTextureRect(&x, &y, &w, &h);
        hotspot.hover_sprite->GetHotSpot(&hot_x, &hot_y);
        // The hot spot is again half the cut size: 70 / 2 = 35, 90 / 2 = 45.
        EXPECT_EQ(std::vector<float>({x, y, w, h, hot_x, hot_y, hotspot.hover_x, hotspot.hover_y}),
                  std::vector<float>({340, 240, 70, 90, 35, 45, 605, 559}));
        EXPECT_EQ(hotspot.hover_sprite->GetTexture(), game->textures[TEXTURE_OBJ_AROUND]);
    }
    {
        auto game = Make_Hotspot_Chapter(7);
        const Cls_Location& first = game->locations[0];
        // In chapter index 7 the first location shows no names, yet hotspot 0 opens a close-up, so
        // the two flags are set independently.
        for (int h = 0; h < first.hotspot_count; ++h) EXPECT_FALSE(first.hotspots[h].has_tooltip) << h;
        EXPECT_TRUE(first.hotspots[0].opens_close_up);
    }
}

// With the preset present the sparkles are real systems, still stopped until a hotspot is armed.
TEST_F(Hotspot_Setup_Test, SparklesReadThePresetWithTheirOwnEmissionAndStayStopped)
{
    hgeParticleSystemInfo preset = Fountain_Preset();
    // The preset file is written before the chapter is built, so setup reads this lifetime, while
    // the emission is still set to 2.
    root.Write_File("textures/hog_par.psi", Particle_Preset_Bytes(preset));
    auto game = Make_Hotspot_Chapter(0);
    const Cls_Hotspot& hotspot = game->locations[1].hotspots[1];
    for (const auto& sparkle : hotspot.sparkles) {
        EXPECT_EQ(sparkle->info.emission, 2);
        EXPECT_EQ(sparkle->info.lifetime, preset.lifetime);
        EXPECT_EQ(sparkle->GetAge(), -2.0f);
    }
}

// The text file names the hotspots that show a name, the objects and their items, each with the line
// break of its entry; a hotspot without a tooltip keeps an empty name.
TEST_F(Hotspot_Setup_Test, TheTextFileNamesTooltipHotspotsObjectsAndItems)
{
    // Hotspot entry <0002> exists, yet hotspot 2 of the hall stays unnamed because it has no
    // tooltip.
    root.Write_File("data/ALL_TEXT.txt", "[ob]\n<0000>Trapdoor\n<0002>Nothing shown\n<0100>Shed\n"
                                         "[ma]\n<m000>Cupboard\n[su]\n<0001>Lamp\n");
    // The hall has three hotspots and one object; the second location has one hotspot.
    auto game = Make_Chapter(0, {"<kms>1 <ksm0>2<kob>3<end>", "<kob>1<end>"});
    const Cls_Location& hall = game->locations[0];
    // Each name keeps the line break that ends its entry.
    EXPECT_EQ(std::u16string(hall.hotspots[0].wide_name), u"Trapdoor\n");
    EXPECT_EQ(std::u16string(hall.hotspots[2].wide_name), u"");
    EXPECT_EQ(std::u16string(game->locations[1].hotspots[0].wide_name), u"Shed\n");
    EXPECT_EQ(std::u16string(hall.objects[0].wide_name), u"Cupboard\n");
    EXPECT_EQ(std::u16string(hall.objects[0].uses[1].wide_name), u"Lamp\n");
    EXPECT_EQ(std::u16string(hall.objects[0].uses[0].wide_name), u"");
}

} // namespace
