// The pause panels and location feedback of the sample set: the labels of the options panel's two
// buttons, the messages of chapter 1's click zones, and the diary's book and sparks.
#include <string>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

// Chapter 1's click messages, one per click zone: the hall has four (the first round the clock hand, the
// second speaks in the second part only, the third and fourth during the click task only), the garden two
// (the first in the second part only), the cellar and the attic three each (the attic's first until its
// chest is done). Each tells what the location's objects need and where it comes from, true whenever it
// can show. The cellar's second zone lies round the tap, which a click cannot take before the shelves are
// searched; the attic's third round the chest.
const char* const click_messages[] = {
    "The clock hand can be taken once the clock is open: click the clock first",
    "Collection 2: solve a puzzle in every room, then bring it to the window",
    "Find the ten marked things: the panel below shows their numbers",
    "The ten marked things lie all over the hall; the Hint button points at one",
    "The bench needs a cushion, four slats and the flower bed's second find",
    "The well needs a rope, and a bucket from searching the flower bed",
    "The barrel needs a tap, a hoop, two staves and the wine rack's first find",
    "The barrel's tap is freed by searching the shelves below it",
    "Once the barrel is mended, the crate can be looked at closely",
    "After collection 1 the wardrobe and the rocking horse wait for you here",
    "Open the chest and the skylight is ready for a close look",
    "The chest opens with its lock and its hinge: both lie here in the attic",
};
const int CLICK_ZONES = sizeof click_messages / sizeof click_messages[0];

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

// The open book: two pages with the close button in the right one's top corner. The game writes the
// pages' texts and draws their pictures, the page number above the left one and the back and forward
// buttons at their bottom corners; the picture's title keeps to the top edge, clear of them.
Canvas Diary_Background(const Text_Face& face)
{
    const uint32_t page = 0xFFF0E6CC, edge = 0xFF6A5430;
    Canvas canvas(1024, 768);
    canvas.Vertical_Gradient({0, 0, 1024, 768}, 0xFF3A2A1E, 0xFF1E150F);
    for (const Box& side : {Box{64, 84, 448, 620}, Box{512, 84, 448, 620}}) {
        canvas.Fill(side, page);
        canvas.Outline(side, 3, edge);
    }
    Draw_Region(face, &canvas, {"X", DIARY_CLOSE_BUTTON, LABEL_CENTRE}, 0xFF8A3E32, 0xFF);
    Draw_Label(face, &canvas, {64, 20, 448, 40}, "Diary", 22, 0xFFF0E6CC);
    return canvas;
}

} // namespace

std::string Pause_Panel_Texts()
{
    // "ot" at places 1 and 2 names the other texts; "fb" at 1 and 2 the click messages, with the
    // chapter's digit at place 9.
    std::string texts = "[ot]\n<12>Back\n<13>Exit\n[fb_chap_0]\n";
    for (int zone = 0; zone < CLICK_ZONES; ++zone) texts += Two_Digit_Key(zone) + click_messages[zone] + "\n";
    return texts;
}

void Write_Sample_Pause_Panels(Sample_Folder& folder)
{
    folder.Write_Png("textures/diary_fon.png", Diary_Background(folder.Face()));
    folder.Write_Bytes("textures/diary_par.psi", Particle_Preset_Bytes(Diary_Sparks()));
}
