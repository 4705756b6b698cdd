// Mini-game 56: 79 stones lie over a hidden object; four tools lie below them. A tool picked up with a
// click follows the mouse; each stone needs one tool and can be treated only while unlocked. Five big
// stones are first split with their split tool, then each half needs its own treatment. A cleared stone
// unlocks the stones of its list. A click with the tool that acts on nothing drops the tool, which
// flies home spinning. Every stone cleared wins.
#pragma once

#include <memory>

#include "engine_helpers/hgeParticleSystem.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "panels/motion.h"

const int MG56_STONE_COUNT = 79;
const int MG56_LAYOUT_ROW_COUNT = 84; // a row per stone and per big stone's right-lower half
const int MG56_BIG_STONE_COUNT = 5;
const int MG56_TOOL_COUNT = 4;
const int MG56_NO_TOOL = 4;
const int MG56_MAX_HIT_RECTS = 3;
const int MG56_MAX_UNLOCKS = 7;
const int MG56_MAX_RELATED = 8;
const int MG56_START_STONE_COUNT = 5;

struct Cls_Stone
{
    std::unique_ptr<hgeSprite> Sprite; // the stone, or a big stone's left-upper half
    int Hit_Count = 0;
    hgeRect Hit_Rects[MG56_MAX_HIT_RECTS];
    int Tool_Kind = 0;
    bool Treated = false;
    std::unique_ptr<hgeSprite> Half_Sprite; // a big stone's right-lower half
    int Half_Hit_Count = 0;
    hgeRect Half_Hit_Rects[MG56_MAX_HIT_RECTS];
    int Half_Tool_Kind = MG56_NO_TOOL;
    bool Half_Treated = false;
    float X = 0, Y = 0; // the stone and its halves are drawn centred here
    hgeRect Split_Zone;
    int Split_Tool_Kind = MG56_NO_TOOL;
    bool Big = false;
    bool Split = false;
    bool Unlocked = false;
    int Unlock_Count = 0;
    int Unlock_List[MG56_MAX_UNLOCKS] = {}; // stones unlocked once this one is cleared
    std::unique_ptr<hgeSprite> Sparkle_Sprite;
    std::unique_ptr<hgeParticleSystem> Sparkle; // fired at the position at each step of its treatment
};

struct Cls_Stone_Tool
{
    std::unique_ptr<hgeSprite> In_Hand_Sprite; // at the mouse while held, and on its flight home
    float Offset_X = 0, Offset_Y = 0;          // added to the mouse for the stone tests
    std::unique_ptr<hgeSprite> Icon_Sprite;    // the tool at rest
    float Home_X = 0, Home_Y = 0;
    int Icon_Angle = 0;             // degrees; the icon is drawn turned by this plus 90
    hgeRect Icon_Rect;              // half-size 30 round the home
    int Hot_X = 0, Hot_Y = 0;       // the in-hand sprite's hot spot while held
    int Centre_X = 0, Centre_Y = 0; // its hot spot on the flight home
    int Kind = 0;
};

struct Cls_Stones
{
    std::unique_ptr<hgeSprite> Mg56_Background;
    Cls_Stone Mg56_Stones[MG56_STONE_COUNT];
    float Mg56_Sparkle_Time_Factor = 1.15f;
    Cls_Stone_Tool Mg56_Tools[MG56_TOOL_COUNT];
    int Mg56_Selected_Tool = -1;
    bool Mg56_Click_Used = false; // this frame's click picked a tool or acted on a stone
    bool Mg56_Tool_Returning = false;
    int Mg56_Returning_Tool = -1;
    float Mg56_Flight_X = 0, Mg56_Flight_Y = 0;
    int Mg56_Flight_Start_X = 0, Mg56_Flight_Start_Y = 0;
    int Mg56_Flight_Target_X = 0, Mg56_Flight_Target_Y = 0;
    bool Mg56_Flight_X_Moves = false, Mg56_Flight_X_Increases = false;
    bool Mg56_Flight_Y_Moves = false, Mg56_Flight_Y_Decreases = false;
    float Mg56_Flight_Ratio_X = 0, Mg56_Flight_Ratio_Y = 0;
    float Mg56_Flight_Speed = 240;    // px/s on the longer axis
    float Mg56_Spin_Angle = 0;        // degrees
    float Mg56_Spin_Speed = 340;      // degrees per second
    bool Mg56_Stones_Cleared = false; // never cleared again; refuses the close button
    bool Mg56_Skip = false;
    std::unique_ptr<hgeSprite> Mg56_Reward;
    std::unique_ptr<hgeSprite> Mg56_Reward_Hover;
    hgeRect Mg56_Reward_Box;
    int Mg56_Reward_X = 505, Mg56_Reward_Y = 444;
};

// The layout, a row per stone and per right-lower half: atlas rectangle, position, tool and the hit
// rectangles, which never overlap another row's.
struct Cls_Mg56_Stone_Param
{
    float Source_X, Source_Y, Source_W, Source_H;
    float X, Y;
    int Tool_Kind;
    int Hit_Count;
    hgeRect Hit_Rects[MG56_MAX_HIT_RECTS];
};
extern const Cls_Mg56_Stone_Param Stones_Param[MG56_LAYOUT_ROW_COUNT];
// The stones a stone's clearing unlocks, named by layout row; the half rows are empty.
struct Cls_Mg56_Related
{
    int Count;
    int Rows[MG56_MAX_RELATED];
};
extern const Cls_Mg56_Related Related_Stones[MG56_LAYOUT_ROW_COUNT];
struct Cls_Mg56_Tool_Param
{
    float Icon_X, Icon_Y, Icon_W, Icon_H;
    float Hand_X, Hand_Y, Hand_W, Hand_H;
    int Hot_X, Hot_Y;
    float Home_X, Home_Y;
    int Icon_Angle;
};
extern const Cls_Mg56_Tool_Param Tools_Params[MG56_TOOL_COUNT];
// The big stones, their right-lower halves' layout rows, split zones and split tools.
extern const int n_sprite_lu[MG56_BIG_STONE_COUNT];
extern const int n_sprite_rd[MG56_BIG_STONE_COUNT];
extern const hgeRect big_stones_rects[MG56_BIG_STONE_COUNT];
extern const int big_stones_kind[MG56_BIG_STONE_COUNT];
// The stones unlocked at the start (drawn tinted green throughout).
extern const int Mg56_Start_Stones[MG56_START_STONE_COUNT];

// The layout row of a stone, and the stone of a layout row: a right-lower half's row gives its big
// stone.
int Mg56_Row_Of_Stone(int stone);
int Mg56_Stone_Of_Row(int row);

// Flags, flight and spin speeds, reward point and box, every stone from its layout and unlock rows
// with the starting stones unlocked, the big stones' halves, zones and split tools, and the four tools
// (sprites apart).
void Mg56_Preset(Cls_Stones& block);

// A plain stone is cleared once treated; a big stone once split and both halves are treated.
bool Mg56_Stone_Cleared(const Cls_Stone& stone);

enum E_Mg56_Result
{
    MG56_PLAYING,
    MG56_JUST_CLEARED, // every stone is cleared: the hand empties and the update ends for the frame
    MG56_SOLVED,       // cleared in an earlier frame: the sub-scene becomes solved and the update goes on
};
// The result test, before the skip and the puzzle.
E_Mg56_Result Mg56_Result_Test(Cls_Stones& block);

// The skip flag's action: the hand empties and every stone is cleared at once (no sparkle, no sound, no
// unlocking), the flag clears. True when it acted (the update then ends for the frame).
bool Mg56_Skip_Step(Cls_Stones& block);

// One frame of a dropped tool's flight home at 240 px/s, spinning at 340 degrees per second; nothing
// else of the puzzle runs in a frame that begins with a tool flying.
enum E_Mg56_Return
{
    MG56_NOT_RETURNING,
    MG56_RETURN_FLEW,
    MG56_RETURN_ARRIVED, // the tool lies at home: its in-hand sprite takes its held hot spot again
};
struct Cls_Mg56_Return
{
    E_Mg56_Return Event = MG56_NOT_RETURNING;
    int Tool = -1;
};
Cls_Mg56_Return Mg56_Return_Step(Cls_Stones& block, const Motion_Frame& frame);

// The tool whose icon square holds (x, y) (its icon is tinted), -1 for none.
int Mg56_Tool_At(const Cls_Stones& block, float x, float y);
// A click on a tool's icon square takes that tool in hand (a held one is exchanged without a drop).
// Returns the tool, -1 when the click was elsewhere.
int Mg56_Pick_Tool(Cls_Stones& block, float x, float y);

enum E_Mg56_Action
{
    MG56_NO_ACTION,
    MG56_CLEARED,      // a plain stone: sound 68 and its sparkle
    MG56_SPLIT,        // a big stone split: its sparkle
    MG56_HALF_CLEARED, // a half of a big stone: its sparkle
};
// What the held tool does over the stones with the mouse at (x, y): the unlocked stone part under it
// that needs this tool brightens (+0x606000; Hover_Half for the right-lower half, both sprites over a
// split zone), and a click treats it.
struct Cls_Mg56_Stone_Step
{
    int Hover_Stone = -1;
    bool Hover_Sprite = false;
    bool Hover_Half = false;
    int Stone = -1;
    E_Mg56_Action Action = MG56_NO_ACTION;
};
Cls_Mg56_Stone_Step Mg56_Stones_Step(Cls_Stones& block, float x, float y, bool clicked);

// The click's end while a tool is held: a click that picked a tool or acted on a stone is spent;
// any other drops the tool, which starts its flight home from the mouse. Returns the dropped tool (its
// in-hand sprite takes its centre as hot spot), -1 for none.
int Mg56_Drop_Test(Cls_Stones& block, float x, float y, bool clicked);
