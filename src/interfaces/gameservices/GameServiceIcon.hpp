#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.hpp"

namespace tavorin::platform::display {
class Image;
class TextureAtlas;
}  // namespace tavorin::platform::display
namespace tavorin::utils {
class BoneTitle;
}

namespace tavorin::interfaces::gameservices {

// The game-services button: the theme image "GooglePlayGamesIcon" with a title laid over its
// middle. Its parts are one touch target: a touch anywhere on it is a touch on the icon.
// Callers size, place, fade and tap it, and call Dispose().
class GameServiceIcon : public platform::display::Sprite {
public:
    static inline const std::string ICON_REGION = "GooglePlayGamesIcon";

    // The image comes from the theme atlas of the global assets unless another atlas is given.
    explicit GameServiceIcon(std::string text, std::shared_ptr<platform::display::TextureAtlas> atlas = nullptr);
    ~GameServiceIcon() override;

    const std::shared_ptr<platform::display::Image>& Icon() const { return icon_; }
    void UpdateText(std::string text);

    platform::display::DisplayObject* hitTest(platform::display::Point local) override;
    void Dispose() override;

private:
    std::shared_ptr<platform::display::Image> icon_;
    std::unique_ptr<utils::BoneTitle> title_;
};

}  // namespace tavorin::interfaces::gameservices
