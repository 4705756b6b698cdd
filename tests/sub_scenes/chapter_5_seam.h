// Chapter 5 of the sample data set played through the sub-scene seam: its sub-scenes opened by their
// hotspots, played by their solutions or skipped, and their rewards taken.
#pragma once

#include <vector>

#include "tests/sub_scenes/sub_scene_seam.h"

class Chapter_5_Test : public Sub_Scene_Test
{
protected:
    static const int CHAPTER_5 = 4;

    // The location and hotspot that open the sub-scene.
    static int Location_Of(int number);
    static int Hotspot_Of(int number);

    // Chapter 5 started in the location, its opening dialogue (the clock room's and the glasshouse's)
    // closed by a click on its button, so that its exploration begins.
    void Start_Location(int location);
    // Chapter 5 started in the sub-scene's location, and the sub-scene opened by its hotspot.
    void Start_And_Open(int number);
    // Opens the sub-scene of the current location's hotspot by a click on it, and runs that frame.
    void Open_Hotspot(int hotspot);

    void Click_Frame(float x, float y);
    // The skip bar filled and the skip button clicked.
    void Skip();
    // Frames until the celebration is over; then the click on the reward. True when it earned the
    // sub-scene's quest piece.
    bool Take_Reward(int number);
    // Frames until the frame has faded out, then a click that lets a quest piece hanging on the pointer
    // go into its panel.
    void Leave_Sub_Scene();

    // The solutions by clicks.
    void Click_Toggles(const std::vector<int>& toggles);
    // Wheels 0 to 3 clicked 1, 5, 7 and 9 times.
    void Set_Wheels();
    // The long hand grabbed at twelve, turned clockwise along a circle of radius 100 round the dial's
    // centre at 5 degrees a frame, and let go at the angle.
    void Turn_Dial(double degrees);
    // Each mosaic piece picked up and dropped on its place.
    void Set_Mosaic();
    // Each piece of sub-scene 53 that has a place picked up and dropped on it.
    void Set_Pieces();
    // A click with the tool at the point, and frames until its swing is over.
    void Strike(const Cls_Cu30_32_Tool& swing, float x, float y);
};

// A point of the circle of radius 100 round the dial's centre row, the angle clockwise from twelve.
hgeVector Dial_Point(double degrees);
