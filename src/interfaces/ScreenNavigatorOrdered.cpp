/*
 * Adds to the base navigator a list of ids in call order. Both addScreen overloads hand the screen
 * to the base first, so if the base throws, sortedId stays as it was.
 */
#include "interfaces/ScreenNavigatorOrdered.hpp"

namespace tavorin::interfaces {

void ScreenNavigatorOrdered::addScreen(const std::string& id, std::shared_ptr<platform::display::DisplayObject> item) {
    ScreenNavigator::addScreen(id, std::move(item));
    sortedId.push_back(id);
}

void ScreenNavigatorOrdered::addScreen(const std::string& id, ScreenFactory item) {
    ScreenNavigator::addScreen(id, std::move(item));
    sortedId.push_back(id);
}

std::vector<std::string> ScreenNavigatorOrdered::getScreenIDs(std::vector<std::string> result) const {
    result.insert(result.end(), sortedId.begin(), sortedId.end());
    return result;
}

}  // namespace tavorin::interfaces
