// Mini-game 10 of chapter 2: the tiles with their faces and flips, the line buttons, the sparkle that runs
// along a turning line, and the picture under the board that changes once it is complete.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Texture slots for the background and for the atlas that holds the faces, flip frames, buttons,
// pictures and reward.
const int BACKGROUND_TEXTURE = 43, ATLAS_TEXTURE = 51;
const char* const SPARKLE_PRESET = "textures/lose_mg.psi";
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const float PARTICLE_SIZE = 32;
// Screen centre, where the 800 x 600 background is drawn.
const float CENTRE_X = 512, CENTRE_Y = 384;
const float TILE_SIZE = 80;
// Other faces sit 320 px to the right of the goal faces in the atlas.
const float OTHER_FACES_X = 320;
const int FLIP_FRAMES = 4;
// The four flip frames start at atlas (0, 320), 80 px each.
const float FLIP_FPS = 40, FLIP_Y = 320;
const float BUTTON_SIZE = 22;
const float PICTURE_X = 507, PICTURE_Y = 499;
const float REWARD_HALF_SIZE = 40;
// Added to a hovered line's face colours for one frame; the next update resets every face to the
// frame alpha.
const uint32_t HOVER_LIGHT = 0x505050;
const E_Sound_Effect FLIP_SOUND = 14;
const int REWARD_RECORD = 10; // the second collection's fourth piece
const int TASK_LINE = 4;
const int HOTSPOT = 2;

} // namespace

void Cls_Game::Init_Sub_Scene_10()
{
    Cls_Flip_Tiles& block = sub_scenes->flip_tiles;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg10_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg10_Reward = Make_Sprite(atlas, 500, 320, 170, 70, 85, 35);
    block.Mg10_Reward_Hover = Make_Sprite(atlas, 500, 390, 170, 70, 85, 35);
    block.Mg10_Solved_Picture = Make_Sprite(atlas, 0, 400, 250, 150, 125, 75, 0);
    block.Mg10_Unsolved_Picture = Make_Sprite(atlas, 250, 400, 250, 150, 125, 75, 0);
    for (int t = 0; t < MG10_TILE_COUNT; t++) {
        Cls_Flip_Tile& tile = block.Mg10_Tiles[t];
        // Each tile's atlas cell follows its place on the board: tile 6 is column 2, row 1, so its
        // goal face is cut at (160, 80) and its other face at (480, 80).
        const float x = TILE_SIZE * float(t % MG10_SIDE), y = TILE_SIZE * float(t / MG10_SIDE);
        tile.Goal_Face = Make_Centred_Sprite(atlas, x, y, TILE_SIZE, TILE_SIZE, 0);
        tile.Other_Face = Make_Centred_Sprite(atlas, OTHER_FACES_X + x, y, TILE_SIZE, TILE_SIZE, 0);
        tile.Flip = std::make_unique<hgeAnimation>(atlas, FLIP_FRAMES, FLIP_FPS, 0, FLIP_Y, TILE_SIZE, TILE_SIZE);
        tile.Flip->SetMode(HGEANIM_PINGPONG);
        tile.Flip->SetHotSpot(TILE_SIZE / 2, TILE_SIZE / 2);
        // Colour 0 leaves the flip fully transparent until the update gives it the frame alpha.
        tile.Flip->SetColor(0);
        tile.Flip->SetBlendMode(BLEND_FADE);
    }
    // All eight buttons cut the same hover and pressed images.
    for (Cls_Line_Button& button : block.Mg10_Buttons) {
        button.Hover = Make_Centred_Sprite(atlas, 320, 320, BUTTON_SIZE, BUTTON_SIZE, 0);
        button.Pressed = Make_Centred_Sprite(atlas, 342, 320, BUTTON_SIZE, BUTTON_SIZE, 0);
    }
    block.Mg10_Sparkle_Sprite = Make_Centred_Sprite(textures[TEXTURE_PARTICLES], 32, 64, PARTICLE_SIZE, PARTICLE_SIZE);
    block.Mg10_Sparkle_Sprite->SetBlendMode(PARTICLE_BLEND);
    block.Mg10_Sparkle = std::make_unique<hgeParticleSystem>(SPARKLE_PRESET, block.Mg10_Sparkle_Sprite.get());
    // Positions, lines and start states come from the preset, once the sprites exist.
    Mg10_Preset(block);
}

void Cls_Game::Update_Sub_Scene_10()
{
    Cls_Flip_Tiles& block = sub_scenes->flip_tiles;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip step and the line step ask about tile flips through this lambda, which keeps the
    // rules apart from the animation class.
    const Mg10_Flip_Playing playing = [&block](int t) { return block.Mg10_Tiles[t].Flip->IsPlaying(); };
    const auto start_flip = [&](int t) {
        block.Mg10_Tiles[t].Flip->Play();
        Play_Sound_Effect(FLIP_SOUND);
    };
    // The skip starts the remaining flips in column order, each with its own flip sound, and stops
    // the line sparkle at once.
    if (Update_Skip_Test(block.Mg10_Board_Complete)) {
        const Mg10_Tile_Set started = Mg10_Skip(block);
        // Bit t of the returned set marks tile t.
        for (int t : Mg10_Column_Order)
            if (started >> t & 1) start_flip(t);
        block.Mg10_Sparkle->Stop();
    }
    if (block.Mg10_Skip) Mg10_Skip_Step(block, playing);
    // The reward step runs only once the board is solved; its true result grants the quest piece
    // and marks the task line and the hotspot.
    if (frame.solved &&
        Update_Reward_Step(block.Mg10_Reward_Box, block.Mg10_Reward_X, block.Mg10_Reward_Y, REWARD_HALF_SIZE,
                           REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, HOTSPOT);
    }
    Update_Sub_Scene_Frame();
    // Every sprite takes the frame alpha each update, which also removes the hover light that
    // Render adds.
    for (hgeSprite* sprite :
         {block.Mg10_Background.get(), block.Mg10_Solved_Picture.get(), block.Mg10_Unsolved_Picture.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Flip_Tile& tile : block.Mg10_Tiles) {
        tile.Goal_Face->SetColor(frame.alpha);
        tile.Other_Face->SetColor(frame.alpha);
        tile.Flip->SetColor(frame.alpha);
    }
    for (Cls_Line_Button& button : block.Mg10_Buttons) {
        button.Hover->SetColor(frame.alpha);
        button.Pressed->SetColor(frame.alpha);
    }
    // This method sets frame.solved and never clears it, so the reward keeps stepping after
    // completion.
    Mg10_Complete_Test(block);
    if (block.Mg10_Board_Complete) frame.solved = true;

    if (hge->Input_GetKey() == HGEK_LBUTTON) {
        const int pressed = Mg10_Press(block, mouse_x, mouse_y);
        if (pressed >= 0) {
            const Cls_Mg10_Button_Param& param = Mg10_Button_Params[pressed];
            // Only the line's first tile starts here; the line step starts each of the others as
            // the flip before it ends.
            start_flip(block.Mg10_Buttons[pressed].Tiles[0]);
            block.Mg10_Sparkle->FireAt(param.Sparkle_X, param.Sparkle_Y);
        }
    }
    // The skip takes over the tile turning, so the line step stops with it even though the running
    // flag stays set.
    if (!block.Mg10_Line_Running || block.Mg10_Skip) return;
    const Cls_Mg10_Line_Step step = Mg10_Line_Step(block, game_globals.frame_delta_time, playing);
    float sparkle_x, sparkle_y;
    // The sparkle follows the coordinate that the step just advanced.
    Mg10_Sparkle_Point(block, sparkle_x, sparkle_y);
    block.Mg10_Sparkle->MoveTo(sparkle_x, sparkle_y);
    if (step.Started_Tile >= 0) start_flip(step.Started_Tile);
    if (step.Line_Ended) block.Mg10_Sparkle->Stop();
}

void Cls_Game::Render_Sub_Scene_10()
{
    Cls_Flip_Tiles& block = sub_scenes->flip_tiles;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float dt = game_globals.frame_delta_time;
    // Drawn while open and also during the fade, while alpha is not zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg10_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(block.Mg10_Board_Complete ? 0 : 10, FRAME_PASS_BORDER);
        for (int b = 0; b < MG10_BUTTON_COUNT; b++) {
            Cls_Line_Button& button = block.Mg10_Buttons[b];
            // The hover light and hover image appear only while presses are accepted.
            if (button.Hit_Rect.TestPoint(mouse_x, mouse_y) && !block.Mg10_Line_Running && !block.Mg10_Board_Complete &&
                !block.Mg10_Skip) {
                // The line under the button is lit.
                for (int t : button.Tiles)
                    for (hgeSprite* face : {block.Mg10_Tiles[t].Goal_Face.get(), block.Mg10_Tiles[t].Other_Face.get()})
                        face->SetColor(face->GetColor() + HOVER_LIGHT);
                button.Hover->Render(button.X, button.Y);
            }
            // The pressed image marks the button whose line is turning.
            if (block.Mg10_Line_Running && block.Mg10_Active_Button == b) button.Pressed->Render(button.X, button.Y);
        }
        // Drawn column by column, the same order in which the skip starts flips.
        for (int t : Mg10_Column_Order) {
            Cls_Flip_Tile& tile = block.Mg10_Tiles[t];
            if (tile.Flipping) {
                // Flip animations advance only here, while drawn, by the frame time.
                tile.Flip->Update(dt);
                tile.Flip->Render(tile.X, tile.Y);
            } else {
                (tile.Goal ? tile.Goal_Face : tile.Other_Face)->Render(tile.X, tile.Y);
            }
        }
        (block.Mg10_Board_Complete ? block.Mg10_Solved_Picture : block.Mg10_Unsolved_Picture)
            ->Render(PICTURE_X, PICTURE_Y);
        block.Mg10_Sparkle->Update(dt);
        block.Mg10_Sparkle->Render();
        // The reward and the celebration appear only while the sub-scene is open and solved.
        if (frame.open && frame.solved) {
            block.Mg10_Reward->Render(block.Mg10_Reward_X, block.Mg10_Reward_Y);
            if (block.Mg10_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg10_Reward_Hover->Render(block.Mg10_Reward_X, block.Mg10_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn even with the sub-scene closed, until the board is complete.
    if (!block.Mg10_Board_Complete) Render_Sub_Scene_Frame(10, FRAME_PASS_HELP);
}
