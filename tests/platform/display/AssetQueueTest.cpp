/*
 * Runs an asset queue against files in a temporary folder, on a loop whose clock moves only when a
 * test advances it. The fixture writes a set of well-formed files before each test. A test queues
 * paths, starts the load and steps frames, then looks the results up by name. Recorded progress
 * ratios show how the work was sliced over frames, and captured log lines show which files were
 * skipped. Fonts also go into the global FontRegistry, which outlives any one queue and has to be
 * cleaned up.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "DisplayTestSupport.hpp"
#include "platform/core/Loop.hpp"
#include "platform/display/AssetQueue.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextureAtlas.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

namespace {

// The three regions tile a 16 x 16 image: two icons side by side on top and "glyphs" across the
// lower half, y 8 to 16. The naming test uses "glyphs" as a font page.
const char* kAtlas = R"(<TextureAtlas imagePath="texture.png">
  <SubTexture name="Icons/Heart" x="0" y="0" width="8" height="8"/>
  <SubTexture name="Icons/Lung" x="8" y="0" width="8" height="8"/>
  <SubTexture name="glyphs" x="0" y="8" width="16" height="8"/>
</TextureAtlas>)";

// Names a file by its whole path without the extension, as a stage loader wants to tell
// "hud/texture" from "anatomy/texture".
class PathNamedQueue : public AssetQueue {
public:
    using AssetQueue::AssetQueue;

protected:
    // "hud/texture.png" gives "hud/texture", since only the part after the last dot is cut. An
    // empty result tells the queue to refuse the file, which is what happens to "noextension".
    std::string assetName(const std::string& path) const override {
        const auto dot = path.rfind('.');
        return dot == std::string::npos || dot == 0 ? std::string() : path.substr(0, dot);
    }
};

}  // namespace

// Queues are locals of the test bodies, so they are destroyed before the canvas and the loop they
// were given. Keep it that way when adding tests.
class AssetQueueTest : public ::testing::Test {
protected:
    support::SoftwareCanvas canvas{16, 16};
    support::TempDir dir;
    // Must stay declared before the loop, which is constructed from it; members are initialised in
    // declaration order.
    core::ManualTimeSource raw;
    core::Loop loop{raw};
    std::vector<float> progress;

    void SetUp() override {
        dir.writePng("ui/texture.png", 16, 16, {255, 255, 255, 255});
        dir.write("ui/texture.xml", kAtlas);
        dir.writePng("fonts/Mini.png", 128, 128, {255, 255, 255, 255});
        dir.write("fonts/Mini.fnt", support::miniFontXml("Mini.png"));
        dir.write("data/doc.xml", "<lang><resource name=\"Button.Next\">Next</resource></lang>");
        dir.write("data/conf.json", R"({"bones": [1, 2, 3]})");
        dir.write("data/sound.mp3", "ID3");
    }
    // The registry is shared by the whole process, so a font left behind would be visible to the
    // next test. This also runs when an ASSERT ends a test early.
    void TearDown() override { FontRegistry::remove("Mini"); }

    // Frames until the queue reports completion; false if it never does.
    bool runUntilLoaded(AssetQueue& queue) {
        // The cap of 100 frames turns a load that hangs into a plain false instead of an endless
        // test. The longest load here needs four frames.
        for (int frame = 0; frame < 100 && queue.isLoading(); ++frame) loop.advance(core::Milliseconds(16), raw);
        return !queue.isLoading();
    }
    // Each call appends its ratio to the fixture's vector, so a test can check the number of
    // callbacks as well as their order.
    AssetQueue::Progress record() {
        return [this](float ratio) { progress.push_back(ratio); };
    }
};

TEST_F(AssetQueueTest, LoadsEachKindASliceAFrameAndReportsProgressUpToOneOnce) {
    AssetQueue queue(canvas.sdl(), loop, dir.path().string());
    // Registered in upper case but used for "sound.mp3", so matching the extension must ignore
    // case. The loader returns the last nine characters of the path, exactly the length of
    // "sound.mp3", which proves it received the real path.
    queue.addLoader(".MP3", [](const std::string& path) { return std::any(path.substr(path.size() - 9)); });
    for (const char* file : {"ui/texture.png", "ui/texture.xml", "fonts/Mini.png", "fonts/Mini.fnt", "data/doc.xml",
                             "data/conf.json"})
        queue.enqueue(file);
    // The explicit name replaces the one derived from the file, so the asset is found under
    // "stage_unlock" below.
    queue.enqueueWithName("data/sound.mp3", "stage_unlock");
    EXPECT_EQ(queue.numQueuedAssets(), 7);
    queue.setFilesPerFrame(2);
    queue.loadQueue(record());
    EXPECT_TRUE(queue.getTexture("texture").empty());  // nothing before the first frame
    ASSERT_TRUE(runUntilLoaded(queue));

    // Seven files at two a frame finish as 2, 4, 6 and then 7. The last frame has a single file
    // left, and 1.0 must not be reported a second time.
    EXPECT_EQ(progress, (std::vector<float>{2 / 7.0f, 4 / 7.0f, 6 / 7.0f, 1.0f}));
    EXPECT_FLOAT_EQ(queue.getTexture("texture").width(), 16);
    // The image and its atlas are both called "texture". Each kind has its own lookup, so they
    // don't replace each other.
    const auto atlas = queue.getTextureAtlas("texture");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"Icons/Heart", "Icons/Lung", "glyphs"}));
    EXPECT_FLOAT_EQ(queue.getTexture("Icons/Lung").region().x, 8);  // regions are textures too
    EXPECT_EQ(queue.getTextureNames("Icons/"), (std::vector<std::string>{"Icons/Heart", "Icons/Lung"}));
    EXPECT_EQ(queue.getTextures("Icons/").size(), 2u);
    const auto font = queue.getBitmapFont("Mini");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(FontRegistry::get("Mini"), font);
    ASSERT_NE(queue.getXml("doc"), nullptr);
    EXPECT_STREQ(queue.getXml("doc")->child("lang").child("resource").text().get(), "Next");
    ASSERT_NE(queue.getObject("conf"), nullptr);
    EXPECT_EQ((*queue.getObject("conf"))["bones"].size(), 3u);
    ASSERT_NE(queue.getAsset("stage_unlock"), nullptr);
    EXPECT_EQ(std::any_cast<std::string>(*queue.getAsset("stage_unlock")), "sound.mp3");

    queue.removeXml("doc");
    EXPECT_EQ(queue.getXml("doc"), nullptr);
    queue.purge();
    EXPECT_EQ(FontRegistry::get("Mini"), nullptr);  // the queue's fonts leave the registry with it
    EXPECT_TRUE(queue.getTexture("texture").empty());
}

// One faulty file must not stop the load or flood the log: six things go wrong here, each gives
// one line, and conf.json still arrives.
TEST_F(AssetQueueTest, BadFilesAreSkippedWithOneLineEachAndTheRestLoads) {
    dir.write("bad/broken.xml", "<lang><resource name=\"x\">\n</lang>");
    dir.write("bad/broken.json", "{\"a\": [1, 2,}");
    dir.write("bad/corrupt.png", "not a png at all");
    dir.write("bad/notes.txt", "hello");
    dir.write("bad/atlas.xml", "<TextureAtlas imagePath=\"nowhere.png\"/>");
    AssetQueue queue(canvas.sdl(), loop, dir.path().string());
    queue.enqueue("bad");  // a folder: its files, sorted
    queue.enqueue("missing.png");
    queue.enqueue("data/conf.json");
    // Five files from the folder plus the two named ones. The missing file and the type without a
    // loader are counted too, because these faults only come to light during the load.
    EXPECT_EQ(queue.numQueuedAssets(), 7);
    // Created after queueing, so the lines counted below all come from the load itself.
    support::LogCapture log;
    queue.setFilesPerFrame(3);
    queue.loadQueue(record());
    ASSERT_TRUE(runUntilLoaded(queue));

    // Files that fail still count as processed; otherwise progress would stop short of 1 and the
    // queue would never finish.
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_NE(queue.getObject("conf"), nullptr);
    const char* expected[] = {"broken.xml, line 2: malformed XML", "broken.json: malformed JSON",
                              "corrupt.png: cannot read the image", "notes.txt: no loader for files of type '.txt'",
                              "missing.png: no such file", "nowhere.png: cannot read the image"};
    for (const char* line : expected) EXPECT_EQ(log.count(line), 1) << line;
    // The total rules out extra lines that the per-message counts would miss, such as a second
    // complaint about the atlas whose image is absent.
    EXPECT_EQ(log.lines().size(), std::size(expected));
    EXPECT_EQ(queue.getTextureAtlas("atlas"), nullptr);
}

TEST_F(AssetQueueTest, ANamingHookKeepsSameNamedFilesOfDifferentFoldersApart) {
    dir.writePng("hud/texture.png", 16, 16, {255, 0, 0, 255});
    dir.write("hud/texture.xml", kAtlas);
    // A font whose page is a region of the atlas queued beside it.
    dir.write("hud/digits.fnt", R"(<font><info face="Digits" size="8"/><common lineHeight="8"/>
<pages><page id="0" file="glyphs.png"/></pages>
<chars><char id="48" x="0" y="0" width="8" height="8" xadvance="9"/></chars></font>)");
    // With the base class both pairs would be named "texture"; the hook keeps the folder in the
    // name. No glyphs.png exists on disk, so the font can only get its page from the loaded region
    // of that name.
    PathNamedQueue queue(canvas.sdl(), loop, dir.path().string());
    for (const char* file : {"ui/texture.png", "ui/texture.xml", "hud/texture.png", "hud/texture.xml", "hud/digits.fnt"})
        queue.enqueue(file);
    queue.enqueue("noextension");  // the hook refuses it: not queued
    EXPECT_EQ(queue.numQueuedAssets(), 5);
    queue.setFilesPerFrame(10);
    queue.loadQueue(record());
    ASSERT_TRUE(runUntilLoaded(queue));

    ASSERT_NE(queue.getTextureAtlas("ui/texture"), nullptr);
    ASSERT_NE(queue.getTextureAtlas("hud/texture"), nullptr);
    // Both atlas files ask for "texture.png". Different native textures prove that each one was
    // paired with the image from its own folder.
    EXPECT_NE(queue.getTextureAtlas("ui/texture")->texture().native(), queue.getTextureAtlas("hud/texture")->texture().native());
    const auto digits = queue.getBitmapFont("hud/digits");
    ASSERT_NE(digits, nullptr);
    // The glyph sits at y 0 of its page and the page starts at y 8 of the image, so 0 + 8 = 8. A
    // page loaded as a separate image would give 0.
    EXPECT_FLOAT_EQ(digits->glyph(U'0')->texture.region().y, 8);  // inside the "glyphs" region
    EXPECT_EQ(FontRegistry::get("hud/digits"), digits);
}

TEST_F(AssetQueueTest, AnEmptyQueueCompletesOnTheNextFrameAndTheCallbackMayDestroyTheQueue) {
    auto queue = std::make_unique<AssetQueue>(canvas.sdl(), loop, dir.path().string());
    // The callback destroys the queue that is calling it, so the queue must not touch its own
    // members once the final callback returns.
    queue->loadQueue([&](float ratio) {
        progress.push_back(ratio);
        queue.reset();
    });
    // Even with nothing to do, completion is not reported from inside loadQueue; a caller can
    // finish its own setup first.
    EXPECT_TRUE(progress.empty());
    loop.advance(core::Milliseconds(16), raw);
    // The second frame shows that nothing of the destroyed queue is still attached to the loop;
    // the ratio is recorded only once.
    loop.advance(core::Milliseconds(16), raw);
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(queue, nullptr);

    AssetQueue again(canvas.sdl(), loop, dir.path().string());
    again.enqueue("data/conf.json");
    support::LogCapture log;
    again.loadQueue(nullptr);
    // The second call is refused with a log line while the first load is pending. Both pass null,
    // so the progress callback is optional.
    again.loadQueue(nullptr);
    EXPECT_EQ(log.count("loadQueue called while the queue is loading"), 1);
    again.Dispose();  // stops the load: no frame touches it any more
    loop.advance(core::Milliseconds(16), raw);
    EXPECT_EQ(again.getObject("conf"), nullptr);
}
