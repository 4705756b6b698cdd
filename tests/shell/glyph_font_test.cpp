/*
 * Checks the glyph font table: the fixed rectangles cut from the font texture, how a character
 * file fills the slots, where Render_Text places each letter's quad and what Get_Text_Width
 * returns. The fixture points the asset root at a temporary folder holding the character file,
 * loads one blank 2048 by 512 texture shared by the whole suite, and builds a fresh table per test
 * with Load_Font_Characters followed by Init_Glyph_Sprites. Drawing happens inside a scene of its
 * own on the headless engine, and the quads of the last presented frame are compared with
 * positions worked out by hand. The last test checks every letter against a reference that
 * searches all slots for each letter.
 */
#include "shell/glyph_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/data_writers/images.h"

namespace {

// Only the size matters: texture coordinates are checked as pixel positions divided by these, for
// example 31 / 2048 for the left edge of slot 1.
const int TEXTURE_WIDTH = 2048;
const int TEXTURE_HEIGHT = 512;
const uint32_t COLOUR = 0x80FF2010;

// Slots of the character file below, with their widths: 0 'A' 31, 1 'B' 27, 2 ' ' 27, 3 'C' 28,
// 4 'e acute' 35, 5 'A' again 28, 6 the line break 28.
const std::string FONT_CHARACTERS = "\xEF\xBB\xBF"
                                    "AB C\xC3\xA9"
                                    "A\r\n";

// Each test gets its own asset root and table; the texture file lives in a folder shared by the
// suite.
class Glyph_Font_Test : public testing::Test
{
protected:
    // The texture is written once: only its size matters here.
    static void SetUpTestSuite()
    {
        // Static and created once, so it outlives each test's own folder; TearDownTestSuite frees
        // it.
        texture_folder = new Temp_Folder;
        Write_Png(texture_folder->Path("en_font.png"), TEXTURE_WIDTH, TEXTURE_HEIGHT, 0xFFFFFFFF);
    }
    static void TearDownTestSuite()
    {
        delete texture_folder;
        texture_folder = nullptr;
    }

    void SetUp() override
    {
        // The asset root is global, so the previous one is kept here and restored in TearDown.
        saved_root = Asset_Root();
        Set_Asset_Root(root.Path());
        // Written before any load; tests that need other characters overwrite it and load again.
        root.Write_File("data/Text_font.txt", FONT_CHARACTERS);
        hge = hgeCreate(HGE_VERSION);
        texture = hge->Texture_Load(texture_folder->Path("en_font.png").c_str());
        // A zero handle means the load failed; later checks compare sprite and quad textures
        // against this handle.
        ASSERT_NE(texture, 0u);
    }

    void TearDown() override
    {
        // The table goes first because its sprites hold engine references (see the reference-count
        // test), so it is reset before the texture is freed and the engine released.
        table.reset();
        hge->Texture_Free(texture);
        hge->Release();
        Set_Asset_Root(saved_root);
    }

    void Build_Table()
    {
        // Characters must be loaded before the sprites are built; the sprite build takes the
        // texture for every slot.
        table->Load_Font_Characters();
        table->Init_Glyph_Sprites(texture);
    }

    // Draws in a scene of its own and returns the quads drawn.
    template <typename Draw> std::vector<hgeQuad> Quads_Of(Draw draw)
    {
        // A scene of its own, so the presented frame holds only what draw() produced.
        hge->Gfx_BeginScene();
        draw();
        hge->Gfx_EndScene();
        std::vector<hgeQuad> quads;
        // Every drawn item is taken as a quad without checking its kind; these draws are glyph
        // sprites only.
        for (const Drawn& drawn : Headless()->Presented().back().drawn) quads.push_back(drawn.quad);
        return quads;
    }

    std::vector<hgeQuad> Draw(const char16_t* text, float scale, int align, E_Glyph_Spacing spacing,
                              int* letters = nullptr)
    {
        return Quads_Of([&] {
            // The return value is the count of letters, which the missing-slot test shows includes
            // letters that have no slot.
            const int n = table->Render_Text(X, Y, text, scale, align, COLOUR, spacing);
            if (letters) *letters = n;
        });
    }

    // The point every draw uses; the expected edges below are offsets from 500 and 300.
    static constexpr float X = 500, Y = 300;
    static Temp_Folder* texture_folder;

    Temp_Folder root;
    std::string saved_root;
    HGE* hge = nullptr;
    HTEXTURE texture = 0;
    std::unique_ptr<Cls_Glyph_Table> table = std::make_unique<Cls_Glyph_Table>();
};

Temp_Folder* Glyph_Font_Test::texture_folder = nullptr;

// The right edge of a glyph's quad is the point it is drawn at.
float Right_Edge(const hgeQuad& quad)
{
    // The sprite's hot spot sits at x = width, so vertex 1, the top right corner, lands exactly on
    // the x given to RenderEx.
    return quad.v[1].x;
}

TEST(Glyph_Rectangle_Test, RowsLieSideBySideWithSlot105TuckedIntoSlot104)
{
    struct Case
    {
        int slot, x, y, w;
    };
    // Rows are 48 high: row 0 holds slots 0 to 36, row 1 starts at slot 37 (y 48), row 2 at slot
    // 80 (y 96). Slot 105 starts at 797 = 766 + 31, inside slot 104's 33 pixels. Slots from 296 up
    // to the last, 1255, all share one rectangle at (745, 288) of width 18.
    const Case cases[] = {
        {0, 0, 0, 31},        {1, 31, 0, 27},     {36, 1192, 0, 20},   {37, 0, 48, 19},     {80, 0, 96, 34},
        {104, 766, 96, 33},   {105, 797, 96, 31}, {106, 828, 96, 20},  {130, 1206, 96, 10}, {131, 0, 144, 24},
        {217, 1175, 192, 32}, {265, 0, 288, 25},  {296, 745, 288, 18}, {297, 745, 288, 18}, {1255, 745, 288, 18},
    };
    for (const Case& c : cases) {
        const Glyph_Rect rect = Glyph_Rectangle(c.slot);
        EXPECT_EQ(rect.x, c.x) << "slot " << c.slot;
        EXPECT_EQ(rect.y, c.y) << "slot " << c.slot;
        EXPECT_EQ(rect.w, c.w) << "slot " << c.slot;
        EXPECT_EQ(rect.h, 48) << "slot " << c.slot;
    }
}

TEST_F(Glyph_Font_Test, SpritesAreBlackBlendTwoWithTheirHotSpotAtTheRightEdge)
{
    Build_Table();
    // Slots 1, 105 and 1000 cover an ordinary slot, the tucked-in one and one past 296 whose
    // rectangle is shared.
    for (int slot : {1, 105, 1000}) {
        const Cls_Font_Glyph& glyph = table->Slot(slot);
        const Glyph_Rect rect = Glyph_Rectangle(slot);
        ASSERT_TRUE(glyph.sprite);
        EXPECT_EQ(glyph.width, rect.w);
        EXPECT_EQ(glyph.sprite->GetTexture(), texture);
        EXPECT_EQ(glyph.sprite->GetBlendMode(), 2);
        // Before any text is drawn every corner is opaque black; Render_Text sets the colour only
        // when it draws.
        for (int corner = 0; corner < 4; corner++) EXPECT_EQ(glyph.sprite->GetColor(corner), 0xFF000000u);
        float hot_x, hot_y, tx, ty, w, h;
        glyph.sprite->GetHotSpot(&hot_x, &hot_y);
        // A hot spot of (width, 5) puts the drawn point at the glyph's right edge, 5 pixels below
        // its top, which is why quads run from y - 5 to y + 43 at scale 1.
        EXPECT_EQ(hot_x, static_cast<float>(rect.w));
        EXPECT_EQ(hot_y, 5.0f);
        glyph.sprite->GetTextureRect(&tx, &ty, &w, &h);
        EXPECT_EQ(tx, static_cast<float>(rect.x));
        EXPECT_EQ(ty, static_cast<float>(rect.y));
        EXPECT_EQ(w, static_cast<float>(rect.w));
        EXPECT_EQ(h, 48.0f);
    }
}

TEST_F(Glyph_Font_Test, CharactersFillTheSlotsInFileOrderWithTheLineBreak)
{
    Build_Table();
    // Slots 7 and 8 stay zero: the file fills only slots 0 to 6, and its three leading bytes take
    // no slot.
    const char16_t expected[] = {u'A', u'B', u' ', u'C', u'\u00E9', u'A', u'\n', 0, 0};
    for (int slot = 0; slot < 9; slot++) EXPECT_EQ(table->Slot(slot).character, expected[slot]) << "slot " << slot;
    EXPECT_EQ(table->Slot(GLYPH_SLOT_COUNT - 1).character, 0);
}

TEST_F(Glyph_Font_Test, EveryLineStartsAgainAtSlotZero)
{
    // Two lines: the second overwrites slots 0 to 2, so the W and the first line break survive in
    // slots 3 and 4.
    root.Write_File("data/Text_font.txt", "XYZW\nab\n");
    table->Load_Font_Characters();
    const char16_t expected[] = {u'a', u'b', u'\n', u'W', u'\n', 0};
    for (int slot = 0; slot < 6; slot++) EXPECT_EQ(table->Slot(slot).character, expected[slot]) << "slot " << slot;
}

TEST_F(Glyph_Font_Test, CharactersBeyondTheLastSlotAreDropped)
{
    // GLYPH_SLOT_COUNT letters a fill every slot, so b and c have nowhere to go and b measures
    // zero.
    root.Write_File("data/Text_font.txt", std::string(GLYPH_SLOT_COUNT, 'a') + "bc");
    Build_Table();
    EXPECT_EQ(table->Slot(GLYPH_SLOT_COUNT - 1).character, u'a');
    EXPECT_EQ(table->Get_Text_Width(u"b", 1.0f), 0.0f);
}

TEST_F(Glyph_Font_Test, LettersArePlacedByAlignmentInBothSpacings)
{
    Build_Table();
    // "BCé": slots 1, 3 and 4, widths 27, 28 and 35, average 30; alignment 2 uses the width of slot
    // 2 of the table (27), not that of the last letter. An unknown alignment starts at x.
    struct Case
    {
        float scale;
        int align;
        float right_edges[3]; // shell spacing
    };
    const Case cases[] = {
        {1.0f, GLYPH_ALIGN_LEFT, {526.5f, 555.5f, 591.5f}},    {1.0f, GLYPH_ALIGN_CENTRE, {481.5f, 510.5f, 546.5f}},
        {1.0f, GLYPH_ALIGN_RIGHT, {438.5f, 467.5f, 503.5f}},   {1.0f, 3, {527.0f, 556.0f, 592.0f}},
        {0.5f, GLYPH_ALIGN_LEFT, {513.25f, 527.75f, 545.75f}}, {0.5f, GLYPH_ALIGN_RIGHT, {469.25f, 483.75f, 501.75f}},
    };
    // Shell spacing, left, scale 1: start = 500 + (30 - 31) / 2 = 499.5 and B ends at 499.5 + 27 =
    // 526.5. Each letter then advances by its width plus one scale unit, so C ends at 499.5 + 28 +
    // 28 = 555.5 and é at 499.5 + 57 + 35 = 591.5. Right: start = 500 + 15 - (90 + 13.5) = 411.5,
    // and B ends at 438.5.
    const int widths[3] = {27, 28, 35};
    for (const Case& c : cases) {
        for (E_Glyph_Spacing spacing : {GLYPH_SPACING_SHELL, GLYPH_SPACING_GAME}) {
            const std::vector<hgeQuad> quads = Draw(u"BC\u00E9", c.scale, c.align, spacing);
            ASSERT_EQ(quads.size(), 3u);
            for (int i = 0; i < 3; i++) {
                // Game spacing pulls letter i left by 1.8 times the scale for each letter before
                // it; letter 0 never moves.
                const float shift = spacing == GLYPH_SPACING_GAME ? 1.8f * c.scale * static_cast<float>(i) : 0.0f;
                const hgeQuad& quad = quads[i];
                SCOPED_TRACE(testing::Message() << "scale " << c.scale << " align " << c.align << " spacing " << spacing
                                                << " letter " << i);
                EXPECT_FLOAT_EQ(Right_Edge(quad), c.right_edges[i] - shift);
                // The quad is exactly one scaled glyph wide and ends at the right edge.
                EXPECT_FLOAT_EQ(quad.v[0].x, Right_Edge(quad) - c.scale * static_cast<float>(widths[i]));
                // With the hot spot 5 pixels down, the 48-pixel glyph spans y - 5 * scale to y +
                // 43 * scale.
                EXPECT_FLOAT_EQ(quad.v[0].y, Y - 5 * c.scale);
                EXPECT_FLOAT_EQ(quad.v[3].y, Y + 43 * c.scale);
            }
        }
    }
}

TEST_F(Glyph_Font_Test, OneLetterStandsHalfTheSlotZeroDifferenceRightOfX)
{
    Build_Table();
    const std::vector<hgeQuad> left = Draw(u"B", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL);
    const std::vector<hgeQuad> centred = Draw(u"B", 1.0f, GLYPH_ALIGN_CENTRE, GLYPH_SPACING_SHELL);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(centred.size(), 1u);
    // Alone, B's average is its own width, 27, against slot 0's 31: start = 500 - 2 = 498, so the
    // right edge is 525; centring moves it back half a width more.
    EXPECT_FLOAT_EQ(Right_Edge(left[0]), X + (27 - 31) / 2.0f + 27);
    EXPECT_FLOAT_EQ(Right_Edge(centred[0]), Right_Edge(left[0]) - 27 / 2.0f);
}

TEST_F(Glyph_Font_Test, EachLetterTakesTheColourAndItsSlotsTextureRectangle)
{
    Build_Table();
    const std::vector<hgeQuad> quads = Draw(u"BC", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL);
    ASSERT_EQ(quads.size(), 2u);
    for (const hgeQuad& quad : quads) {
        EXPECT_EQ(quad.tex, texture);
        EXPECT_EQ(quad.blend, 2);
        for (const hgeVertex& vertex : quad.v) EXPECT_EQ(vertex.col, COLOUR);
    }
    // B (slot 1) starts at x 31; C (slot 3) spans 85 to 113, after 31 + 27 + 27; the bottom edge
    // is 48 of 512.
    EXPECT_FLOAT_EQ(quads[0].v[0].tx, 31.0f / TEXTURE_WIDTH);
    EXPECT_FLOAT_EQ(quads[1].v[0].tx, 85.0f / TEXTURE_WIDTH);
    EXPECT_FLOAT_EQ(quads[1].v[2].tx, 113.0f / TEXTURE_WIDTH);
    EXPECT_FLOAT_EQ(quads[1].v[2].ty, 48.0f / TEXTURE_HEIGHT);
}

TEST_F(Glyph_Font_Test, ALetterInTwoSlotsAddsBothWidthsAndDrawsWithTheLowerSlot)
{
    Build_Table();
    // A fills slot 0 (31) and slot 5 (28): the average uses 59 while the quad comes from slot 0 at
    // texture x 0, so the edge is 500 + 14 + 31 = 545.
    const std::vector<hgeQuad> quads = Draw(u"A", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].v[0].tx, 0.0f);
    EXPECT_FLOAT_EQ(Right_Edge(quads[0]), X + (59 - 31) / 2.0f + 31);
    // Every matching slot adds its width less 1.8, so the width counts both slots.
    EXPECT_NEAR(table->Get_Text_Width(u"A", 1.0f), (31 - 1.8f) + (28 - 1.8f), 1e-4);
}

TEST_F(Glyph_Font_Test, LettersWithoutASlotCountButAreNotDrawn)
{
    Build_Table();
    int letters = 0;
    // Z has no slot.
    const std::vector<hgeQuad> shell = Draw(u"BZ\u00E9", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL, &letters);
    EXPECT_EQ(letters, 3);
    ASSERT_EQ(shell.size(), 2u);
    // Average (27 + 35) / 3; the missing letter leaves no gap.
    EXPECT_NEAR(Right_Edge(shell[0]), 521.8333f, 1e-3);
    // Start = 500 + (20.667 - 31) / 2 = 494.833; B ends 27 later, and é ends after B's advance of
    // 28 plus its own 35.
    EXPECT_NEAR(Right_Edge(shell[1]), 557.8333f, 1e-3);
    // Z is letter 1 and é letter 2, so é's game shift is 2 * 1.8 = 3.6.
    const std::vector<hgeQuad> game = Draw(u"BZ\u00E9", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_GAME);
    ASSERT_EQ(game.size(), 2u);
    EXPECT_NEAR(Right_Edge(game[1]), 557.8333f - 3.6f, 1e-3) << "the missing letter still counts in the shift";
}

TEST_F(Glyph_Font_Test, ALineBreakIsDrawnWithItsOwnSlot)
{
    Build_Table();
    const std::vector<hgeQuad> quads = Draw(u"B\n", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL);
    ASSERT_EQ(quads.size(), 2u);
    // Slot 6 starts after slots 0 to 5: 31 + 27 + 27 + 28 + 35 + 28 = 176.
    EXPECT_FLOAT_EQ(quads[1].v[0].tx, 176.0f / TEXTURE_WIDTH);
}

TEST_F(Glyph_Font_Test, AnEmptyTextDrawsNothingAndMeasuresZero)
{
    Build_Table();
    int letters = -1;
    // Right alignment in game spacing with no letters still gives no quads and a count of zero.
    EXPECT_TRUE(Draw(u"", 1.0f, GLYPH_ALIGN_RIGHT, GLYPH_SPACING_GAME, &letters).empty());
    EXPECT_EQ(letters, 0);
    EXPECT_EQ(table->Get_Text_Width(u"", 1.0f), 0.0f);
}

TEST_F(Glyph_Font_Test, WidthsOverlapLettersByOnePointEightTimesTheScale)
{
    Build_Table();
    struct Case
    {
        const char16_t* text;
        float scale;
        float width;
    };
    // B at scale 1 is 27 - 1.8 = 25.2; at 0.5 the overlap is 0.9 and the whole is scaled again; Z
    // adds nothing; three letters at scale 2 each lose 3.6.
    const Case cases[] = {
        {u"B", 1.0f, 25.2f},  {u"B", 0.5f, 0.5f * (27 - 0.9f)},
        {u"BZ", 1.0f, 25.2f}, {u"BC\u00E9", 2.0f, 2 * (27 + 28 + 35 - 3 * 3.6f)},
        {u"Z", 1.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(table->Get_Text_Width(c.text, c.scale), c.width, 1e-4) << "scale " << c.scale;
}

TEST_F(Glyph_Font_Test, WithoutCharacterFileNothingIsDrawnOrMeasured)
{
    // Without the file no slot holds A or B, so neither letter finds a slot.
    remove(root.Path("data/Text_font.txt").c_str());
    Build_Table();
    EXPECT_TRUE(Draw(u"AB", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL).empty());
    EXPECT_EQ(table->Get_Text_Width(u"AB", 1.0f), 0.0f);
}

TEST_F(Glyph_Font_Test, WithoutTextureTheTableIsBuiltAllTheSame)
{
    table->Load_Font_Characters();
    // The widths come from the rectangles and not from the texture, and B still draws one quad.
    table->Init_Glyph_Sprites(0);
    EXPECT_EQ(table->Slot(1).width, 27);
    EXPECT_EQ(Draw(u"B", 1.0f, GLYPH_ALIGN_LEFT, GLYPH_SPACING_SHELL).size(), 1u);
}

TEST_F(Glyph_Font_Test, TextsLongerThanTheTableAlignRightOnTheLastSlot)
{
    Build_Table();
    const std::u16string text(2000, u'B');
    // 2000 letters exceed the 1256 slots, so right alignment uses the last slot's width, 18: start
    // = 500 + 13.5 - (54000 + 9), and the first B ends 27 past it.
    const std::vector<hgeQuad> quads = Draw(text.c_str(), 1.0f, GLYPH_ALIGN_RIGHT, GLYPH_SPACING_SHELL);
    ASSERT_EQ(quads.size(), 2000u);
    EXPECT_FLOAT_EQ(Right_Edge(quads[0]), X + 27 / 2.0f - (27 * 2000 + 18 / 2.0f) + 27);
}

TEST_F(Glyph_Font_Test, SpritesHoldEngineReferencesUntilTheTableGoes)
{
    // The counts are engine-wide, so the change is measured from the value before the build: one
    // reference per slot.
    const int before = headless::Live_Counts().references;
    Build_Table();
    EXPECT_EQ(headless::Live_Counts().references, before + GLYPH_SLOT_COUNT);
    table->Init_Glyph_Sprites(texture);
    EXPECT_EQ(headless::Live_Counts().references, before + GLYPH_SLOT_COUNT) << "rebuilding replaces the sprites";
    table.reset();
    EXPECT_EQ(headless::Live_Counts().references, before);
}

TEST_F(Glyph_Font_Test, ShellFunctionsUseTheShellTableAndSpacing)
{
    // The free functions act on the shell's global table, which outlives the fixture's table and
    // is therefore freed by hand at the end.
    Load_Font_Characters();
    Init_Glyph_Sprites(texture);
    const std::vector<hgeQuad> quads =
        Quads_Of([] { Render_Text(X, Y, u"BC\u00E9", 1.0f, GLYPH_ALIGN_RIGHT, COLOUR); });
    ASSERT_EQ(quads.size(), 3u);
    // 438.5 and 503.5 are the shell-spacing values of the right-aligned case above; game spacing
    // would put the third letter 3.6 further left.
    EXPECT_FLOAT_EQ(Right_Edge(quads[0]), 438.5f);
    EXPECT_FLOAT_EQ(Right_Edge(quads[2]), 503.5f);
    EXPECT_NEAR(Get_Text_Width(u"B", 1.0f), 25.2f, 1e-4);
    Shell_Glyph_Table().Free_Glyph_Sprites();
}

} // namespace

namespace {

// The table as first written: every letter looked up by a search over all 1256 slots.
struct Linear_Search_Table
{
    const Cls_Glyph_Table& table;

    // Sums the widths of every slot holding the letter, so a letter in two slots counts both and
    // one in no slot counts zero.
    int Matching_Widths(char16_t letter) const
    {
        int sum = 0;
        for (int j = 0; j < GLYPH_SLOT_COUNT; j++)
            if (table.Slot(j).character == letter) sum += table.Slot(j).width;
        return sum;
    }

    // The first, lowest slot holding the letter, or -1.
    int Find_Slot(char16_t letter) const
    {
        for (int j = 0; j < GLYPH_SLOT_COUNT; j++)
            if (table.Slot(j).character == letter) return j;
        return -1;
    }

    void Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour,
                     E_Glyph_Spacing spacing) const
    {
        const int n = static_cast<int>(std::char_traits<char16_t>::length(text));
        // An empty text returns before the sum is divided by the count.
        if (n == 0) return;
        float sum = 0;
        for (int i = 0; i < n; i++) sum += static_cast<float>(Matching_Widths(text[i]));
        const float count = static_cast<float>(n);
        const float average = sum / count;
        const float first_width = static_cast<float>(table.Slot(0).width);
        // Right alignment takes the width of slot n - 1, clamped to the last slot when the text is
        // longer than the table.
        const float last_width = static_cast<float>(table.Slot(std::min(n, GLYPH_SLOT_COUNT) - 1).width);
        // Any alignment other than the three named leaves the start at x.
        float start = x;
        if (align == GLYPH_ALIGN_LEFT)
            start = x + scale * (average - first_width) / 2;
        else if (align == GLYPH_ALIGN_CENTRE)
            start = x + scale * (average - first_width) / 2 - average * scale * count / 2;
        else if (align == GLYPH_ALIGN_RIGHT)
            start = x + average * scale / 2 - (average * scale * count + last_width * scale / 2);
        float advance = 0;
        for (int i = 0; i < n; i++) {
            const int j = Find_Slot(text[i]);
            // A letter with no slot is skipped without advancing, but its index i still counts in
            // the game shift.
            if (j < 0) continue;
            const float width = scale * static_cast<float>(table.Slot(j).width);
            float letter_x = start + advance + width;
            if (spacing == GLYPH_SPACING_GAME) letter_x -= 1.8f * scale * static_cast<float>(i);
            table.Slot(j).sprite->SetColor(colour);
            table.Slot(j).sprite->RenderEx(letter_x, y, 0.0f, scale, scale);
            // Each letter advances by its scaled width plus one scale unit.
            advance += width + scale;
        }
    }

    float Get_Text_Width(const char16_t* text, float scale) const
    {
        float sum = 0;
        // Every matching slot contributes its width less 1.8 * scale, and the sum is then scaled
        // once more.
        for (const char16_t* letter = text; *letter; letter++)
            for (int j = 0; j < GLYPH_SLOT_COUNT; j++)
                if (table.Slot(j).character == *letter) sum += static_cast<float>(table.Slot(j).width) - 1.8f * scale;
        return scale * sum;
    }
};

bool Same_Quads(const std::vector<hgeQuad>& a, const std::vector<hgeQuad>& b)
{
    // A byte-for-byte comparison, so positions must match bit for bit and not just within a
    // tolerance.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(hgeQuad)) == 0;
}

// A character file laid out as the sample data set's: every letter a text may hold, a few of them
// twice, and a stand-in character in every slot left over.
std::u16string Sample_Like_Characters()
{
    // Space, the printable ASCII range, 0xA0 to 0x24F, then four repeats: 1 + 94 + 432 + 4 = 531
    // letters before the private-use filler pads the rest to 1256.
    std::u16string letters = u" ";
    for (char16_t c = 0x21; c < 0x7F; c++) letters += c;
    for (char16_t c = 0xA0; c < 0x250; c++) letters += c;
    letters += u"eaE\u00E9";
    while (letters.size() < size_t(GLYPH_SLOT_COUNT)) letters += u'\uE000';
    return letters;
}

TEST_F(Glyph_Font_Test, EveryLetterDrawsAndMeasuresAsWithASearchOverAllSlots)
{
    const std::u16string characters = Sample_Like_Characters();
    root.Write_File("data/Text_font.txt", Utf16_To_Utf8(characters));
    Build_Table();
    // Limits the presented frames kept to one; Quads_Of only ever reads the last.
    Headless()->Set_Presented_Cap(1);
    const Linear_Search_Table reference{*table};

    // Every letter of the file alone, then a page of all of them with letters the file lacks.
    std::vector<std::u16string> texts;
    for (char16_t letter : characters) texts.push_back(std::u16string(1, letter));
    // The page is 1256 + 2 + 300 = 1558 letters: longer than the table, so right alignment reaches
    // the clamp, and it holds two letters the file lacks.
    texts.push_back(characters + u"\u4E00\u0416" + characters.substr(0, 300));
    for (const std::u16string& text : texts) {
        for (float scale : {1.0f, 0.55f}) {
            // Alignment 3 is not one of the named values, so it starts at x.
            for (int align : {0, 1, 2, 3}) {
                for (E_Glyph_Spacing spacing : {GLYPH_SPACING_SHELL, GLYPH_SPACING_GAME}) {
                    const std::vector<hgeQuad> drawn = Draw(text.c_str(), scale, align, spacing);
                    const std::vector<hgeQuad> expected =
                        Quads_Of([&] { reference.Render_Text(X, Y, text.c_str(), scale, align, COLOUR, spacing); });
                    ASSERT_TRUE(Same_Quads(drawn, expected)) << "letter " << int(text[0]) << " of " << text.size();
                }
            }
            // The widths are compared for exact equality, not within a tolerance.
            ASSERT_EQ(table->Get_Text_Width(text.c_str(), scale), reference.Get_Text_Width(text.c_str(), scale))
                << "letter " << int(text[0]) << " of " << text.size();
        }
    }
}

} // namespace
