#pragma once

namespace tavorin::platform::ui {

// Space kept free inside an edge of a control (or around a layout's items), one value per side.
// The owner lays itself out again on every change.
class Paddings {
public:
    virtual ~Paddings() = default;

    void setPadding(float all) { setPaddings(all, all, all, all); }
    void setPaddings(float top, float right, float bottom, float left) {
        top_ = top;
        right_ = right;
        bottom_ = bottom;
        left_ = left;
        paddingsChanged();
    }
    float paddingTop() const { return top_; }
    float paddingRight() const { return right_; }
    float paddingBottom() const { return bottom_; }
    float paddingLeft() const { return left_; }

protected:
    virtual void paddingsChanged() = 0;

private:
    float top_ = 0, right_ = 0, bottom_ = 0, left_ = 0;
};

}  // namespace tavorin::platform::ui
