// A scripted cut-scene played over the whole screen: timed steps of layered pictures between black
// letterbox bars, captions near the bottom, a skip-forward button at the bottom left, a skip button
// at the bottom right and its own cursor. It is built for one cut-scene number and keeps its own
// engine reference, frame time and glyph font apart from the game's. The game drives it while its
// cut-scene flag is set and deletes it when its update reports the end.
#pragma once

#include <cstdint>
#include <memory>

#include "cut_scenes/cut_scene_captions.h"
#include "cut_scenes/cut_scene_steps.h"
#include "engine_helpers/hge.h"
#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "shell/glyph_font.h"

struct Cut_Scene_Script;
struct Cut_Step_Row;

constexpr int CUT_TEXTURE_SLOT_COUNT = 25;
constexpr int CUT_BUTTON_SPRITE_COUNT = 4;

// Texture slots by role; the other slots hold backgrounds, figure pictures and planes, loaded per
// cut-scene number.
enum E_Cut_Texture_Slot
{
    CUT_SLOT_CURSOR = 0,    // the cursor frames and the button pictures
    CUT_SLOT_MASKED = 3,    // background 2, made transparent by its mask in cut-scene 0
    CUT_SLOT_MASK = 4,      // the mask of background 2
    CUT_SLOT_EYES = 21,     // the overlays of the planes
    CUT_SLOT_PARTICLES = 22 // the pictures of the particles
};

enum E_Cut_Button_Sprite
{
    CUT_BUTTON_SKIP,
    CUT_BUTTON_SKIP_HOVER,
    CUT_BUTTON_SKIP_FORWARD,
    CUT_BUTTON_SKIP_FORWARD_HOVER,
};

class Cls_Cut_Scene
{
public:
    // Builds the cut-scene of a number (0, 1, 2, 4 to 12 or 14); another number has no step and
    // ends in its first update.
    explicit Cls_Cut_Scene(int number);
    // Builds the steps from the given script instead of the number's own; the number still picks
    // the pictures and the captions.
    Cls_Cut_Scene(int number, const Cut_Scene_Script& script);
    ~Cls_Cut_Scene();
    Cls_Cut_Scene(const Cls_Cut_Scene&) = delete;
    Cls_Cut_Scene& operator=(const Cls_Cut_Scene&) = delete;

    // One frame of play; true when the cut-scene has ended or the skip button was clicked.
    bool Update();
    // Draws the whole frame, scene begin to scene end; always false.
    bool Render();

    // Raises the alpha of every picture pixel by one plus the mask pixel's blue byte, over the area
    // both textures and both sizes cover.
    void Apply_Mask(HTEXTURE picture, HTEXTURE mask, int width, int height, int mask_width, int mask_height);

    // Step set-up: the screen quads, the steps of the script (none without one) and the closing
    // pass over them.
    void Build_Steps(const Cut_Scene_Script* script);
    void Build_Step(int s, const Cut_Step_Row& row);
    void Finish_Step(int s);
    void Close_Steps();

    // The step engine.
    void Advance_Steps();
    void Start_Slide();
    void Update_Fade_Quad(int s);
    void Update_Figure_Timers(int k, int s);
    void Update_Figure_Motion(int k, int s);
    void Fade_In_Figure(int k, int s);
    void Fade_Out_Figure(int k, int s);
    void Update_Plane_Timers(int k, int s);
    void Fade_Out_Plane(int k, int s);
    void Update_Layer_Motion(int k, int s);
    void Update_Emitter(int k, int s);
    void Skip_Forward();
    void Render_Steps();
    // The motion rule: the longer axis of a move gets ratio 1 and the other its share; a move of
    // no length gets (0, 0).
    void Compute_Axis_Ratios(float x0, float x1, float y0, float y1, float& ratio_x, float& ratio_y) const;
    // Moves a point along the line from (x0, y0) towards (x1, y1) without stopping at the target.
    void Move_Point_Towards(float x0, float x1, float y0, float y1, float ratio_x, float ratio_y, float speed, float& x,
                            float& y) const;
    // A mover within reach of its target is put on it (the slow ones only once very close).
    bool Snaps_To_Target(float x, float y, float target_x, float target_y, float speed) const;

    // Captions and their glyph font.
    void Init_Captions();
    void Load_Texts();
    void Load_Captions();
    void Load_Font_Characters();
    void Init_Glyph_Sprites();
    void Update_Captions();
    void Render_Captions();
    int Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour);

    HTEXTURE texture_slots[CUT_TEXTURE_SLOT_COUNT] = {};
    int step_count = 0;
    Cls_Cut_Scene_Step steps[CUT_SCENE_STEP_COUNT];
    int caption_count = 0;
    Cls_Cut_Caption captions[CUT_CAPTION_RECORDS];
    // Nothing is written with it: the captions take their colour and scale from it.
    std::unique_ptr<hgeFont> caption_font;
    hgeQuad letterbox_bars[2] = {};
    hgeQuad flash_quads[2] = {}; // a white band peaking at x 440
    hgeQuad shade_quad = {};     // over the top of the picture, darkened around caption 8
    hgeRect skip_rect, skip_forward_rect;
    std::unique_ptr<hgeSprite> button_sprites[CUT_BUTTON_SPRITE_COUNT];
    std::unique_ptr<hgeAnimation> cursor_animation; // never advanced: it shows its first frame
    float skip_amount = 0;                          // what the last skip-forward jumped
    int current_step = 0;
    float mouse_x = 0, mouse_y = 0;

    // The cut-scene unit's own state.
    HGE* hge = nullptr;
    int cut_scene_number = 0;
    float snap_distance = 2.0f;
    float frame_time = 0; // stored from the engine timer by each update
    HTEXTURE glyph_texture = 0;
    Cls_Glyph_Table glyph_table;

private:
    Cls_Cut_Scene(int number, const Cut_Scene_Script* script);
    void Load_Pictures();
    void Make_Font_Cursor_And_Buttons();
    void Load_Caption_Sources();
    bool Has_Ended() const;
    void Render_Figure(Cut_Figure& figure);
    void Render_Plane(Cut_Plane& plane, int k);
};
