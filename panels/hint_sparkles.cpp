/*
 * Builds one hint record per object and per hotspot of each location, then runs a timed cycle that
 * plays the stars of one available target of the current location. Init_Hint_Sparkles fills
 * hint_targets once. Each frame after the wait, Update_Hint_Sparkles refreshes every record's
 * available flag through Hint_Target_Available, plays the current target and draws the next target
 * when the cycle ends. Render_Hint_Sparkles reads those flags and draws only inside the cycle, so
 * it relies on the update having run first.
 */
#include "game/game.h"

namespace {

const float OBJECT_STAR_RADIUS = 30; // an object's stars start in a square this far round it
const float WAIT_SECONDS = 5;        // nothing shows for this long, then a cycle runs
const float START_SECONDS = 0.5f;    // the target's stars may start during this much of the cycle
const float CYCLE_SECONDS = 1.8f;
// Only the first 60 available slots can be drawn, though there are 100 slots.
const int MAX_CANDIDATES = 60;

} // namespace

// One record per object and then per hotspot of each location in order; a chapter fills at most
// the hundred slots.
void Cls_Game::Init_Hint_Sparkles()
{
    hint_sparkle_state.run_time = 0;
    hint_target_count = HINT_TARGET_COUNT;
    int slot = 0;
    for (int l = 0; l < location_count; ++l) {
        Cls_Location& location = locations[l];
        for (int k = 0; k < location.object_count && slot < HINT_TARGET_COUNT; ++k) {
            const Cls_Location_Object& object = location.objects[k];
            Cls_Hint_Target& target = hint_targets[slot++];
            target = Cls_Hint_Target();
            target.star_count = HINT_TARGET_STAR_COUNT;
            target.location = target.owner_location = l;
            target.object = k;
            target.kind = HINT_TARGET_OBJECT;
            target.centre_x = object.centre_x;
            target.centre_y = object.centre_y;
            // With all four extents zero the radius is used on every side; radius 20 gives a 40 by
            // 40 box round the centre.
            const bool no_extents = object.left_extent == 0 && object.top_extent == 0 && object.right_extent == 0 &&
                                    object.bottom_extent == 0;
            target.left_extent = no_extents ? object.radius : object.left_extent;
            target.upper_extent = no_extents ? object.radius : object.top_extent;
            target.right_extent = no_extents ? object.radius : object.right_extent;
            target.lower_extent = no_extents ? object.radius : object.bottom_extent;
            // Objects pass the 30 px margin; hotspots pass 0 below.
            Init_Hint_Stars(target.stars, target.star_count, OBJECT_STAR_RADIUS, target.centre_x, target.left_extent,
                            target.right_extent, target.centre_y, target.upper_extent, target.lower_extent);
        }
        for (int k = 0; k < location.hotspot_count && slot < HINT_TARGET_COUNT; ++k) {
            const Cls_Hotspot& hotspot = location.hotspots[k];
            Cls_Hint_Target& target = hint_targets[slot++];
            target = Cls_Hint_Target();
            target.star_count = HINT_TARGET_STAR_COUNT;
            target.location = target.owner_location = l;
            target.hotspot = k;
            target.kind = HINT_TARGET_HOTSPOT;
            target.centre_x = hotspot.x;
            target.centre_y = hotspot.y;
            // The hotspot's picture shrunk by its insets.
            target.left_extent = hotspot.width / 2 - hotspot.left_inset;
            target.upper_extent = hotspot.height / 2 - hotspot.top_inset;
            target.right_extent = hotspot.width / 2 - hotspot.right_inset;
            target.lower_extent = hotspot.height / 2 - hotspot.bottom_inset;
            Init_Hint_Stars(target.stars, target.star_count, 0, target.centre_x, target.left_extent,
                            target.right_extent, target.centre_y, target.upper_extent, target.lower_extent);
        }
    }
    // Leftover slots get kind NONE, so the default case makes them unavailable even when their
    // location index 0 matches.
    for (; slot < HINT_TARGET_COUNT; ++slot) hint_targets[slot] = Cls_Hint_Target();
}

// An untouched armed object or an available hotspot of the current location, in an exploration
// stage.
bool Cls_Game::Hint_Target_Available(const Cls_Hint_Target& target) const
{
    // Records of other locations, and every record outside exploration stages, are never
    // available.
    if (target.location != location_index || Current_Stage_Type() != STAGE_EXPLORATION) return false;
    if (target.owner_location < 0 || target.owner_location >= location_count) return false;
    const Cls_Location& owner = locations[target.owner_location];
    switch (target.kind) {
    case HINT_TARGET_OBJECT: {
        if (target.object < 0 || target.object >= owner.object_count) return false;
        const Cls_Location_Object& object = owner.objects[target.object];
        return !object.first_activation && object.armed;
    }
    case HINT_TARGET_HOTSPOT:
        return target.hotspot >= 0 && target.hotspot < owner.hotspot_count && owner.hotspots[target.hotspot].available;
    default: return false;
    }
}

// A cycle: a wait of five seconds, then 1.8 s in which the current target's stars start (during
// the first half second) and play; at its end the next target is drawn from those available then.
void Cls_Game::Update_Hint_Sparkles()
{
    Cls_Hint_Sparkle_State& state = hint_sparkle_state;
    const float dt = game_globals.frame_delta_time;
    state.wait_time += dt;
    // run_time only grows once the wait has passed 5 s, so a full cycle takes about 6.8 s.
    if (state.wait_time <= WAIT_SECONDS) return;

    int candidates[MAX_CANDIDATES];
    int candidate_count = 0;
    for (Cls_Hint_Target& target : hint_targets) {
        target.available = Hint_Target_Available(target);
        if (target.available && candidate_count < MAX_CANDIDATES)
            candidates[candidate_count++] = int(&target - hint_targets);
    }
    state.run_time += dt;

    // A target that stopped being available mid-cycle is neither played nor drawn for the rest of
    // the cycle.
    if (state.target >= 0 && state.target < HINT_TARGET_COUNT && hint_targets[state.target].available) {
        Cls_Hint_Target& target = hint_targets[state.target];
        // During the first 0.5 s every star is switched on each frame. The box passed on is the
        // centre widened by the extents: centre_x 200 with left and right extents of 40 gives 160
        // to 240.
        const bool starting = state.run_time < START_SECONDS;
        if (starting)
            for (int i = 0; i < target.star_count; ++i) target.stars[i].active = true;
        Update_Hint_Stars(target.stars, starting, target.star_count, target.centre_x - target.left_extent,
                          target.centre_x + target.right_extent, target.centre_y - target.upper_extent,
                          target.centre_y + target.lower_extent);
    }
    if (state.run_time > CYCLE_SECONDS) {
        if (candidate_count == 0) {
            state.target = -1;
        } else {
            // Each candidate has the same chance. With none, the target becomes -1 and the next
            // cycle shows nothing.
            const int drawn = hge->Random_Int(0, candidate_count - 1);
            state.target = drawn >= 0 && drawn < candidate_count ? candidates[drawn] : -1;
        }
        // Resetting both timers starts the next 5 s wait. Render sees a run_time of 0 and draws
        // nothing until the next run begins.
        state.run_time = 0;
        state.wait_time = 0;
    }
}

void Cls_Game::Render_Hint_Sparkles()
{
    const Cls_Hint_Sparkle_State& state = hint_sparkle_state;
    // Draws only while the current target is playing, not during the wait.
    if (!(state.run_time > 0 && state.run_time < CYCLE_SECONDS)) return;
    if (state.target < 0 || state.target >= HINT_TARGET_COUNT) return;
    Cls_Hint_Target& target = hint_targets[state.target];
    // The location is checked again, since it may have changed since the last update set the flag.
    if (!target.available || target.location != location_index) return;
    Render_Hint_Stars(target.stars, target.star_count);
}
