/*
 * Builds a button from an atlas image and a title measured against it, both added as children, the
 * title last so that it lies on top. The title's box is worked out once, in the constructor.
 */
#include "interfaces/gameservices/GameServiceIcon.hpp"

#include "app/GlobalAsset.hpp"
#include "interfaces/MorbanaTheme.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "utils/BoneTitle.hpp"
#include "utils/TitleText.hpp"

namespace tavorin::interfaces::gameservices {

GameServiceIcon::GameServiceIcon(std::string text, std::shared_ptr<platform::display::TextureAtlas> atlas) {
    if (!atlas) atlas = app::GlobalAsset::ThemeTextureAtlas();
    platform::display::Texture texture;
    // A missing atlas or region is only logged; the image is then made from an empty texture, so
    // icon_ is set either way.
    if (atlas && atlas->has(ICON_REGION))
        texture = atlas->getTexture(ICON_REGION);
    else
        platform::core::Log::trace("interfaces/gameservices/GameServiceIcon", "the theme atlas has no '" + ICON_REGION + "'");
    icon_ = addChild(std::make_shared<platform::display::Image>(texture));
    // An image of 300 by 80 gives the title the rectangle 20, 20, 150, 40.
    const float w = icon_->width(), h = icon_->height();
    title_ = std::make_unique<utils::BoneTitle>(nullptr, std::move(text), MorbanaTheme::HomeScreenButtonTitleTextFormat,
                                                false, platform::display::Rectangle{w / 15, h / 4, w / 2, h / 2});
    addChild(title_->Text());
}

GameServiceIcon::~GameServiceIcon() = default;

void GameServiceIcon::UpdateText(std::string text) {
    if (title_) title_->Text()->setText(std::move(text));
}

platform::display::DisplayObject* GameServiceIcon::hitTest(platform::display::Point local) {
    // The child that was hit is replaced by the icon itself; a miss stays null.
    return Sprite::hitTest(local) != nullptr ? this : nullptr;
}

void GameServiceIcon::Dispose() {
    if (title_) title_->Dispose();
    title_.reset();
    icon_.reset();
    Sprite::Dispose();
}

}  // namespace tavorin::interfaces::gameservices
