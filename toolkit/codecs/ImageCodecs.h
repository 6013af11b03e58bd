#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/codecs/PixelImage.h"

namespace tk {

// Storage that is not cleared when it grows: a file's bytes are read straight into it.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
using FileBytes = std::vector<std::uint8_t, UnclearedAllocator<std::uint8_t>>;

// Reads a whole regular file. Throws EFOpenError(path) when it is missing, unreadable,
// a directory or anything else that cannot be read as a file.
FileBytes ReadFileBytes(const std::string& path);
// The same into bytes, whose storage serves again when it is large enough. When it throws,
// bytes holds nothing of use.
void ReadFileBytes(const std::string& path, FileBytes& bytes);

// Decodes a Windows bitmap file (file header included). Throws EInvalidGraphic for anything
// that is not a complete, well-formed bitmap; never reads outside `data`.
PixelImage DecodeBmp(std::span<const std::uint8_t> data);
// The same, into image: storage that already holds as many pixels is written over without
// being cleared first, so a picture decoded again and again costs no allocation. Every check
// comes before the first pixel is written: when it throws, image is as it was.
void DecodeBmp(std::span<const std::uint8_t> data, PixelImage& image);

// Decodes a JPEG file. Throws EJPEG with the decoder's message number on any error.
PixelImage DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace tk
