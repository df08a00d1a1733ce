#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace tavorin::platform::animation {

// One numeric value a tween can move: how to read and write it, and its name, which with the
// tween's target is the identity a newer tween takes the value over by.
struct Property {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;

    // A value reached through a getter and a setter (a display object's x, a sound's volume).
    template <class Get, class Set>
    static Property of(std::string name, Get get, Set set) {
        return {std::move(name), [get]() { return static_cast<double>(get()); },
                [set](double v) { set(v); }};
    }

    // A plain numeric member; whole-number members take the nearest whole value.
    template <class T>
        requires std::is_arithmetic_v<T>
    static Property of(std::string name, T& member) {
        T* at = &member;
        return {std::move(name), [at]() { return static_cast<double>(*at); },
                [at](double v) {
                    if constexpr (std::is_integral_v<T>)
                        *at = static_cast<T>(std::llround(v));
                    else
                        *at = static_cast<T>(v);
                }};
    }
};

}  // namespace tavorin::platform::animation
