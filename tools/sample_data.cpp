/*
 * Builds the sample set by running each part's writer over one Sample_Folder, which holds the
 * folder path, the text face, a success flag and the picture boxes of each file. Each write joins
 * the folder and the name, reports a failure on standard error and clears the flag. Once the flag
 * is false, later writes return at once and later parts are skipped. The records file is written
 * last, so it lists every picture file written before it.
 */
#include "tools/sample_data.h"

#include <cstdio>
#include <string>

#include "tools/data_writers/files.h"
#include "tools/data_writers/images.h"
#include "tools/sample_folder.h"
#include "tools/sample_sub_scenes.h"

const char* const SAMPLE_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const PICTURE_RECORDS_FILE = "pictures.txt";

void Sample_Folder::Check(bool written, const std::string& name)
{
    if (!written) fprintf(stderr, "Cannot write %s/%s\n", folder.c_str(), name.c_str());
    // Once any write fails, ok stays false; a later success cannot set it back.
    ok = ok && written;
}

void Sample_Folder::Write_Png(const std::string& name, const Canvas& canvas)
{
    if (!ok) return;
    Check(Write_Png_Pixels(folder + "/" + name, canvas.Width(), canvas.Height(), canvas.Pixels()), name);
    // The boxes are recorded even when the write failed; the records file then never appears,
    // since every later write returns at once.
    pictures[name] = canvas.Pictures();
}

void Sample_Folder::Write_Jpeg(const std::string& name, const Canvas& canvas)
{
    if (!ok) return;
    Check(Write_Jpeg_Pixels(folder + "/" + name, canvas.Width(), canvas.Height(), canvas.Pixels()), name);
    // Writing a name again replaces its earlier boxes with this one full-size box.
    pictures[name] = {{0, 0, canvas.Width(), canvas.Height()}};
}

void Sample_Folder::Write_Bytes(const std::string& name, const std::string& bytes)
{
    if (!ok) return;
    Check(Write_File_Bytes(folder + "/" + name, bytes), name);
}

void Sample_Folder::Write_Picture_Records()
{
    std::string records = "# Each picture file of the set and the pictures drawn in it, x,y,w,h in texels from its\n"
                          "# top left corner: every cut the game takes from a file lies within one of them.\n"
                          "# A JPEG is one picture; a file without boxes waits for its writer to name them.\n";
    // The map runs in name order, so the lines are sorted by file name, not by writing order.
    for (const auto& [name, boxes] : pictures) {
        records += name;
        for (const Box& box : boxes)
            records += " " + std::to_string(box.x) + "," + std::to_string(box.y) + "," + std::to_string(box.w) + "," +
                       std::to_string(box.h);
        records += "\n";
    }
    Write_Bytes(PICTURE_RECORDS_FILE, records);
}

bool Make_Sample_Data(const std::string& folder)
{
    Text_Face face;
    // The font is needed before anything is drawn, so nothing is written when it cannot be read.
    if (!face.Load(SAMPLE_FONT_FILE)) {
        fprintf(stderr, "Cannot read the font %s (Debian package fonts-dejavu-core)\n", SAMPLE_FONT_FILE);
        return false;
    }
    Sample_Folder sample(folder, face);
    // The parts run in this order; a later part that writes a file of the same name replaces the
    // earlier file and its boxes.
    for (void (*write_part)(Sample_Folder&) :
         {Write_Sample_Texts, Write_Sample_Fonts, Write_Sample_Pictures, Write_Sample_Sounds, Write_Sample_Videos,
          Write_Sample_Chapter_1, Write_Sample_Chapter_1_Mini_Games, Write_Sample_Chapter_2, Write_Sample_Chapter_3,
          Write_Sample_Maze_Stones_Tiles, Write_Sample_Chapter_4, Write_Sample_Chapter_5, Write_Sample_Chapter_7,
          Write_Sample_Chapter_8, Write_Sample_Sub_Scenes, Write_Sample_Cut_Scenes, Write_Sample_Pause_Panels})
        if (sample.Ok()) write_part(sample);
    if (sample.Ok()) Write_Sample_Chapter_3_Art(sample);
    if (sample.Ok()) Write_Sample_Chapter_5_Art_2(sample);
    if (sample.Ok()) Write_Sample_Chapter_4_Art(sample);
    if (sample.Ok()) Write_Sample_Chapter_6(sample);
    if (sample.Ok()) Write_Sample_Rings_Stones_Arrows(sample);
    if (sample.Ok()) Write_Sample_Inventory(sample);
    if (sample.Ok()) Write_Sample_Quests(sample);
    if (sample.Ok()) Write_Sample_Hidden_Objects(sample);
    if (sample.Ok()) Write_Sample_Stacked_Pairs(sample);
    // Written last, so that it records the boxes of every part above.
    if (sample.Ok()) sample.Write_Picture_Records();
    return sample.Ok();
}
