/*
 * Feeds the decoder cut, random, altered and hand-made bytes and checks that each input ends in a
 * value or in an error with a position. The valid samples come from the encoder, and accepted
 * random input goes back through it, so the two are tried against each other. The last tests pin
 * down error texts, offsets and the limit on repeated text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AmfSamples.hpp"
#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfDecoder.hpp"
#include "platform/store/AmfEncoder.hpp"

using namespace tavorin::platform::store;
using tavorin::tests::AmfSamples;

namespace {

// value() throws if the samples cannot be encoded, so a broken encoder shows up here and not as a
// decoder error.
Bytes everythingEncoded() { return AmfEncoder::encode(AmfSamples::everything()).bytes.value(); }

// Whatever the decoder makes of bytes, it is a clean error within the bytes or a value that can be
// written again: never a crash (the sanitizer build watches for undefined behaviour here).
void expectCleanOutcome(const Bytes& bytes) {
    const auto result = AmfDecoder::decode(bytes);
    if (result.value) {
        EXPECT_TRUE(result.error.empty());
        // The result is not compared: odd input may decode to a value that the encoder refuses,
        // and the call just has to return.
        AmfEncoder::encode(*result.value);
    } else {
        EXPECT_FALSE(result.error.empty());
        // An offset equal to the size is allowed, as input that is cut off fails right after its
        // last byte.
        EXPECT_LE(result.errorOffset, bytes.size());
    }
}

}  // namespace

TEST(AmfDecoderRobustnessTest, EveryTruncationOfAValidEncodingIsAnError) {
    const Bytes full = everythingEncoded();
    // Without this check, a decoder that refuses everything would pass the loop below.
    ASSERT_TRUE(AmfDecoder::decode(full).value.has_value());
    for (std::size_t length = 0; length < full.size(); ++length) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        const auto result = AmfDecoder::decode(cut);
        EXPECT_FALSE(result.value.has_value()) << "length " << length;
        EXPECT_LE(result.errorOffset, length);
    }
}

TEST(AmfDecoderRobustnessTest, RandomAndMutatedBytesGiveAValueOrACleanError) {
    // The fixed seed gives the same generator sequence on each run, so a failing input comes up
    // again.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> byte(0, 255);
    // Random strings, biased toward the markers and small numbers so that they get past the first byte.
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes(static_cast<std::size_t>(random() % 48));
        // About a third of the bytes are drawn from 0 to 0x11, the range of the type markers; the
        // rest may be anything.
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 0x12 : byte(random));
        expectCleanOutcome(bytes);
    }
    const Bytes valid = everythingEncoded();
    for (int round = 0; round < 5000; ++round) {
        Bytes bytes = valid;
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
            // A position can be hit twice or get its old value back, so a changed copy may still
            // be valid.
            bytes[random() % bytes.size()] = static_cast<std::uint8_t>(byte(random));
        }
        expectCleanOutcome(bytes);
    }
}

TEST(AmfDecoderRobustnessTest, MalformedInputsNameTheirFault) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t offset;
        const char* says;
    };
    Bytes deep;
    // Each three bytes open an array with one dense element and no named part, whose element is
    // the next array.
    for (int i = 0; i < 100000; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    // In these headers the lowest bit tells inline data (1) from a reference (0). 06 02 is
    // therefore string reference 1, and 09 03 an inline array of one element. The offset is where
    // the error must point: an overlong string fails at 5, after its marker and four length bytes,
    // and the nested arrays at the marker of the first one too deep.
    const Case cases[] = {
        {"empty", {}, 0, "cut off"},
        {"string longer than the bytes", AmfSamples::hex("06 FF FF FF 7F 41"), 5, "cut off"},
        {"string reference before any string", AmfSamples::hex("06 02"), 1, "string reference 1"},
        {"dense count beyond the bytes", AmfSamples::hex("09 FF FF FF 7F 01"), 0, "cannot fit"},
        {"sealed count beyond the bytes", AmfSamples::hex("0A FF FF FF F3 01"), 0, "cannot fit"},
        {"vector count beyond the bytes", AmfSamples::hex("0D 09 00 00 00 00 01"), 0, "cannot fit"},
        {"object reference before any object", AmfSamples::hex("0A 00"), 0, "object reference 0"},
        {"traits reference before any traits", AmfSamples::hex("0A 05"), 0, "traits reference 1"},
        {"an array that contains itself", AmfSamples::hex("09 03 01 09 00"), 3, "back into itself"},
        {"a reference of the wrong kind", AmfSamples::hex("09 05 01 0C 01 09 02"), 5, "not what its marker"},
        {"externalizable class", AmfSamples::hex("0A 07 05 50 74"), 0, "externalizable class 'Pt'"},
        {"XML", AmfSamples::hex("0B 03 61"), 0, "XML"},
        {"dictionary", AmfSamples::hex("11 01 00"), 0, "dictionaries"},
        {"unknown marker", AmfSamples::hex("12"), 0, "unknown type marker 18"},
        {"bytes after the value", AmfSamples::hex("01 01"), 1, "1 bytes after the value"},
        {"nesting beyond the limit", deep, 3 * AmfDecoder::MAX_NESTING, "nested deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = AmfDecoder::decode(c.bytes);
        EXPECT_FALSE(result.value.has_value());
        EXPECT_EQ(result.errorOffset, c.offset);
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
    }
}

TEST(AmfDecoderRobustnessTest, ReferencesCannotMultiplyTextWithoutLimit) {
    // One string of 1 MiB, then forty references to it: 41 MiB of text from 1 MiB of bytes.
    constexpr std::size_t size = 1 << 20;
    // 0x53 is 83, or (41 << 1) | 1: the long string and its forty references.
    Bytes bytes = AmfSamples::hex("09 53 01");  // dense count 41, no associative part
    bytes.insert(bytes.end(), {0x06, 0x80, 0xC0, 0x80, 0x01});  // (size << 1) | 1 in four bytes
    bytes.insert(bytes.end(), size, 'x');
    // 06 00 refers to string 0, so two bytes stand for another 1 MiB of text.
    for (int i = 0; i < 40; ++i) bytes.insert(bytes.end(), {0x06, 0x00});
    const auto result = AmfDecoder::decode(bytes);
    EXPECT_FALSE(result.value.has_value());
    EXPECT_NE(result.error.find("strings add up"), std::string::npos) << result.error;

    // Ten references are within the limit and read.
    Bytes fine = AmfSamples::hex("09 17 01");
    fine.insert(fine.end(), {0x06, 0x80, 0xC0, 0x80, 0x01});
    fine.insert(fine.end(), size, 'x');
    for (int i = 0; i < 10; ++i) fine.insert(fine.end(), {0x06, 0x00});
    const auto read = AmfDecoder::decode(fine);
    ASSERT_TRUE(read.value.has_value()) << read.error;
    // The last element is a reference, so its full size shows that references are resolved to the
    // text.
    EXPECT_EQ(read.value->asArray()->dense.back().asString()->size(), size);
}
