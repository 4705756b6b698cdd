// What the game draws of the sample set's quest collections, in every chapter and for both collections: after each
// prize the collection's own panel with its title and its hint, readable, and the piece in hand with its name; the
// assembled item resting in the bar's first slot with its name, whole and readable; each piece that an object releases
// named while it waits in the bar; and nowhere on the screen a picture that the set leaves as a plain placeholder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/chapter_files.h"
#include "panels/quest_collections.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_data.h"
#include "tools/sample_folder.h"
#include "tools/sample_quests.h"

namespace {

const int SCREEN_W = 1024, SCREEN_H = 768;
const uint32_t OPAQUE = 0xFF000000;
const double LEAST_LETTERS_SHOWN = 0.9;
const int LEAST_LETTER_HEIGHT = 10;     // px from the top of a line's tallest letter to the foot of its lowest
const int COLOUR_SLACK = 24;            // per channel, where a letter's edge blends with what lies under it
const int MOST_FRAMES = 2000;           // 20 s of play at 1/100 s a frame
const float AWAY_X = 512, AWAY_Y = 300; // the pointer, away from the bar

// A plain placeholder picture of the set: one colour all over but for its dark frame and the line at its top that
// names its file (and "placeholder").
bool Plain_Placeholder(HGE* hge, HTEXTURE texture)
{
    const int frame = 12, name_rows = 72, dark = 0x30;
    const int width = hge->Texture_GetWidth(texture), height = hge->Texture_GetHeight(texture);
    if (width <= 2 * frame || height <= name_rows + frame) return false;
    const uint32_t* texels = hge->Texture_Lock(texture, true);
    if (!texels) return false;
    const auto at = [&](int x, int y) { return texels[size_t(y) * size_t(width) + size_t(x)]; };
    bool plain = (at(1, 1) & 0xFF) <= dark && (at(1, 1) >> 8 & 0xFF) <= dark && (at(1, 1) >> 16 & 0xFF) <= dark;
    const uint32_t colour = at(width / 2, height / 2);
    for (int y = name_rows; y < height - frame && plain; ++y)
        for (int x = frame; x < width - frame && plain; ++x) plain = Near_Colour(at(x, y), colour, COLOUR_SLACK);
    hge->Texture_Unlock(texture);
    return plain;
}

// The text with its lines run together.
std::string One_Line(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Drawing i hides everything drawn before it at the pixel.
bool Opaque_At(Frame_Pixels& pixels, const Drawn& drawn, size_t i, int x, int y)
{
    if (drawn.kind == Drawn::CLEAR) return true;
    if (drawn.kind != Drawn::QUAD || !(drawn.quad.blend & BLEND_ALPHABLEND)) return false;
    for (const hgeVertex& corner : drawn.quad.v)
        if (corner.col >> 24 != 0xFF) return false;
    return pixels.Texel_Alpha(i, x, y) >= 1.0f;
}

class Sample_Collections_Test : public Sample_Set_Test, public testing::WithParamInterface<int>
{
protected:
    static void SetUpTestSuite()
    {
        Sample_Set_Test::SetUpTestSuite();
        ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    }

    // The chapter's textures that the set leaves as plain placeholders, by file.
    std::map<HTEXTURE, std::string> Placeholders(const Cls_Game& game)
    {
        std::map<HTEXTURE, std::string> placeholders;
        for (const Chapter_Texture& texture : chapter_textures) {
            const HTEXTURE picture = game.textures[texture.entry];
            if (texture.files[game.chapter_index] && picture && Plain_Placeholder(hge, picture))
                placeholders[picture] = texture.files[game.chapter_index];
        }
        return placeholders;
    }

    // Nothing drawn from a placeholder shows: at the points of a grid laid over each such drawing, something opaque is
    // drawn over them all, or else the frame looks the same without them.
    void Expect_No_Placeholder_Shown(const Presented_Frame& frame, const std::map<HTEXTURE, std::string>& placeholders,
                                     const std::string& moment)
    {
        const auto placeholder = [&](size_t i) {
            return frame.drawn[i].kind == Drawn::QUAD && placeholders.count(frame.drawn[i].quad.tex) > 0;
        };
        const int grid = 6;
        std::set<std::pair<int, int>> points;
        std::set<std::string> files;
        size_t last = 0;
        for (size_t i = 0; i < frame.drawn.size(); ++i) {
            if (!placeholder(i)) continue;
            last = i;
            files.insert(placeholders.at(frame.drawn[i].quad.tex));
            const hgeVertex& from = frame.drawn[i].quad.v[0];
            const hgeVertex& to = frame.drawn[i].quad.v[2];
            for (int row = 0; row < grid; ++row)
                for (int column = 0; column < grid; ++column) {
                    const int x = int(from.x + (to.x - from.x) * (float(column) + 0.5f) / grid);
                    const int y = int(from.y + (to.y - from.y) * (float(row) + 0.5f) / grid);
                    if (x >= 0 && y >= 0 && x < SCREEN_W && y < SCREEN_H) points.insert({x, y});
                }
        }
        if (points.empty()) return;
        Frame_Pixels pixels(hge, frame);
        for (const auto& [x, y] : points) {
            bool covered = false;
            for (size_t j = last + 1; j < frame.drawn.size() && !covered; ++j)
                covered = Opaque_At(pixels, frame.drawn[j], j, x, y);
            if (covered || pixels.Pixel(x, y) == pixels.Pixel(x, y, placeholder)) continue;
            ADD_FAILURE() << moment << ": a placeholder shows at " << x << "," << y << ", drawn from one of "
                          << testing::PrintToString(files);
            return;
        }
    }

    // The label as its picture writes it, drawn by the sprite at (x, y) unturned at scale 1: its box lies in the
    // sprite's cut and on the screen, nearly all its letters' strong pixels show in its colour, and every line's
    // letters are high enough to read.
    void Expect_Label_Shown(Frame_Pixels& pixels, const Quest_Label& label, const hgeSprite& sprite, float x, float y,
                            const std::string& what)
    {
        SCOPED_TRACE(what + " \"" + label.text + "\"");
        ASSERT_TRUE(label.box.w > 0 && label.box.h > 0) << "no room for it";
        float cut_x, cut_y, cut_w, cut_h, hot_x, hot_y;
        sprite.GetTextureRect(&cut_x, &cut_y, &cut_w, &cut_h);
        sprite.GetHotSpot(&hot_x, &hot_y);
        const Box& box = label.box;
        EXPECT_TRUE(float(box.x) >= cut_x && float(box.y) >= cut_y && float(box.x + box.w) <= cut_x + cut_w &&
                    float(box.y + box.h) <= cut_y + cut_h)
            << "its box runs out of the cut";
        const int left = int(std::lround(x - hot_x + float(box.x) - cut_x));
        const int top = int(std::lround(y - hot_y + float(box.y) - cut_y));
        ASSERT_TRUE(left >= 0 && top >= 0 && left + box.w <= SCREEN_W && top + box.h <= SCREEN_H)
            << "off the screen at " << left << "," << top;
        Canvas letters(box.w, box.h);
        Draw_Label(face, &letters, {0, 0, box.w, box.h}, label.text, label.max_height, label.colour);
        const int lines = 1 + int(std::count(label.text.begin(), label.text.end(), '\n'));
        std::vector<int> highest(size_t(lines), box.h), lowest(size_t(lines), -1);
        int strong = 0, shown = 0;
        for (int row = 0; row < box.h; ++row)
            for (int column = 0; column < box.w; ++column) {
                const uint32_t ink = letters.Pixels()[size_t(row) * size_t(box.w) + size_t(column)] >> 24;
                if (ink >= 0x80) {
                    const size_t line = size_t(row * lines / box.h);
                    highest[line] = std::min(highest[line], row);
                    lowest[line] = std::max(lowest[line], row);
                }
                if (ink < 0xF0) continue;
                ++strong;
                shown += Near_Colour(pixels.Pixel(left + column, top + row), label.colour, COLOUR_SLACK);
            }
        ASSERT_GT(strong, 0) << "too small to be written";
        EXPECT_GE(double(shown) / strong, LEAST_LETTERS_SHOWN) << "its letters do not show at " << left << "," << top;
        for (int line = 0; line < lines; ++line)
            EXPECT_GE(lowest[size_t(line)] - highest[size_t(line)] + 1, LEAST_LETTER_HEIGHT)
                << "line " << line + 1 << " is too small to read";
    }

    // The panel's title names the collection and the chapter, its hint says what a click does, and both show.
    void Expect_Panel_Words_Shown(Frame_Pixels& pixels, const Cls_Game& game, int collection, const Quest_Words& words)
    {
        const std::string title = One_Line(words.title.text);
        EXPECT_NE(title.find("Collection " + std::to_string(collection + 1) + " of chapter " +
                             std::to_string(game.chapter_index + 1)),
                  std::string::npos)
            << title;
        EXPECT_NE(One_Line(words.hint.text).find("Click"), std::string::npos) << words.hint.text;
        const Cls_Quest_Collection& quests = game.quest_collections;
        const hgeSprite& panel = *quests.Panel(collection);
        const float x = collection == 0 ? quests.first_panel_x : quests.second_panel_x;
        const float y = collection == 0 ? quests.first_panel_y : quests.second_panel_y;
        Expect_Label_Shown(pixels, words.title, panel, x, y, "the panel's title");
        Expect_Label_Shown(pixels, words.hint, panel, x, y, "the panel's hint");
    }

    // Runs the collections' updates and draws the game 1/100 s apart until the condition holds; the last frame drawn.
    const Presented_Frame* Play_Until(Cls_Game& game, const std::function<bool()>& done)
    {
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            game.Update_Quest_Collections();
            const Presented_Frame& drawn = Render(game);
            if (done()) return &drawn;
        }
        return nullptr;
    }

    // The pointer at (x, y), with the left button pressed or not, as the collections read it.
    void Pointer_At(Cls_Game& game, float x, float y, bool click)
    {
        game.mouse_x = x;
        game.mouse_y = y;
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
    }

    static inline Text_Face face;
};

// Each piece of the collection is earned in turn, as a close look's or a mini-game's reward gives it, held over its
// own place and sent there by a click; pieces that the chapter hands over by itself come first. With the panel fully
// shown, the piece in hand shows its name, and with the last piece in hand over every other piece placed, the panel's
// title and hint read. When the last piece has landed and the panel has closed, the collection's item comes to rest in
// the bar's first slot and shows its name there.
TEST_P(Sample_Collections_Test, After_Each_Prize_The_Panel_Shows_Its_Words_And_The_Item_Its_Name_In_The_Bar)
{
    const int chapter = GetParam();
    for (int collection = 0; collection < 2; ++collection) {
        SCOPED_TRACE("collection " + std::to_string(collection + 1));
        auto game = Load_Chapter(chapter);
        ASSERT_TRUE(Enter_Stage(*game, 0, STAGE_EXPLORATION));
        const std::map<HTEXTURE, std::string> placeholders = Placeholders(*game);
        game_globals.second_part = collection == 1;
        game_globals.frame_delta_time = 0.01f;
        const Quest_Words words = Sample_Quest_Words(face, chapter, collection);
        Cls_Quest_Collection& quests = game->quest_collections;
        Cls_Quest_Piece* pieces = quests.Pieces(collection);
        const int count = quests.Piece_Count(collection);
        ASSERT_EQ(words.pieces.size(), size_t(count));
        std::vector<int> order;
        for (const bool handed_over : {true, false})
            for (int i = 0; i < count; ++i)
                if (pieces[i].obtained == handed_over) order.push_back(i);
        for (const int i : order) {
            SCOPED_TRACE("piece " + std::to_string(i + 1));
            Cls_Quest_Piece& piece = pieces[i];
            EXPECT_NE(words.pieces[size_t(i)].text.find(std::to_string(i + 1)), std::string::npos)
                << "the piece's name does not say which it is: " << words.pieces[size_t(i)].text;
            piece.obtained = true;
            Pointer_At(*game, piece.home_x, piece.home_y, false);
            const Presented_Frame* held = Play_Until(*game, [&] {
                return quests.Panel(collection)->GetColor() == OPAQUE && piece.sprite->GetColor() == OPAQUE;
            });
            ASSERT_NE(held, nullptr) << "the panel and the piece in hand never show whole";
            {
                Frame_Pixels pixels(hge, *held);
                if (i == order.back()) Expect_Panel_Words_Shown(pixels, *game, collection, words);
                Expect_Label_Shown(pixels, words.pieces[size_t(i)], *piece.sprite, piece.x, piece.y,
                                   "the name of the piece in hand");
            }
            Expect_No_Placeholder_Shown(*held, placeholders, "a piece in hand");
            Pointer_At(*game, piece.home_x, piece.home_y, true);
            game->Update_Quest_Collections();
            ASSERT_TRUE(piece.placed) << "a click over its place does not put it there";
        }
        const Cls_Assembled_Item& item = quests.items[collection];
        EXPECT_EQ(words.item.empty(), !item.sprite) << "the set names an item the game does not draw, or none it does";
        if (!item.sprite) continue;
        Pointer_At(*game, AWAY_X, AWAY_Y, false);
        const Presented_Frame* resting = Play_Until(*game, [&] {
            return !quests.panel_shown && item.active && !item.flying && item.sprite->GetColor() == OPAQUE;
        });
        ASSERT_NE(resting, nullptr) << "the item never comes to rest in the bar";
        EXPECT_EQ(item.x, QUEST_ITEM_REST_X);
        EXPECT_EQ(item.y, QUEST_ITEM_REST_Y);
        Frame_Pixels pixels(hge, *resting);
        Expect_Label_Shown(pixels, words.item.front(), *item.sprite, item.x, item.y, "the item's name in the bar");
        Expect_No_Placeholder_Shown(*resting, placeholders, "the item in the bar");
    }
}

// Every piece that a location object releases to the bar once it is done, in every chapter, flies there, waits in its
// slot and shows the name that its cell of the chapter's first quest picture gives it.
TEST_F(Sample_Collections_Test, Every_Piece_An_Object_Releases_Shows_Its_Name_While_It_Waits_In_The_Bar)
{
    int released = 0;
    for (int chapter = 0; chapter < CHAPTER_COUNT; ++chapter) {
        auto game = Load_Chapter(chapter);
        game_globals.frame_delta_time = 0.01f;
        const std::vector<Quest_Label> found = Sample_Quest_Words(face, chapter, 0).found;
        for (int k = 0; k < game->collectible_piece_count; ++k) {
            SCOPED_TRACE("chapter index " + std::to_string(chapter) + ", piece " + std::to_string(k));
            Cls_Collectible_Piece& piece = game->collectible_pieces[k];
            if (piece.location < 0) continue;
            // Every item the object needs is in place: it completes.
            ASSERT_TRUE(Enter_Stage(*game, piece.location, STAGE_EXPLORATION));
            Cls_Location_Object& object = game->locations[piece.location].objects[piece.object];
            for (int u = 0; u < object.use_count; ++u) object.uses[u].done = true;
            Pointer_At(*game, AWAY_X, AWAY_Y, false);
            for (int frame = 0; frame < MOST_FRAMES && !object.done; ++frame) game->Update_Location_Objects();
            ASSERT_TRUE(object.done) << "its object never completes";
            if (!piece.flying) continue;
            ++released;
            const Presented_Frame* waiting = nullptr;
            for (int frame = 0; frame < MOST_FRAMES && !piece.landed; ++frame) {
                game->Update_Collectible_Pieces();
                waiting = &Render(*game);
            }
            ASSERT_TRUE(piece.landed) << "it never reaches the bar";
            float cut_x, cut_y, cut_w, cut_h;
            piece.sprite->GetTextureRect(&cut_x, &cut_y, &cut_w, &cut_h);
            const auto label = std::find_if(found.begin(), found.end(), [&](const Quest_Label& name) {
                return float(name.box.x) == cut_x && float(name.box.y) == cut_y;
            });
            ASSERT_NE(label, found.end()) << "the set writes no name in its cell at " << cut_x << "," << cut_y;
            Frame_Pixels pixels(hge, *waiting);
            Expect_Label_Shown(pixels, *label, *piece.sprite, piece.x, piece.y, "the piece waiting in the bar");
        }
    }
    EXPECT_GT(released, 0);
}

// Every location of the chapter at every stage of its script, in either part of the chapter, shows nothing of a
// picture that the set leaves as a plain placeholder.
TEST_P(Sample_Collections_Test, No_Location_Shows_A_Plain_Placeholder_At_Any_Stage)
{
    auto game = Load_Chapter(GetParam());
    const std::map<HTEXTURE, std::string> placeholders = Placeholders(*game);
    for (int l = 0; l < game->location_count; ++l) {
        Cls_Location& location = game->locations[l];
        for (int stage = 0; stage < STAGE_COUNT && location.stage_types[stage] != STAGE_NONE; ++stage)
            for (const bool second_part : {false, true}) {
                game_globals.second_part = second_part;
                game->location_index = l;
                location.fading_in = false;
                location.stage_index = stage;
                game->Start_Location_Stage();
                location.dialogue_box.shown = false;
                Update(*game);
                Expect_No_Placeholder_Shown(Render(*game), placeholders,
                                            "location " + std::to_string(l) + ", stage " + std::to_string(stage) +
                                                (second_part ? ", second part" : ", first part"));
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, Sample_Collections_Test, testing::Range(0, CHAPTER_COUNT),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Chapter_" + std::to_string(info.param + 1);
                         });

} // namespace
