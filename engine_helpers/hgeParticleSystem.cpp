/*
 * Runs a particle emitter: a preset record read from a file, or a given info, fixes how particles
 * are born, and only live particles are kept in a vector. Each Update ages the emitter, moves and
 * kills particles, then spawns new ones along the path the emitter moved since the previous
 * update. Fire, FireAt and Stop switch emission through the age field, whose negative values mark
 * endless emission and a stopped emitter. Render draws every particle with the one sprite in info,
 * borrowing its colour and restoring it afterwards. All instances share one static engine pointer;
 * each constructor takes a reference and each destructor releases one.
 */
#include "engine_helpers/hgeParticleSystem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

HGE* hgeParticleSystem::hge = nullptr;

namespace {
// Ages below zero that are not elapsed time; GetAge returns them unchanged.
const float AGE_FOR_EVER = -1.0f;
const float AGE_STOPPED = -2.0f;
const float HALF_PI = 1.57079632679489661923f;

// The bytes of a preset file: the record laid out as stored, little-endian, the
// sprite slot unused.
struct Preset_File_Record
{
    uint32_t sprite;
    int32_t emission;
    float lifetime;
    float particle_life_min, particle_life_max;
    float direction, spread;
    uint8_t relative;
    uint8_t padding[3];
    float speed_min, speed_max;
    float gravity_min, gravity_max;
    float radial_accel_min, radial_accel_max;
    float tangential_accel_min, tangential_accel_max;
    float size_start, size_end, size_var;
    float spin_start, spin_end, spin_var;
    float color_start[4]; // r, g, b, a
    float color_end[4];
    float color_var, alpha_var;
};
// The record is copied straight from the file's bytes, so its size and offsets must match the
// stored layout: relative sits at 28 after seven 4-byte fields, and 3 padding bytes put speed_min
// at 32.
static_assert(sizeof(Preset_File_Record) == 128, "a preset file holds a 128-byte record");
static_assert(offsetof(Preset_File_Record, relative) == 28 && offsetof(Preset_File_Record, speed_min) == 32 &&
                  offsetof(Preset_File_Record, color_start) == 88 && offsetof(Preset_File_Record, color_end) == 104 &&
                  offsetof(Preset_File_Record, alpha_var) == 124,
              "preset fields sit at their file offsets");
// Multi-byte fields are read without byte swapping, so a big-endian host fails to compile.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "preset files are little-endian like the host");

hgeColorRGB Color_Of(const float c[4])
{
    return hgeColorRGB(c[0], c[1], c[2], c[3]);
}

hgeParticleSystemInfo Info_Of(const Preset_File_Record& r)
{
    // Value-initialised, so every field, the sprite pointer included, is zero before copying.
    hgeParticleSystemInfo info{};
    info.emission = r.emission;
    info.lifetime = r.lifetime;
    info.particle_life_min = r.particle_life_min;
    info.particle_life_max = r.particle_life_max;
    info.direction = r.direction;
    info.spread = r.spread;
    info.relative = r.relative != 0;
    info.speed_min = r.speed_min;
    info.speed_max = r.speed_max;
    info.gravity_min = r.gravity_min;
    info.gravity_max = r.gravity_max;
    info.radial_accel_min = r.radial_accel_min;
    info.radial_accel_max = r.radial_accel_max;
    info.tangential_accel_min = r.tangential_accel_min;
    info.tangential_accel_max = r.tangential_accel_max;
    info.size_start = r.size_start;
    info.size_end = r.size_end;
    info.size_var = r.size_var;
    info.spin_start = r.spin_start;
    info.spin_end = r.spin_end;
    info.spin_var = r.spin_var;
    info.color_start = Color_Of(r.color_start);
    info.color_end = Color_Of(r.color_end);
    info.color_var = r.color_var;
    info.alpha_var = r.alpha_var;
    return info;
}

// The preset's record; all zero when the file is missing or too short.
hgeParticleSystemInfo Load_Preset(HGE* hge, const char* filename)
{
    uint32_t size = 0;
    void* data = hge->Resource_Load(filename, &size);
    hgeParticleSystemInfo info{};
    // A file longer than the record is read for its first 128 bytes only.
    if (data && size >= sizeof(Preset_File_Record)) {
        Preset_File_Record record;
        // Copied into a local record rather than read through a cast pointer, so the buffer's
        // alignment does not matter.
        std::memcpy(&record, data, sizeof record);
        info = Info_Of(record);
    }
    if (data) hge->Resource_Free(data);
    return info;
}

// The change per second that takes a value to its target over a particle's life. A particle
// of life 0 dies at its next update, so it needs no change.
float Per_Second(float change, float life)
{
    return life != 0.0f ? change / life : 0.0f;
}

// A value between start and start + (end - start) * variation.
float Varied(HGE* hge, float start, float end, float variation)
{
    // With start 10, end 20 and variation 0.5 the value falls between 10 and 15.
    return hge->Random_Float(start, start + (end - start) * variation);
}
} // namespace

hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite)
{
    hge = hgeCreate(HGE_VERSION);
    info = Load_Preset(hge, filename);
    // Load_Preset leaves the sprite null, so the caller's sprite is set after the load.
    info.sprite = sprite;
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo& psi) : info(psi)
{
    hge = hgeCreate(HGE_VERSION);
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystem& other)
{
    // Takes its own engine reference before the assignment copies state, matching the Release in
    // the destructor.
    hge = hgeCreate(HGE_VERSION);
    *this = other;
}

hgeParticleSystem& hgeParticleSystem::operator=(const hgeParticleSystem& other)
{
    if (this == &other) return *this;
    // Everything but the engine pointer is copied, live particles and emission residue included.
    info = other.info;
    age = other.age;
    emission_residue = other.emission_residue;
    prev_location = other.prev_location;
    location = other.location;
    offset_x = other.offset_x;
    offset_y = other.offset_y;
    scale = other.scale;
    bounding_box = other.bounding_box;
    particles = other.particles;
    return *this;
}

hgeParticleSystem::~hgeParticleSystem()
{
    hge->Release();
}

void hgeParticleSystem::Fire()
{
    // Only a lifetime of exactly -1 means endless emission; any other value restarts the clock at
    // 0. Live particles and the emitter's place are left alone.
    age = info.lifetime == -1.0f ? AGE_FOR_EVER : 0.0f;
}

void hgeParticleSystem::FireAt(float x, float y)
{
    // Stopping first makes MoveTo treat the move as a jump, so the first particles spawn at the
    // new point instead of along the path from the old one.
    Stop(false);
    MoveTo(x, y, false);
    Fire();
}

void hgeParticleSystem::Stop(bool kill_particles)
{
    age = AGE_STOPPED;
    if (kill_particles) {
        particles.clear();
        bounding_box.Clear();
    }
}

void hgeParticleSystem::MoveTo(float x, float y, bool move_particles)
{
    const hgeVector target(x, y);
    // Moving particles with the emitter shifts prev_location too, so the next spawn path keeps its
    // length.
    if (move_particles) {
        const hgeVector shift = target - location;
        for (hgeParticle& p : particles) p.location += shift;
        prev_location += shift;
    } else {
        // A stopped emitter jumps, so no trail is emitted from its old place.
        prev_location = age == AGE_STOPPED ? target : location;
    }
    location = target;
}

void hgeParticleSystem::Update(float dt)
{
    // Only a running clock advances; the for-ever (-1) and stopped (-2) ages fail the test. With
    // lifetime 2, age 1.9 and dt 0.2 the age reaches 2.1 and the system stops, emitting nothing in
    // this update.
    if (age >= 0.0f) {
        age += dt;
        if (age >= info.lifetime) age = AGE_STOPPED;
    }
    // Existing particles move before new ones spawn, so newborns get no motion this update;
    // prev_location is reset last so the next spawn path starts here.
    Update_Particles(dt);
    if (age != AGE_STOPPED) Emit(dt);
    prev_location = location;
}

void hgeParticleSystem::Update_Particles(float dt)
{
    size_t i = 0;
    // Removal swaps in the last particle, so particle order, and with it drawing order, changes as
    // particles die.
    while (i < particles.size()) {
        hgeParticle& p = particles[i];
        p.age += dt;
        if (p.age >= p.terminal_age) {
            // The last live particle takes the dead one's place, which is processed again.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        hgeVector away = p.location - location;
        away.Normalize();
        // Radial acceleration pushes along the line from emitter to particle; tangential
        // acceleration uses that line turned a quarter turn, (-y, x).
        const hgeVector radial = away * p.radial_accel;
        const hgeVector tangential = hgeVector(-away.y, away.x) * p.tangential_accel;
        p.velocity += (radial + tangential) * dt;
        // Gravity acts on y alone.
        p.velocity.y += p.gravity * dt;
        p.location += p.velocity * dt;
        p.spin += p.spin_delta * dt;
        p.size += p.size_delta * dt;
        p.color += p.color_delta * dt;
        ++i;
    }
}

void hgeParticleSystem::Emit(float dt)
{
    // Emission 30 at dt 0.05 needs 1.5. Rounding half to even in the default mode gives 2 and a
    // residue of -0.5, so the next 1.5 becomes 1.0 and yields 1: three particles over two updates,
    // as 30 per second asks.
    const float needed = static_cast<float>(info.emission) * dt + emission_residue;
    const long created = std::lrintf(needed);
    emission_residue = needed - static_cast<float>(created);
    // Particles that do not fit are dropped, not carried over.
    for (long k = 0; k < created && particles.size() < MAX_PARTICLES; ++k) Spawn(&particles.emplace_back());
}

// Every random value is drawn in this order; the presets' look depends on it.
void hgeParticleSystem::Spawn(hgeParticle* p)
{
    p->age = 0.0f;
    // terminal_age is drawn first because the size, spin and colour rates below divide by it.
    p->terminal_age = hge->Random_Float(info.particle_life_min, info.particle_life_max);

    // A point on the path moved since the last update, jittered.
    p->location = prev_location + (location - prev_location) * hge->Random_Float(0.0f, 1.0f);
    // The jitter is up to 2 pixels either way on each axis.
    p->location.x += hge->Random_Float(-2.0f, 2.0f);
    p->location.y += hge->Random_Float(-2.0f, 2.0f);

    // Direction 0 becomes -π/2, which (cos, sin) turns into (0, -1): straight up, with y growing
    // downward. The spread is centred, so spread 1 gives an offset between -0.5 and 0.5.
    float angle = info.direction - HALF_PI + hge->Random_Float(0.0f, info.spread) - info.spread / 2.0f;
    // Relative emitters add the angle of the vector from the new place back to the old one, plus a
    // quarter turn.
    if (info.relative) angle += (prev_location - location).Angle() + HALF_PI;
    p->velocity = hgeVector(std::cos(angle), std::sin(angle)) * hge->Random_Float(info.speed_min, info.speed_max);

    p->gravity = hge->Random_Float(info.gravity_min, info.gravity_max);
    p->radial_accel = hge->Random_Float(info.radial_accel_min, info.radial_accel_max);
    p->tangential_accel = hge->Random_Float(info.tangential_accel_min, info.tangential_accel_max);

    p->size = Varied(hge, info.size_start, info.size_end, info.size_var);
    // The rate takes the birth size to size_end exactly at terminal age: size 1.5, end 0.5 and
    // life 2 give -0.5 per second.
    p->size_delta = Per_Second(info.size_end - p->size, p->terminal_age);

    p->spin = Varied(hge, info.spin_start, info.spin_end, info.spin_var);
    p->spin_delta = Per_Second(info.spin_end - p->spin, p->terminal_age);

    p->color.r = Varied(hge, info.color_start.r, info.color_end.r, info.color_var);
    p->color.g = Varied(hge, info.color_start.g, info.color_end.g, info.color_var);
    p->color.b = Varied(hge, info.color_start.b, info.color_end.b, info.color_var);
    // Alpha varies by alpha_var, while the colour channels vary by color_var.
    p->color.a = Varied(hge, info.color_start.a, info.color_end.a, info.alpha_var);

    p->color_delta.r = Per_Second(info.color_end.r - p->color.r, p->terminal_age);
    p->color_delta.g = Per_Second(info.color_end.g - p->color.g, p->terminal_age);
    p->color_delta.b = Per_Second(info.color_end.b - p->color.b, p->terminal_age);
    p->color_delta.a = Per_Second(info.color_end.a - p->color.a, p->terminal_age);
}

void hgeParticleSystem::Render()
{
    hgeSprite* sprite = info.sprite;
    // The sprite's colour at vertex 0 is saved and put back afterwards, so particle colours do not
    // stay on the sprite for its other users.
    const uint32_t kept = sprite->GetColor(0);
    // A negative start red marks sprite-coloured particles: red, green and blue stay the sprite's,
    // and alpha comes from the particle.
    const bool sprite_colored = info.color_start.r < 0.0f;
    for (const hgeParticle& p : particles) {
        if (sprite_colored) {
            // Alpha 0.5 gives lrintf(127.5) = 128, so the top byte is 0x80 over the kept red,
            // green and blue.
            const uint32_t alpha = static_cast<uint32_t>(std::lrintf(p.color.a * 255.0f));
            sprite->SetColor((alpha << 24) + (kept & 0x00FFFFFF));
        } else {
            sprite->SetColor(p.color.GetHWColor());
        }
        // Position and size scale with the system before the offset is added; the rotation is the
        // particle's current spin times its age.
        sprite->RenderEx(p.location.x * scale + offset_x, p.location.y * scale + offset_y, p.spin * p.age,
                         p.size * scale);
    }
    sprite->SetColor(kept);
}

hgeRect* hgeParticleSystem::GetBoundingBox(hgeRect* rect) const
{
    *rect = bounding_box;
    // Only the corners are scaled; the drawing offset is not added.
    rect->x1 *= scale;
    rect->y1 *= scale;
    rect->x2 *= scale;
    rect->y2 *= scale;
    return rect;
}
