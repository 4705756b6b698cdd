/*
 * Drives chapter 5 through simulated clicks: a table ties each sub-scene number to the location
 * and hotspot that open it, so Start_And_Open runs Start_Location, then Open_Hotspot, then checks
 * which sub-scene opened. Every click helper goes through Click_Frame, which runs one frame after
 * each click so the game handles it before the next one. A sub-scene is ended by Skip or a played
 * solution, then Take_Reward, then Leave_Sub_Scene, in that order. The puzzle helpers replay fixed
 * solutions at screen coordinates taken from the sub-scenes' parameter tables.
 */
#include "tests/sub_scenes/chapter_5_seam.h"

#include <cmath>

namespace {

// The sub-scenes of chapter 5's hotspots: location and hotspot from 0.
struct Chapter_5_Hotspot
{
    int number, location, hotspot;
};
// Each number appears once, so Hotspot_Row's first match is the only one.
const Chapter_5_Hotspot hotspots[] = {{62, 0, 2}, {53, 0, 3}, {30, 1, 0}, {28, 1, 1}, {31, 2, 0},
                                      {63, 2, 1}, {32, 3, 0}, {55, 3, 1}, {29, 4, 0}, {27, 4, 1}};

const Chapter_5_Hotspot& Hotspot_Row(int number)
{
    for (const Chapter_5_Hotspot& row : hotspots)
        if (row.number == number) return row;
    // An unknown number records a non-fatal failure and falls back to the first row, so the caller
    // goes on with sub-scene 62's location and hotspot.
    ADD_FAILURE() << "no hotspot opens sub-scene " << number;
    return hotspots[0];
}

const float SKIP_X = 512, SKIP_Y = 686;
const float DIALOGUE_BUTTON_X = 512, DIALOGUE_BUTTON_Y = 658;
const float QUIET_X = 512, QUIET_Y = 300; // a point where a click falls on nothing
const int FADE_OUT_LIMIT = 40;
// Turn_Dial moves the pointer by this many degrees each frame.
const float DIAL_STEP = 5; // degrees a frame
const float WHEEL_X = 330, WHEEL_SPACING = 34, WHEEL_Y = 581;

} // namespace

hgeVector Dial_Point(double degrees)
{
    // Screen y grows downward, so subtracting the cosine puts 0 degrees straight above the centre
    // (512, 279) and the sine carries positive angles clockwise; 90 degrees gives (612, 279).
    const double radians = degrees * M_PI / 180.0;
    return hgeVector(float(512.0 + 100.0 * std::sin(radians)), float(279.0 - 100.0 * std::cos(radians)));
}

int Chapter_5_Test::Location_Of(int number)
{
    return Hotspot_Row(number).location;
}

int Chapter_5_Test::Hotspot_Of(int number)
{
    return Hotspot_Row(number).hotspot;
}

void Chapter_5_Test::Start_Location(int location)
{
    Start(CHAPTER_5, location);
    // The button takes clicks once the box has been shown for a frame.
    const Cls_Dialogue_Box& dialogue = game().locations[location].dialogue_box;
    // The loop stops as soon as the box closes and gives up after two clicks, leaving the
    // expectation below to report a box still shown.
    for (int k = 0; k < 2 && dialogue.shown; ++k) Click_Frame(DIALOGUE_BUTTON_X, DIALOGUE_BUTTON_Y);
    EXPECT_FALSE(dialogue.shown);
}

void Chapter_5_Test::Start_And_Open(int number)
{
    Start_Location(Location_Of(number));
    Open_Hotspot(Hotspot_Of(number));
    ASSERT_EQ(game().sub_scene, number);
}

void Chapter_5_Test::Open_Hotspot(int hotspot)
{
    const int location = game().location_index;
    Cls_Hotspot& record = game().locations[location].hotspots[hotspot];
    // The sample chapter's objects make its hotspots available; the test stands in for them.
    record.available = true;
    Click_Frame(record.x, record.y);
}

void Chapter_5_Test::Click_Frame(float x, float y)
{
    Click(x, y);
    Frame();
}

void Chapter_5_Test::Skip()
{
    // Filling the charge directly and running a frame lets the game show the skip button before
    // the click reaches it.
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click_Frame(SKIP_X, SKIP_Y);
}

bool Chapter_5_Test::Take_Reward(int number)
{
    // The count covers both collections, so any newly obtained piece counts as the sub-scene's; a
    // true result also needs the frame to have begun closing.
    EXPECT_GT(Frames_Until([&] { return frame().solved && celebration().timer <= 0; }, 1000), 0);
    const auto earned = [&] {
        int count = 0;
        for (const Cls_Quest_Piece& piece : game().quest_collections.first_pieces) count += piece.obtained;
        for (const Cls_Quest_Piece& piece : game().quest_collections.second_pieces) count += piece.obtained;
        return count;
    };
    const int before = earned();
    const hgeVector reward = game().Sub_Scene_Reward_Point(number);
    Click_Frame(reward.x, reward.y);
    return earned() == before + 1 && !frame().open;
}

void Chapter_5_Test::Leave_Sub_Scene()
{
    EXPECT_GT(Frames_Until([&] { return game().sub_scene == 0; }, FADE_OUT_LIMIT), 0);
    Click_Frame(QUIET_X, QUIET_Y);
}

void Chapter_5_Test::Click_Toggles(const std::vector<int>& toggles)
{
    // Each index picks a toggle position from Mg27_Toggle_Params; a repeated index clicks that
    // toggle again.
    for (int i : toggles) Click_Frame(Mg27_Toggle_Params[i].x, Mg27_Toggle_Params[i].y);
}

void Chapter_5_Test::Set_Wheels()
{
    // Wheel i is clicked at x = 330 + 34 i, so wheel 3 takes its nine clicks at x 432.
    const int clicks[MG28_WHEEL_COUNT] = {1, 5, 7, 9};
    for (int i = 0; i < MG28_WHEEL_COUNT; ++i)
        for (int k = 0; k < clicks[i]; ++k) Click_Frame(WHEEL_X + WHEEL_SPACING * float(i), WHEEL_Y);
}

void Chapter_5_Test::Turn_Dial(double degrees)
{
    const hgeVector twelve = Dial_Point(0);
    Click_Frame(twelve.x, twelve.y);
    // For 2400 degrees the pointer visits 5, 10, up to 2400 degrees, 480 frames, with sine and
    // cosine wrapping each full turn; below 5 degrees the hand is grabbed and let go without
    // moving.
    for (double angle = DIAL_STEP; angle <= degrees; angle += DIAL_STEP) {
        const hgeVector point = Dial_Point(angle);
        Point(point.x, point.y);
        Frame();
    }
    const hgeVector end = Dial_Point(degrees);
    Click_Frame(end.x, end.y);
}

void Chapter_5_Test::Set_Mosaic()
{
    for (const Cls_Mg29_Piece_Param& piece : Mg29_Piece_Params) {
        Click_Frame(piece.start_x, piece.start_y);
        Click_Frame(piece.home_x, piece.home_y);
    }
}

void Chapter_5_Test::Set_Pieces()
{
    // Only the first MG53_PLACED_PIECE_COUNT entries have places; the pieces after them are left
    // alone.
    for (int i = 0; i < MG53_PLACED_PIECE_COUNT; ++i) {
        const Cls_Mg53_Piece_Param& piece = Mg53_Piece_Params[i];
        const float* area = piece.hit_rects[0];
        // The piece is grabbed at the centre of its first hit rectangle, read as left, top, right,
        // bottom.
        Click_Frame((area[0] + area[2]) / 2, (area[1] + area[3]) / 2);
        Click_Frame(piece.home_x, piece.home_y);
    }
}

void Chapter_5_Test::Strike(const Cls_Cu30_32_Tool& swing, float x, float y)
{
    Click_Frame(x, y);
    // The swing must have started on the click frame, then end within 50 frames.
    EXPECT_TRUE(swing.Swinging);
    EXPECT_GT(Frames_Until([&] { return !swing.Swinging; }, 50), 0);
}
