// The chapter loader: the game object's constructor loads the chapter stored in the profile,
// redrawing the loading screen between its steps.
#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

#include <string>

namespace {

const int CHAPTER_COUNT = 8;
const uint32_t BLACK = 0xFF000000;
const int GAME_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const float VIDEO_WIDTH = 1024, VIDEO_HEIGHT = 768;

const char* const video_sound_files[VIDEO_SOUND_STREAM_COUNT] = {"sound/rolik1.ogg", "sound/rolik2.ogg",
                                                                 "sound/rolik3.ogg"};

const int location_counts[CHAPTER_COUNT] = {4, 4, 5, 5, 5, 5, 4, 4};

const char* const chapter_music[CHAPTER_COUNT] = {
    "sound/track03_trevoga.ogg", "sound/track04_gnet.ogg",    "sound/track01_neutral.ogg", "sound/track02_kind.ogg",
    "sound/track04_gnet.ogg",    "sound/track03_trevoga.ogg", "sound/track01_neutral.ogg", "sound/track00_menu.ogg",
};

// The common textures of step 19, in their loading order.
struct Common_Texture
{
    int entry;
    const char* file;
};

const Common_Texture common_textures[] = {
    {TEXTURE_DIARY_BACKGROUND, "textures/diary_fon.png"},
    {TEXTURE_DIARY_PICTURES, "textures/diary_img.png"},
    {TEXTURE_CURSORS, "textures/cursor_a.png"},
    {TEXTURE_SMALL_PARTICLES, "textures/small_particles.png"},
    {TEXTURE_PARTICLES, "textures/particles_hge.png"},
    {TEXTURE_INTERFACE, "textures/interf.png"},
    {TEXTURE_INTERFACE_2, "textures/interf2.png"},
    {TEXTURE_OBJ_AROUND, "textures/obj_around.png"},
    {TEXTURE_PENALTY, "textures/shtraf.png"},
};

// A texture-table entry and its file in the folder "textures/" for each chapter; null leaves the
// entry unset in that chapter.
struct Chapter_Texture
{
    int entry;
    const char* files[CHAPTER_COUNT];
};

const Chapter_Texture chapter_textures[] = {
    {0,
     {"1_mg_help.png", "2_mg_help.png", "3_mg_help.png", "4_mg_help.png", "5_mg_help.png", "6_mg_help.png",
      "7_mg_help.png", "8_mg_help.png"}},
    {1,
     {"1_1_rnd.jpg", "2_1_rnd.png", "3_1_rnd.png", "4_1_rnd.png", "5_1_rnd.png", "6_1_rnd.jpg", "7_1_rnd.png",
      "8_1_rnd.png"}},
    {3, {nullptr, "2_1_sky.jpg", "3_1_sky.jpg", "4_1_sky.jpg", "5_1_sky.jpg", nullptr, nullptr, nullptr}},
    {4,
     {"1_2_rnd.jpg", "2_2_rnd.png", "3_2_rnd.jpg", "4_2_rnd.png", "5_2_rnd.png", "6_2_rnd.jpg", "7_2_rnd.png",
      "8_2_rnd.png"}},
    {7,
     {"1_3_rnd.jpg", "2_3_rnd.jpg", "3_3_rnd.jpg", "4_3_rnd.jpg", "5_3_rnd.png", "6_3_rnd.jpg", "7_3_rnd.png",
      "8_3_rnd.png"}},
    {9,
     {"1_4_rnd.jpg", "2_4_rnd.jpg", "3_4_rnd.jpg", "4_4_rnd.png", "5_4_rnd.jpg", "6_4_rnd.jpg", "7_4_rnd.png",
      "8_4_rnd.png"}},
    {10, {nullptr, nullptr, "3_5_rnd.jpg", "4_5_rnd.jpg", "5_5_rnd.jpg", "6_5_rnd.jpg", nullptr, nullptr}},
    {19, {nullptr, "clouds.png", "clouds.png", "clouds_4.png", "clouds_5.png", nullptr, "clouds_4.png", nullptr}},
    {21, {nullptr, "2_1_tuman.png", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {25,
     {"1_1_mg1_sub1.png", "2_1_mg_img.png", "3_2_mg_1_img.png", "4_4_mg_1_img.png", "5_5_mg_2_img.png",
      "6_1_mg_1_img.png", "7_2_mg_1_img.png", "8_1_closeup_img.png"}},
    {26,
     {"1_1_mg1_fon1.jpg", "2_1_mg_fon.jpg", "3_2_mg_1_fon.jpg", "4_4_mg_1_fon.jpg", "5_5_mg_2_fon.jpg",
      "6_1_mg_1_fon.jpg", "7_2_mg_1_fon.jpg", "8_1_closeup_fon.jpg"}},
    {27, {"1_1_mg1_fon2.jpg", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {28,
     {"1_2_mg_fon.jpg", "2_3_mg_1_fon.jpg", "3_3_mg_1_fon.jpg", "4_3_mg_1_fon.jpg", "5_2_mg_1_fon.jpg",
      "6_4_mg_1_fon.jpg", "7_3_mg_1_fon.jpg", "8_4_mg_1_fon.jpg"}},
    {29,
     {"1_2_mg_sub.png", "2_3_mg_1_img.png", "3_3_mg_1_img.png", "4_3_mg_1_img.png", "5_2_mg_1_img.png",
      "6_4_mg_1_img.png", "7_3_mg_1_img.png", "8_4_mg_1_img.png"}},
    {31,
     {"1_3_closeup_fon.jpg", "2_3_mg_2_fon.jpg", "3_1_closeup_1_fon.jpg", "4_5_mg_1_fon.jpg", "5_5_mg_1_fon.jpg",
      "6_5_closeup_1_fon.jpg", "7_4_mg_1_fon.jpg", "8_3_mg_2_fon.jpg"}},
    {32,
     {"1_3_closeup_img.png", "2_3_mg_2_img.png", "3_1_closeup_1_img.png", "4_5_mg_1_img.png", "5_5_mg_1_img.png",
      "6_5_closeup_1_img.png", "7_4_mg_1_img.png", "8_3_mg_2_img.png"}},
    {36,
     {"1_4_closeup_fon.jpg", "2_4_closeup_fon.jpg", "3_4_mg_1_fon.jpg", "4_1_closeup_1_fon.jpg",
      "5_2_closeup_1_fon.jpg", "6_1_mg_2_fon.jpg", "7_1_closeup_1_fon.png", "8_3_mg_1_fon.jpg"}},
    {37,
     {"1_4_closeup_img.png", "2_4_closeup_img.png", "3_4_mg_1_img.png", "4_1_closeup_1_img.png",
      "5_2_closeup_1_img.png", "6_1_mg_2_img.png", "7_1_closeup_1_img.png", "8_3_mg_1_img.png"}},
    {39,
     {"1_4_mg_1_img.png", "2_2_closeup_img.png", "3_2_closeup_1_img.png", "4_2_mg_1_img.png", "5_1_mg_1_img.png",
      "6_2_mg_1_img.png", "7_2_mg_2_img.png", nullptr}},
    {43,
     {"1_1_mg2_fon.jpg", "2_4_mg_1_fon.jpg", "3_3_mg_2_fon.jpg", "4_1_closeup_2_fon.jpg", "5_3_closeup_1_fon.jpg",
      "6_2_closeup_1_fon.jpg", "7_4_closeup_1_fon.jpg", "8_2_closeup_fon.jpg"}},
    {44,
     {"1_2_mg2_fon.jpg", "2_1_closeup_fon.jpg", "3_1_closeup_2_fon.jpg", "4_4_closeup_1_fon.jpg",
      "5_4_closeup_1_fon.jpg", "6_4_closeup_1_fon.jpg", "7_1_closeup_2_fon.jpg", "8_4_closeup_fon.jpg"}},
    {49,
     {"1_2_mg2_img.png", "2_1_closeup_img.png", "3_1_closeup_2_img.png", "4_4_closeup_1_img.png",
      "5_4_closeup_1_img.png", "6_4_closeup_1_img.png", "7_1_closeup_2_img.png", "8_4_closeup_img.png"}},
    {51,
     {"1_1_mg2_img.png", "2_4_mg_1_img.png", "3_3_mg_2_img.png", "4_1_closeup_2_img.png", "5_3_closeup_1_img.png",
      "6_2_closeup_1_img.png", "7_4_closeup_1_img.png", "8_2_closeup_img.png"}},
    {52,
     {"1_4_mg_1_fon.jpg", "2_2_closeup_fon.jpg", "3_2_closeup_1_fon.jpg", "4_2_mg_1_fon.jpg", "5_1_mg_1_fon.jpg",
      "6_2_mg_1_fon.jpg", "7_2_mg_2_fon.jpg", nullptr}},
    {53,
     {"1_3_mg_1_fon.jpg", "2_2_mg_1_fon.jpg", "3_4_mg_2_fon.jpg", "4_3_mg_2_fon.jpg", "5_1_mg_2_fon.jpg", nullptr,
      "7_3_mg_2_fon.jpg", nullptr}},
    {54,
     {"1_3_mg_1_img.png", "2_2_mg_1_img.png", "3_4_mg_2_img.png", "4_3_mg_2_img.png", "5_1_mg_2_img.png", nullptr,
      "7_3_mg_2_img.png", nullptr}},
    {56,
     {nullptr, nullptr, "3_5_mg_1_fon.jpg", "4_5_mg_2_fon.jpg", "5_3_mg_1_fon.jpg", "6_3_mg_2_fon.jpg", nullptr,
      nullptr}},
    {57,
     {nullptr, nullptr, "3_5_mg_1_img.png", "4_5_mg_2_img.png", "5_3_mg_1_img.png", "6_3_mg_2_img.png", nullptr,
      nullptr}},
    {58, {nullptr, nullptr, nullptr, "4_2_mg_2_fon.jpg", "5_3_mg_2_fon.jpg", "6_5_mg_1_fon.jpg", nullptr, nullptr}},
    {59, {nullptr, nullptr, nullptr, "4_2_mg_2_img.png", "5_3_mg_2_img.png", "6_5_mg_1_img.png", nullptr, nullptr}},
    {69,
     {"1_2_hog_fon.jpg", "2_2_hog_fon.jpg", "3_3_hog_fon.jpg", "4_1_hog_fon.jpg", "5_1_hog_fon.jpg", "6_1_hog_fon.jpg",
      "7_2_hog_fon.jpg", "8_2_hog_fon.jpg"}},
    {70,
     {"1_2_hog_img_1.png", "2_2_hog_img_1.png", "3_3_hog_img_1.png", "4_1_hog_img_1.png", "5_1_hog_img_1.png",
      "6_1_hog_img_1.png", "7_2_hog_img_1.png", "8_2_hog_img1.png"}},
    {71,
     {"1_2_hog_img_2.png", "2_2_hog_img_2.png", "3_3_hog_img_2.png", "4_1_hog_img_2.png", "5_1_hog_img_2.png",
      "6_1_hog_img_2.png", "7_2_hog_img_2.png", "8_2_hog_img2.png"}},
    {72,
     {"1_3_hog_fon.jpg", nullptr, "3_1_hog_fon.jpg", "4_3_hog_fon.jpg", nullptr, nullptr, nullptr, "8_3_hog_fon.jpg"}},
    {73,
     {"1_3_hog_img_1.png", nullptr, "3_1_hog_img_1.png", "4_3_hog_img_1.png", nullptr, nullptr, nullptr,
      "8_3_hog_img1.png"}},
    {74,
     {"1_3_hog_img_2.png", nullptr, "3_1_hog_img_2.png", "4_3_hog_img_2.png", nullptr, nullptr, nullptr,
      "8_3_hog_img2.png"}},
    {76,
     {"1_quest.png", "2_quest_1.png", "3_quest.png", "4_quest.png", "5_quest.png", "6_quest.png", "7_quest.png",
      "8_quest.png"}},
    {77,
     {"1_quest_2.png", "2_quest_2.png", "3_quest_2.png", "4_quest_2.png", "5_quest_2.png", "6_quest_2.png",
      "7_quest_2.png", "8_quest_2.png"}},
    {80,
     {"1_1_icons_1.png", "2_1_icons_1.png", "3_1_icons_1.png", "4_1_icons_1.png", "5_1_icons_1.png", "6_1_icons_1.png",
      "7_1_icons_1.png", "8_1_icons_1.png"}},
    {81, {"1_1_icons_2.png", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {82,
     {"1_1_img.png", "2_1_img.png", "3_1_img.png", "4_1_img.png", "5_1_img.png", "6_1_img.png", "7_1_img.png",
      "8_1_img.png"}},
    {83,
     {"1_2_img.png", "2_2_img.png", "3_2_img.png", "4_2_img.png", "5_2_img.png", "6_2_img.png", "7_2_img.png",
      "8_2_img.png"}},
    {84,
     {"1_3_img.png", "2_3_img.png", "3_3_img.png", "4_3_img.png", "5_3_img.png", "6_3_img.png", "7_3_img.png",
      "8_3_img.png"}},
    {86,
     {"1_4_img.png", "2_4_img.png", "3_4_img.png", "4_4_img.png", "5_4_img.png", "6_4_img.png", "7_4_img.png",
      "8_4_img.png"}},
    {87, {nullptr, nullptr, "3_5_img.png", "4_5_img.png", "5_5_img.png", "6_5_img.png", nullptr, nullptr}},
    {89,
     {"1_4_icons_1.png", "2_2_icons_1.png", "3_2_icons_1.png", "4_2_icons_1.png", "5_2_icons_1.png", "6_2_icons_1.png",
      "7_2_icons_1.png", "8_2_icons_1.png"}},
    {90,
     {"1_4_icons_2.png", "2_2_icons_2.png", "3_2_icons_2.png", "4_2_icons_2.png", "5_2_icons_2.png", "6_2_icons_2.png",
      "7_2_icons_2.png", "8_2_icons_2.png"}},
    {91,
     {"1_2_icons_1.png", "2_3_icons_1.png", "3_3_icons_1.png", "4_3_icons_1.png", "5_3_icons_1.png", "6_3_icons_1.png",
      "7_3_icons_1.png", "8_3_icons_1.png"}},
    {92,
     {"1_2_icons_2.png", "2_3_icons_2.png", "3_3_icons_2.png", "4_3_icons_2.png", "5_3_icons_2.png", "6_3_icons_2.png",
      "7_3_icons_2.png", "8_3_icons_2.png"}},
    {93,
     {"1_3_icons_1.png", "2_4_icons_1.png", "3_4_icons_1.png", "4_4_icons_1.png", "5_4_icons_1.png", "6_4_icons_1.png",
      "7_4_icons_1.png", "8_4_icons_1.png"}},
    {94,
     {"1_3_icons_2.png", "2_4_icons_2.png", "3_4_icons_2.png", "4_4_icons_2.png", "5_4_icons_2.png", "6_4_icons_2.png",
      "7_4_icons_2.png", "8_4_icons_2.png"}},
    {95,
     {nullptr, "2_1_icons_2.png", "3_1_icons_2.png", "4_1_icons_2.png", "5_1_icons_2.png", "6_1_icons_2.png",
      "7_1_icons_2.png", "8_1_icons_2.png"}},
    {96,
     {nullptr, nullptr, "3_5_icons_1.png", "4_5_icons_1.png", "5_5_icons_1.png", "6_5_icons_1.png", nullptr, nullptr}},
    {97, {nullptr, nullptr, nullptr, "4_5_icons_2.png", "5_5_icons_2.png", "6_5_icons_2.png", nullptr, nullptr}},
};

// A cursor frame run on "textures/cursor_a.png": frames of 64 x 64 side by side.
const float CURSOR_FRAME_SIZE = 64;
const float CURSOR_FPS = 10;

std::unique_ptr<hgeAnimation> Cursor_Animation(HTEXTURE texture, int frames, float x, float y, int mode, float hot_x,
                                               float hot_y)
{
    auto animation =
        std::make_unique<hgeAnimation>(texture, frames, CURSOR_FPS, x, y, CURSOR_FRAME_SIZE, CURSOR_FRAME_SIZE);
    animation->SetMode(mode);
    animation->SetColor(BLACK);
    animation->SetBlendMode(GAME_BLEND);
    animation->SetHotSpot(hot_x, hot_y);
    animation->Play();
    return animation;
}

} // namespace

Cls_Game::Cls_Game(int slot, int music_volume, const std::string (&paths)[GAME_PROFILE_PATHS])
{
    game_globals = Game_Globals();
    hge = hgeCreate(HGE_VERSION);
    glyph_table.Load_Font_Characters();
    for (int i = 0; i < VIDEO_SOUND_STREAM_COUNT; ++i) video_sound_streams[i] = hge->Stream_Load(video_sound_files[i]);
    game_globals.frame_delta_time = hge->Timer_GetDelta();

    hge->Gfx_BeginScene();
    hge->Gfx_Clear(BLACK);
    hge->Gfx_EndScene();

    textures[TEXTURE_PRELOAD] = hge->Texture_Load("textures/preload.png");
    Init_Loading_Screen();
    Show_Loading_Step(0);

    video_player = std::make_unique<Cls_Video_Player>(hge, hgeVector(VIDEO_WIDTH, VIDEO_HEIGHT), true);
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i) profile_paths[i] = paths[i];

    profile_slot = slot;
    Load_Profile_Position();
    End_Save_Hook();
    // Every initialiser works with location 0 current; the profile load restores the location.
    location_index = 0;

    Load_Sound_Effects();
    location_count = location_counts[chapter_index];
    locations = std::make_unique<Cls_Location[]>(location_count);

    main_font = std::make_unique<hgeFont>("data/font_p.fnt");
    main_font->SetColor(BLACK);
    main_font->SetScale(0.5f);
    Show_Loading_Step(1);

    Load_Common_Textures();
    glyph_table.Init_Glyph_Sprites(glyph_texture);
    Init_Diary();
    penalty_animation = std::make_unique<hgeAnimation>(textures[TEXTURE_PENALTY], 4, 5.0f, 0.0f, 0.0f, 512.0f, 512.0f);
    penalty_animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    penalty_animation->SetColor(BLACK);
    penalty_animation->SetBlendMode(GAME_BLEND);
    penalty_animation->SetHotSpot(256, 256);
    Show_Loading_Step(2);

    Load_Chapter_Music_And_Textures(music_volume);
    Show_Loading_Step(3);

    textures[TEXTURE_DIALOG] = hge->Texture_Load("textures/dialog.png");
    textures[TEXTURE_OBJECT_ICONS] = hge->Texture_Load("textures/main_sub_circle.png");
    Create_Cursors();

    Load_Location_Data();
    Init_Location_Visuals();
    Init_Hint_Button();
    Init_Dialogue_Boxes();
    Load_Dialogue_Texts();
    Init_Stage_Click_Zone();
    Init_Location_Objects();
    Init_Location_Hotspots();
    Init_Sub_Scene_Frame();
    Show_Loading_Step(4);

    Init_Chapter_Components();
    game_globals.second_part_copy = game_globals.second_part;
    Show_Loading_Step(5);

    Reset_Quest_Window();
    Init_Inventory_Bar();
    Init_Hint_Sparkles();
    Init_Task_Messages();
    Init_Click_Messages();
    Init_Options_Panel();
    Init_Scene_Flyers();
    Init_Scene_Glints();
    Init_Chapter_Portal();
    Show_Loading_Step(6);
    Load_Other_Texts();
    Init_Completion_Overlay();
    Show_Loading_Step(7);

    Load_Chapter_Texts();
    Load_Profile();
    Init_Tutorial_Pointers();
    options_panel.music_volume = music_volume;
    // Chapter 2 starts with the first collection's fifth piece in hand unless it is in place.
    Cls_Quest_Piece& handed_piece = quest_collections.first_pieces[4];
    if (chapter_index == 1 && !handed_piece.placed) handed_piece.obtained = true;
    Open_Diary_Pages();
    Update_Location_Exits();
}

void Cls_Game::Load_Common_Textures()
{
    for (const Common_Texture& texture : common_textures) textures[texture.entry] = hge->Texture_Load(texture.file);
    glyph_texture = hge->Texture_Load("data/en_font.png");
}

void Cls_Game::Load_Chapter_Music_And_Textures(int music_volume)
{
    music_stream = hge->Stream_Load(chapter_music[chapter_index]);
    music_channel = hge->Stream_Play(music_stream, true, music_volume);
    for (const Chapter_Texture& texture : chapter_textures) {
        const char* file = texture.files[chapter_index];
        if (file) textures[texture.entry] = hge->Texture_Load((std::string("textures/") + file).c_str());
    }
    textures[TEXTURE_MINI_GAME] = hge->Texture_Load("textures/mini_game.png");
}

void Cls_Game::Create_Cursors()
{
    HTEXTURE texture = textures[TEXTURE_CURSORS];
    cursor_animation = Cursor_Animation(texture, 11, 0, 0, HGEANIM_FWD | HGEANIM_LOOP, 10, 13);
    exit_arrow_cursor = Cursor_Animation(texture, 5, 192, 192, HGEANIM_PINGPONG | HGEANIM_LOOP, 32, 58);
    pointer_sprite = Make_Sprite(texture, 239, 498, 17, 22, 0, 0);
    object_marker = Make_Sprite(texture, 0, 520, 64, 64, 32, 32);
}

void Cls_Game::Init_Hog_Scene_Pair(int first, int second)
{
    Init_Hog_Scene(first);
    hog_slot = 1;
    Init_Hog_Scene(second);
    hog_slot = 0;
}

void Cls_Game::Init_Chapter_Components()
{
    switch (chapter_index) {
    case 0:
        Init_Sub_Scene_1();
        Init_Sub_Scene_2();
        Init_Sub_Scene_3();
        Init_Sub_Scene_4();
        Init_Sub_Scene_5();
        Init_Sub_Scene_50();
        Init_Sub_Scene_51();
        Init_Sub_Scene_52();
        Init_Hog_Scene_Pair(0, 1);
        Init_Click_Task();
        Init_Location_Exits();
        break;
    case 1:
        Init_Clouds();
        Init_Rain();
        Init_Sub_Scene_6();
        Init_Sub_Scene_7();
        Init_Sub_Scene_8();
        Init_Sub_Scene_9();
        Init_Sub_Scene_10();
        Init_Sub_Scene_11();
        Init_Sub_Scene_12();
        Init_Sub_Scene_54();
        Init_Hog_Scene(2);
        Init_Location_Exits();
        break;
    case 2:
        Init_Clouds();
        Init_Rain();
        Init_Sub_Scene_14();
        Init_Sub_Scene_15();
        Init_Sub_Scene_16();
        Init_Sub_Scene_17();
        Init_Sub_Scene_18();
        Init_Sub_Scene_19();
        Init_Sub_Scene_20();
        Init_Sub_Scene_56();
        Init_Sub_Scene_57();
        Init_Hog_Scene_Pair(3, 4);
        Init_Click_Task();
        Init_Location_Exits();
        break;
    case 3:
        Init_Clouds();
        Init_Click_Task();
        Init_Sub_Scene_21();
        Init_Sub_Scene_22();
        Init_Sub_Scene_23();
        Init_Sub_Scene_24();
        Init_Sub_Scene_25();
        Init_Sub_Scene_26();
        Init_Sub_Scene_58();
        Init_Sub_Scene_59();
        Init_Sub_Scene_60();
        Init_Sub_Scene_61();
        Init_Hog_Scene_Pair(5, 6);
        Init_Location_Exits();
        break;
    case 4:
        Init_Clouds();
        Init_Sub_Scene_27();
        Init_Sub_Scene_28();
        Init_Sub_Scene_29();
        Init_Sub_Scene_30();
        Init_Sub_Scene_31();
        Init_Sub_Scene_32();
        Init_Sub_Scene_62();
        Init_Sub_Scene_53();
        Init_Sub_Scene_55();
        Init_Sub_Scene_63();
        Init_Hog_Scene(7);
        Init_Location_Exits();
        break;
    case 5:
        Init_Click_Task();
        Init_Sub_Scene_33();
        Init_Sub_Scene_34();
        Init_Sub_Scene_35();
        Init_Sub_Scene_36();
        Init_Sub_Scene_37();
        Init_Sub_Scene_38();
        Init_Sub_Scene_69();
        Init_Sub_Scene_70();
        Init_Sub_Scene_71();
        Init_Hog_Scene(8);
        Init_Location_Exits();
        break;
    case 6:
        Init_Clouds();
        Init_Click_Task();
        Init_Sub_Scene_39();
        Init_Sub_Scene_40();
        Init_Sub_Scene_41();
        Init_Sub_Scene_42();
        Init_Sub_Scene_43();
        Init_Sub_Scene_44();
        Init_Sub_Scene_72();
        Init_Sub_Scene_75();
        Init_Hog_Scene(9);
        Init_Location_Exits();
        break;
    case 7:
        Init_Location_Exits();
        Init_Sub_Scene_64();
        Init_Sub_Scene_65();
        Init_Sub_Scene_66();
        Init_Sub_Scene_67();
        Init_Sub_Scene_73();
        Init_Sub_Scene_74();
        Init_Hog_Scene_Pair(10, 11);
        break;
    }
    Init_Quest_Collections();
    Init_Collectible_Pieces();
}
