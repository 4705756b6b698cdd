// Sub-scene 62 played in a running game: chapter 5's first location, its third hotspot. Items are picked
// up and put down by clicks, in their order; a wrong drop flies home; the creature grows; the skip
// places everything.
#include <algorithm>

#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_5 = 4, LOCATION_1 = 0;
const int ATLAS = 39;
const float DROP_X = 300, DROP_Y = 450; // inside the drop area
const float CLOSE_X = 892, CLOSE_Y = 102;
const float SKIP_X = 512, SKIP_Y = 686;
const int BEAST_FRAMES = 301;

Box Placed_Source(int i)
{
    const Cls_Mg62_Element_Param& item = Mg62_Elements_Params[i];
    return {item.placed_x, item.placed_y, item.placed_width, item.placed_height};
}

Box Beast_Source(int stage)
{
    const Cls_Mg62_Beast_Param& beast = Mg62_Beast_Params[stage];
    return {beast.source_x, beast.source_y, beast.source_width, beast.source_height};
}

class Items_In_Order_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Items_In_Order& block() const { return game().sub_scenes->items_in_order; }

    // Opened at its hotspot; the first click closes the help page and acts on the puzzle.
    void Open_Items()
    {
        Start(CHAPTER_5, LOCATION_1);
        ASSERT_TRUE(Open(62));
        Frame();
    }

    void Click_Home(int i)
    {
        const hgeVector& home = Mg62_Elements_Params[i].home_pos;
        Click(home.x, home.y);
        Frame();
    }

    void Drop()
    {
        Click(DROP_X, DROP_Y);
        Frame();
    }

    // The creature stage the last frame drew, -1 for none.
    int Stage_Drawn() const
    {
        int drawn = -1;
        for (int stage = 0; stage < MG62_BEAST_STAGE_COUNT; ++stage) {
            const size_t quads = Quads_From(ATLAS, Beast_Source(stage)).size();
            EXPECT_LE(quads, 1u);
            if (quads == 1) {
                EXPECT_EQ(drawn, -1) << "one stage at a time";
                drawn = stage;
            }
        }
        return drawn;
    }
};

TEST_F(Items_In_Order_Play_Test, EveryPictureIsCutFromArt)
{
    Open_Items();
    const Cls_Items_In_Order& b = block();
    for (const hgeSprite* sprite :
         {b.Mg62_Background.get(), b.Mg62_Element3_Final.get(), b.Mg62_Reward.get(), b.Mg62_Reward_Hover.get(),
          b.Mg62_Beasts[0].get(), b.Mg62_Beasts[1].get(), b.Mg62_Beasts[2].get()})
        Expect_Sprite_Art(game().hge, *sprite, "mini-game 62");
    for (const Cls_Mg62_Element& element : b.Mg62_Elements) {
        Expect_Sprite_Art(game().hge, *element.Item, "item");
        Expect_Sprite_Art(game().hge, *element.Flight_Picture, "flying item");
        if (element.Placed_Picture) Expect_Sprite_Art(game().hge, *element.Placed_Picture, "placed item");
    }
    EXPECT_EQ(b.Mg62_Elements[MG62_UNPLACED_ELEMENT].Placed_Picture, nullptr);
}

// Item 2 before its turn flies home silently, turning, at 340 px/s; the seven put down in their order
// by clicks, each pick-up and drop with its sound. The creature then grows for 301 updates, a stage
// for each 101 counts; the puzzle is finished 302 updates after the sequence starts, solved in the
// next, and from the finish on the close button is refused.
TEST_F(Items_In_Order_Play_Test, TheItemsInTheirOrderGrowTheCreatureThenTheSubSceneIsSolved)
{
    Open_Items();
    Click_Home(2);
    ASSERT_TRUE(block().Mg62_Carrying);
    Drop();
    ASSERT_TRUE(block().Mg62_Flying);
    EXPECT_EQ(Plays("1_1_derder1"), 1) << "only the pick-up";
    const hgeVector home = Mg62_Elements_Params[2].home_pos;
    for (int n = 0; n < 20; ++n) {
        const float x = block().Mg62_Flight_X, y = block().Mg62_Flight_Y;
        const float angle = block().Mg62_Flight_Angle;
        Frame();
        EXPECT_NEAR(block().Mg62_Flight_X - x, 3.4f, 0.001f) << "the longer axis at 340 px/s";
        EXPECT_GT(block().Mg62_Flight_Y, y);
        EXPECT_NEAR(block().Mg62_Flight_Angle, (angle < 0 ? angle + 360 : angle) - 3.4f, 0.001f);
        const std::vector<hgeQuad> flying = Quads_From(ATLAS, {880, 700, 220, 160});
        ASSERT_EQ(flying.size(), 1u);
        EXPECT_NEAR(Quad_Centre_X(flying[0]), block().Mg62_Flight_X, 0.01);
    }
    ASSERT_GT(Frames_Until([&] { return !block().Mg62_Flying; }, 200), 0);
    EXPECT_EQ(block().Mg62_Flight_X, home.x);
    EXPECT_TRUE(block().Mg62_Elements[2].At_Home);
    EXPECT_EQ(Plays("1_1_derder1"), 1);

    for (int i = 0; i < MG62_ELEMENT_COUNT; ++i) {
        Click_Home(i);
        ASSERT_TRUE(block().Mg62_Carrying) << i;
        Drop();
        ASSERT_TRUE(block().Mg62_Elements[i].Placed) << i;
    }
    EXPECT_EQ(Plays("1_1_derder1"), 15);
    // Item 3 lies under item 1.
    const std::vector<Drawn>& drawn = Drawn_Last();
    const auto first_of = [&](const Box& source) {
        const std::vector<hgeQuad> quads = Quads_From(ATLAS, source);
        for (size_t n = 0; n < drawn.size() && !quads.empty(); ++n)
            if (drawn[n].kind == Drawn::QUAD && drawn[n].quad.v[0].tx == quads[0].v[0].tx &&
                drawn[n].quad.v[0].ty == quads[0].v[0].ty)
                return int(n);
        return -1;
    };
    EXPECT_GE(first_of(Placed_Source(3)), 0);
    EXPECT_LT(first_of(Placed_Source(3)), first_of(Placed_Source(1)));

    Frame();
    ASSERT_TRUE(block().Mg62_Beast_Running);
    for (int count = 0; count < BEAST_FRAMES; ++count) {
        ASSERT_EQ(block().Mg62_Beast_Counter, count);
        if (count % 100 <= 2 || count == BEAST_FRAMES - 1) {
            EXPECT_EQ(Stage_Drawn(), count / 101) << count;
        }
        Frame();
    }
    EXPECT_FALSE(block().Mg62_Finished);
    Frame();
    EXPECT_TRUE(block().Mg62_Finished) << "302 updates after the sequence started";
    EXPECT_FALSE(frame().solved);
    EXPECT_EQ(Stage_Drawn(), 2);
    EXPECT_EQ(Quads_From(ATLAS, {480, 270, 180, 260}).size(), 1u) << "item 3 grown over";
    EXPECT_TRUE(Quads_From(ATLAS, Placed_Source(3)).empty());
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_TRUE(frame().open) << "the close button is refused once finished";
}

// The skip while an item is carried puts every item in: six placed pictures, item 6 nowhere; the
// creature still grows in full before the puzzle is finished. The frame is drawn under and over the
// items.
TEST_F(Items_In_Order_Play_Test, TheSkipPlacesEveryItemAndTheCreatureGrowsInFull)
{
    Open_Items();
    Click_Home(0);
    Drop();
    Click_Home(1);
    ASSERT_TRUE(block().Mg62_Carrying);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_FALSE(block().Mg62_Carrying);
    EXPECT_EQ(block().Mg62_Next_Index, MG62_ALL_PLACED);
    for (int i = 0; i < MG62_UNPLACED_ELEMENT; ++i) EXPECT_EQ(Quads_From(ATLAS, Placed_Source(i)).size(), 1u) << i;
    const Cls_Mg62_Element_Param& last = Mg62_Elements_Params[MG62_UNPLACED_ELEMENT];
    EXPECT_TRUE(Quads_From(ATLAS, {last.source_x, last.source_y, last.source_width, last.source_height}).empty());
    EXPECT_TRUE(
        Quads_From(ATLAS, {last.source_x, last.source_y + last.source_height, last.source_width, last.source_height})
            .empty());

    const std::vector<Drawn> border = Render_Frame(62, FRAME_PASS_BORDER);
    ASSERT_FALSE(border.empty());
    const HTEXTURE frame_texture = border[0].quad.tex;
    const auto frame_quads = [&](const std::vector<Drawn>& drawn) {
        return std::count_if(drawn.begin(), drawn.end(),
                             [&](const Drawn& d) { return d.kind == Drawn::QUAD && d.quad.tex == frame_texture; });
    };
    EXPECT_EQ(frame_quads(Drawn_By([&] { game().Render_Sub_Scene_62(); })), 2 * frame_quads(border));

    EXPECT_GT(Frames_Until([&] { return block().Mg62_Finished; }, 400), BEAST_FRAMES);
    EXPECT_EQ(Stage_Drawn(), 2);
}

} // namespace
