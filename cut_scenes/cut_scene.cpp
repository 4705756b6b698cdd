#include "cut_scenes/cut_scene.h"

Cls_Cut_Scene::Cls_Cut_Scene(int number) : number(number)
{
}

bool Cls_Cut_Scene::Update()
{
    return true;
}

bool Cls_Cut_Scene::Render()
{
    return false;
}
