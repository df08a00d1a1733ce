#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavorin::platform::display {
class Image;
}

namespace tavorin::stages {

// One in-stage message: its texts, its kind, its icons and its buttons. The view that shows
// it frees its icons with itself.
class StageMessage {
public:
    static constexpr int TYPE_POPUP = 1;
    static constexpr int TYPE_TICKER = 2;
    static constexpr int TYPE_POPUP_ICONTOP = 3;
    static constexpr int BUTTON_TYPE_BLACK = 1;
    static constexpr int BUTTON_TYPE_ORANGE = 2;
    static constexpr int BUTTON_TYPE_ORANGESMALL = 3;
    static constexpr int BUTTON_ORIENTATION_HORIZONTAL = 1;
    static constexpr int BUTTON_ORIENTATION_VERTICAL = 2;

    using IconImage = std::shared_ptr<platform::display::Image>;

    explicit StageMessage(std::string message, std::string title = "", std::string metalTitle = "",
                          int type = TYPE_TICKER, IconImage icon = nullptr,
                          std::optional<std::vector<std::string>> allButton = std::nullopt,
                          int buttonType = BUTTON_TYPE_BLACK, int buttonOrientation = BUTTON_ORIENTATION_HORIZONTAL,
                          bool showCloseButton = false, IconImage innerIcon = nullptr)
        : Message(std::move(message)),
          Title(std::move(title)),
          MetalTitle(std::move(metalTitle)),
          Type(type),
          Icon(std::move(icon)),
          InnerIcon(std::move(innerIcon)),
          AllButton(std::move(allButton)),
          ButtonType(buttonType),
          ButtonOrientation(buttonOrientation),
          ShowCloseButton(showCloseButton) {}

    std::string Message;
    // The empty text shows no title.
    std::string Title;
    std::string MetalTitle;
    int Type;
    IconImage Icon;
    IconImage InnerIcon;
    // One button per label, in order; none gives one "Button.Close" button.
    std::optional<std::vector<std::string>> AllButton;
    int ButtonType;
    int ButtonOrientation;
    bool ShowCloseButton;
    // The popup is placed this many units above the centre of the screen.
    double BottomPadding = 0;

    // Frees Icon and InnerIcon, as the view that showed the message does when it goes.
    void FreeIcons();
};

}  // namespace tavorin::stages
