/*
 * Drives the program's entry point through the shell fixture, with a fake game and a scripted
 * headless engine. Each test arranges user files, environment and scripted frames, then calls Run
 * or Run_Program. It then inspects the user and state folders, the log, the message boxes and the
 * engine calls recorded along the way. The tests cover start-up with and without existing files, a
 * second instance, refused game folders, an unwritable user folder, window failure, focus changes
 * and closing mid-game.
 */
#include "shell/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/instance.h"
#include "platform/warning.h"
#include "shell/profiles.h"
#include "tests/shell/fake_game.h"
#include "tests/shell/shell_run.h"

namespace {

// Slots two to seven, which a first start writes with an empty name, while slot one gets the
// default player.
const char* const other_profiles[] = {"profile_02.txt", "profile_03.txt", "profile_04.txt",
                                      "profile_05.txt", "profile_06.txt", "profile_07.txt"};

// The files and folders below the folder, by their paths relative to it, sorted.
std::vector<std::string> Entries_Below(const std::string& folder)
{
    // With the error_code form, a folder that does not exist gives an empty list instead of
    // throwing.
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        entries.push_back(entry.path().lexically_relative(folder).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The log's path below the state folder; the folder above it is listed as an entry of its own.
const char* const LOG_BELOW_STATE = "Ashfern/Brumholt 2: Ashfern.log";

// How a picture of the game folder is damaged for a run.
enum E_Picture_Damage
{
    NO_DAMAGE,
    CUT_SHORT,       // its second half is gone
    ONE_BYTE_CHANGED // near its end, in the pixel data or the checksum after them
};

// CUT_SHORT keeps the first size / 2 bytes. ONE_BYTE_CHANGED flips the lowest bit 20 bytes before
// the end, so the picture must be at least 20 bytes long.
std::string Damaged(std::string picture, E_Picture_Damage damage)
{
    if (damage == CUT_SHORT) return picture.substr(0, picture.size() / 2);
    picture[picture.size() - 20] ^= 0x01;
    return picture;
}

class Entry_Test : public Shell_Run_Test
{
protected:
    // What the log says the player saw, screen by screen.
    std::vector<std::string> Logged_Screens() const
    {
        std::vector<std::string> screens;
        // Only lines starting with the eight characters "Screen: " count, and the text after that
        // prefix is kept.
        for (const std::string& line : engine->Log_Lines())
            if (line.compare(0, 8, "Screen: ") == 0) screens.push_back(line.substr(8));
        return screens;
    }
};

TEST_F(Entry_Test, FirstStartMakesTheUserFilesAndOpensInFullscreenWithTheMenuMusic)
{
    Run(5);

    // A first start makes slot one with the default name "Player" and the other slots empty.
    EXPECT_EQ(Read_User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
    for (const char* name : other_profiles) EXPECT_EQ(Read_User_File(name), "<nm><ns>0<end>") << name;
    EXPECT_EQ(Read_User_File("ini_f.txt"), Default_Settings_Line());

    EXPECT_EQ(engine->Title(), title);
    // The log goes to the state folder, never the game folder, which may be read-only.
    EXPECT_EQ(engine->Log_File(), state.Path("Ashfern/Brumholt 2: Ashfern.log"));
    std::string log;
    EXPECT_TRUE(Read_Whole_File(engine->Log_File(), &log));
    EXPECT_FALSE(Read_Whole_File(data.Path("data/Brumholt 2: Ashfern.log"), &log))
        << "the game's folder may be read-only";
    EXPECT_FALSE(engine->System_GetState(HGE_WINDOWED));
    EXPECT_TRUE(engine->System_GetState(HGE_HIDEMOUSE));
    ASSERT_FALSE(engine->Sound_Calls().empty());
    const Sound_Call& music = engine->Sound_Calls().front();
    EXPECT_EQ(music.name, "sound/track00_menu.ogg");
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.volume, 40);
    // Centred on the 1920 x 1080 display.
    ASSERT_FALSE(engine->Window_Moves().empty());
    // Centring gives 448 = (1920 − 1024) / 2 and 156 = (1080 − 768) / 2, so the window is 1024 by
    // 768.
    EXPECT_EQ(engine->Window_Moves().front().x, 448);
    EXPECT_EQ(engine->Window_Moves().front().y, 156);
}

TEST_F(Entry_Test, ExistingUserFilesAreKeptAndTheirSettingsUsed)
{
    // <pr>1 selects the second group of settings: ms1 7 gives music volume 70, fs1 0 windowed
    // mode, and sc1 1 a visible mouse. The ns 3 of profile_02 becomes a chapter_progress of 3.
    const std::string settings = "<pr>1<ms0>4<sn0>3<fs0>1<sc0>0<ms1>7<sn1>2<fs1>0<sc1>1<end>";
    Write_User_File("ini_f.txt", settings);
    Write_User_File("profile_02.txt", "<nm>Ann<ns>3<end>");

    Run(5);

    EXPECT_EQ(Read_User_File("ini_f.txt"), settings);
    EXPECT_EQ(Read_User_File("profile_02.txt"), "<nm>Ann<ns>3<end>");
    EXPECT_EQ(Read_User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
    EXPECT_EQ(Shell().current_profile, 1);
    EXPECT_EQ(Shell().chapter_progress, 3);
    EXPECT_TRUE(engine->System_GetState(HGE_WINDOWED));
    EXPECT_FALSE(engine->System_GetState(HGE_HIDEMOUSE));
    EXPECT_EQ(Stream_Plays("sound/track00_menu.ogg").at(0).volume, 70);
}

TEST_F(Entry_Test, ASecondStartAsksTheFirstToRaiseItsWindowAndTouchesNothing)
{
    // The fixture's engine is released so that baseline live counts can show the second start
    // created none.
    engine->Release();
    engine = nullptr;
    // This process takes the single-instance lock under the program's title, so Run_Program finds
    // a running instance.
    Cls_Single_Instance first(title + "\n");
    ASSERT_TRUE(first.Is_First());

    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              title + " is already running: its window was brought to the front.\n");

    EXPECT_EQ(Entries_Below(app_data.Path()), std::vector<std::string>{});
    EXPECT_EQ(Entries_Below(state.Path()), std::vector<std::string>{});
    EXPECT_EQ(headless::Live_Counts(), baseline) << "no engine was made";
    // The raise request sent by the second start reaches the lock holder.
    EXPECT_TRUE(first.Poll_Raise_Request());
}

TEST_F(Entry_Test, TheRunningProgramRaisesItsWindowWhenStartedAgain)
{
    Write_User_File("profile_01.txt", "<nm>Player<ns>2<end>");
    // On update 2 a nested start runs inside the running program; it asks for a raise and returns
    // 0, so Raises() counts exactly one.
    Fake_Game().on_update = [](int update, Fake_Game_Update&) {
        if (update == 2) {
            EXPECT_EQ(Run_Program(), 0);
        }
        return false;
    };
    Skip_Logos();
    Click_Play(5);

    Run(12);

    // The nested start made no second game.
    EXPECT_EQ(Fake_Game().constructions.size(), 1u);
    EXPECT_EQ(engine->Raises(), 1);
}

// Before anything is made but the log: no engine start, no user folder, no lock; the box names the
// folder on a line of its own and what it lacks or cannot use, in lines that fit the screen, and
// the log of the run holds the same warning.
TEST_F(Entry_Test, AFolderWithoutTheFilesTheProgramNeedsIsNamedAndOnlyTheLogIsWritten)
{
    // After each case the changed file is written back, so the next case starts from the whole
    // folder.
    const struct
    {
        const char* root;                    // below the game folder; null: the game folder itself
        const char* changed;                 // a file of the game folder changed for the run
        const char* replacement;             // its content for the run; null: removed
        const char* named;                   // what the message names besides the folder
        E_Picture_Damage damage = NO_DAMAGE; // in place of the replacement: the file, damaged
    } cases[] = {
        {"no/such/folder", nullptr, nullptr, "does not exist"},
        {"textures", nullptr, nullptr, "holds no data/ folder"},
        {"bare", nullptr, nullptr,
         "lacks files the game needs: data/userdata.txt (missing), data/ALL_TEXT.txt (missing), data/font_p.fnt "
         "(missing), data/Text_font.txt (missing), data/en_font.png (missing)."},
        {nullptr, "data/ALL_TEXT.txt", nullptr, "needs: data/ALL_TEXT.txt (missing)."},
        {nullptr, "data/ALL_TEXT.txt", "", "needs: data/ALL_TEXT.txt (empty)."},
        {nullptr, "data/ALL_TEXT.txt", "[other]\n<00>Text\n", "needs: data/ALL_TEXT.txt (holds no menu texts)."},
        {nullptr, "data/userdata.txt", nullptr, "needs: data/userdata.txt (missing)."},
        {nullptr, "data/userdata.txt", "", "needs: data/userdata.txt (empty)."},
        {nullptr, "data/userdata.txt", "\\..\\\\\n\\A\\B\\", "needs: data/userdata.txt (names no folder)."},
        {nullptr, "data/font_p.fnt", nullptr, "needs: data/font_p.fnt (missing)."},
        {nullptr, "data/font_p.fnt", "", "needs: data/font_p.fnt (empty)."},
        {nullptr, "data/font_p.fnt", "[HGEFONT]\nBitmap=font_p.png\n",
         "needs: data/font_p.fnt (describes no letters)."},
        {nullptr, "data/font_p.fnt", "Bitmap=font_p.png\nChar=\"|\",0,0,4,16,0,0\n",
         "needs: data/font_p.fnt (describes no letters)."},
        {nullptr, "data/font_p.png", nullptr, "needs: data/font_p.png (missing)."},
        {nullptr, "data/font_p.png", nullptr, "needs: data/font_p.png (not a readable picture).", CUT_SHORT},
        {nullptr, "data/Text_font.txt", nullptr, "needs: data/Text_font.txt (missing)."},
        {nullptr, "data/Text_font.txt", "\xEF\xBB\xBF\r\n\n", "needs: data/Text_font.txt (holds no letters)."},
        {nullptr, "data/en_font.png", nullptr, "needs: data/en_font.png (missing)."},
        {nullptr, "data/en_font.png", "", "needs: data/en_font.png (empty)."},
        {nullptr, "data/en_font.png", nullptr, "needs: data/en_font.png (not a readable picture).", CUT_SHORT},
        {nullptr, "data/en_font.png", nullptr, "needs: data/en_font.png (not a readable picture).", ONE_BYTE_CHANGED},
        {nullptr, "data/en_font.png", "GIF89a", "needs: data/en_font.png (not a readable picture)."},
    };
    // "bare" holds an empty data folder, so all five needed files are reported missing.
    data.Make_Folder("bare/data");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string root = c.root ? data.Path(c.root) : data.Path();
        Set_Asset_Root(root);
        std::string kept_content;
        if (c.changed) {
            // The original content is kept so the case can restore it afterwards; reading it also
            // asserts that the shell data holds the file.
            ASSERT_TRUE(Read_Whole_File(data.Path(c.changed), &kept_content));
            if (c.damage != NO_DAMAGE)
                data.Write_File(c.changed, Damaged(kept_content, c.damage));
            else if (c.replacement)
                data.Write_File(c.changed, c.replacement);
            else
                ASSERT_EQ(remove(data.Path(c.changed).c_str()), 0);
        }
        // Boxes pile up across cases in the same engine, so only the count before this run is
        // compared.
        const size_t boxes = engine->Message_Boxes().size();

        EXPECT_EQ(Run_Program(), 1);

        ASSERT_EQ(engine->Message_Boxes().size(), boxes + 1);
        const Message_Box& box = engine->Message_Boxes().back();
        EXPECT_EQ(box.caption, "Warning!");
        EXPECT_NE(box.text.find("the folder\n" + root + "\n"), std::string::npos) << box.text;
        // Wrapping the text again must change nothing, which holds only if each line already fits
        // the limit.
        EXPECT_EQ(Wrap_Text(box.text, WARNING_LINE_LIMIT), box.text) << "every line fits";
        std::string unwrapped = box.text;
        // Breaks become spaces so the expected phrase is found wherever the wrap fell; the log
        // holds this unwrapped form.
        std::replace(unwrapped.begin(), unwrapped.end(), '\n', ' ');
        EXPECT_NE(unwrapped.find(c.named), std::string::npos) << box.text;
        EXPECT_FALSE(engine->Is_Initiated());
        EXPECT_EQ(engine->Frames_Run(), 0);
        EXPECT_EQ(Entries_Below(app_data.Path()), std::vector<std::string>{});
        // The state folder holds only the log folder and the log file, and the log holds this
        // start's warning alone, so each start replaces the log.
        EXPECT_EQ(Entries_Below(state.Path()), (std::vector<std::string>{"Ashfern", LOG_BELOW_STATE}));
        std::string log;
        EXPECT_TRUE(Read_Whole_File(state.Path(LOG_BELOW_STATE), &log));
        EXPECT_EQ(log, "Warning: " + unwrapped + "\n") << "the log of this start alone";
        if (c.changed) data.Write_File(c.changed, kept_content);
    }

    // A full run on the restored folder shows the cases left it whole.
    Set_Asset_Root(data.Path());
    Run(5);
    EXPECT_EQ(Read_User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>") << "the same folder, whole, starts";
}

// One warning before the menu names the folder and why; the run plays on a scratch folder that
// starts as a first start does and is gone when the program ends.
TEST_F(Entry_Test, AnUnwritableUserFolderIsToldAtStartAndTheGamePlaysWithoutKeepingAnything)
{
    // The runtime folder is where the scratch folder is expected, so it is set to a known
    // temporary folder.
    Environment_Guard runtime_guard{{"XDG_RUNTIME_DIR"}};
    Temp_Folder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    // A file where the application-data folder should be: not even root can write below it.
    const std::string not_a_folder = app_data.Write_File("file", "");
    setenv("APPDATA", not_a_folder.c_str(), 1);
    // The first chapter ends at once; the game saves the next chapter it plays (index 2).
    Fake_Game().on_update = [](int update, Fake_Game_Update& game) {
        // Only the first game acts, from update 3 on: it saves through the profile path it was
        // given, then ends the chapter.
        if (Fake_Game().constructions.size() > 1 || update < 3) return false;
        EXPECT_TRUE(Write_File_Atomically(Fake_Game().constructions[0].paths[0], "<nm>Player<ns>2<end>"));
        game.chapter_finished = true;
        return true;
    };
    Skip_Logos();
    Click_Play(5);
    // Escape is pressed on frame 7.
    engine->Script_Frame(7, Key_Press(HGEK_ESCAPE));

    Run(15);

    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    const std::string& text = engine->Message_Boxes()[0].text;
    EXPECT_NE(text.find("\n" + not_a_folder + "/Ashfern/Players\n(Not a directory)"), std::string::npos) << text;
    EXPECT_EQ(Shell().profile_slots[0].wide_name, u"Player") << "the menu greets the first player";
    EXPECT_EQ(Stream_Plays("sound/rolik1.ogg").size(), 1u) << "the new player sees the intro";
    EXPECT_EQ(Logged_Screens(), (std::vector<std::string>{"logos", "video", "chapter 1", "chapter 3"}));
    ASSERT_EQ(Fake_Game().constructions.size(), 2u);
    const std::string profile = Fake_Game().constructions[0].paths[0];
    // The 17 characters compared are '/' and the 16-letter scratch prefix after the runtime
    // folder's path.
    EXPECT_EQ(profile.compare(0, runtime.Path().size() + 17, runtime.Path() + "/ashfern-unsaved-"), 0) << profile;
    std::string log;
    EXPECT_TRUE(Read_Whole_File(engine->Log_File(), &log));
    std::string warning = text;
    std::replace(warning.begin(), warning.end(), '\n', ' ');
    // The scratch folder is the profile's parent folder.
    const std::string scratch = profile.substr(0, profile.rfind('/'));
    const std::string start = "Warning: " + warning + "\nScratch folder: " + scratch + "\n";
    EXPECT_EQ(log.substr(0, start.size()), start) << "the log begins with the warning and the folder used";
    std::string content;
    // Both the profile file and the shell's record of the scratch folder are gone once the program
    // ends.
    EXPECT_FALSE(Read_Whole_File(profile, &content)) << "the scratch folder is removed at the end";
    EXPECT_EQ(Shell().scratch_folder, "");
}

// Killed saves leave temporary files; the next start, holding the single-instance lock, removes them.
TEST_F(Entry_Test, TheStartRemovesTheTemporaryFilesOfKilledSaves)
{
    // Files with a ".tmp-" suffix are removed, while unrelated files such as notes.txt stay.
    // Read_User_File reports a removed file as "(missing)".
    Write_User_File("ini_f.txt", Default_Settings_Line());
    Write_User_File("ini_f.txt.tmp-Q7w2Ee", "<pr>0<ms0>4");
    Write_User_File("profile_03.txt.tmp-000aZz", "");
    Write_User_File("notes.txt", "mine");

    Run(2);

    EXPECT_EQ(Read_User_File("ini_f.txt.tmp-Q7w2Ee"), "(missing)");
    EXPECT_EQ(Read_User_File("profile_03.txt.tmp-000aZz"), "(missing)");
    EXPECT_EQ(Read_User_File("notes.txt"), "mine");
}

// The log tells how far a run came: a line for each screen the player sees.
TEST_F(Entry_Test, TheLogNamesEveryScreenThePlayerSees)
{
    Skip_Logos();
    engine->Script_Frame(300, Click_At(212, 750)); // the profile button
    engine->Script_Frame(302, Click_At(352, 504)); // New
    engine->Script_Frame(304, Typed(u'A'));

    Run(310);

    // A new name-entry line is logged after each typed letter, as well as for each new screen.
    EXPECT_EQ(Logged_Screens(),
              (std::vector<std::string>{"logos", "menu", "profile list", "name entry, 0 letters typed",
                                        "name entry, 1 letters typed"}));
}

// A start over a plain remote shell: the program says why it cannot show itself and fails.
TEST_F(Entry_Test, AWindowThatCannotOpenIsToldInOneLineAndTheProgramFails)
{
    // Opening the window is made to fail with this reason, and the frame limit bounds the run in
    // case frames were played.
    engine->Set_Window_Problem("no display (DISPLAY is not set)");
    engine->Set_Frame_Limit(5);

    EXPECT_EQ(Run_Program(), 1);

    ASSERT_EQ(engine->Message_Boxes().size(), 1u);
    EXPECT_EQ(engine->Message_Boxes()[0].caption, "Warning!");
    EXPECT_EQ(engine->Message_Boxes()[0].text, "Cannot open the game window: no display (DISPLAY is not set)");
    EXPECT_EQ(engine->Frames_Run(), 0);
    EXPECT_TRUE(engine->Sound_Calls().empty());
    EXPECT_TRUE(engine->Window_Moves().empty());
    EXPECT_FALSE(engine->Is_Initiated());
    std::string log;
    EXPECT_TRUE(Read_Whole_File(state.Path(LOG_BELOW_STATE), &log));
    // The log holds only the engine's start-up error.
    EXPECT_EQ(log, "System_Initiate: no display (DISPLAY is not set)\n");
    // The user folder is made before the engine starts: its settings give the window's mode.
    EXPECT_EQ(Read_User_File("profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
}

// Fullscreen passes through windowed mode on regaining the focus and returns; a window only
// pauses and resumes the sound.
TEST_F(Entry_Test, FocusLossPausesEverySoundUntilTheFocusReturns)
{
    // Recorded calls and the frame script are reset on each pass, so the second mode sees only its
    // own run.
    for (bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen ? "fullscreen" : "windowed");
        engine->calls.clear();
        Write_User_File("ini_f.txt", std::string("<pr>0<ms0>4<sn0>3<fs0>") + (fullscreen ? "1" : "0") + "<sc0>0<end>");
        Frame_Input lost, gained;
        lost.focus_lost = true;
        gained.focus_gained = true;
        engine->Set_Script({});
        engine->Script_Frame(10, lost);
        engine->Script_Frame(20, gained);

        Run(25);

        const std::vector<Engine_Call> pauses = engine->Calls(Engine_Call::PAUSE_ALL);
        const std::vector<Engine_Call> resumes = engine->Calls(Engine_Call::RESUME_ALL);
        ASSERT_EQ(pauses.size(), 1u);
        ASSERT_EQ(resumes.size(), 1u);
        EXPECT_EQ(pauses[0].frame, 10);
        EXPECT_EQ(resumes[0].frame, 20);

        std::vector<int> modes_after_focus;
        for (const Engine_Call& call : engine->Calls(Engine_Call::SET_WINDOWED))
            if (call.frame >= 20) modes_after_focus.push_back(call.value);
        // After the focus returns, fullscreen sets windowed mode and then fullscreen again (1, 0),
        // while a window sets windowed mode once.
        const std::vector<int> expected = fullscreen ? std::vector<int>{1, 0} : std::vector<int>{1};
        EXPECT_EQ(modes_after_focus, expected);
        EXPECT_EQ(engine->System_GetState(HGE_WINDOWED), !fullscreen);
    }
}

TEST_F(Entry_Test, ClosingSavesTheRunningGameThenTheSettingsItChanged)
{
    Write_User_File("profile_01.txt", "<nm>Player<ns>2<end>");
    Fake_Game().on_update = [](int, Fake_Game_Update& game) {
        game.music_volume = 70;
        game.effects_volume = 100;
        return false;
    };
    Skip_Logos();
    Click_Play(5);
    Frame_Input close;
    close.close_request = true;
    engine->Script_Frame(20, close);

    Run(30);

    // The close request on frame 20 ends the run before the 30 frames asked for.
    EXPECT_EQ(engine->Frames_Run(), 20);
    EXPECT_EQ(Fake_Game().saves, 1);
    EXPECT_EQ(Fake_Game().destructions, 1);
    const std::string settings = Read_User_File("ini_f.txt");
    // ms0 7 comes from a music volume of 70. The effects volume of 100 is stored as ten, written
    // as ':' because '0' + 10 is ':' in ASCII.
    EXPECT_EQ(settings.substr(0, 23), "<pr>0<ms0>7<sn0>:<fs0>1") << settings;
}

} // namespace
