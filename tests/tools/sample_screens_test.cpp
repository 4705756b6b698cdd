// What a player sees of every chapter of the sample set is what the game does where it is seen: each
// hidden-object item is found by a click on the middle of its picture, the need-icons round the
// objects are not hidden under the task panel, and each hotspot's pictures name its state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/drawn_pixels.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_data.h"
#include "tools/sample_folder.h"
#include "tools/sample_minimal_chapter.h"

namespace {

const float PANEL_X = 512, PANEL_Y = 768; // where the bottom panels are drawn
const float CORNER_X = 1024, CORNER_Y = 768;

// An item or an extra part as it lies in a hidden-object scene.
struct Lying_Piece
{
    std::string name;
    int round;
    const hgeSprite* image;
    float x, y;
    const Cls_Hog_Item* item;
    const Cls_Hog_Item_Part* part; // null for the item itself

    bool Hit(float px, float py) const { return part ? Hog_Piece_Hit(*part, px, py) : Hog_Piece_Hit(*item, px, py); }
};

// Both rounds' items lie in the picture, the active round's to be found and the other's as decoration,
// and so do the parts of the items that have them.
std::vector<Lying_Piece> Lying_Pieces(const Cls_Hog_Scene& scene)
{
    std::vector<Lying_Piece> pieces;
    for (int round = 0; round < HOG_ROUND_COUNT; ++round)
        for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
            const Cls_Hog_Item& item = scene.items[round][i];
            const std::string name = "round " + std::to_string(round + 1) + " item " + std::to_string(i);
            pieces.push_back({name, round, item.image.get(), item.current_x, item.current_y, &item, nullptr});
            for (int p = 0; item.parts_pending && p < Hog_Part_Count(item); ++p)
                pieces.push_back({name + " part " + std::to_string(p), round, item.parts[p].image.get(),
                                  item.parts[p].current_x, item.parts[p].current_y, &item, &item.parts[p]});
        }
    return pieces;
}

bool Clear_At(HGE* hge, const hgeSprite& sprite, float x, float y, float px, float py)
{
    return Sprite_Texel_At(hge, sprite, x, y, px, py) >> 24 == 0;
}

// The share of the letters' strong texels that the picture shows in white, and of the picture's white
// texels that the letters cover: both near 1 when the picture's label is the text.
struct Label_Match
{
    double letters_shown, white_in_letters;
};

bool White(uint32_t texel)
{
    return texel >> 24 >= 0xC0 && (texel >> 16 & 0xFF) >= 0xE0 && (texel >> 8 & 0xFF) >= 0xE0 && (texel & 0xFF) >= 0xE0;
}

class Sample_Screens_Test : public Sample_Set_Test, public testing::WithParamInterface<int>
{
protected:
    // The part of the sprite's picture under the first line of its label, the words under its name, against the
    // label the sample set writes there.
    Label_Match Match_Words_Under_Name(const hgeSprite& sprite, const std::string& label)
    {
        float tx, ty, w, h;
        sprite.GetTextureRect(&tx, &ty, &w, &h);
        const int width = int(w), height = int(h);
        const int lines = int(std::count(label.begin(), label.end(), '\n')) + 1, top = height / lines;
        Canvas expected(width, height);
        Draw_Label(face, &expected, {0, 0, width, height}, label, 48, 0xFFFFFFFF);
        const HTEXTURE texture = sprite.GetTexture();
        const int texture_width = hge->Texture_GetWidth(texture);
        const uint32_t* texels = hge->Texture_Lock(texture, true);
        if (!texels) return {0, 0};
        int letters = 0, shown = 0, white = 0, white_in_letters = 0;
        for (int y = top; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t ink = expected.Pixels()[size_t(y) * size_t(width) + size_t(x)] >> 24;
                const bool is_white = White(texels[size_t(int(ty) + y) * size_t(texture_width) + size_t(int(tx) + x)]);
                letters += ink >= 0xF0, shown += ink >= 0xF0 && is_white;
                white += is_white, white_in_letters += is_white && ink > 0;
            }
        hge->Texture_Unlock(texture);
        return {letters ? double(shown) / letters : 0, white ? double(white_in_letters) / white : 0};
    }

    // Under its name, every hotspot's solved picture says "(solved)" and its unsolved one "(unsolved)";
    // the first chapter's close-ups hand over their rewards and leave their hotspots unsolved, which say
    // "(close look)" instead, and its hotspots that are searched say how far: a second round's hotspot, which lies
    // over the first round's, has no picture until it is solved. In the later chapters an unsolved picture says
    // under that what has to come first, where something does, or that the hotspot stays shut.
    void Expect_Hotspot_States_Named(const Cls_Game& game)
    {
        const double least_match = 0.9;
        const Minimal_Chapter chapter = Sample_Minimal_Chapter(game.chapter_index);
        for (int l = 0; l < game.location_count; ++l)
            for (int h = 0; h < game.locations[l].hotspot_count; ++h) {
                const Cls_Hotspot& hotspot = game.locations[l].hotspots[h];
                for (const bool solved : {true, false}) {
                    const hgeSprite* picture = solved ? hotspot.solved_sprite.get() : hotspot.unsolved_sprite.get();
                    const std::string state = State_Word(game.chapter_index, l, h, hotspot, solved);
                    if (state.empty()) continue;
                    std::string label = "name\n" + state; // only the lines under the name are matched
                    if (!solved && !chapter.locations.empty()) {
                        label = Minimal_Hotspot_Label(chapter, l, h);
                        const std::string words = label.substr(label.find('\n') + 1);
                        EXPECT_TRUE(words.rfind(state, 0) == 0 || words == "(stays shut)")
                            << "location " << l << " hotspot " << h << " reads \"" << label << "\"";
                    }
                    const Label_Match match = Match_Words_Under_Name(*picture, label);
                    EXPECT_GE(match.letters_shown, least_match) << "location " << l << " hotspot " << h << " " << state;
                    EXPECT_GE(match.white_in_letters, least_match)
                        << "location " << l << " hotspot " << h << " " << state;
                }
            }
    }

    static std::string State_Word(int chapter, int l, int h, const Cls_Hotspot& hotspot, bool solved)
    {
        // Chapter 1's searched hotspots, and those that wait for another object, which they name.
        struct Own_Words
        {
            int location, hotspot;
            const char *unsolved, *solved;
        };
        static const Own_Words own_words[] = {
            {0, 0, "(after cupboard)", "(solved: now the garden)"},
            {0, 1, "(after the clock)", "(piece for collection 2)"},
            {1, 0, "(after the well)", "(solved)"},
            {1, 1, "(search it)", "(more later)"},
            {1, 2, "", "(all found)"},
            {1, 3, "(after the bench)", "(solved)"},
            {2, 0, "(search them)", "(tap found)"},
            {2, 1, "(opens with barrel)", "(solved)"},
            {2, 2, "(search it)", "(more later)"},
            {2, 3, "", "(all found)"},
            {2, 4, "(after the rack)", "(solved)"},
            {3, 1, "(after wardrobe)", "(solved)"},
        };
        if (chapter == 0)
            for (const Own_Words& words : own_words)
                if (words.location == l && words.hotspot == h) return solved ? words.solved : words.unsolved;
        if (solved) return "(solved)";
        if (chapter == 0) return hotspot.opens_close_up ? "(close look)" : "(unsolved)";
        // Later chapters: a hidden-object scene is searched; a hotspot that opens nothing and that the
        // location's exploration makes available is done by a click.
        if (hotspot.hidden_object) return "(search it)";
        const bool plain = hotspot.next_exploration && Sub_Scene_Opening_At(chapter, l, h).kind == OPENS_NOTHING;
        return plain ? "(click it)" : "(unsolved)";
    }

    static void SetUpTestSuite()
    {
        Sample_Set_Test::SetUpTestSuite();
        ASSERT_TRUE(face.Load(SAMPLE_FONT_FILE));
    }

    static inline Text_Face face;

    // Each piece's picture is wide and tall enough to be seen with its number, and its middle lies in
    // one of its own hit rectangles, in none of another piece of its round, and under no other piece's
    // picture and no panel the scene draws over them.
    void Expect_Hidden_Object_Items_Found_Where_Drawn(const Cls_Hog_Scene& scene)
    {
        const float SMALLEST_SIDE = 12;
        const std::vector<Lying_Piece> pieces = Lying_Pieces(scene);
        for (const Lying_Piece& piece : pieces) {
            SCOPED_TRACE(piece.name);
            const Screen_Rect drawn = Drawn_Bounds(hge, *piece.image, piece.x, piece.y);
            ASSERT_LT(drawn.x1, drawn.x2) << "nothing is drawn";
            EXPECT_GE(drawn.x2 - drawn.x1, SMALLEST_SIDE) << "too narrow to be seen";
            EXPECT_GE(drawn.y2 - drawn.y1, SMALLEST_SIDE) << "too low to be seen";
            const float x = (drawn.x1 + drawn.x2) / 2, y = (drawn.y1 + drawn.y2) / 2;
            EXPECT_TRUE(piece.Hit(x, y)) << "a click on the middle at " << x << "," << y << " misses";
            for (const Lying_Piece& other : pieces) {
                if (&other == &piece) continue;
                if (other.round == piece.round) {
                    EXPECT_FALSE(other.Hit(x, y)) << "finds " << other.name;
                }
                EXPECT_TRUE(Clear_At(hge, *other.image, other.x, other.y, x, y)) << "under " << other.name;
            }
            for (const hgeSprite* panel : {scene.left_list_panel.get(), scene.right_list_panel.get()})
                EXPECT_TRUE(Clear_At(hge, *panel, PANEL_X, PANEL_Y, x, y)) << "under the item list";
            EXPECT_TRUE(Clear_At(hge, *scene.corner_panel, CORNER_X, CORNER_Y, x, y)) << "under the corner";
        }
    }

    // No pixel of an object's icon or of the need-icons round it lies under the task panel.
    void Expect_Need_Icons_Above_The_Task_Panel(const Cls_Game& game)
    {
        const hgeSprite* panels[] = {game.task_panel.left_panel.get(), game.task_panel.right_panel.get()};
        for (int l = 0; l < game.location_count; ++l)
            for (int o = 0; o < game.locations[l].object_count; ++o) {
                const Cls_Location_Object& object = game.locations[l].objects[o];
                struct Icon
                {
                    const hgeSprite* sprite;
                    float x, y;
                };
                std::vector<Icon> icons = {{object.icon_sprite.get(), object.centre_x, object.centre_y}};
                for (int u = 0; u < object.use_count; ++u)
                    icons.push_back(
                        {object.uses[u].missing_item_sprite.get(), object.uses[u].ring_x, object.uses[u].ring_y});
                for (size_t k = 0; k < icons.size(); ++k) {
                    if (!icons[k].sprite) continue;
                    const Icon& icon = icons[k];
                    const Screen_Rect drawn = Drawn_Bounds(hge, *icon.sprite, icon.x, icon.y);
                    bool hidden = false;
                    for (float y = drawn.y1 + 0.5f; y < drawn.y2 && !hidden; ++y)
                        for (float x = drawn.x1 + 0.5f; x < drawn.x2 && !hidden; ++x)
                            for (const hgeSprite* panel : panels)
                                hidden = hidden || (!Clear_At(hge, *icon.sprite, icon.x, icon.y, x, y) &&
                                                    !Clear_At(hge, *panel, PANEL_X, PANEL_Y, x, y));
                    EXPECT_FALSE(hidden) << "location " << l << " object " << o
                                         << (k == 0 ? " icon" : " need-icon " + std::to_string(k - 1));
                }
            }
    }
};

TEST_P(Sample_Screens_Test, Items_Show_Where_They_Are_Clicked_And_Need_Icons_Above_The_Task_Panel)
{
    const int chapter = GetParam();
    auto game = Load_Chapter(chapter);
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        if (!Hog_Rounds_Of(chapter, slot)) continue;
        SCOPED_TRACE("hidden-object slot " + std::to_string(slot));
        Expect_Hidden_Object_Items_Found_Where_Drawn(game->hog_scenes[slot]);
    }
    Expect_Need_Icons_Above_The_Task_Panel(*game);
}

TEST_P(Sample_Screens_Test, Hotspot_Pictures_Name_Their_State)
{
    auto game = Load_Chapter(GetParam());
    Expect_Hotspot_States_Named(*game);
}

INSTANTIATE_TEST_SUITE_P(Chapters, Sample_Screens_Test, testing::Range(0, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Chapter_" + std::to_string(info.param + 1);
                         });

} // namespace
