// Sub-scene 62 of chapter 5: the seven items at home, carried, flying back and placed in the drop area,
// the growing creature, and their drawing in the shared frame (drawn both under and over the items).
#include <cmath>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// The sub-scene number given to the shared skip, transition, reward and frame helpers, and used as
// the frame title until solved.
const int NUMBER = 62;
const uint32_t HOVER_LIGHT = 0x303030;
const E_Sound_Effect ITEM_SOUND = 14;
// The two items whose drawing order Render_Placed swaps.
const int ITEM_3 = 3, ITEM_1 = 1;
const float DEGREES_TO_RADIANS = 3.14159274f / 180;

// An item lies under the one before it in the drop area once it is in: item 3 is drawn with item 1.
void Render_Placed(Cls_Game& game, int i)
{
    Cls_Items_In_Order& block = game.sub_scenes->items_in_order;
    const Cls_Mg62_Element& element = block.Mg62_Elements[i];
    // Next_Index above 3 means items 0 to 3 are all in, so item 1 is surely placed whenever item 3
    // is drawn along with it.
    const bool reordered = block.Mg62_Next_Index > ITEM_3;
    // Item 3 is skipped at its own index and drawn just before item 1 instead, so items 1, 2, 4
    // and 5 cover it.
    if (reordered && i == ITEM_3) return;
    if (reordered && i == ITEM_1) {
        const Cls_Mg62_Element& item_3 = block.Mg62_Elements[ITEM_3];
        // Once the creature has grown, item 3 shows its final form at the same placed point.
        hgeSprite& form = block.Mg62_Beast_Done ? *block.Mg62_Element3_Final : *item_3.Placed_Picture;
        form.Render(item_3.Placed_Pos.x, item_3.Placed_Pos.y);
    }
    element.Placed_Picture->Render(element.Placed_Pos.x, element.Placed_Pos.y);
}

} // namespace

void Cls_Game::Init_Sub_Scene_62()
{
    Cls_Items_In_Order& block = sub_scenes->items_in_order;
    // The pointer is dereferenced without a check, so the params table must hold an entry for this
    // number.
    const Sub_Scene_Params& params = *Find_Sub_Scene_Params(NUMBER);
    const HTEXTURE atlas = textures[params.atlas_texture];
    block.Mg62_Background = Make_Sprite(textures[params.background_texture], 0, 0, 800, 600, 400, 300, 0);
    Mg62_Preset(block);
    // The stage sprites are cut from the creature presets and drawn at the points Mg62_Preset
    // copies.
    for (int stage = 0; stage < MG62_BEAST_STAGE_COUNT; ++stage) {
        const Cls_Mg62_Beast_Param& param = Mg62_Beast_Params[stage];
        block.Mg62_Beasts[stage] = Make_Centred_Sprite(atlas, float(param.source_x), float(param.source_y),
                                                       float(param.source_width), float(param.source_height));
    }
    block.Mg62_Element3_Final = Make_Centred_Sprite(atlas, 480, 270, 180, 260);
    block.Mg62_Reward = Make_Centred_Sprite(atlas, 300, 530, 120, 110);
    block.Mg62_Reward_Hover = Make_Centred_Sprite(atlas, 540, 530, 120, 110);
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        const Cls_Mg62_Element_Param& param = Mg62_Elements_Params[i];
        Cls_Mg62_Element& element = block.Mg62_Elements[i];
        const float x = float(param.source_x), y = float(param.source_y);
        const float w = float(param.source_width), h = float(param.source_height);
        element.Item = Make_Centred_Sprite(atlas, x, y, w, h, 0);
        // The flight picture is the cell next to the item's own: below it for the last item.
        element.Flight_Picture = i == MG62_UNPLACED_ELEMENT ? Make_Centred_Sprite(atlas, x, y + h, w, h, 0)
                                                            : Make_Centred_Sprite(atlas, x + w, y, w, h, 0);
        // Item 6 keeps a null placed picture; Update and Render both allow for that.
        if (i == MG62_UNPLACED_ELEMENT) continue;
        element.Placed_Picture = Make_Centred_Sprite(atlas, float(param.placed_x), float(param.placed_y),
                                                     float(param.placed_width), float(param.placed_height), 0);
    }
}

void Cls_Game::Update_Sub_Scene_62()
{
    Cls_Items_In_Order& block = sub_scenes->items_in_order;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Only the skip flag is set here; Mg62_Puzzle_Step places every item on a later update that is
    // not in the solved state.
    if (Update_Skip_Test_Of(NUMBER, block.Mg62_Finished)) block.Mg62_Skip = true;
    Update_Sub_Scene_Frame();
    // Colours are reset to the frame's alpha on every update, which also clears the previous
    // frame's hover light.
    for (hgeSprite* sprite : {block.Mg62_Background.get(), block.Mg62_Element3_Final.get(),
                              block.Mg62_Beasts[MG62_BEAST_STAGE_COUNT - 1].get()})
        sprite->SetColor(frame.alpha);
    for (Cls_Mg62_Element& element : block.Mg62_Elements)
        for (hgeSprite* sprite : {element.Item.get(), element.Flight_Picture.get(), element.Placed_Picture.get()})
            if (sprite) sprite->SetColor(frame.alpha);
    float no_delay = 0;
    // The solved transition runs with a zero delay.
    Update_Solved_Transition_Of(NUMBER, block.Mg62_Finished, no_delay);
    // In the solved state only the reward is handled; the puzzle no longer steps.
    if (frame.solved) {
        Update_Reward_Step_Of(NUMBER, block.Mg62_Reward_Box, block.Mg62_Reward_X, block.Mg62_Reward_Y);
        return;
    }
    bool lit[MG62_ELEMENT_COUNT];
    // The lighting is judged before the step, so it reflects the state the click found.
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) lit[i] = Mg62_Highlighted(block, i, mouse_x, mouse_y);
    const E_Mg62_Event event =
        Mg62_Puzzle_Step(block, mouse_x, mouse_y, hge->Input_GetKey() == HGEK_LBUTTON, Current_Motion_Frame());
    // Sending an item back and its landing make no sound.
    if (event == MG62_PICKED_UP || event == MG62_PLACED) Play_Sound_Effect(ITEM_SOUND);
    // Every item at home under the mouse is lit, unless the click took one.
    if (event != MG62_NONE) return;
    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i)
        if (lit[i]) block.Mg62_Elements[i].Item->SetColor(frame.alpha + HOVER_LIGHT);
}

void Cls_Game::Render_Sub_Scene_62()
{
    Cls_Items_In_Order& block = sub_scenes->items_in_order;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    // Drawn while the frame is open or still fading out.
    if (frame.open || frame.alpha != 0) {
        block.Mg62_Background->Render(512, 384);
        // The title drops to 0 in the solved state.
        const int title = frame.solved ? 0 : NUMBER;
        Render_Sub_Scene_Frame(title, FRAME_PASS_BORDER);
        for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
            const Cls_Mg62_Element& element = block.Mg62_Elements[i];
            if (element.At_Home) element.Item->Render(element.Home_Pos.x, element.Home_Pos.y);
            // Item 6 has no placed picture, so it never shows in the drop area.
            if (element.Placed && i != MG62_UNPLACED_ELEMENT) Render_Placed(*this, i);
        }
        // The frame again, over the items in the drop area.
        Render_Sub_Scene_Frame(title, FRAME_PASS_BORDER);
        if (block.Mg62_Carrying) {
            const Cls_Mg62_Element& carried = block.Mg62_Elements[block.Mg62_Carried_Index];
            // The carried item follows the mouse as its placed picture; item 6 shows its flight
            // picture instead.
            hgeSprite& picture = carried.Placed_Picture ? *carried.Placed_Picture : *carried.Flight_Picture;
            picture.Render(mouse_x, mouse_y);
        }
        if (block.Mg62_Flying) {
            // The flight angle falls over time, so 360 minus it grows. Example: an angle of 270
            // gives 90 degrees, about 1.571 radians.
            const float rotation = (360 - block.Mg62_Flight_Angle) * DEGREES_TO_RADIANS;
            block.Mg62_Elements[block.Mg62_Flying_Index].Flight_Picture->RenderEx(block.Mg62_Flight_X,
                                                                                  block.Mg62_Flight_Y, rotation, 1);
        }
        // The stage is -1 outside the creature sequence and the finished state.
        const int stage = Mg62_Beast_Stage(block);
        if (stage >= 0) block.Mg62_Beasts[stage]->Render(block.Mg62_Beast_Pos[stage].x, block.Mg62_Beast_Pos[stage].y);
        if (frame.open) {
            if (block.Mg62_Finished) block.Mg62_Reward->Render(block.Mg62_Reward_X, block.Mg62_Reward_Y);
            // The hover picture is drawn over the reward only in the solved state, with the mouse
            // in the reward box.
            if (frame.solved && block.Mg62_Reward_Box.TestPoint(mouse_x, mouse_y))
                block.Mg62_Reward_Hover->Render(block.Mg62_Reward_X, block.Mg62_Reward_Y);
            if (frame.solved) Render_Completion_Overlay(CELEBRATION_WITH_FIREWORK);
        }
    }
    // The help pass is drawn until the puzzle is finished, even while the frame is closed.
    if (!block.Mg62_Finished) Render_Sub_Scene_Frame(NUMBER, FRAME_PASS_HELP);
}
