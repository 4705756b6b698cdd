// The play of the location objects: a click on an armed object opens it (its icon and the pictures
// of the items it needs fade in), items are taken into the hand with one click and placed on their
// object with a second, any other click sends them back as red sparks; an object whose items are all
// placed completes a second later and releases its hotspot and pieces. Items lying in the location
// fly to the bar when clicked. The drawing runs in five passes at their own depths of the frame.
#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "shell/glyph_font.h"

namespace {

const float HALF_ITEM = 32; // items, their ring slots and the hand are squares of 64
const uint32_t OPAQUE = 0xFF000000;

const uint32_t ICON_STEP = 0x07000000, ICON_TOP = 0xF8000000, ICON_BOTTOM = 0x08000000;
const float HINT_STAR_MARGIN = 10;
const float ANIMATION_DELAY = 0.5f; // from completion to the animation

const E_Sound_Effect OBJECT_CLICK_SOUND = 6, PLACE_SOUND = 2, WRONG_DROP_SOUND = 0;
const E_Sound_Effect CHAPTER_5_HALL_SOUND = 114, CHAPTER_5_THIRD_LOCATION_SOUND = 127;
const E_Sound_Effect PIECE_SOUND = 13;

// Return sparks: they fade once near their target and stop there.
const uint32_t SPARK_COLOUR = 0xFFFF0000, SPARK_GLOW_COLOUR = 0x2FFF0080;
const uint32_t SPARK_FADE_STEP = 0x0A000000, SPARK_FADE_END = 0x0F000000;
const float SPARK_FADE_RANGE = 200, SPARK_STOP_RANGE = 15;
const float SPARK_DRAW_SCALE = 0.2f;
// Sparks of an item of the current location accelerate by 3 a second and step by the frame rate;
// those of another location's item by 5 and 200 px a second.
const float CURRENT_SPARK_ACCELERATION = 3, CURRENT_SPARK_STEP = 2;
const float OTHER_SPARK_ACCELERATION = 5, OTHER_SPARK_STEP = 200;

// The flight of an item picked up in the location.
const float FLIGHT_SPEED = 3; // at 100 frames a second
const float FLIGHT_LANDING_RANGE = 15, FLIGHT_LONGEST = 2;
const float FLIGHT_SPIN = 20; // radians a second
const float FLIGHT_HOT_SPOT = 20;

// Done objects' animations fade in by 2 a frame; a pulsing one then falls by 1 to 200 and rises again.
const uint32_t ANIMATION_FADE_STEP = 0x02000000, ANIMATION_FADE_TOP = 0xF8000000;
const uint32_t ANIMATION_PULSE_STEP = 0x01000000, ANIMATION_PULSE_BOTTOM = 0xC8000000;
const float STAR_SPIN = 5;

const float PLACEHOLDER_STEP = 64;
const uint32_t PLACEHOLDER_ALPHA = 0xAF000000;

// The name tooltip: a box right of the pointer, or left of it near the right edge.
const float TOOLTIP_FLIP_X = 824;
const float SYSTEM_CURSOR_SHIFT = 25;
const uint32_t TOOLTIP_BOX_COLOUR = 0x8F4B4B43;
const float DEFAULT_TOOLTIP_SCALE = 0.4f;
const uint32_t DEFAULT_TOOLTIP_COLOUR = 0xFFFFFBE1;

hgeRect Square(float x, float y, float half)
{
    return hgeRect(x - half, y - half, x + half, y + half);
}

// Where the item is taken: its place in the location, or its bar slot once it has landed there.
hgeRect Pick_Up_Zone(const Cls_Object_Use& use)
{
    return hgeRect(use.pick_x - use.pick_width / 2, use.pick_y - use.pick_height / 2, use.pick_x + use.pick_width / 2,
                   use.pick_y + use.pick_height / 2);
}

void Set_Object_Zone(Cls_Location_Object& object)
{
    if (object.radius > 0)
        object.zone.SetRadius(object.centre_x, object.centre_y, object.radius);
    else
        object.zone.Set(object.centre_x - object.left_extent, object.centre_y - object.top_extent,
                        object.centre_x + object.right_extent, object.centre_y + object.bottom_extent);
}

void Fade_Icon(Cls_Location_Object& object)
{
    if (!object.icon_sprite) return;
    uint32_t colour = object.icon_sprite->GetColor();
    if (object.activated)
        colour = colour >= ICON_TOP ? OPAQUE : colour + ICON_STEP;
    else
        colour = colour <= ICON_BOTTOM ? 0 : colour - ICON_STEP;
    object.icon_sprite->SetColor(colour);
}

// A spark fades a step a frame; its glow follows a step behind, never below alpha 0.
void Fade_Spark(Cls_Return_Spark& spark)
{
    const uint32_t colour = spark.spark_sprite->GetColor();
    if (colour <= SPARK_FADE_END) {
        spark.spark_sprite->SetColor(0);
        spark.glow_sprite->SetColor(0);
        return;
    }
    const uint32_t faded = colour - SPARK_FADE_STEP;
    spark.spark_sprite->SetColor(faded);
    spark.glow_sprite->SetColor(faded >= SPARK_FADE_STEP ? faded - SPARK_FADE_STEP : faded & 0x00FFFFFF);
}

// Only the pieces that the chapter lets fly leave their object: piece 1 of chapter index 5 and the
// pieces of chapter index 7.
bool Piece_Launches(int chapter, int piece)
{
    switch (chapter) {
    case 0: return piece > 2;
    case 5: return piece == 1 || piece > 3;
    case 6: return piece > 1;
    case 7: return true;
    default: return false;
    }
}

void Draw_Coloured(hgeSprite* sprite, float x, float y, uint32_t colour)
{
    if (!sprite) return;
    const uint32_t old = sprite->GetColor();
    sprite->SetColor(colour);
    sprite->Render(x, y);
    sprite->SetColor(old);
}

uint32_t Minus_Alpha(uint32_t colour, uint32_t alpha)
{
    return colour >= alpha ? colour - alpha : 0;
}

} // namespace

void Cls_Game::Update_Location_Objects()
{
    over_interactive = false;
    Launch_Waiting_Pieces();
    Cls_Location& location = locations[location_index];
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        if (!object.done) Count_Down_Completion(o);
        if (object.done) Run_After_Effects(object);
        if (!sub_scene_frame.open && object.armed) Interact_With_Object(o);
    }
    Update_Items_Lying_Here();
    Update_Items_Of_Other_Locations();
}

// Once every item is placed, the completion timer runs down; an object without items never completes.
void Cls_Game::Count_Down_Completion(int o)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    if (object.use_count <= 0) return;
    for (int u = 0; u < object.use_count; ++u)
        if (!object.uses[u].done) return;
    if (object.completion_timer > 0)
        object.completion_timer -= game_globals.frame_delta_time;
    else
        Complete_Object(o);
}

void Cls_Game::Complete_Object(int o)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    object.completion_timer = ANIMATION_DELAY;
    object.done = true;
    if (!object.restored_done) Launch_Collectible_Pieces(o);
    Choose_Hint_Target();
    object.activated = false;
    if (object.icon_sprite) object.icon_sprite->SetColor(0);
    object.armed = false;
}

// Every frame of a done object: its hotspot is armed once, its burst plays and, half a second after
// completion, its animation starts (an object done in the saved game has no time left for it).
void Cls_Game::Run_After_Effects(Cls_Location_Object& object)
{
    Cls_Location& location = locations[location_index];
    if (object.arms_hotspot) {
        const int h = object.hotspot_to_arm;
        if (h >= 0 && h < location.hotspot_count) {
            Cls_Hotspot& hotspot = location.hotspots[h];
            if (!hotspot.solved_before) hotspot.available = true;
            if (object.auto_open && !object.restored_done) hotspot.open_request = true;
        }
        object.auto_open = false;
        object.arms_hotspot = false;
    }
    Update_Burst_Stars(object.burst_stars, object.burst_star_count, object.animation_x, object.animation_y);
    if (object.completion_timer > 0) {
        object.completion_timer -= game_globals.frame_delta_time;
        if (object.completion_timer <= 0 && object.animation && !object.animation->IsPlaying())
            object.animation->Play();
    }
}

// The object's pieces take the next bar slots; while the bar is full they wait for a free one.
void Cls_Game::Launch_Collectible_Pieces(int o)
{
    for (int k = 0; k < std::min(collectible_piece_count, COLLECTIBLE_PIECE_COUNT); ++k) {
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        if (piece.location == location_index && piece.object == o && Piece_Launches(chapter_index, k))
            piece.waiting_for_slot = true;
    }
    Launch_Waiting_Pieces();
}

void Cls_Game::Launch_Waiting_Pieces()
{
    Cls_Inventory_Bar& bar = inventory_bar;
    for (int k = 0; k < std::min(collectible_piece_count, COLLECTIBLE_PIECE_COUNT); ++k) {
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        const int n = bar.item_count;
        if (!piece.waiting_for_slot || n < 0 || n >= INVENTORY_SLOT_COUNT) continue;
        piece.waiting_for_slot = false;
        piece.flying = true;
        piece.target_x = bar.slot_x[n];
        piece.target_y = bar.slot_y;
        bar.keep_slot[n] = true;
        piece.bar_slot = n;
        Compute_Axis_Ratios(piece.x, piece.target_x, piece.y, piece.target_y, piece.ratio_x, piece.ratio_y);
        if (chapter_index == 5 && piece.location == 2 && k == 1) Play_Sound_Effect(PIECE_SOUND);
        bar.item_count = n + 1;
    }
}

void Cls_Game::Interact_With_Object(int o)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    Cls_Held_Item& held = held_item;
    const float mx = mouse_x, my = mouse_y;
    if (held.dragging) held.zone = Square(mx, my, HALF_ITEM);
    Set_Object_Zone(object);
    for (int u = 0; u < object.use_count; ++u) {
        Cls_Object_Use& use = object.uses[u];
        use.slot_zone = object.activated ? Square(use.ring_x, use.ring_y, HALF_ITEM) : hgeRect(0, 0, 0, 0);
    }
    for (int u = 0; u < object.use_count; ++u) {
        held.over_target = object.uses[u].slot_zone.Intersect(&held.zone);
        if (held.over_target) break;
    }

    // Held over its own object, an item activates it; taken away again, it closes it unless a click
    // had opened it.
    const bool holds_own = held.location == location_index && held.object == o;
    const Cls_Object_Use* held_use = holds_own ? Object_Use(location_index, o, held.use) : nullptr;
    if (held.dragging && holds_own && !(held_use && held_use->returning)) {
        if (held.zone.Intersect(&object.zone) || held.over_target) {
            if (!object.activated) held.hover = true;
        } else {
            if (held.hover) object.activated = false;
            held.hover = false;
        }
    }
    const bool mouse_in_zone = object.zone.TestPoint(mx, my);
    if (mouse_in_zone) over_interactive = true;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if ((click && (mouse_in_zone || held.zone.Intersect(&object.zone))) || (holds_own && held.hover))
        Activate_Object(o, click);
    Fade_Icon(object);
    Run_Object_Hint_Stars(object, mouse_in_zone);
    if (!object.first_activation) return;
    for (int u = 0; u < object.use_count; ++u)
        if (object.uses[u].in_ring) Run_Use_Step(o, u);
}

// A click with an empty hand toggles the object; with an item in the hand it only opens it.
void Cls_Game::Activate_Object(int o, bool click)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    if (click && !held_item.dragging) Play_Sound_Effect(OBJECT_CLICK_SOUND);
    if (object.activated) {
        if (!held_item.dragging) object.activated = false;
        return;
    }
    object.activated = true;
    if (chapter_index == 4 && o == 0 && location_index == 0) Play_Sound_Effect(CHAPTER_5_HALL_SOUND);
    if (chapter_index == 4 && o == 0 && location_index == 2) Play_Sound_Effect(CHAPTER_5_THIRD_LOCATION_SOUND);
    Choose_Hint_Target();
    if (!object.first_activation) Run_First_Activation(o);
}

// The first opening of an object reveals its location's task line (objects 0 and 1) and makes the
// hotspots it owns available.
void Cls_Game::Run_First_Activation(int o)
{
    Cls_Location& location = locations[location_index];
    location.objects[o].first_activation = true;
    Choose_Hint_Target();
    if (o == 0 || o == 1) {
        const int line = location_index + 1;
        Sweep_Task_Line(line, !game_globals.second_part);
        Update_Task_Line_Sparkle(line);
    }
    for (int h = 0; h < location.hotspot_count; ++h) {
        Cls_Hotspot& hotspot = location.hotspots[h];
        if (hotspot.owner_object != o || hotspot.owner_location != location_index || hotspot.not_armed_by_object ||
            hotspot.solved_before)
            continue;
        if (First_Activation_Arms(chapter_index, location_index, h)) {
            hotspot.available = true;
            if (hotspot.has_sparkles) Fire_Hotspot_Sparkles(hotspot);
        }
        Set_Click_Zone(hotspot);
        Choose_Hint_Target();
    }
}

// The stars twinkle over an object until its first opening, and afterwards while the mouse is over it
// and it is closed; they stand still while an item is carried.
void Cls_Game::Run_Object_Hint_Stars(Cls_Location_Object& object, bool mouse_in_zone)
{
    const bool dragging = held_item.dragging;
    const int count = std::min(object.hint_star_count, OBJECT_HINT_STAR_COUNT);
    if ((mouse_in_zone && !dragging) || !object.first_activation)
        for (int i = 0; i < count; ++i) object.hint_stars[i].active = true;
    if (dragging) return;
    const bool run = (mouse_in_zone && !object.activated) || !object.first_activation;
    const float x = object.centre_x, y = object.centre_y, m = HINT_STAR_MARGIN;
    if (object.radius > 0)
        Update_Hint_Stars(object.hint_stars, run, count, x - object.radius + m, x + object.radius - m,
                          y - object.radius + m, y + object.radius - m);
    else
        Update_Hint_Stars(object.hint_stars, run, count, x - object.left_extent + m, x + object.right_extent - m,
                          y - object.top_extent + m, y + object.bottom_extent - m);
}

// An item of an opened object: placed, held, taken or on its way back. The drop test comes before
// the pick-up, so the click that takes an item does not also drop it.
void Cls_Game::Run_Use_Step(int o, int u)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    Cls_Object_Use& use = object.uses[u];
    const float mx = mouse_x, my = mouse_y;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if (use.done) Update_Burst_Stars(use.burst_stars, use.burst_star_count, use.ring_x, use.ring_y);
    if (use.in_hand && !use.done) {
        use.drag_zone = Square(mx, my, HALF_ITEM);
        use.pick_zone = hgeRect(0, 0, 0, 0);
        if (click && !use.returning) {
            if (use.drag_zone.Intersect(&object.zone) || use.drag_zone.Intersect(&use.slot_zone))
                Place_Item(o, u);
            else
                Send_Item_Back(use, true);
        }
    }
    if (!use.in_hand && !use.done && !use.hotspot_bound) use.pick_zone = Pick_Up_Zone(use);
    if (use.hotspot_bound && !use.in_hand && !use.done && Bound_Hotspot_Released(use))
        use.pick_zone = Pick_Up_Zone(use);
    if (click && !use.in_hand && use.pick_zone.TestPoint(mx, my)) Take_Into_Hand(location_index, o, u);
    if (use.returning) Move_Return_Sparks(location_index, o, u);
}

// A bound item waits for its hotspot to be opened; a bound hotspot the location does not have holds
// nothing back.
bool Cls_Game::Bound_Hotspot_Released(const Cls_Object_Use& use) const
{
    const Cls_Location& location = locations[location_index];
    const int h = use.bound_hotspot;
    return h < 0 || h >= location.hotspot_count || location.hotspots[h].opened;
}

void Cls_Game::Place_Item(int o, int u)
{
    Cls_Location_Object& object = locations[location_index].objects[o];
    Cls_Object_Use& use = object.uses[u];
    use.done = true;
    Play_Sound_Effect(PLACE_SOUND);
    if (held_item.hover) {
        held_item.hover = false;
        object.activated = true;
    }
    Choose_Hint_Target();
    held_item.dragging = false;
    held_item.zone = hgeRect(0, 0, 0, 0);
    use.drag_zone = hgeRect(0, 0, 0, 0);
    game_globals.input_consumed = true;
}

// The sparks leave from about the mouse and end inside the item's zone: its bar slot, or its place
// in the location.
void Cls_Game::Send_Item_Back(Cls_Object_Use& use, bool current_location)
{
    use.returning = true;
    if (current_location) Play_Sound_Effect(WRONG_DROP_SOUND);
    const float half_w = use.pick_width / 2, half_h = use.pick_height / 2;
    for (int k = 0; k < std::min(use.return_star_count, RETURN_STAR_COUNT); ++k) {
        Cls_Return_Spark& spark = use.return_stars[k];
        spark.target_x = hge->Random_Float(use.pick_x - half_w, use.pick_x + half_w);
        spark.target_y = hge->Random_Float(use.pick_y - half_h, use.pick_y + half_h);
        spark.x = hge->Random_Float(mouse_x - half_w, mouse_x + half_w);
        spark.y = hge->Random_Float(mouse_y - half_h, mouse_y + half_h);
        spark.spark_sprite->SetColor(SPARK_COLOUR);
        spark.glow_sprite->SetColor(SPARK_GLOW_COLOUR);
        spark.start_x = spark.x;
        spark.start_y = spark.y;
        spark.acceleration = 0;
        Compute_Axis_Ratios(spark.start_x, spark.target_x, spark.start_y, spark.target_y, spark.ratio_x, spark.ratio_y);
    }
}

// The item is back once its last spark has faded. A spark that reaches its target, or passes it in
// a long frame, stays on it.
void Cls_Game::Move_Return_Sparks(int l, int o, int u)
{
    Cls_Object_Use& use = *Object_Use(l, o, u);
    const bool current = l == location_index;
    const float dt = game_globals.frame_delta_time;
    const float acceleration = current ? CURRENT_SPARK_ACCELERATION : OTHER_SPARK_ACCELERATION;
    const float step = current ? float(Current_Motion_Frame().fps) * dt * CURRENT_SPARK_STEP : dt * OTHER_SPARK_STEP;
    const int count = std::min(use.return_star_count, RETURN_STAR_COUNT);
    for (int k = 0; k < count; ++k) {
        Cls_Return_Spark& spark = use.return_stars[k];
        spark.acceleration += dt * acceleration;
        if (std::fabs(spark.x - spark.target_x) < SPARK_FADE_RANGE &&
            std::fabs(spark.y - spark.target_y) < SPARK_FADE_RANGE)
            Fade_Spark(spark);
        if (!Arrive_Or_Snap(spark.start_x, spark.start_y, spark.target_x, spark.target_y, SPARK_STOP_RANGE, spark.x,
                            spark.y)) {
            const float distance = step * spark.speed * spark.acceleration;
            spark.x += (spark.target_x > spark.start_x ? 1 : -1) * distance * spark.ratio_x;
            spark.y += (spark.target_y > spark.start_y ? 1 : -1) * distance * spark.ratio_y;
        }
    }
    if (count == 0 || use.return_stars[count - 1].spark_sprite->GetColor() != 0) return;
    use.returning = false;
    use.in_hand = false;
    // Another item may have been taken in the meantime: the hand stays full then.
    Cls_Held_Item& held = held_item;
    if (held.location == l && held.object == o && held.use == u) {
        held.dragging = false;
        held.zone = hgeRect(0, 0, 0, 0);
    }
    if (use.hotspot_bound) use.pick_zone = Pick_Up_Zone(use);
}

// No sound is played and the click stays free.
void Cls_Game::Take_Into_Hand(int l, int o, int u)
{
    Object_Use(l, o, u)->in_hand = true;
    held_item.dragging = true;
    held_item.location = l;
    held_item.object = o;
    held_item.use = u;
}

// Items that lie in the current location for an object opened at least once: a click starts their
// flight to the next free bar slot. While the bar is full they wait where they are.
void Cls_Game::Update_Items_Lying_Here()
{
    const Cls_Inventory_Bar& bar = inventory_bar;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& location = locations[l];
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            if (!object.first_activation) continue;
            for (int u = 0; u < object.use_count; ++u) {
                Cls_Object_Use& use = object.uses[u];
                if (use.in_ring || use.item_location != location_index) continue;
                if (!use.in_hand && !use.done && !use.hotspot_bound && !use.obtained) use.pick_zone = Pick_Up_Zone(use);
                const int n = bar.item_count;
                if (use.obtained || n < 0 || n >= INVENTORY_SLOT_COUNT) continue;
                if (click && use.pick_zone.TestPoint(mouse_x, mouse_y)) {
                    use.picked_up = true;
                    Compute_Axis_Ratios(use.pick_x, bar.slot_x[n], use.pick_y, bar.slot_y, use.flight_ratio_x,
                                        use.flight_ratio_y);
                    use.flight_x = use.pick_x;
                    use.flight_y = use.pick_y;
                    use.flight_time = 0;
                    use.flight_angle = 0;
                }
                if (use.picked_up) Fly_To_Bar(l, o, u);
            }
        }
    }
}

// The flight heads for the slot after the last entry; it lands within reach of it, on passing it,
// or after two seconds at the latest.
void Cls_Game::Fly_To_Bar(int l, int o, int u)
{
    Cls_Object_Use& use = *Object_Use(l, o, u);
    const Cls_Inventory_Bar& bar = inventory_bar;
    const float slot_x = bar.slot_x[bar.item_count], slot_y = bar.slot_y;
    use.flight_time += game_globals.frame_delta_time;
    Move_Point_Towards(use.pick_x, slot_x, use.pick_y, slot_y, use.flight_ratio_x, use.flight_ratio_y,
                       float(Current_Motion_Frame().fps) / 100 * FLIGHT_SPEED, use.flight_x, use.flight_y);
    Update_Twinkle_Stars(use.twinkle_stars, std::min(use.twinkle_count, ITEM_TWINKLE_COUNT), use.flight_x,
                         use.flight_y);
    const bool arrived =
        Arrive_Or_Snap(use.pick_x, use.pick_y, slot_x, slot_y, FLIGHT_LANDING_RANGE, use.flight_x, use.flight_y);
    if (!arrived && use.flight_time <= FLIGHT_LONGEST) return;
    if (!Append_To_Inventory_Bar(l, o, u)) return;
    use.picked_up = false;
    use.in_ring = true;
    Choose_Hint_Target();
}

// Another location's items can be taken from the bar and carried, but every click sends them back,
// silently.
void Cls_Game::Update_Items_Of_Other_Locations()
{
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    for (int l = 0; l < location_count; ++l) {
        if (l == location_index) continue;
        Cls_Location& location = locations[l];
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            for (int u = 0; u < object.use_count; ++u) {
                Cls_Object_Use& use = object.uses[u];
                if (!use.obtained || use.done) continue;
                use.pick_zone = Square(use.item_x, use.item_y, HALF_ITEM);
                if (click && use.in_hand && !use.returning) Send_Item_Back(use, false);
                if (click && !use.in_hand && use.pick_zone.TestPoint(mouse_x, mouse_y)) Take_Into_Hand(l, o, u);
                if (use.returning) Move_Return_Sparks(l, o, u);
            }
        }
    }
}

void Cls_Game::Render_Location_Objects(E_Object_Pass pass)
{
    switch (pass) {
    case OBJECT_PASS_SCENE: Render_Object_Scene_Pass(); break;
    case OBJECT_PASS_TOP: Render_Object_Top_Pass(); break;
    case OBJECT_PASS_ICONS: Render_Object_Icon_Pass(); break;
    case OBJECT_PASS_INTERFACE: Render_Object_Interface_Pass(); break;
    default: break; // the layer pass has nothing of its own to draw
    }
}

// Done objects' animations fade in at their points; items lie in the location until they are taken,
// and fly to the bar spinning with their twinkles.
void Cls_Game::Render_Object_Scene_Pass()
{
    Cls_Location& location = locations[location_index];
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        if (!object.done || !object.animation) continue;
        uint32_t colour = object.animation->GetColor();
        if (!object.fade_in_done) {
            if (colour >= ANIMATION_FADE_TOP) {
                colour = OPAQUE;
                object.fade_in_done = true;
            } else {
                colour += ANIMATION_FADE_STEP;
            }
        }
        if (object.pulse && object.fade_in_done) {
            if (colour <= ANIMATION_PULSE_BOTTOM) {
                colour = ANIMATION_PULSE_BOTTOM;
                object.fade_in_done = false;
            } else {
                colour -= ANIMATION_PULSE_STEP;
            }
        }
        object.animation->SetColor(colour);
        object.animation->Render(object.animation_x, object.animation_y);
    }
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        for (int u = 0; u < object.use_count; ++u) {
            Cls_Object_Use& use = object.uses[u];
            if (!use.in_hand && !use.elsewhere && !use.obtained && use.scene_picture)
                use.scene_picture->Render(use.scene_x, use.scene_y);
        }
    }
    const float dt = game_globals.frame_delta_time;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& place = locations[l];
        for (int o = 0; o < place.object_count; ++o) {
            Cls_Location_Object& object = place.objects[o];
            for (int u = 0; u < object.use_count; ++u) {
                Cls_Object_Use& use = object.uses[u];
                if (!use.elsewhere || use.item_location != location_index) continue;
                if (!use.obtained && !use.picked_up && use.scene_picture)
                    use.scene_picture->Render(use.scene_x, use.scene_y);
                if (!use.picked_up) continue;
                if (use.item_sprite) {
                    use.item_sprite->SetHotSpot(FLIGHT_HOT_SPOT, FLIGHT_HOT_SPOT);
                    use.item_sprite->SetColor(OPAQUE);
                    use.flight_angle += dt * FLIGHT_SPIN;
                    use.item_sprite->RenderEx(use.flight_x, use.flight_y, use.flight_angle, 1);
                    use.item_sprite->SetHotSpot(HALF_ITEM, HALF_ITEM);
                }
                Render_Twinkle_Stars(use.twinkle_stars, std::min(use.twinkle_count, ITEM_TWINKLE_COUNT));
            }
        }
    }
}

// The icon of each armed object with the pictures of its items in the icon's alpha, so they show
// while it is open; placed items on their discs; then the completion bursts.
void Cls_Game::Render_Object_Icon_Pass()
{
    Cls_Location& location = locations[location_index];
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        if (!object.armed || !object.icon_sprite) continue;
        object.icon_sprite->Render(object.centre_x, object.centre_y);
        const uint32_t colour = object.icon_sprite->GetColor();
        for (int u = 0; u < object.use_count; ++u) {
            Cls_Object_Use& use = object.uses[u];
            if (use.missing_item_sprite) use.missing_item_sprite->SetColor(colour);
            if (use.item_sprite) use.item_sprite->SetColor(colour);
            if (use.missing_item_sprite) use.missing_item_sprite->Render(use.ring_x, use.ring_y);
            if (!use.in_ring && object_marker) {
                object_marker->SetColor(colour);
                object_marker->Render(use.ring_x, use.ring_y);
            }
            if (!use.done) continue;
            Render_Burst_Stars(use.burst_stars, std::min(use.burst_star_count, BURST_STAR_COUNT));
            if (use.slot_disc_sprite && use.item_sprite) use.slot_disc_sprite->SetColor(use.item_sprite->GetColor());
            if (use.slot_disc_sprite) use.slot_disc_sprite->Render(use.ring_x, use.ring_y);
            if (use.item_sprite) use.item_sprite->Render(use.ring_x, use.ring_y);
        }
    }
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        if (object.done && !object.restored_done)
            Render_Burst_Stars(object.burst_stars, std::min(object.burst_star_count, BURST_STAR_COUNT));
    }
}

// Under the hint button: other locations' items in the bar, and faint placeholders in the free
// slots for the items still lying in this location.
void Cls_Game::Render_Object_Interface_Pass()
{
    const Cls_Inventory_Bar& bar = inventory_bar;
    const uint32_t frame_alpha = sub_scene_frame.alpha;
    for (int l = 0; l < location_count; ++l) {
        if (l == location_index) continue;
        Cls_Location& place = locations[l];
        for (int o = 0; o < place.object_count; ++o)
            for (int u = 0; u < place.objects[o].use_count; ++u) {
                Cls_Object_Use& use = place.objects[o].uses[u];
                if (use.obtained && !use.in_hand && !use.done)
                    Draw_Coloured(use.item_sprite.get(), use.item_x, use.item_y, Minus_Alpha(OPAQUE, frame_alpha));
            }
    }
    if (bar.item_count < 0 || bar.item_count >= INVENTORY_SLOT_COUNT) return;
    const uint32_t placeholder_colour = Minus_Alpha(PLACEHOLDER_ALPHA, frame_alpha);
    int n = 0;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& place = locations[l];
        for (int o = 0; o < place.object_count; ++o) {
            Cls_Location_Object& object = place.objects[o];
            if (!object.first_activation) continue;
            for (int u = 0; u < object.use_count; ++u) {
                Cls_Object_Use& use = object.uses[u];
                if (use.in_ring || use.done || use.item_location != location_index) continue;
                Draw_Coloured(use.missing_item_sprite.get(), bar.slot_x[bar.item_count] + PLACEHOLDER_STEP * float(n),
                              bar.slot_y, placeholder_colour);
                ++n;
            }
        }
    }
}

// Above the interface: name tooltips, hint stars, the location's bar items, the item in the hand
// and the sparks of items on their way back.
void Cls_Game::Render_Object_Top_Pass()
{
    Cls_Location& location = locations[location_index];
    const uint32_t frame_alpha = sub_scene_frame.alpha;
    const bool tooltips = !sub_scene_frame.open && !options_panel.open && !diary.open;
    const float dt = game_globals.frame_delta_time;
    for (int o = 0; o < location.object_count; ++o) {
        Cls_Location_Object& object = location.objects[o];
        if (object.armed && tooltips) {
            for (int u = 0; u < object.use_count; ++u)
                if (object.uses[u].slot_zone.TestPoint(mouse_x, mouse_y))
                    Render_Name_Tooltip(object.tooltip_quad, object.uses[u].wide_name);
            if (object.zone.TestPoint(mouse_x, mouse_y) && !object.activated)
                Render_Name_Tooltip(object.tooltip_quad, object.wide_name);
        }
        for (int i = 0; i < std::min(object.hint_star_count, OBJECT_HINT_STAR_COUNT); ++i) {
            Cls_Hint_Star& star = object.hint_stars[i];
            if (!star.star || !((!object.done && star.started) || !object.first_activation)) continue;
            star.glow->RenderEx(star.x, star.y, 0, 1);
            star.angle += star.spin * dt * STAR_SPIN;
            star.star->RenderEx(star.x, star.y, star.angle, star.scale);
        }
        for (int u = 0; u < object.use_count; ++u) {
            Cls_Object_Use& use = object.uses[u];
            if (use.obtained && !use.in_hand && !use.done)
                Draw_Coloured(use.item_sprite.get(), use.item_x, use.item_y, Minus_Alpha(OPAQUE, frame_alpha));
        }
        for (int u = 0; u < object.use_count; ++u) Render_Item_In_Hand(object.uses[u], OPAQUE);
    }
    for (int l = 0; l < location_count; ++l) {
        if (l == location_index) continue;
        Cls_Location& place = locations[l];
        for (int o = 0; o < place.object_count; ++o)
            for (int u = 0; u < place.objects[o].use_count; ++u) {
                Cls_Object_Use& use = place.objects[o].uses[u];
                if (use.obtained) Render_Item_In_Hand(use, Minus_Alpha(OPAQUE, frame_alpha));
            }
    }
}

// The held item at the mouse, or its sparks while it flies back.
void Cls_Game::Render_Item_In_Hand(Cls_Object_Use& use, uint32_t colour)
{
    if (use.in_hand && !use.done && !use.returning) Draw_Coloured(use.item_sprite.get(), mouse_x, mouse_y, colour);
    if (!use.returning) return;
    for (int k = 0; k < std::min(use.return_star_count, RETURN_STAR_COUNT); ++k) {
        Cls_Return_Spark& spark = use.return_stars[k];
        spark.glow_sprite->Render(spark.x, spark.y);
        spark.spark_sprite->RenderEx(spark.x, spark.y, 0, SPARK_DRAW_SCALE);
    }
}

// The font of the location's first object gives every tooltip of the location (objects, items and
// hotspots) its scale and colour, or the same defaults without objects; with the system cursor the box
// moves up and left.
void Cls_Game::Render_Name_Tooltip(hgeQuad& box, const char16_t* text)
{
    const Cls_Location& location = locations[location_index];
    const hgeFont* font = location.object_count > 0 ? location.objects[0].tooltip_font.get() : nullptr;
    const float scale = font ? font->GetScale() : DEFAULT_TOOLTIP_SCALE;
    const uint32_t colour = font ? font->GetColor() : DEFAULT_TOOLTIP_COLOUR;
    const float c = options_panel.system_cursor ? SYSTEM_CURSOR_SHIFT : 0;
    const float w = Get_Text_Width(text, scale);
    const float mx = mouse_x, my = mouse_y;
    const bool right_of_pointer = mx < TOOLTIP_FLIP_X;
    const float left = right_of_pointer ? mx + 34 - c : mx + 34 - w - c;
    const float right = right_of_pointer ? mx + 46 + w - c : mx + 46 - c;
    const float top = my + 37 - c, bottom = my + 62 - c;
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        box.v[i].x = corners[i][0];
        box.v[i].y = corners[i][1];
        box.v[i].col = TOOLTIP_BOX_COLOUR;
    }
    hge->Gfx_RenderQuad(&box);
    Render_Text(mx + 40 - c, my + 40 - c, text, scale, right_of_pointer ? GLYPH_ALIGN_LEFT : GLYPH_ALIGN_RIGHT, colour);
}
