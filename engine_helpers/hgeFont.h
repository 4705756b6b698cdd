// A bitmap font: 8-bit text drawn with letters cut from one texture, as a
// description file lists them. Measures text and draws it left, right or
// centred, or wrapped into a box.
#pragma once

#include <cstdint>
#include <vector>

#include "engine_helpers/hge.h"

class hgeSprite;

// Alignment of hgeFont::Render, printf and printfb: horizontal in bits 0-1,
// vertical (printfb only) in bits 2-3.
enum
{
    FONT_ALIGN_LEFT = 0,
    FONT_ALIGN_RIGHT = 1,
    FONT_ALIGN_CENTRE = 2,
    FONT_ALIGN_HORIZONTAL = 3,
    FONT_ALIGN_TOP = 0,
    FONT_ALIGN_BOTTOM = 4,
    FONT_ALIGN_MIDDLE = 8,
    FONT_ALIGN_VERTICAL = 12,
};

class hgeFont
{
public:
    hgeFont(const char* filename, bool mipmap = false);
    hgeFont(const hgeFont&) = delete;
    hgeFont& operator=(const hgeFont&) = delete;
    ~hgeFont();

    // y is the top of the letters.
    void Render(float x, float y, int align, const char* text);
    void printf(float x, float y, int align, const char* format, ...) __attribute__((format(printf, 5, 6)));
    void printfb(float x, float y, float w, float h, int align, const char* format, ...)
        __attribute__((format(printf, 7, 8)));

    // The first line's width, or with multiline the widest line's, in pixels at the font's scale.
    float GetStringWidth(const char* text, bool multiline = true) const;

    void SetColor(uint32_t color);
    void SetZ(float z);
    void SetBlendMode(int blend);
    void SetScale(float s) { scale = s; }

    uint32_t GetColor() const { return color; }
    float GetScale() const { return scale; }

private:
    void Read_Description(const char* filename, const char* text, bool mipmap);
    void Read_Letter(const char* line);
    // The sprite that draws the code: its own letter, else the letter of '?', else none.
    int Drawn_Code(unsigned char code) const;
    float Line_Width(const char* text) const;
    // Breaks the text in the shared buffer into lines no wider than w; returns the line count.
    int Wrap_Buffer(float w);

    HGE* hge;
    // Every texture a "Bitmap" line loaded; letters use the one loaded before them.
    std::vector<HTEXTURE> textures;
    hgeSprite* letters[256];
    float space_before[256];
    float space_after[256];
    float height;
    float scale;
    float proportion;
    float rotation;
    float tracking;
    float spacing;
    uint32_t color;
    float z;
    int blend;

    static char buffer[1024];
};
