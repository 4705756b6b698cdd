// The hotspots of every location: their pictures, sparkles, hover stars and name tooltips, built
// once per chapter from what the data files put into them.
#include <algorithm>
#include <initializer_list>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"
#include "sub_scenes/sub_scene_openings.h"

namespace {

const float SPARKLE_CELL_X = 64, SPARKLE_CELL_Y = 64, SPARKLE_CELL = 32, SPARKLE_HOT = 16;
const int SPARKLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const int SPARKLE_EMISSION = 2; // particles a second
const char* const SPARKLE_PRESET = "textures/hog_par.psi";
const int HOVER_STAR_COUNT = 10;
const int CHAPTER_COUNT = 8;
const float SPARKLE_TIME_SHARE = 0.25f;
const float SPARKLE_REFIRE_AGE = 0.3f; // seconds of the sparkle's own age
const float SPARKLE_MARGIN = 10;
// A hover star of a hotspot that is no longer armed fades by a step a frame, then goes out.
const uint32_t STAR_FADE_STEP = 0x06000000, STAR_FADE_END = 0x07000000;

constexpr unsigned Bits(std::initializer_list<int> hotspots)
{
    unsigned bits = 0;
    for (int h : hotspots) bits |= 1u << h;
    return bits;
}

// The hotspots that show their name while hovered, and those whose sub-scene is a close-up.
struct Hotspot_Kinds
{
    int chapter, location;
    unsigned tooltips, close_ups;
};

const Hotspot_Kinds hotspot_kinds[] = {
    {0, 0, Bits({0, 1}), 0},
    {0, 1, Bits({0, 1, 2, 3}), 0},
    {0, 2, Bits({0, 2, 3, 4}), Bits({1})},
    {0, 3, Bits({1}), Bits({0})},
    {1, 0, Bits({0, 1, 2, 5}), Bits({3})},
    {1, 1, Bits({0, 1, 2, 3, 4}), Bits({1})},
    {1, 2, Bits({0, 1, 2}), 0},
    {1, 3, Bits({1, 2}), Bits({0})},
    {2, 0, Bits({0, 3, 4}), Bits({1, 2})},
    {2, 1, Bits({0}), Bits({1})},
    {2, 2, Bits({0, 1, 2, 3}), 0},
    {2, 3, Bits({0, 1}), 0},
    {2, 4, Bits({0}), 0},
    {3, 0, Bits({2, 3}), Bits({0, 1})},
    {3, 1, Bits({0, 1}), 0},
    {3, 2, Bits({0, 1, 2, 3}), 0},
    {3, 3, Bits({0}), Bits({1})},
    {3, 4, Bits({0, 1}), 0},
    {4, 0, Bits({0, 1, 2, 3}), 0},
    {4, 1, Bits({0, 1}), Bits({0})},
    {4, 2, Bits({0, 1}), Bits({0})},
    {4, 3, Bits({0, 1}), Bits({0})},
    {4, 4, Bits({0, 1}), 0},
    {5, 0, Bits({0, 1, 2, 3}), 0},
    {5, 1, Bits({0, 1}), Bits({0})},
    {5, 2, Bits({0}), 0},
    {5, 3, Bits({0, 1}), Bits({1})},
    {5, 4, Bits({0, 1}), Bits({0})},
    {6, 0, Bits({1}), Bits({0, 1})},
    {6, 1, Bits({0, 1, 2, 3}), 0},
    {6, 2, Bits({0, 2}), 0},
    {6, 3, Bits({1}), Bits({0})},
    {7, 0, 0, Bits({0})},
    {7, 1, Bits({1, 2}), Bits({0})},
    {7, 2, Bits({0, 1, 2, 3}), 0},
    {7, 3, Bits({0}), Bits({1})},
};

// The areas in which the sparkles of the two hidden-object hotspots of a location run (screen pixels).
struct Emitter_Area
{
    int chapter, location;
    int first, second; // the hotspots
    float left, right, top, bottom;
    float centre_x, centre_y;
};

const Emitter_Area emitter_areas[] = {
    {0, 1, 1, 2, 210, 300, 260, 330, 260, 310}, {0, 2, 2, 3, 760, 900, 120, 360, 830, 240},
    {1, 1, 2, 3, 330, 470, 330, 450, 400, 400}, {2, 0, 3, 4, 320, 460, 300, 400, 390, 350},
    {2, 2, 2, 3, 740, 900, 270, 490, 820, 380}, {3, 0, 2, 3, 800, 1000, 400, 600, 900, 500},
    {3, 2, 1, 2, 370, 470, 220, 420, 420, 320}, {4, 0, 0, 1, 360, 500, 230, 440, 450, 350},
    {5, 0, 1, 2, 710, 990, 360, 600, 840, 450}, {6, 1, 1, 2, 250, 410, 250, 370, 330, 310},
    {7, 1, 1, 2, 450, 610, 450, 570, 530, 500}, {7, 2, 2, 3, 190, 350, 350, 470, 270, 410},
};

// The tooltip hotspots with a visible hover picture, cut from "textures/obj_around.png"; every other
// tooltip hotspot has an empty cut, which draws nothing.
struct Hover_Picture
{
    int chapter, location, hotspot;
    float x, y, w, h;
    float hot_x, hot_y;
    float at_x, at_y;
};

const Hover_Picture hover_pictures[] = {
    {1, 0, 5, 200, 110, 90, 120, 45, 60, 682, 614},
    {1, 1, 1, 340, 240, 70, 90, 35, 45, 605, 559},
    {6, 0, 1, 20, 330, 110, 50, 55, 25, 286, 642},
};

// The hidden-object hotspot of each pair that an owner object's first activation leaves unavailable:
// it opens for the second round.
struct Hotspot_Place
{
    int chapter, location, hotspot;
};

const Hotspot_Place second_round_hotspots[] = {
    {0, 1, 2}, {0, 2, 3}, {1, 1, 3}, {2, 2, 3}, {2, 0, 4}, {3, 0, 3},
    {3, 2, 2}, {4, 0, 1}, {5, 0, 2}, {6, 1, 2}, {7, 1, 2}, {7, 2, 3},
};

const Hotspot_Kinds* Kinds_Of(int chapter, int location)
{
    for (const Hotspot_Kinds& row : hotspot_kinds)
        if (row.chapter == chapter && row.location == location) return &row;
    return nullptr;
}

// The hover stars in use, never more than the record holds.
int Hover_Star_Count(const Cls_Hotspot& hotspot)
{
    return std::clamp(hotspot.hover_star_count, 0, HOTSPOT_STAR_SLOTS);
}

// The untextured box of a tooltip, as the objects build theirs.
hgeQuad Tooltip_Box_Quad()
{
    hgeQuad quad = {};
    quad.blend = BLEND_FADE;
    for (hgeVertex& v : quad.v) v.z = 0.5f;
    return quad;
}

void Fade_Hover_Stars(Cls_Hotspot& hotspot)
{
    for (int i = 0; i < Hover_Star_Count(hotspot); ++i) {
        Cls_Hint_Star& star = hotspot.hover_stars[i];
        if (!star.star || !star.glow) continue;
        const uint32_t colour = star.star->GetColor();
        if (colour > STAR_FADE_END) {
            star.star->SetColor(colour - STAR_FADE_STEP);
            const uint32_t glow = star.glow->GetColor();
            if (glow > STAR_FADE_END) star.glow->SetColor(glow - STAR_FADE_STEP);
        } else {
            star.star->SetColor(0);
            star.glow->SetColor(0);
        }
    }
}

bool Listed(unsigned bits, int hotspot)
{
    return hotspot >= 0 && hotspot < 32 && (bits >> hotspot & 1u);
}

} // namespace

bool First_Activation_Arms(int chapter, int location, int hotspot)
{
    return std::none_of(std::begin(second_round_hotspots), std::end(second_round_hotspots),
                        [&](const Hotspot_Place& place) {
                            return place.chapter == chapter && place.location == location && place.hotspot == hotspot;
                        });
}

void Set_Click_Zone(Cls_Hotspot& hotspot)
{
    hotspot.zone.Set(
        hotspot.x - hotspot.width / 2 + hotspot.left_inset, hotspot.y - hotspot.height / 2 + hotspot.top_inset,
        hotspot.x + hotspot.width / 2 - hotspot.right_inset, hotspot.y + hotspot.height / 2 - hotspot.bottom_inset);
}

void Fire_Hotspot_Sparkles(Cls_Hotspot& hotspot)
{
    for (auto& sparkle : hotspot.sparkles)
        if (sparkle) sparkle->FireAt(hotspot.emitter_x, hotspot.emitter_y);
}

void Cls_Game::Init_Location_Hotspots()
{
    if (chapter_index < 0 || chapter_index >= CHAPTER_COUNT) return;
    for (int l = 0; l < location_count && l < MAX_LOCATION_COUNT; ++l) {
        Cls_Location& location = locations[l];
        for (int h = 0; h < location.hotspot_count; ++h) Init_Hotspot(l, h);
    }
}

void Cls_Game::Init_Hotspot(int l, int h)
{
    const int c = chapter_index;
    Cls_Hotspot& hotspot = locations[l].hotspots[h];
    const Hotspot_Kinds* kinds = Kinds_Of(c, l);
    Load_Object_Names(l, 0, h);
    hotspot.solved_before = false;
    hotspot.opens_close_up = false;
    hotspot.has_sparkles = false;

    hotspot.sparkle_sprite = Make_Sprite(textures[TEXTURE_PARTICLES], SPARKLE_CELL_X, SPARKLE_CELL_Y, SPARKLE_CELL,
                                         SPARKLE_CELL, SPARKLE_HOT, SPARKLE_HOT);
    hotspot.sparkle_sprite->SetBlendMode(SPARKLE_BLEND);
    for (auto& sparkle : hotspot.sparkles) {
        sparkle = std::make_unique<hgeParticleSystem>(SPARKLE_PRESET, hotspot.sparkle_sprite.get());
        sparkle->info.emission = SPARKLE_EMISSION;
    }

    for (const Emitter_Area& area : emitter_areas) {
        if (area.chapter != c || area.location != l || (area.first != h && area.second != h)) continue;
        hotspot.has_sparkles = true;
        hotspot.emitter_left = area.left;
        hotspot.emitter_right = area.right;
        hotspot.emitter_top = area.top;
        hotspot.emitter_bottom = area.bottom;
        hotspot.emitter_x = area.centre_x;
        hotspot.emitter_y = area.centre_y;
    }
    hotspot.opens_close_up = kinds && Listed(kinds->close_ups, h);

    const HTEXTURE atlas = textures[LOCATION_ATLAS_ENTRIES[l]];
    hotspot.solved_sprite = Make_Centred_Sprite(atlas, hotspot.atlas_x, hotspot.atlas_y, hotspot.width, hotspot.height);
    hotspot.unsolved_sprite =
        Make_Centred_Sprite(atlas, hotspot.atlas_x, hotspot.atlas_y + hotspot.height, hotspot.width, hotspot.height);

    hotspot.has_tooltip = kinds && Listed(kinds->tooltips, h);
    if (hotspot.has_tooltip) {
        Hover_Picture picture = {c, l, h, 0, 0, 0, 0, 0, 0, 0, 0};
        for (const Hover_Picture& row : hover_pictures)
            if (row.chapter == c && row.location == l && row.hotspot == h) picture = row;
        hotspot.hover_sprite = Make_Sprite(textures[TEXTURE_OBJ_AROUND], picture.x, picture.y, picture.w, picture.h,
                                           picture.hot_x, picture.hot_y);
        hotspot.hover_x = picture.at_x;
        hotspot.hover_y = picture.at_y;
        std::fill(std::begin(hotspot.wide_name), std::end(hotspot.wide_name), u'\0');
    }

    hotspot.open_request = false;
    hotspot.available = false;
    hotspot.solved = false;
    hotspot.opened = false;
    hotspot.hover_star_count = HOVER_STAR_COUNT;
    hotspot.hovered = false;
    hotspot.not_hovered = true;
    Init_Hint_Stars(hotspot.hover_stars, HOVER_STAR_COUNT, 0, hotspot.x, hotspot.width / 2 - hotspot.left_inset,
                    hotspot.width / 2 - hotspot.right_inset, hotspot.y, hotspot.height / 2 - hotspot.top_inset,
                    hotspot.height / 2 - hotspot.bottom_inset);
}

// The hotspots of the current location: hover and hover stars while armed and no sub-scene is open,
// the click that opens a sub-scene or completes the hotspot, and the fade of the stars of a hotspot
// that is no longer armed.
void Cls_Game::Update_Location_Hotspots()
{
    Cls_Location& location = locations[location_index];
    for (int h = 0; h < location.hotspot_count; ++h) {
        Cls_Hotspot& hotspot = location.hotspots[h];
        if (hotspot.available && !sub_scene_frame.open) Play_Hotspot(h);
        if (!hotspot.available) Fade_Hover_Stars(hotspot);
    }
}

void Cls_Game::Play_Hotspot(int h)
{
    Cls_Location& location = locations[location_index];
    Cls_Hotspot& hotspot = location.hotspots[h];
    Set_Click_Zone(hotspot);
    hotspot.hovered = Hotspot_Hovered(h);
    hotspot.not_hovered = !hotspot.hovered;
    const int count = Hover_Star_Count(hotspot);
    if (hotspot.hovered)
        for (int i = 0; i < count; ++i) hotspot.hover_stars[i].active = true;
    const hgeRect& zone = hotspot.zone;
    if (!held_item.dragging)
        Update_Hint_Stars(hotspot.hover_stars, hotspot.hovered, count, zone.x1, zone.x2, zone.y1, zone.y2);
    const bool clicked = zone.TestPoint(mouse_x, mouse_y) && hge->Input_GetKey() == HGEK_LBUTTON;
    if ((clicked || hotspot.open_request) && !held_item.dragging && !location.dialogue_box.shown) Take_Hotspot(h);
}

// Over its click zone, or over the zone of the object that arms it; the first hotspot of the garden
// of chapter 1 shows its stars until it is done.
bool Cls_Game::Hotspot_Hovered(int h) const
{
    const Cls_Location& location = locations[location_index];
    const Cls_Hotspot& hotspot = location.hotspots[h];
    const int o = hotspot.owner_object;
    const bool over_owner = hotspot.owner_location == location_index && !hotspot.not_armed_by_object && o >= 0 &&
                            o < location.object_count && location.objects[o].zone.TestPoint(mouse_x, mouse_y);
    if (chapter_index == 0 && location_index == 1 && h == 0 && !hotspot.opened) return true;
    return hotspot.zone.TestPoint(mouse_x, mouse_y) || over_owner;
}

// A close-up opens in its result state and leaves the click to the components after the hotspots;
// the hidden-object scene and a mini-game take it. A hotspot that opens nothing is done at once.
void Cls_Game::Take_Hotspot(int h)
{
    Cls_Hotspot& hotspot = locations[location_index].hotspots[h];
    hotspot.open_request = false;
    const Sub_Scene_Opening opening = Sub_Scene_Opening_At(chapter_index, location_index, h);
    if (!hotspot.solved && hotspot.opens_close_up && opening.kind == OPENS_CLOSE_UP) Open_Close_Up(opening.number);
    if (!hotspot.solved && hotspot.hidden_object) {
        sub_scene_frame.solved = false;
        game_globals.input_consumed = true;
        if (opening.kind == OPENS_HOG_SCENE) Open_Hog_Scene();
    }
    if (!hotspot.solved && !hotspot.hidden_object && !hotspot.opens_close_up) Complete_Hotspot(h, opening);
}

// The hotspot is done and its item free; for a mini-game that is undone again, and the item waits for
// the mini-game's reward.
void Cls_Game::Complete_Hotspot(int h, const Sub_Scene_Opening& opening)
{
    Cls_Hotspot& hotspot = locations[location_index].hotspots[h];
    // The second hotspot of chapter 8's hall is used up without being solved.
    hotspot.solved = !(chapter_index == 7 && location_index == 0 && h == 1);
    hotspot.available = false;
    hotspot.opened = true;
    Cls_Object_Use* use = Object_Use(location_index, hotspot.owner_object, hotspot.given_use);
    if (use) use->hotspot_bound = false;
    Choose_Hint_Target();
    game_globals.input_consumed = true;
    if (opening.kind != OPENS_MINI_GAME) return;
    hotspot.solved = false;
    hotspot.available = true;
    hotspot.opened = false;
    if (!hotspot.not_armed_by_object) {
        if (hotspot.owner_location == location_index) {
            if (use) use->hotspot_bound = true;
        } else if (Cls_Object_Use* other =
                       Object_Use(hotspot.owner_location, hotspot.owner_object, hotspot.given_use)) {
            other->hotspot_bound = false;
        }
    }
    Open_Mini_Game(opening.number);
}

void Cls_Game::Render_Location_Hotspots(E_Hotspot_Pass pass, E_Hotspot_Layer layer)
{
    Cls_Location& location = locations[location_index];
    for (int h = 0; h < location.hotspot_count; ++h) {
        Cls_Hotspot& hotspot = location.hotspots[h];
        if (pass == HOTSPOT_PASS_MAIN && layer == HOTSPOT_LAYER_PICTURES) {
            hgeSprite* picture = hotspot.solved ? hotspot.solved_sprite.get() : hotspot.unsolved_sprite.get();
            if (picture) picture->Render(hotspot.x, hotspot.y);
        }
        if (pass == HOTSPOT_PASS_MAIN && layer == HOTSPOT_LAYER_TOOLTIP && Hotspot_Tooltip_Shown(hotspot))
            Render_Hotspot_Tooltip(hotspot);
        if (layer == HOTSPOT_LAYER_STARS && !sub_scene_frame.open) {
            if (hotspot.has_sparkles)
                Render_Hotspot_Sparkles(hotspot);
            else
                Render_Hint_Stars(hotspot.hover_stars, Hover_Star_Count(hotspot));
        }
    }
}

bool Cls_Game::Hotspot_Tooltip_Shown(const Cls_Hotspot& hotspot) const
{
    return !hotspot.solved && hotspot.has_tooltip && hotspot.available && hotspot.zone.TestPoint(mouse_x, mouse_y) &&
           !sub_scene_frame.open && !quest_collections.panel_shown && !options_panel.open && !diary.open;
}

// The box and font of the location's first object, as the objects' own tooltips use them; a location
// without objects draws the same box with a quad of its own.
void Cls_Game::Render_Hotspot_Tooltip(Cls_Hotspot& hotspot)
{
    if (hotspot.hover_sprite) hotspot.hover_sprite->Render(hotspot.hover_x, hotspot.hover_y);
    Cls_Location& location = locations[location_index];
    hgeQuad spare_box = Tooltip_Box_Quad();
    hgeQuad& box = location.object_count > 0 ? location.objects[0].tooltip_quad : spare_box;
    Render_Name_Tooltip(box, hotspot.wide_name);
    over_interactive = true;
}

// The sparkles age at a quarter of the frame time and start again at a random point of the emitter
// area, widened a little, every 0.3 s of their age, until the hotspot is done.
void Cls_Game::Render_Hotspot_Sparkles(Cls_Hotspot& hotspot)
{
    const float dt = game_globals.frame_delta_time;
    for (auto& sparkle : hotspot.sparkles) {
        if (!sparkle) continue;
        sparkle->Update(dt * SPARKLE_TIME_SHARE);
        if (!hotspot.opened && sparkle->GetAge() >= SPARKLE_REFIRE_AGE) {
            const float y =
                hge->Random_Float(hotspot.emitter_top - SPARKLE_MARGIN, hotspot.emitter_bottom + SPARKLE_MARGIN);
            const float x =
                hge->Random_Float(hotspot.emitter_left - SPARKLE_MARGIN, hotspot.emitter_right + SPARKLE_MARGIN);
            sparkle->FireAt(x, y);
        }
        sparkle->Render();
    }
}
