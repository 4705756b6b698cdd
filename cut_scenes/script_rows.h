// Shorthands that let the script tables read like rows: a row is written in the order of its
// struct, and these add what only some rows have.
#pragma once

#include <cstdint>

#include "cut_scenes/cut_scene_setup.h"
#include "engine_helpers/hgeAnimation.h"

// Longer than any step, so that nothing slides away unless a step says otherwise.
const float SLIDE_TIME = 38.5f;

// Where every plane and its overlay are drawn, and the frame of a full-width picture between the
// letterbox bars.
const Cut_Rect PICTURE_RECT = {0, 0, 1024, 530};
const Cut_Point PICTURE_HOT_SPOT = {512, 265};
const Cut_Point PICTURE_CENTRE = {512, 384};

// A still picture of the band between the bars, on the slot.
inline Cut_Layer_Row Still_Layer(int slot)
{
    return Cut_Layer_Row{slot, PICTURE_RECT, PICTURE_HOT_SPOT, PICTURE_CENTRE, PICTURE_CENTRE, 0};
}

inline Cut_Layer_Row Zoomed(Cut_Layer_Row layer, float target_scale, float shrink_rate = 15)
{
    layer.zoomed = true;
    layer.target_scale = target_scale;
    layer.shrink_rate = shrink_rate;
    return layer;
}

inline Cut_Layer_Row Slides_Right(Cut_Layer_Row layer)
{
    layer.slides_right = true;
    return layer;
}

inline Cut_Figure_Row With(Cut_Figure_Row figure, unsigned flags)
{
    figure.flags |= flags;
    return figure;
}

inline Cut_Figure_Row Sways(Cut_Figure_Row figure, float limit, float rate = 10)
{
    figure.flags |= FIGURE_SWAYS;
    figure.sway_limit = limit;
    figure.sway_rate = rate;
    return figure;
}

// Drawn with its own scale (figures behind the last layer are).
inline Cut_Figure_Row Drawn_At(Cut_Figure_Row figure, float scale)
{
    figure.scale = scale;
    return figure;
}

inline Cut_Figure_Row Tween(Cut_Figure_Row figure, float from, float to, float rate)
{
    figure.tween_scale = from;
    figure.tween_target = to;
    figure.tween_rate = rate;
    return figure;
}

// Fades in to half strength only; without a fade-in it keeps the colour.
inline Cut_Figure_Row Half(Cut_Figure_Row figure, uint32_t colour = 0xFF000000)
{
    figure.flags |= FIGURE_HALF;
    figure.colour = colour;
    return figure;
}

// An animation whose first frame is the figure's rect, started playing.
inline Cut_Figure_Row Animated(Cut_Figure_Row figure, int frames, float fps, int mode)
{
    figure.flags |= FIGURE_ANIMATED;
    figure.animation = {frames, fps, mode};
    return figure;
}

inline Cut_Plane_Row Plane(int slot, float delay, float life)
{
    return Cut_Plane_Row{slot, delay, life};
}

inline Cut_Plane_Row With_Overlay(Cut_Plane_Row plane, Cut_Rect rect, Cut_Point hot_spot, Cut_Point at)
{
    plane.overlay = {true, rect, hot_spot, at};
    return plane;
}

inline Cut_Plane_Row Flickers(Cut_Plane_Row plane)
{
    plane.flickers = true;
    return plane;
}

inline Cut_Plane_Row With_Swing(Cut_Plane_Row plane, int slot, Cut_Rect rect, Cut_Point hot_spot, Cut_Point at,
                                float rate, float angle, float limit, bool forward = false)
{
    plane.swing = {true, slot, rect, hot_spot, at, rate, angle, limit, forward};
    return plane;
}
