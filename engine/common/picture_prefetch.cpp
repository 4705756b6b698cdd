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
Picture_Prefetch::Picture_Prefetch(const std::vector<std::string>& names, int workers, int64_t budget)
    : pixel_budget(budget)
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
    while (!stopping && next_entry < decoding_order.size()) {
        Entry& entry = entries[decoding_order[next_entry++]];
        if (entry.state != WAITING) continue;
        entry.state = DECODING;
        lock.unlock();
        Picture_File file = Load_Picture_File(entry.path, [&](int64_t pixels) { return Reserve(entry, pixels); });
        lock.lock();
        entry.file = std::move(file);
        if (entry.file.result != PICTURE_DECODED) {
            pixels_held -= entry.pixels;
            entry.pixels = 0;
        }
        entry.state = READY;
        changed.notify_all();
    }
}

// Waits until the picture fits the budget; false when the prefetch is being dropped meanwhile.
bool Picture_Prefetch::Reserve(Entry& entry, int64_t pixels)
{
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock,
                 [&] { return stopping || entry.wanted || pixels_held == 0 || pixels_held + pixels <= pixel_budget; });
    if (stopping) return false;
    pixels_held += pixels;
    peak_pixels_held = std::max(peak_pixels_held, pixels_held);
    entry.pixels = pixels;
    return true;
}

int64_t Picture_Prefetch::Peak_Pixels_Held()
{
    std::lock_guard<std::mutex> lock(mutex);
    return peak_pixels_held;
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
        *file = Load_Picture_File(entry.path);
        return true;
    }
    entry.wanted = true;
    changed.notify_all();
    changed.wait(lock, [&] { return entry.state == READY; });
    *file = std::move(entry.file);
    entry.file = Picture_File();
    entry.state = TAKEN;
    pixels_held -= entry.pixels;
    entry.pixels = 0;
    changed.notify_all();
    return true;
}
