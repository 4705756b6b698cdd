#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const float PI = 3.14159265f;

struct Pointer_Place
{
    float x, y, angle;
};

// Pointers 0 to 6 belong to the first chapter, 7 to 16 to the second.
const Pointer_Place pointer_places[TUTORIAL_POINTER_COUNT] = {
    {530, 130, 3 * PI / 4}, {480, 440, PI / 2}, {523, 665, 0},          {860, 240, 3 * PI / 2}, {350, 530, PI / 2},
    {630, 510, PI},         {150, 530, 0},      {570, 630, 3 * PI / 2}, {523, 665, 0},          {860, 600, 5 * PI / 4},
    {520, 580, 3 * PI / 2}, {450, 670, 0},      {760, 340, 3 * PI / 2}, {523, 665, 0},          {510, 530, 3 * PI / 2},
    {810, 280, 3 * PI / 2}, {190, 340, PI},
};

const int FIRST_CHAPTER_POINTERS = 7;
const int ARROW_FRAMES = 5;
const float ARROW_FPS = 10, ARROW_X = 192, ARROW_Y = 192, ARROW_SIZE = 64;

// What the rules read of object 0 of a location and one of its uses; records the location lacks
// read as not there: never activated, nothing held or obtained.
struct Object_State
{
    bool activated = false, done = false, activated_once = false;
    bool use_held = false, use_done = false, use_obtained = false;
    const Cls_Object_Use* use = nullptr;
};

Object_State Read_Object(const Cls_Game& game, int location, int use)
{
    Object_State state;
    if (location >= game.location_count || game.locations[location].object_count < 1) return state;
    const Cls_Location_Object& object = game.locations[location].objects[0];
    state.activated = object.activated;
    state.done = object.done;
    state.activated_once = object.first_activation;
    if (use >= object.use_count) return state;
    state.use = &object.uses[use];
    state.use_held = state.use->in_hand;
    state.use_done = state.use->done;
    state.use_obtained = state.use->obtained;
    return state;
}

bool Item_Waiting(const Cls_Location& location, int item)
{
    return item < location.click_task_item_count && !location.click_task_items[item].collected;
}

void Show_First_Chapter_Pointers(const Cls_Game& game, Cls_Tutorial_Pointer (&pointers)[TUTORIAL_POINTER_COUNT])
{
    const Cls_Location& location = game.locations[0];
    const Cls_Click_Task_Panel& panel = location.click_task_panel;
    const int type = location.Stage_Type();
    const Object_State object = Read_Object(game, 0, 0);
    const bool hotspot_waiting = location.hotspot_count > 0 && !location.hotspots[0].solved;
    const bool item_pending = object.activated_once && !object.use_done;
    const bool panel_waiting = panel.closing && type == STAGE_CLICK_TASK;

    pointers[0].shown = Item_Waiting(location, 0);
    pointers[1].shown = Item_Waiting(location, 1);
    pointers[2].shown = panel_waiting && !panel.reward_held && !panel.reward_in_flight;
    pointers[3].shown = panel_waiting && panel.reward_held;
    pointers[4].shown = (object.done && hotspot_waiting) || (type == STAGE_EXPLORATION && !object.activated_once) ||
                        (item_pending && object.use_held && !object.activated);
    pointers[5].shown = item_pending && !object.use_held;
    pointers[6].shown = item_pending && object.use_held && object.activated;
}

// An object of the second chapter that the pointers teach (object 0 of its location) with the item
// it needs: four pointers in its own location, by the state of the object and its item, and one in
// another location while the item has not been found. The item-in-bar pointer rides along with
// the item while the bar slides.
struct Taught_Object
{
    int location, use;
    int object_active, item_not_found, item_in_bar, object_idle;
    int other_location, other_pointer;
};
const Taught_Object SECOND_CHAPTER_OBJECTS[] = {{2, 2, 7, 11, 8, 10, 0, 9}, {1, 4, 12, 16, 13, 15, 3, 14}};

void Show_Second_Chapter_Pointers(const Cls_Game& game, Cls_Tutorial_Pointer (&pointers)[TUTORIAL_POINTER_COUNT])
{
    for (const Taught_Object& at : SECOND_CHAPTER_OBJECTS) {
        const Object_State object = Read_Object(game, at.location, at.use);
        const bool item_pending = object.activated_once && !object.use_done;
        if (game.location_index == at.location) {
            pointers[at.object_active].shown = item_pending && object.activated;
            pointers[at.item_not_found].shown =
                pointers[at.object_active].shown && !object.use_held && !object.use_obtained;
            pointers[at.item_in_bar].shown = item_pending && object.use_obtained && !object.use_held;
            pointers[at.object_idle].shown = item_pending && object.use_obtained && !object.activated;
        }
        if (game.location_index == at.other_location)
            pointers[at.other_pointer].shown = item_pending && !object.use_obtained;
    }
}

} // namespace

void Cls_Game::Init_Tutorial_Pointers()
{
    for (int i = 0; i < TUTORIAL_POINTER_COUNT; ++i) {
        Cls_Tutorial_Pointer& pointer = tutorial_pointers[i];
        pointer.animation = std::make_unique<hgeAnimation>(textures[TEXTURE_CURSORS], ARROW_FRAMES, ARROW_FPS, ARROW_X,
                                                           ARROW_Y, ARROW_SIZE, ARROW_SIZE);
        pointer.animation->SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
        pointer.animation->SetColor(SPRITE_OPAQUE);
        pointer.animation->SetBlendMode(BLEND_FADE);
        pointer.animation->SetHotSpot(ARROW_SIZE / 2, ARROW_SIZE / 2);
        pointer.animation->Play();
        pointer.shown = false;
        pointer.x = pointer_places[i].x;
        pointer.y = pointer_places[i].y;
        pointer.angle = pointer_places[i].angle;
    }
}

// Keeps no history: every flag follows from the locations as they stand.
void Cls_Game::Update_Tutorial_Pointers()
{
    for (Cls_Tutorial_Pointer& pointer : tutorial_pointers) pointer.shown = false;
    if (chapter_index == 0 && location_index == 0) Show_First_Chapter_Pointers(*this, tutorial_pointers);
    if (chapter_index == 1) Show_Second_Chapter_Pointers(*this, tutorial_pointers);
}

// An arrow runs only while it is drawn. The pointers at the bar ride along with their item.
void Cls_Game::Render_Tutorial_Pointers()
{
    if (sub_scene_frame.open || options_panel.open || diary.open) return;
    int first = 0, end = 0;
    if (chapter_index == 0) end = FIRST_CHAPTER_POINTERS;
    if (chapter_index == 1) first = FIRST_CHAPTER_POINTERS, end = TUTORIAL_POINTER_COUNT;
    for (int i = first; i < end; ++i) {
        Cls_Tutorial_Pointer& pointer = tutorial_pointers[i];
        if (!pointer.shown) continue;
        float dx = 0;
        for (const Taught_Object& taught : SECOND_CHAPTER_OBJECTS) {
            if (i != taught.item_in_bar) continue;
            const Object_State object = Read_Object(*this, taught.location, taught.use);
            if (object.use) dx = object.use->item_x - pointer.x;
        }
        pointer.animation->Update(game_globals.frame_delta_time);
        pointer.animation->RenderEx(pointer.x + dx, pointer.y, pointer.angle, 1, 0);
    }
}
