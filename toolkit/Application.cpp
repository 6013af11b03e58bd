#include "toolkit/Application.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/text/TextEngine.h"

namespace tk {

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<Backend> backend, std::unique_ptr<text::TextEngine> text)
    : backend_(std::move(backend)), text_(std::move(text)) {
    Application = this;
    if (text_) text::UseEngine(text_.get());
}

TApplication::~TApplication() {
    mainForm_.reset();
    if (text_) text::UseEngine(nullptr);
    if (Application == this) Application = nullptr;
}

void TApplication::AdoptMainForm(std::unique_ptr<TForm> form) {
    mainForm_ = std::move(form);
    if (mainForm_->OnCreate) {
        try {
            mainForm_->OnCreate(mainForm_.get());
        } catch (const std::exception& e) {
            HandleException(e);
        }
    }
}

std::string TApplication::ExeName() {
    std::vector<char> buf(4096);
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    return std::string(buf.data(), std::size_t(n));
}

std::string TApplication::ExeFolder() {
    const std::string exe = ExeName();
    const auto slash = exe.find_last_of('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

std::string TApplication::Title() const {
    std::string name = ExeName();
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string TApplication::BoxMessage(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void TApplication::HandleException(const std::exception& e) {
    // The box comes up over what the failed handler drew before it failed: the frame is
    // presented first, as after any handler, also when the handler ran inside a paint that the
    // box holds up. A paint that fails on the way is the next error.
    std::exception_ptr paintFailure;
    if (mainForm_ && windowOpen_) {
        try {
            mainForm_->UpdateNow();
        } catch (const std::exception&) {
            paintFailure = std::current_exception();
        }
    }
    Report(e);
    if (!paintFailure) return;
    try {
        std::rethrow_exception(paintFailure);
    } catch (const std::exception& next) {
        HandleException(next);
    }
}

void TApplication::Report(const std::exception& e) {
    const std::string title = Title();
    const std::string message = BoxMessage(e.what());
    if (reporter_) {
        reporter_(title, message);
        return;
    }
    if (!backend_ || !backend_->ShowErrorBox(title, message)) std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

void TApplication::SetCursor(TCursor c) {
    if (backend_) backend_->SetCursor(c);
}

void TApplication::SetFullScreen(bool on) {
    if (!backend_ || !windowOpen_ || backend_->FullScreen() == on) return;
    backend_->SetFullScreen(on);
    // The window's pixels all change: the next frame is presented whole.
    if (mainForm_) mainForm_->Invalidate();
}

void TApplication::Present(const TForm& form, const TRect& changed) {
    if (backend_ && windowOpen_) backend_->Present(form.BackBuffer(), changed);
}

bool TApplication::UsesKey(TKey key, TShiftState shift) const {
    return mainForm_ && mainForm_->Keys().Uses(key, shift);
}

void TApplication::Dispatch(const Event& e) {
    if (!mainForm_) return;
    try {
        MouseDispatcher& mouse = mainForm_->Mouse();
        switch (e.type) {
            case Event::Type::MouseMove: mouse.Move(e.x, e.y, e.shift); break;
            case Event::Type::MouseDown: mouse.Press(e.button, e.x, e.y, e.shift, e.pointer); break;
            case Event::Type::MouseUp: mouse.Release(e.button, e.x, e.y, e.shift); break;
            case Event::Type::MouseLeave: mouse.LeaveWindow(); break;
            case Event::Type::MouseCancel: mouse.Cancel(); break;
            case Event::Type::KeyDown: mainForm_->Keys().Press(e.key, e.shift, e.repeat); break;
            case Event::Type::KeyUp: mainForm_->Keys().Release(e.key); break;
            case Event::Type::Focus: mainForm_->Keys().FocusFromOutside(e.target); break;
            case Event::Type::Expose: mainForm_->Invalidate(); break;
            case Event::Type::Quit: Terminate(); break;
        }
    } catch (const std::exception& ex) {
        HandleException(ex);
    }
}

void TApplication::ProcessMessages() {
    Event e;
    // A quit ends the handling of what is still queued: the program ends at once.
    while (!terminated_ && backend_ && backend_->PollEvent(e)) Dispatch(e);
    if (mainForm_) {
        try {
            mainForm_->Update();
            TellReaders();
        } catch (const std::exception& ex) {
            HandleException(ex);
        }
    }
    // Tasks left by the tasks themselves wait for the next frame.
    std::vector<std::function<void()>> tasks;
    tasks.swap(afterFrame_);
    for (const auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& ex) {
            HandleException(ex);
        }
    }
}

void TApplication::TellReaders() {
    if (!backend_ || !backend_->ServesReaders() || terminated_) return;
    const std::uintptr_t focused = mainForm_->Keys().RingTarget();
    // Most rounds are pointer moves that change nothing a reader hears of.
    if (mainForm_->ReaderNews && !mainForm_->ReaderNews() && focused == describedFocus_) return;
    if (mainForm_->Narration) {
        const std::string said = mainForm_->Narration();
        if (!said.empty()) backend_->Announce(said);
    }
    std::vector<FocusTarget> targets = mainForm_->FocusOrder ? mainForm_->FocusOrder() : std::vector<FocusTarget>{};
    // A target is the same to a reader while its id, place and name are.
    const auto same = [](const FocusTarget& a, const FocusTarget& b) {
        return a.id == b.id && a.bounds == b.bounds && a.name == b.name;
    };
    if (focused == describedFocus_ && std::equal(targets.begin(), targets.end(), described_.begin(), described_.end(), same))
        return;
    described_ = targets;
    describedFocus_ = focused;
    backend_->Describe(targets, focused);
}

bool TApplication::ShowMainForm() {
    if (!mainForm_) return false;
    if (windowOpen_) return true;
    if (!backend_->OpenWindow({mainForm_->ClientWidth(), mainForm_->ClientHeight(),
                               windowName_.empty() ? mainForm_->Caption : windowName_,
                               icon_.Empty() ? nullptr : &icon_}))
        return false;
    windowOpen_ = true;
    mainForm_->Repaint();
    // A reader finds the first screen's targets before the first event.
    TellReaders();
    return true;
}

void TApplication::Run() {
    if (!mainForm_ || terminated_) return;
    // Without a window there is nothing to wait for: the program ends instead of spinning.
    if (!ShowMainForm()) {
        terminated_ = true;
        return;
    }
    while (!terminated_) {
        HandleQueued();
        if (terminated_) break;
        backend_->WaitEvent();
    }
}

void TApplication::HandleQueued() {
    while (!terminated_) {
        ProcessMessages();
        // Events handled while composing left marks; those events are gone from the queue, so
        // waiting for another one would keep the frame they changed off the screen.
        if (terminated_ || !mainForm_ || !mainForm_->UpdatePending()) break;
    }
}

}  // namespace tk
