#pragma once

namespace tavorin::platform::media {

// What the mixer and every decoded sound share: signed 16-bit interleaved frames.
struct AudioSpec {
    int rate = 44'100;
    int channels = 2;
};

}  // namespace tavorin::platform::media
