// What the tests of chapter 2's sub-scenes share: the seam with the reward's marks and the waits of the
// frame.
#pragma once

#include "sub_scenes/swing.h"
#include "tests/sub_scenes/sub_scene_seam.h"

class Chapter_2_Test : public Sub_Scene_Test
{
protected:
    static const int CHAPTER = 1;

    void TearDown() override
    {
        mg54_seed_source = Mg54_Clock_Seconds;
        Sub_Scene_Test::TearDown();
    }

    // Quest-collection records 0 to 6 are the first collection's pieces, 7 to 13 the second's.
    bool Earned(int record) const
    {
        const Cls_Quest_Collection& collections = game().quest_collections;
        return record < QUEST_PIECE_SLOTS ? collections.first_pieces[record].obtained
                                          : collections.second_pieces[record - QUEST_PIECE_SLOTS].obtained;
    }
    // Solved, no longer available and done, as a reward step leaves its hotspot.
    bool Marked(int location, int hotspot) const
    {
        const Cls_Hotspot& marked = game().locations[location].hotspots[hotspot];
        return marked.solved && !marked.available && marked.opened;
    }
    int Marked_Count() const
    {
        int count = 0;
        for (int l = 0; l < game().location_count; ++l)
            for (int h = 0; h < game().locations[l].hotspot_count; ++h) count += Marked(l, h);
        return count;
    }
    bool Line_Done(int line) const { return game().task_panel.lines[line].done; }

    // Opens the mini-game as its hotspot's click does and runs the rest of that click's frame, in which
    // the click is taken.
    bool Opened(int number)
    {
        if (!Open(number)) return false;
        Frame();
        return true;
    }
    // Updates of the game without drawing until done() holds; the updates run, or -1.
    template <typename Done> int Updates_Until(Done done, int limit = 3000)
    {
        for (int n = 1; n <= limit; ++n) {
            Updates(1);
            if (done()) return n;
        }
        return -1;
    }
    // Frames until the reward step waits for its click with the celebration over.
    int Frames_Until_Reward_Waits()
    {
        return Frames_Until(
            [&] { return frame().solved && game_globals.celebration_done && celebration().timer <= 0; });
    }
    // A click at (x, y) in the next frame, and that frame.
    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }
    // Charges the skip bar at once and clicks the skip button.
    void Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Click_Frame(512, 384 + 302);
    }
};
