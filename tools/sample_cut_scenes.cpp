// The cut-scenes' pictures, drawn from their scripts: each picture covers every rectangle that a
// script cuts from it, and each rectangle is outlined and named by its element ("2.1.3" is figure 3
// of step 1 of cut-scene 2). With them the mask of cut-scene 0, the particle presets of the sparks,
// the caption files and the caption sections of the text table, all in placeholder wording.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cut_scenes/cut_scene.h"
#include "cut_scenes/cut_scene_captions.h"
#include "cut_scenes/cut_scene_setup.h"
#include "cut_scenes/script_rows.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const int CUT_SCENE_NUMBERS[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
const int SLOTS_PER_CUT_SCENE = 25;
// A loaded picture that no script cuts from.
const int UNUSED_W = 1024, UNUSED_H = 530;

const uint32_t WHITE = 0xFFFFFFFF;
const uint32_t GRID = 0x30FFFFFF;
const int GRID_STEP = 100;

// Cut-scene 0 makes the top of its second background transparent by the blue bytes of a mask.
const char* const MASK_FILE = "textures/cut_fon_mask_02.png";
const int MASK_W = 1380, MASK_H = 530;
const int MASK_ROOF_STEP = 115;
const int MASK_ROOF_HEIGHTS[] = {120, 170, 210, 150, 190};
const uint32_t MASK_OPAQUE = 0xFF0000FF, MASK_CLEAR = 0xFF000000;

// A rectangle cut from a picture, with the names of every element cut there.
struct Cut_Region
{
    Box box;
    std::string names;
};

struct Cut_Picture
{
    std::string numbers; // the cut-scenes that load it
    std::vector<Cut_Region> regions;
};

std::string Name(int number, int step, int element)
{
    return std::to_string(number) + "." + std::to_string(step) + "." + std::to_string(element);
}

Box Box_Of(const Cut_Rect& rect)
{
    return {int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
}

// Rectangles a pixel or two apart are drawn as one, named by both.
bool Nearly_Same(const Box& a, const Box& b)
{
    const int near = 2;
    return std::abs(a.x - b.x) <= near && std::abs(a.y - b.y) <= near && std::abs(a.w - b.w) <= near &&
           std::abs(a.h - b.h) <= near;
}

Box Union(const Box& a, const Box& b)
{
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

class Picture_Plan
{
public:
    void Add(int number, int slot, const std::string& name, const Cut_Rect& rect)
    {
        const char* file = Cut_Scene_Picture_File(number, slot);
        if (!file) return;
        std::vector<Cut_Region>& regions = pictures[file].regions;
        const Box box = Box_Of(rect);
        for (Cut_Region& region : regions)
            if (Nearly_Same(region.box, box)) {
                region.box = Union(region.box, box);
                region.names += "\n" + name;
                return;
            }
        regions.push_back({box, name});
    }

    // The frames of an animation lie side by side from its first frame.
    void Add_Frames(int number, int slot, const std::string& name, const Cut_Rect& first, int frames)
    {
        for (int f = 0; f < frames; ++f)
            Add(number, slot, name + " frame " + std::to_string(f + 1),
                {first.x + first.w * float(f), first.y, first.w, first.h});
    }

    // Every picture a number loads is made, whether or not its script cuts from it.
    void Add_Loader(int number, int slot)
    {
        const char* file = Cut_Scene_Picture_File(number, slot);
        if (!file) return;
        std::string& numbers = pictures[file].numbers;
        numbers += (numbers.empty() ? "" : " and ") + std::to_string(number);
    }

    std::map<std::string, Cut_Picture> pictures;
};

void Add_Script(Picture_Plan& plan, int number, const Cut_Scene_Script& script)
{
    for (size_t s = 0; s < script.steps.size(); ++s) {
        const Cut_Step_Row& step = script.steps[s];
        const int si = int(s);
        for (size_t k = 0; k < step.layers.size(); ++k)
            plan.Add(number, step.layers[k].slot, "layer " + Name(number, si, int(k)), step.layers[k].rect);
        for (size_t k = 0; k < step.figures.size(); ++k) {
            const Cut_Figure_Row& figure = step.figures[k];
            if (figure.flags & FIGURE_ANIMATED)
                plan.Add_Frames(number, figure.slot, Name(number, si, int(k)), figure.rect, figure.animation.frames);
            else
                plan.Add(number, figure.slot, Name(number, si, int(k)), figure.rect);
        }
        for (size_t k = 0; k < step.planes.size(); ++k) {
            const Cut_Plane_Row& plane = step.planes[k];
            const std::string name = Name(number, si, int(k));
            plan.Add(number, plane.slot, "plane " + name, PICTURE_RECT);
            if (plane.overlay.on) plan.Add(number, CUT_SLOT_EYES, "overlay " + name, plane.overlay.rect);
            if (plane.swing.on) plan.Add(number, plane.swing.slot, "swing " + name, plane.swing.rect);
            if (plane.animation.on)
                plan.Add_Frames(number, plane.animation.slot, "plane " + name, plane.animation.first_frame,
                                plane.animation.animation.frames);
            if (plane.glare.on) plan.Add(number, plane.glare.slot, "glare " + name, plane.glare.rect);
        }
        const Cut_Boy_Row& boy = step.boy_and_clouds;
        if (boy.on) {
            const std::string name = std::to_string(number) + "." + std::to_string(si);
            plan.Add(number, boy.boy.slot, "boy " + name, boy.boy.rect);
            plan.Add(number, boy.backdrop.slot, "boy backdrop " + name, boy.backdrop.rect);
            for (int c = 0; c < CUT_CLOUD_COUNT; ++c)
                plan.Add(number, boy.clouds[c].sprite.slot, "cloud " + Name(number, si, c), boy.clouds[c].sprite.rect);
        }
    }
}

bool Is_Png(const std::string& file)
{
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".png") == 0;
}

bool Covers_Whole(const Box& box, int width, int height)
{
    return box.x == 0 && box.y == 0 && box.w == width && box.h == height;
}

// A picture that the whole of is cut as one element: a gradient with a grid, so that its panning
// and zooming show, and the names of what is cut from it.
void Draw_Backdrop(const Text_Face& face, Canvas* canvas, uint32_t colour, const std::string& names)
{
    const int width = canvas->Width(), height = canvas->Height();
    canvas->Declare_Whole();
    canvas->Vertical_Gradient({0, 0, width, height}, colour, (colour & 0xFF000000) | (colour >> 1 & 0x007F7F7F));
    for (int x = GRID_STEP; x < width; x += GRID_STEP) canvas->Fill({x, 0, 1, height}, GRID);
    for (int y = GRID_STEP; y < height; y += GRID_STEP) canvas->Fill({0, y, width, 1}, GRID);
    canvas->Outline({0, 0, width, height}, 4, 0xFF101010);
    Draw_Label(face, canvas, {0, height / 3, width, height / 5}, names, float(height) / 6, WHITE);
}

void Write_Picture(Sample_Folder& folder, const std::string& file, const Cut_Picture& picture, int index)
{
    int width = 0, height = 0;
    for (const Cut_Region& region : picture.regions) {
        width = std::max(width, region.box.x + region.box.w);
        height = std::max(height, region.box.y + region.box.h);
    }
    const bool png = Is_Png(file);
    Canvas canvas(width ? width : UNUSED_W, height ? height : UNUSED_H, png ? 0 : 0xFF303030);
    const Text_Face& face = folder.Face();
    if (picture.regions.empty()) Draw_Backdrop(face, &canvas, Palette(index), "loaded by cut-scene " + picture.numbers);

    // Large regions first, so that the smaller ones cut from inside them stay visible.
    std::vector<Cut_Region> regions = picture.regions;
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Cut_Region& a, const Cut_Region& b) { return a.box.w * a.box.h > b.box.w * b.box.h; });
    int colour = index;
    for (const Cut_Region& region : regions) {
        if (Covers_Whole(region.box, canvas.Width(), canvas.Height()))
            Draw_Backdrop(face, &canvas, Palette(colour++), region.names);
        else
            Draw_Region(face, &canvas, {region.names, region.box, LABEL_CENTRE}, Palette(colour++), png ? 0xD0 : 0xFF);
    }
    if (png)
        folder.Write_Png(file, canvas);
    else
        folder.Write_Jpeg(file, canvas);
}

// Opaque (blue 0xFF) below a line of roofs, clear (blue 0) above it.
void Write_Mask(Sample_Folder& folder)
{
    Canvas canvas(MASK_W, MASK_H, MASK_OPAQUE);
    canvas.Declare_Whole();
    const int roofs = int(sizeof MASK_ROOF_HEIGHTS / sizeof MASK_ROOF_HEIGHTS[0]);
    for (int x = 0, n = 0; x < MASK_W; x += MASK_ROOF_STEP, ++n)
        canvas.Fill({x, 0, MASK_ROOF_STEP, MASK_ROOF_HEIGHTS[n % roofs]}, MASK_CLEAR);
    folder.Write_Png(MASK_FILE, canvas);
}

// Sparks that burst from their point and fall (cut-scene 2), and motes that drift up (cut-scene 9).
void Write_Presets(Sample_Folder& folder)
{
    const float FULL_CIRCLE = 6.2831853f;
    hgeParticleSystemInfo sparks{};
    sparks.emission = 150;
    sparks.lifetime = -1;
    sparks.particle_life_min = 0.4f;
    sparks.particle_life_max = 0.9f;
    sparks.spread = FULL_CIRCLE;
    sparks.speed_min = 80;
    sparks.speed_max = 220;
    sparks.gravity_min = 150;
    sparks.gravity_max = 250;
    sparks.size_start = 0.6f;
    sparks.size_end = 0.1f;
    sparks.color_start = hgeColorRGB(1.0f, 0.95f, 0.6f, 1.0f);
    sparks.color_end = hgeColorRGB(1.0f, 0.4f, 0.1f, 0.0f);
    folder.Write_Bytes("textures/cut09_par_01.psi", Particle_Preset_Bytes(sparks));

    hgeParticleSystemInfo motes = sparks;
    motes.emission = 40;
    motes.particle_life_min = 1.0f;
    motes.particle_life_max = 2.0f;
    motes.speed_min = 10;
    motes.speed_max = 40;
    motes.gravity_min = -30;
    motes.gravity_max = -10;
    motes.size_start = 0.4f;
    motes.size_end = 1.0f;
    motes.color_start = hgeColorRGB(0.7f, 0.85f, 1.0f, 1.0f);
    motes.color_end = hgeColorRGB(0.5f, 0.6f, 1.0f, 0.0f);
    folder.Write_Bytes("textures/cut09_par_02.psi", Particle_Preset_Bytes(motes));
}

std::string Caption(int number, int caption)
{
    return "Cut-scene " + std::to_string(number) + ": caption " + std::to_string(caption + 1);
}

// One line of caption tags per cut-scene.
void Write_Caption_Files(Sample_Folder& folder)
{
    for (int number : CUT_SCENE_NUMBERS) {
        std::string line;
        for (int c = 0; c < Caption_Count(number); ++c) line += "<t" + std::to_string(c) + ">" + Caption(number, c);
        folder.Write_Bytes(Caption_Text_File(number), line + "\n");
    }
}

} // namespace

void Draw_Cut_Scene_Buttons(const Text_Face& face, Canvas* canvas)
{
    const struct
    {
        const char* name;
        int y;
        uint32_t colour;
    } buttons[] = {{"Skip", 320, 0xFF5A4A3A},
                   {"Skip", 370, 0xFF8A6A4A},
                   {"Next shot", 420, 0xFF3A4A5A},
                   {"Next shot", 470, 0xFF4A6A8A}};
    for (const auto& button : buttons)
        Draw_Region(face, canvas, {button.name, {0, button.y, 220, 50}, LABEL_CENTRE}, button.colour, 0xFF);
}

std::string Cut_Scene_Texts()
{
    std::string sections;
    for (int number : CUT_SCENE_NUMBERS) {
        char section[16];
        snprintf(section, sizeof section, "[TEXTcut%02d]\n", number);
        sections += section;
        for (int c = 0; c < Caption_Count(number); ++c)
            sections += "<x" + std::to_string(c) + ">" + Caption(number, c) + "\n";
    }
    return sections;
}

// Pictures the cut-scenes share with a chapter: the chapter's art draws them, large enough for the
// cut-scenes' cuts too.
bool Drawn_By_A_Chapter(const std::string& file)
{
    return file == "textures/clouds.png";
}

void Write_Sample_Cut_Scenes(Sample_Folder& folder)
{
    Picture_Plan plan;
    for (int number : CUT_SCENE_NUMBERS) {
        for (int slot = 0; slot < SLOTS_PER_CUT_SCENE; ++slot) plan.Add_Loader(number, slot);
        if (const Cut_Scene_Script* script = Find_Cut_Scene_Script(number)) Add_Script(plan, number, *script);
    }
    int index = 0;
    for (const auto& picture : plan.pictures)
        if (picture.first != MASK_FILE && !Drawn_By_A_Chapter(picture.first))
            Write_Picture(folder, picture.first, picture.second, index++);
    Write_Mask(folder);
    Write_Presets(folder);
    Write_Caption_Files(folder);
}
