/*
 * Converts between UTF-8 and UTF-16 and never rejects input: each malformed sequence or unpaired
 * surrogate becomes U+FFFD. Both directions decode into a char32_t code point, which the Append
 * helpers then encode in the target form.
 */
#include "platform/text.h"

namespace {

const char32_t replacement_character = 0xFFFD;

void Append_Utf16(char32_t code, std::u16string* out)
{
    if (code < 0x10000) {
        out->push_back(char16_t(code));
        return;
    }
    // For U+1F600, subtracting gives 0xF600. The high unit is 0xD800 + 0x3D = 0xD83D, and the low
    // unit is 0xDC00 + 0x200 = 0xDE00.
    code -= 0x10000;
    out->push_back(char16_t(0xD800 + (code >> 10)));
    out->push_back(char16_t(0xDC00 + (code & 0x3FF)));
}

// The four-byte branch could hold values up to 0x1FFFFF, but the callers pass at most 0x10FFFF.
void Append_Utf8(char32_t code, std::string* out)
{
    if (code < 0x80) {
        out->push_back(char(code));
    } else if (code < 0x800) {
        out->push_back(char(0xC0 | (code >> 6)));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out->push_back(char(0xE0 | (code >> 12)));
        out->push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    } else {
        out->push_back(char(0xF0 | (code >> 18)));
        out->push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out->push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out->push_back(char(0x80 | (code & 0x3F)));
    }
}

bool Is_High_Surrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool Is_Low_Surrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

// Each maximal ill-formed part of a sequence (a bad lead byte, or a lead byte with the valid
// continuation bytes that follow it) becomes one U+FFFD; decoding goes on at the next byte.
// The ranges allowed for the second byte rule out overlong forms, surrogates and values above U+10FFFF.
std::u16string Utf8_To_Utf16(const std::string& text)
{
    std::u16string out;
    // UTF-16 never needs more units than the UTF-8 text has bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = (unsigned char)text[i++];
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        int continuations;
        char32_t code;
        // These bounds apply only to the second byte; once it is accepted they reset to
        // 0x80..0xBF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            code = lead & 0x0F;
            // E0 followed by 80..9F would be overlong, and ED followed by A0..BF would encode
            // surrogates.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            code = lead & 0x07;
            // F0 followed by 80..8F would be overlong, and F4 followed by 90 or above would exceed
            // U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            // C0, C1, F5..FF and bare continuation bytes 80..BF land here.
            out.push_back(replacement_character);
            continue;
        }
        // A bad byte is left unconsumed, so "E2 82 41" gives U+FFFD and then 'A'.
        for (; continuations > 0 && i < text.size(); --continuations) {
            unsigned char next = (unsigned char)text[i];
            if (next < low || next > high) break;
            code = (code << 6) | (next & 0x3F);
            ++i;
            low = 0x80;
            high = 0xBF;
        }
        // A nonzero count means the sequence was cut short by the end of the text or by a bad
        // byte.
        Append_Utf16(continuations == 0 ? code : replacement_character, &out);
    }
    return out;
}

std::string Utf16_To_Utf8(const std::u16string& text)
{
    std::string out;
    // Each UTF-16 unit yields at least one byte.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char16_t unit = text[i++];
        char32_t code = unit;
        if (Is_High_Surrogate(unit) && i < text.size() && Is_Low_Surrogate(text[i])) {
            // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i]) - 0xDC00);
            ++i;
        } else if (Is_High_Surrogate(unit) || Is_Low_Surrogate(unit)) {
            code = replacement_character;
        }
        Append_Utf8(code, &out);
    }
    return out;
}

std::string Utf16_To_Utf8(const char16_t* text)
{
    // A null pointer gives an empty string; otherwise units are read up to the first zero.
    if (!text) return std::string();
    return Utf16_To_Utf8(std::u16string(text));
}
