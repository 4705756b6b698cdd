/*
 * Finds the user folder named by the first line of data/userdata.txt and prepares the profile and
 * settings files in it. Scan_User_Folders splits the line at its backslashes, and Folder_Below
 * turns each piece into path parts below a base. Set_Up_User_Folder fills shell.profile_paths,
 * switching to a scratch folder when the user folder has a write problem. Remove_Scratch_Folder
 * deletes through those same paths, so it only has work after Set_Up_User_Folder.
 */
#include "shell/user_folder.h"

#include "platform/files.h"
#include "shell/letter_code.h"
#include "shell/profiles.h"

namespace {

// How many characters of the line the folder scan looks at.
const size_t FOLDER_SCAN_LIMIT = 200;
const char* const SCRATCH_PREFIX = "ashfern-unsaved";

// Indexed by the file numbers 0 to SETTINGS_PATH of the setup loop; Default_Content picks each
// file's starting text by the same number.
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

// The characters of the line that go to each folder text.
void Scan_User_Folders(const std::string& line, std::string* folder_1, std::string* folder_2)
{
    folder_1->clear();
    folder_2->clear();
    // Folder 1 takes characters through the second backslash and folder 2 through the third, where
    // the scan stops: "\A\B\" gives "\A\" and "B\".
    int backslashes_left = 2;
    for (size_t i = 0; i < line.size() && i < FOLDER_SCAN_LIMIT; ++i) {
        const char c = line[i];
        if (c == '\n' || c == '\0') break;
        (backslashes_left > 0 ? folder_1 : folder_2)->push_back(c);
        if (c == '\\' && --backslashes_left < 0) break;
    }
}

std::string Unsaved_Warning(const std::string& folder, const std::string& reason)
{
    return "Your progress cannot be kept: the game cannot write in the folder\n" + folder + "\n(" + reason +
           ").\nYou can play all the same, but what you do is lost when the game closes.";
}

} // namespace

void Read_User_Folders(std::string* folder_1, std::string* folder_2)
{
    // Kept when the file cannot be opened; it has no backslash, so all of it lands in folder 1.
    std::string line = "none";
    FILE* file = Open_Data_File("data/userdata.txt", "rb");
    if (file) {
        Read_First_Line(file, &line);
        fclose(file);
    }
    Scan_User_Folders(line, folder_1, folder_2);
    if (folder_1->empty()) *folder_1 = "none";
    if (folder_2->empty()) *folder_2 = "none";
}

bool Names_User_Folder(const std::string& text)
{
    std::string folder_1, folder_2;
    Scan_User_Folders(text, &folder_1, &folder_2);
    // Empty folders are not turned into "none" here, and Folder_Below drops "." and ".." parts:
    // "\.\..\" splits into "\.\" and "..\", no part survives, and the result is false.
    return !Folder_Below("", folder_1 + "\\" + folder_2).empty();
}

std::string Folder_Below(const std::string& base, const std::string& folder)
{
    std::string path = base;
    std::string part;
    // Runs one past the end so the last part is flushed; doubled separators give empty parts that
    // are skipped, so base "/x" with "a\\..\b" gives "/x/a/b".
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

std::string Set_Up_User_Folder(Shell_State& shell, const std::u16string& default_player_name)
{
    std::string folder_1, folder_2;
    Read_User_Folders(&folder_1, &folder_2);
    const std::string user_folder = Folder_Below(Folder_Below(App_Data_Folder(), folder_1), folder_2);
    const std::string problem = Folder_Write_Problem(user_folder);
    // When Create_Scratch_Folder returns an empty path, the next line keeps the user folder for
    // the paths.
    if (!problem.empty()) shell.scratch_folder = Create_Scratch_Folder(SCRATCH_PREFIX);
    const std::string& folder = shell.scratch_folder.empty() ? user_folder : shell.scratch_folder;

    for (int file = 0; file <= SETTINGS_PATH; ++file) {
        shell.profile_paths[file] = folder + "/" + profile_file_names[file];
        Remove_Stale_Temporary_Files(shell.profile_paths[file]);
        std::string content = Default_Content(file, default_player_name);
        std::string kept;
        // Only a scratch run seeds its files from the user's copies; a copy that cannot be read
        // keeps the default.
        if (!shell.scratch_folder.empty() && Read_Whole_File(user_folder + "/" + profile_file_names[file], &kept))
            content = kept;
        Create_File_If_New(shell.profile_paths[file], content);
    }
    return problem.empty() ? "" : Unsaved_Warning(user_folder, problem);
}

void Remove_Scratch_Folder(Shell_State& shell)
{
    if (shell.scratch_folder.empty()) return;
    for (const std::string& path : shell.profile_paths) {
        Remove_Stale_Temporary_Files(path);
        remove(path.c_str());
    }
    remove(shell.scratch_folder.c_str());
    shell.scratch_folder.clear();
}
