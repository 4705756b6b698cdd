// Draws the open hidden-object scene: the picture with the items of both rounds, the list band with the
// names of the active round (the found ones struck through), the found items pulsing and flying with
// their sparkles, the hint meter, the misclick penalty at its click and the flying reward. The drawing
// also moves on what has no update of its own: strike lines, spins, sparkles and the penalty animation.
#include "game/game.h"

namespace {

const float CENTRE_X = 1024 / 2, CENTRE_Y = 768 / 2;
const float PANEL_X = 512, PANEL_Y = 768;
const float CORNER_X = 1024, CORNER_Y = 768;
const float SPIN_SPEED = 10.0f;     // radians per second
const float STRIKE_SPEED = 100.0f;  // pixels per second
const uint32_t STRUCK = 0x00E1BD86; // added to the frame's fade
const uint32_t OPAQUE = 0xFF000000;
const float LIST_X = 250, LIST_COLUMN_STEP = 170;
const float LIST_Y = 705, LIST_ROW_STEP = 18;
const float COUNT_Y = 707, COUNT_GAP = 3;
const float LINE_Z = 0.5f;

template <class Piece> void Render_Lying(Piece& piece)
{
    piece.image->Render(piece.current_x, piece.current_y);
}

// The sparkle of a found item or part, and its bright picture while it pulses or flies.
template <class Piece> void Render_Found(Piece& piece, float dt)
{
    piece.sparkle_emitter->Update(dt);
    piece.sparkle_emitter->Render();
    if (piece.pulsing) piece.highlight->RenderEx(piece.current_x, piece.current_y, 0, piece.scale);
    if (piece.flying) {
        piece.rotation += SPIN_SPEED * dt;
        piece.highlight->RenderEx(piece.current_x, piece.current_y, piece.rotation, piece.scale);
    }
}

} // namespace

void Cls_Game::Render_Hog_Scene()
{
    if (hog_slot < 0 || hog_slot >= HOG_SLOT_COUNT) return;
    const Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    if (!frame.open && frame.alpha == 0) return;
    Cls_Hog_Scene& scene = hog_scenes[hog_slot];
    scene.background->Render(CENTRE_X, CENTRE_Y);
    Render_Sub_Scene_Frame(SUB_SCENE_HOG, FRAME_PASS_BORDER);
    Render_Hog_Items(scene);
    scene.corner_panel->Render(CORNER_X, CORNER_Y);
    Render_Hog_Meter(scene);
    Render_Hog_List(scene);
    Render_Sub_Scene_Frame(SUB_SCENE_HOG, FRAME_PASS_HELP);
    if (game_globals.misclick_penalty || penalty_animation->IsPlaying()) {
        penalty_animation->SetColor(OPAQUE);
        penalty_animation->Update(game_globals.frame_delta_time);
        penalty_animation->Render(game_globals.penalty_x, game_globals.penalty_y);
    }
    if (scene.completed) Render_Hog_Reward(scene);
}

// The items still to find lie in the picture, and the other round's items all lie there as decoration;
// the found items pulse and fly over the list band.
void Cls_Game::Render_Hog_Items(Cls_Hog_Scene& scene)
{
    const int active = Active_Hog_Round(scene), other = 1 - active;
    for (int i = 0; i < Hog_Item_Count(scene, active); ++i) {
        Cls_Hog_Item& item = scene.items[active][i];
        if (item.parts_pending)
            for (int p = 0; p < Hog_Part_Count(item); ++p)
                if (!item.parts[p].found) Render_Lying(item.parts[p]);
        if (item.found) continue;
        Render_Lying(item);
        if (item.hinted) Render_Hinted_Hog_Item(item, sub_scene_frame.alpha);
    }
    for (int i = 0; i < Hog_Item_Count(scene, other); ++i) {
        Cls_Hog_Item& item = scene.items[other][i];
        Render_Lying(item);
        if (item.parts_pending)
            for (int p = 0; p < Hog_Part_Count(item); ++p) Render_Lying(item.parts[p]);
    }

    scene.left_list_panel->Render(PANEL_X, PANEL_Y);
    scene.right_list_panel->Render(PANEL_X, PANEL_Y);

    const float dt = game_globals.frame_delta_time;
    for (int i = 0; i < Hog_Item_Count(scene, active); ++i) {
        Cls_Hog_Item& item = scene.items[active][i];
        if (item.parts_pending)
            for (int p = 0; p < Hog_Part_Count(item); ++p) Render_Found(item.parts[p], dt);
        Render_Found(item, dt);
    }
}

// Four columns of three names. A name is struck through once its item is found and its parts have all
// landed; the others show how many pieces are still to land when that is more than one.
void Cls_Game::Render_Hog_List(Cls_Hog_Scene& scene)
{
    hgeFont& font = *scene.list_font;
    const float scale = font.GetScale();
    const uint32_t alpha = sub_scene_frame.alpha;
    const int round = Active_Hog_Round(scene);
    for (int j = 0; j < Hog_Item_Count(scene, round); ++j) {
        Cls_Hog_Item& item = scene.items[round][j];
        const int row = j % 3;
        const float x = LIST_X + LIST_COLUMN_STEP * float(j / 3), y = LIST_Y + LIST_ROW_STEP * float(row);
        const char16_t* name = item.wide_name ? item.wide_name.get() : u"";
        const float w = Get_Text_Width(name, scale);
        if (item.found && !item.parts_pending) {
            if (item.strike_end_x < x + w / 2) item.strike_end_x += STRIKE_SPEED * game_globals.frame_delta_time;
            font.SetColor(alpha + STRUCK);
            const uint32_t colour = font.GetColor();
            Render_Text(x, y, name, scale, GLYPH_ALIGN_CENTRE, colour);
            hge->Gfx_RenderLine(x - w / 2, y + 11, item.strike_end_x, y + 11, colour, LINE_Z);
            hge->Gfx_RenderLine(x - w / 2, y + 10, item.strike_end_x, y + 10, colour, LINE_Z);
            continue;
        }
        font.SetColor(alpha);
        Render_Text(x, y, name, scale, GLYPH_ALIGN_CENTRE, font.GetColor());
        const int left = (item.found ? 0 : 1) + (item.parts_pending ? item.parts_left : 0);
        if (left > 1)
            font.printf(x + w / 2 + COUNT_GAP, COUNT_Y + LIST_ROW_STEP * float(row), FONT_ALIGN_LEFT, "*%d", left);
    }
}
