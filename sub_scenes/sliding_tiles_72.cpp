// Mini-game 72 of chapter 7: eight tiles slide one at a time into the empty place of a 3x3 board; once
// the picture is whole its ninth piece slides aside under the tiles and uncovers the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

// Indices into the game's texture table.
const int BACKGROUND_TEXTURE = 52, ATLAS_TEXTURE = 39;
const char* const SLIDE_PRESET = "textures/mini39_par.psi";
const float SCREEN_CENTRE_X = 512, SCREEN_CENTRE_Y = 384;
const int VISIBLE_TILES = MG72_TILE_COUNT - 1; // the last record is the empty place, drawn as the ninth piece
const float TILE_SIZE = 140;
const float PICTURE_SIZE = 120;
// Half of a 100-pixel click box, smaller than the 120-pixel picture.
const float REWARD_HALF_SIZE = 50;
const uint32_t HOVER_TINT = 0x300030, MOVABLE_TINT = 0x003000;
const uint32_t EMITTER_COLOUR = 0xFF300030;
const E_Sound_Effect SLIDE_SOUND = 33;
const int REWARD_RECORD = 8; // the second collection's second piece
const int REWARD_TASK_LINE = 2;
const int REWARD_HOTSPOT = 3;
const int NUMBER = 72;

} // namespace

void Cls_Game::Init_Sub_Scene_72()
{
    Cls_Sliding_Tiles_72& block = sub_scenes->sliding_tiles_72;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg72_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (int i = 0; i < MG72_TILE_COUNT; i++) {
        Cls_Slide_Tile& tile = block.Mg72_Tiles[i];
        // Tiles are cut from a grid of 140-pixel cells: with a width of 3, record 4 comes from
        // (140, 140).
        tile.Sprite = Make_Sprite(atlas, TILE_SIZE * float(i % MG72_WIDTH), TILE_SIZE * float(i / MG72_WIDTH),
                                  TILE_SIZE, TILE_SIZE, TILE_SIZE / 2, TILE_SIZE / 2, 0);
        // The ninth record gets a sprite but no emitter; only the first eight records are drawn
        // and tinted as tiles.
        if (i == VISIBLE_TILES) continue;
        tile.Emitter_Sprite = Make_Sprite(textures[TEXTURE_PARTICLES], 32, 64, 32, 32, 16, 16, EMITTER_COLOUR);
        tile.Emitter_Sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
        tile.Emitter = std::make_unique<hgeParticleSystem>(SLIDE_PRESET, tile.Emitter_Sprite.get());
    }
    const float half = PICTURE_SIZE / 2;
    // The uncovered picture, the reward and its highlight lie side by side on one atlas row, at x
    // 0, 120 and 240.
    block.Mg72_Uncovered_Picture = Make_Sprite(atlas, 0, 420, PICTURE_SIZE, PICTURE_SIZE, half, half, 0);
    block.Mg72_Reward = Make_Sprite(atlas, PICTURE_SIZE, 420, PICTURE_SIZE, PICTURE_SIZE, half, half);
    block.Mg72_Reward_Highlight = Make_Sprite(atlas, 2 * PICTURE_SIZE, 420, PICTURE_SIZE, PICTURE_SIZE, half, half);
    Mg72_Preset(block);
}

// The emitter keeps the lifetime of its preset.
void Cls_Game::Start_Tile_Slide_72(int tile)
{
    Cls_Sliding_Tiles_72& block = sub_scenes->sliding_tiles_72;
    Cls_Tile_Slide& slide = block.Mg72_Slide;
    Start_Slide(block.Mg72_Tiles, MG72_TILE_COUNT, slide, tile);
    hgeParticleSystem& emitter = *block.Mg72_Tiles[tile].Emitter;
    // Fired at the start point Start_Slide has just filled, then shifted by the offset for the
    // slide direction.
    emitter.FireAt(float(slide.Start_X), float(slide.Start_Y));
    const float* lead = Slide_Emitter_Offsets[slide.Slide_Direction];
    emitter.Transpose(lead[0], lead[1]);
}

void Cls_Game::Finish_Tile_Slide_72()
{
    Cls_Sliding_Tiles_72& block = sub_scenes->sliding_tiles_72;
    block.Mg72_Tiles[block.Mg72_Slide.Sliding_Tile].Emitter->Stop(false);
    Finish_Slide(block.Mg72_Tiles, MG72_TILE_COUNT, block.Mg72_Slide);
}

void Cls_Game::Update_Sub_Scene_72()
{
    Cls_Sliding_Tiles_72& block = sub_scenes->sliding_tiles_72;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    Cls_Tile_Slide& slide = block.Mg72_Slide;
    // During the cover slide the skip button is still offered, and changes nothing.
    if (Update_Skip_Test(block.Mg72_Puzzle_Solved)) block.Mg72_Skip = true;
    Update_Sub_Scene_Frame();
    block.Mg72_Background->SetColor(frame.alpha);
    block.Mg72_Uncovered_Picture->SetColor(frame.alpha);
    // All nine sprites, the ninth piece among them, go back to the frame alpha, which clears the
    // last update's hover tint.
    for (Cls_Slide_Tile& tile : block.Mg72_Tiles) tile.Sprite->SetColor(frame.alpha);

    // The result state begins in the update after the one that ends the cover slide.
    if (block.Mg72_Puzzle_Solved) {
        frame.solved = true;
    } else {
        // These run only until Mg72_Puzzle_Solved is set.
        Mg72_Solved_Test(block);
        Mg72_Cover_Step(block, Current_Motion_Frame());
    }
    if (frame.solved) {
        if (Update_Reward_Step(block.Mg72_Reward_Box, block.Mg72_Reward_X, block.Mg72_Reward_Y, REWARD_HALF_SIZE,
                               REWARD_HALF_SIZE, CELEBRATION_UNDER_TEXT, REWARD_BOX_FIRST)) {
            Earn_Quest_Piece(REWARD_RECORD);
            Mark_Task_Line_Done(REWARD_TASK_LINE);
            Mark_Hotspot_Solved(location_index, REWARD_HOTSPOT);
        }
        return;
    }
    if (block.Mg72_Skip) {
        // A running slide's emitter is stopped before Mg72_Skip_Action changes the board.
        if (slide.Sliding) block.Mg72_Tiles[slide.Sliding_Tile].Emitter->Stop(false);
        Mg72_Skip_Action(block);
        return;
    }
    if (slide.Sliding) {
        Cls_Slide_Tile& tile = block.Mg72_Tiles[slide.Sliding_Tile];
        // Slide_Step returns true when the tile has arrived; until then the emitter follows the
        // tile.
        if (Slide_Step(block.Mg72_Tiles, slide, game_globals.frame_delta_time))
            Finish_Tile_Slide_72();
        else
            tile.Emitter->MoveTo(tile.X, tile.Y, false);
        return;
    }
    // Hover tint and clicks are also gated by Mg72_Takes_Clicks, which the fifteen-tile scene has
    // no counterpart of.
    if (!Mg72_Takes_Clicks(block)) return;
    const int hovered = Slide_Tile_Under(block.Mg72_Tiles, MG72_TILE_COUNT, mouse_x, mouse_y);
    if (hovered < 0) return;
    const E_Slide_Direction direction = Slide_Tile_Direction(block.Mg72_Tiles, MG72_TILE_COUNT, MG72_WIDTH, hovered);
    // A hovered tile that can't move gets HOVER_TINT, one that can gets MOVABLE_TINT.
    block.Mg72_Tiles[hovered].Sprite->SetColor(frame.alpha + (direction == SLIDE_NONE ? HOVER_TINT : MOVABLE_TINT));
    // A click starts a slide only on a tile that can move.
    if (direction == SLIDE_NONE || hge->Input_GetKey() != HGEK_LBUTTON) return;
    Play_Sound_Effect(SLIDE_SOUND);
    // Stored before Start_Tile_Slide_72, which picks the emitter offset from it.
    slide.Slide_Direction = direction;
    Start_Tile_Slide_72(hovered);
}

void Cls_Game::Render_Sub_Scene_72()
{
    Cls_Sliding_Tiles_72& block = sub_scenes->sliding_tiles_72;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg72_Background->Render(SCREEN_CENTRE_X, SCREEN_CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        // The ninth piece lies under the tiles: it shows where place 8 is empty and while it slides away.
        if (!block.Mg72_Puzzle_Solved) {
            // While the cover slides, the uncovered picture is drawn at the reward's point under
            // the ninth piece.
            if (block.Mg72_Cover_Slide) block.Mg72_Uncovered_Picture->Render(block.Mg72_Reward_X, block.Mg72_Reward_Y);
            // Drawn before the eight tiles, so anything drawn later in this pass covers it.
            block.Mg72_Tiles[VISIBLE_TILES].Sprite->Render(block.Mg72_Cover_X, block.Mg72_Cover_Y);
        }
        // Particle time is the frame time scaled by Mg72_Particle_Time_Factor, and the emitters
        // advance only while the scene is drawn.
        const float effect_time = game_globals.frame_delta_time * block.Mg72_Particle_Time_Factor;
        for (int i = 0; i < VISIBLE_TILES; i++) {
            Cls_Slide_Tile& tile = block.Mg72_Tiles[i];
            tile.Sprite->Render(tile.X, tile.Y);
            tile.Emitter->Update(effect_time);
            tile.Emitter->Render();
        }
        if (frame.open) {
            // After the solve the reward takes the uncovered picture's place and is drawn over the
            // tiles.
            if (block.Mg72_Puzzle_Solved) block.Mg72_Reward->Render(block.Mg72_Reward_X, block.Mg72_Reward_Y);
            // The highlight shows only once frame.solved is set and the mouse is in the reward
            // box.
            if (frame.solved && block.Mg72_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg72_Reward_Highlight->Render(block.Mg72_Reward_X, block.Mg72_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the puzzle is solved, outside the open-or-fading test.
    if (!block.Mg72_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
