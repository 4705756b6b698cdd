/*
 * Implements the Sub_Scene_Test fixture that runs a real Cls_Game on the headless engine. SetUp
 * points the asset root at a sample data set made once per test program and creates the engine;
 * Start writes a profile, constructs the game and waits for the location to fade in, and every
 * other helper needs Start first because it dereferences running. Point and Click only stage mouse
 * state, which Begin_Frame delivers to the engine once. Frame runs a full Update and Render, while
 * the step helpers run single parts of the update with a chosen frame time and report whether
 * input was consumed. Drawing helpers read the engine's presented frames and filter quads by
 * texture entry and source rectangle.
 */
#include "tests/sub_scenes/sub_scene_seam.h"

#include <cmath>
#include <filesystem>

#include "platform/files.h"
#include "sub_scenes/sub_scene_openings.h"
#include "tests/fixtures/sample_data_cache.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/fixtures/unbuilt_mini_game_pictures.h"

namespace {

// Only the last presented frame is read, through Presented().back(), so two kept frames bound the
// memory used.
const size_t PRESENTED_FRAMES_KEPT = 2;
// Frames Start waits for the location to fade in before failing.
const int FADE_IN_LIMIT = 200;

// The mini-games that no chapter builds: their initialisers, and the texture-table entries of the
// pictures no chapter loads, with their writer (none: the chapter's own entries).
struct Unbuilt_Mini_Game
{
    int number;
    // Called through a member pointer before opening, since no chapter runs these initialisers.
    void (Cls_Game::*init)();
    // Texture-table entries for the background and atlas pictures; 0 when the chapter's own
    // entries are used.
    int background_entry, atlas_entry;
    // Writes both pictures to the given paths and returns whether it managed to; null when nothing
    // needs writing.
    bool (*write_pictures)(const std::string& background, const std::string& atlas);
};

const Unbuilt_Mini_Game unbuilt_mini_games[] = {
    {45, &Cls_Game::Init_Sub_Scene_45, 58, 59, Write_Fill_To_Mark_Pictures},
    {46, &Cls_Game::Init_Sub_Scene_46, 0, 0, nullptr},
    {47, &Cls_Game::Init_Sub_Scene_47, 0, 0, nullptr},
    {48, &Cls_Game::Init_Sub_Scene_48, 0, 0, nullptr},
    {49, &Cls_Game::Init_Sub_Scene_49, 63, 64, Write_Pendulum_Shot_Pictures},
};

std::string Location_File(int chapter, int location)
{
    // Chapter 0 counts locations from 1: location 2 gives data/data_lev3.txt, while chapter 3
    // location 1 gives data/data_s3l1.txt.
    if (chapter == 0) return "data/data_lev" + std::to_string(location + 1) + ".txt";
    return "data/data_s" + std::to_string(chapter) + "l" + std::to_string(location) + ".txt";
}

// The sample data set, made (or copied from the test run's) once per test program; the game only reads
// it.
const std::string* Sample_Data()
{
    // Function-local statics: the folder is made on the first call, and a failed make returns null
    // on every later call with no retry.
    static Temp_Folder data;
    static const bool made = Make_Test_Sample_Data(data.Path());
    return made ? &data.Path() : nullptr;
}

} // namespace

void Sub_Scene_Test::SetUp()
{
    // Engine objects alive before the test, compared with those alive after TearDown.
    baseline = headless::Live_Counts();
    const std::string* data = Sample_Data();
    ASSERT_NE(data, nullptr) << "the sample data set could not be made";
    Set_Asset_Root(*data);
    for (int i = 0; i < GAME_PROFILE_PATHS; ++i) paths[i] = user.Path("profile_0" + std::to_string(i + 1) + ".txt");
    hge = hgeCreate(HGE_VERSION);
    engine = Headless();
    ASSERT_NE(engine, nullptr);
    engine->Set_Presented_Cap(PRESENTED_FRAMES_KEPT);
    // Not part of the game object, so it is set back for each test.
    close_up_4_wait_timer = 0;
}

void Sub_Scene_Test::TearDown()
{
    // The game goes first, so its engine objects are freed before the engine is released and
    // counted.
    running.reset();
    if (hge) hge->Release();
    EXPECT_EQ(headless::Live_Counts(), baseline) << "the game left engine objects alive";
}

Cls_Game& Sub_Scene_Test::Start(int chapter, int location)
{
    // Profile text naming the saved chapter and location, which the constructed game is checked to
    // have read.
    const std::string profile =
        "<nm>Tester<ns>" + std::to_string(chapter) + "<nl>" + std::to_string(location) + "<end>";
    user.Write_File("profile_01.txt", profile);
    running = std::make_unique<Cls_Game>(0, 70, paths);
    // Sounds played while the game was being built are marked -1, before any frame.
    sound_call_frames.resize(engine->Sound_Calls().size(), -1);
    EXPECT_EQ(running->chapter_index, chapter);
    EXPECT_EQ(running->location_index, location);
    const Cls_Location& current = running->locations[running->location_index];
    // Frames_Until returns a positive count once the condition holds within the limit.
    EXPECT_GT(Frames_Until([&] { return !current.fading_in; }, FADE_IN_LIMIT), 0) << "the location never faded in";
    return *running;
}

void Sub_Scene_Test::End_Game()
{
    running.reset();
}

bool Sub_Scene_Test::Open(int number)
{
    Cls_Game& game = *running;
    if (number == 26) {
        // Close-up 26 is opened only from the dialogue, and it counts as open when sub_scene
        // becomes 26.
        game.Open_Dialogue_Close_Up();
        return game.sub_scene == 26;
    }
    if (number == SUB_SCENE_HOG) {
        // The hidden-object hotspot takes the click before the scene opens.
        game.sub_scene_frame.solved = false;
        game_globals.input_consumed = true;
        game.Open_Hog_Scene();
        return true;
    }
    // Close-up openings leave input_consumed as it was; mini-game openings set it, as their
    // hotspot click would.
    if (Find_Close_Up(number)) return game.Open_Close_Up(number);
    if (Find_Mini_Game(number)) {
        if (!game.Open_Mini_Game(number)) return false;
        game_globals.input_consumed = true;
        return true;
    }
    return false;
}

void Sub_Scene_Test::Pass_Dialogue()
{
    const Cls_Dialogue_Box& box = running->locations[running->location_index].dialogue_box;
    // At most two clicks per dialogue block, with 40 frames after each.
    for (int click = 0; click < 2 * DIALOGUE_BLOCK_COUNT && box.shown; ++click) {
        Click(512, 300);
        Frames(40);
    }
    ASSERT_FALSE(box.shown) << "the dialogue never closed";
}

void Sub_Scene_Test::Pass_Click_Task()
{
    Cls_Location& here = running->locations[running->location_index];
    if (here.Stage_Type() != STAGE_CLICK_TASK) return;
    for (int k = 0; k < here.click_task_item_count; ++k) {
        const hgeRect& item = here.click_task_items[k].click_rect;
        // Clicks the centre of each item's rectangle, with three frames after each click.
        Click((item.x1 + item.x2) / 2, (item.y1 + item.y2) / 2);
        Frames(3);
    }
    const Cls_Click_Task_Panel& panel = here.click_task_panel;
    // Waits until the closing panel's reward has reached its target point before picking it up.
    ASSERT_GT(Frames_Until([&] {
                  return panel.closing && panel.reward_x == panel.reward_target_x &&
                         panel.reward_y == panel.reward_target_y;
              }),
              0)
        << "the click task's reward never reached the bar";
    // Picks up the reward, then drops it in the centre of the chapter's drop zone.
    Click(panel.reward_x, panel.reward_y);
    Frame();
    hgeRect drop;
    ASSERT_TRUE(Click_Task_Drop_Zone(running->chapter_index, running->location_index, drop));
    Click((drop.x1 + drop.x2) / 2, (drop.y1 + drop.y2) / 2);
    Frame();
    ASSERT_NE(here.Stage_Type(), STAGE_CLICK_TASK) << "the dropped reward did not end the click task";
}

void Sub_Scene_Test::Click_Hotspot(int hotspot)
{
    const Cls_Hotspot& record = running->locations[running->location_index].hotspots[hotspot];
    Click(record.x, record.y);
    Frame();
}

void Sub_Scene_Test::Use_Skip(int number)
{
    // A full bar offers the skip button one frame later; (512, 686) lies in its 417–607 × 676–696
    // rectangle.
    frame().skip_charge = SKIP_SEGMENT_COUNT;
    Frame();
    Click(512, 686);
    Frame();
    // Mini-game 23 also needs its key tile clicked after the skip.
    if (number == 23) {
        const Cls_Mg23_Tile& key = running->sub_scenes->tile_pairs.Mg23_Tiles[MG23_KEY_TILE];
        Click(key.Pos_X, key.Pos_Y);
        Frame();
    }
}

Sub_Scene_Test::Earned_Rewards Sub_Scene_Test::What_Is_Earned() const
{
    Earned_Rewards earned;
    for (int k = 0; k < QUEST_PIECE_SLOTS; ++k) {
        // First-collection pieces are coded 10 + k and second-collection pieces 20 + k.
        if (running->quest_collections.first_pieces[k].obtained) earned.pieces.push_back(10 + k);
        if (running->quest_collections.second_pieces[k].obtained) earned.pieces.push_back(20 + k);
    }
    for (int line = 0; line < TASK_LINE_COUNT; ++line)
        if (running->task_panel.lines[line].done) earned.lines.push_back(line);
    for (int l = 0; l < running->location_count; ++l)
        for (int h = 0; h < running->locations[l].hotspot_count; ++h)
            if (running->locations[l].hotspots[h].solved) earned.hotspots.push_back(10 * l + h);
    return earned;
}

// The written chapter sees the sample data set through links, but for the location files it replaces.
Cls_Game& Sub_Scene_Test::Start_Written(int chapter, int location, const std::vector<std::string>& lines)
{
    namespace fs = std::filesystem;
    const fs::path sample = *Sample_Data(), root = written.Path();
    for (const fs::directory_entry& entry : fs::directory_iterator(sample))
        if (entry.path().filename() != "data") fs::create_symlink(entry.path(), root / entry.path().filename());
    fs::create_directory(root / "data");
    for (const fs::directory_entry& entry : fs::directory_iterator(sample / "data"))
        fs::create_symlink(entry.path(), root / "data" / entry.path().filename());
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string file = Location_File(chapter, int(l));
        // The link is removed first, so the write makes a new file instead of writing through the
        // link into the sample set.
        fs::remove(root / file);
        written.Write_File(file, lines[l]);
    }
    Set_Asset_Root(written.Path());
    return Start(chapter, location);
}

bool Sub_Scene_Test::Set_Up_And_Open(int number)
{
    Cls_Game& game = *running;
    for (const Unbuilt_Mini_Game& mini_game : unbuilt_mini_games) {
        if (mini_game.number != number) continue;
        // Pictures are written and loaded only when both texture entries are empty, so a second
        // call reuses them.
        if (mini_game.write_pictures && !game.textures[mini_game.background_entry] &&
            !game.textures[mini_game.atlas_entry]) {
            const std::string background = written.Path("pictures/" + std::to_string(number) + "_fon.jpg");
            const std::string atlas = written.Path("pictures/" + std::to_string(number) + "_img.png");
            EXPECT_TRUE(mini_game.write_pictures(background, atlas));
            game.textures[mini_game.background_entry] = hge->Texture_Load(background.c_str());
            game.textures[mini_game.atlas_entry] = hge->Texture_Load(atlas.c_str());
        }
        (game.*mini_game.init)();
        if (!game.Open_Mini_Game(number)) return false;
        game_globals.input_consumed = true;
        return true;
    }
    // Numbers missing from the table open nothing.
    return false;
}

void Sub_Scene_Test::Point(float x, float y)
{
    mouse_x = x;
    mouse_y = y;
}

void Sub_Scene_Test::Click(float x, float y)
{
    Point(x, y);
    click = true;
}

void Sub_Scene_Test::Begin_Frame()
{
    engine->Set_Current_Input(click ? Click_At(mouse_x, mouse_y) : Mouse_At(mouse_x, mouse_y));
    // Cleared once delivered, so each Click counts for one frame only.
    click = false;
}

void Sub_Scene_Test::End_Frame()
{
    // Sounds played during this frame are stamped with its number before the count moves on.
    sound_call_frames.resize(engine->Sound_Calls().size(), frame_number);
    ++frame_number;
}

void Sub_Scene_Test::Frame()
{
    Begin_Frame();
    bool finished = false, fullscreen = false;
    // Update takes these by reference; they are fresh for every frame and never read back.
    int music = 70, effects = 70;
    running->Update(finished, music, effects, fullscreen);
    running->Render();
    End_Frame();
}

void Sub_Scene_Test::Frames(int count)
{
    for (int n = 0; n < count; ++n) Frame();
}

// Like Frames, but without rendering.
void Sub_Scene_Test::Updates(int count)
{
    for (int n = 0; n < count; ++n) {
        Begin_Frame();
        bool finished = false, fullscreen = false;
        int music = 70, effects = 70;
        running->Update(finished, music, effects, fullscreen);
        End_Frame();
    }
}

void Sub_Scene_Test::Begin_Step(float delta_time)
{
    Begin_Frame();
    // The step helpers call parts of the update directly, so the game's mouse position, the frame
    // time and the input flag are set here first.
    hge->Input_GetMousePos(&running->mouse_x, &running->mouse_y);
    game_globals.frame_delta_time = delta_time;
    game_globals.input_consumed = false;
}

bool Sub_Scene_Test::End_Step()
{
    End_Frame();
    // Whatever the step consumed is returned, and the flag is cleared for the next step.
    const bool taken = game_globals.input_consumed;
    game_globals.input_consumed = false;
    return taken;
}

bool Sub_Scene_Test::Step_With(const std::function<void()>& step, float delta_time)
{
    Begin_Step(delta_time);
    step();
    return End_Step();
}

bool Sub_Scene_Test::Sub_Scene_Step(float delta_time)
{
    return Step_With([this] { running->Update_Sub_Scene(); }, delta_time);
}

bool Sub_Scene_Test::Mini_Game_Frame_Step()
{
    Begin_Step(hge->Timer_GetDelta());
    // Runs the skip test as unsolved before the frame update, as a mini-game's update does.
    running->Update_Skip_Test(false);
    running->Update_Sub_Scene_Frame();
    return End_Step();
}

bool Sub_Scene_Test::Frame_Step()
{
    Begin_Step(hge->Timer_GetDelta());
    running->Update_Sub_Scene_Frame();
    return End_Step();
}

std::vector<Drawn> Sub_Scene_Test::Drawn_By(const std::function<void()>& draw)
{
    hge->Gfx_BeginScene();
    draw();
    hge->Gfx_EndScene();
    // The frame just ended is the last one presented.
    return engine->Presented().back().drawn;
}

std::vector<Drawn> Sub_Scene_Test::Render_Frame(int number, E_Frame_Pass pass)
{
    return Drawn_By([&] { running->Render_Sub_Scene_Frame(number, pass); });
}

const std::vector<Drawn>& Sub_Scene_Test::Drawn_Last() const
{
    static const std::vector<Drawn> nothing;
    // Before any frame is presented, a static empty list is returned.
    return engine->Presented().empty() ? nothing : engine->Presented().back().drawn;
}

std::vector<hgeQuad> Sub_Scene_Test::Quads_Of(int texture_entry) const
{
    return Quads_Of(texture_entry, Drawn_Last());
}

std::vector<hgeQuad> Sub_Scene_Test::Quads_Of(int texture_entry, const std::vector<Drawn>& drawn) const
{
    std::vector<hgeQuad> quads;
    const HTEXTURE texture = running->textures[texture_entry];
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::QUAD && d.quad.tex == texture && texture != 0) quads.push_back(d.quad);
    return quads;
}

std::vector<hgeQuad> Sub_Scene_Test::Quads_From(int texture_entry, Box source) const
{
    return Quads_From(texture_entry, source, Drawn_Last());
}

std::vector<hgeQuad> Sub_Scene_Test::Quads_From(int texture_entry, Box source, const std::vector<Drawn>& drawn) const
{
    std::vector<hgeQuad> quads;
    const HTEXTURE texture = running->textures[texture_entry];
    const float width = float(hge->Texture_GetWidth(texture)), height = float(hge->Texture_GetHeight(texture));
    const auto near = [](float a, float b) { return std::fabs(a - b) < 0.5f; };
    for (const hgeQuad& quad : Quads_Of(texture_entry, drawn)) {
        // Vertices 0 and 2 are opposite corners; texture coordinates from 0 to 1 are scaled by the
        // texture size to pixels, so tx 0.5 in a 512 px texture is x 256.
        const float x1 = std::fmin(quad.v[0].tx, quad.v[2].tx) * width,
                    y1 = std::fmin(quad.v[0].ty, quad.v[2].ty) * height;
        const float x2 = std::fmax(quad.v[0].tx, quad.v[2].tx) * width,
                    y2 = std::fmax(quad.v[0].ty, quad.v[2].ty) * height;
        if (near(x1, float(source.x)) && near(y1, float(source.y)) && near(x2 - x1, float(source.w)) &&
            near(y2 - y1, float(source.h)))
            quads.push_back(quad);
    }
    return quads;
}

std::vector<int> Sub_Scene_Test::Sound_Frames(const std::string& name) const
{
    std::vector<int> frames;
    const std::vector<Sound_Call>& calls = engine->Sound_Calls();
    // A play since the last frame (an opening) belongs to the frame to come.
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == Sound_Call::EFFECT && calls[i].name == "sound/" + name + ".ogg")
            frames.push_back(i < sound_call_frames.size() ? sound_call_frames[i] : frame_number);
    return frames;
}

float Quad_Centre_X(const hgeQuad& quad)
{
    // The mean of the four corners.
    return (quad.v[0].x + quad.v[1].x + quad.v[2].x + quad.v[3].x) / 4;
}

float Quad_Centre_Y(const hgeQuad& quad)
{
    return (quad.v[0].y + quad.v[1].y + quad.v[2].y + quad.v[3].y) / 4;
}
