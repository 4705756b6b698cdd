#include "engine/common/typed_character.h"

namespace {

// The code Windows gives a key whose text an input method composes.
const int composed_text_key = 0xE5;

} // namespace

int Char_Of_Typed(char16_t c)
{
    return c < 0x80 ? int(c) : 0;
}

int Key_Of_Typed(char16_t c)
{
    if (c >= u'a' && c <= u'z') return int(c) - 'a' + 'A';
    return c < 0x80 ? int(c) : composed_text_key;
}
