/*
 * Shared steps for the close-ups built on Cls_Close_Up_Base. Close_Up_Frame_Step advances the
 * game's sub-scene frame and tells the caller when its own script may run. Once that script has
 * set Script_Done, Close_Up_Reward_Step grants the reward when the object is taken.
 * Render_Close_Up_Object draws the object at the reward point, highlighted under the mouse.
 */
#include "sub_scenes/close_up_skeleton.h"

#include "game/game.h"

namespace {

// Half the side of the square reward box, given as both its half width and its half height.
const float REWARD_HALF_SIZE = 40;

} // namespace

bool Close_Up_Frame_Step(Cls_Game& game, Cls_Close_Up_Base& close_up, std::initializer_list<hgeSprite*> fading)
{
    game.Update_Sub_Scene_Frame();
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (!frame.open) {
        close_up.Background->SetColor(frame.alpha);
        for (hgeSprite* picture : fading)
            if (picture) picture->SetColor(frame.alpha);
    }
    return frame.result_fade == 1.0f && !frame.zooming;
}

void Close_Up_Reward_Step(Cls_Game& game, Cls_Close_Up_Base& close_up, const Close_Up_Reward& reward)
{
    if (!game.Update_Reward_Step(close_up.Reward_Box, close_up.Reward_X, close_up.Reward_Y, REWARD_HALF_SIZE,
                                 REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_FIRST))
        return;
    game.Earn_Quest_Piece(reward.quest_piece);
    game.Mark_Task_Line_Done(reward.task_line);
    game.Mark_Hotspot_Solved(game.location_index, reward.hotspot);
}

void Render_Close_Up_Object(const Cls_Game& game, const Cls_Close_Up_Base& close_up)
{
    if (!game.sub_scene_frame.open) return;
    close_up.Object->Render(close_up.Reward_X, close_up.Reward_Y);
    if (close_up.Script_Done && close_up.Reward_Box.TestPoint(game.mouse_x, game.mouse_y))
        close_up.Object_Highlight->Render(close_up.Reward_X, close_up.Reward_Y);
}
