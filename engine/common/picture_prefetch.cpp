#include "engine/common/picture_prefetch.h"

#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

size_t Worker_Count(int asked, size_t files)
{
    size_t count = asked > 0 ? size_t(asked) : std::thread::hardware_concurrency();
    return std::min(std::max<size_t>(count, 1), files);
}

// The order in which workers begin the entries: the largest file first, as the largest pictures
// take longest to decode and would otherwise be begun last and keep the loader waiting; files of
// the same size in the loader's order.
std::vector<size_t> Decoding_Order(const std::vector<uintmax_t>& file_sizes)
{
    std::vector<size_t> order(file_sizes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return file_sizes[a] > file_sizes[b]; });
    return order;
}

} // namespace

// Names are matched to files here, on the engine's thread: the workers only read and decode.
Picture_Prefetch::Picture_Prefetch(const std::vector<std::string>& names, int workers, Picture_Budget& budget,
                                   int64_t bytes_in_flight)
    : budget(budget), bytes_in_flight(bytes_in_flight)
{
    entries.reserve(names.size());
    std::vector<uintmax_t> file_sizes;
    for (const std::string& name : names) {
        Entry entry;
        entry.name = name;
        entry.path = Resolve_Path(name);
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(entry.path, missing);
        file_sizes.push_back(missing ? 0 : size);
        entries.push_back(std::move(entry));
    }
    decoding_order = Decoding_Order(file_sizes);
    Start_Workers(Worker_Count(workers, entries.size()));
}

// With fewer threads than asked for (or none), the rest is decoded on the spot by Take.
void Picture_Prefetch::Start_Workers(size_t count)
{
    try {
        while (workers.size() < count) workers.emplace_back(&Picture_Prefetch::Work, this);
    } catch (const std::system_error&) {
    }
}

Picture_Prefetch::~Picture_Prefetch()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void Picture_Prefetch::Work()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping && !given_up && next_entry < decoding_order.size()) {
        Entry& entry = entries[decoding_order[next_entry++]];
        if (entry.state != WAITING) continue;
        entry.state = DECODING;
        lock.unlock();
        Picture_File file = Load_Picture_File(
            entry.path, [&](const Decode_Cost& cost, Budget_Claim* claim) { return Reserve(entry, cost, claim); });
        lock.lock();
        // The decoder's own buffers are gone: the pixels alone stay held.
        entry.file = std::move(file);
        const int64_t kept = entry.file.picture.claim.Bytes();
        bytes_held -= entry.bytes - kept;
        entry.bytes = kept;
        entry.state = READY;
        changed.notify_all();
    }
}

// Waits until the decoding fits the bound, then claims the pixels from the budget; false when the
// prefetch is being dropped or has given up meanwhile, or the budget has no room.
bool Picture_Prefetch::Reserve(Entry& entry, const Decode_Cost& cost, Budget_Claim* claim)
{
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] {
        return stopping || given_up || entry.wanted || bytes_held == 0 || bytes_held + cost.Total() <= bytes_in_flight;
    });
    if (stopping || (given_up && !entry.wanted)) return false;
    *claim = budget.Claim(cost.pixel_bytes);
    if (!*claim) return false;
    bytes_held += cost.Total();
    peak_bytes_held = std::max(peak_bytes_held, bytes_held);
    entry.bytes = cost.Total();
    return true;
}

int64_t Picture_Prefetch::Peak_Bytes_Held()
{
    std::lock_guard<std::mutex> lock(mutex);
    return peak_bytes_held;
}

bool Picture_Prefetch::Take(const std::string& name, Picture_File* file)
{
    std::unique_lock<std::mutex> lock(mutex);
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& entry) { return entry.state != TAKEN && entry.name == name; });
    if (found == entries.end()) return false;
    Entry& entry = *found;
    if (entry.state == WAITING) {
        entry.state = TAKEN;
        lock.unlock();
        *file = Load_Picture_File(entry.path, Claim_From(budget));
        return true;
    }
    entry.wanted = true;
    changed.notify_all();
    changed.wait(lock, [&] { return entry.state == READY; });
    *file = std::move(entry.file);
    entry.file = Picture_File();
    entry.state = TAKEN;
    bytes_held -= entry.bytes;
    entry.bytes = 0;
    changed.notify_all();
    return true;
}

void Picture_Prefetch::Give_Up_Pictures_Ahead()
{
    std::unique_lock<std::mutex> lock(mutex);
    given_up = true;
    changed.notify_all();
    changed.wait(lock, [&] {
        return std::none_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.state == DECODING; });
    });
    for (Entry& entry : entries) {
        if (entry.state != READY) continue;
        entry.file = Picture_File();
        entry.state = WAITING;
        bytes_held -= entry.bytes;
        entry.bytes = 0;
    }
}
