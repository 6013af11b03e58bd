#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Action.h"
#include "toolkit/Canvas.h"
#include "toolkit/FocusTarget.h"
#include "toolkit/KeyDispatcher.h"
#include "toolkit/MouseDispatcher.h"
#include "toolkit/Region.h"
#include "toolkit/TrackedControl.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/Types.h"

namespace tk {

class TControl;

// One native window. The form composes every frame in one place: its own surface (colour,
// then OnPaint) and the visible controls over it in creation order, into one back buffer.
// Only the marked area is composed again; outside it the back buffer keeps the last frame.
class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption;
    TColor Color = clBtnFace;
    void SetClientSize(int width, int height);
    int ClientWidth() const { return back_.width; }
    int ClientHeight() const { return back_.height; }

    // Draws straight into the back buffer.
    TCanvas& Canvas() { return canvas_; }
    PixelImage& BackBuffer() { return back_; }
    const PixelImage& BackBuffer() const { return back_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    // Asked where a finger's or a pen's press is meant, before it goes anywhere; the whole press,
    // its moves and releases, then goes by the same distance. Unset, it lands where it is.
    TAimEvent OnAim;
    // The window's commands; their keys work wherever the focus is, before the focus sees them.
    std::vector<Action> Actions;
    // What Tab reaches now, in reading order; none when unset.
    TFocusOrder FocusOrder;
    // What the events handled since it was last asked changed, in words for a screen reader;
    // empty for nothing. Asked only where a screen reader is served.
    std::function<std::string()> Narration;
    // Whether what Narration and FocusOrder give may have changed since it was last asked; a
    // round of events that changed nothing a reader hears of then costs no words. Unset: always.
    std::function<bool()> ReaderNews;

    const std::vector<TControl*>& Controls() const { return controls_; }
    MouseDispatcher& Mouse() { return mouse_; }
    KeyDispatcher& Keys() { return keys_; }

    // Marks the whole window, or one area of it, for composing.
    void Invalidate() { InvalidateRect({0, 0, back_.width, back_.height}); }
    void InvalidateRect(const TRect& r);
    // Where drawing shows in the frame being composed: the area being composed, or the whole
    // window outside composition.
    TRect PaintClip() const;
    // Paints and presents now if anything is marked; a nested call during composition waits
    // for the outer one to finish instead.
    void Update();
    // The same also in the middle of a composition, whose frame shows as far as it is drawn:
    // for what must be seen before a modal box holds that composition up.
    void UpdateNow();
    // Marks are left for a further frame: events handled while a frame was composed (a
    // control's paint may process messages) changed what it shows.
    bool UpdatePending();
    void Repaint() {
        Invalidate();
        Update();
    }
    // Composes the marked area into the back buffer without presenting it.
    void Compose();

    // The control set or a cursor changed: the pointer's cursor may need to change too.
    void ControlsChanged();

    // Pixels of the back buffer were drawn on. While composing they are what the frame sends;
    // drawing straight on the back buffer from a handler, outside composition, marks nothing
    // for composing and shows with the next frame, which then presents the whole window.
    void Drawn(const TRect& touched) {
        if (composing_ > 0)
            touched_ = Union(touched_, touched);
        else
            presentWhole_ = true;
    }

private:
    friend class TControl;
    friend class TrackedControl;
    void AddControl(TControl* c) { controls_.push_back(c); }
    void RemoveControl(TControl* c);
    // The control was destroyed, hidden or disabled: no tracker points at it any more.
    void Untrack(TControl* c);
    // Repaints one area: the controls over it, or the surface where none covers it.
    void ComposeArea(const TRect& area);

    PixelImage back_;
    TCanvas canvas_{&back_};
    std::vector<TControl*> controls_;
    std::vector<TControl*> paintOrder_;  // the controls as a compose found them
    // Marks the old and the new place of the focus ring when it moved.
    void FollowFocusRing();

    // Made before the dispatchers, which hold trackers of their own.
    std::vector<TrackedControl*> tracked_;
    MouseDispatcher mouse_{*this};
    KeyDispatcher keys_{*this};
    // The rectangle the ring was last composed around.
    TRect ringAround_;
    // Each part is composed alone: only it is repainted and compared with the frame.
    Region dirty_;
    std::vector<TRect> composeParts_;  // the parts the outermost compose took
    TRect composed_;
    // What drawing changed while composing, for the window.
    TRect touched_;
    int composing_ = 0;
    bool presentWhole_ = false;
};

}  // namespace tk
