// Decoding speed of the video player at the game's video sizes, against the videos' own
// frame rate: the worker must stay well ahead for no picture ever to be late. The videos are
// made with the ffmpeg command in a temporary folder (a moving test pattern in H.264, as the
// game's videos are encoded), and the whole file is looped as the home screen loops its scenes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Loop.hpp"
#include "platform/media/VideoPlayer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;

namespace {

constexpr int FPS = 25;

std::string makeVideo(int width, int height, const std::string& ext) {
    const auto dir = std::filesystem::temp_directory_path() / "tavorin-bench-video";
    std::filesystem::create_directories(dir);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string path = (dir / (size + "." + ext)).string();
    if (std::filesystem::exists(path)) return path;
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i testsrc2=s=" + size +
                                ":r=" + std::to_string(FPS) +
                                ":d=4 -c:v libx264 -preset medium -crf 23 -g 50 "
                                "-pix_fmt yuv420p " +
                                path + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

void DecodeVideo(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const std::string path = makeVideo(width, height, state.range(2) ? "flv" : "mp4");
    core::ManualTimeSource raw;
    core::Loop loop(raw);
    VideoPlayer player(loop);
    if (path.empty() || !player.open(path)) {
        state.SkipWithError("the ffmpeg command could not make the video");
        return;
    }
    player.setLoop(0, player.info().duration);
    player.play();
    const core::Duration frame(1'000'000 / FPS);
    for (auto _ : state) {
        // One picture shown frees one place in the queue; the wait is for the decoder to refill it.
        player.waitForDecoder(std::chrono::seconds(10));
        loop.advance(frame, raw);
        benchmark::DoNotOptimize(player.currentFrame());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["x_framerate"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / player.info().frameRate, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(DecodeVideo)
    ->Args({1280, 720, 1})
    ->Args({960, 540, 1})
    ->Args({640, 360, 1})
    ->Args({640, 480, 0})
    ->ArgNames({"w", "h", "flv"})
    ->UseRealTime()
    ->MinTime(2.0);
