// The hall's click task as a new player plays it once the second dialogue has closed: the ten items
// clicked one after the other, then the reward picked up from the bar, where it has landed by then, and
// dropped on its spot. The hall explores from the frame after the drop.
#pragma once

#include "engine/headless/headless.h"

// Each item is clicked at the centre of its click rectangle.
const Frame_Input Hall_Task_Items[] = {
    Click_At(502.5f, 94),    Click_At(418, 446), Click_At(814.5f, 361.5f), Click_At(546, 302.5f), Click_At(39, 275.5f),
    Click_At(83.5f, 420.5f), Click_At(552, 567), Click_At(20, 502.5f),     Click_At(151, 634),    Click_At(773, 535.5f),
};
const Frame_Input Hall_Task_Reward = Click_At(526, 733); // the bar's first slot
const Frame_Input Hall_Task_Drop = Click_At(945, 235);   // inside the drop zone (900, 160)-(990, 310)
const int HALL_TASK_ITEM_STEP = 2;                       // frames from one item click to the next
// Frames from the first item click: every icon has landed and the reward lies in the bar by the pick.
const int HALL_TASK_PICK = 200, HALL_TASK_DROP = 210;

// Scripts the task from first_frame on; returns the frame of the drop.
inline int Script_Hall_Click_Task(Headless_Engine& engine, int first_frame)
{
    int frame = first_frame;
    for (const Frame_Input& item : Hall_Task_Items) {
        engine.Script_Frame(frame, item);
        frame += HALL_TASK_ITEM_STEP;
    }
    engine.Script_Frame(first_frame + HALL_TASK_PICK, Hall_Task_Reward);
    engine.Script_Frame(first_frame + HALL_TASK_DROP, Hall_Task_Drop);
    return first_frame + HALL_TASK_DROP;
}
