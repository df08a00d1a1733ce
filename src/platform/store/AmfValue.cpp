/*
 * Builds AmfValue instances and answers questions about them on top of one variant, storage_, that
 * holds either a plain value or a shared handle. The factories name the alternative they fill, and
 * the constructors take over handles. identity() serves the encoder's test for sharing, and
 * describe() the decoder's error text.
 */
#include "platform/store/AmfValue.hpp"

#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"

namespace tavorin::platform::store {

AmfValue AmfValue::null() { return AmfValue(Storage(std::in_place_type<Null>)); }
// The alternative is named outright, so that a bool, an int32 and a double cannot be converted
// into one another when the variant is filled.
AmfValue AmfValue::boolean(bool flag) { return AmfValue(Storage(std::in_place_type<bool>, flag)); }
AmfValue AmfValue::integer(std::int32_t number) { return AmfValue(Storage(std::in_place_type<std::int32_t>, number)); }
AmfValue AmfValue::number(double number) { return AmfValue(Storage(std::in_place_type<double>, number)); }
AmfValue AmfValue::string(std::string text) { return AmfValue(Storage(std::in_place_type<std::string>, std::move(text))); }
AmfValue AmfValue::date(double millisecondsSinceEpoch) {
    // Date wraps the double in a type of its own, which keeps a date apart from a Number with the
    // same digits.
    return AmfValue(Storage(std::in_place_type<Date>, Date{millisecondsSinceEpoch}));
}

AmfValue::AmfValue(std::shared_ptr<AmfArray> array) : storage_(handleOrNull(std::move(array))) {}
AmfValue::AmfValue(std::shared_ptr<AmfObject> object) : storage_(handleOrNull(std::move(object))) {}
AmfValue::AmfValue(std::shared_ptr<Bytes> byteArray) : storage_(handleOrNull(std::move(byteArray))) {}
AmfValue::AmfValue(std::shared_ptr<AmfVector<std::int32_t>> vector) : storage_(handleOrNull(std::move(vector))) {}
AmfValue::AmfValue(std::shared_ptr<AmfVector<std::uint32_t>> vector) : storage_(handleOrNull(std::move(vector))) {}
AmfValue::AmfValue(std::shared_ptr<AmfVector<double>> vector) : storage_(handleOrNull(std::move(vector))) {}
AmfValue::AmfValue(std::shared_ptr<AmfObjectVector> vector) : storage_(handleOrNull(std::move(vector))) {}

const double* AmfValue::asDate() const {
    const auto* date = std::get_if<Date>(&storage_);
    // The pointer leads into storage_, so it is good only until this value is destroyed or
    // assigned again; other kinds give nullptr.
    return date != nullptr ? &date->milliseconds : nullptr;
}

const void* AmfValue::identity() const {
    return std::visit(
        [](const auto& alternative) -> const void* {
            // Shared pointers have get() and yield the address of what they share; plain
            // alternatives lack it and yield nullptr.
            if constexpr (requires { alternative.get(); }) {
                return static_cast<const void*>(alternative.get());
            } else {
                return nullptr;
            }
        },
        storage_);
}

std::string AmfValue::describe() const {
    switch (kind()) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Boolean: return "a Boolean";
        case Kind::Integer: return "an int";
        case Kind::Double: return "a Number";
        case Kind::String: return "a String";
        case Kind::Date: return "a Date";
        case Kind::Array: return "an Array";
        case Kind::Object: {
            const auto& name = asObject()->className;
            return name.empty() ? std::string("an anonymous object") : "an object of class '" + name + "'";
        }
        case Kind::ByteArray: return "a ByteArray";
        case Kind::IntVector: return "a Vector.<int>";
        case Kind::UintVector: return "a Vector.<uint>";
        case Kind::DoubleVector: return "a Vector.<Number>";
        case Kind::ObjectVector: return "a Vector.<" + asObjectVector()->typeName + ">";
    }
    // Not reached for the kinds listed above; with no default in the switch, a compiler can warn
    // when a new kind has no text.
    return "an unknown value";
}

}  // namespace tavorin::platform::store
