/*
 * Works out a sound's playing time from its bytes in memory, without playing it. Sound_Length
 * picks the reader by the first four bytes. An Ogg stream goes through vorbisfile, which pulls its
 * bytes through Read_Memory, Seek_Memory and Tell_Memory over one Memory_Reader. Anything else is
 * walked as RIFF chunks. Both readers write *seconds only when they return true.
 */
#include "engine/common/decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

// vorbisfile reads the Ogg file from memory through these.
struct Memory_Reader
{
    const std::vector<unsigned char>* bytes;
    size_t position;
};

size_t Read_Memory(void* out, size_t size, size_t count, void* source)
{
    Memory_Reader* reader = static_cast<Memory_Reader*>(source);
    if (size == 0) return 0;
    // Only whole items are copied: with 10 bytes left and size 4, two items (8 bytes) are read and
    // 2 bytes stay for the next call.
    size_t items = std::min(count, (reader->bytes->size() - reader->position) / size);
    std::memcpy(out, reader->bytes->data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int Seek_Memory(void* source, ogg_int64_t offset, int whence)
{
    Memory_Reader* reader = static_cast<Memory_Reader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(reader->position)
                                            : ogg_int64_t(reader->bytes->size());
    ogg_int64_t target = base + offset;
    // Keeps position within 0 to size, which the subtraction in Read_Memory relies on.
    if (target < 0 || target > ogg_int64_t(reader->bytes->size())) return -1;
    reader->position = size_t(target);
    return 0;
}

long Tell_Memory(void* source)
{
    return long(static_cast<Memory_Reader*>(source)->position);
}

bool Ogg_Vorbis_Length(const std::vector<unsigned char>& bytes, double* seconds)
{
    Memory_Reader reader = {&bytes, 0};
    // The close callback is null, so ov_clear leaves the reader alone; the reader lives on this
    // stack frame.
    ov_callbacks callbacks = {Read_Memory, Seek_Memory, nullptr, Tell_Memory};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
    ogg_int64_t samples = ov_pcm_total(&file, -1);
    vorbis_info* info = ov_info(&file, -1);
    bool ok = samples >= 0 && info && info->rate > 0;
    if (ok) *seconds = double(samples) / double(info->rate);
    ov_clear(&file);
    return ok;
}

uint32_t Little_Endian_32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// RIFF chunks: a "fmt " chunk gives the bytes per second, the "data" chunk the samples.
// A data chunk cut short by the end of the file counts as far as it goes.
bool Wav_Length(const std::vector<unsigned char>& bytes, double* seconds)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    uint32_t bytes_per_second = 0;
    size_t at = 12;
    while (bytes.size() - at >= 8) {
        const unsigned char* chunk = bytes.data() + at;
        size_t size = Little_Endian_32(chunk + 4);
        size_t available = std::min(size, bytes.size() - at - 8);
        // The byte rate lies 8 bytes into the body (chunk + 16), and the format body must hold at
        // least 16 bytes.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
            bytes_per_second = Little_Endian_32(chunk + 16);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that comes before any usable fmt chunk gives no rate to divide by.
            if (bytes_per_second == 0) return false;
            *seconds = double(available) / double(bytes_per_second);
            return true;
        }
        if (available < size) break;
        // Chunks are padded to an even size. A 7-byte body is followed by one pad byte, so the
        // next header starts 16 bytes on.
        at += 8 + size + (size & 1);
        // Keeps at within the vector, so the size - at test above cannot wrap.
        if (at > bytes.size()) break;
    }
    return false;
}

} // namespace

bool Sound_Length(const std::vector<unsigned char>& bytes, double* seconds)
{
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return Ogg_Vorbis_Length(bytes, seconds);
    return Wav_Length(bytes, seconds);
}
