/*
 * Holds the per-frame rules that the close-up 35, 37 and 38 scene code calls. Each preset sets a
 * close-up's block to its start. Each script step advances it and reports what the caller should
 * sound or animate. Colours are packed words with alpha in the top byte, and steps change only
 * that byte. Close-up 38 launches pieces one at a time in table order, and each must land before
 * the next can go.
 */
#include <cmath>

#include "sub_scenes/close_ups_35_37_38.h"

// Launched in this order.
const Cls_Cu38_Piece_Param Cu38_Piece_Params[CU38_PIECE_COUNT] = {
    {800, 280, 313, 313}, {860, 280, 396, 313}, {800, 340, 313, 460}, {860, 340, 396, 460},
    {800, 400, 622, 313}, {860, 400, 703, 313}, {800, 460, 622, 460}, {860, 460, 703, 460},
};

namespace {

const float CU35_REWARD_X = 506, CU35_REWARD_Y = 455;
const float CU35_WAIT = 1.0f; // seconds before the cover starts to fade
// Takes 4 from the alpha byte each frame. From 255 it passes 251, and so on down to 11 and then 7,
// and the next frame clears it: 62 steps and a clear. Alpha is above 8 before each step, so the
// subtraction never borrows out of the top byte.
const uint32_t CU35_FADE_STEP = 0x04000000;
const uint32_t CU35_LAST_ALPHA = 8; // at or below this the cover is cleared

const float CU37_REWARD_X = 445, CU37_REWARD_Y = 295;
const int CU37_TOP_LAYER = CU37_LAYER_COUNT - 1;
const float CU37_REF_DISTANCE = 5;
// One alpha unit per rubbing frame; a layer at 255 clears after 251 frames, when it reaches 4.
const uint32_t CU37_RUB_STEP = 0x01000000;
const uint32_t CU37_GONE_ALPHA = 5; // below this the layer is cleared
// A layer plays the rubbing sound when it has one of these colours before a step.
const uint32_t cu37_sound_colours[] = {0xFF000000, 0xAF000000, 0x8F000000, 0x4F000000};

const float CU38_REWARD_X = 489, CU38_REWARD_Y = 482;

uint32_t Alpha(uint32_t colour)
{
    return colour >> 24;
}

bool Rubbing(const Cls_Close_Ups_35_37_38& block, float x, float y)
{
    if (!block.Cu37_Spot.TestPoint(x, y)) return false;
    // The reference point never moves from (0, 0), so inside the spot this always holds.
    return std::fabs(x - block.Cu37_Rub_Ref_X) > CU37_REF_DISTANCE &&
           std::fabs(y - block.Cu37_Rub_Ref_Y) > CU37_REF_DISTANCE;
}

} // namespace

void Cu35_Preset(Cls_Close_Ups_35_37_38& block)
{
    block.Cu35_Reward_X = CU35_REWARD_X;
    block.Cu35_Reward_Y = CU35_REWARD_Y;
    block.Cu35_Timer = 0;
    block.Cu35_Finished = false;
}

void Cu37_Preset(Cls_Close_Ups_35_37_38& block)
{
    block.Cu37_Layer = CU37_TOP_LAYER;
    // Given as corner points, this makes a spot 230 wide and 300 high.
    block.Cu37_Spot.Set(310, 150, 540, 450);
    block.Cu37_Rub_Ref_X = block.Cu37_Rub_Ref_Y = 0;
    block.Cu37_Reward_X = CU37_REWARD_X;
    block.Cu37_Reward_Y = CU37_REWARD_Y;
    block.Cu37_Finished = false;
}

void Cu38_Preset(Cls_Close_Ups_35_37_38& block)
{
    block.Cu38_Piece_Count = CU38_PIECE_COUNT;
    for (int i = 0; i < CU38_PIECE_COUNT; i++) {
        Cls_Cu38_Piece& piece = block.Cu38_Pieces[i];
        piece.Target_X = Cu38_Piece_Params[i].Target_X;
        piece.Target_Y = Cu38_Piece_Params[i].Target_Y;
        // Start and position are set for real at launch; these zeros only clear the last run.
        piece.Pos_X = piece.Pos_Y = piece.Start_X = piece.Start_Y = 0;
        piece.Ratio_X = piece.Ratio_Y = 0;
        piece.Flying = piece.Placed = false;
    }
    // Indexes the piece the next click launches.
    block.Cu38_Next_Piece = 0;
    block.Cu38_Reward_X = CU38_REWARD_X;
    block.Cu38_Reward_Y = CU38_REWARD_Y;
    block.Cu38_Finished = false;
}

bool Cu35_Script_Step(Cls_Close_Ups_35_37_38& block, float delta_time, uint32_t& cover_colour)
{
    // True only when the timer is still zero on entry, normally just the first call after a
    // preset.
    const bool first = block.Cu35_Timer == 0;
    block.Cu35_Timer += delta_time;
    if (block.Cu35_Timer <= CU35_WAIT) return first;
    if (Alpha(cover_colour) > CU35_LAST_ALPHA) {
        cover_colour -= CU35_FADE_STEP;
    } else {
        cover_colour = 0;
        block.Cu35_Finished = true;
    }
    return first;
}

bool Cu37_Script_Step(Cls_Close_Ups_35_37_38& block, float x, float y, uint32_t (&layer_colours)[CU37_LAYER_COUNT])
{
    // The finish is flagged on the call after the last layer clears, not on that call itself.
    if (block.Cu37_Layer < 0) {
        block.Cu37_Finished = true;
        return false;
    }
    if (!Rubbing(block, x, y)) return false;
    uint32_t& colour = layer_colours[block.Cu37_Layer];
    bool sound = false;
    // Matched before the subtraction, and only exactly. Each rubbing frame takes exactly one from
    // alpha, so a layer meets every listed alpha in turn.
    for (uint32_t sound_colour : cu37_sound_colours)
        if (colour == sound_colour) sound = true;
    colour -= CU37_RUB_STEP;
    // Clearing moves on to the layer beneath; after layer 0 the index reaches -1.
    if (Alpha(colour) < CU37_GONE_ALPHA) {
        colour = 0;
        block.Cu37_Layer--;
    }
    return sound;
}

Cls_Cu38_Step Cu38_Script_Step(Cls_Close_Ups_35_37_38& block, float x, float y, bool clicked, const Motion_Frame& frame)
{
    Cls_Cu38_Step step;
    // As in close-up 37, the finish comes one call after the last landing.
    if (block.Cu38_Next_Piece >= CU38_PIECE_COUNT) {
        block.Cu38_Finished = true;
        return step;
    }
    step.Piece = block.Cu38_Next_Piece;
    Cls_Cu38_Piece& piece = block.Cu38_Pieces[step.Piece];
    // Only a piece neither flying nor placed can launch, so clicks during a flight do nothing.
    if (!piece.Flying && !piece.Placed && clicked) {
        piece.Flying = true;
        piece.Start_X = piece.Pos_X = x;
        piece.Start_Y = piece.Pos_Y = y;
        Axis_Ratios(x, piece.Target_X, y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y);
        step.Launched = true;
    }
    if (!piece.Flying) return step;
    // The arrival test runs before any move, so on the landing frame the piece is not stepped and
    // Moved stays false.
    if (Arrive_Or_Snap(piece.Start_X, piece.Start_Y, piece.Target_X, piece.Target_Y, CU38_ARRIVAL_DISTANCE, piece.Pos_X,
                       piece.Pos_Y)) {
        piece.Placed = true;
        block.Cu38_Next_Piece++;
        step.Landed = true;
    } else {
        Step_Towards(frame, piece.Start_X, piece.Target_X, piece.Start_Y, piece.Target_Y, piece.Ratio_X, piece.Ratio_Y,
                     CU38_FLIGHT_SPEED, piece.Pos_X, piece.Pos_Y);
        step.Moved = true;
    }
    return step;
}

// Returns the next piece only while it still waits for its launch, else -1; the scene draws it at
// the cursor.
int Cu38_Piece_At_Cursor(const Cls_Close_Ups_35_37_38& block)
{
    const int next = block.Cu38_Next_Piece;
    if (next >= CU38_PIECE_COUNT) return -1;
    const Cls_Cu38_Piece& piece = block.Cu38_Pieces[next];
    return piece.Flying || piece.Placed ? -1 : next;
}
