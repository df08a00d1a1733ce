/*
 * Loads sound files one after another on a worker thread that the first load() starts. Jobs go in
 * through a queue and results come back as notices, which takeNotices() hands over in one batch.
 * One mutex guards the queue, the cancelled ids, the notices and the stop flag. It is not held
 * during file reads, decoding or the signal callback.
 */
#include "platform/media/SoundLoader.hpp"

#include <SDL.h>

#include <fstream>
#include <utility>

namespace tavorin::platform::media {

SoundLoader::SoundLoader(std::function<void()> signal) : signal_(std::move(signal)) {}

SoundLoader::~SoundLoader() {
    {
        // The flag changes under the mutex, so the worker cannot miss it between testing its wait
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Without any load() there is no thread to join. A running read gives up at its next block,
    // but a decode already under way is waited for.
    if (worker_.joinable()) worker_.join();
}

SoundLoader::LoadId SoundLoader::load(std::string path) {
    std::lock_guard lock(mutex_);
    const LoadId id = nextId_++;
    jobs_.push_back(Job{id, std::move(path)});
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    wake_.notify_all();
    return id;
}

void SoundLoader::cancel(LoadId id) {
    std::lock_guard lock(mutex_);
    cancelled_.insert(id);
}

std::vector<SoundLoader::Notice> SoundLoader::takeNotices() {
    std::lock_guard lock(mutex_);
    return std::exchange(notices_, {});
}

bool SoundLoader::cancelled(LoadId id) {
    std::lock_guard lock(mutex_);
    return stopping_ || cancelled_.count(id) > 0;
}

void SoundLoader::post(Notice notice) {
    {
        std::lock_guard lock(mutex_);
        // A job cancelled while it was reading or decoding ends here without a notice or a signal.
        if (cancelled_.count(notice.id) > 0) return;
        notices_.push_back(std::move(notice));
    }
    // Called after the lock is released, so the callback may itself call into this loader without
    // deadlock.
    if (signal_) signal_();
}

void SoundLoader::run() {
    // SDL keeps its error text per thread; a thread it did not start must hand that back itself.
    struct ReleaseSdlThreadData {
        ~ReleaseSdlThreadData() { SDL_TLSCleanup(); }
    } release;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        perform(job);
        // Ids are not reused, so a finished job's cancel mark has no further use.
        std::lock_guard lock(mutex_);
        cancelled_.erase(job.id);
    }
}

void SoundLoader::perform(const Job& job) {
    std::ifstream in(job.path, std::ios::binary | std::ios::ate);
    if (!in) {
        post(Notice{job.id, Notice::Kind::Failed, 0, 0, nullptr, "cannot open " + job.path});
        return;
    }
    const auto total = static_cast<std::size_t>(in.tellg());
    in.seekg(0);
    std::vector<std::uint8_t> bytes(total);
    std::size_t loaded = 0;
    while (loaded < total) {
        if (cancelled(job.id)) return;
        // A file of 150000 bytes is read as 65536, 65536 and 18928 bytes, giving Progress at 65536
        // and 131072, then Complete or Failed. An empty file skips the loop and goes straight to
        // decode().
        const std::size_t n = std::min(BLOCK_BYTES, total - loaded);
        if (!in.read(reinterpret_cast<char*>(bytes.data() + loaded), static_cast<std::streamsize>(n))) {
            post(Notice{job.id, Notice::Kind::Failed, loaded, total, nullptr, "cannot read " + job.path});
            return;
        }
        loaded += n;
        // The last step comes with Complete, once the sound is decoded: all bytes in means playable.
        if (loaded < total) post(Notice{job.id, Notice::Kind::Progress, loaded, total, nullptr, {}});
    }
    std::string error;
    auto data = SoundData::decode(bytes, error);
    if (!data) {
        post(Notice{job.id, Notice::Kind::Failed, loaded, total, nullptr, job.path + " is no sound: " + error});
        return;
    }
    post(Notice{job.id, Notice::Kind::Complete, total, total, std::move(data), {}});
}

}  // namespace tavorin::platform::media
