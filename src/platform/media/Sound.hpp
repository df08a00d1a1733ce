#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/media/SoundData.hpp"
#include "platform/media/SoundLoader.hpp"
#include "platform/media/SoundTransform.hpp"

namespace tavorin::platform::media {

class SoundChannel;
class SoundSystem;

// Payload of Sound::PROGRESS.
struct SoundProgress {
    std::size_t bytesLoaded = 0;
    std::size_t bytesTotal = 0;
};

// One sound: either loaded from a file by path (in the background, with "progress" events
// and then "complete", or "ioError" with the reason as a std::string payload) or made from
// data that is already decoded. Each play() is a new channel. A channel asked for while the
// file is still loading waits and starts when the sound is in.
class Sound : public core::EventDispatcher {
public:
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    explicit Sound(SoundSystem& system);
    Sound(SoundSystem& system, std::shared_ptr<const SoundData> data);
    ~Sound() override;
    // Stops loading; channels already playing go on to their end.
    void Dispose();

    void load(const std::string& path);
    // From `startMs` into the sound, then `loops` more passes from its beginning. Null when
    // nothing can play: no data and no load under way, a failed load, or every voice busy.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, SoundTransform transform = {});

    bool isLoaded() const { return data_ != nullptr; }
    bool isLoading() const { return loadId_ != 0; }
    bool failed() const { return failed_; }
    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }
    // Milliseconds; 0 until loaded.
    double length() const;
    const std::string& url() const { return url_; }
    const std::shared_ptr<const SoundData>& data() const { return data_; }

private:
    friend class SoundSystem;
    void onLoadNotice(const SoundLoader::Notice& notice);
    void startWaiting();

    SoundSystem& system_;
    std::shared_ptr<const SoundData> data_;
    std::string url_;
    SoundLoader::LoadId loadId_ = 0;
    bool failed_ = false;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
    std::vector<std::weak_ptr<SoundChannel>> waiting_;
};

}  // namespace tavorin::platform::media
