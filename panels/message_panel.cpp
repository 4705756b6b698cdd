// The message panel: a click on a fixed spot of some locations shows the page of the location's
// dialogue before the current one again, in a speech bubble built from the dialogue box's own
// pieces; the next click closes it. It runs in the render pass, after the update has seen the click.
#include "game/game.h"

namespace {

enum E_Condition
{
    ANY_TIME,
    PORTAL_OFF,
    // Portal off, still the first part and object 0 of the location done.
    PORTAL_OFF_FIRST_PART_OBJECT_DONE,
};

struct Spot
{
    int chapter, location;
    E_Condition condition;
    float x1, y1, x2, y2;
};

const Spot spots[] = {
    {0, 0, PORTAL_OFF, 910, 170, 980, 300}, {2, 0, ANY_TIME, 880, 200, 940, 320},
    {2, 4, ANY_TIME, 410, 200, 490, 360},   {3, 0, PORTAL_OFF, 550, 200, 680, 380},
    {4, 1, PORTAL_OFF, 610, 400, 650, 500}, {5, 2, PORTAL_OFF_FIRST_PART_OBJECT_DONE, 400, 330, 530, 520},
    {6, 0, PORTAL_OFF, 410, 340, 470, 500}, {7, 0, PORTAL_OFF, 420, 410, 480, 550},
    {7, 3, PORTAL_OFF, 610, 270, 650, 360},
};

// Where the bubble goes when it opens; a stage limit of -1 holds at every stage, any other applies
// up to that stage index.
struct Placement
{
    int chapter, location;
    int up_to_stage;
    float x, y, tail_offset;
    bool tail_mirrored;
};

const Placement placements[] = {
    {0, 0, -1, 710, 102, 400, true}, {2, 0, -1, 753, 132, 300, true},  {2, 4, -1, 607, 122, 150, false},
    {3, 0, -1, 463, 132, 250, true}, {4, 1, -1, 477, 312, 340, true},  {5, 2, 3, 574, 253, 190, false},
    {5, 2, -1, 589, 73, 80, false},  {6, 0, -1, 574, 220, 200, false}, {7, 0, -1, 574, 303, 195, false},
    {7, 3, -1, 574, 213, 270, true},
};

const float HALF_WIDTH = 254;
const float LINE_HEIGHT = 20, MARGIN = 30;
const float CORNER_SIZE = 12; // the edges run between the corners
const int TOP_EDGE_STEPS = 496;
const float EDGE_INSET = 6;
const float TAIL_DY = 13;
const float TEXT_DY = -4, TEXT_SCALE_DROP = 0.1f;
const uint32_t SHOWN = 0xFF000000, CLOSED = 0x00000000;
const uint32_t UPPER_COLOUR = 0xDFDBD9BC, LOWER_COLOUR = 0xDFE1D89A;
const float HALF_TURN = 3.14159265f;

hgeRect spot_rect;

bool Condition_Holds(const Cls_Game& game, E_Condition condition)
{
    if (condition == ANY_TIME) return true;
    if (game.chapter_portal.shown) return false;
    if (condition == PORTAL_OFF) return true;
    const Cls_Location& location = game.locations[game.location_index];
    return !game_globals.second_part && location.object_count > 0 && location.objects[0].done;
}

void Place_Spot(const Cls_Game& game)
{
    spot_rect.SetRadius(-50, -50, 0);
    for (const Spot& spot : spots)
        if (spot.chapter == game.chapter_index && spot.location == game.location_index &&
            Condition_Holds(game, spot.condition))
            spot_rect.Set(spot.x1, spot.y1, spot.x2, spot.y2);
}

void Place_Bubble(const Cls_Game& game, Cls_Dialogue_Box& box)
{
    const int stage = game.locations[game.location_index].stage_index;
    for (const Placement& placement : placements) {
        if (placement.chapter != game.chapter_index || placement.location != game.location_index) continue;
        if (placement.up_to_stage >= 0 && stage > placement.up_to_stage) continue;
        box.bubble_x = placement.x;
        box.bubble_y = placement.y;
        box.tail_offset = placement.tail_offset;
        box.tail_sprite->SetFlip(placement.tail_mirrored, false, false);
        return;
    }
}

// The bubble: a 508 px wide quad framed by edges and corners, the tail under it and the lines of
// the shown page when the page is framed.
void Draw_Bubble(Cls_Game& game, Cls_Dialogue_Box& box)
{
    const Cls_Dialogue_Block& block = box.blocks[box.current_block];
    const int n = block.line_count;
    const float cx = box.bubble_x, cy = box.bubble_y;
    const float h = LINE_HEIGHT * n + MARGIN;
    const float left = cx - HALF_WIDTH, right = cx + HALF_WIDTH, top = cy - h / 2, bottom = cy + h / 2;

    box.Set_Colour(SHOWN);
    hgeQuad& quad = box.bubble_quad;
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        quad.v[i].x = corners[i][0];
        quad.v[i].y = corners[i][1];
        quad.v[i].col = i < 2 ? UPPER_COLOUR : LOWER_COLOUR;
    }
    game.hge->Gfx_RenderQuad(&quad);

    const uint32_t colour = box.Colour();
    box.horizontal_edge_sprite->SetColor(colour);
    box.vertical_edge_sprite->SetColor(colour);
    for (int j = 0; j < TOP_EDGE_STEPS; ++j) {
        box.horizontal_edge_sprite->Render(left + j + EDGE_INSET, top);
        box.horizontal_edge_sprite->RenderEx(left + j + EDGE_INSET, bottom, HALF_TURN, 1, 0);
    }
    for (int k = 0; k < h - CORNER_SIZE; ++k) {
        box.vertical_edge_sprite->Render(left, top + k + EDGE_INSET);
        box.vertical_edge_sprite->RenderEx(right, top + k + EDGE_INSET, HALF_TURN, 1, 0);
    }
    box.corner_sprite->Render(left, top);
    box.corner_sprite->RenderEx(right, bottom, HALF_TURN, 1, 0);
    box.corner_sprite->SetFlip(true, false, false);
    box.corner_sprite->Render(right, top);
    box.corner_sprite->RenderEx(left, bottom, HALF_TURN, 1, 0);
    box.corner_sprite->SetFlip(false, false, false);
    box.tail_sprite->SetColor(colour);
    box.tail_sprite->Render(left + box.tail_offset, bottom + TAIL_DY);

    if (!game.main_font) return;
    game.main_font->SetColor(colour);
    if (!block.framed) return;
    const float scale = game.main_font->GetScale() - TEXT_SCALE_DROP;
    for (int j = 0; j < n && j < DIALOGUE_LINE_COUNT; ++j)
        game.Render_Text(cx, cy - 10.0f * n + LINE_HEIGHT * j + TEXT_DY, block.wide_lines[j], scale, GLYPH_ALIGN_CENTRE,
                         game.main_font->GetColor());
}

} // namespace

// A click inside the spot while the bubble is open closes it and opens it again at once, on the
// same page. Closing moves the page on by one, so a bubble opened on the first page leaves the
// dialogue on its second.
void Cls_Game::Render_Message_Panel()
{
    Cls_Location& location = locations[location_index];
    Cls_Dialogue_Box& box = location.dialogue_box;
    bool& open = game_globals.message_panel;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    if (!box.corner_sprite || !box.tail_sprite) return;

    Place_Spot(*this);
    if (open && location.stage_index > 0 && !game_globals.input_consumed) {
        Draw_Bubble(*this, box);
        if (click) {
            open = false;
            box.Next_Block();
            box.Set_Colour(CLOSED);
        }
    }
    const bool second_part_start =
        (chapter_index == 2 || chapter_index == 3) && location_index == 0 && game_globals.second_part;
    if (click && spot_rect.TestPoint(mouse_x, mouse_y) && !open && !held_item.dragging &&
        !quest_collections.panel_shown && !game_globals.input_consumed && !second_part_start) {
        open = true;
        if (box.current_block > 0) --box.current_block;
        Place_Bubble(*this, box);
    }
}
