// Puts environment variables back as they were when a test ends.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Saving and restoring are tied to the guard's lifetime, so a test that fails part-way still
// restores the variables.
class Environment_Guard
{
public:
    explicit Environment_Guard(std::vector<std::string> names) : saved_names(std::move(names))
    {
        for (const std::string& name : saved_names) {
            const char* value = getenv(name.c_str());
            // The flag tells an unset variable from a set one, so the destructor can unset it
            // rather than set it.
            saved.push_back({value != nullptr, value ? value : ""});
        }
    }
    ~Environment_Guard()
    {
        for (size_t i = 0; i < saved_names.size(); ++i) {
            if (saved[i].first) setenv(saved_names[i].c_str(), saved[i].second.c_str(), 1);
            else unsetenv(saved_names[i].c_str());
        }
    }
    // A null value unsets the variable, letting case tables use nullptr for an absent variable.
    static void Set(const char* name, const char* value)
    {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }

private:
    std::vector<std::string> saved_names;
    std::vector<std::pair<bool, std::string>> saved;
};
