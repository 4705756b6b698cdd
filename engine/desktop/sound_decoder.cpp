/*
 * Decode queues a job that points at the caller's bytes and starts the worker on the first call.
 * The worker decodes jobs from the front one at a time with the mutex released, and files each
 * result in decoded for Take. The mutex guards every shared field, and changed is notified after
 * each change a waiter checks.
 */
#include "engine/desktop/sound_decoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

Sound_Decoder::~Sound_Decoder()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The worker returns at its next wait instead of taking another job; a decoding under way
        // finishes first, and the loop below frees its chunk.
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    if (worker.joinable()) worker.join();
    for (const auto& entry : decoded)
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
}

void Sound_Decoder::Decode(uint32_t sound, const std::vector<unsigned char>& bytes)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back({sound, &bytes});
        // Started under the lock, so two first calls cannot both start it.
        if (!worker.joinable()) worker = std::thread(&Sound_Decoder::Work, this);
    }
    changed.notify_all();
}

bool Sound_Decoder::Decoding(uint32_t sound)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (decoding && in_progress == sound) return true;
    auto waiting = std::find_if(queue.begin(), queue.end(), [&](const Job& job) { return job.sound == sound; });
    if (waiting == queue.end()) return false;
    // Moves the job to the front and keeps the others in order: asking for C in A, B, C gives C,
    // A, B.
    std::rotate(queue.begin(), waiting, waiting + 1);
    return true;
}

bool Sound_Decoder::Take(uint32_t sound, Result* result)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = decoded.find(sound);
    if (found == decoded.end()) return false;
    *result = found->second;
    decoded.erase(found);
    return true;
}

void Sound_Decoder::Forget(uint32_t sound)
{
    std::unique_lock<std::mutex> lock(mutex);
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const Job& job) { return job.sound == sound; }),
                queue.end());
    // Only a decoding under way can be left now; waiting for it lets its chunk reach decoded,
    // where it is freed below.
    Wait_Unless_Decoding(lock, sound);
    auto found = decoded.find(sound);
    if (found == decoded.end()) return;
    if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
    decoded.erase(found);
}

Sound_Decoder::Result Sound_Decoder::Decode_Now(const std::vector<unsigned char>& bytes)
{
    Result result;
    result.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!result.chunk) result.error = Mix_GetError();
    return result;
}

void Sound_Decoder::Wait_Until_Idle()
{
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return queue.empty() && !decoding; });
}

void Sound_Decoder::Wait_Unless_Decoding(std::unique_lock<std::mutex>& lock, uint32_t sound)
{
    changed.wait(lock, [&] { return !decoding || in_progress != sound; });
}

void Sound_Decoder::Work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        const Job job = queue.front();
        queue.pop_front();
        decoding = true;
        in_progress = job.sound;
        // Unlocked while decoding so that callers are not held up; job.bytes must stay valid
        // meanwhile.
        lock.unlock();
        Result result = Decode_Now(*job.bytes);
        lock.lock();
        decoded[job.sound] = result;
        decoding = false;
        changed.notify_all();
    }
}
