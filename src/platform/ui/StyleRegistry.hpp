#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace tavorin::platform::ui {

class Control;

// A theme's registrations: a control class, either one style name or the class default, and
// the initializer that sets that style's properties. The rule for one control:
//   1. only registrations for the control's exact class count (a class derived from a toolkit
//      control is styled only by registrations of its own);
//   2. if it carries style names registered for that class, those initializers run, in the
//      order they were registered, and the class default does not;
//   3. otherwise the class default runs, if there is one.
// Registering a class and name again replaces the initializer and keeps its place. A style
// name the class has no registration for is logged once per class and name (the names of
// parts the toolkit builds itself are expected to be left to the class default, and are not).
class StyleRegistry {
public:
    using Initializer = std::function<void(Control&)>;

    template <class T>
    void registerStyle(const std::string& styleName, std::function<void(T&)> initializer) {
        add(typeid(T), styleName, wrap<T>(std::move(initializer)));
    }
    template <class T>
    void registerDefault(std::function<void(T&)> initializer) {
        add(typeid(T), std::nullopt, wrap<T>(std::move(initializer)));
    }

    // Runs the initializers the rule selects; false when none applies.
    bool apply(Control& control);

private:
    struct Registration {
        std::type_index type;
        std::optional<std::string> styleName;
        Initializer initializer;
    };

    template <class T>
    static Initializer wrap(std::function<void(T&)> initializer) {
        return [initializer = std::move(initializer)](Control& control) { initializer(static_cast<T&>(control)); };
    }
    void add(std::type_index type, std::optional<std::string> styleName, Initializer initializer);
    void reportUnregistered(const Control& control, std::type_index type, bool styledByDefault);

    std::vector<Registration> registrations_;
    std::set<std::pair<std::type_index, std::string>> reported_;
};

}  // namespace tavorin::platform::ui
