#include "tools/sample_minimal_chapter.h"

#include <algorithm>

#include "game/chapter_files.h"
#include "locations/location.h"
#include "panels/quest_collections.h"
#include "tools/data_writers/sounds.h"
#include "tools/sample_exits.h"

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
// The location's title, as large as the room on its background lets it be.
const float TITLE_SIZES[] = {48, 36, 28};
// The scenery cut from a location's atlas and the things there that the player acts on.
const uint32_t SCENERY_ALPHA = 0x24, SCENERY_EDGE_ALPHA = 0x70, THING_ALPHA = 0xD0;
// Between the boxes of two marks whose zones meet, so that they show as two.
const int MARK_GAP = 6;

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
    canvas.Declare_Whole();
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

// An item's name as its small pictures show it: a name of two or more words on two lines, split at the
// space nearest its middle, so that its letters can be larger.
std::string Item_Label(const std::string& name)
{
    const size_t middle = name.size() / 2;
    size_t best = std::string::npos;
    for (size_t k = name.find(' '); k != std::string::npos; k = name.find(' ', k + 1))
        if (best == std::string::npos ||
            (k > middle ? k - middle : middle - k) < (best > middle ? best - middle : middle - best))
            best = k;
    std::string label = name;
    if (best != std::string::npos) label[best] = '\n';
    return label;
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

bool On_Screen(const Box& box)
{
    return Overlap(box, {0, 0, SCREEN_W, SCREEN_H});
}

Box Box_Of(const hgeRect& rect)
{
    return {int(rect.x1), int(rect.y1), int(rect.x2 - rect.x1), int(rect.y2 - rect.y1)};
}

int Area(const Box& box)
{
    return box.w > 0 && box.h > 0 ? box.w * box.h : 0;
}

// The largest part of the zone that keeps MARK_GAP clear of the box: left, right, above or below it; the
// whole zone when the two do not meet.
Box Clear_Of(const Box& zone, const Box& box)
{
    if (!Overlap(zone, box)) return zone;
    const int right = zone.x + zone.w, bottom = zone.y + zone.h;
    const int left_end = box.x - MARK_GAP, right_start = box.x + box.w + MARK_GAP;
    const int top_end = box.y - MARK_GAP, bottom_start = box.y + box.h + MARK_GAP;
    const Box parts[] = {{zone.x, zone.y, left_end - zone.x, zone.h},
                         {right_start, zone.y, right - right_start, zone.h},
                         {zone.x, zone.y, zone.w, top_end - zone.y},
                         {zone.x, bottom_start, zone.w, bottom - bottom_start}};
    Box largest = {};
    for (const Box& part : parts)
        if (Area(part) > Area(largest)) largest = part;
    return largest;
}

// The places the location marks for the player, each with its label and the zone where the program takes
// what it takes: its own, where each collection's assembled item is used in it, and where the reward of
// its click task is put.
std::vector<Region> Marked_Zones(const Minimal_Chapter& chapter, int l)
{
    std::vector<Region> zones = chapter.locations[size_t(l)].marks;
    for (int item = 0; item < 2; ++item) {
        int location = -1;
        hgeRect rect;
        if (!Assembled_Item_Use_Place(chapter.chapter_index, item, location, rect) || location != l) continue;
        const std::string collection = "collection " + std::to_string(item + 1);
        // An item without a picture is used by a click on its place, which then shows the chapter's
        // passage there: a second click takes it.
        const std::string label = Quest_Layout(chapter.chapter_index, item).has_item
                                      ? "Use\n" + collection + "'s\nitem here"
                                      : "When " + collection + "\nis done,\nclick here twice";
        zones.push_back({label, Box_Of(rect), LABEL_CENTRE});
    }
    hgeRect drop;
    if (Click_Task_Drop_Zone(chapter.chapter_index, l, drop))
        zones.push_back({"Put the reward\nof the search\nhere", Box_Of(drop), LABEL_CENTRE});
    return zones;
}

// The marked places as the background draws them. Each takes what it takes anywhere in its zone, so each
// is its own box inside its zone: the smallest zone whole, each larger one in the part of its zone that
// keeps clear of the boxes already laid.
std::vector<Region> Marks(const Minimal_Chapter& chapter, int l)
{
    std::vector<Region> zones = Marked_Zones(chapter, l);
    std::stable_sort(zones.begin(), zones.end(),
                     [](const Region& a, const Region& b) { return Area(a.box) < Area(b.box); });
    std::vector<Region> marks;
    for (Region mark : zones) {
        for (const Region& laid : marks) mark.box = Clear_Of(mark.box, laid.box);
        marks.push_back(mark);
    }
    return marks;
}

// Where the game draws the location's hotspots, the places of its objects and their items on the
// screen, and the zones of the places it marks.
std::vector<Box> Drawn_Places(const Minimal_Chapter& chapter, int l)
{
    const Minimal_Location& location = chapter.locations[size_t(l)];
    std::vector<Box> places;
    for (const Minimal_Hotspot& hotspot : location.hotspots) places.push_back(hotspot.zone);
    for (const Minimal_Object& object : location.objects)
        places.push_back({object.x - OBJECT_RADIUS, object.y - OBJECT_RADIUS, 2 * OBJECT_RADIUS, 2 * OBJECT_RADIUS});
    for (size_t k = 0; k < chapter.locations.size(); ++k)
        for (const Minimal_Object& object : chapter.locations[k].objects)
            for (const Minimal_Use& use : object.uses) {
                const Box picture = {use.x - ITEM_SIZE / 2, use.y - ITEM_SIZE / 2, ITEM_SIZE, ITEM_SIZE};
                if ((use.lies_in >= 0 ? use.lies_in : int(k)) == l && On_Screen(picture)) places.push_back(picture);
            }
    for (const Search_Thing& thing : location.search)
        places.push_back({thing.x - thing.cut.w / 2, thing.y - thing.cut.h / 2, thing.cut.w, thing.cut.h});
    for (const Region& zone : Marked_Zones(chapter, l)) places.push_back(zone.box);
    return places;
}

} // namespace

Location_Signs Minimal_Location_Signs(const Text_Face& face, const Minimal_Chapter& chapter, int l)
{
    const std::vector<Box> drawn = Drawn_Places(chapter, l);
    Location_Signs signs;
    signs.exits = Sample_Exits(face, chapter.chapter_index, l, Sample_Location_Titles(chapter.chapter_index), drawn);
    for (const Region& mark : Marks(chapter, l)) signs.marks.push_back(Sign_Inside(face, mark.box, mark.name));
    return signs;
}

namespace {

// The ring of item pictures an activated object shows round itself reaches this far from its centre.
const int RING_REACH = 112;
// Room round the title's letters, and the steps in which its place is sought.
const int TITLE_MARGIN = 10;
// The title keeps below the top rows, where the sky of a location with one shows.
const int TITLE_TOP_LIMIT = 60;

int Title_Width(const Text_Face& face, const std::string& title, float size)
{
    return int(face.Text_Width(std::u16string(title.begin(), title.end()), size)) + 2 * TITLE_MARGIN;
}

// At the largest of its sizes where it fits, the place nearest the middle of the screen, row by row
// from the middle outwards and in each row from the centre sideways, where it meets none of the places
// given, below the sky and above the panels; an empty box where it fits nowhere.
Location_Title Title_Box(const Text_Face& face, const std::string& title, int top_limit, const std::vector<Box>& places)
{
    for (const float size : TITLE_SIZES) {
        const int height = int(size) + 2 * TITLE_MARGIN, width = Title_Width(face, title, size);
        for (int offset = 0; offset < SCREEN_H; offset += TITLE_MARGIN)
            for (const int top : {SCREEN_H / 2 + offset, SCREEN_H / 2 - offset}) {
                if (top < top_limit || top + height > BOTTOM_PANEL_CORNER_TOP) continue;
                for (int shift = 0; shift <= (SCREEN_W - width) / 2; shift += TITLE_MARGIN)
                    for (const int left : {(SCREEN_W - width) / 2 - shift, (SCREEN_W - width) / 2 + shift}) {
                        const Box text = {left, top, width, height};
                        bool free = true;
                        for (const Box& place : places) free = free && !Overlap(text, place);
                        if (free) return {title, text, size};
                    }
            }
    }
    return {title, {}, TITLE_SIZES[0]};
}

} // namespace

Location_Title Minimal_Location_Title(const Text_Face& face, const Minimal_Chapter& chapter, int l)
{
    const Minimal_Location& location = chapter.locations[size_t(l)];
    const std::string title =
        "Location " + std::to_string(l + 1) + ": " + Sample_Location_Titles(chapter.chapter_index)[size_t(l)];
    std::vector<Box> places = Drawn_Places(chapter, l);
    for (const Minimal_Object& object : location.objects)
        places.push_back({object.x - RING_REACH, object.y - RING_REACH, 2 * RING_REACH, 2 * RING_REACH});
    const Location_Signs signs = Minimal_Location_Signs(face, chapter, l);
    for (const std::vector<Sample_Sign>* kind : {&signs.exits, &signs.marks})
        for (const Sample_Sign& sign : *kind) places.insert(places.end(), {sign.zone, sign.label_box});
    return Title_Box(face, title, std::max(TITLE_TOP_LIMIT, location.sky_band_height), places);
}

namespace {

// What a hotspot's picture says under its name until it is done: a hidden-object scene is searched, a
// plain hotspot (made available by the exploration, opening nothing) is done by a click, anything
// else is solved; and, for one that a click cannot take when the location explores, what has to come
// first: its object's completion, or its object's first opening; or that it stays shut.
std::string Hotspot_Unsolved_Words(const Minimal_Location& location, const Minimal_Hotspot& hotspot)
{
    if (hotspot.next_exploration) return "(click it)";
    const std::string how = hotspot.hidden_object ? "(search it)" : "(unsolved)";
    for (const Minimal_Object& object : location.objects)
        if (object.arms_hotspot == hotspot.index) return how + "\n(after the " + Lower_Case(object.name) + ")";
    // Nothing offers a hotspot that only stands at its index so that the one after it can be there.
    if (hotspot.not_armed_by_object || hotspot.owner_object >= int(location.objects.size())) return "(stays shut)";
    return how + "\n(" + Lower_Case(location.objects[size_t(hotspot.owner_object)].name) + " first)";
}

} // namespace

std::string Minimal_Object_Label(const Minimal_Chapter& chapter, int l, int o)
{
    // Object 1 of a location is armed once the location explores in the chapter's second part, which the first
    // collection's item begins; where the player arrives only then, with the others.
    const bool second_part = o == 1 && !Reached_In_Second_Part(chapter.chapter_index, l);
    return chapter.locations[size_t(l)].objects[size_t(o)].name + (second_part ? "\n(after collection 1)" : "");
}

std::string Minimal_Item_Label(const Minimal_Chapter& chapter, int l, int o, int u)
{
    const Minimal_Object& object = chapter.locations[size_t(l)].objects[size_t(o)];
    const Minimal_Use& use = object.uses[size_t(u)];
    std::string first = Lower_Case(object.name);
    if (use.lies_in >= 0 && use.lies_in != l)
        first = Lower_Case(Sample_Location_Titles(chapter.chapter_index)[size_t(l)]) + "'s " + first;
    return Item_Label(use.name) + "\n" + Item_Label("(" + first + " first)");
}

std::string Minimal_Hotspot_Label(const Minimal_Chapter& chapter, int l, int index)
{
    const Minimal_Location& location = chapter.locations[size_t(l)];
    for (const Minimal_Hotspot& hotspot : location.hotspots)
        if (hotspot.index == index) return hotspot.name + "\n" + Hotspot_Unsolved_Words(location, hotspot);
    return "";
}

namespace {

void Write_Background(Sample_Folder& folder, const std::string& file, const Minimal_Chapter& chapter, int l)
{
    const Text_Face& face = folder.Face();
    const Minimal_Location& location = chapter.locations[size_t(l)];
    Canvas canvas(SCREEN_W, SCREEN_H, location.colour);
    canvas.Declare_Whole();
    canvas.Outline({0, 0, SCREEN_W, SCREEN_H}, 4, 0xFF202020);
    const Location_Title title = Minimal_Location_Title(face, chapter, l);
    if (title.box.w > 0) Draw_Label(face, &canvas, title.box, title.text, title.size, 0xFFFFFFFF);
    if (Ends_With(file, ".png") && location.sky_band_height > 0)
        canvas.Fill({0, 0, SCREEN_W, location.sky_band_height}, 0x00000000);
    // Where each object takes its items, its name on a dark ground that reads over the sky too; the
    // places the location marks and its exits; the game draws each hotspot's picture where it takes its
    // click.
    for (size_t o = 0; o < location.objects.size(); ++o) {
        const Minimal_Object& object = location.objects[o];
        Ground_Box(&canvas, {object.x - OBJECT_RADIUS, object.y - OBJECT_RADIUS, 2 * OBJECT_RADIUS, OBJECT_NAME_ROWS});
        Draw_Object_Place(face, &canvas, Minimal_Object_Label(chapter, l, int(o)), object.x, object.y, OBJECT_RADIUS);
    }
    const Location_Signs signs = Minimal_Location_Signs(face, chapter, l);
    for (const Sample_Sign& mark : signs.marks)
        Draw_Sign(face, &canvas, mark, With_Alpha(MARK_SHADE, MARK_ALPHA), MARK_COLOUR);
    Draw_Exits(face, &canvas, chapter.chapter_index, l, Sample_Location_Titles(chapter.chapter_index),
               Drawn_Places(chapter, l));
    Write_Picture(folder, file, canvas);
}

// A light that moves along the bottom of a done object's animation from frame to frame, under its words.
const int DONE_LIGHT_ROWS = 6, DONE_LIGHT_MARGIN = 6;

void Write_Atlas(Sample_Folder& folder, const std::string& file, const Minimal_Chapter& chapter, int l)
{
    const Minimal_Location& location = chapter.locations[size_t(l)];
    Canvas canvas(location.atlas_width > 0 ? location.atlas_width : MINIMAL_ATLAS_SIZE, Atlas_Height(location));
    // The scenery is faint, with a thin edge and its name small in a corner, so that what lies under
    // it on the screen can still be read; what the player acts on stands out. The frames of one
    // animation are alike.
    int cut = -1;
    for (size_t i = 0; i < location.atlas_art.size(); ++i) {
        const Region& scenery = location.atlas_art[i];
        if (i == 0 || scenery.name != location.atlas_art[i - 1].name) ++cut;
        const uint32_t colour = Palette(cut) & 0x00FFFFFF;
        canvas.Declare_Picture(scenery.box);
        canvas.Fill(scenery.box, colour | SCENERY_ALPHA << 24);
        canvas.Outline(scenery.box, 1, colour | SCENERY_EDGE_ALPHA << 24);
        if (scenery.label != LABEL_NONE)
            Draw_Label(folder.Face(), &canvas,
                       {scenery.box.x + 3, scenery.box.y + 2, std::min(scenery.box.w / 2, 130), 16}, scenery.name, 12,
                       0xA0FFFFFF);
    }
    for (size_t i = 0; i < location.atlas_things.size(); ++i)
        Draw_Region(folder.Face(), &canvas, location.atlas_things[i], Palette(int(i)), THING_ALPHA);
    // The things of the click task numbered in their order, as the task's panel counts them.
    for (size_t k = 0; k < location.search.size(); ++k)
        Draw_Region(folder.Face(), &canvas, {std::to_string(k + 1), location.search[k].cut, LABEL_CENTRE},
                    Palette(int(k)), THING_ALPHA);
    if (location.search_reward.w > 0)
        Draw_Region(folder.Face(), &canvas, {"reward", location.search_reward, LABEL_CENTRE}, Palette(5), THING_ALPHA);
    for (size_t h = 0; h < location.hotspots.size(); ++h)
        Draw_Hotspot_Pictures(folder.Face(), &canvas, location.hotspots[h].name, Hotspot_Picture(location, h),
                              Hotspot_Unsolved_Words(location, location.hotspots[h]));
    for (size_t o = 0; o < location.objects.size(); ++o) {
        const Minimal_Object& object = location.objects[o];
        for (int n = 0; n < OBJECT_FRAMES; ++n) {
            const Box frame = Object_Frame(int(o), n);
            const int light_top = frame.y + frame.h - DONE_LIGHT_MARGIN - DONE_LIGHT_ROWS;
            const int step = (frame.w - 2 * DONE_LIGHT_MARGIN) / OBJECT_FRAMES;
            // Opaque, so that the place's own label under it does not show through its words.
            Draw_Region(folder.Face(), &canvas, {"", frame, LABEL_NONE}, Palette(int(o)), 0xFF);
            Draw_Label(folder.Face(), &canvas, {frame.x, frame.y, frame.w, light_top - frame.y},
                       object.name + "\n(done)", 48, 0xFFFFFFFF);
            canvas.Fill({frame.x + DONE_LIGHT_MARGIN + n * step, light_top, step, DONE_LIGHT_ROWS}, 0x70FFFFFF);
        }
        for (size_t u = 0; u < object.uses.size(); ++u)
            Draw_Region(folder.Face(), &canvas,
                        {Minimal_Item_Label(chapter, l, int(o), int(u)), Item_Picture(location, o, u), LABEL_CENTRE},
                        Palette(3 + int(u)), 0xE0);
    }
    folder.Write_Png(file, canvas);
}

void Write_Icon_Atlas(Sample_Folder& folder, const std::string& file, const Minimal_Object& object)
{
    const int rows = std::max(MIN_ICON_ROWS, int(object.uses.size()));
    Canvas canvas(2 * ICON_SIZE, rows * ICON_SIZE);
    for (int u = 0; u < rows; ++u) {
        const std::string name = u < int(object.uses.size()) ? Item_Label(object.uses[size_t(u)].name) : "item";
        // The picture of the item still missing, at its place by the object and, for an item still lying in
        // the location, faint in the bar.
        Draw_Region(folder.Face(), &canvas,
                    {name + "\n(needed)", {0, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE}, 0xFF404040, 0x80);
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
                Write_Background(folder, file, chapter, int(l));
                written = true;
            } else if (file == prefix + "img.png") {
                Write_Atlas(folder, file, chapter, int(l));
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

Minimal_Chapter Sample_Minimal_Chapter(int chapter_index)
{
    Minimal_Chapter (*const chapters[])() = {
        Sample_Minimal_Chapter_2, Sample_Minimal_Chapter_3, Sample_Minimal_Chapter_4, Sample_Minimal_Chapter_5,
        Sample_Minimal_Chapter_6, Sample_Minimal_Chapter_7, Sample_Minimal_Chapter_8};
    const int first = 1, count = int(sizeof chapters / sizeof chapters[0]);
    if (chapter_index < first || chapter_index >= first + count) return {chapter_index, {}, {}};
    return chapters[chapter_index - first]();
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

Minimal_Use Lying_In(int location, const std::string& name, int x, int y)
{
    return {name, x, y, -1, location};
}

std::vector<Region> Passage_Frames(int atlas_width, const Box& first, int frames, const Box& panel, bool first_clear)
{
    std::vector<Region> regions;
    const std::vector<Box> boxes = Animation_Frames(atlas_width, first.x, first.y, first.w, first.h, frames);
    for (size_t n = first_clear ? 1 : 0; n < boxes.size(); ++n)
        regions.push_back({"Passage:\nclick it\nto go on", Part_Of_Frame(boxes[n], panel), LABEL_CENTRE});
    return regions;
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

Task_Line_Texts Chapter_Line()
{
    return {"Collection 1: pieces placed", "Collection 2: pieces placed"};
}

Task_Line_Texts Location_Line(const std::string& title, const std::string& first_part_job,
                              const std::string& second_part_job)
{
    return {title + ": " + second_part_job, title + ": " + first_part_job};
}

std::string Minimal_Chapter_Task_Texts(int chapter_index, const std::vector<Task_Line_Texts>& lines)
{
    std::string texts = "[task_s0" + Digit(chapter_index) + "]\n";
    for (size_t line = 0; line < lines.size(); ++line)
        texts += "<" + Digit(int(line)) + "0>" + lines[line].first + "\n<" + Digit(int(line)) + "1>" +
                 lines[line].second + "\n";
    return texts;
}

std::string Sub_Scene_Title_Texts(const std::vector<Sub_Scene_Title>& titles)
{
    std::string texts = "[titlemi]\n";
    for (const Sub_Scene_Title& title : titles) texts += "<" + Two_Digits(title.number) + ">" + title.title + "\n";
    return texts;
}

std::vector<int> Sub_Scene_Numbers(const std::vector<Sub_Scene_Title>& titles)
{
    std::vector<int> numbers;
    for (const Sub_Scene_Title& title : titles) numbers.push_back(title.number);
    return numbers;
}
