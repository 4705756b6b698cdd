/*
 * Drives the whole shell frame by frame through Shell_Run_Test and checks what it presents and
 * which engine calls it makes. The tests cover the timing and fading of the four start-up logos, a
 * click cutting one logo short, and the menu's fade from black. They follow Play through the intro
 * with its captions into the fake game, and check how saved profile progress picks the intro, the
 * next chapter, a story video or the menu. They also check how the window mode, pointer and window
 * position follow the display. Each test scripts clicks or keys into chosen frames, runs a fixed
 * number of frames, and classifies the recorded frames by logo texture or by the quads drawn after
 * the last clear.
 */
#include "shell/shell_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/entry.h"
#include "tests/shell/fake_game.h"
#include "tests/shell/shell_data.h"
#include "tests/shell/shell_run.h"

namespace {

// A logo left alone stays for 300 presented frames, which the first test's name takes as three
// seconds.
const int LOGO_FRAMES = 300;

uint32_t Alpha(uint32_t colour)
{
    return colour >> 24;
}

// The logo a presented frame shows (an index into the shell's logo sprites), or -1.
int Logo_Shown(const Presented_Frame& presented)
{
    // Drawn items are checked in order, so a frame that draws two logos reports the one drawn
    // first, as its position in this array.
    const Shell_State& shell = Shell();
    const HTEXTURE logos[LOGO_COUNT] = {shell.logo_1_texture, shell.logo_2_texture, shell.logo_3_texture,
                                        shell.maker_logo_texture};
    for (const Drawn& drawn : presented.drawn)
        for (int logo = 0; logo < LOGO_COUNT; ++logo)
            if (drawn.kind == Drawn::QUAD && drawn.quad.tex == logos[logo]) return logo;
    return -1;
}

// Returns the first quad drawn in the frame whatever its texture, or null when the frame drew no
// quad.
const hgeQuad* Logo_Quad(const Presented_Frame& presented)
{
    for (const Drawn& drawn : presented.drawn)
        if (drawn.kind == Drawn::QUAD) return &drawn.quad;
    return nullptr;
}

// Runs of equal logos over the presented frames: which logo and for how many frames.
struct Logo_Run
{
    int logo;
    int frames;
    bool operator==(const Logo_Run& other) const { return logo == other.logo && frames == other.frames; }
};

// Consecutive frames with the same logo, including -1 for none, merge into one run: logos 0, 0, 1,
// -1, -1 give {0, 2}, {1, 1}, {-1, 2}.
std::vector<Logo_Run> Logo_Runs(const std::vector<Presented_Frame>& presented)
{
    std::vector<Logo_Run> runs;
    for (const Presented_Frame& frame : presented) {
        const int logo = Logo_Shown(frame);
        if (!runs.empty() && runs.back().logo == logo)
            ++runs.back().frames;
        else
            runs.push_back({logo, 1});
    }
    return runs;
}

// gtest finds this overload by argument-dependent lookup and uses it to print runs in failure
// messages.
void PrintTo(const Logo_Run& run, std::ostream* out)
{
    *out << "{logo " << run.logo << ", " << run.frames << " frames}";
}

// What is drawn over the video: everything after the frame's last clear.
std::vector<hgeQuad> Quads_Over_Video(const Presented_Frame& presented)
{
    std::vector<hgeQuad> quads;
    for (const Drawn& drawn : presented.drawn) {
        // A clear empties the list, so for draw A, clear, draw B, draw C only B and C are
        // returned.
        if (drawn.kind == Drawn::CLEAR) quads.clear();
        if (drawn.kind == Drawn::QUAD) quads.push_back(drawn.quad);
    }
    return quads;
}

// The letters of an intro caption drawn in the frame (glyphs on the caption's line at y 604).
int Caption_Letters(const Presented_Frame& presented)
{
    int letters = 0;
    for (const hgeQuad& quad : Quads_Over_Video(presented))
        if (quad.tex == Shell().glyph_texture && quad.v[0].y < 604 && quad.v[2].y > 604) ++letters;
    return letters;
}

bool Draws_Skip_Hint_Box(const Presented_Frame& presented)
{
    for (const hgeQuad& quad : Quads_Over_Video(presented))
        if (quad.tex == 0 && quad.v[0].col == 0xAF4B4B43 && quad.v[0].y == 715 && quad.v[2].y == 746) return true;
    return false;
}

using Shell_Flow_Test = Shell_Run_Test;

TEST_F(Shell_Flow_Test, LogosShowThreeSecondsEachAfterTheFrameRateIsKnown)
{
    // For its first 20 frames the engine reports a frame rate of 0; the expected first run of 20 +
    // 300 frames shows that logo 1's time only starts counting once a rate is known.
    engine->Set_Fps_Zero_Frames(20);

    // The 20 waiting frames, four logos of 300 frames each, and 2 frames after the last logo that
    // show no logo.
    Run(20 + 4 * LOGO_FRAMES + 2);

    const std::vector<Logo_Run> expected = {
        {LOGO_1, 20 + LOGO_FRAMES}, {LOGO_2, LOGO_FRAMES}, {LOGO_3, LOGO_FRAMES}, {MAKER_LOGO, LOGO_FRAMES}, {-1, 2}};
    EXPECT_EQ(Logo_Runs(engine->Presented()), expected);

    const std::vector<Presented_Frame>& presented = engine->Presented();
    // Logo 2 fades in over 50 frames and out over its last 100, logo 1 stays nearly opaque.
    const int logo_2_start = 20 + LOGO_FRAMES;
    // Frame 150 lies between the fade-in's end at frame 50 and the fade-out's start at frame 200,
    // so its alpha is full.
    EXPECT_EQ(Alpha(Logo_Quad(presented[logo_2_start])->v[0].col), 0u);
    EXPECT_EQ(Alpha(Logo_Quad(presented[logo_2_start + 10])->v[0].col), 50u);
    EXPECT_EQ(Alpha(Logo_Quad(presented[logo_2_start + 150])->v[0].col), 0xFFu);
    EXPECT_EQ(Alpha(Logo_Quad(presented[logo_2_start + LOGO_FRAMES - 1])->v[0].col), 0u);
    EXPECT_GE(Alpha(Logo_Quad(presented[20 + LOGO_FRAMES - 1])->v[0].col), 0xF5u);
    // The maker's logo has its top left corner at (384, 256).
    const hgeQuad* maker = Logo_Quad(presented[20 + 3 * LOGO_FRAMES]);
    EXPECT_EQ(maker->v[0].x, 384);
    EXPECT_EQ(maker->v[0].y, 256);
}

TEST_F(Shell_Flow_Test, AClickEndsOnlyTheLogoThatShows)
{
    // A click in frame 350 lands 50 frames into logo 2, which ends there while the later logos
    // keep their full 300 frames; a click in frame 1000 lands 100 frames into the maker's logo.
    struct Case
    {
        int click_frame;
        std::vector<Logo_Run> runs;
    };
    const Case cases[] = {
        {350, {{LOGO_1, 300}, {LOGO_2, 50}, {LOGO_3, 300}, {MAKER_LOGO, 300}, {-1, 10}}},
        {1000, {{LOGO_1, 300}, {LOGO_2, 300}, {LOGO_3, 300}, {MAKER_LOGO, 100}, {-1, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click_frame);
        // The engine stays alive across both cases, so its script and recorded frames are cleared
        // first and each case sees only its own frames.
        engine->Set_Script({});
        engine->Clear_Presented();
        engine->Script_Frame(c.click_frame, Click_At(10, 10));
        int frames = 0;
        // The run length is the sum of the expected runs, ending on the 10 frames after the
        // maker's logo.
        for (const Logo_Run& run : c.runs) frames += run.frames;

        Run(frames);

        EXPECT_EQ(Logo_Runs(engine->Presented()), c.runs);
    }
}

TEST_F(Shell_Flow_Test, MenuFadesInFromBlackOverItsFirst125Frames)
{
    Skip_Logos();

    Run(140);

    std::vector<uint32_t> alphas;
    for (const Presented_Frame& presented : engine->Presented()) {
        // The menu shows from frame 3, so of the 140 frames 137 carry the fade quad.
        if (presented.frame < 3) continue;
        // The fade is the untextured quad at z 1.0 whose v[2] corner is the screen's 1024 by 768
        // corner; its alpha is collected once per frame.
        for (const Drawn& drawn : presented.drawn)
            if (drawn.kind == Drawn::QUAD && drawn.quad.tex == 0 && drawn.quad.v[0].z == 1.0f &&
                drawn.quad.v[2].x == 1024 && drawn.quad.v[2].y == 768)
                alphas.push_back(Alpha(drawn.quad.v[0].col));
    }
    ASSERT_EQ(alphas.size(), 137u);
    // Alpha falls from 0xFD in the first menu frame to 7 at index 123 and reaches 0 at index 124,
    // the 125th menu frame.
    EXPECT_EQ(alphas[0], 0xFDu);
    EXPECT_EQ(alphas[123], 0x07u);
    EXPECT_EQ(alphas[124], 0u);
    EXPECT_EQ(alphas.back(), 0u);
}

TEST_F(Shell_Flow_Test, PlayOnANewProfileShowsTheIntroWithItsCaptionsThenStartsTheGame)
{
    // The intro starts the frame after Play is clicked; escape comes 1520 frames into it, after
    // the five caption slots of about 301 frames each (5 * 301 = 1505).
    const int play_frame = 5, intro_start = 6, escape_frame = intro_start + 1520;
    Skip_Logos();
    Click_Play(play_frame);
    engine->Script_Frame(escape_frame, Key_Press(HGEK_ESCAPE));

    Run(escape_frame + 3);

    const std::vector<Sound_Call> intro_sound = Stream_Plays("sound/rolik1.ogg");
    ASSERT_EQ(intro_sound.size(), 1u);
    EXPECT_EQ(intro_sound[0].frame, intro_start);
    EXPECT_EQ(intro_sound[0].volume, 40);
    EXPECT_FALSE(intro_sound[0].loop);
    // The menu music's channel is taken from its first stream play and must be paused in the
    // intro's first frame.
    const HCHANNEL menu_music = Stream_Plays("sound/track00_menu.ogg").at(0).channel;
    EXPECT_EQ(engine->Calls(Engine_Call::PAUSE, menu_music).at(0).frame, intro_start);
    EXPECT_EQ(First_Video_Frame(intro_start), intro_start);

    // Five captions of 3-second slots, each shown for the middle 2.4 seconds of its slot.
    struct Caption_Run
    {
        int first_frame, frames, letters;
    };
    std::vector<Caption_Run> runs;
    int hint_frames = 0;
    // Frames with caption letters are grouped into runs of consecutive frame numbers; each run
    // keeps the letter count of its first frame.
    for (const Presented_Frame& presented : engine->Presented()) {
        if (presented.frame < intro_start || presented.frame >= escape_frame) continue;
        if (Draws_Skip_Hint_Box(presented)) ++hint_frames;
        const int letters = Caption_Letters(presented);
        if (letters == 0) continue;
        if (!runs.empty() && runs.back().first_frame + runs.back().frames == presented.frame)
            ++runs.back().frames;
        else
            runs.push_back({presented.frame, 1, letters});
    }
    // The skip hint is expected in every intro frame before the escape frame.
    EXPECT_EQ(hint_frames, escape_frame - intro_start);
    ASSERT_EQ(runs.size(), 5u);
    // Each caption's letters and its line break.
    const int letters[5] = {12, 12, 14, 13, 13};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].letters, letters[i]);
        EXPECT_NEAR(runs[i].frames, 240, 2);
        // Caption i starts about 30 frames into its 301-frame slot, e.g. caption 2 near 6 + 602 +
        // 30 = 638, and lasts about 240 frames.
        EXPECT_NEAR(runs[i].first_frame, intro_start + 301 * i + 30, 3);
    }

    ASSERT_EQ(Fake_Game().constructions.size(), 1u);
    const Fake_Game_Construction& game = Fake_Game().constructions[0];
    // The game is built in the very frame escape is pressed, for slot 0, with the menu music's
    // volume 40, and receives all seven profile paths.
    EXPECT_EQ(game.frame, escape_frame);
    EXPECT_EQ(game.slot, 0);
    EXPECT_EQ(game.music_volume, 40);
    ASSERT_EQ(game.paths.size(), 7u);
    EXPECT_EQ(game.paths[0], User_File("profile_01.txt"));
    EXPECT_EQ(game.paths[6], User_File("profile_07.txt"));
    // The intro sound is paused in the frame the game takes over.
    EXPECT_EQ(engine->Calls(Engine_Call::PAUSE, intro_sound[0].channel).at(0).frame, escape_frame);
    // The run ends 3 frames after escape, so the game gets at least the updates of those frames.
    EXPECT_GE(Fake_Game().updates, 3);
}

TEST_F(Shell_Flow_Test, PlayOnAnOldProfileChosenAfterANewOneStartsItsChapterWithoutTheIntro)
{
    // A second profile with a saved progress value of 3 is written before start-up so the shell
    // lists it second.
    Write_User_File("profile_02.txt", "<nm>Ann<ns>3<end>");
    Skip_Logos();
    engine->Script_Frame(5, Click_At(212, 750)); // the profile button
    engine->Script_Frame(6, Click_At(512, 314)); // Ann's row, the second of the list
    engine->Script_Frame(7, Click_At(672, 504)); // close the dialog
    Click_Play(9);

    Run(15);

    // A profile with saved progress gets no intro; its game is built in the frame after the Play
    // click, for slot 1.
    EXPECT_TRUE(Stream_Plays("sound/rolik1.ogg").empty());
    ASSERT_EQ(Fake_Game().constructions.size(), 1u);
    EXPECT_EQ(Fake_Game().constructions[0].slot, 1);
    EXPECT_EQ(Fake_Game().constructions[0].frame, 10);
}

// A program closed during the final video leaves a finished profile: it starts again.
TEST_F(Shell_Flow_Test, PlayOnAFinishedProfileStartsAgainWithTheIntro)
{
    Write_User_File("profile_01.txt", "<nm>Player<ns>8<end>");
    Skip_Logos();
    Click_Play(5);

    Run(10);

    // Progress 8 counts as finished: the profile is rewritten with progress 0 and an <nw>1 entry,
    // and the intro plays instead of a game.
    EXPECT_EQ(Read_User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
    ASSERT_EQ(Stream_Plays("sound/rolik1.ogg").size(), 1u);
    EXPECT_EQ(Stream_Plays("sound/rolik1.ogg")[0].frame, 6);
    EXPECT_TRUE(Fake_Game().constructions.empty());
}

// The game ends its chapter (the real one saves the next chapter first) or leaves to the menu.
TEST_F(Shell_Flow_Test, TheEndOfAGameStartsTheNextChapterAVideoOrTheMenu)
{
    // games_built is 2 when another chapter game follows and 1 when the run ends on the final
    // video or returns to the menu.
    struct Case
    {
        const char* name;
        int progress_saved; // -1: the player left through the options, the chapter not finished
        const char* video_sound;
        int games_built;
        const char* profile_after;
    };
    const Case cases[] = {
        {"chapter 1 finished", 1, "sound/rolik2.ogg", 2, "<nm>Player<ns>1<end>"},
        {"chapter 4 finished", 4, nullptr, 2, "<nm>Player<ns>4<end>"},
        {"last chapter finished", 8, "sound/rolik4.ogg", 1, "<nm>Player<ns>0<nw>1<end>"},
        {"left to the menu", -1, nullptr, 1, "<nm>Player<ns>2<end>"},
    };
    const int end_frame = 6 + 2; // the game starts in frame 6, its third update ends it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Fake_Game();
        // The engine keeps recording across cases, so calls are cleared and the sound-call count
        // is noted to look only at this case's calls.
        engine->calls.clear();
        const size_t sound_calls_before = engine->Sound_Calls().size();
        Write_User_File("profile_01.txt", "<nm>Player<ns>2<end>");
        const std::string profile_path = User_File("profile_01.txt");
        const int progress = c.progress_saved;
        // Only on its third update and only in the first game, the fake writes the case's progress
        // (none for -1) and reports whether the chapter finished; returning true ends that game.
        Fake_Game().on_update = [&](int update, Fake_Game_Update& game) {
            if (update != 3 || Fake_Game().constructions.size() > 1) return false;
            if (progress >= 0)
                Write_File_Atomically(profile_path, "<nm>Player<ns>" + std::to_string(progress) + "<end>");
            game.chapter_finished = progress >= 0;
            return true;
        };
        engine->Set_Script({});
        Skip_Logos();
        Click_Play(5);

        // Long enough for the 2-second final video at 100 frames a second, plus 60 frames of
        // margin.
        Run(end_frame + 100 * VIDEO_4_SECONDS + 60);

        ASSERT_EQ(Fake_Game().constructions.size(), size_t(c.games_built));
        EXPECT_EQ(Fake_Game().destructions, c.games_built) << "the last one at shut-down";
        EXPECT_EQ(Fake_Game().constructions[0].frame, 6);
        // Progress 1 and 4 stay as saved, 8 becomes 0 with the <nw>1 entry, and leaving keeps the
        // 2 written before start-up.
        EXPECT_EQ(Read_User_File("profile_01.txt"), c.profile_after);
        std::vector<std::string> later_streams;
        for (size_t i = sound_calls_before; i < engine->Sound_Calls().size(); ++i)
            if (engine->Sound_Calls()[i].frame > 6) later_streams.push_back(engine->Sound_Calls()[i].name);
        if (c.video_sound) {
            ASSERT_EQ(later_streams, std::vector<std::string>{c.video_sound});
            EXPECT_EQ(First_Video_Frame(end_frame), end_frame);
        } else {
            EXPECT_TRUE(later_streams.empty());
        }
        const HCHANNEL menu_music = Shell().menu_music_channel;
        const std::vector<Engine_Call> volumes = engine->Calls(Engine_Call::SET_VOLUME, menu_music);
        ASSERT_FALSE(volumes.empty());
        // In every case the menu music's volume is set to 40 in the frame the game ends.
        EXPECT_EQ(volumes[0].frame, end_frame);
        EXPECT_EQ(volumes[0].value, 40);
        if (c.games_built == 2) {
            const int video_frames = c.video_sound ? 100 * VIDEO_2_SECONDS : 0;
            // The next game follows the 1-second chapter-2 video (100 frames) or, with no video,
            // starts at once, within 5 frames either way.
            EXPECT_NEAR(Fake_Game().constructions[1].frame, end_frame + video_frames, 5);
        } else {
            // The menu music plays again: its last pause was undone.
            const std::vector<Engine_Call> pauses = engine->Calls(Engine_Call::PAUSE, menu_music);
            const std::vector<Engine_Call> resumes = engine->Calls(Engine_Call::RESUME, menu_music);
            ASSERT_FALSE(resumes.empty());
            EXPECT_GT(resumes.back().frame, pauses.back().frame);
        }
    }
}

TEST_F(Shell_Flow_Test, AfterTheFinalVideoTheNextPlayStartsWithTheIntro)
{
    // The profile starts at progress 7, and the game saves 8 on its third update, so the final
    // video follows.
    Write_User_File("profile_01.txt", "<nm>Player<ns>7<end>");
    const std::string profile_path = User_File("profile_01.txt");
    Fake_Game().on_update = [&](int update, Fake_Game_Update& game) {
        if (update != 3) return false;
        Write_File_Atomically(profile_path, "<nm>Player<ns>8<end>");
        game.chapter_finished = true;
        return true;
    };
    Skip_Logos();
    Click_Play(5);
    const int final_video_start = 8;
    // A click 20 frames into the final video ends it; Play clicked 40 frames in then starts the
    // intro in the next frame, because the finished profile was reset.
    engine->Script_Frame(final_video_start + 20, Click_At(10, 10));
    Click_Play(final_video_start + 40);

    Run(final_video_start + 50);

    EXPECT_EQ(Stream_Plays("sound/rolik4.ogg").at(0).frame, final_video_start);
    const std::vector<Sound_Call> intro = Stream_Plays("sound/rolik1.ogg");
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_EQ(intro[0].frame, final_video_start + 41);
    EXPECT_EQ(Fake_Game().constructions.size(), 1u);
}

TEST_F(Shell_Flow_Test, TheWindowModeFollowsWhatTheDisplayAllows)
{
    struct Case
    {
        const char* name;
        int width, height;
        bool fullscreen_setting;
        bool windowed_after;
        const char* warning;
    };
    // An 800 by 600 display forces full screen although windowed is set, a 768 by 1024 display
    // forces a window although full screen is set, and a 1920 by 1080 display keeps the setting.
    const Case cases[] = {
        {"small landscape display", 800, 600, false, false,
         " Windowed mode is disabled with the screen resolution less than 1024*768"},
        {"portrait display", 768, 1024, true, true,
         " Fullscreen mode is disabled with the screen resolution less than 1024*768"},
        {"large display, windowed", 1920, 1080, false, true, nullptr},
        {"large display, fullscreen", 1920, 1080, true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t boxes_before = engine->Message_Boxes().size();
        engine->Set_Display_Size(c.width, c.height);
        // Only the full-screen field changes between cases; the other settings stay the same.
        Write_User_File("ini_f.txt",
                        std::string("<pr>0<ms0>4<sn0>3<fs0>") + (c.fullscreen_setting ? "1" : "0") + "<sc0>0<end>");
        // The pointer starts outside the 1024 by 768 picture, at (-20, 900).
        engine->Set_Script({Mouse_At(-20, 900)});
        engine->pointer_moves.clear();

        Run(3);

        EXPECT_EQ(engine->System_GetState(HGE_WINDOWED), c.windowed_after);
        EXPECT_EQ(Shell().fullscreen, !c.windowed_after);
        ASSERT_EQ(engine->Message_Boxes().size(), boxes_before + (c.warning ? 1 : 0));
        if (c.warning) {
            EXPECT_EQ(engine->Message_Boxes().back().text, c.warning);
            EXPECT_EQ(engine->Message_Boxes().back().caption, "Warning!");
            const std::vector<std::string>& log = engine->Log_Lines();
            EXPECT_NE(std::find(log.begin(), log.end(), std::string("Warning: ") + c.warning), log.end());
        }
        // In fullscreen the mouse stays on the picture.
        float x = 0, y = 0;
        engine->Input_GetMousePos(&x, &y);
        // In full screen the pointer is moved to (0, 768), the nearest point of the picture; in a
        // window it stays at (-20, 900).
        EXPECT_EQ(x, c.windowed_after ? -20 : 0);
        EXPECT_EQ(y, c.windowed_after ? 900 : 768);
        // The pointer is moved once, when it left the picture: a move to where it already is would
        // undo the player's own move made since the frame read it.
        EXPECT_EQ(engine->pointer_moves.size(), c.windowed_after ? 0u : 1u);
    }
}

TEST_F(Shell_Flow_Test, AMaximisedWindowReturnsToTheScreenCentre)
{
    engine->Set_Window_Maximized(true);

    Run(2);

    EXPECT_EQ(engine->Restores(), 1);
    ASSERT_EQ(engine->Window_Moves().size(), 2u); // start-up, then the restore
    // The second move is the one after the restore and must put the window's corner at (448, 156).
    EXPECT_EQ(engine->Window_Moves()[1].x, 448);
    EXPECT_EQ(engine->Window_Moves()[1].y, 156);
}

} // namespace
