// What the sample set tells a player about its mini-games: every help page of every chapter says in full,
// inside the help panel as the frame draws it, what the mini-game wants, shows its goal in words and marks large
// enough to read, names the cue for what its board does not show at rest, and says to wait where the mini-game
// takes no click while something moves; the titles the frame writes are names that fit its title line; and the
// boards' own labels keep clear of the frame's title, buttons and skip bar, which are drawn over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "sub_scenes/clothes_order.h"
#include "sub_scenes/fireplace.h"
#include "sub_scenes/stepping_pieces.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "sub_scenes/token_swap.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_data.h"
#include "tools/sample_mini_game_help.h"

namespace {

// The mini-games of each chapter's help pages, page 0 first.
const std::vector<std::vector<int>> help_page_games = {
    {1, 2, 5, 50, 51, 52},        {6, 7, 8, 10, 54},        {14, 15, 17, 18, 56, 57}, {21, 22, 23, 58, 59, 60, 61},
    {27, 28, 29, 62, 53, 55, 63}, {33, 34, 36, 69, 70, 71}, {39, 40, 41, 72, 75},     {64, 74, 73},
};

// The lines of a text file, without their line breaks.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The help text of the mini-game in the set's "[mini_help]" sections, without the line break that ends it.
std::string Help_Entry(const std::string& all_text, int mini_game)
{
    const std::string key = std::string("<") + char('0' + mini_game / 10) + char('0' + mini_game % 10) + ">";
    bool in_help = false;
    for (const std::string& line : Lines(all_text)) {
        if (!line.empty() && line[0] == '[') in_help = line.compare(0, 3, "[mi") == 0 && line.find("help") != line.npos;
        if (in_help && line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
    return "";
}

// Whether the text has the word "wait" (in any case), not only as a part of a longer word such as "waits".
bool Says_Wait(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    const auto letter = [&](size_t pos) {
        return pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]));
    };
    for (size_t pos = text.find("wait"); pos != std::string::npos; pos = text.find("wait", pos + 1))
        if ((pos == 0 || !letter(pos - 1)) && !letter(pos + 4)) return true;
    return false;
}

// What each mini-game does with a click made while something on its board moves. One that drops it names what
// moves: a click made before that stops seems lost, so its help page says to wait. One that takes it says how.
enum Click_While_Moving
{
    SAYS_TO_WAIT,
    TAKES_THE_CLICK,
};

const struct
{
    int mini_game;
    Click_While_Moving click;
    const char* why; // what moves while no click is taken, or how clicks are taken while things move
} clicks_while_moving[] = {
    // Chapter 1.
    {1, SAYS_TO_WAIT, "a piece steps"},
    {2, TAKES_THE_CLICK, "two tokens swap at once; only their trails fade after"},
    {5, SAYS_TO_WAIT, "a colour pours (no flask takes a click)"},
    {50, SAYS_TO_WAIT, "a branch flies"},
    {51, SAYS_TO_WAIT, "two patches swap places"},
    {52, SAYS_TO_WAIT, "the knobs turn"},
    // Chapter 2.
    {6, SAYS_TO_WAIT, "a pair bursts or two pieces turn back"},
    {7, TAKES_THE_CLICK, "the gears turn and every gear takes clicks, but one flying home after a missed drop"},
    {8, SAYS_TO_WAIT, "a valve's liquid runs"},
    {10, SAYS_TO_WAIT, "a line of tiles turns over"},
    {54, SAYS_TO_WAIT, "the disc swings or a broken pointer falls"},
    // Chapter 3.
    {14, SAYS_TO_WAIT, "a stone flies"},
    {15, SAYS_TO_WAIT, "a ring turns (that ring only)"},
    {17, SAYS_TO_WAIT, "the levers run back"},
    {18, SAYS_TO_WAIT, "the magnet travels or the ball rolls"},
    {56, SAYS_TO_WAIT, "a dropped tool flies home"},
    {57, SAYS_TO_WAIT, "a tile turns"},
    // Chapter 4.
    {21, SAYS_TO_WAIT, "a token jumps"},
    {22, SAYS_TO_WAIT, "a tile turns (that tile only)"},
    {23, TAKES_THE_CLICK, "a pair leaves at once; only its burst plays after"},
    {58, SAYS_TO_WAIT, "a piece flies back"},
    {59, SAYS_TO_WAIT, "the knobs turn"},
    {60, TAKES_THE_CLICK, "a lever switches at once: nothing moves"},
    {61, SAYS_TO_WAIT, "two nails glide"},
    // Chapter 5.
    {27, TAKES_THE_CLICK, "the toggles take every click while they turn"},
    {28, TAKES_THE_CLICK, "the wheels take every click while they roll"},
    {29, TAKES_THE_CLICK, "every piece takes clicks but one flying back after a missed drop"},
    {62, SAYS_TO_WAIT, "an item flies back"},
    {53, TAKES_THE_CLICK, "every piece takes clicks but one flying back after a missed drop"},
    {55, SAYS_TO_WAIT, "a block turns"},
    {63, SAYS_TO_WAIT, "a piece flies back to the tray"},
    // Chapter 6.
    {33, TAKES_THE_CLICK, "a pair vanishes at once, and the shards take every click while a wrong pair blinks"},
    {34, TAKES_THE_CLICK, "every part takes clicks but one flying back after a missed drop"},
    {36, TAKES_THE_CLICK, "the pile gives every coin but one flying back after a missed drop"},
    {69, SAYS_TO_WAIT, "a held stone turns or mirrors"},
    {70, SAYS_TO_WAIT, "the chain of drops travels"},
    {71, SAYS_TO_WAIT, "a piece flies back to the tray"},
    // Chapter 7.
    {39, SAYS_TO_WAIT, "a tile slides"},
    {40, SAYS_TO_WAIT, "a token moves or the tokens turn"},
    {41, SAYS_TO_WAIT, "two pieces swap places"},
    {72, SAYS_TO_WAIT, "a tile slides"},
    {75, SAYS_TO_WAIT, "the figure jumps"},
    // Chapter 8.
    {64, TAKES_THE_CLICK, "every piece takes clicks but one flying home"},
    {74, SAYS_TO_WAIT, "a flag flies back"},
    {73, SAYS_TO_WAIT, "a brick slides"},
};

// What each mini-game's board leaves unseen while it rests, which the player needs to reach the goal: the cue the
// game gives for it and the advice that turns the cue into play, each named in the help page by these words;
// nullptr where the board at rest shows all of it.
const struct
{
    int mini_game;
    const char* cue;
    const char* advice;
    const char* unseen; // what the board does not show at rest, and how the game shows it
} unseen_states[] = {
    // Chapter 1.
    {1, "yellow disc", "then a yellow disc to step it there", "where a piece can step: discs round the chosen piece"},
    {2, nullptr, nullptr, ""},
    {5, nullptr, nullptr, ""},
    {50, nullptr, nullptr, ""},
    {51, "stays lit", "then another: the two change places", "the patch clicked first: it stays lit"},
    {52, "turns one or two others along", "try each once", "which knobs turn together: only by trying"},
    // Chapter 2.
    {6, "shows its face for five seconds", "turn back after a second",
     "the faces: shown for five seconds at the opening and while turned"},
    {7, nullptr, nullptr, ""},
    {8, nullptr, nullptr, ""},
    {10, nullptr, nullptr, ""},
    {54, "the farther the disc swings", "The nearer the pointer is to a hidden angle",
     "the hidden angle: the swing grows as the pointer nears it"},
    // Chapter 3.
    {14, "as it lands", "aim a little ahead of a candle the way the chandelier swings",
     "where a stone hits: at the candle's place when it lands, a second after the shot"},
    {15, nullptr, nullptr, ""},
    {17, nullptr, nullptr, ""},
    {18, nullptr, nullptr, ""},
    {56, "lights up under the pointer", "A click where nothing lights up sends the tool home",
     "the stones a tool can clear now: they brighten under the held tool"},
    {57, nullptr, nullptr, ""},
    // Chapter 4.
    {21, nullptr, nullptr, ""},
    {22, nullptr, nullptr, ""},
    {23, "lights up under the pointer", "only drops the one chosen",
     "which tiles are free: they light up under the pointer"},
    {58, "adds white dots", "the dots count the steps done", "how many pieces are on: the dots on the figure"},
    {59, "turn along", "try each once", "which knobs turn together: only by trying"},
    {60, "its partner keeps both on", "any other turns the first off", "the levers' partners: only by trying"},
    {61, nullptr, nullptr, ""},
    // Chapter 5.
    {27, "turn along", "try each once", "which toggles turn together: only by trying"},
    {28, nullptr, nullptr, ""},
    {29, nullptr, nullptr, ""},
    {62, nullptr, nullptr, ""},
    {53, "decoys", "that have no place", "which pieces have no place: they fly back from every square"},
    {55, nullptr, nullptr, ""},
    {63, "light up", "click to lay it there", "where the piece in hand fits: the triangles it would cover light up"},
    // Chapter 6.
    {33, nullptr, nullptr, ""},
    {34, "only after", "Parts 1, 4 and 5 fit at once",
     "which targets take a part yet: those opened by parts fitted before"},
    {36, nullptr, nullptr, ""},
    {69, nullptr, nullptr, ""},
    {70, nullptr, nullptr, ""},
    {71, nullptr, nullptr, ""},
    // Chapter 7.
    {39, nullptr, nullptr, ""},
    {40, nullptr, nullptr, ""},
    {41, nullptr, nullptr, ""},
    {72, nullptr, nullptr, ""},
    {75, nullptr, nullptr, ""},
    // Chapter 8.
    {64, nullptr, nullptr, ""},
    {74, nullptr, nullptr, ""},
    {73, nullptr, nullptr, ""},
};

class Sample_Help_Pages_Test : public Sample_Set_Test
{
};

TEST_F(Sample_Help_Pages_Test, Every_Help_Page_Shows_All_Its_Text_With_The_Goal_Inside_The_Panel)
{
    std::string all_text;
    ASSERT_TRUE(Read_Whole_File(folder->Path("data/ALL_TEXT.txt"), &all_text));
    const float margin = 16; // between the panel's edge and the nearest letter
    for (int chapter = 0; chapter < int(help_page_games.size()); chapter++) {
        std::unique_ptr<Cls_Game> game = Load_Chapter(chapter);
        const std::vector<int>& games = help_page_games[size_t(chapter)];
        for (size_t page = 0; page < games.size(); page++) {
            const int mini_game = games[page];
            SCOPED_TRACE("mini-game " + std::to_string(mini_game));
            const Cls_Help_Page& lines = game->sub_scene_frame.help_pages[page];
            std::string shown;
            for (int line = 0; line < lines.line_count && line < HELP_LINE_COUNT; line++)
                shown += Utf16_To_Utf8(lines.wide_lines[line]);
            std::string text = Help_Entry(all_text, mini_game);
            text.erase(std::remove(text.begin(), text.end(), '<'), text.end());
            EXPECT_EQ(shown, text) << "the whole text, in at most " << HELP_LINE_COUNT << " closed lines";
            EXPECT_NE(shown.find("Goal: "), std::string::npos) << shown;
            for (const char* promise : {"placeholder", "written on the board"})
                EXPECT_EQ(shown.find(promise), std::string::npos) << shown;

            // The page drawn at full strength: the panel, the help picture, then the letters.
            ASSERT_TRUE(game->Open_Mini_Game(mini_game));
            game->sub_scene_frame.help_panel->SetColor(0xFF000000);
            hge->Gfx_BeginScene();
            game->Render_Sub_Scene_Frame(mini_game, FRAME_PASS_HELP);
            hge->Gfx_EndScene();
            const std::vector<Drawn>& drawn = Headless()->Presented().back().drawn;
            ASSERT_GT(drawn.size(), 2u);
            const hgeQuad& panel = drawn[0].quad;
            for (size_t i = 2; i < drawn.size(); i++)
                for (const hgeVertex& corner : drawn[i].quad.v) {
                    EXPECT_GE(corner.x, panel.v[0].x + margin);
                    EXPECT_LE(corner.x, panel.v[2].x - margin);
                    EXPECT_LE(corner.y, panel.v[2].y - margin);
                }
        }
    }
}

std::string Where(const Box& box)
{
    return "at (" + std::to_string(box.x) + ", " + std::to_string(box.y) + ") " + std::to_string(box.w) + " x " +
           std::to_string(box.h);
}

// What a goal picture shows reads on the screen, where the picture is shown whole at 1:1: the letters of every
// label at least the least size, inside the picture and clear of every other label; every mark at least the
// least width across, inside the picture.
void Expect_Readable(const Goal_Picture& goal, const Box& picture)
{
    const auto inside = [&](const Box& box) {
        return box.x >= picture.x && box.y >= picture.y && box.x + box.w <= picture.x + picture.w &&
               box.y + box.h <= picture.y + picture.h;
    };
    for (size_t i = 0; i < goal.labels.size(); i++) {
        const Goal_Label& label = goal.labels[i];
        const std::string what = "\"" + label.text + "\" " + Where(label.letters);
        EXPECT_GE(label.size, GOAL_LETTERS_LEAST_SIZE) << what;
        EXPECT_TRUE(inside(label.letters)) << what;
        for (size_t j = 0; j < i; j++)
            EXPECT_FALSE(Overlap(label.letters, goal.labels[j].letters))
                << what << " over \"" << goal.labels[j].text << "\"";
    }
    for (const Goal_Mark& mark : goal.marks) {
        EXPECT_GE(mark.width, GOAL_MARK_LEAST_WIDTH) << "the mark " << Where(mark.place);
        EXPECT_TRUE(inside(mark.place)) << "the mark " << Where(mark.place);
    }
}

// Each page of a chapter's help picture, as the frame shows it over a mini-game's board, is the page the set draws
// for that mini-game, on the screen at its own size: what the page lists of its words and marks is what the player
// sees. The boards that draw a goal of their own (the token swap's pattern, the levers' strip, the clothes' order),
// shown 1:1, hold it to the same sizes; the clothes' order lies clear of the figure's drop boxes and of the pieces
// lying about it, where the player's clicks go.
TEST_F(Sample_Help_Pages_Test, Every_Goal_Picture_Writes_And_Marks_Its_Goal_Large_Enough_To_Read_On_The_Screen)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    for (int chapter = 0; chapter < int(help_page_games.size()); chapter++) {
        std::unique_ptr<Cls_Game> game = Load_Chapter(chapter);
        const std::vector<int>& games = help_page_games[size_t(chapter)];
        for (size_t page = 0; page < games.size(); page++) {
            const int mini_game = games[page];
            SCOPED_TRACE("chapter " + std::to_string(chapter + 1) + ", mini-game " + std::to_string(mini_game));
            ASSERT_TRUE(game->Open_Mini_Game(mini_game));
            game->sub_scene_frame.help_panel->SetColor(0xFF000000);
            hge->Gfx_BeginScene();
            game->Render_Sub_Scene_Frame(mini_game, FRAME_PASS_HELP);
            hge->Gfx_EndScene();
            const std::vector<Drawn>& drawn = Headless()->Presented().back().drawn;
            ASSERT_GT(drawn.size(), 1u);
            const hgeQuad& shown = drawn[1].quad; // over the panel, under the help lines
            EXPECT_EQ(shown.v[2].x - shown.v[0].x, float(HELP_PAGE_WIDTH));
            EXPECT_EQ(shown.v[2].y - shown.v[0].y, float(HELP_PAGE_HEIGHT));

            const hgeSprite& picture = *game->sub_scene_frame.help_pictures[page];
            float left, top, w, h;
            picture.GetTextureRect(&left, &top, &w, &h);
            ASSERT_EQ(w, float(HELP_PAGE_WIDTH));
            ASSERT_EQ(h, float(HELP_PAGE_HEIGHT));
            ASSERT_EQ(shown.tex, picture.GetTexture());
            const int width = hge->Texture_GetWidth(shown.tex, true);
            const uint32_t* pixels = hge->Texture_Lock(shown.tex, true);
            const Canvas listed = Help_Pages(face, {mini_game}, 1);
            int differing = 0;
            for (int y = 0; y < HELP_PAGE_HEIGHT; y++)
                for (int x = 0; x < HELP_PAGE_WIDTH; x++)
                    differing += pixels[size_t(int(top) + y) * size_t(width) + size_t(int(left) + x)] !=
                                 listed.Pixels()[size_t(y * HELP_PAGE_WIDTH + x)];
            hge->Texture_Unlock(shown.tex);
            EXPECT_EQ(differing, 0) << "the page shown is not the mini-game's page";

            const Goal_Picture goal = Help_Page_Goal(face, mini_game);
            EXPECT_FALSE(goal.labels.empty() && goal.marks.empty()) << "the page shows no goal";
            Expect_Readable(goal, {0, 0, HELP_PAGE_WIDTH, HELP_PAGE_HEIGHT});
        }
    }
    const struct
    {
        const char* board;
        const char* picture;
        Goal_Picture (*goal)(const Text_Face&);
    } boards[] = {
        {"the token swap's board", "textures/1_2_mg_fon.jpg", Token_Swap_Board_Goal},
        {"the levers' board", "textures/3_4_mg_1_fon.jpg", Lever_Board_Goal},
        {"the clothes' board", "textures/4_2_mg_1_fon.jpg", Clothes_Board_Goal},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.board);
        const HTEXTURE picture = hge->Texture_Load(board.picture);
        ASSERT_NE(picture, 0u);
        const Goal_Picture goal = board.goal(face);
        EXPECT_FALSE(goal.labels.empty() || goal.marks.empty()) << "the board shows no goal";
        Expect_Readable(goal, {0, 0, hge->Texture_GetWidth(picture, true), hge->Texture_GetHeight(picture, true)});
        hge->Texture_Free(picture);
    }
    std::vector<hgeRect> clicked(std::begin(Mg58_Target_Rects), std::end(Mg58_Target_Rects));
    for (const Cls_Mg58_Piece_Param& piece : Clothes_Params)
        clicked.insert(clicked.end(), piece.Hit_Rects, piece.Hit_Rects + piece.Hit_Rect_Count);
    const Goal_Picture clothes = Clothes_Board_Goal(face);
    std::vector<Box> drawn;
    for (const Goal_Label& label : clothes.labels) drawn.push_back(label.letters);
    for (const Goal_Mark& mark : clothes.marks) drawn.push_back(mark.place);
    const int board_left = (1024 - 800) / 2, board_top = (768 - 600) / 2; // the board drawn at the screen's centre
    for (const hgeRect& rect : clicked) {
        const Box on_board = {int(rect.x1) - board_left, int(rect.y1) - board_top, int(rect.x2 - rect.x1),
                              int(rect.y2 - rect.y1)};
        for (const Box& box : drawn)
            EXPECT_FALSE(Overlap(box, on_board)) << "the clothes' order " << Where(box) << " over " << Where(on_board);
    }
}

// Every mini-game a hotspot of the set opens is in the table, and only those, each once.
TEST_F(Sample_Help_Pages_Test, Every_Mini_Game_That_Takes_No_Click_While_Something_Moves_Says_To_Wait)
{
    std::string all_text;
    ASSERT_TRUE(Read_Whole_File(folder->Path("data/ALL_TEXT.txt"), &all_text));
    std::map<int, int> chapter_of; // every mini-game of the set
    for (const Mini_Game_Row& row : mini_game_rows) chapter_of[row.number] = row.chapter;
    std::set<int> listed;
    std::vector<int> strays;
    for (const auto& [mini_game, click, why] : clicks_while_moving) {
        if (!chapter_of.count(mini_game) || !listed.insert(mini_game).second) {
            strays.push_back(mini_game);
            continue;
        }
        if (click != SAYS_TO_WAIT) continue;
        const std::string text = Help_Entry(all_text, mini_game);
        EXPECT_TRUE(Says_Wait(text)) << "mini-game " << mini_game << " takes no click while " << why << ": " << text;
    }
    std::vector<std::string> unlisted;
    for (const auto& [mini_game, chapter] : chapter_of)
        if (!listed.count(mini_game))
            unlisted.push_back("mini-game " + std::to_string(mini_game) + " of chapter " + std::to_string(chapter + 1));
    EXPECT_EQ(unlisted, std::vector<std::string>()) << "does it take a click while something on its board moves?";
    EXPECT_EQ(strays, std::vector<int>()) << "listed twice, or not a mini-game of the set";
}

// Every mini-game a hotspot of the set opens is in the table, and only those, each once. A page names both the cue
// and its advice: a cue alone tells the player what happens, not what to do with it.
TEST_F(Sample_Help_Pages_Test, Every_Help_Page_Names_The_Cue_For_What_Its_Board_Does_Not_Show_At_Rest)
{
    std::string all_text;
    ASSERT_TRUE(Read_Whole_File(folder->Path("data/ALL_TEXT.txt"), &all_text));
    std::set<int> set_games, listed;
    for (const Mini_Game_Row& row : mini_game_rows) set_games.insert(row.number);
    for (const auto& [mini_game, cue, advice, unseen] : unseen_states) {
        EXPECT_TRUE(set_games.count(mini_game) && listed.insert(mini_game).second) << "mini-game " << mini_game;
        if (!cue) continue;
        const std::string text = Help_Entry(all_text, mini_game);
        for (const char* words : {cue, advice})
            EXPECT_NE(text.find(words), std::string::npos) << "mini-game " << mini_game << " leaves unseen " << unseen
                                                           << "; its help page does not say \"" << words << "\"";
    }
    EXPECT_EQ(listed, set_games);
}

// The frame writes a mini-game's title centred over the board: each chapter's titles fit between the board's
// left edge and the help button at the top right, and those of the first three chapters are names.
TEST_F(Sample_Help_Pages_Test, Every_Mini_Game_Title_Fits_The_Title_Line_And_The_First_Chapters_Name_Theirs)
{
    const float centre = 512, help_button_left = 832, margin = 10;
    for (int chapter = 0; chapter < int(help_page_games.size()); chapter++) {
        std::unique_ptr<Cls_Game> game = Load_Chapter(chapter);
        const float scale = game->main_font->GetScale();
        for (int mini_game : help_page_games[size_t(chapter)]) {
            const std::string title = Utf16_To_Utf8(game->sub_scene_frame.task_titles[mini_game].wide_text);
            SCOPED_TRACE("chapter " + std::to_string(chapter + 1) + ", mini-game " + std::to_string(mini_game) + ": " +
                         title);
            EXPECT_FALSE(title.empty());
            const float half_width =
                game->Get_Text_Width(game->sub_scene_frame.task_titles[mini_game].wide_text, scale) / 2;
            EXPECT_LT(centre + half_width, help_button_left - margin);
            EXPECT_EQ(title.find("Sub-scene"), std::string::npos);
        }
    }
}

// A pixel of a label: light and nearly grey, as the boards write their names.
bool Label_Pixel(uint32_t pixel)
{
    const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    return std::min({r, g, b}) >= 0xB0 && std::max({r, g, b}) - std::min({r, g, b}) <= 0x30;
}

TEST_F(Sample_Help_Pages_Test, The_Boards_Keep_Their_Labels_Clear_Of_The_Frames_Title_Buttons_And_Skip_Bar)
{
    // Every background of a mini-game or close-up in the set.
    std::vector<std::string> boards;
    for (const auto& entry : std::filesystem::directory_iterator(folder->Path("textures"))) {
        const std::string name = entry.path().filename().string();
        const bool sub_scene = name.find("_mg") != std::string::npos || name.find("closeup") != std::string::npos;
        if (sub_scene && name.find("_fon") != std::string::npos) boards.push_back("textures/" + name);
    }
    ASSERT_FALSE(boards.empty());
    // In the 800 x 600 board drawn at the screen's centre: the title's line over the middle, the help
    // and close buttons at the top right, the skip bar under the middle.
    const Box frame_parts[] = {{200, 30, 400, 30}, {720, 0, 80, 40}, {291, 579, 218, 21}};
    for (const std::string& board : boards) {
        const HTEXTURE texture = hge->Texture_Load(board.c_str());
        ASSERT_NE(texture, 0u) << board;
        const int width = hge->Texture_GetWidth(texture, true);
        const uint32_t* pixels = hge->Texture_Lock(texture, true);
        for (const Box& part : frame_parts) {
            int label_pixels = 0;
            for (int y = part.y; y < part.y + part.h; y++)
                for (int x = part.x; x < part.x + part.w; x++)
                    label_pixels += Label_Pixel(pixels[size_t(y) * size_t(width) + size_t(x)]);
            EXPECT_EQ(label_pixels, 0) << board << " under the frame at (" << part.x << ", " << part.y << ")";
        }
        hge->Texture_Unlock(texture);
        hge->Texture_Free(texture);
    }
}

// The points of a sprite's picture that are more than faintly drawn, from its hot spot.
std::vector<std::pair<float, float>> Drawn_Points(HGE* hge, const hgeSprite& sprite)
{
    float left, top, w, h, hot_x, hot_y;
    sprite.GetTextureRect(&left, &top, &w, &h);
    sprite.GetHotSpot(&hot_x, &hot_y);
    const int width = hge->Texture_GetWidth(sprite.GetTexture(), true);
    const uint32_t* pixels = hge->Texture_Lock(sprite.GetTexture(), true);
    std::vector<std::pair<float, float>> points;
    for (int y = 0; y < int(h); y++)
        for (int x = 0; x < int(w); x++)
            if ((pixels[size_t(int(top) + y) * size_t(width) + size_t(int(left) + x)] >> 24) > 0x40)
                points.emplace_back(float(x) + 0.5f - hot_x, float(y) + 0.5f - hot_y);
    hge->Texture_Unlock(sprite.GetTexture());
    return points;
}

// What a player reads in a sub-scene speaks of the game, never of the developer's numbering: the titles painted
// on the boards' pictures, the task titles the frame writes over them ("[titlemi]") and the celebrations' texts
// ("[feedback]"), in every chapter. (data/task_mini.txt and data/feedbck_text.txt are read but never drawn.)
// The set is made here, in this process, so that the painted titles are known.
TEST_F(Sample_Help_Pages_Test, No_Sub_Scene_Text_Names_A_Sub_Scene_By_Its_Number)
{
    Temp_Folder own_set;
    ASSERT_TRUE(Make_Sample_Data(own_set.Path()));
    ASSERT_FALSE(Painted_Board_Titles().empty());
    for (const std::string& title : Painted_Board_Titles())
        EXPECT_FALSE(Names_Sub_Scene_By_Number(title)) << "board title: " << title;
    std::string all_text;
    ASSERT_TRUE(Read_Whole_File(own_set.Path() + "/data/ALL_TEXT.txt", &all_text));
    int texts = 0;
    bool shown = false;
    for (const std::string& line : Lines(all_text)) {
        if (!line.empty() && line[0] == '[') shown = line == "[titlemi]" || line == "[feedback]";
        if (!shown || line.empty() || line[0] != '<') continue;
        ++texts;
        EXPECT_FALSE(Names_Sub_Scene_By_Number(line)) << line;
    }
    EXPECT_GT(texts, 100);
}

// A step takes clicks in a rectangle of 42 x 30 round its cell's middle.
const float STEP_CLICK_HALF_WIDTH = 21, STEP_CLICK_HALF_HEIGHT = 15;

// A piece takes clicks in a rectangle of 40 x 80 round its stand point, over the cells behind it: its picture
// fills that rectangle to its corners and nothing outside it, so that a click on what shows of a piece picks
// that piece and a click on what shows of a step behind it takes the step.
TEST_F(Sample_Help_Pages_Test, The_Stepping_Pieces_Fill_Where_They_Take_Clicks)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    for (const Cls_Mg1_Piece& piece : game->sub_scenes->stepping_pieces.Mg1_Pieces) {
        const std::vector<std::pair<float, float>> points = Drawn_Points(hge, *piece.Sprite);
        const float half_width = (piece.Hit_Rect.x2 - piece.Hit_Rect.x1) / 2,
                    half_height = (piece.Hit_Rect.y2 - piece.Hit_Rect.y1) / 2;
        ASSERT_EQ(half_width, 20);
        ASSERT_EQ(half_height, 40);
        int inside = 0;
        for (const auto& [dx, dy] : points) inside += std::abs(dx) < half_width && std::abs(dy) < half_height;
        EXPECT_EQ(inside, int(points.size()));
        EXPECT_EQ(inside, int(4 * half_width * half_height)) << "the picture leaves part of its click area clear";
    }
}

// The targets are drawn after the steps' markers: on any cell their pictures must leave every other cell's click
// area uncovered, or a step there can be hidden and cannot be aimed at.
TEST_F(Sample_Help_Pages_Test, The_Stepping_Targets_Lie_Inside_Their_Cells)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    const Cls_Stepping_Pieces& block = game->sub_scenes->stepping_pieces;
    std::vector<const hgeSprite*> sprites;
    sprites.push_back(block.Mg1_Targets[0].Plain_Sprite.get());
    sprites.push_back(block.Mg1_Targets[0].Covered_Sprite.get());
    for (size_t s = 0; s < sprites.size(); s++) {
        SCOPED_TRACE("picture " + std::to_string(s));
        const std::vector<std::pair<float, float>> points = Drawn_Points(hge, *sprites[s]);
        ASSERT_FALSE(points.empty());
        int covered = 0;
        for (int row = 0; row < MG1_BOARD_SIZE; row++)
            for (int column = 0; column < MG1_BOARD_SIZE; column++) {
                float x, y;
                Mg1_Stand_Point(block, row, column, x, y);
                for (int other_row = 0; other_row < MG1_BOARD_SIZE; other_row++)
                    for (int other_column = 0; other_column < MG1_BOARD_SIZE; other_column++) {
                        if (other_row == row && other_column == column) continue;
                        const Cls_Mg1_Cell& other = block.Mg1_Cells[other_row][other_column];
                        for (const auto& [dx, dy] : points)
                            covered += std::abs(x + dx - other.X) < STEP_CLICK_HALF_WIDTH &&
                                       std::abs(y + dy - other.Y) < STEP_CLICK_HALF_HEIGHT;
                    }
            }
        EXPECT_EQ(covered, 0);
    }
}

// A step's marker is a light yellow disc in a darker gold ring that shows round the chosen piece's foot: the disc
// lies inside the step's click area and fills most of it, so that a click on any part of it that shows, beside a
// piece standing in front, takes the step.
TEST_F(Sample_Help_Pages_Test, The_Step_Discs_Lie_Inside_Where_They_Take_Clicks)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    const hgeSprite& marker = *game->sub_scenes->stepping_pieces.Mg1_Cell_Marker;
    float left, top, w, h, hot_x, hot_y;
    marker.GetTextureRect(&left, &top, &w, &h);
    marker.GetHotSpot(&hot_x, &hot_y);
    const int width = hge->Texture_GetWidth(marker.GetTexture(), true);
    const uint32_t* pixels = hge->Texture_Lock(marker.GetTexture(), true);
    int disc = 0, outside = 0;
    for (int y = 0; y < int(h); y++)
        for (int x = 0; x < int(w); x++) {
            const uint32_t texel = pixels[size_t(int(top) + y) * size_t(width) + size_t(int(left) + x)];
            if (texel >> 24 < 0x80 || (texel >> 8 & 0xFF) < 0xD0 || (texel & 0xFF) >= 0x80) continue;
            ++disc;
            outside += std::abs(float(x) + 0.5f - hot_x) >= STEP_CLICK_HALF_WIDTH ||
                       std::abs(float(y) + 0.5f - hot_y) >= STEP_CLICK_HALF_HEIGHT;
        }
    hge->Texture_Unlock(marker.GetTexture());
    EXPECT_EQ(outside, 0);
    EXPECT_GT(float(disc), 0.6f * 4 * STEP_CLICK_HALF_WIDTH * STEP_CLICK_HALF_HEIGHT);
}

// A branch takes clicks only in a small square round its middle, however it lies: its picture shows a round knot
// filling that square (the disc inside it, which turns with the branch), for the player to aim at.
TEST_F(Sample_Help_Pages_Test, The_Fireplace_Branches_Show_Their_Click_Squares)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    for (const Cls_Mg50_Branch& branch : game->sub_scenes->fireplace.Mg50_Branches) {
        const std::vector<std::pair<float, float>> points = Drawn_Points(hge, *branch.Sprite);
        const float radius = (branch.Hit_Rect.x2 - branch.Hit_Rect.x1) / 2 - 1;
        int knot_points = 0;
        for (const auto& [dx, dy] : points) knot_points += std::hypot(dx, dy) < radius;
        const float knot_area = 3.1415927f * radius * radius;
        EXPECT_GT(float(knot_points), 0.97f * knot_area) << "of " << knot_area;
    }
}

// The panels under the middle tokens are drawn over the board: before the win they must look like part of the
// board, not like boxes of their own. The upper one covers the compartment that opens when it slides away, so it
// is the edges that tell: each pixel along a panel's edge matches the board just outside it.
TEST_F(Sample_Help_Pages_Test, The_Coloured_Tokens_Panels_Run_On_From_The_Board_Round_Them)
{
    std::unique_ptr<Cls_Game> game = Load_Chapter(0);
    const Cls_Token_Swap& block = game->sub_scenes->token_swap;
    const hgeSprite& board = *block.Mg2_Background;
    const int board_width = hge->Texture_GetWidth(board.GetTexture(), true);
    const uint32_t* board_pixels = hge->Texture_Lock(board.GetTexture(), true);
    float board_hot_x, board_hot_y;
    board.GetHotSpot(&board_hot_x, &board_hot_y);
    const float centre_x = 512, centre_y = 384;
    const std::pair<const hgeSprite*, float> panels[] = {{block.Mg2_Upper_Panel.get(), block.Mg2_Upper_Panel_Y},
                                                         {block.Mg2_Lower_Panel.get(), block.Mg2_Lower_Panel_Y}};
    for (const auto& [panel, panel_y] : panels) {
        float left, top, w, h, hot_x, hot_y;
        panel->GetTextureRect(&left, &top, &w, &h);
        panel->GetHotSpot(&hot_x, &hot_y);
        const int width = hge->Texture_GetWidth(panel->GetTexture(), true);
        const uint32_t* pixels = hge->Texture_Lock(panel->GetTexture(), true);
        int edge = 0, differing = 0;
        for (int y = 0; y < int(h); y++)
            for (int x = 0; x < int(w); x++) {
                const int out_x = x == 0 ? -1 : x == int(w) - 1 ? 1 : 0, out_y = y == 0 ? -1 : y == int(h) - 1 ? 1 : 0;
                if (!out_x && !out_y) continue;
                if (panel == block.Mg2_Lower_Panel.get() && out_y < 0) continue; // where the upper panel lies
                const uint32_t pixel = pixels[size_t(int(top) + y) * size_t(width) + size_t(int(left) + x)];
                const int bx = int(block.Mg2_Panel_X - hot_x - centre_x + board_hot_x) + x + out_x;
                const int by = int(panel_y - hot_y - centre_y + board_hot_y) + y + out_y;
                const uint32_t outside = board_pixels[size_t(by) * size_t(board_width) + size_t(bx)];
                int difference = 0xFF - int(pixel >> 24);
                for (int shift = 0; shift < 24; shift += 8)
                    difference =
                        std::max(difference, std::abs(int(pixel >> shift & 0xFF) - int(outside >> shift & 0xFF)));
                edge++;
                differing += difference > 40;
            }
        hge->Texture_Unlock(panel->GetTexture());
        EXPECT_LT(differing, edge / 20) << "of " << edge << " edge pixels differ from the board round them";
    }
    hge->Texture_Unlock(board.GetTexture());
}

} // namespace
