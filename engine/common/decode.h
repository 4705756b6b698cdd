// Decoding of image and sound files held in memory.
#pragma once

#include <cstdint>
#include <vector>

// A PNG or JPEG file into pixels 0xAARRGGBB (opaque where the file has no alpha).
// False when the bytes are no image that can be read.
bool Decode_Image(const std::vector<unsigned char>& bytes, int* width, int* height, std::vector<uint32_t>* pixels);

// The playing time in seconds of an Ogg Vorbis or a PCM WAV file.
// False when the bytes are neither, or too damaged to tell.
bool Sound_Length(const std::vector<unsigned char>& bytes, double* seconds);
