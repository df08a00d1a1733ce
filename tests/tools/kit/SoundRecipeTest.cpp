/*
 * Turns JSON sound recipes into voices and rendered audio, and checks both stages: parsing fixes
 * when each voice starts, how long it lasts and its pitch, and rendering fixes length, loudness,
 * looping and repeatability. Most tests build a recipe in code, parse it and, where sound matters,
 * render it. Unusable recipes must throw, and WAV files must survive being written and read back.
 * The last test measures the sounds the build has already produced.
 */
#include "kit/SoundRecipe.hpp"
#include "kit/ToolError.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace tavorin::tools::kit;
using nlohmann::json;
using tavorin::tests::TempDir;

namespace {

// The build keeps each sound's synthesised WAV beside the application directory.
std::string builtWav(const std::string& name) {
    // Steps up from the application directory: if that were /b/app, Music would be read from
    // /b/assets/sounds/Music.wav.
    return (std::filesystem::path(TAVORIN_APP_DIR).parent_path() / "assets" / "sounds" / (name + ".wav")).string();
}

// Full scale, a peak of 1, is 0 dB and half of it is about -6. Silence gives minus infinity, so a
// silent file fails the loudness minimum below.
double decibels(float peak) { return 20 * std::log10(peak); }

}  // namespace

TEST(SoundRecipe, NotesHaveTheirEqualTemperedPitch) {
    EXPECT_DOUBLE_EQ(SoundRecipe::noteFrequency("A4", "t"), 440.0);
    // C4 lies nine semitones below A4: 440 times 2 to the power of -9/12 is about 261.626.
    EXPECT_NEAR(SoundRecipe::noteFrequency("C4", "t"), 261.626, 0.001);
    EXPECT_NEAR(SoundRecipe::noteFrequency("C#4", "t"), SoundRecipe::noteFrequency("Db4", "t"), 1e-9);
    EXPECT_NEAR(SoundRecipe::noteFrequency("A3", "t"), 220.0, 1e-9);
    // Refused are a letter beyond G, a missing octave, with or without a sharp, an octave that
    // isn't a number, and a lower case letter.
    for (const char* bad : {"H4", "A", "Ax", "a4", "A#"}) EXPECT_THROW(SoundRecipe::noteFrequency(bad, "t"), ToolError) << bad;
}

TEST(SoundRecipe, EffectLastsUntilItsLastReleaseAndPeaksWhereAsked) {
    // In these braces, a list made up of pairs that start with a string becomes an object and
    // other lists become arrays. The extra pair of braces around the voices is what makes them an
    // array.
    const json recipe = {{"peak", -3.0},
                         {"voices", {{{"wave", "sine"}, {"note", "A4"}, {"duration", 0.2}, {"release", 0.1}, {"gain", 3.0}},
                                     {{"wave", "noise"}, {"at", 0.1}, {"duration", 0.3}, {"release", 0.2}}}}};
    AudioBuffer sound = SoundRecipe::parse(recipe, "t").render();
    // The first voice ends at 0.2 + 0.1 = 0.3 s and the second at 0.1 + 0.3 + 0.2 = 0.6 s; the
    // later one sets the length.
    EXPECT_NEAR(sound.seconds(), 0.6, 1e-3);
    // Far too loud voices are brought down: the peak is exactly the asked -3 dBFS.
    EXPECT_NEAR(decibels(sound.peak()), -3.0, 0.01);
    // Silence after every release has ended.
    EXPECT_NEAR(sound.left(sound.frames() - 1), 0.f, 1e-4);
}

TEST(SoundRecipe, TracksPlaceNotesOnTheBeatAndChordsTogether) {
    // At tempo 120 a beat is 0.5 s, so the A4 and the rest take up the first second. The chord
    // becomes three voices with the same start, and the rest becomes none, which makes four.
    // Legato shortens how long a note sounds without moving the next one.
    const json recipe = {{"tempo", 120},
                         {"instruments", {{"keys", {{"wave", "sine"}, {"release", 0.05}}}}},
                         {"tracks", {{{"instrument", "keys"}, {"notes", "A4/1 r/1 C4+E4+G4/2"}, {"legato", 0.5}}}}};
    SoundRecipe parsed = SoundRecipe::parse(recipe, "t");
    ASSERT_EQ(parsed.voices().size(), 4u);
    EXPECT_DOUBLE_EQ(parsed.voices()[0].at, 0.0);
    EXPECT_DOUBLE_EQ(parsed.voices()[0].duration, 0.25);  // a beat of 0.5 s at half legato
    EXPECT_DOUBLE_EQ(parsed.voices()[1].at, 1.0);          // after the rest
    EXPECT_DOUBLE_EQ(parsed.voices()[3].at, 1.0);
    // Chord notes keep their written order, so voice 2 is the E.
    EXPECT_NEAR(parsed.voices()[2].frequency, SoundRecipe::noteFrequency("E4", "t"), 1e-9);
}

TEST(SoundRecipe, LoopsAreExactlyTheirBarsAndTailsWrapToTheStart) {
    // One bar of two beats at tempo 60 is 2 s, while the note runs from 1.5 to 2.5 s.
    const json recipe = {{"tempo", 60}, {"bars", 1}, {"beatsPerBar", 2}, {"loop", true},
                         {"voices", {{{"wave", "sine"}, {"frequency", 200}, {"at", 1.5}, {"duration", 1.0}, {"release", 0.01}}}}};
    AudioBuffer loop = SoundRecipe::parse(recipe, "t").render();
    // The length is exact: neither the overhang nor the release may add a frame, or the loop would
    // drift off the beat.
    EXPECT_EQ(loop.frames(), 2u * AudioBuffer::kRate);
    // The note starts at 1.5 s and runs 0.5 s past the end: it sounds again at the start.
    float early = 0.f;
    // A sine passes through zero, so the loudest of many samples is taken rather than a single
    // one.
    for (std::size_t i = 0; i < AudioBuffer::kRate / 4; ++i) early = std::max(early, std::abs(loop.left(i)));
    EXPECT_GT(early, 0.3f);
}

TEST(SoundRecipe, RepeatsRiseInPitchAndRenderingIsRepeatable) {
    const json recipe = {{"voices", {{{"wave", "noise"}, {"duration", 0.05}, {"frequency", 100},
                                      {"repeat", {{"count", 3}, {"every", 0.1}, {"pitch", 2.0}}}}}}};
    SoundRecipe parsed = SoundRecipe::parse(recipe, "t");
    // The count includes the first sounding. The starts are 0, 0.1 and 0.2 s, and the frequency
    // doubles each time: 100, 200, 400.
    ASSERT_EQ(parsed.voices().size(), 3u);
    EXPECT_DOUBLE_EQ(parsed.voices()[2].frequency, 400.0);
    EXPECT_DOUBLE_EQ(parsed.voices()[2].at, 0.2);
    AudioBuffer a = parsed.render(), b = parsed.render();
    // The noise must come out identical on each render, so samples are compared exactly, at every
    // 97th frame.
    for (std::size_t i = 0; i < a.frames(); i += 97) ASSERT_EQ(a.left(i), b.left(i));
}

TEST(SoundRecipe, UnusableRecipesAreRefused) {
    const json silent = json::object();
    const json loud = {{"peak", 0.0}, {"voices", {{{"duration", 0.1}}}}};
    const json badWave = {{"voices", {{{"wave", "kazoo"}, {"duration", 0.1}}}}};
    const json badInstrument = {{"tracks", {{{"instrument", "nothing"}, {"notes", "A4/1"}}}}};
    // The note lacks its length in beats, which would be written as "A4/1".
    const json badToken = {{"instruments", {{"i", json::object()}}}, {"tracks", {{{"instrument", "i"}, {"notes", "A4"}}}}};
    EXPECT_THROW(SoundRecipe::parse(silent, "t"), ToolError);
    EXPECT_THROW(SoundRecipe::parse(loud, "t"), ToolError);
    // Render is called as well, so the unknown wave may be refused in either step; the other
    // recipes must already fail while parsing.
    EXPECT_THROW(SoundRecipe::parse(badWave, "t").render(), ToolError);
    EXPECT_THROW(SoundRecipe::parse(badInstrument, "t"), ToolError);
    EXPECT_THROW(SoundRecipe::parse(badToken, "t"), ToolError);
    TempDir dir;
    EXPECT_THROW(SoundRecipe::load(dir.write("broken.json", "{\"voices\": [")), ToolError);
}

TEST(SoundRecipe, WavWritesAndReadsBack) {
    TempDir dir;
    const json recipe = {{"voices", {{{"wave", "saw"}, {"duration", 0.1}, {"pan", -1.0}}}}};
    AudioBuffer sound = SoundRecipe::parse(recipe, "t").render();
    sound.writeWav(dir.file("s.wav"));
    AudioBuffer back = AudioBuffer::readWav(dir.file("s.wav"));
    // Fatal, because the loop below indexes the frames.
    ASSERT_EQ(back.frames(), sound.frames());
    EXPECT_NEAR(back.peak(), sound.peak(), 1e-4);
    // Panned fully left, the right channel must be silent, which also shows that the channels
    // aren't swapped on the way through the file.
    for (std::size_t i = 0; i < back.frames(); ++i) ASSERT_NEAR(back.right(i), 0.f, 1e-4) << "panned hard left";
}

TEST(SoundRecipe, BuiltSoundsAreSafeAndLastAsTheGameNeeds) {
    struct Case { const char* name; double minSeconds, maxSeconds; };
    const Case cases[] = {{"Music_Homescreen", 45, 60}, {"Music", 35, 60}, {"Music_EmergencyRoom", 25, 60},
                          {"HomeScreen_Transition", 4.8, 6},  // played from up to 4.8 s in
                          {"EndStagePanel_Counter", 0.05, 0.5}, {"Popup_Click", 0.05, 0.5},
                          {"SystemDeath", 1, 4}, {"Stage_Unlock", 0.5, 3}};
    // Together the two loudness limits keep the linear peak between about 0.50 and 0.94.
    for (const Case& c : cases) {
        AudioBuffer sound = AudioBuffer::readWav(builtWav(c.name));
        EXPECT_GE(sound.seconds(), c.minSeconds) << c.name;
        EXPECT_LE(sound.seconds(), c.maxSeconds) << c.name;
        EXPECT_LT(decibels(sound.peak()), -0.5) << c.name << " must not clip";
        EXPECT_GT(decibels(sound.peak()), -6.0) << c.name << " is too quiet";
    }
    // Loops join without a click: the last frame leads into the first.
    for (const char* music : {"Music_Homescreen", "Music", "Music_EmergencyRoom"}) {
        AudioBuffer loop = AudioBuffer::readWav(builtWav(music));
        // Samples run from -1 to 1, so this allows a jump of at most a twentieth of the whole
        // range where the loop joins. The left channel alone is compared.
        EXPECT_LT(std::abs(loop.left(loop.frames() - 1) - loop.left(0)), 0.1f) << music;
    }
}
