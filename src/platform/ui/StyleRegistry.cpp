/*
 * Keeps a flat list of style initializers and, for a control, runs those registered for its exact
 * type. Registration ends in add, which replaces an entry or appends one; apply scans the list,
 * passes unmatched style names to reportUnregistered for a trace line, then calls the chosen
 * initializers. List order is run order, so where two named styles set the same property, the one
 * registered later wins.
 */
#include "platform/ui/StyleRegistry.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/Log.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/StyleNames.hpp"

namespace tavorin::platform::ui {

namespace {

std::string className(std::type_index type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so std::free is its deleter; if it fails, the raw
    // type name is logged instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void StyleRegistry::add(std::type_index type, std::optional<std::string> styleName, Initializer initializer) {
    // An empty styleName equals only another empty one, so a class default replaces the earlier
    // default and leaves the named styles alone.
    const auto same = std::find_if(registrations_.begin(), registrations_.end(),
                                   [&](const Registration& r) { return r.type == type && r.styleName == styleName; });
    if (same != registrations_.end()) {
        same->initializer = std::move(initializer);
        return;
    }
    registrations_.push_back({type, std::move(styleName), std::move(initializer)});
}

bool StyleRegistry::apply(Control& control) {
    const std::type_index type(typeid(control));
    std::vector<const Initializer*> named;
    const Initializer* byDefault = nullptr;
    for (const auto& r : registrations_) {
        if (r.type != type) continue;
        if (!r.styleName)
            byDefault = &r.initializer;
        else if (control.hasStyleName(*r.styleName))
            named.push_back(&r.initializer);
    }
    reportUnregistered(control, type, named.empty() && byDefault != nullptr);
    // Copies: an initializer may register styles and so move the list under us.
    std::vector<Initializer> chosen;
    for (const Initializer* init : named) chosen.push_back(*init);
    if (chosen.empty() && byDefault != nullptr) chosen.push_back(*byDefault);
    for (const auto& init : chosen) init(control);
    return !chosen.empty();
}

void StyleRegistry::reportUnregistered(const Control& control, std::type_index type, bool styledByDefault) {
    for (const auto& name : control.styleNames()) {
        if (StyleNames::isPartName(name)) continue;
        const bool registered = std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
            return r.type == type && r.styleName == name;
        });
        // The pair is recorded only once the name proves unregistered; insert gives false for a
        // pair already there, so later controls with it stay quiet.
        if (registered || !reported_.insert({type, name}).second) continue;
        core::Log::trace("StyleRegistry", "no style '" + name + "' for " + className(type) + "; " +
                                              (styledByDefault ? "it gets the class default" : "it stays unstyled"));
    }
}

}  // namespace tavorin::platform::ui
