#pragma once

#include <any>
#include <string>

#include "platform/core/Event.hpp"

namespace tavorin::events {

// What the home screen's scenes tell each other and, for the chosen run and the finished
// build, the root. The chosen run travels as a std::shared_ptr<stages::StageInfo> in params.
class HomeScreenEvent : public platform::core::Event {
public:
    static inline const std::string CLICKED = "homescreen_clicked";
    static inline const std::string LEAVED = "homescreen_leaved";
    static inline const std::string CHANGED = "homescreen_changed";
    static inline const std::string SHOWCOMPLETE = "homescreen_show_complete";
    static inline const std::string STARTGAME_CLICKED = "homescreen_startgame_clicked";
    static inline const std::string PLAYTRAILER_CLICKED = "homescreen_playtrailer_clicked";
    static inline const std::string STARTNEWGAME_CLICKED = "homescreen_startnewgame_clicked";
    static inline const std::string LOADGAME_CLICKED = "homescreen_loadgame_clicked";
    static inline const std::string BACK_CLICKED = "homescreen_back_clicked";
    static inline const std::string STAGESELECTED_CLICKED = "homescreen_stageselected_clicked";
    static inline const std::string HOMESCREEN_LOADED = "homescreen_loaded";
    static inline const std::string BACKVIDEO_PAUSE = "backvideo_pause";
    static inline const std::string BACKVIDEO_RESUME = "backvideo_resume";

    explicit HomeScreenEvent(const std::string& type, std::any param = {}, bool clicked = false,
                             bool bubbles = false);

    std::any params;
    bool clicked;
};

}  // namespace tavorin::events
