// The play of location objects on generated location files: opening objects, taking items into the
// hand and placing them, wrong drops and their sparks, completion and what it releases, items lying
// in a location that fly to the bar, and the saved state of hotspots after first activations.
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/panels/panels_test.h"
#include "tools/data_writers/particle_presets.h"

namespace {

// Object 0 (the cupboard) at (300, 300) needs two items lying at (100, 600) and (600, 600) and arms
// hotspot 1 when it completes; object 1 (the clock) at (800, 300) needs one. Hotspot 0 belongs to
// the cupboard, hotspot 1 to the clock.
const std::string HALL = "<sc>2<kms>2 <xm0>300<ym0>300<rm0>50<xam0>300<yam0>300<oom0>1<iom0>1<kkm0>4<skm0>10<wkm0>20"
                         "<hkm0>20<ksm0>2<xrs0_0>100<yrs0_0>600<wrs0_0>64<hrs0_0>64<xrs1_0>600<yrs1_0>600<wrs1_0>64"
                         "<hrs1_0>64<xm1>800<ym1>300<rm1>50<ksm1>1<xrs0_1>700<yrs0_1>500<wrs0_1>64<hrs0_1>64"
                         "<kob>2<i0ob0>0<i1ob0>0<i0ob1>1<i1ob1>0<end>";
const float CUPBOARD_X = 300, CUPBOARD_Y = 300;
const float KEY_X = 100, KEY_Y = 600, LAMP_X = 600, LAMP_Y = 600;
const float NOWHERE_X = 900, NOWHERE_Y = 650;
const float ELSEWHERE_X = 800, ELSEWHERE_Y = 100;
const float FIRST_SLOT_X = 526, SLOT_Y = 733;

class Object_Play_Test : public Panels_Test
{
protected:
    void SetUp() override
    {
        Panels_Test::SetUp();
        Write_Sounds({"main_subject_click", "task_recived", "subject_inSlot", "lose_subject"});
    }

    // The hall of chapter index 0 with its cupboard armed.
    std::unique_ptr<Cls_Game> Make_Hall()
    {
        auto game = Make_Chapter(0, {HALL});
        game->locations[0].objects[0].armed = true;
        return game;
    }

    // One frame of the object update with the pointer at (x, y); true when the update took the click.
    bool Frame(Cls_Game& game, float x, float y, bool click = false)
    {
        Point(game, x, y, click);
        game_globals.input_consumed = false;
        game.Update_Location_Objects();
        return game_globals.input_consumed;
    }

    // Frames without a click until the item is back, at most limit; the frames it took, or -1.
    int Frames_Until_Back(Cls_Game& game, const Cls_Object_Use& use, int limit = 300)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(game, NOWHERE_X, NOWHERE_Y);
            if (!use.returning) return frame;
        }
        return -1;
    }

    static Cls_Location_Object& Cupboard(Cls_Game& game) { return game.locations[0].objects[0]; }
};

TEST_F(Object_Play_Test, TheFirstClickOpensTheObjectRevealsItsTaskLineAndArmsItsHotspot)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = Cupboard(*game);
    EXPECT_FALSE(Frame(*game, CUPBOARD_X, CUPBOARD_Y, true)) << "the click stays free";
    EXPECT_TRUE(cupboard.activated && cupboard.first_activation);
    EXPECT_EQ(Plays("main_subject_click"), 1);
    EXPECT_EQ(Plays("task_recived"), 1);
    const Cls_Task_Line& line = game->task_panel.lines[1];
    EXPECT_TRUE(line.sweeping && line.advance_pending && !line.revealed);
    const Cls_Hotspot* hotspots = game->locations[0].hotspots.get();
    EXPECT_TRUE(hotspots[0].available);
    EXPECT_FALSE(hotspots[0].zone.IsClean());
    EXPECT_FALSE(hotspots[1].available) << "the clock's hotspot";
    EXPECT_TRUE(game->over_interactive);

    // The icon fades in by 7 a frame; a second click closes the object again, with its sound.
    for (int i = 0; i < 40; ++i) Frame(*game, CUPBOARD_X, CUPBOARD_Y);
    EXPECT_EQ(cupboard.icon_sprite->GetColor(), 0xFF000000);
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    EXPECT_FALSE(cupboard.activated);
    EXPECT_EQ(Plays("main_subject_click"), 2);
    EXPECT_EQ(Plays("task_recived"), 1) << "only the first opening";
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_FALSE(game->over_interactive);
}

TEST_F(Object_Play_Test, AnItemIsTakenWithOneClickAndPlacedWithASecond)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = Cupboard(*game);
    Cls_Object_Use& key = cupboard.uses[0];
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);

    EXPECT_FALSE(Frame(*game, KEY_X, KEY_Y, true)) << "taking leaves the click free";
    EXPECT_TRUE(key.in_hand && game->held_item.dragging);
    EXPECT_EQ(game->held_item.use, 0);
    EXPECT_TRUE(key.pick_zone.TestPoint(KEY_X, KEY_Y)) << "the zone goes with the next frame";
    Frame(*game, CUPBOARD_X, CUPBOARD_Y);
    EXPECT_FLOAT_EQ(game->held_item.zone.x1, CUPBOARD_X - 32);
    EXPECT_FALSE(key.pick_zone.TestPoint(KEY_X, KEY_Y));

    EXPECT_TRUE(Frame(*game, CUPBOARD_X, CUPBOARD_Y, true)) << "placing takes the click";
    EXPECT_TRUE(key.done && key.in_hand);
    EXPECT_TRUE(cupboard.activated) << "the placing click does not close the object";
    EXPECT_FALSE(game->held_item.dragging);
    EXPECT_FLOAT_EQ(game->held_item.zone.x2, 0);
    EXPECT_EQ(Plays("subject_inSlot"), 1);
    EXPECT_EQ(Plays("main_subject_click"), 1) << "no click sound with an item in the hand";
    EXPECT_EQ(Plays("lose_subject"), 0);
}

TEST_F(Object_Play_Test, HeldOverItsObjectAnItemOpensItUntilItLeavesUnlessAClickOpenedIt)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = Cupboard(*game);
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    ASSERT_FALSE(cupboard.activated);
    Frame(*game, KEY_X, KEY_Y, true);
    Frame(*game, CUPBOARD_X + 60, CUPBOARD_Y);
    EXPECT_TRUE(cupboard.activated && game->held_item.hover) << "the held square reaches the zone";
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_FALSE(cupboard.activated || game->held_item.hover);

    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    EXPECT_TRUE(cupboard.activated) << "a click with the item opens, never closes";
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(cupboard.activated);
}

TEST_F(Object_Play_Test, AWrongDropSendsTheItemBackAsRedSparksAndClicksDuringTheReturnDoNothing)
{
    auto game = Make_Hall();
    Cls_Object_Use& lamp = Cupboard(*game).uses[1];
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    Frame(*game, LAMP_X, LAMP_Y, true);
    EXPECT_FALSE(Frame(*game, ELSEWHERE_X, ELSEWHERE_Y, true));
    EXPECT_TRUE(lamp.returning && lamp.in_hand);
    EXPECT_EQ(Plays("lose_subject"), 1);
    ASSERT_EQ(lamp.return_star_count, 20);
    for (const Cls_Return_Spark& spark : lamp.return_stars) {
        EXPECT_NEAR(spark.start_x, ELSEWHERE_X, 32);
        EXPECT_NEAR(spark.start_y, ELSEWHERE_Y, 32);
        EXPECT_NEAR(spark.target_x, LAMP_X, 32);
        EXPECT_NEAR(spark.target_y, LAMP_Y, 32);
    }

    int frames = 0;
    while (lamp.returning && frames < 400) {
        ++frames;
        // On the cupboard, on the lamp's place and elsewhere: nothing places, takes or drops it.
        const float xs[] = {CUPBOARD_X, LAMP_X, ELSEWHERE_X};
        Frame(*game, xs[frames % 3], frames % 3 ? LAMP_Y : CUPBOARD_Y, frames % 7 == 0);
        for (const Cls_Return_Spark& spark : lamp.return_stars)
            EXPECT_LE(spark.glow_sprite->GetColor() >> 24, spark.spark_sprite->GetColor() >> 24)
                << "the glow never outshines its spark";
    }
    EXPECT_FALSE(lamp.returning || lamp.in_hand || lamp.done);
    EXPECT_FALSE(game->held_item.dragging);
    EXPECT_EQ(Plays("lose_subject"), 1);
    EXPECT_EQ(Plays("subject_inSlot"), 0);
    Frame(*game, LAMP_X, LAMP_Y, true);
    EXPECT_TRUE(lamp.in_hand) << "back at its place, it can be taken again";
}

// Sparks that start on their target fade where they are, and sparks that a long frame carries past
// their target still arrive: the item comes back either way.
TEST_F(Object_Play_Test, SparksThatStartOnTheirTargetOrOvershootInALongFrameStillBringTheItemBack)
{
    auto game = Make_Hall();
    Cls_Object_Use& key = Cupboard(*game).uses[0];
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    Frame(*game, KEY_X, KEY_Y, true);
    std::vector<float> on_target;
    for (int k = 0; k < 20; ++k) on_target.insert(on_target.end(), {KEY_X, KEY_Y, KEY_X, KEY_Y});
    engine->Script_Random_Floats(on_target);
    Frame(*game, KEY_X, KEY_Y, true);
    ASSERT_TRUE(key.returning);
    EXPECT_EQ(key.return_stars[0].ratio_x, 0.0f);
    EXPECT_EQ(key.return_stars[0].ratio_y, 0.0f);
    EXPECT_GT(Frames_Until_Back(*game, key), 0);

    Frame(*game, KEY_X, KEY_Y, true);
    Frame(*game, ELSEWHERE_X, ELSEWHERE_Y, true);
    ASSERT_TRUE(key.returning);
    game_globals.frame_delta_time = 0.1f;
    EXPECT_GT(Frames_Until_Back(*game, key, 100), 0);
    EXPECT_FLOAT_EQ(key.return_stars[19].x, key.return_stars[19].target_x);
}

// Sending an item back while taking another from the bar swaps them: the hand stays full when the
// first one is back.
TEST_F(Object_Play_Test, ASwapDuringAReturnKeepsTheNewItemInTheHand)
{
    auto game = Make_Hall();
    Cls_Object_Use& key = Cupboard(*game).uses[0];
    Cls_Object_Use& lamp = Cupboard(*game).uses[1];
    ASSERT_TRUE(game->Append_To_Inventory_Bar(0, 0, 1));
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    Frame(*game, KEY_X, KEY_Y, true);
    Frame(*game, FIRST_SLOT_X, SLOT_Y, true);
    EXPECT_TRUE(key.returning);
    EXPECT_TRUE(lamp.in_hand);
    EXPECT_EQ(game->held_item.use, 1);
    ASSERT_GT(Frames_Until_Back(*game, key), 0);
    EXPECT_TRUE(game->held_item.dragging) << "the lamp is still in the hand";
    EXPECT_FALSE(game->held_item.zone.x2 == 0 && game->held_item.zone.y2 == 0);
    EXPECT_TRUE(Frame(*game, CUPBOARD_X, CUPBOARD_Y, true));
    EXPECT_TRUE(lamp.done);
}

// An item of another location can be carried, but every click sends it back without a sound.
TEST_F(Object_Play_Test, AnItemOfAnotherLocationAlwaysComesBackSilently)
{
    auto game = Make_Chapter(0, {HALL, HALL});
    Cls_Object_Use& key = game->locations[1].objects[0].uses[0];
    ASSERT_TRUE(game->Append_To_Inventory_Bar(1, 0, 0));
    Frame(*game, FIRST_SLOT_X, SLOT_Y, true);
    EXPECT_TRUE(key.in_hand && game->held_item.dragging);
    EXPECT_EQ(game->held_item.location, 1);
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
    EXPECT_TRUE(key.returning);
    EXPECT_FALSE(key.done);
    EXPECT_EQ(Plays("lose_subject"), 0);
    EXPECT_GT(Frames_Until_Back(*game, key), 0);
    EXPECT_FALSE(game->held_item.dragging);
    EXPECT_TRUE(key.obtained);
}

class Completion_Test : public Object_Play_Test
{
protected:
    // Opens the cupboard and places both its items; the frames from then on count from 1.
    void Place_Both(Cls_Game& game)
    {
        Frame(game, CUPBOARD_X, CUPBOARD_Y, true);
        for (float x : {KEY_X, LAMP_X}) {
            Frame(game, x, x == KEY_X ? KEY_Y : LAMP_Y, true);
            ASSERT_TRUE(Frame(game, CUPBOARD_X, CUPBOARD_Y, true));
        }
    }
};

TEST_F(Completion_Test, AboutASecondAfterItsLastItemTheObjectIsDoneItsHotspotOpensAndItsAnimationPlays)
{
    auto game = Make_Hall();
    Cls_Location_Object& cupboard = Cupboard(*game);
    const Cls_Hotspot& clock_hotspot = game->locations[0].hotspots[1];
    Place_Both(*game);
    int done_frame = 0, playing_frame = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        Frame(*game, NOWHERE_X, NOWHERE_Y);
        if (cupboard.done && !done_frame) {
            done_frame = frame;
            EXPECT_TRUE(clock_hotspot.available && clock_hotspot.open_request) << "in the frame of completion";
            EXPECT_FALSE(cupboard.armed || cupboard.activated);
            EXPECT_EQ(cupboard.icon_sprite->GetColor(), 0u);
        }
        if (!done_frame) {
            EXPECT_FALSE(clock_hotspot.available);
        }
        if (cupboard.animation->IsPlaying() && !playing_frame) playing_frame = frame;
    }
    EXPECT_NEAR(done_frame, 101, 1);
    EXPECT_NEAR(playing_frame - done_frame, 50, 1);
    EXPECT_FALSE(cupboard.arms_hotspot || cupboard.auto_open) << "the hotspot is released once";
}

TEST_F(Completion_Test, AnObjectDoneInTheSavedGameArmsItsHotspotButNeitherOpensItNorPlays)
{
    Write_Profile("<nm>Tester<ns>0<l0m0s0>10<l0m0s1>10<l0m0>11<end>");
    root.Write_File("data/data_lev1.txt", HALL);
    auto game = Make_Game();
    game_globals.frame_delta_time = 0.01f;
    Cls_Location_Object& cupboard = Cupboard(*game);
    ASSERT_TRUE(cupboard.restored_done);
    cupboard.done = true; // as the game update does every frame
    for (int frame = 0; frame < 200; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    const Cls_Hotspot& clock_hotspot = game->locations[0].hotspots[1];
    EXPECT_TRUE(clock_hotspot.available);
    EXPECT_FALSE(clock_hotspot.open_request);
    EXPECT_FALSE(cupboard.animation->IsPlaying());
    EXPECT_EQ(cupboard.animation->GetColor(), 0xFF000000);
}

TEST_F(Completion_Test, AnObjectWithoutItemsNeverCompletesAndAHotspotIndexOutOfRangeIsIgnored)
{
    auto game = Make_Chapter(0, {"<sc>2<kms>2 <xm0>300<ym0>300<rm0>50<oom0>1<iom0>9<ksm0>1<xm1>800<ym1>300<rm1>50"
                                 "<ksm1>0<kob>1<end>"});
    Cls_Location_Object& object = game->locations[0].objects[0];
    object.uses[0].done = true;
    game->locations[0].objects[1].armed = true;
    for (int frame = 0; frame < 150; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(object.done);
    EXPECT_FALSE(object.arms_hotspot);
    EXPECT_FALSE(game->locations[0].hotspots[0].available);
    EXPECT_FALSE(game->locations[0].objects[1].done);
}

// Completing the first object of chapter index 3's first location leaves the stage where it is.
TEST_F(Completion_Test, CompletingTheStageAdvanceObjectOfChapterFourLeavesTheStage)
{
    auto game = Make_Chapter(3, {"<sc>22<kms>1 <ksm0>1<end>"});
    Cls_Location_Object& object = game->locations[0].objects[0];
    ASSERT_TRUE(object.stage_advance);
    object.uses[0].done = true;
    for (int frame = 0; frame < 150; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(object.done);
    EXPECT_EQ(game->locations[0].stage_index, 0);
}

// Chapter index 7 lets its pieces fly: completion hands the piece the next bar slot, and with the bar
// full the piece waits for a free one; nothing is written past the last slot.
TEST_F(Completion_Test, APieceTakesTheNextBarSlotOrWaitsWhileTheBarIsFull)
{
    for (const int entries : {3, 10}) {
        SCOPED_TRACE(entries);
        auto game = Make_Chapter(7, {"<kms>1 <ksm0>1<end>"});
        game->collectible_piece_count = 2;
        Cls_Collectible_Piece& piece = game->collectible_pieces[0];
        piece.location = piece.object = 0;
        piece.x = 700;
        piece.y = 450;
        game->collectible_pieces[1].location = 1;
        game->collectible_pieces[1].object = 0;
        game->inventory_bar.item_count = entries;
        game->locations[0].objects[0].uses[0].done = true;
        for (int frame = 0; frame < 150; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
        ASSERT_TRUE(game->locations[0].objects[0].done);
        EXPECT_FALSE(game->collectible_pieces[1].flying || game->collectible_pieces[1].waiting_for_slot);
        if (entries == 10) {
            EXPECT_FALSE(piece.flying);
            EXPECT_TRUE(piece.waiting_for_slot);
            EXPECT_EQ(game->inventory_bar.item_count, 10);
            game->inventory_bar.item_count = 9;
            Frame(*game, NOWHERE_X, NOWHERE_Y);
        }
        const int slot = std::min(entries, 9);
        EXPECT_TRUE(piece.flying);
        EXPECT_FALSE(piece.waiting_for_slot);
        EXPECT_EQ(piece.bar_slot, slot);
        EXPECT_TRUE(game->inventory_bar.keep_slot[slot]);
        EXPECT_EQ(game->inventory_bar.item_count, slot + 1);
        EXPECT_FLOAT_EQ(piece.target_x, game->inventory_bar.slot_x[slot]);
        EXPECT_FLOAT_EQ(piece.target_y, SLOT_Y);
        EXPECT_FLOAT_EQ(std::max(piece.ratio_x, piece.ratio_y), 1.0f);
    }

    // An object done in the saved game launches nothing.
    auto game = Make_Chapter(7, {"<kms>1 <ksm0>1<end>"});
    game->collectible_piece_count = 1;
    game->collectible_pieces[0].location = game->collectible_pieces[0].object = 0;
    Cls_Location_Object& object = game->locations[0].objects[0];
    object.uses[0].done = true;
    object.restored_done = true;
    object.completion_timer = 0;
    Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(object.done);
    EXPECT_FALSE(game->collectible_pieces[0].flying || game->collectible_pieces[0].waiting_for_slot);
}

// The second location's first activation arms the hotspots its object owns there: not the second
// hidden-object hotspot, nor one the data keeps from its object, nor one solved in the saved game;
// the first hidden-object hotspot's sparkles start.
TEST_F(Object_Play_Test, TheFirstActivationArmsOnlyTheHotspotsThatPlayOpens)
{
    root.Write_File("textures/hog_par.psi", Particle_Preset_Bytes(Fountain_Preset()));
    const std::string second = "<sc>2<kms>2 <xm0>300<ym0>300<rm0>50<ksm0>1<xm1>800<ym1>300<rm1>50<ksm1>1<kob>7"
                               "<i0ob0>0<i1ob0>0<i0ob1>0<i1ob1>0<i0ob2>0<i1ob2>0<i0ob3>0<i1ob3>0<nsob3>1"
                               "<i0ob4>0<i1ob4>0<i0ob5>1<i1ob5>0<i0ob6>0<end>";
    auto game = Make_Chapter(0, {HALL, second});
    game->location_index = 1;
    Cls_Location& location = game->locations[1];
    location.hotspots[4].solved_before = true;
    location.objects[0].armed = location.objects[1].armed = true;
    Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);

    const bool available[] = {true, true, false, false, false, false, false};
    const bool zoned[] = {true, true, true, false, false, false, false};
    for (int h = 0; h < 7; ++h) {
        EXPECT_EQ(location.hotspots[h].available, available[h]) << h;
        EXPECT_EQ(!location.hotspots[h].zone.IsClean(), zoned[h]) << h;
    }
    EXPECT_NE(location.hotspots[1].sparkles[24]->GetAge(), -2.0f) << "fired";
    EXPECT_EQ(location.hotspots[2].sparkles[0]->GetAge(), -2.0f);
    EXPECT_TRUE(game->task_panel.lines[2].sweeping && game->task_panel.lines[2].advance_pending);

    // In the second part a location line is revealed without moving to its next text.
    game_globals.second_part = true;
    game->task_panel.lines[2] = Cls_Task_Line();
    Frame(*game, 800, 300, true);
    EXPECT_TRUE(game->task_panel.lines[2].sweeping);
    EXPECT_FALSE(game->task_panel.lines[2].advance_pending);
}

// An item of chapter index 1 that lies in the second location flies to the bar once its object in
// the first location has been opened; it waits where it is while the bar is full.
class Lying_Item_Test : public Object_Play_Test
{
protected:
    void SetUp() override
    {
        Object_Play_Test::SetUp();
        game = Make_Chapter(1, {"<kms>1 <ksm0>7<xrs6_0>500<yrs6_0>400<wrs6_0>64<hrs6_0>64<end>"});
        game->location_index = 1;
        game->locations[0].objects[0].first_activation = true;
        item = &game->locations[0].objects[0].uses[6];
        ASSERT_TRUE(item->elsewhere);
    }

    std::unique_ptr<Cls_Game> game;
    Cls_Object_Use* item = nullptr;
};

TEST_F(Lying_Item_Test, AClickedItemFliesToTheNextSlotAndLandsThere)
{
    game->inventory_bar.item_count = 2;
    EXPECT_FALSE(Frame(*game, 500, 400, true));
    EXPECT_TRUE(item->picked_up);
    EXPECT_EQ(Plays("main_subject_click"), 0);
    for (int frame = 0; frame < 10; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_GT(item->flight_y, 400);
    Frame(*game, 500, 400, true);
    EXPECT_FLOAT_EQ(item->flight_y, 400 + 9) << "a second click starts the flight again";

    int frames = 0;
    while (!item->obtained && frames < 300) {
        Frame(*game, NOWHERE_X, NOWHERE_Y);
        ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_TRUE(item->in_ring && !item->picked_up);
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    EXPECT_EQ(bar.item_count, 3);
    EXPECT_EQ(std::vector<int>({bar.slot_location[2], bar.slot_object[2], bar.slot_use[2]}),
              std::vector<int>({0, 0, 6}));
    EXPECT_EQ(std::vector<float>({item->pick_x, item->pick_y, item->pick_width, item->item_x}),
              std::vector<float>({bar.slot_x[2], SLOT_Y, 64, bar.slot_x[2]}));
}

TEST_F(Lying_Item_Test, WhileTheBarIsFullAnItemNeitherLeavesNorLands)
{
    game->inventory_bar.item_count = 10;
    Frame(*game, 500, 400, true);
    EXPECT_FALSE(item->picked_up);

    game->inventory_bar.item_count = 0;
    Frame(*game, 500, 400, true);
    game->inventory_bar.item_count = 10;
    const float y = item->flight_y;
    for (int frame = 0; frame < 300; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_FLOAT_EQ(item->flight_y, y);
    EXPECT_FALSE(item->obtained);
    EXPECT_EQ(game->inventory_bar.item_count, 10);

    game->inventory_bar.item_count = 9;
    for (int frame = 0; frame < 300 && !item->obtained; ++frame) Frame(*game, NOWHERE_X, NOWHERE_Y);
    EXPECT_TRUE(item->obtained);
    EXPECT_EQ(game->inventory_bar.item_count, 10);
    EXPECT_EQ(game->inventory_bar.slot_use[9], 6);
}

// Saving after first activations, loading and saving again gives the same line: a hotspot that play
// left closed (one of another location, or one completed without being solved) stays closed.
TEST_F(Object_Play_Test, SaveLoadSaveGivesOneLineAfterFirstActivations)
{
    const std::string attic = "<kob>1<i0ob0>0<end>"; // its owner location is not its own
    const std::string last = "<kms>1 <xm0>300<ym0>300<rm0>50<ksm0>1<kob>2<i0ob0>0<i1ob0>0<i0ob1>0<i1ob1>0<end>";
    for (const int chapter : {0, 7}) {
        SCOPED_TRACE(chapter);
        auto game = Make_Chapter(chapter, {HALL, {}, {}, chapter == 0 ? attic : last});
        if (chapter == 7) {
            game->location_index = 3;
            game->locations[3].objects[0].armed = true;
        }
        Frame(*game, CUPBOARD_X, CUPBOARD_Y, true);
        if (chapter == 7) {
            // Completed without being solved: closed, with its sparkles off.
            Cls_Hotspot& hotspot = game->locations[3].hotspots[1];
            ASSERT_TRUE(hotspot.available);
            hotspot.available = false;
            hotspot.opened = true;
        }
        game->Save_Profile();
        std::string first;
        ASSERT_TRUE(Read_Whole_File(paths[0], &first));
        EXPECT_NE(first.find(chapter == 0 ? "<l3o0>000" : "<l3o1>001"), std::string::npos) << first;
        game.reset();

        auto loaded = Make_Game();
        loaded->Save_Profile();
        std::string second;
        ASSERT_TRUE(Read_Whole_File(paths[0], &second));
        EXPECT_EQ(second, first);
    }
}

} // namespace
