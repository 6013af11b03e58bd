#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

// How test data and fuzz seeds are written with libjpeg's compressor.
struct JpegWriteOptions {
    int width = 16;
    int height = 16;
    int components = 3;
    J_COLOR_SPACE given = JCS_RGB;     // colour space of the samples
    J_COLOR_SPACE stored = JCS_YCbCr;  // colour space written to the file
    int quality = 75;
    // Sampling of the first component when there are three or more; the others keep libjpeg's.
    int hSamp = 2;
    int vSamp = 2;
    // Every component at 1 x 1 instead, so flat blocks come back within rounding.
    bool noSubsampling = false;
    bool progressive = false;
    bool arithmetic = false;
    bool optimize = false;
    int restartRows = 0;
    // Unset keeps what libjpeg chooses for the stored colour space.
    std::optional<bool> jfif;
    bool adobe = false;
    // Written as a comment marker when not empty.
    std::string comment;
};

// samples holds width × height × components bytes, top row first.
std::vector<std::uint8_t> WriteJpeg(const JpegWriteOptions& options, const std::vector<std::uint8_t>& samples);
