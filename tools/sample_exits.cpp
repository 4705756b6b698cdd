#include "tools/sample_exits.h"

#include <cctype>
#include <cmath>

#include "locations/location.h"

namespace {

const uint32_t EXIT_COLOUR = 0xFF80A0C0, WHITE = 0xFFFFFFFF;
const uint32_t ZONE_ALPHA = 0x60, STRIP_ALPHA = 0x40;
const int STRIP_LABEL_SIZE = 16;

std::string Lower_Case(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Box Box_Of(const hgeRect& rect)
{
    return {int(std::lrintf(rect.x1)), int(std::lrintf(rect.y1)), int(std::lrintf(rect.x2 - rect.x1)),
            int(std::lrintf(rect.y2 - rect.y1))};
}

} // namespace

std::vector<Sample_Exit> Sample_Exits(int chapter_index, int location, const std::vector<std::string>& titles)
{
    std::vector<Sample_Exit> exits;
    for (int exit : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP}) {
        const int target = Exit_Target(chapter_index, location, exit);
        if (target < 0 || target >= int(titles.size())) continue;
        const std::string way = exit == EXIT_BACK_STRIP ? "back to the " : "to the ";
        exits.push_back({Box_Of(Exit_Click_Zone(chapter_index, location, exit)), way + Lower_Case(titles[target])});
    }
    return exits;
}

void Draw_Exits(const Text_Face& face, Canvas* canvas, int chapter_index, int location,
                const std::vector<std::string>& titles)
{
    for (const Sample_Exit& exit : Sample_Exits(chapter_index, location, titles)) {
        const Box& zone = exit.zone;
        if (zone.y + zone.h < BOTTOM_PANEL_TOP) {
            // "to the" over the name, each line as large as the zone's width lets it be.
            std::string label = exit.label;
            label.replace(label.find("the ") + 3, 1, "\n");
            Draw_Region(face, canvas, {label, zone, LABEL_CENTRE}, EXIT_COLOUR, ZONE_ALPHA);
        } else {
            Draw_Region(face, canvas, {"", zone, LABEL_NONE}, EXIT_COLOUR, STRIP_ALPHA);
            Draw_Label(face, canvas, {zone.x, zone.y, zone.w, BOTTOM_PANEL_TOP - zone.y}, exit.label, STRIP_LABEL_SIZE,
                       WHITE);
        }
    }
}
