// JPEG pictures in the browser's build, decoded by stb_image: libjpeg is not built for it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
// stb_image takes its SSE2 paths on x86 only; the page's build has them as WebAssembly SIMD.
// They give the same pixels as its plain C.
#if defined(__wasm_simd128__) && defined(__SSE2__)
#define STBI__X64_TARGET
#endif
#include <stb_image.h>

#include <cstring>

#include "toolkit/codecs/CodecLimits.h"
#include "toolkit/codecs/Errors.h"
#include "toolkit/codecs/ImageCodecs.h"

namespace tk {
namespace {

// The desktop decoder's message numbers for the same refusals: an empty file, no start-of-image
// marker, and data that ends or breaks before the picture is complete.
constexpr int kEmptyInput = 42;
constexpr int kNoStartOfImage = 53;
constexpr int kBrokenData = 120;
constexpr int kTooBig = 41;

}  // namespace

PixelImage DecodeJpeg(std::span<const std::uint8_t> data) {
    if (data.empty()) throw EJPEG(kEmptyInput);
    if (data.size() < 2 || data[0] != 0xFF || data[1] != 0xD8) throw EJPEG(kNoStartOfImage);
    int width = 0, height = 0, components = 0;
    if (!stbi_info_from_memory(data.data(), int(data.size()), &width, &height, &components))
        throw EJPEG(kBrokenData);
    if (std::uint64_t(width) * std::uint64_t(height) > kMaxImagePixels) throw EJPEG(kTooBig);
    stbi_uc* rgb = stbi_load_from_memory(data.data(), int(data.size()), &width, &height, &components, 3);
    if (!rgb) throw EJPEG(kBrokenData);
    PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (std::uint32_t(rgb[3 * i]) << 16) | (std::uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    stbi_image_free(rgb);
    return image;
}

}  // namespace tk
