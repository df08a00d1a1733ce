#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/AmfValue.hpp"
#include "platform/store/Bytes.hpp"
#include "platform/store/ClassRegistry.hpp"
#include "platform/store/MappingContext.hpp"
#include "platform/store/MemberCodec.hpp"

namespace tavorin::platform::store {

// Converts records (and vectors, optionals and shared pointers of them) to the format's values
// and bytes and back, by the classes of a registry. `where` names what is converted (a store and
// a key) in the log lines; every problem is logged once, where it is found.
class ObjectMapper {
public:
    template <class T>
    struct Mapped {
        std::optional<T> value;  // nullopt: null or undefined (nothing stored), or not a T
        bool clean = true;       // false when anything of the data was left out: worth keeping a copy
    };

    explicit ObjectMapper(const ClassRegistry& registry) : registry_(registry) {}

    // nullopt (logged) when the value cannot be written, as with a record type nobody registered.
    template <class T>
    std::optional<AmfValue> toValue(const T& value, std::string_view where) const {
        MappingContext context(registry_, std::string(where));
        AmfValue written = MemberCodec<T>::write(value, context);
        if (context.failed()) return std::nullopt;
        return written;
    }

    template <class T>
    std::optional<Bytes> encode(const T& value, std::string_view where) const {
        auto written = toValue(value, where);
        if (!written) return std::nullopt;
        return encodeValue(*written, where);
    }

    template <class T>
    Mapped<T> fromValue(const AmfValue& value, std::string_view where) const {
        if (value.isNull() || value.isUndefined()) return {};
        MappingContext context(registry_, std::string(where));
        auto read = MemberCodec<T>::read(value, context);
        if (!read && !context.failed()) context.rejectWhole(MemberCodec<T>::expected(context), value);
        return {std::move(read), context.clean()};
    }

    template <class T>
    Mapped<T> decode(std::span<const std::uint8_t> bytes, std::string_view where) const {
        auto value = decodeValue(bytes, where);
        if (!value) return {std::nullopt, false};
        return fromValue<T>(*value, where);
    }

    // The format's layer alone, logging with `where` and the byte offset of a fault.
    static std::optional<Bytes> encodeValue(const AmfValue& value, std::string_view where);
    static std::optional<AmfValue> decodeValue(std::span<const std::uint8_t> bytes, std::string_view where);

private:
    const ClassRegistry& registry_;
};

}  // namespace tavorin::platform::store
