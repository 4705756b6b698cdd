// The chapter's texture table: one texture handle per entry. An entry has the same role in
// every chapter; entries 25 to 59 hold the texture pairs of the chapter's own sub-scenes.
#pragma once

#include <string>
#include <vector>

const int TEXTURE_ENTRY_COUNT = 123;

// The entries that every chapter fills.
enum E_Texture_Entry
{
    TEXTURE_CURSORS = 15,
    TEXTURE_SMALL_PARTICLES = 16,
    TEXTURE_PARTICLES = 18,
    TEXTURE_DIALOG = 22,
    TEXTURE_OBJECT_ICONS = 23,
    TEXTURE_MINI_GAME = 24,
    TEXTURE_OBJ_AROUND = 110,
    TEXTURE_PRELOAD = 111,
    TEXTURE_PENALTY = 112,
    TEXTURE_INTERFACE = 116,
    TEXTURE_INTERFACE_2 = 117,
    TEXTURE_DIARY_BACKGROUND = 119,
    TEXTURE_DIARY_PICTURES = 120,
};

// The files the chapter loader opens for the chapter index ("textures/2_1_rnd.png" and the like, in
// loading order), and its music; none for an index that names no chapter.
std::vector<std::string> Chapter_Texture_Files(int chapter);
std::string Chapter_Music_File(int chapter);
