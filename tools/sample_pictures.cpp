// The shell's pictures: plain shapes with their names, laid out at the rectangles the shell cuts
// its sprites and animations from, so that every rectangle shows what it is.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"

static const uint32_t WHITE = 0xFFFFFFFF;
static const uint32_t INK = 0xFF202020;
static const uint32_t OBJECT_PLACE = 0xFFA0D8E8;

static const uint32_t palette[] = {0xFF3E6E8E, 0xFF8E5A3E, 0xFF4E7E4A, 0xFF7A4E8A, 0xFF8A7A3A, 0xFF3A7A7A, 0xFF8A3E52};

uint32_t Palette(int index)
{
    return palette[size_t(index) % (sizeof palette / sizeof palette[0])];
}

uint32_t With_Alpha(uint32_t colour, uint32_t alpha)
{
    return (colour & 0x00FFFFFF) | alpha << 24;
}

static uint32_t Darker(uint32_t colour)
{
    return (colour & 0xFF000000) | (colour >> 1 & 0x007F7F7F);
}

void Draw_Region(const Text_Face& face, Canvas* canvas, const Region& region, uint32_t colour, uint32_t alpha)
{
    canvas->Declare_Picture(region.box);
    canvas->Fill(region.box, With_Alpha(colour, alpha));
    canvas->Outline(region.box, std::min({2, region.box.w / 4 + 1, region.box.h / 4 + 1}), Darker(colour));
    const Box& box = region.box;
    if (region.label == LABEL_CENTRE)
        Draw_Label(face, canvas, box, region.name, 48, WHITE);
    else if (region.label == LABEL_CORNER)
        Draw_Label(face, canvas, {box.x + 4, box.y + 3, std::min(box.w / 2, 130), 18}, region.name, 13,
                   Darker(Darker(colour)));
}

void Draw_Hotspot_Pictures(const Text_Face& face, Canvas* canvas, const std::string& name, const Box& solved,
                           const std::string& unsolved_word)
{
    Draw_Region(face, canvas, {name + "\n(solved)", solved, LABEL_CENTRE}, Palette(6), 0xC0);
    const Box unsolved = {solved.x, solved.y + solved.h, solved.w, solved.h};
    Draw_Region(face, canvas, {name + "\n" + unsolved_word, unsolved, LABEL_CENTRE}, Palette(7), 0xC0);
}

void Draw_Object_Place(const Text_Face& face, Canvas* canvas, const std::string& name, int x, int y, int radius)
{
    const Box zone = {x - radius, y - radius, 2 * radius, 2 * radius};
    canvas->Declare_Picture(zone);
    const int frame = 3, margin = 2, inset = frame + margin;
    canvas->Outline(zone, frame, OBJECT_PLACE);
    // The name keeps clear of the frame, whose colour it shares.
    Draw_Label(face, canvas, {zone.x + inset, zone.y + frame, zone.w - 2 * inset, OBJECT_NAME_ROWS - frame}, name, 20,
               OBJECT_PLACE);
}

// In panel coordinates (the screen's, less the panel's top left corner at (247, 199)): the volume rows
// start one step left of x 219 on rows 141 and 211, eleven steps of 22 that take clicks 21 rows above
// and below; the check boxes are 30 wide about (89, 257) and (289, 257).
void Draw_Options_Controls(Canvas* canvas, int panel_x)
{
    const uint32_t track = 0xFF8A7A5A, box = 0xFF6A5430, inside = 0xFFF8F2E4;
    const int step = 22, steps = 11, first = 219 - step, tick = 8;
    for (const int row : {141, 211}) {
        canvas->Fill({panel_x + first, row - 3, steps * step, 6}, track);
        for (int k = 0; k <= steps; ++k) canvas->Fill({panel_x + first + k * step - 1, row - tick, 2, 2 * tick}, track);
    }
    for (const int centre : {89, 289}) {
        canvas->Fill({panel_x + centre - 13, 257 - 13, 26, 26}, inside);
        canvas->Outline({panel_x + centre - 15, 257 - 15, 30, 30}, 3, box);
    }
}

// The smallest picture that holds every region.
static Canvas Atlas_For(const std::vector<Region>& regions)
{
    int width = 0, height = 0;
    for (const Region& region : regions) {
        width = std::max(width, region.box.x + region.box.w);
        height = std::max(height, region.box.y + region.box.h);
    }
    return Canvas(width, height);
}

Canvas Title_Picture(const Text_Face& face, int width, int height, uint32_t colour, const std::string& role,
                     uint32_t text_colour)
{
    Canvas canvas(width, height);
    canvas.Declare_Whole();
    canvas.Vertical_Gradient({0, 0, width, height}, colour, Darker(colour));
    canvas.Outline({0, 0, width, height}, std::max(2, width / 100), Darker(Darker(colour)));
    Draw_Label(face, &canvas, {0, height / 4, width, height / 3}, role, float(height) / 5, text_colour);
    return canvas;
}

// The band along a sub-scene background's bottom edge that holds its title: above the frame's skip bar,
// which covers the picture's middle from row 579 down.
static const Box SUB_SCENE_TITLE_BAND = {0, 546, 800, 28};

void Draw_Sub_Scene_Title(const Text_Face& face, Canvas* canvas, const std::string& title, uint32_t colour)
{
    Draw_Label(face, canvas, SUB_SCENE_TITLE_BAND, Board_Title(title), 24, colour);
}

Canvas Sub_Scene_Backdrop(const Text_Face& face, uint32_t top, uint32_t bottom, const std::string& title)
{
    const int width = 800, height = 600;
    Canvas canvas(width, height);
    canvas.Declare_Whole();
    canvas.Vertical_Gradient({0, 0, width, height}, top, bottom);
    canvas.Outline({0, 0, width, height}, 6, 0xFF1A140E);
    Draw_Sub_Scene_Title(face, &canvas, title, 0xFFE8DCC0);
    return canvas;
}

Canvas Close_Up_Background(const Text_Face& face, uint32_t colour, const std::string& caption)
{
    return Sub_Scene_Backdrop(face, colour, Darker(colour), caption);
}

// A round shape with its coverage at the edge: the object icon and the particles.
void Fill_Disc(Canvas* canvas, float centre_x, float centre_y, float radius, uint32_t colour)
{
    for (int y = int(centre_y - radius) - 1; y <= int(centre_y + radius) + 1; y++)
        for (int x = int(centre_x - radius) - 1; x <= int(centre_x + radius) + 1; x++) {
            const float distance = std::hypot(float(x) + 0.5f - centre_x, float(y) + 0.5f - centre_y);
            const float coverage = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            if (coverage > 0 && x >= 0 && y >= 0 && x < canvas->Width() && y < canvas->Height())
                canvas->Blend(x, y, colour, int(std::lrintf(coverage * 255)));
        }
}

bool Well_Inside(const std::vector<hgeRect>& boxes, float x, float y)
{
    for (const hgeRect& box : boxes)
        if (x > box.x1 + 1 && x < box.x2 - 1 && y > box.y1 + 1 && y < box.y2 - 1) return true;
    return false;
}

void Keep_Over(Canvas* canvas, const Box& cut, float left, float top, const std::vector<hgeRect>& boxes)
{
    for (int y = 0; y < cut.h; ++y)
        for (int x = 0; x < cut.w; ++x)
            if (!Well_Inside(boxes, left + float(x) + 0.5f, top + float(y) + 0.5f))
                canvas->Fill({cut.x + x, cut.y + y, 1, 1}, 0);
}

std::vector<Region> Atlas_Regions(int atlas_width, const std::vector<Atlas_Cut>& cuts)
{
    std::vector<Region> regions;
    for (const Atlas_Cut& cut : cuts) {
        const std::vector<Box> frames =
            Animation_Frames(atlas_width, cut.first.x, cut.first.y, cut.first.w, cut.first.h, cut.frames);
        for (size_t n = 0; n < frames.size(); n++) {
            const bool named = frames[n].w >= 60 && frames[n].h >= 30;
            regions.push_back({cut.name, frames[n], named ? LABEL_CENTRE : LABEL_NONE});
        }
    }
    return regions;
}

std::vector<Box> Animation_Frames(int picture_width, int x, int y, int w, int h, int frames)
{
    std::vector<Box> boxes;
    const int per_row = picture_width / w;
    const int first_row = (picture_width - x) / w;
    for (int n = 0; n < frames; n++) {
        if (n < first_row)
            boxes.push_back({x + n * w, y, w, h});
        else
            boxes.push_back({(n - first_row) % per_row * w, y + h * (1 + (n - first_row) / per_row), w, h});
    }
    return boxes;
}

Box Part_Of_Frame(const Box& frame, const Box& part)
{
    return {frame.x + part.x, frame.y + part.y, part.w, part.h};
}

namespace {

void Write_Logos(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("logo/logo_1.jpg", Title_Picture(face, 1024, 768, 0xFF2E4A62, "Logo 1"));
    folder.Write_Jpeg("logo/logo_2.jpg", Title_Picture(face, 1024, 768, 0xFF4A2E62, "Logo 2"));
    folder.Write_Jpeg("logo/logo_3.jpg", Title_Picture(face, 1024, 768, 0xFF2E624A, "Logo 3"));
    folder.Write_Png("textures/tamsel_logo.png", Title_Picture(face, 256, 256, 0xFF62482E, "Maker's logo"));
}

// The title is drawn over the menu picture: a translucent plate.
void Write_Title(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas canvas(400, 300);
    canvas.Declare_Whole();
    canvas.Fill({0, 0, 400, 300}, 0x80203040);
    canvas.Outline({0, 0, 400, 300}, 3, 0xFFD6D7B9);
    Draw_Label(face, &canvas, {0, 40, 400, 90}, "Brumholt 2", 60, WHITE);
    Draw_Label(face, &canvas, {0, 130, 400, 90}, "Ashfern", 72, 0xFFD6D7B9);
    folder.Write_Png("textures/logo_game.png", canvas);
}

// Two layers side by side that scroll behind the menu picture.
void Write_Sky(Sample_Folder& folder)
{
    Canvas canvas(1024, 430);
    canvas.Vertical_Gradient({0, 0, 1024, 430}, 0xFF2F5F8F, 0xFFB0CCE0);
    // Light clouds, so that the layers' scrolling shows.
    for (const float x : {120.0f, 380.0f, 640.0f, 900.0f})
        for (const float dx : {-40.0f, 0.0f, 40.0f})
            Fill_Disc(&canvas, x + dx, 90 + (x > 500 ? 40 : 0), 34, 0x50FFFFFF);
    folder.Write_Jpeg("textures/main_sky.jpg", canvas);
}

// The menu picture is drawn centred and moves a little with the mouse; with the mouse in the middle
// of the screen its left edge is 50 pixels left of the screen's. It leaves open the sky above it and
// a window onto menu animation 1, which is drawn behind it.
void Write_Menu_Picture(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const int screen_to_picture = 50, horizon = 420, ground = 560;
    const Box animation_window = {804 + screen_to_picture, 293, 230, 300};
    Canvas canvas(1124, 768);
    canvas.Declare_Whole();
    canvas.Vertical_Gradient({0, horizon, 1124, ground - horizon}, 0xFF5E6E7E, 0xFF56683F);
    canvas.Vertical_Gradient({0, ground, 1124, 768 - ground}, 0xFF56683F, 0xFF2C3620);
    canvas.Fill({0, ground, 1124, 3}, 0xFF7C9458);
    canvas.Fill(animation_window, 0);
    canvas.Outline(animation_window, 3, 0xFF3A3020);
    const Region information = {"information", {850 + screen_to_picture, 500, 120, 140}, LABEL_CENTRE};
    Draw_Region(face, &canvas, information, 0xFF6A5A3A, 0xE0);
    folder.Write_Png("textures/main_menu.png", canvas);
}

// The menu bar (decoration 2), drawn with its left edge at the screen's x 46: the player's name and the
// profile button are written in dark ink on its light left end, Play, Options and Exit in light ink on
// the rest.
void Draw_Menu_Bar(Canvas* canvas, int top)
{
    const int width = 960, height = 90, light_end = 360;
    canvas->Declare_Picture({0, top, width, height});
    canvas->Fill({0, top, light_end, height}, 0xFFE6DCC2);
    canvas->Fill({light_end, top, width - light_end, height}, 0xFF222B33);
    canvas->Outline({0, top, width, height}, 2, 0xFF6A5430);
}

// The menu atlas: the frames of the two menu animations, the decorations and the hover highlights. The
// scenery carries no words: only the information button is named.
void Write_Menu_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const int frames = 6;
    std::vector<Region> regions;
    for (int animation = 0; animation < 2; animation++) {
        const int height = animation == 0 ? 600 : 300;
        const int y = animation == 0 ? 0 : 600;
        for (int n = 0; n < frames; n++) regions.push_back({"", {230 * n, y, 230, height}, LABEL_NONE});
    }
    regions.push_back({"", {970, 907, 410, 530}, LABEL_NONE});
    regions.push_back({"Play highlight", {631, 996, 194, 50}, LABEL_NONE}); // the button's own word lies on it
    regions.push_back({"Options and Exit highlight", {825, 996, 136, 36}, LABEL_NONE});
    regions.push_back({"information\nhighlight", {122, 1026, 120, 130}, LABEL_CENTRE});

    Canvas canvas = Atlas_For(regions);
    for (size_t i = 0; i < regions.size(); i++) {
        const Region& region = regions[i];
        const bool animation = i < 2 * frames, highlight = i >= regions.size() - 3;
        Draw_Region(face, &canvas, region, highlight ? 0xFFE8E0A0 : Palette(int(i) / frames),
                    highlight   ? 0x60
                    : animation ? 0xB0
                                : 0x70);
        if (animation) {
            // A light band that moves down from frame to frame, so that the animation shows.
            const Box& box = region.box;
            const int band = box.h / (frames + 1);
            canvas.Fill({box.x + 4, box.y + int(i % frames) * band + band / 2, box.w - 8, band / 3}, 0x60FFFFFF);
        }
    }
    Draw_Menu_Bar(&canvas, 906);
    folder.Write_Png("textures/main_anim.png", canvas);
}

// The dialog atlas: the panels, the buttons, the volume knob and steps and the check mark, and on the
// options panel the tracks of the volume rows and the empty check boxes.
void Write_Dialog_Atlas(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const uint32_t panel = 0xFFE6DCC2, button = 0xFF2E4B56, hover = 0xFF3F7080, knob = 0xFFB0463A, check = 0xFF3A8A3A,
                   step = 0xFF5D7F3E;
    // The options panel ends at x 1060, the volume steps at y 420.
    Canvas canvas(1060, 420);
    Draw_Region(face, &canvas, {"dialog panel", {0, 0, 530, 370}, LABEL_CORNER}, panel, 0xFF);
    Draw_Region(face, &canvas, {"options panel", {530, 0, 530, 370}, LABEL_CORNER}, panel, 0xFF);
    Draw_Region(face, &canvas, {"button", {0, 370, 144, 42}, LABEL_NONE}, button, 0xFF);
    Draw_Region(face, &canvas, {"button, hover", {144, 370, 144, 42}, LABEL_NONE}, hover, 0xFF);
    Draw_Region(face, &canvas, {"volume knob", {440, 374, 22, 10}, LABEL_NONE}, knob, 0xFF);
    Draw_Region(face, &canvas, {"check mark", {465, 374, 20, 20}, LABEL_NONE}, check, 0xFF);
    canvas.Fill_Triangle(469, 384, 474, 390, 475, 386, WHITE);
    canvas.Fill_Triangle(474, 390, 482, 377, 475, 386, WHITE);
    for (int i = 0; i < 10; i++)
        Draw_Region(face, &canvas, {"volume step", {22 * i, 412, 22, 8}, LABEL_NONE}, step, 0xFF);

    Draw_Options_Controls(&canvas, 530);
    folder.Write_Png("textures/interf2.png", canvas);
}

// The cursors: the menu's and the game's pointing hand (11 frames of 64 x 64 from the top left,
// pointing at (10, 13)), the game's arrow (5 frames from (192, 192)), its small pointer and its object
// marker. The arrow points down, the way the game's angles take it unturned: as the exit cursor its tip
// is the mouse point (32, 58), and as a tutorial pointer, turned about the frame's middle, its tip is
// the point of the frame farthest from the middle.
void Write_Cursors(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const int width = 512, size = 64;
    Canvas canvas(width, 584);
    const std::vector<Box> pointing = Animation_Frames(width, 0, 0, size, size, 11);
    for (size_t n = 0; n < pointing.size(); n++) {
        canvas.Declare_Picture(pointing[n]);
        const float x = float(pointing[n].x), y = float(pointing[n].y);
        const uint32_t colour = n % 2 ? 0xFFF0E0A0 : 0xFFE8C860;
        canvas.Fill_Triangle(x + 10, y + 13, x + 12, y + 48, x + 38, y + 36, INK);
        canvas.Fill_Triangle(x + 13, y + 19, x + 15, y + 42, x + 33, y + 34, colour);
    }
    for (const Box& frame : Animation_Frames(width, 192, 192, size, size, 5)) {
        canvas.Declare_Picture(frame);
        const float x = float(frame.x), y = float(frame.y);
        canvas.Fill({frame.x + 25, frame.y + 12, 14, 22}, INK);
        canvas.Fill_Triangle(x + 10, y + 32, x + 54, y + 32, x + 32, y + 58, INK);
        canvas.Fill({frame.x + 28, frame.y + 15, 8, 19}, 0xFF80C0F0);
        canvas.Fill_Triangle(x + 16, y + 35, x + 48, y + 35, x + 32, y + 53, 0xFF80C0F0);
    }
    canvas.Declare_Picture({239, 498, 17, 22});
    canvas.Fill_Triangle(239, 498, 239, 519, 255, 510, INK);
    // The mark over the picture of an item still lying in another location, in the ring of the object that needs
    // it: a frame, and a band that says so over the picture's last line, leaving the item's name clear.
    const Box marker = {0, 520, 64, 64}, marker_band = {0, 520 + 46, 64, 18};
    canvas.Declare_Picture(marker);
    canvas.Outline(marker, 2, 0xFFE8C860);
    Draw_Region(face, &canvas, {"", marker_band, LABEL_NONE}, 0xFF6A5430, 0xF0);
    Draw_Label(face, &canvas, marker_band, "elsewhere", 12, 0xFFFFFFFF);
    Draw_Cut_Scene_Buttons(face, &canvas);
    folder.Write_Png("textures/cursor_a.png", canvas);
}

} // namespace

void Draw_Label(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& text, float max_height,
                uint32_t colour)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    const int line_height = box.h / int(lines.size());
    for (size_t i = 0; i < lines.size(); i++)
        face.Draw_Centred(canvas, {box.x, box.y + int(i) * line_height, box.w, line_height}, lines[i], max_height,
                          colour);
}

std::vector<std::string> Wrapped_Words(const std::string& text, const std::function<bool(const std::string&)>& fits)
{
    std::vector<std::string> words(1);
    for (const char c : text)
        if (c != ' ' && c != '\n')
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        if (!lines.empty() && fits(lines.back() + " " + word))
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

std::string Joined_Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void Write_Sample_Pictures(Sample_Folder& folder)
{
    Write_Logos(folder);
    Write_Title(folder);
    Write_Sky(folder);
    Write_Menu_Picture(folder);
    Write_Menu_Atlas(folder);
    Write_Dialog_Atlas(folder);
    Write_Cursors(folder);
}
