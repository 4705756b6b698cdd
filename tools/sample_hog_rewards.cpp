// The rewards of chapter 1's hidden-object scenes in the sample data set. Each round of a scene hands
// out a use of one of its location's objects: in the garden (location index 1) use 1 of object 0 and
// use 5 of object 1, in the cellar (index 2) use 4 of each of its two objects. The chapter-1 part has
// written the locations' data lines, names and icon atlases; this part gives the two locations the
// objects and uses they lack, binds the uses that only the scenes reveal to their rounds' hotspots, names
// them, and draws the two locations' icon atlases again with a row for every use.
//
// The uses found beside a reward lie in the location from the start but can be taken only once their
// round is over; the rewards themselves do not lie there (their pictures are off the screen). The
// pictures of the added uses are cut where the location's first item is drawn in its atlas.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/sample_folder.h"

namespace {

const int ICON_SIZE = 64, MIN_ICON_ROWS = 4;
const int OFF_SCREEN = 2000; // the data files hold no negative numbers
const int OBJECT_RADIUS = 60;

// A use the scenes hand out or reveal, and the hotspot whose round does it; a use the location has
// already keeps its name.
struct Revealed_Use
{
    int object, use;
    int hotspot;
    const char* name;
    int x, y; // where a use that lies in the location lies; a reward does not lie there
};

// An object the location lacks, with where it stands.
struct Added_Object
{
    int object;
    const char* name;
    int x, y;
};

struct Reward_Location
{
    int location;
    std::vector<Added_Object> objects;
    std::vector<Revealed_Use> uses;
};

// Round 1 of the garden is played from hotspot 1, round 2 from hotspot 2; the cellar's from 2 and 3. The
// uses before a reward are found in the same round.
const Reward_Location reward_locations[] = {
    {1,
     {},
     {{0, 1, 1, nullptr, OFF_SCREEN, OFF_SCREEN},
      {1, 1, 2, "Garden find 1", 160, 150},
      {1, 2, 2, "Garden find 2", 300, 160},
      {1, 3, 2, "Garden find 3", 620, 200},
      {1, 4, 2, "Garden find 4", 900, 160},
      {1, 5, 2, "Garden reward", OFF_SCREEN, OFF_SCREEN}}},
    {2,
     {{1, "Rack", 860, 470}},
     {{0, 2, 2, "Cellar find 1", 120, 140},
      {0, 3, 2, "Cellar find 2", 300, 140},
      {0, 4, 2, "Cellar reward 1", OFF_SCREEN, OFF_SCREEN},
      {1, 0, 3, "Cellar find 3", 480, 140},
      {1, 1, 3, "Cellar find 4", 660, 140},
      {1, 2, 3, "Cellar find 5", 840, 140},
      {1, 3, 3, "Cellar find 6", 960, 600},
      {1, 4, 3, "Cellar reward 2", OFF_SCREEN, OFF_SCREEN}}},
};

std::string Tag(const std::string& tag, int value)
{
    return "<" + tag + ">" + std::to_string(value);
}

// The number after the first "<tag>" of the line, or -1 without one.
int Tag_Value(const std::string& line, const std::string& tag)
{
    const size_t at = line.find("<" + tag + ">");
    if (at == std::string::npos) return -1;
    const size_t start = at + tag.size() + 2;
    const size_t digits = line.find_first_not_of("0123456789", start);
    if (digits == start) return -1;
    return std::stoi(line.substr(start, digits - start));
}

// Replaces the value of the first "<tag>", which the reader keeps for counts.
void Set_Tag_Value(std::string& line, const std::string& tag, int value)
{
    const size_t at = line.find("<" + tag + ">");
    if (at == std::string::npos) return;
    const size_t start = at + tag.size() + 2;
    line.replace(start, line.find('<', start) - start, std::to_string(value));
}

// Tags after the others: a later value of a field wins over an earlier one.
void Append_Before_End(std::string& line, const std::string& tags)
{
    const size_t end = line.find("<end>");
    line.insert(end == std::string::npos ? line.size() : end, tags);
}

// The animation frames, size and ring of the new object are those of object 0.
std::string Object_Tags(const std::string& line, const Added_Object& object)
{
    const std::string n = Digit(object.object);
    std::string tags = Tag("xm" + n, object.x) + Tag("ym" + n, object.y) + Tag("xam" + n, object.x) +
                       Tag("yam" + n, object.y) + Tag("rm" + n, OBJECT_RADIUS);
    for (const char* field : {"kkm", "skm", "xkm", "ykm", "wkm", "hkm", "pkm", "lkm"})
        tags += Tag(field + n, Tag_Value(line, std::string(field) + "0"));
    return tags + Tag("oom" + n, 0) + Tag("iom" + n, 0);
}

std::string Use_Tags(const std::string& line, const Revealed_Use& use, bool added)
{
    const std::string key = Digit(use.use) + "_" + Digit(use.object);
    std::string tags = Tag("ins" + key, 1) + Tag("ios" + key, use.hotspot);
    if (!added) return tags;
    const std::string first = "0_0";
    for (const char* field : {"xts", "yts", "wts", "hts"})
        tags += Tag(field + key, Tag_Value(line, std::string(field) + first));
    return tags + Tag("xns" + key, use.x) + Tag("yns" + key, use.y) + Tag("xrs" + key, use.x) +
           Tag("yrs" + key, use.y) + Tag("wrs" + key, ICON_SIZE) + Tag("hrs" + key, ICON_SIZE);
}

// Raises the location's object and use counts to what the rewards need and describes what is new.
std::string With_Rewards(std::string line, const Reward_Location& place)
{
    int object_count = std::max(Tag_Value(line, "kms"), 0);
    std::string tags;
    for (const Added_Object& object : place.objects) {
        if (object.object < object_count) continue;
        tags += Object_Tags(line, object);
        object_count = object.object + 1;
    }
    Set_Tag_Value(line, "kms", object_count);
    for (int o = 0; o < object_count; ++o) {
        const std::string count_tag = "ksm" + Digit(o);
        const int count = std::max(Tag_Value(line, count_tag), 0);
        int needed = count;
        for (const Revealed_Use& use : place.uses)
            if (use.object == o) needed = std::max(needed, use.use + 1);
        if (Tag_Value(line, count_tag) < 0)
            tags += Tag(count_tag, needed);
        else
            Set_Tag_Value(line, count_tag, needed);
        for (const Revealed_Use& use : place.uses)
            if (use.object == o) tags += Use_Tags(line, use, use.use >= count);
    }
    Append_Before_End(line, tags);
    return line;
}

// The 8-bit names of the location's uses, by object and use, from the names file's "<0LOU>name" tags.
std::vector<std::vector<std::string>> Use_Names(const std::string& names, int location)
{
    std::vector<std::vector<std::string>> found(2);
    for (size_t at = names.find('<'); at != std::string::npos; at = names.find('<', at + 1)) {
        const size_t close = names.find('>', at);
        if (close != at + 5 || names[at + 1] != '0' || names[at + 2] != char('0' + location)) continue;
        const int object = names[at + 3] - '0', use = names[at + 4] - '0';
        if (object < 0 || object > 1 || use < 0 || use > 9) continue;
        std::vector<std::string>& uses = found[size_t(object)];
        if (uses.size() <= size_t(use)) uses.resize(size_t(use) + 1, "item");
        uses[size_t(use)] = names.substr(close + 1, names.find('<', close) - close - 1);
    }
    return found;
}

// Per use a row of two cells: the missing item, dark, and the item.
void Write_Icon_Atlases(Sample_Folder& folder, int location, const std::vector<std::vector<std::string>>& names)
{
    for (int o = 0; o < 2; ++o) {
        const std::vector<std::string>& uses = names[size_t(o)];
        const int rows = std::max(MIN_ICON_ROWS, int(uses.size()));
        Canvas canvas(2 * ICON_SIZE, rows * ICON_SIZE);
        for (int u = 0; u < rows; ++u) {
            const std::string name = u < int(uses.size()) ? uses[size_t(u)] : "item";
            Draw_Region(folder.Face(), &canvas, {name, {0, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE},
                        0xFF404040, 0x80);
            Draw_Region(folder.Face(), &canvas, {name, {ICON_SIZE, u * ICON_SIZE, ICON_SIZE, ICON_SIZE}, LABEL_CENTRE},
                        Palette(3 + u), 0xFF);
        }
        folder.Write_Png("textures/1_" + std::to_string(location + 1) + "_icons_" + std::to_string(o + 1) + ".png",
                         canvas);
    }
}

std::string Name_Tags(const Reward_Location& place)
{
    std::string tags;
    for (const Added_Object& object : place.objects)
        tags += "<m0" + Digit(place.location) + Digit(object.object) + ">" + object.name;
    for (const Revealed_Use& use : place.uses)
        if (use.name) tags += "<0" + Digit(place.location) + Digit(use.object) + Digit(use.use) + ">" + use.name;
    return tags;
}

} // namespace

void Write_Sample_Hog_Rewards(Sample_Folder& folder, const std::string& root)
{
    std::string names;
    if (!Read_Whole_File(root + "/data/data_subj_names.txt", &names)) {
        fprintf(stderr, "Cannot read %s/data/data_subj_names.txt\n", root.c_str());
        return;
    }
    for (const Reward_Location& place : reward_locations) {
        const std::string file = "data/data_lev" + std::to_string(place.location + 1) + ".txt";
        std::string line;
        if (!Read_Whole_File(root + "/" + file, &line)) {
            fprintf(stderr, "Cannot read %s/%s\n", root.c_str(), file.c_str());
            return;
        }
        folder.Write_Bytes(file, With_Rewards(line, place));
        Append_Before_End(names, Name_Tags(place));
    }
    folder.Write_Bytes("data/data_subj_names.txt", names);
    for (const Reward_Location& place : reward_locations)
        Write_Icon_Atlases(folder, place.location, Use_Names(names, place.location));
}

std::string Hog_Reward_Texts()
{
    std::string objects = "[ma]\n", uses = "[su]\n";
    for (const Reward_Location& place : reward_locations) {
        for (const Added_Object& object : place.objects)
            objects += "<m0" + Digit(place.location) + Digit(object.object) + ">" + object.name + "\n";
        for (const Revealed_Use& use : place.uses)
            if (use.name)
                uses += "<0" + Digit(place.location) + Digit(use.object) + Digit(use.use) + ">" + use.name + "\n";
    }
    return objects + uses;
}
