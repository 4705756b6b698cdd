/*
 * Draws into a flat vector of 0xAARRGGBB pixels, stored row after row. Fill cuts a box to the
 * canvas and sets its rows, and Outline and Vertical_Gradient are built from Fill. Stroke splits a
 * thick line into two triangles for Fill_Triangle, and Blend lays a colour over one pixel.
 * Text_Face keeps the font file's bytes in data, and info reads from them, so Load must succeed
 * before any other Text_Face call. Draw asks stb_truetype for each letter's coverage bitmap at a
 * subpixel shift and blends it in, and Draw_Centred picks the size and the place before calling
 * Draw.
 */
#include "tools/canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/text.h"

namespace {

int Channel(uint32_t colour, int shift)
{
    // Shifts 0, 8, 16 and 24 give the blue, green, red and alpha of an 0xAARRGGBB colour.
    return int(colour >> shift & 0xFF);
}

// Mixes each of the four channels, alpha included, in a straight line and rounds to the nearest
// value. Between channel values 0 and 255 at t = 0.5 the mix is 127.5, which lrintf in the default
// rounding mode rounds to 128.
uint32_t Mix(uint32_t a, uint32_t b, float t)
{
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float value = float(Channel(a, shift)) + (float(Channel(b, shift)) - float(Channel(a, shift))) * t;
        mixed |= uint32_t(std::lrintf(value)) << shift;
    }
    return mixed;
}

// The box is half-open: its right and bottom edges lie outside it, so a box of width 0 holds no
// point.
bool Inside(const Box& box, int x, int y)
{
    return x >= box.x && y >= box.y && x < box.x + box.w && y < box.y + box.h;
}

} // namespace

// The size is multiplied in size_t, so large canvases do not overflow int when the pixel count is
// worked out.
Canvas::Canvas(int width, int height, uint32_t background)
    : width(width), height(height), pixels(size_t(width) * size_t(height), background)
{
}

void Canvas::Declare_Picture(const Box& box)
{
    // A box that is already declared is not added twice, and boxes keep the order in which they
    // were first declared.
    if (std::find(pictures.begin(), pictures.end(), box) == pictures.end()) pictures.push_back(box);
}

void Canvas::Fill(const Box& box, uint32_t colour)
{
    // A box wholly off the canvas or of width 0 makes x0 >= x1 and returns early. A box above or
    // below the canvas makes the row loop run zero times.
    const int x0 = std::max(box.x, 0), x1 = std::min(box.x + box.w, width);
    const int y0 = std::max(box.y, 0), y1 = std::min(box.y + box.h, height);
    if (x0 >= x1) return;
    for (int y = y0; y < y1; y++) std::fill(pixels.begin() + y * width + x0, pixels.begin() + y * width + x1, colour);
}

void Canvas::Outline(const Box& box, int thickness, uint32_t colour)
{
    // The four bands lie inside the box and overlap at the corners. Each band is cut by Fill, so a
    // thickness over half the box fills the box.
    Fill({box.x, box.y, box.w, thickness}, colour);
    Fill({box.x, box.y + box.h - thickness, box.w, thickness}, colour);
    Fill({box.x, box.y, thickness, box.h}, colour);
    Fill({box.x + box.w - thickness, box.y, thickness, box.h}, colour);
}

void Canvas::Vertical_Gradient(const Box& box, uint32_t top, uint32_t bottom)
{
    // Row r of h rows gets t = r / (h - 1). For 5 rows that gives 0, 0.25, 0.5, 0.75 and 1, and a
    // box one row high gets only the top colour.
    for (int row = 0; row < box.h; row++)
        Fill({box.x, box.y + row, box.w, 1}, Mix(top, bottom, box.h > 1 ? float(row) / float(box.h - 1) : 0.0f));
}

void Canvas::Stroke(float x0, float y0, float x1, float y1, float width, uint32_t colour)
{
    const float length = std::hypot(x1 - x0, y1 - y0);
    // A stroke of zero length has no direction to widen, so nothing is drawn.
    if (length <= 0) return;
    // (nx, ny) is the stroke's unit normal scaled to half the width. From (0,0) to (10,0) at width
    // 4 it is (0,2), so the corners are (0,2), (10,2), (10,-2) and (0,-2), and the rectangle is
    // split along a diagonal into two triangles.
    const float nx = -(y1 - y0) / length * width / 2, ny = (x1 - x0) / length * width / 2;
    Fill_Triangle(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, colour);
    Fill_Triangle(x0 + nx, y0 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, colour);
}

void Canvas::Fill_Triangle(float x0, float y0, float x1, float y1, float x2, float y2, uint32_t colour)
{
    // The sign of the cross product tells on which side of an edge a point lies.
    auto side = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    // Only the triangle's bounding box, cut to the canvas, is scanned.
    const int left = std::max(0, int(std::floor(std::min({x0, x1, x2}))));
    const int right = std::min(width - 1, int(std::ceil(std::max({x0, x1, x2}))));
    const int top = std::max(0, int(std::floor(std::min({y0, y1, y2}))));
    const int bottom = std::min(height - 1, int(std::ceil(std::max({y0, y1, y2}))));
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            const float a = side(x0, y0, x1, y1, px, py);
            const float b = side(x1, y1, x2, y2, px, py);
            const float c = side(x2, y2, x0, y0, px, py);
            // Either winding is accepted, so the order of the corners does not matter. A pixel
            // centre that lies exactly on an edge gives a zero cross product and is filled.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0))
                pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
        }
}

void Canvas::Blend(int x, int y, uint32_t colour, int coverage)
{
    if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
    uint32_t& pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
    // The source weight is the colour's alpha times the coverage, both out of 255. An opaque white
    // letter at coverage 128 weighs about 0.5.
    const float source_alpha = float(Channel(colour, 24)) / 255.0f * float(coverage) / 255.0f;
    const float target_alpha = float(Channel(pixel, 24)) / 255.0f;
    // The result alpha is the source alpha plus whatever of the target still shows through. Each
    // channel is then the alpha-weighted sum divided by that alpha, so stored colours are not
    // premultiplied. White at weight 0.5 over an opaque channel of 40 gives (127.5 + 20) / 1,
    // which rounds to 148.
    const float alpha = source_alpha + target_alpha * (1.0f - source_alpha);
    // When both alphas are zero there is nothing to show, and the division below would have no
    // meaning.
    if (alpha <= 0.0f) return;
    uint32_t blended = uint32_t(std::lrintf(alpha * 255.0f)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const float value = (float(Channel(colour, shift)) * source_alpha +
                             float(Channel(pixel, shift)) * target_alpha * (1.0f - source_alpha)) /
                            alpha;
        // The clamp keeps float rounding from carrying a channel past 255 into the next channel's
        // bits.
        blended |= uint32_t(std::clamp(std::lrintf(value), 0L, 255L)) << shift;
    }
    pixel = blended;
}

// ---- Text ----------------------------------------------------------------------------------

bool Text_Face::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The bytes must stay in data for as long as info is used, because stb_truetype reads glyphs
    // from them. An empty file fails before InitFont is called, and in a font collection the first
    // font is taken.
    return !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
}

float Text_Face::Scale(float pixel_height) const
{
    return stbtt_ScaleForPixelHeight(&info, pixel_height);
}

float Text_Face::Advance(char16_t letter, float pixel_height) const
{
    int advance = 0, left_bearing = 0;
    stbtt_GetCodepointHMetrics(&info, letter, &advance, &left_bearing);
    // The advance width in font units is multiplied by the scale. No kerning is applied between
    // letters, here or in the sum that Text_Width takes.
    return float(advance) * Scale(pixel_height);
}

float Text_Face::Text_Width(const std::u16string& text, float pixel_height) const
{
    float width = 0;
    for (char16_t letter : text) width += Advance(letter, pixel_height);
    return width;
}

float Text_Face::Ascent(float pixel_height) const
{
    int ascent = 0, descent = 0, line_gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &line_gap);
    // Only the ascent is used; the descent and line gap are read only because the call fills all
    // three.
    return float(ascent) * Scale(pixel_height);
}

void Text_Face::Draw(Canvas* canvas, float x, float top, const std::u16string& text, float pixel_height,
                     uint32_t colour, const Box& clip) const
{
    const float scale = Scale(pixel_height);
    // The baseline is rounded to a whole row, while the pen keeps its fraction from letter to
    // letter.
    const int baseline = int(std::lrintf(top + Ascent(pixel_height)));
    float pen = x;
    for (char16_t letter : text) {
        const int pen_x = int(std::floor(pen));
        // Each letter starts at the pen's whole column and is drawn with the fraction as a
        // subpixel shift, so letters keep the font's spacing. A pen at 20.6 draws at column 20,
        // shifted by 0.6.
        const float shift = pen - float(pen_x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&info, letter, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A letter with an empty box, such as a space, draws nothing but still moves the pen.
        if (w > 0 && h > 0) {
            std::vector<unsigned char> coverage(size_t(w) * size_t(h));
            stbtt_MakeCodepointBitmapSubpixel(&info, coverage.data(), w, h, w, scale, scale, shift, 0, letter);
            for (int row = 0; row < h; row++)
                for (int column = 0; column < w; column++) {
                    const int px = pen_x + x0 + column, py = baseline + y0 + row;
                    // Pixels are clipped one by one to the clip box, and Blend also drops any that
                    // fall off the canvas.
                    if (Inside(clip, px, py))
                        canvas->Blend(px, py, colour, coverage[size_t(row) * size_t(w) + size_t(column)]);
                }
        }
        pen += Advance(letter, pixel_height);
    }
}

void Text_Face::Draw_Centred(Canvas* canvas, const Box& box, const std::string& text, float max_height, uint32_t colour,
                             float min_height) const
{
    const std::u16string letters = Utf8_To_Utf16(text);
    // The margin is a twelfth of the box's shorter side, and at least 2 px; a 64 px square gets
    // about 5.33.
    const float margin = std::max(2.0f, float(std::min(box.w, box.h)) / 12.0f);
    // The size starts at the height left in the box inside both margins, capped at max_height. It
    // then shrinks in proportion when the line is too wide. In a 64 px box with max 48, if the
    // line measures 106.7 px at 48, the room of 53.3 px brings the size down to 24.
    float size = std::min(max_height, float(box.h) - 2 * margin);
    const float width = Text_Width(letters, size);
    if (width > float(box.w) - 2 * margin) size *= (float(box.w) - 2 * margin) / width;
    if (size < min_height) return;
    const float x = float(box.x) + (float(box.w) - Text_Width(letters, size)) / 2;
    // The centring uses the line's full height from ascender to descender, not the height of its
    // visible letters.
    const float top = float(box.y) + (float(box.h) - size) / 2;
    Draw(canvas, x, top, letters, size, colour, box);
}
