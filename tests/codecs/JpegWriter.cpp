/*
 * Compresses top-row-first samples into an in-memory JPEG with libjpeg, steered by
 * JpegWriteOptions. The call order follows libjpeg: picture parameters are set, then defaults,
 * then overrides, then compression starts, an optional comment is written, scanlines follow, and
 * compression finishes. The result is copied out of libjpeg's buffer, which is then freed.
 */
#include "tests/codecs/JpegWriter.h"

#include <cstdlib>

std::vector<std::uint8_t> WriteJpeg(const JpegWriteOptions& o, const std::vector<std::uint8_t>& samples) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(o.width);
    info.image_height = static_cast<JDIMENSION>(o.height);
    info.input_components = o.components;
    info.in_color_space = o.given;
    // jpeg_set_defaults reads in_color_space, so it must follow the parameters above.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, o.stored);
    jpeg_set_quality(&info, o.quality, TRUE);
    if (o.noSubsampling) {
        // jpeg_set_colorspace resets each component's sampling, so these overrides come after it.
        for (int c = 0; c < info.num_components; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
    } else if (o.components >= 3) {
        info.comp_info[0].h_samp_factor = o.hSamp;
        info.comp_info[0].v_samp_factor = o.vSamp;
    }
    if (o.progressive) jpeg_simple_progression(&info);
#ifdef C_ARITH_CODING_SUPPORTED
    info.arith_code = o.arithmetic ? TRUE : FALSE;
#endif
    info.optimize_coding = o.optimize ? TRUE : FALSE;
    info.restart_in_rows = o.restartRows;
    if (o.jfif) info.write_JFIF_header = *o.jfif ? TRUE : FALSE;
    info.write_Adobe_marker = o.adobe ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    // libjpeg accepts extra markers only after jpeg_start_compress and before the first scanline.
    if (!o.comment.empty())
        jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(o.comment.data()),
                          static_cast<unsigned>(o.comment.size()));
    const std::size_t stride = static_cast<std::size_t>(o.width * o.components);
    while (info.next_scanline < info.image_height) {
        // Row n starts at n * width * components bytes; the const_cast only fits JSAMPROW's type.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    // jpeg_mem_dest allocated this buffer with malloc, so it is released with free after the copy.
    std::free(buffer);
    return bytes;
}
