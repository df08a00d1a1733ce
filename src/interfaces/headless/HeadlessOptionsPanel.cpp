/*
 * Writes the player's choices straight into the settings record and passes the sound switches on
 * to the sound groups. The switches are read back from the record, so only the picked language is
 * kept here. A new language also raises a warning, of which one at most is up. Resume and quit
 * leave as one HUD event, and its listener takes the panel away.
 */
#include "interfaces/headless/HeadlessOptionsPanel.hpp"

#include "events/StageMessageEvent.hpp"
#include "resources/Resources.hpp"
#include "settings/GameSettings.hpp"
#include "sounds/AeSoundGroup.hpp"
#include "sounds/SoundManager.hpp"
#include "utils/AsciiLowerCase.hpp"

namespace tavorin::interfaces::headless {

using resources::Resources;

namespace {

void muteGroup(const std::string& group, bool mute) {
    // A group the manager does not have is skipped; the setting has been stored by then.
    if (sounds::AeSoundGroup* found = sounds::SoundManager::getInstance().getGroup(group)) found->setMute(mute);
}

}  // namespace

HeadlessOptionsPanel::HeadlessOptionsPanel(settings::GameSettings& settings) : settings_(settings) {
    // Lower-cased first, so capitals in the record do not stop its code from being recognised.
    const std::string code = utils::AsciiLowerCase(settings.Langage);
    if (Resources::IsLanguage(code)) picked_ = code;
}

void HeadlessOptionsPanel::Dispose() {
    removeWarning();
    HeadlessOverPanel::Dispose();
}

bool HeadlessOptionsPanel::MusicSwitch() const { return settings_.MusicOn; }

bool HeadlessOptionsPanel::SoundSwitch() const { return settings_.SoundOn; }

bool HeadlessOptionsPanel::TutorialSwitch() const { return settings_.ShowTutorials; }

void HeadlessOptionsPanel::SwitchMusic(bool on) {
    settings_.MusicOn = on;
    // The switch says "on" and the group takes "mute", hence the negation.
    muteGroup(sounds::AeSoundGroup::Music, !on);
}

void HeadlessOptionsPanel::SwitchSound(bool on) {
    settings_.SoundOn = on;
    muteGroup(sounds::AeSoundGroup::SFX, !on);
}

void HeadlessOptionsPanel::SwitchTutorials(bool on) { settings_.ResetTutorials(on); }

void HeadlessOptionsPanel::PickLanguage(const std::string& code) {
    if (!Resources::IsLanguage(code)) return;
    picked_ = code;
    // Picking the language already in the record raises no new warning.
    if (code == utils::AsciiLowerCase(settings_.Langage)) return;
    settings_.Langage = code;
    warnOfTheNextStart();
}

void HeadlessOptionsPanel::warnOfTheNextStart() {
    // A second change while a warning is up replaces it.
    removeWarning();
    warning_ = std::make_shared<HeadlessStageMessagePopupUI>(stages::StageMessage(
        Resources::GetValue("StageOptionsScreen.Langage.Warning.Text"),
        Resources::GetValue("StageOptionsScreen.Langage.Warning.Title"), "", stages::StageMessage::TYPE_POPUP));
    addChild(warning_);
    warningLink_.listen(*warning_, events::StageMessageEvent::BUTTON_CLICKED,
                        [this](platform::core::Event&) { removeWarning(); });
}

void HeadlessOptionsPanel::removeWarning() {
    warningLink_.clear();
    if (!warning_) return;
    // Taken away from inside its own button's event: nothing of it is touched after this.
    const std::shared_ptr<HeadlessStageMessagePopupUI> gone = std::move(warning_);
    // The move has emptied warning_, so LanguageWarning() already gives null, while this local
    // pointer keeps the popup alive to the end of the function.
    gone->removeFromParent();
    gone->Dispose();
}

void HeadlessOptionsPanel::close(bool quit) {
    events::HudEventParams params;
    params.OverPanelQuit = quit;
    dispatchHud(events::HudEvent::CLOSEOPTIONSPANEL, params);
}

}  // namespace tavorin::interfaces::headless
