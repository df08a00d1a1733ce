#pragma once

#include <memory>

#include "platform/ui/OutsideTouchWatcher.hpp"
#include "platform/ui/PopUpContentManager.hpp"

namespace tavorin::platform::ui {

// Shows the content as a modal pop-up across the stage less the margins, centred vertically
// within them (on a phone, where nothing fits beside the control). A tap outside closes it.
class VerticalCenteredPopUpContentManager : public PopUpContentManager {
public:
    ~VerticalCenteredPopUpContentManager() override;

    void setMargins(float top, float right, float bottom, float left);
    void setMargin(float all) { setMargins(all, all, all, all); }

    void open(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& source) override;
    void close() override;
    bool isOpen() const override { return content_ != nullptr; }

private:
    void place();
    // Takes the content down; tells the listeners unless the manager itself is going.
    void dismiss(bool notify);

    std::shared_ptr<display::DisplayObject> content_;
    OutsideTouchWatcher outside_;
    float top_ = 0, right_ = 0, bottom_ = 0, left_ = 0;
};

}  // namespace tavorin::platform::ui
