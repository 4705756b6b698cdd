/*
 * Runs the sliding-tile boards in two forms: tile records with screen centres for play, and a bare
 * array of places for the solvability test and the searches. In play, Slide_Tile_Under finds the
 * clicked tile and Slide_Tile_Direction tells whether it can move. The caller then stores that
 * direction in the slide and calls Start_Slide, then Slide_Step once per update until it returns
 * true, then Finish_Slide, which exchanges the places. Both searches encode a board as a 64-bit
 * key, record for each reached key the key it came from and the tile clicked, and rebuild the
 * click list with Route_To.
 */
#include "sub_scenes/slide_board.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <queue>
#include <unordered_map>

// Indexed by E_Slide_Direction from SLIDE_LEFT to SLIDE_DOWN; SLIDE_NONE has no row.
const float Slide_Emitter_Offsets[4][2] = {
    {-SLIDE_EMITTER_LEAD, 0},
    {0, -SLIDE_EMITTER_LEAD},
    {SLIDE_EMITTER_LEAD, 0},
    {0, SLIDE_EMITTER_LEAD},
};

namespace {

// A 3x3 board has 9! = 362880 orders, half of them solvable, which is small enough for an
// exhaustive breadth-first search.
const int SEARCH_MAX_TILES = 9;

// A count of 16 makes record 15 the gap.
int Empty_Tile(int count)
{
    return count - 1;
}

uint64_t Board_Key(const Cls_Slide_Board& board)
{
    uint64_t key = 0;
    // Four bits per place cover places 0 to 15, and 16 places fill the 64 bits exactly; places {1,
    // 0, 2} give 0x102.
    for (int i = 0; i < board.Count; i++) key = key << 4 | uint64_t(board.Place[i]);
    return key;
}

// The steps each tile but the gap still has to go, row and column apart.
int Distance_Home(const Cls_Slide_Board& board)
{
    int distance = 0;
    for (int i = 0; i < Empty_Tile(board.Count); i++) {
        const int place = board.Place[i];
        // On width 3, tile 0 on place 5 is two columns and one row away, adding 3.
        distance += std::abs(place % board.Width - i % board.Width) + std::abs(place / board.Width - i / board.Width);
    }
    return distance;
}

// The list of tiles clicked from the start to the board of the key.
template <typename Steps> std::vector<int> Route_To(const Steps& reached, uint64_t key, uint64_t start_key)
{
    std::vector<int> tiles;
    // Walks the previous links back to the start, whose own entry is never read; a board that is
    // already sorted gives an empty list.
    for (uint64_t at = key; at != start_key; at = reached.at(at).previous) tiles.push_back(reached.at(at).tile);
    return std::vector<int>(tiles.rbegin(), tiles.rend());
}

} // namespace

E_Slide_Direction Slide_Direction(int place, int gap, int width)
{
    const int column = place % width;
    // The column checks stop wrapping: on width 4, place 4 and gap 3 are consecutive numbers but
    // lie in different rows.
    if (gap == place - 1 && column != 0) return SLIDE_LEFT;
    if (gap == place - width) return SLIDE_UP;
    if (gap == place + 1 && column != width - 1) return SLIDE_RIGHT;
    if (gap == place + width) return SLIDE_DOWN;
    return SLIDE_NONE;
}

const hgeRect& Slide_Hit_Rect(const Cls_Slide_Tile tiles[], int tile)
{
    // Tile 2 on place 7 uses the rectangle of record 7.
    return tiles[tiles[tile].Place].Own_Rect;
}

int Slide_Tile_Under(const Cls_Slide_Tile tiles[], int count, float x, float y)
{
    // The gap record is never tested, so the empty place can't be clicked.
    for (int i = 0; i < Empty_Tile(count); i++) {
        if (Slide_Hit_Rect(tiles, i).TestPoint(x, y)) return i;
    }
    return -1;
}

E_Slide_Direction Slide_Tile_Direction(const Cls_Slide_Tile tiles[], int count, int width, int tile)
{
    return Slide_Direction(tiles[tile].Place, tiles[Empty_Tile(count)].Place, width);
}

// The direction must already be stored in the slide; the start is the tile's centre and the target
// is the gap's, both rounded.
void Start_Slide(const Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide, int tile)
{
    const Cls_Slide_Tile& moving = tiles[tile];
    const Cls_Slide_Tile& gap = tiles[Empty_Tile(count)];
    slide.Sliding = true;
    slide.Sliding_Tile = tile;
    slide.Start_X = int(std::lrintf(moving.X));
    slide.Start_Y = int(std::lrintf(moving.Y));
    slide.Target_X = int(std::lrintf(gap.X));
    slide.Target_Y = int(std::lrintf(gap.Y));
}

bool Slide_Step(Cls_Slide_Tile tiles[], const Cls_Tile_Slide& slide, float delta_time)
{
    Cls_Slide_Tile& tile = tiles[slide.Sliding_Tile];
    // At 270 px/s and 1/60 s a step is 4.5 px; the coordinate is not clamped, so overshooting
    // still counts as arrival, and Finish_Slide then sets it to the target.
    const float step = slide.Slide_Speed * delta_time;
    const float target_x = float(slide.Target_X), target_y = float(slide.Target_Y);
    switch (slide.Slide_Direction) {
    case SLIDE_LEFT: tile.X -= step; return tile.X < target_x + SLIDE_ARRIVAL_DISTANCE;
    case SLIDE_UP: tile.Y -= step; return tile.Y < target_y + SLIDE_ARRIVAL_DISTANCE;
    case SLIDE_RIGHT: tile.X += step; return tile.X + SLIDE_ARRIVAL_DISTANCE > target_x;
    // Down, and any other stored value, moves the tile down.
    default: tile.Y += step; return tile.Y + SLIDE_ARRIVAL_DISTANCE > target_y;
    }
}

void Finish_Slide(Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide)
{
    Cls_Slide_Tile& tile = tiles[slide.Sliding_Tile];
    Cls_Slide_Tile& gap = tiles[Empty_Tile(count)];
    // The gap record takes the tile's start centre, so the next slide aims at the right centre.
    std::swap(tile.Place, gap.Place);
    tile.X = float(slide.Target_X);
    tile.Y = float(slide.Target_Y);
    gap.X = float(slide.Start_X);
    gap.Y = float(slide.Start_Y);
    slide.Sliding = false;
    slide.Sliding_Tile = -1;
}

void Slide_Tiles_Home(Cls_Slide_Tile tiles[], int count, Cls_Tile_Slide& slide)
{
    for (int i = 0; i < count; i++) {
        Cls_Slide_Tile& tile = tiles[i];
        tile.Place = i;
        tile.X = float(tile.Home_X);
        tile.Y = float(tile.Home_Y);
    }
    slide.Sliding = false;
    slide.Sliding_Tile = -1;
}

bool Slide_Tiles_Solved(const Cls_Slide_Tile tiles[], int count)
{
    for (int i = 0; i < count; i++) {
        if (tiles[i].Place != i) return false;
    }
    return true;
}

Cls_Slide_Board Slide_Board_Of(const Cls_Slide_Tile tiles[], int count, int width)
{
    Cls_Slide_Board board;
    board.Width = width;
    board.Count = count;
    for (int i = 0; i < count; i++) board.Place[i] = tiles[i].Place;
    return board;
}

bool Slide_Board_Move(Cls_Slide_Board& board, int tile)
{
    const int gap = Empty_Tile(board.Count);
    // The gap record itself and indices out of range are refused.
    if (tile < 0 || tile >= gap) return false;
    if (Slide_Direction(board.Place[tile], board.Place[gap], board.Width) == SLIDE_NONE) return false;
    std::swap(board.Place[tile], board.Place[gap]);
    return true;
}

bool Slide_Board_Solved(const Cls_Slide_Board& board)
{
    for (int i = 0; i < board.Count; i++) {
        if (board.Place[i] != i) return false;
    }
    return true;
}

bool Slide_Board_Solvable(const Cls_Slide_Board& board)
{
    // Each slide is one exchange with the gap and moves the gap one step, so the order's parity and
    // the gap's distance from the last place change together.
    int parity = 0;
    // Place must be a permutation of 0 to Count - 1 for each cycle walk to close.
    bool seen[SLIDE_MAX_TILES] = {};
    for (int i = 0; i < board.Count; i++) {
        if (seen[i]) continue;
        int length = 0;
        for (int j = i; !seen[j]; j = board.Place[j]) {
            seen[j] = true;
            length++;
        }
        // A cycle of length L takes L - 1 exchanges. On a 3x3 board with tiles 0 and 1 exchanged
        // and the gap home, one cycle of 2 gives parity 1 at distance 0, so it is unsolvable.
        parity += length - 1;
    }
    const int gap_place = board.Place[Empty_Tile(board.Count)];
    const int last = board.Count - 1;
    const int distance =
        std::abs(gap_place % board.Width - last % board.Width) + std::abs(gap_place / board.Width - last / board.Width);
    return (parity + distance) % 2 == 0;
}

std::optional<std::vector<int>> Slide_Board_Shortest_Solution(const Cls_Slide_Board& board)
{
    // Larger boards are refused outright rather than searched.
    if (board.Count > SEARCH_MAX_TILES || !Slide_Board_Solvable(board)) return std::nullopt;
    struct Step
    {
        uint64_t previous;
        int tile;
    };
    std::unordered_map<uint64_t, Step> reached;
    std::deque<Cls_Slide_Board> queue{board};
    const uint64_t start_key = Board_Key(board);
    // The start points to itself; Route_To stops before reading that entry.
    reached[start_key] = {start_key, -1};
    while (!queue.empty()) {
        const Cls_Slide_Board current = queue.front();
        queue.pop_front();
        const uint64_t key = Board_Key(current);
        // Each slide costs one, so the first sorted board taken from the queue is reached with the
        // fewest clicks.
        if (Slide_Board_Solved(current)) return Route_To(reached, key, start_key);
        for (int tile = 0; tile < Empty_Tile(current.Count); tile++) {
            Cls_Slide_Board next = current;
            if (!Slide_Board_Move(next, tile)) continue;
            // A board is recorded when it is first queued, so it is queued at most once.
            if (reached.emplace(Board_Key(next), Step{key, tile}).second) queue.push_back(next);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> Slide_Board_Solution(const Cls_Slide_Board& board)
{
    if (!Slide_Board_Solvable(board)) return std::nullopt;
    // A weighted best-first search: the distance still to go counts several times the slides made.
    const int DISTANCE_WEIGHT = 5;
    struct Step
    {
        uint64_t previous;
        int tile;
        int slides;
    };
    struct Open_Board
    {
        int priority;
        Cls_Slide_Board board;
        // The comparison is reversed so that the priority queue, a max-heap, takes the lowest
        // priority first.
        bool operator<(const Open_Board& other) const { return priority > other.priority; }
    };
    std::unordered_map<uint64_t, Step> reached;
    std::priority_queue<Open_Board> open;
    const uint64_t start_key = Board_Key(board);
    reached[start_key] = {start_key, -1, 0};
    open.push({DISTANCE_WEIGHT * Distance_Home(board), board});
    while (!open.empty()) {
        const Cls_Slide_Board current = open.top().board;
        open.pop();
        const uint64_t key = Board_Key(current);
        if (Slide_Board_Solved(current)) return Route_To(reached, key, start_key);
        // A board's slide count comes from the first path that reaches it and is never lowered, so
        // the list can be longer than the shortest one.
        const int slides = reached[key].slides + 1;
        for (int tile = 0; tile < Empty_Tile(current.Count); tile++) {
            Cls_Slide_Board next = current;
            if (!Slide_Board_Move(next, tile)) continue;
            if (!reached.emplace(Board_Key(next), Step{key, tile, slides}).second) continue;
            // For example, a board three tile-steps from home after two slides gets priority 2 + 5
            // * 3 = 17.
            open.push({slides + DISTANCE_WEIGHT * Distance_Home(next), next});
        }
    }
    return std::nullopt;
}
