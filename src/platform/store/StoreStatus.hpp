#pragma once

#include <cstdint>
#include <string>

namespace tavorin::platform::store {

enum class StoreError : std::uint8_t {
    None,
    NoSpace,          // the device or the user's quota is full
    ReadOnly,         // the data folder or the file cannot be written
    Corrupt,          // the file is no readable database (it is moved aside)
    Io,               // any other failure of the device or the database
    InvalidArgument,  // a store name or key that cannot be used
    Unencodable,      // a value that cannot be written in the format
};

// The outcome of a store operation. Failures are values, already logged where they happened;
// the caller decides what the player sees.
class StoreStatus {
public:
    StoreStatus() = default;
    StoreStatus(StoreError error, std::string message) : error_(error), message_(std::move(message)) {}

    bool ok() const { return error_ == StoreError::None; }
    explicit operator bool() const { return ok(); }
    StoreError error() const { return error_; }
    const std::string& message() const { return message_; }

private:
    StoreError error_ = StoreError::None;
    std::string message_;
};

}  // namespace tavorin::platform::store
