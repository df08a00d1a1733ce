/*
 * A clock whose zero is its own construction, so readings of two instances cannot be compared.
 */
#pragma once

#include <chrono>

#include "platform/core/TimeSource.hpp"

namespace tavorin::platform::core {

class RealTimeSource final : public TimeSource {
public:
    RealTimeSource();
    TimePoint now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace tavorin::platform::core
