// The drawing of location objects in their passes: name tooltips, placeholders in the free bar slots,
// the fade of a done object's animation, icons with their item pictures, and items in the hand.
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/panels/panels_test.h"

namespace {

const std::string HALL = "<sc>2<kms>2 <xm0>300<ym0>300<rm0>50<xam0>300<yam0>300<kkm0>4<skm0>10<wkm0>20<hkm0>20"
                         "<ksm0>2<xrs0_0>100<yrs0_0>600<wrs0_0>64<hrs0_0>64<xns0_0>100<yns0_0>600<wts0_0>30"
                         "<hts0_0>30<xrs1_0>600<yrs1_0>600<wrs1_0>64<hrs1_0>64<xm1>800<ym1>300<rm1>50<ksm1>1<end>";
const uint32_t OPAQUE = 0xFF000000;
const uint32_t TOOLTIP_BOX = 0x8F4B4B43;

class Object_Render_Test : public Panels_Test
{
protected:
    std::unique_ptr<Cls_Game> Make_Hall()
    {
        auto game = Make_Chapter(0, {HALL});
        for (int o = 0; o < 2; ++o) game->locations[0].objects[o].armed = true;
        return game;
    }

    void Frame(Cls_Game& game, float x, float y, bool click = false)
    {
        Point(game, x, y, click);
        game.Update_Location_Objects();
    }

    std::vector<Drawn> Pass(Cls_Game& game, E_Object_Pass pass)
    {
        return Drawn_By([&] { game.Render_Location_Objects(pass); });
    }

    static std::vector<hgeQuad> Quads_Coloured(const std::vector<Drawn>& drawn, uint32_t colour)
    {
        std::vector<hgeQuad> quads;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::QUAD && d.quad.v[0].col == colour) quads.push_back(d.quad);
        return quads;
    }

    static float Width(const hgeQuad& quad) { return std::hypot(quad.v[1].x - quad.v[0].x, quad.v[1].y - quad.v[0].y); }
};

struct Tooltip_Case
{
    float mouse_x;
    bool system_cursor;
};

// Right of the pointer up to x 823, left of it from 824; with the system cursor 25 px up and left.
TEST_F(Object_Render_Test, TheNameTooltipSitsBesideThePointerAndFlipsNearTheRightEdge)
{
    auto game = Make_Hall();
    Cls_Location_Object& clock = game->locations[0].objects[1];
    std::copy_n(u"Clock", 6, clock.wide_name);
    const float w = game->Get_Text_Width(clock.wide_name, 0.4f);
    const float my = 300;
    for (const Tooltip_Case& c :
         {Tooltip_Case{823, false}, Tooltip_Case{824, false}, Tooltip_Case{823, true}, Tooltip_Case{824, true}}) {
        SCOPED_TRACE(std::to_string(c.mouse_x) + (c.system_cursor ? " system cursor" : ""));
        game->options_panel.system_cursor = c.system_cursor;
        Frame(*game, c.mouse_x, my);
        const std::vector<hgeQuad> boxes = Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), TOOLTIP_BOX);
        ASSERT_EQ(boxes.size(), 1u);
        const float s = c.system_cursor ? 25 : 0, mx = c.mouse_x;
        const bool right = mx < 824;
        const float left_x = right ? mx + 34 - s : mx + 34 - w - s, right_x = right ? mx + 46 + w - s : mx + 46 - s;
        const float expected[4][2] = {
            {left_x, my + 37 - s}, {right_x, my + 37 - s}, {right_x, my + 62 - s}, {left_x, my + 62 - s}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(boxes[0].v[i].x, expected[i][0]) << i;
            EXPECT_FLOAT_EQ(boxes[0].v[i].y, expected[i][1]) << i;
        }
    }

    game->diary.open = true;
    EXPECT_TRUE(Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), TOOLTIP_BOX).empty()) << "not over the diary";
}

// An open object names the item of the ring slot under the pointer, and no longer itself.
TEST_F(Object_Render_Test, AnOpenObjectNamesTheItemUnderThePointer)
{
    auto game = Make_Hall();
    Frame(*game, 300, 300, true);
    const Cls_Object_Use& lamp = game->locations[0].objects[0].uses[1];
    Frame(*game, lamp.ring_x, lamp.ring_y);
    EXPECT_EQ(Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), TOOLTIP_BOX).size(), 1u);
    Frame(*game, 300, 300);
    EXPECT_TRUE(Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), TOOLTIP_BOX).empty());
}

// With four entries in the bar, three items still lying in the location show as faint pictures in
// the next free slots, 64 px apart; they fade with a sub-scene's frame and are left out of a full bar.
TEST_F(Object_Render_Test, PlaceholdersFillTheFreeSlotsForItemsStillLyingHere)
{
    auto game = Make_Hall();
    for (int o = 0; o < 2; ++o) {
        Cls_Location_Object& object = game->locations[0].objects[o];
        object.first_activation = true;
        for (int u = 0; u < object.use_count; ++u) object.uses[u].in_ring = false;
    }
    game->inventory_bar.item_count = 4;
    const float first_x = game->inventory_bar.slot_x[4];
    const std::vector<hgeQuad> placeholders = Quads_Coloured(Pass(*game, OBJECT_PASS_INTERFACE), 0xAF000000);
    ASSERT_EQ(placeholders.size(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_FLOAT_EQ(Quad_X(placeholders[n]), first_x + 64 * n);
        EXPECT_FLOAT_EQ(Quad_Y(placeholders[n]), 733);
    }
    EXPECT_EQ(game->locations[0].objects[0].uses[0].missing_item_sprite->GetColor(), 0u) << "its colour comes back";

    game->sub_scene_frame.alpha = 0x40000000;
    EXPECT_EQ(Quads_Coloured(Pass(*game, OBJECT_PASS_INTERFACE), 0x6F000000).size(), 3u);
    game->sub_scene_frame.alpha = 0xB0000000;
    EXPECT_EQ(Quads_Coloured(Pass(*game, OBJECT_PASS_INTERFACE), 0u).size(), 3u);
    game->inventory_bar.item_count = 10;
    EXPECT_TRUE(Pass(*game, OBJECT_PASS_INTERFACE).empty());
}

// A done object's animation fades in by 2 a frame, to full at the 125th; a pulsing one then falls to
// 200 and rises again; one done in the saved game is opaque at once.
TEST_F(Object_Render_Test, ADoneObjectsAnimationFadesInAndMayPulse)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = game->locations[0].objects[0];
    const size_t lying_items = Pass(*game, OBJECT_PASS_SCENE).size();
    cupboard.done = true;
    std::vector<uint32_t> alphas;
    for (int frame = 1; frame <= 130; ++frame) {
        EXPECT_EQ(Pass(*game, OBJECT_PASS_SCENE).size(), lying_items + 1);
        alphas.push_back(cupboard.animation->GetColor() >> 24);
    }
    EXPECT_EQ(alphas[0], 2u);
    EXPECT_EQ(alphas[123], 0xF8u);
    EXPECT_EQ(alphas[124], 0xFFu);
    EXPECT_EQ(alphas[129], 0xFFu);

    auto chapter_2 = Make_Chapter(1, {"<kms>1 <kkm0>4<skm0>10<wkm0>20<hkm0>20<ksm0>1<end>"});
    Cls_Location_Object& pulsing = chapter_2->locations[0].objects[0];
    ASSERT_TRUE(pulsing.pulse);
    pulsing.done = true;
    uint32_t lowest = 0xFF, highest_after_lowest = 0;
    for (int frame = 1; frame <= 400; ++frame) {
        Pass(*chapter_2, OBJECT_PASS_SCENE);
        const uint32_t alpha = pulsing.animation->GetColor() >> 24;
        if (frame <= 125) continue;
        lowest = std::min(lowest, alpha);
        if (lowest == 0xC8) highest_after_lowest = std::max(highest_after_lowest, alpha);
    }
    EXPECT_EQ(lowest, 0xC8u);
    EXPECT_GE(highest_after_lowest, 0xFEu) << "back at the top, where it turns at once";

    Write_Profile("<nm>Tester<ns>0<l0m0>11<end>");
    auto restored = Make_Game();
    Cls_Location_Object& restored_cupboard = restored->locations[0].objects[0];
    restored_cupboard.done = true;
    Pass(*restored, OBJECT_PASS_SCENE);
    EXPECT_EQ(restored_cupboard.animation->GetColor(), OPAQUE);
}

// The icon of an armed object, with its items' pictures in the icon's alpha; a placed item shows on
// its disc, an item still lying elsewhere under the marker.
TEST_F(Object_Render_Test, IconsCarryTheirItemsPicturesInTheirAlpha)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = game->locations[0].objects[0];
    cupboard.icon_sprite->SetColor(0x80000000);
    cupboard.uses[0].done = true;
    cupboard.uses[1].in_ring = false;
    const std::vector<Drawn> drawn = Pass(*game, OBJECT_PASS_ICONS);
    const std::vector<hgeQuad> faded = Quads_Coloured(drawn, 0x80000000);
    // The icon, two missing-item pictures, the marker, the disc and the placed item.
    ASSERT_EQ(faded.size(), 6u);
    EXPECT_FLOAT_EQ(Quad_X(faded[0]), 300);
    EXPECT_FLOAT_EQ(Quad_Y(faded[0]), 300);
    const Cls_Object_Use& key = cupboard.uses[0];
    int at_key_slot = 0;
    for (const hgeQuad& quad : faded)
        at_key_slot += std::fabs(Quad_X(quad) - key.ring_x) < 0.01f && std::fabs(Quad_Y(quad) - key.ring_y) < 0.01f;
    EXPECT_EQ(at_key_slot, 3) << "missing picture, disc, item";
    EXPECT_EQ(Quads_Coloured(drawn, OPAQUE).size(), 0u);
}

// The item in the hand follows the pointer at full colour; on its way back it is twenty sparks.
TEST_F(Object_Render_Test, TheHeldItemFollowsThePointerAndReturnsAsSparks)
{
    auto game = Make_Hall();
    Frame(*game, 300, 300, true);
    Frame(*game, 600, 600, true);
    Frame(*game, 700, 150);
    const std::vector<hgeQuad> held = Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), OPAQUE);
    ASSERT_FALSE(held.empty());
    EXPECT_FLOAT_EQ(Quad_X(held.back()), 700);
    EXPECT_FLOAT_EQ(Quad_Y(held.back()), 150);

    Frame(*game, 700, 150, true);
    const std::vector<hgeQuad> sparks = Quads_Coloured(Pass(*game, OBJECT_PASS_TOP), 0xFFFF0000);
    ASSERT_EQ(sparks.size(), 20u);
    for (const hgeQuad& spark : sparks) EXPECT_NEAR(Width(spark), 16 * 0.2f, 1e-3);
}

} // namespace
