// The tutorial pointers of the sample set point at what they teach: each arrow's direction, taken from
// the arrow picture itself and turned by the angle the game gives the pointer, lies within 30 degrees of
// the direction from the pointer to each thing it shows the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/tools/sample_set_test.h"

namespace {

const double MOST_DEGREES_OFF = 30;
const double DEGREES_PER_RADIAN = 180 / 3.14159265358979;
const int ARROW_FRAMES = 5;

struct Point
{
    float x, y;
};

// What a pointer shows: a point on the screen, named for the failure message.
struct Pointed
{
    int pointer;
    std::string what;
    Point target;
};

// The direction of the arrow in the animation's current frame, unturned: along its axis of mirror
// symmetry, towards the end that narrows to the tip (the end whose last sixth holds fewer texels).
Point Arrow_Direction(HGE* hge, const hgeSprite& frame)
{
    float tx, ty, w, h;
    frame.GetTextureRect(&tx, &ty, &w, &h);
    const HTEXTURE texture = frame.GetTexture();
    const int width = hge->Texture_GetWidth(texture), columns = int(w), rows = int(h);
    const uint32_t* texels = hge->Texture_Lock(texture, true);
    if (!texels) return {0, 0};
    std::vector<bool> drawn(size_t(columns * rows));
    std::vector<Point> points;
    Point centre = {0, 0};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            if (texels[size_t(int(ty) + y) * size_t(width) + size_t(int(tx) + x)] >> 24 >= 0x80) {
                drawn[size_t(y * columns + x)] = true;
                points.push_back({float(x) + 0.5f, float(y) + 0.5f});
                centre.x += float(x) + 0.5f, centre.y += float(y) + 0.5f;
            }
    hge->Texture_Unlock(texture);
    if (points.empty()) return {0, 0};
    centre = {centre.x / float(points.size()), centre.y / float(points.size())};
    const auto is_drawn = [&](float x, float y) {
        const int column = int(std::floor(x)), row = int(std::floor(y));
        return column >= 0 && row >= 0 && column < columns && row < rows && drawn[size_t(row * columns + column)];
    };
    Point axis = {1, 0};
    size_t fewest_misses = SIZE_MAX;
    for (int degrees = 0; degrees < 180; ++degrees) {
        const Point u = {std::cos(float(degrees / DEGREES_PER_RADIAN)), std::sin(float(degrees / DEGREES_PER_RADIAN))};
        size_t misses = 0;
        for (const Point& p : points) {
            const float dx = p.x - centre.x, dy = p.y - centre.y, along = dx * u.x + dy * u.y;
            misses += !is_drawn(centre.x + 2 * along * u.x - dx, centre.y + 2 * along * u.y - dy);
        }
        if (misses < fewest_misses) fewest_misses = misses, axis = u;
    }
    float low = 0, high = 0;
    for (const Point& p : points) {
        const float along = (p.x - centre.x) * axis.x + (p.y - centre.y) * axis.y;
        low = std::min(low, along), high = std::max(high, along);
    }
    const float end = (high - low) / 6;
    int at_low = 0, at_high = 0;
    for (const Point& p : points) {
        const float along = (p.x - centre.x) * axis.x + (p.y - centre.y) * axis.y;
        at_low += along <= low + end, at_high += along >= high - end;
    }
    return at_high < at_low ? axis : Point{-axis.x, -axis.y};
}

// Turned as the game turns a sprite about its hot spot.
Point Turned(const Point& p, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

double Degrees_Between(const Point& a, const Point& b)
{
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)) * DEGREES_PER_RADIAN;
}

Point Object_At(const Cls_Game& game, int location)
{
    const Cls_Location_Object& object = game.locations[location].objects[0];
    return {object.centre_x, object.centre_y};
}

const Cls_Object_Use& Use_Of(const Cls_Game& game, int location, int use)
{
    return game.locations[location].objects[0].uses[use];
}

// The hall's drop zone as the game sets it when the held reward is dropped, here beside it.
hgeRect Drop_Zone(Cls_Game& game)
{
    Cls_Location& hall = game.locations[0];
    while (hall.Stage_Type() != STAGE_CLICK_TASK && hall.stage_index < STAGE_COUNT - 1) ++hall.stage_index;
    Cls_Click_Task_Panel& panel = hall.click_task_panel;
    panel.closing = panel.reward_held = true;
    panel.reward_x = panel.reward_start_x = panel.reward_target_x = game.inventory_bar.slot_x[0];
    panel.reward_y = panel.reward_start_y = panel.reward_target_y = game.inventory_bar.slot_y;
    game.mouse_x = game.mouse_y = -100;
    Headless()->Set_Current_Input(Click_At(-100, -100));
    game.Update_Click_Task();
    return panel.drop_rect;
}

// The hall's click task with its reward, its first object and that object's hotspot.
std::vector<Pointed> First_Chapter_Targets(Cls_Game& game)
{
    Cls_Location& hall = game.locations[0];
    const auto item = [&](int k) {
        const Cls_Click_Task_Item& i = hall.click_task_items[k];
        return Point{i.x + (i.inset_left + i.inset_right) / 2, i.y + (i.inset_top + i.inset_bottom) / 2};
    };
    const hgeRect drop = Drop_Zone(game);
    const Cls_Object_Use& first_use = Use_Of(game, 0, 0);
    return {
        {0, "click-task item 1", item(0)},
        {1, "click-task item 2", item(1)},
        {2, "the reward in the bar", {game.inventory_bar.slot_x[0], game.inventory_bar.slot_y}},
        {3, "the drop zone", {(drop.x1 + drop.x2) / 2, (drop.y1 + drop.y2) / 2}},
        {4, "object 1", Object_At(game, 0)},
        {4, "hotspot 1", {hall.hotspots[0].x, hall.hotspots[0].y}},
        {5, "object 1's first item", {first_use.scene_x, first_use.scene_y}},
        {6, "the place of object 1's first item", {first_use.ring_x, first_use.ring_y}},
    };
}

// The first objects of the tower and of the gate with the item each needs, which lies in the courtyard
// and in the chapel; the pointers at the bar ride along with the item.
std::vector<Pointed> Second_Chapter_Targets(const Cls_Game& game)
{
    const Cls_Object_Use &pin = Use_Of(game, 2, 2), &flint = Use_Of(game, 1, 4);
    const hgeRect& to_chapel = game.locations[1].exits.zone_1;
    const float strip_y = (670 + 768) / 2.0f;
    const float bar_y = game.inventory_bar.slot_y;
    return {
        {7, "the tower's object", Object_At(game, 2)},
        {7, "its item's place", {pin.ring_x, pin.ring_y}},
        {8, "its item in the bar", {pin.item_x, bar_y}},
        {9, "its item in the courtyard", {pin.scene_x, pin.scene_y}},
        {10, "the tower's object", Object_At(game, 2)},
        {11, "the back strip to the courtyard", {game.tutorial_pointers[11].x, strip_y}},
        {12, "the gate's object", Object_At(game, 1)},
        {12, "its item's place", {flint.ring_x, flint.ring_y}},
        {13, "its item in the bar", {flint.item_x, bar_y}},
        {14, "its item in the chapel", {flint.scene_x, flint.scene_y}},
        {15, "the gate's object", Object_At(game, 1)},
        {16, "the exit to the chapel", {(to_chapel.x1 + to_chapel.x2) / 2, (to_chapel.y1 + to_chapel.y2) / 2}},
    };
}

class Sample_Pointers_Test : public Sample_Set_Test
{
protected:
    // In every frame of its arrow, the pointer points at each of its targets. A pointer drawn
    // at the bar rides along with its item: it stands over the item's target x.
    void Expect_Pointing(Cls_Game& game, const std::vector<Pointed>& pointed)
    {
        for (const Pointed& p : pointed) {
            SCOPED_TRACE("pointer " + std::to_string(p.pointer) + " at " + p.what);
            Cls_Tutorial_Pointer& pointer = game.tutorial_pointers[p.pointer];
            const bool rides = p.what.find("in the bar") != std::string::npos;
            const Point from = {rides ? p.target.x : pointer.x, pointer.y};
            const Point wanted = {p.target.x - from.x, p.target.y - from.y};
            ASSERT_GT(std::hypot(wanted.x, wanted.y), 0.0f) << "the pointer stands on its target";
            for (int frame = 0; frame < ARROW_FRAMES; ++frame) {
                pointer.animation->SetFrame(frame);
                const Point tip = Turned(Arrow_Direction(hge, *pointer.animation), pointer.angle);
                ASSERT_GT(std::hypot(tip.x, tip.y), 0.0f) << "frame " << frame << " draws no arrow";
                const double off = Degrees_Between(tip, wanted);
                if (off <= MOST_DEGREES_OFF) continue;
                ADD_FAILURE() << "frame " << frame << ": from " << from.x << "," << from.y << " the arrow points "
                              << tip.x << "," << tip.y << ", " << off << " degrees off the target at " << p.target.x
                              << "," << p.target.y;
                break;
            }
        }
    }
};

TEST_F(Sample_Pointers_Test, The_First_Chapters_Pointers_Point_At_The_Click_Task_The_Object_And_Its_Item)
{
    auto game = Load_Chapter(0);
    Expect_Pointing(*game, First_Chapter_Targets(*game));
}

TEST_F(Sample_Pointers_Test, The_Second_Chapters_Pointers_Point_At_The_Objects_Their_Items_And_The_Way_There)
{
    auto game = Load_Chapter(1);
    Expect_Pointing(*game, Second_Chapter_Targets(*game));
}

} // namespace
