/*
 * Surrounds a scroll container with an optional header and footer. The parts come from factories
 * and are installed by replace, which also makes their resizes invalidate the panel. Draw measures
 * them, reserves their heights as chrome, lets the base class settle the panel's size and then
 * fits the parts to it.
 */
#include "platform/ui/Panel.hpp"

#include <cmath>
#include <limits>

#include "platform/ui/Header.hpp"
#include "platform/ui/StyleNames.hpp"

namespace tavorin::platform::ui {

Panel::Panel() {
    setHeaderFactory([] { return std::make_shared<Header>(); });
}

// Swaps one part for another, or for none when part is null. The style name is added before the
// part joins the tree, where the theme reads it.
void Panel::replace(std::shared_ptr<Control>& slot, std::shared_ptr<Control> part, const std::string& styleName) {
    if (slot) {
        slot->removeEventListeners(this);
        removeChild(slot.get(), true);
    }
    slot = std::move(part);
    if (slot) {
        slot->addStyleName(styleName);
        slot->addEventListener(RESIZE, [this](core::Event&) {
            if (!isValidating()) invalidate(INVALID_SIZE);
        }, this);
        addChild(slot);
    }
    invalidate(INVALID_SIZE);
}

void Panel::setTitle(std::string title) {
    title_ = std::move(title);
    // The title is also kept in title_, so a header installed later receives it; a header of
    // another type is left alone.
    if (auto* header = dynamic_cast<Header*>(header_.get())) header->setTitle(title_);
}

void Panel::setHeaderFactory(PartFactory factory) {
    replace(header_, factory ? factory() : nullptr, StyleNames::PANEL_HEADER);
    if (auto* header = dynamic_cast<Header*>(header_.get())) header->setTitle(title_);
}

void Panel::setFooterFactory(PartFactory factory) { replace(footer_, factory ? factory() : nullptr, StyleNames::PANEL_FOOTER); }

void Panel::draw() {
    // Header and footer first: their heights are the room the scroller keeps for them.
    float top = 0, bottom = 0, widest = 0;
    for (auto [part, height] : {std::pair{header_.get(), &top}, std::pair{footer_.get(), &bottom}}) {
        if (part == nullptr) continue;
        // NaN lets a part take its natural width when the panel has none fixed, so a long title
        // can widen the panel.
        part->setWidth(needsWidth() ? std::numeric_limits<float>::quiet_NaN() : explicitWidth());
        part->validate();
        *height = part->actualHeight();
        widest = std::max(widest, part->actualWidth());
    }
    // Has to precede the base draw, which needs the reserved room: a header of 60 and a footer of
    // 40 take 100 from the height.
    setChrome(top, bottom, widest);
    ScrollContainer::draw();
    if (header_) {
        // The panel's width is final only now, so the parts are sized a second time and may come
        // out at another height.
        header_->setWidth(actualWidth());
        header_->validate();
        header_->setPosition(0, 0);
    }
    if (footer_) {
        footer_->setWidth(actualWidth());
        footer_->validate();
        footer_->setPosition(0, actualHeight() - footer_->actualHeight());
    }
    // A title that wraps differently at the final width changes the header's height.
    if ((header_ && header_->actualHeight() != top) || (footer_ && footer_->actualHeight() != bottom))
        invalidate(INVALID_SIZE);
}

void Panel::Dispose() {
    // The panel's listeners go before the references do, since a part held elsewhere would keep
    // calling back into it.
    if (header_) header_->removeEventListeners(this);
    if (footer_) footer_->removeEventListeners(this);
    header_.reset();
    footer_.reset();
    ScrollContainer::Dispose();
}

}  // namespace tavorin::platform::ui
