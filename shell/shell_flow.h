// What the shell does each frame between start-up and shut-down: the four logos, the window
// checks, the story videos with the intro's captions, and the hand-off to the game object and
// back. The shell's state is its set of flags and counters; the main menu runs in the same frame.
#pragma once

#include <string>

#include "shell/shell_state.h"

// "textures/" + file.
std::string Build_Texture_Path(const std::string& file);

// The frame callback's work: logo skip, window checks, video, menu fade, game, Play and menu.
void Run_Shell_Frame(Shell_State& shell);
// The render callback's work: a logo, or the game's own frame, or the menu with a running video.
void Run_Shell_Render(Shell_State& shell);
