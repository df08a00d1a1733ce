/*
 * Shows a list's items as rows of equal height, using a pool of renderers. Draw measures the items
 * when the cached row height is stale, saves the content size, works out which rows are in view
 * and passes that range to assign, which binds renderers to rows. The items, the selection and the
 * layout settings are read from the owner and its layout on every draw, so whoever changes them
 * must invalidate this control, through refresh if row sizes may differ.
 */
#include "platform/ui/ListDataViewPort.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/VerticalLayout.hpp"

namespace tavorin::platform::ui {

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}

ListDataViewPort::ListDataViewPort(List& owner, VerticalLayout& layout) : owner_(owner), layout_(layout) {
    setHitsOwnArea(false);
    // Renderers made before the list joined the tree were measured unstyled: the theme styled
    // them as the list arrived, so measure again.
    addEventListener("addedToStage", [this](core::Event&) { refresh(); }, this);
}

// Existing renderers are discarded because they came from the old factory, and the row height
// measured with them goes too; the next draw builds new ones.
void ListDataViewPort::setFactory(Factory factory) {
    factory_ = std::move(factory);
    for (const auto& r : renderers_) removeChild(r.get(), true);
    renderers_.clear();
    rowsMeasured_ = false;
    invalidate(INVALID_DATA);
}

// Applies only to renderers made later; those in the pool keep the name they were given.
void ListDataViewPort::setRendererStyleName(std::string name) { styleName_ = std::move(name); }

void ListDataViewPort::setVirtual(bool on) {
    virtual_ = on;
    invalidate(INVALID_LAYOUT);
}

void ListDataViewPort::setView(float width, float height, float scrollY) {
    // NaN differs from itself, so a plain comparison would report a change on every call with an
    // unknown size and invalidate each time.
    auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (same(width, viewWidth_) && same(height, viewHeight_) && scrollY == scrollY_) return;
    viewWidth_ = width;
    viewHeight_ = height;
    scrollY_ = scrollY;
    invalidate(INVALID_SCROLL);
}

void ListDataViewPort::refresh() {
    rowsMeasured_ = false;
    invalidate(INVALID_DATA);
}

std::shared_ptr<DefaultListItemRenderer> ListDataViewPort::makeRenderer() {
    auto renderer = factory_ ? factory_() : std::make_shared<DefaultListItemRenderer>();
    // The name goes on before the renderer joins the tree: that is when the theme reads it.
    renderer->addStyleName(styleName_);
    addChild(renderer);
    renderers_.push_back(renderer);
    return renderer;
}

// Finds the shared row height and the natural width by passing every item through one renderer, so
// the cost grows with the number of items even when few rows are shown. Draw repeats it only after
// rowsMeasured_ is reset.
void ListDataViewPort::measureRows() {
    const auto& items = owner_.dataProvider();
    rowHeight_ = 0;
    naturalWidth_ = 0;
    rowsMeasured_ = true;
    if (items.empty()) return;
    // One renderer measures every item: rows share the tallest height, the list the widest width.
    auto typical = renderers_.empty() ? makeRenderer() : renderers_.front();
    for (std::size_t i = 0; i < items.size(); ++i) {
        typical->setItem(&owner_, static_cast<int>(i), &items[i]);
        // NaN clears the fixed size that assign gave a reused renderer; otherwise it would report
        // the old row size instead of the one its item needs.
        typical->setSize(kNaN, kNaN);
        typical->validate();
        naturalWidth_ = std::max(naturalWidth_, typical->actualWidth());
        rowHeight_ = std::max(rowHeight_, typical->actualHeight());
    }
    // Left without an item, the renderer counts as free in assign rather than as showing the last
    // row.
    typical->setItem(nullptr, -1, nullptr);
}

void ListDataViewPort::draw() {
    if (!rowsMeasured_) measureRows();
    const auto count = static_cast<int>(owner_.dataProvider().size());
    const float gap = layout_.gap(), step = rowHeight_ + gap;
    const float padTop = layout_.paddingTop(), padBottom = layout_.paddingBottom();
    // Three rows of 40 with a gap of 10 and paddings of 5 and 5 make 10 + 120 + 20 = 150. The
    // count covers all items, not just those with renderers, so the scroll range stays right in a
    // virtual list.
    const float content = padTop + padBottom + static_cast<float>(count) * rowHeight_ + static_cast<float>(std::max(0, count - 1)) * gap;
    saveMeasurements(layout_.paddingLeft() + naturalWidth_ + layout_.paddingRight(), content);
    const VerticalAlign align = layout_.verticalAlign();
    // Read after saveMeasurements, which settles actualHeight. Room is spare only when the rows
    // don't fill the control, and then the alignment moves them down by offset.
    const float spare = std::max(0.0f, actualHeight() - content);
    const float offset = align == VerticalAlign::Bottom ? spare : align == VerticalAlign::Middle ? spare / 2 : 0;
    int first = 0, last = count - 1;
    if (virtual_) {
        // The negated test also catches a NaN height, and a step of zero or less can't be divided
        // by.
        if (!(viewHeight_ > 0) || step <= 0) {
            last = -1;  // the view is not known yet: nothing to show
        } else {
            // With a step of 50, a top padding of 5, no offset, a scroll of 120 and a view of 100,
            // first is floor(115 / 50) = 2 and last is floor(215 / 50) = 4. Max and min keep the
            // range inside the items when the list is scrolled past an end.
            first = std::max(0, static_cast<int>(std::floor((scrollY_ - padTop - offset) / step)));
            last = std::min(count - 1, static_cast<int>(std::floor((scrollY_ + viewHeight_ - padTop - offset) / step)));
        }
    }
    assign(first, last, padTop + offset);
}

// Binds one renderer to each row from first to last, both included; an empty range, with last
// below first, hides them all. The top argument is the y of row 0, not of the first visible row.
void ListDataViewPort::assign(int first, int last, float top) {
    const auto& items = owner_.dataProvider();
    const float rowWidth = std::max(0.0f, actualWidth() - layout_.paddingLeft() - layout_.paddingRight());
    // Renderers keep the row they show when it stays in view; the others are handed on.
    std::vector<std::shared_ptr<DefaultListItemRenderer>> free;
    std::vector<std::shared_ptr<DefaultListItemRenderer>> byRow(static_cast<std::size_t>(std::max(0, last - first + 1)));
    for (const auto& r : renderers_) {
        // A second renderer with the same index is treated as free, so each row gets just one.
        if (r->index() >= first && r->index() <= last && r->item() != nullptr && !byRow[static_cast<std::size_t>(r->index() - first)])
            byRow[static_cast<std::size_t>(r->index() - first)] = r;
        else
            free.push_back(r);
    }
    for (int i = first; i <= last; ++i) {
        auto& r = byRow[static_cast<std::size_t>(i - first)];
        if (!r) {
            if (!free.empty()) {
                r = free.back();
                free.pop_back();
            } else {
                // Safe to grow renderers_ here, as the loop over it has ended.
                r = makeRenderer();
            }
        }
        // Kept renderers are bound again too, because the item behind an unchanged index may be
        // new.
        r->setItem(&owner_, i, &items[static_cast<std::size_t>(i)]);
        r->setSelected(i == owner_.selectedIndex());
        r->setSize(rowWidth, rowHeight_);
        r->setPosition(layout_.paddingLeft(), top + static_cast<float>(i) * (rowHeight_ + layout_.gap()));
        r->setVisible(true);
    }
    // Surplus renderers stay in the pool as hidden children, so later scrolling can reuse them
    // without building new ones.
    for (const auto& r : free) {
        r->setItem(nullptr, -1, nullptr);
        r->setVisible(false);
    }
}

DefaultListItemRenderer* ListDataViewPort::rendererFor(int index) const {
    for (const auto& r : renderers_)
        if (r->visible() && r->index() == index) return r.get();
    return nullptr;
}

}  // namespace tavorin::platform::ui
