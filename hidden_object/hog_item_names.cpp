// The names of the hidden-object items. Every item gets an 8-bit and a wide name buffer; the 8-bit
// names of chapters 1 and 2 come from one file per round, whose tags "<0>" to "<;>" name items 0 to 11.
// The shown wide names are filled later from the text tables.
#include "game/game.h"
#include "locations/object_names.h"

namespace {

const int NAMED_CHAPTERS = 2; // chapter indexes 0 and 1 have name files
const int NAMED_SCENES = 3;

// Per scene, the name files of round 1 and round 2; the third scene takes its first round from the
// file with the letter a.
const char* const name_files[NAMED_SCENES][HOG_ROUND_COUNT] = {
    {"data/hog_01.txt", "data/hog_01a.txt"},
    {"data/hog_02.txt", "data/hog_02a.txt"},
    {"data/hog_03a.txt", "data/hog_03.txt"},
};

void Create_Name_Buffers(Cls_Hog_Item (&items)[HOG_ROUND_ITEM_COUNT])
{
    for (Cls_Hog_Item& item : items) {
        item.name = std::make_unique<char[]>(HOG_NAME_SIZE);
        item.wide_name = std::make_unique<char16_t[]>(HOG_NAME_SIZE);
    }
}

} // namespace

void Read_Hog_Item_Names(const std::string& line, Cls_Hog_Item (&items)[HOG_ROUND_ITEM_COUNT])
{
    For_Each_Tagged_Value(line, [&items](std::string_view tag, std::string_view value) {
        if (tag.empty()) return;
        const int item = tag[0] - '0';
        if (item < 0 || item >= HOG_ROUND_ITEM_COUNT || !items[item].name) return;
        Copy_Into_Name(value, items[item].name.get(), HOG_NAME_SIZE, 0);
    });
}

void Cls_Game::Load_Hog_Item_Names(int scene)
{
    Cls_Hog_Scene& slot = hog_scenes[hog_slot];
    const bool named = chapter_index >= 0 && chapter_index < NAMED_CHAPTERS && scene >= 0 && scene < NAMED_SCENES;
    for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
        Create_Name_Buffers(slot.items[round]);
        if (named) Read_Hog_Item_Names(Read_Name_File_Line(name_files[scene][round]), slot.items[round]);
    }
}
