// What the tests of the mini-games that no chapter builds (45 to 49) share: the chapter they open in
// and a written location whose hotspots, objects and uses their rewards name.
#pragma once

#include <string>

#include "tests/sub_scenes/sub_scene_seam.h"

// Sample chapter 8 (chapter index 7) leaves the pictures of 45 and 49 to the test seam and holds those
// that 46, 47 and 48 draw.
const int UNBUILT_CHAPTER = 7;
const int UNBUILT_LOCATION = 2;

// A location whose hotspots 0 to 3 name uses of its two objects: object 0 with uses 0 to 3, object 1
// with uses 0 to 6; use 3 of object 0 and use 6 of object 1 (the rewards of 48 and 47) and the uses
// that hotspots 0 and 2 name are held back for their hotspots. Its script has two stages: the
// exploration, then the way out.
const std::string HAND_OVER_LOCATION = "<sc>25<kms>2 <xm0>300<ym0>300<ksm0>4<xm1>700<ym1>300<ksm1>7"
                                       "<ins1_0>1<ios1_0>0<ins3_0>1<ios3_0>0<ins5_1>1<ios5_1>2<ins6_1>1<ios6_1>2"
                                       "<kob>4<i0ob0>0<i1ob0>1<i0ob1>0<i1ob1>2<i0ob2>1<i1ob2>5<i0ob3>1<i1ob3>0<end>";
// A location with no hotspots, objects or uses and a single stage.
const std::string BARE_LOCATION = "<sc>2<end>";

const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_BUTTON_X = 892, CLOSE_BUTTON_Y = 102;

class Unbuilt_Mini_Game_Test : public Sub_Scene_Test
{
protected:
    // Builds and opens the mini-game, and runs the opening's frame.
    void Open_Here(int number)
    {
        ASSERT_TRUE(Set_Up_And_Open(number)) << number;
        Frame();
    }

    // A click at (x, y) and its frame.
    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }

    // Offers the skip at once and takes it.
    void Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Frame();
        Click_Frame(SKIP_X, SKIP_Y);
    }

    // Frames until the celebration has ended; false when it did not within its four seconds and a bit.
    bool Celebrate()
    {
        return Frames_Until([] { return game_globals.celebration_done; }, 450) > 0;
    }
};
