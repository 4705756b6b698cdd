// Mini-game 39 of chapter 7: fifteen numbered tiles slide one at a time into the empty place of a 4x4
// board; once every tile stands on its place the reward slides out from under its cover.
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Indices into the game's texture table.
const int BACKGROUND_TEXTURE = 26, ATLAS_TEXTURE = 25;
const char* const SLIDE_PRESET = "textures/mini39_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const int VISIBLE_TILES = MG39_TILE_COUNT - 1; // the last record is the empty place
// Equals the place spacing of the board, so each cell cut from the atlas fills one place.
const float TILE_SIZE = 86;
const float COVER_X = 740, COVER_Y = 393;
// HOVER_TINT marks a hovered tile that can't move and MOVABLE_TINT one that can; both are added to
// the frame alpha.
const uint32_t HOVER_TINT = 0x300030, MOVABLE_TINT = 0x003000;
const uint32_t EMITTER_COLOUR = 0xFFFF00FF;
// Written into the emitter's lifetime on every slide start, replacing the preset's value, so each
// burst is short.
const float SLIDE_EFFECT_SECONDS = 0.1f;
const E_Sound_Effect SLIDE_SOUND = 42;
const int REWARD_RECORD = 1;
const int REWARD_TASK_LINE = 2;
const int REWARD_HOTSPOT = 0;
const int NUMBER = 39;

} // namespace

void Cls_Game::Init_Sub_Scene_39()
{
    Cls_Sliding_Tiles_39& block = sub_scenes->sliding_tiles_39;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg39_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (int i = 0; i < MG39_TILE_COUNT; i++) {
        Cls_Slide_Tile& tile = block.Mg39_Tiles[i];
        // Tile sprites are cut row by row from a grid of 86-pixel cells: with a width of 4, record
        // 5 comes from (86, 86).
        tile.Sprite = Make_Sprite(atlas, TILE_SIZE * float(i % MG39_WIDTH), TILE_SIZE * float(i / MG39_WIDTH),
                                  TILE_SIZE, TILE_SIZE, TILE_SIZE / 2, TILE_SIZE / 2, 0);
        // The empty record gets a sprite but no emitter; the tint, render and particle loops all
        // stop before it.
        if (i == VISIBLE_TILES) continue;
        tile.Emitter_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16, EMITTER_COLOUR);
        tile.Emitter_Sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
        tile.Emitter = std::make_unique<hgeParticleSystem>(SLIDE_PRESET, tile.Emitter_Sprite.get());
    }
    block.Mg39_Cover = Make_Sprite(atlas, 0, 344, 70, 130, 35, 65, 0);
    block.Mg39_Reward = Make_Sprite(atlas, 70, 344, 70, 130, 35, 65);
    block.Mg39_Reward_Highlight = Make_Sprite(atlas, 140, 344, 70, 130, 35, 65);
    // Shuffle, then mend to a solvable order, then place the tiles; Mg39_Preset reads the final
    // order.
    int planch_places[MG39_TILE_COUNT];
    Mg39_Shuffle(planch_places);
    Mg39_Mend_Start_Order(planch_places);
    Mg39_Preset(block, planch_places);
}

void Cls_Game::Start_Tile_Slide_39(int tile)
{
    Cls_Sliding_Tiles_39& block = sub_scenes->sliding_tiles_39;
    Cls_Tile_Slide& slide = block.Mg39_Slide;
    // Start_Slide fills the start point the emitter fires at; Slide_Direction has to be set
    // already, as Update_Sub_Scene_39 does just before the call.
    Start_Slide(block.Mg39_Tiles, MG39_TILE_COUNT, slide, tile);
    hgeParticleSystem& emitter = *block.Mg39_Tiles[tile].Emitter;
    emitter.info.lifetime = SLIDE_EFFECT_SECONDS;
    emitter.FireAt(float(slide.Start_X), float(slide.Start_Y));
    const float* lead = Slide_Emitter_Offsets[slide.Slide_Direction];
    // The emitter is shifted by the offset for the slide direction.
    emitter.Transpose(lead[0], lead[1]);
}

void Cls_Game::Finish_Tile_Slide_39()
{
    Cls_Sliding_Tiles_39& block = sub_scenes->sliding_tiles_39;
    // The emitter is looked up through Sliding_Tile before Finish_Slide runs.
    block.Mg39_Tiles[block.Mg39_Slide.Sliding_Tile].Emitter->Stop(false);
    Finish_Slide(block.Mg39_Tiles, MG39_TILE_COUNT, block.Mg39_Slide);
}

void Cls_Game::Update_Sub_Scene_39()
{
    Cls_Sliding_Tiles_39& block = sub_scenes->sliding_tiles_39;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Cls_Tile_Slide& slide = block.Mg39_Slide;
    const float delta_time = game_globals.frame_delta_time;
    if (Update_Skip_Test(block.Mg39_Puzzle_Solved)) block.Mg39_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg39_Background->SetColor(frame.alpha);
    block.Mg39_Cover->SetColor(frame.alpha);
    // Resetting to plain alpha each update clears the hover tint set below on the update before.
    for (int i = 0; i < VISIBLE_TILES; i++) block.Mg39_Tiles[i].Sprite->SetColor(frame.alpha);

    // The solve is latched: once true it is never tested again.
    if (!block.Mg39_Puzzle_Solved) block.Mg39_Puzzle_Solved = Slide_Tiles_Solved(block.Mg39_Tiles, MG39_TILE_COUNT);
    if (block.Mg39_Puzzle_Solved && !frame.solved && Mg39_Reveal_Step(block, delta_time)) frame.solved = true;
    if (frame.solved) {
        // The reward's x is rounded here, in Render_Sub_Scene_39 and in Mg39_Set_Reward_Box, so
        // the sprite and its box sit on the same whole pixel.
        if (Update_Reward_Step(block.Mg39_Reward_Box, std::nearbyintf(block.Mg39_Reward_X), block.Mg39_Reward_Y,
                               MG39_REWARD_HALF_SIZE, MG39_REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT,
                               REWARD_BOX_AFTER_TEST)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    if (block.Mg39_Skip) {
        // A running slide's emitter is stopped before Mg39_Skip_Action sends the tiles home.
        if (slide.Sliding) block.Mg39_Tiles[slide.Sliding_Tile].Emitter->Stop(false);
        Mg39_Skip_Action(block);
        return;
    }
    // The board still takes slides while the solved picture's reward slides out.
    if (slide.Sliding) {
        Cls_Slide_Tile& tile = block.Mg39_Tiles[slide.Sliding_Tile];
        // Slide_Step returns true when the tile has arrived; until then the emitter follows the
        // tile.
        if (Slide_Step(block.Mg39_Tiles, slide, delta_time))
            Finish_Tile_Slide_39();
        else
            tile.Emitter->MoveTo(tile.X, tile.Y, false);
        return;
    }
    const int hovered = Slide_Tile_Under(block.Mg39_Tiles, MG39_TILE_COUNT, mouse_x, mouse_y);
    if (hovered < 0) return;
    const E_Slide_Direction direction = Slide_Tile_Direction(block.Mg39_Tiles, MG39_TILE_COUNT, MG39_WIDTH, hovered);
    block.Mg39_Tiles[hovered].Sprite->SetColor(frame.alpha + (direction == SLIDE_NONE ? HOVER_TINT : MOVABLE_TINT));
    // A click starts a slide only on a tile that can move.
    if (direction == SLIDE_NONE || hge->Input_GetKey() != HGEK_LBUTTON) return;
    Play_Sound_Effect(SLIDE_SOUND);
    // Stored before Start_Tile_Slide_39, which picks the emitter offset from it.
    slide.Slide_Direction = direction;
    Start_Tile_Slide_39(hovered);
}

void Cls_Game::Render_Sub_Scene_39()
{
    Cls_Sliding_Tiles_39& block = sub_scenes->sliding_tiles_39;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg39_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // The reward is drawn only after the solve, and its highlight only once it has arrived and
        // the mouse is in its box.
        if (frame.open && block.Mg39_Puzzle_Solved) {
            const float reward_x = std::nearbyintf(block.Mg39_Reward_X);
            block.Mg39_Reward->Render(reward_x, block.Mg39_Reward_Y);
            if (frame.solved && block.Mg39_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg39_Reward_Highlight->Render(reward_x, block.Mg39_Reward_Y);
        }
        // The reward comes out from under the cover.
        block.Mg39_Cover->Render(COVER_X, COVER_Y);
        if (frame.open && block.Mg39_Puzzle_Solved && frame.solved)
            Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        for (int i = 0; i < VISIBLE_TILES; i++) {
            const Cls_Slide_Tile& tile = block.Mg39_Tiles[i];
            tile.Sprite->Render(tile.X, tile.Y);
        }
        // The factor 0.6 from Mg39_Preset slows the particles: a 0.02 s frame advances them by
        // 0.012 s.
        const float effect_time = game_globals.frame_delta_time * block.Mg39_Particle_Time_Factor;
        for (int i = 0; i < VISIBLE_TILES; i++) {
            hgeParticleSystem& emitter = *block.Mg39_Tiles[i].Emitter;
            emitter.Update(effect_time);
            emitter.Render();
        }
    }
    // The help pass is drawn until the puzzle is solved, outside the open-or-fading test.
    if (!block.Mg39_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
