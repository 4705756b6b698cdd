/*
 * Tests the reader of the game's text table: a UTF-8 file of bracketed section lines, each
 * followed by "<key>text" entries. The fixture points the asset root at a temporary folder and
 * empties the global menu and other-text tables. Each test can then write its own
 * data/ALL_TEXT.txt, call Load_Menu_Texts, Read_Chapter_Texts or Read_Cut_Scene_Captions, and
 * check where each text landed. Fake_Game owns buffers of exact size and builds a
 * Cls_Text_Receiver whose callbacks map the reader's indices onto them. It also logs the help
 * pages requested and the scales passed to its measuring callback, whose fixed width rule lets
 * tests predict widths and label positions.
 */
#include "shell/text_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Put in front of file content so tests can check that the reader skips the byte order mark
// instead of storing it as text.
const std::string BOM = "\xEF\xBB\xBF";

// Writes data/ALL_TEXT.txt from lines, each ended by the given line break.
class Text_File_Test : public testing::Test
{
protected:
    // The root is swapped first so that both Write_File's relative paths and the reader resolve
    // into the temporary folder. Both text tables are globals, so resetting them keeps one test's
    // entries from showing up in the next.
    void SetUp() override
    {
        saved_root = Asset_Root();
        Set_Asset_Root(root.Path());
        Create_Menu_Texts();
        Clear_Other_Texts();
    }
    // Puts the saved root back so later tests read from where they did before this one.
    void TearDown() override { Set_Asset_Root(saved_root); }

    // The break follows every line, the last one included, so a file that ends without a break has
    // to be written directly. start goes before the first line and is how a byte order mark is
    // added. Example: {"a", "b"} with "\r\n" gives "a\r\nb\r\n".
    void Write_Text_File(const std::vector<std::string>& lines, const std::string& line_break = "\n",
                         const std::string& start = "")
    {
        std::string content = start;
        for (const std::string& line : lines) content += line + line_break;
        root.Write_File("data/ALL_TEXT.txt", content);
    }

    Temp_Folder root;
    std::string saved_root;
};

// A text buffer of a record, allocated at its exact size so a write past it is caught.
struct Fake_Text
{
    // Units start zeroed, so an untouched buffer reads as empty. An entry cut to capacity - 1
    // units plus its terminator fills the buffer exactly.
    explicit Fake_Text(int capacity = SHORT_TEXT_CAPACITY) : units(capacity, 0) {}
    // The field carries the buffer's pointer and full size, which is the limit the reader is
    // expected to cut at.
    Text_Field Field() { return Text_Field{units.data(), static_cast<int>(units.size())}; }
    std::u16string Text() const { return std::u16string(units.data()); }
    std::vector<char16_t> units;
};

// Backs a wrapped field: max_lines rows of SHORT_TEXT_CAPACITY units each, held in one zeroed
// vector, plus optional per-line widths and an optional line count.
struct Fake_Lines
{
    Fake_Lines(int max_lines, bool keeps_widths, bool keeps_count)
        : units(max_lines * SHORT_TEXT_CAPACITY, 0), widths(keeps_widths ? max_lines : 0, 0.0f), max_lines(max_lines),
          keeps_count(keeps_count)
    {
    }
    // Widths and the count pointer are null when the record doesn't keep them, so tests cover the
    // reader both with and without these outputs. scale is the font scale the reader is expected
    // to measure with.
    Wrapped_Text_Field Field(float scale)
    {
        Wrapped_Text_Field field;
        field.lines = units.data();
        field.line_capacity = SHORT_TEXT_CAPACITY;
        field.max_lines = max_lines;
        field.widths = widths.empty() ? nullptr : widths.data();
        field.width_scale = scale;
        field.line_count = keeps_count ? &count : nullptr;
        return field;
    }
    // Row i starts at i * SHORT_TEXT_CAPACITY. Line reads up to the row's first zero, so a row
    // whose first unit was never written reads as empty even when later units hold text; At
    // reaches those units.
    std::u16string Line(int i) const { return std::u16string(&units[i * SHORT_TEXT_CAPACITY]); }
    char16_t At(int line, int position) const { return units[line * SHORT_TEXT_CAPACITY + position]; }

    std::vector<char16_t> units;
    std::vector<float> widths;
    int max_lines;
    bool keeps_count;
    int count = 0;
};

// Returns null for a negative or past-the-end index instead of throwing. The callbacks built on it
// therefore answer unknown records with an empty field, so tests can check that the reader skips
// such records.
template <typename T> T* Element(std::vector<T>& items, int i)
{
    return i >= 0 && i < static_cast<int>(items.size()) ? &items[i] : nullptr;
}

// The records of a game with two locations, as the game's receiver reaches them.
struct Fake_Game
{
    // Scale handed out with every dialogue block, so stored widths for those blocks are 10 * 0.8 =
    // 8 per character.
    static constexpr float FONT_SCALE = 0.8f;
    // Scale handed out with every hidden-object item, so label widths come to 10 * 0.5 = 5 per
    // character.
    static constexpr float HOG_FONT_SCALE = 0.5f;

    struct Hog_Item
    {
        Fake_Text name;
        // -1 marks a label the reader never placed.
        float label_x = -1;
    };

    // Two locations of three hotspots each, indexed [location][hotspot].
    std::vector<std::vector<Fake_Text>> hotspots{2, std::vector<Fake_Text>(3)};
    std::vector<std::vector<Fake_Text>> objects{2, std::vector<Fake_Text>(2)};
    // Indexed [location][object][use], with two of each.
    std::vector<std::vector<std::vector<Fake_Text>>> uses{2, {2, std::vector<Fake_Text>(2)}};
    // One long click-task text per location.
    std::vector<Fake_Text> click_tasks{2, Fake_Text(LONG_TEXT_CAPACITY)};
    // Three dialogue blocks per location; each keeps widths and a count of closed lines.
    std::vector<std::vector<Fake_Lines>> blocks{
        2, std::vector<Fake_Lines>(3, Fake_Lines(DIALOGUE_BLOCK_LINES, true, true))};
    // Three task lines of two long texts each, indexed [line][text].
    std::vector<std::vector<Fake_Text>> task_lines{3, std::vector<Fake_Text>(2, Fake_Text(LONG_TEXT_CAPACITY))};
    // Indexed [slot][round][item], with two slots of two rounds.
    std::vector<std::vector<std::vector<Hog_Item>>> hog_items{2, {2, std::vector<Hog_Item>(HOG_ITEM_COUNT)}};
    // Seven help pages that keep a line count but no widths.
    std::vector<Fake_Lines> help_pages{7, Fake_Lines(HELP_PAGE_LINES, false, true)};
    std::vector<Fake_Text> titles{TASK_TITLE_COUNT, Fake_Text(LONG_TEXT_CAPACITY)};
    std::vector<Fake_Text> feedback{FEEDBACK_TEXT_COUNT, Fake_Text(LONG_TEXT_CAPACITY)};
    std::vector<Fake_Text> click_messages{4, Fake_Text(LONG_TEXT_CAPACITY)};
    // Four tooltips at the short size.
    std::vector<Fake_Text> tooltips{4};
    // Diary pages keep neither widths nor a count, so the reader gets null for both.
    std::vector<Fake_Lines> diary{DIARY_PAGE_COUNT, Fake_Lines(DIARY_PAGE_LINES, false, false)};
    // Captions, like diary pages, keep neither widths nor a count.
    std::vector<Fake_Lines> captions{3, Fake_Lines(CAPTION_LINES, false, false)};

    // Page indices in the order the reader asked for them, so a test can see which pages a chapter
    // requests at all, not only which pages got text.
    std::vector<int> help_pages_asked;
    // Every scale the reader measured with, checked against the font scale of the field being
    // filled.
    std::vector<float> measured_scales;

    // A width that tells what was measured: 10 per character at scale 1.
    float Measure(const char16_t* text, float scale)
    {
        measured_scales.push_back(scale);
        // The length counts UTF-16 units up to the first zero, a trailing line break included. For
        // example, "Cup\n" at scale 0.5 gives 10 * 0.5 * 4 = 20.
        return 10.0f * scale * static_cast<float>(std::u16string(text).size());
    }

    // The callbacks capture this, so the game must stay at the same address and outlive every use
    // of the returned receiver. cut_scene only matters when captions are read.
    Cls_Text_Receiver Receiver(int chapter, int cut_scene = 0)
    {
        Cls_Text_Receiver r;
        r.chapter = chapter;
        r.cut_scene = cut_scene;
        // Routes the reader's measuring through Measure so that every scale is logged.
        r.measure_text = [this](const char16_t* text, float scale) { return Measure(text, scale); };
        r.hotspot_name = [this](int location, int hotspot) {
            auto* l = Element(hotspots, location);
            auto* t = l ? Element(*l, hotspot) : nullptr;
            return t ? t->Field() : Text_Field();
        };
        r.use_name = [this](int location, int object, int use) {
            auto* l = Element(uses, location);
            auto* o = l ? Element(*l, object) : nullptr;
            auto* t = o ? Element(*o, use) : nullptr;
            return t ? t->Field() : Text_Field();
        };
        r.object_name = [this](int location, int object) {
            auto* l = Element(objects, location);
            auto* t = l ? Element(*l, object) : nullptr;
            return t ? t->Field() : Text_Field();
        };
        r.click_task_text = [this](int location) {
            auto* t = Element(click_tasks, location);
            return t ? t->Field() : Text_Field();
        };
        // Dialogue blocks go out with FONT_SCALE; help pages, diary pages and captions go out with
        // 1.0.
        r.dialogue_block = [this](int location, int block) {
            auto* l = Element(blocks, location);
            auto* b = l ? Element(*l, block) : nullptr;
            return b ? b->Field(FONT_SCALE) : Wrapped_Text_Field();
        };
        r.task_line_text = [this](int line, int text) {
            auto* l = Element(task_lines, line);
            auto* t = l ? Element(*l, text) : nullptr;
            return t ? t->Field() : Text_Field();
        };
        // Uses at() rather than Element, so an index outside two slots, two rounds or
        // HOG_ITEM_COUNT items throws and fails the test. The returned label_x points into the
        // game, so the position the reader writes can be checked afterwards.
        r.hog_item = [this](int slot, int round, int item) {
            Hog_Item& h = hog_items.at(slot).at(round).at(item);
            Hog_Item_Field field;
            field.name = h.name.Field();
            field.label_x = &h.label_x;
            field.font_scale = HOG_FONT_SCALE;
            return field;
        };
        // The page is logged before the bounds check, so requests for pages the game lacks are
        // recorded too.
        r.help_page = [this](int page) {
            help_pages_asked.push_back(page);
            auto* p = Element(help_pages, page);
            return p ? p->Field(1.0f) : Wrapped_Text_Field();
        };
        // Titles, feedback texts and diary pages also go through at(), so a request past their
        // sizes throws and fails the test.
        r.task_title = [this](int sub_scene) { return titles.at(sub_scene).Field(); };
        r.feedback_text = [this](int index) { return feedback.at(index).Field(); };
        r.click_message = [this](int zone) {
            auto* t = Element(click_messages, zone);
            return t ? t->Field() : Text_Field();
        };
        r.tooltip = [this](int tooltip) {
            auto* t = Element(tooltips, tooltip);
            return t ? t->Field() : Text_Field();
        };
        r.diary_page = [this](int page) { return diary.at(page).Field(1.0f); };
        r.caption = [this](int caption) {
            auto* c = Element(captions, caption);
            return c ? c->Field(1.0f) : Wrapped_Text_Field();
        };
        return r;
    }
};

// Builds the long runs used to cross wrap limits and buffer sizes.
std::string Repeat(char c, int count)
{
    return std::string(count, c);
}

std::u16string Repeat16(char16_t c, int count)
{
    return std::u16string(count, c);
}

// ---- Reading the file -----------------------------------------------------------------------

TEST_F(Text_File_Test, ReadsLinesWithTheirBreaksSkippingTheByteOrderMarkAndCarriageReturns)
{
    // CRLF becomes a single "\n" and a lone "\r" inside a line is kept. The last line keeps no
    // break because it had none, and the two UTF-8 bytes of the accented letter become one UTF-16
    // unit.
    root.Write_File("data/lines.txt", BOM + "one\r\ntw\xC3\xA9\r\nbare\rcr\nlast");
    const std::vector<std::u16string> lines = Read_Text_Lines("data/lines.txt");
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"one\n", u"tw\u00E9\n", u"bare\rcr\n", u"last"}));
    // A missing file reads as no lines rather than as an error.
    EXPECT_TRUE(Read_Text_Lines("data/missing.txt").empty());
}

// ---- Menu texts --------------------------------------------------------------------------------

TEST_F(Text_File_Test, MenuTextsKeepTheirLineBreakSaveThePlayerName)
{
    // Written with CRLF breaks behind a byte order mark. The expected texts show the CR dropped
    // and "\n" kept on every entry except the one under MENU_TEXT_PLAYER_NAME, with multi-byte
    // letters stored as single units.
    Write_Text_File(
        {"[menu_mm]", "<00>Play", "<40>Title", "<41>Player", "<42>Caf\xC3\xA9 \xE2\x80\x94 one", "<79>Last"}, "\r\n",
        BOM);
    Load_Menu_Texts();
    EXPECT_EQ(std::u16string(menu_texts[0]), u"Play\n");
    EXPECT_EQ(std::u16string(menu_texts[MENU_TEXT_TITLE]), u"Title\n");
    EXPECT_EQ(std::u16string(menu_texts[MENU_TEXT_PLAYER_NAME]), u"Player");
    EXPECT_EQ(std::u16string(menu_texts[42]), u"Caf\u00E9 \u2014 one\n");
    EXPECT_EQ(std::u16string(menu_texts[79]), u"Last\n");
    // Entry 1 has no line in the file and stays zeroed.
    EXPECT_EQ(menu_texts[1][0], 0);
}

TEST_F(Text_File_Test, PlayerNameOnTheLastLineWithoutBreakKeepsAllItsLetters)
{
    // There is no trailing break here, so the player name's last letter must not be dropped as if
    // it were a break.
    root.Write_File("data/ALL_TEXT.txt", "[menu_mm]\n<41>Player");
    Load_Menu_Texts();
    EXPECT_EQ(std::u16string(menu_texts[MENU_TEXT_PLAYER_NAME]), u"Player");
}

// Worked positions: "[menu_mm]" and "[abcdemm" both hold 'm' at indices 6 and 7. "[menumm]" and
// "[menu_m]" have ']' at index 7, and "[mm]" is too short, so those three open nothing.
TEST_F(Text_File_Test, MenuSectionIsKnownByLettersAtPositionsSixAndSeven)
{
    struct Case
    {
        const char* section;
        bool opens;
    };
    const Case cases[] = {
        {"[menu_mm]", true}, {"[abcdemm", true}, {"[mm]", false}, {"[menumm]", false}, {"[menu_m]", false},
    };
    for (const Case& c : cases) {
        // Each case resets the menu table; otherwise entry 5 from an earlier case that opened the
        // section would hide a failure to open.
        Create_Menu_Texts();
        Write_Text_File({c.section, "<05>Options"});
        Load_Menu_Texts();
        EXPECT_EQ(std::u16string(menu_texts[5]), c.opens ? u"Options\n" : u"") << c.section;
    }
}

TEST_F(Text_File_Test, MenuReaderTakesOnlyTheMenuSection)
{
    // Covers an entry before any section, a line without a key, another section closing the menu
    // section, and a second menu section reopening it.
    Write_Text_File({"<01>before any section", "[menu_mm]", "<02>Menu", "not an entry", "[ot]", "<03>Other",
                     "[menu_mm]", "<04>Again"});
    Load_Menu_Texts();
    EXPECT_EQ(menu_texts[1][0], 0);
    EXPECT_EQ(std::u16string(menu_texts[2]), u"Menu\n");
    EXPECT_EQ(menu_texts[3][0], 0);
    EXPECT_EQ(std::u16string(menu_texts[4]), u"Again\n");
    // Load_Menu_Texts leaves other sections alone; [ot] entries come from the game reader instead.
    EXPECT_EQ(other_texts[3][0], 0);
}

TEST_F(Text_File_Test, CreateMenuTextsEmptiesThemAndAMissingFileLeavesThemEmpty)
{
    Write_Text_File({"[menu_mm]", "<07>Seven"});
    Load_Menu_Texts();
    ASSERT_EQ(std::u16string(menu_texts[7]), u"Seven\n");
    // Deleting the file after a successful load shows that Create_Menu_Texts, not the missing
    // file, is what empties the table.
    remove(root.Path("data/ALL_TEXT.txt").c_str());
    Create_Menu_Texts();
    Load_Menu_Texts();
    for (const auto& text : menu_texts)
        for (char16_t unit : text) ASSERT_EQ(unit, 0);
}

TEST_F(Text_File_Test, OverLongEntriesAreCutAtTheBufferSize)
{
    // Both runs exceed the short buffers. Each is cut to SHORT_TEXT_CAPACITY - 1 units to leave
    // room for the terminator, and the break at its end is lost.
    Write_Text_File({"[menu_mm]", "<05>" + Repeat('m', 150), "[ot]", "<07>" + Repeat('o', 300)});
    Load_Menu_Texts();
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    EXPECT_EQ(std::u16string(menu_texts[5]), Repeat16(u'm', SHORT_TEXT_CAPACITY - 1));
    // The next entry staying zeroed shows that the cut text did not spill into it.
    EXPECT_EQ(menu_texts[6][0], 0);
    EXPECT_EQ(std::u16string(other_texts[7]), Repeat16(u'o', SHORT_TEXT_CAPACITY - 1));
    EXPECT_EQ(other_texts[8][0], 0);
}

TEST_F(Text_File_Test, KeysThatNameNoEntryAreIgnored)
{
    // As in the hidden-object test, where ':' counts as 10, "<8:>" names entry ninety and "<//>" a
    // negative one. Keys 80, ninety, negatives, an empty key, an unclosed key and <50> in [ot] are
    // all expected to store nothing.
    Write_Text_File(
        {"[menu_mm]", "<80>eighty", "<8:>ninety", "<-1>negative", "<>", "<no end", "[ot]", "<50>fifty", "<//>"});
    Load_Menu_Texts();
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    for (const auto& text : menu_texts) EXPECT_EQ(text[0], 0);
    for (const auto& text : other_texts) EXPECT_EQ(text[0], 0);
}

// ---- The game's reader ---------------------------------------------------------------------------

TEST_F(Text_File_Test, NamesAndClickTasksOfOtherChaptersAreSkipped)
{
    // For chapter 2 the keys trace to these places: "<21x2>" in [ob] fills hotspots[1][2],
    // "<2110>" in [su] fills uses[1][1][0], "<x211>" in [ma] fills objects[1][1], and "<2>" and
    // "<21>" in [task_cl] fill click tasks 0 and 1. Keys whose chapter digit is 1 or 3 are
    // skipped.
    Write_Text_File({"[ob]", "<21x2>Well", "<31x2>Other chapter's well", "[su]", "<2110>Rope", "<1110>x", "[ma]",
                     "<x211>Bucket", "<x311>x", "[task_cl]", "<2>Find the keys", "<21>Find the coins", "<3>x"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(2));
    EXPECT_EQ(game.hotspots[1][2].Text(), u"Well\n");
    EXPECT_EQ(game.uses[1][1][0].Text(), u"Rope\n");
    EXPECT_EQ(game.objects[1][1].Text(), u"Bucket\n");
    EXPECT_EQ(game.click_tasks[0].Text(), u"Find the keys\n");
    EXPECT_EQ(game.click_tasks[1].Text(), u"Find the coins\n");

    // The same file read for chapter 1 takes only the "<1110>" use and leaves the chapter-2
    // records empty.
    Fake_Game other;
    Read_Chapter_Texts(other.Receiver(1));
    EXPECT_EQ(other.uses[1][1][0].Text(), u"x\n");
    EXPECT_EQ(other.hotspots[1][2].Text(), u"");
    EXPECT_EQ(other.objects[1][1].Text(), u"");
    EXPECT_EQ(other.click_tasks[0].Text(), u"");
}

TEST_F(Text_File_Test, RecordsTheGameDoesNotHaveAreIgnored)
{
    Write_Text_File({"[ob]", "<25x9>no such location", "<21x9>no such hotspot", "[task_cl]", "<2;>far location",
                     "[fb_chap_2]", "<40>no zone", "[tooltip__2]", "<99>no tooltip", "[talkdi____29]", "<x1>x<",
                     "[task_s02]", "<90>no line"});
    Fake_Game game;
    // This receiver has only its chapter set and no callbacks. The test expects reading with it to
    // finish without writing anything.
    Cls_Text_Receiver unset;
    unset.chapter = 2;
    Read_Chapter_Texts(unset);
    Read_Chapter_Texts(game.Receiver(2));
    for (const auto& location : game.hotspots)
        for (const Fake_Text& name : location) EXPECT_EQ(name.Text(), u"");
    EXPECT_EQ(game.click_tasks[1].Text(), u"");
}

TEST_F(Text_File_Test, EntryTextsAreCutToTheirReceivingFields)
{
    // Each text is cut to its own field's size: the hotspot at the short size and the title at the
    // long size. The 198-letter task line keeps its break, while the 199-letter feedback text is
    // cut to LONG_TEXT_CAPACITY - 1 letters and loses its break.
    Write_Text_File({"[ob]", "<01x0>" + Repeat('h', 120), "[titlemi]", "<07>" + Repeat('t', 250), "[fe]",
                     "<79>" + Repeat('f', 199), "[task_s00]", "<01>" + Repeat('s', 198)});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    EXPECT_EQ(game.hotspots[1][0].Text(), Repeat16(u'h', SHORT_TEXT_CAPACITY - 1));
    EXPECT_EQ(game.titles[7].Text(), Repeat16(u't', LONG_TEXT_CAPACITY - 1));
    EXPECT_EQ(game.feedback[79].Text(), Repeat16(u'f', LONG_TEXT_CAPACITY - 1));
    EXPECT_EQ(game.task_lines[0][1].Text(), Repeat16(u's', 198) + u"\n");
}

TEST_F(Text_File_Test, TaskLinesTooltipsAndClickMessagesOfTheChapter)
{
    // [task_s03] belongs to chapter 3, and its key digits give line then text. "<10>" fills
    // task_lines[1][0], "<21>" fills task_lines[2][1], and "<12>" names a third text, which does
    // not exist. Click messages and tooltips come only from the sections ending in the chapter's
    // digit.
    Write_Text_File({"[task_s03]", "<10>Line one, first", "<21>Line two, second", "<12>not a text", "[task_s02]",
                     "<00>other chapter", "[fb_chap_3]", "<02>A locked door", "[fb_chap_4]", "<01>x", "[tooltip__3]",
                     "<03>Key", "[tooltip__2]", "<01>x"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(3));
    EXPECT_EQ(game.task_lines[1][0].Text(), u"Line one, first\n");
    EXPECT_EQ(game.task_lines[2][1].Text(), u"Line two, second\n");
    EXPECT_EQ(game.task_lines[1][1].Text(), u"");
    EXPECT_EQ(game.task_lines[0][0].Text(), u"");
    EXPECT_EQ(game.click_messages[2].Text(), u"A locked door\n");
    EXPECT_EQ(game.click_messages[1].Text(), u"");
    EXPECT_EQ(game.tooltips[3].Text(), u"Key\n");
    EXPECT_EQ(game.tooltips[1].Text(), u"");
}

TEST_F(Text_File_Test, OtherTitlesAndFeedbackTextsAreTakenInEveryChapter)
{
    // The empty [titlemi] is followed by a menu section, which the game reader skips, before a
    // second [titlemi] supplies title 45. "<80>" in [fe] is expected to be dropped.
    Write_Text_File({"[ot]", "<01>Hint", "[fe]", "<00>Well done", "<80>x", "[titlemi]", "[menu_mm]", "<02>x",
                     "[titlemi]", "<45>Open the box"});
    for (int chapter : {0, 7}) {
        // other_texts is global, so it is emptied before each chapter to show that both chapters
        // fill it.
        Clear_Other_Texts();
        Fake_Game game;
        Read_Chapter_Texts(game.Receiver(chapter));
        EXPECT_EQ(std::u16string(other_texts[1]), u"Hint\n");
        EXPECT_EQ(other_texts[2][0], 0) << "the game reader takes no menu entries";
        EXPECT_EQ(game.feedback[0].Text(), u"Well done\n");
        EXPECT_EQ(game.titles[45].Text(), u"Open the box\n");
    }
    // The game reader writes nothing into the menu table either.
    EXPECT_EQ(menu_texts[2][0], 0);
    Clear_Other_Texts();
    EXPECT_EQ(other_texts[1][0], 0);
}

// ---- Hidden-object item names ---------------------------------------------------------------------

TEST_F(Text_File_Test, HiddenObjectNamesFillTheChaptersSceneSlotsAndPlaceTheirLabels)
{
    // In chapter 0, [ho_01_1] fills slot 0 round 0 and [ho_02_2] fills slot 1 round 1, while
    // [ho_03_1] belongs to another chapter. Each key is one character counted from '0': '4' is
    // item 4, ':' item 10 and ';' item 11.
    Write_Text_File({"[ho_01_1]", "<0>Cup", "<4>Lantern", "<;>Bell", "<<>twelve", "[ho_02_2]", "<:>Fan", "[ho_03_1]",
                     "<0>other chapter"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    const auto& first = game.hog_items[0][0];
    EXPECT_EQ(first[0].name.Text(), u"Cup\n");
    EXPECT_EQ(first[4].name.Text(), u"Lantern\n");
    EXPECT_EQ(first[11].name.Text(), u"Bell\n");
    EXPECT_EQ(game.hog_items[1][1][10].name.Text(), u"Fan\n");
    EXPECT_EQ(game.hog_items[0][1][0].name.Text(), u"");
    EXPECT_EQ(game.hog_items[1][0][0].name.Text(), u"");

    // Width at the slot font's scale: 10 x 0.5 per character, line break included.
    EXPECT_FLOAT_EQ(first[0].label_x, 250 - 4 * 5.0f / 2);
    EXPECT_FLOAT_EQ(first[4].label_x, 420 - 8 * 5.0f / 2);
    EXPECT_FLOAT_EQ(first[11].label_x, 760 - 5 * 5.0f / 2);
    EXPECT_FLOAT_EQ(game.hog_items[1][1][10].label_x, 760 - 4 * 5.0f / 2);
    // Item 1 got no text, so its label keeps the unset -1.
    EXPECT_FLOAT_EQ(first[1].label_x, -1);
    // Only hidden-object items were measured during this read.
    for (float scale : game.measured_scales) EXPECT_FLOAT_EQ(scale, Fake_Game::HOG_FONT_SCALE);
}

TEST_F(Text_File_Test, HiddenObjectScenesBelongToTheirChapters)
{
    struct Case
    {
        int chapter;
        const char* section;
        int slot; // -1: not taken
    };
    // Each row gives a chapter, a scene section and the slot expected to receive item 2 of round
    // 0. -1 means neither slot does, whether because the scene belongs to another chapter or, as
    // with "_3", because the round is not taken.
    const Case cases[] = {
        {1, "[ho_03_1]", 0}, {1, "[ho_04_1]", -1}, {1, "[ho_00_1]", -1}, {2, "[ho_05_1]", 1},
        {6, "[ho_10_1]", 0}, {7, "[ho_12_1]", 1},  {7, "[ho_12_3]", -1}, {4, "[ho_08_1]", 0},
    };
    for (const Case& c : cases) {
        // The file is rewritten for each case and read with a fresh game, so no case sees
        // another's texts.
        Write_Text_File({c.section, "<2>Item"});
        Fake_Game game;
        Read_Chapter_Texts(game.Receiver(c.chapter));
        for (int slot = 0; slot < 2; slot++)
            EXPECT_EQ(game.hog_items[slot][0][2].name.Text(), slot == c.slot ? u"Item\n" : u"")
                << c.section << " in chapter " << c.chapter;
    }
}

// ---- Wrapped texts ------------------------------------------------------------------------------

TEST_F(Text_File_Test, DialogueLinesCloseAtTheirMarkersAndCountOnlyClosedLines)
{
    // In chapter 2, [talkdi____21] feeds location 1, and the digit after 'x' picks the block. '<'
    // closes a line, and only closed lines are counted.
    Write_Text_File({"[talkdi____21]", "<x0>Hello<", "<x1>Hello", "<x2>One<Two<"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(2));
    const Fake_Lines& closed = game.blocks[1][0];
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(closed.Line(0), u"Hello");
    // "Hello" without its marker is 5 characters at 0.8, giving 10 * 0.8 * 5 = 40.
    EXPECT_FLOAT_EQ(closed.widths[0], 10 * Fake_Game::FONT_SCALE * 5);
    EXPECT_EQ(closed.At(1, 0), 0) << "the line after a marker leaves its first place unwritten";
    EXPECT_EQ(closed.At(1, 1), u'\n');

    const Fake_Lines& open = game.blocks[1][1];
    // Without a closing marker the line keeps its break and the count stays 0.
    EXPECT_EQ(open.count, 0);
    EXPECT_EQ(open.Line(0), u"Hello\n");

    const Fake_Lines& two = game.blocks[1][2];
    // "One<Two<" closes two lines. The second starts at position 1, so Line reads it as empty
    // while At finds its 'T'.
    EXPECT_EQ(two.count, 2);
    EXPECT_EQ(two.Line(0), u"One");
    EXPECT_EQ(two.Line(1), u"");
    EXPECT_EQ(two.At(1, 1), u'T');
    // Location 0 has no section in this chapter.
    EXPECT_EQ(game.blocks[0][0].Line(0), u"");
}

TEST_F(Text_File_Test, DialogueLinesBreakAtASpaceAfterFortyFiveCharacters)
{
    // With 46 letters the space falls past the 45-character limit; with 45 letters it does not, so
    // no break is made.
    const std::string first = Repeat('a', 46);
    const std::string early = Repeat('b', 45);
    Write_Text_File({"[talkdi____00]", "<x0>" + first + " more words<", "<x1>" + early + " stays<"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    const Fake_Lines& block = game.blocks[0][0];
    EXPECT_EQ(block.count, 2);
    // The breaking space opens the next line rather than ending this one. Widths are kept per
    // line: 46 * 8 = 368 and 11 * 8 = 88.
    EXPECT_EQ(block.Line(0), Repeat16(u'a', 46));
    EXPECT_EQ(block.Line(1), u" more words");
    EXPECT_FLOAT_EQ(block.widths[0], 10 * Fake_Game::FONT_SCALE * 46);
    EXPECT_FLOAT_EQ(block.widths[1], 10 * Fake_Game::FONT_SCALE * 11);

    const Fake_Lines& unbroken = game.blocks[0][1];
    EXPECT_EQ(unbroken.count, 1);
    EXPECT_EQ(unbroken.Line(0), Repeat16(u'b', 45) + u" stays");
}

TEST_F(Text_File_Test, DialoguesNeedingMoreLinesThanTheBlockHoldsStayInside)
{
    std::string words;
    // Every 50-letter word ends past the limit, so the text needs more lines than a block has.
    for (int i = 0; i < 12; i++) words += Repeat('w', 50) + " ";
    Write_Text_File({"[talkdi____00]", "<x0>" + words + "<", "<x1>1<2<3<4<5<6<7<8<", "<x2>" + Repeat('z', 150) + "<"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0));
    const Fake_Lines& words_block = game.blocks[0][0];
    EXPECT_EQ(words_block.count, 6);
    EXPECT_EQ(words_block.Line(0), Repeat16(u'w', 50));
    EXPECT_EQ(words_block.Line(4), u" " + Repeat16(u'w', 50));
    EXPECT_EQ(words_block.Line(5).size(), static_cast<size_t>(SHORT_TEXT_CAPACITY - 1))
        << "after five closes at spaces the last line takes the rest, cut at its size";

    const Fake_Lines& markers = game.blocks[0][1];
    // There are eight markers, yet the count stops at six and row 5 holds '6' at position 1, since
    // the block has only six rows to write into.
    EXPECT_EQ(markers.count, 6);
    EXPECT_EQ(markers.At(5, 1), u'6');

    const Fake_Lines& long_word = game.blocks[0][2];
    // A 150-letter word has no space to break at, so it is cut to the row size and closed as one
    // line.
    EXPECT_EQ(long_word.Line(0), Repeat16(u'z', SHORT_TEXT_CAPACITY - 1));
    EXPECT_EQ(long_word.count, 1);
}

TEST_F(Text_File_Test, HelpLinesKeepTheBreakingSpaceAtTheirEnd)
{
    // Help lines break at a space that follows 60 letters but not at one that follows 59.
    const std::string sixty = Repeat('h', 60);
    Write_Text_File({"[mini]", "<14>Two words<", "<15>" + sixty + " next line<", "<17>" + Repeat('e', 59) + " same<"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(2));
    const Fake_Lines& short_page = game.help_pages[0];
    EXPECT_EQ(short_page.count, 1);
    // After its closing marker the help line has no break, and it counts as one line.
    EXPECT_EQ(short_page.Line(0), u"Two words");
    EXPECT_EQ(short_page.Line(1), u"\n") << "the line break lands at position 0 of the uncounted line";

    const Fake_Lines& broken = game.help_pages[1];
    EXPECT_EQ(broken.count, 2);
    // Unlike dialogue lines, the breaking space stays at the end of the first line, and the next
    // line starts with the following word.
    EXPECT_EQ(broken.Line(0), Repeat16(u'h', 60) + u" ");
    EXPECT_EQ(broken.Line(1), u"next line");

    const Fake_Lines& unbroken = game.help_pages[2];
    EXPECT_EQ(unbroken.count, 1);
    EXPECT_EQ(unbroken.Line(0), Repeat16(u'e', 59) + u" same");
}

TEST_F(Text_File_Test, HelpPagesFollowTheChaptersMiniGames)
{
    // In chapter 6, "<39>" goes to page 0 and "<75>" to page 4, while "<14>", "<01>" and "<00>"
    // belong to no page of this chapter.
    Write_Text_File({"[mini]", "<39>First", "<75>Fifth", "<14>Other chapter", "<01>x", "<00>x"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(6));
    EXPECT_EQ(game.help_pages[0].Line(0), u"First\n");
    EXPECT_EQ(game.help_pages[4].Line(0), u"Fifth\n");
    // Only pages 0 and 4 are asked for, so the reader works out the page before it calls the
    // receiver.
    EXPECT_EQ(game.help_pages_asked, (std::vector<int>{0, 4})) << "pages 5 to 7 receive nothing in this chapter";

    // Chapter 4 maps "<63>" to page 6 and "<53>" to page 4. The game can be made before the file
    // is written because the file is read only inside Read_Chapter_Texts.
    Fake_Game fourth;
    Write_Text_File({"[mini]", "<63>Seventh", "<53>Fifth"});
    Read_Chapter_Texts(fourth.Receiver(4));
    EXPECT_EQ(fourth.help_pages[6].Line(0), u"Seventh\n");
    EXPECT_EQ(fourth.help_pages[4].Line(0), u"Fifth\n");
}

TEST_F(Text_File_Test, DiaryPagesWrapAtThirtyFiveIntoTwentyLines)
{
    std::string words;
    for (int i = 0; i < 30; i++) words += Repeat('d', 36) + " ";
    // Diary entries in chapter 5: "<00>" fills page 0 and "<17>" page 17, while "<18>" names a
    // page past the fakes, which would throw through at() if requested.
    Write_Text_File({"[diary]", "<00>" + Repeat('a', 36) + " b<c", "<17>" + words, "<18>no page"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(5));
    const Fake_Lines& page = game.diary[0];
    EXPECT_EQ(page.Line(0), Repeat16(u'a', 36));
    EXPECT_EQ(page.Line(1), u" b");
    EXPECT_EQ(page.At(2, 1), u'c');

    const Fake_Lines& full = game.diary[17];
    EXPECT_EQ(full.Line(0), Repeat16(u'd', 36));
    EXPECT_EQ(full.Line(18), u" " + Repeat16(u'd', 36));
    EXPECT_EQ(full.Line(19).size(), static_cast<size_t>(SHORT_TEXT_CAPACITY - 1));
}

TEST_F(Text_File_Test, ASectionLineMatchingTwoRowsFeedsBoth)
{
    // One section line can feed two tables: "[mini_mi]" feeds both task titles and help pages, and
    // "[dialdi____61]" feeds both diary pages and dialogue blocks.
    Write_Text_File({"[mini_mi]", "<39>Open the chest<", "[dialdi____61]", "<02>Both<"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(6));
    // The title keeps the raw text, marker and break included, while the help page wraps the same
    // text.
    EXPECT_EQ(game.titles[39].Text(), u"Open the chest<\n");
    EXPECT_EQ(game.help_pages[0].Line(0), u"Open the chest");
    EXPECT_EQ(game.help_pages[0].count, 1);
    EXPECT_EQ(game.diary[2].Line(0), u"Both");
    // In chapter 6 the dialogue side takes location 1 from the section and block 2 from the key,
    // while the same entry fills diary page 2.
    EXPECT_EQ(game.blocks[1][2].Line(0), u"Both");
    EXPECT_EQ(game.blocks[1][2].count, 1);
}

// ---- Cut-scene captions -------------------------------------------------------------------------

TEST_F(Text_File_Test, CaptionsBreakBeforeASpaceAfterTwentyFiveCharacters)
{
    // In the first text the space follows 27 letters, past the 25-character limit, so the line
    // breaks before it. In the second text the space follows only 22 letters, so no break is made.
    const std::string text = Repeat('c', 27) + " " + Repeat('d', 12);
    const std::string unbroken = Repeat('e', 22) + " " + Repeat('f', 17);
    Write_Text_File({"[txt_cu_07]", "<x0>" + text, "<x1>" + unbroken, "<x2>a<b", "[txt_cu_06]", "<x0>other scene"});
    Fake_Game game;
    Read_Chapter_Texts(game.Receiver(0, 7));
    // Captions come only from Read_Cut_Scene_Captions, which picks the section by the receiver's
    // cut_scene.
    EXPECT_EQ(game.captions[0].Line(0), u"") << "the game reader leaves captions alone";
    Read_Cut_Scene_Captions(game.Receiver(0, 7));
    EXPECT_EQ(game.captions[0].Line(0), Repeat16(u'c', 27));
    // The break moves the space to the start of the next line, and the caption's line break is
    // kept.
    EXPECT_EQ(game.captions[0].Line(1), u" " + Repeat16(u'd', 12) + u"\n");
    EXPECT_EQ(game.captions[1].Line(0), Repeat16(u'e', 22) + u" " + Repeat16(u'f', 17) + u"\n");
    // For captions '<' is not a line marker, so it stays in the text.
    EXPECT_EQ(game.captions[2].Line(0), u"a<b\n");
}

} // namespace
