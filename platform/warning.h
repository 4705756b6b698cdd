// Warning boxes with long texts, broken into lines that fit a 1024 x 768 screen.
#pragma once

#include <cstddef>
#include <string>

// The longest line of a warning box, in characters.
const size_t WARNING_LINE_LIMIT = 70;

// Breaks each line of the text at spaces into lines of at most limit characters (UTF-8 letters, not
// bytes). A word longer than the limit starts a line of its own and is broken after its last '/'
// within the limit, or at the limit when it has none there. The text's own line breaks stay.
std::string Wrap_Text(const std::string& text, size_t limit);

// A text of several lines as one line, its line breaks turned into spaces.
std::string One_Line(std::string text);

// Writes the warning to the running engine's log on one line: "Warning: <text>".
void Log_Warning(const std::string& text);
// A warning box (Platform_Show_Warning) with the text as it stands, logged by Log_Warning.
void Show_Logged_Warning(void* hwnd, const std::string& text, const char* caption);
// The same, the box's text wrapped to WARNING_LINE_LIMIT (the log's stays unwrapped).
void Show_Long_Warning(void* hwnd, const std::string& text, const char* caption);
