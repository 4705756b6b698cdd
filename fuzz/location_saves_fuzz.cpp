// Builds a chapter's location data files from the input, with record counts up to 80 (objects, uses of
// each object, hotspots, each named by its index character), some files lacking their end tag, and
// progress on every record. The progress saved must load as it was, and save again as the same line; so
// must a game object that loads it while the files are cut short save it, keeping the stored progress of
// the records the cut files no longer give.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/game.h"

namespace {

// The records' tags (8 characters an object, 10 a use, 9 a hotspot) share this budget, which keeps a
// run quick and still lets a save pass the 4999 characters of other first lines the game reads.
const int RECORD_TAG_BUDGET = 12000;
const int OBJECT_TAG_SIZE = 8, USE_TAG_SIZE = 10, HOTSPOT_TAG_SIZE = 9;
const int CHAPTER_COUNT = 8;

// The input read a byte at a time; 0 once it runs out.
class Input
{
public:
    Input(const uint8_t* data, size_t size) : data(data), size(size) {}
    int Next() { return position < size ? data[position++] : 0; }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

struct Generated_Location
{
    std::vector<int> use_counts; // one per object
    int hotspot_count = 0;
    bool end_tag = true;
    int cut_share = 255; // of 255: how much of the file the cut copy keeps
};

int Take_Count(Input& input, int tag_size, int& budget)
{
    const int count = std::min(input.Next() % (MAX_RECORD_COUNT + 1), budget / tag_size);
    budget -= count * tag_size;
    return count;
}

std::vector<Generated_Location> Generate_Locations(Input& input)
{
    std::vector<Generated_Location> locations(MAX_LOCATION_COUNT);
    int budget = RECORD_TAG_BUDGET;
    for (Generated_Location& location : locations) {
        location.use_counts.resize(Take_Count(input, OBJECT_TAG_SIZE, budget));
        for (int& uses : location.use_counts) uses = Take_Count(input, USE_TAG_SIZE, budget);
        location.hotspot_count = Take_Count(input, HOTSPOT_TAG_SIZE, budget);
        const int ending = input.Next();
        location.end_tag = ending % 4 != 0;
        location.cut_share = ending / 4 % 2 ? input.Next() : 255;
    }
    return locations;
}

// The index character of a data file: '0' + index, so that 12 is '<' and 14 the tag's own '>'.
char Index_Character(int index)
{
    return static_cast<char>('0' + index);
}

std::string Data_Line(const Generated_Location& location)
{
    std::string line = std::string("<sc>2<kms>") + Index_Character(static_cast<int>(location.use_counts.size())) + " ";
    for (size_t m = 0; m < location.use_counts.size(); ++m)
        line +=
            std::string("<ksm") + Index_Character(static_cast<int>(m)) + ">" + std::to_string(location.use_counts[m]);
    line += "<kob>" + std::to_string(location.hotspot_count);
    return location.end_tag ? line + "<end>\n" : line;
}

std::string Data_File_Name(int chapter, int location)
{
    if (chapter == 0) return "data/data_lev" + std::to_string(location + 1) + ".txt";
    return "data/data_s" + std::to_string(chapter) + "l" + std::to_string(location) + ".txt";
}

void Write_Data_Files(int chapter, const std::vector<Generated_Location>& locations, bool cut)
{
    for (int l = 0; l < MAX_LOCATION_COUNT; ++l) {
        std::string line = Data_Line(locations[l]);
        if (cut) line.resize(line.size() * locations[l].cut_share / 255);
        Scratch().Write_File(Data_File_Name(chapter, l), line);
    }
}

// Whether a hidden-object round is played from the hotspot: such a hotspot is solved only with its
// round, which hands its reward out, so the input leaves it unsolved.
bool Hog_Round_Hotspot(int chapter, int location, int hotspot)
{
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(chapter, slot);
        if (!rounds || rounds->location != location) continue;
        if (std::find(std::begin(rounds->hotspots), std::end(rounds->hotspots), hotspot) != std::end(rounds->hotspots))
            return true;
    }
    return false;
}

// Progress on every record, a byte of flags each.
void Make_Progress(Cls_Game& game, Input& input)
{
    for (int k = 0; k < game.location_count; ++k) {
        Cls_Location& location = game.locations[k];
        for (int m = 0; m < location.object_count; ++m) {
            Cls_Location_Object& object = location.objects[m];
            const int flags = input.Next();
            object.first_activation = flags & 1;
            object.done = flags & 2;
            for (int s = 0; s < object.use_count; ++s) {
                const int use_flags = input.Next();
                object.uses[s].done = use_flags & 1;
                object.uses[s].obtained = use_flags & 2;
            }
        }
        for (int o = 0; o < location.hotspot_count; ++o) {
            Cls_Hotspot& hotspot = location.hotspots[o];
            const int flags = input.Next();
            hotspot.solved = (flags & 1) && !Hog_Round_Hotspot(game.chapter_index, k, o);
            hotspot.available = flags & 2;
            hotspot.opened = flags & 4;
        }
    }
}

// The saved flags of every record, in the order of the records.
std::string Progress_Of(const Cls_Game& game)
{
    std::string flags;
    auto add = [&flags](bool flag) { flags += flag ? '1' : '0'; };
    for (int k = 0; k < game.location_count; ++k) {
        const Cls_Location& location = game.locations[k];
        for (int m = 0; m < location.object_count; ++m) {
            const Cls_Location_Object& object = location.objects[m];
            add(object.first_activation);
            add(object.done || object.restored_done);
            for (int s = 0; s < object.use_count; ++s) {
                add(object.uses[s].done);
                add(object.uses[s].obtained);
            }
        }
        for (int o = 0; o < location.hotspot_count; ++o) {
            add(location.hotspots[o].solved);
            add(location.hotspots[o].available);
            add(location.hotspots[o].opened);
        }
    }
    return flags;
}

std::string Saved_Line(const std::string& path)
{
    std::string line;
    Read_Whole_File(path, &line);
    return line;
}

// A game object of the profile's chapter that loads the profile and saves it again; the progress it
// loaded, when asked.
std::string Load_And_Save(const std::string (&paths)[GAME_PROFILE_PATHS], std::string* progress = nullptr)
{
    {
        Cls_Game game(0, 50, paths);
        if (game_globals.damaged_profile) Fuzz_Fail("a saved line reads as damaged: " + Saved_Line(paths[0]));
        if (progress) *progress = Progress_Of(game);
        game.Save_Profile();
    }
    return Saved_Line(paths[0]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    const int chapter = input.Next() % CHAPTER_COUNT;
    const std::vector<Generated_Location> locations = Generate_Locations(input);
    Fuzz_Engine engine;
    std::string paths[GAME_PROFILE_PATHS];
    for (int slot = 0; slot < GAME_PROFILE_PATHS; ++slot)
        paths[slot] = Scratch().Path("user/profile_0" + std::to_string(slot + 1) + ".txt");
    Scratch().Write_File("user/profile_01.txt", "<nm>Fuzz<ns>" + std::to_string(chapter) + "<end>");
    Write_Data_Files(chapter, locations, false);

    std::string progress;
    {
        Cls_Game game(0, 50, paths);
        Make_Progress(game, input);
        progress = Progress_Of(game);
        game.Save_Profile();
    }
    const std::string saved = Saved_Line(paths[0]);
    std::string loaded;
    const std::string saved_again = Load_And_Save(paths, &loaded);
    if (loaded != progress)
        Fuzz_Fail("the progress saved in " + saved + "\nloads as\n" + loaded + "\nnot\n" + progress);
    if (saved_again != saved) Fuzz_Fail("save, load, save gave two lines:\n" + saved + "\n" + saved_again);

    Write_Data_Files(chapter, locations, true);
    const std::string saved_cut = Load_And_Save(paths);
    if (saved_cut != saved)
        Fuzz_Fail("loaded and saved with the files cut, the line changed:\n" + saved + "\n" + saved_cut);
    return 0;
}
