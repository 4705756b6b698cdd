#include <gtest/gtest.h>

#include <string>

#include "shell/profiles.h"
#include "tests/game/game_test.h"

namespace {

const uint32_t OPAQUE = 0xFF000000;
const uint32_t PART_SHOWN = 0x80000000;
const char* const DAMAGED_TEXT = "Profile is damaged, change the player";

// Chapter 1's four locations: location 0 with two objects (two uses, one use) and two hotspots
// owned by them, location 1 with one object and one hotspot, locations 2 and 3 with one object.
const char* const location_lines[] = {
    "<sc>0 2 3 2<kms>2 <ksm0>2<ksm1>1<kob>2<i0ob0>0<i1ob0>0<i0ob1>1<i1ob1>0<end>",
    "<sc>2<kms>1 <ksm0>1<kob>1<i0ob0>0<i1ob0>0<end>",
    "<sc>2<kms>1 <ksm0>1<end>",
    "<sc>2<kms>1 <ksm0>1<end>",
};

class Saved_State_Test : public Game_Test
{
protected:
    void Write_Locations() const
    {
        for (int k = 0; k < 4; ++k)
            root.Write_File("data/data_lev" + std::to_string(k + 1) + ".txt", location_lines[k]);
    }

    std::string Profile() const
    {
        std::string line;
        EXPECT_TRUE(Read_Whole_File(paths[0], &line));
        return line;
    }

    // What the panel initialisers give the first chapter: ten click-task items in location 0,
    // five task lines (line 0 the chapter line, lines 1 to 4 linked to pieces 0 to 3) and two
    // collections of five pieces.
    static void Set_Up_Panels(Cls_Game& game)
    {
        Cls_Location& first = game.locations[0];
        first.click_task_item_count = 10;
        first.click_task_items = std::make_unique<Cls_Click_Task_Item[]>(10);
        first.click_task_panel.remaining = 10;
        game.task_panel.line_count = 5;
        game.task_panel.lines[0].active = true;
        for (int t = 1; t < 5; ++t) {
            game.task_panel.lines[t].linked = true;
            game.task_panel.lines[t].linked_piece = t - 1;
        }
        game.quest_collections.first_piece_count = 5;
        game.quest_collections.second_piece_count = 5;
    }

    // A game of the first chapter, fresh, with its panels set up.
    std::unique_ptr<Cls_Game> Fresh_Game()
    {
        Write_Profile("<nm>Tester<ns>0<end>");
        auto game = Make_Game();
        Set_Up_Panels(*game);
        return game;
    }

    size_t Damaged_Boxes() const
    {
        size_t count = 0;
        for (const Message_Box& box : engine->Message_Boxes())
            if (box.text == DAMAGED_TEXT && box.caption == "Warning!") ++count;
        return count;
    }
};

// A state that play can reach, spread over every kind of tag.
void Play_Some(Cls_Game& game)
{
    game.location_index = 1;
    Cls_Location* l = game.locations.get();
    l[0].stage_index = 3;
    l[1].stage_index = 1;
    l[3].stage_index = 10; // the script has run out
    l[0].click_task_items[0].collected = true;
    l[0].click_task_items[3].collected = true;

    Cls_Location_Object& opened = l[0].objects[0];
    opened.first_activation = true;
    opened.uses[0].done = opened.uses[0].obtained = true;
    opened.uses[1].obtained = true;
    l[0].objects[1].uses[0].obtained = true;
    l[1].objects[0].uses[0].obtained = true;
    Cls_Location_Object& completed = l[2].objects[0];
    completed.first_activation = completed.done = true;
    completed.uses[0].done = completed.uses[0].obtained = true;

    l[0].hotspots[0].solved = l[0].hotspots[0].opened = true;
    l[1].hotspots[0].available = true;

    game.quest_collections.first_pieces[0].obtained = true;
    Cls_Task_Line* lines = game.task_panel.lines;
    lines[0].text_alpha = OPAQUE;
    lines[1].text_index = 1; // piece 0 is in: its line shows its second text
    lines[1].text_alpha = OPAQUE;
    lines[3].text_index = 1; // piece 2 completes with location 2's object
    lines[3].text_alpha = OPAQUE;

    game.hog_scenes[0].items[0][0].found = true;
    game.hog_scenes[0].items[0][5].found = true;
    game.hog_scenes[1].items[1][11].found = true;
}

TEST_F(Saved_State_Test, ALoadedSaveIsSavedAgainUnchangedWithTheBarItemsBackInOrder)
{
    Write_Locations();
    std::string saved;
    {
        auto game = Fresh_Game();
        Play_Some(*game);
        game->Save_Profile();
        saved = Profile();
    }
    EXPECT_EQ(saved, "<nm>Tester<ns>0<nl>1<il0>3<il1>1<il2>0<il3>:<l0s>1001000000"
                     "<l0m0s0>11<l0m0s1>01<l0m1s0>01<l1m0s0>01<l2m0s0>11<l3m0s0>00"
                     "<l0o0>101<l0o1>000<l1o0>010<pz>10100<qs>01010<qm>1"
                     "<l0m0>10<l0m1>00<l1m0>00<l2m0>11<l3m0>00<p2>0<z2>00000"
                     "<hg0>100001000000<hg1>000000000000<hg2>000000000000<hg3>000000000001<end>");

    auto game = Fresh_Game();
    Write_Profile(saved);
    game->Load_Profile();
    EXPECT_FALSE(game_globals.damaged_profile);
    EXPECT_EQ(game->player_name, "Tester");
    EXPECT_EQ(game->locations[0].click_task_panel.remaining, 8);

    const Cls_Inventory_Bar& bar = game->inventory_bar;
    ASSERT_EQ(bar.item_count, 3);
    const int expected_slots[3][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        EXPECT_EQ(bar.slot_location[n], expected_slots[n][0]);
        EXPECT_EQ(bar.slot_object[n], expected_slots[n][1]);
        EXPECT_EQ(bar.slot_use[n], expected_slots[n][2]);
        const Cls_Object_Use& use =
            game->locations[expected_slots[n][0]].objects[expected_slots[n][1]].uses[expected_slots[n][2]];
        EXPECT_FALSE(use.done);
        EXPECT_TRUE(use.in_ring);
        EXPECT_FLOAT_EQ(use.pick_x, 526.0f + 66.0f * n);
        EXPECT_FLOAT_EQ(use.pick_y, 733.0f);
    }
    EXPECT_TRUE(game->locations[2].objects[0].restored_done);
    EXPECT_FALSE(game->locations[0].hotspots[0].available) << "a solved hotspot is never armed again";

    game->Save_Profile();
    EXPECT_EQ(Profile(), saved);
}

TEST_F(Saved_State_Test, TheSecondPartRestoresItsLinesAndCollection)
{
    Write_Locations();
    std::string saved;
    {
        auto game = Fresh_Game();
        game_globals.second_part = true;
        game->quest_collections.second_pieces[1].placed = true;
        game->task_panel.lines[2].text_alpha = OPAQUE; // linked to piece 1
        game->task_panel.lines[4].text_alpha = OPAQUE;
        game->Save_Profile();
        saved = Profile();
    }
    EXPECT_NE(saved.find("<p2>1<q2>00101<z2>01000<hg0>"), std::string::npos) << saved;

    auto game = Fresh_Game();
    Write_Profile(saved);
    game->Load_Profile();
    EXPECT_TRUE(game_globals.second_part);
    EXPECT_EQ(game->quest_collections.second_placed_count, 1);
    const Cls_Task_Line& line = game->task_panel.lines[2];
    EXPECT_TRUE(line.revealed && line.full_text_a);
    EXPECT_FALSE(line.done) << "a restored line of a placed piece shows in full, not struck through";
    EXPECT_EQ(line.text_alpha, OPAQUE);
    EXPECT_EQ(game->task_panel.lines[4].text_alpha, OPAQUE);
    game->Save_Profile();
    EXPECT_EQ(Profile(), saved);
}

// A piece of the second collection earned in the first part waits for its part: it is saved, read
// back as earned, not placed, and saved again the same.
TEST_F(Saved_State_Test, ASecondPieceEarnedInTheFirstPartWaitsForItsPart)
{
    Write_Locations();
    std::string saved;
    {
        auto game = Fresh_Game();
        game->quest_collections.second_pieces[2].obtained = true;
        game->Save_Profile();
        saved = Profile();
    }
    EXPECT_NE(saved.find("<p2>0<z2>00100<hg0>"), std::string::npos) << saved;

    auto game = Fresh_Game();
    Write_Profile(saved);
    game->Load_Profile();
    EXPECT_FALSE(game_globals.second_part);
    const Cls_Quest_Piece& piece = game->quest_collections.second_pieces[2];
    EXPECT_TRUE(piece.obtained);
    EXPECT_FALSE(piece.placed);
    EXPECT_EQ(game->quest_collections.second_placed_count, 0);
    game->Save_Profile();
    EXPECT_EQ(Profile(), saved);
}

// With the chapter's own collections and task lines: a save read back and saved again is the same
// line, and the lines show the same texts at the same strength.
TEST_F(Saved_State_Test, TheCollectionsAndTaskLinesOfEitherPartComeBackAsSaved)
{
    Write_Locations();
    for (const bool second_part : {false, true}) {
        SCOPED_TRACE(second_part ? "second part" : "first part");
        std::string saved;
        std::vector<std::pair<int, uint32_t>> shown;
        {
            Write_Profile("<nm>Tester<ns>0<end>");
            auto game = Make_Game();
            Cls_Quest_Collection& quests = game->quest_collections;
            Cls_Task_Line* lines = game->task_panel.lines;
            quests.first_pieces[0].placed = quests.first_pieces[2].obtained = true;
            lines[0].text_alpha = OPAQUE;
            lines[1].text_index = 1;
            lines[1].text_alpha = OPAQUE;
            lines[3].text_index = 1;
            lines[3].text_alpha = OPAQUE;
            if (second_part) {
                game_globals.second_part = true;
                quests.first_pieces[1].placed = quests.first_pieces[3].placed = true;
                quests.second_pieces[1].placed = true;
                for (int t = 1; t < 5; ++t) lines[t].text_index = 0;
                lines[1].text_alpha = 0;
                lines[3].text_alpha = 0;
                lines[2].text_alpha = OPAQUE;
            }
            game->Save_Profile();
            saved = Profile();
            for (int t = 0; t < game->task_panel.line_count; ++t)
                shown.push_back({lines[t].text_index, lines[t].text_alpha});
        }
        EXPECT_NE(saved.find(second_part ? "<pz>1111<qs>00000<qm>1" : "<pz>1010<qs>01010<qm>1"), std::string::npos)
            << saved;
        EXPECT_NE(saved.find(second_part ? "<p2>1<q2>10100<z2>0100" : "<p2>0<z2>0000"), std::string::npos) << saved;

        Write_Profile(saved);
        auto game = Make_Game();
        EXPECT_EQ(game->quest_collections.first_placed_count, second_part ? 4 : 2);
        EXPECT_EQ(game->quest_collections.second_placed_count, second_part ? 1 : 0);
        for (int t = 0; t < game->task_panel.line_count; ++t) {
            const Cls_Task_Line& line = game->task_panel.lines[t];
            EXPECT_EQ(line.text_index, shown[t].first) << "line " << t;
            EXPECT_EQ(line.text_alpha, shown[t].second) << "line " << t;
            EXPECT_FALSE(line.done) << "line " << t;
        }
        game->Save_Profile();
        EXPECT_EQ(Profile(), saved);
    }
}

// States of the chapter line and of pieces not yet in their places that a save catches: each comes
// back as saved, so the next save is the same line and the chapter line is not revealed again.
struct Held_State_Case
{
    const char* name;
    int chapter;
    void (*play)(Cls_Game&);
    std::vector<std::string> saved; // parts of the saved line
    int line_0_text;
    uint32_t line_0_alpha;
    int placed_piece; // the one piece of the first collection in its place once loaded
};

const int NO_PIECE = -1;

TEST_F(Saved_State_Test, TheChapterLineAndPiecesNotYetPlacedComeBackAsSaved)
{
    const Held_State_Case cases[] = {
        {"the first dialogue moved the chapter line to its second text",
         0,
         [](Cls_Game& game) {
             game.task_panel.lines[0].text_index = 1;
             game.task_panel.lines[0].text_alpha = OPAQUE;
         },
         {"<qs>10000<qm>0"},
         1,
         OPAQUE,
         NO_PIECE},
        {"chapter 2 starts with its fifth piece in the hand", 1, [](Cls_Game&) {}, {"<pz>00001<qs>000000"}, 0, 0, 4},
        {"the second part's chapter line is half revealed",
         0,
         [](Cls_Game& game) {
             game_globals.second_part = true;
             game.task_panel.lines[0].text_alpha = 0x40000000;
         },
         {"<qs>00000<qm>1", "<p2>1<q2>00000"},
         0,
         PART_SHOWN,
         NO_PIECE},
        {"the second part's chapter line waits on its second text",
         0,
         [](Cls_Game& game) {
             game_globals.second_part = true;
             game.task_panel.lines[0].text_index = 1;
         },
         {"<qs>10000<qm>0", "<p2>1<q2>00000"},
         1,
         0,
         NO_PIECE},
    };
    for (const Held_State_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fresh = "<nm>Tester<ns>" + std::to_string(c.chapter) + "<end>";
        std::string saved;
        {
            Write_Profile(fresh);
            auto game = Make_Game();
            c.play(*game);
            game->Save_Profile();
            saved = Profile();
        }
        for (const std::string& part : c.saved) EXPECT_NE(saved.find(part), std::string::npos) << saved;

        auto game = Make_Game();
        const Cls_Task_Line& line = game->task_panel.lines[0];
        EXPECT_EQ(line.text_index, c.line_0_text);
        EXPECT_EQ(line.text_alpha, c.line_0_alpha);
        EXPECT_EQ(line.revealed, c.line_0_alpha == OPAQUE) << "a line shown in full is not swept in again";
        const Cls_Quest_Collection& quests = game->quest_collections;
        EXPECT_EQ(quests.first_placed_count, c.placed_piece >= 0 ? 1 : 0);
        if (c.placed_piece >= 0) {
            EXPECT_TRUE(quests.first_pieces[c.placed_piece].placed);
        }
        game->Save_Profile();
        EXPECT_EQ(Profile(), saved);
    }
}

struct Damage_Case
{
    const char* line;
    bool damaged;
};

TEST_F(Saved_State_Test, ATagNameOfTenCharactersOrAValueCutByTheEndDamagesTheProfile)
{
    Write_Locations();
    const Damage_Case cases[] = {
        {"<nm>Tester<ns>0<abcdefghij>1<il0>2<end>", true},
        {"<nm>Tester<ns>0<abcdefghi>1<il0>2<end>", false}, // nine characters: skipped
        {"<nm>Tester<ns>0<il0>2", true},
        {"<nm>Tester<ns>0<il0>2<p2>0", false}, // the second-part flag may end the text
        {"<nm>Tester", false},
    };
    for (const Damage_Case& c : cases) {
        SCOPED_TRACE(c.line);
        size_t boxes = Damaged_Boxes();
        Write_Profile(c.line);
        auto game = Make_Game();
        EXPECT_EQ(game_globals.damaged_profile, c.damaged);
        EXPECT_EQ(Damaged_Boxes(), boxes + (c.damaged ? 1 : 0));
        EXPECT_EQ(game->player_name, "Tester");
        // What was read before the damage stays.
        const std::string line = c.line;
        if (line.find("<il0>2") < line.find("<abcdefghij>")) {
            EXPECT_EQ(game->locations[0].stage_index, 2);
        }
    }
}

TEST_F(Saved_State_Test, AProfileThatCannotBeOpenedShowsItsBoxAndStartsFresh)
{
    auto game = Make_Game();
    ASSERT_FALSE(engine->Message_Boxes().empty());
    const std::string& text = engine->Message_Boxes().back().text;
    EXPECT_NE(text.find("cannot read the player's profile file\n" + root.Path("user/profile_01.txt") + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(engine->Message_Boxes().back().caption, "Warning!");
    EXPECT_FALSE(game_globals.damaged_profile);
}

// A folder in the profile's place cannot be read or replaced: the game starts fresh after the box
// that names it, and its saves fail with one warning that names the user folder.
TEST_F(Saved_State_Test, AProfilePathThatIsAFolderWarnsOnLoadingAndOnceOnSaving)
{
    Reset_Save_Warning();
    root.Write_File("user/profile_01.txt/inside", "<nm>Tester<ns>0<end>");
    auto game = Make_Game();
    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    EXPECT_NE(engine->Message_Boxes()[0].text.find(root.Path("user/profile_01.txt")), std::string::npos);

    game->Save_Profile();
    game->Save_Profile_Header();
    game->Save_Profile();

    ASSERT_EQ(engine->Message_Boxes().size(), 2u);
    EXPECT_EQ(engine->Message_Boxes()[1].caption, "Warning!");
    EXPECT_NE(engine->Message_Boxes()[1].text.find(root.Path("user")), std::string::npos);
    std::string inside;
    EXPECT_TRUE(Read_Whole_File(root.Path("user/profile_01.txt/inside"), &inside));
    EXPECT_EQ(inside, "<nm>Tester<ns>0<end>");
}

TEST_F(Saved_State_Test, AChapterEndWritesOnlyTheNameAndTheNextChapter)
{
    Write_Locations();
    auto game = Fresh_Game();
    Play_Some(*game);
    game->chapter_index = 1;
    game->Save_Profile_Header();
    EXPECT_EQ(Profile(), "<nm>Tester<ns>1<end>");
}

TEST_F(Saved_State_Test, OnlyChaptersWithTwoHiddenObjectScenesSaveTheSecondSlot)
{
    for (int chapter = 0; chapter < 8; ++chapter) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter));
        Write_Profile("<nm>Tester<ns>" + std::to_string(chapter) + "<end>");
        auto game = Make_Game();
        game->Save_Profile();
        std::string line = Profile();
        bool two_slots = chapter == 0 || chapter == 2 || chapter == 3 || chapter == 7;
        EXPECT_NE(line.find("<hg0>000000000000<hg1>000000000000"), std::string::npos);
        EXPECT_EQ(line.find("<hg2>000000000000<hg3>000000000000<end>") != std::string::npos, two_slots);
        EXPECT_EQ(line.find("<nw>"), std::string::npos);
    }
}

TEST_F(Saved_State_Test, HandEditedIndexesBeyondTheRecordsAndLongNamesAreIgnored)
{
    Write_Locations();
    // Location 0's script is ten dialogues whose blocks never end a dialogue.
    root.Write_File("data/data_lev1.txt", "<sc>0000000000<kms>1 <ksm0>1<kob>1<i0ob0>0<i1ob0>0<end>");
    const std::string long_name(300, 'x');
    Write_Profile("<nm>" + long_name +
                  "<ns>0<nl>9<il9>3<il0>:<il1>z<l0m9s0>11<l0m0s9>11<l9m0s0>11<l0m9>11"
                  "<l0o9>111<l9o0>111<l0s>1111111111111111<hg7>111<hg0>11111111111111111111"
                  "<pz>1111111111111111<qs>1111111111111111<q2>1111111111111111<end>");
    auto game = Make_Game();
    EXPECT_FALSE(game_globals.damaged_profile);
    EXPECT_EQ(game->player_name, long_name.substr(0, 99));
    EXPECT_EQ(game->location_index, 0);
    EXPECT_EQ(game->locations[0].stage_index, 10);
    EXPECT_EQ(game->locations[1].stage_index, 0);
    EXPECT_EQ(game->locations[0].dialogue_box.current_block, DIALOGUE_BLOCK_COUNT - 1);
    EXPECT_FALSE(game->locations[0].objects[0].uses[0].done);
    EXPECT_FALSE(game->locations[0].hotspots[0].solved);
    EXPECT_EQ(game->inventory_bar.item_count, 0);
    for (const Cls_Hog_Item& item : game->hog_scenes[0].items[0]) EXPECT_TRUE(item.found);
}

// Only a hand-edited line holds more than ten obtained items still to be used: the bar takes ten, the
// others wait, in the order of their tags, for slots to free, and are still saved as obtained.
TEST_F(Saved_State_Test, ItemsRestoredPastTheTenthWaitForSlotsAndAreSavedAsObtained)
{
    root.Write_File("data/data_lev1.txt", "<sc>2<kms>1 <ksm0>12<end>");
    std::string line = "<nm>Tester<ns>0";
    for (int s = 0; s < 12; ++s) line += "<l0m0s" + std::string(1, static_cast<char>('0' + s)) + ">01";
    Write_Profile(line + "<end>");
    std::string saved;
    {
        auto game = Make_Game();
        game->Save_Profile();
        saved = Profile();
    }
    EXPECT_NE(saved.find("<l0m0s:>01<l0m0s;>01"), std::string::npos) << saved;

    auto game = Make_Game();
    EXPECT_FALSE(game_globals.damaged_profile);
    const Cls_Inventory_Bar& bar = game->inventory_bar;
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    EXPECT_EQ(bar.slot_use[9], 9);
    Cls_Object_Use* uses = game->locations[0].objects[0].uses.get();
    for (int s : {10, 11}) {
        EXPECT_TRUE(uses[s].obtained && uses[s].in_ring) << s;
        EXPECT_FLOAT_EQ(uses[s].item_x, 1186.0f) << s << " waits out of sight";
    }
    game->Save_Profile();
    EXPECT_EQ(Profile(), saved);

    for (int used : {3, 0}) {
        uses[used].done = uses[used].in_hand = true;
        game->Update_Inventory_Bar();
    }
    EXPECT_EQ(bar.item_count, INVENTORY_SLOT_COUNT);
    EXPECT_EQ(bar.slot_use[8], 10);
    EXPECT_EQ(bar.slot_use[9], 11);
    EXPECT_FLOAT_EQ(uses[11].item_x, 1120.0f);
}

// A first location with fifteen objects, the first and the last with fifteen uses, and fifteen hotspots;
// its data file names object 14 by the tag's own '>'.
const char* const FIFTEEN_RECORDS_LINE = "<sc>2<kms>? <ksm0>15<ksm>>15<kob>15<end>";

// Flags that tell the records apart; index 14 has its first flag clear.
bool First_Flag(int index)
{
    return index % 3 == 0;
}

bool Second_Flag(int index)
{
    return index % 4 < 2;
}

// Index 12 is written '<' as '0' + 12 is; index 14, whose '>' would close the tag name, is written '#'.
TEST_F(Saved_State_Test, EveryRecordOfALocationWithFifteenOfEachComesBackAsSaved)
{
    Write_Locations();
    root.Write_File("data/data_lev1.txt", FIFTEEN_RECORDS_LINE);
    Write_Profile("<nm>Tester<ns>0<end>");
    const int objects_with_uses[] = {0, 14};
    std::string saved;
    {
        auto game = Make_Game();
        Cls_Location& location = game->locations[0];
        ASSERT_EQ(location.object_count, 15);
        ASSERT_EQ(location.hotspot_count, 15);
        for (int m = 0; m < 15; ++m) {
            location.objects[m].first_activation = First_Flag(m);
            location.objects[m].done = Second_Flag(m);
            location.hotspots[m].solved = First_Flag(m);
            location.hotspots[m].available = Second_Flag(m);
            location.hotspots[m].opened = !First_Flag(m);
        }
        for (int m : objects_with_uses) {
            ASSERT_EQ(location.objects[m].use_count, 15);
            for (int s = 0; s < 15; ++s) {
                location.objects[m].uses[s].done = First_Flag(s);
                location.objects[m].uses[s].obtained = Second_Flag(s);
            }
        }
        game->Save_Profile();
        saved = Profile();
    }
    for (const char* tag : {"<l0m0s<>11<l0m0s=>01<l0m0s#>00<l0m#s0>", "<l0o<>110<l0o=>011<l0o#>001<l1o0>",
                            "<l0m<>11<l0m=>01<l0m#>00<l1m0>", "<l0m#s#>00<l1m0s0>"})
        EXPECT_NE(saved.find(tag), std::string::npos) << tag << " in " << saved;

    auto game = Make_Game();
    EXPECT_FALSE(game_globals.damaged_profile);
    const Cls_Location& location = game->locations[0];
    for (int m = 0; m < 15; ++m) {
        SCOPED_TRACE("record " + std::to_string(m));
        EXPECT_EQ(location.objects[m].first_activation, First_Flag(m));
        EXPECT_EQ(location.objects[m].restored_done, Second_Flag(m));
        EXPECT_EQ(location.hotspots[m].solved, First_Flag(m));
        EXPECT_EQ(location.hotspots[m].available, Second_Flag(m));
        EXPECT_EQ(location.hotspots[m].opened, !First_Flag(m));
        for (int object : objects_with_uses) {
            EXPECT_EQ(location.objects[object].uses[m].done, First_Flag(m)) << "object " << object;
            EXPECT_EQ(location.objects[object].uses[m].obtained, Second_Flag(m)) << "object " << object;
        }
    }
    game->Save_Profile();
    EXPECT_EQ(Profile(), saved);

    // Earlier saves wrote index 14 as '>': such a tag names no record.
    Write_Profile("<nm>Tester<ns>0<l0m0s>>11<l0o>>111<l0m>>11<end>");
    game = Make_Game();
    EXPECT_FALSE(game->locations[0].objects[0].uses[14].done);
    EXPECT_FALSE(game->locations[0].hotspots[14].solved);
    EXPECT_FALSE(game->locations[0].objects[14].first_activation);
}

// Ten objects of 80 uses each write a save of over 8 000 characters, longer than other first lines
// the game reads: it loads whole, the last use's progress too.
TEST_F(Saved_State_Test, ASaveLongerThanAFirstLineLoadsWhole)
{
    Write_Locations();
    std::string data_line = "<sc>2<kms>: ";
    for (int m = 0; m < 10; ++m) data_line += "<ksm" + std::to_string(m) + ">80";
    root.Write_File("data/data_lev1.txt", data_line + "<end>");
    Write_Profile("<nm>Tester<ns>0<end>");
    std::string saved;
    {
        auto game = Make_Game();
        ASSERT_EQ(game->locations[0].objects[9].use_count, 80);
        game->locations[0].objects[9].uses[79].done = true;
        game->Save_Profile();
        saved = Profile();
    }
    ASSERT_GT(saved.size(), 8000u);
    auto game = Make_Game();
    EXPECT_FALSE(game_globals.damaged_profile);
    EXPECT_TRUE(game->locations[0].objects[9].uses[79].done);
    game->Save_Profile();
    EXPECT_TRUE(Profile() == saved) << "the save loaded and saved again changed";
}

// Chapter 1's first hidden-object scene is played in location 1 from hotspots 1 and 2; its rewards are
// use 1 of object 0 and use 5 of object 1 there.
// The rewards wait for their hotspots.
const char* const HOG_LOCATION_LINE = "<sc>2<kms>2 <ksm0>2<ksm1>6<ins1_0>1<ins5_1>1<kob>3<end>";

struct Reward_Flight_Case
{
    const char* name;
    bool round_2;
    bool hotspot_marked; // the frame after the round completed marks its hotspot
    const char* use_tag;
};

// A save taken while a round's reward flies to the bar (or waits there for room) writes the round as it
// stands once the reward has arrived; loaded, the reward is in the bar.
TEST_F(Saved_State_Test, ARewardOnItsWayToTheBarIsSavedAsObtainedAndLoadsIntoTheBar)
{
    root.Write_File("data/data_lev2.txt", HOG_LOCATION_LINE);
    const Reward_Flight_Case cases[] = {
        {"round 1, in the frame it completed", false, false, "<l1m0s1>01"},
        {"round 1, flying", false, true, "<l1m0s1>01"},
        {"round 2, flying", true, true, "<l1m1s5>01"},
    };
    for (const Reward_Flight_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int hotspot = c.round_2 ? 2 : 1, object = c.round_2 ? 1 : 0, use = c.round_2 ? 5 : 1;
        std::string saved;
        {
            Write_Profile("<nm>Tester<ns>0<end>");
            auto game = Make_Game();
            Cls_Hog_Scene& scene = game->hog_scenes[0];
            scene.completed = true;
            scene.round_2 = c.round_2;
            Cls_Hotspot& round_hotspot = game->locations[1].hotspots[hotspot];
            round_hotspot.available = !c.hotspot_marked;
            round_hotspot.solved = round_hotspot.opened = c.hotspot_marked;
            game->Save_Profile();
            saved = Profile();
        }
        EXPECT_NE(saved.find(c.use_tag), std::string::npos) << saved;
        EXPECT_NE(saved.find("<l1o" + std::to_string(hotspot) + ">101"), std::string::npos) << saved;

        auto game = Make_Game();
        const Cls_Inventory_Bar& bar = game->inventory_bar;
        ASSERT_EQ(bar.item_count, 1);
        EXPECT_EQ(bar.slot_location[0], 1);
        EXPECT_EQ(bar.slot_object[0], object);
        EXPECT_EQ(bar.slot_use[0], use);
        const Cls_Object_Use& reward = game->locations[1].objects[object].uses[use];
        EXPECT_TRUE(reward.obtained && reward.in_ring && !reward.done);
        EXPECT_TRUE(game->locations[1].hotspots[hotspot].solved);
        game->Save_Profile();
        EXPECT_EQ(Profile(), saved);
    }
}

struct Earlier_Save_Case
{
    const char* tags;
    int bar_items;
    bool handed_out; // as on its arrival, the reward no longer waits for its hotspot
};

// Earlier saves wrote a round in flight as solved with its reward neither obtained nor used: the load
// hands the reward out. A reward already in the bar or used, or an unsolved round, gives nothing.
TEST_F(Saved_State_Test, ASolvedRoundsRewardNeitherInTheBarNorUsedIsHandedOutOnLoading)
{
    root.Write_File("data/data_lev2.txt", HOG_LOCATION_LINE);
    const Earlier_Save_Case cases[] = {
        {"<l1m0s1>00<l1o1>101", 1, true},  {"<l1m0s1>10<l1m1s5>00<l1o1>101<l1o2>101", 1, true},
        {"<l1m0s1>01<l1o1>101", 1, false}, {"<l1m0s1>10<l1o1>101", 0, false},
        {"<l1m0s1>00<l1o1>010", 0, false},
    };
    for (const Earlier_Save_Case& c : cases) {
        SCOPED_TRACE(c.tags);
        Write_Profile(std::string("<nm>Tester<ns>0<nl>1") + c.tags + "<end>");
        auto game = Make_Game();
        EXPECT_EQ(game->inventory_bar.item_count, c.bar_items);
        if (c.bar_items == 0) continue;
        const Cls_Object_Use& reward =
            game->locations[1].objects[game->inventory_bar.slot_object[0]].uses[game->inventory_bar.slot_use[0]];
        EXPECT_TRUE(reward.obtained);
        EXPECT_EQ(reward.hotspot_bound, !c.handed_out);
    }
}

} // namespace
