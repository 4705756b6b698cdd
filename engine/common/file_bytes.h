// Whole files read into memory, each with one read of its size.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct File_Bytes
{
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
};

// Read an open regular file from its start; false when it cannot be read whole (or memory for it
// runs out). File_Bytes are not zeroed before the read.
bool Read_File_Bytes(FILE* file, File_Bytes* bytes);
bool Read_File_Bytes(FILE* file, std::vector<unsigned char>* bytes);
// The same for the file at path, opened and closed here.
bool Read_File_Bytes(const std::string& path, File_Bytes* bytes);
