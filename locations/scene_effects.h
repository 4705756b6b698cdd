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
