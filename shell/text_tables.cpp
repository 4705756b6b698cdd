#include "shell/text_tables.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"
#include "platform/text.h"

char16_t menu_texts[MENU_TEXT_COUNT][SHORT_TEXT_CAPACITY];
char16_t other_texts[OTHER_TEXT_COUNT][SHORT_TEXT_CAPACITY];

static const char* const ALL_TEXT_FILE = "data/ALL_TEXT.txt";
static const int CHAPTER_COUNT = 8;
static const int MAX_HELP_PAGES = 7;

// A wrapped line closes at a space once it holds more than this many characters.
static const int DIALOGUE_LINE_LIMIT = 45;
static const int DIARY_LINE_LIMIT = 35;
static const int HELP_LINE_LIMIT = 60;
static const int CAPTION_LINE_LIMIT = 25;

// The hidden-object scene numbers (plus one) of each chapter's slots 0 and 1; 0: no scene.
static const int hog_scenes[CHAPTER_COUNT][2] = {
    {1, 2}, {3, 0}, {4, 5}, {6, 7}, {8, 0}, {9, 0}, {10, 0}, {11, 12},
};

// The mini-game numbers of each chapter's help pages, page 0 first; 0 ends a list.
static const int help_page_games[CHAPTER_COUNT][MAX_HELP_PAGES + 1] = {
    {1, 2, 5, 50, 51, 52},        {6, 7, 8, 10, 54},        {14, 15, 17, 18, 56, 57}, {21, 22, 23, 58, 59, 60, 61},
    {27, 28, 29, 62, 53, 55, 63}, {33, 34, 36, 69, 70, 71}, {39, 40, 41, 72, 75},     {64, 74, 73},
};

std::vector<std::u16string> Read_Text_Lines(const std::string& name)
{
    std::string bytes;
    if (!Read_Whole_File(Resolve_Path(name), &bytes)) return {};
    size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = start; i < bytes.size(); i++)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];

    const std::u16string wide = Utf8_To_Utf16(text);
    std::vector<std::u16string> lines;
    size_t line_start = 0;
    while (line_start < wide.size()) {
        size_t line_end = wide.find(u'\n', line_start);
        line_end = line_end == std::u16string::npos ? wide.size() : line_end + 1;
        lines.push_back(wide.substr(line_start, line_end - line_start));
        line_start = line_end;
    }
    return lines;
}

void Create_Menu_Texts()
{
    memset(menu_texts, 0, sizeof menu_texts);
}

void Clear_Other_Texts()
{
    memset(other_texts, 0, sizeof other_texts);
}

// ---- Entries --------------------------------------------------------------------------------

namespace {

enum E_Text_Reader
{
    TEXT_READER_SHELL,
    TEXT_READER_GAME,
    TEXT_READER_CUT_SCENE,
};

struct Text_Entry
{
    const std::u16string& section; // the section line without its line break
    const std::u16string& line;    // the entry line with its line break
    size_t text_start;             // after the key's '>'
};

// A number stored as the character '0' plus the value; -1 where the line is too short.
int Digit(const std::u16string& line, size_t position)
{
    return position < line.size() ? static_cast<int>(line[position]) - '0' : -1;
}

// Two such characters read as tens and units.
int Two_Digits(const std::u16string& line, size_t position)
{
    if (position + 1 >= line.size()) return -1;
    return 10 * Digit(line, position) + Digit(line, position + 1);
}

bool Has_Character(const std::u16string& line, size_t position, char16_t character)
{
    return position < line.size() && line[position] == character;
}

// The field a receiver function gives, or an empty one when the function is unset.
template <typename Field, typename Function, typename... Numbers>
Field Field_Of(const Function& function, Numbers... numbers)
{
    return function ? function(numbers...) : Field();
}

// Copies the characters up to end, cut to the field's capacity, and ends the string after them.
void Copy_Text(const Text_Entry& entry, size_t end, const Text_Field& field)
{
    if (!field.text || field.capacity <= 0) return;
    const size_t count = std::min(end - entry.text_start, static_cast<size_t>(field.capacity - 1));
    std::copy_n(entry.line.begin() + entry.text_start, count, field.text);
    field.text[count] = 0;
}

void Copy_Text(const Text_Entry& entry, const Text_Field& field)
{
    Copy_Text(entry, entry.line.size(), field);
}

// Writes a text into the line buffers of a wrapped field: line is the number of closed lines and
// position the place in that line. Writes beyond the lines or the line capacity (the last unit of a
// line stays zero) are dropped; the line count never exceeds the lines the record has.
class Line_Writer
{
public:
    Line_Writer(const Wrapped_Text_Field& field, const Cls_Text_Receiver& receiver) : field(field), receiver(receiver)
    {
    }

    void Put(char16_t character)
    {
        if (line < field.max_lines && position < field.line_capacity - 1)
            field.lines[line * field.line_capacity + position] = character;
    }

    // Closes the current line, storing its width first when the record keeps widths.
    void Close_Line()
    {
        if (field.widths && receiver.measure_text && line < field.max_lines)
            field.widths[line] = receiver.measure_text(&field.lines[line * field.line_capacity], field.width_scale);
        line++;
        if (field.line_count) *field.line_count = std::min(line, field.max_lines);
        position = 0;
    }

    int line = 0;
    int position = 0;

private:
    const Wrapped_Text_Field& field;
    const Cls_Text_Receiver& receiver;
};

// Dialogue blocks and diary pages: a line closes before a space once it is past the limit (at
// most max_space_closes times), and at every '<', which is itself never written.
void Wrap_Closing_Before(const Text_Entry& entry, const Wrapped_Text_Field& field, const Cls_Text_Receiver& receiver,
                         int limit, int max_space_closes)
{
    if (!field.lines) return;
    Line_Writer writer(field, receiver);
    for (size_t i = entry.text_start; i < entry.line.size(); i++) {
        const char16_t c = entry.line[i];
        if ((writer.position > limit && writer.line < max_space_closes && c == u' ') || c == u'<') writer.Close_Line();
        if (c != u'<') writer.Put(c);
        writer.position++;
    }
}

// Help pages: the character is written first, so the space at which a line breaks ends that line.
void Wrap_Closing_After(const Text_Entry& entry, const Wrapped_Text_Field& field, const Cls_Text_Receiver& receiver,
                        int limit, int max_space_closes)
{
    if (!field.lines) return;
    Line_Writer writer(field, receiver);
    for (size_t i = entry.text_start; i < entry.line.size(); i++) {
        const char16_t c = entry.line[i];
        if (c != u'<') writer.Put(c);
        writer.position++;
        if ((writer.position > limit && writer.line < max_space_closes && c == u' ') || c == u'<') writer.Close_Line();
    }
}

// ---- One writer per row of the section table -------------------------------------------------

void Write_Menu_Text(const Text_Entry& entry, const Cls_Text_Receiver&)
{
    const int index = Two_Digits(entry.line, 1);
    if (index < 0 || index >= MENU_TEXT_COUNT) return;
    size_t end = entry.line.size();
    // The default player name is kept without the line break that ends its line.
    if (index == MENU_TEXT_PLAYER_NAME && end > entry.text_start && entry.line[end - 1] == u'\n') end--;
    Copy_Text(entry, end, Text_Field{menu_texts[index], SHORT_TEXT_CAPACITY});
}

void Write_Hotspot_Name(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int location = Digit(entry.line, 2), hotspot = Digit(entry.line, 4);
    if (Digit(entry.line, 1) != receiver.chapter || location < 0 || hotspot < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.hotspot_name, location, hotspot));
}

void Write_Use_Name(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int location = Digit(entry.line, 2), object = Digit(entry.line, 3), use = Digit(entry.line, 4);
    if (Digit(entry.line, 1) != receiver.chapter || location < 0 || object < 0 || use < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.use_name, location, object, use));
}

void Write_Object_Name(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int location = Digit(entry.line, 3), object = Digit(entry.line, 4);
    if (Digit(entry.line, 2) != receiver.chapter || location < 0 || object < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.object_name, location, object));
}

// A one-digit key names location 0.
void Write_Click_Task_Text(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int location = Has_Character(entry.line, 2, u'>') ? 0 : Digit(entry.line, 2);
    if (Digit(entry.line, 1) != receiver.chapter || location < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.click_task_text, location));
}

void Write_Dialogue_Block(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int location = Digit(entry.section, 12), block = Digit(entry.line, 2);
    if (Digit(entry.section, 11) != receiver.chapter || location < 0 || block < 0) return;
    Wrap_Closing_Before(entry, Field_Of<Wrapped_Text_Field>(receiver.dialogue_block, location, block), receiver,
                        DIALOGUE_LINE_LIMIT, DIALOGUE_BLOCK_LINES - 1);
}

void Write_Task_Line_Text(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int task_line = Digit(entry.line, 1);
    const int text = Has_Character(entry.line, 2, u'0') ? 0 : Has_Character(entry.line, 2, u'1') ? 1 : -1;
    if (Two_Digits(entry.section, 7) != receiver.chapter || task_line < 0 || text < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.task_line_text, task_line, text));
}

// The name also places the item's list label: centred in its column (250, 420, 590 or 760)
// at the width it has in the scene slot's list font.
void Write_Hog_Item(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    if (receiver.chapter < 0 || receiver.chapter >= CHAPTER_COUNT) return;
    const int scene = Two_Digits(entry.section, 4);
    const int* slots = hog_scenes[receiver.chapter];
    const int slot = scene == slots[0] ? 0 : scene == slots[1] && slots[1] != 0 ? 1 : -1;
    const int round = Has_Character(entry.section, 7, u'1') ? 0 : Has_Character(entry.section, 7, u'2') ? 1 : -1;
    const int item = Digit(entry.line, 1);
    if (slot < 0 || round < 0 || item < 0 || item >= HOG_ITEM_COUNT) return;
    const Hog_Item_Field field = Field_Of<Hog_Item_Field>(receiver.hog_item, slot, round, item);
    if (!field.name.text) return;
    Copy_Text(entry, field.name);
    if (field.label_x && receiver.measure_text) {
        const float width = receiver.measure_text(field.name.text, field.font_scale);
        *field.label_x = static_cast<float>(250 + 170 * (item / 3)) - width / 2;
    }
}

// Help page J takes the entry of the chapter's J-th mini-game.
void Write_Help_Page(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    if (receiver.chapter < 0 || receiver.chapter >= CHAPTER_COUNT) return;
    const int game = Two_Digits(entry.line, 1);
    const int* games = help_page_games[receiver.chapter];
    for (int page = 0; games[page] != 0; page++)
        if (games[page] == game)
            Wrap_Closing_After(entry, Field_Of<Wrapped_Text_Field>(receiver.help_page, page), receiver, HELP_LINE_LIMIT,
                               HELP_PAGE_LINES - 1);
}

void Write_Task_Title(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int sub_scene = Two_Digits(entry.line, 1);
    if (sub_scene < 0 || sub_scene >= TASK_TITLE_COUNT) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.task_title, sub_scene));
}

void Write_Feedback_Text(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int index = Two_Digits(entry.line, 1);
    if (index < 0 || index >= FEEDBACK_TEXT_COUNT) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.feedback_text, index));
}

void Write_Click_Message(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int zone = Two_Digits(entry.line, 1);
    if (Digit(entry.section, 9) != receiver.chapter || zone < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.click_message, zone));
}

void Write_Tooltip(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int tooltip = Two_Digits(entry.line, 1);
    if (Digit(entry.section, 10) != receiver.chapter || tooltip < 0) return;
    Copy_Text(entry, Field_Of<Text_Field>(receiver.tooltip, tooltip));
}

void Write_Other_Text(const Text_Entry& entry, const Cls_Text_Receiver&)
{
    const int index = Two_Digits(entry.line, 1);
    if (index < 0 || index >= OTHER_TEXT_COUNT) return;
    Copy_Text(entry, Text_Field{other_texts[index], SHORT_TEXT_CAPACITY});
}

void Write_Diary_Page(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int page = Two_Digits(entry.line, 1);
    if (page < 0 || page >= DIARY_PAGE_COUNT) return;
    Wrap_Closing_Before(entry, Field_Of<Wrapped_Text_Field>(receiver.diary_page, page), receiver, DIARY_LINE_LIMIT,
                        DIARY_PAGE_LINES - 1);
}

// Captions break before a space once a line is past 25 characters, into at most six lines;
// '<' is an ordinary character here and no line count is kept.
void Write_Caption(const Text_Entry& entry, const Cls_Text_Receiver& receiver)
{
    const int caption = Digit(entry.line, 2);
    if (Two_Digits(entry.section, 8) != receiver.cut_scene || caption < 0) return;
    const Wrapped_Text_Field field = Field_Of<Wrapped_Text_Field>(receiver.caption, caption);
    if (!field.lines) return;
    Line_Writer writer(field, receiver);
    for (size_t i = entry.text_start; i < entry.line.size(); i++) {
        const char16_t c = entry.line[i];
        if (writer.position > CAPTION_LINE_LIMIT && writer.line < CAPTION_LINES - 1 && c == u' ') {
            writer.line++;
            writer.position = 0;
        }
        writer.Put(c);
        writer.position++;
    }
}

// ---- The section table -----------------------------------------------------------------------

typedef void (*Entry_Writer)(const Text_Entry& entry, const Cls_Text_Receiver& receiver);

struct Section_Row
{
    char16_t letters[2]; // the two letters that identify the section,
    size_t position;     // at this position of the section line ('[' is position 0)
    E_Text_Reader reader;
    Entry_Writer write;
};

const Section_Row section_rows[] = {
    {{u'm', u'm'}, 6, TEXT_READER_SHELL, Write_Menu_Text},
    {{u'o', u'b'}, 1, TEXT_READER_GAME, Write_Hotspot_Name},
    {{u's', u'u'}, 1, TEXT_READER_GAME, Write_Use_Name},
    {{u'm', u'a'}, 1, TEXT_READER_GAME, Write_Object_Name},
    {{u'c', u'l'}, 6, TEXT_READER_GAME, Write_Click_Task_Text},
    {{u'd', u'i'}, 5, TEXT_READER_GAME, Write_Dialogue_Block},
    {{u'_', u's'}, 5, TEXT_READER_GAME, Write_Task_Line_Text},
    {{u'h', u'o'}, 1, TEXT_READER_GAME, Write_Hog_Item},
    {{u'm', u'i'}, 1, TEXT_READER_GAME, Write_Help_Page},
    {{u'm', u'i'}, 6, TEXT_READER_GAME, Write_Task_Title},
    {{u'f', u'e'}, 1, TEXT_READER_GAME, Write_Feedback_Text},
    {{u'f', u'b'}, 1, TEXT_READER_GAME, Write_Click_Message},
    {{u't', u'o'}, 1, TEXT_READER_GAME, Write_Tooltip},
    {{u'o', u't'}, 1, TEXT_READER_GAME, Write_Other_Text},
    {{u'd', u'i'}, 1, TEXT_READER_GAME, Write_Diary_Page},
    {{u'c', u'u'}, 5, TEXT_READER_CUT_SCENE, Write_Caption},
};

bool Opens_Row(const std::u16string& section, const Section_Row& row)
{
    return Has_Character(section, row.position, row.letters[0]) &&
           Has_Character(section, row.position + 1, row.letters[1]);
}

// Applies every row of the reader whose section matches to each entry; a section line may match
// more than one row.
void Read_Text_File(E_Text_Reader reader, const Cls_Text_Receiver& receiver)
{
    std::u16string section;
    bool section_open = false;
    for (const std::u16string& line : Read_Text_Lines(ALL_TEXT_FILE)) {
        if (line[0] == u'[') {
            section = line.back() == u'\n' ? line.substr(0, line.size() - 1) : line;
            section_open = true;
            continue;
        }
        const size_t key_end = line.find(u'>');
        if (line[0] != u'<' || !section_open || key_end == std::u16string::npos) continue;
        const Text_Entry entry{section, line, key_end + 1};
        for (const Section_Row& row : section_rows)
            if (row.reader == reader && Opens_Row(section, row)) row.write(entry, receiver);
    }
}

} // namespace

void Load_Menu_Texts()
{
    Read_Text_File(TEXT_READER_SHELL, Cls_Text_Receiver());
}

void Read_Chapter_Texts(const Cls_Text_Receiver& receiver)
{
    Read_Text_File(TEXT_READER_GAME, receiver);
}

void Read_Cut_Scene_Captions(const Cls_Text_Receiver& receiver)
{
    Read_Text_File(TEXT_READER_CUT_SCENE, receiver);
}
