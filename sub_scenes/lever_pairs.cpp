// Sub-scene 60 of chapter 4: the sixteen levers with their lamps, the covers over the reward and the
// fire that breaks them, their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 60;
const float CENTRE_X = 512, CENTRE_Y = 384; // the screen's centre
const char* const FIRE_PRESET = "textures/mini24_fire.psi";
const float FIRE_CELL_X = 64;
const float FIRE_X = 720, FIRE_Y = 370;
// Each lever picture is 20 by 40, with its hot spot at its centre.
const float LEVER_W = 20, LEVER_H = 40, LEVER_HOT_X = 10, LEVER_HOT_Y = 20;
const uint32_t HOVER_TINT = 0x303000;
const E_Sound_Effect LEVER_SOUND = 41;
const E_Sound_Effect FIRE_SOUND = 108;

// Both pictures get the colour, so the tint shows whichever picture is drawn.
void Light(Cls_Mg60_Lever& lever, uint32_t colour)
{
    lever.Picture_On->SetColor(colour);
    lever.Picture_Off->SetColor(colour);
}

// The levers not yet paired light up under the mouse; a click turns the first of them on.
void Update_Lever_Clicks(Cls_Game& game)
{
    Cls_Lever_Pairs& block = game.sub_scenes->lever_pairs;
    // The tint is added to the frame's colour, so the hover shade fades along with the frame.
    const uint32_t lit = game.sub_scene_frame.alpha + HOVER_TINT;
    // On a click, only the lever that turned on is tinted; without a click, every lever under the
    // mouse is tinted. The colours were reset earlier in the same update, so the tint lasts one
    // frame.
    if (game.hge->Input_GetKey() == HGEK_LBUTTON) {
        const int lever = Mg60_Click(block, game.mouse_x, game.mouse_y);
        if (lever < 0) return;
        Light(block.Mg60_Levers[lever], lit);
        game.Play_Sound_Effect(LEVER_SOUND);
        return;
    }
    for (Cls_Mg60_Lever& lever : block.Mg60_Levers)
        if (Mg60_Lever_Under(lever, game.mouse_x, game.mouse_y)) Light(lever, lit);
}

} // namespace

void Cls_Game::Init_Sub_Scene_60()
{
    Cls_Lever_Pairs& block = sub_scenes->lever_pairs;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg60_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg60_Fire_Sprite = Make_Sub_Scene_Particle_Sprite(FIRE_CELL_X);
    // The particle system is given a raw pointer to the sprite. Mg60_Fire_Sprite is declared
    // before Mg60_Fire, so it is destroyed after it, and that member order must be kept.
    block.Mg60_Fire = std::make_unique<hgeParticleSystem>(FIRE_PRESET, block.Mg60_Fire_Sprite.get());
    block.Mg60_Cover_1 = Make_Sprite(atlas, 70, 0, 280, 370, 140, 185, 0);
    block.Mg60_Cover_2 = Make_Sprite(atlas, 350, 0, 270, 370, 135, 185, 0);
    block.Mg60_Reward = Make_Sprite(atlas, 80, 370, 180, 150, 90, 75);
    block.Mg60_Reward_Hover = Make_Sprite(atlas, 440, 370, 180, 150, 90, 75);
    for (int i = 0; i < MG60_LEVER_COUNT; ++i) {
        Cls_Mg60_Lever& lever = block.Mg60_Levers[i];
        // Each column has its own pair of lever pictures.
        const float column_x = i < MG60_COLUMN_SIZE ? 0 : 2 * LEVER_W;
        lever.Picture_On = Make_Sprite(atlas, column_x, 450, LEVER_W, LEVER_H, LEVER_HOT_X, LEVER_HOT_Y, 0);
        lever.Picture_Off = Make_Sprite(atlas, column_x + LEVER_W, 450, LEVER_W, LEVER_H, LEVER_HOT_X, LEVER_HOT_Y, 0);
        lever.Lamp = Make_Sprite(atlas, 0, 370, 80, 80, 40, 40, 0);
    }
    Mg60_Preset(block);
}

void Cls_Game::Update_Sub_Scene_60()
{
    Cls_Lever_Pairs& block = sub_scenes->lever_pairs;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg60_Finished)) block.Mg60_Skip = true;
    Update_Sub_Scene_Frame();
    // Sets every colour back to the frame's colour on each update, which also clears the previous
    // frame's hover tint.
    for (hgeSprite* sprite : {block.Mg60_Background.get(), block.Mg60_Cover_1.get(), block.Mg60_Cover_2.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg60_Lever& lever : block.Mg60_Levers) {
        Light(lever, frame.alpha);
        lever.Lamp->SetColor(frame.alpha);
    }
    if (block.Mg60_Finished && !frame.solved) {
        // The fire keeps burning during the solve transition. On the update that marks the frame
        // solved, Stop(false) lets the live particles die out instead of removing them.
        Update_Solved_Transition_Of(NUMBER, block.Mg60_Finished, block.Mg60_Solve_Timer);
        if (frame.solved) block.Mg60_Fire->Stop(false);
    }
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg60_Reward_Box, float(block.Mg60_Reward_X), float(block.Mg60_Reward_Y));
        return;
    }
    if (block.Mg60_Finished) return;
    // This check comes before the skip. Mg60_Skip_All_On only turns the levers on, and the fire
    // and the finish follow on the next update, as they do for a played finish.
    if (Mg60_All_On(block)) {
        block.Mg60_Fire->FireAt(FIRE_X, FIRE_Y);
        Play_Sound_Effect(FIRE_SOUND);
        block.Mg60_Finished = true;
    } else if (block.Mg60_Skip) {
        Mg60_Skip_All_On(block);
    } else {
        Update_Lever_Clicks(*this);
    }
}

void Cls_Game::Render_Sub_Scene_60()
{
    Cls_Lever_Pairs& block = sub_scenes->lever_pairs;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg60_Background->Render(CENTRE_X, CENTRE_Y);
        // The covers disappear on the same update that starts the fire.
        if (!block.Mg60_Finished) {
            block.Mg60_Cover_1->Render(float(block.Mg60_Cover_1_X), float(block.Mg60_Cover_1_Y));
            block.Mg60_Cover_2->Render(float(block.Mg60_Cover_2_X), float(block.Mg60_Cover_2_Y));
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (Cls_Mg60_Lever& lever : block.Mg60_Levers) {
            if (!lever.On) {
                lever.Picture_Off->Render(float(lever.Pos_X), float(lever.Pos_Y));
                continue;
            }
            lever.Picture_On->Render(float(lever.Pos_X), float(lever.Pos_Y));
            lever.Lamp->Render(float(lever.Lamp_X), float(lever.Lamp_Y));
        }
        // The reward shows from the finish on; the fire burns only while the frame is open.
        if (frame.open) {
            const float reward_x = float(block.Mg60_Reward_X), reward_y = float(block.Mg60_Reward_Y);
            if (block.Mg60_Finished) block.Mg60_Reward->Render(reward_x, reward_y);
            if (frame.solved && block.Mg60_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg60_Reward_Hover->Render(reward_x, reward_y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
            // The fire is advanced here, with the frame's delta time, so it moves only while the
            // open frame draws it.
            block.Mg60_Fire->Render();
            block.Mg60_Fire->Update(game_globals.frame_delta_time);
        }
    }
    if (!block.Mg60_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
