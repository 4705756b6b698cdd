#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

// Frees the handles the chapter holds; every sprite, animation, font, particle system and record
// goes with its owning member after this.
Cls_Game::~Cls_Game()
{
    for (HSTREAM stream : video_sound_streams) hge->Stream_Free(stream);
    hge->Texture_Free(glyph_texture);
    for (HTEXTURE texture : textures) hge->Texture_Free(texture);
    hge->Stream_Free(music_stream);
    sound_effects.reset();
    if (cut_scene_flag) End_Cut_Scene();
    // The player borrows the engine reference given back below.
    video_player.reset();
    hge->Release();
}
