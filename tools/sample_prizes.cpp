#include "tools/sample_prizes.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"

#include "sub_scenes/sub_scene_params.h"
#include "tools/sample_folder.h"
#include "tools/sample_mini_game_help.h"

namespace {

const uint32_t PLATE = 0xD0201810, WORDS = 0xFFFFFFFF;
const float LARGEST_WORDS = 22;
// The least size at which the words' letters stand 10 px high, and the room a line of that size takes.
const float READABLE_WORDS = 16.5f;
const int LINE_ROOM = 21;

struct Prize_Row
{
    int sub_scene;
    Prize_Piece prize;
};

// The pieces the reward steps of chapters 1 to 3, 7 and 8 hand out; chapters 4 to 6 keep theirs in the sub-scenes'
// own table.
const Prize_Row prize_rows[] = {
    {1, {1, 0}},  {2, {1, 1}},  {3, {1, 2}},  {4, {1, 3}},  {5, {2, 0}},  {50, {2, 1}}, {51, {2, 3}}, {52, {2, 2}},
    {6, {1, 0}},  {7, {1, 2}},  {8, {2, 2}},  {9, {1, 3}},  {10, {2, 3}}, {11, {2, 0}}, {12, {2, 1}}, {54, {1, 1}},
    {14, {1, 1}}, {15, {1, 2}}, {16, {1, 0}}, {17, {2, 3}}, {18, {2, 2}}, {19, {2, 0}}, {20, {2, 1}}, {56, {1, 3}},
    {57, {2, 4}}, {39, {1, 1}}, {40, {1, 2}}, {41, {2, 3}}, {42, {1, 0}}, {43, {1, 3}}, {44, {2, 0}}, {72, {2, 1}},
    {75, {2, 2}}, {64, {1, 2}}, {65, {2, 0}}, {66, {2, 1}}, {67, {2, 3}}, {73, {1, 3}}, {74, {2, 2}},
};

} // namespace

Prize_Piece Sub_Scene_Prize(int sub_scene)
{
    if (const Sub_Scene_Params* params = Find_Sub_Scene_Params(sub_scene)) return {params->collection, params->piece};
    for (const Prize_Row& row : prize_rows)
        if (row.sub_scene == sub_scene) return row.prize;
    return {0, 0};
}

std::string Prize_Words(int sub_scene)
{
    return "Piece " + std::to_string(Sub_Scene_Prize(sub_scene).piece + 1) + "\nClick to take";
}

namespace {

// Where a box is too small for the plate's margins and line room: the words at the least size whose letters still
// stand 10 px high, a line every so many rows, a pixel clear of the box's sides.
const float TIGHT_WORDS = 16;
const int TIGHT_PITCH = 17, TIGHT_MARGIN = 0;

// The prize's words in lines, each broken between words where it would be wider than the room at the size.
std::vector<std::string> Prize_Lines(const Text_Face& face, int sub_scene, float room, float size)
{
    const auto fits = [&](const std::string& line) { return face.Text_Width(Utf8_To_Utf16(line), size) <= room; };
    std::vector<std::string> lines;
    const std::string words = Prize_Words(sub_scene);
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = words.find('\n', start);
        for (const std::string& line : Wrapped_Words(words.substr(start, end - start), fits)) lines.push_back(line);
    }
    return lines;
}

// How the words lie in the box: on a plate across its lower part, 2 px in from its sides and bottom, drawn as large
// as the plate lets them; or, where the box is too small for that at a readable size, tight on a plate as wide as the
// box, at the least readable size.
struct Words_Layout
{
    Box plate;
    std::vector<std::string> lines;
    bool tight;
};

Words_Layout Lay_Out_Words(const Text_Face& face, const Box& box, int sub_scene)
{
    const float room = float(box.w - 4) - 2 * std::max(2.0f, float(std::min(box.w - 4, LINE_ROOM)) / 12);
    std::vector<std::string> lines = Prize_Lines(face, sub_scene, room, READABLE_WORDS);
    const bool fits_plate = int(lines.size()) * LINE_ROOM <= box.h - 4 &&
                            std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                                return face.Text_Width(Utf8_To_Utf16(line), READABLE_WORDS) <= room;
                            });
    if (fits_plate) {
        const int height = std::max(int(lines.size()) * LINE_ROOM, box.h * 3 / 5 - 2);
        return {{box.x + 2, box.y + box.h - 2 - height, box.w - 4, height}, lines, false};
    }
    lines = Prize_Lines(face, sub_scene, float(box.w - 2 * TIGHT_MARGIN), TIGHT_WORDS);
    const int height = std::min(int(lines.size()) * TIGHT_PITCH + 2, box.h);
    return {{box.x, box.y + box.h - height, box.w, height}, lines, true};
}

} // namespace

void Draw_Prize_Words(const Text_Face& face, Canvas* canvas, const Box& box, int sub_scene)
{
    const Words_Layout layout = Lay_Out_Words(face, box, sub_scene);
    canvas->Fill(layout.plate, PLATE);
    if (!layout.tight) {
        Draw_Label(face, canvas, layout.plate, Joined_Lines(layout.lines), LARGEST_WORDS, WORDS);
        return;
    }
    for (size_t k = 0; k < layout.lines.size(); ++k) {
        const std::u16string letters = Utf8_To_Utf16(layout.lines[k]);
        const float x = float(layout.plate.x) + (float(layout.plate.w) - face.Text_Width(letters, TIGHT_WORDS)) / 2;
        face.Draw(canvas, x, float(layout.plate.y + 1 + int(k) * TIGHT_PITCH), letters, TIGHT_WORDS, WORDS,
                  layout.plate);
    }
}

void Draw_Prize(const Text_Face& face, Canvas* canvas, const Box& box, int sub_scene, bool lit)
{
    // A card in a gold rim, as wide as the words' plate: the piece's picture above its words where the box leaves room
    // for one, the words alone where it does not, so that nothing of the picture seems hidden under them.
    const int least_picture = 24, rim = 2;
    const Box plate = Lay_Out_Words(face, box, sub_scene).plate;
    const Box card = {plate.x, box.y + rim, plate.w, plate.y + plate.h - box.y - rim};
    canvas->Fill(card, PLATE);
    const Box above = {card.x + rim, card.y + rim, card.w - 2 * rim, plate.y - card.y - rim};
    if (above.h >= least_picture) Draw_Reward_Piece(canvas, above, lit);
    canvas->Outline(card, rim, lit ? 0xFFF8E8A0 : 0xFFC09840);
    Draw_Prize_Words(face, canvas, box, sub_scene);
}
