// The location data files: one line of <tag>value pairs per location.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/game.h"
#include "platform/files.h"

namespace {

// Sizes both the buffer that fgets fills and the scan limit of Read_Location_Line. A longer first
// line is cut to LINE_SIZE - 1 characters, so its end tag can be lost.
const int LINE_SIZE = 5000;
// The longest tag text that is copied, its '>' included: "xd1ob" plus an index character and '>'
// fills all seven, as does a use tag such as "xns" with its three index characters and '>'.
const int TAG_SIZE = 7;

// The record an index character names, or -1 when it names none of the count records.
int Record_Index(char c, int count)
{
    // For example, '3' with a count of 2 gives -1. A character below '0' gives a negative index
    // and so also -1.
    int index = c - '0';
    return index >= 0 && index < count ? index : -1;
}

bool Is_Count(int count)
{
    return count >= 0 && count <= MAX_RECORD_COUNT;
}

// A count read as a number (always a whole number: the reader passes over a decimal point): a number of
// records that index characters can name; -1, marking the reading, for a negative or larger value.
int Read_Count(float value, E_Line_Reading& reading)
{
    // MAX_RECORD_COUNT is 80, so 80 passes and 81 gives -1. int() truncates toward zero. A NaN
    // fails both comparisons and is rejected.
    if (value >= 0 && value <= MAX_RECORD_COUNT) return int(value);
    reading = LINE_BAD_COUNT;
    return -1;
}

int Rounded(float value)
{
    if (!(std::fabs(value) < 2147483520.0f)) return 0; // not finite, or beyond an int
    // lrintf rounds in the current rounding mode, which is normally to nearest with ties to even,
    // so 2.5 gives 2.
    return static_cast<int>(lrintf(value));
}

bool Flag(float value)
{
    // Only exactly 1 counts as set; 2 or 0.9 read as false.
    return value == 1.0f;
}

enum Tag_Kind
{
    TAG_END,
    TAG_SCRIPT,
    TAG_OBJECT_COUNT,
    TAG_OBJECT,
    TAG_USE,
    TAG_HOTSPOT_COUNT,
    TAG_HOTSPOT,
};

enum Value_Kind
{
    FLOAT_VALUE,
    INT_VALUE,
    FLAG_VALUE,
};

struct Tag
{
    const char* letters;
    Tag_Kind kind;
    Value_Kind value;
    int field; // which field of the record
};

enum Object_Field
{
    O_XM,
    O_YM,
    O_XAM,
    O_YAM,
    O_RM,
    O_DX1,
    O_DY1,
    O_DX2,
    O_DY2,
    O_KKM,
    O_SKM,
    O_XKM,
    O_YKM,
    O_WKM,
    O_HKM,
    O_PKM,
    O_LKM,
    O_OOM,
    O_IOM,
    O_KSM,
};
enum Use_Field
{
    U_XNS,
    U_YNS,
    U_XTS,
    U_YTS,
    U_WTS,
    U_HTS,
    U_INS,
    U_IOS,
    U_XRS,
    U_YRS,
    U_WRS,
    U_HRS,
};
enum Hotspot_Field
{
    H_XNOB,
    H_YNOB,
    H_WNOB,
    H_HNOB,
    H_XTOB,
    H_YTOB,
    H_XD1,
    H_XD2,
    H_YD1,
    H_YD2,
    H_I0,
    H_I1,
    H_NS,
    H_ZM,
    H_AQ,
};

// Find_Tag takes the first entry whose letters begin the buffer. If a new tag's letters were a
// prefix of a later entry's, that later entry would never be reached. An index character follows
// the letters, so "xm3>" addresses object 3.
const Tag tags[] = {
    {"end", TAG_END, FLOAT_VALUE, 0},           {"sc", TAG_SCRIPT, FLOAT_VALUE, 0},
    {"kms", TAG_OBJECT_COUNT, FLOAT_VALUE, 0},  {"xm", TAG_OBJECT, FLOAT_VALUE, O_XM},
    {"ym", TAG_OBJECT, FLOAT_VALUE, O_YM},      {"xam", TAG_OBJECT, FLOAT_VALUE, O_XAM},
    {"yam", TAG_OBJECT, FLOAT_VALUE, O_YAM},    {"rm", TAG_OBJECT, FLOAT_VALUE, O_RM},
    {"dx1m", TAG_OBJECT, FLOAT_VALUE, O_DX1},   {"dy1m", TAG_OBJECT, FLOAT_VALUE, O_DY1},
    {"dx2m", TAG_OBJECT, FLOAT_VALUE, O_DX2},   {"dy2m", TAG_OBJECT, FLOAT_VALUE, O_DY2},
    {"kkm", TAG_OBJECT, FLOAT_VALUE, O_KKM},    {"skm", TAG_OBJECT, FLOAT_VALUE, O_SKM},
    {"xkm", TAG_OBJECT, FLOAT_VALUE, O_XKM},    {"ykm", TAG_OBJECT, FLOAT_VALUE, O_YKM},
    {"wkm", TAG_OBJECT, FLOAT_VALUE, O_WKM},    {"hkm", TAG_OBJECT, FLOAT_VALUE, O_HKM},
    {"pkm", TAG_OBJECT, FLOAT_VALUE, O_PKM},    {"lkm", TAG_OBJECT, FLOAT_VALUE, O_LKM},
    {"oom", TAG_OBJECT, FLAG_VALUE, O_OOM},     {"iom", TAG_OBJECT, INT_VALUE, O_IOM},
    {"ksm", TAG_OBJECT, INT_VALUE, O_KSM},      {"xns", TAG_USE, FLOAT_VALUE, U_XNS},
    {"yns", TAG_USE, FLOAT_VALUE, U_YNS},       {"xts", TAG_USE, FLOAT_VALUE, U_XTS},
    {"yts", TAG_USE, FLOAT_VALUE, U_YTS},       {"wts", TAG_USE, FLOAT_VALUE, U_WTS},
    {"hts", TAG_USE, FLOAT_VALUE, U_HTS},       {"ins", TAG_USE, FLAG_VALUE, U_INS},
    {"ios", TAG_USE, INT_VALUE, U_IOS},         {"xrs", TAG_USE, FLOAT_VALUE, U_XRS},
    {"yrs", TAG_USE, FLOAT_VALUE, U_YRS},       {"wrs", TAG_USE, FLOAT_VALUE, U_WRS},
    {"hrs", TAG_USE, FLOAT_VALUE, U_HRS},       {"kob", TAG_HOTSPOT_COUNT, INT_VALUE, 0},
    {"xnob", TAG_HOTSPOT, FLOAT_VALUE, H_XNOB}, {"ynob", TAG_HOTSPOT, FLOAT_VALUE, H_YNOB},
    {"wnob", TAG_HOTSPOT, FLOAT_VALUE, H_WNOB}, {"hnob", TAG_HOTSPOT, FLOAT_VALUE, H_HNOB},
    {"xtob", TAG_HOTSPOT, FLOAT_VALUE, H_XTOB}, {"ytob", TAG_HOTSPOT, FLOAT_VALUE, H_YTOB},
    {"xd1ob", TAG_HOTSPOT, FLOAT_VALUE, H_XD1}, {"xd2ob", TAG_HOTSPOT, FLOAT_VALUE, H_XD2},
    {"yd1ob", TAG_HOTSPOT, FLOAT_VALUE, H_YD1}, {"yd2ob", TAG_HOTSPOT, FLOAT_VALUE, H_YD2},
    {"i0ob", TAG_HOTSPOT, INT_VALUE, H_I0},     {"i1ob", TAG_HOTSPOT, INT_VALUE, H_I1},
    {"nsob", TAG_HOTSPOT, FLAG_VALUE, H_NS},    {"zmob", TAG_HOTSPOT, FLAG_VALUE, H_ZM},
    {"aqob", TAG_HOTSPOT, FLAG_VALUE, H_AQ},
};

// Compares only as many characters as the entry has letters, so the index characters, the '>' and
// any stale tail left in the buffer do not affect the match.
const Tag* Find_Tag(const char* buffer)
{
    for (const Tag& tag : tags)
        if (std::strncmp(buffer, tag.letters, std::strlen(tag.letters)) == 0) return &tag;
    return nullptr;
}

void Set_Object_Field(Cls_Location_Object& object, int field, float v, E_Line_Reading& reading)
{
    switch (field) {
    case O_XM: object.centre_x = v; break;
    case O_YM: object.centre_y = v; break;
    case O_XAM: object.animation_x = v; break;
    case O_YAM: object.animation_y = v; break;
    case O_RM: object.radius = v; break;
    case O_DX1: object.left_extent = v; break;
    case O_DY1: object.top_extent = v; break;
    case O_DX2: object.right_extent = v; break;
    case O_DY2: object.bottom_extent = v; break;
    case O_KKM: object.frame_count = v; break;
    case O_SKM: object.frame_rate = v; break;
    case O_XKM: object.atlas_x = v; break;
    case O_YKM: object.atlas_y = v; break;
    case O_WKM: object.frame_width = v; break;
    case O_HKM: object.frame_height = v; break;
    case O_PKM: object.ping_pong_bit = v; break;
    case O_LKM: object.loop_bit = v; break;
    case O_OOM: object.arms_hotspot = Flag(v); break;
    case O_IOM: object.hotspot_to_arm = Rounded(v); break;
    case O_KSM: {
        // A use count comes once per object; a repeat would orphan the uses already described.
        const int count = Read_Count(v, reading);
        // A bad count leaves the object without uses. Its use tags then find a use count of 0 and
        // are dropped.
        if (object.uses || count < 0) break;
        object.use_count = count;
        // use_count and uses are always set together, so Record_Index against use_count never
        // indexes past the array.
        object.uses = std::make_unique<Cls_Object_Use[]>(count);
        break;
    }
    }
}

void Set_Use_Field(Cls_Object_Use& use, int field, float v)
{
    switch (field) {
    case U_XNS: use.scene_x = v; break;
    case U_YNS: use.scene_y = v; break;
    case U_XTS: use.texture_x = v; break;
    case U_YTS: use.texture_y = v; break;
    case U_WTS: use.texture_width = v; break;
    case U_HTS: use.texture_height = v; break;
    case U_INS: use.hotspot_bound = Flag(v); break;
    case U_IOS:
        // ios takes effect only after ins has marked the use as bound; an ios that comes before
        // its ins is dropped.
        if (use.hotspot_bound) use.bound_hotspot = Rounded(v);
        break;
    case U_XRS: use.pick_x = v; break;
    case U_YRS: use.pick_y = v; break;
    case U_WRS: use.pick_width = v; break;
    case U_HRS: use.pick_height = v; break;
    }
}

void Set_Hotspot_Field(Cls_Hotspot& hotspot, int field, float v, int location_index)
{
    switch (field) {
    case H_XNOB: hotspot.x = v; break;
    case H_YNOB: hotspot.y = v; break;
    case H_WNOB: hotspot.width = v; break;
    case H_HNOB: hotspot.height = v; break;
    case H_XTOB: hotspot.atlas_x = v; break;
    case H_YTOB: hotspot.atlas_y = v; break;
    case H_XD1: hotspot.left_inset = v; break;
    case H_XD2: hotspot.right_inset = v; break;
    case H_YD1: hotspot.top_inset = v; break;
    case H_YD2: hotspot.bottom_inset = v; break;
    case H_I0: hotspot.owner_object = Rounded(v); break;
    case H_I1:
        hotspot.given_use = Rounded(v);
        // owner_location is set only by the i1ob tag; a hotspot without that tag keeps its default
        // owner.
        hotspot.owner_location = location_index;
        break;
    case H_NS: hotspot.not_armed_by_object = Flag(v); break;
    case H_ZM: hotspot.hidden_object = Flag(v); break;
    case H_AQ: hotspot.next_exploration = Flag(v); break;
    }
}

// Stores every digit up to the next '<' as the next stage type; p ends on the last character.
int Read_Script(Cls_Location& location, const char* line, int p)
{
    // Non-digits are skipped, and digits beyond STAGE_COUNT are ignored. For example, the value "1
    // 2 0<" gives the stage types 1, 2 and 0, and the rest stay STAGE_NONE from the constructor.
    int stage = 0;
    for (; line[p] != '\0' && line[p] != '<'; ++p)
        if (line[p] >= '0' && line[p] <= '9' && stage < STAGE_COUNT) location.stage_types[stage++] = line[p] - '0';
    // Returning p - 1 makes the caller's ++p land on the '<' or '\0' that ended the script.
    return p - 1;
}

// Handles the tag in the buffer with its value at p; returns the position of the value's last
// character, or -1 when the scan of the file ends. A count that is no count marks the reading.
int Handle_Tag(Cls_Location& location, int location_index, const char* buffer, const char* line, int p,
               E_Line_Reading& reading)
{
    const Tag* tag = Find_Tag(buffer);
    // An unknown tag resumes the scan at its value start, so its value is passed over as plain
    // text until the next '<'.
    if (!tag) return p - 1;
    size_t n = std::strlen(tag->letters);
    switch (tag->kind) {
    // -1 stops the scan, and Read_Location_Line returns the reading as it stands: LINE_READ, or
    // LINE_BAD_COUNT if an earlier count was marked.
    case TAG_END: return -1;
    case TAG_SCRIPT: return Read_Script(location, line, p);
    // Unlike "kob", the object count is a single character. In "kms>12<" only '1' is read, and the
    // caller's ++p then passes over '2' as plain text.
    case TAG_OBJECT_COUNT: {
        const bool has_count = line[p] != '\0' && line[p] != '<';
        int count = line[p] - '0';
        if (!has_count || !Is_Count(count)) reading = LINE_BAD_COUNT;
        if (!has_count) return p - 1;
        // A repeated count is ignored. A present but bad count still marks the reading, and its
        // character is consumed all the same.
        if (!location.objects && Is_Count(count)) {
            location.object_count = count;
            location.objects = std::make_unique<Cls_Location_Object[]>(count);
        }
        return p;
    }
    default: break;
    }

    float value = 0;
    // Leaves p on the value's last character; the caller's ++p then moves to the next '<'.
    Cls_Game::Read_Tag_Number(&value, line, &p);
    switch (tag->kind) {
    case TAG_OBJECT: {
        int o = Record_Index(buffer[n], location.object_count);
        if (o >= 0) Set_Object_Field(location.objects[o], tag->field, value, reading);
        break;
    }
    case TAG_USE: {
        // The use index comes right after the letters and the object index two characters further
        // on; the character between them is not read. Fields that come before their object's "kms"
        // or "ksm" count meet a count of 0 and are dropped.
        int o = Record_Index(buffer[n + 2], location.object_count);
        if (o < 0) break;
        Cls_Location_Object& object = location.objects[o];
        int u = Record_Index(buffer[n], object.use_count);
        if (u >= 0) Set_Use_Field(object.uses[u], tag->field, value);
        break;
    }
    case TAG_HOTSPOT_COUNT: {
        // Unlike "kms", the hotspot count is read as a whole number, so it can have several
        // digits.
        const int count = Read_Count(value, reading);
        if (!location.hotspots && count >= 0) {
            location.hotspot_count = count;
            location.hotspots = std::make_unique<Cls_Hotspot[]>(count);
        }
        break;
    }
    case TAG_HOTSPOT: {
        int h = Record_Index(buffer[n], location.hotspot_count);
        if (h >= 0) Set_Hotspot_Field(location.hotspots[h], tag->field, value, location_index);
        break;
    }
    default: break;
    }
    return p;
}

std::string Data_File_Name(int chapter, int location)
{
    // Chapter 0 numbers its files from 1: location 0 gives "data/data_lev1.txt". Other chapters
    // use both indices as they are: chapter 2, location 0 gives "data/data_s2l0.txt".
    if (chapter == 0) return "data/data_lev" + std::to_string(location + 1) + ".txt";
    return "data/data_s" + std::to_string(chapter) + "l" + std::to_string(location) + ".txt";
}

} // namespace

Cls_Location::Cls_Location()
{
    for (int& type : stage_types) type = STAGE_NONE;
}

int Cls_Location::Stage_Type() const
{
    // Advance_Stage can carry the index to STAGE_COUNT, and that index reads as STAGE_NONE.
    return stage_index >= 0 && stage_index < STAGE_COUNT ? stage_types[stage_index] : STAGE_NONE;
}

void Cls_Location::Advance_Stage()
{
    if (stage_index < STAGE_COUNT) ++stage_index;
}

E_Line_Reading Read_Location_Line(Cls_Location& location, int location_index, const char* line)
{
    // Each tag is copied with its '>' into a buffer of seven characters; the rest of the buffer
    // keeps what an earlier, longer tag left there.
    char buffer[TAG_SIZE + 1] = "none";
    E_Line_Reading reading = LINE_READ;
    // The bound on p keeps the scan inside a LINE_SIZE buffer even if the line has no terminating
    // '\0' in reach.
    for (int p = 0; p < LINE_SIZE && line[p] != '\0'; ++p) {
        if (line[p] != '<') continue;
        const char* close = std::strchr(line + p + 1, '>');
        // A '<' with no later '>' ends the reading at once; the records filled so far stay in
        // place.
        if (!close) return LINE_CUT_SHORT;
        // For example, "<xm3>" gives a length of 4, and the buffer receives "xm3>".
        int length = static_cast<int>(close - (line + p)); // the tag's letters and its '>'
        int value_start = p + length + 1;
        // Setting p to value_start - 1 makes the loop's ++p resume at the value, which is then
        // passed over as plain text.
        if (length > TAG_SIZE) {
            p = value_start - 1;
            continue;
        }
        std::memcpy(buffer, line + p + 1, length);
        p = Handle_Tag(location, location_index, buffer, line, value_start, reading);
        if (p < 0) return reading;
    }
    // Reaching the end of the line without the end tag reports LINE_CUT_SHORT, even when a count
    // was also bad.
    return LINE_CUT_SHORT;
}

// Digits are accumulated in a double so that overflow can be caught; the result is clamped to an
// infinity of the same sign. Rounded later maps that infinity to 0, and Read_Count rejects it.
// Characters other than digits do not add to the number.
void Cls_Game::Read_Tag_Number(float* value, const char* line, int* p)
{
    float v = 0;
    int i = *p;
    while (line[i] != '<' && line[i] != '\0') {
        if (line[i] >= '0' && line[i] <= '9') {
            double next = static_cast<double>(v) * 10.0 + (line[i] - '0');
            v = std::fabs(next) > FLT_MAX ? std::copysign(INFINITY, next) : static_cast<float>(next);
        }
        ++i;
        if (line[i] == '-') v = -v;
    }
    *value = v;
    *p = i - 1;
}

// A file that could not be read in full is logged by name; its location plays with the records it gave,
// and the saves keep the profile's progress in the others (see Save_Profile).
void Cls_Game::Load_Location_Data()
{
    for (int l = 0; l < location_count; ++l) {
        const std::string name = Data_File_Name(chapter_index, l);
        // A missing or empty file leaves "none", which has no '<'. Scanning it keeps the
        // constructor defaults and reads as LINE_CUT_SHORT.
        char line[LINE_SIZE] = "none";
        bool empty = true;
        FILE* file = Open_Data_File(name, "rb");
        // errno is taken right after the open, before fgets or fclose can change it.
        const int open_error = errno;
        if (file) {
            if (std::fgets(line, LINE_SIZE, file)) {
                empty = false;
                size_t length = std::strlen(line);
                // A line ending in "\r\n" is folded to a single '\n', which shortens the line by
                // one character.
                if (length >= 2 && line[length - 2] == '\r' && line[length - 1] == '\n') {
                    line[length - 2] = '\n';
                    line[length - 1] = '\0';
                }
            }
            std::fclose(file);
        }
        // The line is scanned even when the file could not be opened, so the location always
        // passes through the same reader.
        const E_Line_Reading reading = Read_Location_Line(locations[l], l, line);
        locations[l].data_unread = !file || empty || reading != LINE_READ;
        if (!file)
            hge->System_Log("Location data: cannot open %s (%s)", name.c_str(), std::strerror(open_error));
        else if (empty)
            hge->System_Log("Location data: %s is empty", name.c_str());
        else if (reading == LINE_CUT_SHORT)
            hge->System_Log("Location data: %s ends before its end tag", name.c_str());
        else if (reading == LINE_BAD_COUNT)
            hge->System_Log("Location data: %s gives a record count that is no count", name.c_str());
    }
}
