// The floor of one drag move: reading the board bitmap from the page cache and converting its
// 24-bit bottom-up rows into 32-bit 0x00RRGGBB pixels, with nothing else. Prints the median CPU
// time of one read and conversion over several batches.
//
//   tavo_bitmap_floor BITMAP [BATCHES] [PER_BATCH]
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

bool ReadAll(const char* path, std::vector<std::uint8_t>& bytes) {
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return false;
    bytes.resize(std::size_t(lseek(fd, 0, SEEK_END)));
    const bool whole = pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
    close(fd);
    return whole;
}

// Only the one layout the board bitmap has: 24 bits, uncompressed, bottom-up.
bool Convert(const std::vector<std::uint8_t>& b, std::vector<std::uint32_t>& pixels) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || b[28] != 24) return false;
    const std::uint32_t offset = Le32(b, 10);
    const int width = int(Le32(b, 18));
    const int height = int(Le32(b, 22));
    const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    if (width <= 0 || height <= 0 || offset + stride * std::size_t(height) > b.size()) return false;
    pixels.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = b.data() + offset + stride * std::size_t(height - 1 - y);
        std::uint32_t* out = pixels.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x, in += 3) out[x] = std::uint32_t(in[2]) << 16 | std::uint32_t(in[1]) << 8 | in[0];
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s BITMAP [BATCHES] [PER_BATCH]\n", argv[0]);
        return 2;
    }
    const int batches = argc > 2 ? std::atoi(argv[2]) : 15;
    const int perBatch = argc > 3 ? std::atoi(argv[3]) : 200;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint32_t> pixels;
    std::vector<double> perOne;
    for (int b = 0; b < batches; ++b) {
        const double start = CpuSeconds();
        for (int i = 0; i < perBatch; ++i) {
            // A fresh buffer each time, as a reload gets.
            std::vector<std::uint8_t>().swap(bytes);
            if (!ReadAll(argv[1], bytes) || !Convert(bytes, pixels)) {
                std::fprintf(stderr, "%s is not a 24-bit uncompressed bitmap\n", argv[1]);
                return 1;
            }
        }
        perOne.push_back((CpuSeconds() - start) / perBatch);
    }
    std::sort(perOne.begin(), perOne.end());
    std::printf("floor_us %.1f\n", perOne[perOne.size() / 2] * 1e6);
    return 0;
}
