#pragma once

#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace tavorin::platform::display {

class DisplayObjectContainer;
class Painter;
class Stage;

// A node of the display tree. Parents own their children (std::shared_ptr); the parent
// pointer is a plain back link, cleared when the child leaves. Events: "added" and "removed"
// bubble from the child, "addedToStage" and "removedFromStage" reach every object of a
// subtree that joins or leaves the stage, "enterFrame" (payload: the elapsed core::Duration)
// reaches every listener on the stage once per frame.
class DisplayObject : public core::EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    float x() const { return x_; }
    float y() const { return y_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float rotation() const { return rotation_; }  // radians, clockwise on screen
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setX(float v) { setTransformValue(x_, v); }
    void setY(float v) { setTransformValue(y_, v); }
    void setPosition(float x, float y);
    void setPivotX(float v) { setTransformValue(pivotX_, v); }
    void setPivotY(float v) { setTransformValue(pivotY_, v); }
    void setScaleX(float v) { setTransformValue(scaleX_, v); }
    void setScaleY(float v) { setTransformValue(scaleY_, v); }
    void setScale(float both);
    void setRotation(float radians) { setTransformValue(rotation_, radians); }
    void setSkewX(float radians) { setTransformValue(skewX_, radians); }
    void setSkewY(float radians) { setTransformValue(skewY_, radians); }

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    // 0xRRGGBB multiplied into the colour of everything this object draws, children included.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFFu; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }

    DisplayObjectContainer* parent() const { return parent_; }
    const DisplayObject& root() const;
    DisplayObject& root();
    // The stage this object is on, or nullptr while it is off the stage.
    Stage* stage();
    const Stage* stage() const;
    // True for this object and every object below it.
    bool isAncestorOf(const DisplayObject& other) const;

    // Local space to the parent's space.
    const Matrix& transformationMatrix() const;
    // Local space to targetSpace; nullptr means the root's space (the stage's, once on stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // The box around this object as seen in targetSpace (nullptr: the root's space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The top-most object under a point given in local coordinates; invisible and
    // untouchable objects are never hit. An alpha of 0 still takes touches.
    virtual DisplayObject* hitTest(Point local);

    // Size in the parent's space. Setting it changes the scale (text fields resize their box).
    float width() const;
    float height() const;
    virtual void setWidth(float width);
    virtual void setHeight(float height);

    // May destroy this object when its parent held the last reference: touch it no more.
    void removeFromParent(bool dispose = false);
    // Drops every listener; containers dispose and release their children.
    virtual void Dispose();

    // Draws this object with the painter's current state (already this object's own).
    virtual void render(Painter& painter);

protected:
    core::EventDispatcher* bubbleParent() const override;
    // The object's own box in local coordinates, for leaves with a size.
    virtual Rectangle localBounds() const { return {}; }

private:
    friend class DisplayObjectContainer;

    void setTransformValue(float& field, float value);
    void scaleToSize(float size, float& scale, float (DisplayObject::*measure)() const);

    std::string name_;
    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, skewX_ = 0, skewY_ = 0;
    float alpha_ = 1;
    std::uint32_t color_ = 0xFFFFFF;
    bool visible_ = true;
    bool touchable_ = true;
    BlendMode blendMode_ = BlendMode::Auto;
    DisplayObjectContainer* parent_ = nullptr;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = false;
};

}  // namespace tavorin::platform::display
