/*
 * The JPEG decoder gets empty, non-JPEG and truncated copies of the program's back.jpg, and each
 * one must throw EJPEG with its expected message. The whole file must then decode to 640 by 482.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/AppHarness.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBack() {
    std::ifstream f(AppHarness::BuiltData() / "back.jpg", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

// The browser build's JPEG decoder refuses what the desktop's refuses, with the same message.
TEST(BrowserJpeg, RefusesBrokenFilesWithTheDesktopsMessages) {
    const Bytes good = ReadBack();
    // An unreadable file reads as no bytes and stops here. The size also makes the 600-byte and
    // half cuts real prefixes.
    ASSERT_GT(good.size(), 1000u);
    const struct {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "JPEG error #42"},
        {"a bitmap", {'B', 'M', 1, 2, 3, 4}, "JPEG error #53"},
        {"the marker alone", {0xFF, 0xD8}, "JPEG error #120"},
        {"the header alone", Bytes(good.begin(), good.begin() + 600), "JPEG error #120"},
        {"half", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)), "JPEG error #120"},
        {"all but the end marker", Bytes(good.begin(), good.end() - 2), "JPEG error #120"},
    };
    for (const auto& c : cases) {
        try {
            tk::DecodeJpeg(c.bytes);
            // Reached only when decoding returned; an exception of another type leaves the test
            // and fails it.
            ADD_FAILURE() << c.what << " was decoded";
        } catch (const tk::EJPEG& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
    const tk::PixelImage image = tk::DecodeJpeg(good);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 482);
}

}  // namespace
