#include "tools/sample_sub_scenes.h"

#include <algorithm>
#include <vector>

#include "sub_scenes/close_up_3.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;

// The help pages of chapters 1 to 3 and their mini-games, page 0 first.
const std::vector<std::vector<int>> help_pages = {
    {1, 2, 5, 50, 51, 52},
    {6, 7, 8, 10, 54},
    {14, 15, 17, 18, 56, 57},
};
// The titles of the sub-scenes of chapters 2 and 3 (chapter 1 titles its own), and the close-ups' common
// title, which every close-up shows instead of its own.
struct Title
{
    int sub_scene;
    const char* title;
};
const Title titles[] = {
    {6, "Pairs"},           {7, "Gear train"},        {8, "Measuring vessels"}, {9, "A close look"},
    {10, "Flip tiles"},     {11, "A close look"},     {12, "A close look"},     {54, "The swing"},
    {14, "The chandelier"}, {15, "Rings and pieces"}, {16, "A close look"},     {17, "Twelve levers"},
    {18, "Magnet maze"},    {19, "A close look"},     {20, "A close look"},     {56, "Stones and tools"},
    {57, "Hundred tiles"},  {67, "Close look"},
};
const int FEEDBACK_COUNT = 80;
// The prize's words stand on a plate this high at most, two lines of about 25 rows.
const int PRIZE_PLATE_HEIGHT = 50;
// Draw_Prize_Words writes on a plate 2 px in from the sides of the box it is given.
const int PRIZE_PLATE_INSET = 2;
const int CLOSE_UP_TEXT_GAP = 26; // spaces

// The skip bar and its lit strip, the border's corner and edge, the help and close buttons with their
// hover pictures, and the help panel.
void Write_Frame_Picture(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const uint32_t plate = 0xFF2E4B56, frame = 0xFF6A5430, gold = 0xFFD8B060;
    Canvas canvas(560, 540);
    // The skip bar's lit strip is cut a column at a time, the edge from the corner's picture.
    for (const Box& picture : {Box{0, 45, 218, 45}, Box{230, 0, 26, 26}, Box{0, 90, 550, 440}})
        canvas.Declare_Picture(picture);
    Draw_Region(face, &canvas, {"", {0, 0, 218, 45}, LABEL_NONE}, plate, 0xFF);
    canvas.Vertical_Gradient({0, 45, 218, 45}, 0xFFF0D890, 0xFF9A7020);
    canvas.Fill({230, 0, 26, 26}, frame);
    canvas.Fill({234, 4, 18, 18}, gold);
    canvas.Vertical_Gradient({243, 25, 13, 1}, gold, gold);
    const char* const buttons[] = {"?", "?", "X", "X"};
    const Box button_boxes[] = {{258, 0, 40, 42}, {298, 0, 40, 42}, {258, 42, 40, 40}, {298, 42, 40, 40}};
    for (int k = 0; k < 4; ++k) {
        canvas.Declare_Picture(button_boxes[k]);
        const uint32_t colour = k % 2 ? 0xFF4F8FA0 : plate;
        canvas.Fill(button_boxes[k], colour);
        canvas.Outline(button_boxes[k], 2, gold);
        Draw_Label(face, &canvas, button_boxes[k], buttons[k], 28, WHITE);
    }
    // The help panel, with a note at its foot below the lines the game writes on it: any click closes the page
    // and also acts on the board under it, so the note says where a click only closes it.
    const Box panel = {0, 90, 550, 440};
    canvas.Vertical_Gradient(panel, 0xF0E6DCC2, 0xF0C8B890);
    canvas.Outline(panel, 4, frame);
    Draw_Label(face, &canvas, {panel.x, panel.y + panel.h - 44, panel.w, 24}, "Click outside this page to close it", 18,
               0xFF3A2E1E);
    folder.Write_Png("textures/mini_game.png", canvas);
}

// Each chapter's help pictures.
void Write_Help_Pictures(Sample_Folder& folder)
{
    for (size_t c = 0; c < help_pages.size(); ++c)
        folder.Write_Png("textures/" + std::to_string(c + 1) + "_mg_help.png",
                         Help_Pages(folder.Face(), help_pages[c], int(help_pages[c].size())));
}

// A board of the crate: planks of wood side by side.
void Draw_Planks(Canvas* canvas, const Box& box)
{
    canvas->Vertical_Gradient(box, 0xFF8A6238, 0xFF5A3E22);
    for (int x = box.x + 40; x < box.x + box.w; x += 40) canvas->Fill({x, box.y, 3, box.h}, 0xFF3A2814);
    canvas->Outline(box, 4, 0xFF3A2814);
}

// Close-up 3: two sliding boards over the hidden reward, the crate's front (a frame the boards show through),
// nine frames of the reward's glow laid 7 and 2 on a picture 1024 wide, and the reward's highlight. Close-up 4:
// the reward and its highlight.
void Write_Close_Up_Art(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // The close-ups play by themselves, and their celebration may be over before the prize shows: their captions
    // say what comes and what to do.
    folder.Write_Jpeg(
        "textures/1_3_closeup_fon.jpg",
        Close_Up_Background(face, 0xFF3A4A6A, "The boards slide open by themselves: then click the prize"));
    Canvas atlas(1024, 1024);
    // The two boards and the front are cut whole, their clear rows with them.
    for (const Box& picture : {Box{0, 0, 330, 330}, Box{330, 100, 300, 230}, Box{0, 330, 510, 350}})
        atlas.Declare_Picture(picture);
    Draw_Planks(&atlas, {0, 0, 330, 330});
    // The frame's title "Close look" runs along the screen rows 120 to 146, where the crate's second plank (at
    // rest its cut's top at row 100) and its front (its cut's top at row 84) are drawn over it: their pictures
    // begin below that line.
    const int second_plank_clear_rows = 48, front_clear_rows = 64;
    Draw_Planks(&atlas, {330, 100 + second_plank_clear_rows, 300, 230 - second_plank_clear_rows});
    const Box front = {0, 330 + front_clear_rows, 510, 350 - front_clear_rows};
    const int rim = 34;
    Draw_Planks(&atlas, front);
    atlas.Fill({front.x + rim, front.y + rim, front.w - 2 * rim, front.h - 2 * rim}, 0);
    atlas.Outline({front.x + rim - 4, front.y + rim - 4, front.w - 2 * rim + 8, front.h - 2 * rim + 8}, 4, 0xFF3A2814);
    // The prize (130 px across, centred where the close-up places it) rests under the front's bottom rim, whose
    // cut has its top left at (402, 84) on the screen once the crate is open: the rim is cut away over it, so the
    // prize shows whole.
    const Cls_Close_Up_3 crate;
    const int prize_size = 130, front_left = 402, front_top = 84, front_cut_top = 330;
    const Box prize = {int(crate.reward_x) - prize_size / 2 - front_left,
                       int(crate.reward_y) - prize_size / 2 - front_top + front_cut_top, prize_size, prize_size};
    const int notch_top = front.y + front.h - rim - 4, notch_edge = 4;
    atlas.Fill({prize.x - notch_edge, notch_top, prize.w + 2 * notch_edge, front.y + front.h - notch_top}, 0xFF3A2814);
    atlas.Fill({prize.x, notch_top, prize.w, front.y + front.h - notch_top}, 0);
    const int taken = 2 * 70; // the reward box about the reward point
    const std::vector<Box> glow = Animation_Frames(1024, 0, 680, 130, 130, 9);
    for (size_t i = 0; i < glow.size(); ++i) {
        Draw_Sub_Scene_Prize(face, &atlas, glow[i], taken, taken, 3, false);
        atlas.Outline(glow[i], 4, (0x40 + 0x14 * uint32_t(i)) << 24 | 0xFFF0B0);
    }
    Draw_Sub_Scene_Prize(face, &atlas, {520, 810, 130, 130}, taken, taken, 3, true);
    folder.Write_Png("textures/1_3_closeup_img.png", atlas);

    folder.Write_Jpeg("textures/1_4_closeup_fon.jpg",
                      Close_Up_Background(face, 0xFF5A4A3A, "Click the prize to take it"));
    Canvas reward(340, 130);
    const int taken_w = 2 * 90, taken_h = 2 * 70; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &reward, {0, 0, 170, 130}, taken_w, taken_h, 4, false);
    Draw_Sub_Scene_Prize(face, &reward, {170, 0, 170, 130}, taken_w, taken_h, 4, true);
    folder.Write_Png("textures/1_4_closeup_img.png", reward);
}

// The firework: a trail of sparks for as long as the celebration runs; the banners: one burst of small sparks
// that falls away downwards from under the line of the frame's title and the celebration's text, and so leaves
// both to read.
void Write_Celebration_Presets(Sample_Folder& folder)
{
    hgeParticleSystemInfo firework{};
    firework.emission = 120;
    firework.lifetime = -1;
    firework.particle_life_min = 0.3f;
    firework.particle_life_max = 0.7f;
    firework.spread = 6.28f;
    firework.speed_min = 20;
    firework.speed_max = 80;
    firework.gravity_min = 40;
    firework.gravity_max = 80;
    firework.size_start = 0.7f;
    firework.size_end = 0.1f;
    firework.color_start = hgeColorRGB(1.0f, 0.9f, 0.5f, 1.0f);
    firework.color_end = hgeColorRGB(1.0f, 0.4f, 0.2f, 0.0f);
    folder.Write_Bytes("textures/mini_all_part.psi", Particle_Preset_Bytes(firework));
    hgeParticleSystemInfo banner = firework;
    banner.emission = 400;
    banner.lifetime = 0.3f;
    banner.particle_life_min = 0.6f;
    banner.particle_life_max = 1.2f;
    banner.speed_min = 80;
    banner.speed_max = 220;
    banner.gravity_min = banner.gravity_max = 30;
    banner.direction = 3.1415927f; // down the screen
    banner.spread = 1.6f;
    banner.size_start = 0.4f;
    banner.color_start = hgeColorRGB(0.7f, 0.9f, 1.0f, 1.0f);
    banner.color_end = hgeColorRGB(0.9f, 0.6f, 1.0f, 0.0f);
    folder.Write_Bytes("textures/mini_all_part1.psi", Particle_Preset_Bytes(banner));
}

// The 8-bit files of the titles and the feedback texts: one tagged line each.
void Write_Text_Files(Sample_Folder& folder)
{
    std::string titles;
    for (int n = 1; n <= 75; ++n) titles += "<" + Two_Digits(n) + ">Sub-scene " + std::to_string(n);
    folder.Write_Bytes("data/task_mini.txt", titles + "<end>\n");
    std::string feedback;
    for (int k = 0; k < FEEDBACK_COUNT; ++k) feedback += "<" + Two_Digits(k) + ">Well done " + std::to_string(k + 1);
    folder.Write_Bytes("data/feedbck_text.txt", feedback + "<end>\n");
}

// The celebration writes its text on the line of the frame's title, centred like it. A close-up shows its
// title while its celebration runs, so its text is two parts, one either side of the title, with a gap of
// spaces between them that is as wide as the title and a margin each side.
std::string Feedback_Text(int sub_scene)
{
    if (!Find_Close_Up(sub_scene)) return "Well done! Click the prize to take it";
    return "Found it!" + std::string(CLOSE_UP_TEXT_GAP, ' ') + "Click to take";
}

// The part of the cut of that size about its middle.
Box Middle_Part(const Box& cut, int w, int h)
{
    const int width = std::min(w, cut.w), height = std::min(h, cut.h);
    return {cut.x + (cut.w - width) / 2, cut.y + (cut.h - height) / 2, width, height};
}

// The box whose prize plate, as Draw_Prize_Words lays it over the lower three fifths of its box, begins at the top of
// the plate given and ends no lower.
Box Box_About_Plate(const Box& plate)
{
    const int height = (plate.h + 2) * 5 / 3;
    return {plate.x - PRIZE_PLATE_INSET, plate.y - height * 2 / 5, plate.w + 2 * PRIZE_PLATE_INSET, height};
}

} // namespace

void Draw_Sub_Scene_Prize(const Text_Face& face, Canvas* canvas, const Box& cut, int taken_w, int taken_h,
                          int sub_scene, bool lit)
{
    canvas->Declare_Picture(cut);
    const Box taken = Middle_Part(cut, taken_w, taken_h);
    Draw_Reward_Piece(canvas, taken, lit);
    // The words are fitted to their plate less a margin of about 2 px: the plate reaches that far past the part
    // where the click is taken, where the cut has room, so that the words may be as wide as that part, and its ends
    // outside it are cleared again.
    const int left = std::max(cut.x, taken.x - PRIZE_PLATE_INSET);
    const int right = std::min(cut.x + cut.w, taken.x + taken.w + PRIZE_PLATE_INSET);
    const int plate_h = std::min(taken.h, PRIZE_PLATE_HEIGHT);
    const Box plate = {left, taken.y + taken.h - plate_h, right - left, plate_h};
    Draw_Prize_Words(face, canvas, Box_About_Plate(plate), sub_scene);
    canvas->Fill({left, plate.y, taken.x - left, plate.h}, 0);
    canvas->Fill({taken.x + taken.w, plate.y, right - taken.x - taken.w, plate.h}, 0);
}

void Write_Sample_Sub_Scenes(Sample_Folder& folder)
{
    Write_Frame_Picture(folder);
    Write_Help_Pictures(folder);
    Write_Close_Up_Art(folder);
    Write_Celebration_Presets(folder);
    Write_Text_Files(folder);
}

std::string Sub_Scene_Texts()
{
    std::string texts = "[titlemi]\n";
    for (const Title& title : titles) texts += "<" + Two_Digits(title.sub_scene) + ">" + title.title + "\n";
    std::vector<int> helped_games; // chapter 1 writes its own
    for (size_t c = 1; c < help_pages.size(); ++c)
        helped_games.insert(helped_games.end(), help_pages[c].begin(), help_pages[c].end());
    texts += Mini_Game_Help_Section(helped_games);
    texts += "[feedback]\n";
    for (int k = 0; k < FEEDBACK_COUNT; ++k) texts += "<" + Two_Digits(k) + ">" + Feedback_Text(k + 1) + "\n";
    return texts;
}
