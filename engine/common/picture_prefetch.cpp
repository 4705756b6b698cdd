#include "engine/common/picture_prefetch.h"

#include "platform/files.h"

#include <algorithm>
#include <system_error>

namespace {

Picture_Prefetch* active_prefetch = nullptr;
int worker_count_setting = 0;

size_t Worker_Count(size_t files)
{
    size_t count = worker_count_setting > 0 ? size_t(worker_count_setting) : std::thread::hardware_concurrency();
    return std::min(std::max<size_t>(count, 1), files);
}

} // namespace

Picture_Prefetch* Picture_Prefetch::Active()
{
    return active_prefetch;
}

void Picture_Prefetch::Set_Worker_Count(int count)
{
    worker_count_setting = std::max(count, 0);
}

// Names are matched to files here, on the engine's thread: the workers only read and decode.
Picture_Prefetch::Picture_Prefetch(const std::vector<std::string>& names) : previous(active_prefetch)
{
    entries.reserve(names.size());
    for (const std::string& name : names) {
        Entry entry;
        entry.name = name;
        entry.path = Resolve_Path(name);
        entries.push_back(std::move(entry));
    }
    active_prefetch = this;
    Start_Workers(Worker_Count(entries.size()));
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
    for (std::thread& worker : workers) worker.join();
    active_prefetch = previous;
}

void Picture_Prefetch::Work()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping && next_entry < entries.size()) {
        Entry& entry = entries[next_entry++];
        if (entry.state != WAITING) continue;
        entry.state = DECODING;
        lock.unlock();
        Picture_File file = Load_Picture_File(entry.path);
        lock.lock();
        entry.file = std::move(file);
        entry.state = READY;
        decoded.notify_all();
    }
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
    decoded.wait(lock, [&] { return entry.state == READY; });
    *file = std::move(entry.file);
    entry.file = Picture_File();
    entry.state = TAKEN;
    return true;
}
