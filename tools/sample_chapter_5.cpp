// Chapter 5 of the sample data set: a minimal chapter of five locations, each an exploration stage in
// either part of the chapter (the clock room and the glasshouse after their opening dialogues), with
// two objects and their items in each location, a hotspot at every index that opens a close-up,
// a mini-game or a round of the orchard gate's hidden-object scene; the backgrounds of the toggles, the
// combination lock and the pieces and decoys and the art of close-ups 30 to 32 at every rectangle they
// cut, drawn from the sub-scenes' own layout tables, with backgrounds that show their points and places;
// plain pictures of the right size for the chapter's other mini-games; the help pictures, the particle
// presets of the toggles' sparks, and the chapter's texts.
#include <cmath>
#include <string>
#include <vector>

#include "sub_scenes/pieces_decoys.h"
#include "sub_scenes/toggle_links.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_exits.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_minimal_chapter.h"
#include "tools/sample_prizes.h"

namespace {

const int CHAPTER_INDEX = 4;
const int HIDDEN_OBJECT_SCENE = 7; // the orchard gate's
const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020;
// A background of a sub-scene is drawn with its centre at the screen's centre (512, 384).
const int FON_LEFT = 112, FON_TOP = 84;

// The mini-games of the chapter's help pages, page 0 first, with the titles the frame writes over their
// boards.
const std::vector<Sub_Scene_Title> mini_games = {
    {27, "Linked toggles"},    {28, "Combination lock"}, {29, "Mosaic"},          {62, "Items in a fixed order"},
    {53, "Pieces and decoys"}, {55, "Turning blocks"},   {63, "Triangle tiling"},
};
const std::vector<int> help_pages = Sub_Scene_Numbers(mini_games);

// Items lie in a row along the top of the screen; a hidden-object round's reward off the screen.
const int ROW_1 = 110;

// A sub-scene's pair of pictures, "textures/<name>_fon.jpg" and "textures/<name>_img.png".
std::string Fon_File(const std::string& name)
{
    return "textures/" + name + "_fon.jpg";
}

std::string Atlas_File(const std::string& name)
{
    return "textures/" + name + "_img.png";
}

// The chapter's sub-scene pairs, written below with art or as plain pictures.
const char* const sub_scene_pairs[] = {"5_5_mg_2",      "5_2_mg_1", "5_5_mg_1", "5_2_closeup_1", "5_3_closeup_1",
                                       "5_4_closeup_1", "5_1_mg_1", "5_1_mg_2", "5_3_mg_1",      "5_3_mg_2"};

// Each location's object 0 belongs to the first part of the chapter and its object 1, armed once the
// second part's exploration starts, to the second: the first activation of each makes available the
// hotspot of the sub-scene whose reward is a piece of its part's collection. The hidden-object rounds of
// the orchard gate open with its objects, and their two hotspots lie side by side about the middle of
// the area where the program runs their sparkles. The clock room's and the glasshouse's first objects
// each wait for an item from a location further on (the chapel, the cellar stair). Each location
// explores again in the chapter's second part. Each object's ring of items keeps clear of the
// hotspots, the exits, the other objects and the marked places. At the orchard gate the well stands inside the
// click zone at the right whose message is about it, and the cart below the zones.
Minimal_Location Orchard_Gate()
{
    return {"22",
            0xFF4A5E3A,
            0,
            {Hidden_Object_Round(0, 0, "Orchard cart (hidden objects)", {340, 300, 110, 80}, 2),
             Hidden_Object_Round(1, 1, "Orchard well (hidden objects)", {450, 300, 110, 80}, 2),
             Opened_By(0, 2, "Offerings (puzzle)", {160, 440, 140, 90}),
             Opened_By(1, 3, "Pieces (puzzle)", {330, 440, 140, 90})},
            {},
            {{"Cart",
              690,
              575,
              {{"Wheel", 60, ROW_1},
               {"Axle", 140, ROW_1},
               Reward_Of_Round("Harness", 0),
               {"Shaft", 220, ROW_1},
               {"Yoke", 300, ROW_1},
               Lying_In(1, "Clock room lamp", 540, ROW_1)}},
             {"Well", 910, 330, {{"Bucket", 380, ROW_1}, {"Rope", 460, ROW_1}, Reward_Of_Round("Winch", 1)}}}};
}

// Its last sub-scene's item has no picture: a click on its marked place, with the first item's, shows
// the passage there. That place is too narrow for its label, which stands below it, clear of the wall
// clock's ring.
Minimal_Location Clock_Room()
{
    return {
        "022",
        0xFF5A4A3E,
        0,
        {Opened_By(0, 0, "Stuck part (close look)", {140, 560, 140, 90}),
         Opened_By(1, 1, "Lock (puzzle)", {320, 560, 140, 90})},
        {},
        {{"Clock case",
          880,
          200,
          {{"Weight", 60, ROW_1}, {"Key", 140, ROW_1}, {"Hand", 220, ROW_1}, Lying_In(4, "Chapel chain", 460, ROW_1)}},
         {"Wall clock", 910, 560, {{"Chime", 300, ROW_1}, {"Spring", 380, ROW_1}}}}};
}

Minimal_Location Glasshouse()
{
    return {"022",
            0xFF3E5A58,
            0,
            {Opened_By(0, 0, "Cupboard (close look)", {160, 420, 140, 90}),
             Opened_By(1, 1, "Tiling (puzzle)", {160, 540, 140, 90})},
            {},
            {{"Planter",
              860,
              200,
              {{"Seeds", 60, ROW_1},
               {"Trowel", 140, ROW_1},
               {"Pot", 220, ROW_1},
               Lying_In(3, "Cellar lantern", 380, ROW_1)}},
             {"Water butt", 860, 540, {{"Tap", 300, ROW_1}, {"Hose", 380, ROW_1}}}}};
}

Minimal_Location Cellar_Stair()
{
    return {"22",
            0xFF4E4658,
            0,
            {Opened_By(0, 0, "Seal (close look)", {220, 420, 140, 90}),
             Opened_By(1, 1, "Blocks (puzzle)", {420, 420, 140, 90})},
            {},
            {{"Cellar door", 860, 200, {{"Bolt", 60, ROW_1}, {"Hinge", 140, ROW_1}}},
             {"Shelf", 860, 540, {{"Jar", 220, ROW_1}, {"Board", 300, ROW_1}}}}};
}

Minimal_Location Chapel()
{
    return {"22",
            0xFF5E5640,
            0,
            {Opened_By(0, 0, "Mosaic (puzzle)", {220, 420, 140, 90}),
             Opened_By(1, 1, "Toggles (puzzle)", {420, 420, 140, 90})},
            {},
            {{"Lectern", 860, 200, {{"Book", 60, ROW_1}, {"Cloth", 140, ROW_1}}},
             {"Candle stand", 860, 540, {{"Candle", 220, ROW_1}, {"Taper", 300, ROW_1}}}}};
}

Minimal_Chapter Chapter_5()
{
    // The hidden-object writer draws the scene's picture and item atlases.
    std::vector<std::string> own = {"textures/5_mg_help.png",     "textures/5_quest.png",
                                    "textures/5_quest_2.png",     "textures/5_1_hog_img_1.png",
                                    "textures/5_1_hog_img_2.png", "textures/5_1_hog_fon.jpg"};
    for (const char* pair : sub_scene_pairs) {
        own.push_back(Fon_File(pair));
        own.push_back(Atlas_File(pair));
    }
    return {CHAPTER_INDEX, {Orchard_Gate(), Clock_Room(), Glasshouse(), Cellar_Stair(), Chapel()}, own};
}

// The chapter line, and each location's line by the sub-scene whose reward strikes it, which the first
// activation of the location's object 0 makes available in the first part and of its object 1 in the
// second.
std::vector<Task_Line_Texts> Task_Lines()
{
    const std::vector<std::string> titles = Sample_Location_Titles(CHAPTER_INDEX);
    return {
        Chapter_Line(),
        Location_Line(titles[0], "click the cart, solve the offerings", "click the well, solve the pieces"),
        Location_Line(titles[1], "click the case, look at the stuck part", "click the wall clock, solve the lock"),
        Location_Line(titles[2], "click the planter, see the cupboard", "click the water butt, solve the tiling"),
        Location_Line(titles[3], "click the cellar door, look at the seal", "click the shelf, solve the blocks"),
        Location_Line(titles[4], "click the lectern, solve the mosaic", "click the candle stand, solve the toggles"),
    };
}

// One text per record of the chapter's tooltip table, in index order: the items the hidden-object
// rounds hand out and those that lie in other locations, the collectible pieces and the first
// collection's item. Each says where its thing goes, short enough to lie on the screen wherever the
// thing rests in the bar.
const char* const tooltips[] = {
    "For the orchard gate cart",                    // harness
    "For the orchard gate cart",                    // clock room lamp
    "A collectible piece",                          // never released
    "For the clock case",                           // chapel chain
    "For the glasshouse planter",                   // cellar lantern
    "Use it on the marked place in the clock room", // collection 1's item
    "For the orchard gate well",                    // winch
    "A collectible piece",                          // never released
    "A collectible piece",                          // never released
    "A collectible piece",                          // never released
};

// The clock room and the glasshouse open with a dialogue, shown as the location is entered; its last
// page ends it and the exploration begins. Each location's pages, the first location counted 0.
struct Opening_Dialogue
{
    int location;
    const char* file; // the 8-bit text file the location reads
    std::vector<std::string> pages;
};

const Opening_Dialogue opening_dialogues[] = {
    {1,
     "data/txt_dialog10.txt",
     {"Placeholder dialogue in the clock room, page 1 of 2. The clocks here have all stopped.",
      "Placeholder dialogue in the clock room, page 2 of 2. Look around."}},
    {2,
     "data/txt_dialog11.txt",
     {"Placeholder dialogue in the glasshouse, page 1 of 3.", "Placeholder dialogue in the glasshouse, page 2 of 3.",
      "Placeholder dialogue in the glasshouse, page 3 of 3. Look around."}},
};

void Write_Dialogues(Sample_Folder& folder)
{
    for (const Opening_Dialogue& dialogue : opening_dialogues) {
        std::string text;
        for (size_t page = 0; page < dialogue.pages.size(); ++page)
            text += "<t" + std::to_string(page) + ">" + dialogue.pages[page];
        folder.Write_Bytes(dialogue.file, text + "<end>\n");
    }
}

// A screen rectangle in a background's own pixels.
Box On_Fon(float x, float y, float w, float h)
{
    return {int(x) - FON_LEFT, int(y) - FON_TOP, int(w), int(h)};
}

// A disc round a screen point, drawn into a background.
void Fon_Disc(Canvas* canvas, float screen_x, float screen_y, float radius, uint32_t colour)
{
    Fill_Disc(canvas, screen_x - FON_LEFT, screen_y - FON_TOP, radius, colour);
}

// A small number at a screen point of a background.
void Fon_Number(const Text_Face& face, Canvas* canvas, float screen_x, float screen_y, int number, uint32_t colour)
{
    face.Draw_Centred(canvas, On_Fon(screen_x - 15, screen_y - 10, 30, 20), std::to_string(number), 16, colour);
}

// A translucent colour laid over a box of a picture that keeps no alpha of its own.
void Shade(Canvas* canvas, const Box& box, uint32_t colour)
{
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) canvas->Blend(x, y, colour, 255);
}

// Every cut of an atlas as a labelled region, animation frames laid as the engine finds them.
void Draw_Cuts(const Text_Face& face, Canvas* atlas, const std::vector<Atlas_Cut>& cuts, uint32_t alpha)
{
    const std::vector<Region> regions = Atlas_Regions(atlas->Width(), cuts);
    for (size_t i = 0; i < regions.size(); ++i) Draw_Region(face, atlas, regions[i], Palette(int(i)), alpha);
}

// Toggles: the twelve toggle points round the covered panel on the background, named small in its
// corner (the toggles ring the board up to the frame's title, so they go unnumbered; the chapter's art writes
// the atlas).
void Write_Toggles(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF46404E, "Linked toggles");
    fon.Fill(On_Fon(374, 248, 270, 290), 0xFF2A2630);
    for (const Cls_Mg27_Toggle_Param& toggle : Mg27_Toggle_Params) Fon_Disc(&fon, toggle.x, toggle.y, 36, 0xFF1A1820);
    folder.Write_Jpeg(Fon_File("5_5_mg_2"), fon);
}

// Combination lock: the dial round (512, 280) with its twelve marks and the four wheel windows on the
// background, named small in its corner (the chapter's art writes the atlas).
void Write_Combination_Lock(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF4E4030, "Combination lock");
    // The dial ends where the long hand's tip turns, below the frame's title.
    const float dial_radius = 130, marks_radius = 110;
    Fon_Disc(&fon, 512, 280, dial_radius, 0xFFE8DCC0);
    Fon_Disc(&fon, 512, 280, 8, INK);
    for (int hour = 1; hour <= 12; ++hour) {
        const float a = float(hour) * 3.1415927f / 6;
        Fon_Number(face, &fon, 512 + marks_radius * std::sin(a), 280 - marks_radius * std::cos(a), hour, INK);
    }
    for (int i = 0; i < 4; ++i) fon.Fill(On_Fon(330 + 34 * i - 17, 581 - 27, 34, 54), 0xFF101010);
    folder.Write_Jpeg(Fon_File("5_2_mg_1"), fon);
}

// Pieces and decoys: the drop squares of the ten places on the background, named small in its corner (the
// chapter's art writes the atlas).
void Write_Pieces_Decoys(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF544436, "Pieces and decoys");
    fon.Fill(On_Fon(547, 202, 340, 340), 0xFF3A2E24);
    for (int i = 0; i < MG53_PLACED_PIECE_COUNT; ++i) {
        const Cls_Mg53_Piece_Param& piece = Mg53_Piece_Params[i];
        const Box square = On_Fon(piece.home_x - 15, piece.home_y - 15, 30, 30);
        fon.Outline(square, 2, 0xC0FFFFFF);
        Fon_Number(face, &fon, piece.home_x, piece.home_y + 24, i, WHITE);
    }
    folder.Write_Jpeg(Fon_File("5_1_mg_2"), fon);
}

// The loop under close-up 30's part: a rope frame, a bead running along its top from frame to frame. The frame
// lies round the reward, which is drawn under it where the part has come down.
void Draw_Loop_Frames(Canvas* atlas, const std::vector<Box>& frames)
{
    const int half_w = 60, half_h = 54, rope = 8, centre_x = 110, centre_y = 110;
    for (size_t k = 0; k < frames.size(); ++k) {
        const Box& frame = frames[k];
        atlas->Declare_Picture(frame);
        const Box ring = {frame.x + centre_x - half_w, frame.y + centre_y - half_h, 2 * half_w, 2 * half_h};
        atlas->Outline(ring, rope, 0xFFB08850);
        atlas->Outline(ring, 2, 0xFF5A4020);
        const float bead_x = float(ring.x + rope) + float(ring.w - 2 * rope) * float(k) / float(frames.size() - 1);
        Fill_Disc(atlas, bead_x, float(ring.y) + float(rope) / 2, 7, 0xFFF0D890);
    }
}

// A striking tool in its cut: the head round the point the game puts on the mouse and takes the strike at, a dot
// marking that point, and a short handle out to one side, so that the tool shows near the mouse wherever it is.
void Draw_Tool(Canvas* atlas, const Box& cut, float hot_x, float hot_y, float handle_dx, float handle_dy)
{
    atlas->Declare_Picture(cut);
    const float head_x = float(cut.x) + hot_x, head_y = float(cut.y) + hot_y;
    for (float t = 0; t <= 1; t += 0.02f)
        Fill_Disc(atlas, head_x + t * handle_dx, head_y + t * handle_dy, 5, 0xFF8A5A30);
    Fill_Disc(atlas, head_x, head_y, 17, 0xFF303030);
    Fill_Disc(atlas, head_x, head_y, 14, 0xFFB0B0B8);
    Fill_Disc(atlas, head_x, head_y, 3, 0xFFD02020);
}

// Close-up 30: the part's place and what to do on the background; in the atlas the part, the reward and its
// highlight, the tool, the five loop frames side by side and the fallen part.
void Write_Close_Up_30(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF3A4650, "");
    fon.Outline(On_Fon(392, 93, 140, 160), 2, 0xFF90B0D0);
    Draw_Label(face, &fon, On_Fon(130, 300, 250, 110),
               "The part is stuck.\nThe tool follows the mouse:\nclick the part with it.", 20, WHITE);
    folder.Write_Jpeg(Fon_File("5_2_closeup_1"), fon);

    Canvas atlas(1100, 680);
    Draw_Cuts(face, &atlas, {{"part", {0, 40, 140, 160}, 1}, {"fallen part", {220, 560, 210, 120}, 1}}, 0xE0);
    Draw_Tool(&atlas, {210, 0, 230, 200}, 180, 40, -50, 60);
    Draw_Prize(face, &atlas, {140, 40, 70, 80}, 30, false);
    Draw_Prize(face, &atlas, {140, 120, 70, 80}, 30, true);
    Draw_Loop_Frames(&atlas, Animation_Frames(atlas.Width(), 0, 200, 220, 180, 5));
    folder.Write_Png(Atlas_File("5_2_closeup_1"), atlas);
}

// Close-up 31: a plain board (the chapter's art writes the atlas, which says what happens).
void Write_Close_Up_31(Sample_Folder& folder)
{
    folder.Write_Jpeg(Fon_File("5_3_closeup_1"), Board_Background(folder.Face(), 0xFF3A503E, ""));
}

// The reward of close-up 32 is too narrow for its words: they stand on the last stage, which shows only under the
// reward, the piece's name above the reward's tile and what a click does below it, where the reward is clear. The
// stage's top left corner lies at (372, 264) on the screen and the reward's at (478, 314).
void Write_Close_Up_32_Prize_Words(const Text_Face& face, Canvas* atlas, const Box& stage)
{
    const std::string words = Prize_Words(32);
    const size_t line_end = words.find('\n');
    const int reward_middle = stage.x + 478 + 25 - 372, reward_top = stage.y + 314 - 264, reward_h = 100;
    const uint32_t plate = 0xD0201810;
    const Box above = {reward_middle - 55, reward_top + 2, 110, 22},
              below = {above.x, reward_top + reward_h - 23, 110, 22};
    for (const Box& line : {above, below}) atlas->Fill(line, plate);
    face.Draw_Centred(atlas, above, words.substr(0, line_end), 17, WHITE);
    face.Draw_Centred(atlas, below, words.substr(line_end + 1), 17, WHITE);
}

// A stage of close-up 32's target: its name at its top, clear of the tool on the target below.
void Draw_Stage(const Text_Face& face, Canvas* atlas, const std::string& name, const Box& stage, int colour)
{
    Draw_Region(face, atlas, {"", stage, LABEL_NONE}, Palette(colour), 0xE0);
    Draw_Label(face, atlas, {stage.x + 10, stage.y + 8, stage.w - 20, 36}, name, 30, WHITE);
}

// Close-up 32: the target's strike area and what to do on the background; in the atlas the three stages, the
// reward and its highlight, and the tool.
void Write_Close_Up_32(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas fon = Board_Background(face, 0xFF503A3A, "");
    const Box target = On_Fon(530, 420, 80, 80);
    Shade(&fon, target, 0x40FFD080);
    fon.Outline(target, 2, 0xC0FFD080);
    Draw_Label(face, &fon, On_Fon(130, 300, 235, 110),
               "The tool follows the mouse:\nclick it on the marked\nsquare, once per stage.", 20, WHITE);
    folder.Write_Jpeg(Fon_File("5_4_closeup_1"), fon);

    Canvas atlas(600, 840);
    const Box last_stage = {0, 0, 300, 420};
    Draw_Stage(face, &atlas, "stage 3", last_stage, 0);
    Draw_Stage(face, &atlas, "stage 1", {0, 420, 300, 420}, 2);
    Draw_Stage(face, &atlas, "stage 2", {300, 420, 300, 420}, 3);
    Draw_Tool(&atlas, {300, 240, 120, 180}, 90, 140, -50, -60);
    Write_Close_Up_32_Prize_Words(face, &atlas, last_stage);
    for (const bool lit : {false, true}) {
        const Box reward = {lit ? 350 : 300, 140, 50, 100};
        atlas.Declare_Picture(reward);
        Draw_Reward_Piece(&atlas, reward, lit);
    }
    folder.Write_Png(Atlas_File("5_4_closeup_1"), atlas);
}

// A short burst of sparks thrown out from a toggle as it starts to turn.
hgeParticleSystemInfo Toggle_Sparks(hgeColorRGB start, hgeColorRGB end)
{
    hgeParticleSystemInfo info{};
    info.emission = 150;
    info.lifetime = 0.15f;
    info.particle_life_min = 0.2f;
    info.particle_life_max = 0.5f;
    info.spread = 6.28f;
    info.speed_min = 60;
    info.speed_max = 140;
    info.gravity_min = info.gravity_max = 60;
    info.size_start = 0.6f;
    info.size_end = 0.1f;
    info.color_start = start;
    info.color_end = end;
    return info;
}

// The toggles' sparks: reddish as one turns off, green as one turns on.
void Write_Presets(Sample_Folder& folder)
{
    folder.Write_Bytes("textures/mini27_par.psi", Particle_Preset_Bytes(Toggle_Sparks(hgeColorRGB(1, 0.5f, 0.3f, 1),
                                                                                      hgeColorRGB(1, 0.2f, 0.1f, 0))));
    folder.Write_Bytes("textures/mini27_par2.psi", Particle_Preset_Bytes(Toggle_Sparks(hgeColorRGB(0.6f, 1, 0.5f, 1),
                                                                                       hgeColorRGB(0.3f, 1, 0.3f, 0))));
}

} // namespace

void Write_Sample_Chapter_5(Sample_Folder& folder)
{
    Write_Minimal_Chapter(folder, Chapter_5());
    Write_Dialogues(folder);
    Write_Toggles(folder);
    Write_Combination_Lock(folder);
    Write_Pieces_Decoys(folder);
    Write_Close_Up_30(folder);
    Write_Close_Up_31(folder);
    Write_Close_Up_32(folder);
    folder.Write_Png("textures/5_mg_help.png", Help_Pages(folder.Face(), help_pages, int(help_pages.size())));
    Write_Presets(folder);
}

std::string Chapter_5_Texts()
{
    std::string texts = Minimal_Chapter_Task_Texts(CHAPTER_INDEX, Task_Lines());
    // The section is known by "to" at places 1 and 2 and the chapter digit at place 10.
    texts += "[tooltips_" + std::to_string(CHAPTER_INDEX) + "]\n";
    for (size_t k = 0; k < sizeof tooltips / sizeof tooltips[0]; ++k)
        texts += "<" + Two_Digits(int(k)) + ">" + tooltips[k] + "\n";
    // Section lines are known by letters at fixed places: the chapter's digit, then the location's.
    for (const Opening_Dialogue& dialogue : opening_dialogues) {
        texts += "[chapdialog" + std::to_string(CHAPTER_INDEX) + std::to_string(dialogue.location) + "]\n";
        for (size_t page = 0; page < dialogue.pages.size(); ++page)
            texts += "<0" + std::to_string(page) + ">" + dialogue.pages[page] + "<\n";
    }
    // The names the tooltips show: objects, their items and hotspots, the chapter's digit first.
    texts += Minimal_Chapter_Name_Texts(Chapter_5());
    // The orchard gate's hidden-object scene, the chapter's only one: the names in its list.
    texts += Hidden_Object_Texts(HIDDEN_OBJECT_SCENE);
    texts += Sub_Scene_Title_Texts(mini_games);
    texts += Mini_Game_Help_Section(help_pages);
    return texts;
}

Minimal_Chapter Sample_Minimal_Chapter_5()
{
    return Chapter_5();
}
