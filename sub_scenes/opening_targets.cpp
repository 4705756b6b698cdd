// Sub-scene 34 of chapter 6: the seven loose parts, their targets on the mechanism, their trails and
// bursts, and their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Number of this sub-scene, used for its layout record, the skip and reward helpers and the frame
// passes.
const int NUMBER = 34;
// Each part has its own trail and burst systems built from these two presets.
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
const char* const BURST_PRESET = "textures/mini21_par.psi";
const float PARTICLE_CELL_X = 32;
const float RESULT_X = 247, RESULT_Y = 272;
const uint32_t HOVER_LIGHT = 0x505050;
const E_Sound_Effect LANDING_SOUND = 150;

// A picture of the part table, clear until the frame fades it in.
std::unique_ptr<hgeSprite> Part_Picture(HTEXTURE atlas, int x, int y, int w, int h, float hot_x, float hot_y)
{
    // The integer atlas rectangle is converted to floats, and the hot spot is passed through
    // unchanged.
    return Make_Sprite(atlas, float(x), float(y), float(w), float(h), hot_x, hot_y, 0);
}

// Sounds and particles of what the scan did to part i.
void Play_Part_Event(Cls_Game& game, Cls_Mg34_Part& part, E_Mg34_Event event)
{
    switch (event) {
    case MG34_LANDED:
        game.Play_Sound_Effect(LANDING_SOUND);
        // A player's drop lands the part where it was clicked, so the burst fires at the mouse.
        part.Burst->FireAt(game.mouse_x, game.mouse_y);
        break;
    case MG34_SENT_BACK: part.Trail->FireAt(game.mouse_x, game.mouse_y); break;
    case MG34_MOVED: part.Trail->MoveTo(part.X, part.Y, false); break;
    // The part has flown back to its rest point, so the trail is stopped without a burst or sound.
    case MG34_BACK_AT_REST: part.Trail->Stop(false); break;
    case MG34_LANDED_FROM_SKIP:
        // A part sent home by the skip lands away from the mouse, so its burst fires at the part's
        // own point.
        part.Burst->FireAt(part.X, part.Y);
        game.Play_Sound_Effect(LANDING_SOUND);
        part.Trail->Stop(false);
        break;
    case MG34_NOTHING:
    case MG34_PICKED_UP: break;
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_34()
{
    Cls_Opening_Targets& block = sub_scenes->opening_targets;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg34_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    // The reward and its hover picture share size and hot spot, so the hover image overlays the
    // reward exactly.
    block.Mg34_Reward = Make_Sprite(atlas, 194, 520, 70, 110, 35, 55);
    block.Mg34_Reward_Hover = Make_Sprite(atlas, 264, 520, 70, 110, 35, 55);
    block.Mg34_Picture = Make_Sprite(atlas, 330, 460, 230, 210, 115, 105);
    for (int i = 0; i < MG34_PART_COUNT; ++i) {
        const Cls_Mg34_Part_Param& param = Mg34_Part_Params[i];
        Cls_Mg34_Part& part = block.Mg34_Parts[i];
        part.Loose_Picture = Part_Picture(atlas, param.Loose_X, param.Loose_Y, param.Loose_W, param.Loose_H,
                                          param.Loose_Hot_X, param.Loose_Hot_Y);
        part.Fitted_Picture = Part_Picture(atlas, param.Fitted_X, param.Fitted_Y, param.Fitted_W, param.Fitted_H,
                                           param.Fitted_Hot_X, param.Fitted_Hot_Y);
        // The trail and burst sprites are written back into the part through the out parameter;
        // the part owns both systems and sprites.
        part.Trail = Make_Sub_Scene_Particles(TRAIL_PRESET, PARTICLE_CELL_X, part.Trail_Sprite);
        part.Burst = Make_Sub_Scene_Particles(BURST_PRESET, PARTICLE_CELL_X, part.Burst_Sprite);
    }
    // Runs after all pictures and systems exist, and sets every part's open flag, rest state and
    // rectangles.
    Mg34_Preset(block);
}

void Cls_Game::Update_Sub_Scene_34()
{
    Cls_Opening_Targets& block = sub_scenes->opening_targets;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg34_Finished)) {
        // The mouse point is passed to Mg34_Skip_Send_All. The trails of the parts now flying are
        // fired at Rest_X, Rest_Y, the point Carried passes to the helpers as the start of a
        // flight.
        Mg34_Skip_Send_All(block, mouse_x, mouse_y);
        for (Cls_Mg34_Part& part : block.Mg34_Parts)
            if (part.Flying) part.Trail->FireAt(part.Rest_X, part.Rest_Y);
    }
    Update_Sub_Scene_Frame();
    block.Mg34_Background->SetColor(frame.alpha);
    block.Mg34_Picture->SetColor(frame.alpha);
    for (Cls_Mg34_Part& part : block.Mg34_Parts) {
        part.Loose_Picture->SetColor(frame.alpha);
        part.Fitted_Picture->SetColor(frame.alpha);
    }
    float no_solve_timer = 0; // solved on the update after the finish: no delay to count
    // Called before Mg34_Finished is refreshed below, so the transition sees the finish from the
    // previous update.
    Update_Solved_Transition_Of(NUMBER, block.Mg34_Finished, no_solve_timer);
    if (!block.Mg34_Finished) block.Mg34_Finished = Mg34_All_Placed(block);
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg34_Reward_Box, block.Mg34_Reward_X, block.Mg34_Reward_Y);
    E_Mg34_Event events[MG34_PART_COUNT];
    // The scan fills one event for every part in index order. The sounds and particles are played
    // afterwards, in the same order.
    Mg34_Scan_Parts(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON, Current_Motion_Frame(), events);
    for (int i = 0; i < MG34_PART_COUNT; ++i) Play_Part_Event(*this, block.Mg34_Parts[i], events[i]);
}

void Cls_Game::Render_Sub_Scene_34()
{
    Cls_Opening_Targets& block = sub_scenes->opening_targets;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    if (frame.open || frame.alpha != 0) {
        // The background's hot spot is its centre, so it is centred on 512, 384.
        block.Mg34_Background->Render(512, 384);
        // The result and the reward lie under the parts.
        if (frame.solved) block.Mg34_Picture->Render(RESULT_X, RESULT_Y);
        if (frame.solved && frame.open) {
            block.Mg34_Reward->Render(block.Mg34_Reward_X, block.Mg34_Reward_Y);
            if (block.Mg34_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg34_Reward_Hover->Render(block.Mg34_Reward_X, block.Mg34_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        for (Cls_Mg34_Part& part : block.Mg34_Parts) {
            if (!part.At_Rest) continue;
            // The lit colour is written on top of frame.alpha; the next update sets it back to
            // frame.alpha.
            if (part.Pick_Rect.TestPoint(mouse_x, mouse_y)) part.Loose_Picture->SetColor(frame.alpha + HOVER_LIGHT);
            part.Loose_Picture->Render(part.Rest_X, part.Rest_Y);
        }
        // Resting parts are drawn under the border. Placed parts, trails, flying and carried parts
        // and bursts are all drawn after it, so they appear over it.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (Cls_Mg34_Part& part : block.Mg34_Parts)
            if (part.Placed) part.Fitted_Picture->Render(part.Target_X, part.Target_Y);
        for (Cls_Mg34_Part& part : block.Mg34_Parts) {
            part.Trail->Update(dt);
            part.Trail->Render();
        }
        for (Cls_Mg34_Part& part : block.Mg34_Parts)
            if (part.Flying) part.Fitted_Picture->Render(part.X, part.Y);
        for (Cls_Mg34_Part& part : block.Mg34_Parts)
            if (part.Carried) part.Fitted_Picture->Render(mouse_x, mouse_y);
        for (Cls_Mg34_Part& part : block.Mg34_Parts) {
            part.Burst->Update(dt);
            part.Burst->Render();
        }
    }
    // The help pass is drawn until every part is placed, whether or not the frame is open.
    if (!block.Mg34_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
