/*
 * Builds AMF values in one expression and converts between bytes and readable hex, so that tests
 * can state input and expected output inline. Each builder fills a freshly made shared object and
 * wraps it in an AmfValue, so two calls give two objects, and a test that wants one object in two
 * places has to use the same AmfValue twice. A larger sample combines the builders into one graph
 * for the round-trip test.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfValue.hpp"
#include "platform/store/AmfVector.hpp"

namespace tavorin::tests {

// Short ways to build values and bytes in the format's tests.
class AmfSamples {
public:
    using AmfValue = platform::store::AmfValue;
    using AmfMember = platform::store::AmfMember;
    using Bytes = platform::store::Bytes;

    // "0A 0B 01" -> its bytes.
    static Bytes hex(const std::string& text) {
        Bytes bytes;
        // Splitting on whitespace lets test strings use extra spaces to set groups apart. A word
        // that does not start as a hex number makes std::stoul throw, and one above FF keeps only
        // its low byte.
        std::istringstream in(text);
        std::string pair;
        while (in >> pair) bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
        return bytes;
    }
    // The reverse of the overload above, in one fixed form: bytes 10 and 255 give "0A FF", and no
    // bytes give an empty string.
    static std::string hex(const Bytes& bytes) {
        std::string text;
        // Two digits, a space and the closing NUL fill the buffer exactly.
        char part[4];
        for (const auto byte : bytes) {
            std::snprintf(part, sizeof part, "%02X ", byte);
            text += part;
        }
        if (!text.empty()) text.pop_back();
        return text;
    }

    // Nothing here checks that the members fit the dynamic flag, which lets a test build an object
    // with dynamic members that is not dynamic and expect the encoder to refuse it.
    static AmfValue object(std::string className, bool dynamic, std::vector<AmfMember> sealed,
                           std::vector<AmfMember> dynamicMembers = {}) {
        auto object = std::make_shared<platform::store::AmfObject>();
        object->className = std::move(className);
        object->dynamic = dynamic;
        object->sealed = std::move(sealed);
        object->dynamicMembers = std::move(dynamicMembers);
        return AmfValue(object);
    }
    static AmfValue array(std::vector<AmfValue> dense, std::vector<AmfMember> associative = {}) {
        auto array = std::make_shared<platform::store::AmfArray>();
        array->dense = std::move(dense);
        array->associative = std::move(associative);
        return AmfValue(array);
    }
    // T selects the kind of vector, so callers name it: vector<double>({0.5}) would not be the
    // same value as a vector of ints.
    template <class T>
    static AmfValue vector(std::vector<T> items, bool fixed = false) {
        auto vector = std::make_shared<platform::store::AmfVector<T>>();
        vector->items = std::move(items);
        vector->fixed = fixed;
        return AmfValue(vector);
    }
    static AmfValue objectVector(std::string typeName, std::vector<AmfValue> items, bool fixed = false) {
        auto vector = std::make_shared<platform::store::AmfObjectVector>();
        vector->typeName = std::move(typeName);
        vector->items = std::move(items);
        vector->fixed = fixed;
        return AmfValue(vector);
    }
    static AmfValue bytes(Bytes content) { return AmfValue(std::make_shared<Bytes>(std::move(content))); }

    // One value holding every kind the format layer writes, with the edge values that matter
    // (ints beyond 29 bits are left out: they come back as Numbers, as the format wants).
    static AmfValue everything() {
        // Both NaN and -0.0 appear in the sample, so it can only be compared bit for bit, as
        // AmfSame does.
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        constexpr double infinity = std::numeric_limits<double>::infinity();
        // Held once and listed twice below. The two entries must stay next to each other, because
        // the round-trip test takes the item after the first as the second.
        const auto shared = object("", true, {}, {{"shared", AmfValue::string("twice")}});
        // The ints stop at 2^28 - 1 and -2^28, the ends of the 29-bit range, while the int vector
        // may hold 1 << 30 because its items take four whole bytes. A repeated string and two
        // Patient objects with the same member names give the encoder strings and traits to refer
        // back to.
        return array(
            {AmfValue(), AmfValue::null(), AmfValue::boolean(false), AmfValue::boolean(true),
             AmfValue::integer(0), AmfValue::integer(-1), AmfValue::integer((1 << 28) - 1), AmfValue::integer(-(1 << 28)),
             AmfValue::number(nan), AmfValue::number(infinity), AmfValue::number(-infinity), AmfValue::number(-0.0),
             AmfValue::number(std::numeric_limits<double>::denorm_min()), AmfValue::number(0.1),
             AmfValue::string(""), AmfValue::string("Привет, мир"), AmfValue::string("Crème brûlée à Noël"),
             AmfValue::string("Привет, мир"), AmfValue::date(1356998400000.0), AmfValue::date(nan),
             object("Patient", false,
                    {{"Name", AmfValue::string("Zoë")}, {"Health", AmfValue::number(42.5)},
                     {"Visits", objectVector("Visit", {object("Visit", false, {{"Id", AmfValue::string("flu")}}),
                                                       object("Visit", false, {{"Id", AmfValue::string("cold")}}),
                                                       AmfValue::null()})}}),
             object("Patient", false,
                    {{"Name", AmfValue::null()}, {"Health", AmfValue::integer(7)}, {"Visits", AmfValue::null()}}),
             shared, shared, bytes({}), bytes({0x00, 0xFF, 0x10}),
             vector<std::int32_t>({std::numeric_limits<std::int32_t>::min(), -1, 0, 1 << 30}, true),
             vector<std::uint32_t>({0, 4294967295u}), vector<double>({nan, -0.0, 1e308}),
             objectVector("*", {}, true), array({}, {{"key", AmfValue::integer(3)}, {"ключ", AmfValue::boolean(true)}})},
            {{"label", AmfValue::string("everything")}});
    }
};

}  // namespace tavorin::tests
