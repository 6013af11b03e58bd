// The broken data folder matrix: each of the five data files missing, empty, cut short at
// several points, of the wrong format, a directory, unreadable, or (for the bitmaps) of another
// size, driven through the real start-up and handlers. For each row: the exact message in the
// error box, the handler ended at the failing step with the state the program specifies, no
// crash, and recovery as soon as the file is right again.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "app/MainFormGeometry.h"
#include "app/Unit1.h"
#include "board/BoardItems.h"
#include "tests/codecs/BmpWriter.h"
#include "tests/support/AppHarness.h"
#include "tests/support/PathGuard.h"
#include "tests/support/PixelProbe.h"
#include "tests/support/StandInViewer.h"

using namespace tk;
namespace fs = std::filesystem;

namespace {

constexpr int kTop = kBoardBounds.Top;  // the board's top in the window
constexpr int kPaletteX = kPaletteButtonBounds.CentreX(), kPaletteY = kPaletteButtonBounds.CentreY();
constexpr int kClearX = kClearButtonBounds.CentreX(), kClearY = kClearButtonBounds.CentreY();
constexpr int kHelpX = kHelpButtonBounds.CentreX(), kHelpY = kHelpButtonBounds.CentreY();
const TRect kStrip{kTipStripBounds.Left, kTipStripBounds.Top, kTipStripBounds.Right(), kTipStripBounds.Bottom()};
const TRect kBoard{kBoardBounds.Left, kBoardBounds.Top, kBoardBounds.Right(), kBoardBounds.Bottom()};

enum class Damage {
    Missing,
    Empty,
    KeepFirst,   // the first `cut` bytes
    KeepHalf,
    DropLast,    // all but the last `cut` bytes
    WrongFormat, // a JPEG named .bmp, a bitmap named .jpg, a JPEG named .CHM
    Directory,
    Unreadable,  // permission denied
    OtherSize,   // a valid bitmap of another size
};

struct Row {
    const char* file;  // as in the data-file list; help.CHM lies beside the program
    Damage damage;
    std::size_t cut = 0;
    const char* name = "";
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.file << " " << r.name; }

bool IsJpeg(const std::string& file) { return file.ends_with(".jpg"); }
bool IsHelp(const std::string& file) { return file == "help.CHM"; }

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path BuiltFile(const std::string& file) {
    return IsHelp(file) ? AppHarness::BuiltData().parent_path() / file : AppHarness::BuiltData() / file;
}

fs::path PathIn(const fs::path& folder, const std::string& file) {
    return IsHelp(file) ? folder / file : folder / "tupian" / file;
}

std::string BitmapOfSize(int width, int height) {
    PixelImage picture{width, height, std::vector<std::uint32_t>(std::size_t(width) * height, 0xFFFFFF)};
    for (int x = 0; x < width; ++x) picture.pixels[std::size_t(x)] = 0x000080;  // a navy top row
    const std::vector<std::uint8_t> bytes = tavo::test::WriteBmp(tavo::test::EncodePicture(picture, 24, false));
    return std::string(bytes.begin(), bytes.end());
}

// Sizes for the "another size" rows: a smaller board, a larger tip strip background.
constexpr int kOtherBoardW = 320, kOtherBoardH = 200;
constexpr int kOtherStripW = 400, kOtherStripH = 60;

// What the damaged file holds, or nothing when the damage is not about content.
std::optional<std::string> DamagedBytes(const Row& row) {
    const std::string good = Slurp(BuiltFile(row.file));
    switch (row.damage) {
        case Damage::Empty: return std::string();
        case Damage::KeepFirst: return good.substr(0, row.cut);
        case Damage::KeepHalf: return good.substr(0, good.size() / 2);
        case Damage::DropLast: return good.substr(0, good.size() - row.cut);
        case Damage::WrongFormat:
            return IsJpeg(row.file) ? Slurp(BuiltFile("text1.bmp")) : Slurp(BuiltFile("back.jpg"));
        case Damage::OtherSize:
            return row.file == std::string("text1.bmp") ? BitmapOfSize(kOtherBoardW, kOtherBoardH)
                                                        : BitmapOfSize(kOtherStripW, kOtherStripH);
        default: return std::nullopt;
    }
}

void ApplyDamage(const fs::path& folder, const Row& row) {
    const fs::path path = PathIn(folder, row.file);
    if (row.damage == Damage::Unreadable) {
        // The intact copy already in the scratch folder loses its read rights.
        fs::permissions(path, fs::perms::none);
        return;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (row.damage) {
        case Damage::Missing: return;
        case Damage::Directory:
            fs::create_directories(path / "inside");
            return;
        default:
            std::ofstream(path, std::ios::binary) << *DamagedBytes(row);
    }
}

void Mend(const fs::path& folder, const Row& row) {
    const fs::path path = PathIn(folder, row.file);
    if (row.damage == Damage::Unreadable) {
        // The owner gives the read right back, as a person mends a permission.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
        return;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
    fs::copy_file(BuiltFile(row.file), path);
}

// The exact text of the error box the row raises, full stop appended; nothing when the file
// loads (another size) or is never read by the program (the help file).
std::optional<std::string> ExpectedMessage(const fs::path& folder, const Row& row) {
    if (IsHelp(row.file) || row.damage == Damage::OtherSize) return std::nullopt;
    switch (row.damage) {
        case Damage::Missing:
        case Damage::Directory:
        case Damage::Unreadable:
            return "Cannot open file " + PathIn(folder, row.file).string() + ".";
        default: break;
    }
    if (!IsJpeg(row.file)) return std::string("Bitmap image is not valid.");
    int code = JWRN_JPEG_EOF;  // data that ends before the end-of-image marker
    if (row.damage == Damage::Empty) code = JERR_INPUT_EMPTY;
    if (row.damage == Damage::WrongFormat) code = JERR_NO_SOI;  // a bitmap starts "BM", not FF D8
    return "JPEG error #" + std::to_string(code) + ".";
}

int CentreX(int i) { return BoardItems[i].CentreX(); }
int CentreY(int i) { return BoardItems[i].CentreY(); }
void DragTo(AppHarness& h, int element, int slot) { h.Drag(CentreX(element), CentreY(element), CentreX(slot), CentreY(slot)); }
int Held(int slot) { return State().Slot(slot).Filled ? State().Slot(slot).Content : 0; }

PixelImage Crop(const PixelImage& img, const TRect& r) {
    PixelImage out{r.Width(), r.Height(), {}};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) out.pixels.push_back(probe::At(img, x, y));
    return out;
}

// What the intact program shows, taken once from clean runs.
struct References {
    PixelImage title;       // the whole window before the first click
    PixelImage lines;       // the board after the palette, x=y into P and x2=y2 into Q
    PixelImage helpStrip;   // the tip strip after hovering over the help button
};

const References& Refs() {
    static const References refs = [] {
        References r;
        AppHarness h;
        r.title = h.Frame();
        h.Start();
        h.Click(kPaletteX, kPaletteY);
        DragTo(h, 7, SlotP);
        DragTo(h, 14, SlotQ);
        r.lines = Crop(h.Frame(), kBoard);
        h.Move(kHelpX, kHelpY);
        r.helpStrip = Crop(h.Frame(), kStrip);
        return r;
    }();
    return refs;
}

// Counts the boxes shown so far against what the row expects.
class Boxes {
public:
    Boxes(AppHarness& h, std::optional<std::string> message) : h_(h), message_(std::move(message)) {}
    // Checks that `failingLoads` more loads failed since the last check (none when the row's file
    // loads), each with the row's message under the program's title.
    void Expect(int failingLoads, const char* step) {
        SCOPED_TRACE(step);
        const std::size_t expected = seen_ + (message_ ? std::size_t(failingLoads) : 0);
        const auto& boxes = h_.backend().boxes;
        EXPECT_EQ(boxes.size(), expected);
        for (std::size_t i = seen_; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].message, message_.value_or("(no box)"));
            EXPECT_EQ(boxes[i].title, h_.app().Title());
        }
        seen_ = boxes.size();
    }
    void Restart() { seen_ = 0; }
    bool Fails() const { return message_.has_value(); }

private:
    AppHarness& h_;
    std::optional<std::string> message_;
    std::size_t seen_ = 0;
};

void ExpectNoDrag() {
    EXPECT_FALSE(State().Dragging) << "no drag outlives its release";
    EXPECT_EQ(State().DragItem, 0);
}

// --- the scenario of each file: break it where the program reads it, check, mend, check ---

// screen.jpg: read once, at creation.
void TitleScenario(const Row& row, const AppHarness::Prepare& privileges) {
    std::optional<std::string> message;
    AppHarness h({}, [&](const fs::path& folder) {
        ApplyDamage(folder, row);
        if (privileges) privileges(folder);
        message = ExpectedMessage(folder, row);
    });
    Boxes boxes(h, message);
    boxes.Expect(1, "creation");
    EXPECT_EQ(ItemAt(47, 53), 7) << "the board table is filled all the same";
    EXPECT_EQ(State().Stage, 0);
    EXPECT_FALSE(Form1->Started());
    EXPECT_EQ(probe::At(h.Frame(), 320, 240), clBtnFace) << "no title picture: the window's own colour";
    h.Start();
    boxes.Expect(0, "first click");
    EXPECT_TRUE(LessonShown()) << "the lesson starts without the title";
    h.Click(kPaletteX, kPaletteY);
    EXPECT_EQ(State().Stage, 1);

    // The title is read only at creation: the program shows it from its next start.
    Mend(h.folder(), row);
    h.Relaunch();
    boxes.Restart();
    boxes.Expect(0, "after mending");
    EXPECT_EQ(h.Frame().pixels, Refs().title.pixels) << "the title picture is back";
}

// back.jpg: read at the first click, again at each click while it fails.
void LessonScenario(const Row& row, const AppHarness::Prepare& privileges) {
    AppHarness h({}, privileges);
    Boxes boxes(h, ExpectedMessage(h.folder(), row));
    ApplyDamage(h.folder(), row);
    for (int click = 0; click < 2; ++click) {
        h.Start();
        boxes.Expect(1, "click on the title");
        EXPECT_FALSE(Form1->Started()) << "the title screen remains";
        EXPECT_FALSE(LessonShown());
        EXPECT_EQ(h.Frame().pixels, Refs().title.pixels) << "nothing drawn over the title";
    }
    Mend(h.folder(), row);
    h.Start();
    boxes.Expect(0, "click after mending");
    EXPECT_TRUE(LessonShown());
    h.Click(kPaletteX, kPaletteY);
    EXPECT_EQ(State().Stage, 1);
}

// text1.bmp: read by the palette and clear buttons and by every drag preview and release.
void BoardScenario(const Row& row, const AppHarness::Prepare& privileges) {
    AppHarness h({}, privileges);
    Boxes boxes(h, ExpectedMessage(h.folder(), row));
    h.Start();
    h.Click(kPaletteX, kPaletteY);
    DragTo(h, 7, SlotP);
    boxes.Expect(0, "intact");
    ASSERT_EQ(State().Stage, 1);
    ApplyDamage(h.folder(), row);

    h.Click(kPaletteX, kPaletteY);
    boxes.Expect(1, "palette button");
    EXPECT_EQ(State().Stage, 1);
    EXPECT_EQ(Held(SlotP), 7) << "the palette button changes no state";
    if (row.damage == Damage::OtherSize) {
        EXPECT_EQ(Form1->Ihuitu->Width(), kOtherBoardW) << "the board takes its picture's size";
        EXPECT_EQ(Form1->Ihuitu->Height(), kOtherBoardH);
    } else {
        EXPECT_EQ(Form1->Ihuitu->Width(), 640) << "the board keeps its previous picture";
        EXPECT_EQ(Form1->Ihuitu->Height(), 336);
    }

    // A drag: the press reads nothing, each of the three moves and the release read the board.
    DragTo(h, 8, SlotQ);
    boxes.Expect(4, "drag of x=0 into Q");
    EXPECT_EQ(Held(SlotQ), 8) << "the drop is made before the failing redraw";
    EXPECT_EQ(State().Stage, 3) << "and the board click before it moved the stage on";
    EXPECT_TRUE(State().PSideShown && State().QSideShown);
    ExpectNoDrag();
    h.Move(300, 200 + kTop);
    boxes.Expect(0, "a move after the release");

    h.Click(kClearX, kClearY);
    boxes.Expect(1, "clear button");
    for (int s = SlotP; s <= SlotRelation; ++s) EXPECT_FALSE(State().Slot(s).Filled) << "slot " << s;
    EXPECT_FALSE(State().PSideShown || State().QSideShown || State().ForwardCorrect || State().ConverseCorrect);
    EXPECT_EQ(State().Stage, boxes.Fails() ? 3 : 1) << "a failing clear leaves the stage";
    ExpectNoDrag();

    Mend(h.folder(), row);
    h.Click(kClearX, kClearY);
    EXPECT_EQ(State().Stage, 1);
    DragTo(h, 7, SlotP);
    DragTo(h, 14, SlotQ);
    boxes.Expect(0, "after mending");
    EXPECT_EQ(State().Stage, 3);
    EXPECT_EQ(Form1->Ihuitu->Width(), 640);
    EXPECT_EQ(Form1->Ihuitu->Height(), 336);
    EXPECT_EQ(Crop(h.Frame(), kBoard).pixels, Refs().lines.pixels) << "the board is whole again";
    ExpectNoDrag();
}

// tishi.bmp: read at every pointer movement over a command button.
void StripScenario(const Row& row, const AppHarness::Prepare& privileges) {
    AppHarness h({}, privileges);
    Boxes boxes(h, ExpectedMessage(h.folder(), row));
    h.Start();
    h.Move(kPaletteX, kPaletteY);
    boxes.Expect(0, "intact");
    const PixelImage before = Crop(h.Frame(), kStrip);
    ApplyDamage(h.folder(), row);

    h.Move(kHelpX, kHelpY);
    h.Move(kHelpX + 3, kHelpY + 2);
    boxes.Expect(2, "two moves over the help button");
    if (boxes.Fails()) {
        EXPECT_EQ(Crop(h.Frame(), kStrip).pixels, before.pixels) << "the strip keeps its previous tip";
    } else {
        EXPECT_NE(Crop(h.Frame(), kStrip).pixels, before.pixels);
        EXPECT_EQ(Form1->tishi->Width(), 254) << "the strip does not take its picture's size";
        EXPECT_EQ(Form1->tishi->Height(), 34);
    }
    h.Click(kPaletteX, kPaletteY);  // the button under a failing tip still works
    boxes.Expect(1, "click on the palette button");
    EXPECT_EQ(State().Stage, 1);

    Mend(h.folder(), row);
    h.Move(kHelpX, kHelpY);
    boxes.Expect(0, "after mending");
    EXPECT_EQ(Crop(h.Frame(), kStrip).pixels, Refs().helpStrip.pixels) << "帮助 on the intact strip";
}

// help.CHM: only handed to the viewer, never read by the program.
void HelpScenario(const Row& row, const AppHarness::Prepare& privileges) {
    AppHarness h({}, [&](const fs::path& folder) {
        fs::copy_file(BuiltFile("help.CHM"), folder / "help.CHM");
        stand_in_viewer::Install(folder);
        if (privileges) privileges(folder);
    });
    Boxes boxes(h, std::nullopt);
    const PathGuard path(stand_in_viewer::Bin(h.folder()));
    auto waitForRuns = [&](std::size_t runs) {
        const auto calls = stand_in_viewer::WaitForCalls(h.folder(), runs);
        ASSERT_EQ(calls.size(), runs) << "the viewer ran at each click";
        for (const auto& args : calls) {
            ASSERT_EQ(args.size(), 1u) << "one argument, the help file";
            EXPECT_TRUE(stand_in_viewer::NamesFile(args[0], h.folder() / "help.CHM"))
                << args[0] << " is not the help file beside the program";
        }
    };

    h.Start();
    h.Click(kPaletteX, kPaletteY);
    DragTo(h, 7, SlotP);
    ApplyDamage(h.folder(), row);
    h.Click(kHelpX, kHelpY);
    waitForRuns(1);
    boxes.Expect(0, "help with the broken file");
    EXPECT_FALSE(h.app().Terminated());
    EXPECT_EQ(State().Stage, 1) << "the help button changes no state";
    EXPECT_EQ(Held(SlotP), 7);
    DragTo(h, 8, SlotQ);
    EXPECT_EQ(State().Stage, 3) << "the lesson goes on";

    Mend(h.folder(), row);
    h.Click(kHelpX, kHelpY);
    waitForRuns(2);
    boxes.Expect(0, "help after mending");
}

void RunScenario(const Row& row, const AppHarness::Prepare& privileges) {
    const std::string file = row.file;
    if (file == "screen.jpg") return TitleScenario(row, privileges);
    if (file == "back.jpg") return LessonScenario(row, privileges);
    if (file == "text1.bmp") return BoardScenario(row, privileges);
    if (file == "tishi.bmp") return StripScenario(row, privileges);
    return HelpScenario(row, privileges);
}

constexpr int kCannotDropPrivileges = 77;

// Root reads files whatever their mode, so a permission-denied row runs in a child process that
// gives up root first: the scratch folder goes to nobody, and the child becomes nobody before
// the program reads anything. The child reports through its exit code.
void RunAsNobody(const Row& row) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto drop = [](const fs::path& folder) {
            const uid_t nobody = 65534;
            const gid_t nogroup = 65534;
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                if (lchown(entry.path().c_str(), nobody, nogroup) != 0) _exit(kCannotDropPrivileges);
            if (lchown(folder.c_str(), nobody, nogroup) != 0) _exit(kCannotDropPrivileges);
            if (setgroups(0, nullptr) != 0 || setgid(nogroup) != 0 || setuid(nobody) != 0)
                _exit(kCannotDropPrivileges);
            if (setuid(0) == 0) _exit(kCannotDropPrivileges);  // root must be gone for good
        };
        RunScenario(row, drop);
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropPrivileges)
        GTEST_SKIP() << "running as root and unable to become nobody: permission cannot be denied here";
    ASSERT_TRUE(WIFEXITED(status)) << "the scenario died by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the scenario failed in the unprivileged child (its failures are above)";
}

class BrokenDataFolder : public ::testing::TestWithParam<Row> {};

TEST_P(BrokenDataFolder, ReportsKeepsStateAndRecovers) {
    const Row& row = GetParam();
    Refs();  // taken from intact files, before anything is broken
    if (row.damage == Damage::Unreadable && geteuid() == 0) return RunAsNobody(row);
    RunScenario(row, {});
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const char* file : {"screen.jpg", "back.jpg", "text1.bmp", "tishi.bmp", "help.CHM"}) {
        const bool jpeg = IsJpeg(file);
        rows.push_back({file, Damage::Missing, 0, "missing"});
        rows.push_back({file, Damage::Empty, 0, "empty"});
        rows.push_back({file, Damage::KeepFirst, 1, "first byte only"});
        // JPEG: the start-of-image marker alone; bitmap: the file header without the info header.
        rows.push_back({file, Damage::KeepFirst, jpeg ? 2u : 14u, "cut after the first marker or header"});
        // Inside the JPEG's tables; a bitmap's headers without its colour table or pixels.
        rows.push_back({file, Damage::KeepFirst, jpeg ? 300u : 54u, "cut in the headers"});
        rows.push_back({file, Damage::KeepHalf, 0, "cut in half"});
        // JPEG: everything but the end-of-image marker; bitmap: the last pixel byte gone.
        rows.push_back({file, Damage::DropLast, jpeg ? 2u : 1u, "cut at the very end"});
        rows.push_back({file, Damage::WrongFormat, 0, "wrong format"});
        rows.push_back({file, Damage::Directory, 0, "a directory"});
        rows.push_back({file, Damage::Unreadable, 0, "unreadable"});
        if (file == std::string("text1.bmp") || file == std::string("tishi.bmp"))
            rows.push_back({file, Damage::OtherSize, 0, "another size"});
    }
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = std::string(info.param.file) + "_" + info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Matrix, BrokenDataFolder, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
