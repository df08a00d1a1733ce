/*
 * Fills in an empty patient name on reading; nullopt compares unequal and stays.
 */
#include "stages/StageInfo.hpp"

namespace tavorin::stages {

const std::optional<std::string>& StageInfo::VictimName() const {
    if (victimName_ == std::string()) victimName_ = DEFAULT_VICTIM_NAME;
    return victimName_;
}

}  // namespace tavorin::stages
