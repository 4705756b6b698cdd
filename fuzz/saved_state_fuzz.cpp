// Feeds arbitrary profile lines to the game's saved-state reader: a game object of the chapter the
// line names loads it and saves what it read. That save, loaded by another game object and saved
// again, must be the very same line.
// The chapter data comes from the sample data set ($ASHFERN_SAMPLE_DATA) when one is named.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/fuzz_support.h"
#include "game/game.h"

namespace {

// The text files of the sample set's chapters (their records, dialogues and names) without the
// pictures, sounds and the text table, so that a game loads fast.
void Copy_Sample_Chapter_Data()
{
    const std::string sample = Sample_Data_Folder();
    if (sample.empty()) return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(sample + "/data", error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || name == "ALL_TEXT.txt" || name == "Text_font.txt") continue;
        std::string content;
        if (Read_Whole_File(entry.path().string(), &content)) Scratch().Write_File("data/" + name, content);
    }
}

std::string Saved_Line(const std::string& path)
{
    std::string line;
    Read_Whole_File(path, &line);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Copy_Sample_Chapter_Data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Engine engine;
    std::string paths[GAME_PROFILE_PATHS];
    for (int slot = 0; slot < GAME_PROFILE_PATHS; ++slot)
        paths[slot] = Scratch().Path("user/profile_0" + std::to_string(slot + 1) + ".txt");
    Write_Scratch_File("user/profile_01.txt", data, size);

    {
        Cls_Game game(0, 50, paths);
        game.Save_Profile();
    }
    const std::string first = Saved_Line(paths[0]);
    {
        Cls_Game game(0, 50, paths);
        if (game_globals.damaged_profile) Fuzz_Fail("a saved line reads as damaged: " + first);
        game.Save_Profile();
    }
    const std::string second = Saved_Line(paths[0]);
    if (second != first) Fuzz_Fail("save, load, save gave two lines:\n" + first + "\n" + second);
    return 0;
}
