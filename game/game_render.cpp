// One frame of a running chapter, drawn from the back to the front: the order of the steps is the
// only depth order.
#include "game/game.h"

namespace {

const uint32_t SKY = 0xFF6CDDF7;
const uint32_t BLACK = 0xFF000000;
const float POINTER_DX = 5, POINTER_DY = 15;

bool Fading(const Cls_Location& location)
{
    return location.fading_out || location.fading_in;
}

} // namespace

void Cls_Game::Render()
{
    if (Render_Cut_Scene()) return;
    const Cls_Location& location = locations[location_index];
    const int c = chapter_index, l = location_index;
    const bool rain = c == 1 && Has_Clouds();

    hge->Gfx_BeginScene();
    hge->Gfx_Clear(SKY);
    if (rain) Render_Rain(1);
    if (Has_Clouds()) Render_Clouds();
    if (c == 1 && l == 0) Render_Scroll_Layer_B();
    Render_Location_Objects(3);
    Render_Lvl9_Effects(1);
    Render_Location_Objects(0);
    Render_Location_Hotspots(0, 0);
    Render_Location_Hotspots(1, 0);
    const bool click_task = Current_Stage_Type() == STAGE_CLICK_TASK ||
                            (location.click_task_item_count > 0 && !location.click_task_panel.finished);
    if (click_task) Render_Click_Task(0);
    Render_Exit_Sparkles();
    if (rain) Render_Rain(0);
    if (c == 5) Render_Border_Effect(2);
    Render_Location_Hotspots(0, 1);
    Render_Location_Objects(2);
    Render_Dialogue_Box();
    const int type = Current_Stage_Type();
    const bool exploring = type == STAGE_EXPLORATION || type == STAGE_CLICK_TASK;
    if (!game_globals.dialogue_closed && exploring) Render_Message_Panel();
    Render_Task_Messages();
    Render_Options_Panel(0);
    Render_Location_Objects(4);
    if (click_task) Render_Click_Task(1);
    Render_Lvl9_Effects(0);
    Render_Hint_Button();
    Render_Diary(0);
    Render_Lvl9_Effects(2);
    Render_Location_Objects(1);
    Render_Location_Hotspots(0, 2);
    Render_Sub_Scene();
    Render_Quest_Collections();
    Render_Collectible_Pieces();
    Render_Inventory_Tooltips();
    Render_Options_Panel(1);
    if (((c == 0 && l == 0) || c == 1) && sub_scene == 0) Render_Tutorial_Pointers();
    Render_Chapter_Portal();
    if (Fading(location) || leave) hge->Gfx_RenderQuad(&location.fade_quad);
    Render_Diary(1);
    Render_Video_Stage();
    Render_Diary(2);
    Render_Cursor();
    if (!Fading(location) && exploring && sub_scene == 0) Render_Hint_Sparkles();
    if (save_and_leave) hge->Gfx_Clear(BLACK);
    hge->Gfx_EndScene();
    game_globals.dialogue_closed = false;
}

void Cls_Game::Render_Exit_Sparkles()
{
    Cls_Location_Exits& exits = locations[location_index].exits;
    const float dt = game_globals.frame_delta_time;
    for (int k = 0; k < exits.sparkle_count && k < EXIT_SPARKLE_COUNT; ++k) {
        for (Cls_Exit_Sparkle* sparkle : {&exits.zone_1_sparkles[k], &exits.zone_2_sparkles[k]}) {
            if (!sparkle->system) continue;
            sparkle->system->Update(dt);
            sparkle->system->Render();
        }
    }
}

// On the frame a video stage starts its video is not drawn, and that frame's click and the next
// frame's early click handlers are swallowed.
void Cls_Game::Render_Video_Stage()
{
    if (Current_Stage_Type() != STAGE_VIDEO) return;
    if (game_globals.interlude_timer == 0) game_globals.input_consumed = true;
    if (game_globals.input_consumed || !video_player) return;
    video_player->Update(hge->Timer_GetDelta(), !hge->System_GetState(HGE_HIDEMOUSE));
    video_player->Render();
}

void Cls_Game::Render_Cursor()
{
    const float dt = game_globals.frame_delta_time;
    if (cursor_animation) {
        if (over_interactive)
            cursor_animation->Update(dt);
        else
            cursor_animation->SetFrame(0);
    }
    if (over_exit && exit_arrow_cursor) exit_arrow_cursor->Update(dt);
    if (!hge->System_GetState(HGE_HIDEMOUSE)) {
        // The system's own pointer is visible: only a small marker beside it.
        if (pointer_sprite) {
            if (over_interactive) pointer_sprite->Render(mouse_x + POINTER_DX, mouse_y + POINTER_DY);
            if (over_exit) pointer_sprite->Render(mouse_x + POINTER_DX, mouse_y + POINTER_DY);
        }
    } else if (over_exit) {
        if (exit_arrow_cursor)
            exit_arrow_cursor->RenderEx(mouse_x, mouse_y, locations[location_index].exits.cursor_angle, 1, 0);
    } else if (cursor_animation) {
        cursor_animation->Render(mouse_x, mouse_y);
    }
    over_exit = false;
}
