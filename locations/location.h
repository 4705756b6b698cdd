// One location of the chapter.
#pragma once

// The most locations a chapter has.
const int MAX_LOCATION_COUNT = 5;

struct Cls_Location
{
    int stage_index = 0; // the current entry of the stage script
};
