#include <cstdio>

#include <ctime>
#include <memory>

#include "app/FontStandIns.h"
#include "app/Unit1.h"
#include "app/WindowIcon.h"
#include "app/WindowName.h"
#include "assets/EmbeddedAssets.h"
#include "board/FileRecordStorage.h"
#include "toolkit/Application.h"
#include "toolkit/codecs/ImageCodecs.h"
#include "toolkit/text/TextRenderer.h"
#include "toolkit/backend/sdl/SdlBackend.h"

int main(int argc, char** argv) {
    ProgramConfig config = ProgramConfig::BesideExecutable();
    if (!config.TakeArguments({argv + 1, std::size_t(argc - 1)})) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The mode's record lives under the user's data folder.
    config.records = std::make_shared<FileRecordStorage>(tk::UserEnvironment::OfProcess());
    config.practiceSeed = std::uint64_t(std::time(nullptr));
    tk::TApplication app(tk::CreateSdlBackend());
    tk::Application->Initialize();
    const auto icon = assets::Get("mainicon.bmp");
    app.SetWindowName(kWindowName);
    app.SetIcon(WindowIcon(tk::DecodeBmp({reinterpret_cast<const std::uint8_t*>(icon.data()), icon.size()})));
    // The program's cut of the CJK face lies beside it; without it the installed face draws.
    tk::text::AddFontFolder(config.baseFolder + "fonts");
    UseFontStandIns();
    tk::Application->CreateForm(Form1, config);
    tk::Application->Run();
    return tk::Application->WindowOpen() ? 0 : 1;
}
