#include "tools/sample_exits.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "locations/location.h"

namespace {

const uint32_t EXIT_COLOUR = 0xFF80A0C0, WHITE = 0xFFFFFFFF, LABEL_GROUND = 0xC0202830;
const uint32_t ZONE_ALPHA = 0x60, STRIP_ALPHA = 0x40;
const int SCREEN_W = 1024;
const float ZONE_LABEL_MOST_SIZE = 24, BESIDE_LABEL_SIZE = 16, STRIP_LABEL_SIZE = 16;
// A label that must lie inside its zone gets as small as this where the zone is small.
const float INSIDE_LABEL_LEAST_SIZE = 10;
// Room round the letters of a label: at its sides, and between its lines.
const int LABEL_PAD = 4, LINE_GAP = 2;
const int BESIDE_GAP = 3; // between a zone and the label beside it
// A label beside its zone begins, on the side towards the zone, with an arrow pointing at the zone.
const int ARROW_ROOM = 16, ARROW_HALF = 5;
const int FRAME = 2;

// Chapter index 2 keeps the second exit of its first location shut until the chapter's second part,
// which the first collection's item begins, and nothing of it shows meanwhile: its label says when it
// opens, which stays true once it is open.
const int GATED_CHAPTER = 2, GATED_LOCATION = 0, GATED_EXIT = EXIT_ZONE_2;
const char* const GATED_NOTE = "(after collection 1)";

const std::vector<std::string> location_titles[] = {
    {"Hall", "Garden", "Cellar", "Attic"},
    {"Courtyard", "Gate", "Tower", "Chapel"},
    {"Gatehouse", "Great hall", "Library", "Laboratory", "Crypt"},
    {"Quay", "Wardrobe room", "Pump house", "Tower room", "Forge"},
    {"Orchard gate", "Clock room", "Glasshouse", "Cellar stair", "Chapel"},
    {"Study", "Cellar", "Gallery", "Workshop", "Chapel"},
    {"Ruined gate", "Workshop", "Observatory", "Tower top"},
    {"Boathouse", "Mill", "Chapel", "Crypt"},
};

Box Box_Of(const hgeRect& rect)
{
    return {int(std::lrintf(rect.x1)), int(std::lrintf(rect.y1)), int(std::lrintf(rect.x2 - rect.x1)),
            int(std::lrintf(rect.y2 - rect.y1))};
}

std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return lines;
}

float Widest_Line(const Text_Face& face, const std::vector<std::string>& lines, float size)
{
    float widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, face.Text_Width(std::u16string(line.begin(), line.end()), size));
    return widest;
}

// The size of box that holds the lines at that size, with its padding.
Box Label_Size(const Text_Face& face, const std::vector<std::string>& lines, float size)
{
    const int lines_height = int(std::ceil(size)) * int(lines.size()) + LINE_GAP * (int(lines.size()) - 1);
    return {0, 0, int(std::ceil(Widest_Line(face, lines, size))) + 2 * LABEL_PAD, lines_height + 2 * LABEL_PAD};
}

// The largest size up to the most at which the lines fit in the box; 0 when none does.
float Fitting_Size(const Text_Face& face, const std::vector<std::string>& lines, const Box& box, float most)
{
    for (float size = most; size >= EXIT_LABEL_LEAST_SIZE; size -= 1) {
        const Box needed = Label_Size(face, lines, size);
        if (needed.w <= box.w && needed.h <= box.h) return size;
    }
    return 0;
}

// On the screen, above the bottom panels and clear of the corner round the hint button.
bool On_Open_Screen(const Box& box)
{
    const bool in_corner = box.x < BOTTOM_PANEL_CORNER_RIGHT && box.y + box.h > BOTTOM_PANEL_CORNER_TOP;
    return box.x >= 0 && box.y >= 0 && box.x + box.w <= SCREEN_W && box.y + box.h <= BOTTOM_PANEL_TOP && !in_corner;
}

bool Same(const Box& a, const Box& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// On the open screen and meeting nothing to keep clear but the zone itself.
bool Clear_Place(const Box& place, const Box& zone, const std::vector<Box>& keep_clear)
{
    return On_Open_Screen(place) && std::none_of(keep_clear.begin(), keep_clear.end(), [&](const Box& kept) {
               return !Same(kept, zone) && Overlap(place, kept);
           });
}

// Right of the zone, left of it, below it, above it: the first place on the open screen that meets
// nothing to keep clear, else the first on the open screen.
Box Beside(const Box& zone, const Box& size, const std::vector<Box>& keep_clear)
{
    const int middle_y = zone.y + zone.h / 2 - size.h / 2, middle_x = zone.x + zone.w / 2 - size.w / 2;
    const Box places[] = {{zone.x + zone.w + BESIDE_GAP, middle_y, size.w, size.h},
                          {zone.x - BESIDE_GAP - size.w, middle_y, size.w, size.h},
                          {middle_x, zone.y + zone.h + BESIDE_GAP, size.w, size.h},
                          {middle_x, zone.y - BESIDE_GAP - size.h, size.w, size.h}};
    for (const Box& place : places)
        if (Clear_Place(place, zone, keep_clear)) return place;
    for (const Box& place : places)
        if (On_Open_Screen(place)) return place;
    return places[0];
}

void Blend_Box(Canvas* canvas, const Box& box, uint32_t colour)
{
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) canvas->Blend(x, y, colour, 255);
}

// The lines one under the other in the middle of the box, each centred.
void Write_Lines(const Text_Face& face, Canvas* canvas, const Box& box, const std::vector<std::string>& lines,
                 float size)
{
    const float lines_height = size * float(lines.size()) + LINE_GAP * float(lines.size() - 1);
    float top = float(box.y) + (float(box.h) - lines_height) / 2;
    for (const std::string& line : lines) {
        const std::u16string letters(line.begin(), line.end());
        const float x = float(box.x) + (float(box.w) - face.Text_Width(letters, size)) / 2;
        face.Draw(canvas, x, top, letters, size, WHITE, box);
        top += size + LINE_GAP;
    }
}

bool Left_Of(const Box& a, const Box& b)
{
    return a.x + a.w <= b.x;
}

// The room at the label's end towards the zone (its right end where it stands left of the zone, else its
// left end), where the arrow points at the zone.
Box Arrow_Room(const Sample_Sign& sign)
{
    const Box& label = sign.label_box;
    return {Left_Of(label, sign.zone) ? label.x + label.w - ARROW_ROOM : label.x, label.y, ARROW_ROOM, label.h};
}

// A label over the middle of its zone, whose click reaches the zone, needs no arrow.
bool Points_At_Zone(const Sample_Sign& sign)
{
    return sign.beside && !Overlap(sign.label_box, sign.zone);
}

Box Text_Box(const Sample_Sign& sign)
{
    if (!Points_At_Zone(sign)) return sign.label_box;
    const Box& label = sign.label_box;
    return {Left_Of(label, sign.zone) ? label.x : label.x + ARROW_ROOM, label.y, label.w - ARROW_ROOM, label.h};
}

void Draw_Arrow_To_Zone(Canvas* canvas, const Sample_Sign& sign, uint32_t colour)
{
    const Box room = Arrow_Room(sign);
    const float x = float(room.x) + float(room.w) / 2, y = float(room.y) + float(room.h) / 2;
    const float h = ARROW_HALF;
    const Box& label = sign.label_box;
    if (Left_Of(sign.zone, label))
        canvas->Fill_Triangle(x - h, y, x + h, y - h, x + h, y + h, colour);
    else if (Left_Of(label, sign.zone))
        canvas->Fill_Triangle(x + h, y, x - h, y - h, x - h, y + h, colour);
    else if (label.y >= sign.zone.y + sign.zone.h)
        canvas->Fill_Triangle(x, y - h, x - h, y + h, x + h, y + h, colour);
    else
        canvas->Fill_Triangle(x, y + h, x - h, y - h, x + h, y - h, colour);
}

// An exit's label too large for its zone lies across the zone's middle, where a click on it reaches the zone,
// when it meets nothing there; else it stands beside the zone.
Sample_Sign Place_Exit_Sign(const Text_Face& face, const Box& zone, const std::string& label,
                            const std::string& label_beside, std::vector<Box>& keep_clear)
{
    const Box size = Label_Size(face, Lines_Of(label_beside), BESIDE_LABEL_SIZE);
    const Box across = {zone.x + zone.w / 2 - size.w / 2, zone.y + zone.h / 2 - size.h / 2, size.w, size.h};
    if (Fitting_Size(face, Lines_Of(label), zone, ZONE_LABEL_MOST_SIZE) > 0 || !Clear_Place(across, zone, keep_clear))
        return Place_Sign(face, zone, label, label_beside, keep_clear);
    keep_clear.push_back(across);
    return {zone, label_beside, across, BESIDE_LABEL_SIZE, true};
}

} // namespace

Sample_Sign Sign_Inside(const Text_Face& face, const Box& zone, const std::string& label)
{
    for (float size = ZONE_LABEL_MOST_SIZE;; size -= 1) {
        const std::vector<std::string> lines =
            Wrapped_Words(label, [&](const std::string& line) { return Label_Size(face, {line}, size).w <= zone.w; });
        const Box needed = Label_Size(face, lines, size);
        if ((needed.w <= zone.w && needed.h <= zone.h) || size <= INSIDE_LABEL_LEAST_SIZE)
            return {zone, Joined_Lines(lines), zone, size};
    }
}

Sample_Sign Place_Sign(const Text_Face& face, const Box& zone, const std::string& label,
                       const std::string& label_beside, std::vector<Box>& keep_clear)
{
    const float inside = Fitting_Size(face, Lines_Of(label), zone, ZONE_LABEL_MOST_SIZE);
    if (inside > 0) return {zone, label, zone, inside};
    Box size = Label_Size(face, Lines_Of(label_beside), BESIDE_LABEL_SIZE);
    size.w += ARROW_ROOM;
    Sample_Sign sign = {zone, label_beside, Beside(zone, size, keep_clear), BESIDE_LABEL_SIZE, true};
    keep_clear.push_back(sign.label_box);
    return sign;
}

void Write_Sign_Label(const Text_Face& face, Canvas* canvas, const Sample_Sign& sign)
{
    Write_Lines(face, canvas, Text_Box(sign), Lines_Of(sign.label), sign.label_size);
}

void Ground_Box(Canvas* canvas, const Box& box)
{
    Blend_Box(canvas, box, LABEL_GROUND);
}

void Draw_Sign(const Text_Face& face, Canvas* canvas, const Sample_Sign& sign, uint32_t shade, uint32_t frame)
{
    Blend_Box(canvas, sign.zone, shade);
    canvas->Outline(sign.zone, FRAME, frame);
    if (sign.beside) {
        Ground_Box(canvas, sign.label_box);
        canvas->Outline(sign.label_box, FRAME, frame);
        if (Points_At_Zone(sign)) Draw_Arrow_To_Zone(canvas, sign, frame);
    }
    Write_Sign_Label(face, canvas, sign);
}

std::string Lower_Case(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Reached_In_Second_Part(int chapter_index, int location)
{
    return chapter_index == GATED_CHAPTER && Exit_Target(GATED_CHAPTER, GATED_LOCATION, GATED_EXIT) == location;
}

std::vector<std::string> Sample_Location_Titles(int chapter_index)
{
    const int chapters = int(sizeof location_titles / sizeof location_titles[0]);
    return chapter_index >= 0 && chapter_index < chapters ? location_titles[chapter_index] : std::vector<std::string>();
}

std::vector<Sample_Exit> Sample_Exits(const Text_Face& face, int chapter_index, int location,
                                      const std::vector<std::string>& titles, const std::vector<Box>& keep_clear)
{
    std::vector<Sample_Exit> exits;
    std::vector<Box> kept = keep_clear;
    for (int exit : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP})
        if (Exit_Target(chapter_index, location, exit) >= 0)
            kept.push_back(Box_Of(Exit_Click_Zone(chapter_index, location, exit)));
    for (int exit : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP}) {
        const int target = Exit_Target(chapter_index, location, exit);
        if (target < 0 || target >= int(titles.size())) continue;
        const Box zone = Box_Of(Exit_Click_Zone(chapter_index, location, exit));
        const std::string name = Lower_Case(titles[size_t(target)]);
        if (exit == EXIT_BACK_STRIP) {
            // In the strip's top rows, above the panels: the strip reaches down under them, so a click on the
            // task panel or on the bar's empty part leaves the location too.
            exits.push_back({zone,
                             "back to the " + name + ": click here, or the panels' empty parts below",
                             {zone.x, zone.y, zone.w, BOTTOM_PANEL_TOP - zone.y},
                             STRIP_LABEL_SIZE});
            continue;
        }
        const bool gated = chapter_index == GATED_CHAPTER && location == GATED_LOCATION && exit == GATED_EXIT;
        const std::string note = gated ? std::string("\n") + GATED_NOTE : "";
        exits.push_back(Place_Exit_Sign(face, zone, "to the\n" + name + note, "to the " + name + note, kept));
    }
    return exits;
}

void Draw_Exits(const Text_Face& face, Canvas* canvas, int chapter_index, int location,
                const std::vector<std::string>& titles, const std::vector<Box>& keep_clear)
{
    for (const Sample_Exit& exit : Sample_Exits(face, chapter_index, location, titles, keep_clear)) {
        const bool back_strip = exit.zone.y + exit.zone.h >= BOTTOM_PANEL_TOP;
        Draw_Sign(face, canvas, exit, With_Alpha(EXIT_COLOUR, back_strip ? STRIP_ALPHA : ZONE_ALPHA), EXIT_COLOUR);
    }
}
