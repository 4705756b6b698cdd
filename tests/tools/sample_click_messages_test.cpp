// The click messages of the sample set, checked for every chapter with click zones as the game loads it:
// each zone shows words of its own on the banner across the top of the screen, and the line, which the
// game centres at x 522, stays inside the screen with room to spare.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "platform/text.h"
#include "tests/tools/sample_set_test.h"

namespace {

const int CHAPTERS_WITH_CLICK_ZONES = 5; // chapter indexes 0 to 4
const float SCREEN_W = 1024, MESSAGE_CENTRE_X = 522;
const float SCREEN_MARGIN = 24; // kept clear at either end of a message

using Sample_Click_Messages_Test = Sample_Set_Test;

std::string Lower(std::string text)
{
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(Sample_Click_Messages_Test, Every_Click_Zone_Shows_Words_Of_Its_Own_That_Fit_The_Screen)
{
    for (int chapter = 0; chapter < CHAPTERS_WITH_CLICK_ZONES; ++chapter) {
        auto game = Load_Chapter(chapter);
        const Cls_Click_Messages& messages = game->click_messages;
        EXPECT_GT(messages.zone_count, 0) << "chapter index " << chapter;
        std::set<std::u16string> shown;
        for (int zone = 0; zone < messages.zone_count; ++zone) {
            const std::u16string text = messages.texts[zone];
            SCOPED_TRACE("chapter index " + std::to_string(chapter) + ", zone " + std::to_string(zone) + " \"" +
                         Utf16_To_Utf8(text) + "\"");
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Lower(Utf16_To_Utf8(text)).find("placeholder"), std::string::npos);
            EXPECT_TRUE(shown.insert(text).second) << "the words of an earlier zone";
            const float half = game->Get_Text_Width(messages.texts[zone], messages.scale) / 2;
            EXPECT_GE(MESSAGE_CENTRE_X - half, SCREEN_MARGIN);
            EXPECT_LE(MESSAGE_CENTRE_X + half, SCREEN_W - SCREEN_MARGIN);
        }
    }
}

} // namespace
