/*
 * Converts between typed UTF-16 letters and the one-byte codes that player names are stored in.
 * The table gives each listed code one or more letters. Letter_Code_Of searches it by letter and
 * Letter_Of_Code searches it by code. The name functions apply them letter by letter, dropping the
 * bytes Breaks_Tag_Line rejects.
 */
#include "shell/letter_code.h"

namespace {

struct Letter_Code_Row
{
    unsigned char code;
    // The first letter is the one the byte reads back as; the others fold onto it when typed.
    const char16_t* letters;
};

// Bytes from 128 up that have no row here read back as '?'.
const Letter_Code_Row letter_code_table[] = {
    {192, u"\u00C4"},
    {194, u"\u00C9\u011A\u00CA\u00CB\u0118"},
    {195, u"\u00C0"},
    {196, u"\u00C1"},
    {197, u"\u00C7"},
    {198, u"\u010E"},
    {199, u"\u00C8"},
    {200, u"\u00CC\u00CD\u00CE\u00CF"},
    {201, u"\u015A\u0218\u0160"},
    {202, u"\u00C2"},
    {203, u"\u0106\u010C"},
    {204, u"\u0143\u0147\u00D1"},
    {205, u"\u0141"},
    {206, u"\u00D6\u00D2\u00D3\u0150\u00D4\u00D5"},
    {207, u"\u0132"},
    {208, u"\u0152\u00C6"},
    {209, u"\u0158"},
    {210, u"\u0102\u0104"},
    {211, u"\u00DC"},
    {212, u"\u00C3"},
    {213, u"\u0179\u017B"},
    {214, u"\u00C5"},
    {215, u"\u0164\u0162"},
    {216, u"\u00D9\u00DA\u0170\u00DB\u016E"},
    {217, u"\u00DD"},
    {222, u"\u0178"},
    {223, u"\u017D"},
    {224, u"\u00E4"},
    {225, u"\u00DF"},
    {226, u"\u00E9\u011B\u00EA\u00EB\u0119"},
    {227, u"\u00E0"},
    {228, u"\u00E1"},
    {229, u"\u00E7"},
    {230, u"\u010F"},
    {231, u"\u00E8"},
    {232, u"\u00EC\u00ED\u00EE\u00EF"},
    {233, u"\u015B\u0219\u0161"},
    {234, u"\u00E2"},
    {235, u"\u0107\u010D"},
    {236, u"\u0144\u0148\u00F1"},
    {237, u"\u0142"},
    {238, u"\u00F6\u00F2\u00F3\u0151\u00F4\u00F5"},
    {239, u"\u0133"},
    {240, u"\u0153\u00E6"},
    {241, u"\u0159"},
    {242, u"\u0103\u0105"},
    {243, u"\u00FC"},
    {244, u"\u00E3"},
    {245, u"\u017A\u017C"},
    {246, u"\u00E5"},
    {247, u"\u0165\u0163"},
    {248, u"\u00F9\u00FA\u0171\u00FB\u016F"},
    {249, u"\u00FD"},
    {254, u"\u00FF"},
    {255, u"\u017E"},
};

bool Breaks_Tag_Line(unsigned char c)
{
    // Bytes from 128 up pass, so every table code can be stored.
    return c == '<' || c == '>' || c < 0x20 || c == 0x7F;
}

} // namespace

bool Letter_Code_Of(char16_t letter, unsigned char* code)
{
    // The first row listing the letter wins; when none does, *code is left as it was.
    for (const Letter_Code_Row& row : letter_code_table)
        for (const char16_t* l = row.letters; *l; ++l)
            if (*l == letter) {
                *code = row.code;
                return true;
            }
    return false;
}

char16_t Letter_Of_Code(unsigned char code)
{
    if (code < 128) return code;
    for (const Letter_Code_Row& row : letter_code_table)
        if (row.code == code) return row.letters[0];
    return u'?';
}

std::string Encode_Player_Name(const std::u16string& name)
{
    std::string stored;
    for (char16_t letter : name) {
        unsigned char code;
        // ASCII stores as itself, control characters included; the next check drops those, so
        // u"A<b" encodes to "Ab", while an unlisted letter becomes a '?' that is kept.
        if (letter < 128)
            code = static_cast<unsigned char>(letter);
        else if (!Letter_Code_Of(letter, &code))
            code = '?';
        if (!Breaks_Tag_Line(code)) stored += static_cast<char>(code);
    }
    return stored;
}

std::u16string Decode_Player_Name(const std::string& name)
{
    std::u16string letters;
    // Nothing is filtered on reading: each stored byte gives exactly one letter.
    for (char c : name) letters += Letter_Of_Code(static_cast<unsigned char>(c));
    return letters;
}

std::string Storable_Player_Name(const std::string& name)
{
    std::string stored;
    for (char c : name)
        if (!Breaks_Tag_Line(static_cast<unsigned char>(c))) stored += c;
    return stored;
}
