#include "tests/e2e/headless_player.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <vector>

#include "game/game.h"
#include "shell/entry.h"
#include "shell/main/game_frame_hand_off.h"

namespace {

// Points of the shell that a player clicks.
const float LOGO_X = 10, LOGO_Y = 10;
const float PLAY_X = 700, PLAY_Y = 720;
// The dialogue box's continue button, the stage click zone, the bar's first slot.
const float CONTINUE_X = 512, CONTINUE_Y = 658;
const float FIRST_SLOT_X = QUEST_ITEM_REST_X, FIRST_SLOT_Y = QUEST_ITEM_REST_Y;
// A click on the back strip, left of the bar's slots and right of the hint button.
const float BACK_STRIP_X = 300, BACK_STRIP_Y = 720;
// The top of the inventory bar's slots.
const float BAR_TOP = 700;
// Where the hint's wisps rest when nothing is pointed at.
const float HINT_PARKED_X = 200, HINT_PARKED_Y = 610;
// A sub-scene's background is at least this large; the pieces left on it after a skip are pictures
// of a size between these, away from the frame's buttons.
const float BOARD_MIN_W = 700, BOARD_MIN_H = 500;
const float PIECE_MIN = 8, PIECE_MAX = 200;
const float BUTTON_MARGIN = 10;
// Where a click closes a mini-game's help page: a corner outside every board.
const float HELP_CLOSE_X = 20, HELP_CLOSE_Y = 20;

// The decisions the trace keeps, the latest last.
const size_t TRACE_LINES = 40;

// How long the player waits: after a click, while something moves, and when it found nothing to do.
const int AFTER_CLICK = 12, AFTER_QUICK_CLICK = 3, WHILE_MOVING = 10, WHEN_IDLE = 100;
const int SKIP_WAIT = 50;
const int EXIT_RESPONSE_FRAMES = 60;
// A close-up whose reward a click did not take is searched with clicks over its picture, from the
// centre outwards on a grid, the reward tried again between them.
const int SEARCH_LEFT = 112, SEARCH_TOP = 84, SEARCH_RIGHT = 912, SEARCH_BOTTOM = 684, SEARCH_STEP = 40;
const int SEARCH_CLICKS_PER_REWARD_TRY = 5;
// The frames of a slow machine: the longest frame time the desktop engine passes on.
const float LONG_FRAME = 0.1f;
const int LONG_FRAME_FPS = 10;

float Centre_X(const hgeRect& rect)
{
    return (rect.x1 + rect.x2) / 2;
}

float Centre_Y(const hgeRect& rect)
{
    return (rect.y1 + rect.y2) / 2;
}

bool Empty(const hgeRect& rect)
{
    return rect.x2 <= rect.x1 || rect.y2 <= rect.y1;
}

// The object of a location, or null when the indexes name none.
const Cls_Location_Object* Object_At(const Cls_Game& game, int location, int object)
{
    if (location < 0 || location >= game.location_count) return nullptr;
    const Cls_Location& place = game.locations[location];
    if (object < 0 || object >= place.object_count) return nullptr;
    return &place.objects[object];
}

// An armed object takes its items once it has been opened, until it is done.
bool Takes_Items(const Cls_Location_Object* object)
{
    return object && object->armed && object->first_activation && !object->done;
}

hgeRect Object_Zone(const Cls_Location_Object& object)
{
    if (!Empty(object.zone)) return object.zone;
    hgeRect zone;
    zone.SetRadius(object.centre_x, object.centre_y, 10);
    return zone;
}

const Cls_Hotspot* Hotspot_At(const Cls_Location& location, int hotspot)
{
    return hotspot >= 0 && hotspot < location.hotspot_count ? &location.hotspots[hotspot] : nullptr;
}

// An item that lies in a location can be clicked there once its object has been opened, unless a
// hotspot still holds it.
bool Lies_Free(const Cls_Object_Use& use, const Cls_Location_Object& object)
{
    return object.first_activation && !use.in_ring && !use.obtained && !use.done && !use.picked_up &&
           !use.hotspot_bound;
}

// An item the location data lets the player take straight into the hand from where it lies.
bool Takes_Directly(const Cls_Location& location, const Cls_Object_Use& use)
{
    if (!use.in_ring || use.obtained || use.done || use.in_hand) return false;
    if (!use.hotspot_bound) return !Empty(use.pick_zone);
    const Cls_Hotspot* hotspot = Hotspot_At(location, use.bound_hotspot);
    return hotspot && hotspot->opened;
}

// An exit of a location in a state of the game.
std::string Exit_Key(const std::string& digest, int location, int exit)
{
    return digest + "@" + std::to_string(location) + "/" + std::to_string(exit);
}

// Every item of the object is placed: it completes a second later, while the player stays.
bool Completing(const Cls_Location_Object& object)
{
    if (object.done || object.use_count <= 0) return false;
    for (int u = 0; u < object.use_count; ++u)
        if (!object.uses[u].done) return false;
    return true;
}

// The first item of any object of the chapter that the test holds for, or null.
template <class Test> const Cls_Object_Use* Find_Use(const Cls_Game& game, Test test)
{
    for (int l = 0; l < game.location_count; ++l) {
        const Cls_Location& owner = game.locations[l];
        for (int o = 0; o < owner.object_count; ++o)
            for (int u = 0; u < owner.objects[o].use_count; ++u)
                if (test(owner.objects[o].uses[u], owner.objects[o])) return &owner.objects[o].uses[u];
    }
    return nullptr;
}

// An item lying in the location that the player can pick up there.
const Cls_Object_Use* Item_Lying_In(const Cls_Game& game, int location)
{
    return Find_Use(game, [&](const Cls_Object_Use& use, const Cls_Location_Object& object) {
        return use.item_location == location && Lies_Free(use, object);
    });
}

// An item picked up where it lay flies to the bar while the player stays in its location.
bool Item_Flying_From(const Cls_Game& game, int location)
{
    return Find_Use(game, [&](const Cls_Object_Use& use, const Cls_Location_Object&) {
        return use.item_location == location && use.picked_up && !use.obtained;
    });
}

// An item lies in the bar's first slot, where an assembled item rests.
bool First_Slot_Taken(const Cls_Inventory_Bar& bar)
{
    return bar.item_count > 0 && !bar.keep_slot[0];
}

// The first rectangle that finds a hidden-object item or part; null when none holds a point.
template <class Piece> const hgeRect* Finding_Rect(const Piece& piece)
{
    for (int k = 0; k < piece.hit_rect_count && k < HOG_HIT_RECT_COUNT; ++k)
        if (!Empty(piece.hit_rects[k])) return &piece.hit_rects[k];
    return nullptr;
}

// The collection whose pieces and item are in play.
int Current_Collection()
{
    return game_globals.second_part ? 1 : 0;
}

// The box about a drawn quad's corners.
hgeRect Quad_Box(const Drawn& drawn)
{
    hgeRect box(drawn.quad.v[0].x, drawn.quad.v[0].y, drawn.quad.v[0].x, drawn.quad.v[0].y);
    for (const hgeVertex& v : drawn.quad.v) {
        box.x1 = std::min(box.x1, v.x), box.y1 = std::min(box.y1, v.y);
        box.x2 = std::max(box.x2, v.x), box.y2 = std::max(box.y2, v.y);
    }
    return box;
}

// The points a player searching a close-up clicks, nearest the screen centre first.
const std::vector<std::pair<float, float>>& Search_Points()
{
    static const std::vector<std::pair<float, float>> points = [] {
        std::vector<std::pair<float, float>> grid;
        for (int y = SEARCH_TOP + SEARCH_STEP / 2; y < SEARCH_BOTTOM; y += SEARCH_STEP)
            for (int x = SEARCH_LEFT + SEARCH_STEP / 2; x < SEARCH_RIGHT; x += SEARCH_STEP) grid.push_back({x, y});
        auto distance = [](const std::pair<float, float>& p) {
            return (p.first - 512) * (p.first - 512) + (p.second - 384) * (p.second - 384);
        };
        std::stable_sort(grid.begin(), grid.end(),
                         [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
        return grid;
    }();
    return points;
}

bool Portal_Ready(const Cls_Chapter_Portal& portal)
{
    return portal.shown && portal.animation && portal.animation->GetColor() >= 0xF8000000;
}

void Append(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& text, const char* format, ...)
{
    char buffer[512];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    text += buffer;
}

} // namespace

Headless_Player::Action Headless_Player::Click(float x, float y, int wait, const std::string& what)
{
    return {Action::CLICK, x, y, 0, wait, what};
}

Headless_Player::Action Headless_Player::Key(int key, int wait, const std::string& what)
{
    return {Action::KEY, 0, 0, key, wait, what};
}

Headless_Player::Action Headless_Player::Wait(int frames, const std::string& what)
{
    return {Action::WAIT, 0, 0, 0, frames, what};
}

Headless_Player::Action Headless_Player::Wait_Long(int frames, const std::string& what)
{
    return {Action::WAIT, 0, 0, 0, frames, what, true};
}

Headless_Player::~Headless_Player()
{
    engine.Set_Frame_Hook(nullptr);
}

void Headless_Player::Play(const Player_Goal& new_goal)
{
    goal = new_goal;
    engine.Set_Frame_Limit(goal.first_frame + goal.frame_budget + 1);
    engine.Set_Presented_Cap(1);
    engine.Set_Frame_Hook([this](int frame) { On_Frame(frame); });
}

void Headless_Player::On_Frame(int frame)
{
    frame_now = frame;
    if (frame < goal.first_frame) return;
    Observe(frame);
    if (Goal_Reached()) {
        report.finished = true;
        Frame_Input close = Mouse_At(mouse_x, mouse_y);
        close.close_request = true;
        engine.Set_Current_Input(close);
        return;
    }
    ++report.frames;
    if (frame >= goal.first_frame + goal.frame_budget) {
        const Shell_State& shell = Shell();
        report.stuck = shell.game ? Describe(*shell.game) : "in the shell";
        report.stuck += "\n  last decisions:\n" + Trace();
        Frame_Input close = Mouse_At(mouse_x, mouse_y);
        close.close_request = true;
        engine.Set_Current_Input(close);
        return;
    }
    engine.Set_Current_Input(Next_Input());
}

// The new game objects, location changes and the heaviest frame drawn.
void Headless_Player::Observe(int frame)
{
    if (!engine.Presented().empty()) {
        const Presented_Frame& drawn = engine.Presented().back();
        int quads = 0;
        for (const Drawn& thing : drawn.drawn) quads += thing.kind == Drawn::QUAD;
        if (quads > report.heaviest_quads) {
            report.heaviest_quads = quads;
            report.heaviest_frame = drawn.frame;
            report.heaviest_chapter = report.chapter;
        }
    }
    const Shell_State& shell = Shell();
    const Cls_Game* game = shell.game_running ? shell.game : nullptr;
    if (game && Game_Objects_Built() != games_built) {
        if (report.chapter >= 0 && game->chapter_index > report.chapter) ++report.chapters_ended;
        report.chapter = game->chapter_index;
        last_location = game->location_index;
        if (observer) observer(PLAYER_GAME_BUILT, frame);
        game = Shell().game;
    } else if (!game && game_ran && shell.chapter_progress > report.chapter) {
        // The last chapter has ended: the final video plays, then the menu shows.
        ++report.chapters_ended;
        report.chapter = shell.chapter_progress;
    }
    if (game && game->location_index != last_location) {
        last_location = game->location_index;
        if (observer) observer(PLAYER_LOCATION_CHANGED, frame);
        // A game object that took over starts where its save was made.
        game = Shell().game;
        if (game) last_location = game->location_index;
    }
    const bool in_sub_scene = game && (game->sub_scene != 0 || game->sub_scene_frame.open);
    if (game && last_in_sub_scene && !in_sub_scene && observer) {
        observer(PLAYER_SUB_SCENE_CLOSED, frame);
        game = Shell().game;
    }
    last_in_sub_scene = in_sub_scene;
    // Counted after the observer: a game object that took over in its hands plays on the same chapter.
    game_ran = game != nullptr;
    games_built = Game_Objects_Built();
    if (game && game->chapter_index != memory_chapter) {
        memory_chapter = game->chapter_index;
        finished_hotspots.clear();
        explored.clear();
        dead_exits.clear();
        tried_hints.clear();
    }
}

bool Headless_Player::Goal_Reached() const
{
    const Shell_State& shell = Shell();
    if (shell.game_running && shell.game) return shell.game->chapter_index > goal.last_chapter;
    return report.chapter > goal.last_chapter && !shell.video_playing;
}

Frame_Input Headless_Player::Next_Input()
{
    if (queued_next < queued_count) return queued[queued_next++];
    if (waiting > 0) {
        --waiting;
        if (waiting_long) return Timed(Mouse_At(mouse_x, mouse_y), LONG_FRAME, LONG_FRAME_FPS);
        return Mouse_At(mouse_x, mouse_y);
    }
    const Action action = Decide();
    Trace_Decision(action);
    queued_count = queued_next = 0;
    waiting = action.wait;
    waiting_long = action.long_frames;
    switch (action.kind) {
    case Action::CLICK:
        mouse_x = action.x;
        mouse_y = action.y;
        queued[queued_count++] = Click_At(mouse_x, mouse_y);
        return Mouse_At(mouse_x, mouse_y);
    case Action::KEY: return Key_Press(action.key);
    case Action::WAIT: break;
    }
    return Mouse_At(mouse_x, mouse_y);
}

// The frame, the scene, the stage of each location and what the player does now and why. A decision
// taken again in the same scene extends the line before.
void Headless_Player::Trace_Decision(const Action& action)
{
    const Shell_State& shell = Shell();
    std::string scene = "in the shell";
    if (shell.game_running && shell.game) {
        const Cls_Game& game = *shell.game;
        scene = "chapter " + std::to_string(game.chapter_index + 1) + ", " + Scene_Name(game) + ", stages ";
        for (int l = 0; l < game.location_count; ++l) scene += char('0' + game.locations[l].stage_index);
    }
    std::string what = action.what;
    if (action.kind == Action::CLICK) Append(what, " (click at %.0f, %.0f)", action.x, action.y);
    if (action.kind == Action::KEY) Append(what, " (key %d)", action.key);
    if (!trace.empty() && trace.back().scene == scene && trace.back().what == what) {
        trace.back().last_frame = frame_now;
        ++trace.back().times;
        return;
    }
    if (trace.size() == TRACE_LINES) trace.pop_front();
    trace.push_back({frame_now, frame_now, 1, scene, what});
}

std::string Headless_Player::Trace() const
{
    std::string text;
    for (const Trace_Line& line : trace) {
        Append(text, "  frame %d", line.first_frame);
        if (line.times > 1) Append(text, " to %d (%d times)", line.last_frame, line.times);
        text += ": " + line.scene + ": " + line.what + "\n";
    }
    return text;
}

Headless_Player::Action Headless_Player::Decide()
{
    Shell_State& shell = Shell();
    if (shell.game_running && shell.game) return Decide_Game(*shell.game);
    return Decide_Shell();
}

Headless_Player::Action Headless_Player::Decide_Shell()
{
    const Shell_State& shell = Shell();
    if (shell.logo_timers[MAKER_LOGO] < LOGO_DURATION) return Click(LOGO_X, LOGO_Y, 2, "logo");
    if (shell.video_playing) return Key(HGEK_ESCAPE, 20, "skip the video");
    if (shell.fade_quad.v[0].col != 0) return Wait(WHILE_MOVING, "the menu fades in");
    if (shell.profile_dialog || shell.options_dialog || shell.exit_dialog || shell.information_panel)
        return Wait(WHILE_MOVING, "a menu dialog is open");
    return Click(PLAY_X, PLAY_Y, 30, "play");
}

Headless_Player::Action Headless_Player::Decide_Game(Cls_Game& game)
{
    const Cls_Location& here = game.locations[game.location_index];
    if (game.leave) return Wait(1, "the chapter ends");
    if (here.fading_in || here.fading_out) return Wait(2, "the location fades");
    if (game.cut_scene_flag) return Wait(WHILE_MOVING, "a cut-scene plays");
    if (game.video_player && game.video_player->Is_Playing()) return Wait(WHILE_MOVING, "a video plays");
    if (game.sub_scene != 0 || game.sub_scene_frame.open) return Sub_Scene(game);
    close_up_clicks = 0;
    search_next = 0;
    if (opened_hotspot.first >= 0) {
        // Back from a sub-scene whose reward the player took.
        finished_hotspots.insert(opened_hotspot);
        opened_hotspot = {-1, -1};
    }
    skipped_sub_scene = 0;
    skip_settled = false;
    probed_points.clear();
    if (game.held_item.dragging) return Held_Item(game);

    Cls_Quest_Collection& quests = game.quest_collections;
    for (int k = 0; k < ASSEMBLED_ITEM_COUNT; ++k) {
        const Cls_Assembled_Item& item = quests.items[k];
        if (!item.active || !item.held) continue;
        int use_location = -1;
        hgeRect use_rect;
        if (Assembled_Item_Use_Place(game.chapter_index, k, use_location, use_rect) &&
            use_location == game.location_index)
            return Click(Centre_X(use_rect), Centre_Y(use_rect), AFTER_CLICK, "use the assembled item");
        const auto free = Free_Point(game);
        return Click(free.first, free.second, AFTER_CLICK, "drop the assembled item");
    }
    const int collection = Current_Collection();
    for (int i = 0; i < quests.Piece_Count(collection) && i < QUEST_PIECE_SLOTS; ++i) {
        const Cls_Quest_Piece& piece = quests.Pieces(collection)[i];
        if (piece.obtained && !piece.released)
            return Click(piece.home_x, piece.home_y, AFTER_CLICK, "place a quest piece");
    }
    if (quests.panel_shown) return Wait(WHILE_MOVING, "the quest panel shows");
    if (game.chapter_portal.shown) {
        if (!Portal_Ready(game.chapter_portal)) return Wait(WHILE_MOVING, "the passage fades in");
        return Click(game.chapter_portal.x, game.chapter_portal.y, AFTER_CLICK, "the passage");
    }
    if (here.dialogue_box.shown) {
        if (here.dialogue_box.closing) return Wait(2, "the dialogue page fades");
        return Click(CONTINUE_X, CONTINUE_Y, AFTER_CLICK, "continue the dialogue");
    }
    switch (here.Stage_Type()) {
    case STAGE_CLICK_ZONE:
        return Click(Centre_X(game.stage_click_zone), Centre_Y(game.stage_click_zone), AFTER_CLICK, "the click zone");
    case STAGE_CLICK_TASK: return Click_Task(game);
    case STAGE_EXPLORATION:
    case STAGE_TO_EXIT: return Explore(game);
    default: return Wait(WHILE_MOVING, std::string("wait in stage ") + Stage_Name(here.Stage_Type()));
    }
}

Headless_Player::Action Headless_Player::Sub_Scene(Cls_Game& game)
{
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (!frame.open) return Wait(2, "the sub-scene closes");
    if (game.sub_scene == SUB_SCENE_HOG) return Hidden_Object_Scene(game);
    if (frame.help_page) return Click(HELP_CLOSE_X, HELP_CLOSE_Y, AFTER_CLICK, "close the help page");
    if (!frame.solved) {
        if (Empty(frame.skip_button_rect)) return Wait_Long(SKIP_WAIT, "wait for the skip button");
        if (skipped_sub_scene == game.sub_scene && !skip_settled) {
            skip_settled = true;
            return Wait_Long(SKIP_WAIT, "the skip takes effect");
        }
        // Still unsolved well after the skip: it left the last step to the player.
        if (skipped_sub_scene == game.sub_scene) {
            const Action probe = Click_What_Remains(game);
            if (probe.kind == Action::CLICK) return probe;
            probed_points.clear();
        }
        skipped_sub_scene = game.sub_scene;
        return Click(Centre_X(frame.skip_button_rect), Centre_Y(frame.skip_button_rect), AFTER_CLICK, "skip");
    }
    if (frame.zooming || frame.result_fade < 1.0f) return Wait(WHILE_MOVING, "the close-up zooms");
    if (Find_Close_Up(game.sub_scene) && close_up_clicks++ % (SEARCH_CLICKS_PER_REWARD_TRY + 1) != 0)
        return Search_Close_Up(game);
    const hgeVector reward = game.Sub_Scene_Reward_Point(game.sub_scene);
    return Click(reward.x, reward.y, 25, "take the reward of sub-scene " + std::to_string(game.sub_scene));
}

// What a skip leaves on the board is clicked piece by piece, the topmost first: each small picture drawn
// over the sub-scene's background, away from the frame's buttons and the pointer, once.
Headless_Player::Action Headless_Player::Click_What_Remains(const Cls_Game& game)
{
    if (engine.Presented().empty()) return Wait(1, "nothing drawn yet");
    const std::vector<Drawn>& drawn = engine.Presented().back().drawn;
    size_t background = drawn.size();
    hgeRect board;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const hgeRect box = Quad_Box(drawn[i]);
        if (drawn[i].kind == Drawn::QUAD && box.x2 - box.x1 >= BOARD_MIN_W && box.y2 - box.y1 >= BOARD_MIN_H)
            background = i, board = box;
    }
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    for (size_t i = drawn.size(); i-- > background + 1;) {
        if (drawn[i].kind != Drawn::QUAD) continue;
        const hgeRect box = Quad_Box(drawn[i]);
        const float w = box.x2 - box.x1, h = box.y2 - box.y1;
        const float x = Centre_X(box), y = Centre_Y(box);
        if (w < PIECE_MIN || h < PIECE_MIN || w > PIECE_MAX || h > PIECE_MAX || !board.TestPoint(x, y)) continue;
        if (box.TestPoint(mouse_x, mouse_y)) continue; // the pointer, or what the last click met
        bool on_button = false;
        for (const hgeRect& button : {frame.skip_button_rect, frame.close_button_rect, frame.help_button_rect}) {
            hgeRect wide = button;
            wide.x1 -= BUTTON_MARGIN, wide.y1 -= BUTTON_MARGIN, wide.x2 += BUTTON_MARGIN, wide.y2 += BUTTON_MARGIN;
            on_button = on_button || (!Empty(button) && wide.TestPoint(x, y));
        }
        if (on_button || !probed_points.insert({int(x) / 4, int(y) / 4}).second) continue;
        return Click(x, y, AFTER_CLICK, "click what the skip left");
    }
    return Wait(1, "nothing left on the board");
}

// The next point of the close-up's picture, clear of the frame's buttons.
Headless_Player::Action Headless_Player::Search_Close_Up(Cls_Game& game)
{
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    const std::vector<std::pair<float, float>>& points = Search_Points();
    for (size_t tried = 0; tried < points.size(); ++tried) {
        const std::pair<float, float> point = points[search_next++ % points.size()];
        bool clear = true;
        for (const hgeRect* button : {&frame.close_button_rect, &frame.help_button_rect, &frame.skip_button_rect})
            clear = clear && (Empty(*button) || !button->TestPoint(point.first, point.second));
        if (clear) return Click(point.first, point.second, AFTER_CLICK, "search the close-up");
    }
    return Wait(WHILE_MOVING, "nowhere to search the close-up");
}

// The first item of the round not yet found, or one of its parts.
Headless_Player::Action Headless_Player::Hidden_Object_Scene(Cls_Game& game)
{
    if (game_globals.misclick_penalty) return Wait(WHILE_MOVING, "the misclick penalty");
    Cls_Hog_Scene& scene = game.hog_scenes[game.hog_slot];
    const int round = Active_Hog_Round(scene);
    for (int i = 0; i < Hog_Item_Count(scene, round); ++i) {
        const Cls_Hog_Item& item = scene.items[round][i];
        const hgeRect* place = Finding_Rect(item);
        if (!item.found && place)
            return Click(Centre_X(*place), Centre_Y(*place), AFTER_QUICK_CLICK,
                         "find hidden-object item " + std::to_string(i));
        if (!item.parts_pending) continue;
        for (int p = 0; p < Hog_Part_Count(item); ++p) {
            const Cls_Hog_Item_Part& part = item.parts[p];
            const hgeRect* part_place = Finding_Rect(part);
            if (!part.found && part_place)
                return Click(Centre_X(*part_place), Centre_Y(*part_place), AFTER_QUICK_CLICK,
                             "find a part of hidden-object item " + std::to_string(i));
        }
    }
    return Wait(WHILE_MOVING, "the found items land");
}

// The item in the hand goes onto its object, when it is here; else back to where it came from.
Headless_Player::Action Headless_Player::Held_Item(Cls_Game& game)
{
    const Cls_Held_Item& held = game.held_item;
    Cls_Object_Use* use = game.Object_Use(held.location, held.object, held.use);
    if (use && use->returning) return Wait(WHILE_MOVING, "the item flies back");
    const Cls_Location_Object* object = Object_At(game, held.location, held.object);
    if (held.location == game.location_index && object && object->armed) {
        const hgeRect zone = Object_Zone(*object);
        return Click(Centre_X(zone), Centre_Y(zone), AFTER_CLICK, "place the item on its object");
    }
    const auto free = Free_Point(game);
    return Click(free.first, free.second, AFTER_CLICK, "send the item back");
}

Headless_Player::Action Headless_Player::Click_Task(Cls_Game& game)
{
    Cls_Location& here = game.locations[game.location_index];
    const Cls_Click_Task_Panel& panel = here.click_task_panel;
    if (panel.open) {
        for (int k = 0; k < here.click_task_item_count; ++k) {
            const Cls_Click_Task_Item& item = here.click_task_items[k];
            if (!item.collected)
                return Click(Centre_X(item.click_rect), Centre_Y(item.click_rect), AFTER_QUICK_CLICK,
                             "a click-task item");
        }
        return Wait(WHILE_MOVING, "the click-task items land");
    }
    if (!panel.closing) return Wait(WHILE_MOVING, "the click task starts");
    hgeRect drop;
    if (panel.reward_held && Click_Task_Drop_Zone(game.chapter_index, game.location_index, drop))
        return Click(Centre_X(drop), Centre_Y(drop), AFTER_CLICK, "drop the click task's reward");
    const bool landed = panel.reward_x == panel.reward_target_x && panel.reward_y == panel.reward_target_y;
    if (panel.reward_sprite && landed && !panel.reward_held)
        return Click(panel.reward_x, panel.reward_y, AFTER_CLICK, "pick up the click task's reward");
    return Wait(WHILE_MOVING, "the click task's reward flies");
}

Headless_Player::Action Headless_Player::Explore(Cls_Game& game)
{
    const int l = game.location_index;
    const Cls_Location& here = game.locations[l];
    for (int k = 0; k < game.collectible_piece_count && k < COLLECTIBLE_PIECE_COUNT; ++k) {
        const Cls_Collectible_Piece& piece = game.collectible_pieces[k];
        if (piece.landed) return Click(piece.x, piece.y, AFTER_CLICK, "a collectible piece");
        if (piece.flying) return Wait(WHILE_MOVING, "a collectible piece flies");
    }

    // The assembled item resting in the bar is carried to its place.
    const Cls_Quest_Collection& quests = game.quest_collections;
    for (int k = 0; k < ASSEMBLED_ITEM_COUNT; ++k) {
        const Cls_Assembled_Item& item = quests.items[k];
        if (!item.active) continue;
        if (item.flying && item.sprite) return Wait(WHILE_MOVING, "the assembled item flies");
        int use_location = -1;
        hgeRect use_rect;
        if (!Assembled_Item_Use_Place(game.chapter_index, k, use_location, use_rect) || use_location != l) continue;
        if (!item.sprite && !game.chapter_portal.shown)
            return Click(Centre_X(use_rect), Centre_Y(use_rect), AFTER_CLICK, "use the assembled item");
        // An item in the bar's first slot would be picked up with it: it goes to its object first.
        if (item.sprite && !First_Slot_Taken(game.inventory_bar))
            return Click(FIRST_SLOT_X, FIRST_SLOT_Y, AFTER_CLICK, "pick up the assembled item");
    }

    for (int o = 0; o < here.object_count; ++o)
        if (Completing(here.objects[o])) return Wait(WHILE_MOVING, "an object completes");
    if (Item_Flying_From(game, l)) return Wait(WHILE_MOVING, "an item flies to the bar");

    // Items in the bar for the objects here.
    const Cls_Inventory_Bar& bar = game.inventory_bar;
    for (int slot = 0; slot < bar.item_count && slot < INVENTORY_SLOT_COUNT; ++slot) {
        if (bar.keep_slot[slot] || bar.slot_location[slot] != l) continue;
        const Cls_Object_Use* use = game.Object_Use(l, bar.slot_object[slot], bar.slot_use[slot]);
        if (!use || use->done || !Takes_Items(Object_At(game, l, bar.slot_object[slot]))) continue;
        return Click(use->item_x, bar.slot_y, AFTER_CLICK, "take an item from the bar");
    }
    for (int o = 0; o < here.object_count; ++o) {
        const Cls_Location_Object& object = here.objects[o];
        if (!Takes_Items(&object)) continue;
        for (int u = 0; u < object.use_count; ++u)
            if (Takes_Directly(here, object.uses[u]))
                return Click(Centre_X(object.uses[u].pick_zone), Centre_Y(object.uses[u].pick_zone), AFTER_CLICK,
                             "take an item from its place");
    }
    if (const Cls_Object_Use* use = Item_Lying_In(game, l))
        return Click(use->pick_x, use->pick_y, AFTER_CLICK, "pick up an item");
    for (int o = 0; o < here.object_count; ++o) {
        const Cls_Location_Object& object = here.objects[o];
        if (object.armed && !object.first_activation && !object.done) {
            const hgeRect zone = Object_Zone(object);
            return Click(Centre_X(zone), Centre_Y(zone), AFTER_CLICK, "open an object");
        }
    }
    for (int h = 0; h < here.hotspot_count; ++h) {
        const Cls_Hotspot& hotspot = here.hotspots[h];
        if (!hotspot.available || hotspot.solved || finished_hotspots.count({l, h}) || Empty(hotspot.zone)) continue;
        opened_hotspot = {l, h};
        return Click(Centre_X(hotspot.zone), Centre_Y(hotspot.zone), AFTER_CLICK, "hotspot " + std::to_string(h));
    }
    // What the hint points at, once for each state of the game.
    const Cls_Hint_Wisp& wisp = game.hint_button.wisps[0];
    const std::string hint = Digest(game) + "@" + std::to_string(l) + ":" + std::to_string(int(wisp.target_x)) + "," +
                             std::to_string(int(wisp.target_y));
    // The items in the bar, which the hint may point at, are looked after above.
    const bool parked = wisp.target_x == HINT_PARKED_X && wisp.target_y == HINT_PARKED_Y;
    if (!game.hint_on_exit && !parked && wisp.target_y < BAR_TOP && tried_hints.insert(hint).second)
        return Click(wisp.target_x, wisp.target_y, AFTER_CLICK, "where the hint points");
    return Travel(game);
}

// Through the exits, by the shortest way, to the nearest location where something waits.
Headless_Player::Action Headless_Player::Travel(Cls_Game& game)
{
    const int here = game.location_index;
    const std::string digest = Digest(game);
    explored[here] = digest;
    if (exit_clicked_frame >= 0) {
        // The exit clicked last led nowhere.
        if (frame_now - exit_clicked_frame < EXIT_RESPONSE_FRAMES) dead_exits.insert(exit_clicked);
        exit_clicked_frame = -1;
    }

    // The way to every location, as the first exit to take.
    std::vector<int> distance(game.location_count, -1), first_exit(game.location_count, -1);
    std::deque<int> queue = {here};
    distance[here] = 0;
    while (!queue.empty()) {
        const int from = queue.front();
        queue.pop_front();
        for (int exit = EXIT_ZONE_1; exit <= EXIT_BACK_STRIP; ++exit) {
            const int to = Exit_Target(game.chapter_index, from, exit);
            if (to < 0 || to >= game.location_count || distance[to] >= 0) continue;
            if (dead_exits.count(Exit_Key(digest, from, exit))) continue;
            distance[to] = distance[from] + 1;
            first_exit[to] = from == here ? exit : first_exit[from];
            queue.push_back(to);
        }
    }
    int target = -1;
    const int item_location = Assembled_Item_Location(game);
    const bool slot_taken = First_Slot_Taken(game.inventory_bar);
    if (item_location >= 0 && item_location != here && distance[item_location] > 0 && !slot_taken)
        target = item_location;
    for (int pass = 0; pass < 2 && target < 0; ++pass)
        for (int l = 0; l < game.location_count; ++l) {
            if (l == here || distance[l] < 0) continue;
            const bool wanted = pass == 0 ? Work_At(game, l) : explored[l] != digest;
            if (wanted && (target < 0 || distance[l] < distance[target])) target = l;
        }
    if (target < 0) return Wait(WHEN_IDLE, "nothing to do anywhere");

    const int exit = first_exit[target];
    const Cls_Location_Exits& exits = game.locations[here].exits;
    float x = BACK_STRIP_X, y = BACK_STRIP_Y;
    if (exit == EXIT_ZONE_1) x = Centre_X(exits.zone_1), y = Centre_Y(exits.zone_1);
    if (exit == EXIT_ZONE_2) x = Centre_X(exits.zone_2), y = Centre_Y(exits.zone_2);
    exit_clicked = Exit_Key(digest, here, exit);
    exit_clicked_frame = frame_now;
    return Click(x, y, AFTER_CLICK, "go towards location " + std::to_string(target));
}

// What the player knows waits in another location: a stage that is not exploration, an object to open,
// an item lying there or one in the bar for its objects, a hotspot to open.
bool Headless_Player::Work_At(const Cls_Game& game, int l) const
{
    const Cls_Location& place = game.locations[l];
    const int type = place.Stage_Type();
    if (type != STAGE_EXPLORATION && type != STAGE_TO_EXIT && type != STAGE_NONE) return true;
    for (int o = 0; o < place.object_count; ++o) {
        const Cls_Location_Object& object = place.objects[o];
        if ((object.armed && !object.first_activation && !object.done) || Completing(object)) return true;
        for (int u = 0; u < object.use_count && Takes_Items(&object); ++u)
            if (object.uses[u].obtained && !object.uses[u].done) return true;
    }
    if (Item_Flying_From(game, l) || Item_Lying_In(game, l)) return true;
    for (int h = 0; h < place.hotspot_count; ++h)
        if (place.hotspots[h].available && !place.hotspots[h].solved && !finished_hotspots.count({l, h})) return true;
    return false;
}

// The location where the assembled item in play is used, or -1.
int Headless_Player::Assembled_Item_Location(const Cls_Game& game) const
{
    for (int k = 0; k < ASSEMBLED_ITEM_COUNT; ++k) {
        int location = -1;
        hgeRect rect;
        if (game.quest_collections.items[k].active && Assembled_Item_Use_Place(game.chapter_index, k, location, rect))
            return location;
    }
    return -1;
}

// A point of the location where a click meets nothing: no object, hotspot, exit, item or bar.
std::pair<float, float> Headless_Player::Free_Point(const Cls_Game& game) const
{
    const Cls_Location& here = game.locations[game.location_index];
    std::vector<hgeRect> taken = {here.exits.zone_1, here.exits.zone_2, hgeRect(0, 640, 1024, 768)};
    for (int o = 0; o < here.object_count; ++o) {
        taken.push_back(Object_Zone(here.objects[o]));
        for (int u = 0; u < here.objects[o].use_count; ++u) taken.push_back(here.objects[o].uses[u].pick_zone);
    }
    for (int h = 0; h < here.hotspot_count; ++h) taken.push_back(here.hotspots[h].zone);
    for (int y = 120; y < 620; y += 40)
        for (int x = 120; x < 920; x += 40) {
            bool free = true;
            for (const hgeRect& rect : taken) {
                hgeRect wide = rect;
                wide.x1 -= 40, wide.y1 -= 40, wide.x2 += 40, wide.y2 += 40;
                free = free && !wide.TestPoint(float(x), float(y));
            }
            if (free) return {float(x), float(y)};
        }
    return {512, 40};
}

// The state of the chapter that the player's actions change, as text.
std::string Headless_Player::Digest(const Cls_Game& game)
{
    std::string digest;
    digest += char('0' + game_globals.second_part);
    for (int l = 0; l < game.location_count; ++l) {
        const Cls_Location& place = game.locations[l];
        digest += char('A' + place.stage_index);
        for (int o = 0; o < place.object_count; ++o) {
            const Cls_Location_Object& object = place.objects[o];
            digest += char('0' + (object.armed | object.first_activation << 1 | object.done << 2));
            for (int u = 0; u < object.use_count; ++u) {
                const Cls_Object_Use& use = object.uses[u];
                digest += char('0' + (use.in_ring | use.obtained << 1 | use.done << 2 | use.hotspot_bound << 3));
            }
        }
        for (int h = 0; h < place.hotspot_count; ++h) {
            const Cls_Hotspot& hotspot = place.hotspots[h];
            digest += char('0' + (hotspot.available | hotspot.solved << 1 | hotspot.opened << 2));
        }
        digest += '/';
    }
    const Cls_Quest_Collection& quests = game.quest_collections;
    digest += char('0' + quests.first_placed_count);
    digest += char('0' + quests.second_placed_count);
    for (const Cls_Assembled_Item& item : quests.items) digest += char('0' + (item.active | item.used << 1));
    digest += char('0' + game.inventory_bar.item_count);
    return digest;
}

std::string Headless_Player::Describe(const Cls_Game& game)
{
    std::string text;
    const Cls_Location& here = game.locations[game.location_index];
    Append(text, "chapter index %d, location %d, stage %d (%s) of \"", game.chapter_index, game.location_index,
           here.stage_index, Stage_Name(here.Stage_Type()));
    for (int k = 0; k < STAGE_COUNT && here.stage_types[k] >= 0; ++k) text += char('0' + here.stage_types[k]);
    Append(text, "\", second part %d", game_globals.second_part);
    const Cls_Sub_Scene_Frame& frame = game.sub_scene_frame;
    if (game.sub_scene != 0)
        Append(text, "; sub-scene %d (open %d, solved %d, help %d, skip charge %d)", game.sub_scene, frame.open,
               frame.solved, frame.help_page, frame.skip_charge);
    for (int l = 0; l < game.location_count; ++l) {
        const Cls_Location& place = game.locations[l];
        Append(text, "\n  location %d: stage %d (%s)", l, place.stage_index, Stage_Name(place.Stage_Type()));
        for (int o = 0; o < place.object_count; ++o) {
            const Cls_Location_Object& object = place.objects[o];
            Append(text, "; object %d armed %d opened %d done %d uses", o, object.armed, object.first_activation,
                   object.done);
            for (int u = 0; u < object.use_count; ++u) {
                const Cls_Object_Use& use = object.uses[u];
                Append(text, " [%d: lies in %d, ring %d bar %d used %d bound %d]", u, use.item_location, use.in_ring,
                       use.obtained, use.done, use.hotspot_bound);
            }
        }
        for (int h = 0; h < place.hotspot_count; ++h) {
            const Cls_Hotspot& hotspot = place.hotspots[h];
            Append(text, "; hotspot %d available %d solved %d opened %d", h, hotspot.available, hotspot.solved,
                   hotspot.opened);
        }
    }
    const Cls_Quest_Collection& quests = game.quest_collections;
    Append(text, "\n  quest pieces placed %d/%d and %d/%d, items active %d %d, held %d %d, panel %d, passage %d",
           quests.first_placed_count, quests.first_piece_count, quests.second_placed_count, quests.second_piece_count,
           quests.items[0].active, quests.items[1].active, quests.items[0].held, quests.items[1].held,
           quests.panel_shown, game.chapter_portal.shown);
    Append(text, "; bar holds %d, item in the hand %d", game.inventory_bar.item_count, game.held_item.dragging);
    return text;
}
