/*
 * Implements a backend with no display: events come off a queue the caller fills, window requests
 * and error boxes are only recorded, and presented frames are copied into a kept image.
 */
#include "toolkit/QueueBackend.h"

#include "toolkit/PixelOps.h"

namespace tk {

bool QueueBackend::OpenWindow(const WindowSpec& request) {
    window_ = request;
    window_.icon = nullptr;
    open_ = true;
    return true;
}

bool QueueBackend::PollEvent(Event& out) {
    if (next_ == queue_.size()) return false;
    out = queue_[next_++];
    // Once the last event is taken the queue is cleared but keeps its storage, so later pushes
    // need not allocate.
    if (next_ == queue_.size()) {
        queue_.clear();
        next_ = 0;
    }
    return true;
}

void QueueBackend::WaitEvent() {
    if (queue_.empty()) queue_.push_back({Event::Type::Quit});
}

void QueueBackend::Present(const PixelImage& frame, const TRect& changed) {
    ++presented_;
    if (!keepFrames) return;
    // A new size starts a black frame of that size, so parts never presented stay black.
    if (frame_.width != frame.width || frame_.height != frame.height) {
        frame_.width = frame.width;
        frame_.height = frame.height;
        frame_.pixels.assign(frame.pixels.size(), 0);
    }
    // Copies only the changed rectangle; dest matches the frame's size, so no scaling happens.
    BlitScaled(frame_, changed, frame, {0, 0, frame.width, frame.height});
}

bool QueueBackend::ShowErrorBox(const std::string& title, const std::string& message) {
    boxes.push_back({title, message});
    return true;
}

}  // namespace tk
