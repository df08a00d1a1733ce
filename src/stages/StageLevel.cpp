/*
 * Builds text names from the stage number, cut to int so no decimals appear.
 */
#include "stages/StageLevel.hpp"

#include "utils/IntegerConversion.hpp"

namespace tavorin::stages {

std::string StageLevel::TextKey(const char* suffix) const {
    return "Stage." + std::to_string(utils::CutToInt(StageNumber)) + suffix;
}

}  // namespace tavorin::stages
