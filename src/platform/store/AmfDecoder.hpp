#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/store/AmfMember.hpp"
#include "platform/store/AmfValue.hpp"
#include "platform/store/ByteReader.hpp"

namespace tavorin::platform::store {

// Reads one value of the AMF 3 format from bytes that may be truncated, hand-edited or random:
// every length is checked against the bytes left, every reference against what has been read,
// nesting is limited, and a graph that refers back into an object still being read is refused.
// A fault ends the read with its byte offset; nothing here crashes, throws out or logs (the
// caller knows which stored value it was and logs once).
class AmfDecoder {
public:
    static constexpr std::size_t MAX_NESTING = 64;
    // Text copied out of the data in total. References let a few bytes name a long string many
    // times over, so without a cap a small input could ask for any amount of memory.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t{32} << 20;

    struct Result {
        std::optional<AmfValue> value;  // nullopt when the bytes are not exactly one valid value
        std::size_t errorOffset = 0;
        std::string error;
    };

    static Result decode(std::span<const std::uint8_t> bytes);

private:
    struct Traits {
        std::string className;
        bool dynamic = false;
        std::vector<std::string> names;
    };

    explicit AmfDecoder(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

    AmfValue readValue();
    AmfValue readScalar(std::uint8_t marker, std::size_t at);
    AmfValue readInteger();
    std::string readString();
    std::string copyText(const std::string& text, std::size_t at);
    AmfValue readDate(std::size_t at);
    AmfValue readArray(std::size_t at);
    AmfValue readObject(std::size_t at);
    std::size_t readTraits(std::uint32_t header, std::size_t at);
    void readNamedValues(std::vector<AmfMember>& into);
    AmfValue readByteArray(std::size_t at);
    template <class T>
    AmfValue readNumberVector(AmfValue::Kind kind, std::size_t at);
    AmfValue readObjectVector(std::size_t at);

    const AmfValue* referenced(std::uint32_t header, AmfValue::Kind kind, std::size_t at) const;
    std::size_t remember(AmfValue value);
    [[noreturn]] static void fail(std::size_t at, std::string message);

    class NestingGuard {
    public:
        NestingGuard(AmfDecoder& decoder, std::size_t at);
        ~NestingGuard() { --decoder_.depth_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        AmfDecoder& decoder_;
    };

    ByteReader reader_;
    std::vector<std::string> strings_;
    std::vector<Traits> traits_;
    std::vector<AmfValue> objects_;
    std::vector<bool> complete_;
    std::size_t depth_ = 0;
    std::size_t textBytes_ = 0;
};

}  // namespace tavorin::platform::store
