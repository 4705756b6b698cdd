// The pause panels and location feedback of the sample set: the labels of the options panel's two
// buttons, the messages of chapter 1's click zones and the sparks of the diary.
#include <string>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

// Chapter 1's click zones by location: the hall has four, the garden two, the cellar and the attic
// three each.
const char* const zone_places[] = {"hall",   "hall",   "hall",   "hall",  "garden", "garden",
                                   "cellar", "cellar", "cellar", "attic", "attic",  "attic"};
const int CLICK_ZONES = sizeof zone_places / sizeof zone_places[0];

std::string Two_Digit_Key(int number)
{
    return std::string("<") + char('0' + number / 10) + char('0' + number % 10) + ">";
}

// A short burst of golden sparks flying out in every direction and fading as they slow.
hgeParticleSystemInfo Diary_Sparks()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = 0.15f;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 1.0f;
    info.spread = 6.28f;
    info.speed_min = 30.0f;
    info.speed_max = 90.0f;
    info.radial_accel_min = -40.0f;
    info.radial_accel_max = -20.0f;
    info.size_start = 0.8f;
    info.size_end = 0.2f;
    info.spin_start = 1.0f;
    info.spin_end = 4.0f;
    info.color_start = hgeColorRGB(1.0f, 0.9f, 0.5f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.6f, 0.2f, 0.0f);
    info.color_var = 0.2f;
    return info;
}

} // namespace

std::string Pause_Panel_Texts()
{
    // "ot" at places 1 and 2 names the other texts; "fb" at 1 and 2 the click messages, with the
    // chapter's digit at place 9.
    std::string texts = "[ot]\n<12>Back\n<13>Exit\n[fb_chap_0]\n";
    for (int zone = 0; zone < CLICK_ZONES; ++zone)
        texts += Two_Digit_Key(zone) + "Click message " + std::to_string(zone + 1) + " in the " + zone_places[zone] +
                 " (placeholder)\n";
    return texts;
}

void Write_Sample_Pause_Panels(Sample_Folder& folder)
{
    folder.Write_Bytes("textures/diary_par.psi", Particle_Preset_Bytes(Diary_Sparks()));
}
