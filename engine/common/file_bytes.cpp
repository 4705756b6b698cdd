/*
 * Reads a whole regular file into memory, sizing the buffer from fstat so that one fread fills it;
 * a short read or a stream error gives false. Both buffer forms share the size check, and the path
 * form opens in binary mode and closes the file itself.
 */
#include "engine/common/file_bytes.h"

#include <sys/stat.h>

#include <new>

namespace {

bool Regular_File_Size(FILE* file, size_t* size)
{
    struct stat status;
    // Anything but a regular file is refused, as its fstat size says nothing of what a read
    // yields.
    if (!file || fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    *size = size_t(status.st_size);
    return true;
}

} // namespace

bool Read_File_Bytes(FILE* file, File_Bytes* bytes)
{
    size_t size = 0;
    if (!Regular_File_Size(file, &size)) return false;
    bytes->data.reset(new (std::nothrow) unsigned char[size]);
    if (!bytes->data) return false;
    bytes->size = fread(bytes->data.get(), 1, size, file);
    return bytes->size == size && !ferror(file);
}

bool Read_File_Bytes(FILE* file, std::vector<unsigned char>* bytes)
{
    size_t size = 0;
    if (!Regular_File_Size(file, &size)) return false;
    try {
        bytes->resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    bytes->resize(fread(bytes->data(), 1, size, file));
    return bytes->size() == size && !ferror(file);
}

bool Read_File_Bytes(const std::string& path, File_Bytes* bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool read = Read_File_Bytes(file, bytes);
    fclose(file);
    return read;
}
