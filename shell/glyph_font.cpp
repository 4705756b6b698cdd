/*
 * Maps UTF-16 letters to glyph slots and draws or measures text with them. Glyph_Rectangle derives
 * each slot's texture rectangle from the width table. Load_Font_Characters fills the slot
 * characters from the text file and has Index_Characters chain the slots by letter, and
 * Init_Glyph_Sprites cuts one sprite per slot. Render_Text and Get_Text_Width find letters only
 * through those chains, so the characters must be loaded first. The free functions route the
 * shell's calls to its single table.
 */
#include "shell/glyph_font.h"

#include <algorithm>
#include <string>

#include "shell/text_tables.h"

static const char* const FONT_CHARACTERS_FILE = "data/Text_font.txt";
static const uint32_t GLYPH_START_COLOUR = 0xFF000000;
static const float GLYPH_HOT_SPOT_Y = 5.0f;
// The game moves each letter left by this times the scale per preceding letter; widths are
// measured with the same overlap in every table.
static const float GAME_LETTER_SHIFT = 1.8f;

// The glyph texture holds seven rows of rectangles; each row starts at x = 0 and each rectangle
// where the previous one ends, save slot 105, which starts two pixels inside slot 104.
static const int GLYPH_RECT_COUNT = 297;
static const int GLYPH_ROW_COUNT = 7;
static const int row_first_slot[GLYPH_ROW_COUNT + 1] = {0, 37, 80, 131, 179, 218, 265, GLYPH_RECT_COUNT};
static const int OVERLAPPING_SLOT = 105;
static const int OVERLAP = 2;

// clang-format off
static const int glyph_widths[GLYPH_RECT_COUNT] = {
    // row y 0: slots 0-36
    31, 27, 27, 28, 35, 28, 28, 44, 26, 36, 36, 33, 34, 40, 35, 31, 36, 28, 29, 30, 32, 32, 35, 36, 32, 47, 48, 29,
    43, 28, 29, 45, 34, 34, 36, 10, 20,
    // row y 48: slots 37-79
    19, 24, 23, 23, 23, 23, 24, 23, 23, 23, 22, 27, 24, 24, 30, 23, 23, 39, 23, 31, 30, 28, 30, 35, 30, 25, 30, 30,
    22, 25, 30, 34, 28, 30, 27, 42, 42, 27, 37, 25, 24, 37, 30,
    // row y 96: slots 80-130
    34, 29, 29, 33, 30, 29, 31, 38, 20, 27, 33, 27, 43, 38, 31, 28, 32, 31, 25, 30, 34, 33, 45, 36, 33, 31, 20, 18,
    19, 19, 18, 19, 21, 21, 14, 13, 11, 10, 18, 16, 18, 12, 9, 15, 32, 13, 13, 10, 9, 10, 10,
    // row y 144: slots 131-178
    24, 34, 35, 24, 16, 40, 24, 25, 25, 29, 30, 32, 51, 24, 34, 36, 22, 23, 21, 25, 21, 21, 25, 25, 14, 20, 26, 14,
    38, 26, 23, 27, 24, 21, 20, 17, 23, 25, 35, 26, 28, 22, 15, 18, 12, 20, 30, 26,
    // row y 192: slots 179-217
    21, 31, 22, 33, 33, 33, 33, 34, 33, 45, 33, 33, 29, 29, 29, 33, 29, 30, 29, 30, 29, 30, 20, 20, 20, 21, 41, 27,
    38, 38, 38, 31, 32, 31, 32, 31, 32, 42, 32,
    // row y 240: slots 218-264
    25, 26, 25, 29, 30, 32, 33, 32, 33, 32, 33, 32, 31, 31, 30, 31, 23, 23, 23, 24, 23, 23, 34, 23, 23, 22, 23, 23,
    34, 23, 23, 23, 23, 23, 23, 15, 17, 17, 18, 29, 17, 27, 28, 27, 24, 25, 27,
    // row y 288: slots 265-296
    25, 26, 25, 37, 23, 22, 21, 23, 22, 19, 24, 24, 26, 25, 25, 25, 30, 30, 25, 25, 25, 28, 21, 19, 18, 21, 22, 23,
    22, 21, 23, 18,
};
// clang-format on

Glyph_Rect Glyph_Rectangle(int slot)
{
    slot = std::min(slot, GLYPH_RECT_COUNT - 1);
    int row = 0;
    while (slot >= row_first_slot[row + 1]) row++;
    int x = 0;
    // x sums the widths before the slot in its row: slot 38 lies at x 19 (slot 37's width), y 48.
    for (int k = row_first_slot[row]; k < slot; k++) x += glyph_widths[k];
    // Only row 2 (slots 80 to 130) holds slot 105, so only its slots from 105 on move two pixels
    // left.
    if (slot >= OVERLAPPING_SLOT && row_first_slot[row] < OVERLAPPING_SLOT) x -= OVERLAP;
    return Glyph_Rect{x, row * GLYPH_HEIGHT, glyph_widths[slot], GLYPH_HEIGHT};
}

void Cls_Glyph_Table::Load_Font_Characters()
{
    // Each line rewrites slots from 0 on, so a later line replaces an earlier one where they
    // overlap and leaves the rest; characters past slot 1255 are dropped.
    for (const std::u16string& line : Read_Text_Lines(FONT_CHARACTERS_FILE)) {
        const size_t count = std::min(line.size(), static_cast<size_t>(GLYPH_SLOT_COUNT));
        for (size_t j = 0; j < count; j++) slots[j].character = line[j];
    }
    Index_Characters();
}

// Slots whose character is 0 were never read and match no letter.
void Cls_Glyph_Table::Index_Characters()
{
    static_assert(GLYPH_SLOT_COUNT <= INT16_MAX, "slot numbers fit the index");
    first_slot.assign(size_t(UINT16_MAX) + 1, -1);
    // Walking down and pushing each slot onto the front of its letter's chain leaves every chain
    // ascending: a letter in slots 10 and 40 gets first_slot 10, next_slot[10] 40 and
    // next_slot[40] -1.
    for (int j = GLYPH_SLOT_COUNT - 1; j >= 0; j--) {
        const char16_t character = slots[j].character;
        if (character == 0) continue;
        next_slot[j] = first_slot[character];
        first_slot[character] = static_cast<int16_t>(j);
    }
}

void Cls_Glyph_Table::Init_Glyph_Sprites(HTEXTURE texture)
{
    for (int i = 0; i < GLYPH_SLOT_COUNT; i++) {
        const Glyph_Rect rect = Glyph_Rectangle(i);
        hgeSprite* sprite = new hgeSprite(texture, static_cast<float>(rect.x), static_cast<float>(rect.y),
                                          static_cast<float>(rect.w), static_cast<float>(rect.h));
        sprite->SetColor(GLYPH_START_COLOUR);
        sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE);
        // With the hot spot at the right edge, the x given to RenderEx is the glyph's right edge,
        // which is why Render_Text adds each letter's width to its pen.
        sprite->SetHotSpot(static_cast<float>(rect.w), GLYPH_HOT_SPOT_Y);
        slots[i].sprite.reset(sprite);
        slots[i].width = rect.w;
    }
}

void Cls_Glyph_Table::Free_Glyph_Sprites()
{
    for (Cls_Font_Glyph& slot : slots) slot.sprite.reset();
}

int Cls_Glyph_Table::Matching_Widths(char16_t letter) const
{
    int sum = 0;
    for (int j = Find_Slot(letter); j >= 0; j = next_slot[j]) sum += slots[j].width;
    return sum;
}

int Cls_Glyph_Table::Find_Slot(char16_t letter) const
{
    // Before the first indexing the vector is empty and every letter is missing.
    return first_slot.empty() ? -1 : first_slot[letter];
}

// The start position uses the widths of slots 0 and n - 1 of the table, whatever the letters.
int Cls_Glyph_Table::Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour,
                                 E_Glyph_Spacing spacing)
{
    const int n = static_cast<int>(std::char_traits<char16_t>::length(text));
    if (n == 0) return 0;
    float sum = 0;
    // Every matching slot of each letter adds to the sum, but the count is of letters, found or
    // not.
    for (int i = 0; i < n; i++) sum += static_cast<float>(Matching_Widths(text[i]));
    const float count = static_cast<float>(n);
    const float average = sum / count;
    const float first_width = static_cast<float>(slots[0].width);
    const float last_width = static_cast<float>(slots[std::min(n, GLYPH_SLOT_COUNT) - 1].width);

    float start = x;
    // Example with scale 0.5, x 100, two letters averaging 25 and slot 0 width 31: left starts at
    // 100 + 0.5 x (25 - 31) / 2 = 98.5, centre at 98.5 - 12.5 = 86; any other align leaves x.
    if (align == GLYPH_ALIGN_LEFT)
        start = x + scale * (average - first_width) / 2;
    else if (align == GLYPH_ALIGN_CENTRE)
        start = x + scale * (average - first_width) / 2 - average * scale * count / 2;
    else if (align == GLYPH_ALIGN_RIGHT)
        start = x + average * scale / 2 - (average * scale * count + last_width * scale / 2);

    float advance = 0;
    for (int i = 0; i < n; i++) {
        const int j = Find_Slot(text[i]);
        // A letter without a slot does not move the pen, but i still counts it for the game shift.
        if (j < 0) continue;
        const float width = scale * static_cast<float>(slots[j].width);
        float letter_x = start + advance + width;
        // Game spacing moves the third letter (i 2) at scale 0.5 left by 1.8.
        if (spacing == GLYPH_SPACING_GAME) letter_x -= GAME_LETTER_SHIFT * scale * static_cast<float>(i);
        if (slots[j].sprite) {
            slots[j].sprite->SetColor(colour);
            slots[j].sprite->RenderEx(letter_x, y, 0.0f, scale, scale);
        }
        // Letters stand one scaled pixel apart: at scale 0.5 a 20-pixel glyph moves the pen 10.5.
        advance += width + scale;
    }
    return n;
}

float Cls_Glyph_Table::Get_Text_Width(const char16_t* text, float scale) const
{
    float sum = 0;
    // Each slot of a letter counts, less 1.8 x scale, and the sum is then scaled: one 20-pixel
    // letter at scale 0.5 measures (20 - 0.9) x 0.5 = 9.55. Render_Text's one-pixel gaps are not
    // counted.
    for (const char16_t* letter = text; *letter; letter++)
        for (int j = Find_Slot(*letter); j >= 0; j = next_slot[j])
            sum += static_cast<float>(slots[j].width) - GAME_LETTER_SHIFT * scale;
    return scale * sum;
}

// Never destroyed: the shell keeps its glyphs until the process ends.
Cls_Glyph_Table& Shell_Glyph_Table()
{
    static Cls_Glyph_Table* table = new Cls_Glyph_Table;
    return *table;
}

void Load_Font_Characters()
{
    Shell_Glyph_Table().Load_Font_Characters();
}

void Init_Glyph_Sprites(HTEXTURE glyph_texture)
{
    Shell_Glyph_Table().Init_Glyph_Sprites(glyph_texture);
}

int Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour)
{
    return Shell_Glyph_Table().Render_Text(x, y, text, scale, align, colour, GLYPH_SPACING_SHELL);
}

float Get_Text_Width(const char16_t* text, float scale)
{
    return Shell_Glyph_Table().Get_Text_Width(text, scale);
}
