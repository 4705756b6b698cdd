// Chapter 4's close-ups played in a running game: 24 and 25 on the quay, 26 in the tower room.
#include <cmath>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_4 = 3, QUAY = 0, TOWER_ROOM = 3;
const int CU24_ATLAS = 37, CU26_ATLAS = 49;
const float CU24_X = 506, CU24_Y = 432;
const float CU25_X = 536, CU25_Y = 304;

class Close_Ups_24_26_Test : public Sub_Scene_Test
{
protected:
    Cls_Close_Ups_24_26& block() const { return game().sub_scenes->close_ups_24_26; }

    // Frames until the zoom and the result fade are over; the update that ends them goes on with the
    // close-up's own step. The number of that frame.
    int Frames_Until_At_Rest()
    {
        EXPECT_GT(Frames_Until([&] { return !frame().zooming && frame().result_fade == 1.0f; }, 300), 0);
        return Frame_Number() - 1;
    }

    // The first frame in which sound "sound/<name>.ogg" played, or -1.
    int First_Play(const std::string& name) const
    {
        const std::vector<int> frames = Sound_Frames(name);
        return frames.empty() ? -1 : frames[0];
    }

    // The rows of the column's top part drawn in the last frame, and the highest of them.
    int Strips_Drawn(float* top) const
    {
        int drawn = 0;
        *top = 1e9f;
        for (int i = 0; i < CU26_STRIP_COUNT; ++i)
            for (const hgeQuad& quad : Quads_From(CU26_ATLAS, {0, i, 230, 1})) {
                ++drawn;
                *top = std::fmin(*top, quad.v[0].y);
            }
        return drawn;
    }
};

// Opened from its hotspot: no sound, the click left to the later components, the zoom from (500, 370).
// The pour plays its sound on the first update at rest, the steam's about 3.33 s later, and the object
// can be taken about 5.33 s after the pour began, not before; then once, and never again in the fade.
TEST_F(Close_Ups_24_26_Test, CloseUp24PoursPutsOutTheFiresAndHandsOverItsObject)
{
    Start(CHAPTER_4, QUAY);
    const size_t sounds = engine->Sound_Calls().size();
    ASSERT_TRUE(Open(24));
    EXPECT_EQ(engine->Sound_Calls().size(), sounds);
    EXPECT_FALSE(game_globals.input_consumed);
    EXPECT_EQ(frame().zoom_x, 500);
    EXPECT_EQ(frame().zoom_y, 370);
    EXPECT_EQ(celebration().centre_x, CU24_X);
    EXPECT_EQ(celebration().centre_y, CU24_Y);
    const int at_rest = Frames_Until_At_Rest();
    while (!block().Cu24_Finished && Frame_Number() < at_rest + 700) {
        Click(CU24_X, CU24_Y);
        Frame();
        ASSERT_FALSE(game().quest_collections.first_pieces[0].obtained) << "taken before the steam rose";
    }
    ASSERT_TRUE(block().Cu24_Finished);
    EXPECT_EQ(First_Play("1_1_nalivaem1"), at_rest);
    EXPECT_EQ(Plays("1_1_nalivaem1"), 1);
    EXPECT_NEAR(First_Play("3_2_svechi") - at_rest, 334, 2);
    EXPECT_EQ(Plays("3_2_svechi"), 1);
    EXPECT_NEAR(Frame_Number() - at_rest, 535, 3);
    EXPECT_EQ(block().Cu24_Timer, 0);

    // The celebration runs 4 s in the reward step.
    ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done; }, 500), 380);
    Cls_Location& quay = game().locations[QUAY];
    quay.hotspots[0].available = true;
    const int task_sounds = Plays("task_recived");
    Click(CU24_X, CU24_Y);
    Frame();
    EXPECT_TRUE(game().quest_collections.first_pieces[0].obtained);
    const Cls_Task_Line& line = game().task_panel.lines[1];
    EXPECT_TRUE(line.done);
    EXPECT_TRUE(line.sweeping);
    EXPECT_EQ(Plays("task_recived"), task_sounds + 1);
    EXPECT_TRUE(quay.hotspots[0].solved);
    EXPECT_FALSE(quay.hotspots[0].available);
    EXPECT_TRUE(quay.hotspots[0].opened);
    EXPECT_FALSE(quay.hotspots[1].solved);
    EXPECT_FALSE(frame().open);

    Click(CU24_X, CU24_Y);
    Frame();
    EXPECT_EQ(Plays("task_recived"), task_sounds + 1) << "a click in the fade takes nothing";
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);
}

TEST_F(Close_Ups_24_26_Test, CloseUp24DrawsTheJugWhileTheTimerRunsAndTheStreamAsWideAsTheTimer)
{
    Start(CHAPTER_4, QUAY);
    ASSERT_TRUE(Open(24));
    Frames_Until_At_Rest();
    Frames(100);
    EXPECT_EQ(Quads_From(CU24_ATLAS, {0, 410, 210, 130}).size(), 1u) << "the jug's back";
    EXPECT_EQ(Quads_From(CU24_ATLAS, {210, 410, 210, 130}).size(), 1u) << "the jug's front";
    const std::vector<hgeQuad> stream = Quads_From(CU24_ATLAS, {700, 0, 70, 190});
    ASSERT_EQ(stream.size(), 1u);
    EXPECT_NEAR(stream[0].v[1].x - stream[0].v[0].x, 70 * block().Cu24_Timer, 0.01f);
    ASSERT_GT(Frames_Until([&] { return block().Cu24_Finished; }, 600), 0);
    EXPECT_TRUE(Quads_From(CU24_ATLAS, {0, 410, 210, 130}).empty()) << "the jug is gone";
    // The object at rest: its hot spot at (175, 205) of the picture.
    const std::vector<hgeQuad> object = Quads_From(CU24_ATLAS, {0, 0, 350, 410});
    ASSERT_FALSE(object.empty());
    EXPECT_FLOAT_EQ(object[0].v[0].x, CU24_X - 175);
    EXPECT_FLOAT_EQ(object[0].v[0].y, CU24_Y - 205);
}

// Nothing plays: the object is offered once the zoom is over, and a click on it a second into the
// celebration cuts the celebration short and takes it in that update.
TEST_F(Close_Ups_24_26_Test, CloseUp25TakesAClickOnItsObjectDuringTheCelebration)
{
    Start(CHAPTER_4, QUAY);
    ASSERT_TRUE(Open(25));
    Frames_Until_At_Rest();
    Frames(100);
    ASSERT_FALSE(game_globals.celebration_done);
    EXPECT_NEAR(celebration().timer, 3.0f, 0.02f);
    Click(CU25_X + 89, CU25_Y - 70);
    EXPECT_TRUE(Sub_Scene_Step());
    EXPECT_TRUE(game().quest_collections.second_pieces[0].obtained);
    EXPECT_TRUE(game_globals.celebration_done);
    EXPECT_TRUE(game().task_panel.lines[1].done);
    EXPECT_TRUE(game().locations[QUAY].hotspots[1].solved);
}

// The object rises from y 589 to 384 in 2.05 s with one sound; the column above it starts with its top
// at y 84 and loses its rows above the frame's top edge: at the end its top 205 rows are hidden.
TEST_F(Close_Ups_24_26_Test, CloseUp26RaisesTheColumnCutAtTheFramesTopEdge)
{
    Start(CHAPTER_4, TOWER_ROOM);
    ASSERT_TRUE(game().Open_Close_Up(26));
    const int rise = Frames_Until_At_Rest();
    float top = 0;
    EXPECT_EQ(Strips_Drawn(&top), CU26_STRIP_COUNT - 1) << "the rise has begun";
    EXPECT_EQ(top, 84);
    ASSERT_GT(Frames_Until([&] { return block().Cu26_Finished; }, 300), 0);
    EXPECT_EQ(Frame_Number() - rise, 206);
    EXPECT_EQ(block().Cu26_Reward_Y, 384);
    Frame();
    EXPECT_EQ(Strips_Drawn(&top), CU26_STRIP_COUNT - 205);
    EXPECT_EQ(top, 84);
    EXPECT_EQ(Plays("4_4_botinok"), 1);
    EXPECT_EQ(Sound_Frames("4_4_botinok"), std::vector<int>{rise});
}

// A dialogue page opens 26 too: it zooms from beside the box and celebrates at the page's point, while
// the object keeps its own reward point and rises as from the hotspot.
TEST_F(Close_Ups_24_26_Test, CloseUp26OpensFromADialoguePage)
{
    Start(CHAPTER_4, TOWER_ROOM);
    ASSERT_TRUE(Open(26));
    EXPECT_EQ(frame().zoom_x, 200);
    EXPECT_EQ(frame().zoom_y, 447);
    EXPECT_EQ(celebration().centre_x, 412);
    EXPECT_EQ(celebration().centre_y, 284);
    EXPECT_EQ(block().Cu26_Reward_X, 451);
    EXPECT_EQ(block().Cu26_Reward_Y, 589);
    ASSERT_GT(Frames_Until([&] { return block().Cu26_Finished; }, 600), 0);
    EXPECT_EQ(Plays("4_4_botinok"), 1);
    ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done; }, 500), 0);
    Click(451, 384);
    Frame();
    EXPECT_TRUE(game().quest_collections.second_pieces[3].obtained);
    EXPECT_TRUE(game().task_panel.lines[4].done);
}

} // namespace
