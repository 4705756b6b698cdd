/*
 * Picture and zoom helpers for close-ups looked up by number, where the sub-scene parameter table
 * names the background and atlas entries of the game's texture table. Close_Up_Ready gates each
 * update on the frame. Render_Close_Up_Zoom draws the zoom until the close-up rests, and
 * Render_Close_Up_Reward draws the object after that.
 */
#include "sub_scenes/close_up_steps.h"

#include "engine_helpers/sprite_maker.h"
#include "sub_scenes/sub_scene_params.h"

namespace {

// The screen size; pictures stand at its half, (512, 384), once the zoom is over.
const float W = 1024, H = 768;

} // namespace

std::unique_ptr<hgeSprite> Close_Up_Background(const Cls_Game& game, int number)
{
    const HTEXTURE texture = game.textures[Find_Sub_Scene_Params(number)->background_texture];
    return Make_Sprite(texture, 0, 0, 800, 600, 400, 300);
}

HTEXTURE Close_Up_Atlas(const Cls_Game& game, int number)
{
    return game.textures[Find_Sub_Scene_Params(number)->atlas_texture];
}

bool Close_Up_Ready(Cls_Game& game, hgeSprite& background)
{
    return Close_Up_Ready(game, [&](uint32_t alpha) { background.SetColor(alpha); });
}

hgeVector Close_Up_Picture_Point(const Cls_Sub_Scene_Frame& frame)
{
    return frame.zooming ? hgeVector(frame.zoom_x, frame.zoom_y) : hgeVector(W / 2, H / 2);
}

bool Render_Close_Up_Zoom(Cls_Game& game, hgeSprite& background, std::initializer_list<hgeSprite*> pictures,
                          bool pictures_in_fade)
{
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    const bool zooming = frame.zooming;
    if (game.Render_Close_Up_Background(background)) return true;
    // When the background is not at rest and no zoom is running, pictures left out of the fade are
    // not drawn.
    if (!zooming && !pictures_in_fade) return false;
    const hgeVector point = Close_Up_Picture_Point(frame);
    for (hgeSprite* picture : pictures) picture->RenderEx(point.x, point.y, 0, frame.result_fade);
    return false;
}

void Render_Close_Up_Reward(Cls_Game& game, hgeSprite& reward, hgeSprite& hover, const hgeRect& box, float x, float y)
{
    if (!game.sub_scene_frame.open) return;
    reward.Render(x, y);
    if (box.TestPoint(game.mouse_x, game.mouse_y)) hover.Render(x, y);
}
