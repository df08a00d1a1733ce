#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "anatomy/AnatomyPoints.hpp"

namespace tavorin::healthconditions {

// One <condition> element of the conditions file, read by the file's rules. Blanks around a
// number are ignored and an empty or missing attribute reads 0. Other text that is not a number
// reads as not a number for a real attribute and 0 for a whole one; a whole attribute holding a
// fraction is cut toward zero. Reading never reports: the catalogue asks for Problems() once per
// element, so that the copies made of a condition during a run don't repeat them.
class ConditionElement {
public:
    explicit ConditionElement(pugi::xml_node element) : element_(element) {}

    std::string Text(const char* name) const;
    double Number(const char* name) const;
    int Int(const char* name) const;
    // The eight attributes prefix + system name ("initCirculatory", "repeatRenal", ...). Text
    // that is not a number reads 0 here: one bad cell would otherwise make a system's health, and
    // the catalogue totals, not a number for the rest of the run.
    anatomy::AnatomyPoints Points(const char* prefix) const;

    // One line for each value the game cannot take as written, in attribute order.
    std::vector<std::string> Problems() const;

private:
    void CheckNumber(const std::string& name, std::vector<std::string>& problems) const;

    pugi::xml_node element_;
};

}  // namespace tavorin::healthconditions
