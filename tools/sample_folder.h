// The folder the sample data set is written into, and the parts of the set. Each part writes
// its files below the folder; a file that cannot be written is reported on standard error and
// makes the whole set fail.
#pragma once

#include <string>

#include "tools/canvas.h"

class Sample_Folder
{
public:
    Sample_Folder(const std::string& folder, const Text_Face& face) : folder(folder), face(face) {}

    const Text_Face& Face() const { return face; }
    // Every write so far succeeded.
    bool Ok() const { return ok; }

    // Each takes a name relative to the folder ("textures/interf2.png") and makes its folders.
    void Write_Png(const std::string& name, const Canvas& canvas);
    void Write_Jpeg(const std::string& name, const Canvas& canvas);
    void Write_Bytes(const std::string& name, const std::string& bytes);

private:
    void Check(bool written, const std::string& name);

    std::string folder;
    const Text_Face& face;
    bool ok = true;
};

// Draws the text centred in the box, one line per '\n'-separated part, each as large as fits.
void Draw_Label(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& text, float max_height,
                uint32_t colour);

// textures/ and logo/: the shell's pictures and atlases.
void Write_Sample_Pictures(Sample_Folder& folder);
// data/en_font.png with data/Text_font.txt, and data/font_p.fnt with its letters.
void Write_Sample_Fonts(Sample_Folder& folder);
// data/ALL_TEXT.txt and data/userdata.txt.
void Write_Sample_Texts(Sample_Folder& folder);
// sound/: the effects, the menu music and the video sounds.
void Write_Sample_Sounds(Sample_Folder& folder);
// textures/rolik_1.ogv to textures/rolik_4.ogv.
void Write_Sample_Videos(Sample_Folder& folder);
