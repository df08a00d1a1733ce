/*
 * Interrupts a save partway and checks that the next load gives one complete save, not a mixture
 * of two. The fixture builds a large running game, Become puts one of two known states into it,
 * State::Save writes it, and Stored reads it back through a new root. One test kills a child
 * process at a growing file size limit; the other fills a small mounted device. The stage records
 * and the current run are static state of StageManager, so Stored resets and refills them for the
 * whole process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <ostream>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "StateFixture.hpp"
#include "healthconditions/ConditionsFixture.hpp"
#include "healthconditions/HealthConditionDictionary.hpp"
#include "platform/store/ChildProcess.hpp"
#include "stages/StageInfo.hpp"
#include "support/ConditionRun.hpp"

using namespace tavorin;
using app::State;
using healthconditions::HealthConditionDictionary;
using platform::store::StoreError;
using stages::StageInfo;
using stages::StageManager;
using testsupport::ConditionRun;

namespace {

constexpr int CONDITIONS = 60;

// What one save holds, as a few values of each key that two saves tell apart.
struct Saved {
    // The three values travel in different records: the settings, the stage list and the current
    // run. A half-written save would show as a mix such as it, 3000, 400, which equals neither OLD
    // nor NEW.
    std::string language;
    int bestScore = 0;
    double ticks = 0;

    bool operator==(const Saved&) const = default;
};

void PrintTo(const Saved& saved, std::ostream* out) {
    *out << saved.language << ", best " << saved.bestScore << ", tick " << saved.ticks;
}

// A late game: sixty conditions owned, game events and progress in every stage.
class StateSaveFailureTest : public testsupport::StateTestBase<testsupport::ConditionsTest> {
protected:
    StateSaveFailureTest() {
        std::string rows;
        for (int i = 0; i < CONDITIONS; ++i)
            rows += "<condition id=\"Condition number " + std::to_string(i) +
                    "\" type=\"1\" repeatCount=\"0\" updateInterval=\"1000\" repeatRenal=\"-0.001\"/>";
        Load(document, rows);
        catalogue = std::make_unique<HealthConditionDictionary>(document, context);
        run.emplace(regulator, stage, *catalogue);
        const testsupport::TraceLines quiet;  // each start is traced
        for (const auto& condition : catalogue->Conditions()) run->Add(*condition);
        for (int i = 0; i < 15; ++i) run->gameEvents.push_back({"Game event " + std::to_string(i), 10.0 * i, 30000, i % 2 == 0, true, 1});
        run->clock.StartClock();
        Events(100);
        // This points into the optional, so run must not be emplaced again or reset while root
        // still uses it.
        root.stage = &*run;
        auto record = std::make_shared<StageInfo>();
        record->SetStageLevelNumber(9);
        record->SetDifficulty(3);
        record->SetVictimName("Ada");
        StageManager::SetCurrentStageInfo(record);
    }

    // The game as it will be saved next.
    void Become(const Saved& saved) {
        root.settings.Langage = saved.language;
        for (auto& level : StageManager::AllStages()) level.StageHighestScore = saved.bestScore;
        run->clock.SetTickCount(static_cast<int>(saved.ticks));
    }

    // What a new launch reads.
    std::optional<Saved> Stored() {
        testsupport::TestRoot reader;
        // Without this reset, the values that Become left in StageManager could pass for loaded
        // ones.
        StageManager::Init();
        StageManager::SetCurrentStageInfo(nullptr);
        State::Load(reader);
        const auto& loaded = StageManager::CurrentStageInfo();
        if (!loaded) return std::nullopt;
        // Become gives all stages the same score, so stage 12 stands for the whole list.
        return Saved{reader.settings.Langage, StageManager::GetStageLevel(12)->StageHighestScore, loaded->CurrentTime};
    }

    pugi::xml_document document;
    std::unique_ptr<HealthConditionDictionary> catalogue;
    std::optional<ConditionRun> run;
};

const Saved OLD{"de", 3000, 400};
const Saved NEW{"it", 9000, 800};

}  // namespace

TEST_F(StateSaveFailureTest, ASaveKilledAtAnyByteLeavesTheLastGoodSaveWhole) {
    const std::filesystem::path journal = folder.file("Morbana.db-wal");
    int killed = 0;
    int completed = 0;
    for (std::uintmax_t allowed = 0; completed < 2; allowed += 300) {
        ASSERT_LT(allowed, 1u << 22) << "the save never completed";
        // Another connection keeps the journal open from before the good save, so the journal
        // holds just that save and the child's writes go on from its end, past the limit.
        auto keeper = Store();
        Become(OLD);
        // OLD is saved anew each round, because a round that completes leaves NEW in the store.
        ASSERT_TRUE(State::Save(root));
        Become(NEW);
        const std::uintmax_t written = std::filesystem::file_size(journal);
        // The child dies of the signal the system sends a process that writes past its limit.
        const int outcome = tests::inChild(
            [] {
                // The default action of SIGXFSZ dumps core, hence the zero core limit. The default
                // handler is restored because with the signal ignored the write would fail with an
                // error instead of ending the process.
                const rlimit noCore{0, 0};
                return ::setrlimit(RLIMIT_CORE, &noCore) == 0 && std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR;
            },
            [&] {
                // The limit is on the size of a file, not on the bytes one process writes, so the
                // journal's present length is added. With 20000 bytes written and 600 allowed, the
                // child dies when it writes past 20600.
                const rlimit limit{written + allowed, RLIM_INFINITY};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return tests::CANNOT_SET_UP;
                return State::Save(root) ? 0 : 1;
            });
        ASSERT_TRUE(outcome == 0 || outcome == 128 + SIGXFSZ) << "child ended with " << outcome;
        const std::optional<Saved> stored = Stored();
        if (outcome == 0) {
            ++completed;
            EXPECT_EQ(stored, NEW) << "completed with " << allowed << " bytes";
        } else {
            ++killed;
            EXPECT_EQ(stored, OLD) << "killed after " << allowed << " bytes";
        }
    }
    EXPECT_GE(killed, 5) << "the save must be killed at many points of its writing";
}

TEST_F(StateSaveFailureTest, AFullDeviceFailsTheSaveWithNoSpaceAndKeepsThePreviousSave) {
    // The whole scenario runs in the child, so its steps report through the exit code: 1 for a
    // failed first save, 2 for a second save that succeeded or failed with another error, 3 for a
    // load that differs from OLD.
    const int outcome = tests::inChild([this] { return tests::mountSmallDevice(folder.path()); }, [this] {
        Become(OLD);
        if (!State::Save(root)) return 1;
        auto keeper = Store();
        // Fill what is left of the device.
        {
            std::ofstream filler(folder.file("filler"), std::ios::binary);
            const std::string block(4096, 'x');
            // The stream turns false once a block no longer fits, which ends the loop; leaving the
            // scope closes the file before the save is tried.
            while (filler.write(block.data(), block.size())) {
            }
        }
        Become(NEW);
        const platform::store::StoreStatus failed = State::Save(root);
        if (failed || failed.error() != StoreError::NoSpace) return 2;
        std::filesystem::remove(folder.file("filler"));
        if (Stored() != OLD) return 3;
        return 0;
    });
    if (outcome == tests::CANNOT_SET_UP) GTEST_SKIP() << "this machine cannot mount a small device for a test";
    EXPECT_EQ(outcome, 0);
}
