/*
 * Exercises single sounds: play, pause, resume and stop, repeat counts with their events, and the
 * reading of registration parameters. A sound is registered through the manager and then driven
 * directly or by id, while frames() steps a manual clock, 10 ms at a time by default. What was
 * heard is read back from the mixed samples, so a change shows there after a further frame.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SoundFixture.hpp"
#include "sounds/AeSound.hpp"
#include "sounds/AeSoundEvent.hpp"
#include "sounds/AeSoundGroup.hpp"

using namespace tavorin;
using namespace tavorin::sounds;
using platform::core::Event;

namespace {

class AeSoundTest : public soundtest::SoundFixture {
protected:
    // A sound whose every sample tells how many milliseconds into it it lies.
    SoundParam::Data ramp(int ms) {
        std::vector<std::int16_t> samples;
        // The value of a sample is its time: at 44100 Hz, frame 2205 holds 2205 * 1000 / 44100 =
        // 50. It is stored in 16 bits, so ms may be at most 32768.
        for (int frame = 0; frame < RATE * ms / 1000; ++frame) {
            const auto at = static_cast<std::int16_t>(frame * 1000 / RATE);
            samples.insert(samples.end(), {at, at});
        }
        std::string error;
        auto data = platform::media::SoundData::fromFile(files.writeWav("ramp.wav", samples, RATE, 2), error);
        EXPECT_NE(data, nullptr) << error;
        return data;
    }

    // The params must hold a usable source: addSound() refuses a sound without one, getSound()
    // then gives null, and its result is dereferenced here.
    AeSound& add(const std::string& id, SoundParams params) {
        manager.addSound(id, params);
        return *manager.getSound(id);
    }

    // Each event of that type lands in `events` as "TYPE:repeatCount".
    void record(const std::string& type) {
        // The type is captured by copy because the listener outlives this call.
        manager.addEventListener(type, [this, type](Event& e) {
            events.push_back(type + ":" + std::to_string(dynamic_cast<AeSoundEvent&>(e).repeatCount));
        });
    }

    std::vector<std::string> events;
};

}  // namespace

TEST_F(AeSoundTest, PlayRestartsFromTheBeginningAndPauseResumeContinueWhereItWas) {
    AeSound& sound = add("ramp", {{"sound", ramp(1000)}});
    sound.play();
    frames(30);
    sound.play();
    frames(1);
    // Had play() gone on instead of restarting, the value here would be near 301.
    EXPECT_LT(heardAt(301).first, 5) << "a playing sound restarts from 0";
    EXPECT_EQ(sound.repeatCount(), 0u);

    frames(4);  // 50 ms in
    sound.pause();
    EXPECT_NEAR(sound.position(), 50, 0.1);
    EXPECT_TRUE(manager.soundIsPaused("ramp"));
    // These 100 ms must not move the position: the next 10 ms played end near 60, not near 160.
    frames(10);
    EXPECT_EQ(heardNow().first, 0) << "silent while paused";
    sound.resume();
    frames(1);
    EXPECT_NEAR(heardNow().first, 60, 1) << "continues at 50 ms";
    sound.resume();
    frames(1);
    EXPECT_NEAR(heardNow().first, 70, 1) << "resuming a playing sound changes nothing";
}

TEST_F(AeSoundTest, PausingStoppingOrResumingASoundThatNeverPlayedIsHarmless) {
    AeSound& sound = add("quiet", {{"sound", tone(100)}});
    sound.pause();
    sound.stop();
    sound.stop(false);
    sound.resume();
    manager.pauseSound("quiet");
    manager.resumeSound("quiet");
    frames(2);
    EXPECT_FALSE(manager.soundIsPlaying("quiet"));
    EXPECT_FALSE(manager.soundIsPaused("quiet"));
    EXPECT_EQ(heardNow().first, 0);
    // A sound that never played has no transform, hence the optional; the panning test reads it
    // from a playing one.
    EXPECT_EQ(sound.soundTransform(), std::nullopt);
}

TEST_F(AeSoundTest, RepeatsReportEachPlayThroughThenTheLastAndACompletedSoundWaitsForAReset) {
    AeSound& sound = add("fx", {{"sound", tone(100)},
                                {"timesToPlay", 3},
                                {"triggerSoundComplete", true},
                                {"triggerRepeatComplete", "true"}});
    record(AeSoundEvent::SOUND_COMPLETE);
    record(AeSoundEvent::REPEAT_COMPLETE);
    sound.play();
    // Three passes take 300 ms: after these 200 ms one is left, and after the next 200 ms all are
    // over.
    frames(20);
    EXPECT_TRUE(manager.soundIsPlaying("fx")) << "three passes of 100 ms";
    frames(20);
    // The last pass sends its own SOUND_COMPLETE before REPEAT_COMPLETE, and the count already
    // includes the pass that has just ended.
    EXPECT_EQ(events, (std::vector<std::string>{"SOUND_COMPLETE:1", "SOUND_COMPLETE:2", "SOUND_COMPLETE:3",
                                                "REPEAT_COMPLETE:3"}));
    EXPECT_FALSE(manager.soundIsPlaying("fx"));

    sound.play(false, 0);
    frames(1);
    EXPECT_EQ(heardNow().first, 0) << "complete: a play without a reset does nothing";
    sound.play();
    frames(1);
    EXPECT_EQ(heardNow().first, LEVEL);
}

TEST_F(AeSoundTest, AStopWithoutResetKeepsTheCountAndPlaceAndAFullStopClearsThem) {
    AeSound& sound = add("fx", {{"sound", ramp(1000)}, {"timesToPlay", 3}});
    sound.play();
    frames(5);
    sound.pause();
    sound.stop(false);
    EXPECT_NEAR(sound.position(), 50, 0.1);
    sound.stop();
    EXPECT_EQ(sound.position(), 0);

    AeSound& repeated = add("repeated", {{"sound", tone(100)}, {"timesToPlay", 3}});
    repeated.play();
    // 150 ms is halfway through the second pass, so one pass counts as finished.
    frames(15);
    EXPECT_EQ(repeated.repeatCount(), 1u);
    repeated.stop(false);
    EXPECT_EQ(repeated.repeatCount(), 1u);
    repeated.stop();
    EXPECT_EQ(repeated.repeatCount(), 0u);
}

TEST_F(AeSoundTest, AnEndlessMusicTrackPlaysUntilStopped) {
    AeSound& music = add("music", {{"sound", tone(100)}, {"timesToPlay", 0}, {"group", "Music"}, {"volume", 0.4}});
    EXPECT_EQ(music.group(), manager.getGroup("Music"));
    music.play();
    // One second is ten passes of the 100 ms tone, as a count of 0 sets no end. The level heard is
    // 10000 * 0.4 = 4000.
    frames(100);
    EXPECT_TRUE(manager.soundIsPlaying("music"));
    EXPECT_EQ(heardNow().first, 4000);
    manager.stopSound("music");
    frames(1);
    EXPECT_EQ(heardNow().first, 0);
}

TEST_F(AeSoundTest, RegistrationParametersAreReadAsTheirCallersMeanThem) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        SoundParams params;
        double volume;
        bool mute;
        unsigned timesToPlay;
    };
    // Values may come as text, number or bool. Casting NaN to unsigned is undefined in C++, and a
    // plain cast of -4 would wrap to about 4.29 billion passes; both must end as 0, the endless
    // count.
    const std::vector<Row> rows = {
        {"defaults", {}, 1, false, 1},
        {"mute as the text true", {{"mute", "true"}}, 1, true, 1},
        {"mute as the text false", {{"mute", "false"}}, 1, false, 1},
        {"a volume written as text", {{"volume", "0.5"}}, 0.5, false, 1},
        {"a count written as text", {{"timesToPlay", "3"}}, 1, false, 3},
        {"a count of NaN is 0: endless", {{"timesToPlay", nan}}, 1, false, 0},
        {"a count that is no number is 0", {{"timesToPlay", "many"}}, 1, false, 0},
        {"a real count is cut", {{"timesToPlay", 2.9}}, 1, false, 2},
        {"a negative count is 0", {{"timesToPlay", -4}}, 1, false, 0},
    };
    int n = 0;
    for (const Row& row : rows) {
        SoundParams params = row.params;
        params.emplace("sound", tone(10));
        // Each row needs an id of its own, because a repeated id keeps the sound registered first.
        AeSound& sound = add("s" + std::to_string(n++), params);
        EXPECT_EQ(sound.volume(), row.volume) << row.what;
        EXPECT_EQ(sound.mute(), row.mute) << row.what;
        EXPECT_EQ(sound.timesToPlay(), row.timesToPlay) << row.what;
    }

    AeSound& odd = add("odd", {{"sound", tone(10)}, {"loudness", 3}, {"volume", 0.7}});
    EXPECT_EQ(log.count("Warning: The parameter loudness does not exist on sound odd"), 1);
    EXPECT_EQ(odd.volume(), 0.7) << "the other parameters still apply";
    AeSound& lost = add("lost", {{"sound", tone(10)}, {"group", "Nowhere"}});
    EXPECT_EQ(lost.group(), nullptr);
}

TEST_F(AeSoundTest, PanningIsTheSoundsOwnAndAMutedSoundStaysSilentInAnyGroup) {
    AeSound& sound = add("fx", {{"sound", tone(1000)}, {"group", "SFX"}, {"panning", 0.5}, {"volume", 0.8}});
    sound.play();
    frames(1);
    // Panning 0.5 halves the left side and leaves the right alone: 10000 * 0.8 = 8000 right and
    // 4000 left. The group volume then scales both.
    EXPECT_EQ(heardNow(), std::make_pair(4000, 8000));
    manager.getGroup("SFX")->setVolume(0.5);
    frames(1);
    EXPECT_EQ(heardNow(), std::make_pair(2000, 4000));
    EXPECT_EQ(sound.soundTransform()->pan, 0.5);
    manager.setMute("fx", true);
    // A new group volume changes the level of its sounds, which must not undo the sound's own mute
    // set just before.
    manager.getGroup("SFX")->setVolume(1);
    frames(1);
    EXPECT_EQ(heardNow(), std::make_pair(0, 0));
}
