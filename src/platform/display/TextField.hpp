#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextLayout.hpp"

namespace tavorin::platform::display {

class BitmapFont;

// Bitmap-font text in a box. The text colour is the object's color(); glyphs are drawn in
// the common batch, so texts over the same atlas cost no extra draw call. Width and height
// are the box: setting them resizes the box instead of scaling the glyphs.
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = "", std::string fontName = "", float fontSize = 12,
              std::uint32_t color = 0xFFFFFF);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // A font of the registry, looked up whenever the text is laid out.
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    // A font given directly takes precedence over the name.
    void setFont(std::shared_ptr<BitmapFont> font);
    float fontSize() const { return options_.fontSize; }
    void setFontSize(float size);
    HAlign hAlign() const { return options_.hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return options_.vAlign; }
    void setVAlign(VAlign align);
    bool wordWrap() const { return options_.wordWrap; }
    void setWordWrap(bool wrap);
    bool autoScale() const { return options_.autoScale; }
    void setAutoScale(bool autoScale);
    bool kerning() const { return options_.kerning; }
    void setKerning(bool kerning);
    float leading() const { return options_.leading; }
    void setLeading(float leading);

    void setWidth(float width) override;
    void setHeight(float height) override;

    // The laid-out glyphs in local coordinates, and the area they cover.
    const TextLayoutResult& layout();
    Rectangle textBounds() { return layout().textBounds; }

    void render(Painter& painter) override;
    void Dispose() override;

protected:
    Rectangle localBounds() const override { return {0, 0, options_.width, options_.height}; }

private:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        dirty_ = true;
    }
    std::shared_ptr<BitmapFont> currentFont();

    std::string text_;
    std::string fontName_;
    std::shared_ptr<BitmapFont> givenFont_;
    std::shared_ptr<BitmapFont> laidOutWith_;
    TextOptions options_;
    TextLayoutResult layout_;
    bool dirty_ = true;
    bool reportedMissingFont_ = false;
};

}  // namespace tavorin::platform::display
