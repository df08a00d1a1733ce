/*
 * Turns a JSON recipe into a flat list of synth voices and renders them into one buffer. Single
 * voices and the notes of tracks take the same path, which merges in the named instrument and
 * unrolls repeats. The instruments must therefore be stored before the first voice is read. The
 * length is settled last, because without an explicit one it comes from the voices. Rendering
 * mixes the voices and then normalises the result to the recipe's peak.
 */
#include "kit/SoundRecipe.hpp"

#include "kit/ToolError.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace tavorin::tools::kit {

using nlohmann::json;

SoundRecipe SoundRecipe::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ToolError(path, "cannot read the recipe");
    try {
        return parse(json::parse(in), path);
    } catch (const json::exception& error) {
        throw ToolError(path, error.what());
    }
}

double SoundRecipe::noteFrequency(const std::string& name, const std::string& where) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    // The length check comes first because the character after the letter is read below.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw ToolError(where, "bad note \"" + name + "\"");
    int semitone = semitones[name[0] - 'A'];
    std::size_t i = 1;
    // One sharp or flat is taken; a second one fails the digit check on the octave.
    if (name[i] == '#') semitone += 1, ++i;
    else if (name[i] == 'b') semitone -= 1, ++i;
    const std::string octave = name.substr(i);
    if (octave.empty() || !std::all_of(octave.begin(), octave.end(), ::isdigit)) {
        throw ToolError(where, "bad note \"" + name + "\"");
    }
    // A4 gives 12 * 5 + 9 = 69 and so 440 Hz; C4 gives 60, about 261.6 Hz. Cb4 gives 59, the same
    // as B3.
    const int midi = 12 * (std::stoi(octave) + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

SynthVoice SoundRecipe::voiceFrom(const json& description, const std::string& where) const {
    json d = description;
    if (d.contains("instrument")) {
        const std::string name = d["instrument"];
        if (!instruments_.contains(name)) throw ToolError(where, "no instrument \"" + name + "\"");
        json merged = instruments_[name];
        // The voice's own members override the instrument's, also inside objects: a filter with
        // only a "cutoff" keeps the instrument's filter type. A null removes the member.
        merged.merge_patch(d);
        d = merged;
    }
    SynthVoice v;
    v.at = d.value("at", 0.0);
    v.duration = d.value("duration", v.duration);
    v.wave = d.value("wave", v.wave);
    // A note wins over a frequency, even when the note comes from the instrument and the frequency
    // from the voice.
    v.frequency = d.contains("note") ? noteFrequency(d["note"], where) : d.value("frequency", v.frequency);
    v.glideTo = d.contains("glideToNote") ? noteFrequency(d["glideToNote"], where) : d.value("glideTo", 0.0);
    v.gain = d.value("gain", v.gain);
    v.pan = d.value("pan", v.pan);
    // The floor of 0.1 ms keeps the attack above zero when a recipe says 0; decay and release get
    // the same.
    v.attack = std::max(1e-4, d.value("attack", v.attack));
    v.decay = std::max(1e-4, d.value("decay", v.decay));
    v.sustain = d.value("sustain", v.sustain);
    v.release = std::max(1e-4, d.value("release", v.release));
    v.seed = d.value("seed", v.seed);
    if (d.contains("fm")) {
        v.fmRatio = d["fm"].value("ratio", 1.0);
        v.fmIndex = d["fm"].value("index", 1.0);
        v.fmDecay = d["fm"].value("decay", 0.0);
    }
    if (d.contains("filter")) {
        v.filter = d["filter"].value("type", "lowpass");
        v.cutoff = d["filter"].value("cutoff", v.cutoff);
        v.cutoffTo = d["filter"].value("to", 0.0);
        v.resonance = d["filter"].value("resonance", v.resonance);
    }
    if (v.duration <= 0) throw ToolError(where, "a voice needs a positive duration");
    return v;
}

// "repeat": {"count", "every" (s), "pitch" and "gain" (factors per repeat)} makes ticks, echoes
// and rising or falling runs out of one voice.
void SoundRecipe::addVoice(const json& description, const std::string& where) {
    SynthVoice voice = voiceFrom(description, where);
    // Read from the description as passed in, before a named instrument is merged, so "repeat" has
    // to stand there.
    const json repeat = description.value("repeat", json::object());
    const int count = repeat.value("count", 1);
    for (int i = 0; i < count; ++i) {
        voices_.push_back(voice);
        // Changed after the voice is stored, so the first copy is as written. With every 0.25 and
        // gain 0.5, three copies start 0 s, 0.25 s and 0.5 s later, at 1, 0.5 and 0.25 of the
        // gain.
        voice.at += repeat.value("every", 0.0);
        voice.frequency *= repeat.value("pitch", 1.0);
        // Zero stands for no glide, and the target moves with the pitch so that the interval stays
        // the same.
        if (voice.glideTo > 0) voice.glideTo *= repeat.value("pitch", 1.0);
        voice.gain *= repeat.value("gain", 1.0);
        voice.seed += 7919;
    }
}

// Notes are tokens of pitches and beats: "C4+E4/2" is a chord of two beats, "r/1" a rest and "x/1"
// the instrument at its own pitch. A lone "|" is skipped and can mark the bars.
void SoundRecipe::addTrack(const json& track, double secondsPerBeat, const std::string& where) {
    const json instrument = track.at("instrument");
    const double legato = track.value("legato", 0.92);
    double beat = track.value("at", 0.0);
    // The beat runs on from pass to pass, so repeats follow one another.
    for (int pass = 0; pass < track.value("repeat", 1); ++pass) {
        std::istringstream tokens(track.at("notes").get<std::string>());
        std::string token;
        while (tokens >> token) {
            if (token == "|") continue;
            const auto slash = token.find('/');
            if (slash == std::string::npos) throw ToolError(where, "note \"" + token + "\" lacks /beats");
            const double beats = std::stod(token.substr(slash + 1));
            std::istringstream pitches(token.substr(0, slash));
            std::string pitch;
            while (std::getline(pitches, pitch, '+')) {
                if (pitch == "r") continue;
                json note = instrument.is_string() ? json{{"instrument", instrument}} : instrument;
                note["at"] = beat * secondsPerBeat;
                // At tempo 120 a note of one beat gets 0.5 * 0.92 = 0.46 s, which leaves a short
                // gap before the next.
                note["duration"] = beats * secondsPerBeat * legato;
                if (pitch != "x") note["note"] = pitch;
                addVoice(note, where);
            }
            // Moves once per token, so the notes of a chord start together and a rest still takes
            // its time.
            beat += beats;
        }
    }
}

SoundRecipe SoundRecipe::parse(const json& recipe, const std::string& where) {
    SoundRecipe result;
    result.instruments_ = recipe.value("instruments", json::object());
    result.loop_ = recipe.value("loop", false);
    result.peak_ = recipe.value("peak", -1.0);
    for (const json& voice : recipe.value("voices", json::array())) result.addVoice(voice, where);
    const double secondsPerBeat = 60.0 / recipe.value("tempo", 120.0);
    for (const json& track : recipe.value("tracks", json::array())) result.addTrack(track, secondsPerBeat, where);
    if (recipe.contains("bars")) {
        // "bars" wins over "seconds": 4 bars of 4 beats at tempo 120 last 8 s.
        result.seconds_ = recipe["bars"].get<double>() * recipe.value("beatsPerBar", 4.0) * secondsPerBeat;
    } else if (recipe.contains("seconds")) {
        result.seconds_ = recipe["seconds"];
    } else {
        // With no length given, the sound lasts until its last voice ends.
        for (const SynthVoice& v : result.voices_) result.seconds_ = std::max(result.seconds_, v.end());
    }
    // Also catches tracks that hold nothing but rests.
    if (result.voices_.empty() || result.seconds_ <= 0) throw ToolError(where, "the recipe makes no sound");
    if (result.peak_ >= 0) throw ToolError(where, "the peak must stay below 0 dBFS");
    return result;
}

AudioBuffer SoundRecipe::render() const {
    AudioBuffer buffer(static_cast<std::size_t>(std::llround(seconds_ * AudioBuffer::kRate)), loop_);
    for (const SynthVoice& voice : voices_) voice.renderInto(buffer);
    // Must follow the loop, since the level of the mix is known only when the voices are in.
    buffer.normalise(peak_);
    return buffer;
}

}  // namespace tavorin::tools::kit
