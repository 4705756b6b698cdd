// Where the picture sits in a window or on a full screen, and how the mouse maps into it.
#include "engine/desktop/picture.h"

#include <gtest/gtest.h>

namespace {

TEST(Fit_Picture, ScalesToFitCentredBetweenBars)
{
    struct Case
    {
        int area_width, area_height;
        int x, y, width, height;
    };
    const Case cases[] = {
        {1024, 768, 0, 0, 1024, 768},     // the window: no bars
        {1920, 1080, 240, 0, 1440, 1080}, // wide display: bars left and right
        {1280, 1024, 0, 32, 1280, 960},   // tall display: bars above and below
        {800, 600, 0, 0, 800, 600},       // smaller, same shape
        {1366, 768, 171, 0, 1024, 768},   // odd leftover: the extra pixel on the right
        {0, 768, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Picture_Rect rect = Fit_Picture(c.area_width, c.area_height, 1024, 768);
        EXPECT_EQ(rect.x, c.x) << c.area_width << "x" << c.area_height;
        EXPECT_EQ(rect.y, c.y) << c.area_width << "x" << c.area_height;
        EXPECT_EQ(rect.width, c.width) << c.area_width << "x" << c.area_height;
        EXPECT_EQ(rect.height, c.height) << c.area_width << "x" << c.area_height;
    }
}

TEST(Area_To_Picture, MapsTheLetterboxedMouseIntoThePictureAndHoldsItThere)
{
    Picture_Rect rect = Fit_Picture(1920, 1080, 1024, 768);
    struct Case
    {
        float area_x, area_y, x, y;
    };
    const Case cases[] = {
        {240, 0, 0, 0},        {960, 540, 512, 384},     {1680, 1080, 1024, 768},
        {1005, 270, 544, 192}, {100, 500, 0, 355.5556f}, {1900, -5, 1024, 0},
    };
    for (const Case& c : cases) {
        float x = -1, y = -1;
        Area_To_Picture(rect, 1024, 768, c.area_x, c.area_y, &x, &y);
        EXPECT_NEAR(x, c.x, 1e-3) << c.area_x << "," << c.area_y;
        EXPECT_NEAR(y, c.y, 1e-3) << c.area_x << "," << c.area_y;
        if (c.area_x < 240 || c.area_x > 1680 || c.area_y < 0) continue;
        float back_x = -1, back_y = -1;
        Picture_To_Area(rect, 1024, 768, x, y, &back_x, &back_y);
        EXPECT_NEAR(back_x, c.area_x, 1e-3);
        EXPECT_NEAR(back_y, c.area_y, 1e-3);
    }

    float x = -1, y = -1;
    Area_To_Picture(Fit_Picture(1024, 768, 1024, 768), 1024, 768, 37, 411, &x, &y);
    EXPECT_EQ(x, 37) << "the window maps one to one";
    EXPECT_EQ(y, 411);
}

} // namespace
