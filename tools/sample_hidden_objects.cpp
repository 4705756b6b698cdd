// The hidden-object share of the sample data set: the item atlases of chapters 1 to 5 and 8, drawn from
// the program's own layout table so that every image and highlight the scenes cut shows its item, the
// name files of chapters 1 and 2's rounds, and the sparkle presets of the exits and of found items.
#include <string>

#include "hidden_object/hog_scene.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"

namespace {

const uint32_t LIT = 0xFFFFF0B0; // the highlight copies, labelled in a dark brown
const uint32_t LIT_LABEL = 0xFF5A4020;

// The scenes of chapters 1 to 3 and the files of their rounds: atlas and name file (null: chapter 3's
// scenes have none).
struct Sample_Round
{
    int scene, round;
    const char* atlas;
    const char* names;
};

const Sample_Round sample_rounds[] = {
    {0, 0, "textures/1_2_hog_img_1.png", "data/hog_01.txt"},
    {0, 1, "textures/1_2_hog_img_2.png", "data/hog_01a.txt"},
    {1, 0, "textures/1_3_hog_img_1.png", "data/hog_02.txt"},
    {1, 1, "textures/1_3_hog_img_2.png", "data/hog_02a.txt"},
    {2, 0, "textures/2_2_hog_img_1.png", "data/hog_03a.txt"},
    {2, 1, "textures/2_2_hog_img_2.png", "data/hog_03.txt"},
    // From here on the scenes read their names from the text table alone.
    {3, 0, "textures/3_3_hog_img_1.png", nullptr},
    {3, 1, "textures/3_3_hog_img_2.png", nullptr},
    {4, 0, "textures/3_1_hog_img_1.png", nullptr},
    {4, 1, "textures/3_1_hog_img_2.png", nullptr},
    {5, 0, "textures/4_1_hog_img_1.png", nullptr},
    {5, 1, "textures/4_1_hog_img_2.png", nullptr},
    {6, 0, "textures/4_3_hog_img_1.png", nullptr},
    {6, 1, "textures/4_3_hog_img_2.png", nullptr},
    {7, 0, "textures/5_1_hog_img_1.png", nullptr},
    {7, 1, "textures/5_1_hog_img_2.png", nullptr},
    {10, 0, "textures/8_2_hog_img1.png", nullptr},
    {10, 1, "textures/8_2_hog_img2.png", nullptr},
    {11, 0, "textures/8_3_hog_img1.png", nullptr},
    {11, 1, "textures/8_3_hog_img2.png", nullptr},
};

// The wording of the shown names in the sample texts.
std::string Item_Name(int item)
{
    return "Thing " + std::to_string(item + 1);
}

void Draw_Piece(const Text_Face& face, Canvas* canvas, const std::string& name, int y, int width, int height,
                uint32_t colour)
{
    Draw_Region(face, canvas, {name, {0, y, width, height}, LABEL_CENTRE}, colour, 0xE0);
    const Box lit = {width, y, width, height};
    Draw_Region(face, canvas, {name, lit, LABEL_NONE}, LIT, 0xFF);
    Draw_Label(face, canvas, lit, name + "\nlit", 48, LIT_LABEL);
}

void Write_Atlas(Sample_Folder& folder, const Sample_Round& sample)
{
    const Hog_Round_Layout& round = *Hog_Layout(sample.scene, sample.round);
    const Hog_Atlas_Rows rows = Stack_Hog_Atlas(round);
    Canvas canvas(round.atlas_width, round.atlas_height);
    for (int i = 0; i < HOG_ROUND_ITEM_COUNT; i++) {
        const Hog_Item_Layout& item = round.items[i];
        Draw_Piece(folder.Face(), &canvas, Item_Name(i), rows.item_y[i], item.item.width, item.item.height, Palette(i));
        if (item.has_part)
            Draw_Piece(folder.Face(), &canvas, Item_Name(i) + ", part", rows.part_y[i], item.part.width,
                       item.part.height, Palette(i));
    }
    folder.Write_Png(sample.atlas, canvas);
}

// One line of "<n>name" pairs, written on Windows: its line ends in a carriage return and a line feed.
std::string Name_File()
{
    std::string line;
    for (int item = 0; item < HOG_ROUND_ITEM_COUNT; item++)
        line += "<" + std::string(1, char('0' + item)) + ">" + Item_Name(item);
    return line + "<end>\r\n";
}

// Small sparks that rise and fade within a few pixels of where they are fired.
hgeParticleSystemInfo Exit_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 40;
    info.lifetime = 0.3f;
    info.particle_life_min = 0.5f;
    info.particle_life_max = 1.0f;
    info.direction = 0.0f;
    info.spread = 6.2831855f;
    info.speed_min = 5.0f;
    info.speed_max = 20.0f;
    info.gravity_min = -15.0f;
    info.gravity_max = -5.0f;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.size_var = 0.3f;
    info.spin_start = 2.0f;
    info.spin_end = 4.0f;
    info.color_start = hgeColorRGB(1.0f, 1.0f, 0.85f, 1.0f);
    info.color_end = hgeColorRGB(0.8f, 0.9f, 1.0f, 0.0f);
    info.color_var = 0.2f;
    info.alpha_var = 0.2f;
    return info;
}

// A steady trail of glitter for as long as the emitter runs: found items leave it as they fly.
hgeParticleSystemInfo Found_Item_Sparkle()
{
    hgeParticleSystemInfo info{};
    info.emission = 60;
    info.lifetime = -1.0f;
    info.particle_life_min = 0.3f;
    info.particle_life_max = 0.7f;
    info.direction = 0.0f;
    info.spread = 6.2831855f;
    info.speed_min = 10.0f;
    info.speed_max = 40.0f;
    info.size_start = 0.7f;
    info.size_end = 0.2f;
    info.size_var = 0.2f;
    info.spin_start = 1.0f;
    info.spin_end = 3.0f;
    info.color_start = hgeColorRGB(1.0f, 0.95f, 0.6f, 1.0f);
    info.color_end = hgeColorRGB(1.0f, 0.7f, 0.3f, 0.0f);
    info.color_var = 0.1f;
    info.alpha_var = 0.1f;
    return info;
}

} // namespace

void Write_Sample_Hidden_Objects(Sample_Folder& folder)
{
    for (const Sample_Round& sample : sample_rounds) {
        Write_Atlas(folder, sample);
        if (sample.names) folder.Write_Bytes(sample.names, Name_File());
    }
    folder.Write_Bytes("textures/exit_par.psi", Particle_Preset_Bytes(Exit_Sparkle()));
    folder.Write_Bytes("textures/mini68_sub.psi", Particle_Preset_Bytes(Found_Item_Sparkle()));
}

std::string Hidden_Object_Texts(int scene)
{
    // The section is known by the scene's number, counted from 1, and the round's, 1 or 2.
    const int number = scene + 1;
    std::string texts;
    for (int round = 1; round <= HOG_ROUND_COUNT; round++) {
        texts += "[hog" + std::string(1, char('0' + number / 10)) + char('0' + number % 10) + "_" + char('0' + round) +
                 "]\n";
        for (int item = 0; item < HOG_ROUND_ITEM_COUNT; item++)
            texts += "<" + std::string(1, char('0' + item)) + ">" + Item_Name(item) + "\n";
    }
    return texts;
}
