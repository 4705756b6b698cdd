// The steps the close-ups of chapters 4 to 6 share: their pictures from the chapter's texture table,
// the wait for the zoom, the zoom's drawing and the reward under the mouse.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "game/game.h"

// The 800 x 600 background and the atlas of a close-up, by its number.
std::unique_ptr<hgeSprite> Close_Up_Background(const Cls_Game& game, int number);
HTEXTURE Close_Up_Atlas(const Cls_Game& game, int number);

// The close-up's update up to its own step: the frame, and fade(alpha) giving the pictures that fade
// with a closing frame its alpha. True once the zoom and the result fade are over.
template <typename Fade> bool Close_Up_Ready(Cls_Game& game, Fade fade)
{
    game.Update_Sub_Scene_Frame();
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (!frame.open) fade(frame.alpha);
    return frame.result_fade == 1.0f && !frame.zooming;
}

// The same, with the background alone fading.
bool Close_Up_Ready(Cls_Game& game, hgeSprite& background);

// Where the close-up's pictures are drawn: the zoom point while it zooms, else the screen centre.
hgeVector Close_Up_Picture_Point(const Cls_Sub_Scene_Frame& frame);

// The zoom: the background and the pictures of the close-up at the zoom point, growing with the result
// fade, then at the centre until the fade is full (the pictures too when they stay in the fade). True
// once the close-up is drawn at rest.
bool Render_Close_Up_Zoom(Cls_Game& game, hgeSprite& background, std::initializer_list<hgeSprite*> pictures,
                          bool pictures_in_fade = true);

// The object at the reward point while the frame is open, highlighted under the mouse.
void Render_Close_Up_Reward(Cls_Game& game, hgeSprite& reward, hgeSprite& hover, const hgeRect& box, float x, float y);
