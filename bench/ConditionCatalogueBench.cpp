// What a run's condition catalogue costs: building it from a document the size of the game's
// conditions file (every stage does, in its constructor), and the year-long cumulative points that
// the totals, every disease purchase and the health-conditions screen's previews ask for.

#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "clock/Regulator.hpp"
#include "clock/StageClockSource.hpp"
#include "healthconditions/ConditionTextSource.hpp"
#include "healthconditions/HealthConditionContext.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "platform/core/Loop.hpp"
#include "platform/core/ManualTimeSource.hpp"

using namespace tavorin;

namespace {

constexpr int ROWS = 150;

class NoStage final : public clock::StageClockSource {
public:
    clock::GlobalClock* StageClock() const override { return nullptr; }
};

// Names like the language file's: one lookup per text, every text found.
class Texts final : public healthconditions::ConditionTextSource {
public:
    std::string GetText(const std::string& resourceName) const override { return "Text of " + resourceName; }
};

// Rows shaped like the file's: all 23 attributes the game reads, every type, several periods.
std::string Document() {
    static const char* systems[] = {"Circulatory", "Digestive", "Immune",      "Muscular",
                                    "Nervous",     "Renal",     "Respiratory", "Skeletal"};
    std::string xml = "<conditions>";
    for (int i = 0; i < ROWS; ++i) {
        const int type = 1 + i % 4;
        xml += "<condition id=\"Condition " + std::to_string(i) + "\" type=\"" + std::to_string(type) +
               "\" description=\"An author's note.\" cost=\"" + std::to_string(3 + i % 20) +
               "\" severity=\"1\" repeatCount=\"" + std::to_string((i % 3) * 60) + "\" updateInterval=\"" +
               std::to_string(1000 * (1 + i % 3)) + "\" repeatOverride=\"false\"";
        for (const char* system : systems) xml += std::string(" init") + system + "=\"-0.5\"";
        for (const char* system : systems) xml += std::string(" repeat") + system + "=\"-0.05\"";
        xml += " prerequiste=\"Condition " + std::to_string(i / 2) + "||Condition " + std::to_string(i / 3) +
               "\" targetSystem=\"" + (type == 3 ? "" : systems[i % 8]) + "\"/>";
    }
    return xml + "</conditions>";
}

class Catalogue {
public:
    Catalogue() { document.load_string(Document().c_str()); }

    platform::core::ManualTimeSource raw;
    platform::core::Loop loop{raw};
    NoStage stage;
    clock::Regulator regulator{loop.timers(), loop.clock(), stage, [] { return 0.0; }};
    Texts texts;
    healthconditions::HealthConditionContext context{regulator, texts};
    pugi::xml_document document;
};

void CatalogueBuild(benchmark::State& state) {
    Catalogue run;
    for (auto _ : state) {
        healthconditions::HealthConditionDictionary catalogue(run.document, run.context);
        benchmark::DoNotOptimize(catalogue.TotalDiseasesPoints());
    }
    state.counters["catalogues"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void CumulativePoints(benchmark::State& state) {
    Catalogue run;
    const healthconditions::HealthConditionDictionary catalogue(run.document, run.context);
    for (auto _ : state)
        for (const auto& condition : catalogue.Conditions())
            benchmark::DoNotOptimize(
                condition->GetCulmulativeAnatomyPoints(healthconditions::HealthConditionDictionary::SCALAR_DELAY));
    state.counters["conditions"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * ROWS, benchmark::Counter::kIsRate);
}

BENCHMARK(CatalogueBuild);
BENCHMARK(CumulativePoints);

}  // namespace
