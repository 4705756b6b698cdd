#include "tools/sample_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/headless/headless.h"
#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeVector.h"
#include "game/game.h"
#include "platform/files.h"
#include "shell/glyph_font.h"
#include "shell/letter_code.h"
#include "shell/sound_effects.h"
#include "shell/text_tables.h"
#include "shell/video_player.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/sample_set_test.h"
#include "tools/sample_folder.h"

namespace {

// The menu texts the shell draws: labels, dialogs, the information panel, the window title, the
// default player name, the intro captions and the video skip hint.
const int DRAWN_MENU_TEXTS = 48;

// A rectangle the shell or the game cuts from a texture.
struct Cut
{
    const char* file;
    int x, y, w, h;
};

const Cut sprite_cuts[] = {
    {"textures/tamsel_logo.png", 0, 0, 256, 256},   {"logo/logo_3.jpg", 0, 0, 1024, 768},
    {"logo/logo_2.jpg", 0, 0, 1024, 768},           {"logo/logo_1.jpg", 0, 0, 1024, 768},
    {"textures/main_menu.png", 0, 0, 1124, 768},    {"textures/interf2.png", 0, 0, 530, 370},
    {"textures/interf2.png", 530, 0, 530, 370},     {"textures/interf2.png", 465, 374, 20, 20},
    {"textures/interf2.png", 440, 374, 22, 10},     {"textures/interf2.png", 0, 412, 22, 8},
    {"textures/interf2.png", 198, 412, 22, 8},      {"textures/interf2.png", 0, 370, 144, 42},
    {"textures/interf2.png", 144, 370, 144, 42},    {"textures/main_anim.png", 631, 996, 194, 50},
    {"textures/main_anim.png", 825, 996, 136, 36},  {"textures/main_anim.png", 122, 1026, 120, 130},
    {"textures/main_anim.png", 970, 907, 410, 530}, {"textures/main_anim.png", 0, 906, 960, 90},
    {"textures/logo_game.png", 0, 0, 400, 300},     {"textures/main_sky.jpg", 0, 0, 512, 430},
    {"textures/main_sky.jpg", 512, 0, 512, 430},    {"textures/cursor_a.png", 239, 498, 17, 22},
    {"textures/cursor_a.png", 0, 520, 64, 64},
};

struct Animation_Cut
{
    Cut first_frame;
    int frames;
};

const Animation_Cut animation_cuts[] = {
    {{"textures/cursor_a.png", 0, 0, 64, 64}, 11},
    {{"textures/cursor_a.png", 192, 192, 64, 64}, 5},
    {{"textures/main_anim.png", 0, 0, 230, 600}, 6},
    {{"textures/main_anim.png", 0, 600, 230, 300}, 6},
};

const char* const streams[] = {
    "sound/track00_menu.ogg", "sound/rolik1.ogg", "sound/rolik2.ogg", "sound/rolik3.ogg", "sound/rolik4.ogg",
};

class No_Game : public Sound_Game_Queries
{
public:
    int Chapter_Index() const override { return 0; }
    int Location_Index() const override { return 0; }
    bool Object_Done(int) const override { return false; }
    bool Hotspot_Opened(int) const override { return false; }
    bool Second_Part() const override { return false; }
    int Rain_Drop_Count() const override { return 200; }
};

// The program's own readers look at the set.
class Sample_Data_Test : public Sample_Set_Test
{
protected:
    // The engine log's lines that name a file it could not open or read.
    static std::vector<std::string> Load_Errors()
    {
        std::vector<std::string> errors;
        for (const std::string& line : Headless()->Log_Lines())
            if (line.find("cannot") != std::string::npos || line.find("incorrect format") != std::string::npos)
                errors.push_back(line);
        return errors;
    }

    // Some pixel of the rectangle is not clear: something is drawn there.
    bool Drawn_In(HTEXTURE texture, int x, int y, int w, int h)
    {
        const int width = hge->Texture_GetWidth(texture, true);
        const uint32_t* pixels = hge->Texture_Lock(texture, true);
        bool drawn = false;
        for (int row = y; row < y + h && !drawn; row++)
            for (int column = x; column < x + w && !drawn; column++)
                drawn = pixels[size_t(row) * size_t(width) + size_t(column)] >> 24 != 0;
        hge->Texture_Unlock(texture);
        return drawn;
    }

    static bool Lies_Over_An_Earlier_Hotspot(const Cls_Location& location, int h)
    {
        const Cls_Hotspot& hotspot = location.hotspots[h];
        for (int earlier = 0; earlier < h; earlier++) {
            const Cls_Hotspot& other = location.hotspots[earlier];
            if (other.x == hotspot.x && other.y == hotspot.y && other.width == hotspot.width &&
                other.height == hotspot.height)
                return true;
        }
        return false;
    }

public:
    // The rectangle lies inside the texture and shows something.
    void Expect_Cut_Drawn(HTEXTURE texture, const char* file, float x, float y, float w, float h)
    {
        const int left = int(x), top = int(y), width = int(w), height = int(h);
        const bool inside = left >= 0 && top >= 0 && left + width <= hge->Texture_GetWidth(texture, true) &&
                            top + height <= hge->Texture_GetHeight(texture, true);
        EXPECT_TRUE(inside) << file << " " << left << "," << top << " " << width << "x" << height;
        if (inside) {
            EXPECT_TRUE(Drawn_In(texture, left, top, width, height)) << file << " " << left << "," << top;
        }
    }

    // The pictures of a location's objects, their items (in the atlas and in the icon atlases) and its
    // hotspots (solved and unsolved) are drawn where the data file names them.
    void Expect_Object_And_Hotspot_Cuts_Drawn(const Cls_Game& game, int l)
    {
        const Cls_Location& location = game.locations[l];
        const HTEXTURE atlas = game.textures[LOCATION_ATLAS_ENTRIES[l]];
        ASSERT_NE(atlas, 0u);
        for (int o = 0; o < location.object_count; o++) {
            const Cls_Location_Object& object = location.objects[o];
            EXPECT_GT(object.use_count, 0);
            hgeAnimation frames(atlas, int(object.frame_count), object.frame_rate, object.atlas_x, object.atlas_y,
                                object.frame_width, object.frame_height);
            for (int n = 0; n < int(object.frame_count); n++) {
                frames.SetFrame(n);
                float x, y, w, h;
                frames.GetTextureRect(&x, &y, &w, &h);
                Expect_Cut_Drawn(atlas, "object frame", x, y, w, h);
            }
            for (int u = 0; u < object.use_count; u++) {
                const Cls_Object_Use& use = object.uses[u];
                Expect_Cut_Drawn(atlas, "item", use.texture_x, use.texture_y, use.texture_width, use.texture_height);
                if (!use.item_sprite) continue;
                float x, y, w, h;
                use.item_sprite->GetTextureRect(&x, &y, &w, &h);
                Expect_Cut_Drawn(use.item_sprite->GetTexture(), "item icon", x, y, w, h);
            }
        }
        for (int h = 0; h < location.hotspot_count; h++) {
            const Cls_Hotspot& hotspot = location.hotspots[h];
            Expect_Cut_Drawn(atlas, "hotspot", hotspot.atlas_x, hotspot.atlas_y, hotspot.width, hotspot.height);
            // A hotspot that lies over an earlier one at the same place may leave that one's unsolved picture
            // showing until it is solved itself.
            if (!Lies_Over_An_Earlier_Hotspot(location, h))
                Expect_Cut_Drawn(atlas, "unsolved hotspot", hotspot.atlas_x, hotspot.atlas_y + hotspot.height,
                                 hotspot.width, hotspot.height);
        }
    }
};

// The letters a player name can hold: ASCII letters and digits and the accented letters of the
// 8-bit letter code.
std::u16string Name_Letters()
{
    std::u16string letters;
    for (char16_t c = u'0'; c <= u'9'; c++) letters += c;
    for (char16_t c = u'A'; c <= u'Z'; c++) letters += {c, char16_t(c - u'A' + u'a')};
    for (char16_t c = 0xA0; c < 0x250; c++) {
        unsigned char code;
        if (Letter_Code_Of(c, &code)) letters += c;
    }
    return letters;
}

TEST_F(Sample_Data_Test, Texts_And_Both_Fonts_Read_As_The_Shell_Draws_Them)
{
    Create_Menu_Texts();
    Load_Menu_Texts();
    std::u16string drawn_letters = Name_Letters();
    for (int i = 0; i < DRAWN_MENU_TEXTS; i++) {
        const std::u16string text = menu_texts[i];
        EXPECT_FALSE(text.empty()) << "menu text " << i;
        for (char16_t letter : text)
            if (letter != u'\n') drawn_letters += letter;
    }
    EXPECT_EQ(std::u16string(menu_texts[MENU_TEXT_PLAYER_NAME]).find(u'\n'), std::u16string::npos);

    // Every letter has exactly one glyph slot (a second one would add its width), and its glyph is
    // drawn in that slot's rectangle.
    Cls_Glyph_Table table;
    table.Load_Font_Characters();
    const HTEXTURE glyph_texture = hge->Texture_Load("data/en_font.png");
    ASSERT_NE(glyph_texture, 0u);
    for (char16_t letter : std::set<char16_t>(drawn_letters.begin(), drawn_letters.end())) {
        std::vector<int> slots;
        for (int slot = 0; slot < GLYPH_SLOT_COUNT; slot++)
            if (table.Slot(slot).character == letter) slots.push_back(slot);
        ASSERT_EQ(slots.size(), 1u) << "letter U+" << std::hex << int(letter);
        const Glyph_Rect rect = Glyph_Rectangle(slots[0]);
        if (letter != u' ')
            Expect_Cut_Drawn(glyph_texture, "data/en_font.png", float(rect.x), float(rect.y), float(rect.w),
                             float(rect.h));
    }

    // The 8-bit font draws every letter of a stored name, and the caret, with a letter of its own:
    // a missing one would be drawn with the letter of '?'.
    hgeFont font("data/font_p.fnt");
    std::string name_bytes = "|";
    for (char16_t letter : Name_Letters()) {
        unsigned char code = static_cast<unsigned char>(letter);
        if (letter < 128 || Letter_Code_Of(letter, &code)) name_bytes += static_cast<char>(code);
    }
    hge->Gfx_BeginScene();
    font.Render(0, 0, FONT_ALIGN_LEFT, "?");
    font.Render(0, 100, FONT_ALIGN_LEFT, name_bytes.c_str());
    hge->Gfx_EndScene();
    const std::vector<Drawn>& drawn = Headless()->Presented().back().drawn;
    ASSERT_EQ(drawn.size(), name_bytes.size() + 1);
    for (size_t i = 1; i < drawn.size(); i++)
        EXPECT_FALSE(drawn[i].quad.v[0].tx == drawn[0].quad.v[0].tx && drawn[i].quad.v[0].ty == drawn[0].quad.v[0].ty)
            << "byte " << int(static_cast<unsigned char>(name_bytes[i - 1]));
    EXPECT_GT(font.GetStringWidth("Player"), 0.0f);
    EXPECT_EQ(Load_Errors(), std::vector<std::string>());
    hge->Texture_Free(glyph_texture);
}

TEST_F(Sample_Data_Test, Pictures_Sounds_And_Videos_Load_At_The_Places_The_Program_Cuts_Them)
{
    for (const Cut& cut : sprite_cuts) {
        const HTEXTURE texture = hge->Texture_Load(cut.file);
        ASSERT_NE(texture, 0u) << cut.file;
        Expect_Cut_Drawn(texture, cut.file, float(cut.x), float(cut.y), float(cut.w), float(cut.h));
        hge->Texture_Free(texture);
    }
    // Animation frames run on to the rows below at the texture's right edge: each one must still
    // land on drawn art.
    for (const Animation_Cut& animation : animation_cuts) {
        const Cut& cut = animation.first_frame;
        const HTEXTURE texture = hge->Texture_Load(cut.file);
        ASSERT_NE(texture, 0u) << cut.file;
        hgeAnimation frames(texture, animation.frames, 10, float(cut.x), float(cut.y), float(cut.w), float(cut.h));
        for (int n = 0; n < animation.frames; n++) {
            frames.SetFrame(n);
            float x, y, w, h;
            frames.GetTextureRect(&x, &y, &w, &h);
            Expect_Cut_Drawn(texture, cut.file, x, y, w, h);
        }
        hge->Texture_Free(texture);
    }

    {
        No_Game game;
        Cls_Sound_Effects effects(game);
        effects.Load_Sound_Effects();
        effects.Set_Effects_Volume(30);
        int playing = 0;
        for (int id = 0; id < SOUND_EFFECT_COUNT; id++) playing += effects.Play_Sound_Effect(id) != 0;
        EXPECT_EQ(playing, 90);
    }
    for (const char* name : streams) {
        const HSTREAM stream = hge->Stream_Load(name);
        EXPECT_NE(stream, 0u) << name;
        hge->Stream_Free(stream);
    }

    // Each video opens and shows a picture, not a flat colour.
    for (int number = 1; number <= 4; number++) {
        const std::string file = "textures/rolik_" + std::to_string(number) + ".ogv";
        Cls_Video_Player player(hge, file, hgeVector(1024, 768), true);
        ASSERT_TRUE(player.Is_Playing()) << file;
        EXPECT_TRUE(player.Update(0.01f, false)) << file;
        hge->Gfx_BeginScene();
        player.Render();
        hge->Gfx_EndScene();
        const std::vector<Drawn>& drawn = Headless()->Presented().back().drawn;
        ASSERT_EQ(drawn.size(), 1u) << file;
        const HTEXTURE picture = drawn[0].quad.tex;
        const int pixels = hge->Texture_GetWidth(picture, true) * hge->Texture_GetHeight(picture, true);
        const uint32_t* locked = hge->Texture_Lock(picture, true);
        const std::set<uint32_t> colours(locked, locked + pixels);
        hge->Texture_Unlock(picture);
        EXPECT_GT(colours.size(), 10u) << file;
    }
    EXPECT_EQ(Load_Errors(), std::vector<std::string>());
}

// The chapter loader finds every texture and sound of chapter 1; the location data files read as
// the scripts, objects and hotspots they were written for, and every atlas rectangle they name is
// drawn; the dialogue sections fill the dialogue pages.
TEST_F(Sample_Data_Test, Chapter_1_Loads_Every_File_And_Reads_Its_Locations_And_Dialogues)
{
    auto game = Load_Chapter(0);
    ASSERT_EQ(game->chapter_index, 0);

    // The first location: dialogue, click zone, automatic leave, dialogue, click task, exploration, and
    // exploration again in the second part, as in the other locations.
    struct Location_Shape
    {
        std::vector<int> script;
        int objects, hotspots;
    };
    const Location_Shape shapes[] = {{{0, 1, 4, 0, 3, 2, 2}, 2, 2}, {{2, 2}, 2, 4}, {{2, 2}, 2, 5}, {{0, 2, 2}, 2, 2}};
    ASSERT_EQ(game->location_count, 4);
    for (int l = 0; l < 4; l++) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game->locations[l];
        std::vector<int> script(shapes[l].script.size());
        std::copy(location.stage_types, location.stage_types + script.size(), script.begin());
        EXPECT_EQ(script, shapes[l].script);
        EXPECT_EQ(location.stage_types[script.size()], STAGE_NONE);
        ASSERT_EQ(location.object_count, shapes[l].objects);
        ASSERT_EQ(location.hotspot_count, shapes[l].hotspots);

        Expect_Object_And_Hotspot_Cuts_Drawn(*game, l);
    }
    // The hall's click task: its items, their slot pictures and the reward.
    const Cls_Location& hall = game->locations[0];
    ASSERT_EQ(hall.click_task_item_count, 10);
    for (const hgeSprite* sprite :
         {hall.click_task_panel.reward_sprite.get(), hall.click_task_panel.slot_sprites[9].get(),
          hall.click_task_items[0].sprite.get(), hall.click_task_items[9].sprite.get()}) {
        float x, y, w, h;
        sprite->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(game->textures[LOCATION_ATLAS_ENTRIES[0]], "click task", x, y, w, h);
    }
    // The 8-bit dialogue file gives every page of the first location's two dialogues its lines, and
    // the text file the lines the page draws.
    for (int block = 0; block < 4; block++) {
        const Cls_Dialogue_Block& page = game->locations[0].dialogue_box.blocks[block];
        EXPECT_NE(page.narrow_lines[0][0], '\0') << "page " << block;
        EXPECT_NE(page.narrow_lines[1][0], '\0') << "page " << block;
        EXPECT_GE(page.line_count, 1) << "page " << block;
        EXPECT_NE(page.wide_lines[0][0], u'\0') << "page " << block;
    }
    EXPECT_GE(game->locations[3].dialogue_box.blocks[0].line_count, 1) << "the fourth location's page";
}

// Every framed dialogue page of every chapter draws each of its lines inside the bubble, which is 508 px
// wide: the last line takes the rest of a long page, so a page that says too much runs out of it.
TEST_F(Sample_Data_Test, Every_Framed_Dialogue_Line_Fits_Its_Bubble)
{
    const float BUBBLE_TEXT_WIDTH = 490.0f;
    for (int chapter = 0; chapter < 8; chapter++) {
        auto game = Load_Chapter(chapter);
        const float scale = game->main_font->GetScale();
        for (int l = 0; l < game->location_count; l++) {
            for (int b = 0; b < DIALOGUE_BLOCK_COUNT; b++) {
                const Cls_Dialogue_Block& page = game->locations[l].dialogue_box.blocks[b];
                if (!page.framed) continue;
                for (int i = 0; i < page.line_count; i++)
                    EXPECT_LE(page.line_widths[i] * (scale - 0.1f) / scale, BUBBLE_TEXT_WIDTH)
                        << "chapter " << chapter + 1 << ", location " << l << ", page " << b << ", line " << i;
            }
        }
    }
}

// The location visuals of a loaded chapter cut their pictures where the sample set drew them: every
// overlay, mesh and animation frame of every location, and the clouds, drops and splashes.
void Expect_Visual_Cuts_Drawn(Sample_Data_Test& test, Cls_Game& game)
{
    for (int l = 0; l < game.location_count; l++) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game.locations[l];
        for (int k = 0; k < location.overlays.count; k++) {
            const hgeSprite& sprite = *location.overlays.slots[k].sprite;
            float x, y, w, h;
            sprite.GetTextureRect(&x, &y, &w, &h);
            ASSERT_NE(sprite.GetTexture(), 0u) << "overlay " << k;
            test.Expect_Cut_Drawn(sprite.GetTexture(), "overlay", x, y, w, h);
        }
        for (int k = 0; k < location.meshes.count; k++) {
            float x, y, w, h;
            location.meshes.slots[k].mesh->GetTextureRect(&x, &y, &w, &h);
            test.Expect_Cut_Drawn(game.textures[LOCATION_ATLAS_ENTRIES[l]], "mesh", x, y, w, h);
        }
        for (int k = 0; k < location.animations.count; k++) {
            // The longest animation has ten frames; a frame number past the last wraps round.
            hgeAnimation frames = *location.animations.slots[k].animation;
            for (int n = 0; n < 10; n++) {
                frames.SetFrame(n);
                float x, y, w, h;
                frames.GetTextureRect(&x, &y, &w, &h);
                test.Expect_Cut_Drawn(frames.GetTexture(), "animation frame", x, y, w, h);
            }
        }
    }
}

class Sample_Chapter_Test : public Sample_Data_Test
{
protected:
    // Every piece of the chapter's two quest pictures is drawn where its collection cuts it.
    void Expect_Quest_Pieces_Drawn(Cls_Game& game, int chapter)
    {
        for (int c = 0; c < 2; c++) {
            const Quest_Collection_Layout layout = Quest_Layout(chapter, c);
            for (int i = 0; i < layout.piece_count; i++) {
                const Quest_Piece_Layout& piece = layout.pieces[i];
                Expect_Cut_Drawn(game.textures[QUEST_TEXTURE_ENTRIES[c]], "quest piece", float(piece.x), float(piece.y),
                                 float(piece.width), float(piece.height));
            }
        }
    }

    // The location's first pages of dialogue hold text.
    static void Expect_Dialogue_Pages(const Cls_Game& game, int location, int pages)
    {
        for (int page = 0; page < pages; page++) {
            const Cls_Dialogue_Block& block = game.locations[location].dialogue_box.blocks[page];
            EXPECT_GE(block.line_count, 1) << "location " << location << ", page " << page;
            EXPECT_NE(block.wide_lines[0][0], u'\0') << "location " << location << ", page " << page;
        }
    }
};

TEST_F(Sample_Chapter_Test, Chapter_1_Has_Art_At_Every_Cut_Of_Its_Location_Visuals)
{
    auto game = Load_Chapter(0);
    Expect_Visual_Cuts_Drawn(*this, *game);
    for (int l : {1, 2}) EXPECT_GT(game->locations[l].particles.slots[0].system->info.emission, 0) << l;
}

// Chapters 2 and 3 load with the scripts of their locations, and the pictures of their objects, items
// and hotspots are drawn where their data files name them.
TEST_F(Sample_Chapter_Test, Chapters_2_And_3_Load_Their_Scripts_Objects_And_Hotspots)
{
    struct Chapter_Shape
    {
        int chapter;
        std::vector<std::vector<int>> scripts;
    };
    const Chapter_Shape chapters[] = {
        {1, {{2, 2}, {2, 2}, {2, 2}, {2, 2}}},
        {2, {{0, 3, 2, 0, 2}, {2, 2}, {2, 2}, {2, 2}, {0, 3, 0, 2}}},
        {6, {{0, 2, 0, 2}, {2, 2}, {2, 2}, {2, 2}}},
    };
    for (const Chapter_Shape& chapter : chapters) {
        SCOPED_TRACE("chapter index " + std::to_string(chapter.chapter));
        auto game = Load_Chapter(chapter.chapter);
        ASSERT_EQ(size_t(game->location_count), chapter.scripts.size());
        for (int l = 0; l < game->location_count; l++) {
            SCOPED_TRACE("location " + std::to_string(l));
            const Cls_Location& location = game->locations[l];
            const std::vector<int>& script = chapter.scripts[size_t(l)];
            EXPECT_EQ(std::vector<int>(location.stage_types, location.stage_types + script.size()), script);
            EXPECT_EQ(location.stage_types[script.size()], STAGE_NONE);
            EXPECT_GE(location.object_count, 1);
            Expect_Object_And_Hotspot_Cuts_Drawn(*game, l);
        }
    }
}

// A profile naming chapter 2 reaches its locations with skies behind the clear bands of the first two
// backgrounds, and the art of its clouds and rain.
TEST_F(Sample_Chapter_Test, Chapter_2_Loads_Its_Minimal_Locations_With_Their_Weather)
{
    auto game = Load_Chapter(1);
    ASSERT_EQ(game->location_count, 4);
    Expect_Visual_Cuts_Drawn(*this, *game);
    for (int l : {0, 1}) {
        const HTEXTURE background = game->textures[l == 0 ? 1 : 4];
        const uint32_t* pixels = hge->Texture_Lock(background, true);
        EXPECT_EQ(pixels[1024 * 100 + 500] >> 24, 0u) << "the sky band is clear";
        EXPECT_EQ(pixels[1024 * 600 + 500] >> 24, 0xFFu);
        hge->Texture_Unlock(background);
    }
    const HTEXTURE clouds = game->textures[19];
    for (const Cls_Cloud& cloud : game->clouds) {
        float x, y, w, h;
        cloud.sprite->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(clouds, "cloud", x, y, w, h);
    }
    Expect_Cut_Drawn(clouds, "drop", 272, 538, 10, 16);
    hgeAnimation splash = *game->rain.splashes[0].animation;
    for (int n = 0; n < 6; n++) {
        splash.SetFrame(n);
        float x, y, w, h;
        splash.GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(clouds, "splash", x, y, w, h);
    }
    EXPECT_NE(game->locations[0].scroll_layer_b.sprite->GetTexture(), 0u) << "the fog";
    EXPECT_GT(game->locations[2].particles.slots[0].system->info.emission, 0);
}

// A profile naming chapter 4 reaches its minimal locations, and every picture its built sub-scenes cut
// from their backgrounds, atlases and the particle texture shows something.
TEST_F(Sample_Chapter_Test, Chapter_4_Loads_With_Art_At_Every_Cut_Of_Its_Sub_Scenes)
{
    auto game = Load_Chapter(3);
    ASSERT_EQ(game->location_count, 5);
    // The quay opens with the dialogue the chapter shows there at its start, explores, and has its click
    // task before it explores again; the other locations explore; the pictures of objects, items and
    // hotspots are drawn.
    const Cls_Location& quay = game->locations[0];
    EXPECT_EQ(std::vector<int>(quay.stage_types, quay.stage_types + 4),
              std::vector<int>({STAGE_DIALOGUE, STAGE_EXPLORATION, STAGE_CLICK_TASK, STAGE_EXPLORATION}));
    for (int l = 1; l < 5; l++) EXPECT_EQ(game->locations[l].stage_types[0], STAGE_EXPLORATION) << l;
    for (int l = 0; l < 5; l++) Expect_Object_And_Hotspot_Cuts_Drawn(*game, l);
    std::vector<const hgeSprite*> sprites;
    const auto add = [&](const std::unique_ptr<hgeSprite>& sprite) { sprites.push_back(sprite.get()); };
    const Cls_Token_Jumps& jumps = game->sub_scenes->token_jumps;
    for (const auto* sprite :
         {&jumps.Mg21_Background, &jumps.Mg21_Reward, &jumps.Mg21_Reward_Hover, &jumps.Mg21_Result, &jumps.Mg21_Ring,
          &jumps.Mg21_Legal_Mark, &jumps.Mg21_Illegal_Mark, &jumps.Mg21_Spark_Sprite})
        add(*sprite);
    for (const Cls_Mg21_Token& token : jumps.Mg21_Tokens) add(token.Sprite);
    const Cls_Pipe_Tiles& pipes = game->sub_scenes->pipe_tiles;
    for (const auto* sprite : {&pipes.Mg22_Background, &pipes.Mg22_Reward, &pipes.Mg22_Reward_Hover, &pipes.Mg22_Front,
                               &pipes.Mg22_Spark_Sprite})
        add(*sprite);
    for (const auto& column : pipes.Mg22_Tiles)
        for (const Cls_Mg22_Tile& tile : column)
            if (tile.Present) add(tile.Sprite);
    const Cls_Close_Ups_24_26& close_ups = game->sub_scenes->close_ups_24_26;
    for (const auto* sprite :
         {&close_ups.Cu24_Background, &close_ups.Cu24_Reward, &close_ups.Cu24_Reward_Hover, &close_ups.Cu24_Stream,
          &close_ups.Cu24_Jug_Back, &close_ups.Cu24_Jug_Front, &close_ups.Cu24_Fire_Sprite,
          &close_ups.Cu24_Steam_Sprite, &close_ups.Cu25_Background, &close_ups.Cu25_Reward,
          &close_ups.Cu25_Reward_Hover, &close_ups.Cu26_Background, &close_ups.Cu26_Reward,
          &close_ups.Cu26_Reward_Hover, &close_ups.Cu26_Front, &close_ups.Cu26_Column_Lower, &close_ups.Cu26_Column})
        add(*sprite);
    for (const auto& strip : close_ups.Cu26_Strips) add(strip);
    ASSERT_EQ(sprites.size(), 17u + 33u + 247u);
    for (const hgeSprite* sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), 0u);
        float x, y, w, h;
        sprite->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(sprite->GetTexture(), "sub-scene picture", x, y, w, h);
    }
    // The particle presets load: their systems emit.
    EXPECT_GT(jumps.Mg21_Sparks->info.emission, 0);
    EXPECT_GT(pipes.Mg22_Source->info.emission, 0);
    EXPECT_GT(close_ups.Cu24_Fires[0]->info.emission, 0);
    EXPECT_GT(close_ups.Cu24_Steam[0]->info.emission, 0);
}

// A profile naming chapter 5 reaches its minimal locations, two of them opening with a dialogue of its
// pages, with a hotspot at every index of the location's sub-scenes and hidden-object rounds, its quest pictures, and
// every picture its built sub-scenes cut from their backgrounds, atlases (animation frames included) and the particle
// texture shows something.
TEST_F(Sample_Chapter_Test, Chapter_5_Loads_With_Its_Hotspots_And_Art_At_Every_Cut_Of_Its_Sub_Scenes)
{
    auto game = Load_Chapter(4);
    ASSERT_EQ(game->location_count, 5);
    for (int l = 0; l < 5; l++) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game->locations[l];
        // The clock room and the glasshouse open with their dialogues, shown from the start.
        const bool dialogue = l == 1 || l == 2;
        EXPECT_EQ(location.dialogue_box.shown, dialogue);
        EXPECT_EQ(location.stage_types[0], dialogue ? STAGE_DIALOGUE : STAGE_EXPLORATION);
        EXPECT_EQ(location.stage_types[dialogue ? 1 : 0], STAGE_EXPLORATION);
        ASSERT_EQ(location.hotspot_count, l == 0 ? 4 : 2);
        for (int h = 0; h < location.hotspot_count; h++) EXPECT_GT(location.hotspots[h].width, 0) << "hotspot " << h;
        if (dialogue) {
            EXPECT_NE(location.dialogue_box.blocks[0].wide_lines[0][0], u'\0');
        }
    }
    Expect_Quest_Pieces_Drawn(*game, 4);

    std::vector<const hgeSprite*> sprites;
    const auto add = [&](const std::unique_ptr<hgeSprite>& sprite) { sprites.push_back(sprite.get()); };
    const Cls_Toggle_Links& toggles = game->sub_scenes->toggle_links;
    for (const auto* sprite : {&toggles.Mg27_Background, &toggles.Mg27_Reward, &toggles.Mg27_Reward_Hover,
                               &toggles.Mg27_Cover, &toggles.Mg27_Toggles[0].Face, &toggles.Mg27_Toggles[0].Back,
                               &toggles.Mg27_Toggles[0].Marker, &toggles.Mg27_Toggles[0].Spark_Sprite})
        add(*sprite);
    for (const auto& rail : toggles.Mg27_Rails) add(rail);
    const Cls_Combination_Lock& lock = game->sub_scenes->combination_lock;
    for (const auto* sprite : {&lock.Mg28_Background, &lock.Mg28_Reward, &lock.Mg28_Reward_Hover, &lock.Mg28_Long_Hand,
                               &lock.Mg28_Long_Hand_Lit, &lock.Mg28_Short_Hand, &lock.Mg28_Short_Hand_Lit,
                               &lock.Mg28_Lock, &lock.Mg28_Lock_Open})
        add(*sprite);
    for (const auto& digit : lock.Mg28_Wheels[0].Digits) add(digit);
    const Cls_Mosaic& mosaic = game->sub_scenes->mosaic;
    for (const auto* sprite : {&mosaic.Mg29_Background, &mosaic.Mg29_Reward, &mosaic.Mg29_Reward_Hover,
                               &mosaic.Mg29_Cover, &mosaic.Mg29_Pieces[0].Trail_Sprite})
        add(*sprite);
    for (const Cls_Mg29_Piece& piece : mosaic.Mg29_Pieces) add(piece.Sprite);
    const Cls_Pieces_Decoys& pieces = game->sub_scenes->pieces_decoys;
    for (const auto* sprite : {&pieces.Mg53_Background, &pieces.Mg53_Reward, &pieces.Mg53_Reward_Hover}) add(*sprite);
    for (const Cls_Mg53_Piece& piece : pieces.Mg53_Pieces) {
        add(piece.Sprite);
        if (piece.Has_Place) add(piece.Set_Picture);
    }
    const Cls_Close_Ups_30_32& close_ups = game->sub_scenes->close_ups_30_32;
    for (const auto* sprite :
         {&close_ups.Cu30_Background, &close_ups.Cu30_Reward, &close_ups.Cu30_Reward_Hover, &close_ups.Cu30_Tool,
          &close_ups.Cu30_Part, &close_ups.Cu30_Fallen_Part, &close_ups.Cu31_Background, &close_ups.Cu31_Reward,
          &close_ups.Cu31_Reward_Hover, &close_ups.Cu31_Front, &close_ups.Cu31_Fade_In, &close_ups.Cu32_Background,
          &close_ups.Cu32_Reward, &close_ups.Cu32_Reward_Hover, &close_ups.Cu32_Tool})
        add(*sprite);
    for (const auto& stage : close_ups.Cu32_Stages) add(stage);
    ASSERT_EQ(sprites.size(), 12u + 19u + 43u + 29u + 18u);
    for (const hgeSprite* sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->GetTexture(), 0u);
        float x, y, w, h;
        sprite->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(sprite->GetTexture(), "sub-scene picture", x, y, w, h);
    }
    // Every frame of the wheels' roll and of close-up 30's loop, which must not wrap to a second row.
    for (hgeAnimation animation : {*lock.Mg28_Wheels[0].Roll, *close_ups.Cu30_Loop}) {
        float first_y = -1;
        for (int n = 0; n < 5; n++) {
            animation.SetFrame(n);
            float x, y, w, h;
            animation.GetTextureRect(&x, &y, &w, &h);
            if (n == 0) first_y = y;
            EXPECT_EQ(y, first_y) << "frame " << n;
            Expect_Cut_Drawn(animation.GetTexture(), "animation frame", x, y, w, h);
        }
    }
    EXPECT_GT(toggles.Mg27_Toggles[0].Sparks_Off->info.emission, 0);
    EXPECT_GT(toggles.Mg27_Toggles[0].Sparks_On->info.emission, 0);
    EXPECT_GT(mosaic.Mg29_Pieces[0].Trail->info.emission, 0);
    EXPECT_GT(pieces.Mg53_Pieces[0].Burst->info.emission, 0);
}

// A profile naming chapter 6 reaches its minimal locations: the gallery's dialogue and click task before
// its exploration, the video interlude and another dialogue before the second, the chapel's two
// dialogues between its explorations, the other locations waiting for the way out before theirs, a
// hotspot at every index that opens a close-up or a mini-game, each made available by an object, the
// names of the objects, the overlays and meshes at their cuts, the gallery's three dialogue pages, the
// help pictures of its six mini-games and its two quest pictures.
TEST_F(Sample_Chapter_Test, Chapter_6_Loads_Its_Minimal_Locations_With_Their_Hotspots)
{
    auto game = Load_Chapter(5);
    ASSERT_EQ(game->location_count, 5);
    // The sub-scene each hotspot opens; 0 for the hidden-object rounds.
    const std::vector<std::vector<int>> opened = {{33, 0, 0, 36}, {37, 69}, {70}, {34, 38}, {35, 71}};
    const std::string scripts[] = {"522", "522", "032602", "522", "50202"};
    for (int l = 0; l < 5; l++) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game->locations[l];
        for (size_t k = 0; k <= scripts[l].size(); k++)
            EXPECT_EQ(location.stage_types[k], k < scripts[l].size() ? scripts[l][k] - '0' : STAGE_NONE);
        for (int o = 0; o < location.object_count; o++)
            EXPECT_NE(location.objects[o].wide_name[0], u'\0') << "the name of object " << o;
        ASSERT_EQ(location.hotspot_count, int(opened[l].size()));
        for (int h = 0; h < location.hotspot_count; h++) {
            const Cls_Hotspot& hotspot = location.hotspots[h];
            // Made available by the first activation of one of the location's objects.
            EXPECT_FALSE(hotspot.next_exploration || hotspot.available || hotspot.not_armed_by_object)
                << "hotspot " << h;
            EXPECT_LT(hotspot.owner_object, location.object_count) << "hotspot " << h;
            if (opened[l][h] == 0) continue;
            EXPECT_EQ(Sub_Scene_Opening_At(5, l, h).number, opened[l][h]);
            const HTEXTURE atlas = game->textures[LOCATION_ATLAS_ENTRIES[l]];
            Expect_Cut_Drawn(atlas, "hotspot", hotspot.atlas_x, hotspot.atlas_y, hotspot.width, hotspot.height);
        }
    }
    Expect_Visual_Cuts_Drawn(*this, *game);
    Expect_Dialogue_Pages(*game, 2, 3);
    ASSERT_EQ(game->sub_scene_frame.help_page_count, 6);
    for (int page = 0; page < 6; page++) {
        float x, y, w, h;
        game->sub_scene_frame.help_pictures[page]->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(game->textures[0], "help page", x, y, w, h);
    }
    Expect_Quest_Pieces_Drawn(*game, 5);
}

// A profile naming chapter 7 reaches its locations with art at every cut of their overlays and meshes,
// at every frame of the passage and at every piece of its two quest pictures, and with the gate's three
// dialogue pages.
TEST_F(Sample_Chapter_Test, Chapter_7_Has_Art_At_Every_Cut_Of_Its_Locations_Passage_And_Quest_Pictures)
{
    auto game = Load_Chapter(6);
    Expect_Visual_Cuts_Drawn(*this, *game);
    Expect_Dialogue_Pages(*game, 0, 3);
    // The passage's six frames, laid from its first as the animation finds them.
    ASSERT_TRUE(game->chapter_portal.animation);
    const hgeAnimation& passage = *game->chapter_portal.animation;
    float x, y, w, h;
    passage.GetTextureRect(&x, &y, &w, &h);
    const HTEXTURE atlas = passage.GetTexture();
    for (const Box& frame : Animation_Frames(hge->Texture_GetWidth(atlas, true), int(x), int(y), int(w), int(h), 6))
        Expect_Cut_Drawn(atlas, "passage frame", float(frame.x), float(frame.y), float(frame.w), float(frame.h));
    Expect_Quest_Pieces_Drawn(*game, 6);
}

// A profile naming chapter 8 reaches its four locations with the scripts of both parts, the pictures of
// their objects, items and hotspots, the pages of the boathouse's and the crypt's two dialogues, and in
// the quest pictures every piece, both items and the cells of the two pieces that objects release; its
// hidden-object rounds with their rewards, names and pictures.
TEST_F(Sample_Chapter_Test, Chapter_8_Loads_Its_Scripts_Objects_Hotspots_Dialogues_And_Quest_Pictures)
{
    auto game = Load_Chapter(7);
    const std::vector<std::vector<int>> scripts = {{0, 5, 2, 0, 5, 2}, {5, 2, 5, 2}, {5, 2, 5, 2}, {0, 2, 0, 2}};
    ASSERT_EQ(size_t(game->location_count), scripts.size());
    for (int l = 0; l < game->location_count; l++) {
        SCOPED_TRACE("location " + std::to_string(l));
        const Cls_Location& location = game->locations[l];
        const std::vector<int>& script = scripts[size_t(l)];
        EXPECT_EQ(std::vector<int>(location.stage_types, location.stage_types + script.size()), script);
        EXPECT_EQ(location.stage_types[script.size()], STAGE_NONE);
        EXPECT_GE(location.object_count, 2);
        Expect_Object_And_Hotspot_Cuts_Drawn(*game, l);
    }
    for (int l : {0, 3}) Expect_Dialogue_Pages(*game, l, 2);
    Expect_Quest_Pieces_Drawn(*game, 7);
    for (int c = 0; c < 2; c++) {
        const HTEXTURE picture = game->textures[QUEST_TEXTURE_ENTRIES[c]];
        const Quest_Collection_Layout layout = Quest_Layout(7, c);
        Expect_Cut_Drawn(picture, "assembled item", float(layout.item_x), float(layout.item_y), ASSEMBLED_ITEM_SIZE,
                         ASSEMBLED_ITEM_SIZE);
    }
    for (int k = 0; k < 2; k++) {
        float x, y, w, h;
        game->collectible_pieces[k].sprite->GetTextureRect(&x, &y, &w, &h);
        Expect_Cut_Drawn(game->collectible_pieces[k].sprite->GetTexture(), "collectible piece", x, y, w, h);
    }
    // Each hidden-object round hands out a use of its location, held by the round's hotspot, and shows
    // its items by name and by the pictures drawn where its atlas is cut.
    for (int slot = 0; slot < HOG_SLOT_COUNT; slot++) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(7, slot);
        ASSERT_NE(rounds, nullptr);
        const Cls_Hog_Scene& scene = game->hog_scenes[slot];
        for (int round = 0; round < HOG_ROUND_COUNT; round++) {
            SCOPED_TRACE("slot " + std::to_string(slot) + " round " + std::to_string(round + 1));
            const Hog_Reward& reward = rounds->rewards[round];
            const Cls_Object_Use* use = game->Object_Use(rounds->location, reward.object, reward.use);
            ASSERT_NE(use, nullptr);
            EXPECT_TRUE(use->hotspot_bound);
            EXPECT_EQ(use->bound_hotspot, rounds->hotspots[round]);
            EXPECT_GT(Hog_Item_Count(scene, round), 0);
            for (int i = 0; i < Hog_Item_Count(scene, round); i++) {
                const Cls_Hog_Item& item = scene.items[round][i];
                EXPECT_NE(item.wide_name[0], u'\0') << "item " << i;
                float x, y, w, h;
                item.image->GetTextureRect(&x, &y, &w, &h);
                Expect_Cut_Drawn(item.image->GetTexture(), "hidden-object item", x, y, w, h);
            }
        }
    }
}

} // namespace
