#pragma once

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "healthconditions/ConditionsFixture.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "interfaces/healthconditionsui/ConditionOwnership.hpp"
#include "utils/TextCase.hpp"

namespace tavorin::testsupport {

// What the patient owns, as a test sets it: ids that are running or waiting (has) and ids of the
// history (had), compared ignoring case as the condition manager compares them.
class OwnedIds final : public interfaces::healthconditionsui::ConditionOwnership {
public:
    std::set<std::string> has;
    std::set<std::string> had;

    healthconditions::HealthConditionBase* HasCondition(
        const healthconditions::HealthConditionBase* condition) const override {
        return Find(has, condition);
    }
    healthconditions::HealthConditionBase* HadCondition(
        const healthconditions::HealthConditionBase* condition) const override {
        return Find(had, condition);
    }

private:
    // The manager answers with its own object of that id; the rule only asks whether there is one.
    static healthconditions::HealthConditionBase* Find(const std::set<std::string>& ids,
                                                       const healthconditions::HealthConditionBase* condition) {
        if (condition == nullptr) return nullptr;
        for (const std::string& id : ids)
            if (utils::EqualsIgnoringCase(id, condition->Id()))
                return const_cast<healthconditions::HealthConditionBase*>(condition);
        return nullptr;
    }
};

// A run's catalogue made from rows, and what its patient owns.
class ScreenTest : public ConditionsTest {
protected:
    // The rows need no timing: the catalogue's notes on missing periods are not written.
    void Catalogue(const std::string& rows) {
        const TraceLines quiet;
        Load(document, rows);
        catalogue = std::make_unique<healthconditions::HealthConditionDictionary>(document, context);
    }
    // For a member initialiser, so that members after it can be made on the catalogue.
    bool Catalogued(const std::string& rows) {
        Catalogue(rows);
        return catalogue != nullptr;
    }

    pugi::xml_document document;
    std::unique_ptr<healthconditions::HealthConditionDictionary> catalogue;
    OwnedIds owned;
};

}  // namespace tavorin::testsupport
