/*
 * Holds the rules for close-ups 30 to 32, apart from their drawing. The preset functions put each
 * close-up's block back to its starting values. The per-frame helpers do three things: run one
 * swing of a tool against its strike circle, slide close-up 30's part down until it rests, and
 * turn close-up 32's hit count into a stage index. Cu30_32_Tool_Update takes the mouse position by
 * reference and holds it at the click point while a swing runs, so callers should call it before
 * anything else reads the mouse that frame.
 */
#include "sub_scenes/close_ups_30_32.h"

namespace {

const float SWING_SPEED = 10; // rad/s
const float SWING_REACH = 0.5f;
const int LAST_COUNTED_STRIKE = 3;
const float CU30_STRIKE_X = 681, CU30_STRIKE_Y = 127, CU30_STRIKE_RADIUS = 240;
const int CU30_HITS_AT_START = 2;
const float CU30_PART_X = 462, CU30_PART_START_Y = 173;
const float CU32_STRIKE_X = 570, CU32_STRIKE_Y = 460, CU32_STRIKE_RADIUS = 40;
const float SLIDE_SPEED = 500; // px/s
// The part rests once its loop (61 px below it) passes this line.
const float SLIDE_LOOP_OFFSET = 61, SLIDE_FLOOR = 514, PART_REST_Y = 453;

// Default-constructs the tool before setting its circle and count, so an angle or swing flag left
// from an earlier run is cleared.
void Preset_Swing(Cls_Cu30_32_Tool& swing, float strike_x, float strike_y, float strike_radius, int hits)
{
    swing = Cls_Cu30_32_Tool();
    swing.Strike_Box.SetRadius(strike_x, strike_y, strike_radius);
    swing.Hits = hits;
}

} // namespace

void Cu30_Preset(Cls_Close_Ups_30_32& block)
{
    block.Cu30_Reward_X = 450;
    block.Cu30_Reward_Y = 535;
    block.Cu30_Finished = false;
    // Close-up 30 starts at two hits, so one counted strike reaches LAST_COUNTED_STRIKE; close-up
    // 32 starts at zero and needs three.
    Preset_Swing(block.Cu30_Swing, CU30_STRIKE_X, CU30_STRIKE_Y, CU30_STRIKE_RADIUS, CU30_HITS_AT_START);
    block.Cu30_Part_X = CU30_PART_X;
    block.Cu30_Part_Y = CU30_PART_START_Y;
}

void Cu31_Preset(Cls_Close_Ups_30_32& block)
{
    block.Cu31_Reward_X = 482;
    block.Cu31_Reward_Y = 576;
    block.Cu31_Timer = 0;
    block.Cu31_Finished = false;
}

void Cu32_Preset(Cls_Close_Ups_30_32& block)
{
    block.Cu32_Reward_X = 503;
    block.Cu32_Reward_Y = 364;
    block.Cu32_Finished = false;
    Preset_Swing(block.Cu32_Swing, CU32_STRIKE_X, CU32_STRIKE_Y, CU32_STRIKE_RADIUS, 0);
    block.Cu32_Stage_X = 522;
    block.Cu32_Stage_Y = 474;
}

// Returns true only on the frame a click inside the strike circle starts a swing; clicks during a
// swing are ignored. At 10 rad/s and 1/60 s frames, the angle first exceeds 0.5 on the fourth
// frame (0.667), then falls back.
bool Cu30_32_Tool_Update(Cls_Cu30_32_Tool& swing, bool click, float& mouse_x, float& mouse_y, float delta_time)
{
    bool counted = false;
    if (!swing.Swinging && click) {
        swing.Click_X = mouse_x;
        swing.Click_Y = mouse_y;
        swing.Swinging = true;
        if (swing.Strike_Box.TestPoint(mouse_x, mouse_y)) {
            swing.Hits++;
            counted = true;
        }
    }
    if (!swing.Swinging) return counted;
    // The tool, and the game's cursor with it, stay where the click was made.
    mouse_x = swing.Click_X;
    mouse_y = swing.Click_Y;
    if (!swing.Swing_Back) {
        swing.Swing_Angle += SWING_SPEED * delta_time;
        if (swing.Swing_Angle > SWING_REACH) swing.Swing_Back = true;
    } else {
        swing.Swing_Angle -= SWING_SPEED * delta_time;
        if (swing.Swing_Angle < 0) {
            swing.Swinging = false;
            swing.Swing_Back = false;
            swing.Swing_Angle = 0;
            // The count becomes CU30_32_STRIKES_DONE only when the swing has come back to rest,
            // never on the click frame.
            if (swing.Hits == LAST_COUNTED_STRIKE) swing.Hits = CU30_32_STRIKES_DONE;
        }
    }
    return counted;
}

bool Cu30_Slide_Step(float& part_y, float delta_time)
{
    part_y += SLIDE_SPEED * delta_time;
    // From y 173 the loop sits at 234 and must pass 514, which means y above 453. That is 280 px
    // at 500 px/s, about 0.56 s; any overshoot is snapped back to PART_REST_Y.
    if (part_y + SLIDE_LOOP_OFFSET <= SLIDE_FLOOR) return false;
    part_y = PART_REST_Y;
    return true;
}

// A count of 0 or less gives -1, 1 gives 0, anything below the done value gives 1, and the done
// value or above gives 2.
int Cu32_Stage(int hits)
{
    if (hits <= 0) return -1;
    if (hits == 1) return 0;
    if (hits < CU30_32_STRIKES_DONE) return 1;
    return 2;
}
