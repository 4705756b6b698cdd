// The slingshot and chandelier played in the great hall of chapter 3: shots aimed with a lead at the
// swinging candles, the fall, the reward, the aiming cross in place of the cursor, and the hall's own
// chandelier that hangs until it falls here.
#include <cmath>

#include "locations/location_visuals.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int CHAPTER = 2, GREAT_HALL = 1;
const int ATLAS = 25;
const Box CROSS = {275, 250, 44, 44};
const Box CURSOR_FRAME = {0, 0, 64, 64};
const Box HALL_CHANDELIER = {0, 190, 150, 140}, HALL_CANDLES = {150, 190, 110, 130};
const float REWARD_X = 505, REWARD_Y = 619;
const float SKIP_X = 512, SKIP_Y = 686;
const float CLOSE_X = 892, CLOSE_Y = 102;
const Motion_Frame FRAME = {0.01f, 100, false};

class Chandelier_Play_Test : public Sub_Scene_Test
{
protected:
    Cls_Chandelier& Block() const { return game().sub_scenes->chandelier; }

    // The updates from the shot's frame until the stone lands at the target, the landing's included.
    int Flight_Updates(float start_x, float target_x, float target_y) const
    {
        Cls_Chandelier stone;
        Mg14_Preset(stone, start_x);
        if (!Mg14_Shoot(stone, target_x, target_y)) return 0;
        for (int updates = 1; updates < 1000; updates++)
            if (Mg14_Stone_Step(stone, FRAME).Landed) return updates;
        return 0;
    }

    // Where candle i stands after the chandelier has swung so many more frames.
    void Candle_Ahead(int i, int swings, float& x, float& y) const
    {
        Cls_Chandelier swing;
        swing.Mg14_Swing_Angle = Block().Mg14_Swing_Angle;
        swing.Mg14_Swing_Speed = Block().Mg14_Swing_Speed;
        swing.Mg14_Swing_Direction = Block().Mg14_Swing_Direction;
        for (int n = 0; n < swings; n++) Mg14_Swing_Step(swing, FRAME.delta_time);
        const Cls_Candle& candle = Block().Mg14_Candles[i];
        Mg14_Candle_Point(candle.Base_X, candle.Base_Y, candle.Vertical_Factor, MG14_HANGING_Y, swing.Mg14_Swing_Angle,
                          x, y);
    }

    // Aims at candle i with the lead its swing needs and shoots once the last stone has landed; true
    // when the shot's sound played.
    bool Shoot_At_Candle(int i)
    {
        EXPECT_GE(Frames_Until([&] { return !Block().Mg14_Stone_Flying; }), 0);
        float x = Block().Mg14_Candles[i].X, y = Block().Mg14_Candles[i].Y;
        Point(x, y);
        Frame(); // the slingshot comes under the mouse
        for (int pass = 0; pass < 3; pass++) {
            // The shot's frame swings once before the shot, each flight update once before the stone steps.
            Candle_Ahead(i, 1 + Flight_Updates(Block().Mg14_Slingshot_X, x, y), x, y);
        }
        const int shots = Plays("3_2_rogatka");
        Click(x, y);
        Frame();
        return Plays("3_2_rogatka") == shots + 1;
    }

    bool Piece_Earned(int record) const { return game().quest_collections.first_pieces[record].obtained; }

    // The hall's chandelier and its candles in the location view: the candles first, then the chandelier.
    bool Hall_Chandelier_Drawn()
    {
        const int atlas = LOCATION_ATLAS_ENTRIES[GREAT_HALL];
        const std::vector<hgeQuad> chandelier = Quads_From(atlas, HALL_CHANDELIER);
        const std::vector<hgeQuad> candles = Quads_From(atlas, HALL_CANDLES);
        EXPECT_EQ(chandelier.size(), candles.size());
        return !chandelier.empty() && !candles.empty();
    }
};

TEST_F(Chandelier_Play_Test, TheGreatHallsFirstHotspotOpensTheMiniGame)
{
    const Sub_Scene_Opening opening = Sub_Scene_Opening_At(CHAPTER, GREAT_HALL, 0);
    EXPECT_EQ(opening.kind, OPENS_MINI_GAME);
    EXPECT_EQ(opening.number, 14);
}

// Six shots put the candles out one by one; the chandelier falls, sound 66 plays once when it lands,
// and the reward gives the first collection's second piece, completes task line 2 and marks the
// hotspot. The hall's own chandelier is no longer drawn.
TEST_F(Chandelier_Play_Test, SixAimedShotsBringTheChandelierDownAndTheRewardIsTakenOnce)
{
    Start(CHAPTER, GREAT_HALL);
    Frame();
    EXPECT_TRUE(Hall_Chandelier_Drawn());
    ASSERT_TRUE(Open(14));
    Frame();
    Cls_Chandelier& block = Block();
    for (int i = 0; i < MG14_CANDLE_COUNT; i++) {
        SCOPED_TRACE("candle " + std::to_string(i));
        ASSERT_TRUE(Shoot_At_Candle(i));
        ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
        EXPECT_FALSE(block.Mg14_Candles[i].Lit);
        EXPECT_EQ(Plays("3_2_svechi"), i + 1);
        for (int j = i + 1; j < MG14_CANDLE_COUNT; j++) EXPECT_TRUE(block.Mg14_Candles[j].Lit);
    }
    Frame();
    EXPECT_TRUE(block.Mg14_All_Out);
    EXPECT_FALSE(block.Mg14_Aiming);
    EXPECT_FALSE(frame().solved);
    // It falls at 200 px/s: 89 px in about 45 frames.
    const int fall = Frames_Until([&] { return frame().solved; });
    EXPECT_NEAR(fall, 44, 2);
    EXPECT_EQ(block.Mg14_Suspension_Y, MG14_FALLEN_Y);
    Frames(50);
    EXPECT_EQ(Plays("3_2_padenie"), 1);

    // Neither the close button nor a shot works any more.
    Click(CLOSE_X, CLOSE_Y);
    Frame();
    EXPECT_TRUE(frame().open);
    Click(500, 300);
    Frame();
    EXPECT_EQ(Plays("3_2_rogatka"), MG14_CANDLE_COUNT);

    ASSERT_GT(Frames_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }), 0);
    EXPECT_FALSE(Piece_Earned(1));
    const int sweeps = Plays("task_recived"); // the chapter line's own reveal
    Click(REWARD_X + 39, REWARD_Y - 40);      // the box (465, 579, 545, 659)
    Frame();
    EXPECT_TRUE(Piece_Earned(1));
    EXPECT_FALSE(frame().open);
    EXPECT_TRUE(game().task_panel.lines[2].done);
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
    const Cls_Hotspot& hotspot = game().locations[GREAT_HALL].hotspots[0];
    EXPECT_TRUE(hotspot.solved);
    EXPECT_FALSE(hotspot.available);
    EXPECT_TRUE(hotspot.opened);
    ASSERT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 60), 0);
    Frame();
    EXPECT_FALSE(Hall_Chandelier_Drawn());
    EXPECT_EQ(Plays("task_recived"), sweeps + 1);
}

TEST_F(Chandelier_Play_Test, OneStoneFliesAtATimeAndAMissRelightsTheLowestDarkCandle)
{
    Start(CHAPTER, GREAT_HALL);
    ASSERT_TRUE(Open(14));
    Frame();
    Cls_Chandelier& block = Block();
    ASSERT_TRUE(Shoot_At_Candle(2));
    Click(300, 200);
    Frame();
    EXPECT_EQ(Plays("3_2_rogatka"), 1) << "a second stone while the first flies";
    ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
    EXPECT_FALSE(block.Mg14_Candles[2].Lit);

    // A miss: nothing at the clicked point, so candle 2 burns again, its flame fired anew.
    Point(300, 500);
    Frame();
    Click(300, 500);
    Frame();
    ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
    EXPECT_TRUE(block.Mg14_Candles[2].Lit);
    EXPECT_NE(block.Mg14_Candles[2].Flame->GetAge(), -2.0f) << "its flame still stopped";
    EXPECT_EQ(Plays("3_2_svechi"), 1);
}

// What the help page tells the player: a stone takes about a second to reach any candle and hits what is at the
// clicked point when it lands. Through the middle of the swing a lower candle leaves its square in that time, so
// that a stone shot straight at it misses and one aimed ahead of it puts it out; shot straight at it as the swing
// nears its end, the stone lands as it swings back and puts it out too.
TEST_F(Chandelier_Play_Test, AStoneTakesAboutASecondAndHitsWhereTheCandleIsWhenItLands)
{
    Start(CHAPTER, GREAT_HALL);
    ASSERT_TRUE(Open(14));
    Frame();
    Cls_Chandelier& block = Block();
    for (const Cls_Candle& candle : block.Mg14_Candles) {
        const int updates = Flight_Updates(candle.X, candle.X, candle.Y);
        EXPECT_GE(updates, 80);
        EXPECT_LE(updates, 140);
    }
    const int low = 2;
    const Cls_Candle& candle = block.Mg14_Candles[low];
    const auto shoot_straight = [&] {
        Point(candle.X, candle.Y);
        Frame();
        Click(candle.X, candle.Y);
        Frame();
        ASSERT_TRUE(block.Mg14_Stone_Flying);
        ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
    };
    ASSERT_LT(std::fabs(block.Mg14_Swing_Angle), 0.02f) << "the swing's middle";
    shoot_straight();
    EXPECT_TRUE(candle.Lit) << "shot straight through the swing's middle";
    ASSERT_TRUE(Shoot_At_Candle(low));
    ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
    EXPECT_FALSE(candle.Lit) << "aimed ahead";

    // A miss lights it again; then the swing nears an end.
    Click(300, 500);
    Frame();
    ASSERT_GT(Frames_Until([&] { return !block.Mg14_Stone_Flying; }), 0);
    ASSERT_TRUE(candle.Lit);
    ASSERT_GT(Frames_Until([&] { return std::fabs(block.Mg14_Swing_Angle) > 0.055f; }), 0);
    shoot_straight();
    EXPECT_FALSE(candle.Lit) << "shot straight as the swing nears its end";
}

// The skip puts the candles out silently and the chandelier starts to fall in the same frame.
TEST_F(Chandelier_Play_Test, TheSkipIsSilentAndTheFallStartsInItsFrame)
{
    Start(CHAPTER, GREAT_HALL);
    ASSERT_TRUE(Open(14));
    Frame();
    Cls_Chandelier& block = Block();
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(SKIP_X, SKIP_Y);
    Frame();
    EXPECT_TRUE(block.Mg14_Skip);
    EXPECT_TRUE(block.Mg14_All_Out);
    EXPECT_GT(block.Mg14_Suspension_Y, MG14_HANGING_Y);
    for (const Cls_Candle& candle : block.Mg14_Candles) {
        EXPECT_FALSE(candle.Lit);
        EXPECT_EQ(candle.Flame->GetAge(), -2.0f);
    }
    EXPECT_EQ(Plays("3_2_svechi"), 0);
    EXPECT_EQ(Plays("3_2_rogatka"), 0);
    EXPECT_EQ(frame().skip_button_rect.x2, 0);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    Frames(20);
    EXPECT_EQ(Plays("3_2_padenie"), 1);
}

// While the slingshot aims, its cross is drawn at the mouse and the game's cursor is not; outside the
// aiming area the cursor is back.
TEST_F(Chandelier_Play_Test, TheAimingCrossTakesTheCursorsPlaceOnlyWhileAiming)
{
    Start(CHAPTER, GREAT_HALL);
    game().hge->System_SetState(HGE_HIDEMOUSE, true); // the game draws its own cursor
    ASSERT_TRUE(Open(14));
    Point(400, 300);
    Frames(2);
    ASSERT_TRUE(Block().Mg14_Aiming);
    const std::vector<hgeQuad> cross = Quads_From(ATLAS, CROSS);
    ASSERT_EQ(cross.size(), 1u);
    EXPECT_FLOAT_EQ(Quad_Centre_X(cross[0]), 400);
    EXPECT_FLOAT_EQ(Quad_Centre_Y(cross[0]), 300);
    EXPECT_TRUE(Quads_From(TEXTURE_CURSORS, CURSOR_FRAME).empty());

    Point(900, 300);
    Frame();
    EXPECT_FALSE(Block().Mg14_Aiming);
    EXPECT_TRUE(Quads_From(ATLAS, CROSS).empty());
    EXPECT_EQ(Quads_From(TEXTURE_CURSORS, CURSOR_FRAME).size(), 1u);
}

// The hall draws its candles and then its swinging chandelier while the chandelier hangs and the
// piece it hides is not in the collection.
TEST_F(Chandelier_Play_Test, TheHallsChandelierHangsUntilItFallsOrItsPieceIsCollected)
{
    Start(CHAPTER, GREAT_HALL);
    Frame();
    ASSERT_TRUE(Hall_Chandelier_Drawn());
    const int atlas = LOCATION_ATLAS_ENTRIES[GREAT_HALL];
    const HTEXTURE texture = game().textures[atlas];
    int candles_at = -1, chandelier_at = -1;
    const std::vector<Drawn>& drawn = Drawn_Last();
    for (size_t k = 0; k < drawn.size(); k++) {
        if (drawn[k].kind != Drawn::QUAD || drawn[k].quad.tex != texture) continue;
        const std::vector<Drawn> one = {drawn[k]};
        if (!Quads_From(atlas, HALL_CANDLES, one).empty()) candles_at = int(k);
        if (!Quads_From(atlas, HALL_CHANDELIER, one).empty()) chandelier_at = int(k);
    }
    EXPECT_LT(candles_at, chandelier_at);

    game().sub_scenes->chandelier.Mg14_Suspension_Y = MG14_HANGING_Y + 1;
    Frame();
    EXPECT_FALSE(Hall_Chandelier_Drawn());
    game().sub_scenes->chandelier.Mg14_Suspension_Y = MG14_HANGING_Y;
    game().quest_collections.first_pieces[1].placed = true;
    Frame();
    EXPECT_FALSE(Hall_Chandelier_Drawn());
}

} // namespace
