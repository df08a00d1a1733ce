#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/media/AudioStream.hpp"
#include "platform/media/SoundData.hpp"
#include "platform/media/SoundTransform.hpp"

namespace tavorin::platform::media {

// Mixes every sounding voice into one stereo output. SDL_mixer's own channels cannot start a
// sound part-way in, repeat it from its beginning after such a start, tell where a sound is,
// or run without the audio thread, so the voices are mixed here; the audio thread (or a test,
// or the engine clock in headless runs) calls render(). Everything is guarded by one lock,
// held only for the length of a call.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;  // 0 is no voice
    // As many voices as the busiest screen can want at once (music cross-fading, the
    // electrocardiogram, the map's effects, clicks); beyond that play() refuses.
    static constexpr int MAX_VOICES = 32;

    explicit AudioMixer(int rate = AudioSpec{}.rate);

    // Plays `data` from `startFrame`; after that first pass it repeats `loops` more times,
    // each from the beginning. Returns 0 when every voice is busy.
    VoiceId play(std::shared_ptr<const SoundData> data, std::int64_t startFrame, int loops, SoundTransform transform);
    // A voice that sounds a stream until stopped.
    VoiceId playStream(std::shared_ptr<AudioStream> stream, SoundTransform transform);

    void stop(VoiceId id);
    void setTransform(VoiceId id, SoundTransform transform);
    void setPaused(VoiceId id, bool paused);
    // The voice's place in its sound, in frames; nothing once it has ended or been stopped.
    std::optional<std::int64_t> position(VoiceId id) const;
    bool isLive(VoiceId id) const { return position(id).has_value(); }
    int liveVoices() const;

    // One gain over the whole output.
    void setOutputVolume(double volume);
    double outputVolume() const;

    void render(std::int16_t* out, int frames);

    // Voices that reached their end since the last call, in the order they ended.
    std::vector<VoiceId> takeFinished();
    // Called from whichever thread renders, right after a voice ended (to wake a waiting thread).
    void setFinishedSignal(std::function<void()> signal);

    int rate() const { return rate_; }

private:
    struct Voice {
        std::uint32_t generation = 0;
        bool live = false;
        bool paused = false;
        std::shared_ptr<const SoundData> data;
        std::shared_ptr<AudioStream> stream;
        std::int64_t pos = 0;
        int loopsLeft = 0;
        SoundTransform transform;
    };

    VoiceId start(Voice voice);
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    void mixVoice(Voice& voice, int frames);
    void mixSound(Voice& voice, int frames);
    void accumulate(const std::int16_t* src, int frames, const Voice& voice, std::size_t at);
    void finish(Voice& voice, std::size_t slot);

    const int rate_;
    mutable std::mutex mutex_;
    std::array<Voice, MAX_VOICES> voices_;
    std::vector<float> mix_;
    std::vector<std::int16_t> streamBuffer_;
    std::vector<VoiceId> finished_;
    std::function<void()> signal_;
    double outputVolume_ = 1.0;
};

}  // namespace tavorin::platform::media
