// Bakes the lesson's text for an engine without Pango: runs the whole program on the
// display-less backend through every state the exercise can reach, notes each face, width and
// drawing asked for, and writes them, measured and drawn by the desktop renderer, as a C++
// source holding the bytes BakedTextEngine reads.
//   textbake OUTPUT.cpp BUILD_FOLDER   bakes the text
//   textbake --frames BUILD_FOLDER     walks the same way and prints each frame's region hashes instead, one
//                         line a frame: its name (a state's is its key), then name=hash for each
//                         region; compare two builds' lines with compare_frames.sh
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardGeometry.h"
#include "board/Judgement.h"
#include "board/PageRecordStorage.h"
#include "tools/headless/HeadlessProgram.h"
#include "toolkit/Image.h"
#include "toolkit/text/BakedText.h"
#include "tools/textbake/FrameRegions.h"

namespace {

// What tells two states apart for drawing: a slot's content counts only while it is filled.
std::string KeyOf(ExerciseState s) {
    for (SlotContent& slot : s.Slots)
        if (!slot.Filled) slot.Content = NoElement;
    std::string key;
    for (int v : {s.Stage, s.DragItem, int(s.Dragging), int(s.Held), int(s.PSideShown), int(s.QSideShown),
                  int(s.ForwardCorrect), int(s.ConverseCorrect), int(s.Explaining), int(s.Tone)})
        key += std::to_string(v) + ",";
    for (const SlotContent& slot : s.Slots) key += std::to_string(slot.Filled ? slot.Content : -1) + ",";
    return key + s.Explanation;
}

// Two states that differ only in what the explanation area says draw the same texts but that
// one, which every later rebuild draws alike: the walk goes on from the first of them alone, or
// the mode 讲解, where every drop says something, would multiply it by all that can be said.
std::string WalkKeyOf(ExerciseState s) {
    s.Explanation.clear();
    s.Tone = ExplanationTone::Calm;
    return KeyOf(s);
}

// Every transition of the exercise from every state reachable from the root: the buttons, the
// board click, keyboard picks and drops, mouse drags of each draggable element to each slot and
// to the empty board, and a press and release on each element that may not move. Each state is
// handed to reached once, as the transition that found it left the board.
std::size_t ExploreExercise(tk::TImage& board, const std::string& picture, const ExerciseState& root,
                            const std::function<void(const std::string& key)>& reached) {
    std::set<std::string> seen, walked;
    std::deque<ExerciseState> todo{root};
    seen.insert(KeyOf(root));
    walked.insert(WalkKeyOf(root));
    const auto follow = [&](const ExerciseState& from, auto&& act) {
        Exercise e(board, picture, from);
        act(e);
        const std::string key = KeyOf(e.State());
        if (!seen.insert(key).second) return;
        if (walked.insert(WalkKeyOf(e.State())).second) todo.push_back(e.State());
        reached(key);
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
            // An element that may not move goes back wherever it is let go; the mode says why.
            if (!Exercise(board, picture, s).Draggable(element)) {
                follow(s, [element](Exercise& e) {
                    e.TakeUp(element, 3, 3);
                    e.DropOn(element);
                });
                continue;
            }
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

// A record with the first `done` pairs done.
std::string RecordWith(int done) {
    PracticeRecord record;
    for (int i = 0; i < done; ++i) record.NoteDone(PairAt(i).P, PairAt(i).Q, "2026-12-13T12:00:00");
    return record.Serialise();
}

void Key(HeadlessProgram& app, tk::TKey key) {
    app.backend().Key(key);
    app.app().ProcessMessages();
}

// Practice and the record in the mode 讲解, which keeps its record in the page's storage as the
// page does: the storage's messages (a value that is no record, a refused write, the export and
// its refusal), the mode's buttons' tips, the view's own messages, the view with every count, and
// practice with every pair done. The exercise states that 出题 reaches are those its two drops
// reach, walked above.
void WalkRecord(HeadlessProgram& app, const std::function<void(const std::string&)>& frame) {
    MemoryPageStorage& page = app.pageStorage();
    page.kept[PageRecordStorage::kRecordName] = "no record";
    app.Relaunch(true);
    app.Start();
    frame("record-set-aside");
    const std::pair<const char*, ControlBounds> tips[] = {{"tip-practice", kPracticeButtonBounds},
                                                          {"tip-record", kRecordButtonBounds}};
    for (const auto& [name, bounds] : tips) {
        app.Move(bounds);
        frame(name);
    }
    page.refuseWrites = true;
    Key(app, tk::kF3);
    frame("record-posed");
    const BoardItem& wrong = BoardItems[VerdictIsRight(SlotForward, VerdictTrue, Form1->BoardExercise().State().P(),
                                                       Form1->BoardExercise().State().Q())
                                            ? VerdictFalse
                                            : VerdictTrue];
    const BoardItem& forward = BoardItems[SlotForward];
    app.Drag(wrong.CentreX(), wrong.CentreY(), forward.CentreX(), forward.CentreY());
    frame("record-not-kept");
    Key(app, tk::kF4);
    frame("record-view");
    const std::pair<const char*, ControlBounds> viewTips[] = {{"tip-export", kExportButtonBounds},
                                                              {"tip-clear-record", kClearRecordButtonBounds}};
    for (const auto& [name, bounds] : viewTips) {
        app.Move(bounds);
        frame(name);
    }
    for (const char* name : {"record-clear-asked", "record-clear-not-kept"}) {
        app.Click(kClearRecordButtonBounds);
        frame(name);
    }
    page.refuseWrites = false;
    for (const char* name : {"record-clear-asked-again", "record-cleared"}) {
        app.Click(kClearRecordButtonBounds);
        frame(name);
    }
    for (const bool refused : {false, true}) {
        page.refuseOffers = refused;
        app.Click(kExportButtonBounds);
        frame(refused ? "record-not-exported" : "record-exported");
    }
    for (int done = 0; done <= kPairCount; ++done) {
        page.kept[PageRecordStorage::kRecordName] = RecordWith(done);
        app.Relaunch(true);
        app.Start();
        Key(app, tk::kF4);
        frame("record-view-" + std::to_string(done));
    }
    Key(app, tk::kEscape);
    Key(app, tk::kF3);
    frame("record-all-done");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: textbake OUTPUT.cpp BUILD_FOLDER | textbake --frames BUILD_FOLDER\n");
        return 2;
    }
    const bool frames = std::string(argv[1]) == "--frames";
    tk::text::TextRecorder recorder(tk::text::CurrentEngine());
    tk::text::UseEngine(&recorder);
    std::size_t states = 0;
    {
        // The build's own data folder and fonts: the bake only reads them.
        const std::filesystem::path build = argv[2];
        HeadlessProgram app(build, build / "fonts");
        const FrameRegions regions;
        const auto frame = [&](const std::string& name) {
            if (frames) std::printf("%s %s\n", name.c_str(), regions.HashesOf(app.Frame()).c_str());
        };
        // A frame's name is one word: the explanation in a key may hold spaces.
        const auto reached = [&](std::string key) {
            std::replace(key.begin(), key.end(), ' ', '_');
            frame("state " + key);
        };
        const std::string picture = app.DataFile("text1.bmp").string();
        frame("title");
        app.Start();
        frame("lesson");
        const std::pair<const char*, ControlBounds> tips[] = {
            {"tip-palette", kPaletteButtonBounds}, {"tip-clear", kClearButtonBounds},
            {"tip-help", kHelpButtonBounds}, {"tip-quit", kQuitButtonBounds}};
        for (const auto& [name, bounds] : tips) {
            app.Move(bounds);
            frame(name);
        }
        states = ExploreExercise(*Form1->Ihuitu, picture, ExerciseState{}, reached);

        // The mode 讲解 shows its caption on the title screen and on the lesson's, and the
        // lesson starts with its line on the board: the exercise is walked from there too.
        app.Relaunch(true);
        frame("title-explaining");
        app.Start();
        frame("lesson-explaining");
        states += ExploreExercise(*Form1->Ihuitu, picture, Form1->BoardExercise().State(), reached);
        WalkRecord(app, frame);
    }
    if (frames) return 0;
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
