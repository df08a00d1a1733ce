#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/store/ClassBuilder.hpp"
#include "platform/store/ClassDescription.hpp"
#include "platform/store/ClassInfo.hpp"

namespace tavorin::platform::store {

// The record classes that can be stored, each under its alias (the class name written in the
// data). A record is written as a typed object of its alias and read back only from an object of
// that alias. Adding a class again replaces what was declared for it, so declaring the same
// aliases before every use is harmless.
class ClassRegistry {
public:
    // The record is constructed with T{} before the members found in the data are set.
    template <class T>
    ClassBuilder<T> add(std::string alias) {
        return add<T>(std::move(alias), [] { return T{}; });
    }

    // For records whose defaults need more than T{} (the time now, the device's language).
    template <class T>
    ClassBuilder<T> add(std::string alias, std::function<T()> factory) {
        auto description = std::make_unique<ClassDescription<T>>(std::move(alias), std::move(factory));
        ClassDescription<T>& added = *description;
        classes_[std::type_index(typeid(T))] = std::move(description);
        return ClassBuilder<T>(added);
    }

    // nullptr when the type was never added.
    const ClassInfo* find(std::type_index type) const;

private:
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> classes_;
};

}  // namespace tavorin::platform::store
