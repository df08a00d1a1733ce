/*
 * Puts the asset's views on the screen, passes HUD events on to the stage and runs the options and
 * quit dialogs. SetAsset finds the HUD and connects its events, so nothing is routed before it.
 * Opening the options pauses the clock, which resumes when they are closed or the quit question is
 * declined; confirming saves and quits instead. Each dialog has its own set of links, so one can
 * go without disturbing the others.
 */
#include "interfaces/headless/HeadlessStageUI.hpp"

#include "app/GlobalAsset.hpp"
#include "clock/GlobalClock.hpp"
#include "events/HudEvent.hpp"
#include "events/StageMessageEvent.hpp"
#include "interfaces/anatomyui/AnatomyUI.hpp"
#include "interfaces/headless/HeadlessHudUI.hpp"
#include "interfaces/stageui/StageActions.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Timers.hpp"
#include "platform/display/Image.hpp"
#include "resources/Resources.hpp"
#include "sounds/AeSoundGroup.hpp"
#include "sounds/SoundManager.hpp"
#include "stages/StageAsset.hpp"

namespace tavorin::interfaces::headless {

using events::HudEvent;
using platform::core::Event;
using resources::Resources;

namespace {

constexpr const char* kWhere = "interfaces/headless/HeadlessStageUI.cpp";

// Null for an event of another class, so callers check before they read its parameters.
const events::HudEvent* hudEvent(Event& e) { return dynamic_cast<const HudEvent*>(&e); }

}  // namespace

HeadlessStageUI::HeadlessStageUI(stageui::StageActions& stage, platform::core::Timers& timers)
    : stage_(&stage), timers_(timers), hudText_(std::make_shared<platform::display::Sprite>()) {
    hudText_->setTouchable(false);
    // Stays hidden until SetAsset has placed the views.
    hudText_->setVisible(false);
    addChild(hudText_);
}

HeadlessStageUI::~HeadlessStageUI() { Dispose(); }

hud::HudUI* HeadlessStageUI::Hud() const { return hud_; }

void HeadlessStageUI::SetAsset(stages::StageAsset& stageAsset) {
    // Null both for an asset with no HUD and for a HUD of another type; either way no view is
    // added.
    hud_ = dynamic_cast<HeadlessHudUI*>(stageAsset.Hud.get());
    if (hud_ == nullptr) {
        platform::core::Log::trace(kWhere, "the stage's HUD is not a headless one; the screen stays empty");
        return;
    }
    asset_ = &stageAsset;
    // The order of adding is the stacking order, back to front: the background first, the
    // emergency room last.
    if (stageAsset.BackgroundImage) addChild(stageAsset.BackgroundImage);
    if (stageAsset.Anatomy) addChild(stageAsset.Anatomy);
    addChild(hud_->AnatomyPanel());
    addChild(hud_->BottomPanel());
    addChild(hud_->TopPanel());
    addChild(hud_->ImmunePanel());
    addChild(hud_->EmergencyRoom());
    route();
    // The text layer was added in the constructor and so lies beneath the new views. With a
    // background, an anatomy and five panels there are eight children, and it moves to index 7.
    setChildIndex(hudText_.get(), numChildren() - 1);
    hudText_->setVisible(true);
}

void HeadlessStageUI::route() {
    hud::TopPanelUI& top = *hud_->TopPanel();
    hudLinks_.listen(top, HudEvent::OPENOPTIONSPANEL, [this](Event&) { openOptionsPanel(); });
    // One listener for each state, each with its own copy of `on`.
    for (const bool on : {true, false})
        hudLinks_.listen(top, on ? HudEvent::FASTFORWARD_ACTIVATED : HudEvent::FASTFORWARD_DEACTIVATED,
                         [this, on](Event& e) {
                             e.stopPropagation();
                             if (stage_ != nullptr) stage_->SetFastForward(on);
                         });
    hudLinks_.listen(*hud_->AnatomyPanel(), HudEvent::SYSTEMBAR_CLICKED, [this](Event& e) {
        // The panel's own event ends here, and a new one with the same parameters leaves from this
        // screen.
        e.stopPropagation();
        HudEvent relayed(HudEvent::SYSTEMBAR_CLICKED, hudEvent(e) != nullptr ? hudEvent(e)->params : std::nullopt);
        dispatchEvent(relayed);
    });
}

void HeadlessStageUI::openOptionsPanel() {
    // One panel at a time; opening again while it is up does nothing.
    if (options_) return;
    options_ = app::GlobalAsset::GetOptionsPanel();
    // Returns before the clock is paused, since without a panel there would be no closing event to
    // resume it.
    if (!options_) return;
    optionsLinks_.listen(*options_, HudEvent::CLOSEOPTIONSPANEL, [this](Event& e) {
        const HudEvent* closing = hudEvent(e);
        // Quits only when the event carries parameters that say so; otherwise closing counts as
        // resuming.
        closeOptionsPanel(closing != nullptr && closing->params && closing->params->OverPanelQuit);
    });
    pauseClock();
    addChild(options_);
    sounds::SoundManager::getInstance().playSound(stages::StageAsset::Sound_Hud_BottomPanel_ButtonClick);
}

void HeadlessStageUI::closeOptionsPanel(bool quit) {
    optionsLinks_.clear();
    // Closed from inside its own button's event: nothing of it is touched after this.
    const std::shared_ptr<hud::OptionsPanel> gone = std::move(options_);
    gone->removeFromParent();
    gone->Dispose();
    // On quit the clock stays paused while the question is up, and the answer decides whether it
    // resumes.
    if (quit)
        askQuitConfirmation();
    else
        resumeClock();
}

void HeadlessStageUI::askQuitConfirmation() {
    confirmation_ = std::make_shared<HeadlessStageMessagePopupUI>(stages::StageMessage(
        Resources::GetValue("StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Text"),
        Resources::GetValue("StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Title"), "",
        stages::StageMessage::TYPE_POPUP, nullptr,
        std::vector<std::string>{Resources::GetValue("Button.Yes"), Resources::GetValue("Button.No")}));
    confirmationLinks_.listen(*confirmation_, events::StageMessageEvent::BUTTON_CLICKED, [this](Event& e) {
        const auto* pressed = dynamic_cast<const events::StageMessageEvent*>(&e);
        answerQuitConfirmation(pressed != nullptr ? pressed->buttonClicked.value_or("") : "");
    });
    addChild(confirmation_);
}

void HeadlessStageUI::answerQuitConfirmation(const std::string& button) {
    confirmationLinks_.clear();
    const std::shared_ptr<HeadlessStageMessagePopupUI> gone = std::move(confirmation_);
    // As with the options panel, the local pointer keeps the popup alive while its own button
    // event is still running.
    gone->removeFromParent();
    gone->Dispose();
    if (stage_ == nullptr) return;
    // Compared with the same resource text that labelled the button, so both must use one key. A
    // label other than "yes" counts as declining.
    if (button != Resources::GetValue("Button.Yes")) {
        resumeClock();
        return;
    }
    // The clock is not resumed on this path; the state is saved before the stage is told to quit.
    stage_->SaveState();
    stage_->QuitStage("StartGame");
}

void HeadlessStageUI::BuyCondition(const std::string& conditionId) {
    if (stage_ == nullptr) return;
    // The sound plays whether the purse could pay or not.
    stage_->BuyCondition(conditionId);
    const std::string sound = "assets/sounds/evolvesounds/" + conditionId + ".mp3";
    // Captures the sound's path by value and not this screen, so the call can still run after the
    // screen is gone.
    timers_.delayedCall(platform::core::Seconds(EVOLVE_SOUND_DELAY_S), [sound] {
        sounds::SoundManager& manager = sounds::SoundManager::getInstance();
        manager.addSound(sound, {{"sound", sound}, {"group", sounds::AeSoundGroup::SFX}});
        manager.playSound(sound, 1, 1, true);
    });
}

void HeadlessStageUI::pauseClock() {
    // Does nothing after Dispose, when stage_ is null, or when the stage has no clock.
    if (clock::GlobalClock* clock = stage_ != nullptr ? stage_->GlobalClockStage() : nullptr) clock->PauseClock();
}

void HeadlessStageUI::resumeClock() {
    if (clock::GlobalClock* clock = stage_ != nullptr ? stage_->GlobalClockStage() : nullptr) clock->ResumeClock();
}

void HeadlessStageUI::Dispose() {
    // The links go first, so that taking the views down cannot call back into this screen. The
    // destructor runs all this again after an explicit Dispose and then finds no popups and no
    // children.
    hudLinks_.clear();
    optionsLinks_.clear();
    confirmationLinks_.clear();
    // Cast to their common base so that one loop handles both; either may be null.
    for (const auto& popup : {std::static_pointer_cast<platform::display::DisplayObject>(options_),
                              std::static_pointer_cast<platform::display::DisplayObject>(confirmation_)})
        if (popup) popup->removeFromParent(true);
    options_.reset();
    confirmation_.reset();
    // The views belong to the asset, which disposes them after this screen.
    while (numChildren() > 0) removeChildAt(0);
    // Cleared so that a late call to BuyCondition or to the clock helpers returns early instead of
    // reaching the stage.
    stage_ = nullptr;
    asset_ = nullptr;
    hud_ = nullptr;
    StageUI::Dispose();
    // Last: the parent may hold the only reference to this screen.
    removeFromParent();
}

}  // namespace tavorin::interfaces::headless
