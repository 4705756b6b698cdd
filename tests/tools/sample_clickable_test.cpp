// What a location draws that a click cannot take yet says what has to come first, in every minimal chapter (chapter
// indexes 1 to 7) as the game loads it: the place of an object that waits for the chapter's second part, each item
// lying on the screen, and each hotspot that the location's exploration does not offer. What frees each thing is
// found by playing the location: its objects are opened, then done, then the location's next exploration starts.
// The words of items and of objects' places are read from the pixels the game draws.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "locations/location.h"
#include "platform/text.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_data.h"
#include "tools/sample_exits.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int FIRST_MINIMAL_CHAPTER = 1, CHAPTER_COUNT = 8;
const float SCREEN_W = 1024, SCREEN_H = 768;

// The label's words on one line, in lower case.
std::string Read(std::string label)
{
    for (char& c : label)
        if (c == '\n') c = ' ';
    return Lower_Case(label);
}

// The object's name as the game shows it, in lower case, without the line's end.
std::string Name_Of(const Cls_Location_Object& object)
{
    return Lower_Case(Object_Name(object));
}

bool On_Screen(const Cls_Object_Use& use)
{
    const float half_w = use.scene_picture->GetWidth() / 2, half_h = use.scene_picture->GetHeight() / 2;
    return use.scene_x + half_w > 0 && use.scene_x - half_w < SCREEN_W && use.scene_y + half_h > 0 &&
           use.scene_y - half_h < SCREEN_H;
}

// What makes each of a location's objects and hotspots clickable after its first exploration has started: the
// words its label must hold, by its index.
struct Openers
{
    std::map<int, std::string> objects, hotspots;
};

class Sample_Clickable_Test : public Sample_Set_Test
{
protected:
    // Records, for each hotspot that becomes available on the way, what made it so.
    static void Note_New_Hotspots(const Cls_Location& location, std::vector<bool>& available,
                                  std::map<int, std::string>& openers, const std::string& words)
    {
        for (int h = 0; h < location.hotspot_count; ++h)
            if (location.hotspots[h].available && !available[size_t(h)]) {
                available[size_t(h)] = true;
                openers.emplace(h, words);
            }
    }

    // Opens each armed object of location l that was never opened by a click on it, then completes each armed object:
    // what that makes available is noted. An opened object frees the items lying in its location: a click then takes
    // each (checked here).
    void Open_And_Complete_Objects(Cls_Game& game, int l, std::vector<bool>& available, Openers& openers)
    {
        Cls_Location& location = game.locations[l];
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            if (!object.armed || object.first_activation) continue;
            Headless()->Set_Current_Input(Click_At(object.centre_x, object.centre_y));
            Update(game);
            Headless()->Set_Current_Input(Mouse_At(-100, -100));
            Update(game);
            EXPECT_TRUE(object.first_activation) << "object " << o << " does not open at a click";
            Note_New_Hotspots(location, available, openers.hotspots, Name_Of(object) + " first");
            for (int u = 0; u < object.use_count; ++u) {
                const Cls_Object_Use& use = object.uses[u];
                if (use.elsewhere || use.hotspot_bound || !On_Screen(use)) continue;
                EXPECT_TRUE(use.pick_zone.TestPoint(use.pick_x, use.pick_y))
                    << "item " << u << " of object " << o << " is not taken once the object is opened";
            }
        }
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            if (!object.armed) continue;
            for (int u = 0; u < object.use_count; ++u) object.uses[u].done = true;
            object.completion_timer = 0;
            Update(game, 2);
            game.sub_scene_frame.open = false;
            Note_New_Hotspots(location, available, openers.hotspots, "after the " + Name_Of(object));
        }
    }

    // Location l at its first exploration, with what a click takes there then; and what frees the rest, found by
    // playing on through the location's next exploration.
    Openers Play_Location(Cls_Game& game, int l, std::vector<bool>& clickable_objects,
                          std::vector<bool>& clickable_hotspots)
    {
        Openers openers;
        Cls_Location& location = game.locations[l];
        for (int o = 0; o < location.object_count; ++o) clickable_objects.push_back(location.objects[o].armed);
        for (int h = 0; h < location.hotspot_count; ++h) clickable_hotspots.push_back(location.hotspots[h].available);
        std::vector<bool> available = clickable_hotspots, armed = clickable_objects;
        Open_And_Complete_Objects(game, l, available, openers);
        for (int s = location.stage_index + 1; s < STAGE_COUNT; ++s) {
            if (location.stage_types[s] != STAGE_EXPLORATION) continue;
            location.stage_index = s;
            game.Start_Location_Stage();
            Update(game);
            for (int o = 0; o < location.object_count; ++o)
                if (location.objects[o].armed && !armed[size_t(o)]) {
                    armed[size_t(o)] = true;
                    openers.objects.emplace(o, "after collection 1");
                }
            Note_New_Hotspots(location, available, openers.hotspots, "the next exploration");
            Open_And_Complete_Objects(game, l, available, openers);
            break;
        }
        return openers;
    }
};

// Each thing a location draws that a click cannot take when the location first explores says what has to come first:
// an object's place that its location's next exploration (in the chapter's second part) arms says "after collection
// 1"; an item lying on the screen names the object whose first opening frees it ("<object> first"); a hotspot names
// the object whose first opening ("<object> first") or completion ("after the <object>") offers it, or, where nothing
// does, that it "stays shut".
TEST_F(Sample_Clickable_Test, Every_Drawn_Thing_That_A_Click_Cannot_Take_Yet_Says_What_Comes_First)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    int checked = 0;
    for (int c = FIRST_MINIMAL_CHAPTER; c < CHAPTER_COUNT; ++c) {
        const Minimal_Chapter chapter = Sample_Minimal_Chapter(c);
        auto game = Load_Chapter(c);
        // The places are seen in a game of their own, on which no piece earned by the play below hangs or flies.
        auto unplayed = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            SCOPED_TRACE("chapter index " + std::to_string(c) + ", location " + std::to_string(l));
            const Cls_Location& location = game->locations[l];
            for (int o = 0; o < location.object_count; ++o)
                for (int u = 0; u < location.objects[o].use_count; ++u) {
                    const Cls_Object_Use& use = location.objects[o].uses[u];
                    if (use.hotspot_bound || !On_Screen(use)) continue;
                    const std::string words = Name_Of(location.objects[o]) + " first";
                    const Words_Seen seen = reader.Shows_Words(Sprite_Cut_Pixels(hge, *use.scene_picture), words);
                    EXPECT_TRUE(seen.seen) << "item " << u << " of object " << o << ": its picture does not read \""
                                           << words << "\" (" << Told(seen) << ")";
                    ++checked;
                }
            if (!Enter_Stage(*game, l, STAGE_EXPLORATION) || !Enter_Stage(*unplayed, l, STAGE_EXPLORATION)) continue;
            std::vector<Pixel_Area> object_places;
            {
                Frame_Pixels pixels(hge, Render(*unplayed));
                for (int o = 0; o < location.object_count; ++o) {
                    const hgeRect zone = Object_Zone(location.objects[o]);
                    object_places.push_back(pixels.Area(int(zone.x1), int(zone.y1), int(zone.x2), int(zone.y2)));
                }
            }
            std::vector<bool> clickable_objects, clickable_hotspots;
            const Openers openers = Play_Location(*game, l, clickable_objects, clickable_hotspots);
            for (int o = 0; o < location.object_count; ++o) {
                if (clickable_objects[size_t(o)]) continue;
                const auto opener = openers.objects.find(o);
                ASSERT_NE(opener, openers.objects.end()) << "object " << o << " is never armed";
                const Words_Seen seen = reader.Shows_Words(object_places[size_t(o)], opener->second);
                EXPECT_TRUE(seen.seen) << "object " << o << "'s place does not read \"" << opener->second << "\" ("
                                       << Told(seen) << ")";
                ++checked;
            }
            for (int h = 0; h < location.hotspot_count; ++h) {
                if (clickable_hotspots[size_t(h)]) continue;
                const std::string label = Read(Minimal_Hotspot_Label(chapter, l, h));
                const auto opener = openers.hotspots.find(h);
                const std::string words = opener != openers.hotspots.end() ? opener->second : "stays shut";
                EXPECT_NE(label.find(words), std::string::npos)
                    << "hotspot " << h << "'s picture reads \"" << label << "\"; it is offered " << words;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
