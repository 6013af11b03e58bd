#pragma once

#include <string>

#include "tests/support/AppHarness.h"

// The exercise states the benchmarks start from.
enum class Scene {
    // Palette shown, x=y in P: conditions are being dragged.
    PFilled,
    // x=y in P, x²=y² in Q, a right verdict under P => Q: verdict words are being dragged.
    LinesAndVerdict,
    // Both verdicts right, a relation phrase in its cell: relation phrases are being dragged.
    Relation,
};

// The whole program on the display-less backend over a scratch data folder, on the lesson
// screen with the palette shown. Board coordinates throughout. The folder's files carry old
// times, as installed files do: a picture file written moments ago is read and decoded at every
// load until it has settled, which no lesson past its first seconds does.
class Session {
public:
    Session();

    AppHarness& Harness() { return harness_; }
    // Drags elements into slots until the scene stands; throws when the program disagrees.
    void Reach(Scene scene);
    // The element a move in this scene carries: one that can be dragged there.
    static int CarriedElement(Scene scene);
    // Presses on the element's centre, which takes it up.
    void TakeUp(int element);
    void DropInto(int slot);

    // The handlers themselves, as the dispatcher calls them.
    void Move(int x, int y);
    void Release(int x, int y);
    // Composes the marked frame and hands it to the backend.
    void Present();

    std::string DataFile(const std::string& name) const { return harness_.DataFile(name).string(); }

private:
    AppHarness harness_{{}, [](const std::filesystem::path& folder) { DateBack(folder); }};

    static void DateBack(const std::filesystem::path& folder);
};
