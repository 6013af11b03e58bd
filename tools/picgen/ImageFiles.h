#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/picgen/Raster.h"

namespace picgen {

using Bytes = std::vector<std::uint8_t>;

// Windows bitmap, 24 bits per pixel, uncompressed, bottom row first.
Bytes EncodeBmp24(const Raster& raster);

// Windows bitmap, 4 bits per pixel with a 16-entry palette. `indices` holds one palette index
// per pixel, top row first.
Bytes EncodeBmp4(int width, int height, const std::vector<std::uint8_t>& indices, const std::array<Rgb, 16>& palette);

// Baseline JPEG without chroma subsampling, so small captions stay sharp.
Bytes EncodeJpeg(const Raster& raster, int quality);

// PNG of a Cairo image surface, with its transparency.
Bytes EncodePng(cairo_surface_t* surface);

// Writes the whole file, replacing it; throws on any failure.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace picgen
