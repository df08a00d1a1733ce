#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Rectangle.hpp"
#include "platform/ui/Control.hpp"
#include "platform/ui/OutsideTouchWatcher.hpp"
#include "platform/ui/Paddings.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/Size.hpp"

namespace tavorin::platform::ui {

// A bubble of content anchored at a display object (its origin), with an arrow that points
// at the origin's centre. It sits on the first side of the origin, among those it may use, where
// it fits between the stage paddings (the side with most room when none fits), follows the
// origin when it moves, and closes (dispatching "close") when the player touches outside it,
// unless told to stay, or when its origin leaves the stage.
class Callout : public Control, public Paddings {
public:
    // The side of the origin the callout takes; its arrow is on its opposite edge.
    enum class Position { Top, Right, Bottom, Left };
    static inline const std::string CLOSE = "close";

    // Shows content in a callout at origin as a pop-up of origin's stage; no positions means
    // any. Modal callouts block the screen beneath with an invisible overlay unless another is
    // given. nullptr, after a log line, when origin is not on a stage.
    static std::shared_ptr<Callout> show(std::shared_ptr<display::DisplayObject> content, display::DisplayObject& origin,
                                         std::vector<Position> supportedPositions = {}, bool isModal = true,
                                         PopUpManager::OverlayFactory overlayFactory = {});
    // How far every callout keeps from the stage's edges (class-wide).
    static void setStagePaddings(float top, float right, float bottom, float left);
    static display::Rectangle stagePaddings();

    Callout();
    ~Callout() override;

    display::DisplayObject* content() const { return content_.get(); }
    void setContent(std::shared_ptr<display::DisplayObject> content);
    display::DisplayObject* origin() const;
    void setOrigin(display::DisplayObject* origin);
    void setSupportedPositions(std::vector<Position> positions);
    Position position() const { return position_; }

    void setBackgroundSkin(std::shared_ptr<display::DisplayObject> skin);
    // The arrow on the callout's edge of that name (the top arrow points up at an origin above).
    void setArrowSkin(Position edge, std::shared_ptr<display::DisplayObject> skin);
    // Between the arrow on that edge and the background; negative overlaps them.
    void setArrowGap(Position edge, float gap);

    void setCloseOnTouchBeganOutside(bool close) { closeOnTouchBeganOutside_ = close; }
    void setCloseOnTouchEndedOutside(bool close) { closeOnTouchEndedOutside_ = close; }
    void setDisposeOnSelfClose(bool dispose) { disposeOnSelfClose_ = dispose; }
    void setDisposeContent(bool dispose) { disposeContent_ = dispose; }

    // Takes it off the pop-up layer; "close" is dispatched first.
    void close(bool dispose = false);
    void Dispose() override;

protected:
    void draw() override;
    void paddingsChanged() override { invalidate(INVALID_LAYOUT); }

private:
    void watchStage(bool on);
    display::Rectangle originBounds() const;
    // The first side where the callout fits (or the one with most room); extent gives the
    // callout's size with the arrow that side needs.
    Position choosePosition(const display::Rectangle& origin, const std::function<Size(Position)>& extent) const;
    static std::size_t slot(Position p) { return static_cast<std::size_t>(p); }

    std::shared_ptr<display::DisplayObject> content_;
    display::DisplayObject* origin_ = nullptr;
    std::weak_ptr<core::EventDispatcher*> originAlive_;
    display::Rectangle lastOrigin_;
    bool originSet_ = false;
    std::vector<Position> supported_;
    Position position_ = Position::Bottom;
    std::shared_ptr<display::DisplayObject> background_;
    std::array<std::shared_ptr<display::DisplayObject>, 4> arrows_;
    std::array<float, 4> arrowGaps_{0, 0, 0, 0};
    bool closeOnTouchBeganOutside_ = true;
    bool closeOnTouchEndedOutside_ = true;
    bool disposeOnSelfClose_ = true;
    bool disposeContent_ = true;
    bool closing_ = false;
    OutsideTouchWatcher outside_;
};

}  // namespace tavorin::platform::ui
