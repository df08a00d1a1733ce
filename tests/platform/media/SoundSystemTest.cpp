/*
 * Follows sounds from file to mixed output: loading, progress and failure, then channels with
 * their positions, transforms and end events. In the fixture the engine clock drives the mixing,
 * so loop.advance decides how much is mixed, and a capture hook collects the samples for heardAt.
 * Loading still runs on its own thread, which is why the tests wait for it with pumpUntil before
 * they advance the loop. The last test uses the device drive instead and measures in real time.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TestMediaFiles.hpp"
#include "platform/core/Loop.hpp"
#include "platform/media/Sound.hpp"
#include "platform/media/SoundChannel.hpp"
#include "platform/media/SoundSystem.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using core::Milliseconds;

namespace {

constexpr int RATE = 44'100;

// Delivers notifications until `done` holds, waiting on the loader and audio threads (never a
// fixed sleep); gives up after a generous limit so a fault fails instead of hanging.
template <class Done>
bool pumpUntil(SoundSystem& system, Done done) {
    // Tests the condition before each wait, so it returns at once when there is nothing to wait
    // for. The waits add up to 400 * 25 ms = 10 s at the most.
    for (int i = 0; i < 400 && !done(); ++i) {
        // The wait only sleeps until there may be news; poll then runs the listeners on this
        // thread. So the flags the listeners set need no lock.
        system.waitForNotifications(Milliseconds(25));
        system.poll();
    }
    // Asks again, because the last poll may have been the one that met the condition.
    return done();
}

}  // namespace

// A fatal failure in SetUp keeps the test body from running, so the tests can rely on an open
// system. Time passes for the sounds in step with the loop: an advance of 10 ms mixes 441 frames.
class SoundSystemTest : public ::testing::Test {
protected:
    mediatest::TestMediaFiles files;
    core::ManualTimeSource raw;
    core::Loop loop{raw};
    SoundSystem system{SoundSystem::Drive::EngineClock};
    std::vector<std::int16_t> heard;  // interleaved stereo, as mixed

    void SetUp() override {
        ASSERT_TRUE(system.isOpen());
        system.attach(loop);
        // n counts frames, hence 2 * n samples to copy.
        system.setCapture([this](const std::int16_t* f, int n) { heard.insert(heard.end(), f, f + 2 * n); });
    }

    std::shared_ptr<const SoundData> loadNow(const std::string& path) {
        Sound sound(system);
        sound.load(path);
        // Waits for loading to stop rather than to succeed, so a file that fails doesn't use up
        // the whole limit. The Sound ends with this function, while the returned pointer keeps its
        // samples alive.
        EXPECT_TRUE(pumpUntil(system, [&] { return !sound.isLoading(); })) << path;
        return sound.data();
    }

    // The left and right samples mixed `ms` milliseconds into the capture.
    std::pair<int, int> heardAt(double ms) const {
        // Rounds down to a whole frame: 299 ms is 13185.9, so frame 13185. A time that has not
        // been mixed yet makes at() throw instead of reading past the end.
        const auto frame = static_cast<std::size_t>(ms * RATE / 1000.0);
        return {heard.at(2 * frame), heard.at(2 * frame + 1)};
    }
};

TEST_F(SoundSystemTest, LoadsAFileWithProgressThenCompleteAndTheLastStepMeansPlayable) {
    const int frames = RATE / 2;  // 0.5 s, about 88 KB: more than one block
    const auto path = files.writeFlatWav("half.wav", 1000, frames);
    Sound sound(system);
    std::vector<SoundProgress> progress;
    bool complete = false;
    sound.addEventListener(Sound::PROGRESS, [&](core::Event& e) {
        progress.push_back(*e.dataAs<SoundProgress>());
        // Holds at each step: the bytes are complete exactly when the sound can be played. A last
        // step sent before the decoding was done would break it.
        EXPECT_EQ(progress.back().bytesLoaded == progress.back().bytesTotal, sound.isLoaded());
    });
    sound.addEventListener(Sound::COMPLETE, [&](core::Event&) { complete = true; });
    sound.load(path);
    EXPECT_TRUE(sound.isLoading());
    ASSERT_TRUE(pumpUntil(system, [&] { return complete; }));

    // 44 bytes of WAV header and two 16-bit samples per frame: 44 + 4 * 22050 = 88,244.
    const std::size_t total = 44 + 4 * static_cast<std::size_t>(frames);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front().bytesLoaded, SoundLoader::BLOCK_BYTES);
    EXPECT_EQ(progress.back().bytesLoaded, total);
    for (const auto& p : progress) EXPECT_EQ(p.bytesTotal, total);
    EXPECT_EQ(sound.bytesLoaded(), total);
    EXPECT_NEAR(sound.length(), 500.0, 0.1);
    EXPECT_EQ(sound.url(), path);
}

TEST_F(SoundSystemTest, AFileThatCannotBeReadOrIsNoSoundEndsInIoErrorNamingIt) {
    const std::string missing = files.path("nothing-here.mp3");
    const std::string garbage = files.writeBytes("garbage.mp3", std::string(3000, 'x'));
    const std::string empty = files.writeBytes("empty.wav", "");
    // Three ways to fail: no file, a file with content that is no sound, and a file with no
    // content.
    for (const std::string& path : {missing, garbage, empty}) {
        Sound sound(system);
        std::string message;
        sound.addEventListener(Sound::IO_ERROR, [&](core::Event& e) { message = *e.dataAs<std::string>(); });
        sound.load(path);
        // Asked for before the outcome is known, so play still returns a channel. Once the load
        // has failed, play returns null.
        const auto waiting = sound.play();
        ASSERT_TRUE(pumpUntil(system, [&] { return !message.empty(); })) << path;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_TRUE(sound.failed());
        EXPECT_FALSE(sound.isLoaded());
        EXPECT_FALSE(waiting->isPlaying()) << "a channel that waited for a failed file never starts";
        EXPECT_EQ(sound.play(), nullptr);
    }
}

TEST_F(SoundSystemTest, ASoundDecodedAtOnceForTheAssetQueuePlaysLikeALoadedOne) {
    std::string error;
    const auto data = SoundData::fromFile(files.writeFlatWav("queued.wav", 700, RATE / 10), error);
    ASSERT_NE(data, nullptr) << error;
    // Built from finished data, the sound is loaded from the start, with no COMPLETE to wait for.
    Sound sound(system, data);
    EXPECT_TRUE(sound.isLoaded());
    EXPECT_NEAR(sound.length(), 100.0, 0.1);
    ASSERT_NE(sound.play(), nullptr);
    loop.advance(Milliseconds(10), raw);
    EXPECT_EQ(heard.back(), 700);

    // A failed decode returns null and puts a message with the path into the string passed in.
    EXPECT_EQ(SoundData::fromFile(files.path("absent.mp3"), error), nullptr);
    EXPECT_NE(error.find("absent.mp3"), std::string::npos);
    EXPECT_EQ(SoundData::fromFile(files.writeBytes("text.ogg", "not a sound"), error), nullptr);
    EXPECT_NE(error.find("text.ogg is no sound"), std::string::npos) << error;
}

TEST_F(SoundSystemTest, DecodesMp3AndOggToo) {
    for (const std::string ext : {"mp3", "ogg"}) {
        const std::string path = files.path("tone." + ext);
        const std::string codec = ext == "mp3" ? "libmp3lame" : "libvorbis";
        // Makes one second of tone with the ffmpeg tool, so the machine needs it with both
        // encoders.
        ASSERT_TRUE(mediatest::TestMediaFiles::ffmpeg(
            "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -ac 2 -c:a " + codec + " " + path));
        const auto data = loadNow(path);
        ASSERT_NE(data, nullptr) << ext;
        // The tolerance is wide because MP3 works in fixed blocks and pads the sound at its ends.
        EXPECT_NEAR(core::ToSeconds(data->length()), 1.0, 0.06) << ext;
        EXPECT_EQ(data->spec().rate, RATE);
    }
}

TEST_F(SoundSystemTest, EndsRepeatsAndPositionsFollowTheEngineClock) {
    Sound sound(system, loadNow(files.writeFlatWav("100ms.wav", 1000, RATE / 10)));
    double endedAt = -1;
    const auto channel = sound.play(0, 2);  // three passes: 300 ms
    ASSERT_NE(channel, nullptr);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                              [&](core::Event&) { endedAt = core::ToMilliseconds(loop.now()); });

    loop.advance(Milliseconds(50), raw);
    EXPECT_NEAR(channel->position(), 50.0, 0.1);
    loop.advance(Milliseconds(100), raw);
    // 150 ms have been played, and 150 - 100 leaves 50: the position is that within the current
    // pass, not the total.
    EXPECT_NEAR(channel->position(), 50.0, 0.1) << "within the second pass";
    while (endedAt < 0 && loop.now() < Milliseconds(1000)) loop.advance(Milliseconds(10), raw);
    // Delivered in the input step of the frame that mixed the 300th millisecond, which runs
    // before that frame moves the engine clock on from 290.
    EXPECT_EQ(endedAt, 290.0);
    // Only 300 ms have been captured when the event arrives. This step adds the 10 ms that
    // heardAt(301) reads.
    loop.advance(Milliseconds(10), raw);
    EXPECT_FALSE(channel->isPlaying());
    // A channel that has ended reports the end of its sound, not 0.
    EXPECT_NEAR(channel->position(), 100.0, 0.1);
    EXPECT_EQ(heardAt(299).first, 1000);
    EXPECT_EQ(heardAt(301).first, 0);
}

TEST_F(SoundSystemTest, PlaysFromAPositionAndAStopKeepsThePlaceWithoutACompleteEvent) {
    Sound sound(system, loadNow(files.writeFlatWav("1s.wav", 1000, RATE)));
    bool complete = false;
    const auto channel = sound.play(400);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](core::Event&) { complete = true; });
    loop.advance(Milliseconds(100), raw);
    EXPECT_NEAR(channel->position(), 500.0, 0.1);
    channel->stop();
    // Only 500 ms of the sound were left, so a channel still running would have ended and sent its
    // event within this step.
    loop.advance(Milliseconds(1000), raw);
    EXPECT_FALSE(complete);
    EXPECT_NEAR(channel->position(), 500.0, 0.1);
    EXPECT_EQ(heardAt(900).first, 0);
    EXPECT_EQ(system.mixer().liveVoices(), 0);
}

TEST_F(SoundSystemTest, TransformOfAPlayingChannelAndTheOutputVolumeChangeWhatIsHeardAtOnce) {
    Sound sound(system, loadNow(files.writeFlatWav("flat.wav", 8000, RATE)));
    const auto channel = sound.play(0, 0, {0.5, 0});
    loop.advance(Milliseconds(100), raw);
    channel->setSoundTransform({1.0, -1.0});
    loop.advance(Milliseconds(100), raw);
    system.setOutputVolume(0.25);
    loop.advance(Milliseconds(100), raw);
    // Each value is read in the middle of its 100 ms stretch. First 8000 * 0.5 on both sides, then
    // full volume on the left alone, then that same left side times the output volume: 8000 * 0.25
    // = 2000.
    EXPECT_EQ(heardAt(50), std::make_pair(4000, 4000));
    EXPECT_EQ(heardAt(150), std::make_pair(8000, 0));
    EXPECT_EQ(heardAt(250), std::make_pair(2000, 0));
    // The output volume is applied on top and leaves the channel's own transform as it was set.
    EXPECT_EQ(channel->soundTransform(), (SoundTransform{1.0, -1.0}));
}

TEST_F(SoundSystemTest, EffectsAndMusicSoundTogetherAndAChannelAskedForDuringLoadingStartsWhenItIsIn) {
    Sound music(system, loadNow(files.writeFlatWav("music.wav", 1000, RATE)));
    music.play(0, 99999);
    Sound effect(system);
    effect.load(files.writeFlatWav("effect.wav", 300, RATE));
    const auto waiting = effect.play();
    ASSERT_NE(waiting, nullptr);
    // The channel counts as playing while it waits for the file, but its position stays 0 until
    // there is something to mix.
    EXPECT_TRUE(waiting->isPlaying());
    EXPECT_EQ(waiting->position(), 0.0);
    ASSERT_TRUE(pumpUntil(system, [&] { return effect.isLoaded(); }));
    loop.advance(Milliseconds(50), raw);
    // 1000 from the music plus 300 from the effect.
    EXPECT_EQ(heard.back(), 1300);
    EXPECT_GT(waiting->position(), 0.0);
}

TEST_F(SoundSystemTest, ADroppedChannelPlaysToItsEndAndADisposedSoundLoadsNothing) {
    Sound sound(system, loadNow(files.writeFlatWav("short.wav", 500, RATE / 20)));
    sound.play();  // handle dropped at once
    // The sound lasts 50 ms. After 20 it must still be heard without a handle; after 60 its voice
    // must be free again.
    loop.advance(Milliseconds(20), raw);
    EXPECT_EQ(heard.back(), 500);
    loop.advance(Milliseconds(40), raw);
    EXPECT_EQ(system.mixer().liveVoices(), 0);

    // Declared outside the block, because the listeners refer to it and it is read after their
    // sound has gone.
    bool anything = false;
    {
        Sound gone(system);
        gone.addEventListener(Sound::COMPLETE, [&](core::Event&) { anything = true; });
        gone.addEventListener(Sound::PROGRESS, [&](core::Event&) { anything = true; });
        gone.load(files.writeFlatWav("gone.wav", 1, RATE));
    }
    Sound later(system);
    later.load(files.writeFlatWav("later.wav", 1, 10));  // the loader works in order
    // The loader takes files in order, so once this one is in, the file of the destroyed sound has
    // had its turn and a stray event would have shown.
    ASSERT_TRUE(pumpUntil(system, [&] { return later.isLoaded(); }));
    EXPECT_FALSE(anything);
}

// The real audio thread, on SDL's dummy driver: the few tests that need it wait on the
// system's notifications, and check that the end arrives on the game thread, on time.
TEST(SoundSystemDeviceTest, EndNotificationsComeOnTheGameThreadInRealTime) {
    mediatest::TestMediaFiles files;
    SoundSystem system(SoundSystem::Drive::Device);
    ASSERT_TRUE(system.isOpen());
    Sound sound(system);
    sound.load(files.writeFlatWav("tick.wav", 1000, RATE / 20));  // 50 ms
    ASSERT_TRUE(pumpUntil(system, [&] { return sound.isLoaded(); }));

    // A default id belongs to no thread, so the comparison below can't hold unless the listener
    // ran.
    std::thread::id endedOn;
    bool ended = false;
    // Taken before play, so the measured span covers the whole playback.
    const auto started = std::chrono::steady_clock::now();
    const auto channel = sound.play();
    // The audio thread may already be mixing, but the event is delivered from poll on this thread,
    // so a listener added now can't miss it.
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, [&](core::Event&) {
        ended = true;
        endedOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(pumpUntil(system, [&] { return ended; }));
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(endedOn, std::this_thread::get_id());
    // Allows 5 ms less than the sound's 50.
    EXPECT_GE(took, std::chrono::milliseconds(45)) << "an end can't come before the sound has been mixed";
}
