#include "game/game.h"

#include "shell/profiles.h"

namespace {

const int CHAPTER_COUNT = 8;

// The value of a one-digit tag value, or -1 when it is not a digit below the limit.
int Digit_Below(char c, int limit)
{
    int value = c - '0';
    return value >= 0 && value < limit ? value : -1;
}

} // namespace

void Cls_Game::Load_Profile_Position()
{
    if (profile_slot < 0 || profile_slot >= GAME_PROFILE_PATHS) return;
    std::string line;
    if (!Read_First_Line(profile_paths[profile_slot], &line)) return;
    // A value that names no chapter or location is ignored.
    for (size_t p = 0; p + 4 < line.size(); ++p) {
        if (line.compare(p, 4, "<ns>") == 0) {
            int chapter = Digit_Below(line[p + 4], CHAPTER_COUNT);
            if (chapter >= 0) chapter_index = chapter;
        } else if (line.compare(p, 4, "<nl>") == 0) {
            int location = Digit_Below(line[p + 4], MAX_LOCATION_COUNT);
            if (location >= 0) location_index = location;
        }
    }
}

void Cls_Game::Load_Profile()
{
}

void Cls_Game::End_Save_Hook()
{
}
