#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/StageSnapshotSource.hpp"
#include "app/State.hpp"
#include "app/StateRoot.hpp"
#include "app/StoredRecords.hpp"
#include "platform/store/ClassRegistry.hpp"
#include "platform/store/LocalStore.hpp"
#include "platform/store/ObjectMapper.hpp"
#include "platform/store/StoreFolder.hpp"
#include "settings/GameSettings.hpp"
#include "stages/StageManager.hpp"

namespace tavorin::testsupport {

// The root as the saved state sees it; a test sets the date and the running stage.
class TestRoot final : public app::StateRoot {
public:
    static constexpr double NOW = 1'700'000'000'000.0;

    settings::GameSettings settings{"en", NOW};
    double now = NOW;
    const app::StageSnapshotSource* stage = nullptr;

    settings::GameSettings& Settings() override { return settings; }
    void SetSettings(settings::GameSettings replacement) override { settings = std::move(replacement); }
    // What a record read from the store starts with: this device speaks French.
    settings::GameSettings DefaultSettings() const override { return settings::GameSettings("fr", now); }
    double DateMs() const override { return now; }
    const app::StageSnapshotSource* CurrentStage() const override { return stage; }
};

// A store of its own in a fresh data folder, the twelve stage records of a fresh start and no
// run record; the stage registry is left as fresh for the next test.
template <class Base = ::testing::Test>
class StateTestBase : public Base {
protected:
    StateTestBase() {
        stages::StageManager::Init();
        stages::StageManager::SetCurrentStageInfo(nullptr);
        app::StoredRecords::Register(registry, [this] { return root.DefaultSettings(); });
    }
    ~StateTestBase() override {
        stages::StageManager::SetCurrentStageInfo(nullptr);
        stages::StageManager::Init();
    }

    // The store as it is on the device, opened beside the game's own operations.
    static platform::store::LocalStore Store() { return platform::store::LocalStore::open(app::State::STORE_NAME); }

    template <class T>
    platform::store::Bytes Encoded(const T& value) const {
        return mapper.encode(value, "test").value_or(platform::store::Bytes{});
    }
    template <class T>
    std::optional<T> Decoded(const std::optional<platform::store::Bytes>& bytes) const {
        if (!bytes) return std::nullopt;
        return mapper.decode<T>(*bytes, "test").value;
    }

    tests::StoreFolder folder;
    TestRoot root;
    platform::store::ClassRegistry registry;
    platform::store::ObjectMapper mapper{registry};
};

}  // namespace tavorin::testsupport
