// Chapter 7's mini-games in a running game on the sample chapter 7: where each one's hotspot is, what
// its reward gives, opening one from its hotspot and taking its reward.
#pragma once

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

const int CHAPTER_7 = 6;

struct Chapter_7_Puzzle
{
    int number;
    int location, hotspot;
    int quest_piece; // counted over both collections
    int task_line;
    float reward_x, reward_y; // where the reward is taken once revealed
};

const Chapter_7_Puzzle chapter_7_puzzles[] = {
    {39, 1, 0, 1, 2, 810, 393},
    {72, 1, 3, 8, 2, 646, 554},
    {40, 2, 0, 2, 3, 509, 594},
    {41, 3, 1, 10, 4, 498, 395},
};

inline const Chapter_7_Puzzle& Chapter_7_Puzzle_Of(int number)
{
    for (const Chapter_7_Puzzle& puzzle : chapter_7_puzzles)
        if (puzzle.number == number) return puzzle;
    ADD_FAILURE() << "no mini-game " << number << " in chapter 7";
    return chapter_7_puzzles[0];
}

class Chapter_7_Test : public Sub_Scene_Test
{
protected:
    // Starts chapter 7 in the mini-game's location and clicks the middle of its hotspot, which names the
    // mini-game. Where the location's hotspots do not answer clicks yet, the mini-game is opened as that
    // click opens it. Then the opening's frame runs.
    void Open_From_Hotspot(int number)
    {
        const Chapter_7_Puzzle& puzzle = Chapter_7_Puzzle_Of(number);
        Start(CHAPTER_7, puzzle.location);
        Reopen_From_Hotspot(number);
    }

    // The same in the running chapter.
    void Reopen_From_Hotspot(int number)
    {
        const Chapter_7_Puzzle& puzzle = Chapter_7_Puzzle_Of(number);
        const Sub_Scene_Opening opening = Sub_Scene_Opening_At(CHAPTER_7, puzzle.location, puzzle.hotspot);
        ASSERT_EQ(opening.kind, OPENS_MINI_GAME);
        ASSERT_EQ(opening.number, number);
        Cls_Hotspot& hotspot = game().locations[puzzle.location].hotspots[puzzle.hotspot];
        // The sample chapter's objects make the hotspots available as they are played: the test gives the
        // hotspot what that play would.
        if (!hotspot.solved) hotspot.available = true;
        Click((hotspot.zone.x1 + hotspot.zone.x2) / 2, (hotspot.zone.y1 + hotspot.zone.y2) / 2);
        Frame();
        if (game().sub_scene != number) {
            ASSERT_TRUE(Open(number));
        }
        Frame();
        ASSERT_EQ(game().sub_scene, number);
        ASSERT_TRUE(frame().help_page);
    }

    // The same, and a click away from the puzzle closes the help page.
    void Open_And_Close_Help(int number)
    {
        Open_From_Hotspot(number);
        Click(900, 700);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    // Clicks at (x, y) in the next frame, then runs it.
    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }

    // A click on the skip button, offered at once.
    void Click_Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Click_Frame(512, 686);
    }

    // Once the result state has begun: waits out the celebration, clicks the reward, which takes the
    // click, and checks that exactly the mini-game's rewards were given; then the frame fades out to
    // number 0.
    void Take_Reward_And_Check(int number)
    {
        const Chapter_7_Puzzle& puzzle = Chapter_7_Puzzle_Of(number);
        ASSERT_TRUE(frame().solved) << number;
        ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done; }, 600), 0) << number;
        const int task_sounds = Plays("task_recived");
        Click(puzzle.reward_x, puzzle.reward_y);
        EXPECT_TRUE(Sub_Scene_Step()) << number << ": the reward takes the click";
        EXPECT_FALSE(frame().open) << number;
        EXPECT_EQ(Plays("task_recived"), task_sounds + 1) << number;
        for (int k = 0; k < 2 * QUEST_PIECE_SLOTS; k++) {
            const Cls_Quest_Collection& pieces = game().quest_collections;
            const bool obtained = k < QUEST_PIECE_SLOTS ? pieces.first_pieces[k].obtained
                                                        : pieces.second_pieces[k - QUEST_PIECE_SLOTS].obtained;
            EXPECT_EQ(obtained, k == puzzle.quest_piece) << number << ": quest piece " << k;
        }
        for (int t = 0; t < TASK_LINE_COUNT; t++) {
            const Cls_Task_Line& line = game().task_panel.lines[t];
            EXPECT_EQ(line.done, t == puzzle.task_line) << number << ": task line " << t;
            EXPECT_EQ(line.sweeping, t == puzzle.task_line) << number << ": task line " << t;
        }
        const Cls_Location& location = game().locations[puzzle.location];
        for (int h = 0; h < location.hotspot_count; h++) {
            const Cls_Hotspot& hotspot = location.hotspots[h];
            EXPECT_EQ(hotspot.solved, h == puzzle.hotspot) << number << ": hotspot " << h;
            EXPECT_EQ(hotspot.opened, h == puzzle.hotspot) << number << ": hotspot " << h;
            if (h == puzzle.hotspot) {
                EXPECT_FALSE(hotspot.available) << number;
            }
        }
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }), 0) << number;
        EXPECT_EQ(frame().alpha, 0u) << number;
    }
};
