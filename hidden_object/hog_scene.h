// The hidden-object scenes: a chapter holds at most two, each in a slot of the game object.
#pragma once

const int HOG_SLOT_COUNT = 2;

struct Cls_Hog_Scene
{
};
