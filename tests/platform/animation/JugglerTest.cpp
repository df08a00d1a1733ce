/*
 * Drives tweens and delayed calls through a juggler with hand-stepped time, and checks the values
 * written and the callbacks fired after given frames. A tween is built by chained calls and handed
 * to the juggler, which moves it as the loop advances. Tweens compete for a property by target and
 * property name together, and the later one to start wins. Much of the rest concerns endings:
 * completion, killing, takeover, an expired alive token, and a callback that destroys the owner or
 * the juggler in mid-frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/DisplayProperty.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Loop.hpp"
#include "platform/display/Quad.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::animation;
using core::Milliseconds;

namespace {

struct Sprite {
    float x = 0;
    float alpha = 1;
    int counter = 0;
    double volume = 1;
    std::uint32_t tint = 0xFFFFFF;
};

// The order of the members matters: the loop is built on the time source and the juggler on the
// loop, so they must be constructed in this order and destroyed in reverse.
class JugglerTest : public ::testing::Test {
protected:
    // Steps the loop in equal frames. The split matters as well as the total: one frame of 100 ms
    // gives a tween one update, two frames of 50 ms give it two.
    void frames(int count, int ms) {
        for (int i = 0; i < count; ++i) loop.advance(Milliseconds(ms), raw);
    }

    core::ManualTimeSource raw;
    core::Loop loop{raw};
    Juggler juggler{loop};
    Sprite s;
};

}  // namespace

TEST_F(JugglerTest, MovesAMemberAlongTheDefaultQuadraticEaseOut) {
    juggler.add(Tween(&s, Milliseconds(1000)).to(Property::of("x", s.x), 100));
    frames(1, 500);
    EXPECT_FLOAT_EQ(s.x, 75);  // quad out at one half
    // 750 of 1000 ms: 1 - 0.25 * 0.25 = 0.9375 of the way to 100.
    frames(1, 250);
    EXPECT_FLOAT_EQ(s.x, 93.75f);
    frames(1, 400);  // past the end: lands exactly on the end value
    EXPECT_FLOAT_EQ(s.x, 100);
    EXPECT_FALSE(juggler.isTweening(&s));
    EXPECT_EQ(juggler.activeCount(), 0u);
}

TEST_F(JugglerTest, GetterSetterPairsWholeNumbersAndFromTo) {
    double seen = -1;
    // The setter also records into seen, which proves that the value went through it rather than
    // straight into the member.
    auto volume = Property::of("volume", [&] { return s.volume; }, [&](double v) { s.volume = seen = v; });
    juggler.add(Tween(&s, Milliseconds(100)).to(volume, 0).ease(Ease::linear()));
    // fromTo ignores the current value 0 and starts at 10, so a quarter of the way is 12.5.
    juggler.add(Tween(&s, Milliseconds(100)).fromTo(Property::of("counter", s.counter), 10, 20).ease(Ease::linear()));
    frames(1, 25);
    EXPECT_DOUBLE_EQ(seen, 0.75);
    EXPECT_EQ(s.counter, 13);  // 12.5 rounds half up
    frames(1, 100);
    EXPECT_DOUBLE_EQ(s.volume, 0);
    EXPECT_EQ(s.counter, 20);
}

TEST_F(JugglerTest, DelayThenStartReadsTheValueOfThatMoment) {
    std::vector<std::string> order;
    juggler.add(Tween(&s, Milliseconds(100))
                    .to(Property::of("x", s.x), 10)
                    .ease(Ease::linear())
                    .delay(Milliseconds(200))
                    .onStart([&] { order.push_back("start@" + std::to_string(static_cast<int>(s.x))); })
                    .onComplete([&] { order.push_back("complete"); }));
    frames(1, 100);
    EXPECT_TRUE(order.empty());
    s.x = 5;  // changed during the delay: the tween starts from here
    // The delay ends 100 ms into this frame; the remaining 50 ms already count towards the
    // movement, but onStart runs first and still sees 5.
    frames(1, 150);
    EXPECT_EQ(order, (std::vector<std::string>{"start@5"}));
    EXPECT_FLOAT_EQ(s.x, 7.5f);  // 50 ms into 100 ms from 5 to 10
    frames(1, 50);
    EXPECT_EQ(order.back(), "complete");
}

TEST_F(JugglerTest, CallbacksComeInOrderAndZeroLengthCompletesAtOnce) {
    std::vector<std::string> order;
    // The name is captured by copy because the parameter is gone by the time the callback runs;
    // order outlives the tweens and is captured by reference.
    auto log = [&](const char* what) { return [&order, what] { order.push_back(what); }; };
    // With no length and no delay the whole life of the tween runs inside add, before any frame.
    juggler.add(Tween(&s, Milliseconds(0))
                    .to(Property::of("alpha", s.alpha), 0)
                    .onStart(log("start"))
                    .onUpdate(log("update"))
                    .onComplete(log("complete")));
    EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "complete"}));
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(juggler.activeCount(), 0u);

    order.clear();
    juggler.add(Tween(&s, Milliseconds(100))
                    .to(Property::of("x", s.x), 1)
                    .onStart(log("start"))
                    .onUpdate(log("update"))
                    .onComplete(log("complete")));
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));  // started at once, not yet moved
    // At 40, 80 and 120 ms: the last frame passes the end, and still gives an update before the
    // completion.
    frames(3, 40);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(JugglerTest, RepeatAndYoyo) {
    std::vector<float> at;
    // repeat(2) means two plays after the first, 300 ms in all, so the seventh frame of 50 ms must
    // add no update.
    juggler.add(Tween(&s, Milliseconds(100))
                    .to(Property::of("x", s.x), 100)
                    .ease(Ease::linear())
                    .repeat(2)
                    .yoyo()
                    .onUpdate([&] { at.push_back(s.x); }));
    frames(7, 50);
    // Forward, back, forward again; then it is done.
    EXPECT_EQ(at, (std::vector<float>{50, 100, 50, 0, 50, 100}));
    EXPECT_FALSE(juggler.isTweening(&s));

    // Repeating without yoyo jumps back to the start; an even number of yoyo plays ends at the start.
    s.x = 0;
    juggler.add(Tween(&s, Milliseconds(100)).to(Property::of("x", s.x), 100).ease(Ease::linear()).repeat(1).yoyo());
    // Crosses the turn in one frame: 100 ms forward, then the 50 ms left over are spent on the way
    // back.
    frames(1, 150);
    EXPECT_FLOAT_EQ(s.x, 50);
    frames(1, 100);
    EXPECT_FLOAT_EQ(s.x, 0);
    EXPECT_FALSE(juggler.isTweening(&s));
}

TEST_F(JugglerTest, RepeatForeverUntilKilled) {
    auto h = juggler.add(Tween(&s, Milliseconds(500)).to(Property::of("alpha", s.alpha), 0).repeat(-1).yoyo());
    // 5000 ms are ten plays of 500 ms, so a finite reading of -1 would have ended the tween by
    // now.
    frames(100, 50);
    EXPECT_TRUE(h.active());
    h.kill();
    // Killing leaves the property where it is; it neither jumps to the end value nor returns to
    // the start.
    const float held = s.alpha;
    frames(3, 50);
    EXPECT_EQ(s.alpha, held);
    EXPECT_FALSE(h.active());
}

TEST_F(JugglerTest, ANewTweenOfAPropertyTakesOverFromTheRunningOne) {
    bool firstCompleted = false;
    juggler.add(Tween(&s, Milliseconds(1000))
                    .to(Property::of("x", s.x), 100)
                    .to(Property::of("alpha", s.alpha), 0)
                    .ease(Ease::linear())
                    .onComplete([&] { firstCompleted = true; }));
    frames(1, 500);
    ASSERT_FLOAT_EQ(s.x, 50);
    // Takes x over from 50; alpha stays with the first tween.
    juggler.add(Tween(&s, Milliseconds(100)).to(Property::of("x", s.x), 0).ease(Ease::linear()));
    // The first tween is now at 550 of 1000 ms, hence alpha 0.45, while x is halfway from 50 to 0.
    frames(1, 50);
    EXPECT_FLOAT_EQ(s.x, 25);
    EXPECT_FLOAT_EQ(s.alpha, 0.45f);
    frames(1, 50);
    EXPECT_FLOAT_EQ(s.x, 0);
    // Runs past 1000 ms, so the first tween finishes with alpha alone and still reports its
    // completion.
    frames(20, 50);
    EXPECT_FLOAT_EQ(s.x, 0);  // the first tween no longer writes x
    EXPECT_FLOAT_EQ(s.alpha, 0);
    EXPECT_TRUE(firstCompleted);

    // A tween whose only property is taken over stops without completing.
    bool completed = false;
    juggler.add(Tween(&s, Milliseconds(1000)).to(Property::of("x", s.x), 10).onComplete([&] { completed = true; }));
    juggler.add(Tween(&s, Milliseconds(10)).to(Property::of("x", s.x), -10));
    // 1500 ms would be enough for the first tween to complete, had it kept its property.
    frames(30, 50);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(s.x, -10);
}

TEST_F(JugglerTest, ADelayedTweenTakesOverOnlyWhenItStarts) {
    Sprite other;
    juggler.add(Tween(&s, Milliseconds(400)).to(Property::of("x", s.x), 100).ease(Ease::linear()));
    juggler.add(Tween(&other, Milliseconds(100)).to(Property::of("x", other.x), 100));  // other target: no conflict
    juggler.add(Tween(&s, Milliseconds(100)).to(Property::of("x", s.x), 0).ease(Ease::linear()).delay(Milliseconds(200)));
    frames(1, 100);
    // 100 of 400 ms. If the delayed tween had claimed x when it was added, the first would not
    // have moved it.
    EXPECT_FLOAT_EQ(s.x, 25);
    frames(1, 100);  // the second starts now, from 50
    frames(1, 50);
    // Again 25, but for another reason: the second tween captured 50 at its start and is halfway
    // to 0.
    EXPECT_FLOAT_EQ(s.x, 25);
    EXPECT_FLOAT_EQ(other.x, 100);
    frames(3, 50);  // past the end of the first tween too: it no longer writes x
    EXPECT_FLOAT_EQ(s.x, 0);
}

TEST_F(JugglerTest, KillDuringOnUpdateStopsAtOnce) {
    int updates = 0;
    bool completed = false;
    // Declared before the assignment so that the handle can be asked after the frames whether the
    // kill took effect.
    TweenHandle h;
    h = juggler.add(Tween(&s, Milliseconds(1000))
                        .to(Property::of("x", s.x), 100)
                        .onUpdate([&] {
                            // Kills the tween from inside its own callback, so the juggler must
                            // cope with a tween that ends while it is being advanced.
                            if (++updates == 2) juggler.killTweensOf(&s);
                        })
                        .onComplete([&] { completed = true; }));
    // 2000 ms in all, twice the length of the tween: without the kill there would be more updates
    // and a completion.
    frames(10, 200);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.active());

    // Killing one property of a target leaves its other properties and other targets moving.
    Sprite other;
    juggler.add(Tween(&s, Milliseconds(100)).to(Property::of("x", s.x), 0).to(Property::of("alpha", s.alpha), 0));
    juggler.add(Tween(&other, Milliseconds(100)).to(Property::of("x", other.x), 7));
    juggler.killTweensOf(&s, "x");
    // x rests at 64 from the second update above (0.4 of the time, eased to 0.64), so a tween to 0
    // that was still alive would show.
    const float x = s.x;
    frames(3, 50);
    EXPECT_EQ(s.x, x);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_EQ(other.x, 7);
}

TEST_F(JugglerTest, ColourTweensBlendEachChannel) {
    auto tint = Property::of("color", [&] { return s.tint; }, [&](double v) { s.tint = static_cast<std::uint32_t>(v); });
    s.tint = 0xFF0000;
    juggler.add(Tween(&s, Milliseconds(100)).toColor(tint, 0x00FF80).ease(Ease::linear()));
    frames(1, 50);
    // Red falls and green rises to 127.5, rounded to 0x80, and blue reaches 0x40. Blending the
    // packed number as a whole would carry from one channel into the next.
    EXPECT_EQ(s.tint, 0x808040u);
    frames(1, 50);
    EXPECT_EQ(s.tint, 0x00FF80u);

    // An overshooting curve stays within each channel's range.
    juggler.add(Tween(&s, Milliseconds(100)).toColor(tint, 0xFFFFFF).ease(Ease(Ease::Curve::BackOut)));
    // The curve is already above 1 here; red would pass 255 and spill out of its byte if it were
    // not held back.
    frames(1, 60);
    EXPECT_EQ(s.tint, 0xFFFFFFu);
}

TEST_F(JugglerTest, DelayedCallsFireOnceAndCanBeKilled) {
    std::vector<double> fired;
    juggler.delayedCall(Milliseconds(200), [&] { fired.push_back(core::ToMilliseconds(loop.now())); });
    auto killed = juggler.delayedCall(Milliseconds(200), [&] { fired.push_back(-1); });
    int owner = 0;
    // The address serves as the target, which lets killTweensOf find a call that has no property.
    juggler.delayedCall(Milliseconds(100), [&] { fired.push_back(-2); }, &owner);
    killed.kill();
    juggler.killTweensOf(&owner);
    frames(10, 50);
    // The frames go on to 500 ms, so a call that fired again, or one that survived its kill, would
    // add an entry.
    EXPECT_EQ(fired, (std::vector<double>{200}));
}

TEST_F(JugglerTest, RunsInRealTimeOnTheLoopWhateverTheGameClockDoes) {
    // Only the loop's engine clock drives it: a frame step moves tweens by exactly that step.
    juggler.add(Tween(&s, Milliseconds(300)).to(Property::of("x", s.x), 300).ease(Ease::linear()));
    loop.advance(Milliseconds(120), raw);
    EXPECT_FLOAT_EQ(s.x, 120);
    // Had it stayed on the loop, x would reach 240 in the next frame.
    juggler.Dispose();  // off the loop: frames no longer move it
    loop.advance(Milliseconds(120), raw);
    EXPECT_FLOAT_EQ(s.x, 120);
}

TEST_F(JugglerTest, BoundTweensNeverTouchADestroyedObject) {
    auto owner = std::make_unique<core::EventDispatcher>();
    auto alpha = std::make_unique<float>(1.f);
    int calls = 0;
    juggler.add(Tween(owner.get(), Milliseconds(100))
                    .to(Property::of("alpha", *alpha), 0)
                    .onUpdate([&] { ++calls; })
                    .bind(owner->aliveToken()));
    juggler.add(Tween::delayedCall(Milliseconds(300), [&] { ++calls; }).bind(owner->aliveToken()));
    frames(1, 20);
    EXPECT_EQ(calls, 1);
    owner.reset();
    alpha.reset();  // what the tween writes is gone too; the sanitizer build catches a write
    // 400 ms cover both the end of the tween and the time of the delayed call, and neither may
    // run.
    frames(20, 20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler.activeCount(), 0u);

    // An object already gone when the tween is added: nothing runs at all.
    auto gone = std::make_unique<core::EventDispatcher>();
    // Taken while the object lives; after the reset the token only tells that it is gone.
    auto token = gone->aliveToken();
    gone.reset();
    // With zero length this would complete inside add, so the token must be checked before the
    // first callback.
    juggler.add(Tween(nullptr, Milliseconds(0)).onComplete([&] { ++calls; }).bind(token));
    EXPECT_EQ(calls, 1);
}

TEST_F(JugglerTest, ACallbackThatDisposesTheOwnerEndsTheTweenThere) {
    auto owner = std::make_unique<core::EventDispatcher>();
    bool completed = false;
    juggler.add(Tween(&s, Milliseconds(100))
                    .to(Property::of("x", s.x), 100)
                    .onUpdate([&] { owner.reset(); })
                    .onComplete([&] { completed = true; })
                    .bind(owner->aliveToken()));
    frames(5, 50);
    EXPECT_FALSE(completed);
}

TEST_F(JugglerTest, TweensAddedByACallbackStartMovingInTheNextFrame) {
    Sprite other;
    juggler.add(Tween::delayedCall(Milliseconds(50), [&] {
        juggler.add(Tween(&other, Milliseconds(100)).to(Property::of("x", other.x), 100).ease(Ease::linear()));
    }));
    // The call fires in this frame and adds the tween, but the same frame does not move it, so its
    // first step is a full 50 ms.
    frames(1, 50);
    EXPECT_EQ(other.x, 0);
    frames(1, 50);
    EXPECT_FLOAT_EQ(other.x, 50);
}

TEST_F(JugglerTest, ACallbackMayDestroyTheJugglerItself) {
    // Built without a loop and advanced by hand, since the test destroys it from within its own
    // advance.
    auto own = std::make_unique<Juggler>();
    own->add(Tween::delayedCall(Milliseconds(10), [&] { own.reset(); }));
    own->add(Tween(&s, Milliseconds(100)).to(Property::of("x", s.x), 100));
    // After the first callback advance may not touch its own members any more. The second tween
    // was due next and must not run, which is why x stays 0.
    own->advance(Milliseconds(20));
    EXPECT_EQ(own, nullptr);
    EXPECT_EQ(s.x, 0);
}

TEST_F(JugglerTest, DisplayObjectValuesByNameEndingWithTheirObject) {
    auto quad = std::make_shared<display::Quad>(10, 10);
    quad->setColor(0x000000);
    // No bind call is needed here: the tween made for a display object ends with that object, as
    // the last lines check.
    juggler.add(DisplayProperty::tween(*quad, Milliseconds(100))
                    .to(DisplayProperty::x(*quad), 50)
                    .to(DisplayProperty::alpha(*quad), 0)
                    .toColor(DisplayProperty::color(*quad), 0xFFFFFF)
                    .ease(Ease::linear()));
    frames(1, 50);
    EXPECT_FLOAT_EQ(quad->x(), 25);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.5f);
    EXPECT_EQ(quad->color(), 0x808080u);
    // A second tween of the alpha takes it over; x and the tint go on with the first.
    juggler.add(DisplayProperty::tween(*quad, Milliseconds(100)).to(DisplayProperty::alpha(*quad), 1).ease(Ease::linear()));
    frames(1, 50);
    EXPECT_FLOAT_EQ(quad->x(), 50);
    EXPECT_FLOAT_EQ(quad->alpha(), 0.75f);
    // The first tween is done after 100 ms; the alpha tween has 50 ms left and still counts for
    // the quad.
    EXPECT_TRUE(juggler.isTweening(quad.get()));
    quad.reset();  // gone mid-tween: the tween stops without writing to it
    frames(3, 50);
    EXPECT_EQ(juggler.activeCount(), 0u);
}
