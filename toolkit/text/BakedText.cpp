#include "toolkit/text/BakedText.h"

#include <cstring>
#include <stdexcept>

#include "toolkit/codecs/Errors.h"

namespace tk::text {
namespace {

constexpr char kMagic[8] = {'T', 'A', 'V', 'O', 'T', 'X', 'T', '1'};

unsigned StyleOf(const TFont& font) { return font.Style & (fsBold | fsItalic); }

bool SameFace(const TFont& a, const BakedFace& b) {
    return a.Name == b.name && a.Size == b.size && StyleOf(a) == b.style;
}

std::string Describe(const TFont& font, const std::string& text) {
    return "No baked text \"" + text + "\" in " + font.Name + " " + std::to_string(font.Size) + " style " +
           std::to_string(StyleOf(font)) + " colour " + std::to_string(font.Color);
}

class Writer {
public:
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
    }
    void I32(int v) { U32(std::uint32_t(v)); }
    void Str(const std::string& s) {
        U32(std::uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    std::vector<std::uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
    std::uint32_t U32() {
        Need(4);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(data_[at_ + i]) << (8 * i);
        at_ += 4;
        return v;
    }
    int I32() { return int(U32()); }
    std::string Str() {
        const std::uint32_t n = U32();
        Need(n);
        std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
        at_ += n;
        return s;
    }
    void Need(std::size_t n) const {
        if (data_.size() - at_ < n) throw std::runtime_error("Baked text is cut short");
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

// The ink of one text: drawn by the engine onto clear pixels with room all round, grown until
// nothing touches the border.
PixelImage DrawnAlone(TextEngine& engine, const TFont& font, const std::string& text, int& margin) {
    const FaceMetrics m = engine.MetricsOf(font);
    for (margin = 16;; margin *= 2) {
        PixelImage drawn;
        drawn.width = engine.WidthOf(font, text) + 2 * margin;
        drawn.height = m.ascent + m.descent + 2 * margin;
        drawn.pixels.assign(std::size_t(drawn.width) * std::size_t(drawn.height), 0);
        engine.Draw(drawn, {0, 0, drawn.width, drawn.height}, margin, margin, font, text);
        if (HasClearBorder(drawn) || margin >= 256) return drawn;
    }
}

}  // namespace

int TextRecorder::FaceIndex(const TFont& font) {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].Name == font.Name && faces_[i].Size == font.Size && StyleOf(faces_[i]) == StyleOf(font))
            return int(i);
    faces_.push_back(font);
    return int(faces_.size() - 1);
}

FaceMetrics TextRecorder::MetricsOf(const TFont& font) {
    FaceIndex(font);
    return engine_.MetricsOf(font);
}

int TextRecorder::WidthOf(const TFont& font, const std::string& text) {
    widths_[{FaceIndex(font), text}] = true;
    return engine_.WidthOf(font, text);
}

TRect TextRecorder::Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font,
                         const std::string& text) {
    inks_[{FaceIndex(font), font.Color, text}] = true;
    return engine_.Draw(target, clip, x, y, font, text);
}

std::vector<std::uint8_t> TextRecorder::Bake() {
    Writer w;
    w.bytes.assign(kMagic, kMagic + sizeof kMagic);
    w.U32(std::uint32_t(faces_.size()));
    for (const TFont& f : faces_) {
        const FaceMetrics m = engine_.MetricsOf(f);
        w.Str(f.Name);
        w.I32(f.Size);
        w.U32(StyleOf(f));
        w.I32(m.ascent);
        w.I32(m.descent);
    }
    w.U32(std::uint32_t(widths_.size()));
    for (const auto& [key, unused] : widths_) {
        w.U32(std::uint32_t(key.first));
        w.Str(key.second);
        w.I32(engine_.WidthOf(faces_[std::size_t(key.first)], key.second));
    }
    w.U32(std::uint32_t(inks_.size()));
    for (const auto& [key, unused] : inks_) {
        const auto& [face, color, text] = key;
        TFont font = faces_[std::size_t(face)];
        font.Color = color;
        int margin = 0;
        const PixelImage drawn = DrawnAlone(engine_, font, text, margin);
        w.U32(std::uint32_t(face));
        w.U32(color);
        w.Str(text);
        // Only the rows' touched stretches are stored; the rest is clear.
        Writer rows;
        std::uint32_t count = 0;
        for (int y = 0; y < drawn.height; ++y) {
            const std::uint32_t* row = drawn.pixels.data() + std::size_t(y) * std::size_t(drawn.width);
            for (int x = 0; x < drawn.width;) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < drawn.width && row[end] != 0) ++end;
                rows.I32(x - margin);
                rows.I32(y - margin - engine_.MetricsOf(font).ascent);
                rows.U32(std::uint32_t(end - x));
                for (int i = x; i < end; ++i) rows.U32(row[i]);
                ++count;
                x = end;
            }
        }
        w.U32(count);
        w.bytes.insert(w.bytes.end(), rows.bytes.begin(), rows.bytes.end());
    }
    return w.bytes;
}

BakedTextEngine::BakedTextEngine(std::span<const std::uint8_t> baked) {
    if (baked.size() < sizeof kMagic || std::memcmp(baked.data(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error("Baked text has the wrong form");
    Reader r(baked.subspan(sizeof kMagic));
    faces_.resize(r.U32());
    for (BakedFace& f : faces_) {
        f.name = r.Str();
        f.size = r.I32();
        f.style = r.U32();
        f.metrics.ascent = r.I32();
        f.metrics.descent = r.I32();
    }
    for (std::uint32_t n = r.U32(); n > 0; --n) {
        const int face = r.I32();
        std::string text = r.Str();
        widths_[{face, std::move(text)}] = r.I32();
    }
    for (std::uint32_t n = r.U32(); n > 0; --n) {
        const int face = r.I32();
        const TColor color = r.U32();
        std::string text = r.Str();
        // The stretches go back onto clear pixels around their bounds; Ink keeps what is touched.
        struct Stretch {
            int x, y;
            std::vector<std::uint32_t> pixels;
        };
        std::vector<Stretch> stretches(r.U32());
        TRect bounds{};
        for (Stretch& s : stretches) {
            s.x = r.I32();
            s.y = r.I32();
            s.pixels.resize(r.U32());
            for (std::uint32_t& p : s.pixels) p = r.U32();
            bounds = Union(bounds, {s.x, s.y, s.x + int(s.pixels.size()), s.y + 1});
        }
        PixelImage drawn;
        drawn.width = bounds.Width();
        drawn.height = bounds.Height();
        drawn.pixels.assign(std::size_t(drawn.width) * std::size_t(drawn.height), 0);
        for (const Stretch& s : stretches)
            std::copy(s.pixels.begin(), s.pixels.end(),
                      drawn.pixels.begin() + std::ptrdiff_t(std::size_t(s.y - bounds.Top) * std::size_t(drawn.width) +
                                                            std::size_t(s.x - bounds.Left)));
        inks_.emplace(std::tuple{face, color, std::move(text)}, Ink(color, bounds.Left, bounds.Top, drawn));
    }
}

int BakedTextEngine::FaceIndex(const TFont& font) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (SameFace(font, faces_[i])) return int(i);
    throw Exception(Describe(font, ""));
}

FaceMetrics BakedTextEngine::MetricsOf(const TFont& font) { return faces_[std::size_t(FaceIndex(font))].metrics; }

int BakedTextEngine::WidthOf(const TFont& font, const std::string& text) {
    const auto it = widths_.find({FaceIndex(font), text});
    if (it == widths_.end()) throw Exception(Describe(font, text));
    return it->second;
}

TRect BakedTextEngine::Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font,
                            const std::string& text) {
    const int face = FaceIndex(font);
    const auto it = inks_.find({face, font.Color, text});
    if (it == inks_.end()) throw Exception(Describe(font, text));
    if (text.empty() || clip.Empty() || target.pixels.empty()) return {};
    return it->second.PutOver(target, clip, x, y + faces_[std::size_t(face)].metrics.ascent);
}

}  // namespace tk::text
