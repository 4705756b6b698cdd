// The readers of "data/task_mini.txt", "data/feedbck_text.txt" and the help files: they allocate and
// clear the title and feedback buffers whose wide twins the chapter texts fill.
#include "sub_scenes/sub_scene_texts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "shell/profiles.h"

namespace {

const int HELP_LINE_BREAK = 25; // a help line ends at a space once it holds more characters

// One "<tag>text" of a line.
struct Tagged_Text
{
    std::string tag;
    std::string text;
};

bool Line_End(char c)
{
    return c == '\n' || c == '\r';
}

// The tagged texts of a line in their order; text before the first tag belongs to no tag.
std::vector<Tagged_Text> Tagged_Texts(const std::string& line)
{
    std::vector<Tagged_Text> texts;
    size_t p = line.find('<');
    while (p != std::string::npos) {
        const size_t tag_end = line.find('>', p + 1);
        if (tag_end == std::string::npos) break;
        size_t text_end = tag_end + 1;
        while (text_end < line.size() && line[text_end] != '<' && !Line_End(line[text_end])) ++text_end;
        texts.push_back({line.substr(p + 1, tag_end - p - 1), line.substr(tag_end + 1, text_end - tag_end - 1)});
        p = line.find('<', tag_end + 1);
    }
    return texts;
}

bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The number the tag's first two characters spell, or -1.
int Two_Digit_Tag(const std::string& tag)
{
    if (tag.size() < 2 || !Is_Digit(tag[0]) || !Is_Digit(tag[1])) return -1;
    return 10 * (tag[0] - '0') + (tag[1] - '0');
}

// Appends as much of the text as the buffer holds after what it has.
void Append(char (&buffer)[SUB_SCENE_TEXT_SIZE], const std::string& text)
{
    const size_t length = strnlen(buffer, SUB_SCENE_TEXT_SIZE - 1);
    const size_t count = std::min(text.size(), SUB_SCENE_TEXT_SIZE - 1 - length);
    std::memcpy(buffer + length, text.data(), count);
    buffer[length + count] = 0;
}

// The first line of a data file; false when the file does not open.
bool First_Line(const char* name, std::string* line)
{
    FILE* file = Open_Data_File(name, "rb");
    if (!file) return false;
    Read_First_Line(file, line);
    std::fclose(file);
    return true;
}

} // namespace

void Read_Task_Titles(const std::string& line, Cls_Sub_Scene_Text* titles, int count)
{
    for (const Tagged_Text& tagged : Tagged_Texts(line)) {
        const int number = Two_Digit_Tag(tagged.tag);
        if (number >= 0 && number < count) Append(titles[number].text, tagged.text);
    }
}

void Read_Feedback_Texts(const std::string& line, Cls_Sub_Scene_Text* texts, int count)
{
    for (const Tagged_Text& tagged : Tagged_Texts(line)) {
        const int index = Two_Digit_Tag(tagged.tag);
        if (index < 0 || index >= count) continue;
        texts[index].text[0] = 0;
        Append(texts[index].text, tagged.text);
    }
}

void Read_Help_Lines(const std::string& line, Cls_Help_Page& page,
                     const std::function<float(const char16_t* wide_line)>& measure)
{
    size_t end = 0;
    while (end < line.size() && line[end] != '<' && !Line_End(line[end])) ++end;
    int current = 0, length = 0;
    const auto close_line = [&] {
        page.line_widths[current] = measure(page.wide_lines[current]);
        page.line_count = current + 1;
    };
    for (size_t i = 0; i < end; ++i) {
        if (length > HELP_LINE_BREAK && line[i] == ' ' && current < HELP_LINE_COUNT - 1) {
            close_line();
            ++current;
            length = 0;
        }
        if (length < HELP_LINE_SIZE - 1) page.lines[current][length] = line[i];
        ++length;
    }
    if (end > 0) close_line();
}

void Cls_Game::Load_Sub_Scene_Task_Texts()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    frame.task_titles = std::make_unique<Cls_Sub_Scene_Text[]>(TASK_TITLE_SLOTS);
    std::string line;
    if (First_Line("data/task_mini.txt", &line)) Read_Task_Titles(line, frame.task_titles.get(), TASK_TITLE_SLOTS);
}

void Cls_Game::Load_Feedback_Texts()
{
    Cls_Completion_Overlay& overlay = completion_overlay;
    overlay.feedback_texts = std::make_unique<Cls_Sub_Scene_Text[]>(FEEDBACK_TEXT_SLOTS);
    std::string line;
    if (First_Line("data/feedbck_text.txt", &line))
        Read_Feedback_Texts(line, overlay.feedback_texts.get(), FEEDBACK_TEXT_SLOTS);
}

namespace {

// The help file of each chapter's pages, page 0 first; a page past the end of its list reads the
// list's last file.
const std::vector<std::vector<int>> help_files = {
    {1},
    {2, 3, 4, 7},
    {8},
    {9, 10, 11, 12, 14, 15},
    {16, 17, 18, 19, 20, 21, 22, 23},
    {35, 36},
    {37, 38, 39, 40, 41, 42, 43, 44},
    {45, 46, 47, 48, 49, 50, 51},
};

std::string Help_File(int chapter, int page)
{
    const std::vector<int>& files = help_files[chapter];
    const int number = files[std::min(page, int(files.size()) - 1)];
    char name[32];
    std::snprintf(name, sizeof name, "data/help_mini_%02d.txt", number);
    return name;
}

} // namespace

void Cls_Game::Load_Sub_Scene_Help_Texts()
{
    Cls_Sub_Scene_Frame& frame = sub_scene_frame;
    const float scale = main_font ? main_font->GetScale() : 1.0f;
    const auto measure = [this, scale](const char16_t* wide_line) { return Get_Text_Width(wide_line, scale); };
    for (int page = 0; page < frame.help_page_count && page < HELP_PAGE_SLOTS; ++page) {
        std::string line;
        if (First_Line(Help_File(chapter_index, page).c_str(), &line))
            Read_Help_Lines(line, frame.help_pages[page], measure);
    }
}
