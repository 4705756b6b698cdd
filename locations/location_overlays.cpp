// The overlay sprites of a location: skies behind the background, hanging things that sway, lights
// that blink, things that bob, and the pictures the location's own draws show by its state. Chapter
// indexes 0 to 3 build them per location with the visual set-up, the later chapters each with a set-up
// of their own for the whole chapter.
#include "game/game.h"

namespace {

const int SKY_ENTRY = 3; // the chapter's sky picture ("textures/2_1_sky.jpg" and the like)
const uint32_t OPAQUE = 0xFF000000;
// The blend of the default look, and of every late-chapter overlay that gets a look set.
const int FADE_BLEND = BLEND_COLORADD | BLEND_ALPHABLEND;

// Picks the texture at set-up: SKY always takes entry SKY_ENTRY whatever the location, ATLAS the
// location's own atlas entry.
enum E_Overlay_Source
{
    ATLAS, // the location's atlas
    SKY,   // the chapter's sky picture
};

// Apply_Overlay_Row turns this into at most one of back_layer, after_first_stage and custom_drawn;
// MAIN sets none of them.
enum E_Overlay_Drawing
{
    MAIN,         // the generic main pass
    BACK,         // the back pass, under the background picture
    FROM_STAGE_1, // the main pass, from the location's first stage advance on
    CUSTOM,       // only the location's own draws
};

// Only the fields named beside each member of Overlay_Motion matter for a kind; the builders below
// zero the rest.
enum E_Overlay_Motion_Kind
{
    STILL,
    BLINK,
    SWAY,
    BOB,
    COUNTDOWN, // a hold timer without a blink: the own draws turn the overlay while it runs
    FLIGHT,    // the scripted flight of chapter index 2, location 0
    FLASHES,   // the scripted flashes of chapter index 0, location 0
};

// Every row builds its motion through the constexpr helpers below, so unused fields are always
// zero.
struct Overlay_Motion
{
    E_Overlay_Motion_Kind kind;
    bool rising;     // blink
    float hold;      // blink, countdown: seconds
    float divisor;   // sway: it starts to turn past pi / divisor
    float speed;     // sway: radians per second
    float amplitude; // bob: pixels either way
};

// Names for Blink's rising flag, so a row reads Blink(RISING) rather than Blink(true).
const bool RISING = true, FALLING = false;

// rising is true in every builder but Blink; Apply_Overlay_Row reads it only for BLINK.
constexpr Overlay_Motion Still()
{
    return {STILL, true, 0, 0, 0, 0};
}
// hold defaults to 0 seconds; the rows that give one use 1 to 8.
constexpr Overlay_Motion Blink(bool rising, float hold = 0)
{
    return {BLINK, rising, hold, 0, 0, 0};
}
constexpr Overlay_Motion Sway(float divisor, float speed)
{
    return {SWAY, true, 0, divisor, speed, 0};
}
constexpr Overlay_Motion Bob(float amplitude)
{
    return {BOB, true, 0, 0, 0, amplitude};
}
constexpr Overlay_Motion Countdown(float seconds)
{
    return {COUNTDOWN, true, seconds, 0, 0, 0};
}
constexpr Overlay_Motion Flight()
{
    return {FLIGHT, true, 0, 0, 0, 0};
}
constexpr Overlay_Motion Flashes()
{
    return {FLASHES, true, 0, 0, 0, 0};
}

// A row's own blend mode and colour; without one an overlay of chapter indexes 0 to 3 gets blend mode 3
// and opaque black.
struct Overlay_Look
{
    bool own;
    // An HGE blend mode value; the rows use 0, 1 and 3.
    int blend;
    // ARGB; only the alpha byte varies among the rows, e.g. 0x5F000000 is black at alpha 95 of 255
    // and 0x00000000 is fully transparent.
    uint32_t colour;
};
constexpr Overlay_Look DEFAULT_LOOK = {false, FADE_BLEND, OPAQUE};
constexpr Overlay_Look Look(int blend, uint32_t colour)
{
    return {true, blend, colour};
}

// A rectangle of the source texture in pixels, left, top, width, height, passed straight to the
// hgeSprite constructor.
struct Cut
{
    float x, y, w, h;
};

struct Point
{
    float x, y;
};

// One overlay slot of one location in one chapter, keyed by chapter, location and slot; a slot
// with no row stays a reset overlay with no sprite.
struct Overlay_Row
{
    // slot is the overlay's index in the location's slot array.
    int chapter, location, slot;
    E_Overlay_Source source;
    Cut cut;
    // Sprite-local point that position puts on screen, and about which HGE turns a rotated sprite;
    // {55, 0} on a 110-wide cut is its top middle.
    Point hot_spot;
    // Screen place of the hot spot; y = -6 with hot spot y = 0 starts the cut 6 pixels above the
    // top of the screen.
    Point position;
    E_Overlay_Drawing drawing;
    Overlay_Motion motion;
    // Defaults to DEFAULT_LOOK so the late rows can leave it out; Init_Late_Chapter_Overlays never
    // reads it.
    Overlay_Look look = DEFAULT_LOOK;
};

// Chapter indexes 0 to 3.
const Overlay_Row overlay_rows[] = {
    {0, 0, 0, ATLAS, {400, 0, 150, 110}, {75, 55}, {126, 292}, MAIN, Blink(FALLING), DEFAULT_LOOK},
    {0, 0, 1, ATLAS, {340, 40, 60, 80}, {30, 40}, {810, 229}, MAIN, Blink(FALLING), DEFAULT_LOOK},
    {0, 0, 2, ATLAS, {400, 110, 150, 70}, {75, 35}, {706, 494}, MAIN, Blink(FALLING), DEFAULT_LOOK},
    {0, 0, 3, ATLAS, {0, 40, 160, 490}, {80, 245}, {718, 326}, FROM_STAGE_1, Still(), DEFAULT_LOOK},
    {0, 0, 4, ATLAS, {550, 0, 110, 120}, {55, 0}, {227, -6}, MAIN, Sway(68.0f, 0.03f), DEFAULT_LOOK},
    {0, 0, 5, ATLAS, {510, 378, 50, 110}, {25, 0}, {332, -6}, MAIN, Sway(85.0f, 0.02f), DEFAULT_LOOK},
    {0, 0, 6, ATLAS, {590, 120, 120, 160}, {60, 0}, {426, -6}, MAIN, Sway(74.8f, 0.06f), DEFAULT_LOOK},
    {0, 0, 7, ATLAS, {510, 238, 40, 140}, {20, 0}, {255, -6}, MAIN, Sway(78.2f, 0.07f), DEFAULT_LOOK},
    {0, 0, 8, ATLAS, {550, 238, 40, 120}, {20, 0}, {440, -6}, MAIN, Sway(81.6f, 0.03f), DEFAULT_LOOK},
    {0, 0, 9, ATLAS, {590, 280, 110, 150}, {55, 0}, {345, -6}, MAIN, Sway(71.4f, 0.05f), DEFAULT_LOOK},
    {0, 0, 10, ATLAS, {710, 0, 120, 170}, {60, 85}, {949, 233}, CUSTOM, Still(), DEFAULT_LOOK},
    {0, 0, 11, ATLAS, {830, 140, 210, 140}, {105, 70}, {919, 320}, CUSTOM, Still(), DEFAULT_LOOK},
    {0, 0, 12, ATLAS, {840, 410, 170, 110}, {85, 55}, {336, 384}, CUSTOM, Still(), DEFAULT_LOOK},
    {0, 0, 13, ATLAS, {840, 520, 170, 110}, {85, 55}, {336, 384}, CUSTOM, Still(), DEFAULT_LOOK},
    {0, 0, 14, ATLAS, {0, 530, 840, 370}, {420, 185}, {598, 331}, CUSTOM, Flashes(), Look(3, 0x00000000)},
    {0, 1, 0, ATLAS, {360, 0, 187, 137}, {95, -50}, {565, -56}, MAIN, Sway(110.5f, 0.03f), DEFAULT_LOOK},
    {0, 1, 1, ATLAS, {460, 137, 80, 80}, {40, 40}, {176, 225}, MAIN, Blink(RISING, 1), Look(3, 0x11000000)},
    {0, 1, 2, ATLAS, {460, 137, 80, 80}, {40, 40}, {318, 241}, MAIN, Blink(RISING, 5), Look(3, 0x82000000)},
    {0, 1, 3, ATLAS, {460, 137, 80, 80}, {40, 40}, {496, 297}, MAIN, Blink(RISING, 3), Look(0, 0x43000000)},
    {0, 1, 4, ATLAS, {460, 137, 80, 80}, {40, 40}, {841, 293}, MAIN, Blink(FALLING, 8), Look(3, 0xC4000000)},
    {0, 1, 5, ATLAS, {460, 137, 80, 80}, {40, 40}, {1001, 287}, MAIN, Blink(RISING, 2), DEFAULT_LOOK},
    {0, 2, 0, ATLAS, {360, 0, 300, 300}, {125, 0}, {123, -6}, MAIN, Sway(93.5f, 0.06f), DEFAULT_LOOK},
    {0, 2, 1, ATLAS, {0, 0, 360, 250}, {156, -30}, {405, -36}, MAIN, Sway(88.4f, 0.07f), DEFAULT_LOOK},
    {0, 3, 0, ATLAS, {0, 0, 200, 180}, {100, 5}, {542, 143}, MAIN, Sway(110.5f, 0.03f), DEFAULT_LOOK},
    {0, 3, 1, ATLAS, {340, 1270, 190, 200}, {95, 100}, {768, 362}, MAIN, Blink(FALLING), DEFAULT_LOOK},
    {0, 3, 2, ATLAS, {530, 1270, 140, 120}, {70, 60}, {883, 491}, MAIN, Blink(RISING), DEFAULT_LOOK},
    {0, 3, 3, ATLAS, {0, 1440, 280, 280}, {220, 220}, {440, 660}, CUSTOM, Countdown(1), DEFAULT_LOOK},
    {1, 0, 0, SKY, {0, 0, 1024, 350}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {1, 0, 1, ATLAS, {0, 0, 580, 360}, {290, 180}, {290, 207}, CUSTOM, Still(), DEFAULT_LOOK},
    {1, 1, 0, SKY, {0, 0, 1024, 350}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {1, 1, 1, ATLAS, {330, 90, 130, 90}, {65, 45}, {566, 515}, CUSTOM, Still(), DEFAULT_LOOK},
    {1, 1, 2, ATLAS, {100, 140, 80, 50}, {40, 25}, {888, 260}, CUSTOM, Still(), DEFAULT_LOOK},
    {1, 2, 0, ATLAS, {260, 150, 60, 70}, {30, 0}, {332, 257}, MAIN, Sway(85.0f, 0.02f), DEFAULT_LOOK},
    {1, 2, 1, ATLAS, {410, 0, 120, 120}, {60, 0}, {552, 226}, MAIN, Sway(119.0f, 0.025f), DEFAULT_LOOK},
    {1, 2, 2, ATLAS, {270, 0, 140, 150}, {75, 5}, {81, 182}, MAIN, Sway(102.0f, 0.03f), DEFAULT_LOOK},
    {1, 2, 3, ATLAS, {0, 340, 270, 120}, {135, 60}, {193, 338}, CUSTOM, Still(), DEFAULT_LOOK},
    {1, 3, 0, ATLAS, {170, 290, 60, 260}, {20, 10}, {627, 85}, MAIN, Sway(120.0f, 0.009f), DEFAULT_LOOK},
    {1, 3, 1, ATLAS, {230, 250, 70, 300}, {30, 5}, {547, 21}, MAIN, Sway(120.0f, 0.006f), DEFAULT_LOOK},
    {1, 3, 2, ATLAS, {100, 290, 70, 300}, {10, -10}, {756, -10}, MAIN, Sway(120.0f, 0.0069f), DEFAULT_LOOK},
    {1, 3, 3, ATLAS, {110, 0, 90, 290}, {47, -10}, {423, -10}, MAIN, Sway(120.0f, 0.0096f), DEFAULT_LOOK},
    {1, 3, 4, ATLAS, {0, 250, 100, 270}, {34, -30}, {684, -30}, MAIN, Sway(120.0f, 0.0084f), DEFAULT_LOOK},
    {1, 3, 5, ATLAS, {0, 0, 110, 250}, {80, -140}, {209, -140}, MAIN, Sway(120.0f, 0.009f), DEFAULT_LOOK},
    {1, 3, 6, ATLAS, {200, 0, 130, 190}, {40, -240}, {522, -240}, MAIN, Sway(120.0f, 0.0075f), DEFAULT_LOOK},
    {1, 3, 7, ATLAS, {0, 630, 240, 190}, {120, 95}, {271, 36}, MAIN, Blink(RISING), DEFAULT_LOOK},
    {1, 3, 8, ATLAS, {0, 630, 240, 190}, {120, 95}, {273, 63}, MAIN, Blink(RISING), Look(3, 0x5F000000)},
    {1, 3, 9, ATLAS, {0, 630, 240, 190}, {120, 95}, {271, 87}, MAIN, Blink(RISING), Look(3, 0xAF000000)},
    {1, 3, 10, ATLAS, {0, 630, 240, 190}, {120, 95}, {477, 129}, MAIN, Blink(RISING), DEFAULT_LOOK},
    {1, 3, 11, ATLAS, {0, 630, 240, 190}, {120, 95}, {479, 156}, MAIN, Blink(RISING), Look(3, 0x5F000000)},
    {1, 3, 12, ATLAS, {0, 630, 240, 190}, {120, 95}, {477, 180}, MAIN, Blink(RISING), Look(3, 0xAF000000)},
    {2, 0, 0, SKY, {0, 0, 1024, 300}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {2, 0, 1, ATLAS, {230, 80, 70, 170}, {35, 85}, {910, 276}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 0, 2, ATLAS, {550, 0, 160, 390}, {80, 195}, {921, 374}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 0, 3, ATLAS, {710, 0, 160, 390}, {80, 195}, {921, 374}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 0, 4, ATLAS, {0, 40, 120, 60}, {60, 30}, {912, 366}, CUSTOM, Flight(), Look(3, 0xAF000000)},
    {2, 0, 5, ATLAS, {120, 230, 100, 110}, {50, 55}, {155, 271}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 0, 6, ATLAS, {270, 250, 100, 110}, {50, 55}, {155, 271}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 1, 0, ATLAS, {0, 190, 150, 140}, {75, 3}, {413, 8}, CUSTOM, Sway(120.0f, 0.075f), DEFAULT_LOOK},
    {2, 1, 1, ATLAS, {150, 190, 110, 130}, {55, 65}, {414, 234}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 1, 2, ATLAS, {0, 330, 290, 190}, {145, 95}, {448, 490}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 2, 0, ATLAS, {90, 270, 280, 90}, {140, 45}, {241, 116}, MAIN, Blink(RISING), Look(1, 0x5F000000)},
    {2, 2, 1, ATLAS, {370, 270, 210, 80}, {105, 40}, {483, 138}, MAIN, Blink(RISING), Look(1, 0xAF000000)},
    {2, 3, 0, ATLAS, {290, 0, 160, 110}, {80, 55}, {870, 242}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 3, 1, ATLAS, {0, 0, 110, 70}, {55, 35}, {301, 348}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 4, 0, ATLAS, {200, 490, 410, 140}, {205, 70}, {637, 369}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 4, 1, ATLAS, {200, 350, 410, 140}, {205, 70}, {637, 369}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 4, 2, ATLAS, {0, 40, 200, 660}, {100, 330}, {813, 330}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 4, 3, ATLAS, {430, 0, 100, 230}, {50, 115}, {305, 282}, CUSTOM, Still(), DEFAULT_LOOK},
    {2, 4, 4, ATLAS, {200, 190, 230, 160}, {115, 80}, {410, 459}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 0, 0, SKY, {0, 0, 1024, 380}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {3, 0, 1, ATLAS, {660, 30, 200, 210}, {100, 105}, {185, 525}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 0, 2, ATLAS, {780, 840, 160, 140}, {80, 70}, {498, 322}, MAIN, Still(), DEFAULT_LOOK},
    {3, 0, 3, ATLAS, {860, 0, 140, 240}, {70, 120}, {455, 386}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 1, 0, SKY, {0, 0, 1024, 510}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {3, 1, 1, ATLAS, {120, 0, 270, 120}, {135, 60}, {860, 504}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 1, 2, ATLAS, {970, 0, 180, 260}, {90, 130}, {912, 353}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 1, 3, ATLAS, {0, 120, 150, 190}, {75, 95}, {265, 414}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 1, 4, ATLAS, {0, 950, 270, 210}, {135, 105}, {429, 223}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 1, 5, ATLAS, {0, 1, 120, 119}, {60, 60}, {541, 228}, CUSTOM, Bob(5), DEFAULT_LOOK},
    {3, 1, 6, ATLAS, {150, 140, 250, 170}, {125, 85}, {352, 92}, CUSTOM, Bob(8), DEFAULT_LOOK},
    {3, 2, 0, ATLAS, {0, 290, 180, 130}, {90, 65}, {112, 490}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 2, 1, ATLAS, {0, 420, 200, 220}, {100, 110}, {105, 159}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 2, 2, ATLAS, {200, 420, 200, 220}, {100, 110}, {105, 159}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 2, 3, ATLAS, {140, 0, 310, 290}, {155, 145}, {627, 322}, MAIN, Blink(RISING), Look(1, 0xAF000000)},
    {3, 2, 4, ATLAS, {450, 0, 500, 560}, {250, 280}, {774, 280}, MAIN, Blink(RISING), Look(1, 0xAF000000)},
    {3, 3, 0, SKY, {0, 0, 1024, 380}, {0, 0}, {0, 0}, BACK, Still(), DEFAULT_LOOK},
    {3, 3, 1, ATLAS, {290, 1050, 70, 50}, {35, 25}, {175, 580}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 4, 0, ATLAS, {300, 170, 170, 220}, {85, 110}, {110, 260}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 4, 1, ATLAS, {300, 40, 170, 130}, {85, 65}, {409, 375}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 4, 2, ATLAS, {0, 130, 300, 260}, {150, 130}, {250, 410}, CUSTOM, Still(), DEFAULT_LOOK},
    {3, 4, 3, ATLAS, {0, 390, 580, 170}, {290, 85}, {660, 264}, CUSTOM, Blink(RISING), Look(1, 0xAF000000)},
};

// Chapter indexes 4 to 7: their look is the chapter's (below).
const Overlay_Row late_overlay_rows[] = {
    {4, 0, 0, SKY, {0, 0, 1024, 510}, {0, 0}, {0, 0}, BACK, Still()},
    {4, 0, 1, ATLAS, {110, 10, 450, 360}, {225, 180}, {615, 318}, CUSTOM, Still()},
    {4, 0, 2, ATLAS, {750, 0, 90, 420}, {54, 0}, {157, 0}, MAIN, Sway(70.0f, 0.03f)},
    {4, 0, 3, ATLAS, {670, 60, 40, 220}, {26, 6}, {250, 50}, MAIN, Sway(80.0f, 0.032f)},
    {4, 0, 4, ATLAS, {30, 200, 80, 170}, {47, -150}, {149, 0}, CUSTOM, Sway(70.0f, 0.03f)},
    {4, 0, 5, ATLAS, {630, 40, 30, 20}, {15, 10}, {763, 583}, MAIN, Still()},
    {4, 0, 6, ATLAS, {10, 100, 100, 100}, {50, 50}, {801, 299}, MAIN, Blink(FALLING)},
    {4, 1, 0, SKY, {0, 0, 1024, 510}, {0, 0}, {0, 0}, BACK, Still()},
    {4, 1, 1, ATLAS, {0, 0, 50, 90}, {25, 45}, {272, 83}, CUSTOM, Still()},
    {4, 1, 2, ATLAS, {50, 0, 80, 90}, {40, 0}, {364, 239}, MAIN, Sway(70.0f, 0.03f)},
    {4, 1, 3, ATLAS, {130, 0, 80, 90}, {41, 12}, {183, 287}, CUSTOM, Sway(200.0f, 0.03f)},
    {4, 1, 4, ATLAS, {220, 0, 120, 60}, {60, 30}, {175, 516}, CUSTOM, Still()},
    {4, 1, 5, ATLAS, {0, 90, 110, 170}, {55, 85}, {707, 423}, CUSTOM, Still()},
    {4, 1, 6, ATLAS, {110, 90, 110, 170}, {55, 85}, {707, 423}, CUSTOM, Still()},
    {4, 2, 0, SKY, {0, 0, 1024, 510}, {0, 0}, {0, 0}, BACK, Still()},
    {4, 2, 1, ATLAS, {0, 270, 260, 260}, {130, 130}, {791, 501}, CUSTOM, Still()},
    {4, 2, 2, ATLAS, {0, 640, 280, 100}, {140, 50}, {781, 667}, CUSTOM, Still()},
    {4, 2, 3, ATLAS, {280, 190, 240, 300}, {120, 150}, {346, 351}, CUSTOM, Still()},
    {4, 3, 0, ATLAS, {90, 230, 90, 50}, {45, 25}, {692, 445}, CUSTOM, Still()},
    {4, 3, 1, ATLAS, {0, 230, 90, 50}, {45, 25}, {692, 445}, CUSTOM, Still()},
    {4, 3, 2, ATLAS, {610, 170, 110, 170}, {55, 85}, {828, 413}, CUSTOM, Still()},
    {4, 3, 3, ATLAS, {610, 0, 110, 170}, {55, 85}, {828, 413}, CUSTOM, Still()},
    {4, 4, 0, ATLAS, {210, 0, 150, 130}, {75, 65}, {541, 458}, CUSTOM, Still()},
    {4, 4, 1, ATLAS, {360, 40, 30, 60}, {15, 30}, {240, 373}, CUSTOM, Still()},
    {5, 0, 0, ATLAS, {330, 0, 140, 200}, {70, 100}, {115, 376}, CUSTOM, Still()},
    {5, 0, 1, ATLAS, {370, 200, 130, 90}, {65, 45}, {168, 494}, CUSTOM, Still()},
    {5, 0, 2, ATLAS, {470, 100, 40, 100}, {20, 50}, {442, 383}, CUSTOM, Still()},
    {5, 1, 0, ATLAS, {170, 0, 330, 160}, {165, 80}, {378, 579}, CUSTOM, Still()},
    {5, 1, 1, ATLAS, {40, 220, 120, 120}, {60, 60}, {913, 205}, CUSTOM, Still()},
    {5, 2, 0, ATLAS, {0, 40, 400, 310}, {200, 155}, {461, 480}, CUSTOM, Still()},
    {5, 2, 1, ATLAS, {570, 160, 120, 60}, {60, 30}, {322, 598}, CUSTOM, Still()},
    {5, 2, 2, ATLAS, {400, 0, 100, 210}, {50, 105}, {545, 431}, CUSTOM, Still()},
    {5, 2, 3, ATLAS, {590, 0, 70, 60}, {35, 30}, {197, 386}, CUSTOM, Still()},
    {5, 2, 4, ATLAS, {609, 370, 70, 90}, {35, 45}, {342, 177}, CUSTOM, Still()},
    {5, 3, 0, ATLAS, {0, 0, 110, 200}, {62, 2}, {98, -80}, CUSTOM, Still()},
    {5, 3, 1, ATLAS, {110, 0, 100, 120}, {51, 6}, {229, 120}, MAIN, Sway(200.0f, 0.07f)},
    {5, 3, 2, ATLAS, {210, 0, 70, 150}, {37, 10}, {272, 17}, MAIN, Sway(130.0f, 0.05f)},
    {5, 3, 3, ATLAS, {280, 0, 80, 160}, {39, 5}, {455, -7}, MAIN, Sway(160.0f, 0.06f)},
    {5, 3, 4, ATLAS, {360, 0, 190, 200}, {96, 0}, {656, -12}, MAIN, Sway(200.0f, 0.045f)},
    {5, 3, 5, ATLAS, {110, 160, 50, 90}, {25, 45}, {244, 294}, CUSTOM, Still()},
    {5, 3, 6, ATLAS, {240, 160, 120, 120}, {60, 60}, {702, 262}, CUSTOM, Still()},
    {5, 3, 7, ATLAS, {550, 0, 270, 160}, {135, 80}, {705, 278}, CUSTOM, Still()},
    {5, 4, 0, ATLAS, {270, 0, 90, 330}, {56, 0}, {429, 0}, MAIN, Sway(200.0f, 0.03f)},
    {5, 4, 1, ATLAS, {200, 0, 70, 280}, {45, 20}, {610, 43}, MAIN, Sway(250.0f, 0.02f)},
    {5, 4, 2, ATLAS, {360, 150, 90, 100}, {45, 50}, {156, 339}, CUSTOM, Still()},
    {6, 0, 0, ATLAS, {130, 290, 180, 180}, {90, 90}, {466, 356}, MAIN, Still()},
    {6, 0, 1, ATLAS, {30, 20, 40, 30}, {20, 15}, {555, 216}, CUSTOM, Still()},
    {6, 0, 2, ATLAS, {30, 50, 40, 40}, {20, 20}, {557, 230}, CUSTOM, Still()},
    {6, 0, 3, ATLAS, {780, 292, 20, 60}, {10, 0}, {853, 354}, MAIN, Sway(500.0f, 0.07f)},
    {6, 0, 4, ATLAS, {70, 0, 120, 90}, {60, 45}, {366, 253}, CUSTOM, Still()},
    {6, 1, 0, ATLAS, {1264, 831, 330, 300}, {165, 150}, {197, 490}, CUSTOM, Still()},
    {6, 1, 1, ATLAS, {3, 660, 1001, 530}, {501, 275}, {524, 265}, CUSTOM, Still()},
    {6, 1, 2, ATLAS, {1383, 430, 210, 180}, {105, 90}, {218, 475}, CUSTOM, Still()},
    {6, 1, 3, ATLAS, {1383, 280, 80, 150}, {40, 75}, {633, 409}, CUSTOM, Still()},
    {6, 1, 4, ATLAS, {1383, 130, 80, 150}, {40, 75}, {633, 409}, CUSTOM, Still()},
    {6, 2, 0, ATLAS, {463, 9, 305, 414}, {153, 207}, {617, 254}, CUSTOM, Still()},
    {6, 2, 1, ATLAS, {110, 160, 200, 100}, {100, 50}, {226, 482}, CUSTOM, Still()},
    {6, 2, 2, ATLAS, {270, 110, 120, 50}, {60, 25}, {290, 534}, CUSTOM, Still()},
    {6, 2, 3, ATLAS, {110, 260, 140, 60}, {70, 30}, {291, 541}, CUSTOM, Still()},
    {6, 3, 0, ATLAS, {0, 330, 120, 80}, {60, 40}, {820, 318}, CUSTOM, Still()},
    {6, 3, 1, ATLAS, {0, 410, 120, 80}, {60, 40}, {825, 318}, CUSTOM, Still()},
    {6, 3, 2, ATLAS, {70, 490, 50, 90}, {25, 45}, {426, 384}, CUSTOM, Still()},
    {6, 3, 3, ATLAS, {120, 300, 200, 310}, {100, 155}, {670, 243}, CUSTOM, Still()},
    {6, 3, 4, ATLAS, {30, 610, 290, 170}, {145, 85}, {879, 438}, CUSTOM, Still()},
    {6, 3, 5, ATLAS, {820, 168, 260, 340}, {130, 170}, {323, 287}, CUSTOM, Still()},
    {6, 3, 6, ATLAS, {820, 0, 275, 168}, {138, 84}, {886, 367}, CUSTOM, Still()},
    {6, 3, 7, ATLAS, {320, 508, 1024, 279}, {512, 140}, {512, 139}, CUSTOM, Still()},
    {7, 0, 0, ATLAS, {0, 140, 90, 90}, {45, 45}, {554, 284}, CUSTOM, Still()},
    {7, 0, 1, ATLAS, {40, 0, 100, 140}, {50, 70}, {719, 524}, CUSTOM, Still()},
    {7, 0, 2, ATLAS, {200, 210, 90, 30}, {45, 15}, {703, 653}, CUSTOM, Still()},
    {7, 0, 3, ATLAS, {290, 220, 50, 40}, {25, 20}, {709, 415}, CUSTOM, Still()},
    {7, 1, 0, ATLAS, {250, 0, 120, 180}, {60, 90}, {215, 148}, CUSTOM, Still()},
    {7, 1, 1, ATLAS, {150, 210, 100, 130}, {50, 65}, {179, 199}, CUSTOM, Still()},
    {7, 1, 2, ATLAS, {890, 130, 140, 330}, {70, 0}, {143, 23}, CUSTOM, Sway(85.0f, 0.02f)},
    {7, 1, 3, ATLAS, {250, 180, 140, 160}, {70, 0}, {236, -6}, MAIN, Sway(78.2f, 0.07f)},
    {7, 1, 4, ATLAS, {120, 300, 30, 100}, {15, 0}, {394, -6}, MAIN, Sway(81.6f, 0.03f)},
    {7, 1, 5, ATLAS, {720, 140, 170, 320}, {85, 160}, {481, 232}, CUSTOM, Still()},
    {7, 1, 6, ATLAS, {390, 180, 110, 160}, {55, 0}, {373, -6}, MAIN, Sway(68.0f, 0.03f)},
    {7, 1, 7, ATLAS, {560, 0, 90, 140}, {45, 0}, {305, -6}, MAIN, Sway(74.8f, 0.06f)},
    {7, 1, 8, ATLAS, {370, 0, 190, 140}, {95, 0}, {158, -6}, MAIN, Sway(71.4f, 0.05f)},
    {7, 1, 9, ATLAS, {1030, 300, 140, 160}, {70, 80}, {109, 278}, CUSTOM, Still()},
    {7, 1, 10, ATLAS, {120, 400, 70, 30}, {35, 15}, {248, 515}, CUSTOM, Still()},
    {7, 1, 11, ATLAS, {460, 140, 50, 40}, {25, 20}, {365, 552}, CUSTOM, Still()},
    {7, 1, 12, ATLAS, {510, 140, 110, 40}, {55, 20}, {284, 634}, CUSTOM, Still()},
    {7, 1, 13, ATLAS, {650, 90, 100, 50}, {50, 25}, {168, 567}, CUSTOM, Still()},
    {7, 1, 14, ATLAS, {190, 400, 40, 30}, {20, 15}, {127, 546}, CUSTOM, Still()},
    {7, 1, 15, ATLAS, {150, 340, 180, 60}, {90, 30}, {245, 565}, CUSTOM, Still()},
    {7, 2, 0, ATLAS, {130, 10, 140, 160}, {70, 80}, {296, 259}, CUSTOM, Still()},
    {7, 2, 1, ATLAS, {0, 10, 130, 170}, {65, 85}, {288, 255}, CUSTOM, Still()},
    {7, 2, 2, ATLAS, {210, 240, 70, 30}, {35, 15}, {406, 297}, CUSTOM, Still()},
    {7, 2, 3, ATLAS, {280, 240, 110, 130}, {55, 65}, {591, 222}, CUSTOM, Still()},
    {7, 2, 4, ATLAS, {0, 180, 130, 90}, {65, 45}, {651, 414}, CUSTOM, Still()},
    {7, 2, 5, ATLAS, {210, 170, 160, 70}, {80, 35}, {654, 446}, CUSTOM, Still()},
    {7, 3, 0, ATLAS, {0, 0, 160, 244}, {80, 122}, {402, 341}, CUSTOM, Still()},
    {7, 3, 1, ATLAS, {420, 160, 160, 140}, {80, 70}, {213, 490}, CUSTOM, Still()},
    {7, 3, 2, ATLAS, {100, 244, 60, 80}, {30, 40}, {129, 585}, CUSTOM, Still()},
    {7, 3, 3, ATLAS, {160, 0, 260, 210}, {130, 105}, {770, 387}, CUSTOM, Still()},
    {7, 3, 4, ATLAS, {420, 30, 170, 130}, {85, 65}, {783, 594}, CUSTOM, Still()},
};

// The overlay counts of chapter indexes 4 to 7, by location.
const int late_overlay_counts[4][5] = {
    {7, 7, 4, 4, 2},
    {3, 2, 5, 8, 3},
    {5, 5, 4, 8, 0},
    {4, 16, 6, 5, 0},
};

// Chapter index 4 keeps the white, alpha-blended look a sprite is made with, except its blinking light.
const int LIGHT_LOCATION = 0, LIGHT_SLOT = 6;

// The scripted flight of chapter index 2, location 0.
const int FLIGHT_CHAPTER = 2, FLIGHT_LOCATION = 0, FLIGHT_SLOT = 4;
// The same point as slots 5 and 6 of that location; the flight runs from the row's position (912,
// 366) to here.
const Point FLIGHT_END = {155, 271};
const Point FLOWN = {-100, -100}; // off the screen: the flight is over

// Linear scan returning the first row with the key, or nullptr; N comes from the array reference
// so both tables share the search.
template <size_t N>
const Overlay_Row* Find_Overlay_Row(const Overlay_Row (&rows)[N], int chapter, int location, int slot)
{
    for (const Overlay_Row& row : rows)
        if (row.chapter == chapter && row.location == location && row.slot == slot) return &row;
    return nullptr;
}

// The row's sprite, place, drawing and motion; the look is left to the caller.
void Apply_Overlay_Row(Cls_Overlay& overlay, const Overlay_Row& row, HTEXTURE texture)
{
    // Replaces any sprite the slot held; the cut is in texture pixels.
    overlay.sprite = std::make_unique<hgeSprite>(texture, row.cut.x, row.cut.y, row.cut.w, row.cut.h);
    overlay.sprite->SetHotSpot(row.hot_spot.x, row.hot_spot.y);
    overlay.x = row.position.x;
    overlay.y = row.position.y;
    // At most one of these three is true, since drawing holds one value.
    overlay.back_layer = row.drawing == BACK;
    overlay.after_first_stage = row.drawing == FROM_STAGE_1;
    overlay.custom_drawn = row.drawing == CUSTOM;
    const Overlay_Motion& motion = row.motion;
    // Sets the blink, sway or bob flag from the kind; COUNTDOWN only loads the timer and zeroes
    // the angle.
    switch (motion.kind) {
    case BLINK:
        overlay.blink = true;
        overlay.blink_rising = motion.rising;
        overlay.blink_hold_timer = motion.hold;
        break;
    case SWAY:
        overlay.sway = true;
        overlay.sway_limit_divisor = motion.divisor;
        overlay.sway_speed = motion.speed;
        overlay.sway_angle = 0;
        break;
    case BOB:
        overlay.bob = true;
        overlay.bob_amplitude = motion.amplitude;
        break;
    case COUNTDOWN:
        overlay.blink_hold_timer = motion.hold;
        overlay.sway_angle = 0;
        break;
    case STILL:
    case FLIGHT:
    // These kinds set no motion fields; FLIGHT gets its path in Init_Location_Overlays after this
    // returns.
    case FLASHES: break;
    }
    // Keeps the starting hold next to the running timer; for kinds that leave the timer alone it
    // copies the value the caller's reset left.
    overlay.blink_hold_time = overlay.blink_hold_timer;
}

// Writes through overlay.sprite, so it may only follow Apply_Overlay_Row.
void Set_Look(Cls_Overlay& overlay, int blend, uint32_t colour)
{
    overlay.sprite->SetBlendMode(blend);
    overlay.sprite->SetColor(colour);
}

} // namespace

// Rows come only from overlay_rows, so chapter indexes 4 and up find none here and every slot ends
// reset; group.count is taken as set elsewhere.
void Cls_Game::Init_Location_Overlays(int l)
{
    Cls_Overlay_Group& group = locations[l].overlays;
    // Capped by LOCATION_OVERLAY_SLOTS too, so a larger count stops at the end of the slot array.
    for (int k = 0; k < group.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
        Cls_Overlay& overlay = group.slots[k];
        // Resetting first clears flags left from an earlier chapter, since Apply_Overlay_Row sets
        // only the fields its motion kind uses.
        overlay = Cls_Overlay();
        const Overlay_Row* row = Find_Overlay_Row(overlay_rows, chapter_index, l, k);
        if (!row) continue;
        // Sky rows all cut from (0, 0) of entry SKY_ENTRY and draw at (0, 0) with hot spot (0, 0),
        // so the sky's top-left lies on the screen's.
        const HTEXTURE texture = textures[row->source == SKY ? SKY_ENTRY : LOCATION_ATLAS_ENTRIES[l]];
        Apply_Overlay_Row(overlay, *row, texture);
        // Only chapter index 2, location 0, slot 4 has a FLIGHT row.
        if (row->motion.kind == FLIGHT) {
            overlay.flight_start_x = overlay.x;
            overlay.flight_start_y = overlay.y;
            overlay.flight_end_x = FLIGHT_END.x;
            overlay.flight_end_y = FLIGHT_END.y;
            // Takes both x values, then both y values, and fills flight_ratio_x and
            // flight_ratio_y.
            Compute_Axis_Ratios(overlay.flight_start_x, overlay.flight_end_x, overlay.flight_start_y,
                                overlay.flight_end_y, overlay.flight_ratio_x, overlay.flight_ratio_y);
            // The start fields are already set, which Place_Scripted_Flight reads back through
            // locations[FLIGHT_LOCATION].
            Place_Scripted_Flight();
        }
        // Applied to every row found, whether or not the row gave a look of its own.
        Set_Look(overlay, row->look.blend, row->look.colour);
    }
}

// The flight point waits at its start, or off the screen once the chapter is in its second part: a game
// loaded there has flown it.
void Cls_Game::Place_Scripted_Flight()
{
    // Nothing happens outside chapter index 2 or when the chapter has no location 0.
    if (chapter_index != FLIGHT_CHAPTER || location_count <= FLIGHT_LOCATION) return;
    Cls_Overlay_Group& group = locations[FLIGHT_LOCATION].overlays;
    // Nothing either when the location has fewer than five overlays, so slot 4 does not exist.
    if (group.count <= FLIGHT_SLOT) return;
    Cls_Overlay& flight = group.slots[FLIGHT_SLOT];
    // Each call re-places the point, so calling it again after a load puts it back at the start or
    // at FLOWN.
    flight.flight_x = game_globals.second_part ? FLOWN.x : flight.flight_start_x;
    flight.flight_y = game_globals.second_part ? FLOWN.y : flight.flight_start_y;
}

// Every location of the chapter gets its count and overlays; chapter index 4 leaves its overlays white
// and alpha-blended, as sprites are made, except its blinking light, the later chapters make them all
// opaque black with blend mode 3.
void Cls_Game::Init_Late_Chapter_Overlays()
{
    // Turns chapter indexes 4 to 7 into rows 0 to 3 of late_overlay_counts; any other index leaves
    // the overlays untouched.
    const int chapter = chapter_index - 4;
    if (chapter < 0 || chapter >= 4) return;
    // Bounded by both counts; late_overlay_counts has five columns, one per location.
    for (int l = 0; l < location_count && l < MAX_LOCATION_COUNT; ++l) {
        Cls_Overlay_Group& group = locations[l].overlays;
        // The count is set here, unlike Init_Location_Overlays: chapter index 5, location 3 gets 8
        // slots, and a 0 in the table leaves the location with none.
        group.count = late_overlay_counts[chapter][l];
        for (int k = 0; k < group.count && k < LOCATION_OVERLAY_SLOTS; ++k) {
            Cls_Overlay& overlay = group.slots[k];
            // Reset as in Init_Location_Overlays, so a slot with no row has no sprite.
            overlay = Cls_Overlay();
            const Overlay_Row* row = Find_Overlay_Row(late_overlay_rows, chapter_index, l, k);
            if (!row) continue;
            // Late SKY rows exist only for chapter index 4 and also take entry SKY_ENTRY.
            Apply_Overlay_Row(overlay, *row, textures[row->source == SKY ? SKY_ENTRY : LOCATION_ATLAS_ENTRIES[l]]);
            // The look is chosen by chapter, location and slot alone; the row's look field plays
            // no part.
            if (chapter_index != 4 || (l == LIGHT_LOCATION && k == LIGHT_SLOT)) Set_Look(overlay, FADE_BLEND, OPAQUE);
        }
    }
}

// The rows come from chapter_index, not from this wrapper's name; outside indexes 4 to 7 the call
// does nothing.
void Cls_Game::Init_Overlays_Chapter_5()
{
    Init_Late_Chapter_Overlays();
}

// Same body as Init_Overlays_Chapter_5; what it builds depends only on chapter_index.
void Cls_Game::Init_Overlays_Chapter_6()
{
    Init_Late_Chapter_Overlays();
}

// Same body again; calling it in another chapter builds that chapter's overlays, if any.
void Cls_Game::Init_Overlays_Chapter_7()
{
    Init_Late_Chapter_Overlays();
}

// The last of the four identical wrappers over Init_Late_Chapter_Overlays.
void Cls_Game::Init_Overlays_Chapter_8()
{
    Init_Late_Chapter_Overlays();
}
