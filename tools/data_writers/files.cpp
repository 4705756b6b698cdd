/*
 * Makes each folder along a slash-separated path, without checking whether mkdir succeeds, then
 * writes a file whole with stdio.
 */
#include "tools/data_writers/files.h"

#include <sys/stat.h>

#include <cstdio>

void Make_Folders(const std::string& path)
{
    // Starting the search at 1 skips a leading slash, so an absolute path never asks for an empty
    // folder name.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    mkdir(path.c_str(), 0755);
}

void Make_Parent_Folders(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) Make_Folders(path.substr(0, slash));
}

bool Write_File_Bytes(const std::string& path, const std::string& bytes)
{
    Make_Parent_Folders(path);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && written;
}
