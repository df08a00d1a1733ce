/*
 * Decodes numbers, text and raw runs of bytes from one span, moving a shared offset forward. Bytes
 * are taken only after require has passed, so a failed read throws with the offset still at the
 * start of the piece that was cut off.
 */
#include "platform/store/ByteReader.hpp"

#include <bit>

#include "platform/store/AmfFormatError.hpp"

namespace tavorin::platform::store {

void ByteReader::require(std::size_t length) const {
    // Comparing with what is left, instead of adding length to offset_, cannot wrap around.
    if (length > remaining()) {
        throw AmfFormatError{offset_, "cut off: " + std::to_string(length) + " more bytes needed, " +
                                          std::to_string(remaining()) + " left"};
    }
}

void ByteReader::requireItems(std::size_t count, std::size_t itemSize, std::size_t at) const {
    // Dividing avoids an overflowing product; itemSize must not be zero. With 10 bytes left and
    // items of 4, a count of 2 passes and 3 throws.
    if (count > remaining() / itemSize) {
        throw AmfFormatError{at, "a count of " + std::to_string(count) + " cannot fit in the " +
                                     std::to_string(remaining()) + " bytes left"};
    }
}

std::uint8_t ByteReader::readByte() {
    require(1);
    return bytes_[offset_++];
}

std::uint32_t ByteReader::readU29() {
    // Up to three bytes of 7 bits with a continuation flag, then a last byte of 8 bits.
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = readByte();
        // The bytes 0x81 0x00 give 128: the first leaves 1, the second ends the loop with (1 << 7)
        // | 0.
        if ((byte & 0x80) == 0) return (value << 7) | byte;
        value = (value << 7) | (byte & 0x7F);
    }
    return (value << 8) | readByte();
}

std::uint32_t ByteReader::readUint32() {
    require(4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | bytes_[offset_++];
    return value;
}

double ByteReader::readDouble() {
    require(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[offset_++];
    return std::bit_cast<double>(bits);
}

std::span<const std::uint8_t> ByteReader::readSpan(std::size_t length) {
    require(length);
    auto span = bytes_.subspan(offset_, length);
    offset_ += length;
    // A view into the reader's bytes, valid only while they live.
    return span;
}

std::string ByteReader::readText(std::size_t length) {
    const auto span = readSpan(length);
    return std::string(reinterpret_cast<const char*>(span.data()), span.size());
}

}  // namespace tavorin::platform::store
