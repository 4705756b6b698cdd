/*
 * Holds the layout tables and the rules of the rings-and-pieces game. Rings rest while their angle
 * equals their rest angle. A click nudges the angle off the rest angle, and Mg15_Turn_Ring then
 * turns the ring until the step ends. Mg15_Alignment_Test accepts all rings near angle 0 and
 * latches the aligned flag. From then on, Mg15_Update_Piece lets pieces be picked up, dropped or
 * flown through the carried-piece helpers. Once every piece is placed, Mg15_Won_Test latches the
 * win, and Mg15_Fade_Step fades the board. The skip sets every ring on a final turn to 0 and flies
 * every unplaced piece to its place.
 */
#include <cmath>

#include "sub_scenes/rings_and_pieces.h"

#include "sub_scenes/carried_piece.h"

// Each step is 2 pi / Positions, and each start angle is a whole number of steps. Ring 0's
// 2.6179938 is 5 of its 12 steps of 0.5235988, so 7 clicks bring it round to 0. The last value is
// the number of hit boxes that Preset copies.
const Cls_Mg15_Ring_Param Mg15_Ring_Params[MG15_RING_COUNT] = {
    {102, 890, 126, 126, 63, 63, 12, 0.5235988f, 2.6179938f, 4},
    {228, 890, 202, 202, 101, 101, 13, 0.48332196f, 0.9666439f, 20},
    {784, 760, 278, 278, 139, 139, 14, 0.44879895f, 1.7951958f, 28},
    {430, 760, 354, 354, 177, 177, 15, 0.41887903f, 0.83775806f, 36},
    {0, 460, 430, 430, 215, 215, 16, 0.3926991f, 1.1780972f, 48},
};

// The boxes of different rings never overlap.
const hgeRect Mg15_Ring_Hit_Rects[MG15_RING_COUNT][MG15_MAX_HIT_RECTS] = {
    {{455, 348, 570, 414}, {466, 331, 558, 429}, {476, 325, 548, 435}, {492, 319, 532, 441}},
    {{482, 282, 542, 318}, {534, 289, 562, 324}, {549, 300, 577, 331}, {559, 313, 589, 346}, {571, 324, 600, 365},
     {574, 355, 610, 407}, {571, 397, 600, 438}, {560, 416, 589, 449}, {549, 431, 577, 462}, {534, 438, 562, 473},
     {482, 444, 542, 480}, {462, 438, 490, 473}, {447, 431, 475, 462}, {435, 416, 464, 449}, {424, 397, 453, 437},
     {414, 355, 450, 407}, {424, 324, 453, 365}, {435, 313, 464, 346}, {447, 300, 475, 331}, {462, 289, 490, 324}},
    {{481, 245, 543, 281}, {543, 254, 570, 287}, {565, 265, 593, 298}, {580, 275, 606, 310}, {591, 290, 616, 321},
     {602, 300, 627, 335}, {608, 323, 640, 350}, {611, 344, 646, 418}, {608, 412, 640, 439}, {602, 427, 627, 462},
     {591, 441, 616, 472}, {580, 452, 606, 484}, {564, 464, 593, 497}, {543, 475, 570, 508}, {481, 481, 543, 517},
     {454, 475, 481, 508}, {431, 464, 460, 497}, {418, 452, 444, 484}, {408, 441, 433, 472}, {397, 427, 422, 462},
     {384, 412, 416, 439}, {378, 344, 413, 418}, {384, 323, 416, 350}, {397, 300, 422, 335}, {408, 290, 433, 321},
     {418, 278, 444, 310}, {431, 265, 460, 298}, {454, 254, 481, 287}},
    {{472, 207, 552, 242}, {546, 215, 585, 247}, {575, 231, 611, 261}, {596, 247, 631, 274}, {608, 261, 646, 285},
     {619, 285, 650, 298}, {631, 282, 660, 313}, {637, 298, 668, 323}, {645, 308, 675, 343}, {651, 341, 686, 421},
     {645, 419, 675, 454}, {637, 439, 668, 464}, {631, 449, 660, 480}, {619, 464, 650, 477}, {608, 477, 646, 501},
     {596, 488, 631, 515}, {575, 501, 611, 531}, {546, 515, 585, 547}, {471, 520, 552, 555}, {439, 515, 478, 547},
     {413, 501, 449, 531}, {393, 488, 428, 515}, {378, 477, 416, 501}, {374, 464, 405, 477}, {364, 449, 393, 480},
     {356, 439, 387, 464}, {349, 419, 379, 454}, {338, 341, 373, 421}, {349, 308, 379, 343}, {356, 298, 387, 323},
     {413, 231, 449, 261}, {364, 282, 393, 313}, {374, 285, 404, 298}, {378, 261, 416, 285}, {393, 247, 428, 274},
     {439, 215, 478, 247}},
    {{461, 167, 563, 204}, {563, 174, 607, 211}, {585, 204, 607, 222}, {598, 192, 644, 229}, {611, 222, 633, 240},
     {623, 212, 666, 245}, {634, 241, 656, 259}, {647, 234, 680, 270}, {652, 260, 670, 282}, {663, 249, 700, 295},
     {670, 286, 688, 308}, {681, 286, 718, 330}, {688, 330, 725, 432}, {681, 432, 718, 476}, {670, 454, 688, 476},
     {663, 467, 700, 513}, {652, 480, 670, 502}, {647, 492, 680, 528}, {634, 503, 656, 521}, {623, 517, 666, 550},
     {611, 522, 633, 540}, {598, 533, 644, 570}, {585, 540, 607, 558}, {563, 551, 607, 588}, {461, 558, 563, 595},
     {417, 551, 461, 588}, {417, 540, 439, 558}, {380, 533, 426, 570}, {391, 522, 413, 540}, {358, 517, 401, 550},
     {368, 503, 390, 521}, {344, 492, 377, 528}, {354, 480, 372, 502}, {324, 467, 361, 513}, {336, 454, 354, 476},
     {306, 432, 343, 476}, {299, 330, 336, 432}, {306, 286, 343, 330}, {336, 286, 354, 308}, {324, 249, 361, 295},
     {354, 260, 372, 282}, {344, 234, 377, 270}, {368, 241, 390, 259}, {358, 212, 401, 245}, {391, 222, 413, 240},
     {380, 192, 426, 229}, {417, 204, 439, 222}, {417, 174, 461, 211}},
};

// The last four values are the home point and the place point. R is half the piece's size, for
// example 20 for the 40 x 40 first piece.
const Cls_Mg15_Piece_Param Mg15_Piece_Params[MG15_PIECE_COUNT] = {
    {982, 1038, 40, 40, 20, 810, 340, 563, 294}, {148, 1016, 40, 40, 20, 188, 417, 416, 407},
    {960, 510, 50, 50, 25, 844, 332, 556, 425},  {960, 560, 50, 50, 25, 828, 414, 548, 514},
    {870, 610, 60, 60, 30, 192, 327, 682, 427},  {784, 1038, 70, 70, 35, 193, 485, 423, 228},
    {870, 680, 80, 80, 40, 830, 482, 388, 505},
};

namespace {

const float ALIGN_WINDOW = 0.02f;
// A ring that ends its last step just under 2 pi, because of float rounding, still counts as
// aligned through this upper bound.
const float ALIGN_WINDOW_TOP = 6.263185482025147f; // a full turn less the window
const float TURN_SPEED = 1;                        // rad/s
const float SKIP_TURN_FACTOR = 10;                 // 11 rad/s after the skip
// Ring i's spark turns at 12 + i rad/s, so the outermost ring's spark turns at 16.
const float SPARK_SPEED = 12;                      // rad/s, one more per ring outwards
const float SPARK_RADIUS = 40;                     // per ring, counted from 1
const float ARRIVAL_DISTANCE = 15;
const float FLIGHT_SPEED = 1; // x 300 px/s
const float PICK_UP_MARGIN = 5;
// The fade subtracts FADE_STEP per update while the colour is above FADE_END.
const uint32_t FADE_STEP = 0x07000000, FADE_END = 0x08000000;

bool In_Window(float angle)
{
    // An angle counts as aligned within 0.02 on either side of 0. For example, 0.01 and 6.27 both
    // pass, but 0.03 does not.
    return angle <= ALIGN_WINDOW || angle >= ALIGN_WINDOW_TOP;
}

// The centre of a place rectangle, as its corners give it.
void Place_Centre(const hgeRect& rect, float& x, float& y)
{
    // For a rect made by SetRadius this gives back the centre it was made from. For the first
    // piece that is (563, 294).
    x = rect.x1 + (rect.x2 - rect.x1) / 2;
    y = rect.y1 + (rect.y2 - rect.y1) / 2;
}

// A waiting piece rests; a held one is carried. Start_X, Start_Y keep the start of a flight.
Carried_Piece Carried(Cls_Drop_Piece& piece)
{
    // The fields are given in the order Carried_Piece takes them, so the helpers act on this
    // piece's flags and coordinates.
    return {piece.Waiting, piece.Held,    piece.Flying,   piece.Placed,   piece.X,       piece.Y,
            piece.Start_X, piece.Start_Y, piece.Target_X, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y};
}

E_Mg15_Piece Update_Waiting(Cls_Rings_And_Pieces& block, Cls_Drop_Piece& piece, float x, float y, bool clicked)
{
    // A waiting piece can be picked up only by a click inside its pick-up rect, before the skip
    // and the win. Rest_Or_Pick_Up also receives the shared held flag, so it can refuse a second
    // held piece.
    const bool click_on_piece = clicked && piece.Pick_Up_Rect.TestPoint(x, y) && !block.Mg15_Skip && !block.Mg15_Won;
    return Rest_Or_Pick_Up(Carried(piece), block.Mg15_Piece_Held, click_on_piece) ? MG15_PICKED_UP : MG15_PIECE_NONE;
}

E_Mg15_Piece Update_Held(Cls_Rings_And_Pieces& block, Cls_Drop_Piece& piece, float x, float y, bool clicked)
{
    // A held piece follows the mouse on every update, clicked or not.
    piece.X = x;
    piece.Y = y;
    if (!clicked || block.Mg15_Skip || block.Mg15_Won) return MG15_PIECE_NONE;
    // The held flag is cleared on any drop, whether the piece lands on its place or is sent home.
    block.Mg15_Piece_Held = false;
    // Home again, which the start point holds while the piece is not flying.
    if (!Drop(Carried(piece), piece.Place_Rect.TestPoint(x, y), x, y, piece.Start_X, piece.Start_Y))
        return MG15_SENT_HOME;
    // A piece dropped anywhere inside its place rect is snapped to the exact centre.
    Place_Centre(piece.Place_Rect, piece.X, piece.Y);
    return MG15_PLACED;
}

// After the skip a piece is placed where it lands, else it waits at home.
E_Mg15_Piece Update_Flying(const Cls_Rings_And_Pieces& block, Cls_Drop_Piece& piece, const Motion_Frame& frame)
{
    // Step_Flight is told whether the skip is on. The result then decides whether arrival means
    // placed or back home.
    if (!Step_Flight(Carried(piece), frame, FLIGHT_SPEED, ARRIVAL_DISTANCE, block.Mg15_Skip)) return MG15_FLEW;
    return block.Mg15_Skip ? MG15_FLEW_PLACE : MG15_BACK_HOME;
}

} // namespace

void Mg15_Preset(Cls_Rings_And_Pieces& block)
{
    // All four block flags are cleared together, so a replay starts before the skip, alignment and
    // win.
    block.Mg15_Won = block.Mg15_Skip = block.Mg15_Rings_Aligned = block.Mg15_Piece_Held = false;
    block.Mg15_Reward_X = 541;
    block.Mg15_Reward_Y = 417;
    block.Mg15_Piece_Count = MG15_PIECE_COUNT;
    for (int i = 0; i < MG15_PIECE_COUNT; i++) {
        const Cls_Mg15_Piece_Param& param = Mg15_Piece_Params[i];
        Cls_Drop_Piece& piece = block.Mg15_Pieces[i];
        Lay_At_Rest(Carried(piece), param.Home_X, param.Home_Y);
        piece.Place_Rect.SetRadius(param.Place_X, param.Place_Y, param.R);
        // The pick-up rect is 5 px smaller each way than half the source height. For a 40 px piece
        // that is 15, against 20 for the place rect.
        piece.Pick_Up_Rect.SetRadius(param.Home_X, param.Home_Y, param.Source_H / 2 - PICK_UP_MARGIN);
    }
    block.Mg15_Ring_Count = MG15_RING_COUNT;
    for (int i = 0; i < MG15_RING_COUNT; i++) {
        const Cls_Mg15_Ring_Param& param = Mg15_Ring_Params[i];
        Cls_Turn_Ring& ring = block.Mg15_Rings[i];
        ring.Spark_Angle = 0;
        ring.Turning = false;
        ring.Ring_Step = param.Ring_Step;
        // Setting the angle and the rest angle equal leaves each ring at rest at its start angle.
        ring.Angle = ring.Rest_Angle = param.Start_Angle;
        ring.Hit_Rect_Count = param.Hit_Rect_Count;
        // Only the first Hit_Rect_Count boxes are copied, and the click and hover tests never read
        // beyond them.
        for (int r = 0; r < param.Hit_Rect_Count; r++) ring.Hit_Rects[r] = Mg15_Ring_Hit_Rects[i][r];
    }
}

bool Mg15_Skip_Action(Cls_Rings_And_Pieces& block, float delta_time)
{
    block.Mg15_Skip = true;
    // Rings are set on a last turn only while not yet aligned.
    const bool rings_started = !block.Mg15_Rings_Aligned;
    if (rings_started) {
        for (Cls_Turn_Ring& ring : block.Mg15_Rings) {
            // The nudge by delta_time moves each ring off its rest angle, and the step is set to
            // what remains of a full turn. For a ring resting at 1.0 with dt 0.016, the angle
            // becomes 1.016 and the step 5.2672, so the step ends at 6.2672. A ring in mid-step
            // ends at its rest angle plus the new step. With dt 0, a resting ring's angle would
            // still equal its rest angle and it would stay at rest.
            ring.Angle += delta_time;
            ring.Ring_Step = MG15_FULL_TURN - ring.Angle;
        }
    }
    for (Cls_Drop_Piece& piece : block.Mg15_Pieces) {
        // Placed pieces stay where they are. Every other piece, whether waiting, held or already
        // flying, starts a flight from its current point to its place centre.
        if (piece.Placed) continue;
        block.Mg15_Piece_Held = false;
        float x, y;
        Place_Centre(piece.Place_Rect, x, y);
        Start_Flight(Carried(piece), piece.X, piece.Y, x, y);
    }
    return rings_started;
}

bool Mg15_Won_Test(Cls_Rings_And_Pieces& block)
{
    // The win is latched, so this reports true only on the update that sets it.
    if (block.Mg15_Won) return false;
    for (const Cls_Drop_Piece& piece : block.Mg15_Pieces) {
        if (!piece.Placed) return false;
    }
    block.Mg15_Won = true;
    return true;
}

bool Mg15_Fade_Step(uint32_t& colour)
{
    // From 0xFF000000, 36 subtractions leave 0x03000000, which is not above FADE_END. The next
    // update sets the colour to 0 and returns true.
    if (colour > FADE_END) {
        colour -= FADE_STEP;
        return false;
    }
    colour = 0;
    return true;
}

E_Mg15_Piece Mg15_Update_Piece(Cls_Rings_And_Pieces& block, int i, float x, float y, bool clicked,
                               const Motion_Frame& frame)
{
    // Pieces do nothing until every ring is aligned.
    if (!block.Mg15_Rings_Aligned) return MG15_PIECE_NONE;
    Cls_Drop_Piece& piece = block.Mg15_Pieces[i];
    // The flags are checked in the order waiting, held, flying, so at most one handler runs. A
    // placed piece falls through to MG15_PIECE_NONE.
    if (piece.Waiting) return Update_Waiting(block, piece, x, y, clicked);
    if (piece.Held) return Update_Held(block, piece, x, y, clicked);
    if (piece.Flying) return Update_Flying(block, piece, frame);
    return MG15_PIECE_NONE;
}

bool Mg15_Alignment_Test(Cls_Rings_And_Pieces& block)
{
    if (block.Mg15_Rings_Aligned) return false;
    for (Cls_Turn_Ring& ring : block.Mg15_Rings) {
        // Rings are tested in order, and the first one outside the window ends the test. After the
        // skip, the rings already checked have been set to 0.
        if (!In_Window(ring.Angle)) return false;
        if (block.Mg15_Skip) ring.Angle = 0;
    }
    block.Mg15_Rings_Aligned = true;
    // Every ring is snapped to exactly 0 once all are in the window.
    for (Cls_Turn_Ring& ring : block.Mg15_Rings) ring.Angle = 0;
    return true;
}

bool Mg15_Click_Ring(Cls_Rings_And_Pieces& block, int i, float x, float y, float delta_time)
{
    Cls_Turn_Ring& ring = block.Mg15_Rings[i];
    // A ring takes a click only while at rest, before the skip and the win.
    if (ring.Turning || ring.Angle != ring.Rest_Angle || block.Mg15_Skip || block.Mg15_Won) return false;
    for (int r = 0; r < ring.Hit_Rect_Count; r++) {
        if (!ring.Hit_Rects[r].TestPoint(x, y)) continue;
        // The nudge makes the angle differ from the rest angle. That difference is what
        // Mg15_Turn_Ring uses to tell that the ring is turning.
        ring.Angle += delta_time;
        ring.Turning = true;
        return true;
    }
    return false;
}

E_Mg15_Turn Mg15_Turn_Ring(Cls_Rings_And_Pieces& block, int i, float delta_time)
{
    Cls_Turn_Ring& ring = block.Mg15_Rings[i];
    // Rest is detected by exact equality. Only a step's end, Preset or the skip ever makes the
    // angle equal to the rest angle.
    if (ring.Angle == ring.Rest_Angle) return MG15_RING_AT_REST;
    // The ring turns at 1 rad/s, or 11 rad/s after the skip.
    ring.Angle += (TURN_SPEED + SKIP_TURN_FACTOR * float(block.Mg15_Skip)) * delta_time;
    ring.Spark_Angle += (SPARK_SPEED + float(i)) * delta_time;
    const float step_end = ring.Rest_Angle + ring.Ring_Step;
    if (ring.Angle < step_end) return MG15_RING_TURNED;
    ring.Turning = false;
    // The angle is clamped to the step's end and wrapped only when it exceeds a full turn. For
    // example, ring 0 resting at 11 of its 12 steps ends at about 2 pi, which either wraps to near
    // 0 or stays just under 2 pi. In_Window accepts both.
    ring.Angle = step_end;
    if (ring.Angle > MG15_FULL_TURN) ring.Angle -= MG15_FULL_TURN;
    ring.Rest_Angle = ring.Angle;
    // A step that ends during the skip always comes to rest at 0.
    if (block.Mg15_Skip) ring.Angle = ring.Rest_Angle = 0;
    return MG15_RING_STEP_ENDED;
}

void Mg15_Spark_Point(const Cls_Rings_And_Pieces& block, int i, float& x, float& y)
{
    // Ring i's spark circles at a radius of 40 (i + 1): 40 px for the innermost ring and 200 px
    // for the outermost. At spark angle 0, ring 2's spark stands at (632, 381).
    const float radius = SPARK_RADIUS * float(i + 1);
    x = MG15_CENTRE_X + radius * std::cos(block.Mg15_Rings[i].Spark_Angle);
    y = MG15_CENTRE_Y + radius * std::sin(block.Mg15_Rings[i].Spark_Angle);
}
