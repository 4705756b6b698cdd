// The places a location of a minimal chapter (chapter indexes 1 to 7) marks for the player, where a collection's item
// is used, a reward is taken or a search's reward is put, are labelled in words that read on the location's background
// as the game loads and draws it: every line whole, at a contrast of at least 4.5 to the shaded place under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_data.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const int FIRST_MINIMAL_CHAPTER = 1, CHAPTER_COUNT = 8;
// The frame round a marked place is left out of what is read: only its inside holds the label.
const int FRAME_ROOM = 4;

using Sample_Marked_Places_Test = Sample_Set_Test;

TEST_F(Sample_Marked_Places_Test, Every_Marked_Place_Reads_Its_Label_On_The_Background)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    int checked = 0;
    for (int c = FIRST_MINIMAL_CHAPTER; c < CHAPTER_COUNT; ++c) {
        const Minimal_Chapter chapter = Sample_Minimal_Chapter(c);
        auto game = Load_Chapter(c);
        for (int l = 0; l < game->location_count; ++l) {
            const std::vector<Sample_Sign> marks = Minimal_Location_Signs(face, chapter, l).marks;
            if (marks.empty() || !game->locations[l].background) continue;
            hge->Gfx_BeginScene();
            game->locations[l].background->Render(0, 0);
            hge->Gfx_EndScene();
            Frame_Pixels pixels(hge, Headless()->Presented().back());
            for (const Sample_Sign& mark : marks) {
                const Box& box = mark.label_box;
                const Pixel_Area inside = pixels.Area(box.x + FRAME_ROOM, box.y + FRAME_ROOM,
                                                      box.x + box.w - FRAME_ROOM, box.y + box.h - FRAME_ROOM);
                const std::vector<Words_Seen> seen = reader.Find_Lines(inside, mark.label);
                const size_t lines = size_t(std::count(mark.label.begin(), mark.label.end(), '\n')) + 1;
                const bool whole = seen.size() == lines && seen.back().seen;
                std::string label = mark.label;
                std::replace(label.begin(), label.end(), '\n', ' ');
                EXPECT_TRUE(whole) << "chapter index " << c << ", location " << l << ": the marked place at (" << box.x
                                   << ", " << box.y << ") does not read \"" << label << "\" (" << Told(seen.back())
                                   << ")";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
