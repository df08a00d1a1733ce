/*
 * Builds outlined text from nine stacked text fields: eight in the halo's colour set on a small
 * circle, then one in the text's colour at its centre. Setters go through eachField, which applies
 * one change to the whole stack, so the rim keeps matching the glyphs.
 */
#include "platform/display/HaloText.hpp"

#include <algorithm>
#include <cmath>

namespace tavorin::platform::display {

namespace {

constexpr int COPIES = 8;

std::shared_ptr<TextField> makeField(const std::string& fontName, float fontSize, std::uint32_t color) {
    auto field = std::make_shared<TextField>(0, 0, "", fontName, fontSize, color);
    field->setTouchable(false);
    return field;
}

}  // namespace

HaloText::HaloText(std::string fontName, float fontSize, std::uint32_t color, std::uint32_t haloColor) {
    setTouchable(false);
    // A 20-unit font gets a rim of 1.6 units; a 10-unit font would get 0.8 and is raised to 1.
    const float reach = std::max(1.0f, fontSize * REACH);
    for (int i = 0; i < COPIES; ++i) {
        auto copy = addChild(makeField(fontName, fontSize, haloColor));
        // Steps of 45 degrees: copy 0 sits at (reach, 0), copy 2 at (0, reach).
        const double angle = 2 * M_PI * i / COPIES;
        copy->setPosition(reach * static_cast<float>(std::cos(angle)), reach * static_cast<float>(std::sin(angle)));
        halo_.push_back(std::move(copy));
    }
    face_ = addChild(makeField(fontName, fontSize, color));
}

void HaloText::eachField(const std::function<void(TextField&)>& change) {
    for (auto& field : halo_) change(*field);
    change(*face_);
}

void HaloText::setText(const std::string& text) {
    eachField([&](TextField& field) { field.setText(text); });
}

void HaloText::setBox(float width, float height) {
    eachField([&](TextField& field) {
        field.setWidth(width);
        field.setHeight(height);
    });
}

void HaloText::setAlign(HAlign horizontal, VAlign vertical) {
    eachField([&](TextField& field) {
        field.setHAlign(horizontal);
        field.setVAlign(vertical);
    });
}

void HaloText::setWordWrap(bool wrap) {
    eachField([&](TextField& field) { field.setWordWrap(wrap); });
}

}  // namespace tavorin::platform::display
