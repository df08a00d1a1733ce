#pragma once

#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "anatomy/AnatomyPoints.hpp"
#include "clock/GlobalClock.hpp"
#include "healthconditions/ConditionTextSource.hpp"
#include "healthconditions/HealthConditionContext.hpp"
#include "platform/core/Log.hpp"
#include "support/GameTime.hpp"

namespace tavorin::testsupport {

// The same points for all eight systems.
inline anatomy::AnatomyPoints All(double value) { return {value, value, value, value, value, value, value, value}; }

// The language resources as a test sets them; a missing one reads as the empty text.
class TestTexts final : public healthconditions::ConditionTextSource {
public:
    std::map<std::string, std::string> texts;

    std::string GetText(const std::string& resourceName) const override {
        const auto found = texts.find(resourceName);
        return found != texts.end() ? found->second : std::string();
    }
};

// Collects the trace lines written while it lives.
class TraceLines {
public:
    TraceLines() : previous_(platform::core::Log::setSink([this](const std::string& l) { lines.push_back(l); })) {}
    ~TraceLines() { platform::core::Log::setSink(previous_); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    std::vector<std::string> lines;

private:
    platform::core::Log::Sink previous_;
};

// Game time with a current stage and its clock, the texts, and conditions documents made from rows.
class ConditionsTest : public GameTimeTest {
protected:
    ConditionsTest() { stage.clock = &stageClock; }

    // A conditions document of these <condition .../> rows; the test fails on XML it cannot parse.
    void Load(pugi::xml_document& document, const std::string& rows) {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<conditions>\n" + rows +
                                "\n</conditions>\n";
        const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
        ASSERT_TRUE(parsed) << parsed.description() << " in\n" << xml;
    }

    clock::GlobalClock stageClock{regulator};
    TestTexts texts;
    healthconditions::HealthConditionContext context{regulator, texts};
};

}  // namespace tavorin::testsupport
