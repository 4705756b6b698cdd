// A picture in memory for the sample data set: plain shapes and text drawn with
// a TrueType font into 0xAARRGGBB pixels, row after row from the top left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <stb_truetype.h>

struct Box
{
    int x, y, w, h;
};

// Whether the two boxes share a pixel.
inline bool Overlap(const Box& a, const Box& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

inline bool operator==(const Box& a, const Box& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class Canvas
{
public:
    Canvas(int width, int height, uint32_t background = 0);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint32_t>& Pixels() const { return pixels; }

    // Declares the box as one picture that the game cuts whole or in parts (a thing, an animation frame, a
    // piece, a background): every cut the game takes from the file must lie within one such picture.
    // Sample_Folder records the pictures of each file it writes.
    void Declare_Picture(const Box& box);
    // The whole canvas as one picture.
    void Declare_Whole() { Declare_Picture({0, 0, width, height}); }
    const std::vector<Box>& Pictures() const { return pictures; }

    // Sets every pixel of the box (cut to the canvas) to the colour.
    void Fill(const Box& box, uint32_t colour);
    // A frame of the given thickness inside the box.
    void Outline(const Box& box, int thickness, uint32_t colour);
    // The top colour in the box's first row, the bottom colour in its last, mixed in between.
    void Vertical_Gradient(const Box& box, uint32_t top, uint32_t bottom);
    // Fills the triangle: the pixels whose centres lie inside it.
    void Fill_Triangle(float x0, float y0, float x1, float y1, float x2, float y2, uint32_t colour);
    // A straight stroke of the given width from (x0, y0) to (x1, y1).
    void Stroke(float x0, float y0, float x1, float y1, float width, uint32_t colour);
    // Lays the colour over the pixel, its alpha scaled by the coverage (0..255).
    void Blend(int x, int y, uint32_t colour, int coverage);

private:
    int width, height;
    std::vector<uint32_t> pixels;
    std::vector<Box> pictures;
};

// A TrueType font, read from a file, that draws single lines of text. Sizes are pixel heights
// from the highest ascender to the lowest descender.
class Text_Face
{
public:
    // Reads the font; false when the file is missing or is not a font.
    bool Load(const std::string& path);

    float Advance(char16_t letter, float pixel_height) const;
    float Text_Width(const std::u16string& text, float pixel_height) const;
    // The distance from the top of a line to its baseline.
    float Ascent(float pixel_height) const;

    // Draws the text with its line's top left corner at (x, top); nothing outside the clip box.
    void Draw(Canvas* canvas, float x, float top, const std::u16string& text, float pixel_height, uint32_t colour,
              const Box& clip) const;
    // Draws the text centred in the box at the largest size up to max_height at which it fits with
    // a small margin. A text that would be smaller than min_height is left out.
    void Draw_Centred(Canvas* canvas, const Box& box, const std::string& text, float max_height, uint32_t colour,
                      float min_height = 7.0f) const;

private:
    float Scale(float pixel_height) const;

    std::vector<unsigned char> data;
    stbtt_fontinfo info = {};
};
