#pragma once

#include <cstdint>

namespace tavorin::platform::store {

// The type markers of the AMF 3 format.
enum class AmfMarker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

// Limits of the format's variable-length 29-bit numbers.
inline constexpr std::uint32_t U29_END = 1u << 29;
inline constexpr std::int32_t INTEGER_MIN = -(1 << 28);
inline constexpr std::int32_t INTEGER_MAX = (1 << 28) - 1;

}  // namespace tavorin::platform::store
