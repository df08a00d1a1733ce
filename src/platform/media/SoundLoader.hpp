#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/media/SoundData.hpp"

namespace tavorin::platform::media {

// Reads and decodes sound files on one worker thread, so a long music track never stalls a
// frame. It only posts notices; the game thread collects them and turns them into events.
class SoundLoader {
public:
    using LoadId = std::uint64_t;
    struct Notice {
        enum class Kind { Progress, Complete, Failed };
        LoadId id = 0;
        Kind kind = Kind::Progress;
        std::size_t bytesLoaded = 0;
        std::size_t bytesTotal = 0;
        std::shared_ptr<const SoundData> data;  // Complete
        std::string message;                    // Failed
    };

    // `signal` is called on the worker after each notice (to wake a waiting thread).
    explicit SoundLoader(std::function<void()> signal);
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    LoadId load(std::string path);
    void cancel(LoadId id);
    std::vector<Notice> takeNotices();

    static constexpr std::size_t BLOCK_BYTES = 64 * 1024;

private:
    struct Job {
        LoadId id;
        std::string path;
    };

    void run();
    void perform(const Job& job);
    void post(Notice notice);
    bool cancelled(LoadId id);

    std::function<void()> signal_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::set<LoadId> cancelled_;
    std::vector<Notice> notices_;
    LoadId nextId_ = 1;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace tavorin::platform::media
