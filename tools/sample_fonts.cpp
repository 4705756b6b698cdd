// The two bitmap fonts: the glyph font of the wide texts (a letter for each glyph slot, drawn into
// the slot's fixed rectangle) and the 8-bit font description with its letters.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text.h"
#include "shell/glyph_font.h"
#include "shell/letter_code.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;
// Letters are drawn white on clear: the program colours them as it draws.
const float LETTER_SIZE = 40;
const int LETTER_TOP = 4; // from the top of a 48-pixel letter cell to the top of the font's line
// The wide texts' letters fill their cells, so that the smallest text the game writes with them, the
// diary's pages at 0.3 of their size, is 14 px from ascender to descender (a 12 px font).
const float GLYPH_LETTER_SIZE = GLYPH_HEIGHT;
// The glyph rectangles that exist; later slots share the last one.
const int GLYPH_RECTANGLES = 297;
// Stands in the character list for a slot that holds no letter: a private-use character that no
// text contains.
const char16_t NO_LETTER = 0xE000;

// The letters every text of the program may hold, the most used first: space, ASCII letters and
// digits, ASCII punctuation, then the accented letters that player names are typed and stored with.
std::u16string Font_Letters()
{
    std::u16string letters = u" ";
    for (char16_t c = u'a'; c <= u'z'; c++) letters += c;
    for (char16_t c = u'A'; c <= u'Z'; c++) letters += c;
    for (char16_t c = u'0'; c <= u'9'; c++) letters += c;
    for (char16_t c = 0x21; c < 0x7F; c++)
        if (letters.find(c) == std::u16string::npos) letters += c;
    for (char16_t c = 0xA0; c < 0x250; c++) {
        unsigned char code;
        if (Letter_Code_Of(c, &code)) letters += c;
    }
    return letters;
}

// Gives each letter in turn the free glyph slot whose width is nearest its own, so that letters
// stand at their natural spacing (narrow slots are few: the most used letters take them first).
// Returns the letter of each slot, NO_LETTER where there is none.
std::u16string Assign_Slots(const Text_Face& face, const std::u16string& letters)
{
    std::u16string slots(GLYPH_RECTANGLES, NO_LETTER);
    for (char16_t letter : letters) {
        const float advance = face.Advance(letter, GLYPH_LETTER_SIZE);
        auto misfit = [advance](int slot) { return std::fabs(float(Glyph_Rectangle(slot).w) - advance); };
        int best = -1;
        for (int slot = 0; slot < GLYPH_RECTANGLES; slot++)
            if (slots[size_t(slot)] == NO_LETTER && (best < 0 || misfit(slot) < misfit(best))) best = slot;
        if (best < 0) break;
        slots[size_t(best)] = letter;
    }
    return slots;
}

void Write_Glyph_Font(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const std::u16string slots = Assign_Slots(face, Font_Letters());

    int width = 0, height = 0;
    for (int slot = 0; slot < GLYPH_RECTANGLES; slot++) {
        const Glyph_Rect rect = Glyph_Rectangle(slot);
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    Canvas canvas(width, height);
    for (int slot = 0; slot < GLYPH_RECTANGLES; slot++) {
        const char16_t letter = slots[size_t(slot)];
        const Glyph_Rect rect = Glyph_Rectangle(slot);
        canvas.Declare_Picture({rect.x, rect.y, rect.w, rect.h});
        if (letter == NO_LETTER) continue;
        const float x = float(rect.x) + (float(rect.w) - face.Advance(letter, GLYPH_LETTER_SIZE)) / 2;
        face.Draw(&canvas, x, float(rect.y), std::u16string(1, letter), GLYPH_LETTER_SIZE, WHITE,
                  {rect.x, rect.y, rect.w, rect.h});
    }
    folder.Write_Png("data/en_font.png", canvas);

    // Slot k holds character k of the list; the list ends without a line break, which would take a
    // slot of its own.
    const size_t used = slots.find_last_not_of(NO_LETTER) + 1;
    folder.Write_Bytes("data/Text_font.txt", Utf16_To_Utf8(slots.substr(0, used)));
}

// The 8-bit font: printable ASCII and the accented letters of stored player names, by their bytes.
void Write_Letter_Font(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const int width = 512, cell_height = 48, gap = 2;
    struct Letter
    {
        int code;
        Box box;
    };
    std::vector<Letter> letters;
    int x = 0, y = 0;
    for (int code = 0x20; code < 0x100; code++) {
        const char16_t letter = Letter_Of_Code(static_cast<unsigned char>(code));
        if ((code >= 0x7F && code < 0xC0) || (code >= 0xC0 && letter == u'?')) continue;
        const int w = int(std::ceil(face.Advance(letter, LETTER_SIZE)));
        if (x + w > width) {
            x = 0;
            y += cell_height;
        }
        letters.push_back({code, {x, y, w, cell_height}});
        x += w + gap;
    }

    Canvas canvas(width, y + cell_height);
    std::string description = "[HGEFONT]\r\nBitmap=font_p.png\r\n";
    for (const Letter& letter : letters) {
        const Box& box = letter.box;
        canvas.Declare_Picture(box);
        face.Draw(&canvas, float(box.x), float(box.y + LETTER_TOP),
                  std::u16string(1, Letter_Of_Code(static_cast<unsigned char>(letter.code))), LETTER_SIZE, WHITE, box);
        char line[64];
        snprintf(line, sizeof line, "Char=%02X,%d,%d,%d,%d,0,0\r\n", letter.code, box.x, box.y, box.w, box.h);
        description += line;
    }
    folder.Write_Png("data/font_p.png", canvas);
    folder.Write_Bytes("data/font_p.fnt", description);
}

} // namespace

void Write_Sample_Fonts(Sample_Folder& folder)
{
    Write_Glyph_Font(folder);
    Write_Letter_Font(folder);
}
