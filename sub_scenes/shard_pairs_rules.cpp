/*
 * Lays out the shard pile and runs its rules. The table gives, for each pair, the atlas cell of
 * its first shard, then each shard's centre, its count of hit rectangles and those rectangles; the
 * second shard's cell lies one cell width to the right of the first. Entries 2k and 2k+1 are the
 * two shards of pair k and are each other's partner, while MG33_OBJECT_ENTRY is the object, which
 * has no partner and is left out of the completion test and the skip. Mg33_Preset copies the
 * tables into the block's shards and must run before the rest. A click first selects a shard, the
 * next hit either joins it with its partner or makes both blink, and the tint and blink countdown
 * read that state each frame.
 */
#include "sub_scenes/shard_pairs.h"

// clang-format off
const Cls_Mg33_Pair_Param Mg33_Pair_Params[MG33_PAIR_COUNT] = {
    {0, 0, 70, 100, {508, 172, 2, {{492, 138, 517, 215}, {518, 178, 530, 213}}},
     {600, 531, 3, {{579, 494, 606, 513}, {579, 514, 587, 546}, {588, 514, 633, 577}}}},
    {140, 0, 70, 90, {473, 183, 1, {{446, 146, 491, 204}}},
     {569, 316, 3, {{540, 301, 558, 327}, {559, 279, 575, 336}, {576, 300, 588, 340}}}},
    {280, 0, 80, 50, {437, 240, 1, {{404, 226, 467, 256}}},
     {487, 485, 3, {{457, 467, 498, 475}, {457, 476, 481, 493}, {482, 476, 518, 502}}}},
    {440, 10, 40, 40, {541, 164, 1, {{525, 151, 554, 177}}},
     {570, 448, 1, {{556, 435, 582, 462}}}},
    {0, 100, 70, 70, {383, 341, 2, {{350, 308, 401, 369}, {402, 323, 416, 347}}},
     {421, 532, 4, {{393, 512, 410, 562}, {411, 503, 436, 562}, {437, 503, 445, 538}, {446, 518, 453, 538}}}},
    {140, 90, 70, 60, {433, 203, 2, {{403, 184, 443, 204}, {418, 205, 465, 225}}},
     {554, 551, 3, {{522, 528, 542, 545}, {536, 535, 556, 560}, {557, 548, 587, 573}}}},
    {280, 50, 60, 60, {540, 478, 2, {{520, 462, 541, 502}, {542, 453, 555, 478}}},
     {585, 163, 1, {{565, 139, 603, 186}}}},
    {400, 50, 60, 70, {380, 409, 3, {{356, 372, 379, 420}, {380, 397, 401, 415}, {371, 416, 387, 434}}},
     {639, 386, 3, {{615, 354, 634, 397}, {635, 372, 664, 391}, {630, 392, 646, 416}}}},
    {0, 170, 70, 60, {532, 629, 2, {{509, 602, 537, 657}, {538, 614, 562, 654}}},
     {612, 326, 2, {{589, 297, 609, 336}, {597, 314, 634, 352}}}},
    {140, 150, 70, 60, {422, 272, 1, {{396, 257, 433, 290}}},
     {543, 281, 2, {{520, 261, 556, 297}, {557, 267, 572, 278}}}},
    {280, 110, 60, 70, {425, 470, 2, {{414, 440, 434, 502}, {403, 449, 445, 471}}},
     {481, 334, 2, {{471, 302, 491, 364}, {460, 311, 502, 333}}}},
    {400, 120, 60, 80, {574, 369, 2, {{556, 337, 565, 362}, {566, 341, 595, 402}}},
     {606, 233, 1, {{596, 200, 631, 266}}}},
    {0, 230, 30, 80, {586, 232, 1, {{577, 208, 595, 265}}},
     {646, 500, 1, {{638, 469, 654, 533}}}},
    {60, 230, 40, 60, {386, 450, 2, {{374, 435, 387, 470}, {388, 422, 401, 470}}},
     {482, 531, 2, {{472, 518, 479, 554}, {480, 505, 496, 554}}}},
    {140, 210, 70, 60, {461, 433, 2, {{436, 411, 469, 445}, {447, 421, 486, 451}}},
     {495, 256, 2, {{471, 236, 503, 266}, {484, 247, 519, 281}}}},
    {280, 180, 60, 70, {444, 296, 2, {{421, 291, 469, 311}, {434, 262, 469, 290}}},
     {603, 435, 3, {{583, 429, 593, 448}, {594, 410, 616, 466}, {614, 400, 628, 443}}}},
    {400, 200, 60, 40, {445, 347, 1, {{427, 334, 470, 357}}},
     {548, 251, 3, {{524, 247, 556, 258}, {540, 237, 566, 246}, {557, 247, 574, 265}}}},
    {0, 310, 60, 70, {444, 555, 3, {{422, 563, 436, 581}, {437, 539, 470, 584}, {455, 528, 465, 538}}},
     {508, 568, 3, {{486, 576, 499, 593}, {500, 554, 513, 596}, {514, 546, 534, 595}}}},
    {140, 270, 70, 80, {552, 518, 3, {{524, 504, 542, 527}, {543, 480, 564, 534}, {557, 493, 578, 547}}},
     {408, 387, 3, {{380, 372, 401, 396}, {402, 348, 426, 405}, {422, 372, 434, 413}}}},
    {280, 250, 60, 70, {555, 214, 1, {{541, 190, 576, 236}}},
     {447, 385, 2, {{429, 359, 435, 370}, {436, 359, 469, 410}}}},
    {400, 240, 60, 40, {444, 331, 3, {{418, 324, 426, 341}, {427, 313, 442, 333}, {443, 320, 458, 333}}},
     {644, 452, 3, {{618, 444, 632, 464}, {629, 434, 643, 454}, {644, 444, 670, 458}}}},
    {420, 280, 50, 50, {387, 491, 1, {{375, 474, 404, 506}}},
     {483, 571, 2, {{472, 556, 482, 585}, {483, 556, 499, 573}}}},
    {0, 380, 50, 50, {554, 574, 2, {{535, 562, 556, 592}, {557, 574, 572, 588}}},
     {488, 282, 2, {{471, 267, 483, 298}, {484, 282, 502, 298}}}},
    {120, 350, 30, 70, {480, 395, 1, {{470, 366, 486, 419}}},
     {606, 382, 1, {{597, 354, 613, 407}}}},
    {180, 350, 50, 70, {497, 444, 3, {{478, 454, 503, 466}, {488, 425, 500, 453}, {504, 454, 517, 471}}},
     {652, 327, 2, {{635, 299, 656, 355}, {657, 338, 670, 355}}}},
    {280, 320, 70, 60, {397, 303, 3, {{371, 280, 395, 290}, {373, 291, 407, 306}, {402, 294, 420, 322}}},
     {602, 293, 2, {{576, 268, 609, 295}, {610, 276, 632, 313}}}},
    {420, 330, 50, 40, {577, 419, 2, {{559, 410, 578, 433}, {566, 404, 592, 427}}},
     {490, 638, 1, {{478, 620, 506, 655}}}},
    {0, 430, 50, 50, {461, 516, 2, {{446, 494, 479, 517}, {455, 518, 470, 526}}},
     {469, 607, 1, {{446, 586, 485, 615}}}},
    {100, 420, 90, 50, {502, 229, 2, {{468, 216, 503, 235}, {504, 217, 539, 246}}},
     {598, 485, 2, {{565, 467, 637, 492}, {607, 493, 637, 505}}}},
    {100, 470, 60, 50, {515, 308, 3, {{495, 299, 502, 308}, {503, 282, 519, 319}, {520, 299, 536, 318}}},
     {414, 427, 2, {{403, 407, 420, 438}, {402, 416, 435, 436}}}},
    {220, 470, 50, 60, {455, 475, 3, {{438, 479, 445, 495}, {446, 466, 455, 492}, {449, 453, 472, 465}}},
     {584, 602, 2, {{564, 595, 588, 624}, {577, 580, 603, 594}}}},
};
// clang-format on

const Cls_Mg33_Entry_Param Mg33_Object_Param = {526, 392, 2, {{488, 364, 558, 422}, {502, 334, 549, 452}}};

namespace {

// The reward's centre equals the object entry's centre in Mg33_Object_Param, so the object shard
// covers the reward exactly until the pile is solved.
const float REWARD_X = 526, REWARD_Y = 392;
// The same atlas cell as the reward sprites built at init, so the object among the shards shows
// the reward's own picture.
const int OBJECT_CELL_X = 360, OBJECT_CELL_Y = 380, OBJECT_CELL_W = 80, OBJECT_CELL_H = 150;

// Entry 3, for instance, is the second shard of pair 1, centred at (569, 316) with three hit
// rectangles.
const Cls_Mg33_Entry_Param& Entry_Param(int entry)
{
    if (entry == MG33_OBJECT_ENTRY) return Mg33_Object_Param;
    const Cls_Mg33_Pair_Param& pair = Mg33_Pair_Params[entry / 2];
    return entry % 2 == 0 ? pair.First : pair.Second;
}

// Only the flag is set; bursts and sound are left to the caller.
void Join(Cls_Shard_Pairs& block, int entry)
{
    block.Mg33_Shards[entry].Joined = true;
}

} // namespace

// Worked example: entry 3 is pair 1 with cell (140, 0, 70, 90); 3 % 2 = 1 shifts x by one width,
// giving (210, 0, 70, 90), while entry 2 keeps (140, 0).
void Mg33_Entry_Cell(int entry, int& x, int& y, int& w, int& h)
{
    if (entry == MG33_OBJECT_ENTRY) {
        x = OBJECT_CELL_X;
        y = OBJECT_CELL_Y;
        w = OBJECT_CELL_W;
        h = OBJECT_CELL_H;
        return;
    }
    const Cls_Mg33_Pair_Param& pair = Mg33_Pair_Params[entry / 2];
    x = pair.Cell_X + (entry % 2) * pair.Cell_W;
    y = pair.Cell_Y;
    w = pair.Cell_W;
    h = pair.Cell_H;
}

// Rebuilds the whole play state from the tables, so calling it again restarts the pile, with
// selection and blink timers cleared.
void Mg33_Preset(Cls_Shard_Pairs& block)
{
    block.Mg33_Reward_X = REWARD_X;
    block.Mg33_Reward_Y = REWARD_Y;
    block.Mg33_Finished = block.Mg33_Skip = false;
    block.Mg33_Selected = false;
    block.Mg33_Selected_Index = 0;
    block.Mg33_Shard_Count = MG33_SHARD_COUNT;
    for (int i = 0; i < MG33_SHARD_COUNT; i++) {
        const Cls_Mg33_Entry_Param& param = Entry_Param(i);
        Cls_Mg33_Shard& shard = block.Mg33_Shards[i];
        shard.Pos_X = param.X;
        shard.Pos_Y = param.Y;
        shard.Hit_Rect_Count = param.Hit_Rect_Count;
        // Only the first Hit_Rect_Count rectangles are copied, and Mg33_Entry_Under never reads
        // past that count.
        for (int r = 0; r < param.Hit_Rect_Count; r++) {
            const hgeRect& rect = param.Hit_Rects[r];
            shard.Hit_Rects[r].Set(rect.x1, rect.y1, rect.x2, rect.y2);
        }
        if (i == MG33_OBJECT_ENTRY)
            shard.Partner = -1;
        else
            shard.Partner = i % 2 == 0 ? i + 1 : i - 1;
        shard.Joined = false;
        shard.Blink_Timer = 0;
    }
}

// A shard with no rectangles is never under the pointer; rectangles may overlap, and the first hit
// is enough.
bool Mg33_Entry_Under(const Cls_Mg33_Shard& shard, float x, float y)
{
    for (int r = 0; r < shard.Hit_Rect_Count; r++)
        if (shard.Hit_Rects[r].TestPoint(x, y)) return true;
    return false;
}

// Returns the index of the shard just joined, or -1 when nothing joined, which includes every
// click after the finish or a skip.
int Mg33_Click(Cls_Shard_Pairs& block, float x, float y)
{
    if (block.Mg33_Finished || block.Mg33_Skip) return -1;
    // Whether the hits select or pair is decided once for the whole scan.
    const bool pairing = block.Mg33_Selected;
    const int selected = block.Mg33_Selected_Index;
    int joined = -1;
    // Every unjoined shard under the point is handled, not only the first; in select mode the
    // highest index among them ends up selected.
    for (int i = 0; i < MG33_SHARD_COUNT; i++) {
        Cls_Mg33_Shard& shard = block.Mg33_Shards[i];
        // Joined shards can't be hit; a click that hits nothing leaves any selection as it is.
        if (shard.Joined || !Mg33_Entry_Under(shard, x, y)) continue;
        if (!pairing) {
            block.Mg33_Selected = true;
            block.Mg33_Selected_Index = i;
            continue;
        }
        // Any hit in pair mode ends the selection, whether or not it matches.
        block.Mg33_Selected = false;
        // With shard 4 selected, a hit on 5 joins both and returns 5; a hit on 7 makes 7 and 4
        // blink, and a hit on 4 itself makes only 4 blink.
        if (shard.Partner == selected) {
            Join(block, i);
            Join(block, selected);
            joined = i;
        } else {
            shard.Blink_Timer = MG33_BLINK_TIME;
            block.Mg33_Shards[selected].Blink_Timer = MG33_BLINK_TIME;
        }
    }
    return joined;
}

void Mg33_Step_Blinks(Cls_Shard_Pairs& block, float delta_time)
{
    // Timers may end slightly below zero; only a positive value counts as blinking.
    for (Cls_Mg33_Shard& shard : block.Mg33_Shards)
        if (shard.Blink_Timer > 0) shard.Blink_Timer -= delta_time;
}

bool Mg33_All_Joined(const Cls_Shard_Pairs& block)
{
    // Only the pair entries below the object entry need joining; the object never does.
    for (int i = 0; i < MG33_OBJECT_ENTRY; i++)
        if (!block.Mg33_Shards[i].Joined) return false;
    return true;
}

// Returns just the shards it joined, so the caller bursts those and not pairs joined earlier; the
// object entry stays as it is.
std::vector<int> Mg33_Skip_Join_All(Cls_Shard_Pairs& block)
{
    block.Mg33_Selected = false;
    std::vector<int> joined;
    for (int i = 0; i < MG33_OBJECT_ENTRY; i++) {
        if (block.Mg33_Shards[i].Joined) continue;
        Join(block, i);
        joined.push_back(i);
    }
    return joined;
}

// The blink outranks the selection, which outranks the hover; the result is added to the frame
// alpha when drawing, and 0 leaves the plain alpha.
uint32_t Mg33_Tint(const Cls_Shard_Pairs& block, int entry, float x, float y)
{
    const Cls_Mg33_Shard& shard = block.Mg33_Shards[entry];
    if (shard.Blink_Timer > 0) return MG33_BLINK_TINT;
    if (block.Mg33_Selected && block.Mg33_Selected_Index == entry) return MG33_SELECTED_TINT;
    if (Mg33_Entry_Under(shard, x, y)) return MG33_HOVER_TINT;
    return 0;
}
