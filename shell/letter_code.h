// The 8-bit letter code of player names: ASCII as itself, accented Latin letters as the bytes
// 192 to 255. Typed letters fold onto these bytes; each byte reads back as one letter.
#pragma once

#include <string>

// The byte that stores a typed letter of the table (ASCII not included); false for other letters.
bool Letter_Code_Of(char16_t letter, unsigned char* code);
// The letter a stored byte reads back as: ASCII as itself, a table byte as its letter, '?' for
// a byte that stores no letter.
char16_t Letter_Of_Code(unsigned char code);

// A player name in the stored form: ASCII and table letters by their codes, other letters as '?';
// '<', '>' and control characters, which would break the tag line it is stored in, are left out.
std::string Encode_Player_Name(const std::u16string& name);
// The letters of a stored name.
std::u16string Decode_Player_Name(const std::string& name);
// The name bytes that may be written into a tag line: '<', '>' and control characters left out.
std::string Storable_Player_Name(const std::string& name);
