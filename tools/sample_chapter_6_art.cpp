// Chapter 6's sample art of its shard pairs, opening targets, coin pile and close-ups 35, 37 and 38:
// each atlas has a labelled shape at every rectangle the sub-scene cuts, each background marks where the
// sub-scene's slots, targets and places are, drawn from the sub-scenes' own tables.
#include <string>
#include <vector>

#include "sub_scenes/close_ups_35_37_38.h"
#include "sub_scenes/coin_pile.h"
#include "sub_scenes/opening_targets.h"
#include "sub_scenes/shard_pairs.h"
#include "tools/sample_board_labels.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"
#include "tools/sample_prizes.h"

namespace {

const uint32_t WHITE = 0xFFFFFFFF, INK = 0xFF202020;
const int FON_WIDTH = 800, FON_HEIGHT = 600;
// A background or full-screen picture of a sub-scene is drawn with its centre at the screen's centre.
const int FON_LEFT = 112, FON_TOP = 84;

// A screen box as a box of a picture drawn at the screen's centre.
Box On_Fon(float screen_x, float screen_y, int w, int h)
{
    return {int(screen_x) - w / 2 - FON_LEFT, int(screen_y) - h / 2 - FON_TOP, w, h};
}

// A numbered square outline on a background: where something goes.
void Mark_Place(const Text_Face& face, Canvas* canvas, const Box& box, const std::string& name, uint32_t colour)
{
    canvas->Fill(box, (colour & 0x00FFFFFF) | 0x50000000);
    canvas->Outline(box, 2, colour);
    Draw_Label(face, canvas, box, name, 16, WHITE);
}

// Where the shard pairs' entry lies: its pair's first or second shard, or the object.
const Cls_Mg33_Entry_Param& Shard_Place(int entry)
{
    if (entry == MG33_OBJECT_ENTRY) return Mg33_Object_Param;
    const Cls_Mg33_Pair_Param& pair = Mg33_Pair_Params[entry / 2];
    return entry % 2 ? pair.Second : pair.First;
}

// Shard pairs: a cloth under the pile, the board named small in its corner; in the atlas the two shards
// of a pair in one colour, each shown only where it takes clicks and named by its pair and a or b where
// the shards drawn over it leave room, and the object with its highlight.
void Write_Shard_Pairs(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_1_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4A4436, "Shard pairs");
    fon.Fill(On_Fon(520, 395, 330, 520), 0xFF2E2A20);
    fon.Outline(On_Fon(520, 395, 330, 520), 3, 0xFF8A7A50);
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(520, 530);
    std::vector<Heap_Piece> heap;
    for (int entry = 0; entry <= MG33_OBJECT_ENTRY; ++entry) {
        const Cls_Mg33_Entry_Param& place = Shard_Place(entry);
        int x, y, w, h;
        Mg33_Entry_Cell(entry, x, y, w, h);
        // A shard is drawn as several regions that make one shape: the game cuts its whole cell.
        atlas.Declare_Picture({x, y, w, h});
        // The object, drawn over the pile, is the reward's picture too: it shows whole.
        std::vector<Box> parts;
        for (int r = 0; r < place.Hit_Rect_Count && entry != MG33_OBJECT_ENTRY; ++r) {
            const hgeRect& hit = place.Hit_Rects[r];
            parts.push_back({int(hit.x1), int(hit.y1), int(hit.x2 - hit.x1), int(hit.y2 - hit.y1)});
        }
        const std::string name =
            entry == MG33_OBJECT_ENTRY ? "object" : std::to_string(entry / 2) + (entry % 2 ? "b" : "a");
        heap.push_back(
            {{x, y, w, h}, {int(place.X) - w / 2, int(place.Y) - h / 2, w, h}, parts, name, Palette(entry / 2)});
    }
    Draw_Heap(face, &atlas, heap, 22);
    // The object, and its lit twin: the prize within the cross of two boxes about its middle where a click takes it
    // as it lies under the pile.
    for (const Box& object : {Box{360, 380, 80, 150}, Box{440, 380, 80, 150}}) {
        atlas.Fill(object, 0);
        atlas.Declare_Picture(object);
        Draw_Prize(face, &atlas, {object.x, object.y + 45, 74, 62}, 33, object.x == 440);
    }
    folder.Write_Png("textures/6_1_mg_1_img.png", atlas);
}

// The screen box each fitted part shows in, about its target point. The game draws the fitted parts in their order,
// whatever order they were fitted in, and their cuts overlap much: each shows only its own share of the mechanism.
const Box fitted_shares[MG34_PART_COUNT] = {
    {479, 345, 69, 70},  {400, 417, 160, 44}, {399, 200, 56, 117}, {505, 203, 56, 114},
    {455, 215, 50, 102}, {395, 317, 84, 100}, {405, 461, 140, 62},
};

// Opening targets: the mechanism with each part's target square, numbered; in the atlas each part loose
// and fitted, the result and the reward with its highlight.
void Write_Opening_Targets(Sample_Folder& folder)
{
    const int PICK_HALF_SIZE = 40;
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_4_mg_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4E5A3E, "Opening targets");
    fon.Fill(On_Fon(480, 370, 200, 280), 0xFF3A3A30);
    fon.Outline(On_Fon(480, 370, 200, 280), 3, 0xFF9A9A70);
    for (int i = 0; i < MG34_PART_COUNT; ++i) {
        const Cls_Mg34_Part_Param& part = Mg34_Part_Params[i];
        // Small enough that neighbouring targets, which lie closer than their drop squares, keep apart.
        Mark_Place(face, &fon, On_Fon(part.Target_X, part.Target_Y, 16, 12), std::to_string(i), Palette(i));
    }
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(560, 670);
    for (int i = 0; i < MG34_PART_COUNT; ++i) {
        const Cls_Mg34_Part_Param& part = Mg34_Part_Params[i];
        const std::string name = "part " + std::to_string(i);
        // A loose part shows only the square a click takes it by, so that the parts lying about do not
        // hide one another.
        const Box loose = {part.Loose_X + int(part.Loose_Hot_X) - PICK_HALF_SIZE,
                           part.Loose_Y + int(part.Loose_Hot_Y) - PICK_HALF_SIZE, 2 * PICK_HALF_SIZE,
                           2 * PICK_HALF_SIZE};
        Draw_Region(face, &atlas, {name, loose, LABEL_CENTRE}, Palette(i), 0xE0);
        const Box fitted = {part.Fitted_X, part.Fitted_Y, part.Fitted_W, part.Fitted_H};
        const float left = part.Target_X - part.Fitted_Hot_X, top = part.Target_Y - part.Fitted_Hot_Y;
        const Box& share = fitted_shares[i];
        const Box shown = {fitted.x + share.x - int(left), fitted.y + share.y - int(top), share.w, share.h};
        atlas.Declare_Picture(fitted);
        // A little of the dark mechanism shows through, for the white name to stand out on every colour.
        Draw_Region(face, &atlas, {name + "\nfitted", shown, LABEL_CENTRE}, Palette(i), 0xD0);
        // Fitted on its target, a part is drawn over the frame.
        Clear_Under_Title(&atlas, fitted, left, top);
    }
    // The reward lies over the result's left half once it is solved: the result is named in its right half. The
    // reward is narrower than its prize's words, which the result writes under it, across the box (171, 242) to
    // (251, 322) where a click takes the prize, their plate down to the box's foot: the reward shows its piece at
    // the box's top, above them.
    const Box result = {330, 460, 230, 210};
    Draw_Region(face, &atlas, {"", result, LABEL_NONE}, 0xFF6A6A4A, 0xC0);
    Draw_Label(face, &atlas, {330 + 120, 460 + 80, 106, 50}, "result", 30, WHITE);
    const int box_left = 171 - 132, box_top = 242 - 167; // in the result, drawn from (132, 167)
    Draw_Prize_Words(face, &atlas, {result.x + box_left - 4, result.y + box_top + 2, 88, 80}, 34);
    const int piece_top = 242 - 227; // in the reward, drawn from (176, 227)
    for (const Box& reward : {Box{194, 520, 70, 110}, Box{264, 520, 70, 110}}) {
        atlas.Declare_Picture(reward);
        atlas.Fill(reward, 0);
        const int piece_side = 20;
        Draw_Reward_Piece(&atlas, {reward.x, reward.y + piece_top, reward.w, piece_side}, reward.x == 264);
        // The highlight's rim stops at the piece's foot, above the words.
        const int foot = piece_top + piece_side;
        atlas.Fill({reward.x, reward.y + foot, reward.w, reward.h - foot}, 0);
    }
    folder.Write_Png("textures/6_4_mg_1_img.png", atlas);
}

// A coin: a golden disc with its number.
void Draw_Coin(const Text_Face& face, Canvas* canvas, float x, float y, float w, float h, int number)
{
    const float radius = (w < h ? w : h) / 2 - 1;
    Fill_Disc(canvas, x, y, radius, 0xFFB08A30);
    Fill_Disc(canvas, x, y, radius - 4, 0xFFE8C050);
    face.Draw_Centred(canvas, {int(x - radius), int(y - radius), int(2 * radius), int(2 * radius)},
                      std::to_string(number), radius, INK);
}

// The coin pile: the heap of coins drawn on the background with the twenty slots, numbered; in the
// atlas the coins of the four sizes, the heap's highlight, the result and the reward.
void Write_Coin_Pile(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_1_mg_2_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF3A4A52, "Coin pile");
    const Box pile = On_Fon(MG36_PILE_X, MG36_PILE_Y, 170, 180);
    const float pile_x = MG36_PILE_X - FON_LEFT, pile_y = MG36_PILE_Y - FON_TOP;
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k <= row; ++k)
            Fill_Disc(&fon, pile_x + 44 * (float(k) - float(row) / 2), pile_y - 40 + 40 * float(row), 24, 0xFFB08A30);
    Draw_Label(face, &fon, {pile.x, pile.y, pile.w, 40}, "pile", 20, WHITE);
    for (int i = 0; i < MG36_COIN_COUNT; ++i) {
        const Cls_Mg36_Coin_Param& coin = Mg36_Coin_Params[i];
        Mark_Place(face, &fon, On_Fon(coin.Slot_X, coin.Slot_Y, 40, 40), std::to_string(i), Palette(i / 5));
    }
    folder.Write_Jpeg(fon_file, fon);

    Canvas atlas(430, 350);
    for (int i = 0; i < MG36_COIN_COUNT; ++i) {
        const Cls_Mg36_Coin_Param& coin = Mg36_Coin_Params[i];
        atlas.Declare_Picture({coin.X, coin.Y, coin.W, coin.H});
        Draw_Coin(face, &atlas, float(coin.X) + coin.Hot_X, float(coin.Y) + coin.Hot_Y, float(coin.W), float(coin.H),
                  i);
    }
    Draw_Region(face, &atlas, {"pile, lit", {260, 0, 170, 180}, LABEL_CENTRE}, 0xFFF0E0A0, 0x60);
    for (const Box& reward : {Box{260, 180, 120, 70}, Box{260, 250, 120, 70}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 16, reward.y, 88, reward.h}, 36, reward.y == 250);
    }
    // The prize waits over the result's middle: the result is named at its left end.
    Draw_Region(face, &atlas, {"", {0, 260, 260, 90}, LABEL_NONE}, 0xFF6A5A3A, 0xE0);
    Draw_Label(face, &atlas, {6, 260, 76, 90}, "result", 26, WHITE);
    folder.Write_Png("textures/6_1_mg_2_img.png", atlas);
}

// Close-up 35: the cover over the object, the object and its highlight.
void Write_Close_Up_35(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_5_closeup_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF5A3E3A, "");
    Mark_Place(face, &fon, On_Fon(506, 455, 200, 110), "object", 0xFFE0C080);
    folder.Write_Jpeg(fon_file, fon);
    Canvas atlas(510, 260);
    Draw_Region(face, &atlas, {"cover", {0, 0, 310, 260}, LABEL_CENTRE}, 0xFF6A6A70, 0xFF);
    for (const Box& reward : {Box{310, 0, 200, 110}, Box{310, 110, 200, 110}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 56, reward.y + 15, 88, 80}, 35, reward.y == 0);
    }
    folder.Write_Png("textures/6_5_closeup_1_img.png", atlas);
}

// Close-up 37: the spot to rub, the three layers over it, the object and its highlight, and the
// rubbing picture.
void Write_Close_Up_37(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_2_closeup_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF3A4A52, "");
    Mark_Place(face, &fon, {310 - FON_LEFT, 150 - FON_TOP, 230, 300}, "rub here", 0xFFE0C080);
    folder.Write_Jpeg(fon_file, fon);
    Canvas atlas(730, 820);
    // The layers are drawn over the frame, their point (250, 270) at (512, 384).
    const Region layers[] = {{"layer 2 (top)", {0, 0, 330, 400}, LABEL_CENTRE},
                             {"layer 1", {0, 400, 330, 400}, LABEL_CENTRE},
                             {"layer 0", {330, 0, 330, 400}, LABEL_CENTRE}};
    const uint32_t layer_colours[] = {0xFF6A5A4A, 0xFF5A6A4A, 0xFF4A5A6A};
    for (size_t k = 0; k < 3; ++k) {
        Draw_Region(face, &atlas, layers[k], layer_colours[k], 0xFF);
        Clear_Under_Title(&atlas, layers[k].box, 512 - 250, 384 - 270);
    }
    for (const Box& reward : {Box{330, 400, 200, 250}, Box{530, 400, 200, 250}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 56, reward.y + 85, 88, 80}, 37, reward.x == 530);
    }
    Draw_Region(face, &atlas, {"cloth", {330, 650, 150, 170}, LABEL_CENTRE}, 0xFFD0D0C0, 0xC0);
    folder.Write_Png("textures/6_2_closeup_1_img.png", atlas);
}

// Close-up 38: the eight places on the background; in the atlas the finished picture with the pieces in
// their places, the object, its highlight and the eight numbered pieces.
void Write_Close_Up_38(Sample_Folder& folder)
{
    const Text_Face& face = folder.Face();
    const char* fon_file = "textures/6_4_closeup_1_fon.jpg";
    Canvas fon = Board_Background(face, 0xFF4E5A3E, "");
    Canvas atlas(940, 600);
    atlas.Declare_Picture({0, 0, FON_WIDTH, FON_HEIGHT});
    atlas.Vertical_Gradient({0, 0, FON_WIDTH, FON_HEIGHT}, 0xFF6E7A5E, 0xFF3E4A2E);
    Draw_Label(face, &atlas, {0, 92, FON_WIDTH, 30}, "finished", 26, WHITE);
    for (int i = 0; i < CU38_PIECE_COUNT; ++i) {
        const Cls_Cu38_Piece_Param& piece = Cu38_Piece_Params[i];
        const Box place = On_Fon(piece.Target_X, piece.Target_Y, 60, 60);
        Mark_Place(face, &fon, place, std::to_string(i), Palette(i));
        Draw_Region(face, &atlas, {std::to_string(i), place, LABEL_CENTRE}, Palette(i), 0xFF);
        Draw_Region(face, &atlas, {std::to_string(i), {piece.Cell_X, piece.Cell_Y, 60, 60}, LABEL_CENTRE}, Palette(i),
                    0xFF);
    }
    folder.Write_Jpeg(fon_file, fon);
    for (const Box& reward : {Box{800, 0, 140, 140}, Box{800, 140, 140, 140}}) {
        atlas.Declare_Picture(reward);
        Draw_Prize(face, &atlas, {reward.x + 26, reward.y + 30, 88, 80}, 38, reward.y == 140);
    }
    folder.Write_Png("textures/6_4_closeup_1_img.png", atlas);
}

} // namespace

void Write_Sample_Chapter_6_Art(Sample_Folder& folder)
{
    Write_Shard_Pairs(folder);
    Write_Opening_Targets(folder);
    Write_Coin_Pile(folder);
    Write_Close_Up_35(folder);
    Write_Close_Up_37(folder);
    Write_Close_Up_38(folder);
}
