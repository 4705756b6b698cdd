// A piece that the player carries in a mini-game: it rests, hangs on the cursor, flies (home after a
// drop that missed, or to its place after the skip) or is placed. Each mini-game names the fields of
// its pieces in its own way and keeps its own rules and numbers; a Carried_Piece binds those fields to
// the steps that every such mini-game takes alike.
#pragma once

#include "panels/motion.h"

struct Carried_Piece
{
    // At most one of the four holds.
    bool& resting;
    bool& carried;
    bool& flying;
    bool& placed;
    float& x; // where it is drawn
    float& y;
    float& start_x; // where its flight began; where it rests once it has landed
    float& start_y;
    float& target_x; // where its flight ends
    float& target_y;
    float& ratio_x; // the shares of the speed per axis
    float& ratio_y;
};

// The piece rests at (x, y).
void Lay_At_Rest(const Carried_Piece& piece, float x, float y);

// A resting piece is taken into the hand.
void Pick_Up(const Carried_Piece& piece);
// A resting piece lies at its rest point. A click on it while the hand is free (hand_held clear) takes it
// into the hand, which is then held. True when it is picked up.
bool Rest_Or_Pick_Up(const Carried_Piece& piece, bool& hand_held, bool click_on_piece);

// The piece starts a flight from (from_x, from_y) to (to_x, to_y), whatever it did before.
void Start_Flight(const Carried_Piece& piece, float from_x, float from_y, float to_x, float to_y);

// A click drops the carried piece at (x, y): it is placed when on_place, else it flies from there to
// (home_x, home_y). True when it is placed.
bool Drop(const Carried_Piece& piece, bool on_place, float x, float y, float home_x, float home_y);

// The skip sends a piece not yet placed to (place_x, place_y) from where it is: the mouse (mouse_x,
// mouse_y) when carried, its point when flying, its rest point when resting.
void Skip_To_Place(const Carried_Piece& piece, float mouse_x, float mouse_y, float place_x, float place_y);

// One frame of the flight at speed (x 300 px/s on the longer axis). The piece arrives within
// arrival_distance of its target on both axes, or once a long step has carried it past; it then lies on
// the target, which becomes its rest point, and is placed there when place_on_arrival, else rests there.
// True in the frame it arrives.
bool Step_Flight(const Carried_Piece& piece, const Motion_Frame& frame, float speed, float arrival_distance,
                 bool place_on_arrival);
