/*
 * Builds trace lines and passes them to one replaceable sink, stderr by default; an empty sink
 * drops them.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <utility>

namespace tavorin::platform::core {

Log::Sink& Log::sink() {
    // A local static is built on first use, so logging also works during static initialization.
    static Sink current = [](const std::string& line) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    };
    return current;
}

void Log::trace(std::string_view where, std::string_view message) {
    std::string line;
    line.reserve(where.size() + message.size() + 3);
    line.append("[").append(where).append("] ").append(message);
    if (auto& s = sink()) s(line);
}

Log::Sink Log::setSink(Sink sink) { return std::exchange(Log::sink(), std::move(sink)); }

}  // namespace tavorin::platform::core
