// Writes arbitrary first lines into a name file and reads them with the object-name reader (by a few
// tags, one of them taken from the input) and the hidden-object item-name reader. No name may leave
// its buffer, and none may hold a '<' or a line break.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "hidden_object/hog_scene.h"
#include "locations/location_records.h"
#include "locations/object_names.h"
#include "platform/files.h"

namespace {

char folder[] = "/tmp/name_files_fuzz_XXXXXX";
const char* const NAME_FILE = "data/data_subj_names.txt";

void Remove_Folder()
{
    const std::string data = std::string(folder) + "/data";
    unlink((data + "/data_subj_names.txt").c_str());
    rmdir(data.c_str());
    rmdir(folder);
}

void Check_Name(const char* name, int size)
{
    const size_t length = strnlen(name, static_cast<size_t>(size));
    if (length >= static_cast<size_t>(size)) abort();
    if (memchr(name, '<', length) || memchr(name, '\n', length)) abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!mkdtemp(folder)) abort();
    atexit(Remove_Folder);
    Create_Folder(std::string(folder) + "/data");
    Set_Asset_Root(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = fopen((std::string(folder) + "/" + NAME_FILE).c_str(), "wb");
    if (!file) abort();
    fwrite(data, 1, size, file);
    fclose(file);
    const std::string line = Read_Name_File_Line(NAME_FILE);

    const std::string own_tag(reinterpret_cast<const char*>(data), size < 4 ? size : 4);
    for (const std::string& tag : {std::string("m012"), std::string("0120"), std::string("010:"), own_tag}) {
        // Exactly the name's size, so that a write past it is caught.
        auto name = std::make_unique<char[]>(NAME_SIZE);
        Read_Tagged_Name(line, tag, name.get(), NAME_SIZE);
        Check_Name(name.get(), NAME_SIZE);
    }

    static Cls_Hog_Item items[HOG_ROUND_ITEM_COUNT];
    for (Cls_Hog_Item& item : items) item.name = std::make_unique<char[]>(HOG_NAME_SIZE);
    Read_Hog_Item_Names(line, items);
    for (const Cls_Hog_Item& item : items) Check_Name(item.name.get(), HOG_NAME_SIZE);
    return 0;
}
