/*
 * Writes an AmfValue tree into a byte buffer by recursion, in the order AmfDecoder reads it.
 * writeValue() handles plain values itself and passes shared handles to writeHandle(), which
 * writes either a reference or the contents. The tables for strings, traits and objects must be
 * numbered exactly as the decoder will number them, so a write method that takes a slot has to
 * keep in step with its reader. A fault is thrown by fail(), and encode() turns it into a Result
 * without bytes.
 */
#include "platform/store/AmfEncoder.hpp"

#include <bit>

#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfDecoder.hpp"
#include "platform/store/AmfFormatError.hpp"
#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfVector.hpp"

namespace tavorin::platform::store {

namespace {

// A count or a reference index shares its 29 bits with one flag bit.
constexpr std::size_t COUNT_END = U29_END >> 1;
// The traits header keeps four bits for its flags.
constexpr std::size_t SEALED_COUNT_END = U29_END >> 4;

// Called from writeHandle(), after writeValue() has dealt with the plain kinds, so the default
// stands for ObjectVector alone.
AmfMarker handleMarker(AmfValue::Kind kind) {
    switch (kind) {
        case AmfValue::Kind::Array: return AmfMarker::Array;
        case AmfValue::Kind::Object: return AmfMarker::Object;
        case AmfValue::Kind::ByteArray: return AmfMarker::ByteArray;
        case AmfValue::Kind::IntVector: return AmfMarker::IntVector;
        case AmfValue::Kind::UintVector: return AmfMarker::UintVector;
        case AmfValue::Kind::DoubleVector: return AmfMarker::DoubleVector;
        default: return AmfMarker::ObjectVector;
    }
}

}  // namespace

AmfEncoder::Result AmfEncoder::encode(const AmfValue& value) {
    AmfEncoder encoder;
    try {
        encoder.writeValue(value);
    } catch (const AmfFormatError& error) {
        return {std::nullopt, error.message + " (at byte " + std::to_string(error.offset) + " of the output)"};
    }
    return {std::move(encoder.out_), {}};
}

void AmfEncoder::fail(const std::string& message) const { throw AmfFormatError{out_.size(), message}; }

AmfEncoder::NestingGuard::NestingGuard(AmfEncoder& encoder) : encoder_(encoder) {
    if (++encoder_.depth_ > AmfDecoder::MAX_NESTING) {
        --encoder_.depth_;
        encoder_.fail("nested deeper than " + std::to_string(AmfDecoder::MAX_NESTING) + " levels");
    }
}

void AmfEncoder::writeValue(const AmfValue& value) {
    using Kind = AmfValue::Kind;
    switch (value.kind()) {
        case Kind::Undefined: return writeMarker(AmfMarker::Undefined);
        case Kind::Null: return writeMarker(AmfMarker::Null);
        case Kind::Boolean: return writeMarker(*value.asBoolean() ? AmfMarker::True : AmfMarker::False);
        case Kind::Integer: return writeInteger(*value.asInteger());
        case Kind::Double:
            writeMarker(AmfMarker::Double);
            return writeDouble(*value.asDouble());
        case Kind::String:
            writeMarker(AmfMarker::String);
            return writeString(*value.asString());
        case Kind::Date: return writeDate(*value.asDate());
        default: return writeHandle(value);
    }
}

// Every other kind is a shared handle: written in full once, then as a reference.
void AmfEncoder::writeHandle(const AmfValue& value) {
    // The marker comes before a reference too: the decoder reads it first and checks the kind of
    // the referenced slot against it.
    writeMarker(handleMarker(value.kind()));
    if (writeReference(value)) return;
    if (const auto* array = value.asArray()) return writeArray(*array);
    if (const auto* object = value.asObject()) return writeObject(*object);
    if (const auto* bytes = value.asByteArray()) return writeByteArray(*bytes);
    if (const auto* ints = value.asIntVector()) return writeNumberVector(*ints);
    if (const auto* uints = value.asUintVector()) return writeNumberVector(*uints);
    if (const auto* numbers = value.asDoubleVector()) return writeNumberVector(*numbers);
    writeObjectVector(*value.asObjectVector());
}

// A handle written before becomes a reference to its slot in the object table; a new one takes
// the next slot before its contents are written, as the decoder numbers them.
bool AmfEncoder::writeReference(const AmfValue& value) {
    // Sharing is judged by address: two handles to one object give one copy and a reference, while
    // equal contents in separate objects are written twice.
    const void* identity = value.identity();
    if (auto found = objects_.find(identity); found != objects_.end()) {
        writeU29(found->second << 1);
        return true;
    }
    // An index of COUNT_END or more would not fit a reference, so such a handle is not recorded
    // and is written in full each time. The counter is kept apart from objects_.size() because
    // dates take slots without an entry.
    if (objectSlots_ < COUNT_END) objects_.emplace(identity, objectSlots_);
    ++objectSlots_;
    return false;
}

// Splits the number into groups of 7 bits, highest first, with the top bit of a byte set when
// another follows. 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low 7 bits are 44.
void AmfEncoder::writeU29(std::uint32_t value) {
    if (value >= U29_END) fail("a 29-bit number cannot hold " + std::to_string(value));
    if (value < 0x80) {
        writeByte(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        writeByte(static_cast<std::uint8_t>((value >> 7) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        writeByte(static_cast<std::uint8_t>((value >> 14) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte has no continuation bit and carries 8 bits of data, hence shifts of 22,
        // 15 and 8 and a total of 7 + 7 + 7 + 8 = 29 bits.
        writeByte(static_cast<std::uint8_t>((value >> 22) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void AmfEncoder::writeUint32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(value >> shift));
}

void AmfEncoder::writeDouble(double value) {
    // Shifting the bit pattern puts the highest byte first whatever the byte order of the machine:
    // 1.0 starts with 0x3F 0xF0.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(bits >> shift));
}

// The format's integer has 29 bits with the sign in the highest; others are written as a Number.
void AmfEncoder::writeInteger(std::int32_t value) {
    // A number out of range changes kind on the way: 268435456 is read back as a Double.
    if (value < INTEGER_MIN || value > INTEGER_MAX) {
        writeMarker(AmfMarker::Double);
        return writeDouble(value);
    }
    writeMarker(AmfMarker::Integer);
    // The mask drops the sign bits above bit 28, so -1 becomes 0x1FFFFFFF; unmasked, writeU29()
    // would refuse a negative number.
    writeU29(static_cast<std::uint32_t>(value) & (U29_END - 1));
}

void AmfEncoder::writeCount(std::size_t count) {
    if (count >= COUNT_END) fail("a length of " + std::to_string(count) + " is beyond the format's limit");
    // The low bit marks content in place: a count of 3 is written as 7.
    writeU29(static_cast<std::uint32_t>(count << 1) | 1);
}

// The empty string is always written in full and never enters the table.
void AmfEncoder::writeString(std::string_view text) {
    if (text.empty()) return writeU29(1);
    if (auto found = strings_.find(text); found != strings_.end()) return writeU29(found->second << 1);
    writeCount(text.size());
    out_.insert(out_.end(), text.begin(), text.end());
    // When the table is full, a new string is still written but not recorded, since its index
    // could not be referred to.
    if (strings_.size() < COUNT_END) {
        const auto index = static_cast<std::uint32_t>(strings_.size());
        strings_.emplace(std::string(text), index);
    }
}

// A date is a value here, so it is never referenced, but it still takes a slot in the table.
void AmfEncoder::writeDate(double milliseconds) {
    writeMarker(AmfMarker::Date);
    writeU29(1);
    writeDouble(milliseconds);
    // The decoder gives each date a slot; without this step, references to handles after it would
    // be one too low.
    ++objectSlots_;
}

void AmfEncoder::writeArray(const AmfArray& array) {
    NestingGuard nesting(*this);
    writeCount(array.dense.size());
    writeNamedValues(array.associative);
    for (const auto& item : array.dense) writeValue(item);
}

void AmfEncoder::writeObject(const AmfObject& object) {
    NestingGuard nesting(*this);
    if (!object.dynamic && !object.dynamicMembers.empty()) fail("a sealed object cannot carry dynamic members");
    writeTraits(object);
    // Only values are written here; readObject() pairs them with the traits names by position.
    for (const auto& member : object.sealed) writeValue(member.value);
    if (object.dynamic) writeNamedValues(object.dynamicMembers);
}

// Order counts, because sealed values carry no names: a, b does not match b, a. The class name
// needs no test here, as writeTraits() searches within one class.
bool AmfEncoder::Traits::matches(const AmfObject& object) const {
    if (dynamic != object.dynamic || names.size() != object.sealed.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != object.sealed[i].name) return false;
    }
    return true;
}

// Objects share traits when class, dynamic flag and member names are all the same.
void AmfEncoder::writeTraits(const AmfObject& object) {
    auto& candidates = traitsByClass_[object.className];
    for (const auto index : candidates) {
        // Bit 0 set and bit 1 clear mean an object in place with known traits; index 1 is written
        // as 5.
        if (traits_[index].matches(object)) return writeU29((index << 2) | 0x01);
    }
    if (object.sealed.size() >= SEALED_COUNT_END) fail("too many sealed members");
    const auto count = static_cast<std::uint32_t>(object.sealed.size());
    // Two sealed members and the dynamic flag give 0x2B, the layout readTraits() takes apart.
    writeU29((count << 4) | (object.dynamic ? 0x08u : 0u) | 0x03u);
    writeString(object.className);
    for (const auto& member : object.sealed) writeString(member.name);
    if (traits_.size() < (U29_END >> 2)) {
        candidates.push_back(static_cast<std::uint32_t>(traits_.size()));
        Traits& added = traits_.emplace_back();
        added.dynamic = object.dynamic;
        for (const auto& member : object.sealed) added.names.push_back(member.name);
    }
}

// Named values end at an empty name, so an empty name cannot be one of them.
void AmfEncoder::writeNamedValues(const std::vector<AmfMember>& members) {
    for (const auto& member : members) {
        if (member.name.empty()) fail("a dynamic member or array key cannot be empty");
        writeString(member.name);
        writeValue(member.value);
    }
    // Written even for an empty list, because readNamedValues() needs this name to stop.
    writeString({});
}

void AmfEncoder::writeByteArray(const Bytes& bytes) {
    writeCount(bytes.size());
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

template <class T>
void AmfEncoder::writeNumberVector(const AmfVector<T>& vector) {
    writeCount(vector.items.size());
    writeByte(vector.fixed ? 1 : 0);
    for (const T item : vector.items) {
        if constexpr (std::is_same_v<T, double>) {
            writeDouble(item);
        } else {
            // An item of -1 goes out as 0xFFFFFFFF, which the decoder casts back to -1.
            writeUint32(static_cast<std::uint32_t>(item));
        }
    }
}

void AmfEncoder::writeObjectVector(const AmfObjectVector& vector) {
    NestingGuard nesting(*this);
    writeCount(vector.items.size());
    writeByte(vector.fixed ? 1 : 0);
    // The type name follows the flag byte as in readObjectVector(), and it can take a string slot
    // before the items do.
    writeString(vector.typeName);
    for (const auto& item : vector.items) writeValue(item);
}

}  // namespace tavorin::platform::store
