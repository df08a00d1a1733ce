#pragma once

#include <cstdint>
#include <random>

namespace tavorin::utils {

// The one source of chance of a run. Every draw of the run comes from the same generator in
// the same order, so a run replays exactly from its seed; the 64-bit Mersenne Twister is
// fixed by the C++ standard, so the draws are the same with any compiler and library. Pass
// it to whatever draws; never make a second one for the same run.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);
    virtual ~RandomGenerator() = default;
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;

    std::uint64_t seed() const { return seed_; }
    // Uniform in [0, 1), on a grid of 2^-53: every value is a double exactly.
    virtual double Next();

private:
    std::uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace tavorin::utils
