#include "tools/sample_minimal_chapter.h"

#include <algorithm>

#include "game/chapter_files.h"
#include "tests/fixtures/sounds.h"

namespace {

const double MUSIC_SECONDS = 4.0;
const int SCREEN_W = 1024, SCREEN_H = 768;

struct Size
{
    int width, height;
};

bool Ends_With(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Large enough for every cut the program takes from a picture of that kind.
Size Picture_Size(const std::string& file)
{
    if (Ends_With(file, "fon.jpg") || Ends_With(file, "fon.png")) return {SCREEN_W, SCREEN_H};
    if (Ends_With(file, "sky.jpg")) return {1024, 512};
    if (Ends_With(file, "tuman.png")) return {1024, 130};
    if (file.find("clouds") != std::string::npos) return {512, 576};
    if (file.find("icons_") != std::string::npos) return {128, 256};
    return {1024, 1024};
}

// A flat picture with its frame and its name: cheap to write and to load.
Canvas Plain_Picture(const Text_Face& face, Size size, uint32_t colour, const std::string& file)
{
    Canvas canvas(size.width, size.height, colour);
    canvas.Outline({0, 0, size.width, size.height}, 4, 0xFF202020);
    face.Draw_Centred(&canvas, {0, 0, size.width, std::min(size.height, 60)}, file + " (placeholder)", 28, 0xFFE0E0E0);
    return canvas;
}

void Write_Picture(Sample_Folder& folder, const std::string& file, const Canvas& canvas)
{
    if (Ends_With(file, ".jpg"))
        folder.Write_Jpeg(file, canvas);
    else
        folder.Write_Png(file, canvas);
}

// "textures/C_L_" of the location, the digits counted from 1.
std::string Location_Prefix(int chapter, int location)
{
    return "textures/" + std::to_string(chapter + 1) + "_" + std::to_string(location + 1) + "_";
}

std::string Tag(const std::string& tag, int value)
{
    return "<" + tag + ">" + std::to_string(value);
}

// The atlas place of hotspot h's solved picture: side by side along the bottom edge.
Box Hotspot_Picture(const Minimal_Location& location, size_t h)
{
    int x = 0;
    for (size_t i = 0; i < h; ++i) x += location.hotspots[i].zone.w;
    const Box& zone = location.hotspots[h].zone;
    return {x, MINIMAL_ATLAS_SIZE - 2 * zone.h, zone.w, zone.h};
}

// Indexes the location does not list stay empty records.
int Hotspot_Count(const Minimal_Location& location)
{
    int count = 0;
    for (const Minimal_Hotspot& hotspot : location.hotspots) count = std::max(count, hotspot.index + 1);
    return count;
}

std::string Data_Line(const Minimal_Location& location)
{
    std::string line = "<sc>" + location.script + Tag("kob", Hotspot_Count(location));
    for (size_t h = 0; h < location.hotspots.size(); ++h) {
        const Minimal_Hotspot& hotspot = location.hotspots[h];
        const std::string n(1, char('0' + hotspot.index));
        const Box picture = Hotspot_Picture(location, h);
        line += Tag("xnob" + n, hotspot.zone.x + hotspot.zone.w / 2) +
                Tag("ynob" + n, hotspot.zone.y + hotspot.zone.h / 2) + Tag("wnob" + n, hotspot.zone.w) +
                Tag("hnob" + n, hotspot.zone.h) + Tag("xtob" + n, picture.x) + Tag("ytob" + n, picture.y) +
                Tag("i0ob" + n, 0) + Tag("i1ob" + n, 0) + Tag("nsob" + n, hotspot.not_armed_by_object) +
                Tag("zmob" + n, hotspot.hidden_object) + Tag("aqob" + n, hotspot.next_exploration);
    }
    return line + "<end>\n";
}

void Write_Background(Sample_Folder& folder, const std::string& file, const Minimal_Location& location, int l)
{
    Canvas canvas = Plain_Picture(folder.Face(), {SCREEN_W, SCREEN_H}, location.colour, file);
    Draw_Label(folder.Face(), &canvas, {0, SCREEN_H / 2, SCREEN_W, 60},
               "Location " + std::to_string(l + 1) + ": " + location.title, 48, 0xFFFFFFFF);
    // Where each hotspot takes its click, with its index.
    for (const Minimal_Hotspot& hotspot : location.hotspots) {
        canvas.Outline(hotspot.zone, 3, 0xFFE8D8A0);
        Draw_Label(folder.Face(), &canvas, hotspot.zone, std::to_string(hotspot.index), 24, 0xFFE8D8A0);
    }
    if (Ends_With(file, ".png") && location.sky_band_height > 0)
        canvas.Fill({0, 0, SCREEN_W, location.sky_band_height}, 0x00000000);
    Write_Picture(folder, file, canvas);
}

void Write_Atlas(Sample_Folder& folder, const std::string& file, const Minimal_Location& location)
{
    Canvas canvas(MINIMAL_ATLAS_SIZE, MINIMAL_ATLAS_SIZE);
    for (size_t i = 0; i < location.atlas_art.size(); ++i)
        Draw_Region(folder.Face(), &canvas, location.atlas_art[i], Palette(int(i)), 0xD0);
    for (size_t h = 0; h < location.hotspots.size(); ++h) {
        Box solved = Hotspot_Picture(location, h);
        const std::string& name = location.hotspots[h].name;
        Draw_Region(folder.Face(), &canvas, {name, solved, LABEL_CENTRE}, Palette(6), 0xC0);
        solved.y += solved.h;
        Draw_Region(folder.Face(), &canvas, {name + "\n(solved)", solved, LABEL_CENTRE}, Palette(7), 0xC0);
    }
    folder.Write_Png(file, canvas);
}

} // namespace

void Write_Minimal_Chapter(Sample_Folder& folder, const Minimal_Chapter& chapter)
{
    const int c = chapter.chapter_index;
    for (size_t l = 0; l < chapter.locations.size(); ++l)
        folder.Write_Bytes("data/data_s" + std::to_string(c) + "l" + std::to_string(l) + ".txt",
                           Data_Line(chapter.locations[l]));
    const std::vector<std::string> files = Chapter_Texture_Files(c);
    for (size_t i = 0; i < files.size() && folder.Ok(); ++i) {
        const std::string& file = files[i];
        if (std::find(chapter.own_pictures.begin(), chapter.own_pictures.end(), file) != chapter.own_pictures.end())
            continue;
        bool written = false;
        for (size_t l = 0; l < chapter.locations.size() && !written; ++l) {
            const std::string prefix = Location_Prefix(c, int(l));
            if (file.compare(0, prefix.size() + 4, prefix + "rnd.") == 0) {
                Write_Background(folder, file, chapter.locations[l], int(l));
                written = true;
            } else if (file == prefix + "img.png") {
                Write_Atlas(folder, file, chapter.locations[l]);
                written = true;
            }
        }
        if (written) continue;
        const Size size = Picture_Size(file);
        Write_Picture(folder, file, Plain_Picture(folder.Face(), size, Palette(int(i)), file));
    }
    folder.Write_Bytes(Chapter_Music_File(c), Ogg_Vorbis_Bytes(MUSIC_SECONDS));
}
