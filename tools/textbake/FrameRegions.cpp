#include "tools/textbake/FrameRegions.h"

#include <cstdint>
#include <cstdio>

#include "app/MainFormGeometry.h"
#include "board/BoardGeometry.h"

namespace {

// Board pixels, both ends included, into window pixels with exclusive right and bottom edges.
tk::TRect OnWindow(int left, int top, int right, int bottom) {
    const int y = kBoardBounds.Top, x = kBoardBounds.Left;
    return {x + left, y + top, x + right + 1, y + bottom + 1};
}

}  // namespace

FrameRegions::FrameRegions() {
    regions_.push_back({"panel", OnWindow(kPanelArea.Left, kPanelArea.Top, kPanelArea.Right, kPanelArea.Bottom)});
    const BoardItem& orCondition = BoardItems[ConditionX0OrY0];
    const BoardItem& squares = BoardItems[ConditionSquares];
    regions_.push_back({"palette2", OnWindow(orCondition.Left, squares.Top, squares.Right, squares.Bottom)});
    // Each answer cell's row, split halfway between neighbouring slots: a caption wider than its
    // cell runs over the frame line beside it.
    const char* names[kSlotCount] = {"P", "Q", "forward", "converse", "relation"};
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const BoardItem& s = BoardItems[slot];
        const int left = slot == kFirstSlot ? 0 : (BoardItems[slot - 1].Right + s.Left) / 2 + 1;
        const int right = slot == kLastSlot ? kBoardWidth - 1 : (s.Right + BoardItems[slot + 1].Left) / 2;
        regions_.push_back({names[slot - kFirstSlot], OnWindow(left, s.Top, right, s.Bottom)});
    }
}

std::string FrameRegions::HashesOf(const tk::PixelImage& frame) const {
    // FNV-1a over each region's pixels in reading order.
    constexpr std::uint64_t kOffset = 1469598103934665603ull, kPrime = 1099511628211ull;
    std::vector<std::uint64_t> hashes(regions_.size() + 1, kOffset);
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            std::size_t r = 0;
            while (r < regions_.size() && !regions_[r].area.Contains(x, y)) ++r;
            std::uint32_t pixel = frame.pixels[std::size_t(y) * std::size_t(frame.width) + std::size_t(x)];
            for (int byte = 0; byte < 4; ++byte, pixel >>= 8) hashes[r] = (hashes[r] ^ (pixel & 0xFF)) * kPrime;
        }
    }
    std::string line;
    char hex[17];
    for (std::size_t r = 0; r <= regions_.size(); ++r) {
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hashes[r]));
        line += (r ? " " : "") + (r < regions_.size() ? regions_[r].name : std::string("rest")) + "=" + hex;
    }
    return line;
}
