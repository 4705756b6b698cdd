// One frame of the open hidden-object scene: the frame fades it in and out and its bottom band leaves
// it; the scene takes the frame's fade, ends a complete round and flies its reward, counts misses
// towards the penalty, fills the hint meter, and finds and flies the items of the active round.
#include "game/game.h"

namespace {

template <class Piece> void Colour_Piece(Piece& piece, uint32_t colour)
{
    piece.image->SetColor(colour);
    piece.highlight->SetColor(colour);
}

// Every picture of the scene but the hint glow and the sparkles takes the frame's fade.
void Colour_Scene(Cls_Hog_Scene& scene, uint32_t colour)
{
    for (hgeSprite* sprite :
         {scene.background.get(), scene.corner_panel.get(), scene.left_list_panel.get(), scene.right_list_panel.get()})
        sprite->SetColor(colour);
    for (auto& strip : scene.meter_strips) strip->SetColor(colour);
    for (auto& round : scene.items)
        for (Cls_Hog_Item& item : round) {
            Colour_Piece(item, colour);
            if (!item.parts_pending) continue;
            for (int p = 0; p < Hog_Part_Count(item); ++p) Colour_Piece(item.parts[p], colour);
        }
    scene.list_font->SetColor(colour);
}

} // namespace

bool Over_Unfound_Hog_Item(const Cls_Hog_Scene& scene, float x, float y)
{
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        const Cls_Hog_Item& item = scene.items[round][i];
        if (!item.found && Hog_Piece_Hit(item, x, y)) return true;
    }
    return false;
}

bool Hog_Round_Done(const Cls_Hog_Scene& scene)
{
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        const Cls_Hog_Item& item = scene.items[round][i];
        if (!item.found || item.pulsing || item.flying || item.parts_pending) return false;
    }
    return true;
}

void Cls_Game::Update_Hog_Scene()
{
    if (hog_slot < 0 || hog_slot >= HOG_SLOT_COUNT) return;
    Cls_Hog_Scene& scene = hog_scenes[hog_slot];
    Update_Sub_Scene_Frame();
    Colour_Scene(scene, sub_scene_frame.alpha);
    Update_Hog_Completion(scene);
    Update_Hog_Reward_Flight(scene);
    Update_Hog_Misses(Over_Unfound_Hog_Item(scene, mouse_x, mouse_y));
    Update_Hog_Hint(scene);
    Update_Hog_Items(scene);
}
