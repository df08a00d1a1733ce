#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Callout.hpp"
#include "platform/ui/PopUpContentManager.hpp"

namespace tavorin::platform::ui {

// Shows the content in a callout that points at the source control (on a tablet, where there
// is room beside the control). A touch outside closes it.
class CalloutPopUpContentManager : public PopUpContentManager {
public:
    ~CalloutPopUpContentManager() override;

    void setSupportedPositions(std::vector<Callout::Position> positions) { positions_ = std::move(positions); }

    void open(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& source) override;
    void close() override;
    bool isOpen() const override { return callout_ != nullptr; }

private:
    std::shared_ptr<Callout> callout_;
    std::vector<Callout::Position> positions_;
};

}  // namespace tavorin::platform::ui
