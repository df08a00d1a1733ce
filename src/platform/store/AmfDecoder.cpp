/*
 * Turns a byte span into one AmfValue by recursive descent, or into an error text with the offset
 * where reading stopped. decode() builds a decoder for the call, readValue() picks a reader by
 * marker byte, and container readers call readValue() again for their contents. Strings, traits
 * and objects go into three tables in the order they are met, and later references are indexes
 * into them, so a slot taken too early, too late or not at all shifts the meaning of the
 * references after it. Faults are thrown by fail() and become a Result in decode().
 */
#include "platform/store/AmfDecoder.hpp"

#include <new>

#include "platform/store/AmfArray.hpp"
#include "platform/store/AmfFormatError.hpp"
#include "platform/store/AmfMarker.hpp"
#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfObjectVector.hpp"
#include "platform/store/AmfVector.hpp"

namespace tavorin::platform::store {

namespace {

// The lowest bit of a header tells whether content follows or the other bits are a table index: 7
// announces 3 bytes or items in place, 6 refers to slot 3.
bool isInline(std::uint32_t header) { return (header & 1) != 0; }

}  // namespace

AmfDecoder::Result AmfDecoder::decode(std::span<const std::uint8_t> bytes) {
    AmfDecoder decoder(bytes);
    try {
        AmfValue value = decoder.readValue();
        if (decoder.reader_.remaining() != 0) {
            fail(decoder.reader_.offset(), std::to_string(decoder.reader_.remaining()) + " bytes after the value");
        }
        return {std::move(value), 0, {}};
    } catch (const AmfFormatError& error) {
        return {std::nullopt, error.offset, error.message};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, decoder.reader_.offset(), "out of memory"};
    }
}

void AmfDecoder::fail(std::size_t at, std::string message) { throw AmfFormatError{at, std::move(message)}; }

AmfDecoder::NestingGuard::NestingGuard(AmfDecoder& decoder, std::size_t at) : decoder_(decoder) {
    // A destructor does not run for an object whose constructor throws, so the count is taken back
    // here before failing.
    if (++decoder_.depth_ > MAX_NESTING) {
        --decoder_.depth_;
        fail(at, "nested deeper than " + std::to_string(MAX_NESTING) + " levels");
    }
}

AmfValue AmfDecoder::readValue() {
    const std::size_t at = reader_.offset();
    const std::uint8_t marker = reader_.readByte();
    switch (static_cast<AmfMarker>(marker)) {
        case AmfMarker::Date: return readDate(at);
        case AmfMarker::Array: return readArray(at);
        case AmfMarker::Object: return readObject(at);
        case AmfMarker::ByteArray: return readByteArray(at);
        case AmfMarker::IntVector: return readNumberVector<std::int32_t>(AmfValue::Kind::IntVector, at);
        case AmfMarker::UintVector: return readNumberVector<std::uint32_t>(AmfValue::Kind::UintVector, at);
        case AmfMarker::DoubleVector: return readNumberVector<double>(AmfValue::Kind::DoubleVector, at);
        case AmfMarker::ObjectVector: return readObjectVector(at);
        default: return readScalar(marker, at);
    }
}

AmfValue AmfDecoder::readScalar(std::uint8_t marker, std::size_t at) {
    switch (static_cast<AmfMarker>(marker)) {
        case AmfMarker::Undefined: return AmfValue();
        case AmfMarker::Null: return AmfValue::null();
        case AmfMarker::False: return AmfValue::boolean(false);
        case AmfMarker::True: return AmfValue::boolean(true);
        case AmfMarker::Integer: return readInteger();
        case AmfMarker::Double: return AmfValue::number(reader_.readDouble());
        case AmfMarker::String: return AmfValue::string(readString());
        case AmfMarker::XmlDocument:
        case AmfMarker::Xml: fail(at, "XML values are not read by this store");
        case AmfMarker::Dictionary: fail(at, "dictionaries are not read by this store");
        default: fail(at, "unknown type marker " + std::to_string(marker));
    }
}

// The highest of the 29 bits is the sign.
AmfValue AmfDecoder::readInteger() {
    const std::uint32_t bits = reader_.readU29();
    const auto value = static_cast<std::int32_t>(bits);
    // 0x1FFFFFFF has bit 28 set, so 2^29 is subtracted and the result is -1; 0x0FFFFFFF has it
    // clear and stays 268435455.
    return AmfValue::integer((bits & (U29_END >> 1)) != 0 ? value - static_cast<std::int32_t>(U29_END) : value);
}

std::string AmfDecoder::readString() {
    const std::size_t at = reader_.offset();
    const std::uint32_t header = reader_.readU29();
    if (!isInline(header)) {
        const std::size_t index = header >> 1;
        if (index >= strings_.size()) {
            fail(at, "string reference " + std::to_string(index) + " with only " + std::to_string(strings_.size()) +
                         " strings read");
        }
        return copyText(strings_[index], at);
    }
    std::string text = reader_.readText(header >> 1);
    // The empty string takes no slot, which matches AmfEncoder::writeString(); storing it would
    // shift every later string index by one.
    if (!text.empty()) strings_.push_back(copyText(text, at));
    return text;
}

std::string AmfDecoder::copyText(const std::string& text, std::size_t at) {
    // The running total is never lowered, and it is checked before the return makes the copy;
    // exactly MAX_TEXT_BYTES still passes.
    textBytes_ += text.size();
    if (textBytes_ > MAX_TEXT_BYTES) fail(at, "the strings add up to more than " + std::to_string(MAX_TEXT_BYTES) + " bytes");
    return text;
}

// Returns nullptr when the content is in place, which tells the caller to go on reading. Otherwise
// the pointer leads into objects_, so it has to be copied from before remember() can grow that
// vector.
const AmfValue* AmfDecoder::referenced(std::uint32_t header, AmfValue::Kind kind, std::size_t at) const {
    if (isInline(header)) return nullptr;
    const std::size_t index = header >> 1;
    if (index >= objects_.size()) {
        fail(at, "object reference " + std::to_string(index) + " with only " + std::to_string(objects_.size()) +
                     " objects read");
    }
    // The slot belongs to a container whose contents are still being read. Accepting the reference
    // would make a cycle of shared_ptr handles, which reference counting never frees.
    if (!complete_[index]) fail(at, "object reference " + std::to_string(index) + " points back into itself");
    // All kinds share one table, so an index in range can still name a value of a different kind
    // than the marker.
    if (objects_[index].kind() != kind) {
        fail(at, "object reference " + std::to_string(index) + " is " + objects_[index].describe() +
                     ", not what its marker announces");
    }
    return &objects_[index];
}

// Containers take their slot before their contents are read, as the format numbers them.
std::size_t AmfDecoder::remember(AmfValue value) {
    objects_.push_back(std::move(value));
    complete_.push_back(false);
    return objects_.size() - 1;
}

AmfValue AmfDecoder::readDate(std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, AmfValue::Kind::Date, at)) return *earlier;
    auto date = AmfValue::date(reader_.readDouble());
    complete_[remember(date)] = true;
    return date;
}

AmfValue AmfDecoder::readArray(std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, AmfValue::Kind::Array, at)) return *earlier;
    const std::size_t denseCount = header >> 1;
    // An item takes at least its marker byte, so a count above the bytes left is refused before
    // any item is read.
    reader_.requireItems(denseCount, 1, at);
    NestingGuard nesting(*this, at);
    auto array = std::make_shared<AmfArray>();
    // The table and the returned value hold the same shared array, so what is filled in below is
    // also what later references see.
    const std::size_t slot = remember(AmfValue(array));
    readNamedValues(array->associative);
    for (std::size_t i = 0; i < denseCount; ++i) array->dense.push_back(readValue());
    complete_[slot] = true;
    return AmfValue(array);
}

AmfValue AmfDecoder::readObject(std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, AmfValue::Kind::Object, at)) return *earlier;
    const std::size_t traitsIndex = readTraits(header, at);
    NestingGuard nesting(*this, at);
    auto object = std::make_shared<AmfObject>();
    object->className = copyText(traits_[traitsIndex].className, at);
    object->dynamic = traits_[traitsIndex].dynamic;
    const std::size_t slot = remember(AmfValue(object));
    // Indexed each time: reading a member may add traits and move the table.
    for (std::size_t i = 0; i < traits_[traitsIndex].names.size(); ++i) {
        // Names are copied into each object, though its traits may be a short reference, so each
        // copy counts towards the text limit.
        std::string name = copyText(traits_[traitsIndex].names[i], at);
        AmfValue value = readValue();
        object->sealed.push_back({std::move(name), std::move(value)});
    }
    if (object->dynamic) readNamedValues(object->dynamicMembers);
    complete_[slot] = true;
    return AmfValue(object);
}

std::size_t AmfDecoder::readTraits(std::uint32_t header, std::size_t at) {
    // Bit 0 was tested by referenced(); bit 1 marks traits given in place, bit 2 an externalizable
    // class, bit 3 a dynamic one, and the rest is the sealed count. 0x2B thus means new dynamic
    // traits with 2 sealed names, while 0x05 has bit 1 clear and refers to traits 1.
    if ((header & 0x02) == 0) {
        const std::size_t index = header >> 2;
        if (index >= traits_.size()) {
            fail(at, "traits reference " + std::to_string(index) + " with only " + std::to_string(traits_.size()) +
                         " traits read");
        }
        return index;
    }
    if ((header & 0x04) != 0) fail(at, "externalizable class '" + readString() + "' cannot be read");
    Traits traits;
    traits.dynamic = (header & 0x08) != 0;
    const std::size_t sealedCount = header >> 4;
    reader_.requireItems(sealedCount, 1, at);
    traits.className = readString();
    for (std::size_t i = 0; i < sealedCount; ++i) traits.names.push_back(readString());
    traits_.push_back(std::move(traits));
    return traits_.size() - 1;
}

// Named values end at the empty name; each one takes at least a byte, so the loop ends with the data.
void AmfDecoder::readNamedValues(std::vector<AmfMember>& into) {
    for (std::string name = readString(); !name.empty(); name = readString()) {
        AmfValue value = readValue();
        into.push_back({std::move(name), std::move(value)});
    }
}

AmfValue AmfDecoder::readByteArray(std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, AmfValue::Kind::ByteArray, at)) return *earlier;
    const auto span = reader_.readSpan(header >> 1);
    AmfValue bytes(std::make_shared<Bytes>(span.begin(), span.end()));
    complete_[remember(bytes)] = true;
    return bytes;
}

template <class T>
AmfValue AmfDecoder::readNumberVector(AmfValue::Kind kind, std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, kind, at)) return *earlier;
    const std::size_t count = header >> 1;
    auto vector = std::make_shared<AmfVector<T>>();
    vector->fixed = reader_.readByte() != 0;
    // Checked after the flag byte is consumed, so the bytes left are compared with the items
    // alone, and before reserve(), so that a false count cannot ask for memory.
    reader_.requireItems(count, sizeof(T), at);
    vector->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, double>) {
            vector->items.push_back(reader_.readDouble());
        } else {
            // Signed items arrive as the same 32 bits: 0xFFFFFFFF becomes -1 for std::int32_t.
            vector->items.push_back(static_cast<T>(reader_.readUint32()));
        }
    }
    AmfValue value(vector);
    // Numbers contain no references, so taking the slot after the items gives the same index as
    // taking it before them.
    complete_[remember(value)] = true;
    return value;
}

AmfValue AmfDecoder::readObjectVector(std::size_t at) {
    const std::uint32_t header = reader_.readU29();
    if (const auto* earlier = referenced(header, AmfValue::Kind::ObjectVector, at)) return *earlier;
    const std::size_t count = header >> 1;
    auto vector = std::make_shared<AmfObjectVector>();
    vector->fixed = reader_.readByte() != 0;
    // Read before the items, because it may take the next string slot ahead of any string in them.
    vector->typeName = readString();
    reader_.requireItems(count, 1, at);
    NestingGuard nesting(*this, at);
    const std::size_t slot = remember(AmfValue(vector));
    for (std::size_t i = 0; i < count; ++i) vector->items.push_back(readValue());
    complete_[slot] = true;
    return AmfValue(vector);
}

}  // namespace tavorin::platform::store
