// Sound files held in memory.
#pragma once

#include <vector>

// The playing time in seconds of an Ogg Vorbis or a PCM WAV file.
// False when the bytes are neither, or too damaged to tell.
bool Sound_Length(const std::vector<unsigned char>& bytes, double* seconds);
