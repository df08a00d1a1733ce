/*
 * Checks the AMF encoder and decoder against hand-written bytes and against each other. For each
 * row of a table, the encoder's output is compared with the bytes, and the decoder is fed those
 * same bytes instead of the encoder's output, so a mistake shared by both cannot cancel out. Other
 * tests cover valid forms the encoder does not produce, a full round trip, the size of repetitive
 * data and values that must be refused. AmfSamples builds the values and AmfSame compares them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfDecoder.hpp"
#include "platform/store/AmfEncoder.hpp"
#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfVector.hpp"
#include "AmfSame.hpp"
#include "AmfSamples.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::AmfSame;
using tavorin::tests::AmfSamples;

namespace {

// A failed encode is recorded but does not stop the test, since ASSERT cannot be used in a
// function that returns a value; the caller goes on with empty bytes.
Bytes encoded(const AmfValue& value) {
    auto result = AmfEncoder::encode(value);
    EXPECT_TRUE(result.bytes.has_value()) << result.error;
    return result.bytes.value_or(Bytes{});
}

// After a failed decode the caller goes on with a default AmfValue, which is Undefined.
AmfValue decoded(const Bytes& bytes) {
    auto result = AmfDecoder::decode(bytes);
    EXPECT_TRUE(result.value.has_value()) << result.error << " at byte " << result.errorOffset;
    return result.value.value_or(AmfValue());
}

struct Encoding {
    const char* name;
    AmfValue value;
    const char* bytes;  // worked out by hand from the format's definition
    std::optional<AmfValue> readBack = std::nullopt;  // when it is not the value written
};

// Ints carry 29 bits, seven to a byte with the top bit set when another byte follows, and eight in
// a fourth byte. So 128 is 81 00, while 2097152 (2^21) needs the fourth byte and regroups to 80 C0
// 80 00. Lengths are shifted left by one with the low bit set: five letters in "hello" give 5 * 2
// + 1 = 0B. With the low bit clear, the number is a reference index.
std::vector<Encoding> encodings() {
    using S = AmfSamples;
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto infinity = std::numeric_limits<double>::infinity();
    // Each call makes a new object with the same class and member names, so a second point can
    // refer to the first one's traits. In the row with two points, 23 stands for two sealed
    // members (2 * 16) plus 3 for inline traits, and the later 06 06 is string 3, after Pt, x and
    // y.
    const auto point = [](int x, const char* y) {
        return S::object("Pt", false, {{"x", AmfValue::integer(x)}, {"y", AmfValue::string(y)}});
    };
    // Used more than once in a row to get references. The enclosing array is object 0 and this one
    // object 1, so its repeat is 0A 02; with a date before it, it is object 2 and the repeat is 0A
    // 04.
    const auto anonymous = S::object("", true, {});
    // Bytes are compared as text, so they must be written as AmfSamples::hex prints them:
    // upper-case pairs with one space between.
    return {
        {"undefined", AmfValue(), "00"},
        {"null", AmfValue::null(), "01"},
        {"false", AmfValue::boolean(false), "02"},
        {"true", AmfValue::boolean(true), "03"},
        {"int 0", AmfValue::integer(0), "04 00"},
        {"int 127, last of one byte", AmfValue::integer(127), "04 7F"},
        {"int 128, first of two bytes", AmfValue::integer(128), "04 81 00"},
        {"int 16383, last of two bytes", AmfValue::integer(16383), "04 FF 7F"},
        {"int 16384, first of three bytes", AmfValue::integer(16384), "04 81 80 00"},
        {"int 2097151, last of three bytes", AmfValue::integer(2097151), "04 FF FF 7F"},
        {"int 2097152, first of four bytes", AmfValue::integer(2097152), "04 80 C0 80 00"},
        {"int 2^28-1, largest int", AmfValue::integer(268435455), "04 BF FF FF FF"},
        {"int -1", AmfValue::integer(-1), "04 FF FF FF FF"},
        {"int -2^28, smallest int", AmfValue::integer(-268435456), "04 C0 80 80 00"},
        {"int 2^28 goes out as a Number", AmfValue::integer(268435456), "05 41 B0 00 00 00 00 00 00",
         AmfValue::number(268435456.0)},
        {"int -2^28-1 goes out as a Number", AmfValue::integer(-268435457), "05 C1 B0 00 00 01 00 00 00",
         AmfValue::number(-268435457.0)},
        {"Number 1.5", AmfValue::number(1.5), "05 3F F8 00 00 00 00 00 00"},
        {"Number NaN", AmfValue::number(nan), "05 7F F8 00 00 00 00 00 00"},
        {"Number -Infinity", AmfValue::number(-infinity), "05 FF F0 00 00 00 00 00 00"},
        {"empty string", AmfValue::string(""), "06 01"},
        {"string", AmfValue::string("hello"), "06 0B 68 65 6C 6C 6F"},
        {"Cyrillic string in UTF-8", AmfValue::string("Привет"), "06 19 D0 9F D1 80 D0 B8 D0 B2 D0 B5 D1 82"},
        {"accented string in UTF-8", AmfValue::string("été"), "06 0B C3 A9 74 C3 A9"},
        {"date", AmfValue::date(1099511627776.0), "08 01 42 70 00 00 00 00 00 00"},
        {"dense array with a string referenced", S::array({AmfValue::integer(1), AmfValue::string("ab"), AmfValue::string("ab")}),
         "09 07 01 04 01 06 05 61 62 06 00"},
        {"associative array", S::array({}, {{"a", AmfValue::boolean(true)}}), "09 01 03 61 03 01"},
        {"anonymous dynamic object", S::object("", true, {}, {{"a", AmfValue::integer(1)}}), "0A 0B 01 03 61 04 01 01"},
        {"typed objects sharing traits and strings", S::array({point(1, "a"), point(2, "a")}),
         "09 05 01 0A 23 05 50 74 03 78 03 79 04 01 06 03 61 0A 01 04 02 06 06"},
        {"one object twice is a reference", S::array({anonymous, anonymous}), "09 05 01 0A 0B 01 01 0A 02"},
        {"a date takes an object slot", S::array({AmfValue::date(0), anonymous, anonymous}),
         "09 07 01 08 01 00 00 00 00 00 00 00 00 0A 0B 01 01 0A 04"},
        {"byte array", S::bytes({1, 2, 3}), "0C 07 01 02 03"},
        {"Vector.<int>", S::vector<std::int32_t>({1, -1}), "0D 05 00 00 00 00 01 FF FF FF FF"},
        {"fixed Vector.<uint>", S::vector<std::uint32_t>({4294967295u}, true), "0E 03 01 FF FF FF FF"},
        {"Vector.<Number>", S::vector<double>({0.5}), "0F 03 00 3F E0 00 00 00 00 00 00"},
        {"typed Vector.<Object> holding null", S::objectVector("Pt", {AmfValue::null()}), "10 03 00 05 50 74 01"},
    };
}

}  // namespace

TEST(AmfFormatTest, WritesAndReadsTheFormatsBytesExactly) {
    for (const auto& encoding : encodings()) {
        SCOPED_TRACE(encoding.name);
        const Bytes expected = AmfSamples::hex(encoding.bytes);
        EXPECT_EQ(AmfSamples::hex(encoded(encoding.value)), encoding.bytes);
        // An int outside 29 bits is read as a Number, which is another kind to AmfSame, so those
        // rows carry the value to expect in readBack.
        EXPECT_TRUE(AmfSame::values(decoded(expected), encoding.readBack.value_or(encoding.value)));
    }
}

TEST(AmfFormatTest, ReadsReferencesAndFormsOurEncoderDoesNotWrite) {
    // [a date, a reference to it, Q{k: 5}, an object by a traits reference to Q, an array whose
    // key is a reference to the string "k", the int 5 in a longer form than needed].
    const AmfValue value = decoded(AmfSamples::hex("09 0D 01"
                                                   " 08 01 00 00 00 00 00 00 00 00  08 02"
                                                   " 0A 13 03 51 03 6B 04 05  0A 01 04 06"
                                                   " 09 01 02 04 07 01  04 80 05"));
    // 0D announces six dense items (6 * 2 + 1), and the 01 after it is the empty key that ends the
    // associative part. The outer array is object 0 and the date object 1, hence 08 02. In the
    // inner array, key 02 is string 1, because Q is string 0.
    const AmfArray& array = *value.asArray();
    ASSERT_EQ(array.dense.size(), 6u);
    ASSERT_NE(array.dense[1].asDate(), nullptr);
    EXPECT_EQ(*array.dense[1].asDate(), 0.0);
    for (const auto& [index, k] : {std::pair{2, 5}, std::pair{3, 6}}) {
        const AmfObject& object = *array.dense[index].asObject();
        EXPECT_EQ(object.className, "Q");
        EXPECT_FALSE(object.dynamic);
        ASSERT_NE(object.find("k"), nullptr);
        EXPECT_EQ(*object.find("k")->asInteger(), k);
    }
    ASSERT_EQ(array.dense[4].asArray()->associative.size(), 1u);
    EXPECT_EQ(array.dense[4].asArray()->associative[0].name, "k");
    EXPECT_EQ(*array.dense[5].asInteger(), 5);
}

TEST(AmfFormatTest, RoundTripKeepsEveryKindAndSharedHandles) {
    const AmfValue value = AmfSamples::everything();
    const Bytes bytes = encoded(value);
    const AmfValue back = decoded(bytes);
    // AmfSame looks at structure alone and would accept two equal copies in place of one shared
    // object, so identity is checked separately below.
    EXPECT_TRUE(AmfSame::values(back, value));
    EXPECT_EQ(encoded(back), bytes);

    // The object that was in the graph twice comes back as one object in two places.
    const auto& dense = back.asArray()->dense;
    // Finds the first of the two places; the item after it is the second only because
    // AmfSamples::everything() lists them side by side.
    const auto shared = std::find_if(dense.begin(), dense.end(), [](const AmfValue& item) {
        return item.asObject() != nullptr && item.asObject()->find("shared") != nullptr;
    });
    ASSERT_NE(shared, dense.end());
    EXPECT_EQ(shared->identity(), std::next(shared)->identity());
}

TEST(AmfFormatTest, RepeatedStringsAndTraitsAreWrittenOnce) {
    std::vector<AmfValue> records;
    for (int i = 0; i < 50; ++i) {
        records.push_back(AmfSamples::object(
            "HealthConditionSave", false,
            {{"Id", AmfValue::string("Hypertension")}, {"TickCount", AmfValue::integer(i)}}));
    }
    // The vector's head and the first record come to 55 bytes and the other 49 records to six
    // each, 349 in all against a limit of 354. The counter stays below 128 and so fits one byte;
    // one extra byte per record would break the limit.
    const Bytes bytes = encoded(AmfSamples::objectVector("HealthConditionSave", records));
    const std::string text(bytes.begin(), bytes.end());
    for (const char* once : {"HealthConditionSave", "Hypertension", "TickCount"}) {
        EXPECT_EQ(text.find(once), text.rfind(once)) << once;
    }
    // After the first record, each is its marker, a traits reference, two short references.
    EXPECT_LT(bytes.size(), 60u + 49u * 6u);
}

// The first case nests MAX_NESTING + 1 arrays, one too many. An empty name ends a member list in
// the format, so no member can be written under it, and an object that is not dynamic has no place
// for members beyond its sealed ones.
TEST(AmfFormatTest, RefusesToWriteWhatCannotBeReadBack) {
    const auto deep = [] {
        AmfValue value = AmfValue::null();
        for (std::size_t i = 0; i <= AmfDecoder::MAX_NESTING; ++i) value = AmfSamples::array({value});
        return value;
    }();
    const AmfValue cases[] = {
        deep,
        AmfSamples::object("", true, {}, {{"", AmfValue::integer(1)}}),
        AmfSamples::object("Sealed", false, {}, {{"extra", AmfValue::integer(1)}}),
        AmfSamples::array({}, {{"", AmfValue::null()}}),
    };
    for (const auto& value : cases) {
        const auto result = AmfEncoder::encode(value);
        EXPECT_FALSE(result.bytes.has_value());
        EXPECT_FALSE(result.error.empty());
    }
    // One level less is fine, and reads back.
    AmfValue deepest = AmfValue::null();
    for (std::size_t i = 0; i < AmfDecoder::MAX_NESTING; ++i) deepest = AmfSamples::array({deepest});
    EXPECT_TRUE(AmfSame::values(decoded(encoded(deepest)), deepest));
}
