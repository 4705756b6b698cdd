// The 8-bit names of the location objects, their uses and the hotspots. Each name is read from its
// file's first line by a tag of four characters: '0' + n for each index, so 10 is ':'.
//
//   data/data_subj_names.txt   <CLOU> use U of object O of location L in chapter index C
//                              <mCLO> object O of location L
//   data/data_obj_names.txt    <CL0H> hotspot H of location L
//
// Tags of other chapters and tags of any other length match nothing, so one file serves the game.
#include "locations/object_names.h"

#include <cstdio>
#include <cstring>

#include "game/game.h"
#include "platform/files.h"
#include "shell/profiles.h"

namespace {

const char* const SUBJECT_NAMES_FILE = "data/data_subj_names.txt";
const char* const OBJECT_NAMES_FILE = "data/data_obj_names.txt";

char Index_Character(int index)
{
    return static_cast<char>('0' + index);
}

// The line up to its first line feed or zero byte, a carriage return before its end left out.
std::string_view Line_Content(std::string_view line)
{
    line = line.substr(0, line.find_first_of(std::string_view("\n\0", 2)));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace

std::string Read_Name_File_Line(const char* file)
{
    std::string line;
    if (FILE* stream = Open_Data_File(file, "rb")) {
        Read_First_Line(stream, &line);
        fclose(stream);
    }
    return line;
}

void For_Each_Tagged_Value(std::string_view line,
                           const std::function<void(std::string_view tag, std::string_view value)>& take)
{
    line = Line_Content(line);
    size_t open = line.find('<');
    while (open != std::string_view::npos) {
        const size_t close = line.find('>', open + 1);
        if (close == std::string_view::npos) return;
        const size_t next = line.find('<', close + 1);
        const size_t value_end = next == std::string_view::npos ? line.size() : next;
        take(line.substr(open + 1, close - open - 1), line.substr(close + 1, value_end - close - 1));
        open = next;
    }
}

int Copy_Into_Name(std::string_view text, char* name, int size, int position)
{
    if (position < 0 || position >= size) return position;
    const size_t room = static_cast<size_t>(size - 1 - position);
    const size_t length = text.size() < room ? text.size() : room;
    memcpy(name + position, text.data(), length);
    return position + static_cast<int>(length);
}

void Read_Tagged_Name(std::string_view line, std::string_view tag, char* name, int size)
{
    memset(name, 0, static_cast<size_t>(size));
    int position = 0;
    For_Each_Tagged_Value(line, [&](std::string_view pair_tag, std::string_view value) {
        if (pair_tag == tag) position = Copy_Into_Name(value, name, size, position);
    });
}

void Cls_Game::Load_Subject_Names(int location, int object, int use)
{
    if (location < 0 || location >= location_count) return;
    Cls_Location& owner = locations[location];
    if (object < 0 || object >= owner.object_count) return;
    Cls_Location_Object& record = owner.objects[object];
    if (use < -1 || use >= record.use_count) return;

    const std::string line = Read_Name_File_Line(SUBJECT_NAMES_FILE);
    const char c = Index_Character(chapter_index), l = Index_Character(location), o = Index_Character(object);
    if (use < 0) {
        const char tag[] = {'m', c, l, o};
        Read_Tagged_Name(line, std::string_view(tag, sizeof tag), record.name, NAME_SIZE);
    } else {
        const char tag[] = {c, l, o, Index_Character(use)};
        Read_Tagged_Name(line, std::string_view(tag, sizeof tag), record.uses[use].name, NAME_SIZE);
    }
}

// The middle number is the tag's third character; the hotspot set-up always gives 0.
void Cls_Game::Load_Object_Names(int location, int middle, int hotspot)
{
    if (location < 0 || location >= location_count) return;
    Cls_Location& owner = locations[location];
    if (hotspot < 0 || hotspot >= owner.hotspot_count) return;

    const std::string line = Read_Name_File_Line(OBJECT_NAMES_FILE);
    const char tag[] = {Index_Character(chapter_index), Index_Character(location), Index_Character(middle),
                        Index_Character(hotspot)};
    Read_Tagged_Name(line, std::string_view(tag, sizeof tag), owner.hotspots[hotspot].name, NAME_SIZE);
}
