// The sub-scenes of chapters 7 and 8 in a running game on the sample chapters: where each one's hotspot
// is, what its reward gives, opening one by a click on its hotspot and taking its reward.
#pragma once

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

const int CHAPTER_7_INDEX = 6, CHAPTER_8_INDEX = 7;

struct Chapters_7_8_Sub_Scene
{
    int number;
    int chapter, location, hotspot; // indexes from 0
    int quest_piece;                // counted over both collections
    int task_line;
};

const Chapters_7_8_Sub_Scene chapters_7_8_sub_scenes[] = {
    {39, 6, 1, 0, 1, 2}, {72, 6, 1, 3, 8, 2}, {40, 6, 2, 0, 2, 3}, {41, 6, 3, 1, 10, 4}, {42, 6, 0, 0, 0, 1},
    {44, 6, 0, 1, 7, 1}, {75, 6, 2, 2, 9, 3}, {43, 6, 3, 0, 3, 4}, {65, 7, 0, 0, 7, 1},  {66, 7, 1, 0, 8, 2},
    {64, 7, 2, 0, 2, 3}, {74, 7, 2, 1, 9, 3}, {73, 7, 3, 0, 3, 4}, {67, 7, 3, 1, 10, 4},
};

inline const Chapters_7_8_Sub_Scene& Chapters_7_8_Sub_Scene_Of(int number)
{
    for (const Chapters_7_8_Sub_Scene& sub_scene : chapters_7_8_sub_scenes)
        if (sub_scene.number == number) return sub_scene;
    ADD_FAILURE() << "no sub-scene " << number << " in chapters 7 and 8";
    return chapters_7_8_sub_scenes[0];
}

class Chapters_7_8_Test : public Sub_Scene_Test
{
protected:
    // Starts the sub-scene's chapter in its location and opens it by a click on its hotspot.
    void Open_From_Hotspot(int number)
    {
        const Chapters_7_8_Sub_Scene& sub_scene = Chapters_7_8_Sub_Scene_Of(number);
        Start(sub_scene.chapter, sub_scene.location);
        Click_Hotspot(number);
    }

    // Some locations greet the player with a dialogue box, which holds the hotspots' clicks: clicks on
    // its continue button close it.
    void Close_Dialogue()
    {
        const Cls_Dialogue_Box& box = game().locations[game().location_index].dialogue_box;
        for (int n = 0; box.shown; n++) {
            ASSERT_LT(n, 10) << "the dialogue box does not close";
            Click(512, 658);
            Frame();
        }
    }

    // In the running chapter, at the sub-scene's location: a click on the centre of its hotspot, which
    // names it, opens it; then the opening's frame runs.
    void Click_Hotspot(int number)
    {
        const Chapters_7_8_Sub_Scene& sub_scene = Chapters_7_8_Sub_Scene_Of(number);
        ASSERT_EQ(game().location_index, sub_scene.location);
        Close_Dialogue();
        const Sub_Scene_Opening opening =
            Sub_Scene_Opening_At(sub_scene.chapter, sub_scene.location, sub_scene.hotspot);
        ASSERT_EQ(opening.number, number);
        // In play the chapter's progress makes the hotspot available; here the test does.
        Cls_Hotspot& hotspot = game().locations[sub_scene.location].hotspots[sub_scene.hotspot];
        hotspot.available = true;
        Click(hotspot.x, hotspot.y);
        Frame();
        ASSERT_EQ(game().sub_scene, number);
        ASSERT_TRUE(frame().open);
        Frame();
    }

    // A close-up: frames until its zoom has ended at full scale.
    void Wait_For_Zoom()
    {
        for (int n = 0; frame().zooming || frame().result_fade != 1.0f; n++) {
            ASSERT_LT(n, 500) << "the zoom never ends";
            Frame();
        }
    }

    // A mini-game: a click away from the board closes its help page.
    void Close_Help()
    {
        Click(900, 700);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    // A click on the skip button, offered at once.
    void Click_Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Click(512, 686);
        Frame();
    }

    // Once the reward can be taken: waits out the celebration, clicks the reward at (x, y), which takes
    // the click, and checks that the sub-scene's quest piece was earned, its task line completed with
    // sound 3 and its hotspot marked; then the frame fades out to number 0.
    void Take_Reward_And_Check(int number, float x, float y)
    {
        const Chapters_7_8_Sub_Scene& sub_scene = Chapters_7_8_Sub_Scene_Of(number);
        ASSERT_TRUE(frame().solved) << number;
        ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done; }, 1000), 0) << number;
        const int task_sounds = Plays("task_recived");
        Click(x, y);
        EXPECT_TRUE(Sub_Scene_Step()) << number << ": the reward takes the click";
        EXPECT_FALSE(frame().open) << number;
        EXPECT_EQ(Plays("task_recived"), task_sounds + 1) << number;
        EXPECT_TRUE(Quest_Piece_Obtained(sub_scene.quest_piece)) << number;
        const Cls_Task_Line& line = game().task_panel.lines[sub_scene.task_line];
        EXPECT_TRUE(line.done && line.sweeping) << number;
        const Cls_Hotspot& hotspot = game().locations[sub_scene.location].hotspots[sub_scene.hotspot];
        EXPECT_TRUE(hotspot.solved && hotspot.opened && !hotspot.available) << number;
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0) << number;
    }

    Cls_Close_Up_Base& Close_Up(int number)
    {
        switch (number) {
        case 42: return game().sub_scenes->close_up_42;
        case 43: return game().sub_scenes->close_up_43;
        case 44: return game().sub_scenes->close_up_44;
        case 65: return game().sub_scenes->close_up_65;
        case 66: return game().sub_scenes->close_up_66;
        default: return game().sub_scenes->close_up_67;
        }
    }

    // Runs a close-up's script to its end as a player would: the clicks it needs, or frames.
    void Play_Close_Up_Script(int number)
    {
        Cls_Close_Up_Base& close_up = Close_Up(number);
        if (number == 42) Click(470, 340);
        if (number == 65) Click(600, 430);
        if (number == 43) {
            Cls_Close_Up_43& block = game().sub_scenes->close_up_43;
            for (int piece = 0; piece < CU43_PIECE_COUNT; piece++) {
                Click(500, 650);
                ASSERT_GT(Frames_Until([&] { return block.Cu43_Current != piece; }, 200), 0) << piece;
            }
        }
        for (int n = 0; !close_up.Script_Done; n++) {
            ASSERT_LT(n, 300) << number;
            Frame();
        }
    }

    bool Quest_Piece_Obtained(int k)
    {
        const Cls_Quest_Collection& pieces = game().quest_collections;
        return k < QUEST_PIECE_SLOTS ? pieces.first_pieces[k].obtained
                                     : pieces.second_pieces[k - QUEST_PIECE_SLOTS].obtained;
    }
};
