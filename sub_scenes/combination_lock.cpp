// Sub-scene 28 of chapter 5: the clock dial with its two hands, the four digit wheels and the lock,
// their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Sub-scene number used for the params lookup and for the shared frame, skip, solve and reward
// helpers.
const int NUMBER = 28;
const float DIAL_X = 512, DIAL_Y = 280;
const float LOCK_X = 552, LOCK_Y = 574;
const float SHORT_HAND_RATIO = 12; // the short hand turns a twelfth of the long hand's angle
const float DIGIT_WIDTH = 30, DIGIT_HEIGHT = 50, DIGITS_Y = 340, ROLL_Y = 290;
// Each roll plays 5 frames at 10 fps, half a second, once.
const int ROLL_FRAMES = 5;
const float ROLL_FPS = 10;
const E_Sound_Effect WHEEL_SOUND = 14, TURN_SOUND = 42;

// A click on a wheel rolls it on by one digit.
void Update_Wheels(Cls_Game& game, bool click)
{
    Cls_Combination_Lock& block = game.sub_scenes->combination_lock;
    for (Cls_Mg28_Wheel& wheel : block.Mg28_Wheels) {
        // A wheel turns only on a click inside its hit box while clicks are accepted. The boxes
        // have radius 15 and sit 34 px apart, so at most one wheel matches a click.
        if (!click || !wheel.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y) || !Mg28_Accepts_Clicks(block)) continue;
        // The roll starts before the value changes, and the wheel shows the new digit once the
        // roll stops playing.
        wheel.Roll->Play();
        Mg28_Advance_Wheel(wheel);
        game.Play_Sound_Effect(WHEEL_SOUND);
    }
}

// The hands, lit while the dial is shut and its long hand is held or under the mouse.
void Render_Hands(Cls_Game& game)
{
    Cls_Combination_Lock& block = game.sub_scenes->combination_lock;
    // The boxes are rebuilt from the current angle, which Mg28_Dial_Step may have changed after
    // the update last set them.
    Mg28_Set_Hand_Boxes(block.Mg28_Hand_Boxes, block.Mg28_Angle);
    const bool under = Mg28_Accepts_Clicks(block) && Mg28_Hand_Under(block.Mg28_Hand_Boxes, game.mouse_x, game.mouse_y);
    const bool lit = !block.Mg28_Unlocked && (under || block.Mg28_Dragging);
    hgeSprite& short_hand = lit ? *block.Mg28_Short_Hand_Lit : *block.Mg28_Short_Hand;
    hgeSprite& long_hand = lit ? *block.Mg28_Long_Hand_Lit : *block.Mg28_Long_Hand;
    // Both hands pivot at the dial point. The short hand turns at a twelfth of the angle, so six
    // long-hand turns (12 pi) move it half a turn.
    short_hand.RenderEx(DIAL_X, DIAL_Y, block.Mg28_Angle / SHORT_HAND_RATIO, 1);
    long_hand.RenderEx(DIAL_X, DIAL_Y, block.Mg28_Angle, 1);
}

// A rolling wheel shows its roll, a still one its digit.
void Render_Wheels(Cls_Game& game)
{
    for (Cls_Mg28_Wheel& wheel : game.sub_scenes->combination_lock.Mg28_Wheels) {
        if (wheel.Roll->IsPlaying()) {
            // The roll advances here by the frame's delta time. Because it doesn't loop, it stops
            // after its last frame and the still digit shows again.
            wheel.Roll->Update(game_globals.frame_delta_time);
            wheel.Roll->Render(wheel.X, wheel.Y);
        } else {
            wheel.Digits[wheel.Value]->Render(wheel.X, wheel.Y);
        }
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_28()
{
    Cls_Combination_Lock& block = sub_scenes->combination_lock;
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg28_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    block.Mg28_Reward = Make_Centred_Sprite(atlas, 0, 160, 90, 130, 0);
    block.Mg28_Reward_Hover = Make_Centred_Sprite(atlas, 90, 160, 90, 130);
    block.Mg28_Long_Hand = Make_Sprite(atlas, 260, 160, 40, 150, 20, 130, 0);
    block.Mg28_Long_Hand_Lit = Make_Sprite(atlas, 300, 160, 40, 150, 20, 130, 0);
    block.Mg28_Short_Hand = Make_Sprite(atlas, 180, 160, 40, 130, 20, 110, 0);
    block.Mg28_Short_Hand_Lit = Make_Sprite(atlas, 220, 160, 40, 130, 20, 110, 0);
    block.Mg28_Lock = Make_Centred_Sprite(atlas, 0, 0, 180, 160, 0);
    block.Mg28_Lock_Open = Make_Centred_Sprite(atlas, 180, 0, 180, 160, 0);
    for (Cls_Mg28_Wheel& wheel : block.Mg28_Wheels) {
        // Digit d is cut from x = 30 d in the row at y 340, so digit 9 starts at x 270.
        for (int d = 0; d < MG28_DIGIT_COUNT; ++d)
            wheel.Digits[d] =
                Make_Centred_Sprite(atlas, DIGIT_WIDTH * float(d), DIGITS_Y, DIGIT_WIDTH, DIGIT_HEIGHT, 0);
        // The roll frames lie in the row at y 290, starting from x 0.
        wheel.Roll = std::make_unique<hgeAnimation>(atlas, ROLL_FRAMES, ROLL_FPS, 0, ROLL_Y, DIGIT_WIDTH, DIGIT_HEIGHT);
        wheel.Roll->SetHotSpot(DIGIT_WIDTH / 2, DIGIT_HEIGHT / 2);
        wheel.Roll->SetBlendMode(BLEND_FADE);
        // Colour 0 keeps the roll invisible until the update applies the frame alpha.
        wheel.Roll->SetColor(0);
        wheel.Roll->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    }
    Mg28_Preset(block);
}

void Cls_Game::Update_Sub_Scene_28()
{
    Cls_Combination_Lock& block = sub_scenes->combination_lock;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // On the skip the wheels jump to the combination, and all four rolls start together.
    if (Update_Skip_Test_Of(NUMBER, block.Mg28_Finished)) {
        Mg28_Skip_Action(block);
        for (Cls_Mg28_Wheel& wheel : block.Mg28_Wheels) wheel.Roll->Play();
    }
    // The finish test runs before the dial's opening test, so a dial that opens in this update
    // counts as finished on the next one.
    Mg28_Finish_Test(block);
    Update_Solved_Transition_Of(NUMBER, block.Mg28_Finished, block.Mg28_Solve_Timer);
    if (frame.solved)
        Update_Reward_Step_Of(NUMBER, block.Mg28_Reward_Box, block.Mg28_Reward_X, block.Mg28_Reward_Y,
                              REWARD_BOX_AFTER_TEST);
    // After the skip this spins the hands until the angle falls inside the opening window and the
    // dial opens.
    Mg28_Dial_Opening_Test(block, game_globals.frame_delta_time);
    Update_Sub_Scene_Frame();

    for (hgeSprite* sprite : {block.Mg28_Background.get(), block.Mg28_Long_Hand.get(), block.Mg28_Short_Hand.get(),
                              block.Mg28_Long_Hand_Lit.get(), block.Mg28_Short_Hand_Lit.get(), block.Mg28_Lock.get(),
                              block.Mg28_Lock_Open.get(), block.Mg28_Reward.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg28_Wheel& wheel : block.Mg28_Wheels) {
        for (auto& digit : wheel.Digits) digit->SetColor(frame.alpha);
        wheel.Roll->SetColor(frame.alpha);
    }

    // The hit line is set from this update's angle before any click is handled, so the grab test
    // in Mg28_Dial_Step uses it.
    Mg28_Set_Hand_Boxes(block.Mg28_Hand_Boxes, block.Mg28_Angle);
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // The wheels take the click first, and the same click then also reaches the dial.
    Update_Wheels(*this, click);
    // The turn sound plays when a full turn of the hand was counted.
    if (Mg28_Dial_Step(block, mouse_x, mouse_y, click)) Play_Sound_Effect(TURN_SOUND);
}

void Cls_Game::Render_Sub_Scene_28()
{
    Cls_Combination_Lock& block = sub_scenes->combination_lock;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg28_Background->Render(512, 384);
        if (frame.open) {
            // The reward is drawn whenever the frame is open, but its hover and the overlay only
            // once solved.
            block.Mg28_Reward->Render(block.Mg28_Reward_X, block.Mg28_Reward_Y);
            if (frame.solved && block.Mg28_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg28_Reward_Hover->Render(block.Mg28_Reward_X, block.Mg28_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
        (frame.solved ? block.Mg28_Lock_Open : block.Mg28_Lock)->Render(LOCK_X, LOCK_Y);
        Render_Hands(*this);
        Render_Wheels(*this);
        // The border pass is drawn after the hands and wheels, so it lies over them.
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
    }
    // The help pass runs even with the frame shut, until the puzzle is finished.
    if (!block.Mg28_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
