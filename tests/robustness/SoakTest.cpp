// Soak: a seeded random walk of mouse input through the real handlers (presses, moves, releases
// and clicks of all three buttons, cancelled presses, over every element, slot and command
// button, on the window's surface and outside it, in any order, a button pressed while another
// is held, the quit button included: the program is started again when it ends), with the
// board's invariants checked after every event: Stage is 0, 1, 3 or 5; each filled slot holds
// its own kind; P and Q never hold the same condition; ForwardCorrect and ConverseCorrect agree
// with the verdict rule for the verdicts in slots 17 and 18; no drag outlives the release of the
// last button held or its cancelled press (ExerciseState::Violations);
// and, the data files being intact, no error box.
//
// TAVO_SOAK_EVENTS (default kDefaultEvents) and TAVO_SOAK_SEED choose the walk;
// scripts/soak.sh runs a long one. A violation prints the seed, the event number and the events
// that led to it, so the walk can be replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/robustness/Sanitizers.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PathGuard.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

// The full 200,000 events in a plain build (a few seconds); half that under the sanitizers, so
// that ctest runs it in well under a minute there too.
constexpr long kDefaultEvents = kAddressSanitizer ? 100000 : 200000;
constexpr unsigned long kDefaultSeed = 20260613;
constexpr int kTop = kBoardBounds.Top;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

struct Step {
    Event::Type type;
    int x, y;
    TMouseButton button;
};

std::string Describe(const Step& s) {
    static const char* kTypes[] = {"move", "down", "up", "leave", "cancel"};
    static const char* kButtons[] = {"left", "right", "middle"};
    std::ostringstream out;
    out << kTypes[static_cast<int>(s.type)] << " (" << s.x << ", " << s.y << ")";
    if (s.type == Event::Type::MouseDown || s.type == Event::Type::MouseUp)
        out << " " << kButtons[static_cast<int>(s.button)];
    return out.str();
}

// Places worth aiming at, in window coordinates: every element and slot (centre and just inside
// each corner), every command button, the strip, the window's own surface, and outside it.
std::vector<std::pair<int, int>> Targets() {
    std::vector<std::pair<int, int>> t;
    for (int i = 1; i <= 19; ++i) {
        const mt& r = BoardItems[i];
        t.push_back({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 + kTop});
        t.push_back({r.Left + 1, r.Top + 1 + kTop});
        t.push_back({r.Right - 1, r.Bottom - 1 + kTop});
        t.push_back({r.Left, r.Top + kTop});  // on the exclusive edge: no item
    }
    for (const ControlBounds& b : {kPaletteButtonBounds, kClearButtonBounds, kHelpButtonBounds, kQuitButtonBounds})
        t.push_back({b.CentreX(), b.CentreY()});
    for (auto p : std::initializer_list<std::pair<int, int>>{
             {60, 450}, {150, 470}, {500, 460}, {320, 50}, {5, 5}, {639, 481},
             {-30, -30}, {700, 240}, {320, 600}, {-1, 200}, {640, 482}, {320, 103}, {320, 440}})
        t.push_back(p);
    return t;
}

class Walker {
public:
    Walker(AppHarness& h, unsigned long seed) : h_(h), rng_(seed), targets_(Targets()) {}

    // One event, chosen at random, dispatched at once.
    Step Next() {
        const int roll = Uniform(0, 99);
        Step s{Event::Type::MouseMove, 0, 0, mbLeft};
        if (roll < 45) {
            s.type = Event::Type::MouseMove;
        } else if (roll < 70) {
            s.type = Event::Type::MouseDown;
        } else if (roll < 96) {
            s.type = Event::Type::MouseUp;
        } else if (roll < 98) {
            s.type = Event::Type::MouseLeave;
        } else {
            s.type = Event::Type::MouseCancel;
        }
        // Mostly the left button, which drags; the others to disturb it.
        const int b = Uniform(0, 9);
        s.button = b < 7 ? mbLeft : (b < 9 ? mbRight : mbMiddle);
        // Aim at a place of interest, often with a little jitter, or anywhere at all.
        if (Uniform(0, 9) < 8) {
            const auto& p = targets_[static_cast<std::size_t>(Uniform(0, static_cast<int>(targets_.size()) - 1))];
            const int jitter = Uniform(0, 2) == 0 ? 6 : 0;
            s.x = p.first + Uniform(-jitter, jitter);
            s.y = p.second + Uniform(-jitter, jitter);
        } else {
            s.x = Uniform(-60, 700);
            s.y = Uniform(-60, 540);
        }
        Dispatch(s);
        return s;
    }

    // A click of any button at one place: press and release without moving.
    std::vector<Step> Click() {
        const auto& p = targets_[static_cast<std::size_t>(Uniform(0, static_cast<int>(targets_.size()) - 1))];
        const int b = Uniform(0, 9);
        const TMouseButton button = b < 8 ? mbLeft : (b < 9 ? mbRight : mbMiddle);
        return {{Event::Type::MouseMove, p.first, p.second, button},
                {Event::Type::MouseDown, p.first, p.second, button},
                {Event::Type::MouseUp, p.first, p.second, button}};
    }

    // A whole drag from an element to a slot, so that the walk gets through the stages.
    std::vector<Step> Gesture() {
        const int element = Uniform(1, 14);
        const int slot = Uniform(15, 19);
        auto centre = [](int i) {
            const mt& r = BoardItems[i];
            return std::pair<int, int>{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 + kTop};
        };
        const auto [fx, fy] = centre(element);
        const auto [tx, ty] = centre(slot);
        std::vector<Step> steps{{Event::Type::MouseMove, fx, fy, mbLeft}, {Event::Type::MouseDown, fx, fy, mbLeft}};
        const int moves = Uniform(1, 4);
        for (int i = 1; i <= moves; ++i)
            steps.push_back({Event::Type::MouseMove, fx + (tx - fx) * i / moves, fy + (ty - fy) * i / moves, mbLeft});
        steps.push_back({Event::Type::MouseUp, tx, ty, mbLeft});
        return steps;
    }

    void Dispatch(const Step& s) {
        switch (s.type) {
            case Event::Type::MouseMove: h_.Move(s.x, s.y); break;
            case Event::Type::MouseDown:
                held_[static_cast<int>(s.button)] = true;
                h_.Down(s.x, s.y, s.button);
                break;
            case Event::Type::MouseUp:
                held_[static_cast<int>(s.button)] = false;
                h_.Up(s.x, s.y, s.button);
                break;
            case Event::Type::MouseCancel:
                held_ = {};
                h_.Cancel();
                break;
            default:
                h_.backend().Push({s.type, s.x, s.y, s.button});
                h_.Frame();
                break;
        }
    }

    bool AnyHeld() const { return held_[0] || held_[1] || held_[2]; }
    void ReleaseAllTracking() { held_ = {}; }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    AppHarness& h_;
    std::mt19937_64 rng_;
    std::vector<std::pair<int, int>> targets_;
    std::array<bool, 3> held_{};
};

// A stand-in help viewer, so that the help button can be clicked thousands of times.
void InstallQuietViewer(const fs::path& folder) {
    fs::create_directories(folder / "bin");
    std::ofstream(folder / "bin" / "xchm") << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder / "bin" / "xchm", fs::perms::owner_all);
}

TEST(Soak, RandomWalkKeepsTheBoardInvariants) {
    const long events = EnvNumber("TAVO_SOAK_EVENTS", kDefaultEvents);
    const unsigned long seed = static_cast<unsigned long>(EnvNumber("TAVO_SOAK_SEED", kDefaultSeed));
    RecordProperty("events", std::to_string(events));
    RecordProperty("seed", std::to_string(seed));

    AppHarness h({}, InstallQuietViewer);
    const PathGuard path(h.folder() / "bin");
    h.backend().keepFrames = false;
    Walker walk(h, seed);
    std::deque<std::string> recent;
    long relaunches = 0, maxStage = 0, drops5 = 0;
    std::array<long, 6> stageEvents{};

    long done = 0;
    while (done < events) {
        std::vector<Step> steps;
        const int roll = walk.Uniform(0, 99);
        if (roll < 85) {
            steps.push_back(walk.Next());
        } else {
            steps = roll < 93 ? walk.Click() : walk.Gesture();
            for (const Step& s : steps) walk.Dispatch(s);
        }
        for (const Step& s : steps) {
            ++done;
            recent.push_back(std::to_string(done) + ": " + Describe(s));
            if (recent.size() > 40) recent.pop_front();
        }
        const bool released = !walk.AnyHeld() && (steps.back().type == Event::Type::MouseUp ||
                                                   steps.back().type == Event::Type::MouseCancel);
        const std::string why = State().Violations(released);
        if (!why.empty()) {
            std::string trail;
            for (const auto& line : recent) trail += "  " + line + "\n";
            FAIL() << "seed " << seed << ", after event " << done << ": " << why << "\nlast events:\n" << trail;
        }
        ASSERT_TRUE(h.backend().boxes.empty()) << "seed " << seed << ", event " << done << ": box "
                                               << h.backend().boxes.front().message;
        const int stage = State().Stage;
        if (stage >= 0 && stage <= 5) ++stageEvents[static_cast<std::size_t>(stage)];
        maxStage = std::max<long>(maxStage, stage);
        drops5 += State().Slot(SlotRelation).Filled;
        if (h.app().Terminated()) {
            // The quit button ended the program: start it again, as a learner would.
            h.Relaunch();
            h.backend().keepFrames = false;
            walk.ReleaseAllTracking();
            ++relaunches;
        }
    }
    std::printf("soak: %ld events, seed %lu, %ld relaunches; events at stage 0/1/3/5: %ld/%ld/%ld/%ld\n", done,
                seed, relaunches, stageEvents[0], stageEvents[1], stageEvents[3], stageEvents[5]);
    EXPECT_EQ(maxStage, 5) << "the walk should reach every stage";
}

}  // namespace
