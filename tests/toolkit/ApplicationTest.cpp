#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/Form.h"
#include "toolkit/QueueBackend.h"

using namespace tk;

namespace {

TEST(Application, ErrorBoxMessageEndsWithAFullStopUnlessItEndsLow) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file /x/y.bmp", "Cannot open file /x/y.bmp."},
        {"JPEG error #53", "JPEG error #53."},
        {"Already done.", "Already done."},
        {"Really!", "Really!"},
        {"Ends in a dash-", "Ends in a dash-"},
        {"请安装 xchm", "请安装 xchm."},
        {"帮助", "帮助."},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(TApplication::BoxMessage(in), out) << in;
}

class Thrower : public TForm {
public:
    Thrower() {
        SetClientSize(50, 50);
        OnClick = [this](TObject*) {
            ++clicks;
            throw EInvalidGraphic();
        };
        OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    }
    int clicks = 0;
    int ups = 0;
};

TEST(Application, AnErrorEndsItsHandlerAndTheLoopGoesOn) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    Thrower* form = nullptr;
    app.CreateForm(form);
    for (int i = 0; i < 2; ++i) {
        backend->Down(10, 10);
        backend->Up(10, 10);
    }
    app.Run();
    EXPECT_EQ(form->clicks, 2);
    EXPECT_EQ(form->ups, 0) << "the failing click ends that release's handling";
    ASSERT_EQ(backend->boxes.size(), 2u);
    EXPECT_EQ(backend->boxes[0].message, "Bitmap image is not valid.");
    EXPECT_EQ(backend->boxes[0].title, app.Title());
    EXPECT_TRUE(backend->WindowOpen());
    EXPECT_GE(backend->Presented(), 1);
}

TEST(Application, TheReporterReplacesTheBox) {
    auto* backend = new QueueBackend;
    TApplication app{std::unique_ptr<Backend>(backend)};
    std::string seen;
    app.SetErrorReporter([&](const std::string&, const std::string& m) { seen = m; });
    app.HandleException(EFOpenError("/nowhere/a.bmp"));
    EXPECT_EQ(seen, "Cannot open file /nowhere/a.bmp.");
    EXPECT_TRUE(backend->boxes.empty());
}

TEST(Application, TitleIsTheExecutablesNameWithoutExtension) {
    TApplication app{std::make_unique<QueueBackend>()};
    EXPECT_EQ(app.Title(), "toolkit_tests");
}

}  // namespace
