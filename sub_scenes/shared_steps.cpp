// The steps every sub-scene of chapters 4 to 6 shares, each taking the sub-scene's row of parameters:
// the skip test, the move from finished to solved, and the reward step with what the reward grants.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_openings.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// Half sizes of the square and wide reward boxes; the round shape uses ROUND_RADIUS as both half
// sizes, so its box is a 100 px square.
const float SQUARE_HALF_SIZE = 40;
const float WIDE_HALF_WIDTH = 90, WIDE_HALF_HEIGHT = 70;
const float ROUND_RADIUS = 50;
// The fixed box ignores the reward's position: its centre is (804, 503) and its half sizes are 77
// and 171.
const hgeRect FIXED_BOX(727, 332, 881, 674);
const float PARTICLE_CELL_Y = 64, PARTICLE_CELL_SIZE = 32;
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE; // an additive glow

// The hotspot whose click opens the sub-scene, in the location that holds it.
int Opening_Hotspot(int number)
{
    // A close-up row wins over a mini-game row with the same number; the result is -1 when the
    // number is in neither.
    if (const Close_Up_Row* row = Find_Close_Up(number)) return row->hotspot;
    if (const Mini_Game_Row* row = Find_Mini_Game(number)) return row->hotspot;
    return -1;
}

} // namespace

bool Cls_Game::Update_Skip_Test_Of(int number, bool finished)
{
    const Sub_Scene_Params* params = Find_Sub_Scene_Params(number);
    // The flag handed on is true only when the sub-scene is finished and its row, if there is one,
    // sets skip_waits_for_finish.
    return Update_Skip_Test(finished && (!params || params->skip_waits_for_finish));
}

void Cls_Game::Update_Solved_Transition_Of(int number, bool finished, float& solve_timer)
{
    const Sub_Scene_Params* params = Find_Sub_Scene_Params(number);
    // Nothing happens without a row, before the finish, or once solved, so the timer stops
    // counting after the switch.
    if (!params || !finished || sub_scene_frame.solved) return;
    switch (params->closing) {
    case CLOSING_NEXT_UPDATE: sub_scene_frame.solved = true; break;
    case CLOSING_DELAY:
        // The caller's timer gathers frame time; with a delay of 0.5 s at 60 updates a second,
        // solved is set on the 30th update after the finish.
        solve_timer += game_globals.frame_delta_time;
        if (solve_timer >= params->closing_delay) sub_scene_frame.solved = true;
        break;
    case CLOSING_OPENED_SOLVED:
    // These two leave setting solved to other code.
    case CLOSING_OWN_STEP: break;
    }
}

bool Cls_Game::Update_Reward_Step_Of(int number, hgeRect& box, float x, float y, E_Reward_Box box_rule)
{
    const Sub_Scene_Params* params = Find_Sub_Scene_Params(number);
    if (!params) return false;
    float half_width = SQUARE_HALF_SIZE, half_height = SQUARE_HALF_SIZE;
    switch (params->box) {
    case REWARD_BOX_SQUARE: break;
    case REWARD_BOX_WIDE:
        half_width = WIDE_HALF_WIDTH;
        half_height = WIDE_HALF_HEIGHT;
        break;
    case REWARD_BOX_ROUND: half_width = half_height = ROUND_RADIUS; break;
    case REWARD_BOX_FIXED:
        x = (FIXED_BOX.x1 + FIXED_BOX.x2) / 2;
        y = (FIXED_BOX.y1 + FIXED_BOX.y2) / 2;
        half_width = (FIXED_BOX.x2 - FIXED_BOX.x1) / 2;
        half_height = (FIXED_BOX.y2 - FIXED_BOX.y1) / 2;
        break;
    }
    // Returns false until the reward step reports done; only then are the grants made, once for
    // each true return.
    if (!Update_Reward_Step(box, x, y, half_width, half_height, CELEBRATION_UNDER_TEXT, box_rule)) return false;
    // Pieces are numbered per collection: collection 2, piece 3 gives QUEST_PIECE_SLOTS + 3, and
    // collection 1 starts at 0.
    Earn_Quest_Piece((params->collection - 1) * QUEST_PIECE_SLOTS + params->piece);
    Mark_Task_Line_Done(params->task_line);
    // The opening hotspot is marked in the current location, and is -1 when the number has neither
    // kind of row.
    Mark_Hotspot_Solved(location_index, Opening_Hotspot(number));
    return true;
}

std::unique_ptr<hgeSprite> Cls_Game::Make_Sub_Scene_Particle_Sprite(float cell_x)
{
    auto sprite = Make_Centred_Sprite(textures[TEXTURE_PARTICLES], cell_x, PARTICLE_CELL_Y, PARTICLE_CELL_SIZE,
                                      PARTICLE_CELL_SIZE);
    sprite->SetBlendMode(PARTICLE_BLEND);
    return sprite;
}

// The caller's holder receives the sprite and must outlive the returned system, which is given
// only the raw pointer.
std::unique_ptr<hgeParticleSystem> Cls_Game::Make_Sub_Scene_Particles(const char* preset, float cell_x,
                                                                      std::unique_ptr<hgeSprite>& picture)
{
    picture = Make_Sub_Scene_Particle_Sprite(cell_x);
    return std::make_unique<hgeParticleSystem>(preset, picture.get());
}
