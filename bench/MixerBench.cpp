// What mixing costs the audio thread: 16 sounds at once (a busy in-stage screen with two
// music tracks cross-fading), against the time one buffer lasts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/media/AudioMixer.hpp"

using namespace tavorin::platform::media;

namespace {

constexpr int BUFFER_FRAMES = 1024;  // what the device asks for at a time

std::shared_ptr<const SoundData> tone(int seconds, double hz) {
    const AudioSpec spec;
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(spec.rate * seconds));
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const auto v = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / spec.rate));
        samples[2 * i] = samples[2 * i + 1] = v;
    }
    return std::make_shared<SoundData>(std::move(samples), spec);
}

void MixVoices(benchmark::State& state) {
    const auto voices = static_cast<int>(state.range(0));
    AudioMixer mixer;
    for (int v = 0; v < voices; ++v)
        mixer.play(tone(5, 220.0 + 55 * v), v * 1000, 99999, {0.3 + 0.04 * v, -1.0 + 0.125 * v});
    std::vector<std::int16_t> out(2 * BUFFER_FRAMES);
    for (auto _ : state) {
        mixer.render(out.data(), BUFFER_FRAMES);
        benchmark::DoNotOptimize(out.data());
    }
    const double seconds = static_cast<double>(state.iterations()) * BUFFER_FRAMES / AudioSpec{}.rate;
    // Seconds of sound mixed per second of work: how many times faster than it is heard.
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * BUFFER_FRAMES);
}

}  // namespace

BENCHMARK(MixVoices)->Arg(1)->Arg(16)->Arg(AudioMixer::MAX_VOICES);
