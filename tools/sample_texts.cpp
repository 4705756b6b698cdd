// The text files: the menu and other texts of "data/ALL_TEXT.txt", in plain placeholder wording,
// and the user folder named by "data/userdata.txt".
#include <string>

#include "tools/sample_folder.h"
#include "tools/sample_sub_scenes.h"

namespace {

struct Numbered_Text
{
    int number;
    const char* text;
};

// The texts the shell draws: labels, the information panel's rows, the dialogs, the window title,
// the default player name, the intro captions and the video skip hint.
const Numbered_Text menu_texts[] = {
    {0, "Information"},
    {1, "Program"},
    {2, "Ashfern for Linux"},
    {3, "C++17, SDL2, OpenGL"},
    {4, "Data"},
    {5, "sample data set"},
    {6, "Pictures"},
    {7, "shapes with their names"},
    {8, "made by a generator"},
    {9, "in the game's formats"},
    {10, "Sounds"},
    {11, "short tones"},
    {12, "Letters"},
    {13, "DejaVu Sans"},
    {14, "Game files"},
    {15, "see README.md"},
    {16, "Options"},
    {17, "Music"},
    {18, "Sound effects"},
    {19, "Leave the game?"},
    {20, "Players"},
    {21, "Type your name"},
    {22, "Create"},
    {23, "Delete"},
    {24, "Close"},
    {25, "Cancel"},
    {26, "Yes"},
    {27, "No"},
    {28, "OK"},
    {29, "Full screen"},
    {30, "That name is taken"},
    {31, "Delete this player?"},
    {32, "System cursor"},
    {33, "Play"},
    {34, "Options"},
    {35, "Exit"},
    {36, "Change player"},
    {37, "Welcome"},
    {38, "from fonts-dejavu-core"},
    {39, "Seven players at most"},
    {40, "Brumholt 2: Ashfern (sample data)"},
    {41, "Player"},
    {42, "Intro caption 1 of 5"},
    {43, "Intro caption 2 of 5"},
    {44, "Intro caption 3 of 5"},
    {45, "Intro caption 4 of 5"},
    {46, "Intro caption 5 of 5"},
    {47, "Click or press Escape to skip"},
};

// The other texts whose use is known: the sub-scene help heading and skip labels, the options
// panel, and the subtitles and caption of a replayed video.
const Numbered_Text other_texts[] = {
    {1, "Help"},
    {2, "Skip"},
    {3, "Skip now"},
    {9, "Options"},
    {10, "Music"},
    {11, "Sound effects"},
    {14, "Full screen"},
    {15, "System cursor"},
    {16, "Video subtitle 1 of 5"},
    {17, "Video subtitle 2 of 5"},
    {18, "Video subtitle 3 of 5"},
    {19, "Video subtitle 4 of 5"},
    {20, "Video subtitle 5 of 5"},
    {21, "Click or press Escape to skip"},
};

// A section line is known by letters at fixed places: "mm" at places 6 and 7 for the menu texts,
// "ot" at 1 and 2 for the other texts. Keys are two digits.
template <size_t N> std::string Section(const std::string& line, const Numbered_Text (&texts)[N])
{
    std::string section = line + "\n";
    for (const Numbered_Text& text : texts) {
        const char key[] = {'<', char('0' + text.number / 10), char('0' + text.number % 10), '>', 0};
        section += key + std::string(text.text) + "\n";
    }
    return section;
}

} // namespace

std::string Digit(int value)
{
    return std::string(1, char('0' + value));
}

std::string Two_Digits(int value)
{
    return Digit(value / 10) + Digit(value % 10);
}

void Write_Sample_Texts(Sample_Folder& folder)
{
    folder.Write_Bytes("data/ALL_TEXT.txt", Section("[menu_mm]", menu_texts) + Section("[ot]", other_texts) +
                                                Chapter_1_Texts() + Chapter_1_Tooltip_Texts() + Sub_Scene_Texts() +
                                                Chapter_4_Texts() + Chapter_5_Texts() + Cut_Scene_Texts() +
                                                Pause_Panel_Texts() + Chapter_6_Texts() + Chapter_7_Texts() +
                                                Chapters_7_8_Texts() + Chapter_2_Texts() + Chapter_3_Texts());
    // The profiles of the sample set live apart from those of the original data.
    folder.Write_Bytes("data/userdata.txt", "\\Ashfern\\Sample data\\\n");
}
