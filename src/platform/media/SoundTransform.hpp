#pragma once

namespace tavorin::platform::media {

// Volume 0..1 and pan -1 (left) .. 1 (right). The pan is a balance: the far side is turned
// down, the near side keeps the full volume, so a centred sound is as loud as a panned one.
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;

    double leftGain() const;
    double rightGain() const;
    bool operator==(const SoundTransform&) const = default;
};

}  // namespace tavorin::platform::media
