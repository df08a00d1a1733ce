/*
 * Checks two answers of Capabilities: the language taken from a locale string, and the screen
 * density, which can come from an override, the player's settings file or the window's pixel
 * height. The height, the override, the log sink and the environment outlive a single test, so
 * they are put back afterwards. Tests rewrite the settings file and ask again, relying on a fresh
 * answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/device/Capabilities.hpp"

using namespace tavorin::platform::device;
using tavorin::platform::core::Log;

TEST(CapabilitiesTest, LanguageIsTheTwoLetterCodeOfTheLocale) {
    EXPECT_EQ(Capabilities::languageFromLocale("pt_BR.UTF-8"), "pt");
    EXPECT_EQ(Capabilities::languageFromLocale("ru"), "ru");
    // "C" and "POSIX" name no language and give an empty string; otherwise the part before the
    // underscore is kept, in lower case.
    EXPECT_EQ(Capabilities::languageFromLocale("C"), "");
    EXPECT_EQ(Capabilities::languageFromLocale("POSIX"), "");
    EXPECT_EQ(Capabilities::languageFromLocale("De_AT"), "de");
}

class ScreenDpiTest : public ::testing::Test {
protected:
    // The process id keeps test runs that go on at the same time out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tavorin-config-" + std::to_string(::getpid()));
    std::string previous;
    bool hadPrevious = false;
    std::vector<std::string> logged;
    Log::Sink previousSink;

    void SetUp() override {
        // The value is copied because setenv may invalidate the pointer from getenv. The flag
        // tells an unset variable from an empty one, so TearDown can restore either.
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) {
            previous = v;
            hadPrevious = true;
        }
        std::filesystem::create_directories(folder / "tavorin");
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        previousSink = Log::setSink([this](const std::string& l) { logged.push_back(l); });
    }
    void TearDown() override {
        Log::setSink(previousSink);
        if (hadPrevious)
            setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(folder);
        Capabilities::setScreenPixelHeight(0);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the density is asked for; earlier contents are replaced.
    void settings(const std::string& json) { std::ofstream(folder / "tavorin" / "settings.json") << json; }
    // The interface's density in stage units, as the theme computes it from the toolkit's density.
    static int stageDpi(double dpi, int pixelHeight) { return static_cast<int>(dpi / (pixelHeight / 400.0)); }
};

TEST_F(ScreenDpiTest, AWindowReportsThePhoneDensityOfItsPixelHeight) {
    EXPECT_DOUBLE_EQ(Capabilities::screenDpi(), 72) << "no window yet";
    for (int height : {720, 1080, 1600}) {
        Capabilities::setScreenPixelHeight(height);
        // For 720 pixels this is 320. In stage units the height cancels out: 320 / (720 / 400) =
        // 177.7, cut to 177, and likewise for the other heights.
        EXPECT_NEAR(Capabilities::screenDpi(), height / 2.25, 1e-9);
        // Whatever the window's size, the interface has a 720-pixel 320-dpi phone's proportions.
        EXPECT_EQ(stageDpi(Capabilities::screenDpi(), height), 177) << height;
    }
}

TEST_F(ScreenDpiTest, ThePlayersSettingWinsAndABadOneIsReportedAndIgnored) {
    Capabilities::setScreenPixelHeight(720);
    settings(R"({"screenDpi": 200})");
    EXPECT_DOUBLE_EQ(Capabilities::screenDpi(), 200);
    // A negative number, a wrong type, broken JSON and JSON that is not an object: each must log
    // one line and fall back to 720 / 2.25 = 320.
    for (const char* bad : {R"({"screenDpi": -3})", R"({"screenDpi": "big"})", "[1,2", "42"}) {
        logged.clear();
        settings(bad);
        EXPECT_DOUBLE_EQ(Capabilities::screenDpi(), 320) << bad;
        EXPECT_EQ(logged.size(), 1u) << bad;
    }
    logged.clear();
    // A missing key is no error, so nothing is logged.
    settings(R"({"other": 1})");
    EXPECT_DOUBLE_EQ(Capabilities::screenDpi(), 320);
    EXPECT_TRUE(logged.empty());
    Capabilities::overrideScreenDpi(96);
    EXPECT_DOUBLE_EQ(Capabilities::screenDpi(), 96);
    // Lifts the override, which would otherwise carry over into later tests.
    Capabilities::overrideScreenDpi(std::nullopt);
}
