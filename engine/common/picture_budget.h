// The memory the engine lets pictures keep: the pixels of every live texture, wherever they are
// held (on the CPU, or handed to the driver), and of every picture decoded for one, counted from
// the moment they are allocated until the texture is freed or the picture dropped. A picture that
// would pass the budget is refused rather than decoded, so a chapter of huge pictures plays on with
// some of them missing instead of taking the machine's memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

class Picture_Budget;

// Bytes held against a budget, given back when the claim goes. Empty when refused.
class Budget_Claim
{
public:
    Budget_Claim() = default;
    Budget_Claim(Budget_Claim&& other) noexcept;
    Budget_Claim& operator=(Budget_Claim&& other) noexcept;
    ~Budget_Claim();

    explicit operator bool() const { return budget != nullptr; }
    int64_t Bytes() const { return bytes; }

private:
    friend class Picture_Budget;
    Budget_Claim(Picture_Budget* budget, int64_t bytes) : budget(budget), bytes(bytes) {}
    void Give_Back();

    Picture_Budget* budget = nullptr;
    int64_t bytes = 0;
};

// Claims and gives back from any thread. It must outlive its claims.
class Picture_Budget
{
public:
    // The largest budget: enough for the game's pictures many times over.
    static constexpr int64_t Largest = int64_t(1) << 30;

    explicit Picture_Budget(int64_t limit) : limit(limit) {}
    Picture_Budget(const Picture_Budget&) = delete;
    Picture_Budget& operator=(const Picture_Budget&) = delete;

    // The bytes, or an empty claim when they would pass the limit.
    Budget_Claim Claim(int64_t bytes);
    int64_t Used() const { return used; }
    int64_t Limit() const { return limit; }
    // Later claims are held to the new limit; those made stay.
    void Set_Limit(int64_t bytes) { limit = bytes; }

private:
    friend class Budget_Claim;

    std::atomic<int64_t> limit;
    std::atomic<int64_t> used{0};
};

// A quarter of the machine's memory, and never more than Picture_Budget::Largest: the game plays
// on a machine of 4 GB with room to spare.
int64_t Default_Picture_Budget();

// Why a picture of this size has no room, for a log line:
// "8192 x 8192 pixels (256 MB) over the picture budget (1024 MB, 1000 MB in use)".
std::string Over_Budget(const Picture_Budget& budget, int width, int height);
