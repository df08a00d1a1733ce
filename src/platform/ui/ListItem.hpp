#pragma once

#include <any>
#include <string>

namespace tavorin::platform::ui {

// One entry of a list: the text it shows and whatever the screen keeps with it (a language code).
struct ListItem {
    std::string label;
    std::any data;
};

}  // namespace tavorin::platform::ui
