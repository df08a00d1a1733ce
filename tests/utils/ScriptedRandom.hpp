#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "utils/RandomGenerator.hpp"

namespace tavorin::utils::test {

// A generator that gives the draws a test names, in order, and fails the test past the last one.
class ScriptedRandom : public RandomGenerator {
public:
    ScriptedRandom(std::initializer_list<double> draws) : RandomGenerator(0), draws_(draws) {}

    double Next() override {
        if (next_ >= draws_.size()) throw std::logic_error("more draws than the test scripted");
        return draws_[next_++];
    }
    std::size_t used() const { return next_; }

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};

// The largest draw below 1.
constexpr double kJustBelowOne = 1.0 - 0x1.0p-53;

}  // namespace tavorin::utils::test
