// Chapter 4 of the sample data set: a minimal chapter of five locations with objects and their items,
// a hotspot at every index that opens a close-up, a mini-game or a hidden-object round, the quay's
// greeting, and a second exploration in every location for the chapter's second part (on the quay
// after its click task); the backgrounds of the token jumps and close-ups 24 to 26 and the column's atlas
// (tools/sample_chapter_4_art.cpp draws the other sub-scenes and those close-ups' atlases), the help pictures, the
// particle presets of the sub-scenes, and the chapter's texts.
#include <cmath>
#include <string>
#include <vector>

#include "tools/data_writers/particle_presets.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_exits.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"
#include "tools/sample_prizes.h"

namespace {

const int CHAPTER_INDEX = 3;
const uint32_t WHITE = 0xFFFFFFFF;
// A background of a sub-scene is drawn with its centre at the screen's centre (512, 384).
const int FON_LEFT = 112, FON_TOP = 84;

// The mini-games of the chapter's help pages, page 0 first, with the titles the frame writes over their
// boards.
const std::vector<Sub_Scene_Title> mini_games = {
    {21, "Token jumps"},  {22, "Pipe tiles"},  {23, "Tile pairs"},       {58, "Dressing up"},
    {59, "Linked knobs"}, {60, "Lever pairs"}, {61, "Untangling lines"},
};
const std::vector<int> help_pages = Sub_Scene_Numbers(mini_games);

// Items lie in rows along the top of the screen, clear of every exit; a hidden-object round's reward
// off the screen.
const int ROW_1 = 110, ROW_2 = 190;

// Each location's object 0 belongs to the first part of the chapter and its object 1, armed once the
// second part's exploration starts, to the second; each object opens the sub-scene whose reward is a
// piece of its part's collection. The items that the program's table lays in other locations lie
// there; the hidden-object rounds of the quay and the pump house hand out an item each, and their two
// hotspots lie side by side about the middle of the area where the program runs their sparkles. Each
// object's ring of items keeps clear of the hotspots, the exits, the other objects and the corners of
// the screen where the panels are.
//
// The quay greets the player and explores; the second part begins there with its click task. Its
// meshes cut the atlas down to row 1050: its hotspot pictures lie below them.
const int QUAY_HOTSPOT_ART_BOTTOM = 1240;
// The things of its click task and their reward, at the cuts the program takes from its atlas and
// where it draws them.
const std::vector<Search_Thing> quay_things = {{{250, 120, 40, 60}, 765, 356}, {{60, 40, 50, 80}, 343, 509},
                                               {{0, 120, 50, 70}, 52, 596},    {{0, 40, 60, 80}, 406, 622},
                                               {{300, 40, 40, 40}, 246, 398},  {{240, 40, 60, 80}, 944, 212},
                                               {{200, 40, 40, 80}, 801, 103},  {{150, 40, 50, 80}, 877, 371},
                                               {{300, 80, 60, 100}, 691, 563}, {{110, 40, 40, 80}, 388, 458}};
const Box QUAY_REWARD = {850, 980, 58, 58};
// The passage that ends the chapter, in the forge's atlas: its frames reach below the usual row of
// hotspot pictures.
const Box PASSAGE = {0, 560, 350, 350};
const int PASSAGE_FRAMES = 4;
// What its frames show: the whole frame, drawn centred in the square of half-size 180 that takes the click.
const Box PASSAGE_PANEL = {0, 0, PASSAGE.w, PASSAGE.h};

Minimal_Location Quay()
{
    return {"0232",
            0xFF3E5466,
            0,
            {Done_Object_Opens(0, "Fires (close look)", {460, 440, 110, 80}),
             Done_Object_Opens(1, "Chest (close look)", {470, 560, 110, 80}),
             Opened_By(0, 2, "Nets", {790, 460, 110, 80}, true, 3),
             Opened_By(1, 3, "Nets, lower", {900, 460, 110, 80}, true, 1)},
            {},
            {{"Mooring post",
              200,
              530,
              {{"Rope", 60, ROW_1},
               {"Hook", 140, ROW_1},
               {"Cleat", 220, ROW_1},
               Reward_Of_Round("Knot", 2),
               {"Buoy", 300, ROW_1},
               Lying_In(2, "Pump-house ring", 700, ROW_1)},
              0},
             {"Boat",
              380,
              260,
              {{"Oar", 380, ROW_1},
               Reward_Of_Round("Rudder", 3),
               {"Sail", 460, ROW_1},
               {"Mast", 540, ROW_1},
               {"Anchor", 620, ROW_1},
               {"Lantern", 700, ROW_1},
               {"Bailer", 940, ROW_1},
               Lying_In(3, "Tower flag", 700, ROW_1)},
              1}},
            0,
            QUAY_HOTSPOT_ART_BOTTOM,
            {},
            {},
            quay_things,
            QUAY_REWARD};
}

// The wardrobe room's scenery, at the cuts the program takes from its atlas: overlays, meshes and
// animations. They reach right of 1024 and down to row 1160, below the usual row of hotspot pictures,
// which lie lower, above the objects' pictures.
const int WARDROBE_ATLAS = 2048;
const std::vector<Atlas_Cut> wardrobe_cuts = {
    {"shelf", {120, 0, 270, 120}, 1},       {"drape", {970, 0, 180, 260}, 1},    {"drawers", {0, 120, 150, 190}, 1},
    {"wall", {0, 950, 270, 210}, 1},        {"lamp", {0, 1, 120, 119}, 1},       {"window", {150, 140, 250, 170}, 1},
    {"curtain", {480, 0, 490, 240}, 1},     {"ribbon", {380, 1060, 190, 60}, 1}, {"sash", {420, 240, 110, 70}, 1},
    {"coat rack", {270, 950, 109, 160}, 1}, {"tassel", {570, 1060, 60, 50}, 1},  {"moth", {380, 950, 110, 110}, 7},
    {"dust", {0, 310, 230, 320}, 10},
};

Minimal_Location Wardrobe_Room()
{
    return {"22",
            0xFF5E4A5A,
            0,
            {Done_Object_Opens(0, "Clothes (puzzle)", {240, 530, 120, 80}),
             Done_Object_Opens(1, "Lines (puzzle)", {560, 530, 120, 80})},
            Atlas_Regions(WARDROBE_ATLAS, wardrobe_cuts),
            {{"Wardrobe",
              130,
              520,
              {{"Coat", 60, ROW_1}, {"Hat", 140, ROW_1}, {"Scarf", 220, ROW_1}, Lying_In(0, "Quay glove", 860, ROW_1)},
              0},
             {"Mirror", 880, 540, {{"Frame", 300, ROW_1}, {"Polish", 380, ROW_1}}, 1}},
            WARDROBE_ATLAS,
            MINIMAL_OBJECT_ART_Y};
}

// The pump house's two animations of ten frames loop from atlas rows 640 and 1060 down to row 1420, where its objects'
// pictures start: its hotspot pictures lie below those. The tower room's animation wraps its last frame down to row
// 1030, and a mesh takes rows 1030 to 1250: its hotspot pictures lie below that.
const int PUMP_HOUSE_HOTSPOT_ART_BOTTOM = 1776, TOWER_ROOM_HOTSPOT_ART_BOTTOM = 1420;

Minimal_Location Pump_House()
{
    return {"22",
            0xFF46604E,
            0,
            {Done_Object_Opens(0, "Pipes (puzzle)", {560, 540, 110, 80}),
             Opened_By(0, 1, "Crates", {310, 280, 110, 80}, true, 0),
             Opened_By(1, 2, "Crates, lower", {420, 280, 110, 80}, true, 6),
             Done_Object_Opens(3, "Knobs (puzzle)", {260, 540, 110, 80})},
            {},
            {{"Pump", 130, 520, {Reward_Of_Round("Valve", 1), {"Piston", 60, ROW_1}, {"Gasket", 140, ROW_1}}, 3},
             {"Boiler",
              880,
              520,
              {{"Coal", 220, ROW_1},
               {"Gauge", 300, ROW_1},
               {"Lid", 380, ROW_1},
               {"Bolt", 460, ROW_1},
               {"Poker", 540, ROW_1},
               {"Bucket", 620, ROW_1},
               Reward_Of_Round("Whistle", 2)},
              0}},
            0,
            PUMP_HOUSE_HOTSPOT_ART_BOTTOM};
}

Minimal_Location Tower_Room()
{
    return {"22",
            0xFF5A5440,
            0,
            {Done_Object_Opens(0, "Tokens (puzzle)", {240, 530, 120, 80}),
             Done_Object_Opens(1, "Column (close look)", {560, 530, 120, 80})},
            {},
            {{"Telescope", 130, 520, {{"Lens", 60, ROW_1}, {"Cap", 140, ROW_1}}, 0},
             {"Clock",
              880,
              520,
              {{"Hand", 220, ROW_1},
               {"Pendulum", 300, ROW_1},
               {"Weight", 380, ROW_1},
               {"Dial", 460, ROW_1},
               {"Key", 540, ROW_1},
               {"Cog", 620, ROW_1},
               Lying_In(4, "Forge spring", 620, ROW_1)},
              1}},
            0,
            TOWER_ROOM_HOTSPOT_ART_BOTTOM};
}

// The forge keeps clear the place where the second collection's item is used and the passage; its puzzles stand
// between that place and the banner zone over the bellows, so that a click on them shows no other thing's banner.
Minimal_Location Forge()
{
    return {"22",
            0xFF603E3A,
            0,
            {Done_Object_Opens(0, "Tiles (puzzle)", {368, 540, 96, 70}),
             Done_Object_Opens(1, "Levers (puzzle)", {368, 440, 96, 70})},
            {},
            {{"Anvil", 880, 520, {{"Hammer", 60, ROW_1}, {"Tongs", 140, ROW_1}}, 1},
             {"Bellows", 680, 520, {{"Handle", 220, ROW_1}, {"Leather", 300, ROW_1}, {"Nozzle", 380, ROW_1}}, 0}},
            0,
            MINIMAL_OBJECT_ART_Y,
            {},
            Passage_Frames(MINIMAL_ATLAS_SIZE, PASSAGE, PASSAGE_FRAMES, PASSAGE_PANEL)};
}

Minimal_Chapter Chapter_4()
{
    return {CHAPTER_INDEX,
            {Quay(), Wardrobe_Room(), Pump_House(), Tower_Room(), Forge()},
            {"textures/4_mg_help.png",
             // The pictures of every sub-scene of the chapter.
             "textures/4_4_mg_1_fon.jpg", "textures/4_4_mg_1_img.png", "textures/4_3_mg_1_fon.jpg",
             "textures/4_3_mg_1_img.png", "textures/4_1_closeup_1_fon.jpg", "textures/4_1_closeup_1_img.png",
             "textures/4_1_closeup_2_fon.jpg", "textures/4_1_closeup_2_img.png", "textures/4_4_closeup_1_fon.jpg",
             "textures/4_4_closeup_1_img.png", "textures/4_5_mg_1_fon.jpg", "textures/4_5_mg_1_img.png",
             "textures/4_2_mg_1_fon.jpg", "textures/4_2_mg_1_img.png", "textures/4_3_mg_2_fon.jpg",
             "textures/4_3_mg_2_img.png", "textures/4_5_mg_2_fon.jpg", "textures/4_5_mg_2_img.png",
             "textures/4_2_mg_2_fon.jpg", "textures/4_2_mg_2_img.png",
             // The quest pictures and the hidden-object pictures and atlases are drawn from the program's layouts.
             "textures/4_quest.png", "textures/4_quest_2.png", "textures/4_1_hog_img_1.png",
             "textures/4_1_hog_img_2.png", "textures/4_3_hog_img_1.png", "textures/4_3_hog_img_2.png",
             "textures/4_1_hog_fon.jpg", "textures/4_3_hog_fon.jpg"}};
}

// The chapter line, and each location's line by the sub-scene whose reward strikes it, which the
// location's object 0 opens when done in the first part and its object 1 in the second. The quay shows
// the numbered things of its search from the chapter's start, and the search begins the second part:
// the first part's chapter line says so.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    return {
        {"Marks 1 to 10 come after collection 1:", Chapter_Line().second},
        Location_Line(titles[0], "tie up the mooring post, look at the fires", "fit out the boat, open the chest"),
        Location_Line(titles[1], "fill wardrobe, sort the clothes", "fix the mirror, solve the lines"),
        Location_Line(titles[2], "mend the pump, solve the knobs", "fire the boiler, solve the pipes"),
        Location_Line(titles[3], "fix the telescope, solve the tokens", "mend the clock, see the column"),
        Location_Line(titles[4], "fit out the anvil, solve the levers", "mend the bellows, solve the tiles"),
    };
}

// One text per record of the chapter's tooltip table, in index order: the click task's reward, the
// items the hidden-object rounds hand out and those that lie in other locations, the collectible
// pieces and the collections' items. Each says where its thing goes, short enough to lie on the screen
// wherever the thing rests in the bar.
const char* const tooltips[] = {
    "Reward of the search: put it in its box",         // the quay search's reward
    "For the quay mooring post",                       // knot
    "For the quay mooring post",                       // pump-house ring
    "For the wardrobe",                                // quay glove
    "A collectible piece",                             // never released
    "For the pump house pump",                         // valve
    "A collectible piece",                             // never released
    "A collectible piece",                             // never released
    "Use it on the marked place in the wardrobe room", // collection 1's item
    "For the quay's boat",                             // rudder
    "For the quay's boat",                             // tower flag
    "A collectible piece",                             // never released
    "For the pump house boiler",                       // whistle
    "For the tower room clock",                        // forge spring
    "Use it on the marked place in the forge",         // collection 2's item
};

// A disc around a screen point, drawn into a background.
void Fon_Disc(Canvas* canvas, float screen_x, float screen_y, float radius, uint32_t colour)
{
    Fill_Disc(canvas, screen_x - FON_LEFT, screen_y - FON_TOP, radius, colour);
}

// Token jumps: the ten holes and the undo button on the board, named small in its corner (the chapter's art
// writes the atlas).
void Write_Token_Jumps(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/4_4_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4E4636, "Token jumps");
    const float holes[10][2] = {{389, 310}, {467, 310}, {545, 310}, {623, 310}, {428, 378},
                                {506, 378}, {584, 378}, {467, 447}, {545, 447}, {506, 515}};
    for (const auto& hole : holes) {
        Fon_Disc(&fon, hole[0], hole[1], 32, 0xFF1A160E);
        Fon_Disc(&fon, hole[0], hole[1], 26, 0xFF2C261A);
    }
    Fon_Disc(&fon, 630, 520, 28, 0xFF6A3A2A);
    Draw_Label(face, &fon, {630 - FON_LEFT - 28, 520 - FON_TOP - 13, 56, 26}, "undo", 20, WHITE);
    folder.Write_Jpeg(fon_file, fon);
}

// Close-up 24: the three fire points on the background (the chapter's art writes the atlas).
void Write_Close_Up_24(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/4_1_closeup_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4A3A30, "");
    for (const auto& point : {std::pair<float, float>{500, 400}, {600, 440}, {550, 500}}) {
        Fon_Disc(&fon, point.first, point.second, 20, 0xFF802010);
        Fon_Disc(&fon, point.first, point.second, 10, 0xFFE08020);
    }
    folder.Write_Jpeg(fon_file, fon);
}

// Close-up 25: a plain board (the chapter's art writes the atlas).
void Write_Close_Up_25(Sample_Folder& folder)
{
    folder.Write_Jpeg("textures/4_1_closeup_2_fon.jpg", Board_Background(folder.Face(), 0xFF3A4A3A, ""));
}

// Close-up 26: the column, banded so that its rise shows and named where its top rows, cut off as it rises, leave
// its name clear of the frame's title, and clear under the title where it rests; its front,
// and the prize.
void Write_Close_Up_26(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/4_4_closeup_1_fon.jpg", Board_Background(face, 0xFF403A4E, ""));
    Canvas atlas(460, 600);
    // The game cuts the column whole and row by row as it rises: the column is one picture.
    const Box column = {0, 0, 230, 600};
    atlas.Declare_Picture(column);
    for (int band = 0; band < 600; band += 40) atlas.Fill({0, band, 230, 40}, band / 40 % 2 ? 0xFFA09070 : 0xFF807050);
    atlas.Outline(column, 3, 0xFF403020);
    Draw_Label(face, &atlas, {0, 300, 230, 60}, "column", 40, WHITE);
    // The rows under the frame's title where the column comes to rest are left clear (each row it starts with is a
    // picture of its own, which must show something).
    Clear_Under_Title(&atlas, column, 392, 84 - 205);
    Draw_Region(face, &atlas, {"front", {230, 0, 230, 320}, LABEL_CENTRE}, 0xFF5A4A6A, 0xA0);
    for (const bool lit : {false, true}) {
        const Box prize = {lit ? 320 : 230, 320, 90, 90};
        atlas.Declare_Picture(prize);
        Draw_Prize(face, &atlas, prize, 26, lit);
    }
    folder.Write_Png("textures/4_4_closeup_1_img.png", atlas);
}

hgeParticleSystemInfo Preset(int emission, float lifetime, float life, float speed, float gravity, hgeColorRGB start,
                             hgeColorRGB end)
{
    hgeParticleSystemInfo info{};
    info.emission = emission;
    info.lifetime = lifetime;
    info.particle_life_min = life / 2;
    info.particle_life_max = life;
    info.spread = 6.28f;
    info.speed_min = speed / 2;
    info.speed_max = speed;
    info.gravity_min = info.gravity_max = gravity;
    info.size_start = 0.8f;
    info.size_end = 0.2f;
    info.color_start = start;
    info.color_end = end;
    return info;
}

// Token sparks and the water of the pipes: short bursts (two dozen sparks, as a hundred tiles can burst
// at once); the fires: for as long as they burn; the steam: a slow rise.
void Write_Presets(Sample_Folder& folder)
{
    folder.Write_Bytes("textures/mini21_par.psi",
                       Particle_Preset_Bytes(Preset(120, 0.2f, 0.6f, 120, 0, hgeColorRGB(1, 0.9f, 0.5f, 1),
                                                    hgeColorRGB(1, 0.6f, 0.2f, 0))));
    folder.Write_Bytes("textures/mini5_parr.psi",
                       Particle_Preset_Bytes(Preset(60, -1, 0.8f, 60, 120, hgeColorRGB(0.5f, 0.7f, 1, 1),
                                                    hgeColorRGB(0.3f, 0.5f, 1, 0))));
    hgeParticleSystemInfo fire =
        Preset(80, -1, 0.7f, 40, -80, hgeColorRGB(1, 0.8f, 0.2f, 1), hgeColorRGB(1, 0.2f, 0, 0));
    fire.spread = 0.8f;
    folder.Write_Bytes("textures/mini24_fire.psi", Particle_Preset_Bytes(fire));
    hgeParticleSystemInfo steam =
        Preset(50, 1.5f, 1.5f, 30, -40, hgeColorRGB(0.9f, 0.9f, 0.9f, 0.8f), hgeColorRGB(0.8f, 0.8f, 0.8f, 0));
    steam.spread = 0.6f;
    folder.Write_Bytes("textures/mini24_par.psi", Particle_Preset_Bytes(steam));
}

// The quay's greeting, two pages; the second ends it and the exploration begins.
const char* const greeting_pages[] = {
    "Placeholder greeting on the quay, page 1 of 2. The boats are in and the fires are lit.",
    "Placeholder greeting on the quay, page 2 of 2. Gather what lies about first.",
};

void Write_Greeting(Sample_Folder& folder)
{
    std::string text;
    for (int page = 0; page < 2; ++page) text += "<t" + std::to_string(page) + ">" + greeting_pages[page];
    folder.Write_Bytes("data/txt_dialog6.txt", text + "<end>\n");
}

} // namespace

void Write_Sample_Chapter_4(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_4());
    Write_Token_Jumps(folder);
    Write_Close_Up_24(folder);
    Write_Close_Up_25(folder);
    Write_Close_Up_26(folder);
    folder.Write_Png("textures/4_mg_help.png", Help_Pages(folder.Face(), help_pages, int(help_pages.size())));
    Write_Presets(folder);
    Write_Greeting(folder);
}

namespace {

// The names of the locations' objects, items and hotspots, and of the items of both hidden-object scenes.
std::string Name_Texts()
{
    return Minimal_Chapter_Name_Texts(Chapter_4()) + Hidden_Object_Texts(5) + Hidden_Object_Texts(6);
}

} // namespace

std::string Chapter_4_Texts()
{
    // Section lines are known by letters at fixed places: the chapter's digit, then the location's.
    std::string texts = Name_Texts() + "[chapdialog" + std::to_string(CHAPTER_INDEX) + "0]\n";
    for (int page = 0; page < 2; ++page) texts += "<0" + std::to_string(page) + ">" + greeting_pages[page] + "<\n";
    texts += Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    // The quay's search: the key is the chapter's digit alone for the first location.
    texts += "[taskscl]\n<" + std::to_string(CHAPTER_INDEX) + ">Find marks 1 to 10; put their reward in its box\n";
    // The section is known by "to" at places 1 and 2 and the chapter digit at place 10.
    texts += "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + Two_Digits(int(k)) + ">" + tooltips[k] + "\n";
    texts += Sub_Scene_Title_Texts(mini_games);
    texts += Mini_Game_Help_Section(help_pages);
    return texts;
}

Minimal_Chapter Sample_Minimal_Chapter_4()
{
    return Chapter_4();
}
