// Practice and the record in the window, in the mode 讲解: 出题 poses the pairs not yet done, every
// judged drop goes into the record, which is kept once the frame is out and read again at the next
// start, and the view over the board shows it, exports it and clears it. With the mode off none
// of it shows, and nothing is noted or kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/MainFormGeometry.h"
#include "app/ModeCaption.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "board/Judgement.h"
#include "board/PageRecordStorage.h"
#include "board/RecordCsv.h"
#include "board/RecordViewLook.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PixelProbe.h"

using namespace tk;

namespace {

// Board-relative rectangles plus this give window coordinates for the raw Move and Down calls.
constexpr int kTop = kBoardBounds.Top;

void Drag(AppHarness& h, int element, int slot) {
    h.Drag(BoardItems[element].CentreX(), BoardItems[element].CentreY(), BoardItems[slot].CentreX(),
           BoardItems[slot].CentreY());
}

// The key is only queued by the backend; the frame is what handles it.
void Press(AppHarness& h, TKey key) {
    h.backend().Key(key);
    h.Frame();
}

// The lesson in the mode, the palette shown.
void Lesson(AppHarness& h) {
    // Relaunch(true) starts the program with the mode on, so the record is opened from the start.
    h.Relaunch(true);
    h.Start();
    h.Click(kPaletteButtonBounds);
}

// The right verdict word for "p implies q", chosen by Implies; WrongVerdictOn gives the other
// word.
int VerdictOn(int p, int q) { return Implies(p, q) ? VerdictTrue : VerdictFalse; }
int WrongVerdictOn(int p, int q) { return Implies(p, q) ? VerdictFalse : VerdictTrue; }

// The verdicts and the relation of the pair on the board, judged right; with a wrong verdict on
// P ⇒ Q first when asked.
void Judge(AppHarness& h, bool wrongFirst = false) {
    // P and Q are read before any drop, as the verdict drops move the stage on.
    const int p = State().P(), q = State().Q();
    // The wrong verdict goes first and the right one then takes its place in the same slot.
    if (wrongFirst) Drag(h, WrongVerdictOn(p, q), SlotForward);
    Drag(h, VerdictOn(p, q), SlotForward);
    // The converse is judged with the pair swapped.
    Drag(h, VerdictOn(q, p), SlotConverse);
    Drag(h, RightRelation(p, q), SlotRelation);
}

// A record that fails to parse fails the test with the parser's reason and yields an empty record,
// so later checks still run.
PracticeRecord Kept(AppHarness& h) {
    std::string why;
    const auto record = PracticeRecord::Parse(h.pageStorage().kept.at(PageRecordStorage::kRecordName), why);
    EXPECT_TRUE(record) << why;
    return record.value_or(PracticeRecord{});
}

// Counts red pixels in the relation slot from 30 rows below its top down to its bottom, shifted by
// kTop into the frame.
int RedInRelationCell(const PixelImage& frame) {
    const BoardItem& r = BoardItems[SlotRelation];
    return probe::Count(frame, {r.Left, kTop + r.Top + 30, r.Right, kTop + r.Bottom}, probe::IsRed);
}

// The board bounds carry a width and height; this turns them into a rectangle with right and
// bottom edges for Crop.
const TRect kBoardRect{kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Right(), kBoardBounds.Bottom()};

// Row by row, the colours inside r, so regions of two frames compare as plain vectors.
std::vector<TColor> Crop(const PixelImage& img, const TRect& r) {
    std::vector<TColor> out;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) out.push_back(probe::At(img, x, y));
    return out;
}

// The page's storage by itself: a value that is no record goes aside under its own name and an
// empty record takes its place; a storage that refuses writing keeps it where it was.
TEST(PageRecordStorage, SetsAsideAValueThatIsNoRecordWhereItCan) {
    // The same steps run against storage that accepts writes and storage that refuses them.
    for (bool refusing : {false, true}) {
        MemoryPageStorage page;
        PageRecordStorage storage(page);
        EXPECT_EQ(storage.Load(0).Message, "") << "nothing kept yet";
        page.kept[PageRecordStorage::kRecordName] = "<html>";
        page.refuseWrites = refusing;
        const RecordStorage::Loaded loaded = storage.Load(0);
        EXPECT_EQ(loaded.Record, PracticeRecord{});
        EXPECT_EQ(loaded.Message, PageRecordStorage::kSetAside);
        // Accepting, the bad value is replaced by an empty record's text; refusing, it stays as it
        // was.
        EXPECT_EQ(page.kept[PageRecordStorage::kRecordName], refusing ? "<html>" : PracticeRecord{}.Serialise());
        EXPECT_EQ(page.kept.count(PageRecordStorage::kSetAsideName), refusing ? 0u : 1u);
        // Save reports kNotKept only when writes are refused, and an empty message otherwise.
        EXPECT_EQ(storage.Save(PracticeRecord{}), refusing ? PageRecordStorage::kNotKept : "");
    }
}

TEST(RecordInWindow, WithTheModeOffNothingShowsNorIsNotedOrKept) {
    AppHarness h;
    h.Start();
    h.Click(kPaletteButtonBounds);
    Drag(h, ConditionXEqualsY, SlotP);
    Drag(h, ConditionSquares, SlotQ);
    // A wrong verdict first, so that with the mode on something would be noted.
    Judge(h, true);
    ASSERT_EQ(State().Stage, StageRelation);
    const PixelImage before = h.Frame();
    // Neither F3 nor F4 changes a single pixel of the frame.
    for (TKey key : {kF3, kF4}) {
        Press(h, key);
        EXPECT_EQ(h.Frame().pixels, before.pixels) << "key " << int(key);
    }
    for (TControl* c : std::initializer_list<TControl*>{Form1->cmdct, Form1->cmdjl, Form1->Ijilu, Form1->cmddc,
                                                         Form1->cmdqcjl})
        EXPECT_FALSE(c->Visible()) << c->Name;
    // Even reading the record waits for the mode.
    EXPECT_FALSE(Form1->PupilPractice().IsOpen()) << "the record is not even read";
    EXPECT_TRUE(h.pageStorage().kept.empty());
}

// The frame that shows the judgement is out before the record is written; the record holds the
// pair done with its one wrong answer, and so does the next start of the program.
TEST(RecordInWindow, AJudgedExerciseIsKeptAfterItsFrameAndSurvivesARestart) {
    AppHarness h;
    Lesson(h);
    Drag(h, ConditionSquares, SlotP);
    Drag(h, ConditionXEqualsY, SlotQ);
    Drag(h, VerdictTrue, SlotForward);  // x²=y² ⇒ x=y is false
    // A wrong verdict changes the record, so it is written straight away.
    ASSERT_EQ(Kept(h).Of(ConditionSquares, ConditionXEqualsY).WrongAnswers, 1) << "kept at once, as it changed";
    Drag(h, VerdictFalse, SlotForward);
    Drag(h, VerdictTrue, SlotConverse);
    // Not done, one wrong answer and no time yet.
    EXPECT_EQ(Kept(h).Of(ConditionSquares, ConditionXEqualsY), (PairRecord{false, 1, ""}))
        << "right verdicts change nothing";

    // The -1 stays if no write happens, which then fails the check below.
    int redWhenWritten = -1;
    // At the moment of writing, counts the red in the frame last presented.
    h.pageStorage().onWrite = [&](const std::string&) { redWhenWritten = RedInRelationCell(h.backend().LastFrame()); };
    const BoardItem& from = BoardItems[RelationNecessary];
    const BoardItem& to = BoardItems[SlotRelation];
    // Moved, pressed and moved apart rather than by Drag, so the count of presented frames can be
    // read just before the release.
    h.Move(from.CentreX(), kTop + from.CentreY());
    h.Down(from.CentreX(), kTop + from.CentreY());
    h.Move(to.CentreX(), kTop + to.CentreY());
    const int presented = h.backend().Presented();
    h.Up(to.CentreX(), kTop + to.CentreY());
    EXPECT_GT(redWhenWritten, 50) << "the judgement was shown before the record was written";
    EXPECT_EQ(h.backend().Presented(), presented + 1) << "the judged drop costs one frame";
    // Later writes run without the hook.
    h.pageStorage().onWrite = nullptr;

    // The right relation completes the pair; the wrong answer noted earlier stays, and the time of
    // completion is local time text.
    const PairRecord done = Kept(h).Of(ConditionSquares, ConditionXEqualsY);
    EXPECT_TRUE(done.Done);
    EXPECT_EQ(done.WrongAnswers, 1);
    EXPECT_TRUE(IsLocalTimeText(done.When)) << done.When;
    EXPECT_EQ(Kept(h).DoneCount(), 1);

    h.Relaunch(true);
    EXPECT_EQ(Form1->PupilPractice().Record(), Kept(h)) << "read again at the start";
    // With the mode off the record stays closed until F2 turns the mode on.
    h.Relaunch(false);
    EXPECT_FALSE(Form1->PupilPractice().IsOpen());
    h.Start();
    Press(h, kF2);
    EXPECT_EQ(Form1->PupilPractice().Record().DoneCount(), 1) << "read when the mode comes on";
}

TEST(RecordInWindow, PracticePosesThePairsNotDoneInTheSeedsOrderByKeyOrButton) {
    AppHarness h;
    h.Relaunch(true);
    Press(h, kF3);
    EXPECT_FALSE(State().Slot(SlotP).Filled) << "not on the title screen";
    h.Start();
    // The same seed the program uses, so this order predicts the pairs it poses.
    const PracticeOrder order(HeadlessProgram::kPracticeSeed);
    std::bitset<kPairCount> done;
    std::optional<ConditionPair> last;
    // Even rounds pose by F3, odd rounds by the button.
    for (int round = 0; round < 4; ++round) {
        if (round % 2)
            h.Click(kPracticeButtonBounds);
        else
            Press(h, kF3);
        // The next pair depends on the set done and the pair posed last.
        const std::optional<ConditionPair> want = order.Next(done, last);
        ASSERT_TRUE(want);
        EXPECT_EQ(State().P(), want->P) << "round " << round;
        EXPECT_EQ(State().Q(), want->Q) << "round " << round;
        EXPECT_EQ(State().Stage, StageVerdicts);
        last = want;
        // Every other pair is worked to the end; the others are left for later.
        if (round % 2 == 0) {
            Judge(h);
            done[std::size_t(PairIndex(want->P, want->Q))] = true;
        }
    }
    EXPECT_EQ(Kept(h).DoneSet(), done);
    // The pupil may still drag her own pair, after 清除: a posed pair is judged, as a dropped one.
    Press(h, kF3);
    const int posed = State().P();
    // Picks a condition other than the one already in P.
    Drag(h, posed == ConditionX0 ? ConditionY0 : ConditionX0, SlotP);
    EXPECT_EQ(State().P(), posed) << "conditions do not move once the pair is posed";
    h.Click(kClearButtonBounds);
    Drag(h, ConditionX0, SlotP);
    Drag(h, ConditionY0, SlotQ);
    EXPECT_EQ(State().P(), ConditionX0);
    EXPECT_EQ(State().Q(), ConditionY0);
}

TEST(RecordInWindow, WithEveryPairDonePracticeSaysSo) {
    AppHarness h;
    PracticeRecord all;
    // Every pair is marked done before the lesson starts, so the program reads a full record.
    for (int i = 0; i < kPairCount; ++i) all.NoteDone(PairAt(i).P, PairAt(i).Q, "2026-12-13T12:00:00");
    h.pageStorage().kept[PageRecordStorage::kRecordName] = all.Serialise();
    Lesson(h);
    Press(h, kF3);
    // Nothing is posed: the slots stay empty at the first stage and the explanation says all is
    // done.
    EXPECT_EQ(State().Explanation, PracticeOrder::AllDoneText());
    EXPECT_FALSE(State().Slot(SlotP).Filled);
    EXPECT_EQ(State().Stage, StagePQ);
}

// What the keyboard reaches: the ids of the focus order's targets.
std::vector<std::uintptr_t> Reach() {
    std::vector<std::uintptr_t> ids;
    for (const FocusTarget& t : Form1->FocusOrder()) ids.push_back(t.id);
    return ids;
}
// Target ids for controls are compared with the control's address.
std::uintptr_t Id(TControl* c) { return reinterpret_cast<std::uintptr_t>(c); }

TEST(RecordInWindow, TheViewCoversTheBoardWhichWaitsUntilEscOrTheButtonClosesIt) {
    AppHarness h;
    Lesson(h);
    Drag(h, ConditionX0, SlotP);
    const PixelImage before = h.Frame();
    // State and frame are kept with only P filled, to show nothing changes while the view is open.
    const ExerciseState state = State();
    const std::vector<std::uintptr_t> reach = Reach();
    EXPECT_EQ(std::count(reach.begin(), reach.end(), Id(Form1->cmdct)), 1) << "出题 by Tab";
    EXPECT_EQ(std::count(reach.begin(), reach.end(), Id(Form1->cmdjl)), 1) << "记录 by Tab";

    // Opened and closed once by F4 and Esc, once by pressing the record button twice.
    for (const auto& [name, open, close] :
         {std::tuple<const char*, std::function<void()>, std::function<void()>>{
              "key", [&] { Press(h, kF4); }, [&] { Press(h, kEscape); }},
          {"button", [&] { h.Click(kRecordButtonBounds); }, [&] { h.Click(kRecordButtonBounds); }}}) {
        open();
        ASSERT_TRUE(Form1->RecordShown()) << name;
        const PixelImage shown = h.Frame();
        EXPECT_NE(Crop(shown, kBoardRect), Crop(before, kBoardRect)) << name;
        for (TPicButton3D* b : {Form1->cmdysk, Form1->cmdqc, Form1->cmdct}) EXPECT_TRUE(b->Disabled()) << b->Name;
        // Exactly these five, in this order, while the view is open.
        EXPECT_EQ(Reach(), (std::vector<std::uintptr_t>{Id(Form1->cmddc), Id(Form1->cmdqcjl), Id(Form1->cmdjl),
                                                        Id(Form1->cmdhelp), Id(Form1->Cmdtc)}))
            << name << ": the board and the disabled buttons are out of reach";
        // Nothing reaches the board: a drag from the palette, the buttons over it, 出题.
        Drag(h, ConditionY0, SlotQ);
        h.Click(kPaletteButtonBounds);
        h.Click(kClearButtonBounds);
        h.Click(kPracticeButtonBounds);
        Press(h, kF3);
        EXPECT_EQ(State().Slot(SlotQ).Filled, false) << name;
        EXPECT_EQ(State().Stage, state.Stage) << name;
        EXPECT_EQ(State().P(), ConditionX0) << name;
        EXPECT_EQ(Crop(h.Frame(), kBoardRect), Crop(shown, kBoardRect)) << name;
        close();
        EXPECT_FALSE(Form1->RecordShown()) << name;
        // The tip strip names the last button the pointer went over.
        h.Move(320, 60);
        const TRect tip{kTipStripBounds.Left, kTipStripBounds.Top, kTipStripBounds.Right(), kTipStripBounds.Bottom()};
        for (const TRect& r : {TRect{0, 0, kFormWidth, tip.Top}, TRect{0, tip.Top, tip.Left, kFormHeight}})
            EXPECT_EQ(Crop(h.Frame(), r), Crop(before, r)) << name << ": the lesson as it was";
    }
    // Switching the mode off closes the view and takes its buttons away.
    Press(h, kF4);
    Press(h, kF2);
    EXPECT_FALSE(Form1->RecordShown());
    EXPECT_FALSE(Form1->cmdjl->Visible() || Form1->cmddc->Visible());
    EXPECT_FALSE(Form1->cmdysk->Disabled());
}

TEST(RecordInWindow, ExportOffersTheTableAndTheViewSaysSo) {
    AppHarness h;
    Lesson(h);
    // A pair posed and judged, so the record has something to export.
    Press(h, kF3);
    Judge(h);
    Press(h, kF4);
    h.Click(kExportButtonBounds);
    ASSERT_EQ(h.pageStorage().offered.size(), 1u);
    const MemoryPageStorage::Offered& file = h.pageStorage().offered[0];
    // The name comes from the current time; the bytes are the record's table.
    EXPECT_EQ(file.fileName, RecordCsvStem(std::time(nullptr)) + ".csv");
    EXPECT_TRUE(file.fileName.starts_with("tavo-记录-20"));
    EXPECT_EQ(file.bytes, RecordCsv(Form1->PupilPractice().Record()));
    EXPECT_TRUE(file.bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(Form1->RecordPanel().Message(), PageRecordStorage::kOffered);
    // The message area's right and bottom edges are counted in, hence the +1, shifted into the
    // frame by kTop.
    const TRect message{kRecordMessageArea.Left, kTop + kRecordMessageArea.Top, kRecordMessageArea.Right + 1,
                        kTop + kRecordMessageArea.Bottom + 1};
    // Over 100 ink pixels means the message is drawn.
    EXPECT_GT(probe::Count(h.Frame(), message, [](TColor c) { return probe::IsInk(c); }), 100);

    // A refused offer is said in the panel.
    h.pageStorage().refuseOffers = true;
    h.Click(kExportButtonBounds);
    EXPECT_EQ(Form1->RecordPanel().Message(), PageRecordStorage::kNotOffered);
}

TEST(RecordInWindow, ClearingTheRecordTakesASecondPressInARow) {
    AppHarness h;
    Lesson(h);
    Press(h, kF3);
    Judge(h);
    Press(h, kF4);
    // The first press only asks for another.
    h.Click(kClearRecordButtonBounds);
    EXPECT_EQ(Form1->RecordPanel().Message(), RecordView::kPressAgainToClear);
    // An export between breaks the pair of presses, so the next press asks again.
    h.Click(kExportButtonBounds);
    h.Click(kClearRecordButtonBounds);
    EXPECT_EQ(Kept(h).DoneCount(), 1) << "something else came between the two presses";
    EXPECT_EQ(Form1->RecordPanel().Message(), RecordView::kPressAgainToClear);
    // Closing and opening the view forgets the first press too.
    Press(h, kEscape);
    Press(h, kF4);
    h.Click(kClearRecordButtonBounds);
    EXPECT_EQ(Kept(h).DoneCount(), 1) << "closing the view forgets the first press";
    // A second press in a row clears the open record and the kept one.
    h.Click(kClearRecordButtonBounds);
    EXPECT_EQ(Form1->RecordPanel().Message(), RecordView::kCleared);
    EXPECT_EQ(Form1->PupilPractice().Record(), PracticeRecord{});
    EXPECT_EQ(Kept(h), PracticeRecord{}) << "kept cleared";
}

TEST(RecordInWindow, AKeptValueThatIsNoRecordIsSetAsideAndSaidOnce) {
    const std::string damaged = "tavo practice record 1\n7 8 done";
    // The damaged value is met at a start with the mode on, and when F2 turns the mode on later.
    for (bool fromTheStart : {true, false}) {
        AppHarness h;
        h.pageStorage().kept[PageRecordStorage::kRecordName] = damaged;
        h.Relaunch(fromTheStart);
        h.Start();
        if (!fromTheStart) Press(h, kF2);
        EXPECT_EQ(State().Explanation, PageRecordStorage::kSetAside) << fromTheStart;
        // The damaged text is kept under its own name and an empty record takes its place.
        EXPECT_EQ(h.pageStorage().kept[PageRecordStorage::kSetAsideName], damaged) << fromTheStart;
        EXPECT_EQ(Kept(h), PracticeRecord{}) << fromTheStart;
        // The next start finds a record that parses, so the message is not repeated, yet some
        // explanation still shows.
        h.Relaunch(true);
        h.Start();
        EXPECT_NE(State().Explanation, PageRecordStorage::kSetAside) << "said once";
        EXPECT_FALSE(State().Explanation.empty());
    }
}

TEST(RecordInWindow, ARecordThatCannotBeKeptIsSaidWhereThePupilLooks) {
    AppHarness h;
    Lesson(h);
    h.pageStorage().refuseWrites = true;
    Drag(h, ConditionX0, SlotP);
    Drag(h, ConditionY0, SlotQ);
    // x=0 does not imply y=0, so this verdict is wrong, changes the record and tries a write that
    // is refused.
    Drag(h, VerdictTrue, SlotForward);
    EXPECT_EQ(State().Explanation, PageRecordStorage::kNotKept);
    Press(h, kF4);
    // Clearing tries to write as well, and the refusal is said in the panel.
    h.Click(kClearRecordButtonBounds);
    h.Click(kClearRecordButtonBounds);
    EXPECT_EQ(Form1->RecordPanel().Message(), PageRecordStorage::kNotKept);
}

}  // namespace
