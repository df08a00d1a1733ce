#pragma once

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// What the art needs of the game's conditions file: every condition's id, kind, target system
// and the ids its prerequisite expression names.
struct ConditionEntry {
    std::string id;
    int type = 0;  // 1 disease, 2 cure, 3 risk factor, 4 recovery setback
    std::string targetSystem;
    std::vector<std::string> prerequisites;
};

class ConditionCatalogue {
public:
    static ConditionCatalogue load(const std::string& path);
    // "A&&B||C()" names A, B and C.
    static std::vector<std::string> idsIn(const std::string& expression);

    const std::vector<ConditionEntry>& entries() const { return entries_; }
    const ConditionEntry* find(const std::string& id) const;

private:
    std::vector<ConditionEntry> entries_;
};

}  // namespace tavorin::tools::kit
