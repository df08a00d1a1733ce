#include "utils/RandomGenerator.hpp"

namespace tavorin::utils {

RandomGenerator::RandomGenerator(std::uint64_t seed) : seed_(seed), engine_(seed) {}

double RandomGenerator::Next() {
    // The top 53 bits: std::generate_canonical may round up to 1.0 and differs between libraries.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace tavorin::utils
