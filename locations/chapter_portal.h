// The portal that ends the chapter.
#pragma once

struct Cls_Chapter_Portal
{
    bool shown = false; // the portal is on the scene
};
