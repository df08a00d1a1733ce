/*
 * Implements the geometry of display tree nodes: each one caches the matrix from its own space to
 * its parent's, and conversions between spaces multiply these along the parent links. Transform
 * setters only mark the cache dirty, and the next read rebuilds it, so several changes in a row
 * cost one rebuild. Products over several levels are computed on demand, which is why moving a
 * node needs no notice to its descendants.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace tavorin::platform::display {

namespace {

// Products of local matrices from `from` up to, not including, `stop` (nullptr: through the root).
Matrix matrixUpTo(const DisplayObject* from, const DisplayObject* stop) {
    // The innermost transform is applied first and each ancestor's after it. When `from` equals
    // `stop` no step runs and the result is the identity.
    Matrix m;
    for (const DisplayObject* o = from; o != nullptr && o != stop; o = o->parent()) m = m.then(o->transformationMatrix());
    return m;
}

// Both chains include their starting object, so when one object lies above the other, that one is
// the answer. Objects of separate trees give nullptr.
const DisplayObject* commonAncestor(const DisplayObject& a, const DisplayObject& b) {
    std::vector<const DisplayObject*> chain;
    for (const DisplayObject* o = &a; o != nullptr; o = o->parent()) chain.push_back(o);
    for (const DisplayObject* o = &b; o != nullptr; o = o->parent())
        if (std::find(chain.begin(), chain.end(), o) != chain.end()) return o;
    return nullptr;
}

}  // namespace

void DisplayObject::setTransformValue(float& field, float value) {
    field = value;
    matrixDirty_ = true;
}

void DisplayObject::setPosition(float x, float y) {
    x_ = x;
    y_ = y;
    matrixDirty_ = true;
}

void DisplayObject::setScale(float both) {
    scaleX_ = scaleY_ = both;
    matrixDirty_ = true;
}

void DisplayObject::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_ != nullptr) o = o->parent_;
    return *o;
}

DisplayObject& DisplayObject::root() { return const_cast<DisplayObject&>(std::as_const(*this).root()); }

const Stage* DisplayObject::stage() const { return dynamic_cast<const Stage*>(&root()); }

Stage* DisplayObject::stage() { return const_cast<Stage*>(std::as_const(*this).stage()); }

bool DisplayObject::isAncestorOf(const DisplayObject& other) const {
    for (const DisplayObject* o = &other; o != nullptr; o = o->parent_)
        if (o == this) return true;
    return false;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (!matrixDirty_) return matrix_;
    matrixDirty_ = false;
    float a = scaleX_, b = 0, c = 0, d = scaleY_;
    if (rotation_ != 0 || skewX_ != 0 || skewY_ != 0) {
        // Scale, then skew, then rotate: skew tilts each axis on its own before the turn.
        a = scaleX_ * std::cos(rotation_ + skewY_);
        b = scaleX_ * std::sin(rotation_ + skewY_);
        c = -scaleY_ * std::sin(rotation_ + skewX_);
        d = scaleY_ * std::cos(rotation_ + skewX_);
    }
    // The pivot is mapped through a to d and subtracted, so the local pivot point lands exactly on
    // (x_, y_). With x 100, pivotX 10 and scaleX 2, the offset is 80, and local x 10 maps to 80 +
    // 20 = 100.
    matrix_ = {a, b, c, d, x_ - pivotX_ * a - pivotY_ * c, y_ - pivotX_ * b - pivotY_ * d};
    return matrix_;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // For a root, nullptr matches here as well; its own matrix is then the whole path.
    if (targetSpace == parent_) return transformationMatrix();
    if (targetSpace == nullptr) return matrixUpTo(this, nullptr);
    // Objects of different trees meet in the common root space, where both roots sit.
    const DisplayObject* common = commonAncestor(*this, *targetSpace);
    // A target scaled to zero has no inverse; the all-zero matrix then sends every point to the
    // origin.
    const auto back = matrixUpTo(targetSpace, common).inverted();
    return matrixUpTo(this, common).then(back.value_or(Matrix{0, 0, 0, 0, 0, 0}));
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transformPoint(local); }

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = getTransformationMatrix(nullptr).inverted();
    return inverse ? inverse->transformPoint(global) : Point{};
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

float DisplayObject::width() const { return getBounds(parent_).width; }

float DisplayObject::height() const { return getBounds(parent_).height; }

// `scale` must be the field that `measure` depends on. The measured size is divided by the current
// scale to get the size at scale 1, and the sign is kept so a mirrored object stays mirrored: an
// unrotated object 50 wide at scale -2 measures 100, and asking for 200 sets -4. An object with no
// extent keeps its scale, since there is nothing to divide by.
void DisplayObject::scaleToSize(float size, float& scale, float (DisplayObject::*measure)() const) {
    // A collapsed object has no size to scale from: measure it at scale 1.
    if (std::fabs(scale) < 1e-6f) setTransformValue(scale, 1);
    const float unscaled = (this->*measure)() / std::fabs(scale);
    if (unscaled > 0) setTransformValue(scale, std::copysign(size / unscaled, scale));
}

void DisplayObject::setWidth(float width) { scaleToSize(width, scaleX_, &DisplayObject::width); }

void DisplayObject::setHeight(float height) { scaleToSize(height, scaleY_, &DisplayObject::height); }

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) parent_->removeChild(this, dispose);
}

void DisplayObject::Dispose() { removeAllEventListeners(); }

void DisplayObject::render(Painter&) {}

core::EventDispatcher* DisplayObject::bubbleParent() const { return parent_; }

}  // namespace tavorin::platform::display
