/*
 * Builds the whole lesson program under an AppHarness and walks it into the scenes the benchmarks
 * start from. After every step it checks the program's own state and throws a runtime_error when
 * that state disagrees. Reach replays whole drags through the harness. TakeUp, DropInto, Move,
 * Release and Present instead call the board handlers and the form's update directly, so a
 * benchmark can time each part of one drag on its own.
 */
#include "bench/Session.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"

namespace {

int CentreX(int i) { return BoardItems[i].CentreX(); }
int CentreY(int i) { return BoardItems[i].CentreY(); }

void Require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

}  // namespace

void Session::DateBack(const std::filesystem::path& folder) {
    // Both entries are the access and modification times that utimensat sets, the same fixed
    // instant for every file under tupian.
    const timespec installed[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    for (const auto& file : std::filesystem::directory_iterator(folder / "tupian"))
        if (::utimensat(AT_FDCWD, file.path().c_str(), installed, 0) != 0)
            throw std::runtime_error("cannot date back " + file.path().string());
}

Session::Session() {
    harness_.Start();
    harness_.Click(kPaletteButtonBounds);
    Require(State().Stage == 1, "the palette button did not reach stage 1");
}

void Session::Reach(Scene scene) {
    // Element 7 is x=y and 14 is x²=y². Once both cells are filled the two implication lines show
    // and the stage moves on by two, one per side, from 1 to 3.
    harness_.Drag(CentreX(7), CentreY(7), CentreX(SlotP), CentreY(SlotP));
    Require(State().Slot(SlotP).Filled && State().Stage == 1, "x=y did not land in P");
    if (scene == Scene::PFilled) return;
    harness_.Drag(CentreX(14), CentreY(14), CentreX(SlotQ), CentreY(SlotQ));
    Require(State().Stage == 3 && State().PSideShown && State().QSideShown, "x2=y2 in Q did not show the lines");
    // x=y => x²=y² is true, so 真命题 is the right verdict under it.
    harness_.Drag(CentreX(1), CentreY(1), CentreX(SlotForward), CentreY(SlotForward));
    Require(State().ForwardCorrect && State().Stage == 3, "the first verdict was not judged right");
    if (scene == Scene::LinesAndVerdict) return;
    // The converse x²=y² => x=y is false, so 假命题 (2) is the right verdict there; 4 is the
    // sufficient-but-not-necessary phrase, the relation x=y bears to x²=y².
    harness_.Drag(CentreX(2), CentreY(2), CentreX(SlotConverse), CentreY(SlotConverse));
    Require(State().ConverseCorrect && State().Stage == 5, "the second verdict did not reach stage 5");
    harness_.Drag(CentreX(4), CentreY(4), CentreX(SlotRelation), CentreY(SlotRelation));
    Require(State().Slot(SlotRelation).Filled, "the relation phrase did not land");
}

int Session::CarriedElement(Scene scene) {
    // Each element is of the kind Draggable allows at the scene's stage: 13 is a condition for
    // stages 1 and 2, 2 is a verdict word for 3 and 4, and 3 is a relation phrase for 5.
    switch (scene) {
        case Scene::PFilled: return 13;
        case Scene::LinesAndVerdict: return 2;
        case Scene::Relation: return 3;
    }
    return 0;
}

void Session::TakeUp(int element) {
    Form1->IhuituMouseDown(Form1->Ihuitu, tk::mbLeft, 0, CentreX(element), CentreY(element));
    Require(State().Dragging && State().DragItem == element, "the press took nothing up");
}

void Session::DropInto(int slot) { Release(CentreX(slot), CentreY(slot)); }

void Session::Move(int x, int y) { Form1->IhuituMouseMove(Form1->Ihuitu, 0, x, y); }

void Session::Release(int x, int y) { Form1->IhuituMouseUp(Form1->Ihuitu, tk::mbLeft, 0, x, y); }

void Session::Present() { Form1->Update(); }
