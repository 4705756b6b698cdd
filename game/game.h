// The game object of one running chapter: every piece of game state lives in
// it, and all game logic is its methods. The shell creates it for a profile and
// deletes it when Update returns true or the program ends.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine_helpers/hge.h"
#include "engine_helpers/hgeAnimation.h"
#include "engine_helpers/hgeFont.h"
#include "engine_helpers/hgeRect.h"
#include "engine_helpers/hgeSprite.h"
#include "engine_helpers/hgeVector.h"
#include "game/game_globals.h"
#include "game/location_draws.h"
#include "game/texture_table.h"
#include "hidden_object/hog_scene.h"
#include "locations/chapter_portal.h"
#include "locations/click_messages.h"
#include "locations/collectible_pieces.h"
#include "locations/location.h"
#include "locations/location_visuals.h"
#include "locations/scene_effects.h"
#include "locations/weather.h"
#include "panels/diary.h"
#include "panels/hint_button.h"
#include "panels/hint_sparkles.h"
#include "panels/inventory_bar.h"
#include "panels/loading_screen.h"
#include "panels/motion.h"
#include "panels/options_panel.h"
#include "panels/quest_collections.h"
#include "panels/star_effects.h"
#include "panels/task_messages.h"
#include "panels/tutorial_pointers.h"
#include "shell/glyph_font.h"
#include "shell/sound_effects.h"
#include "shell/video_player.h"
#include "sub_scenes/completion_overlay.h"
#include "sub_scenes/sub_scene_frame.h"
#include "sub_scenes/sub_scene_list.h"
#include "sub_scenes/sub_scene_openings.h"

const int GAME_PROFILE_PATHS = 7;
const int VIDEO_SOUND_STREAM_COUNT = 3;

class Cls_Game;
struct Cls_Bar_Reward;
struct Cls_Sub_Scene_Blocks;

// What the sound effects read of the running game.
class Cls_Game_Sound_Queries final : public Sound_Game_Queries
{
public:
    explicit Cls_Game_Sound_Queries(const Cls_Game& game) : game(game) {}

    int Chapter_Index() const override;
    int Location_Index() const override;
    bool Object_Done(int object) const override;
    bool Hotspot_Opened(int hotspot) const override;
    bool Second_Part() const override;
    int Rain_Drop_Count() const override;

private:
    const Cls_Game& game;
};

// The item in the player's hand, taken from the inventory bar or from the location. Other names of
// the fields: hover_activated (hover), held_rect (zone).
struct Cls_Held_Item
{
    bool dragging = false;
    int location = 0, object = 0, use = 0;
    bool hover = false;                 // held over its own object, which it activated so
    hgeRect zone = hgeRect(0, 0, 0, 0); // 64 x 64 round the mouse while dragging
    bool over_target = false;
};

class Cls_Game
{
public:
    // Loads the chapter stored in the profile while the loading screen shows its progress.
    Cls_Game(int profile_slot, int music_volume, const std::string (&profile_paths)[GAME_PROFILE_PATHS]);
    // Frees everything the chapter created.
    ~Cls_Game();
    Cls_Game(const Cls_Game&) = delete;
    Cls_Game& operator=(const Cls_Game&) = delete;

    // Once per frame; true when the shell is to delete the object. chapter_finished is written only
    // then; the three settings may change at any call.
    bool Update(bool& chapter_finished, int& music_volume, int& effects_volume, bool& fullscreen);
    // Draws a whole frame, scene begin to scene end.
    void Render();
    // Saves the running chapter to the profile (the program is closing).
    bool Save_On_Exit();

    // Saved game state.
    // Reads the chapter (and location) the profile is in.
    void Load_Profile_Position();
    // Restores the whole chapter state saved in the profile.
    void Load_Profile();
    // Writes the whole chapter state to the profile.
    void Save_Profile();
    // Writes only the name and chapter: the next chapter starts fresh.
    void Save_Profile_Header();
    void Mark_Collected_Pieces();
    void Begin_Save_Hook();
    void End_Save_Hook();

    // Sound effects, texts and the glyph font.
    void Load_Sound_Effects();
    HCHANNEL Play_Sound_Effect(E_Sound_Effect id);
    void Load_Other_Texts();
    void Load_Chapter_Texts();
    // Draws a text at once with the game's letter spacing; align is an E_Glyph_Align.
    void Render_Text(float x, float y, const char16_t* text, float scale, int align, uint32_t colour);
    float Get_Text_Width(const char16_t* text, float scale) const;

    // Loading screen.
    void Init_Loading_Screen();
    // One redraw of the loading screen: step 0 the background alone, steps 1 to 7 with that
    // progress picture.
    void Show_Loading_Step(int step);

    // Locations and their visuals.
    void Load_Location_Data();
    void Init_Location_Visuals();
    // The visual groups of one location, built by the visual set-up.
    void Init_Location_Particles(int location);
    void Init_Location_Meshes(int location);
    void Init_Location_Animations(int location);
    void Init_Location_Overlays(int location);
    // The overlays of every location of chapters 5 to 8.
    void Init_Overlays_Chapter_5();
    void Init_Overlays_Chapter_6();
    void Init_Overlays_Chapter_7();
    void Init_Overlays_Chapter_8();
    // Puts the scripted flight of chapter index 2, location 0 at its start, or off the screen in the
    // chapter's second part; the chapter loader places it again once the profile is restored.
    void Place_Scripted_Flight();
    void Init_Dialogue_Boxes();
    void Load_Dialogue_Texts();
    void Init_Stage_Click_Zone();
    void Init_Location_Objects();
    void Init_Location_Hotspots();
    // The 8-bit names from the name files: of an object (use -1) or one of its uses, and of a hotspot
    // (middle 0). A record the numbers do not name is left alone.
    void Load_Subject_Names(int location, int object, int use);
    void Load_Object_Names(int location, int middle, int hotspot);
    // The use of a location object, or null when the indexes name none.
    Cls_Object_Use* Object_Use(int location, int object, int use);
    void Init_Click_Task();
    // Makes the task text buffers and reads the chapter's 8-bit task text into location 0's.
    void Load_Click_Task_Text();
    void Init_Clouds();
    void Init_Rain();
    void Init_Location_Exits();
    void Update_Location_Exits();
    // Fades the current location out to black, moves to the target location and fades it in.
    void Update_Location_Fade();
    void Init_Collectible_Pieces();
    void Init_Scene_Flyers();
    void Init_Scene_Glints();
    void Init_Chapter_Portal();
    void Init_Click_Messages();

    // Data-file values: the number from p up to the next '<'; p ends on its last character. Digits
    // accumulate, any other character is passed over, and a '-' after a character negates.
    static void Read_Tag_Number(float* value, const char* line, int* p);

    // Stage script.
    // Starts the current stage of the current location.
    void Start_Location_Stage();
    void Update_Stage_Click_Zone();
    // Arms a not-done object whose dependency (if any) has been activated.
    void Arm_Location_Object(Cls_Location_Object& object);

    // Dialogue box of the current location.
    void Update_Dialogue_Box();
    void Render_Dialogue_Box();
    // Closes the box after its final page and moves the stage script on.
    void Close_Dialogue_Box();
    // Opens the close-up that a dialogue page names, in the chapter that set it up.
    void Open_Dialogue_Close_Up();
    bool Dialogue_Close_Up_Available() const;

    // Motion helpers: straight-line flights of points and turning angles, one frame at a time.
    void Compute_Axis_Ratios(float start_x, float target_x, float start_y, float target_y, float& ratio_x,
                             float& ratio_y);
    void Move_Point_Towards(float start_x, float target_x, float start_y, float target_y, float ratio_x, float ratio_y,
                            float speed, float& x, float& y);
    void Get_Move_Directions(int start_x, int start_y, int target_x, int target_y, bool& x_moves, bool& x_increases,
                             bool& y_moves, bool& y_decreases);
    void Compute_Axis_Ratios_Int(int start_x, int target_x, int start_y, int target_y, float& ratio_x, float& ratio_y);
    void Step_Point_Per_Axis(int target_x, int target_y, bool& moving, bool x_moves, bool x_increases, bool y_moves,
                             bool y_decreases, float speed, float& x, float& y);
    void Move_Point_To_Target(int start_x, int start_y, int target_x, int target_y, bool& moving, bool x_moves,
                              bool x_increases, bool y_moves, bool y_decreases, float ratio_x, float ratio_y,
                              float speed, float& x, float& y);
    static void Wrap_Angle_360(float& angle);
    static float Get_Wrapped_Angle(float angle);
    void Rotate_Angle_Towards(bool& running, bool decreasing, float speed, float& angle, float target);
    // The frame a motion step reads: delta time, frame rate (0 read as 100) and whether the slow step
    // near a target may apply.
    Motion_Frame Current_Motion_Frame() const;

    // Panels and hints.
    void Init_Hint_Button();
    void Init_Inventory_Bar();
    void Init_Quest_Collections();
    void Reset_Quest_Window();
    void Init_Hint_Sparkles();
    void Init_Task_Messages();
    void Init_Options_Panel();
    void Init_Tutorial_Pointers();
    void Init_Diary();
    // Star effects (panels/star_effects.h); each works on the first count records of the user's array.
    // Hint stars start within radius of the centre (a square), or without a radius between centre - left
    // and centre + right, centre - upper and centre + lower. While the run flag is set, stars that wait
    // count down their start delay and start; a started star plays its cycle while it is active and
    // then waits at a random point of the bounds.
    void Init_Hint_Stars(Cls_Hint_Star* stars, int count, float radius, float centre_x, float left, float right,
                         float centre_y, float upper, float lower);
    void Update_Hint_Stars(Cls_Hint_Star* stars, bool run, int count, float x_min, float x_max, float y_min,
                           float y_max);
    void Render_Hint_Stars(Cls_Hint_Star* stars, int count);
    // Twinkle stars stay hidden between 0.02 s and speed seconds at first.
    void Init_Twinkle_Stars(Cls_Twinkle_Star* stars, int count, float speed);
    void Update_Twinkle_Stars(Cls_Twinkle_Star* stars, int count, float x, float y);
    void Render_Twinkle_Stars(Cls_Twinkle_Star* stars, int count);
    // Burst stars fly at speed (a factor of 300 px/s) within 0.15 of it, drawn with star cell frame.
    void Init_Burst_Stars(Cls_Burst_Star* stars, int count, float speed, int frame);
    void Update_Burst_Stars(Cls_Burst_Star* stars, int count, float x, float y);
    void Render_Burst_Stars(Cls_Burst_Star* stars, int count);
    // Puts the item (a use of a location object) into the next slot of the inventory bar: it is
    // obtained, placed on the slot and sparkles there. False, changing nothing, when the bar is full or
    // the indexes name no item.
    bool Append_To_Inventory_Bar(int location, int object, int use);
    // Stores the hint target: ends a hint run and aims the wisps at (x, y).
    void Set_Hint_Target(float x, float y);
    // Aims the wisps at (x, y) without ending a run.
    void Aim_Hint_Wisps(float x, float y);
    // Gives back a hint spent on an exit: the button is usable at once, and a new target is chosen.
    void Give_Back_Hint();

    // Hidden-object scenes: builds scene 0 to 11 into the current hidden-object slot.
    void Init_Hog_Scene(int scene);
    // Gives every item of the current slot empty 8-bit and wide name buffers, and reads the 8-bit
    // names of the scene's two rounds where chapters 1 and 2 have name files.
    void Load_Hog_Item_Names(int scene);
    void Update_Hog_Scene();
    void Render_Hog_Scene();
    // Opens the second round of the current location's scene once the location is ready for it: its
    // hotspot becomes available and the round's items can be found. Once per scene, the last step of
    // the update.
    void Open_Second_Hog_Round();

    // Per-frame components of the locations, their visuals and the panels; pass and layer
    // arguments pick the share of the drawing that belongs to that point of the frame.
    void Update_Location_Objects();
    void Render_Location_Objects(E_Object_Pass pass);
    void Update_Location_Hotspots();
    void Render_Location_Hotspots(E_Hotspot_Pass pass, E_Hotspot_Layer layer);
    void Update_Click_Task();
    void Render_Click_Task(E_Click_Task_Pass pass);
    void Update_Location_Animations();
    // Moves the path-mover animations of the current location along their paths.
    void Move_Path_Animations();
    void Update_Scroll_Layer_A();
    void Update_Scroll_Layer_B();
    void Render_Scroll_Layer_A();
    void Render_Scroll_Layer_B();
    void Update_Clouds();
    void Render_Clouds();
    void Update_Rain();
    void Render_Rain(E_Rain_Pass pass);
    void Update_Border_Effect();
    void Render_Border_Effect(E_Border_Effect_Pass pass);
    void Update_Lvl9_Effects();
    void Render_Lvl9_Effects(E_Lvl9_Layer layer);
    void Update_Scene_Flyers();
    void Update_Scene_Glints();
    // The scripted scenes of chapter index 0, location 0 (a walk and four flashes) and chapter index 2,
    // location 0 (a flight), each while the scripted-animation flag is set and its location is current.
    void Update_Scripted_Walk();
    void Update_Scripted_Flight();
    void Update_Collectible_Pieces();
    void Render_Collectible_Pieces();
    // True for the left click on the fully shown chapter portal.
    bool Update_Chapter_Portal();
    void Render_Chapter_Portal();
    void Update_Click_Messages();
    void Render_Click_Messages();
    void Update_Diary();
    void Render_Diary(E_Diary_Layer layer);
    void Update_Options_Panel();
    void Render_Options_Panel(E_Options_Layer layer);
    // The volume every sound effect plays at, from now on.
    void Set_Effects_Volume(int volume);
    void Update_Hint_Button();
    void Render_Hint_Button();
    // Ends a hint run and sends the wisps back round the button, aimed at the rest point; with full it
    // also stops a drain, so the gauge shows its refill at once.
    void Reset_Hint_Button(bool full);
    void Update_Hint_Sparkles();
    void Render_Hint_Sparkles();
    // Aims the hint at what is to be done next in the current location.
    void Choose_Hint_Target();
    // Strikes task line k through, with its sweep and sparkle, as a reward step does.
    void Mark_Task_Line_Done(int line);
    // Every line back to hidden, not done and (but the chapter line) its first text.
    void Reset_Task_Lines();
    void Update_Inventory_Bar();
    void Render_Inventory_Tooltips();
    void Update_Quest_Collections();
    void Render_Quest_Collections();
    // A piece of the second collection is coming in: the quest panel shows in the second part.
    bool Collection_Arriving() const;
    void Update_Task_Messages();
    void Render_Task_Messages();
    // Starts the reveal sweep of task line k, moving it to its next text on the way when advance is set.
    void Sweep_Task_Line(int line, bool advance);
    // Runs the sweep sparkle of task line k on by one frame.
    void Update_Task_Line_Sparkle(int line);
    void Render_Message_Panel();
    void Update_Tutorial_Pointers();
    void Render_Tutorial_Pointers();

    // Sub-scenes: the frame and the celebration they share, their openings and the steps they share.
    void Init_Sub_Scene_Frame();
    // Fades, the close-up zoom, the skip bar, the help page and the close button; every sub-scene's
    // update calls it.
    void Update_Sub_Scene_Frame();
    // number: whose title and help page show (close-ups 67, the hidden-object scene 68, most solved
    // mini-games 0).
    void Render_Sub_Scene_Frame(int number, E_Frame_Pass pass);
    // A close-up's background: at the zoom point while zooming (false), then at the centre, scaled by the
    // result fade; true once the fade is full and the close-up draws the rest.
    bool Render_Close_Up_Background(hgeSprite& background);
    void Init_Completion_Overlay();
    // True while the celebration runs about the reward box; unused is the 20.0 every caller passes,
    // layout an E_Celebration_Layout.
    bool Update_Completion_Overlay(float x1, float y1, float x2, float y2, float unused, int layout);
    void Render_Completion_Overlay(E_Celebration_Pass pass);
    void Load_Sub_Scene_Task_Texts();
    void Load_Feedback_Texts();
    void Load_Sub_Scene_Help_Texts();
    // The openings a hotspot click makes (sub_scenes/sub_scene_openings.h tells what each hotspot opens).
    // A close-up or mini-game opens only in its own chapter: false, changing nothing, elsewhere.
    bool Open_Close_Up(int number);
    void Open_Hog_Scene();
    bool Open_Mini_Game(int number);
    // The point a sub-scene's reward step puts its box about: (512, 384) where the sub-scene has none.
    hgeVector Sub_Scene_Reward_Point(int number) const;
    // The open sub-scene's update or render; numbers that name no sub-scene do nothing.
    void Update_Sub_Scene();
    void Render_Sub_Scene();
    // Whether the frame's close button may close the sub-scene, by its block's close-blocking flag.
    bool Close_Permitted(int number) const;
    // Whether the block of a mini-game that no chapter builds (45 to 49) has been built, so that it may
    // open.
    bool Sub_Scene_Set_Up(int number) const;
    // A mini-game's skip test, first in its update: offers the skip button while the frame is open, the
    // bar full and the puzzle not solved by its own rule; true for the left click that takes it (the
    // button is withdrawn; the caller completes the puzzle and decides whether the click is taken).
    bool Update_Skip_Test(bool puzzle_solved);
    // One frame of the reward step about (x, y) with the box's half-sizes: the celebration runs (a click
    // in the box cuts it short), and once it is over a click in the box takes the reward while the frame
    // is open: true in that frame, with the input taken, the skip button withdrawn and the frame
    // closing. The caller then sets its reward flags and extras. The hand cursor shows over the box.
    bool Update_Reward_Step(hgeRect& box, float x, float y, float half_width, float half_height, int layout,
                            E_Reward_Box box_rule = REWARD_BOX_FIRST);
    // The steps the sub-scenes of chapters 4 to 6 share, with their rows of parameters
    // (sub_scenes/sub_scene_params.h); a number without a row runs none of them. The skip test of a
    // mini-game, finished being the puzzle's finished flag: true for the click that takes the skip.
    bool Update_Skip_Test_Of(int number, bool finished);
    // While the mini-game is finished and not solved, its closing step: solved at once, or once the
    // solve timer has counted up to the delay. A step of the puzzle's own is the puzzle's.
    void Update_Solved_Transition_Of(int number, bool finished, float& solve_timer);
    // The reward step with the row's box about the reward point (x, y); true in the frame the reward is
    // taken, which earns the row's quest piece, completes its task line with sound 3 and marks the
    // hotspot that opened the sub-scene, in the current location, solved. box_rule: whether the click is
    // tested on the box of this frame or of the previous one.
    bool Update_Reward_Step_Of(int number, hgeRect& box, float x, float y, E_Reward_Box box_rule = REWARD_BOX_FIRST);
    // The picture of a sub-scene's particles: the 32 x 32 cell at (cell_x, 64) of the particle texture,
    // opaque, centred, glowing additively.
    std::unique_ptr<hgeSprite> Make_Sub_Scene_Particle_Sprite(float cell_x);
    // A sub-scene's particle system of the preset file, drawn with a new picture of the cell at cell_x,
    // which picture holds for as long as the system lives.
    std::unique_ptr<hgeParticleSystem> Make_Sub_Scene_Particles(const char* preset, float cell_x,
                                                                std::unique_ptr<hgeSprite>& picture);
    // Extras of reward steps: the earned flag of a quest-collection piece record (0 to 6 the first
    // collection, 7 to 13 the second) and a hotspot marked solved, unavailable and done.
    void Earn_Quest_Piece(int record);
    void Mark_Hotspot_Solved(int location, int hotspot);
    // The reward that mini-games 47 and 48 hand to the inventory bar: a use of a location object of the
    // current location. Aimed at the bar's next slot when the puzzle is solved; after the celebration
    // the cover (the first sprite leading) fades and the reward flies there; on arrival the frame
    // closes, the use enters the bar (unless the bar is full or the indexes name no use) and the
    // hotspot is marked solved.
    void Aim_Bar_Reward(Cls_Bar_Reward& reward, int object, int use);
    void Update_Bar_Reward(Cls_Bar_Reward& reward, std::initializer_list<hgeSprite*> cover, int object, int use,
                           int hotspot);
    void Render_Bar_Reward(Cls_Bar_Reward& reward, int object, int use);
    // The initialiser, update and render of every sub-scene number; the update and render are called
    // while the sub-scene number names them.
#define DECLARE_SUB_SCENE(n, file)                                                                                     \
    void Init_Sub_Scene_##n();                                                                                         \
    void Update_Sub_Scene_##n();                                                                                       \
    void Render_Sub_Scene_##n();
    FOR_EACH_SUB_SCENE(DECLARE_SUB_SCENE)
#undef DECLARE_SUB_SCENE
    // The sliding-tile boards 39 and 72: a tile starts to slide into the empty place in the direction
    // the block holds, with its effect; the running slide ends.
    void Start_Tile_Slide_39(int tile);
    void Finish_Tile_Slide_39();
    void Start_Tile_Slide_72(int tile);
    void Finish_Tile_Slide_72();

    // Cut-scenes: while the cut-scene flag is set, the update plays a frame of the cut-scene and
    // deletes it when it ends, and the render leaves the frame to it (true when it did).
    void Update_Cut_Scene();
    bool Render_Cut_Scene();
    void End_Cut_Scene();

    // The game unit's own engine reference.
    HGE* hge = nullptr;

    std::string profile_paths[GAME_PROFILE_PATHS];
    HTEXTURE textures[TEXTURE_ENTRY_COUNT] = {};
    // Drawn at the cursor during a hidden-object misclick penalty.
    std::unique_ptr<hgeAnimation> penalty_animation;
    std::unique_ptr<hgeFont> main_font;
    // The components of the chapter, each with the header that specifies its record.
    Cls_Hint_Button hint_button;                                       // panels/hint_button.h
    Cls_Cloud clouds[CLOUD_COUNT];                                     // locations/weather.h
    Cls_Rain rain;                                                     // locations/weather.h
    Cls_Border_Effect border_effect;                                   // locations/weather.h
    hgeRect stage_click_zone;                                          // the stage script's click zone
    Cls_Click_Messages click_messages;                                 // locations/click_messages.h
    Cls_Hog_Scene hog_scenes[HOG_SLOT_COUNT];                          // hidden_object/hog_scene.h (sub-scene 68)
    Cls_Sub_Scene_Frame sub_scene_frame;                               // sub_scenes/sub_scene_frame.h
    Cls_Completion_Overlay completion_overlay;                         // sub_scenes/completion_overlay.h
    std::unique_ptr<Cls_Sub_Scene_Blocks> sub_scenes;                  // sub_scenes/sub_scene_blocks.h
    Cls_Lvl9_Effects lvl9_effects;                                     // locations/scene_effects.h
    Cls_Task_Panel task_panel;                                         // panels/task_messages.h
    Cls_Reward_Flight reward_flights[REWARD_FLIGHT_COUNT];             // sub_scenes/sub_scene_frame.h
    Cls_Scene_Flyers scene_flyers;                                     // locations/scene_effects.h
    Cls_Scene_Glints scene_glints;                                     // locations/scene_effects.h
    Cls_Chapter_Portal chapter_portal;                                 // locations/chapter_portal.h
    Cls_Quest_Window quest_window;                                     // panels/quest_collections.h
    Cls_Inventory_Bar inventory_bar;                                   // panels/inventory_bar.h
    Cls_Quest_Collection quest_collections;                            // panels/quest_collections.h
    int collectible_piece_count = 0;                                   // of the pieces below
    Cls_Collectible_Piece collectible_pieces[COLLECTIBLE_PIECE_COUNT]; // locations/collectible_pieces.h
    int hint_target_count = 0;                                         // of the targets below
    Cls_Hint_Target hint_targets[HINT_TARGET_COUNT];                   // panels/hint_sparkles.h
    Cls_Tutorial_Pointer tutorial_pointers[TUTORIAL_POINTER_COUNT];    // panels/tutorial_pointers.h
    Cls_Loading_Screen loading_screen;                                 // panels/loading_screen.h
    Cls_Diary diary;                                                   // panels/diary.h
    Cls_Options_Panel options_panel;                                   // panels/options_panel.h
    Cls_Hint_Sparkle_State hint_sparkle_state;                         // panels/hint_sparkles.h

    std::unique_ptr<Cls_Location[]> locations;
    int location_count = 0;
    int chapter_index = 0;   // 0..7 for chapters 1 to 8
    int location_index = 0;  // the current location
    int target_location = 0; // where the fade-out leads
    int profile_slot = 0;
    std::string player_name; // 8-bit letter code
    bool leave = false;      // the next update hands the object back to the shell
    std::unique_ptr<hgeAnimation> cursor_animation;
    std::unique_ptr<hgeAnimation> exit_arrow_cursor;
    // Drawn at the mouse beside the system cursor when it is over something interactive.
    std::unique_ptr<hgeSprite> pointer_sprite;
    bool over_interactive = false;
    bool over_exit = false;
    float mouse_x = 0.0f, mouse_y = 0.0f;
    Cls_Held_Item held_item;
    bool chapter_finished = false;
    int hog_slot = 0; // the current hidden-object slot
    bool save_and_leave = false;
    bool hint_on_exit = false;
    bool hint_exit_used = false;
    Cls_Overlay_Lists overlay_lists;
    std::unique_ptr<Cls_Video_Player> video_player;
    bool cut_scene_flag = false;
    int sub_scene = 0; // E_Sub_Scene: the open sub-scene, 0 for the location view

    // Resources of the game unit that this object owns.
    HSTREAM video_sound_streams[VIDEO_SOUND_STREAM_COUNT] = {};
    HSTREAM music_stream = 0;
    HCHANNEL music_channel = 0;
    HTEXTURE glyph_texture = 0;
    Cls_Glyph_Table glyph_table;
    // Drawn over the ring slot of an item not yet in its ring.
    std::unique_ptr<hgeSprite> object_marker;
    Cls_Game_Sound_Queries sound_queries{*this};
    std::unique_ptr<Cls_Sound_Effects> sound_effects;

private:
    // Per-frame update steps.
    void Restore_Done_Objects();
    void Update_Video_Interlude();
    // Chapter index 1, location 1, second part: a click on the marked place hands over the second
    // collection's fifth piece and starts the part's stages.
    void Update_Hand_Over_Click();
    void Exchange_Settings(int& music_volume, int& effects_volume, bool& fullscreen);
    void Read_Mouse();
    void Update_Components();
    void Choose_Hog_Slot();
    int Current_Stage_Type() const;
    // Whether the current location shows clouds (and, in chapter index 1, rain).
    bool Has_Clouds() const;
    // Sub-scene frame steps.
    void Update_Help_Page(bool click, float fps);
    void Update_Close_Up_Zoom(float fps);
    void Render_Help_Page(int number);
    void Render_Frame_Border(int number);
    void Start_Firework_Arc(float x1, float y1, float x2, float y2);
    void Start_Celebration_Text(int layout);
    // Frame render steps.
    void Render_Cursor();
    void Render_Video_Stage();
    void Render_Exit_Sparkles();
    // The drifting fog of chapter index 1, location 0.
    void Init_Fog_Layer(Cls_Scroll_Layer& layer);
    void Scroll(Cls_Scroll_Layer& layer);
    // The visual lists of the current location: generic passes and the location's own draws.
    // An element index the location does not have draws nothing.
    void Render_Underlays();
    void Render_Location_Layers();
    void Render_Early_Animations(bool after_objects);
    void Render_Late_Animations();
    void Render_Particle_Systems();
    void Render_Stage_Meshes();
    void Render_Late_Overlays();
    void Render_Middle_Animations();
    void Render_Main_Overlays();
    void Render_Plain_Meshes();
    // What the current location draws of its own at that point of the frame (game/location_draws.cpp).
    void Render_Location_Draws(E_Location_Draw_Point point);
    void Render_Chapter_1_Scene(Cls_Location& location);
    void Render_Chapter_3_Flight();
    void Render_Scripted_Zoom();
    void Draw_Overlay(int k, bool with_bob = false);
    void Draw_Overlay_Rotated(int k);
    void Draw_Mesh(int k);
    // The elements first to last, both included.
    void Draw_Overlays(int first, int last);
    void Draw_Meshes(int first, int last);
    void Draw_Animation(int k, bool advance);
    void Advance_Particle_Systems(int first, int last, float dt);
    Cls_Overlay* Overlay(int k);
    Cls_Location_Animation* Animation(int k);
    Cls_Location_Mesh* Mesh(int k);
    bool Object_Done(int k) const;
    bool Hotspot_Opened(int k) const;
    // Quest piece k: 0 to 6 the first collection, 7 to 13 the second.
    const Cls_Quest_Piece* Piece(int k) const;
    bool Piece_Taken(int k) const;
    bool Piece_Collected(int k) const;
    // Per-frame steps on the current location's visual lists.
    void Mark_Overlays();
    void Wobble_Meshes();
    void Burst_Particle_Systems();
    // Location objects and hotspots.
    void Init_Hotspot(int location, int hotspot);
    void Init_Return_Sparks(Cls_Object_Use& use);
    void Count_Down_Completion(int object);
    void Complete_Object(int object);
    void Run_After_Effects(Cls_Location_Object& object);
    void Launch_Collectible_Pieces(int object);
    void Launch_Waiting_Pieces();
    void Interact_With_Object(int object);
    void Activate_Object(int object, bool click);
    void Run_First_Activation(int object);
    void Run_Object_Hint_Stars(Cls_Location_Object& object, bool mouse_in_zone);
    void Run_Use_Step(int object, int use);
    void Place_Item(int object, int use);
    // A wrong drop: the item's sparks fly back to where it came from.
    void Send_Item_Back(Cls_Object_Use& use, bool current_location);
    void Move_Return_Sparks(int location, int object, int use);
    void Take_Into_Hand(int location, int object, int use);
    void Update_Items_Lying_Here();
    void Fly_To_Bar(int location, int object, int use);
    void Update_Items_Of_Other_Locations();
    bool Bound_Hotspot_Released(const Cls_Object_Use& use) const;
    void Render_Object_Scene_Pass();
    void Render_Object_Icon_Pass();
    void Render_Object_Interface_Pass();
    void Render_Object_Top_Pass();
    void Render_Item_In_Hand(Cls_Object_Use& use, uint32_t colour);
    // The name box beside the pointer, drawn with the quad given.
    void Render_Name_Tooltip(hgeQuad& box, const char16_t* text);
    void Play_Hotspot(int hotspot);
    bool Hotspot_Hovered(int hotspot) const;
    void Take_Hotspot(int hotspot);
    void Complete_Hotspot(int hotspot, const Sub_Scene_Opening& opening);
    bool Hotspot_Tooltip_Shown(const Cls_Hotspot& hotspot) const;
    void Render_Hotspot_Tooltip(Cls_Hotspot& hotspot);
    void Render_Hotspot_Sparkles(Cls_Hotspot& hotspot);
    // Click task of the current location.
    void Init_Click_Task_Panel(int location);
    void Init_Click_Task_Item(int location, int item);
    void Colour_Click_Task_Panel(Cls_Click_Task_Panel& panel);
    void Fade_Out_Click_Task_Panel();
    void Update_Click_Task_Reward();
    void Drop_Click_Task_Reward();
    void Update_Click_Task_Item(int item);
    void Render_Click_Task_Reward(Cls_Click_Task_Panel& panel);
    void Render_Click_Task_Panel(Cls_Click_Task_Panel& panel);
    void Render_Click_Task_Item(Cls_Click_Task_Item& item, E_Click_Task_Pass pass);
    // Exits and the location fade.
    bool Exits_Allowed() const;
    // Starts the fade-out towards the target location.
    void Leave_Location(int target);
    void Update_Exit_Sparkles();
    void Burst_Exit_Sparkles(Cls_Exit_Sparkle (&sparkles)[EXIT_SPARKLE_COUNT], const hgeRect& zone);
    // Inventory bar.
    void Remove_Used_Bar_Item();
    // The entry of the slot leaves: the later ones move down one slot.
    void Close_Bar_Gap(int slot);
    void Slide_Bar_Items();
    bool Tooltip_Hovered(const Cls_Inventory_Tooltip& tooltip) const;
    void Render_Inventory_Tooltip(const char16_t* text);
    // Hint button.
    void Drain_Hint_Gauge();
    void Fly_Hint_Wisps();
    void Fly_Hint_Wisp(int i);
    void Pulse_Hint_Wisps();
    void End_Hint_Run();
    void Render_Hint_Tooltip();
    void Render_Hint_Wisps();
    // Quest collections and task lines.
    void Update_Quest_Panel();
    void Update_Quest_Pieces();
    void Update_Assembled_Item(int k);
    void Use_First_Assembled_Item();
    void Use_Second_Assembled_Item();
    // Fades the location out for good and hands the next chapter to the shell.
    void End_Chapter();
    void Set_Tooltip_Active(int record, bool active);
    void Render_Quest_Panel(int collection);
    // The chapter's task line k, or null for a line it does not have.
    Cls_Task_Line* Task_Line(int line);
    float Task_Text_Width(const Cls_Task_Line& line, int text);
    void Start_Task_Sweep(Cls_Task_Line& line);
    void Run_Task_Sweep(Cls_Task_Line& line);
    void Render_Chapter_Line(Cls_Task_Line& line);
    void Render_Location_Line(const Cls_Task_Line& line);
    void Render_Task_Extra_Text();
    // Collectible pieces holding slots after the freed one follow their slots down.
    void Move_Collectible_Pieces_Down(int freed_slot);
    // Hint target choice.
    void Choose_Click_Task_Hint(const Cls_Location& location);
    void Choose_Exploration_Hint(const Cls_Location& location);
    bool Choose_Item_Lying_Here();
    void Choose_Item_Of(const Cls_Location& location, const Cls_Location_Object& object);
    void Choose_Exit_Hint();
    // Hint sparkles.
    bool Hint_Target_Available(const Cls_Hint_Target& target) const;

    // The overlays of the locations of chapter indexes 4 to 7, built the same way in each.
    void Init_Late_Chapter_Overlays();
    void Load_Common_Textures();
    void Load_Chapter_Music_And_Textures(int music_volume);
    void Create_Cursors();
    void Init_Chapter_Components();
    // Builds two hidden-object scenes: the first into slot 0, the second into slot 1.
    void Init_Hog_Scene_Pair(int first, int second);
    // Hidden-object scene steps, on the scene of the current slot.
    void Update_Hog_Completion(Cls_Hog_Scene& scene);
    void Update_Hog_Reward_Flight(Cls_Hog_Scene& scene);
    void Update_Hog_Misses(bool over_item);
    void Update_Hog_Hint(Cls_Hog_Scene& scene);
    void Update_Hog_Items(Cls_Hog_Scene& scene);
    void Render_Hog_Items(Cls_Hog_Scene& scene);
    void Render_Hog_Meter(Cls_Hog_Scene& scene);
    void Render_Hog_List(Cls_Hog_Scene& scene);
    void Render_Hog_Reward(Cls_Hog_Scene& scene);
    void Open_Diary_Pages();
};

inline int Cls_Game_Sound_Queries::Chapter_Index() const
{
    return game.chapter_index;
}

inline int Cls_Game_Sound_Queries::Location_Index() const
{
    return game.location_index;
}

// An index that names no record of the current location reads as not done, not opened.
inline bool Cls_Game_Sound_Queries::Object_Done(int object) const
{
    if (!game.locations) return false;
    const Cls_Location& location = game.locations[game.location_index];
    return object >= 0 && object < location.object_count && location.objects[object].done;
}

inline bool Cls_Game_Sound_Queries::Hotspot_Opened(int hotspot) const
{
    if (!game.locations) return false;
    const Cls_Location& location = game.locations[game.location_index];
    return hotspot >= 0 && hotspot < location.hotspot_count && location.hotspots[hotspot].opened;
}

inline bool Cls_Game_Sound_Queries::Second_Part() const
{
    return game_globals.second_part;
}

inline int Cls_Game_Sound_Queries::Rain_Drop_Count() const
{
    return game.rain.drop_count;
}
