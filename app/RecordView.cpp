/*
 * Shows and hides the record picture together with its two buttons, and tracks the two-press
 * clear. Say resets the pending request, so any message between the presses cancels it.
 */
#include "app/RecordView.h"

#include "board/RecordDrawing.h"
#include "controls/PicButton3D.h"
#include "toolkit/Image.h"

const std::string RecordView::kPressAgainToClear = "再按一次就清除全部记录";
const std::string RecordView::kCleared = "记录已清除";

bool RecordView::Shown() const { return picture_.Visible(); }

void RecordView::Show(const PracticeRecord& record) {
    picture_.SetVisible(true);
    export_.SetVisible(true);
    clear_.SetVisible(true);
    Say(record, "");
}

void RecordView::Hide() {
    clearAsked_ = false;
    message_.clear();
    picture_.SetVisible(false);
    export_.SetVisible(false);
    clear_.SetVisible(false);
}

void RecordView::Say(const PracticeRecord& record, const std::string& message) {
    clearAsked_ = false;
    // The pending clear is dropped even while the view is hidden; only the drawing needs the view
    // shown.
    if (!Shown()) return;
    message_ = message;
    DrawRecord(picture_, record, message);
}

bool RecordView::ConfirmClear(const PracticeRecord& record) {
    if (clearAsked_) {
        clearAsked_ = false;
        return true;
    }
    // Say resets clearAsked_, so the flag must be set after it.
    Say(record, kPressAgainToClear);
    clearAsked_ = true;
    return false;
}
