#pragma once

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.hpp"

namespace tavorin::platform::ui {

class Control;

// The controls of one stage that wait to be drawn. Processing validates parents before their
// children (a parent sizes its parts, which then lay themselves out once), and goes on with
// controls that the pass itself invalidated, so one frame ends with everything laid out.
class ValidationQueue {
public:
    void add(Control& control);
    void process();
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Control* control;
        std::weak_ptr<core::EventDispatcher*> alive;
        int depth;
    };

    std::vector<Entry> entries_;
    bool processing_ = false;
};

}  // namespace tavorin::platform::ui
