// Saving the game: records mapped, encoded and committed (synced) to the local store, with a
// value of about 100 KB, and loading it back. The store lives in a fresh folder under the
// system's temporary directory: on a RAM-backed /tmp the sync costs nothing and the figure
// flatters the device.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "BenchFolder.hpp"
#include "platform/store/ObjectStore.hpp"

using namespace tavorin::platform::store;

namespace {

// hundredKilobytes fills this by position in braces, so changing the order of the fields changes
// which value each one gets.
struct Event {
    std::optional<std::string> Id;
    double CurrentTime = 0;
    double Delay = 0;
    bool Activated = false;
    bool Executed = false;
    double RepeatCount = 0;
};

struct Run {
    std::optional<std::string> VictimName;
    double Health = 100;
    int Score = 0;
    double LastPlayed = 0;
    std::optional<std::vector<Event>> GameEvents;
};

// Ties each field to its stored name. It has to run before a mapper on this registry encodes a Run
// or an Event. LastPlayed is registered as a date although it is a plain double here.
void declare(ClassRegistry& registry) {
    registry.add<Event>("GameEventSave")
        .field("Id", &Event::Id)
        .field("CurrentTime", &Event::CurrentTime)
        .field("Delay", &Event::Delay)
        .field("Activated", &Event::Activated)
        .field("Executed", &Event::Executed)
        .field("RepeatCount", &Event::RepeatCount);
    registry.add<Run>("StageInfo")
        .field("VictimName", &Run::VictimName)
        .field("Health", &Run::Health)
        .field("Score", &Run::Score)
        .date("LastPlayed", &Run::LastPlayed)
        .field("GameEvents", &Run::GameEvents);
}

// Runs of 60 events each, with ids and numbers that differ, until the encoding passes 100 KB.
std::vector<Run> hundredKilobytes(const ObjectMapper& mapper) {
    std::vector<Run> runs;
    // The whole list is encoded again after each added run. That is slow but happens only during
    // set-up. The loop stops at the first size of 102400 bytes or more, so the result can exceed
    // that by part of a run.
    while (mapper.encode(runs, "bench")->size() < 100 * 1024) {
        Run run;
        run.VictimName = "Patient " + std::to_string(runs.size());
        run.Health = 37.5 + static_cast<double>(runs.size());
        run.Score = static_cast<int>(runs.size()) * 1000;
        run.LastPlayed = 1.7e12 + static_cast<double>(runs.size());
        // Creates the empty list inside the optional, which must exist before events are pushed
        // through it.
        run.GameEvents.emplace();
        for (int i = 0; i < 60; ++i) {
            // Event 5, for example, gets 1.85, 1005, false, false and 5.
            run.GameEvents->push_back({"Event" + std::to_string(i), i * 0.37, 1000.0 + i, i % 2 == 0, i % 3 == 0, i * 1.0});
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

// The order of members counts: the folder sets the data directory before a store is opened, and
// the registry must exist before the mapper that is given it.
struct Fixture {
    BenchFolder folder{"tavorin-store-bench"};
    ClassRegistry registry;
    ObjectMapper mapper{registry};
    std::vector<Run> runs;
    std::size_t encodedSize = 0;

    Fixture() {
        declare(registry);
        runs = hundredKilobytes(mapper);
        encodedSize = mapper.encode(runs, "bench")->size();
    }
};

// Built on the first call and shared by the three benchmarks, so the data is prepared once and the
// folder stays until the program ends.
Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void BM_EncodeAndStore100KB(benchmark::State& state) {
    auto& f = fixture();
    auto store = LocalStore::open("Bench");
    ObjectStore objects(store, f.registry);
    for (auto _ : state) {
        // The same key is written each time, so each iteration replaces the value.
        if (!objects.write("CurrentStageInfo", f.runs)) state.SkipWithError("write failed");
    }
    // Runs after the timed loop, so its cost is not in the figure.
    if (!objects.flush()) state.SkipWithError("flush failed");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.encodedSize));
    state.SetItemsProcessed(state.iterations());
    state.counters["value_bytes"] = static_cast<double>(f.encodedSize);
}
BENCHMARK(BM_EncodeAndStore100KB)->Unit(benchmark::kMicrosecond);

// Encoding alone. Set against BM_EncodeAndStore100KB, it shows how much of that time goes to the
// store.
void BM_Encode100KB(benchmark::State& state) {
    auto& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(f.mapper.encode(f.runs, "bench"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.encodedSize));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Encode100KB)->Unit(benchmark::kMicrosecond);

void BM_LoadAndDecode100KB(benchmark::State& state) {
    auto& f = fixture();
    auto store = LocalStore::open("Bench");
    ObjectStore objects(store, f.registry);
    // Writes the value itself, so this benchmark also works when it is run without the others.
    if (!objects.write("CurrentStageInfo", f.runs)) state.SkipWithError("write failed");
    // Each pass produces a whole new list of runs, so the time includes building their strings and
    // events.
    for (auto _ : state) benchmark::DoNotOptimize(objects.read<std::vector<Run>>("CurrentStageInfo"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.encodedSize));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadAndDecode100KB)->Unit(benchmark::kMicrosecond);

}  // namespace
