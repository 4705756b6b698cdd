// The particle systems of a location: effects fired once when the chapter is built, and timed ones that
// the update fires again and again at fixed points after random pauses.
#include "game/game.h"

namespace {

const float PARTICLE_CELL = 32;
const float PARTICLE_HOT_SPOT = 16;
const int PARTICLE_BLEND = BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE;
const uint32_t PARTICLE_COLOUR = 0xFF000000;

// How a location's systems start.
enum E_Particle_Start
{
    FIRED_IN_A_ROW,    // fired at once, slot k at (257 + 7k, 453 + a random -8..2)
    FIRED_ALONG,       // fired at once, slot k at (580 + 10k, 345)
    TIMED,             // stopped until their first timer runs out
    FIRED_AT_POINTS,   // fired at once at their fire points
    FIRED_AT_SCALE,    // scaled and fired so that they show at their screen points
    TIMED_WITH_TORCHES // three timed systems and two torches fired at once
};

struct Point
{
    float x, y;
};

struct Particle_Location
{
    int chapter, location;
    int count;
    const char* preset;
    float cut_x, cut_y; // of the particle sprite in "textures/particles_hge.png"
    bool custom_drawn;
    E_Particle_Start start;
    Point points[3];             // fire points of the timed and pointed systems, screen points of the scaled ones
    float first_low, first_high; // range of a timed system's first timer
};

const Particle_Location particle_locations[] = {
    {0, 1, 3, "textures/particle3.psi", 64, 64, true, FIRED_IN_A_ROW, {}, 0, 0},
    {0, 2, 3, "textures/1_3_par.psi", 0, 64, true, FIRED_ALONG, {}, 0, 0},
    {1, 2, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{491, 140}, {818, 143}, {140, 53}}, 4, 12},
    {2, 0, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{795, 65}, {578, 80}, {982, 39}}, 4, 12},
    {2, 1, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{900, 87}, {493, 28}, {61, 98}}, 4, 12},
    {2, 2, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{76, 90}, {602, 107}, {368, 180}}, 4, 12},
    {2, 3, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{758, 18}, {88, 91}, {566, 106}}, 7, 12},
    {2, 4, 3, "textures/2_3_par.psi", 64, 64, true, TIMED_WITH_TORCHES, {{670, 73}, {402, 110}, {911, 45}}, 7, 12},
    {3, 0, 3, "textures/4_1_part.psi", 32, 0, true, FIRED_AT_POINTS, {{190, 520}, {240, 510}, {220, 560}}, 0, 0},
    {3, 4, 3, "textures/2_3_par.psi", 64, 64, true, TIMED, {{790, 15}, {345, 157}, {556, 62}}, 4, 12},
    {4, 3, 3, "textures/4_1_part.psi", 32, 0, false, FIRED_AT_SCALE, {{247, 325}, {812, 171}, {544, 327}}, 0, 0},
};

// The torches of chapter index 2, location 4: slots 3 and 4, drawn by the generic pass.
const char* const TORCH_PRESET = "textures/3_5_fakel.psi";
const Point torch_points[] = {{151, 211}, {616, 226}};
const float scales[] = {0.8f, 1.2f, 0.7f}; // of the scaled systems, by slot

const float ROW_X = 257, ROW_STEP = 7, ROW_Y = 453, ROW_LOW = -8, ROW_HIGH = 2;
const float ALONG_X = 580, ALONG_STEP = 10, ALONG_Y = 345;

// The locations whose particle group is enabled; only those of the table above get systems.
bool Particles_Enabled(int chapter, int location)
{
    switch (chapter) {
    case 0: return location == 1 || location == 2;
    case 1: return location == 2;
    case 2:
    case 3: return true;
    case 4: return location == 3;
    default: return false;
    }
}

const Particle_Location* Find_Particle_Location(int chapter, int location)
{
    for (const Particle_Location& row : particle_locations)
        if (row.chapter == chapter && row.location == location) return &row;
    return nullptr;
}

std::unique_ptr<hgeSprite> Particle_Sprite(HTEXTURE texture, float x, float y)
{
    auto sprite = std::make_unique<hgeSprite>(texture, x, y, PARTICLE_CELL, PARTICLE_CELL);
    sprite->SetHotSpot(PARTICLE_HOT_SPOT, PARTICLE_HOT_SPOT);
    sprite->SetBlendMode(PARTICLE_BLEND);
    sprite->SetColor(PARTICLE_COLOUR);
    return sprite;
}

} // namespace

void Cls_Game::Init_Location_Particles(int l)
{
    Cls_Particle_Group& group = locations[l].particles;
    group.enabled = Particles_Enabled(chapter_index, l);
    if (!group.enabled) return;
    const Particle_Location* row = Find_Particle_Location(chapter_index, l);
    if (!row) return;
    const HTEXTURE texture = textures[TEXTURE_PARTICLES];
    group.sprite = Particle_Sprite(texture, row->cut_x, row->cut_y);
    group.count = row->start == TIMED_WITH_TORCHES ? row->count + 2 : row->count;
    for (int k = 0; k < row->count; ++k) {
        Cls_Location_Particle& slot = group.slots[k];
        slot.custom_drawn = row->custom_drawn;
        slot.system = std::make_unique<hgeParticleSystem>(row->preset, group.sprite.get());
        switch (row->start) {
        case TIMED:
        case TIMED_WITH_TORCHES:
            slot.refire_timer = hge->Random_Float(row->first_low, row->first_high);
            slot.x = row->points[k].x;
            slot.y = row->points[k].y;
            break;
        case FIRED_IN_A_ROW:
            slot.system->FireAt(ROW_X + ROW_STEP * float(k), ROW_Y + hge->Random_Float(ROW_LOW, ROW_HIGH));
            break;
        case FIRED_ALONG: slot.system->FireAt(ALONG_X + ALONG_STEP * float(k), ALONG_Y); break;
        case FIRED_AT_POINTS:
            slot.x = row->points[k].x;
            slot.y = row->points[k].y;
            slot.system->FireAt(slot.x, slot.y);
            break;
        case FIRED_AT_SCALE: break;
        }
    }
    if (row->start == TIMED_WITH_TORCHES) {
        group.second_sprite = Particle_Sprite(texture, 0, 0);
        for (int t = 0; t < 2; ++t) {
            Cls_Location_Particle& slot = group.slots[row->count + t];
            slot.custom_drawn = false;
            slot.system = std::make_unique<hgeParticleSystem>(TORCH_PRESET, group.second_sprite.get());
            slot.system->FireAt(torch_points[t].x, torch_points[t].y);
        }
    }
    if (row->start == FIRED_AT_SCALE) {
        // Drawing multiplies the emitter point by the scale: the point is divided by it first.
        for (int k = 0; k < row->count; ++k) {
            hgeParticleSystem& system = *group.slots[k].system;
            system.SetScale(scales[k]);
            system.FireAt(row->points[k].x / system.GetScale(), row->points[k].y / system.GetScale());
        }
    }
}
