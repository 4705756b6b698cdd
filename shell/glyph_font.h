// The wide-text bitmap font: 1256 glyph slots, each pairing a UTF-16 character
// with a rectangle of the glyph texture "data/en_font.png" and its width.
// The characters come from "data/Text_font.txt" (character k of a line belongs
// to slot k); the rectangles are fixed here.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeSprite.h"

constexpr int GLYPH_SLOT_COUNT = 1256;
constexpr int GLYPH_HEIGHT = 48;

// Alignments of Render_Text. Mind that hgeFont numbers them differently (1 right, 2 centre).
enum E_Glyph_Align
{
    GLYPH_ALIGN_LEFT = 0,
    GLYPH_ALIGN_CENTRE = 1,
    GLYPH_ALIGN_RIGHT = 2,
};

// The shell (and the cut-scene player) draw letters side by side; the game moves
// each letter left by 1.8 x scale per preceding letter.
enum E_Glyph_Spacing
{
    GLYPH_SPACING_SHELL,
    GLYPH_SPACING_GAME,
};

struct Cls_Font_Glyph
{
    std::unique_ptr<hgeSprite> sprite;
    char16_t character = 0; // 0: no character was read for this slot; never matches a letter
    int width = 0;          // texture pixels
};

// The texture rectangle of a slot (0 to 1255); slots above 296 share slot 296's.
struct Glyph_Rect
{
    int x, y, w, h;
};
Glyph_Rect Glyph_Rectangle(int slot);

// One glyph table. The shell, every game object and the cut-scene player each keep one.
class Cls_Glyph_Table
{
public:
    // Reads "data/Text_font.txt": character j of each line, its line break included, goes to
    // slot j; every line starts again at slot 0. A missing file leaves the characters as they are.
    // Then indexes the slots by character.
    void Load_Font_Characters();
    // Creates the 1256 sprites on the glyph texture (0 when it did not load) and sets the widths,
    // replacing any sprites created before.
    void Init_Glyph_Sprites(HTEXTURE texture);
    void Free_Glyph_Sprites();

    // Draws a zero-terminated text at once (between the engine's begin and end of scene);
    // align is an E_Glyph_Align. Returns the number of letters.
    int Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour,
                    E_Glyph_Spacing spacing);
    // The width of a text at a scale; letters without a slot add nothing.
    float Get_Text_Width(const char16_t* text, float scale) const;

    const Cls_Font_Glyph& Slot(int index) const { return slots[index]; }

private:
    void Index_Characters();
    // The sum of the widths of every slot holding the letter (a letter may stand in several slots).
    int Matching_Widths(char16_t letter) const;
    // The lowest slot holding the letter, or -1.
    int Find_Slot(char16_t letter) const;

    Cls_Font_Glyph slots[GLYPH_SLOT_COUNT];
    // The slots holding a letter, lowest first: first_slot[letter], then next_slot[] of that slot,
    // and so on; -1 ends the chain. Empty until the characters are indexed.
    std::vector<int16_t> first_slot;
    int16_t next_slot[GLYPH_SLOT_COUNT] = {};
};

// The shell's table, built once at start-up and kept until the process ends.
Cls_Glyph_Table& Shell_Glyph_Table();

// The shell's operations on its table; the shell draws its menu, dialogs and video
// captions with its own spacing.
void Load_Font_Characters();
void Init_Glyph_Sprites(HTEXTURE glyph_texture);
int Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour);
float Get_Text_Width(const char16_t* text, float scale);
