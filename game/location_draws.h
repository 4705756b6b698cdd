// The points of the frame at which the current location draws elements of its own, back to front.
#pragma once

enum E_Location_Draw_Point
{
    DRAW_BEHIND_WEATHER,         // after the underlays
    DRAW_BEHIND_BACKGROUND,      // after the far weather
    DRAW_OVER_BACKGROUND,        // after the background
    DRAW_OVER_LOW_ANIMATIONS,    // after the low animations
    DRAW_OVER_PARTICLES,         // after the particle systems
    DRAW_OVER_STAGE_MESHES,      // after the stage meshes
    DRAW_BEFORE_OBJECTS,         // after the late overlays, before the objects' scene pass
    DRAW_OVER_OBJECTS,           // after the objects' scene pass
    DRAW_OVER_HOTSPOTS,          // after the hotspot pictures
    DRAW_OVER_MIDDLE_ANIMATIONS, // after the middle animations
    DRAW_OVER_OVERLAYS,          // after the main overlay pass
    DRAW_OVER_CLICK_TASK,        // after the click task's items in the scene
    DRAW_OVER_EXIT_SPARKLES,     // after the exit sparkles
    DRAW_OVER_WEATHER,           // after the near weather
    DRAW_BEFORE_PORTAL,          // after the panels, before the chapter portal
};
