/*
 * Holds the views of one run together with the names of the stage's sounds. The views are reached
 * through smart pointers to types that are only declared here, so construction and destruction are
 * left to the source file. Dispose ends the body view and the HUD early; otherwise the destructor
 * does it.
 */
#pragma once

#include <memory>
#include <string>

namespace tavorin::platform::display {
class Image;
}
namespace tavorin::interfaces::anatomyui {
class AnatomyUI;
}
namespace tavorin::interfaces::hud {
// A declaration is enough for the unique_ptr member, but not for code that deletes the HUD.
class HudUI;
}

namespace tavorin::stages {

// The loaded views of one run, handed to the stage screen. Its static members name the
// stage's sounds: ids the stage loader registers, and paths their users register themselves.
struct StageAsset {
    // These ids are keys compared exactly, case included, so registration and playback should both
    // use the constant. As inline statics they are one object for the whole program, but their
    // order of initialisation against statics of other source files is not fixed, so such statics
    // must not read them while starting up.
    static inline const std::string Sound_Anatomy_Selected = "sound_anatomy_selected";
    static inline const std::string Sound_SystemCollapse = "sound_system_collapse";
    static inline const std::string Sound_Popup_Add = "sound_popup_add";
    static inline const std::string Sound_Popup_Click = "sound_popup_click";
    static inline const std::string Sound_Popup_Miss = "sound_popup_miss";
    static inline const std::string Sound_Electrocardiogram = "electrocardiogram";
    static inline const std::string Sound_Lightning = "sound_lightning";
    static inline const std::string Sound_HealthConditionPanel_Transition = "sound_healthconditionpanel_transition";
    static inline const std::string Sound_HealthConditionPanel_Node_Bought = "sound_healthconditionpanel_node_bought";
    static inline const std::string Sound_HealthConditionPanel_ZoomIn = "sound_healthconditionpanel_zoomin";
    static inline const std::string Sound_HealthConditionPanel_ZoomOut = "sound_healthconditionpanel_zoomout";
    static inline const std::string Sound_HealthConditionPanel_Appear = "sound_healthconditionpanel_appear";
    static inline const std::string Sound_HealthConditionPanel_ShowCondition =
        "sound_healthconditionpanel_showcondition";
    static inline const std::string Sound_Hud_BottomPanel_ButtonClick = "sound_hud_bottompanel_buttonclick";
    // Unlike the ids above, this value has capitals; a lower-case spelling would be a different
    // key.
    static inline const std::string Sound_UpgradePanel_Appear = "Sound_UpgradePanel_Appear";
    // From here on the values are file paths, not ids: they fit the "sound" parameter of a
    // registration, which still needs an id of its own.
    static inline const std::string Sound_EndStagePanel_StarAppear_Url = "assets/sounds/EndStagePanel_StarAppear.mp3";
    static inline const std::string Sound_EndStagePanel_Counter_Url = "assets/sounds/EndStagePanel_Counter.mp3";
    static inline const std::string Sound_EndStagePanel_NewBestScore_Url =
        "assets/sounds/EndStagePanel_NewBestScore.mp3";
    static inline const std::string Sound_SystemRecovery_Url = "assets/sounds/SystemRecovery.mp3";
    static inline const std::string Sound_SystemDeath_Url = "assets/sounds/SystemDeath.mp3";
    static inline const std::string Sound_EmergencyRoom_Start_Url = "assets/sounds/EmergencyRoom_Start.mp3";
    static inline const std::string Sound_FastForward_Start_Url = "assets/sounds/FastForward_Start.mp3";
    static inline const std::string Sound_FastForward_Stop_Url = "assets/sounds/FastForward_Stop.mp3";

    StageAsset();
    ~StageAsset();
    // A copy would share the body view, and the first of the two to be disposed would end it for
    // the other. No move exists either, so hand the object on by pointer or reference.
    StageAsset(const StageAsset&) = delete;
    StageAsset& operator=(const StageAsset&) = delete;

    // Disposes the body view and the HUD; the background stays with the theme.
    void Dispose();

    // The theme's background, shared by every run.
    std::shared_ptr<platform::display::Image> BackgroundImage;
    // Shared, so other holders can keep the object alive after Dispose, but what they then hold is
    // a disposed view.
    std::shared_ptr<interfaces::anatomyui::AnatomyUI> Anatomy;
    std::unique_ptr<interfaces::hud::HudUI> Hud;
};

}  // namespace tavorin::stages
