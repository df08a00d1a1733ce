#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ConditionsCatalogue.hpp"

namespace tavorin::assets {

// The purchase rule of the health-conditions screen, applied to the file's "prerequiste" texts:
// how a text is parsed and which state a condition's node takes from what the patient owns.
class Prerequisite {
public:
    using Condition = ConditionsCatalogue::Condition;
    using Owned = std::function<bool(const Condition&)>;

    struct Entry {
        const Condition* condition;
        bool required;
    };
    enum class NodeState { Bought, Enabled, Locked, Disabled };

    // The entries the screen finds, in text order; ids the catalogue lacks are skipped.
    static std::vector<Entry> Parse(std::string_view text, const ConditionsCatalogue& catalogue);
    // Every id piece the text names, as written, whether the catalogue holds it or not.
    static std::vector<std::string> NamedIds(std::string_view text);
    // A node's state; `affiliatedSystem` is the map cluster of a disease, empty on the other tabs.
    static NodeState State(const Condition& condition, std::string_view affiliatedSystem, const Owned& owned,
                           const ConditionsCatalogue& catalogue);
    // The same with the condition's entries parsed beforehand.
    static NodeState State(const Condition& condition, std::string_view affiliatedSystem, const Owned& owned,
                           const std::vector<Entry>& entries);

private:
    using Visit = std::function<void(std::string_view id, bool required)>;
    static void Walk(std::string_view text, const Visit& visit);
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    static std::string_view Group(std::string_view piece, std::size_t open);
};

}  // namespace tavorin::assets
