#include "game/game.h"

namespace {

struct Sub_Scene_Methods
{
    int number;
    void (Cls_Game::*update)();
    void (Cls_Game::*render)();
};

// Every sub-scene number that is ever opened; 68 is the hidden-object scene of the current slot.
const Sub_Scene_Methods sub_scene_methods[] = {
    {1, &Cls_Game::Update_Sub_Scene_1, &Cls_Game::Render_Sub_Scene_1},
    {2, &Cls_Game::Update_Sub_Scene_2, &Cls_Game::Render_Sub_Scene_2},
    {3, &Cls_Game::Update_Sub_Scene_3, &Cls_Game::Render_Sub_Scene_3},
    {4, &Cls_Game::Update_Sub_Scene_4, &Cls_Game::Render_Sub_Scene_4},
    {5, &Cls_Game::Update_Sub_Scene_5, &Cls_Game::Render_Sub_Scene_5},
    {6, &Cls_Game::Update_Sub_Scene_6, &Cls_Game::Render_Sub_Scene_6},
    {7, &Cls_Game::Update_Sub_Scene_7, &Cls_Game::Render_Sub_Scene_7},
    {8, &Cls_Game::Update_Sub_Scene_8, &Cls_Game::Render_Sub_Scene_8},
    {9, &Cls_Game::Update_Sub_Scene_9, &Cls_Game::Render_Sub_Scene_9},
    {10, &Cls_Game::Update_Sub_Scene_10, &Cls_Game::Render_Sub_Scene_10},
    {11, &Cls_Game::Update_Sub_Scene_11, &Cls_Game::Render_Sub_Scene_11},
    {12, &Cls_Game::Update_Sub_Scene_12, &Cls_Game::Render_Sub_Scene_12},
    {14, &Cls_Game::Update_Sub_Scene_14, &Cls_Game::Render_Sub_Scene_14},
    {15, &Cls_Game::Update_Sub_Scene_15, &Cls_Game::Render_Sub_Scene_15},
    {16, &Cls_Game::Update_Sub_Scene_16, &Cls_Game::Render_Sub_Scene_16},
    {17, &Cls_Game::Update_Sub_Scene_17, &Cls_Game::Render_Sub_Scene_17},
    {18, &Cls_Game::Update_Sub_Scene_18, &Cls_Game::Render_Sub_Scene_18},
    {19, &Cls_Game::Update_Sub_Scene_19, &Cls_Game::Render_Sub_Scene_19},
    {20, &Cls_Game::Update_Sub_Scene_20, &Cls_Game::Render_Sub_Scene_20},
    {21, &Cls_Game::Update_Sub_Scene_21, &Cls_Game::Render_Sub_Scene_21},
    {22, &Cls_Game::Update_Sub_Scene_22, &Cls_Game::Render_Sub_Scene_22},
    {23, &Cls_Game::Update_Sub_Scene_23, &Cls_Game::Render_Sub_Scene_23},
    {24, &Cls_Game::Update_Sub_Scene_24, &Cls_Game::Render_Sub_Scene_24},
    {25, &Cls_Game::Update_Sub_Scene_25, &Cls_Game::Render_Sub_Scene_25},
    {26, &Cls_Game::Update_Sub_Scene_26, &Cls_Game::Render_Sub_Scene_26},
    {27, &Cls_Game::Update_Sub_Scene_27, &Cls_Game::Render_Sub_Scene_27},
    {28, &Cls_Game::Update_Sub_Scene_28, &Cls_Game::Render_Sub_Scene_28},
    {29, &Cls_Game::Update_Sub_Scene_29, &Cls_Game::Render_Sub_Scene_29},
    {30, &Cls_Game::Update_Sub_Scene_30, &Cls_Game::Render_Sub_Scene_30},
    {31, &Cls_Game::Update_Sub_Scene_31, &Cls_Game::Render_Sub_Scene_31},
    {32, &Cls_Game::Update_Sub_Scene_32, &Cls_Game::Render_Sub_Scene_32},
    {33, &Cls_Game::Update_Sub_Scene_33, &Cls_Game::Render_Sub_Scene_33},
    {34, &Cls_Game::Update_Sub_Scene_34, &Cls_Game::Render_Sub_Scene_34},
    {35, &Cls_Game::Update_Sub_Scene_35, &Cls_Game::Render_Sub_Scene_35},
    {36, &Cls_Game::Update_Sub_Scene_36, &Cls_Game::Render_Sub_Scene_36},
    {37, &Cls_Game::Update_Sub_Scene_37, &Cls_Game::Render_Sub_Scene_37},
    {38, &Cls_Game::Update_Sub_Scene_38, &Cls_Game::Render_Sub_Scene_38},
    {39, &Cls_Game::Update_Sub_Scene_39, &Cls_Game::Render_Sub_Scene_39},
    {40, &Cls_Game::Update_Sub_Scene_40, &Cls_Game::Render_Sub_Scene_40},
    {41, &Cls_Game::Update_Sub_Scene_41, &Cls_Game::Render_Sub_Scene_41},
    {42, &Cls_Game::Update_Sub_Scene_42, &Cls_Game::Render_Sub_Scene_42},
    {43, &Cls_Game::Update_Sub_Scene_43, &Cls_Game::Render_Sub_Scene_43},
    {44, &Cls_Game::Update_Sub_Scene_44, &Cls_Game::Render_Sub_Scene_44},
    {50, &Cls_Game::Update_Sub_Scene_50, &Cls_Game::Render_Sub_Scene_50},
    {51, &Cls_Game::Update_Sub_Scene_51, &Cls_Game::Render_Sub_Scene_51},
    {52, &Cls_Game::Update_Sub_Scene_52, &Cls_Game::Render_Sub_Scene_52},
    {53, &Cls_Game::Update_Sub_Scene_53, &Cls_Game::Render_Sub_Scene_53},
    {54, &Cls_Game::Update_Sub_Scene_54, &Cls_Game::Render_Sub_Scene_54},
    {55, &Cls_Game::Update_Sub_Scene_55, &Cls_Game::Render_Sub_Scene_55},
    {56, &Cls_Game::Update_Sub_Scene_56, &Cls_Game::Render_Sub_Scene_56},
    {57, &Cls_Game::Update_Sub_Scene_57, &Cls_Game::Render_Sub_Scene_57},
    {58, &Cls_Game::Update_Sub_Scene_58, &Cls_Game::Render_Sub_Scene_58},
    {59, &Cls_Game::Update_Sub_Scene_59, &Cls_Game::Render_Sub_Scene_59},
    {60, &Cls_Game::Update_Sub_Scene_60, &Cls_Game::Render_Sub_Scene_60},
    {61, &Cls_Game::Update_Sub_Scene_61, &Cls_Game::Render_Sub_Scene_61},
    {62, &Cls_Game::Update_Sub_Scene_62, &Cls_Game::Render_Sub_Scene_62},
    {63, &Cls_Game::Update_Sub_Scene_63, &Cls_Game::Render_Sub_Scene_63},
    {64, &Cls_Game::Update_Sub_Scene_64, &Cls_Game::Render_Sub_Scene_64},
    {65, &Cls_Game::Update_Sub_Scene_65, &Cls_Game::Render_Sub_Scene_65},
    {66, &Cls_Game::Update_Sub_Scene_66, &Cls_Game::Render_Sub_Scene_66},
    {67, &Cls_Game::Update_Sub_Scene_67, &Cls_Game::Render_Sub_Scene_67},
    {68, &Cls_Game::Update_Hog_Scene, &Cls_Game::Render_Hog_Scene},
    {69, &Cls_Game::Update_Sub_Scene_69, &Cls_Game::Render_Sub_Scene_69},
    {70, &Cls_Game::Update_Sub_Scene_70, &Cls_Game::Render_Sub_Scene_70},
    {71, &Cls_Game::Update_Sub_Scene_71, &Cls_Game::Render_Sub_Scene_71},
    {72, &Cls_Game::Update_Sub_Scene_72, &Cls_Game::Render_Sub_Scene_72},
    {73, &Cls_Game::Update_Sub_Scene_73, &Cls_Game::Render_Sub_Scene_73},
    {74, &Cls_Game::Update_Sub_Scene_74, &Cls_Game::Render_Sub_Scene_74},
    {75, &Cls_Game::Update_Sub_Scene_75, &Cls_Game::Render_Sub_Scene_75},
};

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
