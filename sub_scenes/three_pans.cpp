// Sub-scene 47: the weights, the pans, the glowing balance and the pulsing picture, and the reward's
// flight into the inventory bar, in the shared frame.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int NUMBER = 47;
const int BACKGROUND_TEXTURE = 31, ATLAS_TEXTURE = 32; // the entries sub-scene 74 draws from too
const float WEIGHT_WIDTH = 30, WEIGHT_HEIGHT = 114;
const float WEIGHT_ATLAS_X = 400;
// The glow is a 10-frame strip of 130 by 200 cells from atlas row y 260, played at 8 frames per
// second; colour 0x40000000 gives it alpha byte 0x40.
const int GLOW_FRAMES = 10;
const float GLOW_FPS = 8, GLOW_WIDTH = 130, GLOW_HEIGHT = 200;
const uint32_t GLOW_COLOUR = 0x40000000;
const float GLOW_X = 782, GLOW_Y = 352;
const float PICTURE_X = 456, PICTURE_Y = 354;
const float WEIGHT_STAR_SPEED = 0.5f, REWARD_STAR_SPEED = 1.5f;
const float STAR_MIN_HIDDEN = 0.02f, STAR_MAX_HIDDEN = 0.5f; // a weight's stars after a flight
// The picture pulses only while the frame alpha equals this value; in any other update it takes
// the frame alpha.
const uint32_t OPAQUE = 0xFF000000;
const E_Sound_Effect CLICK_SOUND = 8, MISS_SOUND = 0;

int Star_Count(const Cls_Mg47_Weight& weight)
{
    // Clamping keeps a Star_Count outside 0..50 from reaching past the 50 Stars.
    return std::clamp(weight.Star_Count, 0, MG47_STAR_COUNT);
}

// Every weight by its state, in index order, with the sounds and the stars; a drop on a pan ends the
// update for this frame.
void Update_Weights(Cls_Game& game)
{
    Cls_Three_Pans& block = game.sub_scenes->three_pans;
    // One click value serves all six weights in index order. A drop on no pan clears Mg47_Holding,
    // so a later weight under the mouse can be taken up by the same click.
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame frame = game.Current_Motion_Frame();
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
        // The stars get the position from before this update's flight step.
        if (weight.Flying)
            game.Update_Twinkle_Stars(weight.Stars, Star_Count(weight), weight.Current_X, weight.Current_Y);
        switch (Mg47_Update_Weight(block, i, game.mouse_x, game.mouse_y, click, frame)) {
        case MG47_PICKED_UP: game.Play_Sound_Effect(CLICK_SOUND); break;
        case MG47_SET_ON_PAN: game.Play_Sound_Effect(CLICK_SOUND); return;
        case MG47_PAN_TAKEN: return;
        case MG47_SENT_HOME:
        case MG47_TAKEN_OFF: game.Play_Sound_Effect(MISS_SOUND); break;
        case MG47_ARRIVED:
            // Each star gets a random hidden_time between 0.02 and 0.5, so the new countdowns are
            // staggered.
            for (Cls_Twinkle_Star& star : weight.Stars)
                star.hidden_time = game.hge->Random_Float(STAR_MIN_HIDDEN, STAR_MAX_HIDDEN);
            break;
        case MG47_NONE: break;
        }
    }
}

// The highlight shows over a weight in the row or on a pan while it may be taken.
bool Weight_Offered(const Cls_Game& game, const Cls_Mg47_Weight& weight)
{
    const Cls_Three_Pans& block = game.sub_scenes->three_pans;
    // Grab_Rect is refreshed only for lying weights and weights on a pan, the two kinds Render
    // asks this for.
    return !block.Mg47_Holding && !block.Mg47_Skip && !block.Mg47_Puzzle_Solved &&
           weight.Grab_Rect.TestPoint(game.mouse_x, game.mouse_y);
}

} // namespace

void Cls_Game::Init_Sub_Scene_47()
{
    Cls_Three_Pans& block = sub_scenes->three_pans;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg47_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg47_Pulsing_Picture = Make_Sprite(atlas, 0, 0, 400, 260, 200, 130, 0);
    block.Mg47_Glow = std::make_unique<hgeAnimation>(atlas, GLOW_FRAMES, GLOW_FPS, 0, 260, GLOW_WIDTH, GLOW_HEIGHT);
    block.Mg47_Glow->SetBlendMode(BLEND_FADE);
    block.Mg47_Glow->SetColor(GLOW_COLOUR);
    block.Mg47_Glow->SetHotSpot(GLOW_WIDTH / 2, GLOW_HEIGHT / 2);
    block.Mg47_Glow->Play();
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        Cls_Mg47_Weight& weight = block.Mg47_Weights[i];
        // Weight i's column starts at atlas x 400 + 30·i, so 550 for weight 5; its highlight is
        // the cell just below it, at y 114.
        const float x = WEIGHT_ATLAS_X + WEIGHT_WIDTH * float(i);
        weight.Normal = Make_Sprite(atlas, x, 0, WEIGHT_WIDTH, WEIGHT_HEIGHT, WEIGHT_WIDTH / 2, WEIGHT_HEIGHT / 2, 0);
        weight.Highlight =
            Make_Sprite(atlas, x, WEIGHT_HEIGHT, WEIGHT_WIDTH, WEIGHT_HEIGHT, WEIGHT_WIDTH / 2, WEIGHT_HEIGHT / 2, 0);
        Init_Twinkle_Stars(weight.Stars, MG47_STAR_COUNT, WEIGHT_STAR_SPEED);
    }
    Init_Twinkle_Stars(block.Mg47_Reward.Stars, BAR_REWARD_STAR_COUNT, REWARD_STAR_SPEED);
    Mg47_Preset(block);
}

// The pans' drop rectangles stand still: the preset sets them once.
void Cls_Game::Update_Sub_Scene_47()
{
    Cls_Three_Pans& block = sub_scenes->three_pans;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Cls_Mg47_Weight* weights = block.Mg47_Weights;
    if (Update_Skip_Test(block.Mg47_Puzzle_Solved)) Mg47_Skip_Action(block);
    Update_Sub_Scene_Frame();
    block.Mg47_Background->SetColor(frame.alpha);
    for (int i = 0; i < MG47_WEIGHT_COUNT; ++i) {
        weights[i].Highlight->SetColor(frame.alpha);
        // Once solved, the normal sprites are left to Update_Bar_Reward, which fades them.
        if (!block.Mg47_Puzzle_Solved) weights[i].Normal->SetColor(frame.alpha);
    }
    block.Mg47_Glow->Update(game_globals.frame_delta_time);
    // The shown balance decides the win, not the balance, so the puzzle counts as solved only once
    // the glow copies have met. Mg47_Follow_Balance snaps the shown balance to exactly the
    // balance, which makes an exact 0 reachable. Pans holding 3, 8 and 11 take 6 + 16 + 22 off 44.
    if (!block.Mg47_Puzzle_Solved && block.Mg47_Shown_Balance == 0) {
        block.Mg47_Puzzle_Solved = true;
        Aim_Bar_Reward(block.Mg47_Reward, MG47_REWARD_OBJECT, MG47_REWARD_USE);
    }
    // Weight 1 leads the fade of all six.
    if (block.Mg47_Puzzle_Solved)
        Update_Bar_Reward(block.Mg47_Reward,
                          {weights[1].Normal.get(), weights[0].Normal.get(), weights[2].Normal.get(),
                           weights[3].Normal.get(), weights[4].Normal.get(), weights[5].Normal.get()},
                          MG47_REWARD_OBJECT, MG47_REWARD_USE, MG47_HOTSPOT);
    hgeSprite& picture = *block.Mg47_Pulsing_Picture;
    picture.SetColor(frame.alpha == OPAQUE ? Mg47_Pulse(picture.GetColor(), block.Mg47_Pulse_Falling) : frame.alpha);
    // The balance follows before the weights move, so a drop made in Update_Weights shows in the
    // glow from the next update.
    Mg47_Follow_Balance(block, Current_Motion_Frame());
    Update_Weights(*this);
}

void Cls_Game::Render_Sub_Scene_47()
{
    Cls_Three_Pans& block = sub_scenes->three_pans;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg47_Background->Render(512, 384);
        Render_Sub_Scene_Frame(block.Mg47_Puzzle_Solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        const float s = block.Mg47_Shown_Balance;
        // Four glow copies stand at (±s, ±s) round (782, 352): 44 px each way at the start, and
        // all on the point once the shown balance is 0.
        for (const float dx : {s, -s})
            for (const float dy : {s, -s}) block.Mg47_Glow->Render(GLOW_X + dx, GLOW_Y + dy);
        block.Mg47_Pulsing_Picture->Render(PICTURE_X, PICTURE_Y);
        for (const Cls_Mg47_Weight& weight : block.Mg47_Weights) {
            // Lying and pan weights are drawn first, carried weights over them and flying weights
            // last, so a moving weight is never hidden by one at rest.
            if (!weight.Lying && !weight.On_Pan) continue;
            weight.Normal->Render(weight.Current_X, weight.Current_Y);
            if (Weight_Offered(*this, weight)) weight.Highlight->Render(weight.Current_X, weight.Current_Y);
        }
        for (const Cls_Mg47_Weight& weight : block.Mg47_Weights)
            if (weight.Carried) weight.Normal->Render(weight.Current_X, weight.Current_Y);
        for (Cls_Mg47_Weight& weight : block.Mg47_Weights) {
            if (weight.Flying) weight.Normal->Render(weight.Current_X, weight.Current_Y);
            // Stars are drawn for every weight, not only the flying ones.
            Render_Twinkle_Stars(weight.Stars, Star_Count(weight));
        }
        // The reward appears only once the fade has brought weight 0's colour to 0.
        if (block.Mg47_Puzzle_Solved && block.Mg47_Weights[0].Normal->GetColor() == 0)
            Render_Bar_Reward(block.Mg47_Reward, MG47_REWARD_OBJECT, MG47_REWARD_USE);
        if (block.Mg47_Puzzle_Solved) Render_Completion_Overlay(CELEBRATION_WITHOUT_FIREWORK);
    }
    if (!block.Mg47_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
