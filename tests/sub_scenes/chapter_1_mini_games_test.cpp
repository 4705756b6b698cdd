// Chapter 1's six mini-games played in a running game on the sample data set: each opened from its
// hotspot, played to the win by clicks at its pieces, or skipped, then its reward taken, with the
// quest piece, task line, sound and hotspot marks that the reward gives.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/sub_scenes/sprite_art.h"
#include "tests/sub_scenes/sub_scene_seam.h"

namespace {

const int HALL = 0, GARDEN = 1, CELLAR = 2, ATTIC = 3;
const float SKIP_X = 512, SKIP_Y = 686;   // the middle of the skip button
const float CLOSE_X = 892, CLOSE_Y = 102; // the frame's close button
const float AWAY_X = 60, AWAY_Y = 740;    // a point where no mini-game has anything
const uint32_t OPAQUE = 0xFF000000;
const Box SKIP_BAR = {0, 0, 218, 45}; // in the frame's picture
const int NO_TASK_LINE = -1;

// What taking a mini-game's reward gives.
struct Reward_Effects
{
    int record;    // the quest-collection piece record earned
    int task_line; // the task line struck through, or none
    int hotspot;   // of the current location, marked solved, unavailable and done
};

struct Quest_Snapshot
{
    bool earned[2 * QUEST_PIECE_SLOTS];
    bool lines_done[TASK_LINE_COUNT];
};

class Chapter_1_Mini_Games_Test : public Sub_Scene_Test
{
protected:
    // The location's hotspot; a sample location with fewer hotspots gets plain records up to it.
    Cls_Hotspot& Hotspot(int location, int index)
    {
        Cls_Location& place = game().locations[location];
        if (place.hotspot_count <= index) {
            auto grown = std::make_unique<Cls_Hotspot[]>(size_t(index) + 1);
            for (int h = 0; h < place.hotspot_count; ++h) grown[h] = std::move(place.hotspots[h]);
            place.hotspots = std::move(grown);
            place.hotspot_count = index + 1;
        }
        return place.hotspots[index];
    }

    // Chapter 1 in the location, the mini-game's hotspot available, and the mini-game opened by a click
    // on that hotspot (through the opening the click makes where the hotspot click is not there to do
    // it), its frame faded in and its help page closed.
    void Open_From_Hotspot(int location, int hotspot, int number)
    {
        Start(0, location);
        ASSERT_EQ(Sub_Scene_Opening_At(0, location, hotspot).number, number);
        Cls_Hotspot& spot = Hotspot(location, hotspot);
        spot.available = true;
        if (spot.zone.x2 > spot.zone.x1) {
            Click((spot.zone.x1 + spot.zone.x2) / 2, (spot.zone.y1 + spot.zone.y2) / 2);
            Frame();
        }
        if (game().sub_scene != number) {
            ASSERT_TRUE(Open(number));
        }
        before = Snapshot();
        Point(AWAY_X, AWAY_Y);
        ASSERT_GT(Frames_Until([&] { return frame().alpha == OPAQUE; }), 0);
        Click(AWAY_X, AWAY_Y);
        Frame();
        ASSERT_FALSE(frame().help_page);
    }

    Quest_Snapshot Snapshot() const
    {
        Quest_Snapshot snapshot;
        for (int r = 0; r < QUEST_PIECE_SLOTS; ++r) {
            snapshot.earned[r] = game().quest_collections.first_pieces[r].obtained;
            snapshot.earned[QUEST_PIECE_SLOTS + r] = game().quest_collections.second_pieces[r].obtained;
        }
        for (int l = 0; l < TASK_LINE_COUNT; ++l) snapshot.lines_done[l] = game().task_panel.lines[l].done;
        return snapshot;
    }

    // The skip charge full; a click on the skip button.
    void Skip()
    {
        frame().skip_charge = SKIP_SEGMENT_COUNT;
        Point(SKIP_X, SKIP_Y);
        Frame();
        ASSERT_TRUE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
        Click(SKIP_X, SKIP_Y);
        Frame();
        Point(AWAY_X, AWAY_Y);
    }

    // A click on the close button is refused: the frame stays open.
    void Expect_Close_Refused()
    {
        Click(CLOSE_X, CLOSE_Y);
        Frame();
        EXPECT_TRUE(frame().open) << "closed after the win";
        Point(AWAY_X, AWAY_Y);
    }

    // The game's updates alone until done() holds after one; the updates run, or -1.
    int Updates_Until(const std::function<bool()>& done, int limit = 2000)
    {
        for (int n = 1; n <= limit; ++n) {
            Updates(1);
            if (done()) return n;
        }
        return -1;
    }

    // In the result state: no skip bar is drawn, the celebration runs out, and a click on the reward
    // takes it with the input; the frame fades out to the location view. The effects are those given.
    void Take_Reward(hgeVector reward, const Reward_Effects& effects)
    {
        ASSERT_TRUE(frame().solved);
        EXPECT_EQ(game().Sub_Scene_Reward_Point(game().sub_scene).x, reward.x);
        EXPECT_EQ(game().Sub_Scene_Reward_Point(game().sub_scene).y, reward.y);
        Frame();
        EXPECT_TRUE(Quads_From(TEXTURE_MINI_GAME, SKIP_BAR).empty()) << "the skip bar in the result state";
        ASSERT_GT(Updates_Until([&] { return game_globals.celebration_done && celebration().timer <= 0; }), 0);
        const int task_sounds = Plays("task_recived");
        Click(reward.x, reward.y);
        EXPECT_TRUE(Sub_Scene_Step()) << "the reward click is taken";
        EXPECT_FALSE(frame().open);
        EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, 40), 0);

        const Quest_Snapshot after = Snapshot();
        for (int r = 0; r < 2 * QUEST_PIECE_SLOTS; ++r)
            EXPECT_EQ(after.earned[r], before.earned[r] || r == effects.record) << "record " << r;
        for (int l = 0; l < TASK_LINE_COUNT; ++l)
            EXPECT_EQ(after.lines_done[l], before.lines_done[l] || l == effects.task_line) << "task line " << l;
        EXPECT_EQ(Plays("task_recived") - task_sounds, effects.task_line == NO_TASK_LINE ? 0 : 1);
        const Cls_Hotspot& spot = game().locations[game().location_index].hotspots[effects.hotspot];
        EXPECT_TRUE(spot.solved);
        EXPECT_FALSE(spot.available);
        EXPECT_TRUE(spot.opened);
    }

    Quest_Snapshot before = {};
};

// Closing is refused from the win on; the reward step and the openings of later chapters centre on
// the reward point.
TEST_F(Chapter_1_Mini_Games_Test, EachWonFlagBlocksTheCloseButtonAndEachRewardPointIsTheMiniGames)
{
    Cls_Game& g = Start(0, HALL);
    struct Row
    {
        int number;
        bool& won;
        hgeVector reward;
    };
    const Row rows[] = {
        {1, g.sub_scenes->stepping_pieces.Mg1_Won, {497, 490}}, {2, g.sub_scenes->token_swap.Mg2_Won, {589, 436}},
        {5, g.sub_scenes->flasks.Mg5_Won, {813, 475}},          {50, g.sub_scenes->fireplace.Mg50_Won, {528, 298}},
        {51, g.sub_scenes->patches.Mg51_Won, {506, 397}},       {52, g.sub_scenes->linked_knobs.Mg52_Won, {513, 172}},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(g.Close_Permitted(row.number)) << row.number;
        row.won = true;
        EXPECT_FALSE(g.Close_Permitted(row.number)) << row.number;
        EXPECT_EQ(g.Sub_Scene_Reward_Point(row.number).x, row.reward.x) << row.number;
        EXPECT_EQ(g.Sub_Scene_Reward_Point(row.number).y, row.reward.y) << row.number;
    }
}

// The sample art shows something at every rectangle the six mini-games cut from their pictures.
TEST_F(Chapter_1_Mini_Games_Test, TheSampleArtCoversEveryCutOfTheSixMiniGames)
{
    Cls_Game& g = Start(0, HALL);
    std::vector<const hgeSprite*> cuts;
    const auto add = [&](const auto& sprite) { cuts.push_back(sprite.get()); };
    const Cls_Stepping_Pieces& mg1 = g.sub_scenes->stepping_pieces;
    for (const auto* sprite : {&mg1.Mg1_Unsolved_Background, &mg1.Mg1_Solved_Background, &mg1.Mg1_Cell_Marker,
                               &mg1.Mg1_Blocked_Marker, &mg1.Mg1_Reward, &mg1.Mg1_Reward_Hover})
        add(*sprite);
    for (const Cls_Mg1_Piece& piece : mg1.Mg1_Pieces) add(piece.Sprite);
    add(mg1.Mg1_Targets[0].Plain_Sprite);
    add(mg1.Mg1_Targets[0].Covered_Sprite);
    const Cls_Token_Swap& mg2 = g.sub_scenes->token_swap;
    for (const auto* sprite :
         {&mg2.Mg2_Background, &mg2.Mg2_Reward, &mg2.Mg2_Reward_Hover, &mg2.Mg2_Upper_Panel, &mg2.Mg2_Lower_Panel})
        add(*sprite);
    for (const Cls_Mg2_Token& token : mg2.Mg2_Tokens) add(token.Sprite);
    std::vector<hgeAnimation> marker_frames(6, *mg2.Mg2_Zone_Marker);
    for (int n = 0; n < 6; ++n) {
        marker_frames[size_t(n)].SetFrame(n);
        cuts.push_back(&marker_frames[size_t(n)]);
    }
    const Cls_Flasks& mg5 = g.sub_scenes->flasks;
    for (const auto* sprite : {&mg5.Mg5_Background, &mg5.Mg5_Front, &mg5.Mg5_Drain_Icon, &mg5.Mg5_Reward,
                               &mg5.Mg5_Reward_Hover, &mg5.Mg5_Fire_Sprite, &mg5.Mg5_Win_Sparkle_Sprite})
        add(*sprite);
    for (const Cls_Mg5_Source& source : mg5.Mg5_Sources) {
        for (const auto& sprite : source.Sprites) add(sprite);
        add(source.Trail_Sprite);
    }
    for (const Cls_Mg5_Flask& flask : mg5.Mg5_Flasks) {
        add(flask.Hover_Image);
        add(flask.Particle_Sprite);
    }
    const Cls_Fireplace& mg50 = g.sub_scenes->fireplace;
    for (const auto* sprite :
         {&mg50.Mg50_Background, &mg50.Mg50_Sparkle_Sprite, &mg50.Mg50_Reward, &mg50.Mg50_Reward_Hover})
        add(*sprite);
    for (const Cls_Mg50_Branch& branch : mg50.Mg50_Branches) {
        add(branch.Sprite);
        add(branch.Stack_Picture);
        add(branch.Trail_Sprite);
    }
    const Cls_Patches& mg51 = g.sub_scenes->patches;
    for (const auto* sprite : {&mg51.Mg51_Background, &mg51.Mg51_Reward, &mg51.Mg51_Reward_Hover}) add(*sprite);
    for (const Cls_Mg51_Patch& patch : mg51.Mg51_Patches) {
        add(patch.Sprite);
        add(patch.Trail_Sprite);
    }
    const Cls_Linked_Knobs& mg52 = g.sub_scenes->linked_knobs;
    for (const auto* sprite :
         {&mg52.Mg52_Background, &mg52.Mg52_Cover, &mg52.Mg52_Reward, &mg52.Mg52_Reward_Hover, &mg52.Mg52_Arrow})
        add(*sprite);
    for (const Cls_Mg52_Knob& knob : mg52.Mg52_Knobs) add(knob.Sprite);

    for (size_t k = 0; k < cuts.size(); ++k) Expect_Sprite_Art(g.hge, *cuts[k], "cut " + std::to_string(k));
}

// ---- Mini-game 1

class Stepping_Pieces_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Stepping_Pieces& block() const { return game().sub_scenes->stepping_pieces; }

    // A point of the cell's click area that no piece standing in front covers (a piece under the mouse
    // takes the click).
    bool Free_Point_Of_Cell(int row, int column, float& x, float& y) const
    {
        const Cls_Mg1_Cell& cell = block().Mg1_Cells[row][column];
        for (float dy = 0; dy < 15; dy += 4)
            for (float dx = 0; dx < 21; dx += 4)
                for (float sx : {1.0f, -1.0f})
                    for (float sy : {1.0f, -1.0f}) {
                        x = cell.X + sx * dx;
                        y = cell.Y + sy * dy;
                        bool covered = false;
                        for (const Cls_Mg1_Piece& piece : block().Mg1_Pieces)
                            covered = covered || piece.Hit_Rect.TestPoint(x, y);
                        if (!covered) return true;
                    }
        return false;
    }

    // Selects the piece unless it is selected, clicks the end cell and waits for the piece to stand on it;
    // the step's first frame takes delta_time.
    void Step(int piece, int row, int column, float delta_time = 0.01f)
    {
        Cls_Mg1_Piece& moved = block().Mg1_Pieces[piece];
        if (!block().Mg1_Piece_Selected || block().Mg1_Selected_Piece != piece) {
            Click(moved.X, moved.Y);
            Frame();
            ASSERT_TRUE(moved.Selected) << "piece " << piece;
        }
        float x, y;
        ASSERT_TRUE(Free_Point_Of_Cell(row, column, x, y)) << row << "," << column;
        Click(x, y);
        Frame();
        ASSERT_TRUE(moved.Moving) << "piece " << piece << " to " << row << "," << column;
        Point(AWAY_X, AWAY_Y);
        Sub_Scene_Step(delta_time);
        ASSERT_GT(Frames_Until([&] { return !moved.Moving; }, 200), 0);
        EXPECT_EQ(moved.Row, row);
        EXPECT_EQ(moved.Column, column);
    }
};

struct Mg1_Step
{
    int piece, row, column;
};

// The twenty-three steps that bring the pieces to a layout covering every target.
const Mg1_Step mg1_script[] = {
    {1, 2, 5}, {1, 3, 4}, {1, 2, 3}, {3, 4, 6}, {3, 3, 6}, {3, 2, 6}, {3, 1, 6}, {3, 1, 5},
    {3, 0, 5}, {3, 0, 4}, {3, 0, 3}, {3, 0, 2}, {3, 1, 3}, {3, 1, 2}, {2, 4, 6}, {2, 4, 5},
    {2, 4, 4}, {2, 4, 3}, {2, 4, 2}, {2, 5, 1}, {0, 2, 6}, {4, 6, 6}, {4, 6, 5},
};

TEST_F(Stepping_Pieces_Game_Test, TwentyThreeStepsWinAndTheRewardMarksTheHallsFirstHotspot)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(HALL, 0, 1));
    frame().skip_charge = SKIP_SEGMENT_COUNT; // the skip button is offered until the win
    int steps = 0;
    for (const Mg1_Step& step : mg1_script) {
        ASSERT_FALSE(block().Mg1_Won) << "won after " << steps << " steps";
        // One step is carried past its cell by a frame of a tenth of a second: it still ends there.
        ASSERT_NO_FATAL_FAILURE(Step(step.piece, step.row, step.column, steps == 5 ? 0.1f : 0.01f));
        ++steps;
    }
    EXPECT_EQ(Plays("1_1_derder1"), 23);
    ASSERT_EQ(Frames_Until([&] { return block().Mg1_Won; }, 2), 1);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    Expect_Close_Refused();
    // The result state begins a second after the win (the click on the close button was a frame of it).
    const int frames = Frames_Until([&] { return frame().solved; });
    EXPECT_GE(frames + 1, 99);
    EXPECT_LE(frames + 1, 101);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({497, 490}, {0, NO_TASK_LINE, 0}));
}

TEST_F(Stepping_Pieces_Game_Test, TheSkipSendsEveryPieceToItsSkipCell)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(HALL, 0, 1));
    ASSERT_NO_FATAL_FAILURE(Skip());
    EXPECT_TRUE(block().Mg1_Skip);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    for (int i = 0; i < MG1_PIECE_COUNT; ++i) {
        EXPECT_EQ(block().Mg1_Pieces[i].Row, Mg1_Piece_Params[i].Skip_Row) << i;
        EXPECT_EQ(block().Mg1_Pieces[i].Column, Mg1_Piece_Params[i].Skip_Column) << i;
    }
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    ASSERT_NO_FATAL_FAILURE(Take_Reward({497, 490}, {0, NO_TASK_LINE, 0}));
}

// ---- Mini-game 2

class Token_Swap_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Token_Swap& block() const { return game().sub_scenes->token_swap; }
};

// Slots in a snake, row 0 left to right, row 1 back, row 2 left to right: neighbours one after the other.
void Snake_Slot(int k, int& column, int& row)
{
    row = k / MG2_COLUMNS;
    column = row % 2 == 0 ? k % MG2_COLUMNS : MG2_COLUMNS - 1 - k % MG2_COLUMNS;
}

TEST_F(Token_Swap_Game_Test, ZoneClicksSortTheColoursThenThePanelSlidesAndTheRewardMarksTheGardensFirstHotspot)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(GARDEN, 0, 2));
    frame().skip_charge = SKIP_SEGMENT_COUNT; // the skip button is offered until the win
    // Along the snake, the first slot of the wrong colour gets the nearest token of its colour, moved
    // one zone at a time.
    int clicks = 0;
    while (!block().Mg2_Won && clicks < 200) {
        int k = 0, column, row;
        const auto group_at = [&](int n) {
            int c, r;
            Snake_Slot(n, c, r);
            return block().Mg2_Tokens[block().Mg2_Slots[c][r].Token].Group;
        };
        for (; k < MG2_TOKEN_COUNT; ++k) {
            Snake_Slot(k, column, row);
            if (group_at(k) != Mg2_Target_Pattern[row][column]) break;
        }
        if (k == MG2_TOKEN_COUNT) {
            Frame();
            continue;
        }
        int j = k + 1;
        while (group_at(j) != Mg2_Target_Pattern[row][column]) ++j;
        int c1, r1, c2, r2;
        Snake_Slot(j - 1, c1, r1);
        Snake_Slot(j, c2, r2);
        const int zone =
            r1 == r2 ? std::min(c1, c2) * MG2_ROWS + r1 : MG2_HORIZONTAL_ZONES + c1 * (MG2_ROWS - 1) + std::min(r1, r2);
        const Cls_Mg2_Zone& z = block().Mg2_Zones[zone];
        Click(z.X + z.W / 2, z.Y + z.H / 2);
        Frame();
        ++clicks;
    }
    ASSERT_TRUE(block().Mg2_Won);
    EXPECT_EQ(Plays("2_vse_shoroh3"), clicks);
    Point(AWAY_X, AWAY_Y);
    Expect_Close_Refused();
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    // The two middle tokens of row 1 are no longer drawn.
    for (int column : {4, 5}) {
        const int token = block().Mg2_Slots[column][1].Token;
        EXPECT_TRUE(Quads_From(29, {56 * (token % 8), 160 * (token / 8), 56, 160}).empty()) << token;
    }
    // The panel slides 146 px in 146 frames from the win (the click on the close button was one).
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }) + 1, 146);
    EXPECT_EQ(block().Mg2_Upper_Panel_Y, block().Mg2_Lower_Panel_Y);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({589, 436}, {1, NO_TASK_LINE, 0}));
}

// The skip wins in its own frame; the panel then slides 146 px in 146 frames, at any frame time.
TEST_F(Token_Swap_Game_Test, TheSkipWinsAtOnceAndThePanelSlidesIn146Frames)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(GARDEN, 0, 2));
    ASSERT_NO_FATAL_FAILURE(Skip());
    EXPECT_TRUE(block().Mg2_Won);
    EXPECT_EQ(Mg2_Wrong_Slots(block()), 0);
    EXPECT_EQ(block().Mg2_Upper_Panel_Y, 390);
    int frames = 0;
    while (!frame().solved && frames < 300) {
        Sub_Scene_Step(0.02f);
        ++frames;
    }
    EXPECT_EQ(frames, 146);
    EXPECT_EQ(block().Mg2_Upper_Panel_Y, 535);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({589, 436}, {1, NO_TASK_LINE, 0}));
}

// ---- Mini-game 5

class Flasks_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Flasks& block() const { return game().sub_scenes->flasks; }

    void Flask_Centre(int f, float& x, float& y) const
    {
        const hgeRect& rect = block().Mg5_Flasks[f].Hit_Rect;
        x = (rect.x1 + rect.x2) / 2;
        y = (rect.y1 + rect.y2) / 2;
    }

    // Picks the colour source up (at home) unless it is carried, and pours it into the flask until the
    // layer is full.
    void Pour(int c, int f)
    {
        Cls_Mg5_Source& source = block().Mg5_Sources[c];
        if (!source.Carried) {
            ASSERT_GT(Frames_Until([&] { return source.Home; }, 300), 0);
            Click(source.X, source.Y);
            Frame();
            ASSERT_TRUE(source.Carried) << "source " << c;
        }
        const int layers = block().Mg5_Flasks[f].Filled_Count;
        float x, y;
        Flask_Centre(f, x, y);
        Click(x, y);
        Frame();
        ASSERT_TRUE(source.Pouring);
        ASSERT_GT(Frames_Until([&] { return source.Carried; }, 100), 0);
        EXPECT_EQ(block().Mg5_Flasks[f].Filled_Count, layers + 1);
    }

    // The recorded quad of a flask's layer: untextured, in blend mode 3, its corners the layer's.
    const hgeQuad* Layer_Quad(int f, int layer) const
    {
        const Cls_Mg5_Flask& flask = block().Mg5_Flasks[f];
        for (const Drawn& d : Drawn_Last())
            if (d.kind == Drawn::QUAD && d.quad.tex == 0 && d.quad.v[0].x == flask.Layer_Left[layer] &&
                d.quad.v[0].y == flask.Layer_Top[layer] && d.quad.v[2].y == flask.Layer_Bottom[layer])
                return &d.quad;
        return nullptr;
    }
};

TEST_F(Flasks_Game_Test, AWrongOrderBlocksTheWinUntilEmptiedAndRefilledAndTheRewardStrikesLine1)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(HALL, 1, 5));
    // Flask 3 first, in the wrong order; then the other three in theirs.
    for (int c : {0, 2, 1}) ASSERT_NO_FATAL_FAILURE(Pour(c, 3));
    for (int f = 0; f < 3; ++f)
        for (int layer = 0; layer < MG5_LAYER_COUNT; ++layer) {
            const int c = int(std::find(Mg5_Source_Colours, Mg5_Source_Colours + 3, Mg5_Target_Colours[f][layer]) -
                              Mg5_Source_Colours);
            ASSERT_NO_FATAL_FAILURE(Pour(c, f));
        }
    Frames(3);
    EXPECT_FALSE(block().Mg5_Won);

    // A full flask sends the carried source home.
    float x, y;
    Flask_Centre(0, x, y);
    Click(x, y);
    Frame();
    EXPECT_FALSE(block().Mg5_Carrying);
    ASSERT_GT(Frames_Until([&] { return block().Mg5_Sources[1].Home; }, 300), 0);
    // Nothing carried: a click on flask 3 empties it.
    Flask_Centre(3, x, y);
    Click(x, y);
    Frame();
    EXPECT_EQ(block().Mg5_Flasks[3].Filled_Count, 0);
    for (int c : {2, 0, 1}) ASSERT_NO_FATAL_FAILURE(Pour(c, 3));
    ASSERT_EQ(Frames_Until([&] { return block().Mg5_Won; }, 2), 1);
    EXPECT_EQ(Plays("1_1_nalivaem1"), 15);
    Point(AWAY_X, AWAY_Y);
    Expect_Close_Refused();
    ASSERT_TRUE(frame().solved);

    // The liquid: untextured quads in blend mode 3 in the layer's colour at alpha 0xA0.
    for (int f = 0; f < MG5_FLASK_COUNT; ++f)
        for (int layer = 0; layer < MG5_LAYER_COUNT; ++layer) {
            const hgeQuad* quad = Layer_Quad(f, layer);
            ASSERT_NE(quad, nullptr) << f << " " << layer;
            EXPECT_EQ(quad->blend, BLEND_COLORADD | BLEND_ALPHABLEND);
            for (const hgeVertex& v : quad->v) EXPECT_EQ(v.col, 0xA0000000 | Mg5_Target_Colours[f][layer]);
        }
    ASSERT_NO_FATAL_FAILURE(Take_Reward({813, 475}, {7, 1, 1}));
}

// The skip recolours what was poured and fills every flask from its level at one pixel per frame.
TEST_F(Flasks_Game_Test, TheSkipRecoloursThePouredLayersAndFillsOnePixelPerFrame)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(HALL, 1, 5));
    ASSERT_NO_FATAL_FAILURE(Pour(0, 3)); // green where purple belongs
    ASSERT_NO_FATAL_FAILURE(Skip());
    ASSERT_TRUE(block().Mg5_Skip);
    EXPECT_EQ(block().Mg5_Flasks[3].Layer_Colours[0], Mg5_Target_Colours[3][0]);
    EXPECT_EQ(block().Mg5_Flasks[3].Filled_Count, 1);
    const float level = block().Mg5_Flasks[1].Liquid_Top;
    Frame();
    EXPECT_EQ(block().Mg5_Flasks[1].Liquid_Top, level - 1);
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    for (const Cls_Mg5_Flask& flask : block().Mg5_Flasks) EXPECT_EQ(flask.Filled_Count, MG5_LAYER_COUNT);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({813, 475}, {7, 1, 1}));
}

// ---- Mini-game 50

class Fireplace_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Fireplace& block() const { return game().sub_scenes->fireplace; }

    Box Stack_Picture(int i) const { return {300 * (i % 3), 300 * (i / 3) + 300, 300, 300}; }
};

TEST_F(Fireplace_Game_Test, BranchesOutInOrderThenStackedInIndexOrderAndTheRewardStrikesLine2)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(GARDEN, 3, 50));
    frame().skip_charge = SKIP_SEGMENT_COUNT; // the skip button is offered until the win
    // The last branch to take out, clicked first, only sounds.
    const Cls_Mg50_Branch& last = block().Mg50_Branches[n_disassembly_branches_init[MG50_BRANCH_COUNT - 1]];
    Click(last.X, last.Y);
    Frame();
    EXPECT_FALSE(block().Mg50_Flight);
    EXPECT_GE(Plays("1_1_derder1"), 1);
    for (int k = 0; k < MG50_BRANCH_COUNT; ++k) {
        const int b = n_disassembly_branches_init[k];
        Cls_Mg50_Branch& branch = block().Mg50_Branches[b];
        Click(branch.X, branch.Y);
        Frame();
        ASSERT_TRUE(block().Mg50_Flight) << "branch " << b;
        ASSERT_GT(Frames_Until([&] { return !block().Mg50_Flight; }, 300), 0);
        EXPECT_EQ(branch.X, float(on_floor_coords_init[b][0]));
        EXPECT_EQ(branch.Y, float(on_floor_coords_init[b][1]));
    }
    ASSERT_TRUE(block().Mg50_Stacking_Phase);
    for (int b = 0; b < MG50_BRANCH_COUNT; ++b) {
        Click(float(on_floor_coords_init[b][0]), float(on_floor_coords_init[b][1]));
        Frame();
        ASSERT_TRUE(block().Mg50_Held);
        ASSERT_EQ(block().Mg50_Held_Index, b);
        Click(514, 374);
        Frame();
        EXPECT_EQ(block().Mg50_Stacked_Index, b);
        EXPECT_FALSE(Quads_From(49, Stack_Picture(b)).empty());
    }
    Point(AWAY_X, AWAY_Y);
    ASSERT_EQ(Frames_Until([&] { return block().Mg50_Won; }, 2), 1);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    Expect_Close_Refused();
    // The reward fades in over 36 frames from the win (the click on the close button was one).
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }) + 1, 36);
    EXPECT_EQ(block().Mg50_Reward->GetColor(), OPAQUE);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({528, 298}, {8, 2, 3}));
}

TEST_F(Fireplace_Game_Test, TheSkipShowsTheWholeStackAtOnceAndTheFiresStartTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(GARDEN, 3, 50));
    ASSERT_NO_FATAL_FAILURE(Skip());
    EXPECT_EQ(block().Mg50_Stacked_Index, MG50_BRANCH_COUNT - 1);
    EXPECT_FALSE(Quads_From(49, Stack_Picture(8)).empty());
    EXPECT_FALSE(block().Mg50_Won);
    for (const auto& fire : block().Mg50_Fires) EXPECT_EQ(fire->GetAge(), -2.0f) << "stopped";
    Frame();
    EXPECT_TRUE(block().Mg50_Won);
    for (const auto& fire : block().Mg50_Fires) EXPECT_NE(fire->GetAge(), -2.0f) << "fired";
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({528, 298}, {8, 2, 3}));
}

// ---- Mini-game 51

class Patches_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Patches& block() const { return game().sub_scenes->patches; }
};

TEST_F(Patches_Game_Test, ThirteenSwapsPutThePictureTogetherAndTheRewardStrikesLine4)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(ATTIC, 1, 51));
    frame().skip_charge = SKIP_SEGMENT_COUNT; // the skip button is offered until the win
    int swaps = 0;
    for (int slot = 0; slot < MG51_PATCH_COUNT; ++slot) {
        int p = 0;
        while (block().Mg51_Patches[p].Slot != slot) ++p;
        if (p == slot) continue;
        for (int clicked : {p, slot}) {
            Click(block().Mg51_Patches[clicked].X, block().Mg51_Patches[clicked].Y);
            Frame();
        }
        ASSERT_TRUE(block().Mg51_Swap);
        Point(AWAY_X, AWAY_Y);
        ASSERT_GT(Frames_Until([&] { return !block().Mg51_Swap; }, 300), 0);
        EXPECT_EQ(block().Mg51_Patches[slot].Slot, slot);
        ++swaps;
    }
    EXPECT_EQ(swaps, 13);
    EXPECT_EQ(Plays("2_vse_shoroh3"), 13);
    ASSERT_EQ(Frames_Until([&] { return block().Mg51_Won; }, 2), 1);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    Expect_Close_Refused();
    // The patches fade out over 37 frames from the win (the click on the close button was one).
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }) + 1, 37);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({506, 397}, {10, 4, 1}));
}

TEST_F(Patches_Game_Test, TheSkipPutsEveryPatchHomeAndWinsTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(ATTIC, 1, 51));
    ASSERT_NO_FATAL_FAILURE(Skip());
    for (int i = 0; i < MG51_PATCH_COUNT; ++i) EXPECT_EQ(block().Mg51_Patches[i].Slot, i);
    EXPECT_FALSE(block().Mg51_Won);
    Frame();
    EXPECT_TRUE(block().Mg51_Won);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({506, 397}, {10, 4, 1}));
}

// ---- Mini-game 52

class Linked_Knobs_Game_Test : public Chapter_1_Mini_Games_Test
{
protected:
    Cls_Linked_Knobs& block() const { return game().sub_scenes->linked_knobs; }

    void Turn_Right_Half(int knob)
    {
        Click(float(x_coord_init[knob]) + 25, 470);
        Frame();
        ASSERT_TRUE(block().Mg52_Any_Turning);
        Point(AWAY_X, AWAY_Y);
        ASSERT_GT(Frames_Until([&] { return !block().Mg52_Any_Turning; }, 200), 0);
    }
};

TEST_F(Linked_Knobs_Game_Test, FourClicksTurnEveryKnobToItsGoalAndTheRewardStrikesLine3)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(CELLAR, 4, 52));
    frame().skip_charge = SKIP_SEGMENT_COUNT; // the skip button is offered until the win
    for (int knob : {0, 4, 4, 4}) ASSERT_NO_FATAL_FAILURE(Turn_Right_Half(knob));
    for (const Cls_Mg52_Knob& knob : block().Mg52_Knobs) EXPECT_EQ(knob.Angle, knob.Goal_Angle);
    EXPECT_EQ(Plays("2_2_skrejet"), 4);
    ASSERT_EQ(Frames_Until([&] { return block().Mg52_Won; }, 2), 1);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    Expect_Close_Refused();
    // The cover fades out over 37 frames from the win as the reward fades in (the click on the close
    // button was one).
    EXPECT_EQ(Frames_Until([&] { return frame().solved; }) + 1, 37);
    EXPECT_EQ(block().Mg52_Cover->GetColor(), 0u);
    EXPECT_EQ(block().Mg52_Reward->GetColor(), OPAQUE);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({513, 172}, {9, 3, 4}));
}

TEST_F(Linked_Knobs_Game_Test, TheSkipSetsEveryGoalAtOnceAndWinsTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(Open_From_Hotspot(CELLAR, 4, 52));
    ASSERT_NO_FATAL_FAILURE(Skip());
    for (const Cls_Mg52_Knob& knob : block().Mg52_Knobs) EXPECT_EQ(knob.Angle, knob.Goal_Angle);
    EXPECT_FALSE(block().Mg52_Won);
    Frame();
    EXPECT_TRUE(block().Mg52_Won);
    EXPECT_FALSE(frame().skip_button_rect.TestPoint(SKIP_X, SKIP_Y));
    ASSERT_GT(Frames_Until([&] { return frame().solved; }), 0);
    ASSERT_NO_FATAL_FAILURE(Take_Reward({513, 172}, {9, 3, 4}));
}

} // namespace
