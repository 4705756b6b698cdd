// Chapter 8 of the sample data set: a minimal chapter of four locations, each an exploration, whose
// available hotspots open the chapter's six sub-scenes; and the texts of the sub-scenes that chapters 7
// and 8 add. The first and the last location start with the dialogue the game shows there; the last
// one's moves the other three on by a stage, to a second exploration, so their exits keep working.
#include "tools/sample_chapters_7_8.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_INDEX = 7;

Minimal_Hotspot Hotspot(int index, const std::string& name, Box zone)
{
    return {index, name, zone, true, false, false};
}

Minimal_Chapter Chapter_8()
{
    return {CHAPTER_INDEX,
            {
                {"Boathouse", "022", 0xFF3A4A52, 0, {Hotspot(0, "Locker (close-up 65)", {420, 380, 140, 90})}, {}},
                {"Mill", "22", 0xFF4A4636, 0, {Hotspot(0, "Gear box (close-up 66)", {240, 380, 140, 90})}, {}},
                {"Chapel",
                 "22",
                 0xFF46384A,
                 0,
                 {Hotspot(0, "Slots (mini-game 64)", {200, 380, 140, 90}),
                  Hotspot(1, "Flags (mini-game 74)", {560, 480, 140, 90})},
                 {}},
                {"Crypt",
                 "02",
                 0xFF363A46,
                 0,
                 {Hotspot(0, "Bolts (mini-game 73)", {200, 380, 140, 90}),
                  Hotspot(1, "Casket (close-up 67)", {640, 380, 140, 90})},
                 {}},
            },
            chapter_8_sub_scene_pictures};
}

std::string Two_Digits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

void Write_Sample_Chapter_8(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_8());
    Write_Chapter_8_Sub_Scene_Art(folder);
}

std::string Chapters_7_8_Texts()
{
    const struct
    {
        int number;
        const char* title;
        const char* help;
    } games[] = {
        {75, "Knight's board", "Click a lit cell to jump there as a knight moves.<Bring the figure to the goal.<"},
        {64, "Slot pieces", "Carry the pieces into the slots.<Each pair of slots must add up to its number.<"},
        {74, "Flags to their places", "Pick up a flag and click its place.<Put all eight flags in their places.<"},
        {73, "Sliding bolts", "Click a bolt to slide it as far as it goes.<Clear the four red slots.<"},
    };
    std::string titles = "[titlemi]\n", help = "[mini_help]\n";
    for (const auto& game : games) {
        titles += "<" + Two_Digits(game.number) + ">" + game.title + "\n";
        help += "<" + Two_Digits(game.number) + ">" + game.help + "\n";
    }
    // Two texts per task line: before and after it is revealed anew.
    std::string tasks = "[task_s07]\n";
    for (int line = 0; line < 5; line++)
        for (int text = 0; text < 2; text++)
            tasks += "<" + std::to_string(line) + std::to_string(text) + ">Chapter 8, task " +
                     std::to_string(line + 1) + (text == 0 ? " (placeholder)" : " (placeholder, second text)") + "\n";
    return titles + help + tasks;
}
