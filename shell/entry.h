// The program: start-up, the engine callbacks and shut-down.
#pragma once

#include "engine_helpers/hge.h"
#include "shell/shell_state.h"

// The shell's one state, seen by every engine callback for the whole run.
Shell_State& Shell();

// Starts the engine with the shell's window, resources and callbacks, runs the engine loop until
// the window closes and shuts everything down again. A second start while the program runs asks
// the first to raise its window and ends at once. Returns 0, or 1 when the game's folder lacks
// files the program cannot start without (a warning box then names them, before anything but the
// log, which holds the same warning, is written) or when the window cannot open (a one-line warning
// says why, on standard error too; the user folder is set up by then).
int Run_Program();

// The engine callbacks.
bool Frame_Func();
bool Render_Func();
bool Focus_Lost_Func();
bool Focus_Gain_Func();
// Has a running game save itself, then writes the current profile's settings; allows the close.
bool Exit_Func();

// The shell's sprites, cut from its loaded textures, and its animations and font.
void Build_Sprites(Shell_State& shell);
void Build_Animations_And_Font(Shell_State& shell);

// Moves the window (its size unchanged) so that a 1024 x 768 picture is centred on the display.
void Centre_Window(HGE* engine);
