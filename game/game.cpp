#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

namespace {

struct Sub_Scene_Methods
{
    int number;
    void (Cls_Game::*update)();
    void (Cls_Game::*render)();
    const char* file; // sub_scenes/<file>.cpp
};

// The name of a sub-scene's file, which is also the name of its block: a name in the list that names no
// block does not compile.
template <typename Block> constexpr const char* File_Of_Block(const char* file)
{
    return file;
}

// Every sub-scene number that is ever opened; 68 is the hidden-object scene of the current slot.
#define SUB_SCENE_METHODS(n, file)                                                                                     \
    {n, &Cls_Game::Update_Sub_Scene_##n, &Cls_Game::Render_Sub_Scene_##n,                                              \
     File_Of_Block<decltype(Cls_Sub_Scene_Blocks::file)>(#file)},
const Sub_Scene_Methods sub_scene_methods[] = {
    // clang-format off
    FOR_EACH_SUB_SCENE(SUB_SCENE_METHODS)
    // clang-format on
    {SUB_SCENE_HOG, &Cls_Game::Update_Hog_Scene, &Cls_Game::Render_Hog_Scene, nullptr},
};
#undef SUB_SCENE_METHODS

const Sub_Scene_Methods* Methods_Of(int number)
{
    for (const Sub_Scene_Methods& methods : sub_scene_methods)
        if (methods.number == number) return &methods;
    return nullptr;
}

} // namespace

const char* Sub_Scene_File(int number)
{
    const Sub_Scene_Methods* methods = Methods_Of(number);
    return methods ? methods->file : nullptr;
}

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
