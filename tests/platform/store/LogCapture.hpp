#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"

namespace tavorin::tests {

// Collects the trace lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        previous_ = platform::core::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { platform::core::Log::setSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines hold every one of the parts.
    std::size_t count(std::initializer_list<std::string> parts) const {
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return line.find(part) != std::string::npos; });
        }));
    }

    std::vector<std::string> lines;

private:
    platform::core::Log::Sink previous_;
};

}  // namespace tavorin::tests
