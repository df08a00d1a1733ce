#pragma once

#include <string>

#include "platform/ui/LayoutGroup.hpp"

namespace tavorin::platform::ui {

class ScreenNavigator;

// A screen of a navigator: a layout group that the navigator sizes to itself and that knows
// under which id it is shown.
class Screen : public LayoutGroup {
public:
    const std::string& screenID() const { return screenID_; }
    ScreenNavigator* owner() const { return owner_; }

private:
    friend class ScreenNavigator;
    std::string screenID_;
    ScreenNavigator* owner_ = nullptr;
};

}  // namespace tavorin::platform::ui
