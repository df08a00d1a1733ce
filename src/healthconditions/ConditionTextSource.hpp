#pragma once

#include <string>

namespace tavorin::healthconditions {

// Where conditions read their texts: the language resources of the language active at the
// moment of the call. A missing resource reads as the empty text. The app answers it from its
// language file; tests answer it themselves.
class ConditionTextSource {
public:
    virtual ~ConditionTextSource() = default;
    virtual std::string GetText(const std::string& resourceName) const = 0;

protected:
    ConditionTextSource() = default;
    ConditionTextSource(const ConditionTextSource&) = default;
    ConditionTextSource& operator=(const ConditionTextSource&) = default;
};

}  // namespace tavorin::healthconditions
