#include "game/game.h"

#include "cut_scenes/cut_scene.h"

void Cls_Game::Update_Cut_Scene()
{
    if (!cut_scene_flag) return;
    if (!cut_scene || cut_scene->Update()) End_Cut_Scene();
}

// The cut-scene draws the whole frame itself, from the scene's begin to its end.
bool Cls_Game::Render_Cut_Scene()
{
    if (!cut_scene_flag || !cut_scene) return false;
    cut_scene->Render();
    return true;
}

void Cls_Game::End_Cut_Scene()
{
    delete cut_scene;
    cut_scene = nullptr;
    cut_scene_flag = false;
}
