// Mini-game 2 of chapter 1: tokens swapped across the zones between their slots, with trailing
// images of the last move, and after the win the panel that slides down under the two middle tokens.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 28, ATLAS_TEXTURE = 29;
const float CENTRE_X = 512, CENTRE_Y = 384;
const float REWARD_HALF_WIDTH = 70, REWARD_HALF_HEIGHT = 40;
const int REWARD_RECORD = 1; // the first collection's second piece
const int OWN_HOTSPOT = 0;
const E_Sound_Effect SWAP_SOUND = 33;

// The zone marker's six 56-px square frames are read from the atlas starting at (0, 480) and
// played at 10 frames per second.
const int MARKER_FRAMES = 6;
const float MARKER_FPS = 10, MARKER_SIZE = 56, MARKER_Y = 480;
const float TOKEN_WIDTH = 56, TOKEN_HEIGHT = 160;
// A horizontal zone's marker is turned upright.
const float UPRIGHT = -1.5707964f;

const uint32_t HOVER_LIGHT = 0x00FFFFFF;
// Used only for the hovered frame; Update_Sub_Scene_2 puts every token back on BLEND_FADE each
// update.
const int ADDITIVE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const uint32_t MOVED_TOKEN_FADE = 0x71000000; // wraps a full alpha round to 0x70
const uint32_t TRAIL_FADE = 0x2F000000;
// Trail images sit 50 and 25 px behind the token, scaled by the remaining slide time. At 0.4 s
// they are 20 and 10 px back, and they close in as the timer runs down.
const float TRAIL_FAR = 50, TRAIL_NEAR = 25;
// The slot whose tokens vanish after the win: columns 4 and 5 of row 1.
const int VANISHING_ROW = 1, VANISHING_FIRST_COLUMN = 4, VANISHING_LAST_COLUMN = 5;

// Once the game is won, hides whichever two tokens stand over the panel.
bool Vanished(const Cls_Token_Swap& block, const Cls_Mg2_Token& token)
{
    return block.Mg2_Won && token.Row == VANISHING_ROW && token.Column >= VANISHING_FIRST_COLUMN &&
           token.Column <= VANISHING_LAST_COLUMN;
}

// Horizontal zones come first in Mg2_Zones, at indices 0 to 20, since MG2_HORIZONTAL_ZONES is 7 *
// 3 = 21.
bool Zone_Horizontal(int zone)
{
    return zone < MG2_HORIZONTAL_ZONES;
}

// Each token of the zones under the mouse is drawn lit, additively, for this frame.
void Light_Hovered_Tokens(Cls_Token_Swap& block, float mouse_x, float mouse_y)
{
    for (int zone = 0; zone < MG2_ZONE_COUNT; zone++) {
        if (!block.Mg2_Zones[zone].Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
        int column_a, row_a, column_b, row_b;
        Mg2_Zone_Slots(zone, column_a, row_a, column_b, row_b);
        // Both tokens of every zone that holds the mouse are lit. The added colour lasts until the
        // next update resets it to the frame alpha.
        for (int token : {block.Mg2_Slots[column_a][row_a].Token, block.Mg2_Slots[column_b][row_b].Token}) {
            hgeSprite& sprite = *block.Mg2_Tokens[token].Sprite;
            sprite.SetColor(sprite.GetColor() + HOVER_LIGHT);
            sprite.SetBlendMode(ADDITIVE_BLEND);
        }
    }
}

// Two fainter images behind a token that has just moved, for each way it moved; the render runs the
// slide timers down.
void Render_Trails(Cls_Mg2_Token& token, float x, float y, float delta_time)
{
    struct Trail
    {
        // This is a reference, so the decrement below runs down the token's own timer.
        float& timer;
        float dx, dy; // against the move
    };
    // The offsets point back along the move, so a token that moved right has its images to its
    // left.
    const Trail trails[] = {
        {token.Slide_Right, -1, 0},
        {token.Slide_Left, 1, 0},
        {token.Slide_Down, 0, -1},
        {token.Slide_Up, 0, 1},
    };
    hgeSprite& sprite = *token.Sprite;
    for (const Trail& trail : trails) {
        // Skips expired timers, which end at or below zero after their last decrement.
        if (!(trail.timer > 0)) continue;
        sprite.SetColor(sprite.GetColor() + TRAIL_FADE);
        for (float distance : {TRAIL_FAR, TRAIL_NEAR})
            sprite.Render(x + trail.dx * distance * trail.timer, y + trail.dy * distance * trail.timer);
        // Timers run down only while drawn, so a vanished token keeps whatever time it had left.
        trail.timer -= delta_time;
    }
}

bool Sliding(const Cls_Mg2_Token& token)
{
    // Any positive timer means the token moved recently and is drawn faded.
    return token.Slide_Right > 0 || token.Slide_Left > 0 || token.Slide_Down > 0 || token.Slide_Up > 0;
}

} // namespace

void Cls_Game::Init_Sub_Scene_2()
{
    Cls_Token_Swap& block = sub_scenes->token_swap;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg2_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg2_Zone_Marker =
        std::make_unique<hgeAnimation>(atlas, MARKER_FRAMES, MARKER_FPS, 0, MARKER_Y, MARKER_SIZE, MARKER_SIZE);
    block.Mg2_Zone_Marker->SetMode(HGEANIM_FWD | HGEANIM_LOOP);
    block.Mg2_Zone_Marker->SetHotSpot(MARKER_SIZE / 2, MARKER_SIZE / 2);
    block.Mg2_Zone_Marker->SetColor(SPRITE_OPAQUE);
    block.Mg2_Zone_Marker->SetBlendMode(BLEND_FADE);
    block.Mg2_Zone_Marker->Play();
    block.Mg2_Reward = Make_Centred_Sprite(atlas, 448, 146, 110, 50);
    block.Mg2_Reward_Hover = Make_Centred_Sprite(atlas, 448, 196, 110, 50);
    block.Mg2_Upper_Panel = Make_Centred_Sprite(atlas, 448, 0, 170, 146, 0);
    block.Mg2_Lower_Panel = Make_Centred_Sprite(atlas, 448, 246, 170, 146, 0);
    // Token k's image is cell (k % 8, k / 8) of a 56 x 160 grid, so token 11 is at (168, 160).
    for (int k = 0; k < MG2_TOKEN_COUNT; k++)
        block.Mg2_Tokens[k].Sprite =
            Make_Centred_Sprite(atlas, TOKEN_WIDTH * float(k % MG2_COLUMNS), TOKEN_HEIGHT * float(k / MG2_COLUMNS),
                                TOKEN_WIDTH, TOKEN_HEIGHT, 0);
    // Runs after the sprites exist; it sets positions, layout and flags but touches no sprite.
    Mg2_Preset(block);
}

void Cls_Game::Update_Sub_Scene_2()
{
    Cls_Token_Swap& block = sub_scenes->token_swap;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (Update_Skip_Test(block.Mg2_Won)) Mg2_Skip(block);
    Update_Sub_Scene_Frame();

    // Colours and blend modes are reset to the frame alpha here, which undoes the hover light and
    // fades added during rendering.
    block.Mg2_Background->SetColor(frame.alpha);
    for (Cls_Mg2_Token& token : block.Mg2_Tokens) {
        token.Sprite->SetColor(frame.alpha);
        token.Sprite->SetBlendMode(BLEND_FADE);
    }
    block.Mg2_Zone_Marker->SetColor(frame.alpha);
    block.Mg2_Upper_Panel->SetColor(frame.alpha);
    block.Mg2_Lower_Panel->SetColor(frame.alpha);
    block.Mg2_Zone_Marker->Update(game_globals.frame_delta_time);

    if (frame.solved &&
        Update_Reward_Step(block.Mg2_Reward_Box, block.Mg2_Reward_X, block.Mg2_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
    }
    // The skip button goes with the win, so that no dead button stays lit under the mouse.
    if (Mg2_Win_Test(block)) frame.skip_button_rect.Set(0, 0, 0, 0);
    // Clicks count only while unsolved. The sound plays only when Mg2_Click made a swap, so not
    // after the skip or the win, nor outside the zones.
    if (!frame.solved && hge->Input_GetKey() == HGEK_LBUTTON && Mg2_Click(block, mouse_x, mouse_y))
        Play_Sound_Effect(SWAP_SOUND);
    // After the win, the two tokens over the panel get colour 0 every update. The upper panel
    // slides 1 px per update from y 389 to 535, taking 146 updates, before frame.solved starts the
    // reward path.
    if (block.Mg2_Won) {
        for (int column = VANISHING_FIRST_COLUMN; column <= VANISHING_LAST_COLUMN; column++)
            block.Mg2_Tokens[block.Mg2_Slots[column][VANISHING_ROW].Token].Sprite->SetColor(0);
        if (Mg2_Panel_Step(block)) frame.solved = true;
    }
}

void Cls_Game::Render_Sub_Scene_2()
{
    Cls_Token_Swap& block = sub_scenes->token_swap;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Draws while the frame is open or its alpha is non-zero.
    if (frame.open || frame.alpha != 0) {
        block.Mg2_Background->Render(CENTRE_X, CENTRE_Y);
        block.Mg2_Upper_Panel->Render(block.Mg2_Panel_X, block.Mg2_Upper_Panel_Y);
        block.Mg2_Lower_Panel->Render(block.Mg2_Panel_X, block.Mg2_Lower_Panel_Y);
        // Runs before the token pass, so the added light and blend apply to this frame's token
        // render.
        if (!frame.solved) Light_Hovered_Tokens(block, mouse_x, mouse_y);
        for (Cls_Mg2_Token& token : block.Mg2_Tokens) {
            if (Vanished(block, token)) continue;
            if (Sliding(token)) token.Sprite->SetColor(token.Sprite->GetColor() + MOVED_TOKEN_FADE);
            const Cls_Mg2_Slot& slot = block.Mg2_Slots[token.Column][token.Row];
            token.Sprite->Render(slot.X, slot.Y);
        }
        // Trails are drawn in a second pass, so no token drawn later covers another token's trail.
        for (Cls_Mg2_Token& token : block.Mg2_Tokens) {
            if (Vanished(block, token)) continue;
            const Cls_Mg2_Slot& slot = block.Mg2_Slots[token.Column][token.Row];
            Render_Trails(token, slot.X, slot.Y, game_globals.frame_delta_time);
        }
        Render_Sub_Scene_Frame(frame.solved ? 0 : 2, FRAME_PASS_BORDER);
        if (!frame.solved) {
            for (int zone = 0; zone < MG2_ZONE_COUNT; zone++) {
                const Cls_Mg2_Zone& z = block.Mg2_Zones[zone];
                if (!z.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
                const float x = z.X + z.W / 2, y = z.Y + z.H / 2;
                // The marker is centred on the zone rect; horizontal zones get it turned by
                // UPRIGHT.
                if (Zone_Horizontal(zone))
                    block.Mg2_Zone_Marker->RenderEx(x, y, UPRIGHT, 1);
                else
                    block.Mg2_Zone_Marker->Render(x, y);
            }
        }
        // The hover sprite is drawn over the reward while the mouse is in its box.
        if (frame.open && frame.solved) {
            block.Mg2_Reward->Render(block.Mg2_Reward_X, block.Mg2_Reward_Y);
            if (block.Mg2_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg2_Reward_Hover->Render(block.Mg2_Reward_X, block.Mg2_Reward_Y);
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the win, even while the frame is closed.
    if (!block.Mg2_Won) Render_Sub_Scene_Frame(2, FRAME_PASS_HELP);
}
