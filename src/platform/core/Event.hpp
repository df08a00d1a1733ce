#pragma once

#include <any>
#include <string>
#include <utility>

namespace tavorin::platform::core {

class EventDispatcher;

// An event is a type string plus a payload. Game event classes derive from it and add
// typed parameters; listeners tell events apart by type and by the object they listen on.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    // The payload as T, or nullptr when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopsPropagation_ = true; }
    void stopImmediatePropagation() {
        stopsPropagation_ = true;
        stopsImmediatePropagation_ = true;
    }
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool stopsPropagation() const { return stopsPropagation_; }
    bool stopsImmediatePropagation() const { return stopsImmediatePropagation_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopsPropagation_ = false;
    bool stopsImmediatePropagation_ = false;
    bool defaultPrevented_ = false;
};

}  // namespace tavorin::platform::core
