#include "game/game.h"
#include "locations/location_visuals.h"

namespace {

const int PORTAL_CHAPTERS = 7;
const float PORTAL_FPS = 10;
const float ZONE_HALF = 180;
const uint32_t OPAQUE = 0xFF000000;
const uint32_t FADE_STEP = 0x02000000, FADE_TOP = 0xF8000000;
const float GROWTH_SPEED = 6; // a second
const float GROWTH_LIMIT = 40, DRAWN_GROWTH_LIMIT = 8;
const float SHIFT_PER_GROWTH = 7.5f, SCALE_PER_GROWTH = 0.05f;
const float HOVER_ANGLE = -3.1415927f / 2;
const E_Sound_Effect OPEN_SOUNDS[] = {52, 42}; // chapter index 1, once it is fully there

// The passage of each chapter: its frames in the atlas of the location where it is handed in.
struct Portal_Row
{
    int location; // whose atlas holds the frames
    int frames;
    float x, y, w, h; // the first frame
    float hot_x, hot_y;
    float position_x, position_y;
    uint32_t start_colour;
    float start_growth;
};

const Portal_Row portal_rows[PORTAL_CHAPTERS] = {
    {0, 4, 160, 1278, 440, 340, 220, 170, 775, 247, 0x00000000, -2.0f},
    {1, 6, 0, 290, 304, 408, 152, 204, 562, 304, 0x8F000000, 0},
    {4, 4, 660, 330, 330, 370, 165, 185, 415, 268, 0x8F000000, 0},
    {4, 4, 0, 560, 350, 350, 175, 175, 780, 260, 0x8F000000, 0},
    // A single pixel: the passage of this chapter is a click square that cannot be seen.
    {1, 1, 0, 0, 1, 1, 1, 1, 710, 430, 0x8F000000, 0},
    {2, 4, 0, 460, 470, 570, 235, 285, 470, 322, 0x8F000000, 0},
    {3, 6, 0, 787, 220, 360, 110, 180, 331, 308, 0x8F000000, 0},
};

} // namespace

void Cls_Game::Init_Chapter_Portal()
{
    Cls_Chapter_Portal& portal = chapter_portal;
    portal.shown = false;
    portal.animation.reset();
    if (chapter_index < 0 || chapter_index >= PORTAL_CHAPTERS) return;
    const Portal_Row& row = portal_rows[chapter_index];
    portal.animation = std::make_unique<hgeAnimation>(textures[LOCATION_ATLAS_ENTRIES[row.location]], row.frames,
                                                      PORTAL_FPS, row.x, row.y, row.w, row.h);
    portal.animation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    portal.animation->SetColor(row.start_colour);
    portal.animation->SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND);
    portal.animation->SetHotSpot(row.hot_x, row.hot_y);
    portal.animation->Play();
    portal.x = row.position_x;
    portal.y = row.position_y;
    portal.zone.SetRadius(portal.x, portal.y, ZONE_HALF);
    portal.growth = row.start_growth;
}

// True for the left click on the passage once it is fully there; it shows the way on with the exit
// arrow once its animation has stopped.
bool Cls_Game::Update_Chapter_Portal()
{
    Cls_Chapter_Portal& portal = chapter_portal;
    if (!portal.shown || !portal.animation) return false;
    hgeAnimation& animation = *portal.animation;
    const bool mouse_inside = portal.zone.TestPoint(mouse_x, mouse_y);
    if (!animation.IsPlaying() && mouse_inside) {
        over_exit = true;
        locations[location_index].exits.cursor_angle = HOVER_ANGLE;
    }
    const float dt = game_globals.frame_delta_time;
    const uint32_t colour = animation.GetColor();
    if (colour < FADE_TOP) {
        animation.SetColor(colour + FADE_STEP);
        if (colour + FADE_STEP >= FADE_TOP && chapter_index == 1)
            for (E_Sound_Effect sound : OPEN_SOUNDS) Play_Sound_Effect(sound);
        if (chapter_index == 0) portal.growth += GROWTH_SPEED * dt;
        return false;
    }
    animation.SetColor(OPAQUE);
    animation.Update(dt / 2);
    if (chapter_index == 0 && portal.growth < GROWTH_LIMIT) portal.growth += GROWTH_SPEED * dt;
    return mouse_inside && hge->Input_GetKey() == HGEK_LBUTTON;
}

void Cls_Game::Render_Chapter_Portal()
{
    Cls_Chapter_Portal& portal = chapter_portal;
    if (!portal.shown || !portal.animation) return;
    if (portal.growth > DRAWN_GROWTH_LIMIT) portal.growth = DRAWN_GROWTH_LIMIT;
    portal.animation->RenderEx(portal.x - SHIFT_PER_GROWTH * portal.growth, portal.y, 0,
                               1 + SCALE_PER_GROWTH * portal.growth, 0);
}
