#include "shell/data_check.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/files.h"
#include "shell/text_tables.h"
#include "shell/user_folder.h"

namespace {

const char* const MENU_FONT = "data/font_p.fnt";
const std::string FONT_SIGNATURE = "[HGEFONT]";
const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";
const std::string PNG_SIGNATURE("\x89PNG\r\n\x1A\n", 8);
const std::string JPEG_SIGNATURE = "\xFF\xD8\xFF";
const char* const NOT_A_PICTURE = "not a readable picture";

bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Loads the menu texts, as the start does next.
bool Holds_Menu_Texts(const std::string&)
{
    Create_Menu_Texts();
    Load_Menu_Texts();
    for (const char16_t* text : menu_texts)
        if (text[0] != 0) return true;
    return false;
}

// The signature line, then at least one "Char" line.
bool Describes_Letters(const std::string& content)
{
    const size_t end = content.find_first_of("\r\n");
    if (content.substr(0, end) != FONT_SIGNATURE) return false;
    return content.find("\nChar") != std::string::npos || content.find("\rChar") != std::string::npos;
}

bool Holds_Letters(const std::string& content)
{
    const size_t start = content.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0 ? BYTE_ORDER_MARK.size() : 0;
    return content.find_first_not_of("\r\n", start) != std::string::npos;
}

uint32_t Big_Endian_32(const std::string& bytes, size_t at)
{
    const auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Whether a PNG file's chunks run whole from its header chunk to its end chunk, with pixel data
// between and a correct checksum on each chunk the picture cannot do without (those whose type
// begins with a capital): so a file cut short or damaged there is told without decompressing it.
bool Png_Chunks_Whole(const std::string& bytes)
{
    const size_t head = 8, checksum = 4; // length and type; CRC
    bool pixels = false;
    for (size_t at = PNG_SIGNATURE.size(); bytes.size() - at >= head + checksum;) {
        const size_t length = Big_Endian_32(bytes, at);
        if (length > bytes.size() - at - head - checksum) return false;
        const std::string type = bytes.substr(at + 4, 4);
        if (at == PNG_SIGNATURE.size() && type != "IHDR") return false;
        const bool critical = type[0] >= 'A' && type[0] <= 'Z';
        const auto* checked = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (critical && crc32_z(0, checked, 4 + length) != Big_Endian_32(bytes, at + head + length)) return false;
        if (type == "IDAT") pixels = true;
        if (type == "IEND") return pixels;
        at += head + length + checksum;
    }
    return false;
}

// Whether the picture can be decoded, as far as a cheap look tells (the program decodes it later,
// ahead on other threads): a PNG's chunks must be whole; a JPEG is taken as it stands.
bool Is_Readable_Picture(const std::string& bytes)
{
    if (bytes.compare(0, PNG_SIGNATURE.size(), PNG_SIGNATURE) == 0) return Png_Chunks_Whole(bytes);
    return bytes.compare(0, JPEG_SIGNATURE.size(), JPEG_SIGNATURE) == 0;
}

struct Start_File
{
    std::string name;
    // Whether the content is what the program needs; null when any content serves.
    bool (*usable)(const std::string& content) = nullptr;
    const char* unusable = nullptr; // what the player is told when it is not
};

const Start_File START_FILES[] = {
    {"data/userdata.txt", Names_User_Folder, "names no folder"},
    {"data/ALL_TEXT.txt", Holds_Menu_Texts, "holds no menu texts"},
    {MENU_FONT, Describes_Letters, "describes no letters"},
    {"data/Text_font.txt", Holds_Letters, "holds no letters"},
    {"data/en_font.png", Is_Readable_Picture, NOT_A_PICTURE},
};

// The content of a regular file; false when there is none or it cannot be read.
bool Read_Start_File(const std::string& name, std::string* content)
{
    const std::string path = Resolve_Path(name);
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && Read_Whole_File(path, content);
}

// Why the file cannot serve, in words, or empty when it can; its content goes to content.
std::string File_Problem(const Start_File& file, std::string* content)
{
    if (!Read_Start_File(file.name, content)) return "missing";
    if (content->empty()) return "empty";
    if (file.usable && !file.usable(*content)) return file.unusable;
    return "";
}

// The pictures that the font description names on its "Bitmap" lines, beside the description,
// read as the font reads them.
std::vector<std::string> Font_Pictures(const std::string& description, const std::string& content)
{
    std::vector<std::string> pictures;
    const std::string folder = description.substr(0, description.find_last_of("\\/") + 1);
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos) end = content.size();
        const std::string line = content.substr(start, end - start);
        char word[256];
        if (line.compare(0, 6, "Bitmap") == 0 && sscanf(line.c_str(), "Bitmap = %255s", word) == 1)
            pictures.push_back(folder + word);
        start = end + 1;
    }
    return pictures;
}

std::string Listed(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

} // namespace

std::vector<std::string> Unusable_Start_Files()
{
    std::vector<std::string> unusable;
    std::vector<Start_File> files(std::begin(START_FILES), std::end(START_FILES));
    for (size_t i = 0; i < files.size(); ++i) {
        std::string content;
        const std::string problem = File_Problem(files[i], &content);
        if (!problem.empty())
            unusable.push_back(files[i].name + " (" + problem + ")");
        else if (files[i].name == MENU_FONT)
            for (const std::string& picture : Font_Pictures(MENU_FONT, content))
                files.push_back({picture, Is_Readable_Picture, NOT_A_PICTURE});
    }
    return unusable;
}

std::string Start_Problem()
{
    const std::string cannot = "The game cannot start: the folder\n" + Asset_Root() + "\n";
    const std::string advice = "\nGive the folder that holds the game's data/, textures/, sound/ and logo/ folders.";
    if (!Is_Folder(Asset_Root())) return cannot + "does not exist." + advice;
    if (!Is_Folder(Resolve_Path("data"))) return cannot + "holds no data/ folder." + advice;
    const std::vector<std::string> unusable = Unusable_Start_Files();
    if (unusable.empty()) return "";
    return cannot + "lacks files the game needs: " + Listed(unusable) + "." + advice;
}
