#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/AmfMarker.hpp"
#include "platform/store/AmfValue.hpp"

namespace tavorin::platform::store {

struct AmfArray;
struct AmfMember;
struct AmfObject;
struct AmfObjectVector;
template <class T>
struct AmfVector;

// Writes one value in the AMF 3 format. Each call starts with empty reference tables, so every
// stored value is a self-contained encoding. A string, traits or shared handle met again is
// written as a reference to its first occurrence.
class AmfEncoder {
public:
    struct Result {
        std::optional<Bytes> bytes;  // nullopt when the value cannot be written
        std::string error;           // why; the caller knows what was written and logs it
    };

    static Result encode(const AmfValue& value);

private:
    AmfEncoder() = default;

    void writeValue(const AmfValue& value);
    void writeHandle(const AmfValue& value);
    bool writeReference(const AmfValue& value);
    void writeByte(std::uint8_t byte) { out_.push_back(byte); }
    void writeMarker(AmfMarker marker) { writeByte(static_cast<std::uint8_t>(marker)); }
    void writeU29(std::uint32_t value);
    void writeUint32(std::uint32_t value);
    void writeDouble(double value);
    void writeInteger(std::int32_t value);
    void writeCount(std::size_t count);
    void writeString(std::string_view text);
    void writeDate(double milliseconds);
    void writeArray(const AmfArray& array);
    void writeObject(const AmfObject& object);
    void writeTraits(const AmfObject& object);
    void writeNamedValues(const std::vector<AmfMember>& members);
    void writeByteArray(const Bytes& bytes);
    template <class T>
    void writeNumberVector(const AmfVector<T>& vector);
    void writeObjectVector(const AmfObjectVector& vector);
    [[noreturn]] void fail(const std::string& message) const;

    // Nesting is refused where the decoder would refuse to read it back.
    class NestingGuard {
    public:
        explicit NestingGuard(AmfEncoder& encoder);
        ~NestingGuard() { --encoder_.depth_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        AmfEncoder& encoder_;
    };

    struct Traits {
        bool dynamic = false;
        std::vector<std::string> names;
        bool matches(const AmfObject& object) const;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Bytes out_;
    std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::uint32_t objectSlots_ = 0;
    std::vector<Traits> traits_;
    std::unordered_map<std::string, std::vector<std::uint32_t>> traitsByClass_;
    std::size_t depth_ = 0;
};

}  // namespace tavorin::platform::store
