// Every cut the game takes from a picture of the sample set shows one picture that the set drew there: the
// texels of a drawn rectangle of a picture file that are not clear lie within one of the pictures that the
// set's records (tools/sample_folder.h) give for that file. Checked on every quad the game draws while each
// location of each chapter goes through its stages, its objects opened and done, in both parts of the chapter,
// with every frame of its animations and every overlay, mesh and layer it holds, and while each mini-game,
// close-up and hidden-object round of the chapter is opened and played or skipped to its prize.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "hidden_object/hog_scene.h"
#include "locations/location.h"
#include "sub_scenes/sub_scene_blocks.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/tools/sample_set_test.h"
#include "tools/canvas.h"
#include "tools/sample_folder.h"

namespace {

// A cut may reach this many texels past the picture it shows: its edges are rounded to whole texels.
const int SLACK = 1;

using Picture_Records = std::map<std::string, std::vector<Box>>;

Picture_Records Read_Picture_Records(const std::string& path)
{
    Picture_Records records;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, box;
        words >> name;
        std::vector<Box>& boxes = records[name];
        while (words >> box) {
            Box read = {};
            if (sscanf(box.c_str(), "%d,%d,%d,%d", &read.x, &read.y, &read.w, &read.h) == 4) boxes.push_back(read);
        }
    }
    return records;
}

// Whether the inner box lies within the outer one, but for SLACK texels.
bool Within(const Box& inner, const Box& outer)
{
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.x + inner.w <= outer.x + outer.w + SLACK &&
           inner.y + inner.h <= outer.y + outer.h + SLACK;
}

bool Within_One(const Box& texels, const std::vector<Box>& pictures)
{
    return std::any_of(pictures.begin(), pictures.end(), [&](const Box& picture) { return Within(texels, picture); });
}

std::string Text_Of(const Box& box)
{
    return "(" + std::to_string(box.x) + ", " + std::to_string(box.y) + ")-(" + std::to_string(box.x + box.w) + ", " +
           std::to_string(box.y + box.h) + ")";
}

// Checks the cuts of drawn frames against the records, each distinct cut of a texture once.
class Cut_Checker
{
public:
    Cut_Checker(HGE* hge, const Picture_Records& records) : hge(hge), records(records) {}

    void Check(const Presented_Frame& frame, const std::string& where)
    {
        for (const Drawn& drawn : frame.drawn)
            if (drawn.kind == Drawn::QUAD && drawn.quad.tex) Check_Quad(drawn.quad, where);
    }

    int Cuts_Checked() const { return int(seen.size()); }

    // One failure for each file with faults: how many of its cuts show more than one picture, and the first few.
    void Report() const
    {
        const size_t shown = 3;
        for (const auto& [file, faults] : faults_by_file) {
            std::string first;
            for (size_t k = 0; k < std::min(shown, faults.size()); ++k) first += "\n  " + faults[k];
            ADD_FAILURE() << file << ": " << faults.size() << " faults, the first:" << first;
        }
    }

private:
    void Check_Quad(const hgeQuad& quad, const std::string& where)
    {
        const int width = hge->Texture_GetWidth(quad.tex), height = hge->Texture_GetHeight(quad.tex);
        float x1 = quad.v[0].tx, y1 = quad.v[0].ty, x2 = x1, y2 = y1;
        for (const hgeVertex& corner : quad.v) {
            x1 = std::min(x1, corner.tx), x2 = std::max(x2, corner.tx);
            y1 = std::min(y1, corner.ty), y2 = std::max(y2, corner.ty);
        }
        const int left = std::max(0, int(std::lround(x1 * float(width))));
        const int top = std::max(0, int(std::lround(y1 * float(height))));
        const Box cut = {left, top, std::min(width, int(std::lround(x2 * float(width)))) - left,
                         std::min(height, int(std::lround(y2 * float(height)))) - top};
        if (cut.w <= 0 || cut.h <= 0 || !seen.insert({quad.tex, cut.x, cut.y, cut.w, cut.h}).second) return;
        const Texture_Data* texture = Headless()->Find_Texture(quad.tex);
        if (!texture || texture->name.empty()) return;
        const std::string fault = Fault_Of(texture->name, quad.tex, width, cut);
        if (!fault.empty())
            faults_by_file[texture->name].push_back(where + ": " + fault + ", drawn at (" +
                                                    std::to_string(int(quad.v[0].x)) + ", " +
                                                    std::to_string(int(quad.v[0].y)) + ")");
    }

    // What is wrong with the cut of the file: "" when the texels it shows lie within one picture drawn there.
    std::string Fault_Of(const std::string& file, HTEXTURE texture, int width, const Box& cut)
    {
        const auto record = records.find(file);
        if (record == records.end() || record->second.empty())
            return unrecorded.insert(file).second ? "no record of the pictures drawn in it" : "";
        const std::vector<Box>& pictures = record->second;
        if (Within_One(cut, pictures)) return "";
        const Box shown = Texels_Shown(texture, width, cut);
        if (shown.w <= 0 || Within_One(shown, pictures)) return "";
        std::string meets;
        for (const Box& picture : pictures)
            if (Overlap(picture, shown)) meets += " " + Text_Of(picture);
        return "the cut " + Text_Of(cut) + " shows the texels " + Text_Of(shown) +
               ", which lie within no one picture drawn there; it shows parts of" + meets;
    }

    // The box round the texels of the cut that are not clear; empty when all are.
    Box Texels_Shown(HTEXTURE texture, int width, const Box& cut)
    {
        int x1 = cut.x + cut.w, y1 = cut.y + cut.h, x2 = cut.x, y2 = cut.y;
        const uint32_t* texels = hge->Texture_Lock(texture, true);
        if (!texels) return {};
        for (int y = cut.y; y < cut.y + cut.h; ++y)
            for (int x = cut.x; x < cut.x + cut.w; ++x)
                if (texels[size_t(y) * size_t(width) + size_t(x)] >> 24)
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x + 1), y2 = std::max(y2, y + 1);
        hge->Texture_Unlock(texture);
        return {x1, y1, x2 - x1, y2 - y1};
    }

    HGE* hge;
    const Picture_Records& records;
    std::set<std::tuple<HTEXTURE, int, int, int, int>> seen;
    std::set<std::string> unrecorded;
    std::map<std::string, std::vector<std::string>> faults_by_file;
};

// The mouse rests here, in the screen's corner clear of every board, so that nothing is lit or hangs on it.
const float AWAY_X = 1016, AWAY_Y = 760;
// Updates enough for a sub-scene's frame to fade and its pieces to settle, and updates that show its prize.
const int FADE_UPDATES = 200, PLAY_UPDATES = 60, SOLVE_LIMIT = 3000, PRIZE_UPDATES = 100;
// Renders of a location's state, an update apart: its blinking and moving things show more than one look.
const int STATE_RENDERS = 3;
// The most frames an animation is drawn in before its first comes round again.
const int MOST_FRAMES = 64;

class Sample_Cuts_Test : public Sample_Set_Test, public testing::WithParamInterface<int>
{
protected:
    static void SetUpTestSuite()
    {
        Sample_Set_Test::SetUpTestSuite();
        records = Read_Picture_Records(folder->Path() + "/" + PICTURE_RECORDS_FILE);
    }

    void SetUp() override
    {
        Sample_Set_Test::SetUp();
        checker = std::make_unique<Cut_Checker>(hge, records);
    }

    // An update with the mouse at (x, y), clicked there or resting, and a drawing: of the open sub-scene alone, whose
    // location and panels the walks of the locations draw, or of the whole screen.
    void Step(Cls_Game& game, const std::string& where, float x = AWAY_X, float y = AWAY_Y, bool click = false)
    {
        Headless()->Set_Current_Input(click ? Click_At(x, y) : Mouse_At(x, y));
        Update(game);
        if (game.sub_scene == 0) return checker->Check(Render(game), where);
        hge->Gfx_BeginScene();
        game.Render_Sub_Scene();
        hge->Gfx_EndScene();
        checker->Check(Headless()->Presented().back(), where);
    }

    void Steps(Cls_Game& game, const std::string& where, int count)
    {
        for (int k = 0; k < count; ++k) Step(game, where);
    }

    // Draws the sprite alone, as the game draws it at a moment of its own; the quad drawn.
    hgeQuad Draw_Alone(hgeSprite* sprite, const std::string& where)
    {
        if (!sprite) return {};
        hge->Gfx_BeginScene();
        sprite->Render(0, 0);
        hge->Gfx_EndScene();
        const Presented_Frame& frame = Headless()->Presented().back();
        checker->Check(frame, where);
        return frame.drawn.empty() ? hgeQuad{} : frame.drawn.back().quad;
    }

    // Every frame of the animation, drawn alone from its first until the first comes round.
    void Draw_Every_Frame(const hgeAnimation* animation, const std::string& where)
    {
        if (!animation) return;
        hgeAnimation frame = *animation;
        hgeQuad first = {};
        for (int n = 0; n < MOST_FRAMES; ++n) {
            frame.SetFrame(n);
            const hgeQuad drawn = Draw_Alone(&frame, where);
            if (n == 0) first = drawn;
            if (n > 0 && drawn.v[0].tx == first.v[0].tx && drawn.v[0].ty == first.v[0].ty) break;
        }
    }

    // Every picture the location holds beside its objects and hotspots: its animations' frames, its overlays,
    // meshes, layers and particles, whether its own drawing shows them at a moment of its own or always.
    void Draw_Location_Pictures(Cls_Location& location, const std::string& where)
    {
        for (int k = 0; k < location.animations.count && k < LOCATION_ANIMATION_SLOTS; ++k)
            Draw_Every_Frame(location.animations.slots[k].animation.get(), where + ", animation " + std::to_string(k));
        for (int o = 0; o < location.object_count; ++o)
            Draw_Every_Frame(location.objects[o].animation.get(), where + ", object " + std::to_string(o) + " done");
        for (int k = 0; k < location.overlays.count && k < LOCATION_OVERLAY_SLOTS; ++k)
            Draw_Alone(location.overlays.slots[k].sprite.get(), where + ", overlay " + std::to_string(k));
        for (int k = 0; k < location.meshes.count && k < LOCATION_MESH_SLOTS; ++k) {
            if (!location.meshes.slots[k].mesh) continue;
            hge->Gfx_BeginScene();
            location.meshes.slots[k].mesh->Render(0, 0);
            hge->Gfx_EndScene();
            checker->Check(Headless()->Presented().back(), where + ", mesh " + std::to_string(k));
        }
        for (Cls_Scroll_Layer* layer : {&location.scroll_layer_a, &location.scroll_layer_b})
            Draw_Alone(layer->sprite.get(), where + ", scroll layer");
        Draw_Alone(location.particles.sprite.get(), where + ", particle");
        Draw_Alone(location.particles.second_sprite.get(), where + ", particle");
    }

    // The location explores: as it starts, with every object opened (items in its ring and in the bar) and the
    // mouse over each hotspot, and with every object done and every hotspot solved.
    void Explore(Cls_Game& game, int l, const std::string& where)
    {
        Cls_Location& location = game.locations[l];
        Steps(game, where, STATE_RENDERS);
        for (int o = 0; o < location.object_count; ++o) {
            Cls_Location_Object& object = location.objects[o];
            object.armed = object.activated = object.first_activation = true;
            for (int u = 0; u < object.use_count; ++u) {
                object.uses[u].obtained = u % 2 == 0;
                object.uses[u].done = object.uses[u].in_ring = u % 2 == 1;
            }
        }
        for (int h = 0; h < location.hotspot_count; ++h) location.hotspots[h].available = true;
        Steps(game, where + ", objects opened", STATE_RENDERS);
        for (int h = 0; h < location.hotspot_count; ++h) {
            const Cls_Hotspot& hotspot = location.hotspots[h];
            Step(game, where + ", over hotspot " + std::to_string(h), hotspot.x, hotspot.y);
        }
        for (int o = 0; o < location.object_count; ++o) location.objects[o].done = true;
        for (int h = 0; h < location.hotspot_count; ++h)
            location.hotspots[h].opened = location.hotspots[h].solved = true;
        Steps(game, where + ", objects done", STATE_RENDERS);
    }

    // Location l through each stage of its script in both parts of the chapter: its dialogues shown, its click
    // task sought and then found, its explorations explored.
    void Walk_Location(Cls_Game& game, int l)
    {
        Cls_Location& location = game.locations[l];
        const std::string place =
            "chapter index " + std::to_string(game.chapter_index) + ", location " + std::to_string(l);
        for (const bool second_part : {false, true}) {
            game_globals.second_part = second_part;
            for (int stage = 0; stage < STAGE_COUNT && location.stage_types[stage] != STAGE_NONE; ++stage) {
                const std::string where =
                    place + (second_part ? ", second part" : "") + ", stage " + std::to_string(stage);
                game.location_index = l;
                location.fading_in = false;
                location.stage_index = stage;
                game.Start_Location_Stage();
                Steps(game, where, STATE_RENDERS);
                if (location.Stage_Type() == STAGE_CLICK_TASK) {
                    Find_All_Things(location);
                    Steps(game, where + ", things found", STATE_RENDERS);
                }
                if (location.Stage_Type() == STAGE_EXPLORATION) Explore(game, l, where);
            }
        }
        game_globals.second_part = false;
        Draw_Location_Pictures(location, place);
    }

    // The sub-scene opened in its location, its frame faded in and its help page clicked away, played a while, a
    // mini-game skipped, its prize shown and taken.
    void Play_Sub_Scene(Cls_Game& game, int number, int location, bool mini_game)
    {
        const std::string where = "chapter index " + std::to_string(game.chapter_index) +
                                  (mini_game ? ", mini-game " : ", close-up ") + std::to_string(number);
        game.location_index = location;
        game.locations[location].fading_in = false;
        ASSERT_TRUE(mini_game ? game.Open_Mini_Game(number) : game.Open_Close_Up(number)) << where;
        for (int k = 0; k < FADE_UPDATES && game.sub_scene_frame.alpha != 0xFF000000; ++k) Step(game, where);
        Step(game, where, AWAY_X, AWAY_Y, true);
        Steps(game, where + ", played", PLAY_UPDATES);
        if (mini_game) {
            game.sub_scene_frame.skip_charge = SKIP_SEGMENT_COUNT;
            Step(game, where);
            const hgeRect& skip = game.sub_scene_frame.skip_button_rect;
            Step(game, where + ", skipped", (skip.x1 + skip.x2) / 2, (skip.y1 + skip.y2) / 2, true);
            // The tile pile's skip leaves its key tile for the player to take.
            if (number == 23) {
                const Cls_Mg23_Tile& key = game.sub_scenes->tile_pairs.Mg23_Tiles[MG23_KEY_TILE];
                Step(game, where + ", skipped", key.Pos_X, key.Pos_Y, true);
            }
        }
        for (int k = 0; k < SOLVE_LIMIT && !game.sub_scene_frame.solved; ++k) Step(game, where + ", solving");
        EXPECT_TRUE(game.sub_scene_frame.solved) << where << " never comes to its prize";
        const hgeVector prize = game.Sub_Scene_Reward_Point(number);
        for (int k = 0; k < PRIZE_UPDATES; ++k) Step(game, where + ", its prize", prize.x, prize.y);
        Step(game, where + ", its prize taken", prize.x, prize.y, true);
        for (int k = 0; k < FADE_UPDATES && game.sub_scene != 0; ++k) Step(game, where + ", closing");
        game.sub_scene_frame.open = false;
        for (int k = 0; k < FADE_UPDATES && game.sub_scene != 0; ++k) Step(game, where + ", closing");
    }

    // A click in the middle of the first of the piece's hit rectangles that holds it, and an update after it.
    template <class Piece> void Click_Piece(Cls_Game& game, const Piece& piece, const std::string& where)
    {
        for (int k = 0; k < piece.hit_rect_count && k < HOG_HIT_RECT_COUNT; ++k) {
            const hgeRect& rect = piece.hit_rects[k];
            if (!rect.TestPoint((rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2)) continue;
            Step(game, where, (rect.x1 + rect.x2) / 2, (rect.y1 + rect.y2) / 2, true);
            Step(game, where);
            return;
        }
    }

    // Each round of the chapter's hidden-object scene in the slot: opened, every item clicked, played to its end.
    void Play_Hidden_Object_Rounds(Cls_Game& game, int slot)
    {
        const Hog_Rounds* rounds = Hog_Rounds_Of(game.chapter_index, slot);
        if (!rounds) return;
        Cls_Hog_Scene& scene = game.hog_scenes[slot];
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            const std::string where = "chapter index " + std::to_string(game.chapter_index) + ", hidden-object slot " +
                                      std::to_string(slot) + ", round " + std::to_string(round + 1);
            game.location_index = rounds->location;
            game.locations[rounds->location].fading_in = false;
            game.hog_slot = slot;
            scene.round_2 = round == 1;
            scene.completed = false;
            game.Open_Hog_Scene();
            for (int k = 0; k < FADE_UPDATES && game.sub_scene_frame.alpha != 0xFF000000; ++k) Step(game, where);
            for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
                Cls_Hog_Item& item = scene.items[round][i];
                const std::string found = where + ", item " + std::to_string(i) + " found";
                Click_Piece(game, item, found);
                for (int p = 0; p < Hog_Part_Count(item); ++p) Click_Piece(game, item.parts[p], found);
            }
            for (int k = 0; k < SOLVE_LIMIT && game.sub_scene != 0; ++k) Step(game, where + ", to its end");
            EXPECT_EQ(game.sub_scene, 0) << where << " never comes to its end";
        }
    }

    static inline Picture_Records records;
    std::unique_ptr<Cut_Checker> checker;
};

TEST_P(Sample_Cuts_Test, Every_Cut_Of_A_Location_Shows_One_Picture)
{
    auto game = Load_Chapter(GetParam());
    for (int l = 0; l < game->location_count; ++l) Walk_Location(*game, l);
    checker->Report();
    EXPECT_GT(checker->Cuts_Checked(), 0);
}

TEST_P(Sample_Cuts_Test, Every_Cut_Of_A_Sub_Scene_Shows_One_Picture)
{
    auto game = Load_Chapter(GetParam());
    for (const Mini_Game_Row& row : mini_game_rows)
        if (row.chapter == GetParam()) Play_Sub_Scene(*game, row.number, row.location, true);
    for (const Close_Up_Row& row : close_up_rows)
        if (row.chapter == GetParam()) Play_Sub_Scene(*game, row.number, row.location, false);
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) Play_Hidden_Object_Rounds(*game, slot);
    checker->Report();
    EXPECT_GT(checker->Cuts_Checked(), 0);
}

class Sample_Picture_Records_Test : public Sample_Set_Test
{
};

// Every picture file of the set has its line in the records, with its pictures.
TEST_F(Sample_Picture_Records_Test, Every_Picture_File_Has_Its_Pictures_Recorded)
{
    const Picture_Records records = Read_Picture_Records(folder->Path() + "/" + PICTURE_RECORDS_FILE);
    std::vector<std::string> unrecorded;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder->Path())) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".jpg") continue;
        const std::string file = entry.path().lexically_relative(folder->Path()).string();
        const auto record = records.find(file);
        if (record == records.end() || record->second.empty()) unrecorded.push_back(file);
    }
    std::sort(unrecorded.begin(), unrecorded.end());
    EXPECT_EQ(unrecorded, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Chapters, Sample_Cuts_Test, testing::Range(0, 8), [](const testing::TestParamInfo<int>& info) {
    return "Chapter_" + std::to_string(info.param + 1);
});

} // namespace
