// Feeds arbitrary lines to the profile and settings readers through their files: every profile
// file and the settings file hold the input. What the readers take must be in range, and the
// settings saved from it must read back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/profiles.h"

namespace {

const char* const file_names[PROFILE_COUNT + 1] = {
    "profile_01.txt", "profile_02.txt", "profile_03.txt", "profile_04.txt",
    "profile_05.txt", "profile_06.txt", "profile_07.txt", "ini_f.txt",
};

struct Settings
{
    int current_profile, music_volume, effects_volume;
    bool fullscreen, system_cursor;
    bool operator!=(const Settings& o) const
    {
        return current_profile != o.current_profile || music_volume != o.music_volume ||
               effects_volume != o.effects_volume || fullscreen != o.fullscreen || system_cursor != o.system_cursor;
    }
};

Settings Settings_Of(const Shell_State& shell)
{
    return {shell.current_profile, shell.music_volume, shell.effects_volume, shell.fullscreen, shell.system_cursor};
}

void Check_In_Range(const Shell_State& shell)
{
    if (shell.current_profile < 0 || shell.current_profile >= PROFILE_COUNT) Fuzz_Fail("current profile out of range");
    if (shell.chapter_progress < 0 || shell.chapter_progress > GAME_FINISHED_PROGRESS)
        Fuzz_Fail("chapter progress out of range");
    for (int volume : {shell.music_volume, shell.effects_volume})
        if (volume < 0 || volume > 100 || volume % 10 != 0) Fuzz_Fail("volume out of range");
    // Listed profiles hold the rows 0 to n-1, each once.
    int listed = 0, rows_seen = 0;
    for (const Cls_Profile_Slot& slot : shell.profile_slots) {
        if (slot.name.size() > 99) Fuzz_Fail("name longer than its buffer");
        if (slot.list_order < 0) continue;
        ++listed;
        if (slot.list_order >= PROFILE_COUNT || rows_seen & (1 << slot.list_order)) Fuzz_Fail("list rows broken");
        rows_seen |= 1 << slot.list_order;
    }
    if (rows_seen != (1 << listed) - 1) Fuzz_Fail("list rows have a gap");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Engine engine;
    Shell_State shell;
    shell.engine = engine.hge;
    for (int file = 0; file <= SETTINGS_PATH; ++file)
        shell.profile_paths[file] = Write_Scratch_File(file_names[file], data, size);

    Load_Settings(shell, true);
    Load_Profile_Names(shell);
    Load_Profile_Progress(shell);
    Check_In_Range(shell);

    const Settings loaded = Settings_Of(shell);
    Save_Settings(shell);
    Load_Settings(shell, true);
    if (Settings_Of(shell) != loaded) Fuzz_Fail("the saved settings read back differently");

    // A name read from a profile is written back and read again unchanged.
    const int slot = shell.current_profile;
    const std::string name = shell.profile_slots[slot].name;
    Save_Player_File(shell.profile_paths[slot], New_Profile_Line(name), nullptr);
    Load_Profile_Names(shell);
    if (shell.profile_slots[slot].name != name) Fuzz_Fail("a stored name read back differently");

    Delete_Profile(shell, slot);
    Register_Profile(shell, (slot + 1) % PROFILE_COUNT);
    Check_In_Range(shell);
    return 0;
}
