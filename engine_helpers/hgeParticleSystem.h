// An emitter of up to 500 particles drawn with one sprite. Its parameters come
// from a particle preset file that holds the record's bytes.
#pragma once

#include <vector>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeColorRGB.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"

const int MAX_PARTICLES = 500;

struct hgeParticle
{
    hgeVector location;
    hgeVector velocity;
    float gravity;
    float radial_accel;
    float tangential_accel;
    float spin;
    float spin_delta;
    float size;
    float size_delta;
    hgeColorRGB color;
    hgeColorRGB color_delta;
    float age;
    float terminal_age;
};

struct hgeParticleSystemInfo
{
    hgeSprite* sprite;                                // the caller's; a preset file's own value is ignored
    int emission;                                     // particles per second
    float lifetime;                                   // seconds of emission after Fire; -1 emits for ever
    float particle_life_min, particle_life_max;       // seconds
    float direction;                                  // radians, 0 straight up
    float spread;                                     // width of the cone of emission, radians
    bool relative;                                    // direction relative to the emitter's motion
    float speed_min, speed_max;                       // pixels per second
    float gravity_min, gravity_max;                   // downward, pixels per second squared
    float radial_accel_min, radial_accel_max;         // away from the emitter
    float tangential_accel_min, tangential_accel_max; // across the line to the emitter
    float size_start, size_end;
    float size_var;             // 0..1: how far towards size_end the birth size may vary
    float spin_start, spin_end; // radians per second
    float spin_var;
    hgeColorRGB color_start; // r < 0: particles keep the sprite's colour and give only alpha
    hgeColorRGB color_end;
    float color_var; // variation of r, g, b towards the end colour
    float alpha_var; // variation of alpha towards the end alpha
};

class hgeParticleSystem
{
public:
    // Written directly by owners (emission, lifetime) after construction.
    hgeParticleSystemInfo info;

    // A preset file that is missing or shorter than the record leaves every field 0:
    // such a system never emits.
    hgeParticleSystem(const char* filename, hgeSprite* sprite);
    explicit hgeParticleSystem(const hgeParticleSystemInfo& psi);
    hgeParticleSystem(const hgeParticleSystem& other);
    hgeParticleSystem& operator=(const hgeParticleSystem& other);
    ~hgeParticleSystem();

    void Fire();
    void FireAt(float x, float y);
    void Stop(bool kill_particles = false);
    void MoveTo(float x, float y, bool move_particles = false);
    void Update(float dt);
    void Render();

    // The drawing offset, added to every particle's drawn position after the scale.
    void Transpose(float x, float y)
    {
        offset_x = x;
        offset_y = y;
    }
    void SetScale(float s) { scale = s; }
    float GetScale() const { return scale; }
    // Seconds since Fire; -1 while emitting for ever, -2 while stopped.
    float GetAge() const { return age; }
    int GetParticlesAlive() const { return static_cast<int>(particles.size()); }
    hgeRect* GetBoundingBox(hgeRect* rect) const;

private:
    void Update_Particles(float dt);
    void Emit(float dt);
    void Spawn(hgeParticle* p);

    static HGE* hge;

    float age = -2.0f;
    float emission_residue = 0.0f; // the fraction of a particle carried to the next update
    hgeVector prev_location;       // the emitter's place at the end of the last update
    hgeVector location;
    float offset_x = 0.0f, offset_y = 0.0f;
    float scale = 1.0f;
    hgeRect bounding_box;
    // The live particles only: a system holds memory for no more than it has had alive at once.
    std::vector<hgeParticle> particles;
};
