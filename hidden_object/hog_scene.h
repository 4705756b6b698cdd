// The hidden-object scenes: a chapter holds at most two, each in a slot of the game object.
#pragma once

const int HOG_SLOT_COUNT = 2;
const int HOG_ROUND_COUNT = 2;
const int HOG_ROUND_ITEM_COUNT = 12;

struct Cls_Hog_Item
{
    bool found = false;
};

struct Cls_Hog_Scene
{
    Cls_Hog_Item items[HOG_ROUND_COUNT][HOG_ROUND_ITEM_COUNT];
};
