// Bakes the lesson's text for an engine without Pango: runs the whole program on the
// display-less backend through every state the exercise can reach, notes each face, width and
// drawing asked for, and writes them, measured and drawn by the desktop renderer, as a C++
// source holding the bytes BakedTextEngine reads.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "tools/headless/HeadlessProgram.h"
#include "toolkit/Image.h"
#include "toolkit/text/BakedText.h"

namespace {

// What tells two states apart for drawing: a slot's content counts only while it is filled.
std::string KeyOf(ExerciseState s) {
    for (SlotContent& slot : s.Slots)
        if (!slot.Filled) slot.Content = NoElement;
    std::string key;
    for (int v : {s.Stage, s.DragItem, int(s.Dragging), int(s.Held), int(s.PSideShown), int(s.QSideShown),
                  int(s.ForwardCorrect), int(s.ConverseCorrect)})
        key += std::to_string(v) + ",";
    for (const SlotContent& slot : s.Slots) key += std::to_string(slot.Filled ? slot.Content : -1) + ",";
    return key;
}

// Every transition of the exercise from every reachable state: the buttons, the board click,
// keyboard picks and drops, and mouse drags of each draggable element to each slot and to the
// empty board.
std::size_t ExploreExercise(tk::TImage& board, const std::string& picture) {
    std::set<std::string> seen;
    std::deque<ExerciseState> todo{ExerciseState{}};
    seen.insert(KeyOf(todo.front()));
    const auto follow = [&](const ExerciseState& from, auto&& act) {
        Exercise e(board, picture, from);
        act(e);
        if (seen.insert(KeyOf(e.State())).second) todo.push_back(e.State());
    };
    while (!todo.empty()) {
        const ExerciseState s = todo.front();
        todo.pop_front();
        follow(s, [](Exercise& e) { e.ShowPalette(); });
        follow(s, [](Exercise& e) { e.Clear(); });
        follow(s, [](Exercise& e) { e.BoardClick(); });
        follow(s, [](Exercise& e) { e.Redraw(); });
        follow(s, [](Exercise& e) { e.LetGo(); });
        for (int item : Exercise(board, picture, s).Reachable())
            follow(s, [item](Exercise& e) { e.Choose(item); });
        if (s.Dragging) continue;
        for (int element = 1; element <= LastElement; ++element) {
            if (!Exercise(board, picture, s).Draggable(element)) continue;
            for (int target = kFirstSlot - 1; target <= kLastSlot; ++target) {
                const int to = target < kFirstSlot ? NoElement : target;
                follow(s, [element, to](Exercise& e) {
                    e.TakeUp(element, 3, 3);
                    const BoardItem& r = BoardItems[std::size_t(to)];
                    e.PreviewAt(to == NoElement ? 5 : r.CentreX(), to == NoElement ? 5 : r.CentreY());
                    e.DropOn(to);
                });
            }
        }
    }
    return seen.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: textbake OUTPUT.cpp BUILD_FOLDER\n");
        return 2;
    }
    tk::text::TextRecorder recorder(tk::text::CurrentEngine());
    tk::text::UseEngine(&recorder);
    std::size_t states = 0;
    {
        // The build's own data folder and fonts: the bake only reads them.
        const std::filesystem::path build = argv[2];
        HeadlessProgram app(build, build / "fonts");
        app.Start();
        for (const ControlBounds& b : {kPaletteButtonBounds, kClearButtonBounds, kHelpButtonBounds, kQuitButtonBounds})
            app.Move(b);
        states = ExploreExercise(*Form1->Ihuitu, app.DataFile("text1.bmp").string());
    }
    const std::vector<std::uint8_t> baked = recorder.Bake();
    tk::text::UseEngine(nullptr);

    std::ofstream out(argv[1]);
    out << "// Written by textbake: the lesson's text, measured and drawn by the desktop renderer.\n"
           "#include <cstddef>\n#include <cstdint>\n\n"
           "extern const std::uint8_t kBakedText[];\nextern const std::size_t kBakedTextSize;\n"
           "const std::uint8_t kBakedText[] = {";
    for (std::size_t i = 0; i < baked.size(); ++i) out << (i % 24 ? "" : "\n") << unsigned(baked[i]) << ',';
    out << "\n};\nconst std::size_t kBakedTextSize = sizeof kBakedText;\n";
    std::printf("textbake: %zu exercise states, %zu bytes\n", states, baked.size());
    return out ? 0 : 1;
}
