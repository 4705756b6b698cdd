/*
 * Tests how the shell sets up its per-user folder: Set_Up_User_Folder reads the first line of
 * game/data/userdata.txt under the asset root, turns it into two nested folders below the APPDATA
 * folder, and fills shell.profile_paths with the profile files and the settings file, writing
 * defaults only where a file is missing. The fixture points the asset root and APPDATA into a
 * Temp_Folder, and TearDown puts back the saved asset root. Other tests check Read_User_Folders,
 * Folder_Below and Names_User_Folder on their own, the clearing of temporaries left by killed
 * atomic saves, and the scratch folder under XDG_RUNTIME_DIR that is used when the user folder
 * cannot be written.
 */
#include "shell/user_folder.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/profiles.h"
#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

namespace {

// Expected file names, indexed like shell.profile_paths: the profile files first, then the
// settings file as the last entry, which the loops reach at SETTINGS_PATH.
const char* const file_names[PROFILE_COUNT + 1] = {
    "profile_01.txt", "profile_02.txt", "profile_03.txt", "profile_04.txt",
    "profile_05.txt", "profile_06.txt", "profile_07.txt", "ini_f.txt",
};

// True only when stat succeeds and the entry is a directory, so a missing path and a plain file
// both give false.
bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Any kind of entry counts, files as well as folders.
bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Skips every name starting with a dot, so "." and ".." never count; a folder that cannot be
// opened yields an empty list instead of an error.
std::vector<std::string> Folder_Entries(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = opendir(path.c_str());
    // The ternary ends the loop at once when opendir failed, so readdir is never called on a null
    // handle.
    while (const dirent* entry = dir ? readdir(dir) : nullptr)
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    if (dir) closedir(dir);
    return names;
}

std::string Content(const std::string& path)
{
    std::string content;
    // The marker "(missing)" makes a failed expectation show that the file could not be read, not
    // just an empty string.
    if (!Read_Whole_File(path, &content)) return "(missing)";
    return content;
}

// An installation folder (the asset root) and an empty application-data folder.
class User_Folder_Test : public ::testing::Test
{
protected:
    // The asset root is saved before it is redirected so TearDown can restore it; APPDATA points
    // at the empty appdata folder, the base every user folder is made below.
    void SetUp() override
    {
        saved_asset_root = Asset_Root();
        Set_Asset_Root(root.Path("game"));
        root.Make_Folder("game/data");
        root.Make_Folder("appdata");
        setenv("APPDATA", root.Path("appdata").c_str(), 1);
    }
    void TearDown() override { Set_Asset_Root(saved_asset_root); }

    // Each call overwrites the user-data file, so looped cases each see only their own line.
    void Write_User_Data(const std::string& line) { root.Write_File("game/data/userdata.txt", line); }

    Environment_Guard guard{{"APPDATA"}};
    Temp_Folder root;
    std::string saved_asset_root;
    Shell_State shell;
};

TEST_F(User_Folder_Test, FirstStartCreatesBothFoldersAndTheEightDefaultFiles)
{
    // The line ends in CR LF; the expected folder appdata/Studio/Game shows the line break does
    // not become part of the second folder name.
    Write_User_Data("\\Studio\\Game\\\r\n");

    Set_Up_User_Folder(shell, u"Pl\u00E4yer");

    const std::string user_folder = root.Path("appdata/Studio/Game");
    EXPECT_TRUE(Is_Folder(root.Path("appdata/Studio")));
    EXPECT_TRUE(Is_Folder(user_folder));
    for (int file = 0; file <= SETTINGS_PATH; ++file)
        EXPECT_EQ(user_folder + "/" + file_names[file], shell.profile_paths[file]);

    // Only slot 0 gets the given name, in the byte form the file stores, and <nw>1; every other
    // slot is written unnamed.
    EXPECT_EQ("<nm>Pl\xE0yer<ns>0<nw>1<end>", Content(shell.profile_paths[0]));
    for (int slot = 1; slot < PROFILE_COUNT; ++slot)
        EXPECT_EQ("<nm><ns>0<end>", Content(shell.profile_paths[slot])) << file_names[slot];
    // The default settings line: <pr>0, then the same ms, sn, fs and sc group for each index 0 to
    // 6.
    EXPECT_EQ("<pr>0<ms0>4<sn0>3<fs0>1<sc0>0<ms1>4<sn1>3<fs1>1<sc1>0<ms2>4<sn2>3<fs2>1<sc2>0<ms3>4<sn3>3<fs3>1"
              "<sc3>0<ms4>4<sn4>3<fs4>1<sc4>0<ms5>4<sn5>3<fs5>1<sc5>0<ms6>4<sn6>3<fs6>1<sc6>0<end>",
              Content(shell.profile_paths[SETTINGS_PATH]));

    // The first start then opens on profile 0, named and new, in fullscreen with music at 40.
    Load_Settings(shell, true);
    // The loaders read back the files Set_Up_User_Folder has just written.
    Load_Profile_Names(shell);
    Load_Profile_Progress(shell);
    EXPECT_EQ(0, shell.current_profile);
    EXPECT_EQ(40, shell.music_volume);
    EXPECT_TRUE(shell.fullscreen);
    EXPECT_EQ(u"Pl\u00E4yer", shell.profile_slots[0].wide_name);
    EXPECT_EQ(0, shell.profile_slots[0].list_order);
    EXPECT_EQ(0, shell.chapter_progress);
    EXPECT_TRUE(shell.new_profile);
}

TEST_F(User_Folder_Test, ASecondStartLeavesEveryFileAsItIs)
{
    Write_User_Data("\\A\\B\\");
    Set_Up_User_Folder(shell, u"Player");
    // Files changed after a first set-up must survive a second one, even one given a different
    // player name.
    root.Write_File("appdata/A/B/profile_03.txt", "<nm>Ann<ns>4<nl>1<end>");
    root.Write_File("appdata/A/B/ini_f.txt", "<pr>2<ms2>:<end>");
    // profile_05.txt sits at index 4; removing it shows that a missing file gets its default again
    // while the others are left alone.
    remove(root.Path("appdata/A/B/profile_05.txt").c_str());

    Shell_State second;
    Set_Up_User_Folder(second, u"Someone else");

    // Slot 0 keeps the first run's name, not "Someone else".
    EXPECT_EQ("<nm>Player<ns>0<nw>1<end>", Content(second.profile_paths[0]));
    EXPECT_EQ("<nm>Ann<ns>4<nl>1<end>", Content(second.profile_paths[2]));
    EXPECT_EQ("<pr>2<ms2>:<end>", Content(second.profile_paths[SETTINGS_PATH]));
    EXPECT_EQ("<nm><ns>0<end>", Content(second.profile_paths[4])); // a missing file is made again
}

TEST_F(User_Folder_Test, WithoutUserDataTheFoldersAreMadeInsideTheBase)
{
    // Without userdata.txt both folder texts read as "none"; the negative checks show the parts
    // are joined with a separator, never by bare concatenation onto the base.
    Set_Up_User_Folder(shell, u"Player");

    EXPECT_TRUE(Is_Folder(root.Path("appdata/none")));
    EXPECT_TRUE(Is_Folder(root.Path("appdata/none/none")));
    EXPECT_FALSE(Exists(root.Path("appdatanone")));
    EXPECT_FALSE(Exists(root.Path("appdatanonenone")));
    EXPECT_EQ(root.Path("appdata/none/none/ini_f.txt"), shell.profile_paths[SETTINGS_PATH]);
    EXPECT_EQ(Default_Settings_Line(), Content(shell.profile_paths[SETTINGS_PATH]));
}

TEST_F(User_Folder_Test, TheFirstLineNamesTwoNestedFolders)
{
    // Read_User_Folders keeps the backslashes: the first folder is the leading backslash, a name
    // and the next backslash, the second is what follows up to and including its own backslash.
    // Deeper parts and later lines are dropped, and a part that is missing reads "none"; for
    // example, three backslashes give two for the first folder and one for the second.
    const struct
    {
        const char* line;
        const char* folder_1;
        const char* folder_2;
    } cases[] = {
        {"\\A\\B\\", "\\A\\", "B\\"},
        {"\\A\\B\\C\\D\\", "\\A\\", "B\\"},
        {"\\A\\B\\\nsecond\\line\\", "\\A\\", "B\\"},
        {"\\A\\B", "\\A\\", "B"},
        {"\\A", "\\A", "none"},
        {"", "none", "none"},
        {"\\\\\\", "\\\\", "\\"},
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's line.
        SCOPED_TRACE(c.line);
        Write_User_Data(c.line);
        std::string folder_1, folder_2;
        Read_User_Folders(&folder_1, &folder_2);
        EXPECT_EQ(c.folder_1, folder_1);
        EXPECT_EQ(c.folder_2, folder_2);
    }
}

TEST(User_Folder, FolderTextsJoinBelowTheBase)
{
    // Folder_Below splits the text on both kinds of slash, drops empty parts and joins the rest
    // under the base with forward slashes, so "x\\\\y//" becomes x/y.
    EXPECT_EQ("/base/A", Folder_Below("/base", "\\A\\"));
    EXPECT_EQ("/base/A/B", Folder_Below(Folder_Below("/base", "\\A\\"), "B\\"));
    EXPECT_EQ("/base/none", Folder_Below("/base", "none"));
    EXPECT_EQ("/base/x/y", Folder_Below("/base", "x\\\\y//"));
    EXPECT_EQ("/base", Folder_Below("/base", "\\\\"));
    // Dot parts never lead outside the base.
    EXPECT_EQ("/base", Folder_Below("/base", "\\..\\"));
    // "." and ".." never climb above the base, so even two ".." stay there; only whole dot parts
    // are treated this way, and "..A" and ".b" are kept as names.
    EXPECT_EQ("/base/A", Folder_Below("/base", "\\..\\..\\A\\.\\"));
    EXPECT_EQ("/base/..A/.b", Folder_Below("/base", "..A/.b"));
}

TEST_F(User_Folder_Test, DotPartsStayInsideTheBaseAndNestedFoldersAreMadeLevelByLevel)
{
    const struct
    {
        const char* line;
        const char* folder;
    } cases[] = {
        {"\\..\\Game\\", "appdata/Game"},
        {"\\..\\..\\", "appdata"},
        {"\\Studio/Label\\Game/Saves\\", "appdata/Studio/Label/Game/Saves"},
    };
    // Each case runs the whole set-up, so nested folders such as Studio/Label/Game/Saves must be
    // created one level at a time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Write_User_Data(c.line);
        Set_Up_User_Folder(shell, u"Player");
        EXPECT_EQ(root.Path(c.folder) + "/ini_f.txt", shell.profile_paths[SETTINGS_PATH]);
        EXPECT_EQ(Default_Settings_Line(), Content(shell.profile_paths[SETTINGS_PATH]));
    }
    // Nothing may appear in the temp root, one level above appdata.
    EXPECT_FALSE(Exists(root.Path("Game")));
    EXPECT_FALSE(Exists(root.Path("ini_f.txt")));
}

// A save killed half-way leaves its temporary file; the next start clears them all away.
TEST_F(User_Folder_Test, TheStartRemovesWhatKilledSavesLeft)
{
    Write_User_Data("\\A\\B\\");
    Set_Up_User_Folder(shell, u"Player");
    const std::string folder = root.Path("appdata/A/B");
    // Twenty kills spread over the eight files, so several temporaries build up.
    const int kills = 20;
    for (int kill_number = 0; kill_number < kills; ++kill_number) {
        // The index cycles through all eight paths: kill 9, for example, hits index 1.
        const std::string& path = shell.profile_paths[kill_number % (SETTINGS_PATH + 1)];
        const size_t before = Folder_Entries(folder).size();
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child rewrites a 1 MiB line forever, so it is mid-save whenever it is killed, and it
        // never returns into the test code.
        if (saver == 0) {
            const std::string line(1 << 20, 'x');
            for (;;) Write_File_Atomically(path, line);
        }
        while (Folder_Entries(folder).size() <= before) sched_yield();
        // The parent kills only once the folder holds more entries than before, that is, once a
        // temporary of the child's save exists.
        kill(saver, SIGKILL);
        // Reaps the killed child before the next round.
        waitpid(saver, nullptr, 0);
    }
    // More entries than the eight files prove leftovers exist before the second set-up.
    ASSERT_GT(Folder_Entries(folder).size(), SETTINGS_PATH + 1u);

    Set_Up_User_Folder(shell, u"Player");

    // After the second set-up only the eight files remain.
    EXPECT_EQ(Folder_Entries(folder).size(), SETTINGS_PATH + 1u);
}

TEST(User_Folder, TheFirstLineMustNameAFolder)
{
    const struct
    {
        const char* text;
        bool names;
    } cases[] = {
        {"\\A\\B\\\n", true}, {"\\A", true},         {"none", true},    {"A\\", true},
        {"", false},          {"\n\\A\\B\\", false}, {"\\\\\\", false}, {"\\..\\.\\..\\", false},
    };
    // A text names a folder only if its first line holds a part that is not empty, "." or ".."; a
    // text starting with a line break has an empty first line.
    for (const auto& c : cases) EXPECT_EQ(Names_User_Folder(c.text), c.names) << c.text;
}

// The folders for a run whose user folder cannot be written: the application-data folder "appdata"
// and the runtime folder "run", where the scratch folder goes.
class Unwritable_User_Folder_Test : public User_Folder_Test
{
protected:
    // Builds on the base set-up, fixes the user folder to A/B and points XDG_RUNTIME_DIR at run,
    // where the scratch folders are looked for.
    void SetUp() override
    {
        User_Folder_Test::SetUp();
        Write_User_Data("\\A\\B\\");
        root.Make_Folder("run");
        setenv("XDG_RUNTIME_DIR", root.Path("run").c_str(), 1);
    }

    // The scratch folders made in the runtime folder.
    std::vector<std::string> Scratch_Folders() const
    {
        std::vector<std::string> found;
        for (const std::string& name : Folder_Entries(root.Path("run")))
            if (name.compare(0, 16, "ashfern-unsaved-") == 0) found.push_back(root.Path("run/" + name));
        return found;
    }

    // A second guard for the runtime variable; the base fixture guards only APPDATA.
    Environment_Guard runtime_guard{{"XDG_RUNTIME_DIR"}};
};

TEST_F(Unwritable_User_Folder_Test, TheRunPlaysOnDefaultsInAScratchFolderThatIsRemovedAtTheEnd)
{
    // A file where the application-data folder should be: not even root can write below it.
    root.Write_File("appdata-file", "");
    // APPDATA now names a plain file, so making A/B below it fails with "Not a directory".
    setenv("APPDATA", root.Path("appdata-file").c_str(), 1);

    const std::string warning = Set_Up_User_Folder(shell, u"Player");

    // The warning holds the failing path on its own line, followed by the system's error text in
    // parentheses.
    EXPECT_NE(warning.find("\n" + root.Path("appdata-file/A/B") + "\n(Not a directory)"), std::string::npos) << warning;
    const std::vector<std::string> scratch = Scratch_Folders();
    // Exactly one scratch folder is made, and shell.scratch_folder records that path.
    ASSERT_EQ(scratch.size(), 1u);
    EXPECT_EQ(shell.scratch_folder, scratch[0]);
    for (int file = 0; file <= SETTINGS_PATH; ++file)
        EXPECT_EQ(shell.profile_paths[file], scratch[0] + "/" + file_names[file]);
    // The scratch folder gets the same defaults a first start writes.
    EXPECT_EQ(Content(shell.profile_paths[0]), "<nm>Player<ns>0<nw>1<end>");
    EXPECT_EQ(Content(shell.profile_paths[3]), "<nm><ns>0<end>");
    EXPECT_EQ(Content(shell.profile_paths[SETTINGS_PATH]), Default_Settings_Line());

    // Saves of the run land there.
    EXPECT_TRUE(Save_Player_File(shell.profile_paths[0], "<nm>Player<ns>2<end>", nullptr));
    // Removing the scratch folder also takes the saved file with it and clears
    // shell.scratch_folder.
    Remove_Scratch_Folder(shell);
    EXPECT_TRUE(Scratch_Folders().empty());
    EXPECT_EQ(shell.scratch_folder, "");
}

// A user folder that exists but is read-only to the player (the test drops root's rights in a
// child to get one): the run starts from copies of the files that are there.
TEST_F(Unwritable_User_Folder_Test, TheScratchFolderStartsWithCopiesOfTheUsersFiles)
{
    // Used as both group and user id for the child.
    const int unprivileged = 65534;
    root.Write_File("appdata/A/B/profile_02.txt", "<nm>Ann<ns>3<end>");
    // Every folder on the way must be searchable by the unprivileged child; A/B becomes read-only
    // and run writable by anyone.
    for (const char* folder : {"", "game", "game/data", "appdata", "appdata/A"}) chmod(root.Path(folder).c_str(), 0755);
    chmod(root.Path("appdata/A/B").c_str(), 0555);
    chmod(root.Path("run").c_str(), 0777);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setgid comes before setuid because once the user id is dropped the group can no longer
        // be changed; exit code 2 marks rights that could not be dropped.
        if (geteuid() == 0 && (setgid(unprivileged) != 0 || setuid(unprivileged) != 0)) _exit(2);
        const std::string warning = Set_Up_User_Folder(shell, u"Player");
        // The warning goes out through a file, since the child's memory is gone once it exits.
        _exit(Write_File_Atomically(root.Path("run/warning.txt"), warning) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A/B is made writable again before any assertion can end the test, so the temp folder can
    // still be removed.
    chmod(root.Path("appdata/A/B").c_str(), 0755);
    // Only a root child that failed to drop its rights skips; a child started unprivileged runs as
    // it is.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot give up root's rights";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_NE(Content(root.Path("run/warning.txt")).find("\n" + root.Path("appdata/A/B") + "\n(Permission denied)"),
              std::string::npos);
    const std::vector<std::string> scratch = Scratch_Folders();
    ASSERT_EQ(scratch.size(), 1u);
    // The user's file for slot 1 is copied into the scratch folder, while slot 0 gets its default.
    EXPECT_EQ(Content(scratch[0] + "/profile_02.txt"), "<nm>Ann<ns>3<end>");
    EXPECT_EQ(Content(scratch[0] + "/profile_01.txt"), "<nm>Player<ns>0<nw>1<end>");
    // The read-only folder itself gains nothing.
    EXPECT_EQ(Folder_Entries(root.Path("appdata/A/B")), std::vector<std::string>{"profile_02.txt"});
}

} // namespace
