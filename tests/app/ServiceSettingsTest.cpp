/*
 * Writes small JSON files, loads them with ServiceSettings::Reload and reads the values back
 * through the StaticSettings getters. The loaded values, the system description and the log sink
 * are shared by the whole process, so the fixture resets all three after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ServiceSettings.hpp"
#include "app/StaticSettings.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/Capabilities.hpp"

using namespace tavorin::app;
using tavorin::platform::core::Log;
using tavorin::platform::device::Capabilities;

class ServiceSettingsTest : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("tavorin-services-" + std::to_string(::getpid()) + ".json");
    std::vector<std::string> logged;
    Log::Sink previous;

    void SetUp() override {
        previous = Log::setSink([this](const std::string& l) { logged.push_back(l); });
    }
    void TearDown() override {
        Log::setSink(previous);
        std::filesystem::remove(file);
        ServiceSettings::Reload();
        Capabilities::overrideOs(std::nullopt);
    }
    // The temporary stream truncates the file and closes it at the end of the statement, so a
    // Reload that follows sees the whole text.
    void write(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(ServiceSettingsTest, PlatformGettersPickTheirVariant) {
    write(R"({"AMAZON_APPLICATION_KEY_ANDROID":"a-key","AMAZON_APPLICATION_KEY_IOS":"i-key",
              "ADMOB_BANNER_ID_ANDROID":"a-unit","ADMOB_BANNER_ID_IOS":"i-unit","VUNGLE_ID":"com.example.game"})");
    ServiceSettings::Reload(file);
    // Windows is neither platform, which brings out the different defaults: the Amazon key falls
    // back to the iOS value, the banner id to the Android one. The file is loaded once, so the
    // choice is made when the getter is called.
    Capabilities::overrideOs("Windows 10");
    EXPECT_EQ(StaticSettings::AMAZON_APPLICATION_KEY(), "i-key");
    EXPECT_EQ(StaticSettings::ADMOB_BANNER_ID(), "a-unit");
    Capabilities::overrideOs("Linux 6.1");
    EXPECT_EQ(StaticSettings::AMAZON_APPLICATION_KEY(), "a-key");
    EXPECT_EQ(StaticSettings::ADMOB_BANNER_ID(), "a-unit");
    Capabilities::overrideOs("iPhone OS 7.0 iPhone5,1");
    EXPECT_EQ(StaticSettings::AMAZON_APPLICATION_KEY(), "i-key");
    EXPECT_EQ(StaticSettings::ADMOB_BANNER_ID(), "i-unit");
    EXPECT_EQ(StaticSettings::VUNGLE_ID(), "com.example.game");
    EXPECT_EQ(StaticSettings::MORBANA_FACEBOOK_ID(), "");  // not configured
    EXPECT_TRUE(logged.empty());
}

TEST_F(ServiceSettingsTest, BadFilesAreReportedWithoutTheirValues) {
    write(R"({"PUSH_APPLICATION_SECRET":"s3cr3t-value", "broken": )");
    ServiceSettings::Reload(file);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(file.string()), std::string::npos);
    EXPECT_EQ(logged[0].find("s3cr3t"), std::string::npos);
    // The pair before the break in the text is complete, yet nothing is taken from a file that
    // cannot be parsed.
    EXPECT_EQ(StaticSettings::PUSH_APPLICATION_SECRET(), "");

    logged.clear();
    // A number where text is expected costs only that key: it is named in the log, and the valid
    // key beside it is kept.
    write(R"({"PUSH_APPLICATION_SECRET":"s3cr3t-value","MORBANA_IOS_APPID":123456789})");
    ServiceSettings::Reload(file);
    EXPECT_EQ(StaticSettings::PUSH_APPLICATION_SECRET(), "s3cr3t-value");
    EXPECT_EQ(StaticSettings::MORBANA_IOS_APPID(), "");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("MORBANA_IOS_APPID"), std::string::npos);
    EXPECT_EQ(logged[0].find("s3cr3t"), std::string::npos);
}

TEST_F(ServiceSettingsTest, MissingFileLeavesEverythingEmptyQuietly) {
    ServiceSettings::Reload(file.string() + ".absent");
    EXPECT_EQ(StaticSettings::MORBANA_GOOGLEANALYTICS_ID(), "");
    EXPECT_TRUE(logged.empty());
}
