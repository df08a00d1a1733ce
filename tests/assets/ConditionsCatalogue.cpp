/*
 * Turns the conditions XML into rows and answers questions about them by id, type and system.
 * File() loads the document on first use and shares that one catalogue from then on. The
 * constructor reads the rows in file order and only then builds its indexes, which hold positions
 * and pointers into the row vector, so the rows must not grow or move afterwards. Attribute text
 * passes through ToNumber and ToInt, which settle what blank or malformed text becomes.
 */
#include "assets/ConditionsCatalogue.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavorin::assets {

namespace {

// Both spans are game milliseconds for Cumulative: a disease ticking every 5000 counts 73 ticks
// unless its repeatCount is lower, a risk factor ticking every 1000 counts one.
constexpr double kDiseaseSpan = 365000;
constexpr double kRiskFactorSpan = 1000;

// The result is a view into the argument and must not outlive it. Blank text returns early because
// substr would throw on a start of npos.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string ConditionsCatalogue::Path() { return TAVORIN_SOURCE_DIR "/assets/conditions/conditions.xml"; }

const ConditionsCatalogue& ConditionsCatalogue::File() {
    // The initialiser runs once. A failed load still gives a catalogue, with the reason kept in
    // loadError rather than thrown.
    static const ConditionsCatalogue file = [] {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_file(Path().c_str());
        ConditionsCatalogue catalogue(document);
        if (!result) {
            catalogue.loadError = Path() + ": " + result.description() + " at byte " + std::to_string(result.offset);
        }
        return catalogue;
    }();
    return file;
}

ConditionsCatalogue::ConditionsCatalogue(const pugi::xml_document& document) {
    for (const pugi::xml_node element : document.child("conditions").children("condition")) {
        conditions.push_back(Read(element, conditions.size()));
    }
    // Index stores the addresses of rows, so it has to wait for the last push_back, which may
    // reallocate the vector.
    Index();
}

void ConditionsCatalogue::Index() {
    for (const Condition& condition : conditions) {
        // emplace leaves an existing key alone, which is how the first of two equal ids wins.
        byLowerId.emplace(Lower(condition.id), condition.index);
        // The type comes straight from the file and serves as an array index, so it is
        // range-checked first; a row of another type stays reachable through Conditions() and
        // FindById.
        if (condition.type >= kDisease && condition.type <= kRecovery) byType[condition.type].push_back(&condition);
    }
}

// pugixml gives an empty value for a missing attribute, so a missing number reads as 0 and a
// missing text as empty.
ConditionsCatalogue::Condition ConditionsCatalogue::Read(const pugi::xml_node& element, std::size_t index) {
    Condition condition;
    condition.index = index;
    condition.id = element.attribute("id").value();
    condition.type = ToInt(element.attribute("type").value());
    condition.cost = ToNumber(element.attribute("cost").value());
    condition.severity = ToInt(element.attribute("severity").value());
    condition.repeatCount = ToInt(element.attribute("repeatCount").value());
    condition.updateInterval = ToInt(element.attribute("updateInterval").value());
    for (std::size_t s = 0; s < kSystemCount; ++s) {
        condition.init[s] = ToNumber(element.attribute(("init" + SystemNames()[s]).c_str()).value());
        condition.repeat[s] = ToNumber(element.attribute(("repeat" + SystemNames()[s]).c_str()).value());
    }
    condition.prerequisite = element.attribute("prerequiste").value();
    condition.targetSystem = element.attribute("targetSystem").value();
    condition.target = SystemIndex(condition.targetSystem);
    condition.stageMarked = IsStageMarked(condition.id);
    return condition;
}

const ConditionsCatalogue::Condition* ConditionsCatalogue::FindById(std::string_view id) const {
    // The first of equal ids in file order, as the game finds it.
    const auto found = byLowerId.find(Lower(id));
    return found == byLowerId.end() ? nullptr : &conditions[found->second];
}

const std::vector<const ConditionsCatalogue::Condition*>& ConditionsCatalogue::OfType(int type) const {
    return byType[type >= kDisease && type <= kRecovery ? type : 0];
}

std::vector<const ConditionsCatalogue::Condition*> ConditionsCatalogue::DiseasesOf(std::string_view system) const {
    std::vector<const Condition*> found;
    for (const Condition* condition : OfType(kDisease)) {
        if (SameIgnoringCase(condition->targetSystem, system)) found.push_back(condition);
    }
    return found;
}

const std::array<std::string, ConditionsCatalogue::kSystemCount>& ConditionsCatalogue::SystemNames() {
    static const std::array<std::string, kSystemCount> names{"Circulatory", "Digestive", "Immune",      "Muscular",
                                                             "Nervous",     "Respiratory", "Skeletal", "Renal"};
    return names;
}

std::size_t ConditionsCatalogue::SystemIndex(std::string_view name) {
    for (std::size_t s = 0; s < kSystemCount; ++s) {
        if (SameIgnoringCase(SystemNames()[s], name)) return s;
    }
    return kSystemCount;
}

bool ConditionsCatalogue::IsStageMarked(std::string_view id) {
    return Lower(id).find("stage") != std::string::npos;
}

std::string ConditionsCatalogue::Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold, as the bytes of non-ASCII letters may.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool ConditionsCatalogue::SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) return true;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

double ConditionsCatalogue::ToNumber(const char* text) {
    const std::string trimmed(Trimmed(text));
    if (trimmed.empty()) return 0;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // strtod stops at the first character it cannot use, so "5x" ends short of the text and gives
    // NaN, not 5.
    return end == trimmed.c_str() + trimmed.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

int ConditionsCatalogue::ToInt(const char* text) {
    const double value = ToNumber(text);
    // The cast drops the fraction, so "2.9" gives 2. NaN and infinity are caught first because
    // casting them to int is undefined.
    return std::isfinite(value) ? static_cast<int>(value) : 0;
}

// Ticks are not rounded, and a repeatCount of 0 sets no cap. With init -2, repeat -0.5, interval
// 5000 and repeatCount 10, a length of 365000 would allow 73 ticks; the cap leaves 10, for a total
// of -7. updateInterval is the divisor and must be above zero.
ConditionsCatalogue::Points ConditionsCatalogue::Cumulative(const Condition& condition, double length) {
    double ticks = length / condition.updateInterval;
    if (condition.repeatCount > 0 && ticks > condition.repeatCount) ticks = condition.repeatCount;
    Points total{};
    for (std::size_t s = 0; s < kSystemCount; ++s) total[s] = condition.init[s] + condition.repeat[s] * ticks;
    return total;
}

double ConditionsCatalogue::TotalDiseasesPoints() const {
    Points diseases{};
    Points boosters{};
    // Risk factors add to a multiplier that starts at 1, so a system without them keeps its
    // disease total. Disease points of -100 with risk factors adding 0.5 give -150.
    boosters.fill(1);
    for (const Condition& condition : conditions) {
        if (condition.stageMarked) continue;
        const bool disease = condition.type == kDisease;
        if (!disease && condition.type != kRiskFactor) continue;
        const Points points = Cumulative(condition, disease ? kDiseaseSpan : kRiskFactorSpan);
        Points& total = disease ? diseases : boosters;
        for (std::size_t s = 0; s < kSystemCount; ++s) total[s] += points[s];
    }
    double sum = 0;
    for (std::size_t s = 0; s < kSystemCount; ++s) sum += diseases[s] * boosters[s];
    return sum / kSystemCount;
}

}  // namespace tavorin::assets
