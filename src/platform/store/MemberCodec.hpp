/*
 * Turns C++ members into values and back, with the codec chosen at compile time from the member's
 * type. Optionals, shared pointers and vectors hand their content to the codec of the inner type,
 * so the codecs nest as the types do, down to a plain value or a record, which its registered
 * ClassDescription converts. The context passes through each call: reads charge strings and
 * vectors to its size budget, and vectors also count as nesting. An empty result from read
 * therefore means either a value of the wrong type or a failed context, which the caller tells
 * apart with failed().
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfValue.hpp"
#include "platform/store/AmfVector.hpp"
#include "platform/store/ClassInfo.hpp"
#include "platform/store/MappingContext.hpp"

namespace tavorin::platform::store {

// A declaration is enough here, but the full definition must be visible wherever a record's
// MemberCodec is instantiated, because the cast and the calls below need it.
template <class T>
class ClassDescription;

// How a C++ member type is written as a value and read back. Each codec gives:
//   write(member, context) -> AmfValue
//   read(value, context) -> std::optional<M>: nullopt when the value is not of this type
//   expected(context): what read wanted, for the log; typeName(context): a vector's type name.
// Any class type without a codec of its own is a record, which must be registered with its alias.
template <class M>
struct MemberCodec {
    static_assert(std::is_class_v<M>,
                  "a stored member is bool, int, double, std::string, a registered record, or a std::optional, "
                  "std::shared_ptr or std::vector of those");

    // An unregistered type gives "*" and does not fail the context; only write and read do that,
    // through describedBy.
    static std::string typeName(const MappingContext& context) {
        const ClassInfo* info = context.find(typeid(M));
        return info != nullptr ? info->alias() : "*";
    }
    static std::string expected(const MappingContext& context) { return "an object of class '" + typeName(context) + "'"; }

    static AmfValue write(const M& record, MappingContext& context) {
        const auto* description = describedBy(context);
        // The empty value stands in for a record that could not be written; the context has failed
        // by then, and ObjectMapper::toValue drops the result.
        return description != nullptr ? description->write(record, context) : AmfValue();
    }

    static std::optional<M> read(const AmfValue& value, MappingContext& context) {
        // Looked up before the value is examined, so an unregistered type fails the whole
        // conversion even when the value is no object.
        const auto* description = describedBy(context);
        const AmfObject* object = value.asObject();
        // The class name must equal the alias exactly. An object of another class is a mismatch,
        // even if it has the same members.
        if (description == nullptr || object == nullptr || object->className != description->alias()) return std::nullopt;
        return description->read(*object, context);
    }

private:
    static const ClassDescription<M>* describedBy(MappingContext& context) {
        // The cast is not checked at run time: it relies on the registry holding a
        // ClassDescription<M> under typeid(M).
        const auto* description = static_cast<const ClassDescription<M>*>(context.find(typeid(M)));
        if (description == nullptr) context.fail(std::string("no alias is registered for the type ") + typeid(M).name());
        return description;
    }
};

template <>
struct MemberCodec<bool> {
    static std::string typeName(const MappingContext&) { return "Boolean"; }
    static std::string expected(const MappingContext&) { return "a Boolean"; }
    static AmfValue write(bool member, MappingContext&) { return AmfValue::boolean(member); }
    static std::optional<bool> read(const AmfValue& value, MappingContext&) {
        // No conversion from numbers: an integer 1 does not read as true.
        const bool* flag = value.asBoolean();
        return flag != nullptr ? std::optional<bool>(*flag) : std::nullopt;
    }
};

// An int is read from a Number too (the format writes large ints as Numbers); a fraction is cut
// toward zero and the rest wraps as a 32-bit int does, NaN and the infinities giving 0.
template <>
struct MemberCodec<std::int32_t> {
    static std::string typeName(const MappingContext&) { return "int"; }
    static std::string expected(const MappingContext&) { return "an int"; }
    static AmfValue write(std::int32_t member, MappingContext&) { return AmfValue::integer(member); }
    static std::optional<std::int32_t> read(const AmfValue& value, MappingContext&) {
        if (const auto* integer = value.asInteger()) return *integer;
        if (const auto* number = value.asDouble()) return cut(*number);
        return std::nullopt;
    }
    // Examples: 4294967301.7 is cut to 4294967301 and wraps to 5; 3000000000 becomes -1294967296;
    // -1.5 is cut to -1, is raised to 4294967295 and comes out as -1.
    static std::int32_t cut(double number) {
        if (!std::isfinite(number)) return 0;
        constexpr double RANGE = 4294967296.0;
        double wrapped = std::fmod(std::trunc(number), RANGE);
        // fmod keeps the sign of its first argument, and converting a negative double to an
        // unsigned type is undefined, so the result is first moved into 0 to 4294967295.
        if (wrapped < 0) wrapped += RANGE;
        // Goes through uint32_t because a double above 2147483647 cannot be converted to int32_t
        // directly without undefined behaviour.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
    }
};

template <>
struct MemberCodec<double> {
    static std::string typeName(const MappingContext&) { return "Number"; }
    static std::string expected(const MappingContext&) { return "a Number"; }
    static AmfValue write(double member, MappingContext&) { return AmfValue::number(member); }
    static std::optional<double> read(const AmfValue& value, MappingContext&) {
        if (const auto* number = value.asDouble()) return *number;
        // Exact for each int, since a double holds all 32-bit integers.
        if (const auto* integer = value.asInteger()) return static_cast<double>(*integer);
        return std::nullopt;
    }
};

template <>
struct MemberCodec<std::string> {
    static std::string typeName(const MappingContext&) { return "String"; }
    static std::string expected(const MappingContext&) { return "a String"; }
    static AmfValue write(const std::string& member, MappingContext&) { return AmfValue::string(member); }
    static std::optional<std::string> read(const AmfValue& value, MappingContext& context) {
        const auto* text = value.asString();
        // Charged before the copy is made, so a string that would pass the limit is not allocated.
        // In that case the context has failed, which sets it apart from a value that is no string.
        if (text == nullptr || !context.spend(sizeof(std::string) + text->size())) return std::nullopt;
        return *text;
    }
};

// A date member holds milliseconds since 1970 (UTC) as a Number; a null date reads as NaN, not set.
struct DateCodec {
    // A plain double member selects the Number codec by its type, so a date member has to name
    // this codec explicitly. Without a typeName it cannot serve as a vector's element codec
    // either.
    static std::string expected(const MappingContext&) { return "a Date"; }
    static AmfValue write(double milliseconds, MappingContext&) { return AmfValue::date(milliseconds); }
    static std::optional<double> read(const AmfValue& value, MappingContext&) {
        if (const auto* milliseconds = value.asDate()) return *milliseconds;
        if (value.isNull()) return std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    }
};

// std::nullopt is written as null, and null (or undefined) reads as std::nullopt.
template <class X>
struct MemberCodec<std::optional<X>> {
    static std::string typeName(const MappingContext& context) { return MemberCodec<X>::typeName(context); }
    static std::string expected(const MappingContext& context) { return MemberCodec<X>::expected(context) + " or null"; }
    static AmfValue write(const std::optional<X>& member, MappingContext& context) {
        return member ? MemberCodec<X>::write(*member, context) : AmfValue::null();
    }
    // The outer optional tells whether the read succeeded, the inner one is the member. For an
    // optional int, null gives a filled outer and an empty inner optional, while a string gives an
    // empty outer one, a mismatch.
    static std::optional<std::optional<X>> read(const AmfValue& value, MappingContext& context) {
        if (value.isNull() || value.isUndefined()) return std::optional<X>();
        auto inner = MemberCodec<X>::read(value, context);
        if (!inner) return std::nullopt;
        return std::optional<X>(std::move(*inner));
    }
};

// A nullable record.
template <class R>
struct MemberCodec<std::shared_ptr<R>> {
    static std::string typeName(const MappingContext& context) { return MemberCodec<R>::typeName(context); }
    static std::string expected(const MappingContext& context) { return MemberCodec<R>::expected(context) + " or null"; }
    static AmfValue write(const std::shared_ptr<R>& member, MappingContext& context) {
        return member ? MemberCodec<R>::write(*member, context) : AmfValue::null();
    }
    // As with optionals, a null pointer inside a filled optional is a successful read of null.
    static std::optional<std::shared_ptr<R>> read(const AmfValue& value, MappingContext& context) {
        if (value.isNull() || value.isUndefined()) return std::shared_ptr<R>();
        auto inner = MemberCodec<R>::read(value, context);
        if (!inner) return std::nullopt;
        // Each read builds a new record, so two members that refer to one stored object end up
        // with separate copies, each charged to the budget.
        return std::make_shared<R>(std::move(*inner));
    }
};

// Vectors of int and of double are the format's vectors of int and Number; any other element
// type makes a vector of objects named after the element's type (a record's alias).
template <class E>
struct MemberCodec<std::vector<E>> {
    static constexpr bool INTS = std::is_same_v<E, std::int32_t>;
    static constexpr bool NUMBERS = std::is_same_v<E, double>;

    // The element type is not carried in the name: a vector of vectors is written with the type
    // name "*".
    static std::string typeName(const MappingContext&) { return "*"; }
    static std::string expected(const MappingContext& context) {
        return "a Vector.<" + MemberCodec<E>::typeName(context) + ">";
    }

    static AmfValue write(const std::vector<E>& member, MappingContext& context) {
        // Must be a named variable: a temporary would lower the depth again at the end of this
        // statement, before the items are converted.
        const auto nesting = context.enter();
        if (!nesting) return AmfValue();
        if constexpr (INTS || NUMBERS) {
            auto vector = std::make_shared<AmfVector<E>>();
            vector->items = member;
            return AmfValue(vector);
        } else {
            auto vector = std::make_shared<AmfObjectVector>();
            vector->typeName = MemberCodec<E>::typeName(context);
            vector->items.reserve(member.size());
            for (const auto& item : member) {
                vector->items.push_back(MemberCodec<E>::write(item, context));
                // Stops at the first failed item and drops the partly filled vector, as nothing of
                // a failed conversion is used.
                if (context.failed()) return AmfValue();
            }
            return AmfValue(vector);
        }
    }

    static std::optional<std::vector<E>> read(const AmfValue& value, MappingContext& context) {
        const auto nesting = context.enter();
        if (!nesting) return std::nullopt;
        if constexpr (INTS || NUMBERS) {
            const AmfVector<E>* vector = nullptr;
            // The two accessors serve different element types, so if constexpr keeps the
            // assignment that does not fit E from being compiled.
            if constexpr (INTS) vector = value.asIntVector();
            if constexpr (NUMBERS) vector = value.asDoubleVector();
            // The whole block is charged before it is copied: 1000 doubles cost 8000 bytes.
            if (vector == nullptr || !context.spend(vector->items.size() * sizeof(E))) return std::nullopt;
            return vector->items;
        } else {
            const AmfObjectVector* vector = value.asObjectVector();
            if (vector == nullptr) return std::nullopt;
            // The vector's own type name is not compared; the items decide. An empty object vector
            // thus reads as empty whatever its type name.
            return readItems(*vector, context);
        }
    }

private:
    // All or nothing: one unreadable item rejects the vector, since leaving it out would shift the
    // items after it. A Number at index 2 of a vector of strings is noted as item 2, not a String.
    static std::optional<std::vector<E>> readItems(const AmfObjectVector& vector, MappingContext& context) {
        std::vector<E> items;
        for (std::size_t i = 0; i < vector.items.size(); ++i) {
            auto item = MemberCodec<E>::read(vector.items[i], context);
            if (!item) {
                context.explain("item " + std::to_string(i) + " is " + vector.items[i].describe() + ", not " +
                                MemberCodec<E>::expected(context));
                return std::nullopt;
            }
            // Comes on top of what the item's codec charged, so that items whose codec charges
            // nothing, such as booleans and nulls, still count. A string of 10 characters costs 10
            // bytes plus twice sizeof(std::string).
            if (!context.spend(sizeof(E))) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
};

}  // namespace tavorin::platform::store
