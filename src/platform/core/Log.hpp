#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavorin::platform::core {

// Plain trace lines, one per failure or notable step: "[where] message".
// Tests swap the sink to read what was logged.
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void trace(std::string_view where, std::string_view message);
    // Returns the previous sink so a test can restore it.
    static Sink setSink(Sink sink);

private:
    static Sink& sink();
};

}  // namespace tavorin::platform::core
