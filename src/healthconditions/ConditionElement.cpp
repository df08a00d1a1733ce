/*
 * Reads typed values out of one XML element and lists those that can't be used. Numbers go through
 * ParseNumber, whose nullopt becomes not a number in Number, 0 in Points and a line in Problems,
 * so reading and checking agree on what counts as a number. SYSTEM_FIELDS drives both Points and
 * Problems, so a system added there is read and checked alike.
 */
#include "healthconditions/ConditionElement.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "anatomy/Anatomy.hpp"
#include "utils/IntegerConversion.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::healthconditions {

using anatomy::AnatomyPoints;

namespace {

struct SystemField {
    const char* name;
    // A pointer to member, so that one constant table can fill any AnatomyPoints object.
    double AnatomyPoints::*points;
};

// In the order the file writes them.
const std::array<SystemField, 8> SYSTEM_FIELDS{{
    {"Circulatory", &AnatomyPoints::Circulatory},
    {"Digestive", &AnatomyPoints::Digestive},
    {"Immune", &AnatomyPoints::Immune},
    {"Muscular", &AnatomyPoints::Muscular},
    {"Nervous", &AnatomyPoints::Nervous},
    {"Respiratory", &AnatomyPoints::Respiratory},
    {"Skeletal", &AnatomyPoints::Skeletal},
    {"Renal", &AnatomyPoints::Renal},
}};

const std::array<const char*, 5> NUMBER_ATTRIBUTES{"type", "cost", "severity", "repeatCount", "updateInterval"};
const std::array<const char*, 2> POINT_PREFIXES{"init", "repeat"};

constexpr std::string_view BLANKS = " \t\r\n\f\v";

// nullopt for text that is not a finite number; the empty text is 0.
std::optional<double> ParseNumber(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return 0.0;
    // Both ends are inclusive, hence the + 1: for " 12 " the first is 1, the last 2 and the length
    // 2.
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars takes no plus sign; a minus sign it reads itself.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12abc" gives 12 with end short of
    // the text's end. It also accepts "inf" and "nan", which only isfinite turns down. "+-5" kept
    // its plus above and fails here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool NamesBodySystem(const std::string& system) {
    for (const std::string& name : anatomy::Anatomy::Systems())
        if (utils::EqualsIgnoringCase(system, name)) return true;
    return false;
}

}  // namespace

std::string ConditionElement::Text(const char* name) const { return element_.attribute(name).value(); }

double ConditionElement::Number(const char* name) const {
    return ParseNumber(element_.attribute(name).value()).value_or(std::numeric_limits<double>::quiet_NaN());
}

int ConditionElement::Int(const char* name) const { return utils::CutToInt(Number(name)); }

AnatomyPoints ConditionElement::Points(const char* prefix) const {
    AnatomyPoints points;
    for (const SystemField& field : SYSTEM_FIELDS) {
        const std::string name = std::string(prefix) + field.name;
        points.*field.points = ParseNumber(element_.attribute(name.c_str()).value()).value_or(0.0);
    }
    return points;
}

// A missing attribute is no problem, and neither is an empty one, which parses as 0.
void ConditionElement::CheckNumber(const std::string& name, std::vector<std::string>& problems) const {
    const pugi::xml_attribute attribute = element_.attribute(name.c_str());
    if (attribute && !ParseNumber(attribute.value()))
        problems.push_back(name + " \"" + attribute.value() + "\" is not a number");
}

// The period check works on the cut values: an updateInterval of "0.5" is a number but cuts to 0,
// so it is reported when repeatCount is 0 or more. A missing repeatCount reads 0 and is checked
// too; a negative one skips the check.
std::vector<std::string> ConditionElement::Problems() const {
    std::vector<std::string> problems;
    for (const char* name : NUMBER_ATTRIBUTES) CheckNumber(name, problems);
    for (const char* prefix : POINT_PREFIXES)
        for (const SystemField& field : SYSTEM_FIELDS) CheckNumber(std::string(prefix) + field.name, problems);
    const std::string target = Text("targetSystem");
    if (!target.empty() && !NamesBodySystem(target))
        problems.push_back("targetSystem \"" + target + "\" names no body system");
    // A ticking condition with no positive period would tick at every regulator event.
    if (Int("repeatCount") >= 0 && Int("updateInterval") <= 0)
        problems.push_back("updateInterval " + std::to_string(Int("updateInterval")) +
                           " gives a ticking condition no period");
    return problems;
}

}  // namespace tavorin::healthconditions
