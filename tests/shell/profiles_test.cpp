/*
 * Tests for the player's profile files and shared settings line, and for the 8-bit letter code
 * their names are stored in. Profile_Files_Test points each of the shell's profile and settings
 * paths into a temporary folder, so every test writes raw tag lines there, calls a shell function,
 * and checks both the files read back and the fields of Shell_State. Register_Profile and
 * Delete_Profile act on the list rows that Load_Profile_Names gives, so most tests load names
 * first. Settings_Test adds a headless engine, which Load_Settings updates with the window and
 * cursor states.
 */
#include "shell/profiles.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "engine_helpers/hge.h"
#include "platform/files.h"
#include "shell/letter_code.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Indexed by slot, with the settings file at index PROFILE_COUNT; SetUp walks this table up to
// SETTINGS_PATH inclusive, so that index must stay among its PROFILE_COUNT + 1 entries.
const char* const file_names[PROFILE_COUNT + 1] = {
    "profile_01.txt", "profile_02.txt", "profile_03.txt", "profile_04.txt",
    "profile_05.txt", "profile_06.txt", "profile_07.txt", "ini_f.txt",
};

// The settings line of a first start with some values of one profile changed.
std::string Settings_With(int profile, char music, char effects, char fullscreen, char cursor)
{
    // Each tag such as "<ms3>" is five characters and its value is the one character after it. In
    // the default line "<pr>0<ms0>4...", "<ms0>" starts at 5, so the music value of profile 0 is
    // at 10, the '4'.
    std::string line = Default_Settings_Line();
    // One character, so profile must be a single digit, 0 to 6.
    const std::string digit(1, static_cast<char>('0' + profile));
    line[line.find("<ms" + digit + ">") + 5] = music;
    line[line.find("<sn" + digit + ">") + 5] = effects;
    line[line.find("<fs" + digit + ">") + 5] = fullscreen;
    line[line.find("<sc" + digit + ">") + 5] = cursor;
    return line;
}

class Profile_Files_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every file the shell touches resolves inside the temporary folder, so no test reaches a
        // real profile.
        for (int file = 0; file <= SETTINGS_PATH; ++file) shell.profile_paths[file] = folder.Path(file_names[file]);
    }

    void Write(int file, const std::string& line) { folder.Write_File(file_names[file], line); }

    std::string Read(int file)
    {
        std::string content;
        // "(missing)" tells an absent or unreadable file apart from an empty one.
        if (!Read_Whole_File(shell.profile_paths[file], &content)) return "(missing)";
        return content;
    }

    // Seven profile files: a name per slot, "" for a free slot; then the names read back.
    void Write_Profiles(const std::string (&names)[PROFILE_COUNT])
    {
        for (int slot = 0; slot < PROFILE_COUNT; ++slot)
            Write(slot, names[slot].empty() ? Free_Slot_Line() : "<nm>" + names[slot] + "<ns>2<end>");
        Load_Profile_Names(shell);
    }

    Temp_Folder folder;
    Shell_State shell;
};

// ---- The 8-bit letter code

TEST(Letter_Code, EveryStoredByteReadsBackAsALetterThatStoresTheSameByte)
{
    // Counts the high bytes that read back as a letter rather than '?'.
    int table_bytes = 0;
    for (int code = 128; code < 256; ++code) {
        const char16_t letter = Letter_Of_Code(static_cast<unsigned char>(code));
        unsigned char stored = 0;
        if (letter == u'?') {
            // Bytes 192 to 255 without 193, 218 to 221 and 250 to 253 must be letters: 64 - 1 - 4
            // - 4 = 55 bytes, so the count of 55 below also proves no byte from 128 to 191 is one.
            EXPECT_FALSE(code >= 192 && code != 193 && !(code >= 218 && code <= 221) && !(code >= 250 && code <= 253))
                << "byte " << code << " should read as a letter";
            continue;
        }
        ++table_bytes;
        ASSERT_TRUE(Letter_Code_Of(letter, &stored)) << "byte " << code;
        EXPECT_EQ(code, stored);
    }
    EXPECT_EQ(55, table_bytes);
    // Bytes 1 to 127 stand for themselves; byte 0 is not checked.
    for (int code = 1; code < 128; ++code) EXPECT_EQ(char16_t(code), Letter_Of_Code(static_cast<unsigned char>(code)));
}

TEST(Letter_Code, TypedLettersFoldOntoTheirBytes)
{
    const struct
    {
        char16_t letter;
        int code;
    } cases[] = {
        {u'\u00E9', 226}, {u'\u00EA', 226}, {u'\u0119', 226}, {u'\u0144', 236}, {u'\u00F1', 236}, {u'\u00C9', 194},
        {u'\u0118', 194}, {u'\u00D5', 206}, {u'\u016E', 216}, {u'\u017E', 255}, {u'\u00C4', 192}, {u'\u00DF', 225},
    };
    for (const auto& c : cases) {
        unsigned char stored = 0;
        EXPECT_TRUE(Letter_Code_Of(c.letter, &stored)) << int(c.letter);
        EXPECT_EQ(c.code, stored) << int(c.letter);
    }
    unsigned char stored = 0;
    // Letter_Code_Of covers only letters stored above 127: plain 'A' has no entry, although byte
    // 65 reads as 'A', and Ø has no byte at all.
    EXPECT_FALSE(Letter_Code_Of(u'A', &stored));
    EXPECT_FALSE(Letter_Code_Of(u'\u00D8', &stored));
    EXPECT_EQ(u'\u0144', Letter_Of_Code(236));
    EXPECT_EQ(u'A', Letter_Of_Code(65));
    EXPECT_EQ(u'\u00E9', Letter_Of_Code(226));
}

TEST(Letter_Code, NamesRoundTripAndNeverBreakTheTagLine)
{
    // ö is stored as byte 0xEE; the rest of the name is plain ASCII.
    EXPECT_EQ("J\xEEgen 2", Encode_Player_Name(u"J\u00F6gen 2"));
    EXPECT_EQ(u"J\u00F6gen 2", Decode_Player_Name("J\xEEgen 2"));
    // ê folds to é, so a round trip can change a name.
    EXPECT_EQ(u"\u00E9\u00E9", Decode_Player_Name(Encode_Player_Name(u"\u00E9\u00EA")));
    // A letter the code has no byte for keeps its place as '?'.
    EXPECT_EQ("Bj?rn", Encode_Player_Name(u"Bj\u00F8rn"));
    // '<' and '>' would break the tag line and a line break would end it, so all are dropped, not
    // replaced.
    EXPECT_EQ("AnnBob", Encode_Player_Name(u"<Ann>\nBob\r"));
    // The byte-level form also drops control byte 0x7F.
    EXPECT_EQ("AnnBob", Storable_Player_Name("<Ann>\nBob\x7F"));
    // Byte 193 has no letter, so it decodes as '?'.
    EXPECT_EQ(u"?", Decode_Player_Name("\xC1"));
}

// ---- Line formats

TEST(Profile_Formats, ShellWrittenLinesAreExact)
{
    EXPECT_EQ("<nm><ns>0<end>", Free_Slot_Line());
    EXPECT_EQ("<nm>Ann<ns>0<nw>1<end>", New_Profile_Line("Ann"));
    // The same characters are dropped from the name here: "A<n>n\n" keeps only "Ann".
    EXPECT_EQ("<nm>Ann<ns>0<nw>1<end>", New_Profile_Line("A<n>n\n"));
    const std::string settings =
        "<pr>0<ms0>4<sn0>3<fs0>1<sc0>0<ms1>4<sn1>3<fs1>1<sc1>0<ms2>4<sn2>3<fs2>1<sc2>0<ms3>4<sn3>3<fs3>1<sc3>0"
        "<ms4>4<sn4>3<fs4>1<sc4>0<ms5>4<sn5>3<fs5>1<sc5>0<ms6>4<sn6>3<fs6>1<sc6>0<end>";
    EXPECT_EQ(settings, Default_Settings_Line());
    // 178 = "<pr>0" (5) + 7 profiles x 4 tags x 6 characters (tag and value) + "<end>" (5).
    EXPECT_EQ(178u, Default_Settings_Line().size());
}

TEST_F(Profile_Files_Test, FirstLineIsCutAtItsLimitAndDropsTheCarriageReturn)
{
    // The carriage return of a CRLF ending is dropped, but the '\n' stays in the line.
    Write(0, "<nm>Ann<end>\r\nsecond line");
    std::string line;
    ASSERT_TRUE(Read_First_Line(shell.profile_paths[0], &line));
    EXPECT_EQ("<nm>Ann<end>\n", line);

    Write(0, std::string(6000, 'x'));
    ASSERT_TRUE(Read_First_Line(shell.profile_paths[0], &line));
    // A line longer than the limit is cut to 4999 characters.
    EXPECT_EQ(4999u, line.size());

    EXPECT_FALSE(Read_First_Line(folder.Path("absent.txt"), &line));
}

// ---- Names and list order

TEST_F(Profile_Files_Test, NamesAreListedInSlotOrder)
{
    Write(0, "<nm>Ann<ns>3<end>");
    Write(1, Free_Slot_Line());
    Write(2, "<nm>\xEC\x41<ns>0<nw>1<end>");
    // A file counts as named only when "<nm>" opens it.
    Write(3, "<ns>0<nm>Bob<end>");    // the first tag is not the name
    Write(4, "<nm>C>a\tt<ns>1<end>"); // hand-edited: what the tag line cannot hold is left out
    Write(5, "<nm>" + std::string(150, 'z') + "<end>");
    // profile_07.txt is missing
    shell.profile_slots[6].list_order = 3;
    // Stale state in slot 6, whose file is missing, must be cleared by the load.
    shell.profile_slots[6].name = "old";

    // Rows are numbered among the listed slots in slot order: slots 0, 2, 4 and 5 get rows 0 to 3.
    Load_Profile_Names(shell);

    const struct
    {
        int order;
        std::string name;
        std::u16string wide_name;
    } expected[PROFILE_COUNT] = {
        {0, "Ann", u"Ann"},
        {-1, "", u""},
        {1,
         "\xEC"
         "A",
         u"\u0144A"},
        {-1, "", u""},
        {2, "Cat", u"Cat"},
        {3, std::string(99, 'z'), std::u16string(99, u'z')},
        {-1, "", u""},
    };
    for (int slot = 0; slot < PROFILE_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(expected[slot].order, shell.profile_slots[slot].list_order);
        EXPECT_EQ(expected[slot].name, shell.profile_slots[slot].name);
        EXPECT_EQ(expected[slot].wide_name, shell.profile_slots[slot].wide_name);
    }
}

TEST_F(Profile_Files_Test, RegisteringAFreeSlotAppendsItToTheListAndSelectsIt)
{
    // Whatever chapter the current profile has reached, finished (8) included.
    for (int progress : {0, 3, GAME_FINISHED_PROGRESS}) {
        SCOPED_TRACE(progress);
        Write_Profiles({"", "Bob", "", "", "", "", ""});
        shell.chapter_progress = progress;
        shell.selected_profile = 1;
        shell.profile_slots[3].name = "Ann";
        shell.profile_slots[3].wide_name = u"Ann";

        Register_Profile(shell, 3);

        EXPECT_EQ("<nm>Ann<ns>0<nw>1<end>", Read(3));
        // Bob already holds row 0, so the new profile takes the next row, 1.
        EXPECT_EQ(1, shell.profile_slots[3].list_order);
        EXPECT_EQ(3, shell.selected_profile);
    }
    // The first profile of an empty list takes the first row.
    Write_Profiles({"", "", "", "", "", "", ""});
    shell.profile_slots[5].name = "Cid";
    Register_Profile(shell, 5);
    // With no listed profile, the count of rows is 0 and so is the new row.
    EXPECT_EQ(0, shell.profile_slots[5].list_order);
}

TEST_F(Profile_Files_Test, AProfileCreatedRightAfterTheFinalVideoIsListedAndSelected)
{
    Write_Profiles({"Bob", "", "Eve", "", "", "", ""});
    shell.current_profile = 2;
    shell.selected_profile = 2;
    Write(2, "<nm>Eve<ns>8<end>");
    Load_Profile_Progress(shell);
    ASSERT_EQ(8, shell.chapter_progress);

    // The final video ends: the finished profile starts again and keeps its row.
    Register_Profile(shell, 2);
    EXPECT_EQ("<nm>Eve<ns>0<nw>1<end>", Read(2));
    EXPECT_EQ(1, shell.profile_slots[2].list_order);
    EXPECT_EQ(0, shell.chapter_progress);
    EXPECT_TRUE(shell.new_profile);

    // Then a new profile in the first free slot.
    shell.profile_slots[1].name = "Ann";
    Register_Profile(shell, 1);
    EXPECT_EQ("<nm>Ann<ns>0<nw>1<end>", Read(1));
    // Rows 0 and 1 are taken by Bob and Eve, so Ann gets row 2 and becomes the selection.
    EXPECT_EQ(2, shell.profile_slots[1].list_order);
    EXPECT_EQ(1, shell.selected_profile);
}

TEST_F(Profile_Files_Test, RegisteringChangesNothingWithoutANameTagOrForAListedProfileInPlay)
{
    Write_Profiles({"Bob", "", "", "", "", "", ""});
    Write(1, "<ns>0<end>");
    shell.profile_slots[1].name = "Ann";
    // remove comes from the C library through the included headers.
    remove(shell.profile_paths[2].c_str());
    shell.profile_slots[2].name = "Cid";
    shell.profile_slots[3].name = ""; // an empty name is never listed
    shell.chapter_progress = 3;
    shell.selected_profile = 0;

    // Slot 0 is listed while progress is 3, slot 1's file has no name tag, slot 2's file is
    // missing, slot 3's name is empty; -1 and PROFILE_COUNT lie outside the slots. None of these
    // may change a file, a row or the selection.
    for (int slot = 0; slot < 4; ++slot) Register_Profile(shell, slot);
    Register_Profile(shell, -1);
    Register_Profile(shell, PROFILE_COUNT);

    EXPECT_EQ("<nm>Bob<ns>2<end>", Read(0));
    EXPECT_EQ("<ns>0<end>", Read(1));
    EXPECT_EQ("(missing)", Read(2));
    EXPECT_EQ(Free_Slot_Line(), Read(3));
    EXPECT_EQ(0, shell.profile_slots[0].list_order);
    for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(-1, shell.profile_slots[slot].list_order);
    EXPECT_EQ(0, shell.selected_profile);
}

TEST_F(Profile_Files_Test, DeletingClosesTheGapAndSelectsTheNeighbour)
{
    // Listed: slot 0 row 0, slot 2 row 1, slot 5 row 2.
    const struct
    {
        int deleted;
        int selected;
        int orders[PROFILE_COUNT];
    } cases[] = {
        {2, 5, {0, -1, -1, -1, -1, 1, -1}}, // the row below moves up and is selected
        {5, 2, {0, -1, 1, -1, -1, -1, -1}}, // the last row: the one before it
        {0, 2, {-1, -1, 0, -1, -1, 1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        Write_Profiles({"Ann", "", "Bob", "", "", "Cid", ""});
        shell.selected_profile = c.deleted;

        Delete_Profile(shell, c.deleted);

        EXPECT_EQ(Free_Slot_Line(), Read(c.deleted));
        EXPECT_EQ(c.selected, shell.selected_profile);
        for (int slot = 0; slot < PROFILE_COUNT; ++slot)
            EXPECT_EQ(c.orders[slot], shell.profile_slots[slot].list_order);
        EXPECT_TRUE(shell.profile_slots[c.deleted].name.empty());
        EXPECT_TRUE(shell.profile_slots[c.deleted].wide_name.empty());
    }
}

TEST_F(Profile_Files_Test, DeletingTheOnlyProfileLeavesTheSelectionOnTheFreedSlot)
{
    Write_Profiles({"", "", "", "Ann", "", "", ""});
    shell.selected_profile = 3;
    shell.current_profile = 3;
    Delete_Profile(shell, 3);
    // With no profile left to select, the selection stays on the slot just freed.
    EXPECT_EQ(3, shell.selected_profile);
    EXPECT_EQ(-1, shell.profile_slots[3].list_order);
}

TEST_F(Profile_Files_Test, DeletingTheCurrentProfileHandsOverToTheNewSelectionAndItsSettings)
{
    Write_Profiles({"Ann", "Bob", "", "", "", "", ""});
    // Profile 1's stored settings are music 7, effects 2, fullscreen '0', cursor '1'.
    Write(SETTINGS_PATH, Settings_With(1, '7', '2', '0', '1'));
    shell.current_profile = 0;
    shell.selected_profile = 0;
    shell.music_volume = 90;

    Delete_Profile(shell, 0);

    EXPECT_EQ(1, shell.current_profile);
    // Stored values are tens: '7' gives 70 and '2' gives 20.
    EXPECT_EQ(70, shell.music_volume);
    EXPECT_EQ(20, shell.effects_volume);
    EXPECT_FALSE(shell.fullscreen);
    EXPECT_TRUE(shell.system_cursor);
    // Saving now keeps profile 1's settings as they were.
    Save_Settings(shell);
    // Only the "<pr>" value changes, to the new current profile; the first five characters are
    // "<pr>0".
    EXPECT_EQ("<pr>1" + Settings_With(1, '7', '2', '0', '1').substr(5), Read(SETTINGS_PATH));
}

TEST_F(Profile_Files_Test, DeletingChangesNothingWhenTheFileHasNoNameTag)
{
    Write_Profiles({"Ann", "Bob", "", "", "", "", ""});
    // The rows were loaded before this file lost its name tag, so the rows are checked against the
    // file, not against the loaded list.
    Write(1, "<ns>3<end>");
    remove(shell.profile_paths[0].c_str());
    shell.selected_profile = 1;

    Delete_Profile(shell, 1);
    Delete_Profile(shell, 0);

    EXPECT_EQ("<ns>3<end>", Read(1));
    EXPECT_EQ("(missing)", Read(0));
    EXPECT_EQ(0, shell.profile_slots[0].list_order);
    EXPECT_EQ(1, shell.profile_slots[1].list_order);
    EXPECT_EQ(1, shell.selected_profile);
}

// ---- Progress

TEST_F(Profile_Files_Test, ProgressAndTheNewProfileFlagComeFromTheCurrentProfile)
{
    const struct
    {
        const char* line; // nullptr: no file
        // Expected values; the loop sets chapter_progress to 5 and new_profile to true before each
        // load, so 5 means the value was ignored.
        int progress;
        bool new_profile;
    } cases[] = {
        {"<nm>Abc<ns>3<end>", 3, false}, // an old profile never replays the intro
        {"<nm>Abc<ns>0<nw>1<end>", 0, true},
        {"<nm>Abc<ns>0<nw>0<end>", 0, false},
        {"<nm>Abc<ns>8<end>", 8, false},
        {"<nm>Abc<ns>9<end>", 5, false}, // no such chapter: ignored
        {"<nm>Abc<ns>:<end>", 5, false},
        {"<nm>Abc<ns>/<nw>1<end>", 5, true},
        {"<nm>Abc<ns>4x<end>", 4, false},
        {"<nm>Abc<ns>", 5, false},
        {nullptr, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "no file");
        remove(shell.profile_paths[4].c_str());
        if (c.line) Write(4, c.line);
        shell.current_profile = 4;
        shell.chapter_progress = 5;
        shell.new_profile = true;

        Load_Profile_Progress(shell);

        EXPECT_EQ(c.progress, shell.chapter_progress);
        EXPECT_EQ(c.new_profile, shell.new_profile);
    }
}

TEST_F(Profile_Files_Test, PlayOnAFinishedProfileStartsItAgainWithTheIntro)
{
    Write_Profiles({"Ann", "Bob", "", "", "", "", ""});
    Write(1, "<nm>Bob<ns>8<end>");
    shell.current_profile = 1;

    // Bob has finished (chapter 8), so play resets him to chapter 0 with the intro and rewrites
    // his file, keeping his row.
    Load_Profile_For_Play(shell);

    EXPECT_EQ(0, shell.chapter_progress);
    EXPECT_TRUE(shell.new_profile);
    EXPECT_EQ("<nm>Bob<ns>0<nw>1<end>", Read(1));
    EXPECT_EQ(1, shell.profile_slots[1].list_order);

    Write(0, "<nm>Ann<ns>5<end>");
    shell.current_profile = 0;
    // An unfinished profile is loaded as stored and its file is not rewritten.
    Load_Profile_For_Play(shell);
    EXPECT_EQ(5, shell.chapter_progress);
    EXPECT_FALSE(shell.new_profile);
    EXPECT_EQ("<nm>Ann<ns>5<end>", Read(0));
}

// ---- Settings

class Settings_Test : public Profile_Files_Test
{
protected:
    void SetUp() override
    {
        Profile_Files_Test::SetUp();
        engine = hgeCreate(HGE_VERSION);
        // Load_Settings sets HGE_WINDOWED and HGE_HIDEMOUSE on this engine, so it must exist
        // before any load.
        shell.engine = engine;
    }
    // Each test gets its own engine, released here.
    void TearDown() override { engine->Release(); }

    HGE* engine = nullptr;
};

TEST_F(Settings_Test, TheCurrentProfileSelectsItsOwnTags)
{
    Write(SETTINGS_PATH, "<pr>3" + Settings_With(3, '7', '1', '0', '1').substr(5));
    Load_Settings(shell, true);
    EXPECT_EQ(3, shell.current_profile);
    EXPECT_EQ(70, shell.music_volume);
    EXPECT_EQ(10, shell.effects_volume);
    EXPECT_FALSE(shell.fullscreen);
    EXPECT_TRUE(shell.system_cursor);
    // Fullscreen '0' means windowed, and the system cursor means the engine's mouse is not hidden.
    EXPECT_TRUE(engine->System_GetState(HGE_WINDOWED));
    EXPECT_FALSE(engine->System_GetState(HGE_HIDEMOUSE));

    // Without reading the current profile, "<pr>" is passed over.
    shell.current_profile = 0;
    // Passing false keeps current_profile, so profile 0's default tags are read: '4' and '3' give
    // 40 and 30, fullscreen '1', cursor '0'.
    Load_Settings(shell, false);
    EXPECT_EQ(0, shell.current_profile);
    EXPECT_EQ(40, shell.music_volume);
    EXPECT_EQ(30, shell.effects_volume);
    EXPECT_TRUE(shell.fullscreen);
    EXPECT_FALSE(shell.system_cursor);
    EXPECT_FALSE(engine->System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(engine->System_GetState(HGE_HIDEMOUSE));
}

TEST_F(Settings_Test, ValuesThatNameNothingAreIgnored)
{
    // '9' names no profile; ';' is '0' + 11, a volume of 110, and '/' lies below '0', so both
    // volumes are ignored.
    Write(SETTINGS_PATH, "<pr>9<ms0>;<sn0>/<fs0>x<sc0>2<end>");
    shell.current_profile = 2;
    shell.music_volume = 50;
    shell.effects_volume = 60;
    Load_Settings(shell, true);
    // The current profile keeps its old value 2 because "<pr>9" is out of range.
    EXPECT_EQ(2, shell.current_profile);
    EXPECT_EQ(50, shell.music_volume);
    EXPECT_EQ(60, shell.effects_volume);

    shell.current_profile = 0;
    Load_Settings(shell, false);
    EXPECT_EQ(50, shell.music_volume);
    EXPECT_EQ(60, shell.effects_volume);
    // Any flag other than '0' is set.
    EXPECT_TRUE(shell.fullscreen);
    EXPECT_TRUE(shell.system_cursor);
}

TEST_F(Settings_Test, SavingWritesOnlyTheCurrentProfileAndKeepsTheTens)
{
    const struct
    {
        int volume;
        char code;
        int read_back;
    } cases[] = {{45, '4', 40}, {100, ':', 100}, {0, '0', 0}, {9, '0', 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        Write(SETTINGS_PATH, Default_Settings_Line());
        shell.current_profile = 5;
        shell.music_volume = c.volume;
        shell.effects_volume = 70;
        shell.fullscreen = false;
        shell.system_cursor = true;

        Save_Settings(shell);

        // Only profile 5's tags and "<pr>" differ from the default line.
        EXPECT_EQ("<pr>5" + Settings_With(5, c.code, '7', '0', '1').substr(5), Read(SETTINGS_PATH));
        shell.music_volume = -1;
        Load_Settings(shell, true);
        EXPECT_EQ(c.read_back, shell.music_volume);
        EXPECT_EQ(5, shell.current_profile);
    }
}

TEST_F(Settings_Test, SavingKeepsEverythingElseByteForByte)
{
    // Hand-edited: "<pr>" and "<ms1>" hold two digits, "<sn1>" holds no value, and an unknown tag
    // sits between them.
    const std::string hand_edited = "junk<pr>12<ms1>77<zz>q<sn1><fs1>1<sc1>0<ms0>9<end>\n";
    Write(SETTINGS_PATH, hand_edited + "a second line");
    shell.current_profile = 1;
    shell.music_volume = 30;
    shell.effects_volume = 100;
    shell.fullscreen = true;
    shell.system_cursor = true;

    Save_Settings(shell);

    // Only the one character after each current-profile tag is replaced: "<pr>12" becomes "<pr>11"
    // and "77" becomes "33". "<sn1>" is followed by another tag and stays as it is, profile 0's
    // tags and the junk stay, and the second line of the file is not written back.
    EXPECT_EQ("junk<pr>11<ms1>33<zz>q<sn1><fs1>1<sc1>1<ms0>9<end>\n", Read(SETTINGS_PATH));
}

// A file-size limit makes the write fail as a full disk would, even for root.
TEST_F(Settings_Test, AFailedSaveWarnsOnceARunNamingTheFolderAndChangesNoFile)
{
    Reset_Save_Warning();
    const std::string settings = Settings_With(0, '4', '3', '1', '0');
    Write(SETTINGS_PATH, settings);
    Write(1, Free_Slot_Line());
    shell.profile_slots[1].name = "Ann";
    shell.music_volume = 90;

    rlimit saved_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    // With SIGXFSZ ignored, going past the size limit fails the write instead of ending the
    // process.
    sighandler_t saved_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small_limit = saved_limit;
    // Eight bytes is below every line written here, so each save fails.
    small_limit.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small_limit), 0);
    // Three failing saves in one run: two of the settings file and one of the new profile file.
    Save_Settings(shell);
    Register_Profile(shell, 1);
    Save_Settings(shell);
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    signal(SIGXFSZ, saved_handler);

    const std::vector<Message_Box>& boxes = Headless()->Message_Boxes();
    // One warning box for the whole run.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Warning!");
    EXPECT_NE(boxes[0].text.find(folder.Path()), std::string::npos) << boxes[0].text;
    const std::string logged = "Warning: The game cannot save your progress in the folder " + folder.Path() + " (";
    EXPECT_EQ(std::count_if(Headless()->Log_Lines().begin(), Headless()->Log_Lines().end(),
                            [&](const std::string& line) { return line.compare(0, logged.size(), logged) == 0; }),
              1)
        << "the box is in the log, on one line";
    EXPECT_EQ(Read(SETTINGS_PATH), settings);
    EXPECT_EQ(Read(1), Free_Slot_Line());
    // The list only gains a row whose file was written.
    EXPECT_EQ(shell.profile_slots[1].list_order, -1) << "the profile that could not be written is not listed";

    Reset_Save_Warning();
    // A path below a regular file cannot be created, so this save fails after the reset.
    Save_Player_File(shell.profile_paths[SETTINGS_PATH] + "/missing/file", "x", nullptr);
    EXPECT_EQ(Headless()->Message_Boxes().size(), 2u) << "a new run warns again";
}

// Leaving through the menu saves once before the close and again as the close ends the program:
// each file that could not be saved is named once, and one saved in the end is not named at all.
TEST_F(Settings_Test, TheExitSavesNameEachLostFileOnceAndNotOneSavedInTheEnd)
{
    Reset_Save_Warning();
    const std::string lost = folder.Path("gone/profile_01.txt"), kept = folder.Path("later/ini_f.txt");
    const std::string lost_before_the_close = folder.Path("gone/profile_02.txt");
    // Calling it again between saves does not drop failures already collected, as the check of the
    // profile_02 path below shows.
    Begin_Exit_Saves();
    EXPECT_FALSE(Save_Player_File(lost, "<pr>0", nullptr));
    EXPECT_FALSE(Save_Player_File(kept, "<pr>0", nullptr));
    EXPECT_FALSE(Save_Player_File(lost_before_the_close, "<pr>0", nullptr));
    Begin_Exit_Saves();
    EXPECT_FALSE(Save_Player_File(lost, "<pr>0", nullptr));
    folder.Make_Folder("later");
    // Its folder now exists, so this late save succeeds and its earlier failure is dropped.
    EXPECT_TRUE(Save_Player_File(kept, "<pr>0", nullptr));

    const std::vector<Save_Failure> failures = End_Exit_Saves();
    // One entry per path, in the order each first failed.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, lost);
    EXPECT_EQ(failures[0].reason, "No such file or directory");
    EXPECT_EQ(failures[1].path, lost_before_the_close);
    EXPECT_TRUE(Headless()->Message_Boxes().empty()) << "the caller tells what was lost";
    // The list is emptied once returned.
    EXPECT_TRUE(End_Exit_Saves().empty());
}

TEST_F(Profile_Files_Test, AProfilePathThatIsAFolderReadsAsAMissingFile)
{
    folder.Write_File("profile_01.txt/inside", "<nm>Ann<ns>3<end>");
    std::string line = "stale";
    EXPECT_FALSE(Read_First_Line(shell.profile_paths[0], &line));
    // The output line is cleared even when the read fails.
    EXPECT_EQ(line, "");
    Load_Profile_Names(shell);
    EXPECT_EQ(shell.profile_slots[0].list_order, -1);
}

TEST_F(Settings_Test, NothingIsWrittenWithoutASettingsFile)
{
    shell.current_profile = 2;
    // Saving only edits an existing settings file and never creates one.
    Save_Settings(shell);
    EXPECT_EQ("(missing)", Read(SETTINGS_PATH));
    shell.music_volume = 20;
    // With nothing to read, every loaded value keeps its old one.
    Load_Settings(shell, true);
    EXPECT_EQ(20, shell.music_volume);
    EXPECT_EQ(2, shell.current_profile);
}

} // namespace
