/*
 * Fit_Picture computes the fitted rectangle, and the two converters read that same rectangle in
 * opposite directions; only the way into the picture clamps, to the picture's edges.
 */
#include "engine/desktop/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

Picture_Rect Fit_Picture(int area_width, int area_height, int picture_width, int picture_height)
{
    Picture_Rect rect;
    if (area_width <= 0 || area_height <= 0 || picture_width <= 0 || picture_height <= 0) return rect;
    // Compared in integers, so that an area of exactly the picture's shape has no bar at all.
    if (int64_t(area_width) * picture_height <= int64_t(area_height) * picture_width) {
        rect.width = area_width;
        rect.height = int(std::lrint(double(area_width) * picture_height / picture_width));
    } else {
        // Example: in a 1920x1080 area an 800x600 picture gives 1152000 > 864000, so height 1080,
        // width 1440, x 240, y 0.
        rect.height = area_height;
        rect.width = int(std::lrint(double(area_height) * picture_width / picture_height));
    }
    rect.x = (area_width - rect.width) / 2;
    rect.y = (area_height - rect.height) / 2;
    return rect;
}

void Area_To_Picture(const Picture_Rect& rect, int picture_width, int picture_height, float area_x, float area_y,
                     float* picture_x, float* picture_y)
{
    // An empty rectangle, as Fit_Picture returns for zero sizes, passes the point through
    // unchanged.
    if (rect.width <= 0 || rect.height <= 0) {
        *picture_x = area_x;
        *picture_y = area_y;
        return;
    }
    // With that rectangle, area x 960 gives (960 - 240) * 800 / 1440 = 400, and area x 100, over
    // the bar, gives 0.
    float x = (area_x - float(rect.x)) * float(picture_width) / float(rect.width);
    float y = (area_y - float(rect.y)) * float(picture_height) / float(rect.height);
    *picture_x = std::clamp(x, 0.0f, float(picture_width));
    *picture_y = std::clamp(y, 0.0f, float(picture_height));
}

void Picture_To_Area(const Picture_Rect& rect, int picture_width, int picture_height, float picture_x, float picture_y,
                     float* area_x, float* area_y)
{
    // Zero picture sizes would divide by zero.
    if (picture_width <= 0 || picture_height <= 0) {
        *area_x = picture_x;
        *area_y = picture_y;
        return;
    }
    *area_x = float(rect.x) + picture_x * float(rect.width) / float(picture_width);
    *area_y = float(rect.y) + picture_y * float(rect.height) / float(picture_height);
}
