/*
 * Compares two AMF values by walking both trees in step, for tests that need to know whether
 * encoding and decoding lost anything. The entry point checks the kinds and then hands containers
 * to private helpers, which call it again for each nested value. Sharing is not looked at: one
 * object in two places equals two separate objects with the same content. The walk keeps no record
 * of visited values, so a cycle would make it recurse without end.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfValue.hpp"
#include "platform/store/AmfVector.hpp"

namespace tavorin::tests {

// Structural equality of two acyclic values, doubles compared bit for bit (so NaN equals NaN and
// -0 differs from 0): what a round trip must preserve.
class AmfSame {
public:
    using AmfValue = platform::store::AmfValue;

    static bool values(const AmfValue& a, const AmfValue& b) {
        using Kind = AmfValue::Kind;
        // Must come first: the cases below read b through the accessor for a's kind. It also makes
        // the integer 3 and the Number 3.0 differ.
        if (a.kind() != b.kind()) return false;
        switch (a.kind()) {
            case Kind::Undefined:
            case Kind::Null: return true;
            case Kind::Boolean: return *a.asBoolean() == *b.asBoolean();
            case Kind::Integer: return *a.asInteger() == *b.asInteger();
            case Kind::Double: return bits(*a.asDouble()) == bits(*b.asDouble());
            case Kind::String: return *a.asString() == *b.asString();
            case Kind::Date: return bits(*a.asDate()) == bits(*b.asDate());
            case Kind::Array: return arrays(*a.asArray(), *b.asArray());
            case Kind::Object: return objects(*a.asObject(), *b.asObject());
            case Kind::ByteArray: return *a.asByteArray() == *b.asByteArray();
            case Kind::IntVector: return numbers(*a.asIntVector(), *b.asIntVector());
            case Kind::UintVector: return numbers(*a.asUintVector(), *b.asUintVector());
            case Kind::DoubleVector: return doubles(*a.asDoubleVector(), *b.asDoubleVector());
            case Kind::ObjectVector: return objectVectors(*a.asObjectVector(), *b.asObjectVector());
        }
        // Reached only if the kind is none of those listed, so a Kind added later without a case
        // compares as unequal, even to itself.
        return false;
    }

private:
    static std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

    // Compares in order with the given test. The size check keeps b[i] within range, and two empty
    // sequences are equal.
    template <class Items, class Same>
    static bool sequences(const Items& a, const Items& b, Same same) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!same(a[i], b[i])) return false;
        }
        return true;
    }
    // Order counts: members a, b differ from b, a even when their values agree.
    static bool members(const std::vector<platform::store::AmfMember>& a,
                        const std::vector<platform::store::AmfMember>& b) {
        return sequences(a, b, [](const auto& x, const auto& y) { return x.name == y.name && values(x.value, y.value); });
    }
    static bool arrays(const platform::store::AmfArray& a, const platform::store::AmfArray& b) {
        return members(a.associative, b.associative) && sequences(a.dense, b.dense, values);
    }
    static bool objects(const platform::store::AmfObject& a, const platform::store::AmfObject& b) {
        return a.className == b.className && a.dynamic == b.dynamic && members(a.sealed, b.sealed) &&
               members(a.dynamicMembers, b.dynamicMembers);
    }
    // For integer items, where the vector's own == is exact. The fixed flag is part of the value
    // and has to match too.
    template <class T>
    static bool numbers(const platform::store::AmfVector<T>& a, const platform::store::AmfVector<T>& b) {
        return a.fixed == b.fixed && a.items == b.items;
    }
    // Kept apart from numbers() because == on doubles calls NaN unequal to itself and 0.0 equal to
    // -0.0.
    static bool doubles(const platform::store::AmfVector<double>& a, const platform::store::AmfVector<double>& b) {
        return a.fixed == b.fixed &&
               sequences(a.items, b.items, [](double x, double y) { return bits(x) == bits(y); });
    }
    static bool objectVectors(const platform::store::AmfObjectVector& a, const platform::store::AmfObjectVector& b) {
        return a.fixed == b.fixed && a.typeName == b.typeName && sequences(a.items, b.items, values);
    }
};

}  // namespace tavorin::tests
