/*
 * Records what a text engine is asked, bakes it into a byte stream, and serves text again from
 * those bytes alone. TextRecorder forwards every call to the engine it wraps and notes each face,
 * each (face, text) width and each (face, colour, text) drawing. Bake asks the wrapped engine
 * again for metrics, widths and pixels and writes them in little-endian order after the magic
 * bytes: faces, then widths, then inks. BakedTextEngine parses that stream in its constructor into
 * the same tables, keyed by face index, and answers each later call from them, throwing for
 * anything not baked.
 */
#include "toolkit/text/BakedText.h"

#include <cstring>
#include <map>
#include <stdexcept>

#include "toolkit/codecs/Errors.h"

namespace tk::text {
namespace {

// Baked data must begin with these eight bytes; the constructor refuses anything else before
// reading further.
constexpr char kMagic[8] = {'T', 'A', 'V', 'O', 'T', 'X', 'T', '2'};

// Only the bold and italic bits count, so fonts that differ in any other style bit share one face.
unsigned StyleOf(const TFont& font) { return font.Style & (fsBold | fsItalic); }

bool SameFace(const TFont& a, const BakedFace& b) {
    return a.Name == b.name && a.Size == b.size && StyleOf(a) == b.style;
}

std::string Describe(const TFont& font, const std::string& text) {
    return "No baked text \"" + text + "\" in " + font.Name + " " + std::to_string(font.Size) + " style " +
           std::to_string(StyleOf(font)) + " colour " + std::to_string(font.Color);
}

// Appends values little-endian, low byte first; a string is its length as U32 followed by its
// bytes, with no terminator.
class Writer {
public:
    void U8(std::uint32_t v) { bytes.push_back(std::uint8_t(v)); }
    void U16(std::uint32_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(std::uint8_t(v >> (8 * i)));
    }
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

// Reads back what Writer wrote, in the same order, advancing at_; every read checks first that
// enough bytes remain, so truncated data throws instead of reading past the span.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}
    std::uint32_t U8() { return Unsigned(1); }
    std::uint32_t U16() { return Unsigned(2); }
    // Stretch offsets are written as U16 of a possibly negative int; the int16_t cast turns 0xFFFE
    // back into -2.
    int I16() { return std::int16_t(Unsigned(2)); }
    std::uint32_t U32() { return Unsigned(4); }
    int I32() { return int(U32()); }
    std::string Str() {
        const std::uint32_t n = U32();
        Need(n);
        std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
        at_ += n;
        return s;
    }
    void Need(std::size_t n) const {
        // at_ never passes data_.size(), so this subtraction cannot wrap.
        if (data_.size() - at_ < n) throw std::runtime_error("Baked text is cut short");
    }

private:
    std::uint32_t Unsigned(int bytes) {
        Need(std::size_t(bytes));
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint32_t(data_[at_ + std::size_t(i)]) << (8 * i);
        at_ += std::size_t(bytes);
        return v;
    }

    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

// How an ink's pixels are stored: as the coverage of each, from which every colour it was drawn
// in gives the same pixels again, or, where that does not hold, as the pixels of its one colour.
enum Stored : std::uint32_t { kCoverage = 0, kPixels = 1 };

// Whether every pixel of drawn is what coverage gives in color.
bool CoveredBy(const PixelImage& drawn, const PixelImage& coverage, TColor color) {
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i)
        if (drawn.pixels[i] != Covered(color, coverage.pixels[i] >> 24)) return false;
    return true;
}

// The touched stretches of each row of drawn, with the pen at (margin, margin + ascent). Clear
// pixels between two touched ones stay in the stretch while they cost less than the six bytes
// that start a new one: five of coverage, one whole pixel.
void WriteStretches(Writer& w, const PixelImage& drawn, int margin, int ascent, Stored stored) {
    // A clear pixel costs one byte as coverage and four as pixels. With 6, a row touched at 3 and
    // at 9 gives one stretch of 7 (five clear bytes beat six of header), while touched at 3 and 10
    // gives two.
    const int joinGap = stored == kCoverage ? 6 : 2;
    Writer rows;
    std::uint32_t count = 0;
    for (int y = 0; y < drawn.height; ++y) {
        const std::uint32_t* row = drawn.pixels.data() + std::size_t(y) * std::size_t(drawn.width);
        for (int x = 0; x < drawn.width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            // The gap is measured from the last touched pixel found, so each touched pixel
            // restarts the allowance.
            for (int i = end; i < drawn.width && i - end < joinGap; ++i)
                if (row[i] != 0) end = i + 1;
            rows.U16(std::uint32_t(x - margin));
            // Offsets are from the pen on the baseline, as Ink and the constructor expect, so the
            // margin DrawnAlone chose leaves no trace in the data.
            rows.U16(std::uint32_t(y - margin - ascent));
            rows.U16(std::uint32_t(end - x));
            for (int i = x; i < end; ++i) stored == kCoverage ? rows.U8(row[i] >> 24) : rows.U32(row[i]);
            ++count;
            x = end;
        }
    }
    w.U32(count);
    w.bytes.insert(w.bytes.end(), rows.bytes.begin(), rows.bytes.end());
}

// The ink of one text: drawn by the engine onto clear pixels with room all round, grown until
// nothing touches the border.
PixelImage DrawnAlone(TextEngine& engine, const TFont& font, const std::string& text, int& margin) {
    const FaceMetrics m = engine.MetricsOf(font);
    // Margins 16, 32, 64, 128, 256; at 256 the drawing is returned even if the border is still
    // touched.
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

// Colour is ignored: one face serves every colour, and inks_ keys colour separately.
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
    // Maps serve as ordered sets, so Bake writes entries in a fixed order whatever order the
    // requests came in.
    widths_[{FaceIndex(font), text}] = true;
    return engine_.WidthOf(font, text);
}

TRect TextRecorder::Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font,
                         const std::string& text) {
    inks_[{FaceIndex(font), font.Color, text}] = true;
    return engine_.Draw(target, clip, x, y, font, text);
}

// Metrics, widths and pixels are asked of the wrapped engine again here, so what is baked is what
// that engine gives at bake time.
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
    // The colours each text was drawn in, per face.
    std::map<std::pair<int, std::string>, std::vector<TColor>> colours;
    // inks_ is ordered by face, then colour, then text, so each text's colours arrive in ascending
    // order.
    for (const auto& [key, unused] : inks_) {
        const auto& [face, color, text] = key;
        colours[{face, text}].push_back(color);
    }
    Writer inks;
    std::uint32_t count = 0;
    for (const auto& [key, drawnIn] : colours) {
        const auto& [face, text] = key;
        const int ascent = engine_.MetricsOf(faces_[std::size_t(face)]).ascent;
        std::vector<PixelImage> drawings;
        std::vector<int> margins;
        for (const TColor color : drawnIn) {
            TFont font = faces_[std::size_t(face)];
            font.Color = color;
            drawings.push_back(DrawnAlone(engine_, font, text, margins.emplace_back()));
        }
        // Drawing 0's alpha is taken as coverage; every colour, the first included, must match
        // Covered of that alpha exactly and share its size, or each colour keeps its own pixels.
        bool covered = true;
        for (std::size_t i = 0; i < drawnIn.size(); ++i)
            covered = covered && drawings[i].width == drawings[0].width && drawings[i].height == drawings[0].height &&
                      CoveredBy(drawings[i], drawings[0], drawnIn[i]);
        // Stored once for every colour when the coverage gives each, else once per colour.
        for (std::size_t i = 0; i < (covered ? 1 : drawnIn.size()); ++i) {
            inks.U32(std::uint32_t(face));
            inks.Str(text);
            // A coverage record lists every colour it serves; a pixels record lists exactly one,
            // which the constructor insists on.
            inks.U32(covered ? std::uint32_t(drawnIn.size()) : 1);
            for (std::size_t c = 0; c < drawnIn.size(); ++c)
                if (covered || c == i) inks.U32(drawnIn[c]);
            inks.U8(covered ? kCoverage : kPixels);
            WriteStretches(inks, drawings[i], margins[i], ascent, covered ? kCoverage : kPixels);
            ++count;
        }
    }
    w.U32(count);
    w.bytes.insert(w.bytes.end(), inks.bytes.begin(), inks.bytes.end());
    return w.bytes;
}

BakedTextEngine::BakedTextEngine(std::span<const std::uint8_t> baked) {
    if (baked.size() < sizeof kMagic || std::memcmp(baked.data(), kMagic, sizeof kMagic) != 0)
        throw std::runtime_error("Baked text has the wrong form");
    // Every read below follows the order Bake wrote; any mismatch or truncation throws from
    // Reader.
    Reader r(baked.subspan(sizeof kMagic));
    faces_.resize(r.U32());
    for (BakedFace& f : faces_) {
        f.name = r.Str();
        f.size = r.I32();
        f.style = r.U32();
        f.metrics.ascent = r.I32();
        f.metrics.descent = r.I32();
    }
    // On a duplicate (face, text) the later width replaces the earlier.
    for (std::uint32_t n = r.U32(); n > 0; --n) {
        const int face = r.I32();
        std::string text = r.Str();
        widths_[{face, std::move(text)}] = r.I32();
    }
    for (std::uint32_t n = r.U32(); n > 0; --n) {
        const int face = r.I32();
        const std::string text = r.Str();
        std::vector<TColor> colours(r.U32());
        for (TColor& c : colours) c = r.U32();
        const std::uint32_t stored = r.U8();
        // Accepts coverage with any number of colours, or pixels with exactly one.
        if (stored != kCoverage && (stored != kPixels || colours.size() != 1))
            throw std::runtime_error("Baked text has the wrong form");
        // The stretches go back onto clear pixels around their bounds; Ink keeps what is touched.
        struct Stretch {
            int x, y;
            std::vector<std::uint32_t> pixels;
        };
        std::vector<Stretch> stretches(r.U32());
        TRect bounds{};
        for (Stretch& s : stretches) {
            s.x = r.I16();
            s.y = r.I16();
            s.pixels.resize(r.U16());
            for (std::uint32_t& p : s.pixels) p = stored == kCoverage ? r.U8() : r.U32();
            // Bounds gather every stretch row, so the rebuilt image holds them all with
            // bounds.Left and bounds.Top as its origin.
            bounds = Union(bounds, {s.x, s.y, s.x + int(s.pixels.size()), s.y + 1});
        }
        for (const TColor color : colours) {
            PixelImage drawn;
            drawn.width = bounds.Width();
            drawn.height = bounds.Height();
            drawn.pixels.assign(std::size_t(drawn.width) * std::size_t(drawn.height), 0);
            for (const Stretch& s : stretches) {
                std::uint32_t* to = drawn.pixels.data() + std::size_t(s.y - bounds.Top) * std::size_t(drawn.width) +
                                    std::size_t(s.x - bounds.Left);
                // Coverage is turned into each colour's premultiplied pixels, which the bake
                // checked equal the drawing; clear gap pixels give 0, and Ink drops them again.
                for (const std::uint32_t p : s.pixels) *to++ = stored == kCoverage ? Covered(color, p) : p;
            }
            // emplace keeps the first ink for a key if one repeats.
            inks_.emplace(std::tuple{face, color, text}, Ink(color, bounds.Left, bounds.Top, drawn));
        }
    }
}

int BakedTextEngine::FaceIndex(const TFont& font) const {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (SameFace(font, faces_[i])) return int(i);
    // Empty text in the message marks a face lookup, not a text one.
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
    // Looked up before the empty checks below, so an unbaked request throws even when it would
    // draw nothing.
    const auto it = inks_.find({face, font.Color, text});
    if (it == inks_.end()) throw Exception(Describe(font, text));
    if (text.empty() || clip.Empty() || target.pixels.empty()) return {};
    // Draw takes the top of the text cell; adding the face's ascent gives the baseline Ink's
    // offsets are measured from.
    return it->second.PutOver(target, clip, x, y + faces_[std::size_t(face)].metrics.ascent);
}

}  // namespace tk::text
