// Sub-scene 69 played in a running game: chapter 6's cellar, its second hotspot. Stones are lifted,
// turned and mirrored in the side zones and set down until the places over the reward are free; what
// is drawn of each stone covers the places it holds.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER_6 = 5, CELLAR = 1;
const int ATLAS = 39;
const float SKIP_X = 512, SKIP_Y = 686;
const float TURN_X = 100, MIRROR_X = 800, ZONE_Y = 400;
const Box REWARD = {0, 360, 180, 80};

class Board_Stones_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Board_Stones& block() const { return game().sub_scenes->board_stones; }

    void Open_Stones()
    {
        Start(CHAPTER_6, CELLAR);
        ASSERT_TRUE(Open(69));
        Frame();
    }

    void Click_Frame(float x, float y)
    {
        Click(x, y);
        Frame();
    }

    void Click_Place(int place)
    {
        const hgeVector& corner = block().Mg69_Places[place].Top_Left;
        Click_Frame(corner.x + 45, corner.y + 45);
    }

    // The board places under the squares of the stone's picture as the last frame drew it: each
    // square of its mask at angle 0 is carried from the atlas to the screen by the drawn quad.
    std::vector<int> Drawn_Places(int stone) const
    {
        const Cls_Mg69_Stone_Param& param = Stone_Params[stone];
        const std::vector<hgeQuad> quads = Quads_From(ATLAS, {param.Cell_X, param.Cell_Y, param.Cell_W, param.Cell_H});
        if (quads.size() != 1) return {};
        const hgeQuad& q = quads.front();
        const HTEXTURE texture = game().textures[ATLAS];
        const float width = float(game().hge->Texture_GetWidth(texture));
        const float height = float(game().hge->Texture_GetHeight(texture));
        // The texture point (u, v) = t0 + a (t1 - t0) + b (t3 - t0) lies on the screen at p0 + a (p1 - p0)
        // + b (p3 - p0).
        const float ux = (q.v[1].tx - q.v[0].tx) * width, uy = (q.v[1].ty - q.v[0].ty) * height;
        const float vx = (q.v[3].tx - q.v[0].tx) * width, vy = (q.v[3].ty - q.v[0].ty) * height;
        const float determinant = ux * vy - uy * vx;
        std::vector<int> places;
        for (int r = 0; r < MG69_MATRIX_SIDE; ++r)
            for (int c = 0; c < MG69_MATRIX_SIDE; ++c) {
                if (!param.Mask[r][c]) continue;
                const float dx = float(param.Cell_X) + 90 * float(c) + 45 - q.v[0].tx * width;
                const float dy = float(param.Cell_Y) + 90 * float(r) + 45 - q.v[0].ty * height;
                const float a = (dx * vy - dy * vx) / determinant, b = (ux * dy - uy * dx) / determinant;
                const float x = q.v[0].x + a * (q.v[1].x - q.v[0].x) + b * (q.v[3].x - q.v[0].x);
                const float y = q.v[0].y + a * (q.v[1].y - q.v[0].y) + b * (q.v[3].y - q.v[0].y);
                const int column = int(std::floor((x - MG69_BOARD_X) / MG69_PLACE_SIZE));
                const int row = int(std::floor((y - MG69_BOARD_Y) / MG69_PLACE_SIZE));
                places.push_back(row * MG69_BOARD_SIDE + column);
            }
        std::sort(places.begin(), places.end());
        return places;
    }

    std::vector<int> Held_Places(int stone) const
    {
        const Cls_Mg69_Stone& s = block().Mg69_Stones[stone];
        std::vector<int> places(s.Places, s.Places + s.Place_Count);
        std::sort(places.begin(), places.end());
        return places;
    }

    // The index of the first quad of the last frame cut from the rectangle, or -1.
    int Drawn_Index(const Box& source) const
    {
        const std::vector<Drawn>& drawn = Drawn_Last();
        for (size_t i = 0; i < drawn.size(); ++i)
            if (!Quads_From(ATLAS, source, {drawn[i]}).empty()) return int(i);
        return -1;
    }
};

// The fewest moves, found on the board as it starts, played by clicks: the stone lifted, the turn and
// mirror zones clicked (sound 42 each, the next click only once the animation is over) and the stone
// set down (sound 123). The update after the last drop finishes the puzzle, the next is solved; every
// stone is drawn over the places it holds, and the reward above the stones.
TEST_F(Board_Stones_Play_Test, TheFewestMovesByClicksFreeTheReward)
{
    Open_Stones();
    std::vector<Cls_Mg69_Move> moves;
    ASSERT_TRUE(Mg69_Find_Solution(Mg69_Board_Of(block()), moves));
    ASSERT_EQ(moves.size(), 4u);
    int zone_clicks = 0;
    for (const Cls_Mg69_Move& move : moves) {
        SCOPED_TRACE("stone " + std::to_string(move.Stone));
        Click_Place(block().Mg69_Stones[move.Stone].Places[0]);
        ASSERT_TRUE(block().Mg69_Holding);
        ASSERT_EQ(block().Mg69_Held_Stone, move.Stone);
        for (int t = 0; t < move.Turns; ++t) {
            Click_Frame(TURN_X, ZONE_Y);
            ASSERT_EQ(Frames_Until([&] { return !block().Mg69_Turning; }, 100), 27);
        }
        if (move.Mirror) {
            Click_Frame(MIRROR_X, ZONE_Y);
            ASSERT_GT(Frames_Until([&] { return !block().Mg69_Mirroring; }, 100), 0);
        }
        zone_clicks += move.Turns + (move.Mirror ? 1 : 0);
        Click_Frame(move.X, move.Y);
        ASSERT_FALSE(block().Mg69_Holding);
        EXPECT_EQ(Drawn_Places(move.Stone), Held_Places(move.Stone));
    }
    EXPECT_EQ(Plays("2_2_skrejet"), zone_clicks);
    EXPECT_EQ(Plays("5_3_mozaika"), 4);
    EXPECT_FALSE(block().Mg69_Finished);
    Frame();
    ASSERT_TRUE(block().Mg69_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
    for (int stone = 0; stone < MG69_STONE_COUNT; ++stone) {
        EXPECT_EQ(Drawn_Places(stone), Held_Places(stone)) << "stone " << stone;
        const Cls_Mg69_Stone_Param& param = Stone_Params[stone];
        EXPECT_GT(Drawn_Index(REWARD), Drawn_Index({param.Cell_X, param.Cell_Y, param.Cell_W, param.Cell_H}));
    }
}

// The skip taken while a held stone turns ends the hold and the turn and lays the stones out at once,
// turned and mirrored over the places of the solution; finished the next update, solved the one after.
TEST_F(Board_Stones_Play_Test, TheSkipDuringATurnLaysTheSolutionOut)
{
    Open_Stones();
    Click_Place(0);
    Click_Frame(TURN_X, ZONE_Y);
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    ASSERT_TRUE(block().Mg69_Turning);
    Click_Frame(SKIP_X, SKIP_Y);
    EXPECT_FALSE(block().Mg69_Holding || block().Mg69_Turning || block().Mg69_Mirroring);
    EXPECT_FALSE(block().Mg69_Finished);
    const std::vector<int> laid_out[MG69_STONE_COUNT] = {{0, 4, 8, 9, 12}, {1, 2, 3, 5}, {6, 7, 10, 11, 15}};
    for (int stone = 0; stone < MG69_STONE_COUNT; ++stone)
        EXPECT_EQ(Drawn_Places(stone), laid_out[stone]) << "stone " << stone;
    Frame();
    EXPECT_TRUE(block().Mg69_Finished);
    EXPECT_FALSE(frame().solved);
    Frame();
    EXPECT_TRUE(frame().solved);
    EXPECT_EQ(Plays("5_3_mozaika"), 0);
}

} // namespace
