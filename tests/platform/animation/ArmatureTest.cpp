/*
 * Builds armatures from the body skeleton and a small painted atlas, then checks that their
 * display objects follow the bones. An animation step changes the bones, the bones place the
 * displays of their slots, and events go out to listeners. A nested heart armature runs through
 * the same steps under its parent's control. The tests also cover changes made by hand, disposal,
 * the refusals of the factory and the world clock that advances several armatures together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/animation/SkeletonFactory.hpp"
#include "platform/animation/SkeletonParser.hpp"
#include "platform/animation/WorldClock.hpp"
#include "platform/animation/SkeletonFixture.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/DisplayTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/XmlFile.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::animation;
using display::Rgba;

namespace {

// A quarter turn in radians, the arm's rotation at rest.
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

// Regions named as the body skeleton's images, each of one colour.
std::shared_ptr<display::TextureAtlas> bodyAtlas(SDL_Renderer* sdl, bool withLightOn = true) {
    // The four images stand side by side from the left edge, each in a plain colour, so that a
    // pixel read back from the canvas tells which image drew it.
    display::Bitmap pixels(32, 8);
    auto fill = [&](int x0, int w, int h, Rgba c) {
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x0 + w; ++x) pixels.setPixel(x, y, c);
    };
    fill(0, 10, 4, {255, 0, 0, 255});     // Body/Arm
    fill(10, 4, 4, {0, 255, 0, 255});     // Body/LightOff
    fill(14, 6, 6, {0, 0, 255, 255});     // Body/LightOn
    fill(20, 8, 8, {255, 255, 255, 255});  // Heart/Muscle
    std::string xml = R"(<TextureAtlas imagePath="body.png">)"
                      R"(<SubTexture name="Body/Arm" x="0" y="0" width="10" height="4"/>)"
                      R"(<SubTexture name="Body/LightOff" x="10" y="0" width="4" height="4"/>)"
                      R"(<SubTexture name="Heart/Muscle" x="20" y="0" width="8" height="8"/>)";
    // The pixels are painted in either case; without this entry the atlas merely has no region of
    // that name.
    if (withLightOn) xml += R"(<SubTexture name="Body/LightOn" x="14" y="0" width="6" height="6"/>)";
    xml += "</TextureAtlas>";
    return std::make_shared<display::TextureAtlas>(display::Texture::fromBitmap(sdl, pixels),
                                                   *display::XmlFile::parse(xml, "body.xml"));
}

class ArmatureTest : public ::testing::Test {
protected:
    // The factory needs the data and the atlas under the names that buildArmature asks for, so
    // both are added first. The assertion ends a test here, before it would use a null body.
    void SetUp() override {
        factory.addSkeletonData(SkeletonParser::parse(kBodySkeleton, "body.json"), "xml");
        factory.addTextureAtlas(bodyAtlas(canvas.sdl()), "Anatomy");
        body = factory.buildArmature("Body", "xml", "Anatomy");
        ASSERT_NE(body, nullptr);
    }
    std::string imageName(const std::shared_ptr<display::DisplayObject>& d) const { return d ? d->name() : "none"; }
    // The order of the children is the drawing order: a later child lies on top of an earlier one.
    std::vector<std::string> childNames(const display::DisplayObjectContainer& c) const {
        std::vector<std::string> names;
        for (const auto& child : c.children()) names.push_back(child->name());
        return names;
    }

    // Declared first and so destroyed last: the atlas textures belong to its renderer and have to
    // go before it.
    display::support::SoftwareCanvas canvas{400, 400};
    core::ManualTimeSource clock;
    // Stands before the factory so that it is already listening when the factory logs.
    display::support::LogCapture log;
    SkeletonFactory factory;
    std::unique_ptr<Armature> body;
};

}  // namespace

TEST_F(ArmatureTest, BuiltDisplaysStandAtTheirBonesInSlotOrder) {
    const auto& container = *body->display();
    // The nested armature takes part as a single child, its own container. Its muscle image is a
    // child of that container and not of the body's.
    EXPECT_EQ(childNames(container), (std::vector<std::string>{"Body/Arm", "Body/LightOff", "Heart"}));

    auto arm = body->getBone("Arm")->display();
    EXPECT_FLOAT_EQ(arm->x(), 15);
    EXPECT_FLOAT_EQ(arm->y(), 20);
    EXPECT_FLOAT_EQ(arm->rotation(), kQuarter);
    EXPECT_FLOAT_EQ(arm->pivotX(), 0);  // the file's pivot
    // The arm's image is only 4 high, so a pivot of 5 cannot come from the centring used for
    // images without a pivot.
    EXPECT_FLOAT_EQ(arm->pivotY(), 5);

    auto light = body->getBone("Hand")->display();
    EXPECT_FLOAT_EQ(light->pivotX(), 2);  // no pivot given: the image's centre
    EXPECT_NEAR(light->x(), 15, 1e-5);
    EXPECT_FLOAT_EQ(light->y(), 24);
    EXPECT_FLOAT_EQ(light->scaleX(), 2);
    EXPECT_FLOAT_EQ(light->alpha(), 0.5f);
    EXPECT_EQ(light->color(), 0x00FF00u);

    // Lookups: any depth of the bone tree, parents, the nested armature and its bones.
    EXPECT_EQ(body->getBone("Hand")->parent()->name(), "Arm");
    EXPECT_EQ(body->getBone("Marker")->display(), nullptr);
    EXPECT_EQ(body->getBone("Nothing"), nullptr);
    Armature* heart = body->getBone("Root")->childArmature();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->name(), "Heart");
    EXPECT_EQ(heart->parentArmature(), body.get());
    // The heart's container hangs in the body's container, which is how it moves along with the
    // body.
    EXPECT_EQ(heart->getBone("Muscle")->armature().display()->parent(), body->display().get());
    // The child lookup searches the bones of the nested armature and not those of the bone's own.
    // That is why "Root" is not found on the next line.
    EXPECT_EQ(body->getBone("Root")->childBone("Muscle"), heart->getBone("Muscle"));
    EXPECT_EQ(body->getBone("Root")->childBone("Root"), nullptr);
    EXPECT_EQ(body->getBone("Arm")->childBone("Muscle"), nullptr);  // an image, no nested armature
    // Both images of the light are held by the slot, although only one of them is on the display
    // list at a time.
    EXPECT_EQ(body->getSlot("Light")->displays().size(), 2u);
    // Its default animation runs from the start.
    EXPECT_TRUE(body->animation().isPlaying());
    EXPECT_EQ(body->animation().lastAnimationName(), "Beat");
}

TEST_F(ArmatureTest, TheDrawnArmatureShowsItsImagesWhereItsBonesAre) {
    display::Stage stage(clock, 400, 400);
    stage.addChild(body->display());
    body->display()->setPosition(100, 100);
    // The body stands at (100, 100), so a bone at (x, y) is drawn at (100 + x, 100 + y): the
    // root's centre is at (110, 120), the hand at (115, 124).
    canvas.renderer().render(stage);
    const display::Bitmap pixels = canvas.renderer().readPixels();
    // The heart's image (white, 8 x 8) is centred on the root, on top of everything.
    EXPECT_TRUE(display::support::near(pixels.pixel(110, 120), {255, 255, 255, 255})) << display::support::describe(pixels.pixel(110, 120));
    // The light (green, tinted green, half opaque) lies along the turned arm at the hand.
    EXPECT_TRUE(display::support::near(pixels.pixel(115, 126), {0, 128, 0, 255})) << display::support::describe(pixels.pixel(115, 126));
    // A point away from all the images, where the black background shows.
    EXPECT_TRUE(display::support::near(pixels.pixel(140, 160), {0, 0, 0, 255}));
}

TEST_F(ArmatureTest, AnimationMovesDisplaysAndSwitchesWhatASlotShows) {
    // A fade time of 0 keeps the values of Beat, the default animation, from blending into those
    // checked here.
    body->animation().gotoAndPlay("Wave", 0);
    body->advanceTime(0.5);
    // Half way through Wave the arm has turned from 90 to 135 degrees, one and a half quarter
    // turns.
    EXPECT_NEAR(body->getBone("Arm")->display()->rotation(), 1.5f * kQuarter, 1e-5);
    auto light = body->getBone("Hand")->display();
    EXPECT_EQ(imageName(light), "Body/LightOn");
    EXPECT_FLOAT_EQ(light->alpha(), 1);
    EXPECT_EQ(light->color(), 0xFF0000u);
    // The image's own offset (1, 0) in the hand's space, which is scaled by 2.
    EXPECT_FLOAT_EQ(light->x(), 2 * std::cos(1.5f * kQuarter) + body->getBone("Hand")->global().x);
    // The new image takes the place of the former one between the arm and the heart, so the
    // drawing order stays, and the former image leaves the display list.
    EXPECT_EQ(childNames(*body->display()), (std::vector<std::string>{"Body/Arm", "Body/LightOn", "Heart"}));
    EXPECT_EQ(body->getSlot("Light")->displays()[0]->parent(), nullptr);
}

TEST_F(ArmatureTest, ValuesGameCodeSetsHoldUntilTheAnimationChangesThem) {
    body->animation().gotoAndPlay("Wave", 0);
    auto arm = body->getBone("Arm")->display();
    arm->setAlpha(0.3f);  // a fade of the arm's image; Wave does not animate the arm's opacity
    auto light = body->getBone("Hand")->display();
    light->setAlpha(0.1f);  // Wave does animate the light's
    body->advanceTime(0.25);
    // An update writes to a display only what the animation has changed, so a value set from
    // outside is not reset at each step.
    EXPECT_FLOAT_EQ(arm->alpha(), 0.3f);
    // At 0.25 s the animated opacity is about 0.75, far from the 0.1 set by hand.
    EXPECT_GT(light->alpha(), 0.5f);
}

TEST_F(ArmatureTest, NestedArmaturesPlayWhenToldAndFollowTheParentsTimeScale) {
    body->animation().gotoAndPlay("Beat", 0);
    Armature* heart = body->getBone("Root")->childArmature();
    int completes = 0;
    heart->addEventListener(Armature::kComplete, [&](core::Event& e) {
        ++completes;
        EXPECT_EQ(e.dataAs<AnimationEvent>()->animation, "Pump");
    });
    // 0.1 s is short of Beat's key. The empty name shows that the heart starts no animation by
    // itself.
    body->advanceTime(0.1);
    EXPECT_EQ(heart->animation().lastAnimationName(), "");
    body->advanceTime(0.1);  // Beat's key at 0.2 s tells the heart to pump (0.2 s long)
    EXPECT_TRUE(heart->animation().isPlaying());
    EXPECT_EQ(heart->animation().lastAnimationName(), "Pump");
    // The heart already moves within the step that told it to pump. It gets the whole 0.1 s, half
    // of Pump's 0.2 s, so the scale is half way from 1 to 1.5.
    EXPECT_FLOAT_EQ(heart->getBone("Muscle")->display()->scaleX(), 1.25f);
    body->animation().setTimeScale(2);
    body->advanceTime(0.05);  // 0.1 s for the heart as well
    // The doubled step supplies the missing 0.1 s, so Pump ends exactly here, and its completion
    // goes to the heart's own listeners.
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(heart->animation().isPlaying());
    EXPECT_FLOAT_EQ(heart->getBone("Muscle")->display()->scaleX(), 1.5f);
}

TEST_F(ArmatureTest, EventsCarryTheirNamesAndAListenerMayDisposeTheArmature) {
    std::vector<std::string> seen;
    // Writes an event as "type:name". Loop and completion events have no name, so nothing follows
    // their colon.
    auto record = [&](core::Event& e) { seen.push_back(e.type() + ":" + e.dataAs<AnimationEvent>()->name); };
    for (const char* type : {Armature::kFrameEvent, Armature::kLoopComplete, Armature::kComplete})
        body->addEventListener(type, record);
    body->animation().gotoAndPlay("Wave", 0, 1);
    // One step over the whole round sends all five events, in the order of their times.
    body->advanceTime(1.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"frameEvent:begin", "frameEvent:mid", "frameEvent:end", "loopComplete:",
                                              "complete:"}));

    seen.clear();
    // Added after the recording listener and so called after it: "begin" is noted before the
    // armature is destroyed in the middle of its own step.
    body->addEventListener(Armature::kFrameEvent, [&](core::Event&) { body.reset(); });
    body->animation().gotoAndPlay("Wave", 0, 1);
    body->advanceTime(1.0);
    EXPECT_EQ(body, nullptr);
    // The rest of the step's events are dropped once the armature is gone. Going on would mean
    // working on a destroyed object.
    EXPECT_EQ(seen, std::vector<std::string>{"frameEvent:begin"});
}

TEST_F(ArmatureTest, OffsetsMoveABoneWithItsDisplaysAndChildren) {
    // Stopped so that the default animation does not take part in the values below.
    body->animation().stop();
    Bone* root = body->getBone("Root");
    root->offset().x = 30;
    root->offset().scaleY = 2;
    // Writing to an offset does not move anything yet; this call works it into the bones and their
    // displays.
    body->invalidUpdate();
    // The root's own 10 plus 30 gives 40, and the arm keeps its 5 beyond that.
    EXPECT_FLOAT_EQ(root->global().x, 40);
    EXPECT_FLOAT_EQ(body->getBone("Arm")->display()->x(), 45);
    // The marker lies 7 below the root, and the doubled scale makes that 14: 20 + 14 = 34.
    EXPECT_FLOAT_EQ(body->getBone("Marker")->global().y, 34);
    EXPECT_FLOAT_EQ(root->display()->scaleY(), 2);  // the heart's container
    // The world clock's next step applies offsets too, without asking.
    root->offset().x = 0;
    // A step of no time with the animation stopped still updates the bones, so the arm goes back
    // to 10 + 5 = 15.
    body->advanceTime(0);
    EXPECT_FLOAT_EQ(body->getBone("Arm")->display()->x(), 15);
}

TEST_F(ArmatureTest, ASlotsDisplayCanBeReplacedByAnyDisplayObject) {
    auto quad = std::make_shared<display::Quad>(3, 3);
    quad->setName("quad");
    // Set off the default on purpose, to show that the slot places the display at the bone but
    // leaves its pivot alone.
    quad->setPivotX(1);
    Slot* light = body->getSlot("Light");
    auto former = light->display();
    light->setDisplay(quad);
    // The new display takes over the slot's current place, both in its list of displays and among
    // the container's children.
    EXPECT_EQ(light->display(), quad);
    EXPECT_EQ(former->parent(), nullptr);
    EXPECT_EQ(childNames(*body->display()), (std::vector<std::string>{"Body/Arm", "quad", "Heart"}));
    EXPECT_FLOAT_EQ(quad->y(), 24);
    EXPECT_FLOAT_EQ(quad->pivotX(), 1);  // its own pivot stays

    // A nested armature's place given to another display: it is no longer the child armature.
    body->getSlot("Heart")->setDisplay(std::make_shared<display::Quad>(1, 1));
    // The lookup of the child armature goes by what the slot shows now, so a plain quad leaves
    // none.
    EXPECT_EQ(body->getBone("Root")->childArmature(), nullptr);
    // Hidden and shown again by index.
    light->setDisplayIndex(-1);
    // An index of -1 shows nothing: the quad leaves the display list but stays with the slot.
    EXPECT_EQ(quad->parent(), nullptr);
    // Index 0 now means the quad, since it replaced the first image in the slot's list.
    light->setDisplayIndex(0);
    EXPECT_EQ(quad->parent(), body->display().get());
}

TEST_F(ArmatureTest, RemovedBonesLeaveWithTheirChildrenAndStayPut) {
    // Held before the removal, as the bones can no longer be looked up by name afterwards. The
    // shared pointers keep the displays alive.
    auto arm = body->getBone("Arm")->display();
    auto light = body->getBone("Hand")->display();
    body->removeBone(*body->getBone("Arm"));
    EXPECT_EQ(body->getBone("Arm"), nullptr);
    EXPECT_EQ(body->getBone("Hand"), nullptr);
    // The light's slot hangs on the hand, which is below the arm, so it goes with them.
    EXPECT_EQ(body->getSlot("Light"), nullptr);
    EXPECT_NE(body->getBone("Marker"), nullptr);
    EXPECT_EQ(arm->parent(), nullptr);
    EXPECT_EQ(light->parent(), nullptr);
    // Of the four bones the root and the marker are left.
    EXPECT_EQ(body->bones().size(), 2u);
    // Wave still has keys for the removed bones. They must be skipped, and the display taken off
    // must keep its last rotation.
    body->animation().gotoAndPlay("Wave", 0);
    body->advanceTime(0.5);
    EXPECT_FLOAT_EQ(arm->rotation(), kQuarter);
}

TEST_F(ArmatureTest, BoneVisibilityHidesItsDisplaysThroughLaterUpdates) {
    Bone* hand = body->getBone("Hand");
    // Visibility belongs to the bone and is handed on to whichever display its slot shows, so it
    // outlives a change of image.
    hand->setVisible(false);
    EXPECT_FALSE(hand->display()->visible());
    body->animation().gotoAndPlay("Wave", 0);
    body->advanceTime(0.5);  // the slot now shows another image: hidden as well
    EXPECT_FALSE(hand->display()->visible());
    hand->setVisible(true);
    EXPECT_TRUE(hand->display()->visible());
}

TEST_F(ArmatureTest, DisposeTakesItOffItsParentAndEndsEverything) {
    display::Sprite parent;
    parent.addChild(body->display());
    // This pointer is read after the disposal: disposing ends the nested armature but does not
    // free it while the body exists.
    Armature* heart = body->getBone("Root")->childArmature();
    body->Dispose();
    EXPECT_EQ(parent.numChildren(), 0);
    EXPECT_TRUE(heart->disposed());
    // The armature's container still exists but is emptied.
    EXPECT_EQ(body->display()->numChildren(), 0);
    // A late clock step, a late update and a second disposal must all pass without effect on a
    // disposed armature.
    body->advanceTime(1);
    body->invalidUpdate();
    body->Dispose();
    EXPECT_FALSE(body->animation().isPlaying());
}

TEST_F(ArmatureTest, FactoryRefusalsAndTextureQueries) {
    // One wrong argument at a time: the armature, the skeleton data and then the atlas. Each
    // refusal gives null and writes one line to the log, three in all.
    EXPECT_EQ(factory.buildArmature("Nobody", "xml", "Anatomy"), nullptr);
    EXPECT_EQ(factory.buildArmature("Body", "hud", "Anatomy"), nullptr);
    EXPECT_EQ(factory.buildArmature("Body", "xml", "hud"), nullptr);
    EXPECT_EQ(log.count("SkeletonFactory"), 3);
    EXPECT_EQ(log.count("no armature \"Nobody\""), 1);
    // Empty names take the first data and atlas added.
    EXPECT_NE(factory.buildArmature("Heart"), nullptr);

    // A texture query gives an image for a region of the named atlas, and null when either the
    // region or the atlas is unknown.
    auto image = factory.getTextureDisplay("Heart/Muscle", "Anatomy");
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->width(), 8);
    EXPECT_EQ(factory.getTextureDisplay("Icons/Nothing", "Anatomy"), nullptr);
    EXPECT_EQ(factory.getTextureDisplay("Heart/Muscle", "texture"), nullptr);

    // Built armatures keep what they use after the factory lets go of it.
    factory.Dispose();
    body->animation().gotoAndPlay("Wave", 0);
    // The switch to the other image happens after the disposal, so its texture must still be
    // alive.
    body->advanceTime(0.5);
    EXPECT_EQ(imageName(body->getBone("Hand")->display()), "Body/LightOn");
}

TEST_F(ArmatureTest, AnImageTheAtlasLacksShowsNothingAndIsLoggedOnce) {
    SkeletonFactory sparse;
    sparse.addSkeletonData(SkeletonParser::parse(kBodySkeleton, "body.json"));
    sparse.addTextureAtlas(bodyAtlas(canvas.sdl(), false), "texture");
    auto first = sparse.buildArmature("Body");
    // Built twice from the same factory to show that the missing image is logged once and not once
    // for each armature.
    auto second = sparse.buildArmature("Body");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(log.count("no image \"Body/LightOn\""), 1);
    second->animation().gotoAndPlay("Wave", 0);
    second->advanceTime(0.5);
    // At 0.5 s the slot turns to the image the atlas lacks. It shows nothing and does not keep the
    // former image.
    EXPECT_EQ(second->getBone("Hand")->display(), nullptr);
    // The light is left out of the container altogether, and its neighbours keep their order.
    EXPECT_EQ(childNames(*second->display()), (std::vector<std::string>{"Body/Arm", "Heart"}));
}

TEST(WorldClockTest, AdvancesWhatIsRegisteredAndForgetsWhatIsGone) {
    display::support::SoftwareCanvas canvas(8, 8);
    SkeletonFactory factory;
    factory.addSkeletonData(SkeletonParser::parse(kBodySkeleton, "body.json"));
    factory.addTextureAtlas(bodyAtlas(canvas.sdl()), "texture");
    auto a = factory.buildArmature("Body");
    auto b = factory.buildArmature("Body");
    auto gone = factory.buildArmature("Body");
    WorldClock clock;
    clock.add(*a);
    // Added twice on purpose: the clock keeps one entry, otherwise the armature would be advanced
    // twice in each step.
    clock.add(*a);
    clock.add(*b);
    clock.add(*gone);
    EXPECT_EQ(clock.size(), 3u);
    a->animation().gotoAndPlay("Wave", 0);
    b->animation().gotoAndPlay("Wave", 0);
    b->animation().stop();  // one armature held while the others go on
    // Destroyed without being removed first. The clock must not touch it in the next step and
    // counts two afterwards.
    gone.reset();
    // The clock takes milliseconds: 500 of them are the half second that turns the arm to 135
    // degrees.
    clock.advanceTime(core::Milliseconds(500));
    EXPECT_NEAR(a->getBone("Arm")->display()->rotation(), 1.5f * kQuarter, 1e-5);
    // The stopped armature is still registered, yet its arm stays at the first key.
    EXPECT_FLOAT_EQ(b->getBone("Arm")->display()->rotation(), kQuarter);
    EXPECT_EQ(clock.size(), 2u);

    // A listener that takes another armature off the clock stops it at once.
    a->animation().gotoAndPlay("Wave", 0);
    b->animation().gotoAndPlay("Wave", 0);
    // The armature a was added first and is advanced first, so its "begin" event takes b off
    // before b's turn in the same step.
    a->addEventListener(Armature::kFrameEvent, [&](core::Event&) { clock.remove(*b); });
    clock.advanceTime(core::Milliseconds(250));
    EXPECT_FALSE(clock.contains(*b));
    // Had b still been advanced, its arm would stand at 112.5 degrees and not at 90.
    EXPECT_FLOAT_EQ(b->getBone("Arm")->display()->rotation(), kQuarter);
}
