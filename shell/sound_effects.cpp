/*
 * Loads the numbered effect files into a handle table, plays them at the effects volume and keeps
 * each number's latest channel. Rain goes through its own channel, and its loudness is fixed when
 * it starts. Each ambience update walks the rule table in order and asks the game interface for
 * the chapter, the location and the rule's condition. Due rules play through Play_Sound_Effect and
 * set their slot's next due time. Load_Sound_Effects fills the handles that every later play uses,
 * and the game passed in is held by reference for the object's whole life.
 */
#include "shell/sound_effects.h"

#include <cmath>
#include <string>

namespace {

// The number Play_Sound_Effect sends to the rain channel; the chapter-1 slot-0 rule asks for it on
// every update while drops fall.
const E_Sound_Effect SOUND_RAIN = 36;

struct Effect_File
{
    E_Sound_Effect id;
    const char* name;
};

// Numbers are sparse, so the numbers with no entry keep handle 0 from the member's zero
// initialiser.
const Effect_File effect_files[] = {
    {0, "lose_subject"},     {1, "puzzle_isComplete"},  {2, "subject_inSlot"},       {3, "task_recived"},
    {4, "hint_click"},       {5, "hint_full"},          {6, "main_subject_click"},   {7, "mini_start"},
    {8, "mini_click_1"},     {9, "clickpoint_click_1"}, {10, "quest_subject_found"}, {11, "key_turn"},
    {12, "1_1_oskolki1"},    {13, "1_1_smeh1"},         {14, "1_1_derder1"},         {15, "1_1_smeh2"},
    {16, "1_1_nalivaem1"},   {17, "1_1_shoroh1"},       {18, "1_2_treschini"},       {19, "1_2_shoroh2"},
    {20, "1_2_shagi1"},      {21, "1_2_shepot1"},       {22, "1_2_svetilnik1"},      {24, "1_2_potresk1"},
    {26, "1_2_zabiv"},       {27, "1_3_krishka"},       {28, "1_3_holod"},           {30, "1_3_bulk"},
    {33, "2_vse_shoroh3"},   {34, "2_1_fontan"},        {35, "2_vse_grom1"},         {36, "2_vse_liven1"},
    {40, "2_2_pomehi"},      {41, "2_2_metall1"},       {42, "2_2_skrejet"},         {44, "2_2_skrip1"},
    {45, "2_3_pesnopeniya"}, {49, "2_4_statuya"},       {52, "2_4_drujba"},          {54, "3_1_kosti"},
    {57, "3_1_tesak1"},      {58, "3_1_beg"},           {59, "3_1_poliv1"},          {60, "3_2_skrip2"},
    {61, "3_2_tictac1"},     {62, "3_vse_veter2"},      {64, "3_2_rogatka"},         {65, "3_2_svechi"},
    {66, "3_2_padenie"},     {67, "3_2_uborka"},        {68, "3_3_shtukaturka"},     {71, "3_3_pianino"},
    {72, "3_4_kolbi"},       {75, "3_4_sharik"},        {76, "3_4_magnit"},          {77, "3_4_lampi"},
    {78, "3_5_kluch"},       {79, "3_5_sarkofag"},      {83, "4_1_butilki1"},        {84, "4_1_listva1"},
    {86, "4_1_hlup"},        {89, "4_2_karr"},          {90, "4_2_kolodec"},         {91, "4_2_krilya"},
    {92, "4_2_tsep"},        {93, "4_2_lopasti"},       {94, "4_3_krolik"},          {99, "4_4_chirik"},
    {102, "4_4_vodopad"},    {103, "4_4_botinok"},      {104, "4_5_kapel"},          {105, "4_5_obval"},
    {106, "4_5_plitki"},     {108, "4_5_babah"},        {112, "5_1_skrip4"},         {113, "5_1_volk"},
    {114, "5_1_rik"},        {116, "5_2_roy"},          {123, "5_3_mozaika"},        {127, "5_4_vshlip"},
    {129, "5_5_bryac1"},     {131, "5_5_plach"},        {134, "5_5_hrap"},           {143, "6_vse_shagi3"},
    {144, "6_2_moneti"},     {148, "6_4_medicina"},     {150, "6_4_organi"},         {154, "6_5_provoloka"},
    {155, "6_5_radost"},     {156, "rolik3"},
};
// Counts the entries only; it does not test the numbers for repeats.
static_assert(sizeof effect_files / sizeof effect_files[0] == 90, "every effect file once");

enum Ambient_Condition
{
    ALWAYS,
    OBJECT_DONE,
    OBJECT_NOT_DONE,
    HOTSPOT_OPENED,
    HOTSPOT_NOT_OPENED,
    SECOND_PART,
    RAIN_FALLING,
};

// Locations as bits of a mask.
const unsigned L0 = 1, L1 = 2, L2 = 4, L3 = 8, L4 = 16;

// In chapter `chapter`, in the locations of the mask, while the condition holds: once the
// ambient clock has passed the due time of slot `slot` (1..12), the effect plays and the slot
// is due again `period` seconds after the clock's whole second. Slot 0 plays at every call.
struct Ambient_Rule
{
    // Compared with Chapter_Index, so 0 is the first chapter.
    int chapter;
    unsigned locations;
    Ambient_Condition condition;
    int condition_index; // the object or hotspot the condition names
    // Picks ambient_due_times[slot - 1]. Rules of different chapters that use the same slot number
    // share one due time, and it is kept when the chapter changes.
    int slot;
    E_Sound_Effect effect;
    // Example: the clock reaches 10.6, lrintf gives 11 and period 5 makes the slot due at 16. It
    // plays again once the clock exceeds 16.
    int period;
};

// Tested in this order.
const Ambient_Rule ambient_rules[] = {
    {0, L0, ALWAYS, 0, 1, 17, 5},
    {0, L1, ALWAYS, 0, 2, 20, 12},
    {0, L1, ALWAYS, 0, 3, 21, 10},
    {0, L1, ALWAYS, 0, 4, 22, 8},
    {0, L1, HOTSPOT_OPENED, 3, 5, 24, 4},
    {0, L2, ALWAYS, 0, 6, 28, 15},
    {0, L2, HOTSPOT_OPENED, 4, 7, 30, 6},
    {0, L3, OBJECT_NOT_DONE, 0, 8, 21, 8},

    {1, L0, ALWAYS, 0, 1, 34, 3},
    {1, L0 | L1, RAIN_FALLING, 0, 0, SOUND_RAIN, 0},
    {1, L0 | L1, RAIN_FALLING, 0, 3, 35, 12},
    {1, L2, ALWAYS, 0, 4, 40, 5},
    {1, L2, ALWAYS, 0, 5, 44, 15},
    {1, L3, ALWAYS, 0, 6, 45, 28},
    {1, L3, ALWAYS, 0, 7, 129, 8},

    {2, L1, ALWAYS, 0, 1, 60, 16},
    {2, L1, ALWAYS, 0, 2, 61, 1},
    {2, L1 | L2 | L3, ALWAYS, 0, 3, 44, 16},
    {2, L3, ALWAYS, 0, 4, 71, 17},
    {2, L2, ALWAYS, 0, 5, 72, 17},
    {2, L2, ALWAYS, 0, 6, 77, 16},
    {2, L0 | L1 | L4, ALWAYS, 0, 7, 62, 18},
    {2, L4, ALWAYS, 0, 8, 24, 5},

    {3, L0, OBJECT_NOT_DONE, 0, 1, 24, 6},
    {3, L0 | L1 | L3, ALWAYS, 0, 2, 84, 17},
    {3, L1, HOTSPOT_NOT_OPENED, 0, 3, 89, 4},
    {3, L1, ALWAYS, 0, 4, 90, 17},
    {3, L1, SECOND_PART, 0, 5, 93, 4},
    {3, L2, OBJECT_DONE, 0, 6, 94, 5},
    {3, L2, ALWAYS, 0, 7, 76, 17},
    {3, L3, ALWAYS, 0, 8, 34, 16},
    {3, L3, ALWAYS, 0, 9, 99, 17},
    {3, L3, HOTSPOT_OPENED, 0, 10, 102, 5},
    {3, L4, ALWAYS, 0, 11, 104, 6},
    {3, L4, ALWAYS, 0, 12, 105, 10},

    {4, L0 | L2, ALWAYS, 0, 1, 84, 17},
    {4, L0, ALWAYS, 0, 2, 112, 15},
    {4, L0 | L1 | L2, ALWAYS, 0, 3, 113, 16},
    {4, L0 | L1 | L2, ALWAYS, 0, 4, 62, 18},
    {4, L1, ALWAYS, 0, 5, 116, 6},
    {4, L1, OBJECT_DONE, 1, 6, 61, 1},
    {4, L3 | L4, ALWAYS, 0, 7, 24, 6},
    {4, L3, ALWAYS, 0, 8, 129, 12},
    {4, L3, OBJECT_DONE, 1, 10, 134, 10},
    {4, L2, OBJECT_NOT_DONE, 0, 9, 131, 14},

    {5, L0 | L1 | L2 | L3, ALWAYS, 0, 1, 62, 18},
    {5, L0 | L1 | L2 | L3, ALWAYS, 0, 2, 143, 17},
    {5, L2 | L3 | L4, ALWAYS, 0, 3, 104, 16},
    {5, L2 | L3 | L4, ALWAYS, 0, 5, 129, 19},
    {5, L3, ALWAYS, 0, 4, 148, 18},
    {5, L3 | L4, ALWAYS, 0, 6, 21, 18},

    {6, L1 | L3, ALWAYS, 0, 1, 84, 8},
    {6, L1 | L3, ALWAYS, 0, 3, 99, 7},
    {6, L0, ALWAYS, 0, 2, 61, 1},

    {7, L0, ALWAYS, 0, 12, 13, 12},
    {7, L2 | L3, ALWAYS, 0, 2, 77, 12},
};

// Passes every number in 0..199, including the ones that have no file.
bool Is_Effect(E_Sound_Effect id)
{
    return id >= 0 && id < SOUND_EFFECT_COUNT;
}

// Bit n of the mask is location n (location 1 tests L1 = 2). The 0..31 bound keeps the shift
// inside an unsigned.
bool In_Locations(const Ambient_Rule& rule, int location)
{
    return location >= 0 && location < 32 && (rule.locations >> location & 1u);
}

bool Condition_Holds(const Sound_Game_Queries& game, const Ambient_Rule& rule)
{
    switch (rule.condition) {
    case ALWAYS: return true;
    case OBJECT_DONE: return game.Object_Done(rule.condition_index);
    case OBJECT_NOT_DONE: return !game.Object_Done(rule.condition_index);
    case HOTSPOT_OPENED: return game.Hotspot_Opened(rule.condition_index);
    case HOTSPOT_NOT_OPENED: return !game.Hotspot_Opened(rule.condition_index);
    case SECOND_PART: return game.Second_Part();
    case RAIN_FALLING: return game.Rain_Drop_Count() > 0;
    }
    // Reached only for a condition value outside the enum.
    return false;
}

} // namespace

// The engine interface from hgeCreate is released in the destructor. The queries object must
// outlive this one.
Cls_Sound_Effects::Cls_Sound_Effects(const Sound_Game_Queries& game) : hge(hgeCreate(HGE_VERSION)), game(game)
{
}

Cls_Sound_Effects::~Cls_Sound_Effects()
{
    // Runs over all 200 handle slots, including the numbers that were never loaded.
    for (HEFFECT handle : effect_handles) hge->Effect_Free(handle);
    hge->Release();
}

void Cls_Sound_Effects::Load_Sound_Effects()
{
    for (const Effect_File& file : effect_files) {
        const std::string path = std::string("sound/") + file.name + ".ogg";
        effect_handles[file.id] = hge->Effect_Load(path.c_str(), 0);
    }
}

HCHANNEL Cls_Sound_Effects::Play_Sound_Effect(E_Sound_Effect id)
{
    if (!Is_Effect(id)) return 0;
    // While the rain still plays, the call returns its channel and does nothing else, so the
    // slot-0 rule asking each update starts only one rain at a time.
    if (id == SOUND_RAIN) {
        if (!hge->Channel_IsPlaying(rain_channel))
            rain_channel = hge->Effect_PlayEx(effect_handles[id], Rain_Volume(), 0, 1.0f, false);
        return rain_channel;
    }
    // A new play replaces the number's stored channel, so an earlier play of the same number can
    // no longer be reached through Effect_Channel.
    effect_channels[id] = hge->Effect_PlayEx(effect_handles[id], effects_volume, 0, 1.0f, false);
    return effect_channels[id];
}

void Cls_Sound_Effects::Update_Ambient_Sounds(float delta_time)
{
    ambient_clock += delta_time;
    const int chapter = game.Chapter_Index();
    const int location = game.Location_Index();
    for (const Ambient_Rule& rule : ambient_rules) {
        // Rules are tested in table order, so when several are due in one update they play in that
        // order.
        if (rule.chapter != chapter || !In_Locations(rule, location) || !Condition_Holds(game, rule)) continue;
        if (rule.slot == 0) {
            Play_Sound_Effect(rule.effect);
            continue;
        }
        int& due_time = ambient_due_times[rule.slot - 1];
        // Strictly greater: with the initial due time 3, slot 8 first plays on the update where
        // the clock passes 3 seconds.
        if (ambient_clock > due_time) {
            Play_Sound_Effect(rule.effect);
            due_time = static_cast<int>(lrintf(ambient_clock)) + rule.period;
        }
    }
}

HCHANNEL Cls_Sound_Effects::Effect_Channel(E_Sound_Effect id) const
{
    return Is_Effect(id) ? effect_channels[id] : 0;
}

int Cls_Sound_Effects::Rain_Volume() const
{
    // Integer steps in this order. With 50 drops and volume 30, 50 / 2 = 25, 25 * 30 = 750 and 750
    // / 100 = 7. With a single drop the result is 0.
    return game.Rain_Drop_Count() / 2 * effects_volume / 100;
}
