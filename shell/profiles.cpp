/*
 * Reads and writes the one-line tag files that hold profiles and settings. Scan_Tags splits a line
 * into tag names and value ranges. Loaders read the first line, scan it, and take the
 * single-character values they know. Savers either write a whole new line or overwrite value
 * characters in place, and every write goes through Save_Player_File. That function shares three
 * file-level variables: the once-per-run warning flag, and the exit mode with its gathered
 * failures, which Begin_Exit_Saves and End_Exit_Saves switch. Listed profile slots keep list rows
 * 0..n-1 with no gaps; Register_Profile and Delete_Profile keep them that way.
 */
#include "shell/profiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/warning.h"
#include "shell/letter_code.h"

namespace {

// Read_First_Line cap. A longer line is cut at this length; the read does not fail.
const size_t LINE_LIMIT = 4999;
// A chapter's save grows with the records of its locations: five locations of the most records the
// data files may give write about 300 000 characters.
const size_t PROFILE_LINE_LIMIT = 1 << 20;
// A name buffer holds 99 bytes and its end mark.
const size_t NAME_LIMIT = 99;
// Volumes are stored as one digit of tens: 70 is '7' and 100 is ':' ('0' + 10).
const int VOLUME_STEP = 10;
const char* const WARNING_CAPTION = "Warning!";

// A failed save has been shown to the player in this run.
bool save_warning_shown = false;
// The program is ending: failed saves are gathered for one last box instead of warning of play.
bool exit_saving = false;
// Holds at most one entry per path, in the order each path first failed; Gather_Exit_Save replaces
// a reason in place, so that order holds.
std::vector<Save_Failure> exit_save_failures;

// A failed exit save of the file, replacing one gathered before; a saved file drops its failure.
void Gather_Exit_Save(const std::string& path, bool saved, const std::string& reason)
{
    auto failure = std::find_if(exit_save_failures.begin(), exit_save_failures.end(),
                                [&](const Save_Failure& gathered) { return gathered.path == path; });
    if (saved) {
        if (failure != exit_save_failures.end()) exit_save_failures.erase(failure);
    } else if (failure != exit_save_failures.end()) {
        failure->reason = reason;
    } else {
        exit_save_failures.push_back({path, reason});
    }
}

// One "<name>value" of a line; the value is line[value_begin, value_end).
struct Tag
{
    std::string name;
    size_t value_begin;
    size_t value_end;
};

bool Ends_Text(char c)
{
    return c == '\n' || c == '\0';
}

// Every tag of the line in order. A name runs from "<" to ">", a value from there to the next
// "<" or the end of the line.
std::vector<Tag> Scan_Tags(const std::string& line)
{
    std::vector<Tag> tags;
    size_t p = line.find('<');
    // The read line keeps its '\n', so scanning stops there. Example: "<pr>3<ms0>7\n" gives pr
    // with value [4,5) and ms0 with value [10,11). A line with no '<' makes find return npos and
    // yields no tags.
    while (p < line.size() && !Ends_Text(line[p])) {
        Tag tag;
        ++p;
        while (p < line.size() && line[p] != '>' && !Ends_Text(line[p])) tag.name += line[p++];
        if (p < line.size() && line[p] == '>') ++p;
        tag.value_begin = p;
        while (p < line.size() && line[p] != '<' && !Ends_Text(line[p])) ++p;
        tag.value_end = p;
        tags.push_back(tag);
    }
    return tags;
}

// Tag names are compared by their first characters only.
bool Named(const Tag& tag, const char* prefix)
{
    // Compares the first two characters of the name with the whole prefix, so "ms3" matches "ms".
    return tag.name.compare(0, 2, prefix) == 0;
}

// A per-profile settings tag ("ms", "sn", "fs", "sc" and the profile digit) of the profile.
bool Named_For_Profile(const Tag& tag, const char* prefix, int profile)
{
    // The third character selects the profile: "ms3" is profile 3's music volume.
    return Named(tag, prefix) && tag.name.size() >= 3 && tag.name[2] == '0' + profile;
}

std::string Folder_Of(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // A path without a slash names the working folder in the warning text.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The engine's window, or none before the engine exists.
void* Window_Of(const Shell_State& shell)
{
    // The window handle owns the warning box; a null handle is passed before the engine exists.
    return shell.engine ? shell.engine->System_GetState(HGE_HWND) : nullptr;
}

std::vector<Tag> Read_Tags(const std::string& path, std::string* line)
{
    if (!Read_First_Line(path, line)) return {};
    return Scan_Tags(*line);
}

// The name a "<nm>" tag holds, as a name buffer keeps it.
std::string Stored_Name(const std::string& line, const Tag& tag)
{
    std::string name = Storable_Player_Name(line.substr(tag.value_begin, tag.value_end - tag.value_begin));
    // Cut to NAME_LIMIT bytes so the name fits a name buffer.
    if (name.size() > NAME_LIMIT) name.resize(NAME_LIMIT);
    return name;
}

bool Starts_With_Name_Tag(const std::vector<Tag>& tags)
{
    // A file whose first tag is not "nm" counts as no profile at all.
    return !tags.empty() && Named(tags[0], "nm");
}

bool Is_Slot(int slot)
{
    return slot >= 0 && slot < PROFILE_COUNT;
}

int Listed_Profile_Count(const Shell_State& shell)
{
    int count = 0;
    for (const Cls_Profile_Slot& slot : shell.profile_slots)
        if (slot.list_order >= 0) ++count;
    return count;
}

// The slot other than the excluded one that is listed at the row; -1 when none is.
int Slot_At_Row(const Shell_State& shell, int row, int excluded)
{
    for (int slot = 0; slot < PROFILE_COUNT; ++slot)
        if (slot != excluded && shell.profile_slots[slot].list_order == row) return slot;
    return -1;
}

// A stored digit, or -1 when it is not one of 0..highest.
int Digit_Value(char c, int highest)
{
    // Characters below '0' give negative values and are rejected; with highest 10, ':' gives 10.
    int value = c - '0';
    return value >= 0 && value <= highest ? value : -1;
}

char Volume_Code(int volume)
{
    // Division truncates: 75 is stored as '7' and read back as 70.
    return static_cast<char>('0' + volume / VOLUME_STEP);
}

char Flag_Code(bool flag)
{
    return flag ? '1' : '0';
}

} // namespace

namespace {

bool Read_Line_Up_To(FILE* file, std::string* line, size_t limit)
{
    line->clear();
    if (!file) return false;
    int c;
    // The size check comes before each read, so the line holds at most limit characters, and the
    // '\n' ends it.
    while (line->size() < limit && (c = fgetc(file)) != EOF) {
        // Drops a '\r' that precedes the '\n', so "\r\n" becomes "\n".
        if (c == '\n' && !line->empty() && line->back() == '\r') line->pop_back();
        line->push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    // End of file without a stream error counts as success, so an empty file gives an empty line
    // and true. A null file returns false before reading.
    if (!ferror(file)) return true;
    line->clear();
    return false;
}

bool Read_File_Line_Up_To(const std::string& path, std::string* line, size_t limit)
{
    // Opened in binary mode so any '\r' reaches the reader, which drops it itself.
    FILE* file = fopen(path.c_str(), "rb");
    bool read = Read_Line_Up_To(file, line, limit);
    if (file) fclose(file);
    return read;
}

} // namespace

bool Read_First_Line(FILE* file, std::string* line)
{
    return Read_Line_Up_To(file, line, LINE_LIMIT);
}

bool Read_First_Line(const std::string& path, std::string* line)
{
    return Read_File_Line_Up_To(path, line, LINE_LIMIT);
}

bool Read_Profile_Line(const std::string& path, std::string* line)
{
    return Read_File_Line_Up_To(path, line, PROFILE_LINE_LIMIT);
}

bool Save_Player_File(const std::string& path, const std::string& line, void* window)
{
    const bool saved = Write_File_Atomically(path, line);
    // The errno text is taken right after the write, before other calls can change it.
    const std::string reason = saved ? "" : strerror(errno);
    // During exit saving, no box is shown; the outcome only updates the gathered list.
    if (exit_saving) {
        Gather_Exit_Save(path, saved, reason);
        return saved;
    }
    if (saved) return true;
    // Only the first failure in a run shows a box; later failures just return false.
    if (!save_warning_shown) {
        save_warning_shown = true;
        const std::string text = "The game cannot save your progress in the folder\n" + Folder_Of(path) + "\n(" +
                                 reason + "). Play goes on, but what you do now may be lost.";
        Show_Long_Warning(window, text, WARNING_CAPTION);
    }
    return false;
}

void Reset_Save_Warning()
{
    save_warning_shown = false;
    exit_saving = false;
    exit_save_failures.clear();
}

void Begin_Exit_Saves()
{
    exit_saving = true;
}

std::vector<Save_Failure> End_Exit_Saves()
{
    exit_saving = false;
    std::vector<Save_Failure> failures;
    // The swap empties the gathered list, so a later Begin_Exit_Saves starts fresh.
    failures.swap(exit_save_failures);
    return failures;
}

std::string Free_Slot_Line()
{
    // An empty name marks the slot as free.
    return "<nm><ns>0<end>";
}

std::string New_Profile_Line(const std::string& name)
{
    // ns 0 is chapter 0, and nw 1 marks the intro as pending.
    return "<nm>" + Storable_Player_Name(name) + "<ns>0<nw>1<end>";
}

std::string Default_Settings_Line()
{
    std::string line = "<pr>0";
    for (int profile = 0; profile < PROFILE_COUNT; ++profile) {
        const char digit = static_cast<char>('0' + profile);
        // Defaults for each profile are music 40, effects 30, fullscreen on and system cursor off.
        // For profile 2 this gives "<ms2>4<sn2>3<fs2>1<sc2>0".
        line += std::string("<ms") + digit + ">4<sn" + digit + ">3<fs" + digit + ">1<sc" + digit + ">0";
    }
    return line + "<end>";
}

void Register_Profile(Shell_State& shell, int slot)
{
    if (!Is_Slot(slot)) return;
    std::string line;
    std::vector<Tag> tags = Read_Tags(shell.profile_paths[slot], &line);
    if (!Starts_With_Name_Tag(tags)) return;
    Cls_Profile_Slot& profile = shell.profile_slots[slot];
    const std::string stored_name = Stored_Name(line, tags[0]);

    // A free slot is written only when its name has been set beforehand. It is unlisted, so the
    // count of the other listed slots is the next free row, which puts it last.
    if (stored_name.empty()) {
        if (profile.name.empty()) return;
        if (!Save_Player_File(shell.profile_paths[slot], New_Profile_Line(profile.name), Window_Of(shell))) return;
        if (profile.list_order < 0) profile.list_order = Listed_Profile_Count(shell);
        shell.selected_profile = slot;
    } else if (shell.chapter_progress >= GAME_FINISHED_PROGRESS) {
        if (!Save_Player_File(shell.profile_paths[slot], New_Profile_Line(stored_name), Window_Of(shell))) return;
        if (slot == shell.current_profile) {
            shell.chapter_progress = 0;
            shell.new_profile = true;
        }
    }
}

void Delete_Profile(Shell_State& shell, int slot)
{
    if (!Is_Slot(slot)) return;
    std::string line;
    // A slot whose file does not start with "nm" is left untouched.
    if (!Starts_With_Name_Tag(Read_Tags(shell.profile_paths[slot], &line))) return;
    if (!Save_Player_File(shell.profile_paths[slot], Free_Slot_Line(), Window_Of(shell))) return;

    Cls_Profile_Slot& deleted = shell.profile_slots[slot];
    const int row = deleted.list_order;
    // Rows after the deleted one move up. Example: with rows 0, 1 and 2, deleting row 1 turns row
    // 2 into row 1, and that slot is selected. Deleting row 2 finds nothing at row 2, so row 1 is
    // selected. Deleting the only row leaves the selection unchanged.
    if (row >= 0) {
        for (Cls_Profile_Slot& other : shell.profile_slots)
            if (other.list_order > row) --other.list_order;
        int next = Slot_At_Row(shell, row, slot);
        if (next < 0 && row > 0) next = Slot_At_Row(shell, row - 1, slot);
        if (next >= 0) shell.selected_profile = next;
    }
    deleted.list_order = -1;
    deleted.name.clear();
    deleted.wide_name.clear();

    // When the selection did not move (no other profile exists), the current profile stays on the
    // freed slot.
    if (shell.current_profile == slot && shell.selected_profile != slot) {
        shell.current_profile = shell.selected_profile;
        Load_Settings(shell, false);
    }
}

void Load_Profile_Progress(Shell_State& shell)
{
    shell.new_profile = false;
    // new_profile is cleared first, so an unreadable file leaves it false; chapter_progress then
    // keeps its old value.
    if (!Is_Slot(shell.current_profile)) return;
    std::string line;
    // Every character of a value is examined, so in a longer value the last valid character
    // decides.
    for (const Tag& tag : Read_Tags(shell.profile_paths[shell.current_profile], &line))
        for (size_t p = tag.value_begin; p < tag.value_end; ++p) {
            if (Named(tag, "ns")) {
                int progress = Digit_Value(line[p], GAME_FINISHED_PROGRESS);
                if (progress >= 0) shell.chapter_progress = progress;
            } else if (Named(tag, "nw")) {
                shell.new_profile = line[p] != '0';
            }
        }
}

void Load_Profile_For_Play(Shell_State& shell)
{
    Load_Profile_Progress(shell);
    // For the current slot, Register_Profile rewrites the file and resets chapter_progress to 0
    // with new_profile set.
    if (shell.chapter_progress >= GAME_FINISHED_PROGRESS) Register_Profile(shell, shell.current_profile);
}

void Load_Profile_Names(Shell_State& shell)
{
    int next_row = 0;
    for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
        Cls_Profile_Slot& profile = shell.profile_slots[slot];
        // Each slot is reset so stale names and rows do not survive a reread.
        profile = Cls_Profile_Slot();
        std::string line;
        std::vector<Tag> tags = Read_Tags(shell.profile_paths[slot], &line);
        if (Starts_With_Name_Tag(tags)) {
            profile.name = Stored_Name(line, tags[0]);
            profile.wide_name = Decode_Player_Name(profile.name);
        }
        // Rows follow slot order: if slots 1 and 4 are named, they get rows 0 and 1.
        if (!profile.name.empty()) profile.list_order = next_row++;
    }
}

void Load_Settings(Shell_State& shell, bool read_current_profile)
{
    std::string line;
    for (const Tag& tag : Read_Tags(shell.profile_paths[SETTINGS_PATH], &line))
        for (size_t p = tag.value_begin; p < tag.value_end; ++p) {
            const char c = line[p];
            // Computed for every character but used only by the ms and sn tags.
            const int volume = Digit_Value(c, 100 / VOLUME_STEP);
            if (Named(tag, "pr")) {
                // The current profile can change during the loop, so the later per-profile tags
                // match the new profile when pr comes first, as in every line this file writes.
                int profile = Digit_Value(c, PROFILE_COUNT - 1);
                if (read_current_profile && profile >= 0) shell.current_profile = profile;
            } else if (Named_For_Profile(tag, "ms", shell.current_profile)) {
                if (volume >= 0) shell.music_volume = volume * VOLUME_STEP;
            } else if (Named_For_Profile(tag, "sn", shell.current_profile)) {
                if (volume >= 0) shell.effects_volume = volume * VOLUME_STEP;
            } else if (Named_For_Profile(tag, "fs", shell.current_profile)) {
                shell.fullscreen = c != '0';
                // Windowed mode is on when the stored flag is '0'; the mouse is likewise hidden
                // when the cursor flag is '0'.
                if (shell.engine) shell.engine->System_SetState(HGE_WINDOWED, c == '0');
            } else if (Named_For_Profile(tag, "sc", shell.current_profile)) {
                shell.system_cursor = c != '0';
                if (shell.engine) shell.engine->System_SetState(HGE_HIDEMOUSE, c == '0');
            }
        }
}

void Save_Settings(const Shell_State& shell)
{
    std::string line;
    const std::string& path = shell.profile_paths[SETTINGS_PATH];
    if (!Read_First_Line(path, &line)) return;
    const int profile = shell.current_profile;
    for (const Tag& tag : Scan_Tags(line)) {
        char code;
        if (Named(tag, "pr"))
            code = static_cast<char>('0' + profile);
        else if (Named_For_Profile(tag, "ms", profile))
            code = Volume_Code(shell.music_volume);
        else if (Named_For_Profile(tag, "sn", profile))
            code = Volume_Code(shell.effects_volume);
        else if (Named_For_Profile(tag, "fs", profile))
            code = Flag_Code(shell.fullscreen);
        else if (Named_For_Profile(tag, "sc", profile))
            code = Flag_Code(shell.system_cursor);
        else
            continue;
        // Every character of the value is overwritten, so its length stays the same and the rest
        // of the line is kept byte for byte.
        for (size_t p = tag.value_begin; p < tag.value_end; ++p) line[p] = code;
    }
    Save_Player_File(path, line, Window_Of(shell));
}
