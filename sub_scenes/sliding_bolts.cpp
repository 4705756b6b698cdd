// Mini-game 73 of chapter 8: six crossing bricks slide along their tracks until four locking slots are
// clear; then the reward slides out to the right from under its cover.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Indices into the game's texture table; the atlas supplies the bricks, the reward, its hover
// image and the cover.
const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29;
const char* const SLIDE_PRESET = "textures/mini39_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const uint32_t PARTICLE_COLOUR = 0xFF500050;
const uint32_t HOVER_TINT = 0x3000; // green under colour-add blending
// The cover is drawn at this fixed x and at the reward's y, so the reward moving right from
// MG73_REWARD_START_X comes out from under it.
const float COVER_X = 600;
const E_Sound_Effect CLICK_SOUND = 42;
const int REWARD_PIECE = 3; // the first collection's fourth piece
const int REWARD_TASK_LINE = 4;
const int REWARD_HOTSPOT = 0;
const int NUMBER = 73;

} // namespace

// Sprites and particle systems are made once here; Mg73_Preset then sets every brick's slot, point
// and hit rect and the reward's start, so the puzzle state can be reset without rebuilding
// sprites.
void Cls_Game::Init_Sub_Scene_73()
{
    Cls_Sliding_Bolts& block = sub_scenes->sliding_bolts;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg73_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        const Cls_Mg73_Brick_Param& param = Mg73_Brick_Params[i];
        Cls_Mg73_Brick& brick = block.Mg73_Bricks[i];
        brick.Sprite =
            Make_Centred_Sprite(atlas, param.source_x, param.source_y, param.source_width, param.source_height, 0);
        brick.Particle_Sprite = Make_Particle_Sprite(textures[TEXTURE_PARTICLES], 32, 64, PARTICLE_COLOUR);
        // The system is handed the raw pointer held by Particle_Sprite, so that sprite has to live
        // as long as Particles; both belong to the same brick.
        brick.Particles = std::make_unique<hgeParticleSystem>(SLIDE_PRESET, brick.Particle_Sprite.get());
    }
    block.Mg73_Reward = Make_Sprite(atlas, 170, 240, 190, 90, 95, 45);
    block.Mg73_Reward_Hover = Make_Sprite(atlas, 170, 60, 190, 90, 95, 45);
    block.Mg73_Cover = Make_Sprite(atlas, 170, 150, 190, 90, 95, 45, 0);
    Mg73_Preset(block);
}

void Cls_Game::Update_Sub_Scene_73()
{
    Cls_Sliding_Bolts& block = sub_scenes->sliding_bolts;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg73_Puzzle_Solved)) block.Mg73_Skip = true;
    Update_Sub_Scene_Frame();
    // Colours go back to the plain frame alpha on every update, which clears the hover tint added
    // below on the update before, so a tint lasts one frame.
    block.Mg73_Background->SetColor(frame.alpha);
    block.Mg73_Cover->SetColor(frame.alpha);
    for (Cls_Mg73_Brick& brick : block.Mg73_Bricks) brick.Sprite->SetColor(frame.alpha);

    // The reward slides out over several updates and frame.solved waits for Mg73_Reveal_Step to
    // report arrival; until then the code below still runs, where Mg73_Puzzle_Step returns
    // MG73_NONE unless a skip is pending and Mg73_Lit lights nothing.
    if (block.Mg73_Puzzle_Solved && !frame.solved && Mg73_Reveal_Step(block, game_globals.frame_delta_time))
        frame.solved = true;
    if (frame.solved) {
        // The click is tested against the box of the frame before: the first frame of the result state
        // still tests the box the reward had under its cover.
        if (Update_Reward_Step(block.Mg73_Reward_Box, block.Mg73_Reward_X, block.Mg73_Reward_Y, MG73_REWARD_HALF_SIZE,
                               MG73_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
            // Reached when Update_Reward_Step returns true; the piece, the task line and the
            // hotspot are recorded together.
            Earn_Quest_Piece(REWARD_PIECE);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // Every brick under the mouse is lit up to the one a click acts on.
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        if (!Mg73_Lit(block, i, mouse_x, mouse_y)) continue;
        block.Mg73_Bricks[i].Sprite->SetColor(frame.alpha + HOVER_TINT);
        // Mg73_Puzzle_Step acts on the first brick in index order whose hit rect holds the mouse,
        // so on a click the tint stops at that same brick.
        if (click) break;
    }
    // Read before the step: Slide_Step sets Mg73_Moving_Brick to -1 when a slide ends, so
    // MG73_SLIDE_ENDED needs the index from before the call.
    const int moving = block.Mg73_Moving_Brick;
    switch (Mg73_Puzzle_Step(block, mouse_x, mouse_y, click, Current_Motion_Frame())) {
    case MG73_MOVED: {
        const Cls_Mg73_Brick& brick = block.Mg73_Bricks[moving];
        brick.Particles->MoveTo(brick.Current_Point.x, brick.Current_Point.y, false);
        break;
    }
    case MG73_SLIDE_ENDED: {
        const Cls_Mg73_Brick& brick = block.Mg73_Bricks[moving];
        brick.Particles->MoveTo(brick.Current_Point.x, brick.Current_Point.y, false);
        // Stop(false) ends the emission but lets particles already in flight finish.
        brick.Particles->Stop(false);
        break;
    }
    case MG73_BLOCKED: Play_Sound_Effect(CLICK_SOUND); break;
    case MG73_SLIDE_STARTED:
        Play_Sound_Effect(CLICK_SOUND);
        // Here the index is read after the step, since Start_Slide has just set it; the effect
        // starts at the slide's rounded start point.
        block.Mg73_Bricks[block.Mg73_Moving_Brick].Particles->FireAt(float(block.Mg73_Slide_Start_X),
                                                                     float(block.Mg73_Slide_Start_Y));
        break;
    // MG73_SOLVED only sets Mg73_Puzzle_Solved; the reward starts moving at the next update's
    // reveal test.
    case MG73_NONE:
    case MG73_SKIPPED:
    case MG73_SOLVED: break;
    }
}

void Cls_Game::Render_Sub_Scene_73()
{
    Cls_Sliding_Bolts& block = sub_scenes->sliding_bolts;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawing goes on while the frame fades out after closing, as long as its alpha is not yet 0.
    if (frame.open || frame.alpha != 0) {
        block.Mg73_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        // Once solved the border pass gets 0 instead of the scene number.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        if (frame.open) {
            // The reward lies under the cover until it slides out.
            block.Mg73_Reward->Render(block.Mg73_Reward_X, block.Mg73_Reward_Y);
            if (frame.solved && block.Mg73_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg73_Reward_Hover->Render(block.Mg73_Reward_X, block.Mg73_Reward_Y);
            // Drawn after the reward so the part of the reward still under the cover stays hidden.
            block.Mg73_Cover->Render(COVER_X, block.Mg73_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        // With the factor 1.15 set in Mg73_Preset, a 0.02 s frame advances the particles by 0.023
        // s.
        const float effect_time = game_globals.frame_delta_time * block.Mg73_Particle_Time_Factor;
        for (Cls_Mg73_Brick& brick : block.Mg73_Bricks) {
            brick.Sprite->Render(brick.Current_Point.x, brick.Current_Point.y);
            // The particle systems are advanced here, in the render pass, so the effects move only
            // while the scene is drawn.
            brick.Particles->Update(effect_time);
            brick.Particles->Render();
        }
    }
    // The help pass is drawn until the puzzle is solved, outside the open-or-fading test.
    if (!block.Mg73_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
