#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/Bytes.hpp"

namespace tavorin::platform::store {

struct AmfArray;
struct AmfObject;
struct AmfObjectVector;
template <class T>
struct AmfVector;

// One value of the AMF 3 format. Scalars are held by value. Arrays, objects, byte arrays and
// vectors are shared handles: the format lets one object appear in several places of a graph,
// the decoder gives every reference to it the same handle, and the encoder writes a handle it
// has already written as a reference. A handle's const does not reach what it points to.
class AmfValue {
public:
    // In the order of the storage's alternatives.
    enum class Kind : std::uint8_t {
        Undefined, Null, Boolean, Integer, Double, String, Date,
        Array, Object, ByteArray, IntVector, UintVector, DoubleVector, ObjectVector
    };

    AmfValue() = default;  // undefined
    static AmfValue null();
    static AmfValue boolean(bool value);
    static AmfValue integer(std::int32_t value);
    static AmfValue number(double value);
    static AmfValue string(std::string value);
    static AmfValue date(double millisecondsSinceEpoch);
    // An empty handle makes a null value, never a dangling one.
    explicit AmfValue(std::shared_ptr<AmfArray> array);
    explicit AmfValue(std::shared_ptr<AmfObject> object);
    explicit AmfValue(std::shared_ptr<Bytes> byteArray);
    explicit AmfValue(std::shared_ptr<AmfVector<std::int32_t>> vector);
    explicit AmfValue(std::shared_ptr<AmfVector<std::uint32_t>> vector);
    explicit AmfValue(std::shared_ptr<AmfVector<double>> vector);
    explicit AmfValue(std::shared_ptr<AmfObjectVector> vector);

    Kind kind() const { return static_cast<Kind>(storage_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }

    // Each accessor gives nullptr when the value is of another kind.
    const bool* asBoolean() const { return std::get_if<bool>(&storage_); }
    const std::int32_t* asInteger() const { return std::get_if<std::int32_t>(&storage_); }
    const double* asDouble() const { return std::get_if<double>(&storage_); }
    const std::string* asString() const { return std::get_if<std::string>(&storage_); }
    const double* asDate() const;
    AmfArray* asArray() const { return handle<AmfArray>(); }
    AmfObject* asObject() const { return handle<AmfObject>(); }
    Bytes* asByteArray() const { return handle<Bytes>(); }
    AmfVector<std::int32_t>* asIntVector() const { return handle<AmfVector<std::int32_t>>(); }
    AmfVector<std::uint32_t>* asUintVector() const { return handle<AmfVector<std::uint32_t>>(); }
    AmfVector<double>* asDoubleVector() const { return handle<AmfVector<double>>(); }
    AmfObjectVector* asObjectVector() const { return handle<AmfObjectVector>(); }

    // What a shared handle points to (the encoder's key for references); nullptr for scalars.
    const void* identity() const;

    // "a Boolean", "an object of class 'StageInfo'", ...: for log lines.
    std::string describe() const;

private:
    struct Null {};
    struct Date {
        double milliseconds;
    };
    using Storage = std::variant<std::monostate, Null, bool, std::int32_t, double, std::string, Date,
                                 std::shared_ptr<AmfArray>, std::shared_ptr<AmfObject>, std::shared_ptr<Bytes>,
                                 std::shared_ptr<AmfVector<std::int32_t>>, std::shared_ptr<AmfVector<std::uint32_t>>,
                                 std::shared_ptr<AmfVector<double>>, std::shared_ptr<AmfObjectVector>>;

    explicit AmfValue(Storage storage) : storage_(std::move(storage)) {}

    template <class T>
    static Storage handleOrNull(std::shared_ptr<T> pointer) {
        if (!pointer) return Null{};
        return Storage(std::move(pointer));
    }
    template <class T>
    T* handle() const {
        const auto* pointer = std::get_if<std::shared_ptr<T>>(&storage_);
        return pointer != nullptr ? pointer->get() : nullptr;
    }

    Storage storage_;
};

}  // namespace tavorin::platform::store
