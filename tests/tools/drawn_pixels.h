// What the player sees of a drawing: the pixels of a sprite where it is drawn, and the colour of a
// screen pixel in a frame the headless engine recorded, mixed as the desktop renderer mixes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/headless/headless.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "locations/location_records.h"
#include "tools/canvas.h"

// A screen rectangle from (x1, y1) up to, not including, (x2, y2).
struct Screen_Rect
{
    float x1, y1, x2, y2;
};

// The texel of the sprite, drawn unturned and unscaled with its hot spot at (x, y), that covers the
// screen point; 0 (clear) where the sprite does not reach.
uint32_t Sprite_Texel_At(HGE* hge, const hgeSprite& sprite, float x, float y, float point_x, float point_y);
// The screen rectangle round the sprite's texels that are not clear, drawn as above; empty (all 0) when
// every texel is clear.
Screen_Rect Drawn_Bounds(HGE* hge, const hgeSprite& sprite, float x, float y);
// The screen box round a drawing's corners.
Screen_Rect Bounds(const hgeQuad& quad);

// Opaque pixels of a rectangle of the screen or of a picture, row after row; (left, top) is where its first
// pixel lies.
struct Pixel_Area
{
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y - top) * size_t(width) + size_t(x - left)]; }
};

// The texels of the sprite's cut, mixed over black, with the cut's top left pixel at (0, 0).
Pixel_Area Sprite_Cut_Pixels(HGE* hge, const hgeSprite& sprite);
// The canvas's pixels, mixed over black.
Pixel_Area Canvas_Pixels(const Canvas& canvas);

// A recorded frame mixed pixel by pixel over black: the quads in their order, each texel (nearest) times
// or plus the vertex colours, blended by its alpha or added; lines are left out.
class Frame_Pixels
{
public:
    Frame_Pixels(HGE* hge, const Presented_Frame& frame) : hge(hge), frame(frame) {}
    ~Frame_Pixels();
    Frame_Pixels(const Frame_Pixels&) = delete;
    Frame_Pixels& operator=(const Frame_Pixels&) = delete;

    // The opaque colour of the pixel whose top left corner is (x, y), leaving out the drawings (by their
    // number in the frame) for which left_out is true, and drawing the one numbered solid as if every
    // texel it covers were opaque.
    uint32_t Pixel(int x, int y, const std::function<bool(size_t)>& left_out = nullptr, size_t solid = SIZE_MAX);
    // The pixels of the screen from (left, top) up to, not including, (right, bottom), cut to the screen, with
    // the drawings for which left_out is true left out; only the drawings that reach the rectangle are mixed, and
    // with a step over 1 only every step-th pixel of every step-th row from (left, top), the rest left black.
    Pixel_Area Area(int left, int top, int right, int bottom, const std::function<bool(size_t)>& left_out = nullptr,
                    int step = 1);
    // The alpha (0 to 1) of the texel that drawing i puts on the pixel; 0 where it does not reach.
    float Texel_Alpha(size_t i, int x, int y);

private:
    // The colour the drawing puts over the screen colour at the pixel centre, the one numbered solid drawn opaque.
    void Mix_Over(size_t i, float px, float py, bool solid, float (&screen)[3]);
    // The texture's texels, read where the engine keeps them: no texture is loaded, changed or freed while a frame's
    // pixels are read.
    const uint32_t* Texels(HTEXTURE texture);
    // The source colour of the quad at the pixel centre, or false where it does not reach.
    bool Source(const hgeQuad& quad, float x, float y, bool solid, float (&rgba)[4]);

    HGE* hge;
    const Presented_Frame& frame;
    std::map<HTEXTURE, const uint32_t*> texels;
};

// Where a location's object takes clicks and items: the square of its radius about its centre, or its extents.
hgeRect Object_Zone(const Cls_Location_Object& object);
// A text the game holds, without the line's end; the object's name so.
std::string Game_Text(const char16_t* text);
std::string Object_Name(const Cls_Location_Object& object);

// The relative luminance of an opaque sRGB colour, and the contrast ratio of two, from 1 to 21.
double Luminance(uint32_t colour);
double Contrast(uint32_t a, uint32_t b);
// Whether the two colours differ by no more than the slack in each of red, green and blue.
bool Near_Colour(uint32_t a, uint32_t b, int slack);

// Where a line of words shows in an area, as the sample set writes its labels: light letters of the set's font on a
// darker ground, at any size.
struct Words_Seen
{
    bool seen = false;
    // The letters' box in the area's coordinates, right and bottom excluded, and how high they stand: from the top
    // of the tallest letter to the foot of the lowest.
    int left = 0, top = 0, right = 0, bottom = 0, letter_height = 0;
    float size = 0;      // the font size the letters match
    double likeness = 0; // how well the least alike letter matches, from -1 to 1
    double contrast = 0; // of the letters' colour against their ground's, 1 to 21
};

// The least likeness of every letter, and the least contrast of the letters' colour to their ground's (as a player
// needs it to read them), of words seen.
const double LEAST_LIKENESS = 0.9, LEAST_CONTRAST = 4.5;

// How the words showed, for a message: how high, or why they were not seen.
std::string Told(const Words_Seen& seen);

// Finds words in pixels by drawing them with the set's font at the sizes they may take and comparing them, letter by
// letter, with what the pixels show. Only rows and columns that hold light pixels are searched.
class Words_Reader
{
public:
    explicit Words_Reader(const Text_Face& face) : face(face) {}

    // The line of words where it shows whole and readable in the area (every letter alike, the colour the letters are
    // drawn in at a contrast of at least 4.5 to their ground); not seen where some letter is covered, missing or
    // another.
    Words_Seen Find(const Pixel_Area& area, const std::string& line) const;
    // Each line of the text ('\n' between two) seen, each below the one before; the first line not seen otherwise.
    std::vector<Words_Seen> Find_Lines(const Pixel_Area& area, const std::string& text) const;
    // Whether the words show readable in the area, on one line or each word (a lone letter or digit kept with the
    // word before it) wherever the line was broken: the line seen, or the first word not seen.
    Words_Seen Shows_Words(const Pixel_Area& area, const std::string& words) const;

private:
    // The words drawn in white at the size, coverage 0 to 1, their pen starting the given part of a pixel right of
    // the pattern's margin, with the pen's place before each letter.
    struct Pattern
    {
        int width = 0, height = 0, ink_top = 0, ink_bottom = 0, ink_left = 0, ink_right = 0;
        std::vector<float> coverage;
        std::vector<float> pens;

        float At(int u, int v) const { return coverage[size_t(v) * size_t(width) + size_t(u)]; }
    };
    // Where one letter of a line matches best: the pattern (its part of a pixel) and the slip, and how well.
    struct Letter_Match
    {
        const Pattern* pattern = nullptr;
        int dx = 0, dy = 0;
        double likeness = -1;
    };
    const Pattern& Pattern_Of(const std::string& line, float size, float phase = 0) const;
    // How alike letter k of the line, its pen's part of a pixel and a pixel's slip either way free, is to the pixels
    // where the line's ink box has its top left at (x, y): the correlation of the letter's coverage and the pixels'
    // lightness.
    Letter_Match Match_Letter(const Pixel_Area& area, const std::vector<float>& grey, const std::string& line,
                              float size, size_t k, int x, int y) const;
    // The likeness of the line's least alike letter; the count stops once it falls to enough.
    double Least_Letter_Likeness(const Pixel_Area& area, const std::vector<float>& grey, const std::string& line,
                                 float size, int x, int y, double enough) const;
    // The contrast of the colour the letters are drawn in to their ground's, told from how the pixels of their cells
    // follow the letters' coverage.
    double Letters_Contrast(const Pixel_Area& area, const std::vector<float>& grey, const std::string& line, float size,
                            int x, int y) const;

    const Text_Face& face;
    mutable std::map<std::tuple<std::string, float, float>, Pattern> patterns;
};
