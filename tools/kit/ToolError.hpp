#pragma once

#include <stdexcept>
#include <string>

namespace tavorin::tools::kit {

// Everything a tool cannot do is one of these, carrying the file and the place that caused it;
// each tool's main prints it once and fails the build step.
class ToolError : public std::runtime_error {
public:
    ToolError(const std::string& file, const std::string& message)
        : std::runtime_error(file + ": " + message) {}
};

}  // namespace tavorin::tools::kit
