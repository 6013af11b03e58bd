#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/codecs/PixelImage.h"
#include "toolkit/text/TextEngine.h"

namespace tk {

class TForm;

// The application object: the main form, the message loop and the default error handler.
class TApplication {
public:
    // Text is measured and drawn by the engine given, or by the one the executable links in.
    explicit TApplication(std::unique_ptr<Backend> backend, std::unique_ptr<text::TextEngine> text = nullptr);
    ~TApplication();

    // The program's first step; nothing needs setting up before the form here.
    void Initialize() {}

    // Builds the form from args, stores it in ref, then runs its OnCreate, so that the creation
    // handler already finds the form where the program keeps it.
    template <class F, class... Args>
    void CreateForm(F*& ref, Args&&... args) {
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        ref = form.get();
        AdoptMainForm(std::move(form));
    }

    // Opens the main form's window and runs the loop until Terminate or the window closes.
    void Run();
    // Opens the main form's window and presents its first frame; Run starts with this.
    // False when no window could be opened.
    bool ShowMainForm();
    bool WindowOpen() const { return windowOpen_; }
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Dispatches every pending event, then paints what is marked.
    void ProcessMessages();
    // ProcessMessages until nothing is left to paint; a page whose events drive the program
    // calls this after each one instead of Run.
    void HandleQueued();
    // Routes one event to the main form; an error ends only that event's handling.
    void Dispatch(const Event& e);
    // Runs task after the frame that the events handled so far changed has been presented: work
    // that must not hold up what the user sees, such as keeping a file. What it throws is shown
    // as a handler's error is.
    void AfterFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }
    // Whether the main form does anything with the key: a host keeps such keys from its own use.
    bool UsesKey(TKey key, TShiftState shift) const;

    static std::string ExeName();
    // The executable's folder with its trailing slash; empty when it cannot be read.
    static std::string ExeFolder();
    // The executable's name without its extension.
    std::string Title() const;

    // Shows the error the way the program's default handler does.
    void HandleException(const std::exception& e);
    using ErrorReporter = std::function<void(const std::string& title, const std::string& message)>;
    void SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    static std::string BoxMessage(const std::string& message);

    void SetIcon(TIcon icon) { icon_ = std::move(icon); }
    // The name that window lists and task switchers show; the form's caption when unset.
    void SetWindowName(std::string name) { windowName_ = std::move(name); }
    bool FullScreen() const { return backend_ && backend_->FullScreen(); }
    void SetFullScreen(bool on);
    void SetCursor(TCursor c);
    // Brings the windows of a program this one started to the front; false where it cannot.
    bool RaiseWindowOf(int process) { return backend_ && backend_->RaiseWindowOf(process); }
    void Present(const TForm& form, const TRect& changed);

private:
    void AdoptMainForm(std::unique_ptr<TForm> form);
    // Where the backend serves a screen reader: says what the events changed and describes the
    // targets again when they changed.
    void TellReaders();
    // Shows the error's box, or hands it to the reporter.
    void Report(const std::exception& e);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<text::TextEngine> text_;
    std::unique_ptr<TForm> mainForm_;
    ErrorReporter reporter_;
    TIcon icon_;
    std::string windowName_;
    // The description last given to the backend, to send it only when it changed.
    std::vector<FocusTarget> described_;
    std::uintptr_t describedFocus_ = 0;
    std::vector<std::function<void()>> afterFrame_;
    bool terminated_ = false;
    bool windowOpen_ = false;
};

// The one application object, as the program's units expect to find it.
extern TApplication* Application;

}  // namespace tk
