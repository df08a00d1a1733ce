/*
 * Pins down how an asset file's path becomes the name it is looked up by, and that a folder queued
 * with enqueue() is loaded by loadQueue() while the test steps the loop by hand. Names keep their
 * folders, which lets equal file names live side by side.
 */
#include <gtest/gtest.h>

#include <string>

#include "../platform/display/DisplayTestSupport.hpp"
#include "platform/core/Loop.hpp"
#include "resources/VornakAssetManager.hpp"

using namespace tavorin;

TEST(VornakAssetManagerTest, NamesAFileByItsWholePathWithoutTheExtension) {
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop(raw);
    resources::VornakAssetManager queue(nullptr, loop);
    platform::display::support::LogCapture log;
    struct Row {
        const char* path;
        const char* name;
    };
    // Just the last extension goes and %20 becomes a blank, so assets/a%20b%20c.tar.gz gives
    // assets/a b c.tar.
    for (const Row& row : {Row{"assets/hud/low/texture.png", "assets/hud/low/texture"},
                           Row{"assets/hud/texture.xml", "assets/hud/texture"},
                           Row{"assets/anatomy/low/atf/texture.atf", "assets/anatomy/low/atf/texture"},
                           Row{"assets/sounds/Music%20Box.mp3", "assets/sounds/Music Box"},
                           Row{"assets/a%20b%20c.tar.gz", "assets/a b c.tar"}})
        EXPECT_EQ(queue.assetName(row.path), row.name) << row.path;
    EXPECT_TRUE(log.lines().empty());

    // No dot, a dot with nothing before it, and an empty path: each yields an empty name and one
    // log line.
    for (const char* bad : {"assets/hud/texture", ".hidden", ""}) {
        EXPECT_EQ(queue.assetName(bad), "") << bad;
        EXPECT_EQ(log.count(std::string("Could not extract name from String '") + bad + "'"), 1) << bad;
    }
}

TEST(VornakAssetManagerTest, TwoFilesOfOneNameInDifferentFoldersStayTwoAssets) {
    platform::display::support::TempDir dir;
    platform::display::support::SoftwareCanvas canvas(4, 4);
    for (const char* folder : {"assets/hud", "assets/hud/low"}) {
        dir.writePng(std::string(folder) + "/texture.png", 4, 4, {255, 0, 0, 255});
        dir.write(std::string(folder) + "/texture.xml",
                  R"(<TextureAtlas imagePath="texture.png">)"
                  R"(<SubTexture name="Bar" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    }
    platform::core::ManualTimeSource raw;
    platform::core::Loop loop(raw);
    resources::VornakAssetManager queue(canvas.sdl(), loop, dir.path().string());
    // The upper folder alone is queued, so the atlas in low has to be found by descending into it.
    // Names start at the root given to the constructor and leave out the temporary directory.
    queue.enqueue("assets/hud");
    bool done = false;
    queue.loadQueue([&](float ratio) { done = ratio == 1; });
    // At most 20 steps of 16 ms, so a load that does not reach a ratio of 1 within 320 ms fails at
    // the ASSERT instead of hanging.
    for (int i = 0; i < 20 && !done; ++i) loop.advance(platform::core::Milliseconds(16), raw);
    ASSERT_TRUE(done);
    EXPECT_NE(queue.getTextureAtlas("assets/hud/texture"), nullptr);
    EXPECT_NE(queue.getTextureAtlas("assets/hud/low/texture"), nullptr);
    EXPECT_EQ(queue.getTextureAtlas("texture"), nullptr);
}
