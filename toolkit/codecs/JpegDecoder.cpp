#include "toolkit/codecs/ImageCodecs.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>

// jpeglib.h first: it brings the configuration that decides which messages jerror.h lists.
#include <jpeglib.h>
#include <jerror.h>

#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/CodecLimits.h"

namespace tk {
namespace {

// libjpeg keeps whole coefficient planes of progressive files in memory; past this it reports
// its own out-of-memory error instead of asking the system for more.
constexpr long kMaxDecoderMemory = 512L << 20;

// A header may claim far more pixels than its data holds, so the output grows with the rows
// actually decoded beyond this first reservation.
constexpr std::size_t kInitialReserve = std::size_t{1} << 20;

// libjpeg reports errors through callbacks in C frames, which a C++ exception must not cross.
// The callbacks record the message number and jump back to the frame that called setjmp.
struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the trap
    std::jmp_buf jump;
    int code;
};

struct Session {
    jpeg_decompress_struct info;
    ErrorTrap trap;
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    ErrorTrap* trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->code = trap->manager.msg_code;
    std::longjmp(trap->jump, 1);
}

// Warnings that mean pixels are missing or made up: the data ended early or the entropy-coded
// data is corrupt. libjpeg would fill in grey and carry on; a broken file is refused instead.
// Other warnings (unknown JFIF revision, extra bytes between markers) leave the pixels intact.
bool MeansBrokenData(int code) {
    return code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE ||
           code == JWRN_ARITH_BAD_CODE || code == JWRN_MUST_RESYNC;
}

void EmitMessage(j_common_ptr info, int level) {
    if (level < 0 && MeansBrokenData(info->err->msg_code)) JumpOut(info);
}

// libjpeg would print to standard error; the program has no log.
void OutputMessage(j_common_ptr) {}

std::uint32_t Pack(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }

// Product of two 0..255 values scaled back to 0..255, rounded.
unsigned Scale(unsigned a, unsigned b) { return (a * b + 127) / 255; }

void ConvertRow(const jpeg_decompress_struct& info, const JSAMPLE* in, std::uint32_t* out) {
    const std::size_t width = info.output_width;
    switch (info.out_color_space) {
        case JCS_GRAYSCALE:
            for (std::size_t x = 0; x < width; ++x) out[x] = in[x] * 0x010101u;
            break;
        case JCS_CMYK:
            // Adobe's writers store CMYK inverted (0 = full ink); files without the Adobe marker
            // store ink amounts.
            for (std::size_t x = 0; x < width; ++x, in += 4) {
                unsigned c = in[0], m = in[1], y = in[2], k = in[3];
                if (!info.saw_Adobe_marker) {
                    c = 255 - c;
                    m = 255 - m;
                    y = 255 - y;
                    k = 255 - k;
                }
                out[x] = Pack(Scale(c, k), Scale(m, k), Scale(y, k));
            }
            break;
        default:
            break;  // colour rows are decoded in place
    }
}

// Runs libjpeg over the data and returns 0, or the message number that stopped it. Nothing
// with a destructor lives in this frame, since a longjmp back into it skips the code between.
// Growing the pixel vector may throw std::bad_alloc, but only here, never inside libjpeg.
int RunDecoder(Session& session, std::span<const std::uint8_t> data, PixelImage& image) {
    jpeg_decompress_struct& info = session.info;
    info.err = jpeg_std_error(&session.trap.manager);
    session.trap.manager.error_exit = JumpOut;
    session.trap.manager.emit_message = EmitMessage;
    session.trap.manager.output_message = OutputMessage;
    if (setjmp(session.trap.jump) != 0) return session.trap.code;

    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    switch (info.jpeg_color_space) {
        case JCS_GRAYSCALE:
            info.out_color_space = JCS_GRAYSCALE;
            break;
        case JCS_CMYK:
        case JCS_YCCK:
            info.out_color_space = JCS_CMYK;
            break;
        default:
            // Blue, green, red and a filler byte is the frame's own word layout, so rows are
            // decoded straight into the image.
            info.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
            break;
    }
    const std::uint64_t pixelCount = std::uint64_t{info.image_width} * info.image_height;
    if (pixelCount > kMaxImagePixels) return JERR_IMAGE_TOO_BIG;

    jpeg_start_decompress(&info);
    const bool direct = info.out_color_space == JCS_EXT_BGRX || info.out_color_space == JCS_EXT_XRGB;
    const JDIMENSION rowSamples =
        info.output_width * static_cast<JDIMENSION>(info.output_components);
    JSAMPARRAY row = direct ? nullptr
                            : (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                        rowSamples, 1);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.reserve(std::min<std::uint64_t>(pixelCount, kInitialReserve));
    while (info.output_scanline < info.output_height) {
        const std::size_t start = image.pixels.size();
        image.pixels.resize(start + info.output_width);
        std::uint32_t* out = image.pixels.data() + start;
        JSAMPROW into = direct ? reinterpret_cast<JSAMPROW>(out) : row[0];
        // A memory source never suspends, so each call yields a row; guard against a loop anyway.
        if (jpeg_read_scanlines(&info, &into, 1) != 1) return JWRN_JPEG_EOF;
        if (direct)  // the filler byte comes out as 0xFF
            for (std::size_t x = 0; x < info.output_width; ++x) out[x] &= 0xFFFFFFu;
        else
            ConvertRow(info, row[0], out);
    }
    // Reads up to the end-of-image marker, so a file cut anywhere is refused.
    jpeg_finish_decompress(&info);
    return 0;
}

// Frees libjpeg's memory on every way out, std::bad_alloc included.
class SessionCleanup {
public:
    explicit SessionCleanup(Session& session) : session_(session) {}
    ~SessionCleanup() { jpeg_destroy_decompress(&session_.info); }
    SessionCleanup(const SessionCleanup&) = delete;
    SessionCleanup& operator=(const SessionCleanup&) = delete;

private:
    Session& session_;
};

}  // namespace

PixelImage DecodeJpeg(std::span<const std::uint8_t> data) {
    Session session{};
    PixelImage image;
    int code = 0;
    {
        SessionCleanup cleanup(session);
        code = RunDecoder(session, data, image);
    }
    if (code != 0) throw EJPEG(code);
    return image;
}

}  // namespace tk
