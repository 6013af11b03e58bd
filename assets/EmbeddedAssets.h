#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace assets {

// The pictures built into the executable, as the bytes of their files:
//   "board.bmp"                                   initial board picture, 640x336, 24-bit
//   "ysk_norm.jpg" "ysk_over.jpg" "ysk_down.jpg" "ysk_disable.jpg"   palette button, 76x23
//   "qc_norm.jpg"  "qc_over.jpg"  "qc_down.jpg"  "qc_disable.jpg"    clear button, 62x21
//   "help_norm.bmp" "help_over.bmp" "help_down.bmp"                  help button, 34x17, 24-bit grey
//   "tc_norm.bmp"   "tc_over.bmp"   "tc_down.bmp"                    quit button, 34x17, 24-bit grey
//   "mainicon.bmp"                                32x32, 4 bits per pixel (16 colours)
// Throws std::out_of_range for any other name.
std::span<const std::byte> Get(std::string_view name);

}  // namespace assets
