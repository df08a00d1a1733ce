/*
 * Writes small WAV files byte by byte and has the ffmpeg command encode videos whose grey level
 * gives away the frame number. All of it lands in one temporary folder that lives as long as the
 * object, and frameOfGrey turns a decoded level back into the frame that makeCounterVideo painted.
 */
#include "TestMediaFiles.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>

namespace tavorin::platform::media::mediatest {

namespace fs = std::filesystem;

TestMediaFiles::TestMediaFiles() {
    std::random_device seed;
    // The random number keeps test processes that run side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("tavorin-media-" + std::to_string(seed()));
    fs::create_directories(dir_);
}

TestMediaFiles::~TestMediaFiles() {
    // With an error code, a folder that cannot be deleted raises no filesystem exception, which
    // would end the program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the machine: 44100 (0xAC44)
// becomes 44 AC.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string TestMediaFiles::writeWav(const std::string& name, const std::vector<std::int16_t>& samples, int rate,
                                     int channels) {
    const std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return file;
}

std::string TestMediaFiles::writeFlatWav(const std::string& name, std::int16_t value, int frames) {
    return writeWav(name, std::vector<std::int16_t>(2 * static_cast<std::size_t>(frames), value), 44'100, 2);
}

std::string TestMediaFiles::writeBytes(const std::string& name, const std::string& bytes) {
    const std::string file = path(name);
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

bool TestMediaFiles::ffmpeg(const std::string& args) {
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " > /dev/null 2>&1";
    // A missing ffmpeg also gives a non-zero status from the shell, and so false.
    return std::system(command.c_str()) == 0;
}

std::string TestMediaFiles::makeCounterVideo(const std::string& name, int width, int height, int fps, double seconds,
                                             bool withAudio) {
    const std::string file = path(name);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Frame 10 gets level 50. Levels end at 255, so frames can be told apart up to number 51.
    const std::string grey = "N*" + std::to_string(GREY_STEP);
    std::string args =
        "-f lavfi -i color=c=black:s=" + size + ":r=" + std::to_string(fps) + ":d=" + std::to_string(seconds);
    if (withAudio) args += " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds);
    args += " -vf \"geq=r='" + grey + "':g='" + grey + "':b='" + grey + "',format=yuv420p\"";
    // A quantiser of 0 makes x264 lossless, which keeps the grey steps readable.
    args += " -c:v libx264 -preset ultrafast -qp 0 -g 10 -bf 0";
    if (withAudio) args += " -c:a aac -b:a 96k";
    args += " " + file;
    return ffmpeg(args) ? file : std::string();
}

int TestMediaFiles::frameOfGrey(int level) {
    // Rounding absorbs small colour conversion errors: levels 48 to 52 all give frame 10.
    return static_cast<int>(std::lround(static_cast<double>(level) / GREY_STEP));
}

}  // namespace tavorin::platform::media::mediatest
