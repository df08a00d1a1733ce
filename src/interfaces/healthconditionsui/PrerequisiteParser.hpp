#pragma once

#include <string_view>
#include <vector>

#include "interfaces/healthconditionsui/QuorMapHealthCondition.hpp"

namespace tavorin::healthconditions {
class HealthConditionDictionary;
}

namespace tavorin::interfaces::healthconditionsui {

// Reads a condition's prerequisite text (the conditions file's "prerequiste"):
//   terms joined by "||" (alternatives) when the text holds "||" anywhere, else by "&&";
//   a term is an id, or a parent id and a group in parentheses, "Parent(A|B)" or "Parent(A&B)".
// A parent counts as a term; a group's ids are required when joined by "&" (or alone), and
// alternatives when joined by "|".
class PrerequisiteParser {
public:
    // The prerequisites in the order the text names them, each the catalogue object of its id.
    // Ids are matched ignoring case but not trimmed; an id the catalogue does not hold, an empty
    // piece, and a piece that still holds a separator or a parenthesis of another level are left
    // out without a word. An id named twice gives two entries.
    static std::vector<QuorMapHealthCondition> GetHealthConditionsFromPrerequisite(
        std::string_view prerequisite, const healthconditions::HealthConditionDictionary& catalogue);
};

}  // namespace tavorin::interfaces::healthconditionsui
