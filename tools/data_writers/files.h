// Writing files for generated data: folders made on the way, failures reported as false.
#pragma once

#include <string>

// Makes the folder and every folder above it.
void Make_Folders(const std::string& path);
// Makes every folder above the file named by path.
void Make_Parent_Folders(const std::string& path);
// Writes the bytes as the whole file, making its folders; false when any of it cannot be written.
bool Write_File_Bytes(const std::string& path, const std::string& bytes);
