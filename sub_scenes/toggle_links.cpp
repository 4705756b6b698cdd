// Sub-scene 27 of chapter 5: the twelve toggles, their rails and markers, the cover over the reward,
// their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

const int NUMBER = 27;
const float COVER_X = 509, COVER_Y = 393;
const float RAIL_POINTS[MG27_RAIL_COUNT][2] = {{509, 232}, {509, 553}, {359, 393}, {660, 393}};
const uint32_t HOVER_GREEN = 0x00005F00;
const E_Sound_Effect FLIP_SOUND = 42;
const float PI = 3.14159265f;
// The particles of a toggle age a little faster or slower each frame.
const float SPARK_TIME_MIN = 1.0f, SPARK_TIME_MAX = 1.5f;

// Where a toggle's marker lies beside it, towards the panel, and how it is turned: by its side (top,
// right, bottom, left, three toggles each), pushed out further as the toggle turns off.
void Marker_Place(int i, const Cls_Mg27_Toggle& toggle, float& x, float& y, float& rotation)
{
    const float push = 13 * toggle.Turn;
    switch (i / 3) {
    case 0: x = toggle.X, y = toggle.Y + 32 + push, rotation = 0; break;
    case 1: x = toggle.X - 79 - push, y = toggle.Y, rotation = PI / 2; break;
    case 2: x = toggle.X, y = toggle.Y - 31 - push, rotation = PI; break;
    default: x = toggle.X + 80 + push, y = toggle.Y, rotation = 3 * PI / 2; break;
    }
}

// The click on a toggle flips it with its links; its pictures then turn towards its state, firing
// the sparks of the state they leave for.
void Update_Toggles(Cls_Game& game)
{
    Cls_Toggle_Links& block = game.sub_scenes->toggle_links;
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    for (int i = 0; i < MG27_TOGGLE_COUNT; ++i) {
        Cls_Mg27_Toggle& toggle = block.Mg27_Toggles[i];
        if (click && toggle.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y) && Mg27_Accepts_Clicks(block)) {
            game.Play_Sound_Effect(FLIP_SOUND);
            Mg27_Flip(block, i);
        }
        switch (Mg27_Turn_Step(toggle, game_globals.frame_delta_time)) {
        case MG27_SPARKS_ON: toggle.Sparks_On->FireAt(toggle.X, toggle.Y); break;
        case MG27_SPARKS_OFF: toggle.Sparks_Off->FireAt(toggle.X, toggle.Y); break;
        case MG27_SPARKS_NONE: break;
        }
    }
}

// While the toggles take clicks, the one under the mouse and those it is linked to light up green
// for this frame.
void Light_Hovered_Faces(Cls_Game& game)
{
    Cls_Toggle_Links& block = game.sub_scenes->toggle_links;
    if (!Mg27_Accepts_Clicks(block)) return;
    const uint32_t lit = game.sub_scene_frame.alpha + HOVER_GREEN;
    for (Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) {
        if (!toggle.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y)) continue;
        toggle.Face->SetColor(lit);
        for (int link : toggle.Links)
            if (link >= 0) block.Mg27_Toggles[link].Face->SetColor(lit);
    }
}

void Render_Toggles(Cls_Game& game)
{
    Cls_Toggle_Links& block = game.sub_scenes->toggle_links;
    for (int i = 0; i < MG27_TOGGLE_COUNT; ++i) {
        const Cls_Mg27_Toggle& toggle = block.Mg27_Toggles[i];
        float x, y, rotation;
        Marker_Place(i, toggle, x, y, rotation);
        toggle.Marker->RenderEx(x, y, rotation, 1);
    }
    for (int k = 0; k < MG27_RAIL_COUNT; ++k) block.Mg27_Rails[k]->Render(RAIL_POINTS[k][0], RAIL_POINTS[k][1]);
    const float dt = game_globals.frame_delta_time;
    for (Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) {
        toggle.Back->RenderEx(toggle.X, toggle.Y, toggle.Turn, 1);
        toggle.Sparks_Off->Update(game.hge->Random_Float(SPARK_TIME_MIN, SPARK_TIME_MAX) * dt);
        toggle.Sparks_Off->Render();
        toggle.Sparks_On->Update(game.hge->Random_Float(SPARK_TIME_MIN, SPARK_TIME_MAX) * dt);
        toggle.Sparks_On->Render();
        toggle.Face->RenderEx(toggle.X, toggle.Y, toggle.Turn, 1);
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_27()
{
    Cls_Toggle_Links& block = sub_scenes->toggle_links;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg27_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg27_Reward = Make_Centred_Sprite(atlas, 310, 0, 230, 300, 0);
    block.Mg27_Reward_Hover = Make_Centred_Sprite(atlas, 540, 0, 230, 300);
    block.Mg27_Cover = Make_Centred_Sprite(atlas, 0, 120, 270, 290, 0);
    block.Mg27_Rails[0] = Make_Centred_Sprite(atlas, 0, 80, 220, 20, 0);
    block.Mg27_Rails[1] = Make_Centred_Sprite(atlas, 0, 100, 220, 20, 0);
    block.Mg27_Rails[2] = Make_Centred_Sprite(atlas, 270, 0, 20, 220, 0);
    block.Mg27_Rails[3] = Make_Centred_Sprite(atlas, 290, 0, 20, 220, 0);
    for (Cls_Mg27_Toggle& toggle : block.Mg27_Toggles) {
        toggle.Face = Make_Centred_Sprite(atlas, 0, 0, 80, 80, 0);
        toggle.Back = Make_Centred_Sprite(atlas, 80, 0, 80, 80, 0);
        toggle.Marker = Make_Centred_Sprite(atlas, 160, 0, 40, 24, 0);
        toggle.Spark_Sprite = Make_Sub_Scene_Particle_Sprite(64);
        toggle.Sparks_Off = std::make_unique<hgeParticleSystem>("textures/mini27_par.psi", toggle.Spark_Sprite.get());
        toggle.Sparks_On = std::make_unique<hgeParticleSystem>("textures/mini27_par2.psi", toggle.Spark_Sprite.get());
    }
    Mg27_Preset(block);
}

void Cls_Game::Update_Sub_Scene_27()
{
    Cls_Toggle_Links& block = sub_scenes->toggle_links;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test_Of(NUMBER, block.Mg27_Finished)) Mg27_Skip_Action(block);
    if (!block.Mg27_Finished && Mg27_All_On(block)) block.Mg27_Finished = true;
    Update_Solved_Transition_Of(NUMBER, block.Mg27_Finished, block.Mg27_Solve_Timer);
    if (frame.solved)
        Update_Reward_Step_Of(NUMBER, block.Mg27_Reward_Box, block.Mg27_Reward_X, block.Mg27_Reward_Y,
                              REWARD_BOX_AFTER_TEST);
    Update_Sub_Scene_Frame();

    block.Mg27_Background->SetColor(frame.alpha);
    // Once the toggles are all on the cover fades away from over the reward, whatever the frame does.
    hgeSprite& cover = *block.Mg27_Cover;
    cover.SetColor(block.Mg27_Finished ? Mg27_Faded_Cover(cover.GetColor()) : frame.alpha);
    if (frame.open) block.Mg27_Reward->SetColor(frame.alpha);
    for (Cls_Mg27_Toggle& toggle : block.Mg27_Toggles)
        for (hgeSprite* sprite : {toggle.Face.get(), toggle.Back.get(), toggle.Marker.get()})
            sprite->SetColor(frame.alpha);
    for (auto& rail : block.Mg27_Rails) rail->SetColor(frame.alpha);

    Update_Toggles(*this);
}

void Cls_Game::Render_Sub_Scene_27()
{
    Cls_Toggle_Links& block = sub_scenes->toggle_links;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg27_Background->Render(512, 384);
        if (frame.open) {
            block.Mg27_Reward->Render(block.Mg27_Reward_X, block.Mg27_Reward_Y);
            if (frame.solved && block.Mg27_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg27_Reward_Hover->Render(block.Mg27_Reward_X, block.Mg27_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        block.Mg27_Cover->Render(COVER_X, COVER_Y);
        Light_Hovered_Faces(*this);
        Render_Toggles(*this);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    if (!block.Mg27_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
