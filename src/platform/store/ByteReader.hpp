#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavorin::platform::store {

// A cursor over untrusted bytes. Every read is checked against what is left and throws an
// AmfFormatError naming the offset rather than reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    std::uint8_t readByte();
    std::uint32_t readU29();
    std::uint32_t readUint32();
    double readDouble();
    std::span<const std::uint8_t> readSpan(std::size_t length);
    std::string readText(std::size_t length);

    // Refuses a count of items, each at least itemSize bytes long, that cannot fit in what is left.
    void requireItems(std::size_t count, std::size_t itemSize, std::size_t at) const;

private:
    void require(std::size_t length) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace tavorin::platform::store
