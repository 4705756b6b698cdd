// Close-ups 24, 25 and 26 of chapter 4: their pictures, the pour with its fires and steam, the rising
// column, and their update and drawing in the shared frame.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/close_up_steps.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Sound ids: pour with the fires lighting, steam when the water runs out, rise in 26's first rise
// update.
const E_Sound_Effect POUR_SOUND = 16, STEAM_SOUND = 65, RISE_SOUND = 103;
// Resting hot spot, set again before each resting draw; it has the same numbers Init passes for
// the hover sprite, so the two pictures line up.
const float CU24_REWARD_HOT_X = 175, CU24_REWARD_HOT_Y = 205;
const float CU24_JUG_X = 530, CU24_JUG_Y = 149;
// The stream is scaled across by Cu24_Timer at full height, so a timer of 0.5 draws it at half its
// width.
const float CU24_STREAM_X = 553, CU24_STREAM_Y = 195;
const float CU25_REWARD_HOT_X = 140, CU25_REWARD_HOT_Y = 160;
// Column parts sit 56 px right of the object, and strip 0 is 505 px up. That 505 must equal
// COLUMN_TOP_OFFSET in the rules file, or Cu26_Strip_Shown tests rows other than those drawn.
const float CU26_COLUMN_OFFSET_X = 56, CU26_LOWER_OFFSET_Y = 205, CU26_STRIPS_OFFSET_Y = 505;
const float CU26_FRONT_HOT_X = 115, CU26_FRONT_HOT_Y = 160;
const float CU26_FRONT_X = 507, CU26_FRONT_Y = 524;

// The object at the reward point, highlighted under the mouse, and the celebration over it.
void Render_Reward_And_Celebration(Cls_Game& game, hgeSprite& reward, hgeSprite& hover, const hgeRect& box, float x,
                                   float y)
{
    Render_Close_Up_Reward(game, reward, hover, box, x, y);
    game.Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
}

} // namespace

void Cls_Game::Init_Sub_Scene_24()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 24);
    block.Cu24_Background = Close_Up_Background(*this, 24);
    block.Cu24_Reward = Make_Sprite(atlas, 0, 0, 350, 410, 181, 157);
    block.Cu24_Reward_Hover = Make_Sprite(atlas, 350, 0, 350, 410, 175, 205);
    block.Cu24_Stream = Make_Sprite(atlas, 700, 0, 70, 190, 63, 95);
    block.Cu24_Jug_Back = Make_Centred_Sprite(atlas, 0, 410, 210, 130);
    block.Cu24_Jug_Front = Make_Centred_Sprite(atlas, 210, 410, 210, 130);
    // The particle systems hold raw pointers to these sprites. The sprite fields are declared
    // before their systems, so the systems are destroyed first.
    block.Cu24_Fire_Sprite = Make_Sub_Scene_Particle_Sprite(64);
    block.Cu24_Steam_Sprite = Make_Sub_Scene_Particle_Sprite(0);
    for (int k = 0; k < CU24_FIRE_COUNT; ++k) {
        block.Cu24_Fires[k] =
            std::make_unique<hgeParticleSystem>("textures/mini24_fire.psi", block.Cu24_Fire_Sprite.get());
        block.Cu24_Steam[k] =
            std::make_unique<hgeParticleSystem>("textures/mini24_par.psi", block.Cu24_Steam_Sprite.get());
    }
    // Preset comes last, so the pour restarts from its first update.
    Cu24_Preset(block);
}

void Cls_Game::Update_Sub_Scene_24()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    // Until Close_Up_Ready is true, the timer stands still.
    if (!Close_Up_Ready(*this, *block.Cu24_Background)) return;
    if (block.Cu24_Finished) {
        Update_Reward_Step_Of(24, block.Cu24_Reward_Box, block.Cu24_Reward_X, block.Cu24_Reward_Y);
        return;
    }
    // The step only changes the block and returns E_Cu24_Event bits; the particles and sounds are
    // started from those bits here.
    const int events = Cu24_Script_Step(block, game_globals.frame_delta_time);
    for (int k = 0; k < CU24_FIRE_COUNT; ++k) {
        const float x = Cu24_Fire_Points[k][0], y = Cu24_Fire_Points[k][1];
        // FIRES_LIT comes only while the timer is 0 before pouring, which is the pour's first
        // update.
        if (events & CU24_FIRES_LIT) block.Cu24_Fires[k]->FireAt(x, y);
        if (events & CU24_POURED) {
            // Stop(false) ends emission but lets the live flames finish, so the fires die down
            // under the steam.
            block.Cu24_Fires[k]->Stop(false);
            block.Cu24_Steam[k]->FireAt(x, y);
        }
    }
    if (events & CU24_POUR_SOUND) Play_Sound_Effect(POUR_SOUND);
    if (events & CU24_POURED) Play_Sound_Effect(STEAM_SOUND);
}

void Cls_Game::Render_Sub_Scene_24()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    // When this returns false, the frame, celebration and particles are skipped too, and the
    // particles stop advancing.
    if (!Render_Close_Up_Zoom(*this, *block.Cu24_Background, {block.Cu24_Reward.get()}, false)) return;
    const float x = block.Cu24_Reward_X, y = block.Cu24_Reward_Y;
    if (frame.open) {
        // Set again each frame, since the zoom draws this sprite with another hot spot.
        block.Cu24_Reward->SetHotSpot(CU24_REWARD_HOT_X, CU24_REWARD_HOT_Y);
        block.Cu24_Reward->Render(x, y);
        // The jug shows while the timer is above 0, through the pour and the steam. The stream is
        // drawn between the jug's back and front, so it seems to come out of the jug.
        if (block.Cu24_Timer > 0) block.Cu24_Jug_Back->Render(CU24_JUG_X, CU24_JUG_Y);
        block.Cu24_Stream->RenderEx(CU24_STREAM_X, CU24_STREAM_Y, 0, block.Cu24_Timer, 1);
        if (block.Cu24_Timer > 0) block.Cu24_Jug_Front->Render(CU24_JUG_X, CU24_JUG_Y);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu24_Finished)
        Render_Reward_And_Celebration(*this, *block.Cu24_Reward, *block.Cu24_Reward_Hover, block.Cu24_Reward_Box, x, y);
    const float dt = game_globals.frame_delta_time;
    // Particles advance here, not in Update, so they move only while the close-up is drawn,
    // fade-out included.
    for (int k = 0; k < CU24_FIRE_COUNT; ++k) {
        block.Cu24_Fires[k]->Update(dt);
        block.Cu24_Fires[k]->Render();
        block.Cu24_Steam[k]->Update(dt);
        block.Cu24_Steam[k]->Render();
    }
}

void Cls_Game::Init_Sub_Scene_25()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 25);
    block.Cu25_Background = Close_Up_Background(*this, 25);
    block.Cu25_Reward = Make_Sprite(atlas, 0, 0, 280, 320, 116, 240);
    block.Cu25_Reward_Hover = Make_Sprite(atlas, 280, 0, 280, 320, 140, 160);
    Cu25_Preset(block);
}

// Nothing plays: the object can be taken as soon as the zoom is over.
void Cls_Game::Update_Sub_Scene_25()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    if (!Close_Up_Ready(*this, *block.Cu25_Background)) return;
    Update_Reward_Step_Of(25, block.Cu25_Reward_Box, block.Cu25_Reward_X, block.Cu25_Reward_Y);
}

void Cls_Game::Render_Sub_Scene_25()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Zoom(*this, *block.Cu25_Background, {block.Cu25_Reward.get()}, true)) return;
    const float x = block.Cu25_Reward_X, y = block.Cu25_Reward_Y;
    if (frame.open) {
        block.Cu25_Reward->SetHotSpot(CU25_REWARD_HOT_X, CU25_REWARD_HOT_Y);
        block.Cu25_Reward->Render(x, y);
    }
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    // 25 has no finished flag, so the reward and celebration show from the first resting frame.
    Render_Reward_And_Celebration(*this, *block.Cu25_Reward, *block.Cu25_Reward_Hover, block.Cu25_Reward_Box, x, y);
}

void Cls_Game::Init_Sub_Scene_26()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const HTEXTURE atlas = Close_Up_Atlas(*this, 26);
    block.Cu26_Background = Close_Up_Background(*this, 26);
    block.Cu26_Reward = Make_Centred_Sprite(atlas, 230, 320, 90, 90);
    block.Cu26_Reward_Hover = Make_Centred_Sprite(atlas, 320, 320, 90, 90);
    block.Cu26_Front = Make_Sprite(atlas, 230, 0, 230, 320, 120, 20);
    // Rows 0 to 229 become one-row strips and Column_Lower takes rows 230 to 599; together they
    // make up the 600 rows of Cu26_Column.
    for (int i = 0; i < CU26_STRIP_COUNT; ++i) block.Cu26_Strips[i] = Make_Sprite(atlas, 0, float(i), 230, 1, 115, 0);
    block.Cu26_Column_Lower = Make_Sprite(atlas, 0, 230, 230, 370, 115, 70);
    block.Cu26_Column = Make_Sprite(atlas, 0, 0, 230, 600, 120, 300);
    Cu26_Preset(block);
}

// The object and the column rise until the object is at y 384.
void Cls_Game::Update_Sub_Scene_26()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    if (!Close_Up_Ready(*this, *block.Cu26_Background)) return;
    // Once the rise is finished, only the reward step runs; the rise sound plays in the update the
    // script reports as its first.
    if (block.Cu26_Finished)
        Update_Reward_Step_Of(26, block.Cu26_Reward_Box, block.Cu26_Reward_X, block.Cu26_Reward_Y);
    else if (Cu26_Script_Step(block, game_globals.frame_delta_time))
        Play_Sound_Effect(RISE_SOUND);
}

void Cls_Game::Render_Sub_Scene_26()
{
    Cls_Close_Ups_24_26& block = sub_scenes->close_ups_24_26;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    if (!Render_Close_Up_Zoom(*this, *block.Cu26_Background, {block.Cu26_Column.get(), block.Cu26_Front.get()}, true))
        return;
    const float x = block.Cu26_Reward_X, y = block.Cu26_Reward_Y;
    const float column_x = x + CU26_COLUMN_OFFSET_X;
    // Hot spot y 70 puts the lower part's top 275 px above the object. Strip 229 is drawn at 505 -
    // 229 = 276 px up, just above it, so the pieces meet without a gap.
    block.Cu26_Column_Lower->Render(column_x, y - CU26_LOWER_OFFSET_Y);
    // At the start (y 589) strip 0 sits at row 84, so all 230 strips show. At rest (y 384) strip i
    // sits at row i - 121, so only strips 205 to 229 clear row 83.
    for (int i = 0; i < CU26_STRIP_COUNT; ++i)
        if (Cu26_Strip_Shown(y, i)) block.Cu26_Strips[i]->Render(column_x, y - CU26_STRIPS_OFFSET_Y + float(i));
    // The object shows only while the frame is open; the front picture is then drawn over both the
    // column and the object.
    if (frame.open) block.Cu26_Reward->Render(x, y);
    block.Cu26_Front->SetHotSpot(CU26_FRONT_HOT_X, CU26_FRONT_HOT_Y);
    block.Cu26_Front->Render(CU26_FRONT_X, CU26_FRONT_Y);
    Render_Sub_Scene_Frame(CLOSE_UP_TITLE, FRAME_PASS_BORDER);
    if (block.Cu26_Finished)
        Render_Reward_And_Celebration(*this, *block.Cu26_Reward, *block.Cu26_Reward_Hover, block.Cu26_Reward_Box, x, y);
}
