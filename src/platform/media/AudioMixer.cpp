/*
 * Keeps a fixed table of voices and sums the live, unpaused ones into a float buffer that render
 * scales, clamps and writes out as 16-bit stereo. play and playStream fill a free slot and return
 * an id, which find checks on later calls. A sound that runs out of passes queues its id in
 * finished_ for takeFinished, and render then calls the signal.
 */
#include "platform/media/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::platform::media {

namespace {

constexpr int SLOT_BITS = 8;

// The slot sits in the low 8 bits with the generation above it: slot 3 in generation 2 gives 2 *
// 256 + 3 = 515. start() raises the generation first, so the first voice in slot 0 gets 256 and
// not 0, which means no voice.
AudioMixer::VoiceId makeId(std::size_t slot, std::uint32_t generation) {
    return (static_cast<AudioMixer::VoiceId>(generation) << SLOT_BITS) | slot;
}

}  // namespace

AudioMixer::AudioMixer(int rate) : rate_(rate) {}

AudioMixer::VoiceId AudioMixer::start(Voice voice) {
    std::lock_guard lock(mutex_);
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.live) continue;
        // Counting on from the slot's last user makes an id kept from that voice fail the check in
        // find().
        voice.generation = v.generation + 1;
        voice.live = true;
        v = std::move(voice);
        return makeId(slot, v.generation);
    }
    return 0;
}

AudioMixer::VoiceId AudioMixer::play(std::shared_ptr<const SoundData> data, std::int64_t startFrame, int loops,
                                     SoundTransform transform) {
    if (!data) return 0;
    Voice voice;
    // Must come before `data` is moved away below. A start at or past the end becomes frames(),
    // which mixSound turns at once into the next pass or the end.
    voice.pos = std::clamp<std::int64_t>(startFrame, 0, data->frames());
    voice.data = std::move(data);
    voice.loopsLeft = std::max(0, loops);
    voice.transform = transform;
    return start(std::move(voice));
}

AudioMixer::VoiceId AudioMixer::playStream(std::shared_ptr<AudioStream> stream, SoundTransform transform) {
    if (!stream) return 0;
    Voice voice;
    voice.stream = std::move(stream);
    voice.transform = transform;
    return start(std::move(voice));
}

// Callers hold mutex_ and use the pointer only while they do. An id whose voice has ended or whose
// slot was reused gives null.
AudioMixer::Voice* AudioMixer::find(VoiceId id) {
    const std::size_t slot = id & ((1u << SLOT_BITS) - 1);
    if (id == 0 || slot >= voices_.size()) return nullptr;
    Voice& v = voices_[slot];
    return v.live && v.generation == (id >> SLOT_BITS) ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::find(VoiceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

void AudioMixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) {
        v->live = false;
        v->data.reset();
        v->stream.reset();
    }
}

void AudioMixer::setTransform(VoiceId id, SoundTransform transform) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->transform = transform;
}

void AudioMixer::setPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->paused = paused;
}

std::optional<std::int64_t> AudioMixer::position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = find(id);
    if (!v) return std::nullopt;
    return v->pos;
}

int AudioMixer::liveVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.live; }));
}

void AudioMixer::setOutputVolume(double volume) {
    std::lock_guard lock(mutex_);
    outputVolume_ = std::clamp(volume, 0.0, 1.0);
}

double AudioMixer::outputVolume() const {
    std::lock_guard lock(mutex_);
    return outputVolume_;
}

void AudioMixer::setFinishedSignal(std::function<void()> signal) {
    std::lock_guard lock(mutex_);
    signal_ = std::move(signal);
}

std::vector<AudioMixer::VoiceId> AudioMixer::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void AudioMixer::accumulate(const std::int16_t* src, int frames, const Voice& voice, std::size_t at) {
    const auto left = static_cast<float>(voice.transform.leftGain());
    const auto right = static_cast<float>(voice.transform.rightGain());
    float* dst = mix_.data() + 2 * at;
    for (int i = 0; i < frames; ++i) {
        dst[2 * i] += left * static_cast<float>(src[2 * i]);
        dst[2 * i + 1] += right * static_cast<float>(src[2 * i + 1]);
    }
}

void AudioMixer::finish(Voice& voice, std::size_t slot) {
    finished_.push_back(makeId(slot, voice.generation));
    voice.live = false;
    voice.data.reset();
}

void AudioMixer::mixSound(Voice& voice, int frames) {
    const SoundData& data = *voice.data;
    int done = 0;
    // Each turn runs to the end of the request or of the pass, whichever is nearer. With 100
    // frames of sound, pos 90, one loop left and 50 frames wanted, 10 go to offset 0, pos returns
    // to 0, and 40 go to offset 10.
    while (done < frames) {
        const auto n = static_cast<int>(std::min<std::int64_t>(frames - done, data.frames() - voice.pos));
        accumulate(data.samples() + 2 * voice.pos, n, voice, static_cast<std::size_t>(done));
        voice.pos += n;
        done += n;
        if (voice.pos < data.frames()) continue;
        // A sound of no frames ends here whatever its loops, as no pass could add anything.
        // finish() lets go of the data, so `data` must not be used after it.
        if (voice.loopsLeft == 0 || data.frames() == 0) {
            finish(voice, static_cast<std::size_t>(&voice - voices_.data()));
            return;
        }
        --voice.loopsLeft;
        voice.pos = 0;
    }
}

void AudioMixer::mixVoice(Voice& voice, int frames) {
    if (voice.data) {
        mixSound(voice, frames);
        return;
    }
    streamBuffer_.resize(2 * static_cast<std::size_t>(frames));
    voice.stream->pull(streamBuffer_.data(), frames);
    accumulate(streamBuffer_.data(), frames, voice, 0);
    voice.pos += frames;
}

void AudioMixer::render(std::int16_t* out, int frames) {
    bool ended = false;
    std::function<void()> signal;
    {
        std::lock_guard lock(mutex_);
        mix_.assign(2 * static_cast<std::size_t>(std::max(0, frames)), 0.0f);
        const std::size_t before = finished_.size();
        for (Voice& v : voices_)
            if (v.live && !v.paused) mixVoice(v, frames);
        const auto gain = static_cast<float>(outputVolume_);
        // Volume comes before the clamp: two voices at 30000 each with volume 0.5 give 30000,
        // while at full volume their 60000 is cut to 32767.
        for (std::size_t i = 0; i < mix_.size(); ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(std::lrint(mix_[i] * gain), -32768L, 32767L));
        ended = finished_.size() > before;
        // Copied under the lock but called outside it, so the signal may call the mixer, whose
        // mutex is not recursive.
        if (ended) signal = signal_;
    }
    if (signal) signal();
}

}  // namespace tavorin::platform::media
