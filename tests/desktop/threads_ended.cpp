// After the last test, and before the process's exit handlers run, every thread the tests started
// has left the process: the engine's own (the sound decoder), SDL's sound thread and the software
// OpenGL driver's rasterizer threads. The leak checker stops every thread at exit to search their
// stacks, and crashes when a thread is still starting or ending meanwhile; a thread that is joined
// may still take a moment to leave the process, so this waits until the main thread is the only one
// and fails, naming the others, if some stay.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The names of the process's threads other than the calling one.
std::vector<std::string> Other_Threads()
{
    std::vector<std::string> names;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return names;
    const std::string self = std::to_string(gettid());
    while (const dirent* entry = readdir(tasks)) {
        const std::string id = entry->d_name;
        if (id == "." || id == ".." || id == self) continue;
        std::string name;
        std::getline(std::ifstream("/proc/self/task/" + id + "/comm"), name);
        names.push_back(id + " (" + name + ")");
    }
    closedir(tasks);
    return names;
}

class Threads_Ended : public testing::Environment
{
    void TearDown() override
    {
        // Only a thread that never ends reaches this limit.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        std::vector<std::string> others = Other_Threads();
        while (!others.empty() && std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // leaves the cores to them
            others = Other_Threads();
        }
        std::string names;
        for (const std::string& name : others) names += " " + name;
        EXPECT_TRUE(others.empty()) << "threads still running after the tests:" << names;
    }
};

[[maybe_unused]] testing::Environment* const threads_ended = testing::AddGlobalTestEnvironment(new Threads_Ended);

} // namespace
