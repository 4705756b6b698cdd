// Feeds arbitrary text files to the readers of "data/ALL_TEXT.txt": the menu texts, every chapter's
// game texts and the cut-scene captions, into receivers that hand out buffers for any numbers.
// Every text must end inside its buffer and no line count may pass its lines.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "shell/text_tables.h"

namespace {

const int CHAPTERS = 8;
// Numbers a receiver hands out buffers for: what one or two digits of a key can name.
const int NUMBER_LIMIT = 100;
// Buffers smaller than the game's, sized exactly, so that a write past one is caught.
const int TEXT_CAPACITY = 20;
// Each wrapped field gets three rows of TEXT_CAPACITY characters, so a reader wrapping a longer
// text must stop after the third row.
const int WRAPPED_LINES = 3;

// Looks at the first capacity characters only, so a buffer filled to the end without a zero fails:
// 20 non-zero characters with capacity 20 give false.
bool Ends_Inside(const char16_t* text, int capacity)
{
    for (int i = 0; i < capacity; ++i)
        if (text[i] == 0) return true;
    return false;
}

// The buffers of one read, by their kind and numbers.
class Receiving_Buffers
{
public:
    // Any number outside 0 to 99 gets an empty Text_Field, which the reader has to put up with.
    // Asking again for the same kind and numbers returns the same storage: resizing to the same
    // size keeps the vector's data, and map inserts leave other entries where they are, so fields
    // handed out earlier stay valid.
    Text_Field Text(int kind, int a, int b = 0, int c = 0)
    {
        if (!In_Range(a) || !In_Range(b) || !In_Range(c)) return Text_Field();
        std::vector<char16_t>& text = texts[{kind, a, b, c}];
        text.resize(TEXT_CAPACITY);
        return Text_Field{text.data(), TEXT_CAPACITY};
    }

    // The lines are laid out row after row, with row k starting at k * TEXT_CAPACITY. The fourth
    // number of the key is always 0, so wrapped keys use only the first three numbers.
    Wrapped_Text_Field Wrapped(int kind, int a, int b = 0)
    {
        if (!In_Range(a) || !In_Range(b)) return Wrapped_Text_Field();
        Wrapped_Record& record = wrapped[{kind, a, b, 0}];
        record.lines.resize(size_t(TEXT_CAPACITY) * WRAPPED_LINES);
        record.widths.resize(WRAPPED_LINES);
        Wrapped_Text_Field field;
        field.lines = record.lines.data();
        field.line_capacity = TEXT_CAPACITY;
        field.max_lines = WRAPPED_LINES;
        field.widths = record.widths.data();
        field.line_count = &record.line_count;
        return field;
    }

    // Rows the reader never wrote are still the zeros the resize put there, so they pass. Each row
    // handed out is tested, not only the first line_count rows.
    void Check() const
    {
        for (const auto& text : texts)
            if (!Ends_Inside(text.second.data(), TEXT_CAPACITY)) Fuzz_Fail("a text runs past its buffer");
        for (const auto& record : wrapped) {
            const Wrapped_Record& w = record.second;
            if (w.line_count < 0 || w.line_count > WRAPPED_LINES) Fuzz_Fail("a line count passes its lines");
            for (int line = 0; line < WRAPPED_LINES; ++line)
                if (!Ends_Inside(&w.lines[size_t(line) * TEXT_CAPACITY], TEXT_CAPACITY))
                    Fuzz_Fail("a wrapped line runs past its buffer");
        }
    }

private:
    struct Wrapped_Record
    {
        std::vector<char16_t> lines;
        std::vector<float> widths;
        int line_count = 0;
    };
    // The numbers 0 to 99, one or two digits.
    static bool In_Range(int number) { return number >= 0 && number < NUMBER_LIMIT; }

    std::map<std::tuple<int, int, int, int>, std::vector<char16_t>> texts;
    std::map<std::tuple<int, int, int, int>, Wrapped_Record> wrapped;
};

// Each callback has its own kind number, 0 to 13, so two callbacks never share a buffer. The
// cut-scene number is the chapter index.
Cls_Text_Receiver Receiver_Into(Receiving_Buffers& b, int chapter)
{
    Cls_Text_Receiver r;
    r.chapter = chapter;
    r.cut_scene = chapter;
    // Adds 10 * scale for each character before the terminator: "abc" at scale 1 gives 30.
    r.measure_text = [](const char16_t* text, float scale) {
        float width = 0;
        for (const char16_t* c = text; *c; ++c) width += 10 * scale;
        return width;
    };
    r.hotspot_name = [&b](int l, int h) { return b.Text(0, l, h); };
    r.use_name = [&b](int l, int o, int u) { return b.Text(1, l, o, u); };
    r.object_name = [&b](int l, int o) { return b.Text(2, l, o); };
    r.click_task_text = [&b](int l) { return b.Text(3, l); };
    r.dialogue_block = [&b](int l, int block) { return b.Wrapped(4, l, block); };
    r.task_line_text = [&b](int line, int text) { return b.Text(5, line, text); };
    r.hog_item = [&b](int slot, int round, int item) {
        Hog_Item_Field field;
        field.name = b.Text(6, slot, round, item);
        return field;
    };
    r.help_page = [&b](int page) { return b.Wrapped(7, page); };
    r.task_title = [&b](int sub_scene) { return b.Text(8, sub_scene); };
    r.feedback_text = [&b](int index) { return b.Text(9, index); };
    r.click_message = [&b](int zone) { return b.Text(10, zone); };
    r.tooltip = [&b](int tooltip) { return b.Text(11, tooltip); };
    r.diary_page = [&b](int page) { return b.Wrapped(12, page); };
    r.caption = [&b](int caption) { return b.Wrapped(13, caption); };
    return r;
}

// Each fixed table row must hold a zero within SHORT_TEXT_CAPACITY characters.
void Check_Table(const char16_t (*texts)[SHORT_TEXT_CAPACITY], int count)
{
    for (int i = 0; i < count; ++i)
        if (!Ends_Inside(texts[i], SHORT_TEXT_CAPACITY)) Fuzz_Fail("a table text runs past its buffer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Write_Scratch_File("data/ALL_TEXT.txt", data, size);
    Create_Menu_Texts();
    Load_Menu_Texts();
    Check_Table(menu_texts, MENU_TEXT_COUNT);
    // Each chapter starts with fresh buffers and cleared other texts, so nothing one chapter
    // leaves behind is counted against the next. The chapter texts and the captions fill the same
    // buffers and are checked together.
    for (int chapter = 0; chapter < CHAPTERS; ++chapter) {
        Receiving_Buffers buffers;
        Clear_Other_Texts();
        Read_Chapter_Texts(Receiver_Into(buffers, chapter));
        Read_Cut_Scene_Captions(Receiver_Into(buffers, chapter));
        Check_Table(other_texts, OTHER_TEXT_COUNT);
        buffers.Check();
    }
    return 0;
}
