#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tk {

// Little-endian reads assembled byte by byte: bitmap fields sit at odd offsets, so loading them
// through a wider pointer would be an unaligned access. Callers check bounds before reading.
inline std::uint16_t ReadU16LE(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

inline std::uint32_t ReadU32LE(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
           (static_cast<std::uint32_t>(data[at + 2]) << 16) |
           (static_cast<std::uint32_t>(data[at + 3]) << 24);
}

inline std::int32_t ReadI32LE(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32LE(data, at));
}

}  // namespace tk
