#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ScreenNavigator.hpp"

namespace tavorin::interfaces {

// A screen navigator that remembers the order in which its screens were registered, so that
// tabs can slide in from the side their place in that order gives.
class ScreenNavigatorOrdered : public platform::ui::ScreenNavigator {
public:
    ScreenNavigatorOrdered() = default;

    void addScreen(const std::string& id, std::shared_ptr<platform::display::DisplayObject> item) override;
    void addScreen(const std::string& id, ScreenFactory item) override;
    // The ids in the order of their registration, appended to result.
    std::vector<std::string> getScreenIDs(std::vector<std::string> result = {}) const override;

    std::vector<std::string> sortedId;
};

}  // namespace tavorin::interfaces
