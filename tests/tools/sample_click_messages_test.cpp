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
#include <vector>

#include "locations/location.h"
#include "platform/text.h"
#include "tests/tools/drawn_pixels.h"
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

// The text's words in lower case, split wherever a letter ends.
std::vector<std::string> Words_Of(const std::string& text)
{
    std::string spaced = Lower(text);
    for (char& c : spaced)
        if (!std::isalpha(static_cast<unsigned char>(c))) c = ' ';
    std::istringstream stream(spaced);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Whether one of the text's words is one of these.
bool Has_Word(const std::string& text, const std::set<std::string>& words)
{
    for (const std::string& word : Words_Of(text))
        if (words.count(word)) return true;
    return false;
}

// Whether the text names the thing: one of the words of its name (but the little ones), or their plural, is one of
// the text's words.
bool Names(const std::string& text, const std::string& name)
{
    const std::set<std::string> little = {"a", "an", "the", "of", "from", "and", "s"};
    std::set<std::string> words;
    for (const std::string& word : Words_Of(name))
        if (!little.count(word)) words.insert({word, word + "s"});
    return Has_Word(text, words);
}

// A thing a location draws that a click acts on: its kind and name, the name of the object it belongs to (an item's),
// and the screen box round its picture.
struct Drawn_Thing
{
    std::string kind, name, owner;
    Screen_Rect box;
};

std::vector<Drawn_Thing> Things_Drawn_In(HGE* hge, const Cls_Game& game, int l)
{
    std::vector<Drawn_Thing> things;
    const Cls_Location& location = game.locations[l];
    for (int o = 0; o < location.object_count; ++o) {
        const hgeRect zone = Object_Zone(location.objects[o]);
        things.push_back(
            {"object's place", Object_Name(location.objects[o]), "", {zone.x1, zone.y1, zone.x2, zone.y2}});
    }
    // An item lies in its object's location, or in the one named for it.
    for (int k = 0; k < game.location_count; ++k)
        for (int o = 0; o < game.locations[k].object_count; ++o) {
            const Cls_Location_Object& object = game.locations[k].objects[o];
            for (int u = 0; u < object.use_count; ++u) {
                const Cls_Object_Use& use = object.uses[u];
                const bool lies_here = use.elsewhere ? use.item_location == l : k == l;
                if (lies_here && use.scene_picture)
                    things.push_back({"item", Game_Text(use.wide_name), Object_Name(object),
                                      Drawn_Bounds(hge, *use.scene_picture, use.scene_x, use.scene_y)});
            }
        }
    for (int h = 0; h < location.hotspot_count; ++h) {
        const Cls_Hotspot& hotspot = location.hotspots[h];
        const std::string name = hotspot.wide_name[0] ? Game_Text(hotspot.wide_name) : hotspot.name;
        if (hotspot.unsolved_sprite)
            things.push_back({"hotspot", name, "", Drawn_Bounds(hge, *hotspot.unsolved_sprite, hotspot.x, hotspot.y)});
    }
    return things;
}

// Whether the box and the zone share a part a player may click: more than a strip along an edge.
bool Lies_Under(const Screen_Rect& box, const hgeRect& zone)
{
    const float strip = 8;
    return std::min(box.x2, zone.x2) - std::max(box.x1, zone.x1) > strip &&
           std::min(box.y2, zone.y2) - std::max(box.y1, zone.y1) > strip;
}

// Whether one of the location's ways out is taken somewhere in the zone.
bool Over_A_Way_Out(int chapter, int l, const hgeRect& zone)
{
    for (int exit : {EXIT_ZONE_1, EXIT_ZONE_2, EXIT_BACK_STRIP}) {
        const hgeRect way = Exit_Click_Zone(chapter, l, exit);
        if (Exit_Target(chapter, l, exit) >= 0 && way.Intersect(&zone)) return true;
    }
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

// A click on a thing the location draws shows the banner of the click zone it lies under: the banner names that thing
// (an item, or the object it belongs to), not another thing of the location. A zone that reaches over a way out is
// left out: its banner names where the way leads; so is a hotspot the game holds no name for.
TEST_F(Sample_Click_Messages_Test, A_Banner_Shown_By_A_Click_On_A_Drawn_Thing_Names_That_Thing)
{
    int checked = 0;
    for (int chapter = 0; chapter < CHAPTERS_WITH_CLICK_ZONES; ++chapter) {
        auto game = Load_Chapter(chapter);
        const Cls_Click_Messages& messages = game->click_messages;
        for (int zone = 0; zone < messages.zone_count; ++zone) {
            const int l = messages.zone_locations[zone];
            if (Over_A_Way_Out(chapter, l, messages.zones[zone])) continue;
            const std::string text = Game_Text(messages.texts[zone]);
            for (const Drawn_Thing& thing : Things_Drawn_In(hge, *game, l)) {
                if (thing.name.empty() || !Lies_Under(thing.box, messages.zones[zone])) continue;
                EXPECT_TRUE(Names(text, thing.name) || (!thing.owner.empty() && Names(text, thing.owner)))
                    << "chapter index " << chapter << ", location " << l << ": a click on the " << thing.kind << " \""
                    << thing.name << "\"" << (thing.owner.empty() ? "" : " of the " + thing.owner) << " at ("
                    << thing.box.x1 << ", " << thing.box.y1 << ")-(" << thing.box.x2 << ", " << thing.box.y2
                    << ") shows the banner of zone " << zone << ", \"" << text << "\"";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
