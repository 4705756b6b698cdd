// The chapter's progress in the profile file: one tagged line written on every location change,
// on leaving and on exit, and read back into the freshly built records when a chapter loads.
#include "game/game.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/warning.h"
#include "shell/profiles.h"

namespace {

const int CHAPTER_COUNT = 8;
const int LINE_SIZE = 5000;
// A tag name with its '>' that reaches this many characters marks the profile damaged.
const int DAMAGED_TAG_SIZE = 11;
const uint32_t OPAQUE = 0xFF000000;
const uint32_t PART_SHOWN = 0x80000000; // a task line caught halfway through its reveal
const char* const DAMAGED_TEXT = "Profile is damaged, change the player";
const char* const WARNING_CAPTION = "Warning!";

// The value of a one-digit tag value, or -1 when it is not a digit below the limit.
int Digit_Below(char c, int limit)
{
    int value = c - '0';
    return value >= 0 && value < limit ? value : -1;
}

char Digit(int value)
{
    return static_cast<char>('0' + value);
}

// Record indexes (object m, use s, hotspot o) are written inside tag names as the character '0' + index
// (10 is ':'), all but the one whose character is the '>' that closes a name: that index is written '#'.
const int CLOSING_INDEX = '>' - '0';
const char CLOSING_INDEX_CHAR = '#';

char Index_Char(int index)
{
    return index == CLOSING_INDEX ? CLOSING_INDEX_CHAR : Digit(index);
}

// The record an index character names, or -1 when it names none below the count. A name closed where
// its index should stand names none.
int Index_Below(char c, int count)
{
    if (c == '>') return -1;
    const int index = c == CLOSING_INDEX_CHAR ? CLOSING_INDEX : c - '0';
    return index >= 0 && index < count ? index : -1;
}

char Flag(bool value)
{
    return value ? '1' : '0';
}

bool Is_Set(char c)
{
    return c != '0';
}

// Rules of the quest pieces that a done location object completes: if object `object` of
// location `location` is done, piece `piece` of collection `collection` (1 or 2) is collected;
// location -1 marks an unused row.
struct Piece_Rule
{
    int location, object, collection, piece;
};

const Piece_Rule piece_rules[CHAPTER_COUNT][3] = {
    {{2, 0, 1, 2}, {3, 0, 1, 3}, {-1, 0, 0, 0}}, {{0, 1, 2, 0}, {1, 1, 2, 1}, {3, 0, 1, 3}},
    {{0, 0, 1, 0}, {0, 1, 2, 0}, {1, 1, 2, 1}},  {{0, 0, 1, 0}, {0, 1, 2, 0}, {3, 1, 2, 3}},
    {{1, 0, 1, 1}, {2, 0, 1, 2}, {3, 0, 1, 3}},  {{1, 1, 2, 1}, {3, 1, 2, 3}, {4, 0, 1, 4}},
    {{0, 0, 1, 0}, {0, 1, 2, 0}, {3, 0, 1, 3}},  {{0, 1, 2, 0}, {1, 1, 2, 1}, {3, 1, 2, 3}},
};

bool Has_Second_Hog_Slot(int chapter)
{
    return chapter == 0 || chapter == 2 || chapter == 3 || chapter == 7;
}

std::string Quest_Piece_Flags(const Cls_Quest_Piece* pieces, int count)
{
    std::string flags;
    for (int j = 0; j < std::min(count, QUEST_PIECE_SLOTS); ++j) flags += Flag(pieces[j].placed || pieces[j].obtained);
    return flags;
}

// A hidden-object round's reward: the hotspot the round is played from and the use it hands out, both
// of the scene's location; the use is null where the location's records lack it.
struct Hog_Round_Reward
{
    int location, hotspot, object, use_index;
    Cls_Object_Use* use;
};

Hog_Round_Reward Round_Reward(Cls_Game& game, const Hog_Rounds& rounds, int round)
{
    const Hog_Reward& reward = rounds.rewards[round];
    return {rounds.location, rounds.hotspots[round], reward.object, reward.use,
            game.Object_Use(rounds.location, reward.object, reward.use)};
}

// The rewards of complete rounds still on their way to the bar: flying, or waiting at their target for
// a free slot. A save writes each round as it stands once its reward has arrived.
std::vector<Hog_Round_Reward> Rewards_In_Flight(Cls_Game& game)
{
    std::vector<Hog_Round_Reward> flights;
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(game.chapter_index, slot);
        const Cls_Hog_Scene& scene = game.hog_scenes[slot];
        if (!rounds || !scene.completed) continue;
        const Hog_Round_Reward reward = Round_Reward(game, *rounds, Active_Hog_Round(scene));
        if (reward.use && !reward.use->obtained && !reward.use->done) flights.push_back(reward);
    }
    return flights;
}

// The scan of a saved line: the text, zero-padded, and the position of the current value.
class Profile_Reader
{
public:
    explicit Profile_Reader(const std::string& line) : text(line), size(std::max(line.size(), size_t(LINE_SIZE)))
    {
        text.resize(size + DAMAGED_TAG_SIZE, '\0');
    }

    // Moves to the next tag and reads its name into tag; false at the end of the line.
    bool Next_Tag()
    {
        while (p < size && text[p] != '<') ++p;
        if (p >= size) return false;
        ++p;
        tag.assign(DAMAGED_TAG_SIZE, '\0');
        int count = 0;
        while (count < DAMAGED_TAG_SIZE) {
            char c = text[p++];
            tag[count++] = c;
            if (c == '>') break;
        }
        tag_too_long = count == DAMAGED_TAG_SIZE;
        return true;
    }

    // The value of the current tag, up to the next '<'; runs_out tells that the text ended first.
    std::string Value(bool* runs_out)
    {
        size_t end = p;
        while (end < text.size() && text[end] != '<' && text[end] != '\0') ++end;
        *runs_out = end >= text.size() || text[end] == '\0';
        std::string value = text.substr(p, end - p);
        p = end;
        return value;
    }

    std::string tag;
    bool tag_too_long = false;

private:
    std::string text;
    size_t size; // the line's, or the buffer's where the line is shorter
    size_t p = 0;
};

// Restoring: one function per kind of tag; each takes the tag name (with its '>') and its value.

void Restore_Name(Cls_Game& game, const std::string& value)
{
    game.player_name = value.substr(0, NAME_SIZE - 1);
}

void Restore_Location(Cls_Game& game, const std::string& value)
{
    for (char c : value) {
        int location = Digit_Below(c, game.location_count);
        if (location >= 0) game.location_index = location;
    }
}

// Moves the box past the final block of the next dialogue.
void Skip_Dialogue(Cls_Dialogue_Box& box)
{
    while (!box.Current_Block().ends_dialogue && box.current_block < DIALOGUE_BLOCK_COUNT - 1) box.Next_Block();
    box.Next_Block();
}

void Restore_Stage(Cls_Game& game, int k, const std::string& value)
{
    if (value.empty()) return;
    Cls_Location& location = game.locations[k];
    // Index STAGE_COUNT is a finished script.
    for (char c : value) {
        int stage = Digit_Below(c, STAGE_COUNT + 1);
        if (stage >= 0) location.stage_index = stage;
    }
    if (location.dialogue_box.shown && location.stage_index > 0) location.dialogue_box.shown = false;
    for (int i = 0; i < location.stage_index && i < STAGE_COUNT; ++i) {
        switch (location.stage_types[i]) {
        case STAGE_DIALOGUE: Skip_Dialogue(location.dialogue_box); break;
        case STAGE_AUTO_LEAVE: location.exits.enabled = true; break;
        case STAGE_EXPLORATION:
            for (int m = 0; m < location.object_count; ++m) location.objects[m].early_arm = true;
            break;
        default: break;
        }
    }
    if (k == 0 && ((game.chapter_index == 4 && location.stage_index >= 5) ||
                   (game.chapter_index == 6 && location.stage_index >= 1)))
        location.exits.enabled = true;
}

void Restore_Click_Task(Cls_Location& location, const std::string& value)
{
    for (int j = 0; j < static_cast<int>(value.size()) && j < location.click_task_item_count; ++j) {
        bool collected = Is_Set(value[j]);
        location.click_task_items[j].collected = collected;
        if (collected) --location.click_task_panel.remaining;
    }
}

// Puts a restored item back into the next free bar slot; past the tenth, items wait for slots to free,
// in the order of their tags.
void Return_To_Bar(Cls_Game& game, Cls_Object_Use& use, int k, int m, int s)
{
    if (Obtain_Bar_Item(game, k, m, s)) use.in_ring = true;
}

void Restore_Use(Cls_Game& game, int k, int m, int s, const std::string& value)
{
    Cls_Object_Use& use = game.locations[k].objects[m].uses[s];
    if (value.size() >= 1) use.done = use.in_hand = use.restored = Is_Set(value[0]);
    if (value.size() < 2) return;
    use.obtained = Is_Set(value[1]);
    if (use.obtained && !use.done) Return_To_Bar(game, use, k, m, s);
}

void Restore_Hotspot(Cls_Hotspot& hotspot, const std::string& value)
{
    if (value.size() >= 1) hotspot.solved = hotspot.solved_before = Is_Set(value[0]);
    if (value.size() >= 2) hotspot.available = Is_Set(value[1]);
    if (hotspot.solved && !hotspot.available && hotspot.sparkle_shown) hotspot.sparkle_shown = false;
    if (value.size() >= 3) hotspot.opened = Is_Set(value[2]);
}

// Lines of the task panel that a quest piece completes.
template <typename Action> void For_Lines_Of_Piece(Cls_Game& game, int piece, Action action)
{
    for (int t = 0; t < std::min(game.task_panel.line_count, TASK_LINE_COUNT); ++t) {
        Cls_Task_Line& line = game.task_panel.lines[t];
        if (line.linked && line.linked_piece == piece) action(line);
    }
}

// A line shown in full has been revealed: the chapter line is not swept in again after the load.
void Show_Line(Cls_Task_Line& line, uint32_t alpha)
{
    line.text_alpha = alpha;
    line.revealed = alpha == OPAQUE;
}

int Placed_Pieces(const Cls_Quest_Piece* pieces, int count)
{
    int placed = 0;
    for (int j = 0; j < std::min(count, QUEST_PIECE_SLOTS); ++j) placed += pieces[j].placed;
    return placed;
}

// A saved piece was collected or taken: one in the hand or waiting in the bar is saved like one in
// its place, so each comes back in its place, where the player's next click would have sent it.
void Restore_First_Collection(Cls_Game& game, const std::string& value)
{
    Cls_Quest_Collection& quests = game.quest_collections;
    int count = std::min(quests.first_piece_count, QUEST_PIECE_SLOTS);
    for (int j = 0; j < static_cast<int>(value.size()) && j < count; ++j) {
        bool collected = Is_Set(value[j]);
        quests.first_pieces[j].placed = collected;
        if (collected)
            For_Lines_Of_Piece(game, j, [](Cls_Task_Line& line) {
                line.full_text_a = true;
                line.text_alpha = OPAQUE;
            });
    }
    quests.first_placed_count = Placed_Pieces(quests.first_pieces, count);
}

// Every line comes back on the text it showed, the chapter line too.
void Restore_Shown_Lines(Cls_Game& game, const std::string& value)
{
    Cls_Task_Panel& panel = game.task_panel;
    for (int t = 0; t < static_cast<int>(value.size()) && t < std::min(panel.line_count, TASK_LINE_COUNT); ++t) {
        Cls_Task_Line& line = panel.lines[t];
        line.text_index = Is_Set(value[t]) ? 1 : 0;
        line.full_text_b = Is_Set(value[t]) || (game.chapter_index == 2 && t == 0);
        if (line.full_text_b) Show_Line(line, OPAQUE);
    }
}

// The chapter line is saved as shown only while it shows its first text; on its second text it had
// been revealed with the move to it.
void Restore_Chapter_Line(Cls_Game& game, const std::string& value)
{
    Cls_Task_Line& line = game.task_panel.lines[0];
    for (char c : value) {
        bool shown = c == '1';
        if (shown && game.chapter_index == 4) game.task_panel.chapter_4_marker = true;
        if (shown)
            Show_Line(line, OPAQUE);
        else if (line.text_index == 0)
            Show_Line(line, 0);
    }
}

// The hotspots that the object's first activation armed in play: those of its own location that it
// owns. Their available flags stand as saved, so a hotspot that play had closed again stays closed;
// they get back their click zone and, if available, their sparkles.
void Rearm_Hotspots_Of(Cls_Game& game, int k, int m)
{
    Cls_Location& location = game.locations[k];
    for (int o = 0; o < location.hotspot_count; ++o) {
        Cls_Hotspot& hotspot = location.hotspots[o];
        if (hotspot.owner_object != m || hotspot.owner_location != k || hotspot.not_armed_by_object ||
            hotspot.solved_before)
            continue;
        if (hotspot.available && hotspot.has_sparkles && First_Activation_Arms(game.chapter_index, k, o))
            Fire_Hotspot_Sparkles(hotspot);
        Set_Click_Zone(hotspot);
        game.Choose_Hint_Target();
    }
}

void Restore_Object(Cls_Game& game, int k, int m, const std::string& value)
{
    Cls_Location& location = game.locations[k];
    Cls_Location_Object& object = location.objects[m];
    if (value.size() >= 1) {
        object.first_activation = Is_Set(value[0]);
        if (object.first_activation) {
            for (int i = 0; i < location.object_count; ++i) {
                Cls_Location_Object& dependent = location.objects[i];
                if (dependent.dependent && dependent.dependency == m) dependent.armed = true;
            }
            Rearm_Hotspots_Of(game, k, m);
        }
    }
    if (value.size() < 2) return;
    object.restored_done = Is_Set(value[1]);
    if (!object.restored_done) return;
    if (object.animation) object.animation->SetColor(OPAQUE);
    object.completion_timer = 0;
    if (game.chapter_index == 3 && k == 0 && m == 0) {
        object.stage_advance_counter = static_cast<float>(object.stage_advance_threshold);
        object.stage_advance = false;
    }
}

// The second part hides the location lines; their colours follow with the second part's lines.
void Restore_Second_Part(Cls_Game& game, const std::string& value)
{
    for (char c : value) {
        if (c != '1') continue;
        game_globals.second_part = true;
        for (int t = 1; t < std::min(game.task_panel.line_count, TASK_LINE_COUNT); ++t)
            Show_Line(game.task_panel.lines[t], 0);
    }
}

// Whether each line was shown in full, the chapter line's too. A chapter line on its first text
// that was saved as shown but not in full was caught in its reveal, which starts again.
void Restore_Second_Part_Lines(Cls_Game& game, const std::string& value)
{
    for (int t = 0; t < static_cast<int>(value.size()) && t < std::min(game.task_panel.line_count, TASK_LINE_COUNT);
         ++t) {
        Cls_Task_Line& line = game.task_panel.lines[t];
        if (value[t] == '1')
            Show_Line(line, OPAQUE);
        else if (line.text_alpha == OPAQUE)
            Show_Line(line, t == 0 && line.text_index == 0 ? PART_SHOWN : 0);
    }
}

void Restore_Second_Collection(Cls_Game& game, const std::string& value)
{
    Cls_Quest_Collection& quests = game.quest_collections;
    int count = std::min(quests.second_piece_count, QUEST_PIECE_SLOTS);
    // A piece earned in the first part waits for its collection, as it did when the game was saved;
    // dropping it would leave the chapter without it, its sub-scene being solved.
    if (!game_globals.second_part) {
        for (int j = 0; j < static_cast<int>(value.size()) && j < count; ++j)
            if (Is_Set(value[j])) quests.second_pieces[j].obtained = true;
        return;
    }
    for (int j = 0; j < static_cast<int>(value.size()) && j < count; ++j) {
        bool collected = Is_Set(value[j]);
        quests.second_pieces[j].placed = collected;
        if (!collected) continue;
        // The line is complete, not struck through; its colour is the one saved with the lines.
        For_Lines_Of_Piece(game, j, [&](Cls_Task_Line& line) {
            line.sweep_x = game.Get_Text_Width(line.texts[0], TASK_FONT_SCALE) + 150;
            line.revealed = true;
            line.full_text_a = true;
        });
    }
    quests.second_placed_count = Placed_Pieces(quests.second_pieces, count);
}

void Restore_Hog_Round(Cls_Game& game, int round, const std::string& value)
{
    Cls_Hog_Item* items = game.hog_scenes[round / HOG_ROUND_COUNT].items[round % HOG_ROUND_COUNT];
    for (int j = 0; j < static_cast<int>(value.size()) && j < HOG_ROUND_ITEM_COUNT; ++j)
        if (value[j] == '1') items[j].found = true;
}

// The reward of a solved round that is neither in the bar nor used was still on its way to the bar
// when the game was saved (as earlier saves wrote it): it goes into the bar now, or waits for a slot.
void Hand_Out_Hog_Rewards(Cls_Game& game)
{
    for (int slot = 0; slot < HOG_SLOT_COUNT; ++slot) {
        const Hog_Rounds* rounds = Hog_Rounds_Of(game.chapter_index, slot);
        if (!rounds || rounds->location >= game.location_count) continue;
        const Cls_Location& location = game.locations[rounds->location];
        for (int round = 0; round < HOG_ROUND_COUNT; ++round) {
            const Hog_Round_Reward reward = Round_Reward(game, *rounds, round);
            if (reward.hotspot < 0 || reward.hotspot >= location.hotspot_count) continue;
            if (!location.hotspots[reward.hotspot].solved || !reward.use || reward.use->obtained || reward.use->done)
                continue;
            Return_To_Bar(game, *reward.use, reward.location, reward.object, reward.use_index);
            if (reward.use->obtained) reward.use->hotspot_bound = false;
        }
    }
}

// Runs the rule of one tag over its value; indexes that name no record leave the tag unused. A
// value that runs into the end of the text marks the profile damaged (the name and the
// second-part flag excepted).
void Restore_Tag(Cls_Game& game, const std::string& tag, const std::string& value, bool runs_out)
{
    auto is = [&tag](const char* name) { return tag[0] == name[0] && tag[1] == name[1]; };
    if (is("nm")) {
        Restore_Name(game, value);
        return;
    }
    if (is("p2")) {
        Restore_Second_Part(game, value);
        return;
    }
    const int k = Digit_Below(tag[1], game.location_count);
    Cls_Location* location = k >= 0 ? &game.locations[k] : nullptr;
    auto object_at = [location](char c) { return location ? Index_Below(c, location->object_count) : -1; };
    if (is("nl")) {
        Restore_Location(game, value);
    } else if (is("il")) {
        int stage_location = Digit_Below(tag[2], game.location_count);
        if (stage_location >= 0) Restore_Stage(game, stage_location, value);
    } else if (tag[0] == 'l' && tag[2] == 's') {
        if (location) Restore_Click_Task(*location, value);
    } else if (tag[0] == 'l' && tag[2] == 'm' && tag[4] == 's') {
        int m = object_at(tag[3]);
        int s = m >= 0 ? Index_Below(tag[5], location->objects[m].use_count) : -1;
        if (s >= 0) Restore_Use(game, k, m, s, value);
    } else if (tag[0] == 'l' && tag[2] == 'o') {
        int o = location ? Index_Below(tag[3], location->hotspot_count) : -1;
        if (o >= 0) Restore_Hotspot(location->hotspots[o], value);
    } else if (tag[0] == 'l' && tag[2] == 'm') {
        int m = object_at(tag[3]);
        if (m >= 0) Restore_Object(game, k, m, value);
    } else if (is("pz")) {
        Restore_First_Collection(game, value);
    } else if (is("qs")) {
        Restore_Shown_Lines(game, value);
    } else if (is("qm")) {
        Restore_Chapter_Line(game, value);
    } else if (is("q2")) {
        Restore_Second_Part_Lines(game, value);
    } else if (is("z2")) {
        Restore_Second_Collection(game, value);
    } else if (is("hg")) {
        int round = Digit_Below(tag[2], HOG_SLOT_COUNT * HOG_ROUND_COUNT);
        if (round >= 0) Restore_Hog_Round(game, round, value);
    } else {
        return;
    }
    if (runs_out) game_globals.damaged_profile = true;
}

// The record tags of one kind in one location, each with its value, by the indexes they name (object or
// hotspot, then use): the order a save writes them in.
using Record_Tags = std::map<std::pair<int, int>, std::string>;

struct Location_Records
{
    Record_Tags uses[MAX_LOCATION_COUNT], hotspots[MAX_LOCATION_COUNT], objects[MAX_LOCATION_COUNT];
};

std::string Use_Tag(int k, int m, int s)
{
    return std::string("<l") + Digit(k) + "m" + Index_Char(m) + "s" + Index_Char(s) + ">";
}

std::string Hotspot_Tag(int k, int o)
{
    return std::string("<l") + Digit(k) + "o" + Index_Char(o) + ">";
}

std::string Object_Tag(int k, int m)
{
    return std::string("<l") + Digit(k) + "m" + Index_Char(m) + ">";
}

void Append_Tags(std::string& line, const Record_Tags& tags)
{
    for (const auto& tag : tags) line += tag.second;
}

bool Any_Location_Unread(const Cls_Game& game)
{
    for (int k = 0; k < game.location_count; ++k)
        if (game.locations[k].data_unread) return true;
    return false;
}

// A value as stored, less any line break or other control character a cut line may hold.
std::string Kept_Value(std::string value)
{
    value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }),
                value.end());
    return value;
}

// The record tags that the stored profile holds for the locations whose data file could not be read in
// full, each as stored; tags that name no record a file can give are left out. A profile of another
// chapter holds none of this chapter's.
Location_Records Stored_Records_Of_Unread_Locations(const Cls_Game& game, const std::string& path)
{
    Location_Records stored;
    std::string line;
    if (!Any_Location_Unread(game) || !Read_Profile_Line(path, &line)) return stored;
    Profile_Reader reader(line);
    while (reader.Next_Tag() && !reader.tag_too_long) {
        const std::string& tag = reader.tag;
        bool runs_out = false;
        const std::string value = reader.Value(&runs_out);
        if (tag[0] == 'n' && tag[1] == 's' && (value.empty() || value[0] != Digit(game.chapter_index)))
            return Location_Records();
        const int k = tag[0] == 'l' ? Digit_Below(tag[1], game.location_count) : -1;
        const int index = Index_Below(tag[3], MAX_RECORD_COUNT);
        if (k < 0 || !game.locations[k].data_unread || index < 0) continue;
        const std::string record = "<" + tag.substr(0, tag.find('>') + 1) + Kept_Value(value);
        if (tag[2] == 'm' && tag[4] == 's') {
            const int use = Index_Below(tag[5], MAX_RECORD_COUNT);
            if (use >= 0) stored.uses[k][{index, use}] = record;
        } else if (tag[2] == 'o') {
            stored.hotspots[k][{index, 0}] = record;
        } else if (tag[2] == 'm') {
            stored.objects[k][{index, 0}] = record;
        }
    }
    return stored;
}

// Every record of every location as it stands: a round whose reward is on its way is written as it will
// stand once the reward has arrived.
void Add_Live_Records(Cls_Game& game, Location_Records& records)
{
    const std::vector<Hog_Round_Reward> flights = Rewards_In_Flight(game);
    auto in_flight = [&flights](const Cls_Object_Use& use) {
        return std::any_of(flights.begin(), flights.end(), [&use](const Hog_Round_Reward& r) { return r.use == &use; });
    };
    auto round_in_flight = [&flights](int k, int o) {
        return std::any_of(flights.begin(), flights.end(),
                           [k, o](const Hog_Round_Reward& r) { return r.location == k && r.hotspot == o; });
    };
    for (int k = 0; k < game.location_count; ++k) {
        const Cls_Location& location = game.locations[k];
        for (int m = 0; m < location.object_count; ++m) {
            const Cls_Location_Object& object = location.objects[m];
            records.objects[k][{m, 0}] =
                Object_Tag(k, m) + Flag(object.first_activation) + Flag(object.done || object.restored_done);
            for (int s = 0; s < object.use_count; ++s) {
                const Cls_Object_Use& use = object.uses[s];
                records.uses[k][{m, s}] = Use_Tag(k, m, s) + Flag(use.done) + Flag(use.obtained || in_flight(use));
            }
        }
        for (int o = 0; o < location.hotspot_count; ++o) {
            const Cls_Hotspot& hotspot = location.hotspots[o];
            // The round's hotspot is marked solved, closed and opened.
            const bool marked = round_in_flight(k, o);
            records.hotspots[k][{o, 0}] = Hotspot_Tag(k, o) + Flag(hotspot.solved || marked) +
                                          Flag(hotspot.available && !marked) + Flag(hotspot.opened || marked);
        }
    }
}

} // namespace

void Cls_Game::Mark_Collected_Pieces()
{
    for (const Piece_Rule& rule : piece_rules[chapter_index]) {
        if (rule.location < 0 || rule.location >= location_count) continue;
        const Cls_Location& location = locations[rule.location];
        if (rule.object >= location.object_count || !location.objects[rule.object].done) continue;
        Cls_Quest_Piece* pieces =
            rule.collection == 1 ? quest_collections.first_pieces : quest_collections.second_pieces;
        pieces[rule.piece].placed = true;
    }
}

void Cls_Game::Save_Profile()
{
    if (profile_slot < 0 || profile_slot >= GAME_PROFILE_PATHS) return;
    Mark_Collected_Pieces();
    for (int i = 0; i < std::min(collectible_piece_count, COLLECTIBLE_PIECE_COUNT); ++i) {
        const Cls_Collectible_Piece& piece = collectible_pieces[i];
        if (!(piece.flying || piece.landed)) continue;
        if (piece.quest_piece < 0 || piece.quest_piece >= QUEST_PIECE_SLOTS) continue;
        Cls_Quest_Piece* pieces =
            game_globals.second_part ? quest_collections.second_pieces : quest_collections.first_pieces;
        pieces[piece.quest_piece].obtained = true;
    }

    // A location whose file was not read in full keeps the stored tags of the records the file did not
    // give; every record it has is written as it stands, the stored progress having been loaded into it.
    Location_Records records = Stored_Records_Of_Unread_Locations(*this, profile_paths[profile_slot]);
    Add_Live_Records(*this, records);

    std::string line = "<nm>" + player_name + "<ns>" + Digit(chapter_index) + "<nl>" + Digit(location_index);
    for (int k = 0; k < location_count; ++k)
        line += std::string("<il") + Digit(k) + ">" + Digit(locations[k].stage_index);
    for (int k = 0; k < location_count; ++k) {
        const Cls_Location& location = locations[k];
        if (location.click_task_item_count <= 0) continue;
        line += std::string("<l") + Digit(k) + "s>";
        for (int j = 0; j < location.click_task_item_count; ++j) line += Flag(location.click_task_items[j].collected);
    }
    for (int k = 0; k < location_count; ++k) Append_Tags(line, records.uses[k]);
    for (int k = 0; k < location_count; ++k) Append_Tags(line, records.hotspots[k]);
    if (quest_collections.first_piece_count > 0)
        line += "<pz>" + Quest_Piece_Flags(quest_collections.first_pieces, quest_collections.first_piece_count);

    const int line_count = std::min(task_panel.line_count, TASK_LINE_COUNT);
    line += "<qs>";
    for (int t = 0; t < line_count; ++t) line += Flag(task_panel.lines[t].text_index == 1);
    const Cls_Task_Line& chapter_line = task_panel.lines[0];
    line += "<qm>";
    line += Flag(chapter_line.active && chapter_line.text_index == 0 && chapter_line.text_alpha != 0);

    for (int k = 0; k < location_count; ++k) Append_Tags(line, records.objects[k]);
    line += "<p2>";
    line += Flag(game_globals.second_part);
    if (game_globals.second_part) {
        line += "<q2>";
        for (int t = 0; t < line_count; ++t) line += Flag(task_panel.lines[t].text_alpha == OPAQUE);
    }
    if (quest_collections.second_piece_count > 0)
        line += "<z2>" + Quest_Piece_Flags(quest_collections.second_pieces, quest_collections.second_piece_count);

    const int rounds = Has_Second_Hog_Slot(chapter_index) ? HOG_SLOT_COUNT * HOG_ROUND_COUNT : HOG_ROUND_COUNT;
    for (int r = 0; r < rounds; ++r) {
        line += std::string("<hg") + Digit(r) + ">";
        for (const Cls_Hog_Item& item : hog_scenes[r / HOG_ROUND_COUNT].items[r % HOG_ROUND_COUNT])
            line += Flag(item.found);
    }
    line += "<end>";
    Save_Player_File(profile_paths[profile_slot], line, hge->System_GetState(HGE_HWND));
}

void Cls_Game::Save_Profile_Header()
{
    if (profile_slot < 0 || profile_slot >= GAME_PROFILE_PATHS) return;
    Save_Player_File(profile_paths[profile_slot], "<nm>" + player_name + "<ns>" + Digit(chapter_index) + "<end>",
                     hge->System_GetState(HGE_HWND));
}

void Cls_Game::Begin_Save_Hook()
{
}

void Cls_Game::End_Save_Hook()
{
}

void Cls_Game::Load_Profile_Position()
{
    if (profile_slot < 0 || profile_slot >= GAME_PROFILE_PATHS) return;
    std::string line;
    if (!Read_Profile_Line(profile_paths[profile_slot], &line)) return;
    // A value that names no chapter or location is ignored.
    for (size_t p = 0; p + 4 < line.size(); ++p) {
        if (line.compare(p, 4, "<ns>") == 0) {
            int chapter = Digit_Below(line[p + 4], CHAPTER_COUNT);
            if (chapter >= 0) chapter_index = chapter;
        } else if (line.compare(p, 4, "<nl>") == 0) {
            int location = Digit_Below(line[p + 4], MAX_LOCATION_COUNT);
            if (location >= 0) location_index = location;
        }
    }
}

void Cls_Game::Load_Profile()
{
    player_name.clear();
    std::string line;
    void* window = hge->System_GetState(HGE_HWND);
    if (profile_slot < 0 || profile_slot >= GAME_PROFILE_PATHS) {
        Show_Long_Warning(window,
                          "The game has no profile file for player " + std::to_string(profile_slot + 1) +
                              ". This chapter starts afresh.",
                          WARNING_CAPTION);
        return;
    }
    if (!Read_Profile_Line(profile_paths[profile_slot], &line)) {
        Show_Long_Warning(window,
                          "The game cannot read the player's profile file\n" + profile_paths[profile_slot] + "\n(" +
                              strerror(errno) + "). This chapter starts afresh.",
                          WARNING_CAPTION);
        return;
    }

    Profile_Reader reader(line);
    while (reader.Next_Tag()) {
        if (reader.tag_too_long) {
            game_globals.damaged_profile = true;
        } else {
            bool runs_out = false;
            const std::string value = reader.Value(&runs_out);
            Restore_Tag(*this, reader.tag, value, runs_out);
        }
        if (game_globals.damaged_profile) {
            Show_Logged_Warning(window, DAMAGED_TEXT, WARNING_CAPTION);
            break;
        }
    }
    Hand_Out_Hog_Rewards(*this);
}
