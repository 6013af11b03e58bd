#pragma once

#include <string>

#include "toolkit/Types.h"

namespace tk {

class TForm;

// csOpaque: the control's next paint writes every pixel of its bounds, so the form composes
// nothing beneath it there.
enum TControlStyle : unsigned { csOpaque = 1, csReplicatable = 2 };

// A windowless control: it lives in its form's surface, which paints it and routes the mouse
// to it through the form's dispatcher.
class TControl : public TObject {
public:
    // Registers with the form, which frees the control when it goes unless the control went
    // first (so a control outliving its form must not live on the stack). Later controls lie
    // above earlier ones.
    explicit TControl(TForm* owner);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string Name;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
    TRect ClientRect() const { return {0, 0, width_, height_}; }
    // With AutoSize on, the size is first adjusted to what CanAutoSize proposes.
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int w) { SetBounds(left_, top_, w, height_); }
    void SetHeight(int h) { SetBounds(left_, top_, width_, h); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    TAlign Align = alNone;
    unsigned ControlStyle = 0;

    TForm* Parent() const { return parent_; }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    // The press held on the control was cancelled; no release and no click follow it.
    TNotifyEvent OnMouseCancel;

    // Marks the control's bounds for painting; Repaint paints them at once.
    void Invalidate();
    // Marks only part of the control, in its own coordinates.
    void InvalidatePart(const TRect& part);
    void Update();
    void Repaint();

    // Called by the dispatcher; the base raises the matching event.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    virtual void MouseCancel();
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    // Enter or Space on the focused control: PressByKey while the key is down; at the key's
    // release the key dispatcher clicks the control, then calls ReleaseByKey, as a left press
    // and release over it would. A key press given up (the focus moved on, a mouse button was
    // pressed) gets ReleaseByKey without the click.
    virtual void PressByKey() {}
    virtual void ReleaseByKey() {}
    // Called by the form while it composes a frame.
    virtual void PaintControl() {}

protected:
    virtual bool CanAutoSize(int& newWidth, int& newHeight);
    // After every change of position or size.
    virtual void BoundsChanged() {}
    void SetOpaque(bool opaque);

private:
    friend class TForm;
    TForm* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool autoSize_ = false;
    TCursor cursor_ = crDefault;
};

}  // namespace tk
