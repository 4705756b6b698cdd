// What the steps shared by the sub-scenes of chapters 4 to 6 take from each of them: its pictures, its
// reward and what the reward grants, how it turns solved and the order of its update. The rows live in
// sub_scenes/sub_scene_table.cpp beside the close rule and the reward point of every number; the
// hotspot of each sub-scene is the one the opening tables (sub_scenes/sub_scene_openings.h) name, and
// its help page the frame's page of that mini-game.
#pragma once

// The reward box about the reward point.
enum E_Reward_Box_Shape
{
    REWARD_BOX_SQUARE, // 40 px to every side
    REWARD_BOX_WIDE,   // 90 px across, 70 px up and down
    REWARD_BOX_ROUND,  // a radius of 50: 50 px to every side
    REWARD_BOX_FIXED,  // (727, 332)-(881, 674), wherever the point is
};

// How a finished mini-game becomes solved.
enum E_Closing_Step
{
    CLOSING_OPENED_SOLVED, // a close-up: opened solved
    CLOSING_NEXT_UPDATE,   // solved by the first update that finds it finished
    CLOSING_DELAY,         // solved once the solve timer, counting from the finish, reaches the delay
    CLOSING_OWN_STEP,      // solved by a step of its own (a picture fading in, a part sliding)
};

// The order of a mini-game's update: 1 runs skip test, frame update, colours, solved transition, reward
// step and puzzle; 2 moves the solved transition and the reward step before the frame update; 3 only
// the solved transition. A close-up waits for its zoom, then runs its script or the reward step.
enum E_Update_Order
{
    UPDATE_ORDER_NONE = 0, // not a sub-scene of chapters 4 to 6
    UPDATE_ORDER_1 = 1,
    UPDATE_ORDER_2 = 2,
    UPDATE_ORDER_3 = 3,
    UPDATE_ORDER_CLOSE_UP,
};

struct Sub_Scene_Params
{
    int background_texture = 0;       // texture-table entry of the 800 x 600 picture
    int atlas_texture = 0;            // texture-table entry of the atlas
    float reward_x = 0, reward_y = 0; // the reward point at the start
    E_Reward_Box_Shape box = REWARD_BOX_SQUARE;
    int collection = 0, piece = 0; // the quest piece the reward earns: collection 1 or 2, piece from 0
    int task_line = 0;             // the task line the reward completes
    E_Closing_Step closing = CLOSING_OPENED_SOLVED;
    float closing_delay = 0; // seconds, with CLOSING_DELAY
    E_Update_Order order = UPDATE_ORDER_NONE;
    bool skip_waits_for_finish = true; // the skip button is withdrawn once the puzzle is finished

    bool Close_Up() const { return order == UPDATE_ORDER_CLOSE_UP; }
};

// The parameters of a sub-scene of chapters 4 to 6; null for any other number.
const Sub_Scene_Params* Find_Sub_Scene_Params(int number);
