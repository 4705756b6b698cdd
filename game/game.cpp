#include "game/game.h"

namespace {

struct Sub_Scene_Methods
{
    int number;
    void (Cls_Game::*update)();
    void (Cls_Game::*render)();
};

// Every sub-scene number that is ever opened; 68 is the hidden-object scene of the current slot.
#define SUB_SCENE_METHODS(n) {n, &Cls_Game::Update_Sub_Scene_##n, &Cls_Game::Render_Sub_Scene_##n},
const Sub_Scene_Methods sub_scene_methods[] = {
    // clang-format off
    FOR_EACH_SUB_SCENE(SUB_SCENE_METHODS)
    // clang-format on
    {68, &Cls_Game::Update_Hog_Scene, &Cls_Game::Render_Hog_Scene},
};
#undef SUB_SCENE_METHODS

const Sub_Scene_Methods* Methods_Of(int number)
{
    for (const Sub_Scene_Methods& methods : sub_scene_methods)
        if (methods.number == number) return &methods;
    return nullptr;
}

} // namespace

void Cls_Game::Update_Sub_Scene()
{
    if (const Sub_Scene_Methods* methods = Methods_Of(sub_scene)) (this->*methods->update)();
}

void Cls_Game::Render_Sub_Scene()
{
    if (const Sub_Scene_Methods* methods = Methods_Of(sub_scene)) (this->*methods->render)();
}

bool Cls_Game::Has_Clouds() const
{
    const int l = location_index;
    switch (chapter_index) {
    case 1: return l == 0 || l == 1;
    case 3: return l == 0 || l == 1 || l == 3;
    case 4: return l == 0 || l == 1 || l == 2;
    case 6: return l == 1 || l == 2 || l == 3;
    default: return false;
    }
}

bool Cls_Game::Save_On_Exit()
{
    Begin_Save_Hook();
    Save_Profile();
    End_Save_Hook();
    return true;
}
