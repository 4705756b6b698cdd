// Where the sample set's locations take an item, checked for every location of every chapter on the frames the game
// draws: each object, each place where a collection's item is used and each place for the click task's reward is
// drawn as a box of its own, with its label on it, and a drop anywhere on that box is taken; nothing else cut from the
// atlas shows on a marked place's box. Every task line of every chapter ends on the task panel's left half, clear of
// the inventory bar. And at each stage of chapter 3's first location in which the game shows a task line, the line
// shows and names what comes next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "locations/location.h"
#include "panels/quest_collections.h"
#include "platform/text.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_exits.h"
#include "tools/sample_folder.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int CHAPTER_COUNT = 8;
const int SCREEN_W = 1024, SCREEN_H = 768;
// An item in the hand covers the square of this half-side round the pointer; an object takes it where that square
// meets the object's zone.
const float HELD_HALF = 32;
// How far a channel of a box's frame may stray from its colour where a background was stored as a photo.
const int COLOUR_LEEWAY = 40;
// The lines along which a box's frame is sought, this far from the point inside it to either side.
const int SCAN_OFFSETS[] = {-8, -4, 0, 4, 8};

// A place that takes an item: what it takes, the words its label must show (an object's place its name; none for a
// marked place, whose words the game does not hold), the zone where the game takes it, the colour its box is framed in,
// the point of its zone from which its box is sought (which the box must hold), the stage in whose frame it is sought,
// and whether a drop (or click) at a point of the screen is taken there.
struct Target
{
    std::string what, words;
    hgeRect zone;
    uint32_t frame_colour;
    float x, y;
    int stage_type;
    std::function<bool(float, float)> takes;
};

// The colour in which the sample set frames an object's place, as its own drawing shows it.
uint32_t Object_Place_Colour(const Text_Face& face)
{
    Canvas canvas(16, 16);
    Draw_Object_Place(face, &canvas, "", 8, 8, 8);
    return canvas.Pixels()[0];
}

std::function<bool(float, float)> Takes_In(const hgeRect& rect)
{
    return [rect](float x, float y) { return rect.TestPoint(x, y); };
}

// Location l's objects, which take their items where the item in the hand meets their zone; the places where the
// collections' items are used in it, and the place for its click task's reward, which take them at the pointer. Each
// box is sought from the centre of its zone.
std::vector<Target> Targets(const Cls_Game& game, int l, uint32_t object_colour)
{
    std::vector<Target> targets;
    const Cls_Location& location = game.locations[l];
    for (int o = 0; o < location.object_count; ++o) {
        const hgeRect zone = Object_Zone(location.objects[o]);
        targets.push_back({"object " + std::to_string(o), Object_Name(location.objects[o]), zone, object_colour,
                           location.objects[o].centre_x, location.objects[o].centre_y, STAGE_EXPLORATION,
                           [zone](float x, float y) {
                               hgeRect held;
                               held.SetRadius(x, y, HELD_HALF);
                               return held.Intersect(&zone);
                           }});
    }
    for (int item = 0; item < ASSEMBLED_ITEM_COUNT; ++item) {
        int where = -1;
        hgeRect rect;
        if (Assembled_Item_Use_Place(game.chapter_index, item, where, rect) && where == l)
            targets.push_back({"the place of collection " + std::to_string(item + 1) + "'s item", "", rect, MARK_COLOUR,
                               (rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2, STAGE_EXPLORATION, Takes_In(rect)});
    }
    hgeRect drop;
    if (Click_Task_Drop_Zone(game.chapter_index, l, drop))
        targets.push_back({"the place of the search's reward", "", drop, MARK_COLOUR, (drop.x1 + drop.x2) / 2,
                           (drop.y1 + drop.y2) / 2, STAGE_CLICK_TASK, Takes_In(drop)});
    return targets;
}

// The first of the frame's pictures that puts an opaque texel of the colour on the pixel, whatever is drawn over it;
// SIZE_MAX when none does.
size_t Framing_Picture(Frame_Pixels& pixels, const Presented_Frame& frame, int x, int y, uint32_t colour)
{
    const float opaque = 0.9f;
    for (size_t i = 0; i < frame.drawn.size(); ++i)
        if (pixels.Texel_Alpha(i, x, y) >= opaque &&
            Near_Colour(pixels.Pixel(x, y, [i](size_t other) { return other != i; }), colour, COLOUR_LEEWAY))
            return i;
    return SIZE_MAX;
}

bool Framed(Frame_Pixels& pixels, const Presented_Frame& frame, int x, int y, uint32_t colour)
{
    return Framing_Picture(pixels, frame, x, y, colour) != SIZE_MAX;
}

// The last pixel of the first frame of the colour met walking from (x, y) by (dx, dy): how far the box round the
// point reaches that way, by its frame's outer edge. The screen's edge when no frame comes.
int Frame_Edge(Frame_Pixels& pixels, const Presented_Frame& frame, int x, int y, int dx, int dy, uint32_t colour)
{
    bool on_frame = false;
    for (;; x += dx, y += dy) {
        const bool off_screen = x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H;
        const bool framed = !off_screen && Framed(pixels, frame, x, y, colour);
        if (off_screen || (on_frame && !framed)) return dx != 0 ? x - dx : y - dy;
        on_frame = on_frame || framed;
    }
}

// The box framed in the colour round the point, as far as most of the lines through the point find its frame; its
// corners are pixels, right and bottom included.
struct Pixel_Box
{
    int left, top, right, bottom;
};

Pixel_Box Framed_Box(Frame_Pixels& pixels, const Presented_Frame& frame, int x, int y, uint32_t colour)
{
    const auto middle = [](std::vector<int> edges) {
        std::nth_element(edges.begin(), edges.begin() + long(edges.size() / 2), edges.end());
        return edges[edges.size() / 2];
    };
    std::vector<int> left, right, top, bottom;
    for (int offset : SCAN_OFFSETS) {
        left.push_back(Frame_Edge(pixels, frame, x, y + offset, -1, 0, colour));
        right.push_back(Frame_Edge(pixels, frame, x, y + offset, 1, 0, colour));
        top.push_back(Frame_Edge(pixels, frame, x + offset, y, 0, -1, colour));
        bottom.push_back(Frame_Edge(pixels, frame, x + offset, y, 0, 1, colour));
    }
    return {middle(left), middle(top), middle(right), middle(bottom)};
}

// Whether the quad's corners span a rectangle that meets the box.
bool Meets(const hgeQuad& quad, const Pixel_Box& box)
{
    float left = quad.v[0].x, right = left, top = quad.v[0].y, bottom = top;
    for (const hgeVertex& corner : quad.v) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    return left <= float(box.right + 1) && right >= float(box.left) && top <= float(box.bottom + 1) &&
           bottom >= float(box.top);
}

// How many of the frame's pictures cut from the texture, from the one numbered first on but for the one left out, put
// a texel that shows on the box; where the first of them is drawn.
int Pictures_Shown_On(Frame_Pixels& pixels, const Presented_Frame& frame, const Pixel_Box& box, HTEXTURE texture,
                      size_t first, size_t left_out, std::string& first_place)
{
    const float shows = 0.5f; // the least alpha of a texel that shows
    int count = 0;
    for (size_t i = first; i < frame.drawn.size(); ++i) {
        const hgeQuad& quad = frame.drawn[i].quad;
        if (i == left_out || frame.drawn[i].kind != Drawn::QUAD || quad.tex != texture || !Meets(quad, box)) continue;
        bool shown = false;
        for (int y = box.top; y <= box.bottom && !shown; ++y)
            for (int x = box.left; x <= box.right && !shown; ++x) shown = pixels.Texel_Alpha(i, x, y) >= shows;
        if (shown && count++ == 0)
            first_place = "(" + std::to_string(int(quad.v[0].x)) + ", " + std::to_string(int(quad.v[0].y)) + ")";
    }
    return count;
}

std::string Text_Of(const Pixel_Box& box)
{
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.top) + ")-(" + std::to_string(box.right) + ", " +
           std::to_string(box.bottom) + ")";
}

class Sample_Targets_Test : public Sample_Set_Test
{
protected:
    // Every location of every chapter, in each stage in which some of the places that take an item there (those
    // kept) take it: check gets them with the frame the game draws as that stage starts. Returns how many places
    // were checked.
    int For_Each_Stage_With_Targets(
        uint32_t object_colour, const std::function<bool(const Target&)>& keep,
        const std::function<void(Cls_Game&, int c, int l, const Presented_Frame&, const std::vector<Target>&)>& check)
    {
        int checked = 0;
        for (int c = 0; c < CHAPTER_COUNT; ++c) {
            auto game = Load_Chapter(c);
            for (int l = 0; l < game->location_count; ++l)
                for (int stage_type : {STAGE_EXPLORATION, STAGE_CLICK_TASK}) {
                    std::vector<Target> targets;
                    for (const Target& target : Targets(*game, l, object_colour))
                        if (target.stage_type == stage_type && keep(target)) targets.push_back(target);
                    if (targets.empty()) continue;
                    if (!Enter_Stage(*game, l, stage_type)) {
                        ADD_FAILURE() << "chapter index " << c << ", location " << l << " has no such stage";
                        continue;
                    }
                    check(*game, c, l, Render(*game), targets);
                    checked += int(targets.size());
                }
        }
        return checked;
    }

    // The letters the frame draws in the task panel's two slots, where the task lines and the click task's line
    // show, and how far right the last of them ends in each slot.
    struct Task_Letters
    {
        int count = 0;
        float right[2] = {0, 0}; // the upper slot's, the lower slot's
    };

    static Task_Letters Letters_In_Task_Slots(const Cls_Game& game, const Presented_Frame& frame)
    {
        const float top = 695, lower_slot = 720, bottom = 750;
        Task_Letters letters;
        for (const Drawn& drawn : frame.drawn) {
            const hgeQuad& quad = drawn.quad;
            if (drawn.kind != Drawn::QUAD || quad.tex != game.glyph_texture || quad.v[0].col >> 24 < 0x80 ||
                quad.v[0].y < top || quad.v[2].y > bottom)
                continue;
            ++letters.count;
            float& right = letters.right[quad.v[0].y < lower_slot ? 0 : 1];
            right = std::max(right, quad.v[2].x);
        }
        return letters;
    }
};

// How many pixels of the box, inside its frame, show the light letters of a label.
int Letter_Pixels(Frame_Pixels& pixels, const Pixel_Box& box)
{
    const int frame = 3, light = 0xC0;
    const Pixel_Area inside =
        pixels.Area(box.left + frame, box.top + frame, box.right - frame + 1, box.bottom - frame + 1);
    int letters = 0;
    for (const uint32_t pixel : inside.pixels)
        letters += int(pixel >> 16 & 0xFF) >= light && int(pixel >> 8 & 0xFF) >= light && int(pixel & 0xFF) >= light;
    return letters;
}

// For every place that takes an item, in the frame of the stage in which it takes it: the box framed round it in
// the colour of its kind (an object's place, or a place the location marks) lies where a drop, or the click that
// uses a collection's item without a picture, is taken, every point of it; and its label lies on it: an object's
// place shows the object's name whole, read from the pixels of its zone (not of the box its frame was followed to: the
// name, in the frame's colour, stops that search), and a marked place shows light letters on its box.
TEST_F(Sample_Targets_Test, A_Drop_Anywhere_On_The_Box_Drawn_For_A_Place_That_Takes_An_Item_Is_Taken)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    const auto every_place = [](const Target&) { return true; };
    const int checked =
        For_Each_Stage_With_Targets(
            Object_Place_Colour(face), every_place,
            [&](Cls_Game&, int c, int l, const Presented_Frame& frame, const std::vector<Target>& targets) {
                Frame_Pixels pixels(hge, frame);
                for (const Target& target : targets) {
                    const Pixel_Box box = Framed_Box(pixels, frame, int(target.x), int(target.y), target.frame_colour);
                    int outside = 0;
                    for (int y = box.top; y <= box.bottom; ++y)
                        for (int x = box.left; x <= box.right; ++x)
                            outside += !target.takes(float(x) + 0.5f, float(y) + 0.5f);
                    EXPECT_EQ(outside, 0)
                        << "chapter index " << c << ", location " << l << ": " << target.what << " is drawn as the box "
                        << Text_Of(box) << ", " << outside
                        << " of whose points do not take it (where no frame is met, the box runs to the screen's edge)";
                    if (target.words.empty()) {
                        const int least_letters = 20;
                        EXPECT_GE(Letter_Pixels(pixels, box), least_letters)
                            << "chapter index " << c << ", location " << l << ": the label of " << target.what
                            << " does not lie on its box " << Text_Of(box);
                        continue;
                    }
                    const hgeRect& zone = target.zone;
                    const Pixel_Area in_zone =
                        pixels.Area(int(std::ceil(zone.x1)), int(std::ceil(zone.y1)), int(zone.x2), int(zone.y2));
                    const Words_Seen seen = reader.Shows_Words(in_zone, target.words);
                    EXPECT_TRUE(seen.seen) << "chapter index " << c << ", location " << l << ": \"" << target.words
                                           << "\" " << Told(seen) << ", not whole in the zone (" << zone.x1 << ", "
                                           << zone.y1 << ")-(" << zone.x2 << ", " << zone.y2 << ") of " << target.what;
                }
            });
    EXPECT_GT(checked, 0);
}

// A place that a location marks for the player to put something in shows as its own box: no other picture cut from
// the location's atlas puts a texel that shows on the box, under its shading or over it, in the frame of the stage in
// which the place takes what it takes. (The hall's window stands where the program draws its portraits.)
TEST_F(Sample_Targets_Test, Nothing_Else_From_The_Atlas_Shows_On_A_Marked_Place)
{
    const uint32_t no_object_colour = 0; // only the marked places are kept
    const auto marked_place = [](const Target& target) { return target.frame_colour == MARK_COLOUR; };
    const int checked = For_Each_Stage_With_Targets(
        no_object_colour, marked_place,
        [&](Cls_Game& game, int c, int l, const Presented_Frame& frame, const std::vector<Target>& marked) {
            Frame_Pixels pixels(hge, frame);
            const HTEXTURE atlas = game.textures[LOCATION_ATLAS_ENTRIES[l]];
            // What the background covers does not show.
            size_t first_shown = 0;
            for (size_t i = 0; i < frame.drawn.size(); ++i)
                if (frame.drawn[i].quad.tex == game.locations[l].background->GetTexture()) first_shown = i + 1;
            for (const Target& target : marked) {
                const Pixel_Box box = Framed_Box(pixels, frame, int(target.x), int(target.y), MARK_COLOUR);
                const size_t own = Framing_Picture(pixels, frame, box.left, (box.top + box.bottom) / 2, MARK_COLOUR);
                std::string first;
                const int pictures_shown = Pictures_Shown_On(pixels, frame, box, atlas, first_shown, own, first);
                EXPECT_EQ(pictures_shown, 0)
                    << "chapter index " << c << ", location " << l << ": pictures show on " << target.what
                    << ", the box " << Text_Of(box) << ", the first drawn at " << first;
            }
        });
    EXPECT_GT(checked, 0);
}

// The gatehouse opens with a dialogue, then its click task, then explores; once the first collection's item is used
// there, another dialogue and exploration again. The game writes no task line during a dialogue, nor once the click
// task's things are all found (its reward then waits in the bar for its marked box). In every other stage the task
// panel shows its lines, each ending on the panel's left half: while the things are sought the click task's, which
// names the reward that follows; while the location explores, the chapter's with its count, which names where the
// item of the collection it counts is used, and the location's once its objects are opened.
TEST_F(Sample_Targets_Test, At_Each_Stage_Of_The_Gatehouse_That_Shows_Task_Lines_One_Names_What_Comes_Next)
{
    const int chapter = 2, gatehouse = 0, reveal_updates = 400;
    const float panel_right = 512;
    auto game = Load_Chapter(chapter);
    Cls_Location& location = game->locations[gatehouse];
    const Cls_Quest_Collection& quests = game->quest_collections;
    game->location_index = gatehouse;
    location.fading_in = false;
    location.stage_index = 0;
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char k) { return char(std::tolower(k)); });
        return text;
    };
    const auto item_place = [&](int item) {
        int where = -1;
        hgeRect rect;
        EXPECT_TRUE(Assembled_Item_Use_Place(chapter, item, where, rect));
        return lower(Sample_Location_Titles(chapter)[size_t(std::max(where, 0))]);
    };
    int stages_shown = 0;
    game->Start_Location_Stage();
    while (location.Stage_Type() != STAGE_NONE) {
        SCOPED_TRACE("stage " + std::to_string(location.stage_index));
        const int type = location.Stage_Type();
        const bool second_part = game_globals.second_part;
        if (type == STAGE_CLICK_TASK || type == STAGE_EXPLORATION) {
            // The location's line shows too once one of its first two objects is first opened.
            if (type == STAGE_EXPLORATION) game->Sweep_Task_Line(gatehouse + 1, !second_part);
            Update(*game, reveal_updates);
            const Task_Letters letters = Letters_In_Task_Slots(*game, Render(*game));
            EXPECT_GT(letters.count, 0) << "no task line shows";
            std::string text;
            float right = letters.right[0];
            if (type == STAGE_CLICK_TASK) {
                text = lower(Utf16_To_Utf8(location.click_task_panel.wide_task_text.get()));
                EXPECT_NE(text.find("reward"), std::string::npos) << text;
            } else {
                text = lower(Utf16_To_Utf8(game->task_panel.lines[0].texts[second_part ? 1 : 0]));
                EXPECT_NE(text.find(item_place(second_part ? 1 : 0)), std::string::npos) << text;
                const std::string count =
                    " " + std::to_string(second_part ? quests.second_piece_count : quests.first_piece_count) + " / " +
                    std::to_string(second_part ? quests.second_piece_count : quests.first_piece_count);
                right += game->task_panel.font->GetStringWidth(count.c_str());
            }
            EXPECT_LT(right, panel_right) << text;
            EXPECT_LT(letters.right[1], panel_right) << "the location's line";
            ++stages_shown;
        }
        // The things found, the click task's panel fades out; the reward's drop moves the stage on. The first
        // collection's item, used where the first part explores, begins the second part: the task lines start afresh.
        if (type == STAGE_CLICK_TASK) {
            Find_All_Things(location);
            Update(*game, reveal_updates);
        }
        if (type == STAGE_EXPLORATION && !second_part) {
            game_globals.second_part = true;
            game->Reset_Task_Lines();
        }
        location.Advance_Stage();
        game->Start_Location_Stage();
    }
    EXPECT_EQ(stages_shown, 3);
}

} // namespace
