/*
 * Holds the caption start times of each cut-scene number, turns the first line of a caption file
 * into the captions' 8-bit lines, and drives and draws the captions of a cut-scene. Init_Captions
 * must run first: it sets caption_count and clears every record, so running it later would wipe
 * the texts. Load_Texts then fills the 8-bit lines and their widths, and Load_Captions fills the
 * wide lines that Render_Captions draws. Each frame, Update_Captions lowers the delays by
 * frame_time and steps the reveals. Render_Captions draws a caption only after its reveal has
 * ended and while its delay stays above -2.8.
 */
#include "cut_scenes/cut_scene_captions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cut_scenes/cut_scene.h"
#include "platform/files.h"
#include "shell/profiles.h"
#include "shell/text_tables.h"

namespace {

// Looked up by cut-scene number; the number of start times is the number of captions, so a number
// not listed has none.
struct Caption_Times
{
    int number;
    std::vector<float> start_times; // caption 0 first
};

// Caption 7 of cut-scene 0 starts after captions 8 and 9.
const Caption_Times caption_times[] = {
    {0, {2.0f, 6.0f, 10.0f, 16.0f, 20.5f, 24.0f, 27.5f, 85.0f, 33.7f, 37.5f}},
    {1, {6.0f, 9.5f, 13.5f}},
    {2, {0.0f, 5.0f, 17.5f, 25.5f}},
    {4, {0.0f, 4.0f, 8.5f}},
    {5, {0.5f}},
    {6, {0.0f, 4.0f, 9.0f, 12.5f, 16.5f}},
    {7, {0.0f, 8.0f}},
    {8, {0.5f, 7.5f, 11.0f, 15.5f}},
    {9, {0.5f, 4.0f, 7.0f, 11.0f, 15.5f}},
    {10, {0.5f, 4.0f}},
    {11, {0.5f, 4.0f, 8.5f, 12.0f}},
    {12, {0.5f}},
    {14, {2.5f}},
};

// The first cut-scenes read the caption file of the next number.
const int SHIFTED_FILE_NUMBERS = 3;

// A line may close only once it holds more characters than these: a "<t3>" text closes its first
// line at the first space after its 26th character.
const int ONE_DIGIT_WRAP = 25, TWO_DIGIT_WRAP = 20;
const size_t LONGEST_TAG = 5; // four characters and the '>'

const float CAPTION_CENTRE_X = 512;
const float CAPTION_BASE_Y = 696, CAPTION_HALF_LINE = 10, CAPTION_LINE_HEIGHT = 20;
const float CAPTION_SHOWN_UNTIL = -2.8f; // the delay at which a shown caption is hidden
const float CAPTION_DELAY_FLOOR = -4.0f; // the delay stops falling here

// Linear search over the table; null for a number not listed.
const Caption_Times* Times_Of(int number)
{
    for (const Caption_Times& entry : caption_times)
        if (entry.number == number) return &entry;
    return nullptr;
}

bool Is_Digit(char c)
{
    return c >= '0' && c <= '9';
}

// The caption a tag (its characters after the '<', the '>' included) opens, with the length after
// which its lines wrap; null when it opens none of the captions below the count.
Cls_Cut_Caption* Open_Caption(const std::string& tag, Cls_Cut_Caption* captions, int caption_count, int* wrap)
{
    // A tag longer than five characters, or one not starting with 't', opens nothing; the tag
    // always holds at least its '>', so tag[0] exists.
    if (tag.size() > LONGEST_TAG || tag[0] != 't') return nullptr;
    int index;
    // Size 3 means one digit and the '>': "t5>" opens caption 5 with wrap 25, while "t12>" (size
    // 4, two digits) opens caption 12 with wrap 20.
    if (tag.size() == 3 && Is_Digit(tag[1])) {
        index = tag[1] - '0';
        *wrap = ONE_DIGIT_WRAP;
    } else if (tag.size() == 4 && Is_Digit(tag[1]) && Is_Digit(tag[2])) {
        index = 10 * (tag[1] - '0') + (tag[2] - '0');
        *wrap = TWO_DIGIT_WRAP;
    } else {
        return nullptr;
    }
    // An index beyond the scene's captions opens nothing, so the text after it is skipped until
    // the next tag.
    if (index >= caption_count) return nullptr;
    Cls_Cut_Caption& caption = captions[index];
    // Zero-filling every buffer gives each line its terminator and lets a caption opened again
    // start afresh.
    memset(caption.lines, 0, sizeof caption.lines);
    std::fill(std::begin(caption.line_widths), std::end(caption.line_widths), 0.0f);
    caption.line_count = 0;
    return &caption;
}

char Character_At(const Cls_Cut_Caption& caption, int line, int position)
{
    // Places out of range read as 0, which the reveal takes as the end of a line or of the
    // caption.
    if (line < 0 || line >= CAPTION_LINE_COUNT || position < 0 || position >= CAPTION_LINE_SIZE) return 0;
    return caption.lines[line][position];
}

} // namespace

int Caption_Count(int number)
{
    const Caption_Times* times = Times_Of(number);
    return times ? static_cast<int>(times->start_times.size()) : 0;
}

float Caption_Start_Time(int number, int caption)
{
    const Caption_Times* times = Times_Of(number);
    if (!times || caption < 0 || caption >= static_cast<int>(times->start_times.size())) return 0;
    return times->start_times[caption];
}

std::string Caption_Text_File(int number)
{
    char name[32];
    // Numbers 0 to 2 read the next file: 0 gives data/txt_cut01.txt, while 5 stays
    // data/txt_cut05.txt.
    snprintf(name, sizeof name, "data/txt_cut%02d.txt",
             number >= 0 && number < SHIFTED_FILE_NUMBERS ? number + 1 : number);
    return name;
}

void Read_Caption_Texts(const std::string& line, Cls_Cut_Caption* captions, int caption_count,
                        const Caption_Measure& measure)
{
    size_t length = line.size();
    // A trailing newline is left out, so it is neither copied into a caption nor taken for text.
    if (length > 0 && line[length - 1] == '\n') --length;

    Cls_Cut_Caption* caption = nullptr;
    int wrap = 0, line_index = 0, position = 0;
    size_t i = 0;
    while (i < length) {
        if (line[i] == '<') {
            const size_t end = line.find('>', i + 1);
            // Everything from the unclosed '<' on is left unread.
            if (end == std::string::npos || end >= length) return; // a tag without its end opens nothing
            caption = Open_Caption(line.substr(i + 1, end - i), captions, caption_count, &wrap);
            // Every tag restarts line and position, even one that opens nothing; the text after
            // such a tag is then skipped because caption is null.
            line_index = 0;
            position = 0;
            i = end + 1;
            continue;
        }
        if (caption) {
            // The last byte of a buffer is never written, so the zero left by Open_Caption always
            // ends the line; position still counts on, so the wrap test sees the full length.
            if (position < CAPTION_LINE_SIZE - 1) caption->lines[line_index][position] = line[i];
            ++position;
            const bool text_ends = i + 1 == length || line[i + 1] == '<';
            // A break comes only before a space and never on the sixth line, so the space starts
            // the next line and the last line takes all the rest.
            const bool breaks =
                !text_ends && position > wrap && line_index < CAPTION_LINE_COUNT - 1 && line[i + 1] == ' ';
            if (text_ends || breaks) {
                // The width is measured when the line closes, on its zero-terminated 8-bit text;
                // without a measure it is 0.
                caption->line_widths[line_index] = measure ? measure(caption->lines[line_index]) : 0.0f;
                ++line_index;
                caption->line_count = line_index;
                position = 0;
            }
        }
        ++i;
    }
}

void Reveal_Caption_Step(Cls_Cut_Caption& caption)
{
    if (Character_At(caption, caption.reveal_line, caption.reveal_count) == 0) {
        if (caption.reveal_count == 1) caption.revealed = true;
        ++caption.reveal_line;
        caption.reveal_count = 0;
    }
    ++caption.reveal_count;
}

// ---- The captions of a cut-scene ---------------------------------------------------------------

void Cls_Cut_Scene::Init_Captions()
{
    // Each record is reset and takes its start time as its delay.
    caption_count = Caption_Count(cut_scene_number);
    for (int c = 0; c < caption_count; ++c) {
        captions[c] = Cls_Cut_Caption();
        captions[c].delay = Caption_Start_Time(cut_scene_number, c);
    }
}

void Cls_Cut_Scene::Load_Texts()
{
    std::string line;
    // A file that fails to open leaves the line empty, so every caption keeps empty lines and zero
    // widths.
    if (FILE* file = Open_Data_File(Caption_Text_File(cut_scene_number), "rb")) {
        Read_First_Line(file, &line);
        fclose(file);
    }
    // The measure uses caption_font, so the font must exist before this runs.
    Read_Caption_Texts(line, captions, caption_count,
                       [this](const char* text) { return caption_font->GetStringWidth(text, true); });
}

void Cls_Cut_Scene::Load_Captions()
{
    Cls_Text_Receiver receiver;
    receiver.cut_scene = cut_scene_number;
    // The reader is pointed at a caption's wide lines as one block of rows, each CAPTION_LINE_SIZE
    // characters long; an index outside the captions gets an empty field.
    receiver.caption = [this](int c) {
        Wrapped_Text_Field field;
        if (c < 0 || c >= caption_count) return field;
        field.lines = &captions[c].wide_lines[0][0];
        field.line_capacity = CAPTION_LINE_SIZE;
        field.max_lines = CAPTION_LINE_COUNT;
        return field;
    };
    Read_Cut_Scene_Captions(receiver);
}

void Cls_Cut_Scene::Load_Font_Characters()
{
    glyph_table.Load_Font_Characters();
}

void Cls_Cut_Scene::Init_Glyph_Sprites()
{
    glyph_table.Init_Glyph_Sprites(glyph_texture);
}

// A caption waits for its delay, reveals one character a frame once the delay reaches 0, and then
// shows while its delay falls on to -2.8. A caption whose delay a skip takes below 0 before its
// reveal has ended stays hidden.
void Cls_Cut_Scene::Update_Captions()
{
    for (int c = 0; c < caption_count; ++c) {
        Cls_Cut_Caption& caption = captions[c];
        // The delay falls while the caption waits and again after its reveal, down to -4, and is
        // held at 0 during the reveal. Example: a delay of 0.01 with a frame time of 0.016 becomes
        // -0.006 and is set to 0, and the reveal takes its first step in this same frame.
        if ((caption.revealed || caption.delay > 0) && caption.delay > CAPTION_DELAY_FLOOR) {
            caption.delay -= frame_time;
            if (!caption.revealed && caption.delay < 0) caption.delay = 0;
        }
        if (caption.delay == 0 && !caption.revealed) Reveal_Caption_Step(caption);
    }
}

// Each line is centred by the width of its 8-bit form; the lines stand about y 686.
void Cls_Cut_Scene::Render_Captions()
{
    for (int c = 0; c < caption_count; ++c) {
        const Cls_Cut_Caption& caption = captions[c];
        if (!caption.revealed || !(caption.delay > CAPTION_SHOWN_UNTIL)) continue;
        // reveal_line can run past line_count, so it is capped at the lines filled.
        const int lines = std::min(caption.reveal_line, caption.line_count);
        // Lines stand 20 apart as a block centred near y 686: two lines are drawn at y 676 and
        // 696, each starting half its 8-bit width left of x 512.
        for (int j = 0; j < lines; ++j)
            Render_Text(CAPTION_CENTRE_X - caption.line_widths[j] / 2,
                        CAPTION_BASE_Y - CAPTION_HALF_LINE * static_cast<float>(caption.line_count) +
                            CAPTION_LINE_HEIGHT * static_cast<float>(j),
                        caption.wide_lines[j], caption_font->GetScale(), GLYPH_ALIGN_LEFT, caption_font->GetColor());
    }
}

int Cls_Cut_Scene::Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour)
{
    // Every caption goes through the cut-scene's own glyph table with the shell's glyph spacing.
    return glyph_table.Render_Text(x, y, text, scale, align, colour, GLYPH_SPACING_SHELL);
}
