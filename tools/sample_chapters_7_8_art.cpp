// The art of chapter 7's knight's-jump board and close-ups and of chapter 8's sub-scenes in the sample
// data set: backgrounds that show where each sub-scene plays (cells, places, slots, tracks, click areas),
// atlases with a labelled picture at every rectangle the sub-scenes cut, as large as the mini-games that
// no hotspot opens also cut from them, and chapter 8's help pictures.
#include <cmath>
#include <string>
#include <vector>

#include "sub_scenes/close_up_43.h"
#include "sub_scenes/flags_to_places.h"
#include "sub_scenes/knight_board.h"
#include "sub_scenes/sliding_bolts.h"
#include "sub_scenes/slot_pieces.h"
#include "tools/sample_chapters_7_8.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF;
const int BACKGROUND_W = 800, BACKGROUND_H = 600;
// A background is drawn centred on the screen: its pixel (x, y) lies at screen (x + 112, y + 84).
const float BACKGROUND_LEFT = 112, BACKGROUND_TOP = 84;
const int CHAPTER_8_HELP_PAGES = 5;
const std::vector<int> chapter_8_help_games = {64, 74, 73};

// The box of the given size centred on a screen point, in background pixels.
Box Background_Box(float screen_x, float screen_y, int w, int h)
{
    return {int(std::lrintf(screen_x - BACKGROUND_LEFT)) - w / 2, int(std::lrintf(screen_y - BACKGROUND_TOP)) - h / 2,
            w, h};
}

// A screen rectangle in background pixels.
Box Background_Rect(float x1, float y1, float x2, float y2)
{
    return {int(x1 - BACKGROUND_LEFT), int(y1 - BACKGROUND_TOP), int(x2 - x1), int(y2 - y1)};
}

// A marked area of a background with its name.
void Mark(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& name, uint32_t colour)
{
    canvas->Outline(box, 3, colour);
    Draw_Label(face, canvas, box, name, 18, colour);
}

// A reward's picture and its lit twin, each cut whole: the prize in the box of each where a click takes it.
void Draw_Prize_Pair(const Text_Face& face, Canvas* canvas, const Box& plain, const Box& lit, const Box& words,
                     int sub_scene)
{
    for (const Box& cut : {plain, lit}) {
        canvas->Declare_Picture(cut);
        Draw_Prize(face, canvas, {cut.x + words.x, cut.y + words.y, words.w, words.h}, sub_scene,
                   cut.x == lit.x && cut.y == lit.y);
    }
}

void Region_At(const Text_Face& face, Canvas* canvas, const std::string& name, Box box, uint32_t colour,
               E_Label label = LABEL_CENTRE)
{
    Draw_Region(face, canvas, {name, box, label}, colour, 0xFF);
}

// The knight's board: every cell as a diamond round its marker point with its row and column, the
// start, the trigger, the link cell and the goal named; the panel's place.
Canvas Knight_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF3A3A4A, 0xFF1E1E2A, "");
    Draw_Board_Title(face, &canvas, "Knight's board (sample)");
    const Box panel = Background_Box(574, 461, 450, 300);
    canvas.Fill(panel, 0xFF15151E);
    for (int row = 0; row < MG75_ROWS; row++)
        for (int column = 0; column < MG75_COLUMNS; column++) {
            const Cls_Mg75_Place_Param& cell = Mg75_Places_Params[row][column];
            if (cell.marker_x == 100 && cell.marker_y == 100) continue;
            const float x = cell.marker_x - BACKGROUND_LEFT, y = cell.marker_y - BACKGROUND_TOP;
            const uint32_t colour = row < 3 ? 0xFF4A4460 : 0xFF6A6480;
            canvas.Fill_Triangle(x - 44, y, x, y - 27, x + 44, y, colour);
            canvas.Fill_Triangle(x - 44, y, x + 44, y, x, y + 27, colour);
            std::string name = std::to_string(row) + "," + std::to_string(column);
            if (row == 6 && column == 3) name += " start";
            if (row == 4 && column == 0) name += " key";
            if (row == 0 && column == 1) name += " goal";
            Draw_Label(face, &canvas, {int(x) - 30, int(y) - 9, 60, 18}, name, 14, 0xFFE8E0FF);
        }
    return canvas;
}

// The reward's lit twin and the reward, the foreground (clear but for its frame and the block that hides
// the reward at its start), the panel, the figure, the marker and the link tile.
Canvas Knight_Atlas(const Text_Face& face)
{
    Canvas canvas(656, 609);
    Draw_Prize_Pair(face, &canvas, {0, 200, 200, 200}, {0, 0, 200, 200}, {10, 10, 180, 180}, 75);
    Draw_Region(face, &canvas, {"", {200, 0, 456, 309}, LABEL_NONE}, 0xFF5A5070, 0x30);
    // The reward starts at (606, 472); the foreground stands at (565, 454) with its hot spot (228, 154).
    Region_At(face, &canvas, "foreground", {369, 72, 200, 200}, 0xFF5A5070);
    Region_At(face, &canvas, "panel", {200, 309, 450, 300}, 0xFF3A3450);
    Region_At(face, &canvas, "figure", {80, 400, 60, 100}, 0xFFD84040);
    // The marker lights a cell the figure can jump to: clear, so that the cell's name shows, and a stepped
    // diamond of the three boxes about the cell's point where a click takes the jump.
    const float marker_x = 65, marker_y = 530;
    canvas.Declare_Picture({20, 500, 90, 60});
    for (const float* box : Mg75_Diff_Rects)
        canvas.Fill({int(marker_x - box[0]) + 1, int(marker_y - box[1]) + 1, int(box[0] + box[2]) - 2,
                     int(box[1] + box[3]) - 2},
                    0x8040C0F0);
    Region_At(face, &canvas, "link", {110, 500, 90, 60}, 0xFF8A80B0);
    return canvas;
}

// Close-up 42: the area a click opens.
Canvas Close_Up_42_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF4A3E30, 0xFF2A2218, "");
    // Named on the closed spot, which covers it: the name would show through the prize's words once it is opened.
    Mark(face, &canvas, Background_Rect(310, 180, 630, 500), "", 0xFFE8D8A0);
    return canvas;
}

Canvas Close_Up_42_Atlas(const Text_Face& face)
{
    Canvas canvas(750, 330);
    // The closed spot's cut is drawn with its point (217, 207) at the screen's centre: it shows only where a
    // click opens it, (310, 180) to (630, 500), from (15, 3) of the cut.
    canvas.Declare_Picture({0, 0, 320, 330});
    Region_At(face, &canvas, "closed:\nclick to open", {17, 5, 301, 316}, 0xFF7A5A3A);
    // The opened spot is drawn over the object, from (291, 161), and named at its right. The object is narrower than
    // its prize's words, which the opened spot writes across the box (445, 262) to (525, 342) where a click takes
    // it, their plate down to the box's foot: the spot is clear only above them, where the object shows its piece
    // at the box's top.
    Region_At(face, &canvas, "", {320, 120, 310, 210}, 0xFF3A2A1A, LABEL_NONE);
    Draw_Label(face, &canvas, {320 + 236, 120 + 80, 68, 50}, "opened", 22, WHITE);
    const Box box = {320 + 154, 120 + 101, 80, 80};
    Draw_Prize_Words(face, &canvas, {box.x - 4, box.y + 3, box.w + 8, box.h}, 42);
    const int piece_side = 20, rim = 5, piece_top = 260 - 207; // in the object, drawn from (455, 207)
    canvas.Fill({box.x + 30 - rim, box.y - 2 - rim, piece_side + 2 * rim, piece_side + rim}, 0);
    for (const Box& object : {Box{630, 120, 60, 190}, Box{690, 120, 60, 190}}) {
        canvas.Declare_Picture(object);
        Draw_Reward_Piece(&canvas, {object.x, object.y + piece_top, object.w, piece_side}, object.x == 690);
        // The highlight's rim stops at the piece's foot, above the words.
        const int foot = piece_top + piece_side;
        canvas.Fill({object.x, object.y + foot, object.w, object.h - foot}, 0);
    }
    return canvas;
}

// Close-up 43: the four places the pieces fly to.
Canvas Close_Up_43_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF3A4A4A, 0xFF1E2A2A, "");
    Mark(face, &canvas, Background_Box(482, 374, 540, 360), "", 0xFF8AA0A0);
    for (int i = 0; i < CU43_PIECE_COUNT; i++)
        Mark(face, &canvas, Background_Box(Cu43_Piece_Targets[i][0], Cu43_Piece_Targets[i][1], 60, 40),
             std::to_string(i + 1), 0xFFE8F0F0);
    return canvas;
}

Canvas Close_Up_43_Atlas(const Text_Face& face)
{
    Canvas canvas(650, 360);
    Region_At(face, &canvas, "whole picture", {0, 0, 540, 360}, 0xFF4A7A7A);
    Region_At(face, &canvas, "piece", {540, 0, 60, 40}, 0xFFD0A040);
    Draw_Prize_Pair(face, &canvas, {540, 40, 110, 110}, {540, 150, 110, 110}, {11, 15, 88, 80}, 43);
    return canvas;
}

// Close-up 44: the cover's place and the object's way down.
Canvas Close_Up_44_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF3E4A34, 0xFF222A1C, "");
    Mark(face, &canvas, Background_Box(426, 393, 260, 350), "cover", 0xFFC8D8A0);
    Mark(face, &canvas, Background_Box(606, 491, 50, 136), "", 0xFFC8D8A0);
    return canvas;
}

Canvas Close_Up_44_Atlas(const Text_Face& face)
{
    Canvas canvas(260, 430);
    Region_At(face, &canvas, "cover", {0, 0, 260, 350}, 0xFF6A7A4A);
    // The part B, drawn beside the object at rest, and the front piece, which the object slides out from under, are
    // drawn over it: they show only where they leave the object at rest, from (581, 479) on the screen, clear.
    canvas.Declare_Picture({0, 350, 40, 70});
    Region_At(face, &canvas, "B", {0, 350, 34, 70}, 0xFF9A6A4A);
    canvas.Declare_Picture({90, 350, 50, 70});
    Region_At(face, &canvas, "front", {90, 350, 50, 61}, 0xFF5A5A3A, LABEL_CORNER);
    Draw_Prize_Pair(face, &canvas, {40, 350, 50, 80}, {140, 350, 50, 80}, {0, 0, 50, 80}, 44);
    Region_At(face, &canvas, "A", {190, 350, 70, 40}, 0xFF4A6A9A);
    return canvas;
}

// Close-up 65: the area a click opens.
Canvas Close_Up_65_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF4A3A44, 0xFF2A1E26, "");
    Mark(face, &canvas, Background_Rect(520, 390, 700, 470), "click", 0xFFF0C8E0);
    return canvas;
}

Canvas Close_Up_65_Atlas(const Text_Face& face)
{
    Canvas canvas(610, 400);
    Draw_Prize_Pair(face, &canvas, {10, 0, 200, 160}, {410, 0, 200, 160}, {56, 40, 88, 80}, 65);
    // The closed spot's cut is drawn with its middle at (619, 420): it shows only where a click opens it,
    // (520, 390) to (700, 470), from (1, 65) of the cut.
    canvas.Declare_Picture({0, 160, 200, 190});
    Region_At(face, &canvas, "closed", {3, 227, 176, 76}, 0xFF7A4A6A);
    // The opened spot is drawn over the object, from (488, 232): it is clear where the object waits, in the box
    // (548, 385) to (628, 465) where a click takes it.
    Region_At(face, &canvas, "opened", {410, 160, 200, 240}, 0xFF3A2A34);
    canvas.Fill({410 + 60 - 1, 160 + 153 - 1, 82, 82}, 0);
    return canvas;
}

// Close-up 66: the object's path into its place.
Canvas Close_Up_66_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF34404A, 0xFF1C242A, "");
    Mark(face, &canvas, Background_Box(308, 223, 160, 110), "start", 0xFFA0C8E8);
    Mark(face, &canvas, Background_Box(527, 340, 160, 110), "place", 0xFFA0C8E8);
    return canvas;
}

// The panel that travels with the object and the front picture over both, clear but for their frames.
Canvas Close_Up_66_Atlas(const Text_Face& face)
{
    Canvas canvas(560, 1030);
    Draw_Region(face, &canvas, {"panel", {0, 0, 560, 369}, LABEL_CORNER}, 0xFF4A6A8A, 0x60);
    Draw_Region(face, &canvas, {"front", {0, 370, 510, 550}, LABEL_CORNER}, 0xFF6A5A4A, 0x30);
    Draw_Prize_Pair(face, &canvas, {320, 920, 160, 110}, {0, 920, 160, 110}, {36, 15, 88, 80}, 66);
    return canvas;
}

// Close-up 67: where the cover stands.
Canvas Close_Up_67_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF4A4434, 0xFF2A261C, "");
    Mark(face, &canvas, Background_Box(523, 393, 320, 380), "", 0xFFE8E0A0);
    return canvas;
}

Canvas Close_Up_67_Atlas(const Text_Face& face)
{
    Canvas canvas(560, 500);
    Region_At(face, &canvas, "cover", {0, 0, 320, 380}, 0xFF7A6A3A);
    Draw_Prize_Pair(face, &canvas, {320, 190, 240, 190}, {320, 0, 240, 190}, {76, 55, 88, 80}, 67);
    Region_At(face, &canvas, "uncovered", {20, 380, 300, 120}, 0xFF3A3424);
    return canvas;
}

// Slot pieces: the six slots with their pairs' sums, and the pieces' homes.
Canvas Slot_Pieces_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF4A4034, 0xFF2A241C, "");
    Draw_Board_Title(face, &canvas, "Slot pieces (sample)");
    for (int pair = 0; pair < MG64_PAIR_COUNT; pair++) {
        for (int side = 0; side < 2; side++) {
            const float* centre = Mg64_Slot_Centres[2 * pair + side];
            const Box box = Background_Box(centre[0], centre[1], 56, 74);
            canvas.Fill(box, 0xFF1A1610);
            Mark(face, &canvas, box, "=" + std::to_string(Mg64_Pair_Sums[pair]), Palette(pair));
        }
    }
    for (float x : Mg64_Home_X) Mark(face, &canvas, Background_Box(x, Mg64_Home_Y, 56, 74), "", 0xFF8A7A5A);
    return canvas;
}

// The solved and unsolved pictures, the reward and its lit twin, the six pieces with their values.
Canvas Slot_Pieces_Atlas(const Text_Face& face)
{
    Canvas canvas(520, 550);
    Region_At(face, &canvas, "solved", {0, 0, 80, 550}, 0xFF4A6A3A);
    Region_At(face, &canvas, "unsolved", {80, 0, 170, 530}, 0xFF6A3A3A);
    Draw_Prize_Pair(face, &canvas, {250, 0, 100, 230}, {350, 0, 100, 230}, {0, 65, 100, 100}, 64);
    // A piece takes clicks in the square of 50 x 50 about its middle: it is drawn there alone.
    const int side = 2 * int(MG64_PIECE_HALF_SIZE) - 2;
    for (int i = 0; i < MG64_PIECE_COUNT; i++) {
        const Box cut = {250 + 52 * (i % 4), 230 + 70 * (i / 4), 52, 70};
        canvas.Declare_Picture(cut);
        const Box box = {cut.x + (cut.w - side) / 2, cut.y + (cut.h - side) / 2, side, side};
        Region_At(face, &canvas, "", box, 0xFFC8A870, LABEL_NONE);
        Draw_Label(face, &canvas, box, std::to_string(4 + i), 40, 0xFF2A1E10);
    }
    return canvas;
}

// Flags: each flag's own place with its number, the row they stand in, and the lid's place.
Canvas Flags_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF344A40, 0xFF1C2A24, "");
    Draw_Board_Title(face, &canvas, "Flags to their places (sample)");
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        const hgeVector& place = Mg74_Flag_Params[2 * k + 1];
        Mark(face, &canvas, Background_Rect(place.x - 28, place.y - 55, place.x + 33, place.y + 42),
             std::to_string(k + 1), 0xFFE0F0C0);
    }
    canvas.Fill(Background_Rect(280, 574, 780, 670), 0xFF14201A);
    canvas.Fill(Background_Box(510, 583, 130, 100), 0xFF0E1410);
    return canvas;
}

// The reward's lit twin and the reward, the lid, what it uncovers, and each flag carried and standing.
Canvas Flags_Atlas(const Text_Face& face)
{
    Canvas canvas(580, 860);
    Draw_Prize_Pair(face, &canvas, {50, 100, 130, 100}, {50, 0, 130, 100}, {15, 0, 100, 100}, 74);
    Region_At(face, &canvas, "lid", {10, 300, 170, 110}, 0xFF4A6A5A);
    Region_At(face, &canvas, "uncovered", {0, 410, 180, 160}, 0xFF2A3A30);
    for (int k = 0; k < MG74_FLAG_COUNT; k++) {
        for (int carried = 0; carried < 2; carried++) {
            // A standing flag (70 x 90, drawn about its middle) takes clicks from 28 px left of its point to
            // 33 px right and from 55 px above to 42 px below: it is drawn there alone.
            canvas.Declare_Picture({carried ? 180 : 250, 90 * k, 70, 90});
            const Box box = {(carried ? 180 : 250) + 8, 90 * k, 59, 86};
            Region_At(face, &canvas, "", box, Palette(k), LABEL_NONE);
            Draw_Label(face, &canvas, box, std::to_string(k + 1), 36, WHITE);
        }
    }
    return canvas;
}

// Bolts: each brick's track with its slots, the locking slots marked, and the reward's way out.
Canvas Bolts_Background(const Text_Face& face)
{
    Canvas canvas = Sub_Scene_Backdrop(face, 0xFF44404A, 0xFF24202A, "");
    Draw_Board_Title(face, &canvas, "Sliding bolts (sample)");
    canvas.Fill(Background_Rect(505, 498, 875, 588), 0xFF141218);
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        const Cls_Mg73_Brick_Param& brick = Mg73_Brick_Params[i];
        for (int slot = 0; slot < brick.slot_count; slot++) {
            const hgeVector point = brick.base + float(slot) * brick.step;
            bool locking = false;
            for (const Cls_Mg73_Slot_Ref& lock : Mg73_Locking_Slots) locking |= lock.brick == i && lock.slot == slot;
            const Box box = Background_Box(point.x, point.y, 40, 40);
            canvas.Outline(box, 2, 0xFF8A80A0);
            // A locking slot's red frame reaches out beyond the brick that may stand on it.
            if (locking) canvas.Outline(Background_Box(point.x, point.y, 76, 76), 7, 0xFFE04040);
            Draw_Label(face, &canvas, box, std::to_string(i) + "." + std::to_string(slot), 14, 0xFFC8C0E0);
        }
    }
    return canvas;
}

// The six bricks, the reward, its lit twin and its cover.
Canvas Bolts_Atlas(const Text_Face& face)
{
    Canvas canvas(950, 600);
    for (int i = 0; i < MG73_BRICK_COUNT; i++) {
        const Cls_Mg73_Brick_Param& brick = Mg73_Brick_Params[i];
        canvas.Declare_Picture(
            {int(brick.source_x), int(brick.source_y), int(brick.source_width), int(brick.source_height)});
        // Drawn about its middle, a brick takes clicks within its extents of it: it is drawn there alone.
        const int x = int(brick.source_x + brick.source_width / 2), y = int(brick.source_y + brick.source_height / 2);
        Region_At(face, &canvas, "brick " + std::to_string(i),
                  {x - int(brick.left) + 1, y - int(brick.up) + 1, int(brick.left + brick.right) - 2,
                   int(brick.up + brick.down) - 2},
                  Palette(i));
    }
    Region_At(face, &canvas, "cover", {170, 150, 190, 90}, 0xFF5A5468);
    Draw_Prize_Pair(face, &canvas, {170, 240, 190, 90}, {170, 60, 190, 90}, {45, 0, 100, 90}, 73);
    return canvas;
}

} // namespace

const std::vector<std::string> chapter_7_board_pictures = {
    "textures/7_3_mg_2_fon.jpg",      "textures/7_3_mg_2_img.png",      "textures/7_1_closeup_1_fon.png",
    "textures/7_1_closeup_1_img.png", "textures/7_4_closeup_1_fon.jpg", "textures/7_4_closeup_1_img.png",
    "textures/7_1_closeup_2_fon.jpg", "textures/7_1_closeup_2_img.png",
};

const std::vector<std::string> chapter_8_sub_scene_pictures = {
    "textures/8_mg_help.png",       "textures/8_1_closeup_fon.jpg", "textures/8_1_closeup_img.png",
    "textures/8_2_closeup_fon.jpg", "textures/8_2_closeup_img.png", "textures/8_4_closeup_fon.jpg",
    "textures/8_4_closeup_img.png", "textures/8_3_mg_1_fon.jpg",    "textures/8_3_mg_1_img.png",
    "textures/8_3_mg_2_fon.jpg",    "textures/8_3_mg_2_img.png",    "textures/8_4_mg_1_fon.jpg",
    "textures/8_4_mg_1_img.png",
};

void Write_Chapter_7_Board_Art(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Jpeg("textures/7_3_mg_2_fon.jpg", Knight_Background(face));
    folder.Write_Png("textures/7_3_mg_2_img.png", Knight_Atlas(face));
    folder.Write_Png("textures/7_1_closeup_1_fon.png", Close_Up_42_Background(face));
    folder.Write_Png("textures/7_1_closeup_1_img.png", Close_Up_42_Atlas(face));
    folder.Write_Jpeg("textures/7_4_closeup_1_fon.jpg", Close_Up_43_Background(face));
    folder.Write_Png("textures/7_4_closeup_1_img.png", Close_Up_43_Atlas(face));
    folder.Write_Jpeg("textures/7_1_closeup_2_fon.jpg", Close_Up_44_Background(face));
    folder.Write_Png("textures/7_1_closeup_2_img.png", Close_Up_44_Atlas(face));
}

void Write_Chapter_8_Sub_Scene_Art(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    folder.Write_Png("textures/8_mg_help.png", Help_Pages(face, chapter_8_help_games, CHAPTER_8_HELP_PAGES));
    folder.Write_Jpeg("textures/8_1_closeup_fon.jpg", Close_Up_65_Background(face));
    folder.Write_Png("textures/8_1_closeup_img.png", Close_Up_65_Atlas(face));
    folder.Write_Jpeg("textures/8_2_closeup_fon.jpg", Close_Up_66_Background(face));
    folder.Write_Png("textures/8_2_closeup_img.png", Close_Up_66_Atlas(face));
    folder.Write_Jpeg("textures/8_4_closeup_fon.jpg", Close_Up_67_Background(face));
    folder.Write_Png("textures/8_4_closeup_img.png", Close_Up_67_Atlas(face));
    folder.Write_Jpeg("textures/8_3_mg_1_fon.jpg", Slot_Pieces_Background(face));
    folder.Write_Png("textures/8_3_mg_1_img.png", Slot_Pieces_Atlas(face));
    folder.Write_Jpeg("textures/8_3_mg_2_fon.jpg", Flags_Background(face));
    folder.Write_Png("textures/8_3_mg_2_img.png", Flags_Atlas(face));
    folder.Write_Jpeg("textures/8_4_mg_1_fon.jpg", Bolts_Background(face));
    folder.Write_Png("textures/8_4_mg_1_img.png", Bolts_Atlas(face));
}
