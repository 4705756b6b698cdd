// A patient player for whole-program runs: from the frame hook of the headless engine it looks at the
// shell and the running game object and decides each frame's input the way a player at the screen
// would: it clicks the logos away, starts play, skips the story videos, follows the dialogue, clicks the
// click zone and the click task's items, activates objects, picks up the items lying about and carries
// the items in the bar to their objects, opens the hotspots, plays the hidden-object scenes by clicking
// their items, waits in each mini-game for the skip button and uses it, clicks close-ups through
// (searching a close-up's picture with clicks while a click on its reward takes nothing), takes every
// reward, places the quest pieces, carries the assembled items to their places, walks through the
// exits to wherever something is left to do, and clicks the chapter's passage. It never looks at a
// sub-scene's solution. It waits for a skip button in the long frames of a slow machine (a tenth of a
// second each), so that a whole chapter plays in fewer frames.
//
//   Headless_Player player(*engine);
//   player.Play({FIRST_FRAME, 2, 60000}); // until chapter index 2 has ended
//   EXPECT_EQ(Run_Program(), 0);
//   EXPECT_TRUE(player.Report().finished) << player.Report().stuck;
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/headless/headless.h"

class Cls_Game;

struct Player_Goal
{
    int first_frame = 0; // frames before it keep the input of the engine's script
    int last_chapter = 0;
    int frame_budget = 0; // from the first frame on
};

// What a run came to.
struct Player_Report
{
    bool finished = false; // the last chapter ended within the budget
    int chapter = -1;      // the chapter index of the last game object built
    int chapters_ended = 0;
    int frames = 0; // frames the player played
    // Where the player stood when the budget ran out (location, stage, sub-scene and what it held) and
    // its last decisions.
    std::string stuck;
    // The frame with the most quads drawn, with its chapter index.
    int heaviest_quads = 0, heaviest_frame = -1, heaviest_chapter = -1;
};

// What the player saw happen at the start of a frame, for tests that act on it.
enum E_Player_Event
{
    PLAYER_GAME_BUILT,       // a game object for a chapter now runs
    PLAYER_LOCATION_CHANGED, // the game moved to another location, having saved the one it left
    PLAYER_SUB_SCENE_CLOSED  // a mini-game, close-up or hidden-object scene closed, its reward taken
};

class Headless_Player
{
public:
    explicit Headless_Player(Headless_Engine& engine) : engine(engine) {}
    Headless_Player(const Headless_Player&) = delete;
    Headless_Player& operator=(const Headless_Player&) = delete;
    ~Headless_Player();

    // Sets the engine's frame hook and limit. Once the goal's last chapter has ended (the next chapter
    // runs, or after the last chapter the menu shows again) the player asks the program to close.
    void Play(const Player_Goal& goal);
    const Player_Report& Report() const { return report; }
    // Called at the start of a frame, before the player decides its input.
    void On_Event(std::function<void(E_Player_Event, int frame)> observer) { this->observer = std::move(observer); }
    // The player's last decisions, a line each: the frame, the scene, what it did and why.
    std::string Trace() const;

    // Describes the state of the running game for a message.
    static std::string Describe(const Cls_Game& game);

private:
    struct Action
    {
        enum Kind
        {
            WAIT,
            CLICK,
            KEY,
        } kind = WAIT;
        float x = 0, y = 0;
        int key = 0;
        int wait = 1; // frames after the action before the next decision
        std::string what;
        bool long_frames = false; // the wait runs in frames of a slow machine
    };

    static Action Click(float x, float y, int wait, const std::string& what);
    static Action Key(int key, int wait, const std::string& what);
    static Action Wait(int frames, const std::string& what);
    static Action Wait_Long(int frames, const std::string& what);

    void On_Frame(int frame);
    void Observe(int frame);
    bool Goal_Reached() const;
    Frame_Input Next_Input();
    Action Decide();
    Action Decide_Shell();
    Action Decide_Game(Cls_Game& game);
    Action Sub_Scene(Cls_Game& game);
    Action Search_Close_Up(Cls_Game& game);
    Action Hidden_Object_Scene(Cls_Game& game);
    Action Click_What_Remains(const Cls_Game& game);
    Action Held_Item(Cls_Game& game);
    Action Click_Task(Cls_Game& game);
    Action Explore(Cls_Game& game);
    Action Travel(Cls_Game& game);
    bool Work_At(const Cls_Game& game, int location) const;
    int Assembled_Item_Location(const Cls_Game& game) const;
    std::pair<float, float> Free_Point(const Cls_Game& game) const;
    static std::string Digest(const Cls_Game& game);
    void Trace_Decision(const Action& action);

    Headless_Engine& engine;
    Player_Goal goal;
    Player_Report report;
    std::function<void(E_Player_Event, int)> observer;
    struct Trace_Line
    {
        int first_frame, last_frame, times;
        std::string scene, what;
    };
    std::deque<Trace_Line> trace;

    // What the player saw at the start of the last frame: whether a game object ran, and the count of
    // game objects built by then (a new one may take the address of the one deleted before it).
    bool game_ran = false;
    int games_built = 0;
    int last_location = -1;
    bool last_in_sub_scene = false;
    // Input still to give: a click is the mouse moved there, then pressed there.
    Frame_Input queued[2];
    int queued_count = 0, queued_next = 0;
    int waiting = 0;
    bool waiting_long = false;
    float mouse_x = 512, mouse_y = 384;
    // Clicks in the open close-up once it had zoomed in, and the next point to search there.
    int close_up_clicks = 0;
    size_t search_next = 0;

    // What a player remembers of a chapter: hotspots whose sub-scene it took the reward of, the state of
    // the game when it last found nothing to do in a location, exits that led nowhere then, and hint
    // points it tried.
    int memory_chapter = -1;
    std::set<std::pair<int, int>> finished_hotspots;
    std::pair<int, int> opened_hotspot = {-1, -1};
    std::map<int, std::string> explored;
    std::set<std::string> dead_exits;
    std::set<std::string> tried_hints;
    // The sub-scene whose skip the player used in this opening, whether it has waited for the skip to
    // take effect, and the points of its board clicked since.
    int skipped_sub_scene = 0;
    bool skip_settled = false;
    std::set<std::pair<int, int>> probed_points;
    int exit_clicked_frame = -1;
    std::string exit_clicked;
    int frame_now = 0;
};
