/*
 * Checks which folder DataFolder::path() chooses for different settings of three environment
 * variables. A guard object saves the variables before the first case and restores them when the
 * test ends, so other tests in the process see their own values again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/DataFolder.hpp"

using tavorin::platform::store::DataFolder;

namespace {

// Sets the three variables for one case and puts back what the process had.
class Environment {
public:
    Environment() {
        for (const char* name : NAMES) saved_.push_back(read(name));
    }
    ~Environment() {
        for (std::size_t i = 0; i < std::size(NAMES); ++i) assign(NAMES[i], saved_[i]);
    }
    // No value removes the variable, while an empty string leaves it set but empty; the cases
    // below need both.
    static void assign(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    static constexpr const char* NAMES[] = {"TAVORIN_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    // Copies the text, since the pointer from getenv may not survive a later setenv or unsetenv.
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST(DataFolderTest, FollowsTheOverrideThenTheBaseDirectoryRulesThenHome) {
    struct Case {
        std::optional<std::string> overridden, xdg, home;
        std::optional<std::string> expected;
    };
    // The override is taken as it stands, while the other two get a subfolder added. An empty
    // variable counts as unset, a relative XDG_DATA_HOME is passed over for HOME, and with nothing
    // usable there is no path.
    const Case cases[] = {
        {"/tmp/t", "/x", "/h", "/tmp/t"},
        {"", "/x", "/h", "/x/tavorin"},
        {std::nullopt, "/x", "/h", "/x/tavorin"},
        {std::nullopt, "relative/x", "/h", "/h/.local/share/tavorin"},
        {std::nullopt, std::nullopt, "/h", "/h/.local/share/tavorin"},
        {std::nullopt, "", "", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    // Has to be made before the first assign, or it would save a test value.
    const Environment restore;
    for (const auto& c : cases) {
        Environment::assign("TAVORIN_DATA_DIR", c.overridden);
        Environment::assign("XDG_DATA_HOME", c.xdg);
        Environment::assign("HOME", c.home);
        const auto path = DataFolder::path();
        EXPECT_EQ(path ? std::optional<std::string>(path->string()) : std::nullopt, c.expected);
    }
}
