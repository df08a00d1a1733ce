/*
 * Keeps one set of services per stage, created on first request and found again by the stage's
 * address. Each set listens to its stage's frame event, which advances the tweens and then runs
 * the validation queue. Keys and text go to the focus manager, while wheel turns become events on
 * whatever lies under the pointer.
 */
#include "platform/ui/StageServices.hpp"

#include <algorithm>
#include <vector>

#include "platform/animation/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/ValidationQueue.hpp"
#include "platform/ui/WheelEvent.hpp"

namespace tavorin::platform::ui {

namespace {

struct Registered {
    // Expires with the stage, which the raw pointer beside it cannot show.
    std::weak_ptr<core::EventDispatcher*> alive;
    display::Stage* stage;
    std::unique_ptr<StageServices> services;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> entries;
    return entries;
}

}  // namespace

StageServices& StageServices::of(display::Stage& stage) {
    auto& entries = registry();
    // A stage that is gone can leave its address to a new one: forget the dead first.
    std::erase_if(entries, [](const Registered& r) { return r.alive.expired(); });
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Registered& r) { return r.stage == &stage; });
    if (it != entries.end()) return *it->services;
    // The services sit behind a pointer, so references handed out earlier stay valid when the
    // vector grows or moves its entries.
    entries.push_back({stage.aliveToken(), &stage, std::unique_ptr<StageServices>(new StageServices(stage))});
    return *entries.back().services;
}

// Null while the object is on no stage; callers must check, as Scroller does by jumping instead of
// gliding.
StageServices* StageServices::forObject(display::DisplayObject& object) {
    display::Stage* st = object.stage();
    return st != nullptr ? &of(*st) : nullptr;
}

StageServices::StageServices(display::Stage& stage)
    : stage_(stage),
      stageAlive_(stage.aliveToken()),
      validation_(std::make_unique<ValidationQueue>()),
      juggler_(std::make_unique<animation::Juggler>()),
      popUps_(std::make_unique<PopUpManager>(stage)),
      focus_(std::make_unique<FocusManager>(stage)) {
    frameListener_ = stage.addEventListener("enterFrame", [this](core::Event& e) { frame(e); }, this);
}

StageServices::~StageServices() {
    // An entry is dropped only at a later lookup, when its stage may be long gone; the reference
    // may be used only while the token lives.
    if (!stageAlive_.expired()) stage_.removeEventListener(frameListener_);
}

void StageServices::frame(const core::Event& event) {
    // Tweens move things first; the layout of whatever they changed follows in the same frame.
    if (const auto* elapsed = event.dataAs<core::Duration>()) juggler_->advance(*elapsed);
    // Runs even when the event carries no elapsed time and the tweens stand still.
    validation_->process();
}

bool StageServices::keyDown(std::uint32_t keyCode, bool shift, bool ctrl) { return focus_->keyDown(keyCode, shift, ctrl); }

void StageServices::text(const std::string& utf8) { focus_->text(utf8); }

void StageServices::wheel(float stageX, float stageY, float dx, float dy) {
    display::DisplayObject* target = stage_.hitTest(stage_.globalToLocal({stageX, stageY}));
    if (target == nullptr) return;
    WheelEvent event(dx, dy);
    // A Scroller that moves stops the event's propagation; one already at its limit lets it pass.
    target->dispatchEvent(event);
}

}  // namespace tavorin::platform::ui
