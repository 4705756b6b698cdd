// Mini-game 50 of chapter 1: branches taken out of the fireplace and carried back onto the stack,
// spinning and trailing sparkles as they fly, the three fires of the complete stack and the reward.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 44, ATLAS_TEXTURE = 49;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_SIZE = 40;
const int REWARD_RECORD = 8; // the second collection's second piece
const int TASK_LINE = 2;
const int OWN_HOTSPOT = 3;
const E_Sound_Effect BRANCH_SOUND = 14;

const float BRANCH_WIDTH = 150, BRANCH_HEIGHT = 100, STACK_SIZE = 300;
const int ATLAS_COLUMNS = 3;
const uint32_t TRAIL_COLOUR = 0xFFFF00FF;
// Added to the frame's alpha this brightens a hovered branch: an alpha of 0xFF000000 becomes
// 0xFF505050.
const uint32_t LIT_BRANCH = 0x505050;
// One point for each of the three fires lit when the stack is complete.
const float fire_points[MG50_FIRE_COUNT][2] = {{514, 380}, {430, 410}, {570, 410}};
const char* const FIRE_PRESET = "textures/mini24_fire.psi";
const char* const TRAIL_PRESET = "textures/mini39_par.psi";

const uint32_t OPAQUE = 0xFF000000;
const uint32_t FADE_STEP = 0x07000000;
// The reward's fade-in stops at this alpha and jumps to fully opaque.
const uint32_t FADE_FULL = 0xF8000000;
const float FULL_TURN = 360, PI = 3.1415927f;

// The drawing rotation of an angle in degrees, counter-clockwise positive.
float Rotation(float degrees)
{
    // Example: 90 degrees gives (360 − 90) / 180 · π = 1.5π; 0 gives 2π, a full turn.
    return (FULL_TURN - degrees) / (FULL_TURN / 2) * PI;
}

void Render_Trail(Cls_Mg50_Branch& branch, float delta_time)
{
    // Trails advance inside the render, by the time they are given there.
    branch.Trail->Update(delta_time);
    branch.Trail->Render();
}

} // namespace

void Cls_Game::Init_Sub_Scene_50()
{
    Cls_Fireplace& block = sub_scenes->fireplace;
    // All three fires draw with the same sparkle sprite, while each branch gets a trail sprite and
    // system of its own.
    const HTEXTURE atlas = textures[ATLAS_TEXTURE], particles = textures[TEXTURE_PARTICLES];
    block.Mg50_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg50_Sparkle_Sprite = Make_Particle_Sprite(particles, 64, 64);
    for (auto& fire : block.Mg50_Fires)
        fire = std::make_unique<hgeParticleSystem>(FIRE_PRESET, block.Mg50_Sparkle_Sprite.get());
    for (int i = 0; i < MG50_BRANCH_COUNT; i++) {
        Cls_Mg50_Branch& branch = block.Mg50_Branches[i];
        // Branches are cut from a three-column atlas: branch 4 sits in column 1, row 1, so its
        // sprite starts at 150, 100 and its stack picture at 300, 600.
        const float column = float(i % ATLAS_COLUMNS), row = float(i / ATLAS_COLUMNS);
        branch.Sprite =
            Make_Centred_Sprite(atlas, BRANCH_WIDTH * column, BRANCH_HEIGHT * row, BRANCH_WIDTH, BRANCH_HEIGHT, 0);
        branch.Stack_Picture =
            Make_Centred_Sprite(atlas, STACK_SIZE * column, STACK_SIZE * row + STACK_SIZE, STACK_SIZE, STACK_SIZE, 0);
        branch.Trail_Sprite = Make_Particle_Sprite(particles, 32, 64, TRAIL_COLOUR);
        branch.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, branch.Trail_Sprite.get());
    }
    block.Mg50_Reward = Make_Centred_Sprite(atlas, 450, 80, 220, 220, 0);
    block.Mg50_Reward_Hover = Make_Centred_Sprite(atlas, 670, 80, 220, 220);
    // The preset runs after every sprite exists.
    Mg50_Preset(block);
}

void Cls_Game::Update_Sub_Scene_50()
{
    Cls_Fireplace& block = sub_scenes->fireplace;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg50_Won)) block.Mg50_Skip = true;
    Update_Sub_Scene_Frame();

    // Every branch colour is reset to the frame's alpha each update, so a hover highlight lasts
    // only the frame that sets it.
    block.Mg50_Background->SetColor(frame.alpha);
    for (Cls_Mg50_Branch& branch : block.Mg50_Branches) {
        branch.Sprite->SetColor(frame.alpha);
        branch.Stack_Picture->SetColor(frame.alpha);
    }

    if (frame.solved) {
        // Once solved only the reward step runs; when it reports the reward taken, the quest
        // piece, task line and hotspot are recorded.
        if (Update_Reward_Step(block.Mg50_Reward_Box, float(block.Mg50_Reward_X), float(block.Mg50_Reward_Y),
                               REWARD_HALF_SIZE, REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(TASK_LINE);
            Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
        }
        return;
    }
    if (block.Mg50_Won) {
        // From a clear colour each frame adds 0x07 to the alpha: the 36th step gives 0xFC, past
        // 0xF8, so the reward turns opaque and the frame is marked solved, after which the early
        // return above keeps this from running again.
        const uint32_t colour = block.Mg50_Reward->GetColor() + FADE_STEP;
        block.Mg50_Reward->SetColor(colour >= FADE_FULL ? OPAQUE : colour);
        if (colour >= FADE_FULL) frame.solved = true;
    }
    if (block.Mg50_Skip) {
        // The skip finishes the stack by itself and bypasses flights and clicks.
        Mg50_Complete_Skip(block);
        return;
    }
    if (block.Mg50_Flight) {
        int b;
        // The step reports in b which branch flies; its trail follows it while it flies and is
        // stopped when it lands.
        const E_Mg50_Flight flight = Mg50_Flight_Step(block, Current_Motion_Frame(), b);
        if (flight == MG50_NO_FLIGHT) return;
        Cls_Mg50_Branch& flying = block.Mg50_Branches[b];
        if (flight == MG50_FLYING)
            flying.Trail->MoveTo(flying.X, flying.Y);
        else
            flying.Trail->Stop();
        return;
    }
    if (Mg50_Stack_Complete_Test(block)) {
        // The skip button goes with the win, so that no dead button stays lit under the mouse.
        frame.skip_button_rect.Set(0, 0, 0, 0);
        // Once the stack is complete the fires start at their points and clicks are no longer
        // handled.
        for (int k = 0; k < MG50_FIRE_COUNT; k++) block.Mg50_Fires[k]->FireAt(fire_points[k][0], fire_points[k][1]);
        return;
    }
    for (int i = 0; i < MG50_BRANCH_COUNT; i++)
        if (Mg50_Branch_Lit(block, i, mouse_x, mouse_y))
            block.Mg50_Branches[i].Sprite->SetColor(frame.alpha + LIT_BRANCH);
    const Cls_Mg50_Click click = Mg50_Click_Step(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON);
    // One sound plays per sound the click step counts.
    for (int n = 0; n < click.Sounds; n++) Play_Sound_Effect(BRANCH_SOUND);
    if (click.Flight_Branch >= 0) {
        Cls_Mg50_Branch& branch = block.Mg50_Branches[click.Flight_Branch];
        // A new flight starts the branch's trail where the flight begins.
        branch.Trail->FireAt(float(branch.Start_X), float(branch.Start_Y));
    }
}

void Cls_Game::Render_Sub_Scene_50()
{
    Cls_Fireplace& block = sub_scenes->fireplace;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // Trails run at a scaled time, the fires at the plain frame time.
    const float trail_dt = block.Mg50_Sparkle_Time_Factor * dt;
    // Drawing goes on while the frame fades out after closing.
    if (frame.open || frame.alpha != 0) {
        block.Mg50_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : 50, FRAME_PASS_BORDER);
        const auto flying = [&](int b) { return block.Mg50_Flight && b == block.Mg50_Flying_Index; };
        if (block.Mg50_Removal_Phase) {
            // The next branch to take out lies on top.
            for (int k = MG50_BRANCH_COUNT - 1; k >= 0; k--) {
                const int b = block.Mg50_Removal_Order[k];
                Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
                // A branch still in the fireplace keeps its own angle; one already out is drawn
                // upright, and the flying branch is left for later.
                if (!flying(b) && branch.In_Fireplace)
                    branch.Sprite->RenderEx(branch.X, branch.Y, Rotation(block.Mg50_Fireplace_Angles[b]), 1);
                else if (!flying(b))
                    branch.Sprite->Render(branch.X, branch.Y);
                Render_Trail(branch, trail_dt);
            }
        }
        if (block.Mg50_Stacking_Phase) {
            for (int b = 0; b < MG50_BRANCH_COUNT; b++) {
                Cls_Mg50_Branch& branch = block.Mg50_Branches[b];
                const bool held = block.Mg50_Held && b == block.Mg50_Held_Index;
                if (branch.On_Floor && !flying(b) && !held) branch.Sprite->Render(branch.X, branch.Y);
                Render_Trail(branch, trail_dt);
            }
        }
        // Only the stack picture of the latest stacked branch is drawn.
        if ((block.Mg50_Stacking_Phase || block.Mg50_Won) && block.Mg50_Stacked_Index >= 0)
            block.Mg50_Branches[block.Mg50_Stacked_Index].Stack_Picture->Render(float(block.Mg50_Stack_X),
                                                                                float(block.Mg50_Stack_Y));
        // The flying branch is drawn after the others so it spins above them.
        if (block.Mg50_Flight && block.Mg50_Flying_Index >= 0) {
            Cls_Mg50_Branch& branch = block.Mg50_Branches[block.Mg50_Flying_Index];
            branch.Sprite->RenderEx(branch.X, branch.Y, Rotation(block.Mg50_Spin_Angle), 1);
        }
        // The held branch is drawn last of all, above everything else.
        if (block.Mg50_Held && block.Mg50_Held_Index >= 0) {
            Cls_Mg50_Branch& branch = block.Mg50_Branches[block.Mg50_Held_Index];
            branch.Sprite->Render(branch.X, branch.Y);
        }
        if (block.Mg50_Won) {
            for (auto& fire : block.Mg50_Fires) {
                // Each fire is drawn before it advances by the frame's time.
                fire->Render();
                fire->Update(dt);
            }
        }
        // The reward shows only while the frame is open; the hover picture needs the solved state
        // as well.
        if (frame.open && block.Mg50_Won) {
            const float x = float(block.Mg50_Reward_X), y = float(block.Mg50_Reward_Y);
            block.Mg50_Reward->Render(x, y);
            if (frame.solved && block.Mg50_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg50_Reward_Hover->Render(x, y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn even while the frame is closed, until the game is won.
    if (!block.Mg50_Won) Render_Sub_Scene_Frame(50, FRAME_PASS_HELP);
}
