#include <gtest/gtest.h>

#include "sub_scenes/close_ups_11_12.h"

namespace {

// Whatever the update's length, the pour reaches exactly full width once, with its sound, and then
// narrows back to 0, which ends the script.
TEST(Close_Ups_11_12_Rules, ThePourSoundsOnceAtFullWidthAndEndsNarrowedToNothing)
{
    struct Case
    {
        float delta_time;
        int widening, narrowing; // updates of each half, the sounding one and the ending one included
    };
    for (const Case& c : {Case{0.01f, 101, 201}, Case{0.25f, 5, 9}, Case{0.4f, 4, 6}}) {
        SCOPED_TRACE(c.delta_time);
        Cls_Close_Ups_11_12 block;
        Cu11_Preset(block);
        int updates = 0, sounds = 0, sounding_update = 0;
        while (!block.Cu11_Script_Done && updates < 1000) {
            ++updates;
            if (Cu11_Script_Step(block, c.delta_time)) {
                ++sounds;
                sounding_update = updates;
                EXPECT_EQ(block.Cu11_Pour_Width, 1.0f);
            }
            EXPECT_LE(block.Cu11_Pour_Width, 1.0f + c.delta_time);
        }
        EXPECT_EQ(sounds, 1);
        EXPECT_NEAR(sounding_update, c.widening, 1);
        EXPECT_NEAR(updates - sounding_update, c.narrowing, 1);
        EXPECT_EQ(block.Cu11_Pour_Width, 0.0f);
    }
}

TEST(Close_Ups_11_12_Rules, TheCoverFadesThreeAlphaUnitsPerUpdateAndIsGoneAfter84)
{
    Cls_Close_Ups_11_12 block;
    Cu12_Preset(block);
    uint32_t cover = 0xFF000000;
    EXPECT_TRUE(Cu12_Script_Step(block, cover)) << "the first update fires the burst";
    EXPECT_EQ(cover, 0xFC000000u);
    int updates = 1;
    while (!block.Cu12_Script_Done && updates < 1000) {
        ++updates;
        EXPECT_FALSE(Cu12_Script_Step(block, cover));
        if (updates == 83) {
            EXPECT_EQ(cover, 0x06000000u);
        }
    }
    EXPECT_EQ(updates, 84);
    EXPECT_EQ(cover, 0u);
}

} // namespace
