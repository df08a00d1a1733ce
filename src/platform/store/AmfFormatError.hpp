#pragma once

#include <cstddef>
#include <string>

namespace tavorin::platform::store {

// Thrown inside the encoder and decoder only, to unwind a recursive write or read at the first
// fault; their public calls catch it and hand back a plain result.
struct AmfFormatError {
    std::size_t offset;
    std::string message;
};

}  // namespace tavorin::platform::store
