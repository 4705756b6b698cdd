#include "shell/data_check.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/files.h"

namespace {

const char* const MENU_FONT = "data/font_p.fnt";
const char* const REQUIRED_FILES[] = {"data/userdata.txt", "data/ALL_TEXT.txt", MENU_FONT, "data/Text_font.txt",
                                      "data/en_font.png"};

bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A regular file whose first byte can be read (an empty file counts).
bool Is_Readable_File(const std::string& name)
{
    const std::string path = Resolve_Path(name);
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;
    fgetc(file);
    const bool readable = !ferror(file);
    fclose(file);
    return readable;
}

// The pictures that the font description names on its "Bitmap" lines, beside the description,
// read as the font reads them.
std::vector<std::string> Font_Pictures(const std::string& description)
{
    std::vector<std::string> pictures;
    FILE* file = Open_Data_File(description, "rb");
    if (!file) return pictures;
    const std::string folder = description.substr(0, description.find_last_of("\\/") + 1);
    char line[256];
    while (fgets(line, sizeof line, file)) {
        char word[256];
        if (std::string(line).compare(0, 6, "Bitmap") == 0 && sscanf(line, "Bitmap = %255s", word) == 1)
            pictures.push_back(folder + word);
    }
    fclose(file);
    return pictures;
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

} // namespace

std::vector<std::string> Missing_Start_Files()
{
    std::vector<std::string> missing;
    for (const char* name : REQUIRED_FILES) {
        if (!Is_Readable_File(name)) {
            missing.push_back(name);
        } else if (std::string(name) == MENU_FONT) {
            for (const std::string& picture : Font_Pictures(name))
                if (!Is_Readable_File(picture)) missing.push_back(picture);
        }
    }
    return missing;
}

std::string Start_Problem()
{
    const std::string& root = Asset_Root();
    const std::string advice = " Give the folder that holds the game's data/, textures/, sound/ and logo/ folders.";
    if (!Is_Folder(root)) return "The game cannot start: the folder " + root + " does not exist." + advice;
    if (!Is_Folder(Resolve_Path("data")))
        return "The game cannot start: the folder " + root + " holds no data/ folder." + advice;
    const std::vector<std::string> missing = Missing_Start_Files();
    if (missing.empty()) return "";
    return "The game cannot start: the folder " + root + " lacks " + Listed(missing) + "." + advice;
}
