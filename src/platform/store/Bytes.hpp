#pragma once

#include <cstdint>
#include <vector>

namespace tavorin::platform::store {

// The value of a stored key and the body of a byte-array value.
using Bytes = std::vector<std::uint8_t>;

}  // namespace tavorin::platform::store
