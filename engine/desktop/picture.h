// Where the game's fixed-size picture sits in a window or drawable area: scaled
// to fit, centred, with black bars on the sides that are left over.
#pragma once

struct Picture_Rect
{
    int x = 0, y = 0; // top left, in the area's pixels, from the area's top left
    int width = 0, height = 0;
};

// The largest picture_width x picture_height rectangle of the same shape that fits the area, centred.
Picture_Rect Fit_Picture(int area_width, int area_height, int picture_width, int picture_height);

// A point of the area into the picture's own pixels, held inside the picture
// (a point over a bar lands on the picture's nearest edge).
void Area_To_Picture(const Picture_Rect& rect, int picture_width, int picture_height, float area_x, float area_y,
                     float* picture_x, float* picture_y);
// A point of the picture into the area's pixels.
void Picture_To_Area(const Picture_Rect& rect, int picture_width, int picture_height, float picture_x, float picture_y,
                     float* area_x, float* area_y);
