// What a frame reports for a character typed in it, shared by the backends.
#pragma once

// Input_GetChar's 8-bit value: ASCII as itself, 0 for any other character.
int Char_Of_Typed(char16_t c);
// The key of a frame whose character came with no key of its own (a character
// held over from an earlier frame, or text from an input method): an ASCII
// letter's upper case, other ASCII as itself, 0xE5 for any other character.
int Key_Of_Typed(char16_t c);
