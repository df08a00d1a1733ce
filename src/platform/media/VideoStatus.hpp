#pragma once

namespace tavorin::platform::media {

// Payload of VideoPlayer::STATUS.
enum class VideoStatus { Playing, Paused, EndOfFile, CannotOpen };

}  // namespace tavorin::platform::media
