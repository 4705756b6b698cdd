#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const int CHAPTER_COUNT = 8;
const float PIECE_SIZE = 64;
const float LANDING_RANGE = 15;
const float LANDING_HALF = 30;
const float FLIGHT_SPEED = 1; // 300 px a second along the longer axis
const float SPIN_SPEED = 10;  // radians a second

// A piece of a chapter: its cell in the chapter's first quest picture, where it starts, the object
// that releases it, the quest piece it gives and the task line it strikes through. Only the pieces
// the location objects launch ever leave their place; the others name no object.
struct Piece_Row
{
    int cell_x, cell_y;
    float start_x, start_y;
    int location, object;
    int quest_piece, task_line;
};

const Piece_Row UNUSED = {0, 0, 0, 0, -1, -1, 0, 0};

const int piece_counts[CHAPTER_COUNT] = {3, 1, 2, 4, 4, 4, 2, 2};
const Piece_Row piece_rows[CHAPTER_COUNT][COLLECTIBLE_PIECE_COUNT] = {
    {UNUSED, UNUSED, UNUSED},
    {UNUSED},
    {UNUSED, UNUSED},
    {UNUSED, UNUSED, UNUSED, UNUSED},
    {UNUSED, UNUSED, UNUSED, UNUSED},
    {UNUSED, {520, 440, 500, 370, 2, 0, 2, 3}, UNUSED, UNUSED},
    {UNUSED, UNUSED},
    {{640, 398, 700, 450, 0, 0, 0, 1}, {640, 334, 500, 250, 1, 0, 1, 2}},
};

} // namespace

void Cls_Game::Init_Collectible_Pieces()
{
    collectible_piece_count = piece_counts[chapter_index];
    for (int k = 0; k < COLLECTIBLE_PIECE_COUNT; ++k) collectible_pieces[k] = Cls_Collectible_Piece();
    for (int k = 0; k < collectible_piece_count; ++k) {
        const Piece_Row& row = piece_rows[chapter_index][k];
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        piece.sprite = Make_Centred_Sprite(textures[QUEST_TEXTURE_ENTRIES[0]], float(row.cell_x), float(row.cell_y),
                                           PIECE_SIZE, PIECE_SIZE);
        piece.start_x = piece.x = row.start_x;
        piece.start_y = piece.y = row.start_y;
        piece.location = row.location;
        piece.object = row.object;
        piece.quest_piece = row.quest_piece;
        piece.task_line = row.task_line;
    }
}

// Flying pieces land in their slots; a click on a waiting piece hands it to the current collection,
// strikes its task line through and frees its slot. The click stays free for later components.
void Cls_Game::Update_Collectible_Pieces()
{
    if (sub_scene_frame.open) return;
    Cls_Inventory_Bar& bar = inventory_bar;
    const bool click = hge->Input_GetKey() == HGEK_LBUTTON;
    for (int k = 0; k < collectible_piece_count && k < COLLECTIBLE_PIECE_COUNT; ++k) {
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        if (piece.flying) {
            if (Arrive_Or_Snap(piece.start_x, piece.start_y, piece.target_x, piece.target_y, LANDING_RANGE, piece.x,
                               piece.y)) {
                if (bar.sparkle) bar.sparkle->FireAt(piece.target_x, piece.target_y);
                piece.flying = false;
                piece.landed = true;
                piece.landing_zone.SetRadius(piece.x, piece.y, LANDING_HALF);
            } else {
                Move_Point_Towards(piece.start_x, piece.target_x, piece.start_y, piece.target_y, piece.ratio_x,
                                   piece.ratio_y, FLIGHT_SPEED, piece.x, piece.y);
            }
        }
        if (!piece.landed || !click || !piece.landing_zone.TestPoint(mouse_x, mouse_y)) continue;
        if (piece.quest_piece >= 0 && piece.quest_piece < QUEST_PIECE_SLOTS)
            Earn_Quest_Piece(piece.quest_piece + (game_globals.second_part ? QUEST_PIECE_SLOTS : 0));
        piece.landed = false;
        if (piece.bar_slot >= 0 && piece.bar_slot < INVENTORY_SLOT_COUNT) bar.keep_slot[piece.bar_slot] = false;
        Mark_Task_Line_Done(piece.task_line);
        Close_Bar_Gap(piece.bar_slot);
    }
}

// The pieces that hold slots after the one that has left move down with their slots: a flying piece
// turns towards its new slot, a waiting one moves there.
void Cls_Game::Move_Collectible_Pieces_Down(int freed_slot)
{
    const Cls_Inventory_Bar& bar = inventory_bar;
    for (int k = 0; k < collectible_piece_count && k < COLLECTIBLE_PIECE_COUNT; ++k) {
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        if (!(piece.flying || piece.landed) || piece.bar_slot <= freed_slot || piece.bar_slot <= 0) continue;
        --piece.bar_slot;
        piece.target_x = bar.slot_x[piece.bar_slot];
        piece.target_y = bar.slot_y;
        if (piece.landed) {
            piece.x = piece.target_x;
            piece.y = piece.target_y;
            piece.landing_zone.SetRadius(piece.x, piece.y, LANDING_HALF);
        } else {
            piece.start_x = piece.x;
            piece.start_y = piece.y;
            Compute_Axis_Ratios(piece.start_x, piece.target_x, piece.start_y, piece.target_y, piece.ratio_x,
                                piece.ratio_y);
        }
    }
}

void Cls_Game::Render_Collectible_Pieces()
{
    if (sub_scene_frame.open) return;
    const float dt = game_globals.frame_delta_time;
    for (int k = 0; k < collectible_piece_count && k < COLLECTIBLE_PIECE_COUNT; ++k) {
        Cls_Collectible_Piece& piece = collectible_pieces[k];
        if (!piece.sprite) continue;
        if (piece.landed) {
            piece.sprite->Render(piece.x, piece.y);
        } else if (piece.flying) {
            piece.spin += SPIN_SPEED * dt;
            piece.sprite->RenderEx(piece.x, piece.y, piece.spin, 1, 0);
        }
    }
}
