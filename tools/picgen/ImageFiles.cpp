/*
 * Turns pictures into file bytes: Windows bitmaps at 24 bits and at 4 bits with a palette, built
 * by hand from little-endian header fields and 4-byte-padded rows; JPEG through libjpeg into a
 * memory buffer; and PNG through Cairo's stream writer. WriteFile then puts any of these byte
 * vectors on disk.
 */
#include "tools/picgen/ImageFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

namespace picgen {

namespace {

constexpr int kPixelsPerMetre = 3780;  // 96 pixels per inch

// Little-endian, as every bitmap header field is: 0x1234 goes out as 0x34, 0x12.
void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// File header and BITMAPINFOHEADER for a bottom-up, uncompressed bitmap.
Bytes BmpHeaders(int width, int height, int bitsPerPixel, int paletteEntries, std::uint32_t imageSize) {
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
    // palette entry: offset 54 without a palette, 118 with 16 entries.
    const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(paletteEntries);
    Bytes out;
    out.reserve(offset + imageSize);
    out.push_back('B');
    out.push_back('M');
    // Total file size, then two reserved 16-bit words as one zero.
    Put32(out, offset + imageSize);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom row first.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitsPerPixel));
    Put32(out, 0);  // BI_RGB
    Put32(out, imageSize);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, static_cast<std::uint32_t>(paletteEntries));
    // Zero important colours means every palette colour counts.
    Put32(out, 0);
    return out;
}

std::uint32_t RowBytes(int width, int bitsPerPixel) {
    // Rows are padded to a multiple of 4 bytes: 33 pixels at 24 bits need 99 bytes, rounded up to
    // 100; 32 pixels at 4 bits take exactly 16.
    return ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace

Bytes EncodeBmp24(const Raster& raster) {
    const std::uint32_t rowBytes = RowBytes(raster.Width(), 24);
    Bytes out = BmpHeaders(raster.Width(), raster.Height(), 24, 0, rowBytes * raster.Height());
    // Bottom row first, each pixel in blue, green, red order.
    for (int y = raster.Height() - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < raster.Width(); ++x) {
            const Rgb c = raster.Pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(Blue(c)));
            out.push_back(static_cast<std::uint8_t>(Green(c)));
            out.push_back(static_cast<std::uint8_t>(Red(c)));
        }
        // Zero-pads the row to the 4-byte width already counted in the header's image size.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

Bytes EncodeBmp4(int width, int height, const std::vector<std::uint8_t>& indices, const std::array<Rgb, 16>& palette) {
    // The loop below reads width * height entries, so the vector must hold exactly that many.
    if (indices.size() != static_cast<std::size_t>(width) * height) throw std::invalid_argument("wrong number of pixels");
    const std::uint32_t rowBytes = RowBytes(width, 4);
    Bytes out = BmpHeaders(width, height, 4, 16, rowBytes * height);
    // Each palette entry is blue, green, red and a zero byte.
    for (const Rgb c : palette) {
        out.push_back(static_cast<std::uint8_t>(Blue(c)));
        out.push_back(static_cast<std::uint8_t>(Green(c)));
        out.push_back(static_cast<std::uint8_t>(Red(c)));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < width; x += 2) {
            // Two pixels per byte, the left one in the high nibble; an odd width leaves the last
            // low nibble 0. Masking keeps every index within the 16 entries.
            const std::uint8_t high = indices[static_cast<std::size_t>(y) * width + x] & 0x0F;
            const std::uint8_t low = x + 1 < width ? indices[static_cast<std::size_t>(y) * width + x + 1] & 0x0F : 0;
            out.push_back(static_cast<std::uint8_t>(high << 4 | low));
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

Bytes EncodeJpeg(const Raster& raster, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and fills in size as it writes; the bytes are copied out
    // and the buffer freed at the end.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(raster.Width());
    cinfo.image_height = static_cast<JDIMENSION>(raster.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the input description must be set first; its
    // sampling defaults are overridden just below.
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantisation tables to values valid for baseline JPEG.
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Sampling 1 by 1 on every component keeps colour at full resolution instead of the defaults'
    // halved chroma.
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(raster.Width()) * 3);
    // jpeg_write_scanlines advances next_scanline, so the one row buffer carries each line in
    // turn, top first.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < raster.Width(); ++x) {
            const Rgb c = raster.Pixel(x, y);
            row[3 * x] = static_cast<JSAMPLE>(Red(c));
            row[3 * x + 1] = static_cast<JSAMPLE>(Green(c));
            row[3 * x + 2] = static_cast<JSAMPLE>(Blue(c));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

Bytes EncodePng(cairo_surface_t* surface) {
    Bytes out;
    // A captureless lambda converts to the plain function pointer Cairo expects; the closure is
    // the output vector.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<Bytes*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a PNG");
    return out;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes; testing the stream after close catches a failed open, write or flush alike.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace picgen
