// The inventory bar's share of the sample data set: the preset of the sparkle that bursts where an
// entry arrives, and chapter 1's tooltip texts.
#include <string>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

// A short bright burst in every direction that fades as it spreads.
hgeParticleSystemInfo Inventory_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 120;
    info.lifetime = 0.25f;
    info.particle_life_min = 0.4f;
    info.particle_life_max = 0.8f;
    info.direction = 0.0f;
    info.spread = 6.2831855f;
    info.speed_min = 40.0f;
    info.speed_max = 90.0f;
    info.size_start = 0.9f;
    info.size_end = 0.2f;
    info.size_var = 0.2f;
    info.spin_start = 1.0f;
    info.spin_end = 3.0f;
    info.color_start = hgeColorRGB(1.0f, 0.95f, 0.7f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.8f, 0.4f, 0.0f);
    info.color_var = 0.1f;
    info.alpha_var = 0.1f;
    return info;
}

// One placeholder per record of chapter 1's tooltip table, in index order: short enough that a box at the
// pointer over the bar ends before the options button; the collection items, which rest in the first
// slot, say where they are used.
const char* const chapter_1_tooltips[] = {
    "The ten things: to the window",
    "For the well",
    "For the barrel",
    "Use it on the hall's window",
    "For the bench",
    "Found piece 1",
    "For the rack",
    "Found piece 2",
    "Found piece 3",
    "Use it on the hall's window",
};

} // namespace

void Write_Sample_Inventory(Sample_Folder& folder)
{
    folder.Write_Bytes("textures/inv_par.psi", Particle_Preset_Bytes(Inventory_Sparkle()));
}

std::string Chapter_1_Tooltip_Texts()
{
    // The section is known by "to" at places 1 and 2 and the chapter digit at place 10.
    std::string texts = "[tooltips_0]\n";
    int key = 0;
    for (const char* text : chapter_1_tooltips) {
        texts += "<" + std::string(1, char('0' + key / 10)) + char('0' + key % 10) + ">" + text + "\n";
        ++key;
    }
    return texts;
}
