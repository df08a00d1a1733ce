/*
 * Checks the rules that choose the splash image, the stage scale, the platform and the
 * device-dependent settings, without opening a window. The splash and viewport cases pass sizes in
 * and compare the resulting numbers. The platform cases replace the process-wide system
 * description, and where needed the device-information extension, through scope objects that take
 * the replacement away again, so a scope must be alive while the getters are called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/MobileVersion.hpp"
#include "app/SplashLayout.hpp"
#include "app/StageViewport.hpp"
#include "app/StaticSettings.hpp"
#include "platform/device/Capabilities.hpp"
#include "platform/extensions/ExtensionContext.hpp"
#include "services/extensions/AndroidDeviceInfo.hpp"

using namespace tavorin::app;
using tavorin::platform::device::Capabilities;
using tavorin::platform::extensions::ExtensionContext;

namespace {
// Replaces the operating-system description for one test.
class OsScope {
public:
    explicit OsScope(const std::string& os) { Capabilities::overrideOs(os); }
    // Clears the replacement instead of bringing back an earlier one. When scopes overlap the
    // latest one counts, and the end of an inner scope leaves no replacement at all.
    ~OsScope() { Capabilities::overrideOs(std::nullopt); }
};
}  // namespace

struct SplashCase {
    double w, h;
    const char* file;
    bool turned;
};

class SplashChoiceTest : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashChoiceTest, PicksTheImageByAspectRatio) {
    const auto& c = GetParam();
    const auto s = SplashLayout::Choose(c.w, c.h);
    EXPECT_EQ(s.file, c.file);
    EXPECT_EQ(s.turned, c.turned);
}

// The aspect ratio decides the image: 1100 / 800 = 1.375 still takes the landscape one, 960 / 640
// = 1.5 the turned Default and 2560 / 1600 = 1.6 the turned 568h. The first two rows share the
// ratio 1.333, so there the size decides between the @2x and the plain file.
INSTANTIATE_TEST_SUITE_P(Screens, SplashChoiceTest,
                         ::testing::Values(SplashCase{2048, 1536, "Default-Landscape@2x.png", false},
                                           SplashCase{1024, 768, "Default-Landscape.png", false},
                                           SplashCase{1100, 800, "Default-Landscape.png", false},
                                           SplashCase{960, 640, "Default@2x.png", true},
                                           SplashCase{2560, 1600, "Default-568h@2x.png", true},
                                           SplashCase{1136, 640, "Default-568h@2x.png", true},
                                           SplashCase{1920, 1080, "Default-568h@2x.png", true},
                                           SplashCase{720, 1280, "Default-568h@2x.png", true}));

TEST(SplashPlacementTest, UnturnedImageCoversAndCentres) {
    auto s = SplashLayout::Choose(2048, 1536);
    // The larger of 2048 / 2048 = 1 and 1536 / 1496 = 1.0267 is used, so the height fits exactly
    // and the width overshoots: the image is shown about 2102.8 wide, which puts spriteX at about
    // -27.4.
    s.Place(2048, 1536, 2048, 1496);
    EXPECT_DOUBLE_EQ(s.scale, 1536.0 / 1496.0);
    EXPECT_DOUBLE_EQ(s.rotationDegrees, 0);
    EXPECT_NEAR(s.spriteX, 2048 / 2.0 - 2048 * s.scale / 2, 1e-9);
    EXPECT_NEAR(s.spriteY, 0, 1e-9);
}

TEST(SplashPlacementTest, TurnedImageIsRotatedAndMovedDownByItsShownHeight) {
    auto s = SplashLayout::Choose(1280, 720);
    // The turn swaps the sides, so 1136 is laid along the width and 1280 / 1136 = 1.1268 beats 720
    // / 640 = 1.125. The image is shown 1280 by about 721.1, giving spriteX 0 and spriteY about
    // -0.56.
    s.Place(1280, 720, 640, 1136);  // a portrait image, 640 wide and 1136 high
    EXPECT_DOUBLE_EQ(s.scale, std::max(1280.0 / 1136, 720.0 / 640));
    EXPECT_DOUBLE_EQ(s.rotationDegrees, -90);
    EXPECT_DOUBLE_EQ(s.imageY, 640 * s.scale);  // shown height after the turn is the image's width
    const double shownWidth = 1136 * s.scale;
    EXPECT_NEAR(s.spriteX, (1280 - shownWidth) / 2, 1e-9);
    EXPECT_NEAR(s.spriteY, (720 - 640 * s.scale) / 2, 1e-9);
    EXPECT_LE(s.spriteX, 0);  // it covers the screen
    EXPECT_LE(s.spriteY, 0);
}

struct ViewportCase {
    double w, h, k, stageWidth;
};

// k is the screen height over 400, and the stage width is the screen width over k: 1920 by 1080
// gives 2.7 and 711.111. The width has the looser tolerance because the table holds only three
// decimals.
TEST(StageViewportTest, StageIsAlways400UnitsHigh) {
    for (const auto& c : {ViewportCase{1920, 1080, 2.7, 711.111}, ViewportCase{2048, 1536, 3.84, 533.333},
                          ViewportCase{960, 640, 1.6, 600}, ViewportCase{1280, 720, 1.8, 711.111},
                          ViewportCase{2560, 1600, 4, 640}}) {
        const auto v = StageViewport::For(c.w, c.h);
        EXPECT_NEAR(v.k, c.k, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(v.stageWidth, c.stageWidth, 1e-3) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.stageHeight, 400);
    }
}

// One row per description with the answer expected from each platform test. A bare Linux counts as
// Android, mobile is true just where android or ios is, and slow covers iPad1,1 and the iPhone2
// and iPhone3 rows but not iPhone5.
struct OsCase {
    const char* os;
    bool android, ios, iphone, ipad, ipad1, slow, mobile;
};

TEST(MobileVersionTest, PlatformTestsOnTheOsDescription) {
    for (const auto& c : {
             OsCase{"Linux 6.1.0-18-amd64", true, false, false, false, false, false, true},
             OsCase{"Android Linux 3.4.0", true, false, false, false, false, false, true},
             OsCase{"Windows 10", false, false, false, false, false, false, false},
             OsCase{"Mac OS 10.15", false, false, false, false, false, false, false},
             OsCase{"iPhone OS 7.1 iPhone5,2", false, true, true, false, false, false, true},
             OsCase{"iPhone OS 5.1 iPad1,1", false, true, false, true, true, true, true},
             OsCase{"iPhone OS 6.0 iPhone3,1", false, true, true, false, false, true, true},
             OsCase{"iPhone OS 4.2 iPhone2,1", false, true, true, false, false, true, true},
         }) {
        OsScope scope(c.os);
        EXPECT_EQ(MobileVersion::Android(), c.android) << c.os;
        EXPECT_EQ(MobileVersion::IphoneIOS(), c.ios) << c.os;
        EXPECT_EQ(MobileVersion::Iphone(), c.iphone) << c.os;
        EXPECT_EQ(MobileVersion::Ipad(), c.ipad) << c.os;
        EXPECT_EQ(MobileVersion::Ipad1(), c.ipad1) << c.os;
        EXPECT_EQ(MobileVersion::IsSlowDevice(), c.slow) << c.os;
        EXPECT_EQ(MobileVersion::MobileDevice(), c.mobile) << c.os;
    }
}

TEST(MobileVersionTest, IosVersionIsTheWordAfterIphoneOs) {
    OsScope scope("iPhone OS 7.1.2 iPhone6,1");
    EXPECT_EQ(MobileVersion::IphoneIOSVersion(), "7.1.2");
    OsScope none("Linux 6.1");
    EXPECT_EQ(MobileVersion::IphoneIOSVersion(), "");
}

TEST(MobileVersionTest, ReadsTheDescriptionAfreshAtEveryCall) {
    OsScope scope("Windows 10");
    EXPECT_FALSE(MobileVersion::Android());
    // Set without a scope of its own; the destructor of scope clears it. A result cached from the
    // first call would fail the next check.
    Capabilities::overrideOs("Linux 5.10");
    EXPECT_TRUE(MobileVersion::Android());
}

TEST(StaticSettingsTest, PlatformDependentNames) {
    {
        OsScope scope("Linux 6.1");
        EXPECT_EQ(StaticSettings::MORBANA_GOOGLEANALYTICS_APPNAME(), "Morbana - Android");
    }
    {
        OsScope scope("iPhone OS 7.0 iPhone5,1");
        EXPECT_EQ(StaticSettings::MORBANA_GOOGLEANALYTICS_APPNAME(), "Morbana - iOS");
    }
    OsScope scope("Windows 10");
    EXPECT_EQ(StaticSettings::MORBANA_GOOGLEANALYTICS_APPNAME(), "Morbana - Unknown");
    EXPECT_EQ(StaticSettings::MORBANA_VERSION(), "1.56");
    EXPECT_EQ(Sharing::LOGO_URL, "assets/sharing/logo.png");
}

namespace {
// Stands in for the Android device-information extension with fixed properties.
class DeviceInfoScope {
public:
    DeviceInfoScope(std::string name, std::string model) {
        ExtensionContext::registerStandIn(tavorin::services::extensions::AndroidDeviceInfo::EXTENSION_ID,
                                          [name, model](const std::string&, const std::vector<std::any>&) {
                                              std::map<std::string, std::string> props;
                                              // An empty argument leaves the property out, so the
                                              // getters also meet a device that does not report
                                              // it.
                                              if (!name.empty()) props["ro.product.name"] = name;
                                              if (!model.empty()) props["ro.product.model"] = model;
                                              props["ro.build.version.sdk"] = "19";
                                              return std::any(props);
                                          });
    }
    ~DeviceInfoScope() {
        ExtensionContext::registerStandIn(tavorin::services::extensions::AndroidDeviceInfo::EXTENSION_ID, {});
    }
};
}  // namespace

TEST(StaticSettingsTest, VideoNotWorkingOnTheListedModelsInAnyCase) {
    OsScope os("Android Linux 3.4");
    struct Case {
        const char* name;
        const char* model;
        bool fails;
    };
    // Name or model alone is enough: HW_W910 is matched even beside an unlisted model.
    for (const auto& c : {Case{"", "st18i", true}, Case{"", "ST15I", true}, Case{"hw_w910", "", true},
                          Case{"HW_W910", "other", true}, Case{"nexus", "Nexus 5", false}, Case{"", "", false}}) {
        DeviceInfoScope device(c.name, c.model);
        EXPECT_EQ(StaticSettings::VideoNotWorking(), c.fails) << c.name << "/" << c.model;
    }
    DeviceInfoScope device("", "");
    EXPECT_DOUBLE_EQ(StaticSettings::AndroidSdkVersion(), 19);
}

TEST(StaticSettingsTest, WithoutTheExtensionNothingFailsAndTheLevelIsUnknown) {
    OsScope os("Linux 6.1");
    EXPECT_FALSE(StaticSettings::VideoNotWorking());
    // NaN stands for an unknown level. It is unequal even to itself, so an equality check could
    // not be used here.
    EXPECT_TRUE(std::isnan(StaticSettings::AndroidSdkVersion()));
    OsScope windows("Windows 10");
    // The same model gives true on Android in the test above, so the false here comes from the
    // system alone.
    DeviceInfoScope device("", "st18i");  // not even asked where the system is no Android
    EXPECT_FALSE(StaticSettings::VideoNotWorking());
}
