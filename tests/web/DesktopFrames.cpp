// Writes the desktop program's frames for the shots of a steps file (see lesson.steps), as raw
// RGBA files NAME.rgba in the output folder, for the browser tests and the real-window tests to
// compare with. With --explain, the program is started as with that option; with --seed N,
// practice poses its pairs in the order the program started at the time N (in seconds) takes.
// Where the board explains itself at a shot, NAME.said holds what the text engine was asked to
// write there: the tone (calm or mistake), then each line. Beyond the steps of lesson.steps:
// "restart" ends the program and starts it again as it was started, its record kept as a page
// keeps it; "pair NAME" writes the pair in P and Q as "P Q" (element numbers) into NAME.txt.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/AppHarness.h"
#include "tests/web/SaidLines.h"

namespace {

tk::TKey KeyNamed(const std::string& name) {
    static const std::pair<const char*, tk::TKey> kKeys[] = {
        {"Tab", tk::kTab},   {"Enter", tk::kEnter}, {"Space", tk::kSpace}, {"Escape", tk::kEscape},
        {"Left", tk::kLeft}, {"Right", tk::kRight}, {"Up", tk::kUp},       {"Down", tk::kDown},
        {"F2", tk::kF2},     {"F3", tk::kF3},       {"F4", tk::kF4}};
    for (const auto& [n, key] : kKeys)
        if (name == n) return key;
    return tk::kOther;
}

void WriteRgba(const tk::PixelImage& frame, const std::string& path) {
    std::string bytes;
    bytes.reserve(frame.pixels.size() * 4);
    for (std::uint32_t p : frame.pixels) {
        bytes += char(p >> 16);
        bytes += char(p >> 8);
        bytes += char(p);
        bytes += char(0xFF);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    bool explain = false, known = argc >= 3;
    std::uint64_t seed = HeadlessProgram::kPracticeSeed;
    for (int i = 1; i < argc - 2 && known; ++i) {
        const std::string option = argv[i];
        if (option == "--explain")
            explain = true;
        else if (option == "--seed" && i + 1 < argc - 2)
            seed = std::stoull(argv[++i]);
        else
            known = false;
    }
    if (!known) {
        std::fprintf(stderr, "usage: desktop_frames [--explain] [--seed N] STEPS OUTPUT-FOLDER\n");
        return 2;
    }
    std::ifstream steps(argv[argc - 2]);
    const std::string out = argv[argc - 1];
    SaidLines said(tk::text::CurrentEngine());
    tk::text::UseEngine(&said);
    AppHarness app;
    app.SetPracticeSeed(seed);
    app.Relaunch(explain);
    std::string line;
    int shots = 0;
    while (std::getline(steps, line)) {
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        int x = 0, y = 0, x2 = 0, y2 = 0;
        std::string extra;
        if (verb == "shot") {
            words >> extra;
            WriteRgba(app.Frame(), out + "/" + extra + ".rgba");
            if (!State().Explanation.empty()) {
                std::ofstream lines(out + "/" + extra + ".said");
                lines << said.Tone() << "\n";
                for (const std::string& l : said.Lines()) lines << l << "\n";
            }
            ++shots;
        } else if (verb == "click") {
            words >> x >> y >> extra;
            app.Move(x, y);
            app.Click(x, y, extra == "right" ? tk::mbRight : tk::mbLeft);
        } else if (verb == "move") {
            words >> x >> y;
            app.Move(x, y);
        } else if (verb == "down" || verb == "up") {
            words >> x >> y;
            verb == "down" ? app.Down(x, y) : app.Up(x, y);
        } else if (verb == "drag" || verb == "touch") {
            // A finger's drag reaches the program as a mouse drag does.
            words >> x >> y >> x2 >> y2;
            app.Move(x, y);
            app.Down(x, y);
            for (int i = 1; i <= 4; ++i) app.Move(x + (x2 - x) * i / 4, y + (y2 - y) * i / 4);
            app.Up(x2, y2);
        } else if (verb == "restart") {
            app.Relaunch(explain);
        } else if (verb == "pair") {
            words >> extra;
            std::ofstream(out + "/" + extra + ".txt")
                << State().Slot(SlotP).Content << " " << State().Slot(SlotQ).Content << "\n";
        } else if (verb == "key") {
            words >> extra;
            std::string modifier;
            words >> modifier;
            app.backend().Key(KeyNamed(extra), modifier == "shift" ? tk::ssShift : modifier == "ctrl" ? tk::ssCtrl : 0);
            app.app().ProcessMessages();
        } else {
            std::fprintf(stderr, "desktop_frames: unknown step: %s\n", line.c_str());
            return 1;
        }
    }
    if (!app.backend().boxes.empty()) {
        std::fprintf(stderr, "desktop_frames: error box: %s\n", app.backend().boxes.front().message.c_str());
        return 1;
    }
    std::printf("desktop_frames: %d shots\n", shots);
    return 0;
}
