// The art of chapter 2's sub-scenes in the sample data set: each background shows where the sub-scene
// draws its play area (the 800 x 600 picture lies centred on the screen, so a screen point (x, y) is the
// picture's (x - 112, y - 84)), and each atlas holds a labelled shape at every cut the sub-scene takes.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "sub_scenes/gear_train.h"
#include "sub_scenes/vessels.h"
#include "tools/data_writers/particle_presets.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_sub_scenes.h"

namespace {

const int PICTURE_W = 800, PICTURE_H = 600;
const int LEFT = 112, TOP = 84; // the screen point of the picture's corner
const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020;
const uint32_t GOLD = 0xFFD8B060, WATER = 0xFF3A78C8, STONE = 0xFF7A7468;
const float TWO_PI = 6.2831853f;
// The reward box of most sub-scenes: 40 px to every side of the reward point.
const int PRIZE_SIDE = 2 * 40;

const char* const BACKGROUNDS[] = {
    "textures/2_1_mg_fon.jpg",      "textures/2_3_mg_1_fon.jpg", "textures/2_3_mg_2_fon.jpg",
    "textures/2_4_closeup_fon.jpg", "textures/2_4_mg_1_fon.jpg", "textures/2_1_closeup_fon.jpg",
    "textures/2_2_closeup_fon.jpg", "textures/2_2_mg_1_fon.jpg",
};
const char* const ATLASES[] = {
    "textures/2_1_mg_img.png",      "textures/2_3_mg_1_img.png", "textures/2_3_mg_2_img.png",
    "textures/2_4_closeup_img.png", "textures/2_4_mg_1_img.png", "textures/2_1_closeup_img.png",
    "textures/2_2_closeup_img.png", "textures/2_2_mg_1_img.png",
};

// The screen box of the given size centred on the screen point, in picture pixels.
Box Screen_Box(int centre_x, int centre_y, int w, int h)
{
    return {centre_x - LEFT - w / 2, centre_y - TOP - h / 2, w, h};
}

// The picture's colour darkening downwards, its role small in its top left corner, clear
// of the frame's title above the middle and of the skip bar below it.
Canvas Background(const Text_Face& face, uint32_t colour, const std::string& role)
{
    Canvas canvas(PICTURE_W, PICTURE_H);
    canvas.Vertical_Gradient({0, 0, PICTURE_W, PICTURE_H}, colour, 0xFF000000 | (colour >> 1 & 0x7F7F7F));
    Draw_Board_Title(face, &canvas, role);
    return canvas;
}

// A place of the play area marked on a background: its outline and name.
void Mark(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& name)
{
    canvas->Outline(box, 1, 0xFFB0B0B0);
    if (!name.empty()) Draw_Label(face, canvas, box, name, 14, 0xFFD0D0D0);
}

void Region_At(const Text_Face& face, Canvas* canvas, const std::string& name, const Box& box, uint32_t colour,
               uint32_t alpha = 0xE0)
{
    Draw_Region(face, canvas, {name, box, box.w >= 60 && box.h >= 30 ? LABEL_CENTRE : LABEL_NONE}, colour, alpha);
}

// A toothed wheel in the middle of the box, its teeth reaching the radius.
void Gear(Canvas* canvas, const Box& box, float outer, uint32_t colour)
{
    const float cx = float(box.x) + float(box.w) / 2, cy = float(box.y) + float(box.h) / 2;
    const float inner = outer * 0.8f;
    const int teeth = 8 + box.w / 20;
    for (int k = 0; k < teeth; k++) {
        const float a = TWO_PI * float(k) / float(teeth), half = TWO_PI / float(teeth) / 4;
        canvas->Fill_Triangle(cx + outer * std::cos(a), cy + outer * std::sin(a), cx + inner * std::cos(a - half),
                              cy + inner * std::sin(a - half), cx + inner * std::cos(a + half),
                              cy + inner * std::sin(a + half), colour);
    }
    Fill_Disc(canvas, cx, cy, inner, colour);
    Fill_Disc(canvas, cx, cy, inner * 0.25f, INK);
    // A spoke, so that the turning shows.
    canvas->Fill({int(cx) - 2, int(cy - inner * 0.9f), 4, int(inner * 0.7f)}, INK);
}

// The side of a piece's hit square: the first six are smaller.
int Hit_Side(size_t piece)
{
    return piece < 6 ? 48 : 56;
}

void Write_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    // The centres, open-face sizes and kinds of the thirty pieces.
    struct Piece
    {
        Box face;
        int x, y, kind;
    };
    const Piece pieces[] = {
        {{0, 0, 70, 50}, 253, 239, 0},      {{70, 0, 70, 50}, 308, 237, 1},     {{140, 0, 70, 50}, 364, 236, 2},
        {{210, 0, 70, 50}, 651, 231, 3},    {{280, 0, 70, 50}, 710, 231, 2},    {{350, 0, 70, 50}, 765, 233, 4},
        {{0, 100, 70, 60}, 230, 295, 5},    {{70, 100, 70, 60}, 290, 293, 6},   {{140, 100, 70, 60}, 350, 292, 7},
        {{210, 100, 70, 60}, 413, 290, 8},  {{280, 100, 70, 60}, 602, 288, 7},  {{350, 100, 70, 60}, 667, 288, 0},
        {{420, 100, 70, 60}, 728, 288, 8},  {{490, 100, 80, 60}, 789, 290, 9},  {{0, 220, 80, 70}, 205, 361, 10},
        {{80, 220, 80, 70}, 270, 360, 3},   {{160, 220, 80, 70}, 333, 358, 11}, {{240, 220, 70, 70}, 403, 357, 12},
        {{310, 220, 70, 70}, 471, 357, 10}, {{380, 220, 70, 70}, 544, 357, 13}, {{450, 220, 70, 70}, 614, 357, 5},
        {{520, 220, 80, 70}, 685, 357, 9},  {{600, 220, 80, 70}, 751, 357, 11}, {{680, 220, 80, 70}, 814, 357, 4},
        {{0, 360, 90, 90}, 318, 438, 14},   {{90, 360, 90, 90}, 394, 438, 1},   {{180, 360, 90, 90}, 469, 438, 14},
        {{270, 360, 90, 90}, 547, 438, 13}, {{360, 360, 90, 90}, 625, 438, 6},  {{450, 360, 90, 90}, 702, 438, 12},
    };
    Canvas background = Background(face, 0xFF4A5A3A, "Clear the pieces in pairs");
    for (size_t i = 0; i < std::size(pieces); ++i)
        Mark(face, &background, Screen_Box(pieces[i].x, pieces[i].y, Hit_Side(i), Hit_Side(i)), "");
    Mark(face, &background, Screen_Box(511, 573, 150, 160), "reward slides down");
    folder.Write_Jpeg(BACKGROUNDS[0], background);

    Canvas atlas(760, 540);
    for (size_t i = 0; i < std::size(pieces); ++i) {
        // Each face fills its piece's hit square in the middle of its cut, so that neighbours do not
        // overlap; the open face shows the kind, the closed face below it the same back for every piece.
        const Piece& piece = pieces[i];
        const int side = Hit_Side(i), w = std::min(side, piece.face.w), h = std::min(side, piece.face.h);
        const Box open = {piece.face.x + (piece.face.w - w) / 2, piece.face.y + (piece.face.h - h) / 2, w, h};
        atlas.Declare_Picture(piece.face);
        atlas.Declare_Picture({piece.face.x, piece.face.y + piece.face.h, piece.face.w, piece.face.h});
        Draw_Region(face, &atlas, {std::to_string(piece.kind), open, LABEL_CENTRE}, Palette(piece.kind), 0xFF);
        Fill_Disc(&atlas, float(open.x + 8), float(open.y + 8), 4, piece.kind % 2 ? WHITE : INK);
        Draw_Region(face, &atlas, {"?", {open.x, open.y + piece.face.h, w, h}, LABEL_CENTRE}, STONE, 0xFF);
    }
    Region_At(face, &atlas, "cover", {420, 20, 150, 80}, STONE, 0xFF);
    Draw_Sub_Scene_Prize(face, &atlas, {570, 60, 150, 80}, PRIZE_SIDE, PRIZE_SIDE, 6, false);
    Draw_Sub_Scene_Prize(face, &atlas, {570, 140, 150, 80}, PRIZE_SIDE, PRIZE_SIDE, 6, true);
    folder.Write_Png(ATLASES[0], atlas);
}

// The pegs, and on each gear's own peg a ring of that gear's size and colour: where it belongs. A gear's
// teeth reach the edge of the square where a click takes it.
void Write_Gear_Train(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3A4A5A, "Set each gear on its peg");
    for (const Cls_Mg7_Gear_Param& gear : Mg7_Gear_Params) {
        const Cls_Mg7_Peg_Param& peg = Mg7_Peg_Params[gear.Correct_Peg];
        const float x = peg.X - LEFT, y = peg.Y - TOP, outer = gear.Hit_Half_Size;
        const uint32_t colour = Palette(int(&gear - Mg7_Gear_Params));
        for (int k = 0; k < 72; k++) {
            const float a = TWO_PI * float(k) / 72;
            Fill_Disc(&background, x + outer * std::cos(a), y + outer * std::sin(a), 2, colour);
        }
    }
    for (const Cls_Mg7_Peg_Param& peg : Mg7_Peg_Params)
        Fill_Disc(&background, peg.X - LEFT, peg.Y - TOP, 7, 0xFFC0C0C0);
    Mark(face, &background, Screen_Box(316, 206, 76, 76), "");
    Mark(face, &background, Screen_Box(724, 214, 76, 76), "");
    Mark(face, &background, Screen_Box(525, 545, 690, 110), "tray");
    folder.Write_Jpeg(BACKGROUNDS[1], background);

    Canvas atlas(620, 320);
    for (int g = 0; g < MG7_GEAR_COUNT; g++) {
        const Cls_Mg7_Gear_Param& gear = Mg7_Gear_Params[g];
        const Box cut = {int(gear.Source_X), int(gear.Source_Y), int(gear.Source_W), int(gear.Source_H)};
        atlas.Declare_Picture(cut);
        Gear(&atlas, cut, gear.Hit_Half_Size, Palette(g));
    }
    const Box driving = {220, 250, 70, 70}, output = {150, 250, 70, 70};
    atlas.Declare_Picture(driving);
    atlas.Declare_Picture(output);
    Gear(&atlas, driving, 34, 0xFFB08040);
    Gear(&atlas, output, 34, 0xFF8090A0);
    Region_At(face, &atlas, "cover", {320, 0, 150, 150}, STONE, 0xFF);
    Draw_Sub_Scene_Prize(face, &atlas, {320, 150, 150, 150}, PRIZE_SIDE, PRIZE_SIDE, 7, false);
    Draw_Sub_Scene_Prize(face, &atlas, {470, 150, 150, 150}, PRIZE_SIDE, PRIZE_SIDE, 7, true);
    folder.Write_Png(ATLASES[1], atlas);
}

// A short arrow about a point of a picture, pointing left (-1) or right (1).
void Arrow(Canvas* canvas, float x, float y, int direction, uint32_t colour)
{
    const float d = float(direction);
    canvas->Fill({int(x - 10), int(y - 3), 20, 6}, colour);
    canvas->Fill_Triangle(x + 14 * d, y, x + 4 * d, y - 9, x + 4 * d, y + 9, colour);
}

// The vessels with what each holds and the valves with what each does: each empties the vessel above
// it, pours the way its arrow points or fills the right vessel.
void Write_Vessels(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const int glass_rise = 12; // the glass rises this far above the liquid's full height
    Canvas background = Background(face, 0xFF3A3A4A, "Four units in the left vessel");
    for (const Cls_Mg8_Vessel_Param& vessel : Mg8_Vessel_Params) {
        const int x = int(vessel.X) - LEFT, top = 506 - vessel.Height - TOP;
        Mark(face, &background, {x - 56, top, 112, vessel.Height}, "");
        Draw_Label(face, &background, {x - 56, top - glass_rise - 30, 112, 24},
                   std::to_string(vessel.Capacity) + " units", 20, WHITE);
    }
    // Valves 0 to 2 empty vessels 2, 1 and 0; 3 and 4 pour leftwards, 5 rightwards; 6 fills vessel 0.
    const int pour_direction[MG8_BUTTON_COUNT] = {0, 0, 0, -1, -1, 1, 0};
    for (int b = 0; b < MG8_BUTTON_COUNT; b++) {
        const Cls_Mg8_Button_Param& button = Mg8_Button_Params[b];
        const float x = button.X - LEFT, y = button.Y - TOP;
        Mark(face, &background, Screen_Box(int(button.X), int(button.Y), 50, 50), "");
        if (pour_direction[b] != 0)
            Arrow(&background, x, y - 36, pour_direction[b], WHITE);
        else
            Draw_Label(face, &background, {int(x) - 30, int(y) + 27, 60, 18}, b == 6 ? "fill" : "empty", 16, WHITE);
    }
    folder.Write_Jpeg(BACKGROUNDS[2], background);

    Canvas atlas(440, 440);
    // The prize floats on the liquid, whose lines are drawn over it: it keeps out of the lowest rows of its picture.
    const int floating_prize_h = 70;
    Draw_Sub_Scene_Prize(face, &atlas, {0, 0, 70, 80}, PRIZE_SIDE, floating_prize_h, 8, false);
    Draw_Sub_Scene_Prize(face, &atlas, {70, 0, 70, 80}, PRIZE_SIDE, floating_prize_h, 8, true);
    const char* const valves[] = {"valve", "off", "on"};
    const uint32_t valve_colours[] = {0xFF8A6A3A, 0xFF5A5A5A, 0xFFC0A050};
    for (const Box& cut : {Box{140, 71, 112, 1}, Box{290, 26, 8, 18}, Box{290, 44, 36, 36}, Box{0, 80, 440, 360}})
        atlas.Declare_Picture(cut);
    for (int k = 0; k < 3; k++) {
        atlas.Declare_Picture({140 + 50 * k, 21, 50, 50});
        const float cx = 140.0f + 50.0f * float(k) + 25, cy = 21 + 25;
        Fill_Disc(&atlas, cx, cy, 23, valve_colours[k]);
        atlas.Fill({int(cx) - 20, int(cy) - 3, 40, 6}, INK); // the handle, so that the turning shows
        Draw_Label(face, &atlas, {int(cx) - 20, int(cy) + 5, 40, 14}, valves[k], 11, WHITE);
    }
    atlas.Fill({140, 71, 112, 1}, WATER);
    atlas.Fill({291, 27, 6, 15}, 0xFFE03020); // the needle, clear of the glow below it
    for (int r = 17; r > 0; r -= 2) Fill_Disc(&atlas, 308, 62, float(r), 0x30FF4020); // the soft warning glow
    // The vessels' fronts, drawn centred at (382, 404): glass walls round each liquid column, open at the top, where
    // the prize floats up out of its vessel.
    const int front_left = 382 - 220, front_top = 404 - 180 - 80; // the screen point of the atlas's corner
    const int wall = 4;
    for (const Cls_Mg8_Vessel_Param& vessel : Mg8_Vessel_Params) {
        const Box glass = {int(vessel.X) - 60 - front_left, 505 - vessel.Height - glass_rise - front_top, 120,
                           vessel.Height + 16};
        for (const Box& side :
             {Box{glass.x, glass.y, wall, glass.h}, Box{glass.x + glass.w - wall, glass.y, wall, glass.h},
              Box{glass.x, glass.y + glass.h - wall, glass.w, wall}})
            atlas.Fill(side, 0xE0D0E8F0);
    }
    folder.Write_Png(ATLASES[2], atlas);
}

void Write_Close_Up_9(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF5A4A3A, "");
    Mark(face, &background, Screen_Box(518, 427, 200, 140), "");
    folder.Write_Jpeg(BACKGROUNDS[3], background);
    Canvas atlas(400, 140);
    const int prize_w = 2 * 90, prize_h = 2 * 70; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {0, 0, 200, 140}, prize_w, prize_h, 9, false);
    Draw_Sub_Scene_Prize(face, &atlas, {200, 0, 200, 140}, prize_w, prize_h, 9, true);
    folder.Write_Png(ATLASES[3], atlas);
}

void Write_Flip_Tiles(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF4A3A4A, "Turn every tile coloured side up");
    Mark(face, &background, Screen_Box(511, 313, 320, 320), "");
    const int buttons[][2] = {{688, 193}, {334, 273}, {688, 353}, {334, 433},
                              {391, 490}, {471, 490}, {551, 490}, {631, 490}};
    for (const auto& button : buttons) Mark(face, &background, Screen_Box(button[0], button[1], 24, 24), "");
    Mark(face, &background, Screen_Box(507, 499, 250, 150), "");
    folder.Write_Jpeg(BACKGROUNDS[4], background);

    // Goal faces make one picture across the board; the other faces are its mirror in grey.
    Canvas atlas(670, 550);
    for (int t = 0; t < 16; t++) {
        const int c = t % 4, r = t / 4;
        const Box goal = {80 * c, 80 * r, 80, 80}, other = {320 + 80 * c, 80 * r, 80, 80};
        atlas.Declare_Picture(goal);
        atlas.Declare_Picture(other);
        atlas.Vertical_Gradient(goal, Palette(r), Palette(r + 1));
        Fill_Disc(&atlas, float(goal.x) + 40, float(goal.y) + 40, 10.0f + 4 * float(c), 0xC0FFE080);
        atlas.Outline(goal, 1, INK);
        atlas.Vertical_Gradient(other, 0xFF707070, 0xFF404040);
        atlas.Outline(other, 1, INK);
        Draw_Label(face, &atlas, other, std::to_string(t), 24, WHITE);
    }
    // The flip: four frames of a tile narrowing to its edge.
    for (int n = 0; n < 4; n++) {
        const int inset = 12 * n;
        atlas.Declare_Picture({80 * n, 320, 80, 80});
        atlas.Fill({80 * n + inset, 320, 80 - 2 * inset, 80}, 0xFFA0A0C0);
        atlas.Outline({80 * n, 320, 80, 80}, 1, 0x80000000);
    }
    for (const Box& button : {Box{320, 320, 22, 22}, Box{342, 320, 22, 22}}) atlas.Declare_Picture(button);
    Fill_Disc(&atlas, 331, 331, 10, 0xFFE0E0E0);
    Fill_Disc(&atlas, 353, 331, 10, 0xFFFFC040);
    // The pictures under the board: their upper part, over the board's last row and the column buttons,
    // left clear. Their names stand small in a corner, clear of the prize that lies over their middle.
    atlas.Declare_Picture({0, 400, 250, 150});
    atlas.Declare_Picture({250, 400, 250, 150});
    Draw_Region(face, &atlas, {"complete", {0, 480, 250, 70}, LABEL_CORNER}, 0xFF4E7E4A, 0xFF);
    Draw_Region(face, &atlas, {"not complete", {250, 480, 250, 70}, LABEL_CORNER}, 0xFF6A6A6A, 0xFF);
    Draw_Sub_Scene_Prize(face, &atlas, {500, 320, 170, 70}, PRIZE_SIDE, PRIZE_SIDE, 10, false);
    Draw_Sub_Scene_Prize(face, &atlas, {500, 390, 170, 70}, PRIZE_SIDE, PRIZE_SIDE, 10, true);
    folder.Write_Png(ATLASES[4], atlas);
}

void Write_Close_Up_11(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3A5A5A, "");
    Mark(face, &background, Screen_Box(526, 417, 30, 140), "");
    Mark(face, &background, Screen_Box(529, 554, 180, 210), "");
    folder.Write_Jpeg(BACKGROUNDS[5], background);
    Canvas atlas(390, 210);
    const int prize_w = 2 * 90, prize_h = 2 * 70; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {0, 0, 180, 210}, prize_w, prize_h, 11, false);
    Draw_Sub_Scene_Prize(face, &atlas, {180, 0, 180, 210}, prize_w, prize_h, 11, true);
    atlas.Declare_Picture({360, 0, 30, 140});
    atlas.Vertical_Gradient({360, 0, 30, 140}, 0xFF80B0F0, WATER);
    folder.Write_Png(ATLASES[5], atlas);
}

void Write_Close_Up_12(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF5A5A3A, "");
    Mark(face, &background, Screen_Box(584, 463, 110, 160), "");
    folder.Write_Jpeg(BACKGROUNDS[6], background);
    Canvas atlas(420, 320);
    Region_At(face, &atlas, "cover", {0, 0, 310, 250}, STONE, 0xFF);
    const int prize_w = 2 * 90, prize_h = 2 * 70; // the reward box about the reward point
    Draw_Sub_Scene_Prize(face, &atlas, {310, 0, 110, 160}, prize_w, prize_h, 12, false);
    Draw_Sub_Scene_Prize(face, &atlas, {310, 160, 110, 160}, prize_w, prize_h, 12, true);
    folder.Write_Png(ATLASES[6], atlas);
}

void Write_Swing(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    Canvas background = Background(face, 0xFF3A4A3A, "Aim at the hidden angle and swing");
    Mark(face, &background, Screen_Box(495, 504, 180, 180), "");
    Mark(face, &background, Screen_Box(346, 274, 80, 80), "reward");
    folder.Write_Jpeg(BACKGROUNDS[7], background);

    Canvas atlas(980, 414);
    Region_At(face, &atlas, "cover", {0, 0, 800, 264}, STONE, 0xF0);
    Draw_Sub_Scene_Prize(face, &atlas, {0, 264, 220, 150}, PRIZE_SIDE, PRIZE_SIDE, 54, false);
    Draw_Sub_Scene_Prize(face, &atlas, {220, 264, 220, 150}, PRIZE_SIDE, PRIZE_SIDE, 54, true);
    Region_At(face, &atlas, "rider", {440, 265, 350, 148}, 0xFF8A3E52, 0xC0);
    for (const Box& cut : {Box{801, 0, 178, 180}, Box{801, 180, 99, 120}, Box{849, 338, 63, 68}, Box{912, 338, 63, 68}})
        atlas.Declare_Picture(cut);
    Fill_Disc(&atlas, 890, 90, 88, 0xFF6A6A8A); // the disc
    atlas.Fill({886, 4, 8, 60}, INK);           // its mark, so that the turning shows
    // The pointer from its pivot (8, 110) to its tip; the halves of the broken one.
    atlas.Fill_Triangle(801 + 4, 180 + 106, 801 + 12, 180 + 114, 801 + 95, 180 + 4, 0xFFE0C040);
    atlas.Fill_Triangle(849 + 4, 338 + 54, 849 + 12, 338 + 62, 849 + 60, 338 + 4, 0xFFE0C040);
    atlas.Fill_Triangle(912 + 4, 338 + 54, 912 + 12, 338 + 62, 912 + 60, 338 + 4, 0xFFC0A030);
    folder.Write_Png(ATLASES[7], atlas);
}

// A short burst, a trail that follows its emitter for as long as it runs, and the cover's burst.
void Write_Presets(Sample_Folder& folder)
{
    hgeParticleSystemInfo burst{};
    burst.emission = 300;
    burst.lifetime = 0.15f;
    burst.particle_life_min = 0.4f;
    burst.particle_life_max = 0.8f;
    burst.spread = TWO_PI;
    burst.speed_min = 60;
    burst.speed_max = 160;
    burst.size_start = 0.8f;
    burst.size_end = 0.2f;
    burst.color_start = hgeColorRGB(1.0f, 0.95f, 0.6f, 1.0f);
    burst.color_end = hgeColorRGB(1.0f, 0.5f, 0.2f, 0.0f);
    folder.Write_Bytes("textures/mini6_mag.psi", Particle_Preset_Bytes(burst));

    hgeParticleSystemInfo trail = burst;
    trail.emission = 80;
    trail.lifetime = -1;
    trail.speed_min = 5;
    trail.speed_max = 20;
    trail.color_start = hgeColorRGB(0.8f, 0.9f, 1.0f, 1.0f);
    trail.color_end = hgeColorRGB(0.6f, 0.7f, 1.0f, 0.0f);
    folder.Write_Bytes("textures/lose_mg.psi", Particle_Preset_Bytes(trail));

    hgeParticleSystemInfo dust = burst;
    dust.emission = 200;
    dust.lifetime = 0.5f;
    dust.gravity_min = 40;
    dust.gravity_max = 80;
    dust.color_start = hgeColorRGB(0.85f, 0.8f, 0.7f, 1.0f);
    dust.color_end = hgeColorRGB(0.6f, 0.55f, 0.5f, 0.0f);
    folder.Write_Bytes("textures/mini12_par.psi", Particle_Preset_Bytes(dust));
}

} // namespace

std::vector<std::string> Chapter_2_Sub_Scene_Pictures()
{
    std::vector<std::string> pictures(std::begin(BACKGROUNDS), std::end(BACKGROUNDS));
    pictures.insert(pictures.end(), std::begin(ATLASES), std::end(ATLASES));
    return pictures;
}

void Write_Sample_Chapter_2_Art(Sample_Folder& folder)
{
    for (void (*write)(Sample_Folder&) :
         {Write_Pairs, Write_Gear_Train, Write_Vessels, Write_Close_Up_9, Write_Flip_Tiles, Write_Close_Up_11,
          Write_Close_Up_12, Write_Swing, Write_Presets})
        if (folder.Ok()) write(folder);
}
