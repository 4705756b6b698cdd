#include "shell/user_folder.h"

#include "platform/files.h"
#include "shell/letter_code.h"
#include "shell/profiles.h"

namespace {

// How many characters of the line the folder scan looks at.
const size_t FOLDER_SCAN_LIMIT = 200;

const char* const profile_file_names[PROFILE_COUNT + 1] = {
    "profile_01.txt", "profile_02.txt", "profile_03.txt", "profile_04.txt",
    "profile_05.txt", "profile_06.txt", "profile_07.txt", "ini_f.txt",
};

std::string Default_Content(int file, const std::u16string& default_player_name)
{
    if (file == SETTINGS_PATH) return Default_Settings_Line();
    if (file == 0) return New_Profile_Line(Encode_Player_Name(default_player_name));
    return Free_Slot_Line();
}

} // namespace

void Read_User_Folders(std::string* folder_1, std::string* folder_2)
{
    std::string line = "none";
    FILE* file = Open_Data_File("data/userdata.txt", "rb");
    if (file) {
        Read_First_Line(file, &line);
        fclose(file);
    }

    folder_1->clear();
    folder_2->clear();
    int backslashes_left = 2;
    for (size_t i = 0; i < line.size() && i < FOLDER_SCAN_LIMIT; ++i) {
        const char c = line[i];
        if (c == '\n' || c == '\0') break;
        (backslashes_left > 0 ? folder_1 : folder_2)->push_back(c);
        if (c == '\\' && --backslashes_left < 0) break;
    }
    if (folder_1->empty()) *folder_1 = "none";
    if (folder_2->empty()) *folder_2 = "none";
}

std::string Folder_Below(const std::string& base, const std::string& folder)
{
    std::string path = base;
    std::string part;
    for (size_t i = 0; i <= folder.size(); ++i) {
        if (i < folder.size() && folder[i] != '\\' && folder[i] != '/') {
            part += folder[i];
            continue;
        }
        if (!part.empty() && part != "." && part != "..") path += "/" + part;
        part.clear();
    }
    return path;
}

void Set_Up_User_Folder(Shell_State& shell, const std::u16string& default_player_name)
{
    std::string folder_1, folder_2;
    Read_User_Folders(&folder_1, &folder_2);
    const std::string user_folder = Folder_Below(Folder_Below(App_Data_Folder(), folder_1), folder_2);
    Create_Folder(user_folder);

    for (int file = 0; file <= SETTINGS_PATH; ++file) {
        shell.profile_paths[file] = user_folder + "/" + profile_file_names[file];
        Remove_Stale_Temporary_Files(shell.profile_paths[file]);
        Create_File_If_New(shell.profile_paths[file], Default_Content(file, default_player_name));
    }
}
