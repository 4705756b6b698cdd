// The files each chapter loads: its textures by texture-table entry, and its music.
#pragma once

#include <string>
#include <vector>

const int CHAPTER_COUNT = 8;

// A texture-table entry and its file in the folder "textures/" for each chapter; null leaves the
// entry unset in that chapter.
struct Chapter_Texture
{
    int entry;
    const char* files[CHAPTER_COUNT];
};

const int CHAPTER_TEXTURE_COUNT = 54;
extern const Chapter_Texture chapter_textures[CHAPTER_TEXTURE_COUNT];
extern const char* const chapter_music[CHAPTER_COUNT];

// The files the chapter loader opens for the chapter index ("textures/2_1_rnd.png" and the like, in
// loading order), and its music; none for an index that names no chapter.
std::vector<std::string> Chapter_Texture_Files(int chapter);
std::string Chapter_Music_File(int chapter);
