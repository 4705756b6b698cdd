// The click messages of the sample set, checked for every chapter with click zones as the game loads it:
// each zone shows words of its own on the banner across the top of the screen, and the line, which the
// game centres at x 522, stays inside the screen with room to spare. A message shown by a click that also
// leaves the location, which stays on over the next one, names the way it was shown for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "locations/location.h"
#include "platform/text.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_exits.h"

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

bool Has_Letters(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Whether one of the text's words is one of these.
bool Has_Word(const std::string& text, const std::set<std::string>& words)
{
    std::string spaced = Lower(text);
    for (char& c : spaced)
        if (!std::isalpha(static_cast<unsigned char>(c))) c = ' ';
    std::istringstream stream(spaced);
    std::string word;
    while (stream >> word)
        if (words.count(word)) return true;
    return false;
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
            // A message left blank reaches the game as its line's end alone.
            EXPECT_TRUE(Has_Letters(Utf16_To_Utf8(text)));
            EXPECT_EQ(Lower(Utf16_To_Utf8(text)).find("placeholder"), std::string::npos);
            EXPECT_TRUE(shown.insert(text).second) << "the words of an earlier zone";
            const float half = game->Get_Text_Width(messages.texts[zone], messages.scale) / 2;
            EXPECT_GE(MESSAGE_CENTRE_X - half, SCREEN_MARGIN);
            EXPECT_LE(MESSAGE_CENTRE_X + half, SCREEN_W - SCREEN_MARGIN);
        }
    }
}

// Where a click zone reaches over an exit zone or the back strip of its location, a click there, in every stage in
// which the location's exits work and in either part of the chapter, may both leave the location and show the zone's
// message, which then stays on over the location the way leads to. Where the game does both, the message names the
// location it was shown in and the one the way leads to, and speaks of no "here" or "this", which would read as the
// location the player has just come to.
TEST_F(Sample_Click_Messages_Test, A_Message_Shown_On_Leaving_Names_Where_It_Was_Shown_And_Where_The_Way_Leads)
{
    int shown_on_leaving = 0;
    for (int chapter = 0; chapter < CHAPTERS_WITH_CLICK_ZONES; ++chapter) {
        auto game = Load_Chapter(chapter);
        const std::vector<std::string> titles = Sample_Location_Titles(chapter);
        Cls_Click_Messages& messages = game->click_messages;
        for (int zone = 0; zone < messages.zone_count; ++zone) {
            const int l = messages.zone_locations[zone];
            Cls_Location& location = game->locations[l];
            for (int exit : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP}) {
                const int target = Exit_Target(chapter, l, exit);
                const hgeRect way = Exit_Click_Zone(chapter, l, exit);
                if (target < 0 || !way.Intersect(&messages.zones[zone])) continue;
                const float x =
                    (std::max(way.x1, messages.zones[zone].x1) + std::min(way.x2, messages.zones[zone].x2)) / 2;
                const float y =
                    (std::max(way.y1, messages.zones[zone].y1) + std::min(way.y2, messages.zones[zone].y2)) / 2;
                for (int stage = 0; stage < STAGE_COUNT; ++stage)
                    for (bool second_part : {false, true}) {
                        const int type = location.stage_types[stage];
                        if (type != STAGE_EXPLORATION && type != STAGE_TO_EXIT) continue;
                        game->location_index = l;
                        location.fading_in = location.fading_out = false;
                        location.fade_colour = 0; // shown
                        location.stage_index = stage;
                        game_globals.second_part = second_part;
                        game->Start_Location_Stage();
                        messages.shown = false;
                        Headless()->Set_Current_Input(Click_At(x, y));
                        Update(*game);
                        Headless()->Set_Current_Input(Mouse_At(x, y));
                        if (!location.fading_out || !messages.shown || messages.current != zone) continue;
                        const std::string text = Utf16_To_Utf8(messages.texts[zone]);
                        EXPECT_TRUE(Lower(text).find(Lower(titles[size_t(l)])) != std::string::npos &&
                                    Lower(text).find(Lower(titles[size_t(target)])) != std::string::npos &&
                                    !Has_Word(text, {"here", "this", "these"}))
                            << "chapter index " << chapter << ", zone " << zone << " \"" << text
                            << "\", shown by a click at (" << x << ", " << y << ") that leaves " << titles[size_t(l)]
                            << " for " << titles[size_t(target)];
                        ++shown_on_leaving;
                    }
            }
        }
    }
    EXPECT_GT(shown_on_leaving, 0);
}

} // namespace
