#include "engine_helpers/hgeFont.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "engine_helpers/hgeSprite.h"

char hgeFont::buffer[1024];

namespace {
const char kSignature[] = "[HGEFONT]";
const size_t kMaxLineLength = 255;

// Copies the next line of the description into line (cut at its size) and steps past the run of
// line ends after it. Returns false at the end of the text.
bool Next_Line(const char** text, char (&line)[kMaxLineLength + 1])
{
    const char* p = *text;
    if (!*p) return false;
    size_t n = 0;
    for (; *p && *p != '\r' && *p != '\n'; p++) {
        if (n < kMaxLineLength) line[n++] = *p;
    }
    line[n] = 0;
    while (*p == '\r' || *p == '\n') p++;
    *text = p;
    return true;
}

// The folder part of a file name, up to and including its last '\' or '/'.
std::string Folder_Of(const char* filename)
{
    std::string name(filename);
    size_t cut = name.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
}

// Fonts read from one bitmap file draw from one texture, loaded with the first of them and freed
// with the last: a font only reads its texture, and a chapter builds a dozen fonts from one file.
struct Shared_Bitmap
{
    HTEXTURE texture;
    int fonts;
};
// Never destroyed, so that fonts freed as the program exits (held by objects that outlive main)
// still find it.
std::map<std::string, Shared_Bitmap>& Shared_Bitmaps()
{
    static auto* bitmaps = new std::map<std::string, Shared_Bitmap>;
    return *bitmaps;
}

HTEXTURE Acquire_Bitmap(HGE* hge, const std::string& path, bool mipmap)
{
    auto& shared_bitmaps = Shared_Bitmaps();
    auto found = shared_bitmaps.find(path);
    if (found != shared_bitmaps.end()) {
        ++found->second.fonts;
        return found->second.texture;
    }
    HTEXTURE texture = hge->Texture_Load(path.c_str(), 0, mipmap);
    if (texture) shared_bitmaps[path] = {texture, 1};
    return texture;
}

void Release_Bitmap(HGE* hge, HTEXTURE texture)
{
    auto& shared_bitmaps = Shared_Bitmaps();
    for (auto it = shared_bitmaps.begin(); it != shared_bitmaps.end(); ++it) {
        if (it->second.texture != texture) continue;
        if (--it->second.fonts == 0) {
            hge->Texture_Free(texture);
            shared_bitmaps.erase(it);
        }
        return;
    }
}

int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

hgeFont::hgeFont(const char* filename, bool mipmap)
    : hge(hgeCreate(HGE_VERSION)), height(0.0f), scale(1.0f), proportion(1.0f), rotation(0.0f), tracking(0.0f),
      spacing(1.0f), color(0xFFFFFFFF), z(0.5f), blend(BLEND_DEFAULT)
{
    for (int i = 0; i < 256; i++) {
        letters[i] = nullptr;
        space_before[i] = 0.0f;
        space_after[i] = 0.0f;
    }

    uint32_t size = 0;
    void* data = hge->Resource_Load(filename, &size);
    if (!data) return;
    std::string text(static_cast<const char*>(data), size);
    hge->Resource_Free(data);
    Read_Description(filename, text.c_str(), mipmap);
}

hgeFont::~hgeFont()
{
    for (hgeSprite* letter : letters) delete letter;
    for (HTEXTURE texture : textures) Release_Bitmap(hge, texture);
    hge->Release();
}

void hgeFont::Read_Description(const char* filename, const char* text, bool mipmap)
{
    char line[kMaxLineLength + 1] = "";
    if (!Next_Line(&text, line) || strcmp(line, kSignature) != 0) {
        hge->System_Log("Font %s has incorrect format.", filename);
        return;
    }

    while (Next_Line(&text, line)) {
        if (strncmp(line, "Bitmap", 6) == 0) {
            char word[kMaxLineLength + 1];
            if (sscanf(line, "Bitmap = %255s", word) != 1) continue;
            std::string path = Folder_Of(filename) + word;
            HTEXTURE texture = Acquire_Bitmap(hge, path, mipmap);
            if (!texture) return;
            textures.push_back(texture);
        } else if (strncmp(line, "Char", 4) == 0) {
            Read_Letter(line);
        }
    }
}

// "Char" = then a quoted letter or a hexadecimal code, then x, y, width, height, space before and
// space after. A line without all six numbers or with a code above 255 describes nothing.
void hgeFont::Read_Letter(const char* line)
{
    const char* p = strchr(line, '=');
    if (!p) return;
    p++;
    while (*p == ' ') p++;

    int code = 0;
    if (*p == '"') {
        if (!p[1]) return;
        code = static_cast<unsigned char>(p[1]);
        p += p[2] ? 3 : 2;
    } else {
        for (int digit; (digit = Hex_Digit(*p)) >= 0; p++) {
            if (code <= 255) code = code * 16 + digit;
        }
        if (code > 255) return;
    }

    int x, y, w, h, before, after;
    if (sscanf(p, " , %d , %d , %d , %d , %d , %d", &x, &y, &w, &h, &before, &after) != 6) return;

    HTEXTURE texture = textures.empty() ? 0 : textures.back();
    delete letters[code];
    letters[code] = new hgeSprite(texture, float(x), float(y), float(w), float(h));
    space_before[code] = float(before);
    space_after[code] = float(after);
    if (float(h) > height) height = float(h);
}

void hgeFont::SetColor(uint32_t _color)
{
    color = _color;
    for (hgeSprite* letter : letters)
        if (letter) letter->SetColor(color);
}

void hgeFont::SetZ(float _z)
{
    z = _z;
    for (hgeSprite* letter : letters)
        if (letter) letter->SetZ(z);
}

void hgeFont::SetBlendMode(int _blend)
{
    blend = _blend;
    for (hgeSprite* letter : letters)
        if (letter) letter->SetBlendMode(blend);
}

int hgeFont::Drawn_Code(unsigned char code) const
{
    if (letters[code]) return code;
    const unsigned char stand_in = '?';
    if (letters[stand_in]) return stand_in;
    return -1;
}

float hgeFont::Line_Width(const char* text) const
{
    float width = 0.0f;
    for (const char* p = text; *p && *p != '\n'; p++) {
        int code = Drawn_Code(*p);
        if (code >= 0) width += letters[code]->GetWidth() + space_before[code] + space_after[code] + tracking;
    }
    return width;
}

float hgeFont::GetStringWidth(const char* text, bool multiline) const
{
    if (!multiline) return Line_Width(text) * scale * proportion;

    float widest = 0.0f;
    const char* p = text;
    while (*p) {
        float width = Line_Width(p);
        if (width > widest) widest = width;
        while (*p && *p != '\n') p++;
        while (*p == '\n' || *p == '\r') p++;
    }
    return widest * scale * proportion;
}

void hgeFont::Render(float x, float y, int align, const char* text)
{
    align &= FONT_ALIGN_HORIZONTAL;
    auto line_start = [&](const char* line) {
        if (align == FONT_ALIGN_RIGHT) return x - GetStringWidth(line, false);
        if (align == FONT_ALIGN_CENTRE) return x - nearbyintf(GetStringWidth(line, false) / 2.0f);
        return x;
    };

    float pen = line_start(text);
    for (const char* p = text; *p; p++) {
        if (*p == '\n') {
            y += nearbyintf(height * scale * spacing);
            pen = line_start(p + 1);
            continue;
        }
        int code = Drawn_Code(*p);
        if (code < 0) continue;
        pen += space_before[code] * scale * proportion;
        letters[code]->RenderEx(pen, y, rotation, scale * proportion, scale);
        pen += (letters[code]->GetWidth() + space_after[code] + tracking) * scale * proportion;
    }
}

void hgeFont::printf(float x, float y, int align, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Render(x, y, align, buffer);
}

void hgeFont::printfb(float x, float y, float w, float h, int align, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    int lines = Wrap_Buffer(w);
    float text_height = height * spacing * scale * float(lines);

    switch (align & FONT_ALIGN_HORIZONTAL) {
    case FONT_ALIGN_RIGHT: x += w; break;
    case FONT_ALIGN_CENTRE: x += nearbyintf(w / 2.0f); break;
    }
    switch (align & FONT_ALIGN_VERTICAL) {
    case FONT_ALIGN_BOTTOM: y += h - text_height; break;
    case FONT_ALIGN_MIDDLE: y += nearbyintf((h - text_height) / 2.0f); break;
    }
    Render(x, y, align, buffer);
}

// Word by word: a word that makes its line too wide moves to a new line (the space before it
// becomes a line feed); a word too wide on its own stays alone on its line.
int hgeFont::Wrap_Buffer(float w)
{
    int lines = 0;
    char* line = buffer;
    char* word = buffer;
    for (;;) {
        char* end = word;
        while (*end && *end != ' ' && *end != '\n') end++;

        char kept = *end;
        *end = 0;
        float width = GetStringWidth(line, true);
        *end = kept;

        if (width > w) {
            if (word != line) {
                word[-1] = '\n';
                line = word;
                lines++;
            } else if (*end == ' ') {
                *end = '\n';
            }
        }

        if (!*end) return lines + 1;
        if (*end == '\n') {
            line = end + 1;
            lines++;
        }
        word = end + 1;
    }
}
