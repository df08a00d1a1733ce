#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Loop.hpp"
#include "platform/media/SoundData.hpp"
#include "platform/media/SoundSystem.hpp"
#include "../platform/display/DisplayTestSupport.hpp"
#include "../platform/media/TestMediaFiles.hpp"
#include "sounds/SoundManager.hpp"

namespace tavorin::sounds::soundtest {

// The sound manager on the media layer's engine-clock drive: a test steps a manual clock and
// reads back exactly what was mixed, sample by sample.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr int RATE = 44'100;
    // Every test sound is this loud at full volume, so what is heard is level x volume.
    static constexpr std::int16_t LEVEL = 10'000;

    SoundFixture() {
        system.attach(loop);
        system.setCapture([this](const std::int16_t* f, int n) { heard.insert(heard.end(), f, f + 2 * n); });
    }

    // A flat sound `ms` long, decoded and ready to play.
    std::shared_ptr<const platform::media::SoundData> tone(int ms, std::int16_t level = LEVEL) {
        std::string error;
        auto data = platform::media::SoundData::fromFile(
            files.writeFlatWav("tone" + std::to_string(next_++) + ".wav", level, RATE * ms / 1000), error);
        EXPECT_NE(data, nullptr) << error;
        return data;
    }

    void frames(int count, int ms = 10) {
        for (int i = 0; i < count; ++i) loop.advance(platform::core::Milliseconds(ms), raw);
    }

    // Left and right as mixed `ms` into the run.
    std::pair<int, int> heardAt(double ms) const {
        const auto frame = static_cast<std::size_t>(ms * RATE / 1000.0);
        return {heard.at(2 * frame), heard.at(2 * frame + 1)};
    }
    // What the last frame ended on.
    std::pair<int, int> heardNow() const { return {heard.at(heard.size() - 2), heard.back()}; }

    // Delivers the loader's notices until `done` holds (the loader is a real thread).
    template <class Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            system.waitForNotifications(platform::core::Milliseconds(25));
            system.poll();
        }
        return done();
    }

    platform::media::mediatest::TestMediaFiles files;
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    platform::media::SoundSystem system{platform::media::SoundSystem::Drive::EngineClock};
    SoundManager::Output output{system, loop};
    SoundManager& manager = SoundManager::getInstance();
    platform::display::support::LogCapture log;
    std::vector<std::int16_t> heard;

private:
    int next_ = 0;
};

}  // namespace tavorin::sounds::soundtest
