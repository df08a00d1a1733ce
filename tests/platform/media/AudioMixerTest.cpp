/*
 * Renders short blocks from a mixer on the test's own thread and compares the samples with values
 * worked out by hand. Sounds are either a ramp, where a sample tells which frame is playing, or a
 * constant level, where it tells the gain. Playback moves on by the frames asked of render, so no
 * test waits for real time. Voices are handled through the ids that play and playStream return,
 * and takeFinished reports the voices that ran out by themselves.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "platform/media/AudioMixer.hpp"

using namespace tavorin::platform::media;

namespace {

// Stereo frames whose left and right samples both hold the frame's index (times `scale`).
std::shared_ptr<const SoundData> ramp(int frames, std::int16_t scale = 1) {
    // ramp(3) holds 0, 0, 1, 1, 2, 2: the insert adds the value twice, once for each side.
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.insert(samples.end(), 2, static_cast<std::int16_t>(i * scale));
    return std::make_shared<SoundData>(std::move(samples), AudioSpec{});
}

std::shared_ptr<const SoundData> flat(int frames, std::int16_t value) {
    return std::make_shared<SoundData>(std::vector<std::int16_t>(2 * static_cast<std::size_t>(frames), value),
                                       AudioSpec{});
}

std::vector<std::int16_t> render(AudioMixer& mixer, int frames) {
    // The mixer counts in frames and the vector in samples, two to a frame.
    std::vector<std::int16_t> out(2 * static_cast<std::size_t>(frames));
    mixer.render(out.data(), frames);
    return out;
}

std::vector<std::int16_t> leftOf(const std::vector<std::int16_t>& out) {
    std::vector<std::int16_t> left;
    // Samples are interleaved, left first, so the left side sits at the even indexes.
    for (std::size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
    return left;
}

}  // namespace

TEST(AudioMixerTest, VolumeAndPanReachTheirSidesOfTheOutput) {
    struct Case {
        SoundTransform transform;
        std::int16_t left, right;
    };
    // Pan lowers the side it moves away from and leaves the other at the full volume. With volume
    // 0.5 and pan 0.5, left is 10000 * 0.5 * (1 - 0.5) = 2500 and right 10000 * 0.5 = 5000. The
    // last row is taken as volume 1 and pan 1.
    const Case cases[] = {
        {{1.0, 0.0}, 10000, 10000}, {{0.5, 0.0}, 5000, 5000},   {{1.0, 1.0}, 0, 10000},
        {{1.0, -1.0}, 10000, 0},    {{1.0, -0.5}, 10000, 5000}, {{0.5, 0.5}, 2500, 5000},
        {{0.0, 0.0}, 0, 0},         {{2.0, 3.0}, 0, 10000},  // out of range: clamped
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.play(flat(64, 10000), 0, 0, c.transform);
        const auto out = render(mixer, 4);
        EXPECT_EQ(out[0], c.left) << c.transform.volume << " / " << c.transform.pan;
        EXPECT_EQ(out[1], c.right) << c.transform.volume << " / " << c.transform.pan;
    }
}

TEST(AudioMixerTest, VoicesAddUpUnderTheOutputVolumeAndClipInsteadOfWrapping) {
    AudioMixer mixer;
    mixer.play(flat(64, 1000), 0, 0, {});
    mixer.play(flat(64, 3000), 0, 0, {0.5, 0});
    // 1000 at full volume plus 3000 at half is 2500. The output volume then scales the sum: 2500 *
    // 0.5 = 1250.
    EXPECT_EQ(render(mixer, 1)[0], 2500);
    mixer.setOutputVolume(0.5);
    EXPECT_EQ(render(mixer, 1)[0], 1250);
    mixer.setOutputVolume(1);
    // Ten more voices bring the sum to 302,500, far above what 16 bits hold. A wrapped value could
    // come out as anything, even negative; the mixer has to stop at 32767.
    for (int i = 0; i < 10; ++i) mixer.play(flat(64, 30000), 0, 0, {});
    EXPECT_EQ(render(mixer, 1)[0], 32767);
}

TEST(AudioMixerTest, StartsPartWayInThenRepeatsFromTheBeginningAndEndsOnTheExactFrame) {
    AudioMixer mixer;
    // Starts at frame 7 and repeats twice. The start position counts for the first pass alone, so
    // the voice lasts 3 + 10 + 10 = 23 frames.
    const auto id = mixer.play(ramp(10), 7, 2, {});
    std::vector<std::int16_t> heard;
    for (int block = 0; block < 6; ++block) {  // 24 frames in blocks that straddle every pass
        const auto left = leftOf(render(mixer, 4));
        heard.insert(heard.end(), left.begin(), left.end());
        // After five blocks 20 of the 23 frames are out, so no end may be reported yet; it falls
        // inside the sixth block.
        if (block < 5) {
            EXPECT_TRUE(mixer.takeFinished().empty()) << block;
        }
    }
    // The zeros within the row are the ramp's first frame at the start of a pass; the final one is
    // the silence after the end.
    const std::vector<std::int16_t> expected = {7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    EXPECT_EQ(heard, expected);  // 3 + 10 + 10 frames, then silence
    EXPECT_EQ(mixer.takeFinished(), std::vector<AudioMixer::VoiceId>{id});
    EXPECT_FALSE(mixer.isLive(id));
    // takeFinished hands over an end once and then forgets it.
    EXPECT_TRUE(mixer.takeFinished().empty());
}

TEST(AudioMixerTest, PositionPauseAndStop) {
    AudioMixer mixer;
    const auto id = mixer.play(ramp(100), 10, 0, {});
    render(mixer, 5);
    // Positions count frames of the sound: start 10 plus 5 rendered.
    EXPECT_EQ(mixer.position(id), 15);
    mixer.setPaused(id, true);
    EXPECT_EQ(leftOf(render(mixer, 5)), std::vector<std::int16_t>(5, 0));
    EXPECT_EQ(mixer.position(id), 15);
    mixer.setPaused(id, false);
    // Playback goes on with frame 15, so the pause neither skipped nor repeated a frame.
    EXPECT_EQ(leftOf(render(mixer, 2)), (std::vector<std::int16_t>{15, 16}));
    mixer.stop(id);
    // A stopped voice has no position at all, not even its last one.
    EXPECT_FALSE(mixer.position(id).has_value());
    EXPECT_EQ(leftOf(render(mixer, 2)), std::vector<std::int16_t>(2, 0));
    EXPECT_TRUE(mixer.takeFinished().empty()) << "a stopped voice does not count as ended";
}

TEST(AudioMixerTest, StartsAtOrPastTheEndEndAtOnceAndAnEmptySoundNeverSpins) {
    AudioMixer mixer;
    const auto past = mixer.play(ramp(10), 50, 0, {});
    // A pass through an empty sound moves nothing forward, so working through 99,999 repeats would
    // be wasted effort on the audio thread. One rendered frame has to end both voices, reported in
    // the order they were started.
    const auto empty = mixer.play(ramp(0), 0, 99999, {});
    render(mixer, 1);
    EXPECT_EQ(mixer.takeFinished(), (std::vector<AudioMixer::VoiceId>{past, empty}));
}

TEST(AudioMixerTest, RefusesBeyondItsVoicesAndAnOldIdNeverReachesTheVoiceThatTookItsPlace) {
    AudioMixer mixer;
    std::vector<AudioMixer::VoiceId> ids;
    for (int i = 0; i < AudioMixer::MAX_VOICES; ++i) ids.push_back(mixer.play(flat(10, 1), 0, 0, {}));
    // Id 0 stands for a refused play, so no accepted voice may carry it.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0u), 0);
    EXPECT_EQ(mixer.play(flat(10, 1), 0, 0, {}), 0u);
    EXPECT_EQ(mixer.liveVoices(), AudioMixer::MAX_VOICES);

    // Frees a place in the full mixer, which the next play takes under a new id.
    mixer.stop(ids[3]);
    const auto newcomer = mixer.play(flat(10, 100), 0, 0, {});
    ASSERT_NE(newcomer, 0u);
    EXPECT_NE(newcomer, ids[3]);
    mixer.stop(ids[3]);                  // stale: must not silence the newcomer
    mixer.setTransform(ids[3], {0, 0});  // nor change it
    EXPECT_TRUE(mixer.isLive(newcomer));
    // The 31 first voices still live add 1 each and the newcomer 100. The sum would be lower if a
    // call with the old id had reached the newcomer.
    EXPECT_EQ(render(mixer, 1)[0], 31 + 100);
}

TEST(AudioMixerTest, StreamVoicePlaysWhatTheStreamHoldsAndSilenceWhenItRunsDry) {
    AudioMixer mixer;
    auto stream = std::make_shared<AudioStream>(mixer.rate());
    const std::vector<std::int16_t> frames = {100, 200, 300, 400};
    // Two frames are four samples; the 2 counts frames.
    ASSERT_TRUE(stream->push(0, 0, 0.0, frames.data(), 2));
    const auto id = mixer.playStream(stream, {0.5, 0});
    // Both frames come out at half volume, and the third, which the stream doesn't hold, is a
    // silent pair.
    EXPECT_EQ(render(mixer, 3), (std::vector<std::int16_t>{50, 100, 150, 200, 0, 0}));
    EXPECT_TRUE(mixer.isLive(id)) << "a stream voice lasts until it is stopped";
}
