#include "toolkit/QueueBackend.h"

namespace tk {

bool QueueBackend::OpenWindow(const WindowSpec& request) {
    window_ = request;
    window_.icon = nullptr;
    open_ = true;
    return true;
}

bool QueueBackend::PollEvent(Event& out) {
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

void QueueBackend::WaitEvent() {
    if (queue_.empty()) queue_.push_back({Event::Type::Quit});
}

void QueueBackend::Present(const PixelImage& frame) {
    ++presented_;
    if (keepFrames) frame_ = frame;
}

bool QueueBackend::ShowErrorBox(const std::string& title, const std::string& message) {
    boxes.push_back({title, message});
    return true;
}

}  // namespace tk
