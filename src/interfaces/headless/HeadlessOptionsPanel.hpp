#pragma once

#include <memory>
#include <optional>
#include <string>

#include "interfaces/headless/HeadlessOverPanel.hpp"
#include "interfaces/headless/HeadlessStageMessagePopupUI.hpp"
#include "interfaces/hud/OptionsPanel.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::settings {
struct GameSettings;
}

namespace tavorin::interfaces::headless {

class HeadlessOptionsPanel final : public HeadlessOverPanel<hud::OptionsPanel> {
public:
    // `settings` is the player's record, which the controls show and change; it must outlive
    // the panel.
    explicit HeadlessOptionsPanel(settings::GameSettings& settings);
    void Dispose() override;

    // What the controls show.
    bool MusicSwitch() const;
    bool SoundSwitch() const;
    bool TutorialSwitch() const;
    // The language chosen in the list; none when the record's code is none of the seven.
    const std::optional<std::string>& LanguagePicked() const { return picked_; }
    // The warning that a new language waits for the next start, while it is shown.
    HeadlessStageMessagePopupUI* LanguageWarning() const { return warning_.get(); }

    // The player's changes, applied at once.
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    void SwitchTutorials(bool on);
    // Only the seven languages of the list can be picked.
    void PickLanguage(const std::string& code);
    void TapResume() { close(false); }
    void TapQuit() { close(true); }

private:
    void close(bool quit);
    void warnOfTheNextStart();
    void removeWarning();

    settings::GameSettings& settings_;
    std::optional<std::string> picked_;
    std::shared_ptr<HeadlessStageMessagePopupUI> warning_;
    platform::core::Subscriptions warningLink_;
};

}  // namespace tavorin::interfaces::headless
