// Sub-scene 45: the items, their pours and flights home, the fill frames and the progress bar; it closes
// by itself after the celebration and moves the location's stage on once it has faded out.
#include <algorithm>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

const int NUMBER = 45;
const int BACKGROUND_TEXTURE = 58, ATLAS_TEXTURE = 59;
const float CELL = 110; // fill frames and items are cut from cells this wide
const float STANDING_HEIGHT = 130;
const float BAR_X = 539, BAR_Y = 274;
const float SEGMENT_X = 389, POUR_SEGMENT_X = 390, SEGMENT_STEP = 2;
const float STAR_SPEED = 0.5f;
const float STAR_MIN_HIDDEN = 0.02f, STAR_MAX_HIDDEN = 0.5f; // an item's stars after a flight
const float SPIN_SPEED = 10;                                 // radians per second while flying
const float CLOSE_DELAY = 1.0f;                              // seconds after the celebration
const float CELEBRATION_UNUSED = 20.0f;
const uint32_t FADE_STEP = 0x07000000;
const uint32_t FADE_GONE = 0x08; // an alpha byte at or below it clears a fading picture
const int FIRST_LOCATION = 0;
const E_Sound_Effect CLICK_SOUND = 8, MISS_SOUND = 0;

// One step of a fade out: the colour less a step while its alpha byte is above the floor, else clear.
uint32_t Faded(uint32_t colour)
{
    return colour >> 24 > FADE_GONE ? colour - FADE_STEP : 0;
}

int Star_Count(const Cls_Mg45_Item& item)
{
    return std::clamp(item.Star_Count, 0, MG45_STAR_COUNT);
}

// The next stage of the current location starts, when its script has one.
void Start_Next_Stage(Cls_Game& game)
{
    Cls_Location& location = game.locations[game.location_index];
    const int next = location.stage_index + 1;
    if (next < 0 || next >= STAGE_COUNT || location.stage_types[next] == STAGE_NONE) return;
    location.stage_index = next;
    game.Start_Location_Stage();
}

// Solved once six rounds are won; after the celebration and a second the frame closes and the
// hotspots are marked; the frame that ends the fade-out moves the stage on.
void Update_Closing(Cls_Game& game)
{
    Cls_Fill_To_Mark& block = game.sub_scenes->fill_to_mark;
    Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (!block.Mg45_Puzzle_Solved) block.Mg45_Puzzle_Solved = Mg45_Rounds_Done(block);
    if (!block.Mg45_Puzzle_Solved ||
        game.Update_Completion_Overlay(0, 0, 0, 0, CELEBRATION_UNUSED, CELEBRATION_MID_SCREEN))
        return;
    if (!frame.open) {
        if (frame.alpha == 0) Start_Next_Stage(game);
        return;
    }
    block.Mg45_Close_Delay += game_globals.frame_delta_time;
    if (block.Mg45_Close_Delay <= CLOSE_DELAY) return;
    frame.open = false;
    if (game.location_count > FIRST_LOCATION) {
        Cls_Location& first = game.locations[FIRST_LOCATION];
        if (MG45_HOTSPOT < first.hotspot_count) first.hotspots[MG45_HOTSPOT].solved = true;
    }
    game.Mark_Hotspot_Solved(game.location_index, MG45_HOTSPOT);
}

// After the skip the items fade out while the bar fills.
void Update_Skip_Fill(Cls_Game& game)
{
    Cls_Fill_To_Mark& block = game.sub_scenes->fill_to_mark;
    for (Cls_Mg45_Item& item : block.Mg45_Items) {
        const uint32_t colour = Faded(item.Highlight_Sprite->GetColor());
        for (hgeSprite* sprite : {item.Highlight_Sprite.get(), item.Carried_Sprite.get(), item.Standing_Sprite.get()})
            sprite->SetColor(colour);
    }
    Mg45_Skip_Fill(block, game_globals.frame_delta_time);
}

// A won round's fill frames fade; once they are gone the round ends.
void Update_Round_Won(Cls_Fill_To_Mark& block)
{
    for (auto& fill_frame : block.Mg45_Fill_Frames) fill_frame->SetColor(Faded(fill_frame->GetColor()));
    if (block.Mg45_Fill_Frames[0]->GetColor() == 0) Mg45_Finish_Round(block);
}

void Update_Items(Cls_Game& game)
{
    Cls_Fill_To_Mark& block = game.sub_scenes->fill_to_mark;
    const bool click = game.hge->Input_GetKey() == HGEK_LBUTTON;
    const Motion_Frame frame = game.Current_Motion_Frame();
    for (int j = 0; j < MG45_ITEM_COUNT; ++j) {
        Cls_Mg45_Item& item = block.Mg45_Items[j];
        if (item.Flying_Back) game.Update_Twinkle_Stars(item.Stars, Star_Count(item), item.Current_X, item.Current_Y);
        switch (Mg45_Update_Item(block, j, game.mouse_x, game.mouse_y, click, frame)) {
        case MG45_PICKED_UP:
        case MG45_ON_TARGET: game.Play_Sound_Effect(CLICK_SOUND); break;
        case MG45_SENT_HOME:
        case MG45_POUR_FAILED: game.Play_Sound_Effect(MISS_SOUND); break;
        case MG45_ARRIVED:
            for (Cls_Twinkle_Star& star : item.Stars)
                star.hidden_time = game.hge->Random_Float(STAR_MIN_HIDDEN, STAR_MAX_HIDDEN);
            break;
        case MG45_NONE: break;
        }
    }
}

void Render_Segments(Cls_Fill_To_Mark& block, int first, int last, float x)
{
    for (int k = std::max(first, 0); k <= last && k < MG45_BAR_SEGMENT_COUNT; ++k)
        block.Mg45_Bar_Segments[k]->Render(x + SEGMENT_STEP * float(k), BAR_Y);
}

// The items, the bar and the pour on the target, which decides that a round is won.
void Render_Play(Cls_Game& game)
{
    Cls_Fill_To_Mark& block = game.sub_scenes->fill_to_mark;
    for (Cls_Mg45_Item& item : block.Mg45_Items) {
        if (!item.At_Home) continue;
        if (item.Hit_Rect.TestPoint(game.mouse_x, game.mouse_y) && !block.Mg45_Holding)
            item.Highlight_Sprite->Render(item.Current_X, item.Current_Y);
        item.Standing_Sprite->Render(item.Current_X, item.Current_Y);
    }
    for (Cls_Mg45_Item& item : block.Mg45_Items)
        if (item.Carried) item.Carried_Sprite->Render(item.Current_X, item.Current_Y);
    for (Cls_Mg45_Item& item : block.Mg45_Items) {
        if (item.Flying_Back) {
            item.Spin += SPIN_SPEED * game_globals.frame_delta_time;
            item.Standing_Sprite->RenderEx(item.Current_X, item.Current_Y, item.Spin, 1.0f);
        }
        game.Render_Twinkle_Stars(item.Stars, Star_Count(item));
    }
    const int won = block.Mg45_Round * MG45_SEGMENTS_PER_ROUND;
    Render_Segments(block, 0, Mg45_Last_Segment(block.Mg45_Round, 0), SEGMENT_X);
    if (block.Mg45_Skip)
        Render_Segments(block, 0, Mg45_Last_Segment(block.Mg45_Round, block.Mg45_Skip_Fill_Count), SEGMENT_X);
    for (const Cls_Mg45_Item& item : block.Mg45_Items) {
        if (!item.On_Target) continue;
        Render_Segments(block, won, Mg45_Last_Segment(block.Mg45_Round, block.Mg45_Level), POUR_SEGMENT_X);
        block.Mg45_Fill_Frames[Mg45_Fill_Frame(block.Mg45_Level)]->Render(item.Current_X, item.Current_Y);
        Mg45_Check_Round_Won(block);
    }
}

} // namespace

void Cls_Game::Init_Sub_Scene_45()
{
    Cls_Fill_To_Mark& block = sub_scenes->fill_to_mark;
    const HTEXTURE atlas = textures[ATLAS_TEXTURE];
    block.Mg45_Background = Make_Sprite(textures[BACKGROUND_TEXTURE], 0, 0, 800, 600, 400, 300, 0);
    for (int k = 0; k < MG45_FILL_FRAME_COUNT; ++k) {
        const int per_row = MG45_FILL_FRAME_COUNT / 2;
        block.Mg45_Fill_Frames[k] =
            Make_Centred_Sprite(atlas, CELL * float(k % per_row), CELL * float(k / per_row), CELL, CELL, 0);
    }
    block.Mg45_Bar_Background = Make_Centred_Sprite(atlas, 0, 590, 334, 28, 0);
    for (int k = 0; k < MG45_BAR_SEGMENT_COUNT; ++k)
        block.Mg45_Bar_Segments[k] = Make_Sprite(atlas, 17 + SEGMENT_STEP * float(k), 618, SEGMENT_STEP, 28, 0, 14, 0);
    for (int j = 0; j < MG45_ITEM_COUNT; ++j) {
        Cls_Mg45_Item& item = block.Mg45_Items[j];
        const float x = CELL * float(j);
        item.Carried_Sprite = Make_Centred_Sprite(atlas, x, 220, CELL, CELL, 0);
        item.Standing_Sprite = Make_Centred_Sprite(atlas, x, 330, CELL, STANDING_HEIGHT, 0);
        item.Highlight_Sprite = Make_Centred_Sprite(atlas, x, 460, CELL, STANDING_HEIGHT, 0);
        Init_Twinkle_Stars(item.Stars, MG45_STAR_COUNT, STAR_SPEED);
    }
    Mg45_Preset(block);
}

void Cls_Game::Update_Sub_Scene_45()
{
    Cls_Fill_To_Mark& block = sub_scenes->fill_to_mark;
    if (Update_Skip_Test(block.Mg45_Puzzle_Solved)) block.Mg45_Skip = true;
    Update_Sub_Scene_Frame();
    const uint32_t alpha = sub_scene_frame.alpha;
    block.Mg45_Background->SetColor(alpha);
    if (!block.Mg45_Skip)
        for (Cls_Mg45_Item& item : block.Mg45_Items)
            for (hgeSprite* sprite :
                 {item.Carried_Sprite.get(), item.Standing_Sprite.get(), item.Highlight_Sprite.get()})
                sprite->SetColor(alpha);
    if (!block.Mg45_Round_Won)
        for (auto& fill_frame : block.Mg45_Fill_Frames) fill_frame->SetColor(alpha);
    block.Mg45_Bar_Background->SetColor(alpha);
    for (auto& segment : block.Mg45_Bar_Segments) segment->SetColor(alpha);
    Update_Closing(*this);
    if (block.Mg45_Skip) Update_Skip_Fill(*this);
    if (block.Mg45_Round_Won) Update_Round_Won(block);
    Update_Items(*this);
}

void Cls_Game::Render_Sub_Scene_45()
{
    Cls_Fill_To_Mark& block = sub_scenes->fill_to_mark;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (frame.open || frame.alpha != 0) {
        block.Mg45_Background->Render(512, 384);
        Render_Sub_Scene_Frame(block.Mg45_Puzzle_Solved ? 0 : NUMBER, FRAME_PASS_BORDER);
        block.Mg45_Bar_Background->Render(BAR_X, BAR_Y);
        Render_Play(*this);
        if (block.Mg45_Puzzle_Solved) Render_Completion_Overlay(CELEBRATION_WITHOUT_FIREWORK);
    }
    if (!block.Mg45_Puzzle_Solved) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
