/*
 * Holds the rules of the token-jumping board and its solver. The hole and jump tables fix the
 * layout, and Mg21_Preset copies them into the block. The click handlers start flights through
 * Start_Flight. During a flight the caller passes the jumped token with Mg21_Pass_Jumped_Token and
 * ends it with Mg21_Land_Jump, which records forward moves on the history stack and moves the
 * token's hole record. Holes keep Occupied and Token while tokens keep Hole and On_Board, and the
 * move steps update both; the skip changes only the tokens. Mg21_Find_Solution searches
 * depth-first over a copy of the board.
 */
#include <cstdint>
#include <unordered_set>

#include "panels/motion.h"
#include "sub_scenes/token_jumps.h"

// The hole rows hold four, three, two and one holes. Tokens 0 to 7 start in holes 0 to 7, hole 8
// starts free, and token 8 starts in hole 9, so each token is placed exactly once.
const Cls_Mg21_Hole_Param Mg21_Hole_Params[MG21_HOLE_COUNT] = {
    {389, 310, 0}, {467, 310, 1}, {545, 310, 2}, {623, 310, 3},  {428, 378, 4},
    {506, 378, 5}, {584, 378, 6}, {467, 447, 7}, {545, 447, -1}, {506, 515, 8},
};

// A token in hole 5 has no jump.
const Cls_Mg21_Jump Mg21_Jumps[MG21_JUMP_COUNT] = {
    {0, 2, 1}, {0, 7, 4}, {1, 3, 2}, {1, 8, 5}, {2, 0, 1}, {2, 7, 5}, {3, 1, 2}, {3, 8, 6}, {4, 6, 5},
    {4, 9, 7}, {6, 4, 5}, {6, 9, 8}, {7, 0, 4}, {7, 2, 5}, {8, 1, 5}, {8, 3, 6}, {9, 4, 7}, {9, 6, 8},
};

namespace {

const int FINISH_TOKEN_A = 1, FINISH_HOLE_A = 3;
const int FINISH_TOKEN_B = 4, FINISH_HOLE_B = 4;
const float REWARD_X = 509, REWARD_Y = 405;
const float UNDO_X = 630, UNDO_Y = 520, UNDO_RADIUS = 30;
const float SCALE_RATE = 10.0f;

void Free_Hole(Cls_Mg21_Hole& hole)
{
    hole.Occupied = false;
    hole.Token = -1;
}

void Occupy_Hole(Cls_Mg21_Hole& hole, int token)
{
    hole.Occupied = true;
    hole.Token = token;
}

// The selected token starts its flight to the hole's position.
void Start_Flight(Cls_Token_Jumps& block, int hole)
{
    Cls_Mg21_Token& token = block.Mg21_Tokens[block.Mg21_Selected_Token];
    block.Mg21_Moving = true;
    token.Moving = true;
    token.Target_X = block.Mg21_Holes[hole].X;
    token.Target_Y = block.Mg21_Holes[hole].Y;
    // This fills Ratio_X and Ratio_Y from the resting point to the target for the per-frame move.
    // X and Y keep the resting point until the landing, while Draw_X and Draw_Y move.
    Axis_Ratios(token.X, token.Target_X, token.Y, token.Target_Y, token.Ratio_X, token.Ratio_Y);
}

bool Board_Finished(const Cls_Mg21_Board& board)
{
    for (int hole = 0; hole < MG21_HOLE_COUNT; hole++) {
        // Every hole other than the two finish holes must be free.
        const int expected = hole == FINISH_HOLE_A ? FINISH_TOKEN_A : hole == FINISH_HOLE_B ? FINISH_TOKEN_B : -1;
        if (board.Hole_Token[hole] != expected) return false;
    }
    return true;
}

uint64_t Board_Key(const Cls_Mg21_Board& board)
{
    uint64_t key = 0;
    // Each hole takes four bits holding token plus one, which is 0 to 9, so ten holes fit in 40
    // bits. The starting board gives nibbles 1,2,3,4,5,6,7,8,0,9, which makes the key
    // 0x1234567809.
    for (int token : board.Hole_Token) key = key << 4 | uint64_t(token + 1);
    return key;
}

bool Search(Cls_Mg21_Board& board, std::vector<Cls_Mg21_Jump>& path, std::unordered_set<uint64_t>& dead)
{
    // The finish test comes before the seen test, so a finished board succeeds even when it was
    // reached before.
    if (Board_Finished(board)) return true;
    // A success returns straight up the whole search, so a board already in the set was explored
    // and failed. That makes it safe to prune.
    if (!dead.insert(Board_Key(board)).second) return false;
    for (const Cls_Mg21_Jump& jump : Mg21_Jumps) {
        int* holes = board.Hole_Token;
        // A jump needs its start hole and its jumped hole occupied and its target hole free.
        if (holes[jump.From] < 0 || holes[jump.Over] < 0 || holes[jump.To] >= 0) continue;
        const int token = holes[jump.From], jumped = holes[jump.Over];
        holes[jump.To] = token;
        holes[jump.From] = holes[jump.Over] = -1;
        path.push_back(jump);
        // On success the board and path are left as they are. Otherwise the jump is undone, so
        // each failed branch hands the board back unchanged.
        if (Search(board, path, dead)) return true;
        path.pop_back();
        holes[jump.From] = token;
        holes[jump.Over] = jumped;
        holes[jump.To] = -1;
    }
    return false;
}

} // namespace

void Mg21_Token_Cell(int token, float& x, float& y)
{
    const int first_row_count = 5;
    if (token < first_row_count) {
        // Tokens 0 to 4 take row 290 from x 450. The rest take row 364, where token 5 gives 80 +
        // 370 = 450 and token 8 gives 672.
        x = 450.0f + 74.0f * token;
        y = 290.0f;
    } else {
        x = 80.0f + 74.0f * token;
        y = 364.0f;
    }
}

void Mg21_Preset(Cls_Token_Jumps& block)
{
    block.Mg21_Reward_X = REWARD_X;
    block.Mg21_Reward_Y = REWARD_Y;
    block.Mg21_Solve_Timer = 0;
    block.Mg21_Finished = block.Mg21_Skip = false;
    block.Mg21_Selected = block.Mg21_Moving = block.Mg21_Undoing = false;
    block.Mg21_Selected_Token = 0;
    block.Mg21_Token_Count = MG21_TOKEN_COUNT;
    block.Mg21_Hole_Count = MG21_HOLE_COUNT;
    for (int i = 0; i < MG21_HOLE_COUNT; i++) {
        const Cls_Mg21_Hole_Param& param = Mg21_Hole_Params[i];
        Cls_Mg21_Hole& hole = block.Mg21_Holes[i];
        hole.X = param.X;
        hole.Y = param.Y;
        // Holes and tokens use the same hit radius, so a click on a resting token also hits its
        // hole.
        hole.Hit_Rect.SetRadius(hole.X, hole.Y, MG21_HIT_RADIUS);
        if (param.Start_Token < 0) {
            Free_Hole(hole);
            continue;
        }
        Occupy_Hole(hole, param.Start_Token);
        Cls_Mg21_Token& token = block.Mg21_Tokens[param.Start_Token];
        token.Hole = i;
        token.Jumped = token.Target_Hole = -1;
        token.X = token.Draw_X = token.Target_X = hole.X;
        token.Y = token.Draw_Y = token.Target_Y = hole.Y;
        token.Ratio_X = token.Ratio_Y = 0;
        token.Scale = 1;
        token.Moving = false;
        token.On_Board = true;
        token.Hit_Rect.SetRadius(token.X, token.Y, MG21_HIT_RADIUS);
    }
    // Old history entries stay in the arrays, but a top of -1 hides them.
    block.Mg21_History_Top = -1;
    block.Mg21_Undo_Rect.SetRadius(UNDO_X, UNDO_Y, UNDO_RADIUS);
}

int Mg21_Jumped_Hole(int from, int to)
{
    // The first entry matching both ends wins. Direction matters, so (2, 0) and (0, 2) are
    // separate entries.
    for (const Cls_Mg21_Jump& jump : Mg21_Jumps)
        if (jump.From == from && jump.To == to) return jump.Over;
    return -1;
}

bool Mg21_Jump_Legal(const Cls_Token_Jumps& block, int from, int to)
{
    const int over = Mg21_Jumped_Hole(from, to);
    // The start hole's occupancy is not tested, because callers pass the selected token's own
    // hole.
    return over >= 0 && !block.Mg21_Holes[to].Occupied && block.Mg21_Holes[over].Occupied;
}

bool Mg21_Finish_Test(const Cls_Token_Jumps& block)
{
    if (block.Mg21_Moving || block.Mg21_Undoing) return false;
    for (int i = 0; i < MG21_TOKEN_COUNT; i++) {
        const Cls_Mg21_Token& token = block.Mg21_Tokens[i];
        if (i == FINISH_TOKEN_A || i == FINISH_TOKEN_B) {
            const int hole = i == FINISH_TOKEN_A ? FINISH_HOLE_A : FINISH_HOLE_B;
            if (!token.On_Board || token.Hole != hole) return false;
        } else if (token.On_Board) {
            return false;
        }
    }
    return true;
}

bool Mg21_Undo_Offered(const Cls_Token_Jumps& block)
{
    return !block.Mg21_Moving && !block.Mg21_Skip && !block.Mg21_Finished && !block.Mg21_Undoing &&
           block.Mg21_History_Top >= 0;
}

int Mg21_Click_Undo(Cls_Token_Jumps& block, float x, float y)
{
    if (!Mg21_Undo_Offered(block) || !block.Mg21_Undo_Rect.TestPoint(x, y)) return -1;
    const int move = block.Mg21_History_Top;
    // The move is replayed backwards. The token starts from the hole it reached and targets the
    // hole it left. The jumped token gets back its old hole record, so Mg21_Pass_Jumped_Token can
    // occupy that hole again during the flight.
    block.Mg21_Selected_Token = block.Mg21_History_Token[move];
    Cls_Mg21_Token& token = block.Mg21_Tokens[block.Mg21_Selected_Token];
    token.Jumped = block.Mg21_History_Jumped[move];
    token.Hole = block.Mg21_History_To[move];
    token.Target_Hole = block.Mg21_History_From[move];
    block.Mg21_Tokens[token.Jumped].Hole = block.Mg21_History_Jumped_Hole[move];
    // With Undoing set, the landing records nothing, and the history top drops here instead. Each
    // recorded jump takes one token off, so at most eight of the twenty entries are ever in use.
    block.Mg21_Undoing = true;
    block.Mg21_Selected = true;
    Start_Flight(block, token.Target_Hole);
    block.Mg21_History_Top--;
    return token.Jumped;
}

bool Mg21_Select_Token_At(Cls_Token_Jumps& block, float x, float y)
{
    if (block.Mg21_Selected) return false;
    bool selected = false;
    for (int i = 0; i < MG21_TOKEN_COUNT; i++) {
        Cls_Mg21_Token& token = block.Mg21_Tokens[i];
        // The hit box is moved to the resting place before testing, so it follows any landing or
        // skip.
        token.Hit_Rect.SetRadius(token.X, token.Y, MG21_HIT_RADIUS);
        // The loop does not stop at a hit, so if several boxes contain the point, the highest
        // index is selected.
        if (token.On_Board && token.Hit_Rect.TestPoint(x, y)) {
            block.Mg21_Selected = true;
            block.Mg21_Selected_Token = i;
            selected = true;
        }
    }
    return selected;
}

int Mg21_Click_Hole(Cls_Token_Jumps& block, float x, float y)
{
    if (!block.Mg21_Selected || block.Mg21_Moving || block.Mg21_Finished || block.Mg21_Skip) return -1;
    int free_hole = -1;
    for (int i = 0; i < MG21_HOLE_COUNT; i++) {
        const Cls_Mg21_Hole& hole = block.Mg21_Holes[i];
        if (!hole.Hit_Rect.TestPoint(x, y)) continue;
        // An occupied hole switches the selection rather than becoming a target. A free hole is
        // stored as Target_Hole even when the jump turns out illegal.
        if (hole.Occupied) {
            block.Mg21_Selected_Token = hole.Token;
        } else {
            block.Mg21_Tokens[block.Mg21_Selected_Token].Target_Hole = i;
            free_hole = i;
        }
    }
    Cls_Mg21_Token& token = block.Mg21_Tokens[block.Mg21_Selected_Token];
    if (free_hole < 0 || !Mg21_Jump_Legal(block, token.Hole, free_hole)) return -1;
    // The jumped token is whichever token the hole between the two holds.
    token.Jumped = block.Mg21_Holes[Mg21_Jumped_Hole(token.Hole, free_hole)].Token;
    Start_Flight(block, free_hole);
    return token.Jumped;
}

bool Mg21_Pass_Jumped_Token(Cls_Token_Jumps& block)
{
    const int jumped_index = block.Mg21_Tokens[block.Mg21_Selected_Token].Jumped;
    Cls_Mg21_Token& jumped = block.Mg21_Tokens[jumped_index];
    Cls_Mg21_Hole& hole = block.Mg21_Holes[jumped.Hole];
    // On a forward jump the token is taken off only once. A second call, such as the one at
    // landing, finds it already off and returns false.
    if (!block.Mg21_Undoing) {
        if (jumped.On_Board) {
            jumped.On_Board = false;
            Free_Hole(hole);
        }
        return false;
    }
    // On an undo the token is put back only once, and only that first time returns true.
    if (jumped.On_Board) return false;
    jumped.On_Board = true;
    Occupy_Hole(hole, jumped_index);
    return true;
}

bool Mg21_Land_Jump(Cls_Token_Jumps& block)
{
    // Passing here again covers a flight that never came within the tolerance of the jumped token.
    const bool returned = Mg21_Pass_Jumped_Token(block);
    const int index = block.Mg21_Selected_Token;
    Cls_Mg21_Token& token = block.Mg21_Tokens[index];
    token.Scale = 1;
    if (!block.Mg21_Undoing) {
        // The top starts at -1, so the first move goes into entry 0.
        const int move = ++block.Mg21_History_Top;
        block.Mg21_History_Token[move] = index;
        block.Mg21_History_Jumped[move] = token.Jumped;
        // token.Hole still holds the start hole here, because it becomes the target further down.
        // The record must therefore come first.
        block.Mg21_History_From[move] = token.Hole;
        block.Mg21_History_To[move] = token.Target_Hole;
        block.Mg21_History_Jumped_Hole[move] = block.Mg21_Tokens[token.Jumped].Hole;
    }
    block.Mg21_Undoing = false;
    token.X = token.Draw_X = token.Target_X;
    token.Y = token.Draw_Y = token.Target_Y;
    block.Mg21_Moving = token.Moving = block.Mg21_Selected = false;
    // The old hole is freed before the target is occupied, with the token's hole record changed
    // last.
    Free_Hole(block.Mg21_Holes[token.Hole]);
    Occupy_Hole(block.Mg21_Holes[token.Target_Hole], index);
    token.Hole = token.Target_Hole;
    token.Hit_Rect.SetRadius(token.X, token.Y, MG21_HIT_RADIUS);
    return returned;
}

float Mg21_Scale_Rate(const Cls_Token_Jumps& block)
{
    const Cls_Mg21_Token& token = block.Mg21_Tokens[block.Mg21_Selected_Token];
    const bool jumped_on_board = block.Mg21_Tokens[token.Jumped].On_Board;
    bool grows;
    // On a forward jump the token grows while the jumped token is still on the board and shrinks
    // once it has been taken off. On an undo it grows at scale 1 or above while the jumped token
    // is off, shrinks at scale 1 or above once it is back, and while below scale 1 grows only with
    // the jumped token back on. The landing resets the scale to 1 in every case.
    if (!block.Mg21_Undoing)
        grows = jumped_on_board;
    else
        grows = token.Scale >= 1 ? !jumped_on_board : jumped_on_board;
    return grows ? SCALE_RATE : -SCALE_RATE;
}

void Mg21_Skip_To_Finish(Cls_Token_Jumps& block)
{
    block.Mg21_Skip = true;
    for (int i = 0; i < MG21_TOKEN_COUNT; i++) {
        Cls_Mg21_Token& token = block.Mg21_Tokens[i];
        // A token caught mid-jump stops, so it is not drawn in flight over the finished board.
        token.Moving = false;
        token.On_Board = i == FINISH_TOKEN_A || i == FINISH_TOKEN_B;
        if (!token.On_Board) continue;
        // Only the drawn point moves to the finish hole. X and Y keep the old resting place.
        token.Hole = i == FINISH_TOKEN_A ? FINISH_HOLE_A : FINISH_HOLE_B;
        token.Draw_X = block.Mg21_Holes[token.Hole].X;
        token.Draw_Y = block.Mg21_Holes[token.Hole].Y;
    }
    block.Mg21_Undoing = block.Mg21_Moving = false;
}

Cls_Mg21_Board Mg21_Board_Of(const Cls_Token_Jumps& block)
{
    Cls_Mg21_Board board;
    for (int i = 0; i < MG21_HOLE_COUNT; i++) {
        const Cls_Mg21_Hole& hole = block.Mg21_Holes[i];
        // A free hole reads -1 whatever its Token field holds.
        board.Hole_Token[i] = hole.Occupied ? hole.Token : -1;
    }
    return board;
}

bool Mg21_Find_Solution(const Cls_Mg21_Board& board, std::vector<Cls_Mg21_Jump>& jumps)
{
    // The search works on a copy with a fresh seen set, so the block is untouched. When the search
    // fails, every pushed jump has been popped, so the list comes back empty.
    Cls_Mg21_Board work = board;
    std::unordered_set<uint64_t> dead;
    jumps.clear();
    return Search(work, jumps, dead);
}
