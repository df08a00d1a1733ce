/*
 * Reads a loosely typed sound parameter as a number, Boolean, text or play count. Each reader
 * tests which alternative is held, and number() is the common fallback for the numeric kinds. NaN
 * marks a value that is no number; boolean() turns it into false and count() into 0.
 */
#include "sounds/SoundParam.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include "utils/IntegerConversion.hpp"

namespace tavorin::sounds {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::optional<bool> booleanText(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The whole text must be consumed: "0.5" gives 0.5 but "0.5x" gives NaN. Empty text is caught
// first because strtod would report 0 for it.
double numberText(const std::string& text) {
    if (const auto b = booleanText(text)) return *b ? 1 : 0;
    if (text.empty()) return kNaN;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return *end == '\0' ? value : kNaN;
}

}  // namespace

double SoundParam::number() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<int>(&value_)) return *i;
    if (const auto* d = std::get_if<double>(&value_)) return *d;
    if (const auto* s = std::get_if<std::string>(&value_)) return numberText(*s);
    return kNaN;
}

bool SoundParam::boolean() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    // Any other non-empty text is true, so "0" reads true although the number 0 reads false.
    if (const auto* s = std::get_if<std::string>(&value_)) return booleanText(*s).value_or(!s->empty());
    if (const auto* d = std::get_if<Data>(&value_)) return *d != nullptr;
    const double n = number();
    return n != 0 && !std::isnan(n);
}

std::string SoundParam::text() const {
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    if (std::holds_alternative<Data>(value_)) return "[decoded sound]";
    std::ostringstream out;
    out << number();
    return out.str();
}

// Clamping before the cast keeps -1 from wrapping to a huge count; 2.9 gives 2.
unsigned SoundParam::count() const { return static_cast<unsigned>(std::max(0, utils::CutToInt(number()))); }

}  // namespace tavorin::sounds
