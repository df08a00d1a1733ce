#pragma once

#include <array>
#include <unordered_map>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tavorin::assets {

// The conditions file read the way the game reads it: only the <condition> children of the root,
// attributes converted by the game's number rule, ids looked up ignoring case.
class ConditionsCatalogue {
public:
    static constexpr std::size_t kSystemCount = 8;
    // System indices follow the attribute order of the file.
    enum System : std::size_t { Circulatory, Digestive, Immune, Muscular, Nervous, Respiratory, Skeletal, Renal };
    using Points = std::array<double, kSystemCount>;

    struct Condition {
        std::size_t index = 0;  // position in the file
        std::string id;
        int type = 0;
        double cost = 0;
        int severity = 0;
        int repeatCount = 0;
        int updateInterval = 0;
        Points init{};
        Points repeat{};
        std::string prerequisite;
        std::string targetSystem;
        std::size_t target = kSystemCount;  // index of targetSystem, kSystemCount for none
        bool stageMarked = false;
    };

    static constexpr int kDisease = 1;
    static constexpr int kCure = 2;
    static constexpr int kRiskFactor = 3;
    static constexpr int kRecovery = 4;

    static std::string Path();
    // Loads Path(); a parse failure leaves the catalogue empty and is reported by LoadError().
    static const ConditionsCatalogue& File();

    explicit ConditionsCatalogue(const pugi::xml_document& document);
    // The indexes point into the rows: moving keeps them valid, copying would not.
    ConditionsCatalogue(const ConditionsCatalogue&) = delete;
    ConditionsCatalogue& operator=(const ConditionsCatalogue&) = delete;
    ConditionsCatalogue(ConditionsCatalogue&&) = default;

    const std::vector<Condition>& Conditions() const { return conditions; }
    const Condition* FindById(std::string_view id) const;
    // Every condition of a type 1 to 4, in file order; empty for any other type.
    const std::vector<const Condition*>& OfType(int type) const;
    // The catalogue diseases shown in that system's cluster (compared ignoring case).
    std::vector<const Condition*> DiseasesOf(std::string_view system) const;
    const std::string& LoadError() const { return loadError; }

    static const std::array<std::string, kSystemCount>& SystemNames();
    // Index of a system name compared ignoring case; kSystemCount for none.
    static std::size_t SystemIndex(std::string_view name);
    // Stage-script conditions are marked by "stage" in their id and left out of the totals.
    static bool IsStageMarked(std::string_view id);
    static std::string Lower(std::string_view text);
    static bool SameIgnoringCase(std::string_view a, std::string_view b);

    // Points a condition sends over `length` game ms from its start, ticks capped by its repeat count.
    static Points Cumulative(const Condition& condition, double length);
    // The gauges' full scale: the mean over the systems of the disease totals times the risk-factor totals.
    double TotalDiseasesPoints() const;

private:
    std::vector<Condition> conditions;
    std::unordered_map<std::string, std::size_t> byLowerId;
    std::array<std::vector<const Condition*>, 5> byType;  // index 0 stays empty
    std::string loadError;

    static Condition Read(const pugi::xml_node& element, std::size_t index);
    // The game's conversions: blanks ignored, empty gives 0, other text NaN (Number) or 0 (int).
    static double ToNumber(const char* text);
    static int ToInt(const char* text);
    void Index();
};

}  // namespace tavorin::assets
