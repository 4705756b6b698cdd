// Conversions between UTF-8 and UTF-16 text.
#pragma once

#include <string>

// Invalid UTF-8 sequences become U+FFFD.
std::u16string Utf8_To_Utf16(const std::string& text);
// Unpaired surrogates become U+FFFD.
std::string Utf16_To_Utf8(const std::u16string& text);
std::string Utf16_To_Utf8(const char16_t* text);
