#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tavorin::platform::media::mediatest {

// Sound and video files made at test time in a fresh temporary folder, removed with the object.
class TestMediaFiles {
public:
    TestMediaFiles();
    ~TestMediaFiles();
    TestMediaFiles(const TestMediaFiles&) = delete;
    TestMediaFiles& operator=(const TestMediaFiles&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // 16-bit PCM WAV of interleaved samples.
    std::string writeWav(const std::string& name, const std::vector<std::int16_t>& samples, int rate, int channels);
    // A stereo WAV whose every sample is `value`, `frames` long at 44.1 kHz.
    std::string writeFlatWav(const std::string& name, std::int16_t value, int frames);
    std::string writeBytes(const std::string& name, const std::string& bytes);

    // Runs the ffmpeg command with `args` (quiet, overwriting); true when it succeeded.
    static bool ffmpeg(const std::string& args);

    // A video whose frame n is flat grey of level n * GREY_STEP (so a pixel tells the frame),
    // with a keyframe every 10 frames and, when asked, a 440 Hz tone.
    std::string makeCounterVideo(const std::string& name, int width, int height, int fps, double seconds,
                                 bool withAudio);
    static constexpr int GREY_STEP = 5;
    // The frame a decoded grey level stands for.
    static int frameOfGrey(int level);

private:
    std::filesystem::path dir_;
};

}  // namespace tavorin::platform::media::mediatest
