/*
 * Plays one numbered cut-scene. The constructors load the scene's pictures into texture slots from
 * the table below, build the caption font, the cursor animation and the skip buttons, lay out the
 * steps from a script, and load the captions, in that order. Each frame the caller runs Update,
 * which reads the timer and mouse, advances captions and steps, and returns true when the scene
 * has ended or its skip button is clicked, then Render, which draws steps, captions, buttons and
 * cursor. The destructor frees the slot textures and the glyph texture and releases the engine.
 */
#include "cut_scenes/cut_scene.h"

#include <algorithm>
#include <vector>

#include "cut_scenes/cut_scene_setup.h"
#include "engine_helpers/sprite_maker.h"

namespace {

// Opaque black in ARGB; it clears the screen, tints the cursor, and is the colour Has_Ended waits
// for on a fading last step.
const uint32_t BLACK = 0xFF000000;
// The region of cut-scene 0 that Apply_Mask treats; it is cut down to both textures' real sizes
// there.
const int MASKED_SIZE_W = 1380, MASKED_SIZE_H = 530;

// Each cursor frame is a 64×64 cell taken from the cursor texture from its top left; 11 frames
// play at 10 per second, and the hot spot is that far into a frame.
const float CURSOR_FRAME_SIZE = 64;
const int CURSOR_FRAMES = 11;
const float CURSOR_FPS = 10;
const float CURSOR_HOT_X = 10, CURSOR_HOT_Y = 13;

const float BUTTON_W = 220, BUTTON_H = 50;
// Rows of the button pictures in the cursor texture, one per button sprite index, each 220×50 at x
// 0.
const float BUTTON_PICTURE_Y[CUT_BUTTON_SPRITE_COUNT] = {320, 370, 420, 470};
const float SKIP_X = 905, SKIP_FORWARD_X = 120, BUTTON_Y = 735;
// Hit areas of the two buttons; Update copies them into skip_rect and skip_forward_rect, which
// Render tests for hover and Update for the skip click.
const hgeRect SKIP_RECT(820, 720, 1020, 750);
const hgeRect SKIP_FORWARD_RECT(20, 720, 220, 750);

struct Slot_File
{
    int slot;
    const char* file;
};

// A scene number with no entry, such as 3 or 13, loads only the shared textures.
struct Cut_Scene_Pictures
{
    int number;
    std::vector<Slot_File> slots; // in loading order
};

// The file prefix does not follow the number: 0 uses "cut_", 1 and 2 use "cut02_" and "cut03_",
// 4 uses "cut05_" and 5 "cut04_"; 8 shows 7's seventh background too.
const Cut_Scene_Pictures pictures[] = {
    {0,
     {{1, "textures/cut_fon_01.jpg"},
      {2, "textures/cut_pers_01.png"},
      {3, "textures/cut_fon_02.jpg"},
      {4, "textures/cut_fon_mask_02.png"},
      {5, "textures/cut_fon_03.png"},
      {12, "textures/cut_pers_02.png"},
      {7, "textures/cut_fon_04.jpg"},
      {13, "textures/cut_plan_01.jpg"},
      {14, "textures/cut_plan_02.jpg"},
      {15, "textures/cut_plan_03.jpg"},
      {16, "textures/cut_plan_04.jpg"},
      {17, "textures/cut_plan_05.jpg"},
      {18, "textures/cut_plan_06.jpg"},
      {19, "textures/cut_plan_07.png"},
      {21, "textures/cut_eyes_01.jpg"},
      {23, "textures/clouds.png"},
      {24, "textures/cut_boy.jpg"}}},
    {1,
     {{1, "textures/cut02_fon_01.jpg"},
      {3, "textures/cut02_fon_02.jpg"},
      {5, "textures/cut02_fon_03.jpg"},
      {7, "textures/cut02_fon_04.jpg"},
      {2, "textures/cut02_pers_01.png"},
      {13, "textures/cut02_plan_01.jpg"}}},
    {2,
     {{1, "textures/cut03_fon_01.jpg"},
      {3, "textures/cut03_fon_02.jpg"},
      {5, "textures/cut03_fon_03.jpg"},
      {2, "textures/cut03_pers_01.png"},
      {13, "textures/cut03_plan_01.jpg"},
      {14, "textures/cut03_plan_02.jpg"},
      {15, "textures/cut03_plan_03.jpg"}}},
    {4,
     {{1, "textures/cut05_fon_01.jpg"},
      {3, "textures/cut05_fon_02.jpg"},
      {5, "textures/cut05_fon_03.jpg"},
      {2, "textures/cut05_pers_01.png"},
      {13, "textures/cut05_plan_01.jpg"},
      {14, "textures/cut05_plan_02.jpg"},
      {15, "textures/cut05_plan_03.jpg"}}},
    {5, {{1, "textures/cut04_fon_01.jpg"}, {2, "textures/cut04_pers_01.png"}, {12, "textures/cut04_pers_01.jpg"}}},
    {6,
     {{1, "textures/cut06_fon_01.jpg"},
      {3, "textures/cut06_fon_02.jpg"},
      {2, "textures/cut06_pers_01.png"},
      {13, "textures/cut06_plan_01.jpg"}}},
    {7,
     {{1, "textures/cut07_fon_01.jpg"},
      {3, "textures/cut07_fon_02.jpg"},
      {5, "textures/cut07_fon_03.jpg"},
      {7, "textures/cut07_fon_04.jpg"},
      {8, "textures/cut07_fon_05.jpg"},
      {9, "textures/cut07_fon_06.jpg"},
      {10, "textures/cut07_fon_07.jpg"},
      {11, "textures/cut07_fon_08.jpg"},
      {2, "textures/cut07_pers_01.png"},
      {13, "textures/cut07_plan_01.jpg"}}},
    {8,
     {{1, "textures/cut08_fon_01.jpg"},
      {3, "textures/cut08_fon_02.jpg"},
      {5, "textures/cut08_fon_03.jpg"},
      {10, "textures/cut07_fon_07.jpg"},
      {2, "textures/cut08_pers_01.jpg"}}},
    {9,
     {{1, "textures/cut09_fon_01.jpg"},
      {3, "textures/cut09_fon_02.jpg"},
      {5, "textures/cut09_fon_03.jpg"},
      {7, "textures/cut09_fon_04.jpg"},
      {2, "textures/cut09_pers_01.png"}}},
    {10, {{1, "textures/cut10_fon_01.jpg"}, {3, "textures/cut10_fon_02.jpg"}, {2, "textures/cut10_pers_01.png"}}},
    {11,
     {{1, "textures/cut11_fon_01.jpg"},
      {3, "textures/cut11_fon_02.jpg"},
      {5, "textures/cut11_fon_03.jpg"},
      {7, "textures/cut11_fon_04.jpg"},
      {8, "textures/cut11_fon_05.jpg"}}},
    {12, {{1, "textures/cut12_fon_01.jpg"}, {3, "textures/cut12_fon_02.jpg"}, {2, "textures/cut12_pers_01.png"}}},
    {14,
     {{1, "textures/cut14_fon_01.jpg"},
      {3, "textures/cut14_fon_02.jpg"},
      {5, "textures/cut14_fon_03.png"},
      {2, "textures/cut14_pers_01.png"}}},
};

// Cut-scene 0 makes its second background transparent by the blue bytes of a mask picture.
const int MASKED_NUMBER = 0;

// Linear search through the table; the first entry with that number wins, and null means none.
const Cut_Scene_Pictures* Pictures_Of(int number)
{
    for (const Cut_Scene_Pictures& entry : pictures)
        if (entry.number == number) return &entry;
    return nullptr;
}

} // namespace

Cls_Cut_Scene::Cls_Cut_Scene(int number) : Cls_Cut_Scene(number, Find_Cut_Scene_Script(number))
{
}

Cls_Cut_Scene::Cls_Cut_Scene(int number, const Cut_Scene_Script& script) : Cls_Cut_Scene(number, &script)
{
}

// Load_Pictures must run first: the cursor animation and every button sprite are cut from the
// cursor texture it loads.
Cls_Cut_Scene::Cls_Cut_Scene(int number, const Cut_Scene_Script* script)
    : hge(hgeCreate(HGE_VERSION)), cut_scene_number(number)
{
    Load_Pictures();
    Make_Font_Cursor_And_Buttons();
    Build_Steps(script);
    Load_Caption_Sources();
}

void Cls_Cut_Scene::Load_Pictures()
{
    texture_slots[CUT_SLOT_CURSOR] = hge->Texture_Load("textures/cursor_a.png");
    texture_slots[CUT_SLOT_PARTICLES] = hge->Texture_Load("textures/particles_hge.png");
    glyph_texture = hge->Texture_Load("data/en_font.png");
    const Cut_Scene_Pictures* own = Pictures_Of(cut_scene_number);
    // Without a table entry the cursor, particle and glyph textures are still loaded and no mask
    // is applied.
    if (!own) return;
    for (const Slot_File& entry : own->slots) texture_slots[entry.slot] = hge->Texture_Load(entry.file);
    // The mask runs after the whole list has loaded, so both the masked picture and its mask are
    // in their slots.
    if (cut_scene_number == MASKED_NUMBER)
        Apply_Mask(texture_slots[CUT_SLOT_MASKED], texture_slots[CUT_SLOT_MASK], MASKED_SIZE_W, MASKED_SIZE_H,
                   MASKED_SIZE_W, MASKED_SIZE_H);
}

void Cls_Cut_Scene::Make_Font_Cursor_And_Buttons()
{
    caption_font = std::make_unique<hgeFont>("data/font_p.fnt");
    caption_font->SetColor(0xFFFFFFFF);
    caption_font->SetScale(0.5f);

    const HTEXTURE cursor = texture_slots[CUT_SLOT_CURSOR];
    cursor_animation =
        std::make_unique<hgeAnimation>(cursor, CURSOR_FRAMES, CURSOR_FPS, 0, 0, CURSOR_FRAME_SIZE, CURSOR_FRAME_SIZE);
    // The 11 frames play forward and back again, without end.
    cursor_animation->SetMode(HGEANIM_PINGPONG | HGEANIM_LOOP);
    cursor_animation->SetColor(BLACK);
    cursor_animation->SetBlendMode(BLEND_FADE);
    cursor_animation->SetHotSpot(CURSOR_HOT_X, CURSOR_HOT_Y);

    for (int i = 0; i < CUT_BUTTON_SPRITE_COUNT; ++i)
        button_sprites[i] = Make_Centred_Sprite(cursor, 0, BUTTON_PICTURE_Y[i], BUTTON_W, BUTTON_H);
    // The mouse stays at the origin until the first Update reads it.
    mouse_x = 0;
    mouse_y = 0;
}

void Cls_Cut_Scene::Load_Caption_Sources()
{
    Init_Captions();
    Load_Texts();
    Load_Captions();
    Load_Font_Characters();
    Init_Glyph_Sprites();
    skip_amount = 0;
}

// Every sprite, animation, particle system and glyph goes with its owning member after this.
Cls_Cut_Scene::~Cls_Cut_Scene()
{
    // The font goes first, while the engine is still held for it.
    caption_font.reset();
    for (HTEXTURE texture : texture_slots) hge->Texture_Free(texture);
    hge->Texture_Free(glyph_texture);
    hge->Release();
}

// Rows are indexed by each texture's own width. For example, a picture 2048 wide with a 1380×530
// mask gives w = min(1380, 1380, 2048, 1380) = 1380 and h = 530, and picture row y starts at y ×
// 2048.
void Cls_Cut_Scene::Apply_Mask(HTEXTURE picture, HTEXTURE mask, int width, int height, int mask_width, int mask_height)
{
    const int picture_pitch = hge->Texture_GetWidth(picture), mask_pitch = hge->Texture_GetWidth(mask);
    const int w = std::min({width, mask_width, picture_pitch, mask_pitch});
    const int h = std::min({height, mask_height, hge->Texture_GetHeight(picture), hge->Texture_GetHeight(mask)});
    if (w <= 0 || h <= 0) return;
    // The mask is locked read-only and the picture for writing.
    const uint32_t* mask_pixels = hge->Texture_Lock(mask, true, 0, 0, w, h);
    uint32_t* picture_pixels = hge->Texture_Lock(picture, false, 0, 0, w, h);
    if (mask_pixels && picture_pixels)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Both additions wrap: only the alpha byte changes.
                uint32_t& pixel = picture_pixels[y * picture_pitch + x];
                // Example: an opaque picture pixel (alpha 0xFF) becomes alpha 0x00; a mask pixel
                // whose low byte is 0x40 then sets it to 0x40. For an opaque picture, the mask's
                // low (blue) byte becomes the alpha, and the mask's upper bytes shift out.
                pixel += 0x01000000u;
                pixel += mask_pixels[y * mask_pitch + x] << 24;
            }
    // Each texture is unlocked only when its lock succeeded.
    if (mask_pixels) hge->Texture_Unlock(mask);
    if (picture_pixels) hge->Texture_Unlock(picture);
}

bool Cls_Cut_Scene::Update()
{
    frame_time = hge->Timer_GetDelta();
    hge->Input_GetMousePos(&mouse_x, &mouse_y);
    // This runs before the end test, so anything it changes is checked in the same call.
    Skip_Forward();
    // Once ended, captions and steps are not advanced again and the result is true.
    if (Has_Ended()) return true;
    Update_Captions();
    Advance_Steps();
    skip_rect = SKIP_RECT;
    skip_forward_rect = SKIP_FORWARD_RECT;
    // A left click this frame inside the skip area also ends the scene; a click elsewhere gives
    // false.
    return hge->Input_GetKey() == HGEK_LBUTTON && skip_rect.TestPoint(mouse_x, mouse_y);
}

// The last step has run out and, when it fades out, has reached opaque black. A cut-scene without
// steps has nothing to play.
bool Cls_Cut_Scene::Has_Ended() const
{
    // A step count of zero or less ends the scene at once.
    if (step_count <= 0) return true;
    const Cls_Cut_Scene_Step& last = steps[step_count - 1];
    // All three must hold: the current step is the last, its time has run out, and a fading step's
    // quad has reached exactly BLACK in its first vertex.
    return current_step == step_count - 1 && last.duration <= 0 && (!last.fade_out || last.fade_quad.v[0].col == BLACK);
}

// Drawing order puts captions over the steps, the buttons over both, and the cursor on top; the
// result is always false.
bool Cls_Cut_Scene::Render()
{
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(BLACK);
    Render_Steps();
    Render_Captions();
    const bool over_skip_forward = skip_forward_rect.TestPoint(mouse_x, mouse_y);
    // Hovering swaps each button for its hover picture.
    button_sprites[over_skip_forward ? CUT_BUTTON_SKIP_FORWARD_HOVER : CUT_BUTTON_SKIP_FORWARD]->Render(SKIP_FORWARD_X,
                                                                                                        BUTTON_Y);
    const bool over_skip = skip_rect.TestPoint(mouse_x, mouse_y);
    button_sprites[over_skip ? CUT_BUTTON_SKIP_HOVER : CUT_BUTTON_SKIP]->Render(SKIP_X, BUTTON_Y);
    // The animated cursor is drawn only while the engine hides the system mouse.
    if (hge->System_GetState(HGE_HIDEMOUSE)) cursor_animation->Render(mouse_x, mouse_y);
    hge->Gfx_EndScene();
    return false;
}
