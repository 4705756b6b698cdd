/*
 * Keeps a running count of bytes held against a limit: Claim adds to an atomic counter only while
 * the total stays within the limit, and each Budget_Claim subtracts its bytes once, when it is
 * destroyed or overwritten. A move leaves the source empty, so nothing is given back twice.
 */
#include "engine/common/picture_budget.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

Budget_Claim::Budget_Claim(Budget_Claim&& other) noexcept
    : budget(std::exchange(other.budget, nullptr)), bytes(std::exchange(other.bytes, 0))
{
}

Budget_Claim& Budget_Claim::operator=(Budget_Claim&& other) noexcept
{
    if (this != &other) {
        Give_Back();
        budget = std::exchange(other.budget, nullptr);
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

Budget_Claim::~Budget_Claim()
{
    Give_Back();
}

void Budget_Claim::Give_Back()
{
    if (budget) budget->used -= bytes;
    budget = nullptr;
    bytes = 0;
}

Budget_Claim Picture_Budget::Claim(int64_t bytes)
{
    int64_t now = used;
    do {
        // Comparing against limit - now avoids overflowing now + bytes; with limit 100 and 90
        // used, a claim of 20 fails as 20 > 10. A failed exchange reloads now and checks again.
        if (bytes < 0 || bytes > limit - now) return Budget_Claim();
    } while (!used.compare_exchange_weak(now, now + bytes));
    return Budget_Claim(this, bytes);
}

int64_t Default_Picture_Budget()
{
    const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return Picture_Budget::Largest;
    // 8 GB of physical pages gives 2 GB, capped at Largest.
    return std::min(Picture_Budget::Largest, int64_t(pages) * page_size / 4);
}

namespace {

// "256 MB", or "6 KB" below a megabyte; rounded up, so that nothing shows as 0.
std::string Memory_Size(int64_t bytes)
{
    const int64_t kilobyte = 1024, megabyte = kilobyte * kilobyte;
    if (bytes < megabyte) return std::to_string((bytes + kilobyte - 1) / kilobyte) + " KB";
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

} // namespace

std::string Over_Budget(const Picture_Budget& budget, int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height) + " pixels (" +
           Memory_Size(int64_t(width) * height * 4) + ") over the picture budget (" + Memory_Size(budget.Limit()) +
           ", " + Memory_Size(budget.Used()) + " in use)";
}
