// Mini-game 5 of chapter 1: colour sources carried and poured into four flasks, whose layers of
// liquid rise one pixel per frame, with the fire, the trails, pours and drains, and the reward.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int BACKGROUND_TEXTURE = 43, ATLAS_TEXTURE = 51;
const float CENTRE_X = 512, CENTRE_Y = 384;
// The reward box is 140 by 80 round the reward point.
const float REWARD_HALF_WIDTH = 70, REWARD_HALF_HEIGHT = 40;
const int REWARD_RECORD = 7; // the second collection's first piece
const int TASK_LINE = 1;
const int OWN_HOTSPOT = 1;
const E_Sound_Effect POUR_SOUND = 16;

// Side of a source's atlas cell: source c's sprite s is cut at (90c, 90s), so source 2's pouring
// sprite starts at (180, 180).
const float SOURCE_SIZE = 90;
const int SOURCE_RESTING = 0, SOURCE_LIT = 1, SOURCE_POURING = 2; // a colour source's sprites
const float FRONT_X = 445, FRONT_Y = 362;
const float FIRE_X = 566, FIRE_Y = 482;
// The drain system fires 50 below the flask's point.
const float DRAIN_OFFSET_Y = 50;
// Points where the win sparkles fire, in system order.
const float win_sparkle_points[MG5_WIN_SPARKLES][2] = {{796, 431}, {816, 438}, {837, 436}};

// The liquid is drawn this much fainter than the frame, and the fire shows only above this fade.
const uint32_t LIQUID_FADE = 0x5F000000;
const uint32_t FIRE_SHOWN = 0xAF000000;

// Hover image of each flask: atlas cut and hot spot.
const float hover_cuts[MG5_FLASK_COUNT][4] = {
    {470, 0, 180, 250}, {650, 210, 130, 170}, {710, 0, 100, 210}, {650, 0, 60, 210}};

// The presets of a flask's pour systems, by colour source, and of its drain.
const char* const pour_presets[MG5_SOURCE_COUNT] = {"textures/mini5_kol.psi", "textures/mini5_kol2.psi",
                                                    "textures/mini5_kol1.psi"};
// Particle presets loaded by file path in Init_Sub_Scene_5.
const char* const DRAIN_PRESET = "textures/mini5_kol3.psi";
const char* const FIRE_PRESET = "textures/mini5_fire.psi";
const char* const WIN_SPARKLE_PRESET = "textures/mini5_parr.psi";
const char* const TRAIL_PRESET = "textures/lose_mg.psi";

// One layer of liquid from its bottom up to top, in its colour at the liquid's fade.
void Render_Layer(HGE* hge, Cls_Mg5_Flask& flask, int layer, float top, uint32_t alpha)
{
    // The layer's quad is kept in the flask and rewritten on each call; only its corner positions
    // and colours change, its texture and blend stay as the quad holds them.
    hgeQuad& quad = flask.Layer_Quads[layer];
    const float left = flask.Layer_Left[layer], right = flask.Layer_Right[layer];
    const float bottom = flask.Layer_Bottom[layer];
    // Corners run top-left, top-right, bottom-right, bottom-left as the quad's vertices expect: a
    // layer from x 400 to 460 with top 300 and bottom 340 gives (400,300), (460,300), (460,340),
    // (400,340).
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int v = 0; v < 4; v++) {
        quad.v[v].x = corners[v][0];
        quad.v[v].y = corners[v][1];
        // The fade is added to the layer colour, not blended into it.
        quad.v[v].col = flask.Layer_Colours[layer] + alpha;
    }
    hge->Gfx_RenderQuad(&quad);
}

// What a colour source's update does to its trail and to its flask's pour system.
void Follow_Source_Event(Cls_Flasks& block, int c, E_Mg5_Event event)
{
    Cls_Mg5_Source& source = block.Mg5_Sources[c];
    float x, y;
    switch (event) {
    // A new pour fires the flask's system for this source at the pour point; pouring and a full
    // layer move it instead, asking Mg5_Pour_Point with the other flag.
    case MG5_POURED:
        Mg5_Pour_Point(block, source.Target_Flask, false, x, y);
        block.Mg5_Flasks[source.Target_Flask].Pour_Systems[c]->FireAt(x, y);
        break;
    case MG5_POURING:
    case MG5_LAYER_FULL:
        Mg5_Pour_Point(block, source.Target_Flask, true, x, y);
        block.Mg5_Flasks[source.Target_Flask].Pour_Systems[c]->MoveTo(x, y);
        // A full layer still moves the system first and then stops it, so its live particles fade
        // out from the last point.
        if (event == MG5_LAYER_FULL) block.Mg5_Flasks[source.Target_Flask].Pour_Systems[c]->Stop();
        break;
    // The trail starts at the home point when the source is sent home, then follows the source
    // while it flies and stops on landing.
    case MG5_SENT_HOME: source.Trail->FireAt(source.Home_X, source.Home_Y); break;
    case MG5_FLYING: source.Trail->MoveTo(source.X, source.Y); break;
    case MG5_LANDED: source.Trail->Stop(); break;
    case MG5_NONE:
    case MG5_PICKED_UP: break;
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_5()
{
    Cls_Flasks& block = sub_scenes->flasks;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE], particles = textures[TEXTURE_PARTICLES];
    block.Mg5_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    block.Mg5_Front = Make_Centred_Sprite(atlas, 0, 270, 640, 370, 0);
    block.Mg5_Drain_Icon = Make_Centred_Sprite(atlas, 280, 170, 60, 60, 0);
    block.Mg5_Reward = Make_Centred_Sprite(atlas, 270, 0, 100, 170, 0);
    block.Mg5_Reward_Hover = Make_Centred_Sprite(atlas, 370, 0, 100, 170);
    // Each source gets its sprite cells and a trail system; the trail is only fired on
    // MG5_SENT_HOME.
    for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
        Cls_Mg5_Source& source = block.Mg5_Sources[c];
        for (int s = 0; s < MG5_SOURCE_SPRITES; s++)
            source.Sprites[s] =
                Make_Centred_Sprite(atlas, SOURCE_SIZE * float(c), SOURCE_SIZE * float(s), SOURCE_SIZE, SOURCE_SIZE, 0);
        source.Trail_Sprite = Make_Particle_Sprite(particles, 32, 64);
        source.Trail = std::make_unique<hgeParticleSystem>(TRAIL_PRESET, source.Trail_Sprite.get());
    }
    for (int f = 0; f < MG5_FLASK_COUNT; f++) {
        Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
        const float* cut = hover_cuts[f];
        flask.Hover_Image = Make_Centred_Sprite(atlas, cut[0], cut[1], cut[2], cut[3], 0);
        flask.Particle_Sprite = Make_Particle_Sprite(particles, 0, 96);
        // Each flask owns one pour system per colour source, all drawing with the flask's particle
        // sprite, so different sources pouring into one flask use separate systems.
        for (int c = 0; c < MG5_SOURCE_COUNT; c++)
            flask.Pour_Systems[c] = std::make_unique<hgeParticleSystem>(pour_presets[c], flask.Particle_Sprite.get());
        flask.Drain = std::make_unique<hgeParticleSystem>(DRAIN_PRESET, flask.Particle_Sprite.get());
    }
    block.Mg5_Fire_Sprite = Make_Particle_Sprite(particles, 0, 96);
    block.Mg5_Fire = std::make_unique<hgeParticleSystem>(FIRE_PRESET, block.Mg5_Fire_Sprite.get());
    // The fire is started once here; Render_Sub_Scene_5 updates and draws it only while the frame
    // alpha reaches FIRE_SHOWN.
    block.Mg5_Fire->FireAt(FIRE_X, FIRE_Y);
    block.Mg5_Win_Sparkle_Sprite = Make_Particle_Sprite(particles, 0, 64);
    for (auto& sparkle : block.Mg5_Win_Sparkles)
        sparkle = std::make_unique<hgeParticleSystem>(WIN_SPARKLE_PRESET, block.Mg5_Win_Sparkle_Sprite.get());
    // The preset runs last, after every sprite and system exists.
    Mg5_Preset(block);
}

void Cls_Game::Update_Sub_Scene_5()
{
    Cls_Flasks& block = sub_scenes->flasks;
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // The skip stays offered after the win; the button is no longer drawn once the result state begins.
    if (Update_Skip_Test(false)) Mg5_Skip(block);
    // While Mg5_Skip holds, Mg5_Skip_Fill runs every update, before the frame update.
    if (block.Mg5_Skip) Mg5_Skip_Fill(block);
    Update_Sub_Scene_Frame();

    for (hgeSprite* sprite : {block.Mg5_Background.get(), block.Mg5_Front.get(), block.Mg5_Drain_Icon.get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg5_Source& source : block.Mg5_Sources)
        for (auto& sprite : source.Sprites) sprite->SetColor(frame.alpha);
    for (Cls_Mg5_Flask& flask : block.Mg5_Flasks) flask.Hover_Image->SetColor(frame.alpha);
    // After the win the reward sprite's colour is no longer reset here.
    if (!block.Mg5_Won) block.Mg5_Reward->SetColor(frame.alpha);

    if (frame.solved &&
        Update_Reward_Step(block.Mg5_Reward_Box, block.Mg5_Reward_X, block.Mg5_Reward_Y, REWARD_HALF_WIDTH,
                           REWARD_HALF_HEIGHT, CELEBRATION_UNDER_TEXT, REWARD_BOX_AFTER_TEST)) {
        Earn_Quest_Piece(REWARD_RECORD);
        Mark_Task_Line_Done(TASK_LINE);
        Mark_Hotspot_Solved(location_index, OWN_HOTSPOT);
    }
    // solved follows Mg5_Won but is set after the reward test, so the reward is first handled one
    // update after the win.
    if (block.Mg5_Won) frame.solved = true;
    if (Mg5_Win_Test(block))
        for (int k = 0; k < MG5_WIN_SPARKLES; k++)
            block.Mg5_Win_Sparkles[k]->FireAt(win_sparkle_points[k][0], win_sparkle_points[k][1]);

    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    // Flasks are tested only on a click; a returned index marks the flask that was drained, and
    // its drain system fires.
    const int drained = click ? Mg5_Click_Flasks(block, mouse_x, mouse_y) : -1;
    if (drained >= 0) {
        const Cls_Mg5_Flask& flask = block.Mg5_Flasks[drained];
        flask.Drain->FireAt(flask.X, flask.Y + DRAIN_OFFSET_Y);
    }
    const Motion_Frame motion = Current_Motion_Frame();
    // Every source is updated each update with the same click, after the flask test, in index
    // order; only a new pour plays the pour sound.
    for (int c = 0; c < MG5_SOURCE_COUNT; c++) {
        const E_Mg5_Event event = Mg5_Update_Source(block, c, mouse_x, mouse_y, click, motion);
        if (event == MG5_POURED) Play_Sound_Effect(POUR_SOUND);
        Follow_Source_Event(block, c, event);
    }
}

void Cls_Game::Render_Sub_Scene_5()
{
    Cls_Flasks& block = sub_scenes->flasks;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Particle systems are advanced here in rendering, by the game's frame delta.
    const float dt = game_globals.frame_delta_time;
    if (frame.open || frame.alpha != 0) {
        block.Mg5_Background->Render(CENTRE_X, CENTRE_Y);
        Render_Sub_Scene_Frame(frame.solved ? 0 : 5, FRAME_PASS_BORDER);
        // The subtraction is skipped at or below LIQUID_FADE so it cannot wrap round the unsigned
        // value; at those fades the liquid is as faint as the frame.
        const uint32_t liquid = frame.alpha > LIQUID_FADE ? frame.alpha - LIQUID_FADE : frame.alpha;
        for (int f = 0; f < MG5_FLASK_COUNT; f++) {
            Cls_Mg5_Flask& flask = block.Mg5_Flasks[f];
            // Full layers draw up to their fixed tops; the rising layer, index Filled_Count, draws
            // up to Liquid_Top only while a pour targets this flask or the skip runs. Example:
            // with two layers full, layers 0 and 1 draw and layer 2 rises.
            for (int j = 0; j < flask.Filled_Count; j++) Render_Layer(hge, flask, j, flask.Layer_Top[j], liquid);
            const bool rising = (block.Mg5_Pour_Found && block.Mg5_Pour_Target == f) || block.Mg5_Skip;
            if (flask.Filled_Count < MG5_LAYER_COUNT && rising)
                Render_Layer(hge, flask, flask.Filled_Count, flask.Liquid_Top, liquid);
            // Pour and drain systems are updated even when not emitting, so live particles finish.
            for (auto& pour : flask.Pour_Systems) {
                pour->Update(dt);
                pour->Render();
            }
            flask.Drain->Update(dt);
            flask.Drain->Render();
        }
        block.Mg5_Front->Render(FRONT_X, FRONT_Y);
        // Below FIRE_SHOWN the fire is neither updated nor drawn, so it pauses while the frame is
        // faint.
        if (frame.alpha >= FIRE_SHOWN) {
            block.Mg5_Fire->Update(dt);
            block.Mg5_Fire->Render();
        }
        // No hover image, drain icon or lit source while the skip runs or after the win.
        const bool playing = !block.Mg5_Skip && !block.Mg5_Won;
        for (const Cls_Mg5_Flask& flask : block.Mg5_Flasks) {
            if (!playing || !flask.Hit_Rect.TestPoint(mouse_x, mouse_y)) continue;
            flask.Hover_Image->Render(flask.X, flask.Y);
            // The drain icon shows only when no source is carried and the flask holds at least one
            // layer.
            if (!block.Mg5_Carrying && flask.Filled_Count > 0) block.Mg5_Drain_Icon->Render(flask.X, flask.Y);
        }
        for (Cls_Mg5_Source& source : block.Mg5_Sources) {
            source.Trail->Update(dt);
            source.Trail->Render();
            // Carried sources are skipped here and drawn in the next loop, after every other
            // source, so they appear on top.
            if (source.Carried) continue;
            source.Sprites[source.Pouring ? SOURCE_POURING : SOURCE_RESTING]->Render(source.X, source.Y);
            // The lit sprite shows only over a source at home.
            if (source.Home && playing && source.Grab_Rect.TestPoint(mouse_x, mouse_y))
                source.Sprites[SOURCE_LIT]->Render(source.X, source.Y);
        }
        for (Cls_Mg5_Source& source : block.Mg5_Sources)
            if (source.Carried) source.Sprites[SOURCE_RESTING]->Render(source.X, source.Y);
        if (frame.open) {
            block.Mg5_Reward->Render(block.Mg5_Reward_X, block.Mg5_Reward_Y);
            if (block.Mg5_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg5_Reward_Hover->Render(block.Mg5_Reward_X, block.Mg5_Reward_Y);
            if (frame.solved) {
                Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
                for (auto& sparkle : block.Mg5_Win_Sparkles) {
                    sparkle->Update(dt);
                    sparkle->Render();
                }
            }
        }
    }
    // The help pass stops once the puzzle is won.
    if (!block.Mg5_Won) Render_Sub_Scene_Frame(5, FRAME_PASS_HELP);
}
