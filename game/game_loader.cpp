// The chapter loader: the game object's constructor loads the chapter stored in the profile,
// redrawing the loading screen between its steps.
#include "engine_helpers/sprite_maker.h"
#include "game/chapter_files.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_blocks.h"

#include <string>
#include <vector>

namespace {

// Opaque black in ARGB. Under the colour-add blend a black colour adds nothing to the texture, so
// sprites set to it draw as their own texture at full alpha.
const uint32_t BLACK = 0xFF000000;
const int GAME_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;
const float VIDEO_WIDTH = 1024, VIDEO_HEIGHT = 768;

// One sound file per video sound stream. The constructor loads them in index order, and the
// destructor frees every stream.
const char* const video_sound_files[VIDEO_SOUND_STREAM_COUNT] = {"sound/rolik1.ogg", "sound/rolik2.ogg",
                                                                 "sound/rolik3.ogg"};

// The number of locations in each chapter, indexed by chapter_index. For chapter 2 this gives 5,
// which sizes the locations array. The index must lie in 0..CHAPTER_COUNT-1.
const int location_counts[CHAPTER_COUNT] = {4, 4, 5, 5, 5, 5, 4, 4};

// The common textures of step 19, in their loading order.
struct Common_Texture
{
    // Index into the game's texture handle array that receives this file.
    int entry;
    const char* file;
};

// The order of this table is both the loading order and the order the engine decodes ahead,
// because both come from Step_Pictures.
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

const char* const GLYPH_TEXTURE_FILE = "data/en_font.png";
const char* const MINI_GAME_TEXTURE_FILE = "textures/mini_game.png";
const char* const DIALOG_TEXTURE_FILE = "textures/dialog.png";
const char* const OBJECT_ICONS_TEXTURE_FILE = "textures/main_sub_circle.png";

// Chapter tables hold bare file names. For example, "a.png" becomes "textures/a.png".
std::string Chapter_Texture_File(const char* file)
{
    return std::string("textures/") + file;
}

// The steps that load pictures once the chapter is known, in their order: the common textures
// (with the glyph texture), the chapter's textures (with the mini-game texture), and the dialog and
// object-icon textures before the cursors are made.
enum E_Picture_Step
{
    // The steps are numbered from 0 so that Chapter_Picture_Files can walk them with an int up to
    // PICTURE_STEP_COUNT.
    COMMON_PICTURES,
    CHAPTER_PICTURES,
    DIALOG_PICTURES,
    // Only a bound for loops; Step_Pictures returns an empty list for it.
    PICTURE_STEP_COUNT
};

// A picture the loader loads and the handle that receives it.
struct Step_Picture
{
    std::string file;
    // Points into the game object's own handle members, so the list must not outlive the game
    // object it was built from.
    HTEXTURE* texture;
};

// The pictures of a step, in their loading order.
std::vector<Step_Picture> Step_Pictures(Cls_Game& game, E_Picture_Step step)
{
    // One list serves both the decode-ahead file list and the actual loading, so the two cannot
    // drift apart in order or content.
    std::vector<Step_Picture> pictures;
    switch (step) {
    case COMMON_PICTURES:
        for (const Common_Texture& texture : common_textures)
            pictures.push_back({texture.file, &game.textures[texture.entry]});
        pictures.push_back({GLYPH_TEXTURE_FILE, &game.glyph_texture});
        break;
    case CHAPTER_PICTURES:
        // A chapter texture whose file for this chapter is null is skipped, so a chapter loads
        // only the textures it names, and the other handles keep their old value.
        for (const Chapter_Texture& texture : chapter_textures)
            if (const char* file = texture.files[game.chapter_index])
                pictures.push_back({Chapter_Texture_File(file), &game.textures[texture.entry]});
        pictures.push_back({MINI_GAME_TEXTURE_FILE, &game.textures[TEXTURE_MINI_GAME]});
        break;
    case DIALOG_PICTURES:
        pictures.push_back({DIALOG_TEXTURE_FILE, &game.textures[TEXTURE_DIALOG]});
        pictures.push_back({OBJECT_ICONS_TEXTURE_FILE, &game.textures[TEXTURE_OBJECT_ICONS]});
        break;
    case PICTURE_STEP_COUNT: break;
    }
    return pictures;
}

// Overwrites each target handle with the engine's load result, in list order.
void Load_Step_Pictures(HGE* hge, Cls_Game& game, E_Picture_Step step)
{
    for (const Step_Picture& picture : Step_Pictures(game, step))
        *picture.texture = hge->Texture_Load(picture.file.c_str());
}

// Every picture of the steps, in loading order: the engine decodes them ahead while the loader
// works through its steps.
std::vector<std::string> Chapter_Picture_Files(Cls_Game& game)
{
    std::vector<std::string> files;
    // Walks the three picture steps in enum order, matching the order the constructor loads them.
    for (int step = 0; step < PICTURE_STEP_COUNT; ++step)
        for (const Step_Picture& picture : Step_Pictures(game, E_Picture_Step(step))) files.push_back(picture.file);
    return files;
}

// A cursor frame run on "textures/cursor_a.png": frames of 64 x 64 side by side.
const float CURSOR_FRAME_SIZE = 64;
// At 10 frames per second, the 11-frame hand cursor loops every 1.1 s and the 5-frame exit arrow
// takes 0.5 s each way.
const float CURSOR_FPS = 10;

// Frames are cut from texture x,y onwards, 64 wide each. The hot spot is the frame point placed on
// the mouse position. Playback starts at once in the given mode.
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

// The steps run in a fixed order. The profile position comes before every step that reads
// chapter_index (the picture list, the location count, the music and the chapter components). The
// full profile load comes after every initialiser, so saved state lands on built objects.
Cls_Game::Cls_Game(int slot, int music_volume, const std::string (&paths)[GAME_PROFILE_PATHS])
    : sub_scenes(std::make_unique<Cls_Sub_Scene_Blocks>())
{
    // Resets every shared global to its default, so nothing from a previous game object survives.
    game_globals = Game_Globals();
    // The engine interface taken here is given back by the destructor's Release.
    hge = hgeCreate(HGE_VERSION);
    glyph_table.Load_Font_Characters();
    for (int i = 0; i < VIDEO_SOUND_STREAM_COUNT; ++i) video_sound_streams[i] = hge->Stream_Load(video_sound_files[i]);
    // Seeds the frame time before the first update stores its own.
    game_globals.frame_delta_time = hge->Timer_GetDelta();

    // Shows a plain black frame while the preload picture is still being read.
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(BLACK);
    hge->Gfx_EndScene();

    // The loading screen is built from this texture, so it must be loaded before
    // Init_Loading_Screen and the first loading step.
    textures[TEXTURE_PRELOAD] = hge->Texture_Load("textures/preload.png");
    Init_Loading_Screen();
    Show_Loading_Step(0);

    video_player = std::make_unique<Cls_Video_Player>(hge, hgeVector(VIDEO_WIDTH, VIDEO_HEIGHT), true);
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i) profile_paths[i] = paths[i];

    // The slot is stored before the profile position is read.
    profile_slot = slot;
    Load_Profile_Position();
    // Starts decoding every picture of the three steps ahead; Loading_End closes this at the end
    // of the constructor.
    hge->Loading_Begin(Chapter_Picture_Files(*this));
    End_Save_Hook();
    // Every initialiser works with location 0 current; the profile load restores the location.
    location_index = 0;

    // Locations are allocated from the per-chapter count, so chapter_index must already be known
    // here.
    Load_Sound_Effects();
    location_count = location_counts[chapter_index];
    locations = std::make_unique<Cls_Location[]>(location_count);

    // Half-size black text; the font file is read directly from the data folder.
    main_font = std::make_unique<hgeFont>("data/font_p.fnt");
    main_font->SetColor(BLACK);
    main_font->SetScale(0.5f);
    Show_Loading_Step(1);

    Load_Common_Textures();
    // The glyph sprites need glyph_texture, which the common picture step has just loaded.
    glyph_table.Init_Glyph_Sprites(glyph_texture);
    Init_Diary();
    // Four 512 x 512 frames at 5 fps, played forward once, which takes 0.8 s. The hot spot at
    // 256,256 centres the animation on the point where it is drawn.
    penalty_animation = std::make_unique<hgeAnimation>(textures[TEXTURE_PENALTY], 4, 5.0f, 0.0f, 0.0f, 512.0f, 512.0f);
    penalty_animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    penalty_animation->SetColor(BLACK);
    penalty_animation->SetBlendMode(GAME_BLEND);
    penalty_animation->SetHotSpot(256, 256);
    Show_Loading_Step(2);

    Load_Chapter_Music_And_Textures(music_volume);
    Show_Loading_Step(3);

    // The dialog and icon pictures form the last picture step; the cursor texture they follow in
    // this block was loaded with the common pictures.
    Load_Step_Pictures(hge, *this, DIALOG_PICTURES);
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

    // Sub-scenes, hidden-object scenes, exits and quest collections are built here, so second_part
    // is copied only afterwards.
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
    // Runs after every initialiser, so the saved state overwrites the defaults those steps set up,
    // including the location reset to 0 above.
    Load_Profile();
    Place_Scripted_Flight();
    Init_Tutorial_Pointers();
    // The volume passed in overrides whatever the profile load left in the options panel.
    options_panel.music_volume = music_volume;
    // Checked after the profile load, so a piece already placed in the saved profile is not earned
    // again.
    if (chapter_index == HAND_OVER_CHAPTER && !quest_collections.first_pieces[HAND_OVER_PIECE].placed)
        Earn_Quest_Piece(HAND_OVER_PIECE);
    Open_Diary_Pages();
    Update_Location_Exits();
    // Ends the decode-ahead begun before the picture steps.
    hge->Loading_End();
}

void Cls_Game::Load_Common_Textures()
{
    Load_Step_Pictures(hge, *this, COMMON_PICTURES);
}

void Cls_Game::Load_Chapter_Music_And_Textures(int music_volume)
{
    music_stream = hge->Stream_Load(chapter_music[chapter_index]);
    // The chapter music loops, starting at the volume passed to the constructor.
    music_channel = hge->Stream_Play(music_stream, true, music_volume);
    Load_Step_Pictures(hge, *this, CHAPTER_PICTURES);
}

void Cls_Game::Create_Cursors()
{
    HTEXTURE texture = textures[TEXTURE_CURSORS];
    // An 11-frame looping hand from the sheet's top-left corner, with its tip at 10,13 in the
    // frame.
    cursor_animation = Cursor_Animation(texture, 11, 0, 0, HGEANIM_FWD | HGEANIM_LOOP, 10, 13);
    // A 5-frame arrow at 192,192 that plays back and forth. Its hot spot at 32,58 is near the
    // bottom centre of the 64 x 64 frame.
    exit_arrow_cursor = Cursor_Animation(texture, 5, 192, 192, HGEANIM_PINGPONG | HGEANIM_LOOP, 32, 58);
    pointer_sprite = Make_Sprite(texture, 239, 498, 17, 22, 0, 0);
    object_marker = Make_Sprite(texture, 0, 520, 64, 64, 32, 32);
}

// hog_slot is 0 while the first scene is set up and 1 during the second. It is back at 0 when the
// pair is done.
void Cls_Game::Init_Hog_Scene_Pair(int first, int second)
{
    Init_Hog_Scene(first);
    hog_slot = 1;
    Init_Hog_Scene(second);
    hog_slot = 0;
}

// Each chapter sets up its own sub-scenes, weather and hidden-object scenes. Chapters 0, 2, 3 and
// 7 get a pair of hidden-object scenes, and the others get one. An index outside 0..7 sets up none
// of these, but every chapter still gets its quest collections and collectible pieces afterwards.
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
