#include "tools/sample_minimal_chapter.h"

#include <algorithm>

#include "game/chapter_files.h"
#include "tools/data_writers/sounds.h"

namespace {

const double MUSIC_SECONDS = 4.0;
const int SCREEN_W = 1024, SCREEN_H = 768;

// Objects: a zone of this half-size about the centre; two animation frames side by side per object,
// then a row of the items' pictures, in the atlas below the fixed cuts; the icon atlases hold a row of
// two cells per item, the missing item and the item.
const int OBJECT_RADIUS = 60;
const int OBJECT_FRAME = 128, OBJECT_FRAMES = 2, OBJECT_FRAME_RATE = 8;
const int ITEM_SIZE = 64;
const int ICON_SIZE = 64, MIN_ICON_ROWS = 4;
const float TITLE_SIZE = 48;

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

int Hotspot_Art_Bottom(const Minimal_Location& location)
{
    return location.hotspot_art_bottom > 0 ? location.hotspot_art_bottom : MINIMAL_ATLAS_SIZE;
}

// The atlas place of hotspot h's solved picture: side by side along the bottom edge.
Box Hotspot_Picture(const Minimal_Location& location, size_t h)
{
    int x = 0;
    for (size_t i = 0; i < h; ++i) x += location.hotspots[i].zone.w;
    const Box& zone = location.hotspots[h].zone;
    return {x, Hotspot_Art_Bottom(location) - 2 * zone.h, zone.w, zone.h};
}

Box Object_Frame(int object, int frame)
{
    return {OBJECT_FRAME * (OBJECT_FRAMES * object + frame), MINIMAL_OBJECT_ART_Y, OBJECT_FRAME, OBJECT_FRAME};
}

// The pictures of the location's items lie side by side, object after object.
Box Item_Picture(const Minimal_Location& location, size_t object, size_t use)
{
    int k = int(use);
    for (size_t o = 0; o < object; ++o) k += int(location.objects[o].uses.size());
    return {ITEM_SIZE * k, MINIMAL_OBJECT_ART_Y + OBJECT_FRAME, ITEM_SIZE, ITEM_SIZE};
}

int Atlas_Height(const Minimal_Location& location)
{
    return std::max(Hotspot_Art_Bottom(location),
                    location.objects.empty() ? MINIMAL_ATLAS_SIZE : MINIMAL_OBJECT_ART_Y + OBJECT_FRAME + ITEM_SIZE);
}

// "textures/C_L_icons_O.png" of object O, counted from 1.
std::string Icon_Atlas_File(int chapter, int location, int object)
{
    return Location_Prefix(chapter, location) + "icons_" + std::to_string(object + 1) + ".png";
}

std::string Object_Tags(const Minimal_Location& location)
{
    std::string line = "<kms>" + Digit(int(location.objects.size()));
    for (size_t o = 0; o < location.objects.size(); ++o) {
        const Minimal_Object& object = location.objects[o];
        const std::string n = Digit(int(o));
        const Box frame = Object_Frame(int(o), 0);
        line += Tag("xm" + n, object.x) + Tag("ym" + n, object.y) + Tag("xam" + n, object.x) +
                Tag("yam" + n, object.y) + Tag("rm" + n, OBJECT_RADIUS) + Tag("kkm" + n, OBJECT_FRAMES) +
                Tag("skm" + n, OBJECT_FRAME_RATE) + Tag("xkm" + n, frame.x) + Tag("ykm" + n, frame.y) +
                Tag("wkm" + n, frame.w) + Tag("hkm" + n, frame.h) + Tag("pkm" + n, 2) + Tag("lkm" + n, 4) +
                Tag("oom" + n, object.arms_hotspot >= 0) + Tag("iom" + n, std::max(object.arms_hotspot, 0)) +
                Tag("ksm" + n, int(object.uses.size()));
        for (size_t u = 0; u < object.uses.size(); ++u) {
            const Minimal_Use& use = object.uses[u];
            const std::string k = Digit(int(u)) + "_" + n;
            const Box picture = Item_Picture(location, o, u);
            line += Tag("xns" + k, use.x) + Tag("yns" + k, use.y) + Tag("xts" + k, picture.x) +
                    Tag("yts" + k, picture.y) + Tag("wts" + k, picture.w) + Tag("hts" + k, picture.h) +
                    Tag("ins" + k, use.bound_hotspot >= 0);
            if (use.bound_hotspot >= 0) line += Tag("ios" + k, use.bound_hotspot);
            line +=
                Tag("xrs" + k, use.x) + Tag("yrs" + k, use.y) + Tag("wrs" + k, ITEM_SIZE) + Tag("hrs" + k, ITEM_SIZE);
        }
    }
    return line;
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
    std::string line = "<sc>" + location.script;
    if (!location.objects.empty()) line += Object_Tags(location);
    line += Tag("kob", Hotspot_Count(location));
    for (size_t h = 0; h < location.hotspots.size(); ++h) {
        const Minimal_Hotspot& hotspot = location.hotspots[h];
        const std::string n(1, char('0' + hotspot.index));
        const Box picture = Hotspot_Picture(location, h);
        line += Tag("xnob" + n, hotspot.zone.x + hotspot.zone.w / 2) +
                Tag("ynob" + n, hotspot.zone.y + hotspot.zone.h / 2) + Tag("wnob" + n, hotspot.zone.w) +
                Tag("hnob" + n, hotspot.zone.h) + Tag("xtob" + n, picture.x) + Tag("ytob" + n, picture.y) +
                Tag("i0ob" + n, hotspot.owner_object) + Tag("i1ob" + n, hotspot.given_use) +
                Tag("nsob" + n, hotspot.not_armed_by_object) + Tag("zmob" + n, hotspot.hidden_object) +
                Tag("aqob" + n, hotspot.next_exploration);
    }
    return line + "<end>\n";
}

bool Overlap(const Box& a, const Box& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where the game draws the location's hotspots, the places of its objects and their items.
std::vector<Box> Drawn_Places(const Minimal_Location& location)
{
    std::vector<Box> places;
    for (const Minimal_Hotspot& hotspot : location.hotspots) places.push_back(hotspot.zone);
    for (const Minimal_Object& object : location.objects) {
        places.push_back({object.x - OBJECT_RADIUS, object.y - OBJECT_RADIUS, 2 * OBJECT_RADIUS, 2 * OBJECT_RADIUS});
        for (const Minimal_Use& use : object.uses)
            places.push_back({use.x - ITEM_SIZE / 2, use.y - ITEM_SIZE / 2, ITEM_SIZE, ITEM_SIZE});
    }
    return places;
}

// The band of the location's title: the one nearest the middle of the screen where the title meets none
// of the drawn places, below the file's name and the sky and above the panels.
Box Title_Band(const Text_Face& face, const std::string& title, const Minimal_Location& location)
{
    const int height = 60, margin = 10, top_limit = std::max(60, location.sky_band_height);
    const int width = int(face.Text_Width(std::u16string(title.begin(), title.end()), TITLE_SIZE)) + 2 * margin;
    const std::vector<Box> places = Drawn_Places(location);
    for (int offset = 0; offset < SCREEN_H; offset += margin)
        for (const int top : {SCREEN_H / 2 + offset, SCREEN_H / 2 - offset}) {
            if (top < top_limit || top + height > BOTTOM_PANEL_CORNER_TOP) continue;
            const Box text = {(SCREEN_W - width) / 2, top, width, height};
            bool free = true;
            for (const Box& place : places) free = free && !Overlap(text, place);
            if (free) return {0, top, SCREEN_W, height};
        }
    return {0, SCREEN_H / 2, SCREEN_W, height};
}

void Write_Background(Sample_Folder& folder, const std::string& file, const Minimal_Location& location, int l)
{
    Canvas canvas = Plain_Picture(folder.Face(), {SCREEN_W, SCREEN_H}, location.colour, file);
    const std::string title = "Location " + std::to_string(l + 1) + ": " + location.title;
    Draw_Label(folder.Face(), &canvas, Title_Band(folder.Face(), title, location), title, TITLE_SIZE, 0xFFFFFFFF);
    if (Ends_With(file, ".png") && location.sky_band_height > 0)
        canvas.Fill({0, 0, SCREEN_W, location.sky_band_height}, 0x00000000);
    // Where each object takes its items, over the sky too; the game draws each hotspot's picture where
    // it takes its click.
    for (const Minimal_Object& object : location.objects)
        Draw_Object_Place(folder.Face(), &canvas, object.name, object.x, object.y, OBJECT_RADIUS);
    Write_Picture(folder, file, canvas);
}

void Write_Atlas(Sample_Folder& folder, const std::string& file, const Minimal_Location& location)
{
    Canvas canvas(location.atlas_width > 0 ? location.atlas_width : MINIMAL_ATLAS_SIZE, Atlas_Height(location));
    for (size_t i = 0; i < location.atlas_art.size(); ++i)
        Draw_Region(folder.Face(), &canvas, location.atlas_art[i], Palette(int(i)), 0xD0);
    for (size_t h = 0; h < location.hotspots.size(); ++h)
        Draw_Hotspot_Pictures(folder.Face(), &canvas, location.hotspots[h].name, Hotspot_Picture(location, h));
    for (size_t o = 0; o < location.objects.size(); ++o) {
        const Minimal_Object& object = location.objects[o];
        for (int n = 0; n < OBJECT_FRAMES; ++n)
            Draw_Region(folder.Face(), &canvas,
                        {object.name + "\n(done) " + std::to_string(n + 1), Object_Frame(int(o), n), LABEL_CENTRE},
                        Palette(int(o)), 0xC0);
        for (size_t u = 0; u < object.uses.size(); ++u)
            Draw_Region(folder.Face(), &canvas, {object.uses[u].name, Item_Picture(location, o, u), LABEL_CENTRE},
                        Palette(3 + int(u)), 0xE0);
    }
    folder.Write_Png(file, canvas);
}

void Write_Icon_Atlas(Sample_Folder& folder, const std::string& file, const Minimal_Object& object)
{
    const int rows = std::max(MIN_ICON_ROWS, int(object.uses.size()));
    Canvas canvas(2 * ICON_SIZE, rows * ICON_SIZE);
    for (int u = 0; u < rows; ++u) {
        const std::string name = u < int(object.uses.size()) ? object.uses[size_t(u)].name : "item";
        Draw_Region(folder.Face(), &canvas, {name, {0, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE}, 0xFF404040,
                    0x80);
        Draw_Region(folder.Face(), &canvas, {name, {ICON_SIZE, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE},
                    Palette(3 + u), 0xFF);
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
            const std::vector<Minimal_Object>& objects = chapter.locations[l].objects;
            for (size_t o = 0; o < objects.size() && !written; ++o)
                if (file == Icon_Atlas_File(c, int(l), int(o))) {
                    Write_Icon_Atlas(folder, file, objects[o]);
                    written = true;
                }
        }
        if (written) continue;
        const Size size = Picture_Size(file);
        Write_Picture(folder, file, Plain_Picture(folder.Face(), size, Palette(int(i)), file));
    }
    folder.Write_Bytes(Chapter_Music_File(c), Ogg_Vorbis_Bytes(MUSIC_SECONDS));
}

Minimal_Hotspot Plain_Hotspot(int index, const std::string& name, Box zone)
{
    return {index, name, zone, true, false, true};
}

Minimal_Hotspot Opened_By(int object, int index, const std::string& name, Box zone, bool hidden_object, int given_use)
{
    return {index, name, zone, false, hidden_object, false, object, given_use};
}

Minimal_Hotspot Hidden_Object_Round(int object, int index, const std::string& name, Box zone, int given_use)
{
    return Opened_By(object, index, name, zone, true, given_use);
}

Minimal_Hotspot Done_Object_Opens(int index, const std::string& name, Box zone)
{
    return {index, name, zone, false, false, true};
}

Minimal_Use Reward_Of_Round(const std::string& name, int hotspot)
{
    const int off_screen = 2000;
    return {name, off_screen, off_screen, hotspot};
}

std::string Minimal_Chapter_Name_Texts(const Minimal_Chapter& chapter)
{
    std::string objects = "[ma]\n", uses = "[su]\n", hotspots = "[ob]\n";
    for (size_t l = 0; l < chapter.locations.size(); ++l) {
        const Minimal_Location& location = chapter.locations[l];
        const std::string place = Digit(chapter.chapter_index) + Digit(int(l));
        for (size_t o = 0; o < location.objects.size(); ++o) {
            const Minimal_Object& object = location.objects[o];
            objects += "<m" + place + Digit(int(o)) + ">" + object.name + "\n";
            for (size_t u = 0; u < object.uses.size(); ++u)
                uses += "<" + place + Digit(int(o)) + Digit(int(u)) + ">" + object.uses[u].name + "\n";
        }
        for (const Minimal_Hotspot& hotspot : location.hotspots)
            hotspots += "<" + place + "0" + Digit(hotspot.index) + ">" + hotspot.name + "\n";
    }
    return objects + uses + hotspots;
}

std::string Minimal_Chapter_Task_Texts(int chapter_index, int line_count)
{
    std::string texts = "[task_s0" + Digit(chapter_index) + "]\n";
    for (int line = 0; line < line_count; ++line)
        for (int text = 0; text < 2; ++text)
            texts += "<" + Digit(line) + Digit(text) + ">Chapter " + std::to_string(chapter_index + 1) + ", task " +
                     std::to_string(line + 1) + (text ? " (again)" : "") + "\n";
    return texts;
}
