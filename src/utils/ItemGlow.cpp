/*
 * Takes a picture of an item on the stage, turns it into a blurred, tinted halo and pulses the
 * halo's size behind the item. The constructor does the building: it draws the item into a render
 * texture with a margin, blurs the alpha, places the result on the stage and starts an endless
 * tween on blur_. Each step of that tween calls showBlur, which turns blur_ into a scale. When the
 * constructor returns early, halo_ stays null and no pulse runs.
 */
#include "utils/ItemGlow.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation/Ease.hpp"
#include "platform/animation/Property.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/Stage.hpp"
#include "utils/StageTween.hpp"

namespace tavorin::utils {

namespace display = platform::display;

namespace {

constexpr const char* kWhere = "utils/ItemGlow.cpp";
// The halo is twice as opaque as the blurred silhouette, so it reads against bright art.
constexpr int kStrength = 2;

// One pass of a running-sum box blur over the alpha of a row or column of `count` pixels.
void blurLine(std::vector<int>& alpha, int start, int stride, int count, int radius) {
    // The blur reads from a copy, since the old value of an overwritten pixel is still needed when
    // it leaves the window.
    std::vector<int> line(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = alpha[static_cast<std::size_t>(start + i * stride)];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? line[static_cast<std::size_t>(i)] : 0;
    for (int i = 0; i < count; ++i) {
        // The divisor is the full window even at the ends, where pixels outside count as 0, so the
        // edges fade out. With radius 1 a lone 255 becomes 85 on itself and both neighbours.
        alpha[static_cast<std::size_t>(start + i * stride)] = sum / window;
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0) sum -= line[static_cast<std::size_t>(leaving)];
        if (entering < count) sum += line[static_cast<std::size_t>(entering)];
    }
}

// The picture's shape in the glow colour, its alpha blurred twice each way (near a Gaussian).
display::Bitmap tintedBlur(const display::Bitmap& picture, int radius) {
    const int w = picture.width();
    const int h = picture.height();
    std::vector<int> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y * w + x)] = picture.pixel(x, y).a;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(alpha, y * w, 1, w, radius);
        for (int x = 0; x < w; ++x) blurLine(alpha, x, w, h, radius);
    }
    display::Bitmap halo(w, h);
    const auto channel = [](int shift) { return static_cast<std::uint8_t>((ItemGlow::COLOR >> shift) & 0xFF); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clamped before the narrowing: 100 becomes 200, while 130 would give 260 and is held
            // at 255.
            const int a = std::min(255, kStrength * alpha[static_cast<std::size_t>(y * w + x)]);
            halo.setPixel(x, y, {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(a)});
        }
    return halo;
}

}  // namespace

ItemGlow::ItemGlow(display::Renderer& renderer, display::DisplayObject& item, double startBlur) : blur_(startBlur) {
    display::Stage* stage = item.stage();
    if (stage == nullptr || item.parent() != stage) {
        platform::core::Log::trace(kWhere, "no glow for '" + item.name() + "': it is not lifted onto the stage");
        return;
    }
    // The margin must hold the widest halo of the pulse: a start blur of 4 gives 10 / 2 = 5 units,
    // one of 16 gives 8.
    reach_ = std::max(startBlur, PULSE_BLUR) / 2;
    itemBounds_ = item.getBounds(stage);
    const auto reach = static_cast<float>(reach_);
    const float scale = stage->contentScaleFactor();
    display::RenderTexture picture(renderer, itemBounds_.width + 2 * reach, itemBounds_.height + 2 * reach, scale);
    if (!picture.valid()) return;  // the render texture has said why
    picture.clear();
    // Puts the corner of the item's bounds at (reach, reach), leaving the margin free on all
    // sides.
    const display::Matrix place = item.getTransformationMatrix(stage).then(
        display::Matrix::translation(reach - itemBounds_.x, reach - itemBounds_.y));
    picture.draw(item, place);
    // Two passes spread the alpha by twice the radius, so half the reach fills the margin: reach 5
    // at scale 2 gives radius 5, and 10 pixels of spread are 5 units.
    const auto radius = static_cast<int>(std::lround(reach_ * scale / 2));
    display::Texture texture = display::Texture::fromBitmap(renderer.sdl(), tintedBlur(picture.toBitmap(), radius), scale);
    if (texture.empty()) return;

    halo_ = std::make_shared<display::Image>(std::move(texture));
    halo_->setName("glow");
    halo_->setBlendMode(display::BlendMode::Add);
    halo_->setTouchable(false);
    halo_->setPivotX(halo_->texture().width() / 2);
    halo_->setPivotY(halo_->texture().height() / 2);
    halo_->setPosition(itemBounds_.x + itemBounds_.width / 2, itemBounds_.y + itemBounds_.height / 2);
    // Taking the item's own index pushes the item up by one, so it covers the halo.
    stage->addChildAt(halo_, stage->getChildIndex(&item));
    showBlur();

    auto pulse = platform::animation::Tween(this, platform::core::Seconds(PULSE_SECONDS))
                     .fromTo(platform::animation::Property::of("blur", blur_), startBlur, PULSE_BLUR)
                     .ease(platform::animation::Ease(platform::animation::Ease::Curve::QuadInOut))
                     .yoyo()
                     .repeat(-1)
                     .onUpdate([this] { showBlur(); })
                     .bind(halo_->aliveToken());
    pulse_ = StageTween::Run(*halo_, std::move(pulse));
}

ItemGlow::~ItemGlow() { Dispose(); }

void ItemGlow::Dispose() {
    // The pulse stops first because its steps call showBlur, which needs halo_ to be there.
    pulse_.kill();
    if (halo_) halo_->removeFromParent(true);
    halo_.reset();
}

// The halo reaches half the blur beyond the item's edge: its picture is made for the widest
// reach and scaled down about the item's centre for less.
void ItemGlow::showBlur() {
    const auto span = [this](float length) {
        // For an item 90 wide with reach 5, blur 10 gives 100 / 100 = 1 and blur 4 gives 94 / 100.
        return static_cast<float>((length + blur_) / (length + 2 * reach_));
    };
    halo_->setScaleX(span(itemBounds_.width));
    halo_->setScaleY(span(itemBounds_.height));
}

}  // namespace tavorin::utils
