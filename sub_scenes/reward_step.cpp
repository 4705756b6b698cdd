// The step that ends every sub-scene: the celebration runs about the reward, and a click on the
// reward takes it and closes the frame. Then the sub-scene's own reward flags and extras.
#include "game/game.h"

namespace {

const float CELEBRATION_UNUSED = 20.0f; // passed to the celebration by every reward step

} // namespace

bool Cls_Game::Update_Reward_Step(hgeRect& box, float x, float y, float half_width, float half_height, int layout,
                                  E_Reward_Box box_rule)
{
    const float x1 = x - half_width, y1 = y - half_height, x2 = x + half_width, y2 = y + half_height;
    if (box_rule == REWARD_BOX_FIRST) box.Set(x1, y1, x2, y2);
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON && box.TestPoint(mouse_x, mouse_y);
    // A click in the box cuts a running celebration short and takes the reward at once.
    if (click) completion_overlay.timer = 0;
    const bool celebrating = Update_Completion_Overlay(x1, y1, x2, y2, CELEBRATION_UNUSED, layout);
    // Only an open frame hands the reward over: a click in the box while it fades out takes nothing.
    const bool taken = !celebrating && click && sub_scene_frame.open;
    if (taken) {
        game_globals.input_consumed = true;
        sub_scene_frame.skip_button_rect.Set(0, 0, 0, 0);
        sub_scene_frame.open = false;
    }
    if (box_rule == REWARD_BOX_AFTER_TEST) box.Set(x1, y1, x2, y2);
    over_interactive = box.TestPoint(mouse_x, mouse_y);
    return taken;
}

// Quest-collection records 0 to 6 are the first collection's pieces, the next seven the second's.
void Cls_Game::Earn_Quest_Piece(int record)
{
    if (record >= 0 && record < QUEST_PIECE_SLOTS)
        quest_collections.first_pieces[record].obtained = true;
    else if (record >= QUEST_PIECE_SLOTS && record < 2 * QUEST_PIECE_SLOTS)
        quest_collections.second_pieces[record - QUEST_PIECE_SLOTS].obtained = true;
}

void Cls_Game::Mark_Hotspot_Solved(int location, int hotspot)
{
    if (!locations || location < 0 || location >= location_count) return;
    Cls_Location& place = locations[location];
    if (hotspot < 0 || hotspot >= place.hotspot_count) return;
    Cls_Hotspot& marked = place.hotspots[hotspot];
    marked.solved = true;
    marked.available = false;
    marked.opened = true;
}
