/*
 * Breaks warning texts into lines of at most a given number of UTF-8 letters and shows warnings
 * both in the log and in a box. Wrap_Text splits the text at its own line breaks and passes each
 * line to Wrap_Line, which packs space-separated words and hands overlong words to Pieces. Letters
 * are counted as the bytes that are not UTF-8 continuation bytes. The log always gets the warning
 * on one line, through One_Line.
 */
#include "platform/warning.h"

#include <algorithm>
#include <vector>

#include "platform/window.h"

namespace {

bool Is_Continuation_Byte(char c)
{
    // Bytes of the form 10xxxxxx continue a sequence, so any other byte, even an invalid one,
    // counts as a letter.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t Letters(const std::string& text)
{
    size_t count = 0;
    for (char c : text)
        if (!Is_Continuation_Byte(c)) ++count;
    return count;
}

// The byte at which the letter with the index starts; the text's size when it has fewer letters.
size_t Byte_Of_Letter(const std::string& text, size_t letter)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (Is_Continuation_Byte(text[i])) continue;
        // For "añb" (bytes a, C3, B1, b), letter 2 starts at byte 3.
        if (seen++ == letter) return i;
    }
    return text.size();
}

// Cuts a word into pieces of at most limit letters, each ending after a '/' where one lies within it.
std::vector<std::string> Pieces(std::string word, size_t limit)
{
    std::vector<std::string> pieces;
    while (Letters(word) > limit) {
        const size_t end = Byte_Of_Letter(word, limit);
        // The search covers only the first limit letters. For "ab/cdef" with limit 4, end is 4 and
        // slash is 2, so the pieces are "ab/" and "cdef". A slash at byte 0 would make an empty
        // piece and loop forever, so that case cuts at end.
        const size_t slash = word.rfind('/', end - 1);
        const size_t cut = slash != std::string::npos && slash > 0 ? slash + 1 : end;
        pieces.push_back(word.substr(0, cut));
        word.erase(0, cut);
    }
    pieces.push_back(word);
    return pieces;
}

// The words of a line (runs of letters between spaces), wrapped.
std::vector<std::string> Wrap_Line(const std::string& line, size_t limit)
{
    std::vector<std::string> lines(1);
    size_t start = 0;
    // The `<=` bound lets the last word, or an empty line, be handled.
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        start = end + 1;
        // Runs of spaces yield empty words, so the output keeps single spaces only.
        if (word.empty()) continue;
        std::string& current = lines.back();
        if (Letters(word) > limit) {
            // The last piece becomes the current line, so the words that follow may join it.
            if (!current.empty()) lines.emplace_back();
            std::vector<std::string> pieces = Pieces(word, limit);
            lines.back() = pieces[0];
            lines.insert(lines.end(), pieces.begin() + 1, pieces.end());
        } else if (current.empty()) {
            current = word;
        } else if (Letters(current) + 1 + Letters(word) <= limit) {
            current += " " + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

} // namespace

std::string Wrap_Text(const std::string& text, size_t limit)
{
    // A zero limit would make Pieces cut nothing and never end.
    if (limit == 0) limit = 1;
    std::string wrapped;
    size_t start = 0;
    for (;;) {
        // When no '\n' is left, end is npos, so end - start wraps around and substr takes the rest
        // of the text.
        const size_t end = text.find('\n', start);
        const std::vector<std::string> lines = Wrap_Line(text.substr(start, end - start), limit);
        for (size_t i = 0; i < lines.size(); ++i) wrapped += (i == 0 ? "" : "\n") + lines[i];
        if (end == std::string::npos) return wrapped;
        wrapped.push_back('\n');
        start = end + 1;
    }
}

std::string One_Line(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void Log_Warning(const std::string& text)
{
    Platform_Log("Warning: " + One_Line(text));
}

void Show_Logged_Warning(void* hwnd, const std::string& text, const char* caption)
{
    Log_Warning(text);
    Platform_Show_Warning(hwnd, text.c_str(), caption);
}

void Show_Long_Warning(void* hwnd, const std::string& text, const char* caption)
{
    Log_Warning(text);
    Platform_Show_Warning(hwnd, Wrap_Text(text, WARNING_LINE_LIMIT).c_str(), caption);
}
