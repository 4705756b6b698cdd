// Mini-game 7 of chapter 2: the wheels and gears with their trails, carried with the mouse, the train
// run, and the reward sliding out from under its cover.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29;
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const float PARTICLE_SIZE = 32;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_SIZE = 40;
const float COVER_X = 527, COVER_Y = 402;
const float DRIVING_X = 316, DRIVING_Y = 206, OUTPUT_X = 724, OUTPUT_Y = 214;
const float FLYING_SPIN = 6; // radians per second
// This value is added to a hovered home gear's colour and raises each colour byte by 0x2F; the
// update resets gear colours to frame.alpha, so the tint does not build up across updates.
const uint32_t LIT = 0x2F2F2F;
const uint32_t REFUSED = 0x8F0000; // a peg that does not take the carried gear reddens it
const E_Sound_Effect SET_SOUND = 41, TURN_SOUND = 42;
const int REWARD_RECORD = 2; // the first collection's third piece
const int HOTSPOT = 1;

} // namespace

// Each gear owns its own trail sprite and particle system; Mg7_Preset then puts the gears, pegs
// and wheels in their starting state.
void Cls_Game::Init_Sub_Scene_7()
{
    Cls_Gear_Train& block = sub_scenes->gear_train;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg7_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg7_Reward = Make_Sprite(atlas, 320, 150, 150, 150, 75, 75);
    block.Mg7_Reward_Hover = Make_Sprite(atlas, 470, 150, 150, 150, 75, 75);
    block.Mg7_Cover = Make_Sprite(atlas, 320, 0, 150, 150, 75, 75);
    block.Mg7_Driving_Wheel = Make_Sprite(atlas, 220, 250, 70, 70, 35, 35, 0);
    block.Mg7_Output_Wheel = Make_Sprite(atlas, 150, 250, 70, 70, 35, 35, 0);
    for (int i = 0; i < MG7_GEAR_COUNT; i++) {
        const Cls_Mg7_Gear_Param& param = Mg7_Gear_Params[i];
        Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
        gear.Sprite = Make_Centred_Sprite(atlas, param.Source_X, param.Source_Y, param.Source_W, param.Source_H, 0);
        gear.Trail_Sprite = Make_Centred_Sprite(textures[TEXTURE_PARTICLES], 32, 64, PARTICLE_SIZE, PARTICLE_SIZE);
        gear.Trail_Sprite->SetBlendMode(PARTICLE_BLEND);
        gear.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, gear.Trail_Sprite.get());
    }
    Mg7_Preset(block);
}

void Cls_Game::Update_Sub_Scene_7()
{
    Cls_Gear_Train& block = sub_scenes->gear_train;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // Mg7_Skip restarts every gear not already on its correct peg as a flight from where that gear
    // is drawn, so each such trail fires at that start point.
    if (Update_Skip_Test(block.Mg7_Reward_Sliding)) {
        Mg7_Skip(block);
        for (Cls_Mg7_Gear& gear : block.Mg7_Gears)
            if (gear.Flying) gear.Trail->FireAt(gear.Rest_X, gear.Rest_Y);
    }
    // Once the reward has slid to 552, this stays true every update.
    if (Mg7_Reward_Slide_Step(block, dt)) frame.solved = true;
    // Runs before Mg7_Update_Train, so it sees the turning flags from the previous update: the
    // slide starts one update after the train completes and first moves in the update after that.
    Mg7_Train_Test(block);
    if (frame.solved && Update_Reward_Step(block.Mg7_Reward_Box, block.Mg7_Reward_X, block.Mg7_Reward_Y,
                                           REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    Update_Sub_Scene_Frame();
    for (hgeSprite* sprite : {block.Mg7_Background.get(), block.Mg7_Driving_Wheel.get(), block.Mg7_Output_Wheel.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg7_Gear& gear : block.Mg7_Gears) gear.Sprite->SetColor(frame.alpha);
    Mg7_Wrap_Wheel_Angles(block);
    // One turn sound plays for each gear that started turning in this update.
    for (int started = Mg7_Update_Train(block); started > 0; started--) Play_Sound_Effect(TURN_SOUND);

    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame motion = Current_Motion_Frame();
    // Gears go in index order, so a gear picked up, set, dropped or taken off earlier in the loop
    // has already changed Mg7_Holding for later gears in the same update.
    for (int i = 0; i < MG7_GEAR_COUNT; i++) {
        Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
        switch (Mg7_Update_Gear(block, i, mouse_x, mouse_y, click, motion)) {
        case MG7_SET: Play_Sound_Effect(SET_SOUND); break;
        case MG7_DROPPED: gear.Trail->FireAt(gear.Rest_X, gear.Rest_Y); break;
        case MG7_FLYING: gear.Trail->MoveTo(gear.X, gear.Y); break;
        case MG7_LANDED: gear.Trail->Stop(); break;
        default: break;
        }
    }
}

void Cls_Game::Render_Sub_Scene_7()
{
    Cls_Gear_Train& block = sub_scenes->gear_train;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    if (frame.open || frame.alpha != 0) {
        block.Mg7_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(block.Mg7_Reward_Sliding ? 0 : 7, FRAME_PASS_BORDER);
        // The cover is drawn over the reward at its start point; as the reward's y grows from 402
        // to 552 (150 px, 3 s at 50 px/s), the reward comes fully out from under the 150 px cover.
        if (frame.open && block.Mg7_Reward_Sliding) {
            block.Mg7_Reward->Render(block.Mg7_Reward_X, block.Mg7_Reward_Y);
            if (frame.solved && block.Mg7_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg7_Reward_Hover->Render(block.Mg7_Reward_X, block.Mg7_Reward_Y);
            block.Mg7_Cover->Render(COVER_X, COVER_Y);
        }
        // Angles advance here in Render by the frame delta, and Mg7_Wrap_Wheel_Angles in the
        // update keeps them in range; the output wheel turns only while the whole train runs.
        block.Mg7_Driving_Angle += block.Mg7_Driving_Spin * dt;
        block.Mg7_Driving_Wheel->RenderEx(DRIVING_X, DRIVING_Y, block.Mg7_Driving_Angle);
        if (block.Mg7_Train_Running) block.Mg7_Output_Angle += block.Mg7_Output_Spin * dt;
        block.Mg7_Output_Wheel->RenderEx(OUTPUT_X, OUTPUT_Y, block.Mg7_Output_Angle);

        // Home gears are drawn lowest, then placed gears, then flying gears, and the carried gear
        // goes on top.
        for (Cls_Mg7_Gear& gear : block.Mg7_Gears) {
            gear.Trail->Update(dt);
            gear.Trail->Render();
            gear.Sprite->SetBlendMode(BLEND_FADE);
            // A gear is lit only while nothing is held, since only then could a click pick it up.
            if (gear.At_Home && !block.Mg7_Holding && gear.Hit_Rect.TestPoint(mouse_x, mouse_y))
                gear.Sprite->SetColor(gear.Sprite->GetColor() + LIT);
            // Home gears are drawn without rotation.
            if (!gear.Flying && !gear.Carried && !gear.Placed) gear.Sprite->Render(gear.X, gear.Y);
        }
        for (Cls_Mg7_Gear& gear : block.Mg7_Gears) {
            if (!gear.Placed) continue;
            // Only turning gears advance; a placed gear that starts turning first gets an angle
            // from Mg7_Update_Train, derived from gear 0's.
            if (gear.Turning) gear.Angle += gear.Spin * dt;
            gear.Sprite->RenderEx(gear.X, gear.Y, gear.Angle);
        }
        for (Cls_Mg7_Gear& gear : block.Mg7_Gears) {
            if (!gear.Flying) continue;
            gear.Angle += FLYING_SPIN * dt;
            gear.Sprite->RenderEx(gear.X, gear.Y, gear.Angle);
        }
        for (int i = 0; i < MG7_GEAR_COUNT; i++) {
            Cls_Mg7_Gear& gear = block.Mg7_Gears[i];
            if (!gear.Carried) continue;
            // Every peg under the mouse that refuses this gear reddens it, whether or not that peg
            // is occupied.
            for (const Cls_Mg7_Peg& peg : block.Mg7_Pegs)
                if (!peg.Allowed[i] && peg.Hit_Rect.TestPoint(mouse_x, mouse_y))
                    gear.Sprite->SetColor(gear.Sprite->GetColor() + REFUSED);
            gear.Sprite->Render(gear.X, gear.Y);
        }
    }
    if (frame.open && frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
    if (!block.Mg7_Reward_Sliding) Render_Sub_Scene_Frame(7, FRAME_PASS_HELP);
}
