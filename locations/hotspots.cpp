// The hotspots of every location: their pictures, sparkles, hover stars and name tooltips, built
// once per chapter from what the data files put into them.
#include <algorithm>
#include <initializer_list>

#include "engine_helpers/sprite_maker.h"
#include "game/game.h"

namespace {

const float SPARKLE_CELL_X = 64, SPARKLE_CELL_Y = 64, SPARKLE_CELL = 32, SPARKLE_HOT = 16;
const int SPARKLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const int SPARKLE_EMISSION = 2; // particles a second
const char* const SPARKLE_PRESET = "textures/hog_par.psi";
const int HOVER_STAR_COUNT = 10;
const int CHAPTER_COUNT = 8;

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

void Cls_Game::Update_Location_Hotspots()
{
}

void Cls_Game::Render_Location_Hotspots(int, int)
{
}
