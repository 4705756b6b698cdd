// Folders and files: the application-data folder, the data-file resolver,
// folder creation, create-only-if-new files and atomic writes.
#pragma once

#include <cstdio>
#include <string>

// $APPDATA when set, else $XDG_DATA_HOME, else ~/.local/share, else the working folder; no trailing '/'.
std::string App_Data_Folder();
// The folder for logs and other state of a program: $XDG_STATE_HOME when set, else ~/.local/state,
// else the working folder; no trailing '/'. Made, private to the user, when missing.
std::string State_Folder();
// The folder for files a program can make again when they are lost: $XDG_CACHE_HOME when set, else
// ~/.cache, else the working folder; no trailing '/'. Made, private to the user, when missing.
std::string Cache_Folder();

// The folder that holds data/ (and textures/, sound/, logo/): by default the executable's folder
// when it has a data/ folder, else the working folder.
void Set_Asset_Root(const std::string& folder);
const std::string& Asset_Root();

// Resolves a data file name relative to the asset root: '\' and '/' both separate folders; the exact
// name is tried first, then a case-insensitive match of each part. Absolute names are only
// normalised. A name that matches nothing resolves to its exact form under the root.
std::string Resolve_Path(const std::string& name);
// fopen of a resolved data file name.
FILE* Open_Data_File(const std::string& name, const char* mode);

// Creates the folder and every missing folder above it (0755); an existing folder or a failure is
// silent. Returns true when it exists.
bool Create_Folder(const std::string& path);
// Makes the folder with every folder above it when missing and tries to create a file in it: empty
// when that works, else the system's reason in words ("Read-only file system").
std::string Folder_Write_Problem(const std::string& folder);
// A new folder "<prefix>-XXXXXX", private to the user, for files that last one run of a program:
// below $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp. Empty when none can be made.
std::string Create_Scratch_Folder(const std::string& prefix);
// Creates the file with the content only when no file of that name exists; never touches an
// existing one. Returns true when it created the file.
bool Create_File_If_New(const std::string& path, const std::string& content);
// Replaces the file's content atomically: a temporary file "<file>.tmp-XXXXXX" in the same folder,
// flushed and synced, renamed over the old one, then the folder synced. A symbolic link is written
// through: the file it leads to is replaced and the link stays. On failure the old file is left
// as it was, false is returned and errno tells why.
bool Write_File_Atomically(const std::string& path, const std::string& content);
// Removes the temporary files that writes of the file cut short (by a kill or a crash) left
// beside it, or beside the file its link leads to. Only while no other program writes the file.
void Remove_Stale_Temporary_Files(const std::string& path);
// The whole file, or false when it cannot be read.
bool Read_Whole_File(const std::string& path, std::string* content);
