#include "tools/headless/HeadlessProgram.h"

#include <utility>

#include "app/FontStandIns.h"
#include "app/ProgramConfig.h"
#include "app/Unit1.h"
#include "board/PageRecordStorage.h"
#include "toolkit/text/TextRenderer.h"

HeadlessProgram::HeadlessProgram(std::filesystem::path folder, std::filesystem::path fonts)
    : folder_(std::move(folder)), fonts_(std::move(fonts)) {
    Launch();
}

HeadlessProgram::~HeadlessProgram() { End(); }

void HeadlessProgram::Relaunch(bool explain) {
    End();
    Launch(explain);
}

void HeadlessProgram::End() {
    app_.reset();
    Form1 = nullptr;
}

void HeadlessProgram::Launch(bool explain) {
    tk::text::AddFontFolder(fonts_.string());
    UseFontStandIns();
    backend_ = new tk::QueueBackend;
    // The application owns the backend; backend_ is kept only to feed it events.
    app_ = std::make_unique<tk::TApplication>(std::unique_ptr<tk::Backend>(backend_));
    app_->CreateForm(Form1, ProgramConfig{folder_.string() + "/", explain,
                                          std::make_shared<PageRecordStorage>(pageStorage_), practiceSeed_});
    app_->ShowMainForm();
}

void HeadlessProgram::Pump() { app_->ProcessMessages(); }

void HeadlessProgram::Move(int x, int y) {
    backend_->Move(x, y);
    Pump();
}

void HeadlessProgram::Down(int x, int y, tk::TMouseButton b, tk::TPointerKind pointer) {
    backend_->Down(x, y, b, pointer);
    Pump();
}

void HeadlessProgram::Up(int x, int y, tk::TMouseButton b) {
    backend_->Up(x, y, b);
    Pump();
}

void HeadlessProgram::Cancel() {
    backend_->Cancel();
    Pump();
}

void HeadlessProgram::Click(int x, int y, tk::TMouseButton b) {
    Move(x, y);
    Down(x, y, b);
    Up(x, y, b);
}

void HeadlessProgram::Drag(int fromX, int fromY, int toX, int toY) {
    constexpr int kBoardTop = kBoardBounds.Top;
    Move(fromX, fromY + kBoardTop);
    Down(fromX, fromY + kBoardTop);
    for (int i = 1; i <= 3; ++i)
        Move(fromX + (toX - fromX) * i / 3, fromY + kBoardTop + (toY - fromY) * i / 3);
    Up(toX, toY + kBoardTop);
}

const tk::PixelImage& HeadlessProgram::Frame() {
    Pump();
    return backend_->LastFrame();
}
