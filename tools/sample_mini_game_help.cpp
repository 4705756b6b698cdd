#include "tools/sample_mini_game_help.h"

#include "tools/sample_folder.h"

namespace {

struct Help_Text
{
    int mini_game;
    const char* text; // its pages, each ended by '<'
};

const Help_Text help_texts[] = {
    {1, "Help for mini-game 1: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
        "you play and then solves it.<"},
    {2, "Help for mini-game 2: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
        "you play and then solves it.<"},
    {5, "Help for mini-game 5: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
        "you play and then solves it.<"},
    {50, "Help for mini-game 50: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
         "you play and then solves it.<"},
    {51, "Help for mini-game 51: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
         "you play and then solves it.<"},
    {52, "Help for mini-game 52: placeholder wording.<Its goal is written on the board. The Skip button fills up while "
         "you play and then solves it.<"},
    {39, "Click a tile beside the empty place to slide it there.<Put the tiles in order from 1 to 15.<"},
    {40, "Click a token joined to the empty field to move it along the line.<Bring each token to its mark, facing the "
         "way the mark shows.<"},
    {41, "Click two lights to make them change places.<Move the lights until their lines draw the figure.<"},
    {72, "Click a tile beside the empty place to slide it there.<Make the picture whole.<"},
    {75, "Click a lit cell to jump there as a knight moves.<Bring the figure to the goal.<"},
    {64, "Carry the pieces into the slots.<Each pair of slots must add up to its number.<"},
    {74, "Pick up a flag and click its place.<Put all eight flags in their places.<"},
    {73, "Click a bolt to slide it as far as it goes.<Clear the four red slots.<"},
};

std::string Help_Text_Of(int mini_game)
{
    for (const Help_Text& help : help_texts)
        if (help.mini_game == mini_game) return help.text;
    return "Help for mini-game " + std::to_string(mini_game) +
           ": placeholder wording that is long enough to wrap onto a second line.<";
}

} // namespace

std::string Mini_Game_Help_Section(const std::vector<int>& mini_games)
{
    std::string section = "[mini_help]\n";
    for (int game : mini_games) section += "<" + Two_Digits(game) + ">" + Help_Text_Of(game) + "\n";
    return section;
}

Canvas Help_Pages(const Text_Face& face, const std::vector<int>& mini_games, int pages)
{
    const int width = 440, height = 120;
    Canvas canvas(width, height * pages);
    for (int page = 0; page < pages; ++page) {
        const std::string shown =
            page < int(mini_games.size()) ? "mini-game " + std::to_string(mini_games[page]) : "(not shown)";
        Draw_Region(
            face, &canvas,
            {"help page " + std::to_string(page) + "\n" + shown, {0, height * page, width, height}, LABEL_CENTRE},
            Palette(page), 0xFF);
    }
    return canvas;
}
