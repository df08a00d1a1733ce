#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/media/AudioStream.hpp"

using namespace tavorin::platform::media;

namespace {

constexpr int RATE = 1000;  // one frame per millisecond keeps the times readable

// `count` frames whose samples hold `value`.
std::vector<std::int16_t> frames(int count, std::int16_t value) {
    return std::vector<std::int16_t>(2 * static_cast<std::size_t>(count), value);
}

std::int16_t firstHeard(AudioStream& stream) {
    std::vector<std::int16_t> out(2);
    stream.pull(out.data(), 1);
    return out[0];
}

}  // namespace

TEST(AudioStreamTest, SyncDropsLateSoundAndHoldsEarlySound) {
    AudioStream stream(RATE);
    const auto a = frames(100, 1);
    const auto b = frames(100, 2);
    ASSERT_TRUE(stream.push(0, 0, 0.0, a.data(), 100));
    ASSERT_TRUE(stream.push(0, 0, 0.1, b.data(), 100));

    stream.sync(0, 0.15);  // the picture is 150 ms on: the first block is late
    EXPECT_EQ(firstHeard(stream), 2);
    EXPECT_NEAR(stream.bufferedSeconds(), 0.05, 0.002) << "dropped up to the picture's time, not just near it";

    AudioStream early(RATE);
    ASSERT_TRUE(early.push(0, 0, 1.0, a.data(), 100));
    early.sync(0, 0.5);
    EXPECT_EQ(firstHeard(early), 0) << "sound due at 1 s waits while the picture is at 0.5 s";
    early.sync(0, 1.0 - AudioStream::TOLERANCE / 2);
    EXPECT_EQ(firstHeard(early), 1);
}

TEST(AudioStreamTest, NothingFromBeforeARestartOrFromAnotherLapIsHeard) {
    AudioStream stream(RATE);
    const auto old = frames(10, 7);
    const auto fresh = frames(10, 9);
    ASSERT_TRUE(stream.push(0, 0, 0.0, old.data(), 10));
    stream.restart(1);
    EXPECT_FALSE(stream.push(0, 0, 0.0, old.data(), 10)) << "a block decoded before the seek";
    EXPECT_EQ(stream.bufferedSeconds(), 0.0);

    ASSERT_TRUE(stream.push(1, 0, 4.9, old.data(), 10));    // the end of a looped stretch...
    ASSERT_TRUE(stream.push(1, 1, 4.2, fresh.data(), 10));  // ...and the start of the next pass
    stream.sync(1, 4.21);                                   // the picture has already jumped back
    EXPECT_EQ(firstHeard(stream), 9);

    AudioStream ahead(RATE);
    ASSERT_TRUE(ahead.push(0, 1, 4.2, fresh.data(), 10));
    ahead.sync(0, 4.95);  // the decoder has looped, the picture not yet
    EXPECT_EQ(firstHeard(ahead), 0);
}

TEST(AudioStreamTest, AFullStreamMakesThePusherWaitUntilRoomOrAnInterrupt) {
    AudioStream stream(RATE, 0.1);
    const auto block = frames(100, 1);
    ASSERT_TRUE(stream.push(0, 0, 0.0, block.data(), 100));
    bool pushed = true;
    std::atomic<bool> commandCame{false};
    std::thread pusher([&] { pushed = stream.push(0, 0, 0.1, block.data(), 100, [&] { return commandCame.load(); }); });
    commandCame = true;
    stream.interrupt();
    pusher.join();
    EXPECT_FALSE(pushed);

    std::thread second([&] { pushed = stream.push(0, 0, 0.1, block.data(), 100); });
    std::vector<std::int16_t> out(200);
    stream.pull(out.data(), 100);  // makes room
    second.join();
    EXPECT_TRUE(pushed);
}
