// libFuzzer target for the Windows bitmap decoder. tk::EInvalidGraphic is the decoder's
// documented refusal and passes; any other exception escapes and is reported as a finding, as
// is a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <span>

#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tk::PixelImage image = tk::DecodeBmp(std::span<const std::uint8_t>(data, size));
        tavo::fuzz::CheckImage(image);
    } catch (const tk::EInvalidGraphic&) {
    }
    return 0;
}
