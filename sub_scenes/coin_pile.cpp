// Sub-scene 36 of chapter 6: the coins, the pile they are drawn from at random, their slots, trails and
// bursts, and their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Sub-scene number passed to Find_Sub_Scene_Params and to the shared frame, skip, solve and reward
// helpers.
const int NUMBER = 36;
const char* const BURST_PRESET = "textures/mini21_par.psi";
const char* const TRAIL_PRESET = "textures/lose_mg.psi";
// Cell size given to Make_Sub_Scene_Particles for both particle presets.
const float PARTICLE_CELL_X = 32;
const float RESULT_X = 519, RESULT_Y = 217;
const E_Sound_Effect COIN_SOUND = 144;

} // namespace

// Cuts every sprite from the scene's textures. Each coin gets its atlas rectangle and hot spot
// from Mg36_Coin_Params, plus its own burst and trail particles. Mg36_Preset then sets all puzzle
// state.
void Cls_Game::Init_Sub_Scene_36()
{
    Cls_Coin_Pile& block = sub_scenes->coin_pile;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg36_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg36_Reward = Make_Sprite(atlas, 260, 180, 120, 70, 60, 35);
    block.Mg36_Reward_Hover = Make_Sprite(atlas, 260, 250, 120, 70, 60, 35);
    block.Mg36_Pile_Hover = Make_Sprite(atlas, 260, 0, 170, 180, 85, 90, 0);
    block.Mg36_Picture = Make_Sprite(atlas, 0, 260, 260, 90, 130, 45);
    for (int i = 0; i < MG36_COIN_COUNT; ++i) {
        const Cls_Mg36_Coin_Param& param = Mg36_Coin_Params[i];
        Cls_Mg36_Coin& coin = block.Mg36_Coins[i];
        coin.Picture = Make_Sprite(atlas, float(param.X), float(param.Y), float(param.W), float(param.H), param.Hot_X,
                                   param.Hot_Y, 0);
        coin.Burst = Make_Sub_Scene_Particles(BURST_PRESET, PARTICLE_CELL_X, coin.Burst_Sprite);
        coin.Trail = Make_Sub_Scene_Particles(TRAIL_PRESET, PARTICLE_CELL_X, coin.Trail_Sprite);
    }
    Mg36_Preset(block);
}

void Cls_Game::Update_Sub_Scene_36()
{
    Cls_Coin_Pile& block = sub_scenes->coin_pile;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // On the skip every coin is sent to its slot. Coins that were already flying fire their trail
    // at Rest_X, Rest_Y, the point the rules keep as the start of a flight.
    if (Update_Skip_Test_Of(NUMBER, block.Mg36_Finished)) {
        Mg36_Skip_Send_All(block, mouse_x, mouse_y);
        for (Cls_Mg36_Coin& coin : block.Mg36_Coins)
            if (coin.Flying) coin.Trail->FireAt(coin.Rest_X, coin.Rest_Y);
    }
    float no_solve_timer = 0; // solved on the update after the finish: no delay to count
    Update_Solved_Transition_Of(NUMBER, block.Mg36_Finished, no_solve_timer);
    // This runs after the solved transition, so the transition first sees the finish on the next
    // update.
    if (!block.Mg36_Finished) block.Mg36_Finished = Mg36_All_Placed(block);
    Update_Sub_Scene_Frame();
    // Frame alpha goes to the background, pile hover, picture and coins. The reward sprites and
    // the particles keep their own colour.
    for (hgeSprite* sprite : {block.Mg36_Background.get(), block.Mg36_Pile_Hover.get(), block.Mg36_Picture.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg36_Coin& coin : block.Mg36_Coins) coin.Picture->SetColor(frame.alpha);
    if (frame.solved) Update_Reward_Step_Of(NUMBER, block.Mg36_Reward_Box, block.Mg36_Reward_X, block.Mg36_Reward_Y);

    if (hge->Input_GetKey() == HGEK_LBUTTON) {
        // The random source wraps Random_Int, and Mg36_Click uses it only when drawing from the
        // pile.
        const E_Mg36_Click click =
            Mg36_Click(block, mouse_x, mouse_y, [this](int min, int max) { return hge->Random_Int(min, max); });
        // Mg36_Carried_Index only ever holds 0 (from Mg36_Preset) or a drawn coin, so this
        // reference is always a real coin. After a drop it still names the dropped coin.
        Cls_Mg36_Coin& coin = block.Mg36_Coins[block.Mg36_Carried_Index];
        if (click == MG36_LANDED) {
            Play_Sound_Effect(COIN_SOUND);
            coin.Burst->FireAt(coin.Slot_X, coin.Slot_Y);
        }
        if (click == MG36_SENT_BACK) coin.Trail->FireAt(mouse_x, mouse_y);
    }
    E_Mg36_Flight flights[MG36_COIN_COUNT];
    Mg36_Step_Flights(block, Current_Motion_Frame(), flights);
    for (int i = 0; i < MG36_COIN_COUNT; ++i) {
        Cls_Mg36_Coin& coin = block.Mg36_Coins[i];
        // A moving coin drags its trail. On arrival the trail stops, and the burst fires only for
        // coins that arrived placed, as after the skip.
        if (flights[i] == MG36_MOVED) coin.Trail->MoveTo(coin.X, coin.Y, false);
        if (flights[i] != MG36_ARRIVED) continue;
        if (coin.Placed) coin.Burst->FireAt(coin.Slot_X, coin.Slot_Y);
        Play_Sound_Effect(COIN_SOUND);
        coin.Trail->Stop(false);
    }
}

void Cls_Game::Render_Sub_Scene_36()
{
    Cls_Coin_Pile& block = sub_scenes->coin_pile;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // Draws while the frame is open or still fading.
    if (frame.open || frame.alpha != 0) {
        block.Mg36_Background->Render(512, 384);
        const bool drawing = !block.Mg36_Carrying && !block.Mg36_Finished && !block.Mg36_Skip;
        // The pile highlights under the mouse only while a draw is possible.
        if (drawing && block.Mg36_Pile_Rect.TestPoint(mouse_x, mouse_y))
            block.Mg36_Pile_Hover->Render(MG36_PILE_X, MG36_PILE_Y);
        // The border pass comes before the coins, so the coins are drawn over the frame.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        for (Cls_Mg36_Coin& coin : block.Mg36_Coins)
            if (coin.Placed) coin.Picture->Render(coin.Slot_X, coin.Slot_Y);
        for (Cls_Mg36_Coin& coin : block.Mg36_Coins) {
            if (coin.Carried) coin.Picture->Render(mouse_x, mouse_y);
            if (coin.Flying) coin.Picture->Render(coin.X, coin.Y);
        }
        // Particles advance here by the frame's delta time, not in the update.
        for (Cls_Mg36_Coin& coin : block.Mg36_Coins) {
            coin.Burst->Update(dt);
            coin.Burst->Render();
            coin.Trail->Update(dt);
            coin.Trail->Render();
        }
        if (frame.open && frame.solved) {
            block.Mg36_Picture->Render(RESULT_X, RESULT_Y);
            block.Mg36_Reward->Render(block.Mg36_Reward_X, block.Mg36_Reward_Y);
            if (block.Mg36_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg36_Reward_Hover->Render(block.Mg36_Reward_X, block.Mg36_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass runs even with the frame shut, until the puzzle is finished.
    if (!block.Mg36_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
