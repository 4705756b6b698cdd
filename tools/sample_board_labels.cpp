/*
 * Places the names of pictures that a board draws in a heap. Top_Pictures paints each picture's
 * parts into a screen-sized map of owner indices in drawing order, then paints the frame over
 * them, so each point holds whatever is seen there. Clear_Label_Boxes uses that map to find, for
 * each picture, room nearest its parts' middle where only that picture shows, trying smaller
 * shares of the room in turn. Draw_Heap sizes each name, gets these boxes and paints the pieces
 * and names into the atlas, moving each screen box to the atlas by the offset between the cut and
 * the on-screen box.
 */
#include "tools/sample_board_labels.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tools/sample_folder.h"

namespace {

const int SCREEN_W = 1024, SCREEN_H = 768;
// These are the map values that are not picture indices: a point under the frame, and a point that
// no picture covers.
const int COVERED_BY_ALL = -2, BARE = -1;
// The shares of the room a name needs that are tried in turn, in tenths.
const int ROOM_TENTHS[] = {10, 8, 6, 5};

// The picture drawn last at each point of the screen, by its index.
std::vector<int> Top_Pictures(const std::vector<Heaped_Picture>& pictures, const std::vector<Box>& over)
{
    // Every point starts BARE, and later paints overwrite earlier ones, so the drawing order
    // decides who owns a point.
    std::vector<int> top(size_t(SCREEN_W) * SCREEN_H, BARE);
    const auto paint = [&](const Box& box, int owner) {
        for (int y = std::max(box.y, 0); y < std::min(box.y + box.h, SCREEN_H); ++y)
            for (int x = std::max(box.x, 0); x < std::min(box.x + box.w, SCREEN_W); ++x)
                top[size_t(y) * SCREEN_W + size_t(x)] = owner;
    };
    for (size_t i = 0; i < pictures.size(); ++i)
        for (const Box& part : pictures[i].parts) paint(part, int(i));
    // The frame is painted last, so no picture owns a point under it.
    for (const Box& box : over) paint(box, COVERED_BY_ALL);
    return top;
}

// The box of that size within the bounds where the picture is on top at every point, nearest the
// bounds' middle; width 0 where there is none.
Box Nearest_Clear_Box(const std::vector<int>& top, int picture, const Box& bounds, int w, int h)
{
    // Counts of the picture's points in the rectangle from the bounds' corner to each point.
    const int bw = bounds.w, bh = bounds.h;
    // Builds a summed-area table with an extra row and column of zeros, so any rectangle's count
    // takes four lookups. Points off the screen never count as the picture's.
    std::vector<int> sums(size_t(bw + 1) * size_t(bh + 1), 0);
    const auto sum = [&](int x, int y) -> int& { return sums[size_t(y) * size_t(bw + 1) + size_t(x)]; };
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const int sx = bounds.x + x, sy = bounds.y + y;
            const bool own = sx >= 0 && sy >= 0 && sx < SCREEN_W && sy < SCREEN_H &&
                             top[size_t(sy) * SCREEN_W + size_t(sx)] == picture;
            sum(x + 1, y + 1) = int(own) + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
        }
    Box best = {0, 0, 0, 0};
    long best_distance = LONG_MAX;
    for (int y = 0; y + h <= bh; ++y)
        for (int x = 0; x + w <= bw; ++x) {
            // A rectangle is clear only when all w*h of its points belong to the picture.
            if (sum(x + w, y + h) - sum(x, y + h) - sum(x + w, y) + sum(x, y) != w * h) continue;
            // dx and dy are twice the offset of the rectangle's centre from the bounds' centre,
            // which keeps them whole. With bounds 100 wide, w 40 and x 30, dx = 60 + 40 - 100 = 0,
            // so the rectangle is centred.
            const long dx = 2 * x + w - bw, dy = 2 * y + h - bh;
            // The strict test keeps the first rectangle found among equally near ones, scanning
            // top row first and then left to right. A size larger than the bounds finds nothing
            // and returns width 0.
            if (dx * dx + dy * dy < best_distance) {
                best_distance = dx * dx + dy * dy;
                best = {bounds.x + x, bounds.y + y, w, h};
            }
        }
    return best;
}

} // namespace

const std::vector<Box>& Frame_Parts_Over_Boards()
{
    static const std::vector<Box> parts = {{312, 112, 400, 38}, {832, 84, 80, 40}, {403, 663, 218, 45}};
    return parts;
}

void Clear_Under_Title(Canvas* canvas, const Box& cut, float screen_x, float screen_y)
{
    const Box& title = Frame_Parts_Over_Boards().front();
    for (int y = 0; y < cut.h; ++y)
        for (int x = 0; x < cut.w; ++x) {
            // Each pixel of the cut is tested at its centre on the screen, and a pixel under the
            // title is set fully clear.
            const float sx = screen_x + float(x) + 0.5f, sy = screen_y + float(y) + 0.5f;
            if (sx >= float(title.x) && sx < float(title.x + title.w) && sy >= float(title.y) &&
                sy < float(title.y + title.h))
                canvas->Fill({cut.x + x, cut.y + y, 1, 1}, 0);
        }
}

std::vector<Box> Clear_Label_Boxes(const std::vector<Heaped_Picture>& pictures, const std::vector<Box>& over)
{
    const std::vector<int> top = Top_Pictures(pictures, over);
    std::vector<Box> labels;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Heaped_Picture& picture = pictures[i];
        // A picture with no parts leaves these bounds at their extremes, which is why such a
        // picture gets an empty box without any search.
        int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
        for (const Box& part : picture.parts) {
            x1 = std::min(x1, part.x), y1 = std::min(y1, part.y);
            x2 = std::max(x2, part.x + part.w), y2 = std::max(y2, part.y + part.h);
        }
        const Box bounds = {x1, y1, x2 - x1, y2 - y1};
        const auto nearest_room = [&](const std::vector<int>& shown, int owner) {
            for (int tenths : ROOM_TENTHS) {
                // The room is scaled with integer division: a 45 x 14 name at 8 tenths asks for 36
                // x 11.
                const Box box = Nearest_Clear_Box(shown, owner, bounds, picture.label_w * tenths / 10,
                                                  picture.label_h * tenths / 10);
                if (box.w > 0) return box;
            }
            return Box{0, 0, 0, 0};
        };
        Box label = picture.parts.empty() ? Box{0, 0, 0, 0} : nearest_room(top, int(i));
        // Covered at the start: the name shows once the pictures over it have gone.
        if (label.w == 0 && !picture.parts.empty()) label = nearest_room(Top_Pictures({picture}, {}), 0);
        // Exactly one box is added per picture, in the same order, so labels[i] belongs to
        // pictures[i].
        labels.push_back(label);
    }
    return labels;
}

namespace {

// The parts of a piece cut to its picture: where a part reaches beyond it, the cut beside it is another picture's.
std::vector<Box> Parts_In_Picture(const Heap_Piece& piece)
{
    // A piece given no parts shows all of its on-screen box.
    if (piece.parts.empty()) return {piece.on_screen};
    std::vector<Box> parts;
    const Box& shown = piece.on_screen;
    for (const Box& part : piece.parts) {
        const int x1 = std::max(part.x, shown.x), y1 = std::max(part.y, shown.y);
        const int x2 = std::min(part.x + part.w, shown.x + shown.w), y2 = std::min(part.y + part.h, shown.y + shown.h);
        // A part wholly outside the on-screen box is dropped.
        if (x2 > x1 && y2 > y1) parts.push_back({x1, y1, x2 - x1, y2 - y1});
    }
    return parts;
}

} // namespace

void Draw_Heap(const Text_Face& face, Canvas* atlas, const std::vector<Heap_Piece>& heap, float name_height)
{
    const int margin = 4;
    std::vector<Heaped_Picture> pictures;
    for (const Heap_Piece& piece : heap) {
        // Each byte of the name becomes one letter.
        const float width = face.Text_Width(std::u16string(piece.name.begin(), piece.name.end()), name_height);
        // The room a name needs is its width and height rounded up, plus 4 px: a 40.3 px wide name
        // at 12 px needs 45 x 16.
        pictures.push_back(
            {Parts_In_Picture(piece), int(std::ceil(width)) + margin, int(std::ceil(name_height)) + margin});
    }
    const std::vector<Box> labels = Clear_Label_Boxes(pictures, Frame_Parts_Over_Boards());
    for (size_t i = 0; i < heap.size(); ++i) {
        const Heap_Piece& piece = heap[i];
        // dx and dy move a box from the screen to the atlas, since the cut holds the same pixels
        // as the on-screen box, only offset.
        const int dx = piece.cut.x - piece.on_screen.x, dy = piece.cut.y - piece.on_screen.y;
        for (const Box& part : pictures[i].parts)
            Draw_Region(face, atlas, {"", {part.x + dx, part.y + dy, part.w, part.h}, LABEL_NONE}, piece.colour, 0xFF);
        const Box& label = labels[i];
        // A piece that has no room for its name (width 0) is drawn without a name.
        if (label.w > 0)
            Draw_Label(face, atlas, {label.x + dx, label.y + dy, label.w, label.h}, piece.name, name_height,
                       0xFFFFFFFF);
    }
}
