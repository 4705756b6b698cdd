// Scene flyers and glints, and the chapter-5 effects, which nothing fills, so they never change
// or draw anything.
#pragma once

struct Cls_Scene_Flyers
{
};

struct Cls_Scene_Glints
{
};

struct Cls_Lvl9_Effects
{
};
// Where the chapter-5 effects would draw: among the location's late overlays, and just below and just
// above the hint button and the diary icon.
enum E_Lvl9_Layer
{
    LVL9_LAYER_BELOW_BUTTONS = 0,
    LVL9_LAYER_SCENE = 1,
    LVL9_LAYER_ABOVE_BUTTONS = 2,
};
