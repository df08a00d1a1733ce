#pragma once

#include <string>
#include <string_view>

namespace tavorin::platform::ui {

// The style names the toolkit itself gives: alternative styles a screen may ask for, and the
// names of the parts that controls build inside themselves, by which a theme styles those parts.
struct StyleNames {
    // A label that heads a group or a pop-up.
    static inline const std::string Label_Heading = "heading-label";

    static inline const std::string TOGGLE_SWITCH_ON_TRACK = "toggle-switch-on-track";
    static inline const std::string TOGGLE_SWITCH_THUMB = "toggle-switch-thumb";
    static inline const std::string PICKER_LIST_BUTTON = "picker-list-button";
    static inline const std::string PICKER_LIST_LIST = "picker-list-list";
    static inline const std::string LIST_ITEM_RENDERER = "list-item-renderer";
    static inline const std::string SCROLLER_VERTICAL_SCROLL_BAR = "scroller-vertical-scroll-bar";
    static inline const std::string SIMPLE_SCROLL_BAR_THUMB = "simple-scroll-bar-thumb";
    // The toolkit has no full scroll bar; a theme may still register its thumb's style.
    static inline const std::string SCROLL_BAR_THUMB = "scroll-bar-thumb";
    static inline const std::string PANEL_HEADER = "panel-header";
    static inline const std::string PANEL_FOOTER = "panel-footer";

    // Names of parts the toolkit builds: a theme that leaves one unregistered is not told so.
    static bool isPartName(std::string_view name) {
        for (const std::string* part : {&TOGGLE_SWITCH_ON_TRACK, &TOGGLE_SWITCH_THUMB, &PICKER_LIST_BUTTON,
                                        &PICKER_LIST_LIST, &LIST_ITEM_RENDERER, &SCROLLER_VERTICAL_SCROLL_BAR,
                                        &SIMPLE_SCROLL_BAR_THUMB, &SCROLL_BAR_THUMB, &PANEL_HEADER, &PANEL_FOOTER})
            if (*part == name) return true;
        return false;
    }
};

}  // namespace tavorin::platform::ui
