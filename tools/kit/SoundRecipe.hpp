#pragma once

#include "kit/AudioBuffer.hpp"
#include "kit/SynthVoice.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// A readable JSON description of one sound: one-shot voices placed in seconds, and for music
// tracks of notes placed in beats ("A3/1 C4+E4/2 r/1"), with a length, a loop flag and a peak.
class SoundRecipe {
public:
    static SoundRecipe load(const std::string& path);
    static SoundRecipe parse(const nlohmann::json& recipe, const std::string& where);

    // Frequency of a note name such as "A4" (440 Hz), "C#3" or "Eb5".
    static double noteFrequency(const std::string& name, const std::string& where);

    const std::vector<SynthVoice>& voices() const { return voices_; }
    double seconds() const { return seconds_; }
    bool loops() const { return loop_; }

    AudioBuffer render() const;

private:
    void addVoice(const nlohmann::json& voice, const std::string& where);
    void addTrack(const nlohmann::json& track, double secondsPerBeat, const std::string& where);
    SynthVoice voiceFrom(const nlohmann::json& description, const std::string& where) const;

    nlohmann::json instruments_ = nlohmann::json::object();
    std::vector<SynthVoice> voices_;
    double seconds_ = 0;
    bool loop_ = false;
    double peak_ = -1;
};

}  // namespace tavorin::tools::kit
