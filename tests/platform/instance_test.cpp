/*
 * Tests Cls_Single_Instance: whether it is the first holder of a key, that the holder removes its
 * lock file as it ends, and that raise requests pass from later instances to the first. SetUp
 * points XDG_RUNTIME_DIR at a fresh folder, and tests count the lock files there. Forked children
 * check the lock across processes and after a process dies holding it.
 */
#include "platform/instance.h"

#include "tests/fixtures/environment_guard.h"
#include "tests/fixtures/temp_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace {

// Lock files go to a scratch runtime folder; every key carries the process id and the test's
// name, so test processes running side by side never share a lock.
class Single_Instance_Test : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        // The key ends in a line break, which KeysDifferingInAnyCharacterAreSeparate strips to
        // make a second key.
        key = std::string("Sample Window: ") + testing::UnitTest::GetInstance()->current_test_info()->name() + " " +
              std::to_string(getpid()) + "\n";
    }
    // Counts names not starting with a dot, which skips . and .. and any hidden file.
    static int Entry_Count(const std::string& folder)
    {
        int count = 0;
        DIR* dir = opendir(folder.c_str());
        while (const dirent* entry = dir ? readdir(dir) : nullptr)
            if (entry->d_name[0] != '.') ++count;
        if (dir) closedir(dir);
        return count;
    }

    // guard is declared before runtime, so it saves the variables before SetUp changes them and is
    // destroyed last, after the scratch folder.
    Environment_Guard guard{{"XDG_RUNTIME_DIR", "TMPDIR"}};
    Temp_Folder runtime;
    std::string key;
};

TEST_F(Single_Instance_Test, SecondStartIsRefusedUntilTheFirstEnds)
{
    // first holds the lock with one file present; second is refused without touching it; once
    // first ends the file is gone and third holds the lock.
    auto first = std::make_unique<Cls_Single_Instance>(key);
    EXPECT_TRUE(first->Is_First());
    EXPECT_EQ(Entry_Count(runtime.Path()), 1);
    {
        Cls_Single_Instance second(key);
        EXPECT_FALSE(second.Is_First());
    }
    EXPECT_EQ(Entry_Count(runtime.Path()), 1) << "a refused start leaves the lock file alone";
    first.reset();
    EXPECT_EQ(Entry_Count(runtime.Path()), 0) << "the holder removes its lock file as it ends";
    Cls_Single_Instance third(key);
    EXPECT_TRUE(third.Is_First());
}

// A process that dies holding the lock leaves its lock file behind: the next start still runs, and
// removes the file when it ends.
TEST_F(Single_Instance_Test, ALockFileLeftByADeadProcessBlocksNoStart)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child calls _exit, which runs no destructors, so its instance never removes the lock
    // file; exit code 0 means it had been first.
    if (child == 0) {
        Cls_Single_Instance dying(key);
        _exit(dying.Is_First() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(Entry_Count(runtime.Path()), 1);
    {
        // next holds the lock despite the leftover file, and second in the same process is still
        // refused.
        Cls_Single_Instance next(key);
        EXPECT_TRUE(next.Is_First());
        Cls_Single_Instance second(key);
        EXPECT_FALSE(second.Is_First());
    }
    EXPECT_EQ(Entry_Count(runtime.Path()), 0);
}

TEST_F(Single_Instance_Test, KeysDifferingInAnyCharacterAreSeparate)
{
    Cls_Single_Instance first(key);
    // Dropping the final line break or swapping ':' for ';' each gives a key with its own lock, so
    // all three are first.
    std::string without_line_break = key.substr(0, key.size() - 1);
    std::string other_punctuation = key;
    other_punctuation[other_punctuation.find(':')] = ';';
    Cls_Single_Instance other(without_line_break);
    Cls_Single_Instance third(other_punctuation);
    EXPECT_TRUE(first.Is_First());
    EXPECT_TRUE(other.Is_First());
    EXPECT_TRUE(third.Is_First());
}

TEST_F(Single_Instance_Test, RaiseRequestReachesTheFirstOnce)
{
    Cls_Single_Instance first(key);
    ASSERT_TRUE(first.Is_First());
    EXPECT_FALSE(first.Poll_Raise_Request());

    Cls_Single_Instance second(key);
    second.Ask_First_To_Raise();
    EXPECT_TRUE(first.Poll_Raise_Request());
    EXPECT_FALSE(first.Poll_Raise_Request());

    // Requests coalesce: one poll consumes whatever has arrived, so two asks before a poll give a
    // single true.
    second.Ask_First_To_Raise();
    second.Ask_First_To_Raise();
    EXPECT_TRUE(first.Poll_Raise_Request());
    EXPECT_FALSE(first.Poll_Raise_Request());
}

TEST_F(Single_Instance_Test, ANewFirstListensAgainAfterTheOldOneEnds)
{
    auto first = std::make_unique<Cls_Single_Instance>(key);
    first.reset();
    Cls_Single_Instance second(key);
    ASSERT_TRUE(second.Is_First());
    Cls_Single_Instance third(key);
    EXPECT_FALSE(third.Is_First());
    third.Ask_First_To_Raise();
    EXPECT_TRUE(second.Poll_Raise_Request());
}

TEST_F(Single_Instance_Test, AskingWithNoFirstRunningDoesNothing)
{
    Cls_Single_Instance lonely(key);
    Cls_Single_Instance other(key + "other");
    // A request under a different key does not reach lonely.
    other.Ask_First_To_Raise();
    EXPECT_FALSE(lonely.Poll_Raise_Request());
}

TEST_F(Single_Instance_Test, AnotherProcessIsRefusedAndCanAskForARaise)
{
    Cls_Single_Instance first(key);
    ASSERT_TRUE(first.Is_First());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Cls_Single_Instance second(key);
        if (!second.Is_First()) second.Ask_First_To_Raise();
        // Exit code 0 means the child was refused and sent its request; the parent polls only
        // after the child has ended.
        _exit(second.Is_First() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(first.Poll_Raise_Request());
}

TEST_F(Single_Instance_Test, UsesTheTempFolderWithoutARuntimeFolder)
{
    Temp_Folder temp;
    // With the runtime folder missing the lock goes to TMPDIR, where one file exists while the
    // instances live and none after both end.
    setenv("XDG_RUNTIME_DIR", runtime.Path("missing").c_str(), 1);
    setenv("TMPDIR", temp.Path().c_str(), 1);
    {
        Cls_Single_Instance first(key);
        Cls_Single_Instance second(key);
        EXPECT_TRUE(first.Is_First());
        EXPECT_FALSE(second.Is_First());
        EXPECT_EQ(Entry_Count(temp.Path()), 1);
    }
    EXPECT_EQ(Entry_Count(temp.Path()), 0);
}

// When no lock file can be made at all the program must still start.
TEST_F(Single_Instance_Test, RunsWhenNoLockFileCanBeMade)
{
    setenv("XDG_RUNTIME_DIR", runtime.Path("missing").c_str(), 1);
    setenv("TMPDIR", runtime.Path("missing_too").c_str(), 1);
    // Neither folder exists, yet the instance reports first and never a raise request.
    Cls_Single_Instance first(key);
    EXPECT_TRUE(first.Is_First());
    EXPECT_FALSE(first.Poll_Raise_Request());
}

} // namespace
