#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace tavorin::platform::media {
class SoundData;
}

namespace tavorin::sounds {

// One registration parameter of a sound, read the way a loosely typed caller means it: the
// texts "true" and "false" are Booleans, a number given as text is that number, and a value
// of the wrong kind reads as the neutral value of the kind asked for.
class SoundParam {
public:
    using Data = std::shared_ptr<const platform::media::SoundData>;

    SoundParam(bool value) : value_(value) {}
    SoundParam(int value) : value_(value) {}
    SoundParam(double value) : value_(value) {}
    SoundParam(std::string value) : value_(std::move(value)) {}
    SoundParam(const char* value) : value_(std::string(value)) {}
    SoundParam(Data value) : value_(std::move(value)) {}

    // Not a number (NaN) when the value is no number: a text that does not read as one, or data.
    double number() const;
    bool boolean() const;
    std::string text() const;
    // A play count: the number cut to a whole one; NaN and negative values give 0.
    unsigned count() const;

    const std::string* path() const { return std::get_if<std::string>(&value_); }
    const Data* data() const { return std::get_if<Data>(&value_); }

private:
    std::variant<bool, int, double, std::string, Data> value_;
};

// Registration parameters by name: "sound" (a file path or decoded data), "volume", "panning",
// "mute", "group", "timesToPlay", "triggerSoundComplete", "triggerRepeatComplete".
using SoundParams = std::map<std::string, SoundParam>;

}  // namespace tavorin::sounds
