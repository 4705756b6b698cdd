// Sub-scene 63 played in a running game: chapter 5's third location, its second hotspot. Pieces are taken
// from the tray, turned and put down on the board by clicks until it is covered; the skip fills it with
// single triangles.
#include <algorithm>
#include <vector>

#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_5 = 4, LOCATION_3 = 2;
const int ATLAS = 59;
const float AWAY_X = 640, AWAY_Y = 160; // neither the tray nor the board
const float SKIP_X = 512, SKIP_Y = 686;
const float TRAY_RIGHT = 365;
const int TURN_UPDATES = 14; // 60 degrees at 450 degrees per second
const E_Mg63_Kind SINGLE = MG63_SINGLE;

// The exact cover within the kinds' limits: the hexagon, eight rhombi, two large triangles, two
// trapezoids and ten single triangles.
std::vector<int> Exact_Cover()
{
    std::vector<int> cover = {0, 7, 8, 9, 10, 11, 12, 13, 14, 39, 43, 50, 68};
    for (int t : {1, 10, 14, 15, 16, 29, 30, 31, 35, 44}) cover.push_back(MG63_SHAPED_FIGURE_COUNT + t);
    return cover;
}

// The atlas cell of a kind's picture of a variant.
Box Variant_Source(int kind, int variant)
{
    const Cls_Mg63_Substratum_Param& slot = Mg63_Substratum_Figures_Params[kind];
    return {slot.source_x - variant * slot.source_width, slot.source_y, slot.source_width, slot.source_height};
}

class Triangle_Tiling_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Triangle_Tiling& block() const { return game().sub_scenes->triangle_tiling; }

    // The quads of the last frame cut from the source and drawn on the board, right of the tray (whose
    // pictures are the kinds' variant 0).
    std::vector<hgeQuad> On_Board(const Box& source) const
    {
        std::vector<hgeQuad> quads = Quads_From(ATLAS, source);
        quads.erase(std::remove_if(quads.begin(), quads.end(),
                                   [&](const hgeQuad& quad) { return Quad_Centre_X(quad) < TRAY_RIGHT; }),
                    quads.end());
        return quads;
    }

    // Opened at its hotspot; the first click closes the help page and acts on the puzzle.
    void Open_Tiling()
    {
        Start(CHAPTER_5, LOCATION_3);
        ASSERT_TRUE(Open(63));
        Frame();
    }

    void Take(int kind)
    {
        const hgeVector& slot = Mg63_Substratum_Figures_Params[kind].pos;
        Click(slot.x, slot.y);
        Frame();
    }

    // The turns from a fresh take (angle 0) to the placement's angle, modulo the kind's period.
    int Turns_To(int p) const
    {
        const Cls_Mg63_Figure& figure = block().Mg63_Figures[p];
        const int period = block().Mg63_Kinds[figure.Kind].Period;
        int turns = 0;
        while (((360 - 60 * turns) % 360 - figure.Angle) % period != 0) ++turns;
        return turns;
    }

    // A centroid of one of the placement's triangles where the carried piece is offered it.
    bool Point_Offering(int p, hgeVector& point) const
    {
        const Cls_Mg63_Figure& figure = block().Mg63_Figures[p];
        for (int k = 0; k < block().Mg63_Kinds[figure.Kind].Triangle_Count; ++k) {
            point = block().Mg63_Triangles[figure.Triangles[k]].Centre;
            if (Mg63_Find_Placement(block(), point.x, point.y) == p) return true;
        }
        return false;
    }

    // Takes the placement's kind from the tray, turns it by clicks, each turn waited out, and puts it
    // down there; then waits out the turn of the put-down click, unless it is the last.
    void Play_Placement(int p, bool last = false)
    {
        const int kind = block().Mg63_Figures[p].Kind;
        ASSERT_TRUE(block().Mg63_Substratum[kind].Available) << "placement " << p;
        Take(kind);
        ASSERT_TRUE(block().Mg63_Carrying) << "placement " << p;
        for (int turn = Turns_To(p); turn > 0; --turn) {
            Click(AWAY_X, AWAY_Y);
            Frames(1 + TURN_UPDATES);
        }
        hgeVector point;
        ASSERT_TRUE(Point_Offering(p, point)) << "placement " << p;
        Click(point.x, point.y);
        Frame();
        ASSERT_TRUE(block().Mg63_Figures[p].Placed) << "placement " << p;
        if (!last) Frames(TURN_UPDATES);
    }
};

TEST_F(Triangle_Tiling_Play_Test, EveryPictureIsCutFromArt)
{
    Open_Tiling();
    const Cls_Triangle_Tiling& b = block();
    HGE* hge = game().hge;
    for (const hgeSprite* sprite : {b.Mg63_Background.get(), b.Mg63_Board_Picture.get(), b.Mg63_Finished_Picture.get(),
                                    b.Mg63_Reward_Area.get(), b.Mg63_Reward.get(), b.Mg63_Reward_Hover.get()})
        Expect_Sprite_Art(hge, *sprite, "mini-game 63");
    for (int kind = 0; kind < MG63_KIND_COUNT; ++kind) {
        Expect_Sprite_Art(hge, *b.Mg63_Substratum[kind].Picture, "tray piece");
        Expect_Sprite_Art(hge, *b.Mg63_Carried_Pictures[kind], "carried piece");
        const Cls_Mg63_Figure& first = b.Mg63_Figures[b.Mg63_Kinds[kind].First];
        for (int j = 0; j < b.Mg63_Kinds[kind].Picture_Count; ++j)
            Expect_Sprite_Art(hge, *first.Pictures[j], "variant");
    }
}

// The exact cover played by clicks, with turns, covers the 46 triangles; the hexagon's slot never comes
// back, the rhombus slot stays away after the eighth. The puzzle is finished the update after the last
// put-down and solved the one after; the finished picture then replaces the board.
TEST_F(Triangle_Tiling_Play_Test, TheExactCoverPlayedByClicksFinishesThePuzzle)
{
    Open_Tiling();
    const std::vector<int> cover = Exact_Cover();
    int rhombi = 0;
    for (size_t n = 0; n < cover.size(); ++n) {
        const int p = cover[n];
        Play_Placement(p, n + 1 == cover.size());
        if (HasFatalFailure()) return;
        EXPECT_FALSE(block().Mg63_Substratum[MG63_HEXAGON].Available);
        if (block().Mg63_Figures[p].Kind == MG63_RHOMBUS) {
            EXPECT_EQ(block().Mg63_Substratum[MG63_RHOMBUS].Available, ++rhombi < 8);
        }
    }
    EXPECT_EQ(Plays("5_3_mozaika"), 2 * int(cover.size())) << "each take and each put-down";
    ASSERT_EQ(block().Mg63_Filled, MG63_TRIANGLE_COUNT);
    EXPECT_FALSE(block().Mg63_Finished);
    Frame();
    EXPECT_TRUE(block().Mg63_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(Quads_From(ATLAS, {70, 0, 800, 600}).size(), 1u) << "the finished picture";
    EXPECT_TRUE(Quads_From(ATLAS, {270, 600, 600, 600}).empty());
    EXPECT_EQ(Quads_From(ATLAS, {870, 760, 190, 380}).size(), 1u) << "the reward";
}

// A carried piece over a placement it fits shows the triangles it would cover in white; the carried
// picture itself never shows fully opaque.
TEST_F(Triangle_Tiling_Play_Test, TheFittingPlacementShowsWhiteUnderTheCarriedPiece)
{
    Open_Tiling();
    Frames(40);
    Take(MG63_HEXAGON);
    const hgeVector centre = block().Mg63_Triangles[20].Centre;
    Point(centre.x, centre.y);
    Frame();
    const std::vector<hgeQuad> white = On_Board(Variant_Source(SINGLE, 0));
    ASSERT_EQ(white.size(), 6u) << "triangles 19, 20, 21, 24, 25 and 26";
    for (const hgeQuad& quad : white) EXPECT_EQ(quad.v[0].col, 0xFFFFFFFFu);
    const std::vector<hgeQuad> carried = Quads_From(ATLAS, {180, 680, 90, 80});
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].v[0].col, 0xCF000000u);

    Point(AWAY_X, AWAY_Y);
    Frame();
    EXPECT_TRUE(On_Board(Variant_Source(SINGLE, 0)).empty());
}

// The skip while a piece is carried drops it (its slot stays hidden) and fills every free triangle
// with the single triangle of its zone's variant; the next update finishes the puzzle.
TEST_F(Triangle_Tiling_Play_Test, TheSkipWhileCarryingFillsTheFreeTrianglesWithSingles)
{
    Open_Tiling();
    Play_Placement(0);
    Take(MG63_RHOMBUS);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_FALSE(block().Mg63_Carrying);
    EXPECT_FALSE(block().Mg63_Substratum[MG63_RHOMBUS].Available);
    EXPECT_EQ(block().Mg63_Filled, MG63_TRIANGLE_COUNT);
    EXPECT_FALSE(block().Mg63_Finished);
    int per_zone[3] = {};
    for (int t = 0; t < MG63_TRIANGLE_COUNT; ++t) {
        const bool under_hexagon = (t >= 19 && t <= 21) || (t >= 24 && t <= 26);
        EXPECT_EQ(block().Mg63_Figures[MG63_SHAPED_FIGURE_COUNT + t].Placed, !under_hexagon) << t;
        if (!under_hexagon) ++per_zone[Mg63_Triangle_Zones[t]];
    }
    for (int zone = 0; zone < 3; ++zone)
        EXPECT_EQ(int(On_Board(Variant_Source(SINGLE, zone)).size()), per_zone[zone]) << "zone " << zone;
    EXPECT_TRUE(Quads_From(ATLAS, {220, 880, 50, 70}).empty()) << "no carried rhombus";
    Frame();
    EXPECT_TRUE(block().Mg63_Finished);
}

} // namespace
