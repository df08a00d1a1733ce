#pragma once

#include <string>

namespace tavorin::platform::store {

// A failed SQLite call as the store reports it: the extended result code, the operating
// system's error number behind it (0 when none) and SQLite's message.
struct SqlResult {
    int code = 0;
    int systemError = 0;
    std::string message;

    bool ok() const { return code == 0; }
};

}  // namespace tavorin::platform::store
