// The sub-scene text files' lines read into their buffers; no file access, no engine.
#include <algorithm>
#include <cstring>
#include <vector>

#include "sub_scenes/sub_scene_texts.h"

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
