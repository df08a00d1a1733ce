#include "platform/animation/AnimationState.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/Rgb.hpp"

namespace tavorin::platform::animation {

namespace {

// Times come from frames divided by a frame rate and from summed clock steps; a cue exactly on
// a loop's end must not be missed or fired twice for a rounding difference.
constexpr double kEpsilon = 1e-9;

// The keys around t and the eased way from one to the other; before the first key and after
// the last both ends are that key.
template <class Key>
struct Span {
    const Key& from;
    const Key& to;
    double w;
};

template <class Key>
Span<Key> spanAt(const std::vector<Key>& keys, double t) {
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Key& k) { return v < k.time; });
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    const Key& from = *(next - 1);
    if (next == keys.end()) return {from, from, 0};
    return {from, *next, from.ease((t - from.time) / (next->time - from.time))};
}

Transform sampleBone(const AnimationData::BoneTimeline& timeline, double t) {
    const auto span = spanAt(timeline.keys, t);
    return Transform::lerp(span.from.value, span.to.value, static_cast<float>(span.w));
}

// The display index of the latest key at or before t that gives one.
int sampleDisplay(const AnimationData::SlotTimeline& timeline, double t, int fallback) {
    for (const auto& key : timeline.keys) {
        if (key.time > t + kEpsilon) break;
        if (key.displayIndex) fallback = *key.displayIndex;
    }
    return fallback;
}

}  // namespace

AnimationState::AnimationState(const ArmatureData& data, SkeletonPose& pose) : data_(data), pose_(pose) {}

bool AnimationState::gotoAndPlay(std::string_view name, double fadeIn, int loops) {
    const AnimationData* animation = data_.animation(name);
    if (animation == nullptr) return false;
    start(*animation, fadeIn < 0 ? animation->fadeIn : fadeIn, loops < 0 ? animation->loop : loops);
    playing_ = true;
    applyPose();
    if (onJump_) onJump_();
    return true;
}

bool AnimationState::gotoAndStop(std::string_view name, double seconds) {
    const AnimationData* animation = data_.animation(name);
    if (animation == nullptr) return false;
    start(*animation, 0, animation->loop);
    const double total = loops_ > 0 ? loops_ * animation->duration : std::numeric_limits<double>::infinity();
    time_ = std::clamp(seconds, 0.0, total);
    fresh_ = time_ <= 0;
    playing_ = false;
    applyPose();
    if (onJump_) onJump_();
    return true;
}

void AnimationState::play() {
    if (current_ != nullptr && !complete_) playing_ = true;
}

void AnimationState::start(const AnimationData& animation, double fadeIn, int loops) {
    fadeTotal_ = fadeIn > 0 ? fadeIn : 0;
    fadeElapsed_ = 0;
    if (fadeTotal_ > 0) {
        // Fading blends from whatever is shown now, a pose of the former animation or the rest.
        fadeBones_.resize(pose_.boneCount());
        fadeSlots_.resize(pose_.slotCount());
        for (std::size_t i = 0; i < fadeBones_.size(); ++i) fadeBones_[i] = pose_.bone(i).animated;
        for (std::size_t i = 0; i < fadeSlots_.size(); ++i) fadeSlots_[i] = pose_.slot(i);
    }
    current_ = &animation;
    time_ = 0;
    loops_ = loops;
    complete_ = false;
    fresh_ = true;
}

void AnimationState::advance(double seconds, std::vector<AnimationEvent>& events) {
    if (!isPlaying()) return;
    const double step = std::max(0.0, seconds) * timeScale_;
    const double d = current_->duration;
    // A pose of no length is done at once, whatever its loop count.
    const bool finite = loops_ > 0 || d <= 0;
    const double total = d <= 0 ? 0 : loops_ * d;
    const double from = time_;
    time_ = finite ? std::min(from + step, total) : from + step;
    fadeElapsed_ += step;
    collectCues(from, time_, events);
    fresh_ = false;
    applyPose();
    if (finite && time_ >= total - kEpsilon) {
        complete_ = true;
        playing_ = false;
        events.push_back({AnimationEvent::Kind::Complete, current_->name, {}, -1});
    }
}

void AnimationState::collectCues(double from, double to, std::vector<AnimationEvent>& events) const {
    const AnimationData& a = *current_;
    auto cueEvent = [&](const AnimationData::Cue& cue) {
        const auto kind = cue.kind == AnimationData::Cue::Kind::Event ? AnimationEvent::Kind::FrameEvent
                                                                      : AnimationEvent::Kind::ChildPlay;
        events.push_back({kind, a.name, cue.name, cue.slot});
    };
    const AnimationEvent loopEnd{AnimationEvent::Kind::LoopComplete, a.name, {}, -1};
    if (a.duration <= 0) {
        if (!fresh_) return;
        for (const auto& cue : a.cues) cueEvent(cue);
        events.push_back(loopEnd);
        return;
    }
    // Each cue fires when play moves past it: within (from, to], or [from, to] at the start.
    auto passed = [&](double at) { return at <= to + kEpsilon && (at > from + kEpsilon || (fresh_ && at >= from - kEpsilon)); };
    const auto first = static_cast<long long>(std::floor(from / a.duration));
    auto last = static_cast<long long>(std::floor((to + kEpsilon) / a.duration));
    if (loops_ > 0) last = std::min<long long>(last, loops_ - 1);
    for (long long k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * a.duration;
        for (const auto& cue : a.cues) {
            if (base + cue.time > to + kEpsilon) break;
            if (passed(base + cue.time)) cueEvent(cue);
        }
        const double end = base + a.duration;
        if (end <= to + kEpsilon && end > from + kEpsilon) events.push_back(loopEnd);
    }
}

double AnimationState::localTime() const {
    const double d = current_->duration;
    if (d <= 0) return 0;
    if (loops_ > 0 && time_ >= loops_ * d - kEpsilon) return d;  // the last frame holds
    return std::fmod(time_, d);
}

void AnimationState::applyPose() const {
    if (current_ == nullptr) return;
    const AnimationData& a = *current_;
    const double t = localTime();
    const float w = fadeTotal_ > 0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fadeTotal_)) : 1.f;
    for (std::size_t i = 0; i < pose_.boneCount(); ++i) {
        const int timeline = a.timelineOfBone[i];
        Transform v = timeline < 0 ? data_.bones[i].rest : sampleBone(a.bones[static_cast<std::size_t>(timeline)], t);
        if (w < 1) v = Transform::lerp(fadeBones_[i], v, w);
        pose_.bone(i).animated = v;
    }
    for (std::size_t i = 0; i < pose_.slotCount(); ++i) {
        const SlotData& rest = data_.slots[i];
        // The shown display changes only at keys that name one; game code may have set it.
        SkeletonPose::Slot v{pose_.slot(i).displayIndex, rest.alpha, rest.color};
        if (const int timeline = a.timelineOfSlot[i]; timeline >= 0) {
            const auto& tl = a.slots[static_cast<std::size_t>(timeline)];
            const auto span = spanAt(tl.keys, t);
            v.alpha = span.from.alpha + (span.to.alpha - span.from.alpha) * static_cast<float>(span.w);
            v.color = Rgb::mix(span.from.color, span.to.color, span.w);
            if (tl.showsDisplays) v.displayIndex = sampleDisplay(tl, t, v.displayIndex);
        }
        // Display changes are never blended: they switch at their keys, also while fading.
        if (w < 1) {
            v.alpha = fadeSlots_[i].alpha + (v.alpha - fadeSlots_[i].alpha) * w;
            v.color = Rgb::mix(fadeSlots_[i].color, v.color, w);
        }
        pose_.slot(i) = v;
    }
    pose_.updateWorld();
}

}  // namespace tavorin::platform::animation
