#include <cmath>

#include "game/game.h"
#include "shell/glyph_font.h"

namespace {

const int CHAPTER_COUNT = 8;
const float BAR_ITEM_SIZE = 64;
// Where the waiting items stand: where an eleventh slot would lie, beyond the screen's right edge.
const float WAITING_X = 526.0f + 66.0f * INVENTORY_SLOT_COUNT;
const float SLIDE_SPEED = 400; // px a second
const float SLIDE_SNAP = 10;
const float SPARKLE_SPEED = 4; // the sparkle plays four times as fast as the game
const int SPARKLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;

// The first slot, where the click task's item and the assembled items wait.
const hgeRect FIRST_SLOT_AREA(498, 705, 554, 761);
// A tooltip box starts right of the pointer, or ends left of it from this x on.
const float TOOLTIP_FLIP_X = 824;
const uint32_t TOOLTIP_BOX_COLOUR = 0x8F4B4B43;
const float DEFAULT_TOOLTIP_SCALE = 0.4f;
const uint32_t DEFAULT_TOOLTIP_COLOUR = 0xFFFFFBE1;

struct Tooltip_Row
{
    int kind;
    int location, object, use; // a bar item
    int piece;                 // a collectible piece
};

constexpr Tooltip_Row Item(int l, int o, int u)
{
    return {TOOLTIP_BAR_ITEM, l, o, u, 0};
}
constexpr Tooltip_Row Piece(int k)
{
    return {TOOLTIP_PIECE, 0, 0, 0, k};
}
constexpr Tooltip_Row CLICK_TASK_ITEM = {TOOLTIP_CLICK_TASK_ITEM, 0, 0, 0, 0};
constexpr Tooltip_Row COLLECTION_ITEM = {TOOLTIP_COLLECTION_ITEM, 0, 0, 0, 0};

struct Tooltip_Table
{
    int count;
    Tooltip_Row rows[INVENTORY_TOOLTIP_COUNT];
};

// Per chapter index, the tooltip records in index order: their texts are the entries of the
// chapter's tooltip section with the same two-digit key.
const Tooltip_Table tooltip_tables[CHAPTER_COUNT] = {
    {10,
     {CLICK_TASK_ITEM, Item(1, 0, 1), Item(2, 0, 4), COLLECTION_ITEM, Item(1, 1, 5), Piece(0), Item(2, 1, 4), Piece(1),
      Piece(2), COLLECTION_ITEM}},
    {9,
     {Item(0, 0, 6), Item(1, 0, 5), Item(1, 0, 4), Piece(0), Item(2, 0, 2), Item(0, 1, 5), Item(1, 1, 0), Item(2, 1, 7),
      COLLECTION_ITEM}},
    {12,
     {CLICK_TASK_ITEM, Item(0, 0, 7), Item(0, 0, 0), Item(2, 0, 1), Item(2, 0, 6), Piece(0), COLLECTION_ITEM,
      Item(0, 1, 0), Item(2, 1, 4), Item(3, 1, 4), Piece(1), COLLECTION_ITEM}},
    {15,
     {CLICK_TASK_ITEM, Item(0, 0, 3), Item(0, 0, 5), Item(1, 0, 3), Piece(0), Item(2, 0, 0), Piece(1), Piece(2),
      COLLECTION_ITEM, Item(0, 1, 1), Item(0, 1, 7), Piece(3), Item(2, 1, 6), Item(3, 1, 6), COLLECTION_ITEM}},
    {10,
     {Item(0, 0, 2), Item(0, 0, 5), Piece(0), Item(1, 0, 3), Item(2, 0, 3), COLLECTION_ITEM, Item(0, 1, 2), Piece(1),
      Piece(2), Piece(3)}},
    {8, {CLICK_TASK_ITEM, Item(0, 0, 2), Piece(0), Piece(1), COLLECTION_ITEM, Item(0, 1, 6), Piece(2), Piece(3)}},
    {0, {}},
    {0, {}},
};

// The use an entry or a tooltip names, or null when the indexes name none.
Cls_Object_Use* Find_Use(const Cls_Game& game, int location, int object, int use)
{
    if (!game.locations || location < 0 || location >= game.location_count) return nullptr;
    const Cls_Location& place = game.locations[location];
    if (object < 0 || object >= place.object_count) return nullptr;
    const Cls_Location_Object& owner = place.objects[object];
    if (use < 0 || use >= owner.use_count) return nullptr;
    return &owner.uses[use];
}

// The items that wait for a slot take the free ones, the first obtained first.
void Let_Waiting_Items_In(Cls_Game& game)
{
    std::vector<Cls_Bar_Entry>& waiting = game.inventory_bar.waiting;
    while (!waiting.empty() && game.inventory_bar.item_count < INVENTORY_SLOT_COUNT) {
        const Cls_Bar_Entry next = waiting.front();
        waiting.erase(waiting.begin());
        game.Append_To_Inventory_Bar(next.location, next.object, next.use);
    }
}

} // namespace

void Cls_Game::Init_Inventory_Bar()
{
    Cls_Inventory_Bar& bar = inventory_bar;
    bar.item_count = 0;
    bar.waiting.clear();
    for (int i = 0; i < INVENTORY_SLOT_COUNT; ++i) {
        bar.slot_x[i] = 526.0f + 66.0f * i;
        bar.keep_slot[i] = false;
    }
    bar.slot_y = 733;

    bar.sparkle.reset();
    bar.sparkle_sprite = std::make_unique<hgeSprite>(textures[TEXTURE_PARTICLES], 64, 0, 32, 32);
    bar.sparkle_sprite->SetHotSpot(16, 16);
    bar.sparkle_sprite->SetBlendMode(SPARKLE_BLEND);
    bar.sparkle_sprite->SetColor(0xFF000000);
    bar.sparkle = std::make_unique<hgeParticleSystem>("textures/inv_par.psi", bar.sparkle_sprite.get());

    const Tooltip_Table& table = tooltip_tables[chapter_index];
    bar.tooltip_count = table.count;
    for (int k = 0; k < table.count; ++k) {
        const Tooltip_Row& row = table.rows[k];
        Cls_Inventory_Tooltip& tooltip = bar.tooltips[k];
        tooltip = Cls_Inventory_Tooltip();
        tooltip.kind = row.kind;
        tooltip.active = row.kind == TOOLTIP_BAR_ITEM || row.kind == TOOLTIP_PIECE;
        tooltip.location = row.location;
        tooltip.object = row.object;
        tooltip.use = row.use;
        tooltip.piece = row.piece;
    }
}

// A full bar takes nothing: the item stays where it is.
bool Cls_Game::Append_To_Inventory_Bar(int location, int object, int use)
{
    Cls_Inventory_Bar& bar = inventory_bar;
    Cls_Object_Use* item = Find_Use(*this, location, object, use);
    const int n = bar.item_count;
    if (!item || n < 0 || n >= INVENTORY_SLOT_COUNT) return false;
    item->obtained = true;
    item->pick_x = bar.slot_x[n];
    item->item_x = bar.slot_x[n];
    bar.slot_location[n] = location;
    bar.slot_object[n] = object;
    bar.slot_use[n] = use;
    item->pick_y = bar.slot_y;
    if (bar.sparkle) bar.sparkle->FireAt(bar.slot_x[n], bar.slot_y);
    bar.item_count = n + 1;
    item->pick_width = BAR_ITEM_SIZE;
    item->pick_height = BAR_ITEM_SIZE;
    return true;
}

// While the bar is full the item waits past its last slot, where it is drawn out of sight and cannot be
// picked up, until a slot frees.
bool Obtain_Bar_Item(Cls_Game& game, int location, int object, int use)
{
    if (game.Append_To_Inventory_Bar(location, object, use)) return true;
    Cls_Object_Use* item = Find_Use(game, location, object, use);
    if (!item) return false;
    Cls_Inventory_Bar& bar = game.inventory_bar;
    item->obtained = true;
    item->pick_x = item->item_x = WAITING_X;
    item->pick_y = bar.slot_y;
    item->pick_width = item->pick_height = BAR_ITEM_SIZE;
    bar.waiting.push_back({location, object, use});
    return true;
}

void Cls_Game::Update_Inventory_Bar()
{
    Remove_Used_Bar_Item();
    Slide_Bar_Items();
}

// At most one entry a frame: the first used item leaves.
void Cls_Game::Remove_Used_Bar_Item()
{
    Cls_Inventory_Bar& bar = inventory_bar;
    const int count = std::min(bar.item_count, INVENTORY_SLOT_COUNT);
    for (int i = 0; i < count; ++i) {
        if (bar.keep_slot[i]) continue;
        const Cls_Object_Use* item = Find_Use(*this, bar.slot_location[i], bar.slot_object[i], bar.slot_use[i]);
        if (item && item->done) {
            Close_Bar_Gap(i);
            return;
        }
    }
}

// The entries after the slot move down one slot, a kept slot moving with them and its piece with it;
// the items keep their x and slide to their new slots. The first waiting item takes the freed slot.
void Cls_Game::Close_Bar_Gap(int slot)
{
    Cls_Inventory_Bar& bar = inventory_bar;
    const int count = std::min(bar.item_count, INVENTORY_SLOT_COUNT);
    if (slot < 0 || slot >= count) return;
    for (int j = slot; j < count - 1; ++j) {
        if (bar.keep_slot[j + 1]) {
            bar.keep_slot[j] = true;
            continue;
        }
        bar.slot_location[j] = bar.slot_location[j + 1];
        bar.slot_object[j] = bar.slot_object[j + 1];
        bar.slot_use[j] = bar.slot_use[j + 1];
        bar.keep_slot[j] = false;
    }
    const int freed = count - 1;
    bar.slot_location[freed] = bar.slot_object[freed] = bar.slot_use[freed] = 0;
    bar.keep_slot[freed] = false;
    bar.item_count = freed;
    Move_Collectible_Pieces_Down(slot);
    Let_Waiting_Items_In(*this);
}

// Items only move left, 400 px a second, and settle on their slot once they are near it.
void Cls_Game::Slide_Bar_Items()
{
    Cls_Inventory_Bar& bar = inventory_bar;
    for (int i = 0; i < std::min(bar.item_count, INVENTORY_SLOT_COUNT); ++i) {
        if (bar.keep_slot[i]) continue;
        Cls_Object_Use* item = Find_Use(*this, bar.slot_location[i], bar.slot_object[i], bar.slot_use[i]);
        if (!item || !(bar.slot_x[i] < item->item_x)) continue;
        item->item_x -= SLIDE_SPEED * game_globals.frame_delta_time;
        if (std::fabs(item->item_x - bar.slot_x[i]) < SLIDE_SNAP) {
            item->item_x = bar.slot_x[i];
            item->pick_x = bar.slot_x[i];
        }
    }
}

bool Cls_Game::Tooltip_Hovered(const Cls_Inventory_Tooltip& tooltip) const
{
    if (!tooltip.active || sub_scene_frame.open || diary.open || options_panel.open) return false;
    switch (tooltip.kind) {
    case TOOLTIP_CLICK_TASK_ITEM:
    case TOOLTIP_COLLECTION_ITEM: return FIRST_SLOT_AREA.TestPoint(mouse_x, mouse_y);
    case TOOLTIP_BAR_ITEM: {
        const Cls_Object_Use* item = Find_Use(*this, tooltip.location, tooltip.object, tooltip.use);
        return item && item->obtained && item->pick_zone.TestPoint(mouse_x, mouse_y);
    }
    case TOOLTIP_PIECE:
        return tooltip.piece >= 0 && tooltip.piece < COLLECTIBLE_PIECE_COUNT &&
               collectible_pieces[tooltip.piece].landed &&
               collectible_pieces[tooltip.piece].landing_zone.TestPoint(mouse_x, mouse_y);
    default: return false;
    }
}

void Cls_Game::Render_Inventory_Tooltips()
{
    Cls_Inventory_Bar& bar = inventory_bar;
    if (bar.sparkle) {
        bar.sparkle->Render();
        bar.sparkle->Update(SPARKLE_SPEED * game_globals.frame_delta_time);
    }
    for (int k = 0; k < std::min(bar.tooltip_count, INVENTORY_TOOLTIP_COUNT); ++k)
        if (Tooltip_Hovered(bar.tooltips[k])) Render_Inventory_Tooltip(bar.tooltips[k].text);
}

// The box and the text take the look of the location objects' name tooltips, from the current
// location's first object.
void Cls_Game::Render_Inventory_Tooltip(const char16_t* text)
{
    Cls_Location& location = locations[location_index];
    Cls_Location_Object* first = location.object_count > 0 ? &location.objects[0] : nullptr;
    const hgeFont* font = first ? first->tooltip_font.get() : nullptr;
    const float scale = font ? font->GetScale() : DEFAULT_TOOLTIP_SCALE;
    const uint32_t colour = font ? font->GetColor() : DEFAULT_TOOLTIP_COLOUR;
    hgeQuad fallback = {};
    fallback.blend = BLEND_COLORADD | BLEND_ALPHABLEND;
    for (hgeVertex& corner : fallback.v) corner.z = 0.5f;
    hgeQuad& box = first ? first->tooltip_quad : fallback;

    const float w = Get_Text_Width(text, scale);
    const float mx = mouse_x, my = mouse_y;
    const bool right_of_pointer = mx < TOOLTIP_FLIP_X;
    const float left = right_of_pointer ? mx + 34 : mx + 34 - w;
    const float right = right_of_pointer ? mx + 46 + w : mx + 46;
    const float corners[4][2] = {{left, my - 3}, {right, my - 3}, {right, my + 22}, {left, my + 22}};
    for (int i = 0; i < 4; ++i) {
        box.v[i].x = corners[i][0];
        box.v[i].y = corners[i][1];
        box.v[i].col = TOOLTIP_BOX_COLOUR;
    }
    hge->Gfx_RenderQuad(&box);
    Render_Text(mx + 40, my, text, scale, right_of_pointer ? GLYPH_ALIGN_LEFT : GLYPH_ALIGN_RIGHT, colour);
}
