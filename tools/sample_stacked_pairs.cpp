// The particle presets of the stacked pairs (mini-game 46): a short burst of splinters where a piece
// comes off, scattered sideways for upright pieces and upwards for lying ones.
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const float PI = 3.14159265f;

hgeParticleSystemInfo Splinters(float direction)
{
    hgeParticleSystemInfo info{};
    info.emission = 120;
    info.lifetime = 0.15f;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.7f;
    info.direction = direction;
    info.spread = PI / 2;
    info.speed_min = 60;
    info.speed_max = 160;
    info.gravity_min = info.gravity_max = 240;
    info.size_start = 0.5f;
    info.size_end = 0.2f;
    info.spin_start = 2;
    info.spin_end = 6;
    info.color_start = hgeColorRGB(0.9f, 0.8f, 0.6f, 1);
    info.color_end = hgeColorRGB(0.6f, 0.4f, 0.2f, 0);
    return info;
}

} // namespace

void Write_Sample_Stacked_Pairs(Sample_Folder& folder)
{
    folder.Write_Bytes("textures/mini_46_clk.psi", Particle_Preset_Bytes(Splinters(PI / 2)));
    folder.Write_Bytes("textures/mini_46_clk1.psi", Particle_Preset_Bytes(Splinters(0)));
}
