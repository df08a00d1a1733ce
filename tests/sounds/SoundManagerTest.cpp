/*
 * Covers the manager as a whole: volume levels across sound, group and master, fades, bulk calls,
 * file loading, and removal from inside event reports. A call on the manager acts on the sounds it
 * names, and frames() then mixes them so that heardNow() and heardAt() can read the left and right
 * levels. Fades and play-throughs follow the manual clock, but file loading runs on a real thread
 * and is awaited with pumpUntil().
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SoundFixture.hpp"
#include "sounds/AeSound.hpp"
#include "sounds/AeSoundEvent.hpp"
#include "sounds/AeSoundGroup.hpp"

using namespace tavorin;
using namespace tavorin::sounds;
using platform::core::Event;

namespace {

class SoundManagerTest : public soundtest::SoundFixture {
protected:
    // Two tracks heard apart: the first fully left, the second fully right.
    void leftAndRight(const std::string& left, const std::string& leftGroup, double leftVolume,
                      const std::string& right, const std::string& rightGroup, double rightVolume) {
        // With panning at -1 and 1 each track has a channel to itself, so a pair from heardNow()
        // gives the two levels separately. Five seconds outlasts the tests that use this, so
        // neither track ends by itself.
        manager.addSound(left, {{"sound", tone(5000)}, {"group", leftGroup}, {"volume", leftVolume}, {"panning", -1.0}});
        manager.addSound(right, {{"sound", tone(5000)}, {"group", rightGroup}, {"volume", rightVolume}, {"panning", 1.0}});
    }

};

}  // namespace

TEST_F(SoundManagerTest, EffectiveVolumeIsOwnTimesGroupTimesMasterAndSilentWhileAnyLevelIsMuted) {
    leftAndRight("fx", "SFX", 0.5, "music", "Music", 0.4);
    manager.playSound("fx");
    manager.playSound("music");
    AeSoundGroup& sfx = *manager.getGroup("SFX");
    struct Row {
        const char* change;
        std::function<void()> apply;
        int fx, music;
    };
    // The rows build on one another, so their order matters. After the third, fx is 10000 * 0.5
    // own * 0.5 group * 0.5 master = 1250 and music 10000 * 0.4 * 0.5 = 2000. The values -0.2 and
    // NaN are tried from 0.3, so that the reset to 1 shows as a change.
    const std::vector<Row> rows = {
        {"as registered", [] {}, 5000, 4000},
        {"effects group at 0.5", [&] { sfx.setVolume(0.5); }, 2500, 4000},
        {"master at 0.5", [&] { manager.setMasterVolume(0.5); }, 1250, 2000},
        {"effects group muted: the music is untouched", [&] { sfx.setMute(true); }, 0, 2000},
        {"effects group unmuted while playing", [&] { sfx.setMute(false); }, 1250, 2000},
        {"own mute", [&] { manager.setMute("fx", true); }, 0, 2000},
        {"own unmute", [&] { manager.setMute("fx", false); }, 1250, 2000},
        {"own volume", [&] { manager.setVolume("fx", 1); }, 2500, 2000},
        {"master muted silences every group", [&] { manager.setMasterMute(true); }, 0, 0},
        {"master unmuted", [&] { manager.setMasterMute(false); }, 2500, 2000},
        {"master 1.5 is out of range and sets 1", [&] { manager.setMasterVolume(1.5); }, 5000, 4000},
        {"master 0.3", [&] { manager.setMasterVolume(0.3); }, 1500, 1200},
        {"master -0.2 sets 1", [&] { manager.setMasterVolume(-0.2); }, 5000, 4000},
        {"master 0.3 again", [&] { manager.setMasterVolume(0.3); }, 1500, 1200},
        {"master NaN sets 1", [&] { manager.setMasterVolume(std::numeric_limits<double>::quiet_NaN()); }, 5000, 4000},
        {"the sound leaves its group: the group no longer counts",
         [&] {
             // Muting first makes leaving the group audible: fx goes from silence to 10000, as its
             // own volume is 1 by now and neither the group's mute nor its 0.5 applies any more.
             sfx.setMute(true);
             manager.moveSoundToGroup("fx");
         },
         10000, 4000},
        {"an ungrouped sound still follows the master", [&] { manager.setMasterMute(true); }, 0, 0},
    };
    for (const Row& row : rows) {
        row.apply();
        frames(1);
        EXPECT_EQ(heardNow(), std::make_pair(row.fx, row.music)) << row.change;
    }
    EXPECT_EQ(manager.masterVolume(), 1);
    EXPECT_EQ(manager.getSound("fx")->group(), nullptr);
    EXPECT_TRUE(sfx.getAllSounds().empty());
}

TEST_F(SoundManagerTest, CrossFadeBetweenTheTwoMusicTracksExactOnTheEngineClock) {
    leftAndRight("music_homescreen", "Music", 0.4, "music", "Music", 0.4);
    manager.playSound("music_homescreen");
    frames(1);
    // Into a stage: the stage music is stopped, then faded in from its own volume.
    manager.stopSound("music");
    // The stage track is faded towards 0.4 from the 0.4 it already has, so it stays at 4000 while
    // the home track falls.
    manager.crossFade("music_homescreen", "music", 1, 0.4);
    EXPECT_TRUE(manager.soundIsPlaying("music"));
    frames(50);  // half way, at 510 ms: the default quadratic ease-out is at 0.75
    // The fade began at 10 ms. This frame mixes the slice from 510 to 520 ms, in which 515 lies,
    // at the volume reached by 510 ms: 0.4 * (1 - 0.75) = 0.1, heard as 1000.
    frames(1);
    EXPECT_EQ(heardAt(515), std::make_pair(1000, 4000));
    frames(60);
    EXPECT_EQ(heardNow(), std::make_pair(0, 4000));
    EXPECT_TRUE(manager.soundIsPlaying("music_homescreen")) << "faded out, not stopped";
    EXPECT_EQ(manager.getSound("music_homescreen")->volume(), 0);

    // Back home: the home track is stopped fully, so it starts over from own volume 0.
    manager.stopSound("music_homescreen");
    manager.crossFade("music", "music_homescreen", 1, 0.4);
    // heardAt() counts from the start of the run, so the beginning of this fade is added. The
    // slice holding 505 ms carries the volumes of 500 ms: home is up to 0.4 * 0.75 = 0.3, the
    // stage track down to 0.1.
    const double start = platform::core::ToMilliseconds(loop.now());
    frames(51);
    EXPECT_EQ(heardAt(start + 505), std::make_pair(3000, 1000));
    frames(60);
    EXPECT_EQ(heardNow(), std::make_pair(4000, 0));
    EXPECT_NEAR(manager.getSound("music_homescreen")->volume(), 0.4, 1e-12);
}

TEST_F(SoundManagerTest, VolumeTweensTakeOverFromTheValueReachedAndNeedAPlayingSound) {
    manager.addSound("fx", {{"sound", tone(5000)}});
    manager.tweenVolume("fx", 0, 1);
    EXPECT_EQ(log.count("the sound fx is not playing"), 1);
    frames(10);
    EXPECT_EQ(manager.getSound("fx")->volume(), 1);

    manager.playSound("fx");
    manager.tweenVolume("fx", 0, 1);
    // Halfway, the ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the distance, so a fade from 1 to
    // 0 has 0.25 left.
    frames(50);
    EXPECT_NEAR(manager.getSound("fx")->volume(), 0.25, 1e-9);
    manager.tweenVolume("fx", 1, 1);
    frames(50);
    EXPECT_NEAR(manager.getSound("fx")->volume(), 0.25 + 0.75 * 0.75, 1e-9) << "from 0.25 towards 1";

    // A sound stopped mid-tween: the next request kills the running tween and changes nothing.
    manager.stopSound("fx");
    manager.tweenVolume("fx", 0, 1);
    const double reached = manager.getSound("fx")->volume();
    // A full second would have let the earlier tween reach 1. The unchanged volume shows that it
    // was ended, although the new request was refused.
    frames(100);
    EXPECT_EQ(manager.getSound("fx")->volume(), reached);
    EXPECT_EQ(log.count("the sound fx is not playing"), 2);

    manager.playSound("fx");
    manager.tweenVolume("fx", 0, 0.5, true);
    // Removal comes with the end of the tween at 500 ms: the sound is still there at 490 and gone
    // at 510.
    frames(49);
    EXPECT_TRUE(manager.soundIsAdded("fx"));
    frames(2);
    EXPECT_FALSE(manager.soundIsAdded("fx")) << "removed on completion";

    manager.addSound("now", {{"sound", tone(5000)}});
    manager.playSound("now");
    // No frame is stepped before the check, so a zero duration must set the volume within the call
    // itself.
    manager.tweenVolume("now", 0.2, 0);
    EXPECT_DOUBLE_EQ(manager.getSound("now")->volume(), 0.2) << "a tween of no length lands at once";
}

TEST_F(SoundManagerTest, PlaySoundUsesTheRegisteredVolumeAndCountAndCanRemoveAfterTheFirstPlayThrough) {
    manager.addSound("fx", {{"sound", tone(100)}, {"volume", 0.3}, {"timesToPlay", 3}});
    // The volume and count passed here give way to the registered ones: 10000 * 0.3 = 3000 is
    // heard rather than 1000, and the test's 410 ms hold three passes, where seven would take 700.
    manager.playSound("fx", 0.1, 7);
    frames(1);
    EXPECT_EQ(heardNow().first, 3000);
    frames(40);
    EXPECT_EQ(manager.getSound("fx")->repeatCount(), 3u) << "the registered three passes, not seven";
    EXPECT_FALSE(manager.soundIsPlaying("fx"));

    manager.addSound("once", {{"sound", tone(100)}, {"timesToPlay", 3}});
    manager.playSound("once", 1, 1, true);
    // Asking twice must lead to a single removal, as a second one would find the id gone and log
    // it. The removal comes after one pass of 100 ms, although three are registered.
    manager.playSound("once", 1, 1, true);
    frames(15);
    EXPECT_FALSE(manager.soundIsAdded("once"));
    EXPECT_EQ(log.count("doesn't exist"), 0);

    // The id is free again, and the new sound is not taken for the old one.
    manager.addSound("once", {{"sound", tone(100)}, {"triggerSoundComplete", true}});
    manager.playSound("once");
    // A removal left over from the old sound would strike here, when the new one under the same id
    // ends its pass at 100 ms.
    frames(15);
    EXPECT_TRUE(manager.soundIsAdded("once"));
}

TEST_F(SoundManagerTest, RegistrationKeepsTheFirstSoundOfAnIdAndRefusesAMissingOrUnusableSource) {
    manager.addSound("x", {{"sound", tone(100)}, {"volume", 0.2}});
    manager.addSound("x", {{"sound", tone(100)}, {"volume", 0.9}});
    EXPECT_EQ(manager.getSound("x")->volume(), 0.2);
    EXPECT_EQ(log.count("SoundManager addSound() sound x already exists."), 1);

    manager.addSound("none", {{"volume", 1.0}});
    manager.addSound("null", {{"sound", SoundParam::Data()}});
    manager.addSound("number", {{"sound", 3}});
    EXPECT_EQ(log.count("SoundManager addSound() sound:nonecan't be added with no sound definition in the params."), 1);
    EXPECT_EQ(log.count("sound:nullcan't be added with no sound definition"), 1);
    EXPECT_EQ(log.count("SoundManager addSound() sound:number can't be added: 3 is no sound source"), 1);
    for (const char* id : {"none", "null", "number"}) EXPECT_FALSE(manager.soundIsAdded(id)) << id;
}

TEST_F(SoundManagerTest, AnIdThatIsNotRegisteredIsLoggedOnceAndIgnored) {
    // The first field is the operation named in the log, which is not always the method called:
    // removeSound() is logged as stopSound, and crossFade() as tweenVolume.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"playSound", [&] { manager.playSound("ghost"); }},
        {"pauseSound", [&] { manager.pauseSound("ghost"); }},
        {"resumeSound", [&] { manager.resumeSound("ghost"); }},
        {"stopSound", [&] { manager.stopSound("ghost"); }},
        {"stopSound", [&] { manager.removeSound("ghost"); }},
        {"getSound", [&] { EXPECT_EQ(manager.getSound("ghost"), nullptr); }},
        {"soundIsPlaying", [&] { EXPECT_FALSE(manager.soundIsPlaying("ghost")); }},
        {"soundIsPaused", [&] { EXPECT_FALSE(manager.soundIsPaused("ghost")); }},
        {"setVolume", [&] { manager.setVolume("ghost", 0.5); }},
        {"setPanning", [&] { manager.setPanning("ghost", 0.5); }},
        {"setMute", [&] { manager.setMute("ghost", true); }},
        {"tweenVolume", [&] { manager.tweenVolume("ghost", 0.5); }},
        {"tweenVolume", [&] { manager.crossFade("other", "ghost", 1, 1); }},
        {"moveSoundToGroup", [&] { manager.moveSoundToGroup("ghost", "SFX"); }},
    };
    for (const auto& [operation, call] : calls) {
        const auto before = log.lines().size();
        call();
        // Keeps back() from being used on an empty log. The last line is compared because a call
        // may write several, as crossFade() is given two unknown ids.
        ASSERT_GT(log.lines().size(), before) << operation;
        EXPECT_NE(log.lines().back().find(operation + " sound ghost doesn't exist."), std::string::npos)
            << log.lines().back();
    }
    EXPECT_FALSE(manager.soundIsAdded("ghost"));
    EXPECT_EQ(manager.getGroup("UI"), nullptr) << "no group is made with that id";
    EXPECT_EQ(log.count("group UI doesn't exist"), 1);
    for (const char* id : {"BGM", "SFX", "Ambiance", "Music"}) EXPECT_EQ(manager.getGroup(id)->groupID(), id);
}

TEST_F(SoundManagerTest, BulkOperationsSpareTheSoundsNamed) {
    for (const char* id : {"music", "a", "b", "idle"}) manager.addSound(id, {{"sound", tone(2000)}});
    for (const char* id : {"music", "a", "b"}) manager.playSound(id);
    manager.stopAllPlayingSounds({"music"});
    EXPECT_TRUE(manager.soundIsPlaying("music"));
    EXPECT_FALSE(manager.soundIsPlaying("a"));
    EXPECT_FALSE(manager.soundIsPlaying("b"));

    manager.playSound("a");
    manager.pauseAll();
    EXPECT_TRUE(manager.soundIsPaused("music"));
    EXPECT_TRUE(manager.soundIsPaused("a"));
    EXPECT_FALSE(manager.soundIsPaused("b")) << "a stopped sound is not paused";
    frames(1);
    EXPECT_EQ(heardNow(), std::make_pair(0, 0));
    // A bulk resume must leave b alone: it was stopped, not paused, and would otherwise come back
    // to life here.
    manager.resumeAll();
    EXPECT_TRUE(manager.soundIsPlaying("music"));
    EXPECT_TRUE(manager.soundIsPlaying("a"));
    EXPECT_FALSE(manager.soundIsPlaying("b"));

    manager.removeAllSounds({"music"});
    EXPECT_TRUE(manager.soundIsAdded("music"));
    for (const char* id : {"a", "b", "idle"}) EXPECT_FALSE(manager.soundIsAdded(id)) << id;
    frames(1);
    EXPECT_EQ(heardNow().first, LEVEL) << "only the music is left sounding";
}

TEST_F(SoundManagerTest, TheWholeOutputIsSilencedWithoutTouchingAnyVolume) {
    manager.addSound("music", {{"sound", tone(2000)}, {"group", "Music"}, {"volume", 0.4}});
    manager.playSound("music");
    manager.muteGlobalSound();
    frames(1);
    EXPECT_EQ(heardNow().first, 0);
    // The silence is applied at the output, apart from the sound, group and master levels. Those
    // keep their values, so unmuting returns to 10000 * 0.4 = 4000 with nothing to restore.
    EXPECT_EQ(system.outputVolume(), 0);
    EXPECT_EQ(manager.getSound("music")->volume(), 0.4);
    EXPECT_FALSE(manager.getGroup("Music")->mute());
    EXPECT_FALSE(manager.masterMute());
    manager.muteGlobalSound(false);
    frames(1);
    EXPECT_EQ(heardNow().first, 4000);
}

TEST_F(SoundManagerTest, FilesLoadOnFirstPlayAndReportEachLoadThenTheWholeSet) {
    std::vector<std::string> loaded, allLoaded;
    manager.addEventListener(AeSoundEvent::SOUND_LOADED,
                             [&](Event& e) { loaded.push_back(dynamic_cast<AeSoundEvent&>(e).soundName); });
    manager.addEventListener(AeSoundEvent::ALL_SOUNDS_LOADED, [&](Event& e) {
        const auto& event = dynamic_cast<AeSoundEvent&>(e);
        EXPECT_TRUE(event.loaded);
        EXPECT_EQ(event.loadedRatio, 1);
        allLoaded.push_back(event.soundName);
    });
    // Given as decoded data, this sound counts as loaded from the start and does not hold back the
    // report for the whole set.
    manager.addSound("ready", {{"sound", tone(100)}});
    manager.addSound("a", {{"sound", files.writeFlatWav("a.wav", LEVEL, RATE / 2)}});
    manager.addSound("b", {{"sound", files.writeFlatWav("b.wav", LEVEL, RATE / 10)}});
    AeSound& a = *manager.getSound("a");
    EXPECT_EQ(a.soundUrl(), files.path("a.wav"));
    EXPECT_FALSE(a.loaded());
    EXPECT_EQ(a.loadedRatio(), 0);
    EXPECT_TRUE(manager.getSound("ready")->loaded());

    manager.playSound("a");
    // The loader works in real time, so the wait is bounded at 400 rounds of up to 25 ms, about 10
    // seconds. The manual clock stands still meanwhile, so the play already asked for is heard in
    // the frames stepped afterwards.
    ASSERT_TRUE(pumpUntil([&] { return a.loaded(); }));
    EXPECT_EQ(a.loadedRatio(), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"a"});
    EXPECT_TRUE(allLoaded.empty()) << "b is not loaded yet";
    frames(2);
    EXPECT_EQ(heardNow().first, LEVEL) << "the play asked for during loading sounds";

    manager.playSound("b");
    ASSERT_TRUE(pumpUntil([&] { return manager.getSound("b")->loaded(); }));
    EXPECT_EQ(loaded, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(allLoaded, std::vector<std::string>{"b"});
}

TEST_F(SoundManagerTest, AFileThatFailsToLoadRemovesItsSoundAndMayBeRemovedFromItsOwnErrorReport) {
    // Two rounds: in one the manager removes the failed sound, in the other a listener does so
    // while the error is being reported. The manager must then cope with the id being gone,
    // without logging that it doesn't exist.
    for (const bool removeInListener : {false, true}) {
        const std::string id = removeInListener ? "removed-by-listener" : "removed-by-manager";
        std::vector<AeSoundEvent> errors;
        const auto listener = manager.addEventListener(AeSoundEvent::SOUND_ERROR, [&](Event& e) {
            errors.push_back(dynamic_cast<AeSoundEvent&>(e));
            if (removeInListener) manager.removeSound(id);
        });
        manager.addSound(id, {{"sound", files.path(id + ".mp3")}});
        manager.playSound(id);
        ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); })) << id;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].soundName, id);
        EXPECT_TRUE(errors[0].error);
        EXPECT_FALSE(manager.soundIsAdded(id));
        EXPECT_EQ(log.count("sound " + id + " could not be loaded"), 1);
        EXPECT_EQ(log.count("sound " + id + " doesn't exist"), 0);
        // The listener refers to errors and id of this round, so it must be taken off before they
        // go out of scope.
        manager.removeEventListener(listener);
    }
}

TEST_F(SoundManagerTest, ASoundMayBeRemovedFromItsOwnEndReport) {
    manager.addSound("fx", {{"sound", tone(100)}, {"timesToPlay", 3}, {"triggerSoundComplete", "true"}});
    int ends = 0;
    manager.addEventListener(AeSoundEvent::SOUND_COMPLETE, [&](Event&) {
        ++ends;
        // The sound goes while its own end is still being reported, and its remaining passes go
        // with it: 400 ms would hold all three, yet one end is counted.
        manager.removeSound("fx");
    });
    manager.playSound("fx");
    frames(40);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(manager.soundIsAdded("fx"));
    EXPECT_EQ(heardNow().first, 0);
}

TEST_F(SoundManagerTest, DestroyForgetsEverythingAndTheNextInstanceStartsAfresh) {
    manager.addSound("music", {{"sound", tone(2000)}, {"group", "Music"}});
    manager.playSound("music");
    manager.setMasterVolume(0.5);
    manager.destroy();
    frames(1);
    EXPECT_EQ(heardNow().first, 0) << "its sounds are stopped";
    // The instance is asked for again because the fixture's reference was bound before destroy().
    // The new one has its Music group, but neither the old sound nor the master volume of 0.5.
    SoundManager& fresh = SoundManager::getInstance();
    EXPECT_FALSE(fresh.soundIsAdded("music"));
    EXPECT_EQ(fresh.masterVolume(), 1);
    EXPECT_TRUE(fresh.getGroup("Music")->getAllSounds().empty());
}
