// What the boards of chapters 6 to 8 show as the game draws them: the opening targets' mechanism, solved, with every
// fitted part in sight, whatever order the game draws them in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sub_scenes/sub_scene_blocks.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"

namespace {

const int CHAPTER_6 = 5;

using Sample_Chapters_6_8_Boards_Test = Sample_Set_Test;

// The parts are fitted in an order the targets' opening decides, yet drawn in their own order over one another: each
// fitted part must still show its name where its picture is drawn on its target.
TEST_F(Sample_Chapters_6_8_Boards_Test, The_Solved_Opening_Targets_Show_Every_Fitted_Part)
{
    Text_Face face;
    ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    const Words_Reader reader(face);
    std::unique_ptr<Cls_Game> game = Load_Chapter(CHAPTER_6);
    ASSERT_NE(game, nullptr);
    Open_Past_Help(*game, 34);
    Skip_To_Solved(*game);
    Cls_Opening_Targets& block = game->sub_scenes->opening_targets;
    const Presented_Frame* frame = &Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
    for (int update = 0; update < 1000 && (game->completion_overlay.timer > 0 || !game_globals.celebration_done);
         ++update)
        frame = &Step_Sub_Scene(*game, MOUSE_AWAY_X, MOUSE_AWAY_Y);
    Frame_Pixels pixels(hge, *frame);
    for (int i = 0; i < MG34_PART_COUNT; ++i) {
        const Cls_Mg34_Part& part = block.Mg34_Parts[i];
        ASSERT_TRUE(part.Placed) << "part " << i;
        const Screen_Rect bounds = Drawn_Bounds(hge, *part.Fitted_Picture, part.Target_X, part.Target_Y);
        const Pixel_Area area = pixels.Area(int(bounds.x1), int(bounds.y1), int(bounds.x2), int(bounds.y2));
        const std::string name = "part " + std::to_string(i);
        const Words_Seen seen = reader.Shows_Words(area, name);
        EXPECT_TRUE(seen.seen) << "\"" << name << "\" does not show on the part fitted at (" << part.Target_X << ", "
                               << part.Target_Y << "): " << Told(seen);
    }
}

} // namespace
