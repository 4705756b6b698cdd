/*
 * Tests the platform file helpers in scratch Temp_Folders, with Environment_Guard restoring every
 * variable a test rewrites. They cover where app-data, state, cache and scratch folders are chosen
 * and made, and how Resolve_Path matches asset names regardless of case and separator under a
 * swapped asset root. They also cover how files are created, read and replaced atomically,
 * including failures, errno and symbolic links. Is_Folder and Folder_Entries inspect results
 * through POSIX calls, while File_Content reads through Read_Whole_File, which has its own test.
 */
#include "platform/files.h"

#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// stat follows links, so a link to a folder also counts.
bool Is_Folder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Names come back sorted and without . and ..; a folder that cannot be opened gives an empty list.
std::vector<std::string> Folder_Entries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* entry = dir ? readdir(dir) : nullptr) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    if (dir) closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// A failed read is reported as a test failure naming the path, but the function still returns
// whatever the reader left in content.
std::string File_Content(const std::string& path)
{
    std::string content;
    EXPECT_TRUE(Read_Whole_File(path, &content)) << path;
    return content;
}

TEST(App_Data_Folder, FollowsTheEnvironmentInOrderOfPrecedence)
{
    Temp_Folder scratch;
    Environment_Guard guard({"APPDATA", "XDG_DATA_HOME", "HOME"});
    std::string appdata = scratch.Path("appdata");
    std::string xdg = scratch.Path("xdg");
    std::string home = scratch.Path("home");
    std::string appdata_with_slash = appdata + "/";
    std::string home_with_slash = home + "/";

    struct Case
    {
        const char* appdata;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // Precedence is APPDATA, then XDG_DATA_HOME, then HOME plus /.local/share; an empty value
    // counts as unset and a trailing slash is dropped. Row five has APPDATA unset and
    // XDG_DATA_HOME empty, so it falls to HOME and expects home/.local/share.
    const Case cases[] = {
        {appdata.c_str(), xdg.c_str(), home.c_str(), appdata},
        {appdata_with_slash.c_str(), nullptr, nullptr, appdata},
        {"", xdg.c_str(), home.c_str(), xdg},
        {nullptr, xdg.c_str(), home.c_str(), xdg},
        {nullptr, "", home.c_str(), home + "/.local/share"},
        {nullptr, nullptr, home_with_slash.c_str(), home + "/.local/share"},
    };
    for (const Case& c : cases) {
        // Null unsets, so each row defines all three variables whatever the previous row left.
        Environment_Guard::Set("APPDATA", c.appdata);
        Environment_Guard::Set("XDG_DATA_HOME", c.xdg);
        Environment_Guard::Set("HOME", c.home);
        EXPECT_EQ(App_Data_Folder(), c.expected);
    }
}

// The HOME fallback is created when missing, but an APPDATA value is returned as given and no
// folder is made for it.
TEST(App_Data_Folder, CreatesAMissingFallbackFolderButNeverAppData)
{
    Temp_Folder scratch;
    Environment_Guard guard({"APPDATA", "XDG_DATA_HOME", "HOME"});
    unsetenv("APPDATA");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", scratch.Path("fresh").c_str(), 1);
    EXPECT_EQ(App_Data_Folder(), scratch.Path("fresh/.local/share"));
    EXPECT_TRUE(Is_Folder(scratch.Path("fresh/.local/share")));

    setenv("APPDATA", scratch.Path("not_there").c_str(), 1);
    EXPECT_EQ(App_Data_Folder(), scratch.Path("not_there"));
    EXPECT_FALSE(Is_Folder(scratch.Path("not_there")));
}

// With all three variables unset the result is the working folder as getcwd reports it.
TEST(App_Data_Folder, FallsBackToTheWorkingFolder)
{
    Environment_Guard guard({"APPDATA", "XDG_DATA_HOME", "HOME"});
    unsetenv("APPDATA");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    char working[4096];
    ASSERT_NE(getcwd(working, sizeof working), nullptr);
    EXPECT_EQ(App_Data_Folder(), working);
}

class Resolve_Path_Test : public testing::Test
{
protected:
    // Lays out names that differ only in case, which needs a case-sensitive file system: three
    // spellings in twin, and Pair and pair as separate folders.
    void SetUp() override
    {
        // Saved so TearDown can put the process-wide root back for later tests.
        saved_root = Asset_Root();
        Set_Asset_Root(scratch.Path(""));
        root = scratch.Path();
        scratch.Write_File("data/Text.txt", "text");
        scratch.Write_File("Sound/X.OGG", "sound");
        scratch.Write_File("twin/Name.txt", "mixed");
        scratch.Write_File("twin/NAME.txt", "upper");
        scratch.Write_File("twin/name.TXT", "lower");
        scratch.Write_File("Pair/a.txt", "a");
        scratch.Write_File("pair/b.txt", "b");
    }
    void TearDown() override { Set_Asset_Root(saved_root); }

    Temp_Folder scratch;
    std::string saved_root, root;
};

TEST_F(Resolve_Path_Test, FindsFilesWhateverTheCaseAndSeparator)
{
    EXPECT_EQ(Asset_Root(), root);
    struct Case
    {
        const char* name;
        std::string expected;
    };
    // TWIN/name.txt has no exact entry in twin, so the first in sorted byte order wins; uppercase
    // sorts first, so NAME.txt comes before Name.txt and name.TXT. pair/B.TXT first takes the
    // exact folder pair, then b.txt. data/text.txt/more runs through a file, so nothing matches
    // and the exact form is kept.
    const Case cases[] = {
        {"data/Text.txt", root + "/data/Text.txt"},
        {"DATA/text.TXT", root + "/data/Text.txt"},
        {"sound/x.ogg", root + "/Sound/X.OGG"},
        {"sound\\x.ogg", root + "/Sound/X.OGG"},
        {"Sound\\X.OGG", root + "/Sound/X.OGG"},
        {"data//text.txt", root + "/data/Text.txt"},
        {"sound", root + "/Sound"},
        // Several matches: the exact entry, else the first in sorted order.
        {"twin/name.TXT", root + "/twin/name.TXT"},
        {"twin/Name.txt", root + "/twin/Name.txt"},
        {"TWIN/name.txt", root + "/twin/NAME.txt"},
        {"pair/B.TXT", root + "/pair/b.txt"},
        {"Pair/A.TXT", root + "/Pair/a.txt"},
        // Nothing matches: the exact form under the root.
        {"data/missing.txt", root + "/data/missing.txt"},
        {"data\\missing.txt", root + "/data/missing.txt"},
        {"nowhere\\x.ogg", root + "/nowhere/x.ogg"},
        {"data/text.txt/more", root + "/data/text.txt/more"},
        // Absolute names are only normalised.
        {"/abs\\Data\\x.txt", "/abs/Data/x.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolve_Path(c.name), c.expected) << c.name;
}

TEST_F(Resolve_Path_Test, OpenDataFileReadsTheResolvedFile)
{
    // Open_Data_File resolves the name before opening: the mixed-case, backslashed name finds
    // Sound/X.OGG, and a missing file gives null.
    FILE* file = Open_Data_File("SOUND\\x.ogg", "rb");
    ASSERT_NE(file, nullptr);
    // The buffer is zeroed, so the five bytes read end in a terminator and EXPECT_STREQ can
    // compare them.
    char buffer[16] = {};
    EXPECT_EQ(fread(buffer, 1, sizeof buffer, file), 5u);
    EXPECT_STREQ(buffer, "sound");
    fclose(file);
    EXPECT_EQ(Open_Data_File("sound/y.ogg", "rb"), nullptr);
}

TEST(State_And_Cache_Folders, FollowTheEnvironmentAndAreMadeWhenMissing)
{
    struct Case
    {
        const char* variable;
        std::string (*folder)();
        const char* below_home;
    };
    // Each variable is tried with a trailing slash, which is dropped, then unset to fall back
    // below HOME; both folders must be created. Each case gets its own scratch folder and guard,
    // restored at the end of each iteration.
    for (const Case& c : {Case{"XDG_STATE_HOME", State_Folder, "home/.local/state"},
                          Case{"XDG_CACHE_HOME", Cache_Folder, "home/.cache"}}) {
        Temp_Folder scratch;
        Environment_Guard guard({c.variable, "HOME"});
        setenv("HOME", scratch.Path("home").c_str(), 1);
        setenv(c.variable, scratch.Path("set/").c_str(), 1);
        EXPECT_EQ(c.folder(), scratch.Path("set")) << c.variable;
        EXPECT_TRUE(Is_Folder(scratch.Path("set"))) << c.variable;
        unsetenv(c.variable);
        EXPECT_EQ(c.folder(), scratch.Path(c.below_home)) << c.variable;
        EXPECT_TRUE(Is_Folder(scratch.Path(c.below_home))) << c.variable;
    }
}

// Expects true for a new folder, an existing one, a trailing slash and three missing levels, and
// false when the path is a file or runs through one.
TEST(Create_Folder, CreatesEveryMissingLevelAndIsSilentOnFailure)
{
    Temp_Folder scratch;
    std::string folder = scratch.Path("made");
    EXPECT_TRUE(Create_Folder(folder));
    EXPECT_TRUE(Is_Folder(folder));
    EXPECT_TRUE(Create_Folder(folder + "/"));
    EXPECT_TRUE(Create_Folder(scratch.Path("missing/child/grandchild")));
    EXPECT_TRUE(Is_Folder(scratch.Path("missing/child/grandchild")));
    scratch.Write_File("plain", "x");
    EXPECT_FALSE(Create_Folder(scratch.Path("plain")));
    EXPECT_FALSE(Create_Folder(scratch.Path("plain/child")));
}

// Returns true only when it made the file: a second call leaves even binary content untouched, an
// empty file can be made, and a missing parent folder is not created.
TEST(Create_File_If_New, WritesOnlyANewFile)
{
    Temp_Folder scratch;
    std::string path = scratch.Path("profile_01.txt");
    EXPECT_TRUE(Create_File_If_New(path, "<nm>Anna<ns>0<nw>1<end>"));
    EXPECT_EQ(File_Content(path), "<nm>Anna<ns>0<nw>1<end>");

    // The explicit length keeps the bytes after the embedded NUL, so the check covers arbitrary
    // binary content.
    const std::string edited("<nm>Bo\0\xFF\r\n<ns>3<end>", 21);
    scratch.Write_File("profile_01.txt", edited);
    EXPECT_FALSE(Create_File_If_New(path, "<nm><ns>0<end>"));
    EXPECT_EQ(File_Content(path), edited);

    EXPECT_TRUE(Create_File_If_New(scratch.Path("empty.txt"), ""));
    EXPECT_EQ(File_Content(scratch.Path("empty.txt")), "");
    EXPECT_FALSE(Create_File_If_New(scratch.Path("missing/ini_f.txt"), "<pr>0<end>"));
}

// Going from 100000 bytes to five checks that no old content is left past the new end. The listing
// shows only the target, so no temporary file survives, and the file ends with mode 0644.
TEST(Write_File_Atomically, ReplacesTheContentAndLeavesNoTemporaryFile)
{
    Temp_Folder scratch;
    std::string path = scratch.Path("ini_f.txt");
    EXPECT_TRUE(Write_File_Atomically(path, "first"));
    EXPECT_EQ(File_Content(path), "first");
    std::string longer(100000, 'x');
    EXPECT_TRUE(Write_File_Atomically(path, longer));
    EXPECT_EQ(File_Content(path), longer);
    EXPECT_TRUE(Write_File_Atomically(path, "short"));
    EXPECT_EQ(File_Content(path), "short");
    EXPECT_EQ(Folder_Entries(scratch.Path()), std::vector<std::string>{"ini_f.txt"});

    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// A missing parent and a target that is a folder both fail; the folder keeps its content and no
// temporary file is left beside it.
TEST(Write_File_Atomically, FailsCleanlyWhenTheTargetCannotBeReplaced)
{
    Temp_Folder scratch;
    EXPECT_FALSE(Write_File_Atomically(scratch.Path("missing/ini_f.txt"), "new"));

    scratch.Write_File("taken/inside", "old");
    EXPECT_FALSE(Write_File_Atomically(scratch.Path("taken"), "new"));
    EXPECT_EQ(File_Content(scratch.Path("taken/inside")), "old");
    EXPECT_EQ(Folder_Entries(scratch.Path()), std::vector<std::string>{"taken"});
}

// A file-size limit makes the write itself fail (as a full disk would), even for root.
TEST(Write_File_Atomically, KeepsTheOldFileWhenTheWriteFails)
{
    Temp_Folder scratch;
    std::string path = scratch.Path("profile_02.txt");
    scratch.Write_File("profile_02.txt", "<nm>old<end>");

    // The old limit is saved so it can be restored straight after the call, before any check reads
    // a file.
    rlimit saved_limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    // Ignoring SIGXFSZ makes an oversized write return an error instead of ending the test
    // process.
    sighandler_t saved_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small_limit = saved_limit;
    small_limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small_limit), 0);
    // 4096 bytes against a 1024-byte limit, so the temporary file cannot be completed and the old
    // content must survive.
    bool written = Write_File_Atomically(path, std::string(4096, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    signal(SIGXFSZ, saved_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(File_Content(path), "<nm>old<end>");
    EXPECT_EQ(Folder_Entries(scratch.Path()), std::vector<std::string>{"profile_02.txt"});
}

TEST(Write_File_Atomically, TellsWhyItFailed)
{
    Temp_Folder scratch;
    // errno is cleared first, so ENOENT for the missing parent and EISDIR for the folder target
    // come from the failing calls.
    errno = 0;
    EXPECT_FALSE(Write_File_Atomically(scratch.Path("missing/ini_f.txt"), "new"));
    EXPECT_EQ(errno, ENOENT);
    scratch.Write_File("taken/inside", "old");
    errno = 0;
    EXPECT_FALSE(Write_File_Atomically(scratch.Path("taken"), "new"));
    EXPECT_EQ(errno, EISDIR);
}

// Links made by hand (to keep profiles on another disk, say) stay links: their targets get the
// new content, and the temporary file lies beside the target, so the rename stays on its disk.
TEST(Write_File_Atomically, WritesThroughSymbolicLinks)
{
    Temp_Folder scratch;
    scratch.Write_File("elsewhere/profile_01.txt", "<nm>old<end>");
    scratch.Make_Folder("user");
    ASSERT_EQ(symlink(scratch.Path("elsewhere/profile_01.txt").c_str(), scratch.Path("user/absolute").c_str()), 0);
    ASSERT_EQ(symlink("../elsewhere/profile_01.txt", scratch.Path("user/relative").c_str()), 0);
    // chained reaches the target in two hops, through relative; dangling names a file that does
    // not exist yet.
    ASSERT_EQ(symlink("relative", scratch.Path("user/chained").c_str()), 0);
    ASSERT_EQ(symlink("../elsewhere/settings.txt", scratch.Path("user/dangling").c_str()), 0);

    for (const char* link : {"absolute", "relative", "chained"}) {
        SCOPED_TRACE(link);
        const std::string content = std::string("<nm>") + link + "<end>";
        EXPECT_TRUE(Write_File_Atomically(scratch.Path("user/") + link, content));
        EXPECT_EQ(File_Content(scratch.Path("elsewhere/profile_01.txt")), content);
        struct stat info;
        ASSERT_EQ(lstat(scratch.Path(std::string("user/") + link).c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode));
    }
    // A dangling link is followed too: the write creates settings.txt at its target and the link
    // stays in user.
    EXPECT_TRUE(Write_File_Atomically(scratch.Path("user/dangling"), "<pr>0<end>"));
    EXPECT_EQ(File_Content(scratch.Path("elsewhere/settings.txt")), "<pr>0<end>");
    EXPECT_EQ(Folder_Entries(scratch.Path("elsewhere")), (std::vector<std::string>{"profile_01.txt", "settings.txt"}));
    EXPECT_EQ(Folder_Entries(scratch.Path("user")),
              (std::vector<std::string>{"absolute", "chained", "dangling", "relative"}));

    // Two links pointing at each other lead to no file; the write then replaces loop_a itself, and
    // reading through it shows it is no longer part of a loop.
    ASSERT_EQ(symlink("loop_b", scratch.Path("user/loop_a").c_str()), 0);
    ASSERT_EQ(symlink("loop_a", scratch.Path("user/loop_b").c_str()), 0);
    EXPECT_TRUE(Write_File_Atomically(scratch.Path("user/loop_a"), "x")) << "a loop of links is replaced";
    EXPECT_EQ(File_Content(scratch.Path("user/loop_a")), "x");
}

TEST(Remove_Stale_Temporary_Files, RemovesOnlyTheFilesCutShortWritesOfTheFileLeft)
{
    Temp_Folder scratch;
    // Stale names are this file's name plus .tmp- and exactly six letters or digits. Kept ones
    // break that with five or seven characters, a hyphen among the six, no .tmp-, or another
    // file's name.
    const std::vector<std::string> stale = {"ini_f.txt.tmp-Ab12Z9", "ini_f.txt.tmp-XXXXXX", "ini_f.txt.tmp-backup"};
    const std::vector<std::string> kept = {"ini_f.txt",
                                           "ini_f.txt.backup",
                                           "ini_f.txt.Ab12Z9",
                                           "ini_f.txt.tmp-Ab12Z",
                                           "ini_f.txt.tmp-Ab12Z9a",
                                           "ini_f.txt.tmp-Ab-2Z9",
                                           "profile_01.txt.tmp-Ab12Z9",
                                           "xini_f.txt.tmp-Ab12Z9"};
    for (const std::string& name : stale) scratch.Write_File("user/" + name, "torn");
    for (const std::string& name : kept) scratch.Write_File("user/" + name, "kept");
    // A folder with a matching name is kept, so only files are removed.
    scratch.Make_Folder("user/ini_f.txt.tmp-Fold3r");

    Remove_Stale_Temporary_Files(scratch.Path("user/ini_f.txt"));

    std::vector<std::string> expected = kept;
    expected.push_back("ini_f.txt.tmp-Fold3r");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Folder_Entries(scratch.Path("user")), expected);
}

TEST(Remove_Stale_Temporary_Files, LooksBesideTheTargetOfALink)
{
    Temp_Folder scratch;
    scratch.Write_File("elsewhere/profile_01.txt", "<nm>Ann<end>");
    scratch.Write_File("elsewhere/profile_01.txt.tmp-q1W2e3", "torn");
    scratch.Make_Folder("user");
    ASSERT_EQ(symlink("../elsewhere/profile_01.txt", scratch.Path("user/profile_01.txt").c_str()), 0);

    // The torn file is sought next to the link's target, not the link; a path in a missing folder
    // is accepted and changes nothing.
    Remove_Stale_Temporary_Files(scratch.Path("user/profile_01.txt"));
    Remove_Stale_Temporary_Files(scratch.Path("missing/profile_02.txt"));

    EXPECT_EQ(Folder_Entries(scratch.Path("elsewhere")), std::vector<std::string>{"profile_01.txt"});
}

TEST(Read_Whole_File, ReadsEveryByteOrReportsFailure)
{
    Temp_Folder scratch;
    std::string bytes;
    // 70000 bytes, past 64 KiB; i * 7 cut to a char reaches every byte value, NUL included.
    for (int i = 0; i < 70000; ++i) bytes.push_back(char(i * 7));
    scratch.Write_File("binary.bin", bytes);
    std::string content = "stale";
    EXPECT_TRUE(Read_Whole_File(scratch.Path("binary.bin"), &content));
    EXPECT_EQ(content, bytes);

    // A failed read empties content rather than leaving the old text; a folder path also fails.
    content = "stale";
    EXPECT_FALSE(Read_Whole_File(scratch.Path("none.bin"), &content));
    EXPECT_EQ(content, "");
    EXPECT_FALSE(Read_Whole_File(scratch.Path(), &content));
}

} // namespace

namespace {

TEST(Folder_Write_Problem, MakesTheFolderAndTellsWhyNoFileCanBeWrittenThere)
{
    Temp_Folder root;
    const std::string folder = root.Path("a/b/c");
    // An empty string means a trial file could be made and removed, after creating the missing
    // levels; otherwise the error text is returned, here the one for ENOTDIR.
    EXPECT_EQ(Folder_Write_Problem(folder), "");
    EXPECT_TRUE(Is_Folder(folder));
    EXPECT_TRUE(Folder_Entries(folder).empty()) << "the trial file is gone";

    // Neither root's rights nor a writable parent help a folder whose path runs through a file.
    root.Write_File("file", "x");
    EXPECT_EQ(Folder_Write_Problem(root.Path("file/below")), "Not a directory");
    EXPECT_EQ(Folder_Write_Problem(root.Path("file")), "Not a directory");
    // Only a and file remain at the root, so the failed calls made nothing.
    EXPECT_EQ(Folder_Entries(root.Path()), (std::vector<std::string>{"a", "file"}));
}

TEST(Create_Scratch_Folder, MakesAPrivateFolderBelowTheRuntimeFolderElseTheTemporaryOne)
{
    Temp_Folder root;
    Environment_Guard guard({"XDG_RUNTIME_DIR", "TMPDIR"});
    const struct
    {
        // runtime may end in a slash; a missing runtime folder falls back to TMPDIR just as an
        // unset one does.
        const char* runtime; // below root; null: unset
        const char* temporary;
        const char* made_in;
    } cases[] = {
        {"run/", "tmp", "run"},
        {nullptr, "tmp", "tmp"},
        {"missing", "tmp", "tmp"},
    };
    root.Make_Folder("run");
    root.Make_Folder("tmp");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.made_in);
        Environment_Guard::Set("XDG_RUNTIME_DIR", c.runtime ? root.Path(c.runtime).c_str() : nullptr);
        Environment_Guard::Set("TMPDIR", root.Path(c.temporary).c_str());
        const std::string first = Create_Scratch_Folder("game-run");
        const std::string second = Create_Scratch_Folder("game-run");
        EXPECT_NE(first, second);
        for (const std::string& folder : {first, second}) {
            // Dropping the last six characters leaves the chosen parent, the given name and a
            // hyphen; the six dropped characters make each folder name unique.
            EXPECT_EQ(folder.substr(0, folder.size() - 6), root.Path(c.made_in) + "/game-run-");
            struct stat info;
            ASSERT_EQ(stat(folder.c_str(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            // Mode 0700 and a successful rmdir show each folder is private to its owner and empty.
            EXPECT_EQ(info.st_mode & 0777, 0700u);
            EXPECT_EQ(rmdir(folder.c_str()), 0);
        }
    }
}

} // namespace
