#include "toolkit/text/TextRenderer.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "toolkit/text/CairoSave.h"

namespace tk::text {
namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

struct FontKey {
    std::string name;
    int pixels;
    unsigned style;
    bool operator<(const FontKey& o) const {
        return std::tie(name, pixels, style) < std::tie(o.name, o.pixels, o.style);
    }
};

struct Face {
    PangoFontDescription* desc = nullptr;
    FaceMetrics metrics;
    // Layouts are reused per text: building one costs about three times as much as drawing it.
    std::unordered_map<std::string, PangoLayout*> layouts;
};

// Cairo's view of one pixel buffer. A buffer freed and another allocated at the same place
// with the same size is the same memory with the same layout, so a view built for the one
// serves the other; only the address and the size tell views apart.
struct TargetView {
    const void* data = nullptr;
    int width = 0;
    int height = 0;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    void Release() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        *this = {};
    }
};

std::vector<std::string>& FontFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The program's own font files join fontconfig's fonts before Pango first asks for one.
void AddFontFiles() {
    for (const std::string& folder : FontFolders()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
            if (entry.path().extension() == ".otf")
                FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(entry.path().c_str()));
    }
}

// One Pango context for the whole program: fonts load once and layouts are cached by text.
class Engine {
public:
    Engine() {
        AddFontFiles();
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        // The families name the CJK face outright, so the language chooses no glyphs. Under a
        // Chinese language a text of digits alone (the squares' 2) counts as Han script, and
        // Pango opened a serif CJK face for it that it never drew with: 4 MB for nothing.
        pango_context_set_language(context_, pango_language_from_string("en"));
        // Hinted metrics round the descent up; the text cell is the face's ascent and descent
        // each rounded to nearest, as the original platform measured it.
        metricsContext_ = pango_font_map_create_context(fontMap_);
        options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(metricsContext_, options);
        cairo_font_options_destroy(options);
    }
    ~Engine() {
        for (TargetView& v : views_) v.Release();
        for (auto& [key, face] : faces_) {
            for (auto& [t, layout] : face.layouts) g_object_unref(layout);
            pango_font_description_free(face.desc);
        }
        g_object_unref(metricsContext_);
        g_object_unref(context_);
        g_object_unref(fontMap_);
    }

    Face& FaceFor(const TFont& font) {
        const int pixels = font.PixelHeight();
        const unsigned style = font.Style & (fsBold | fsItalic);
        // Text comes in runs of one font: measuring and drawing ask for the same face in turn.
        if (last_ && font.Name == lastName_ && pixels == lastPixels_ && style == lastStyle_) return *last_;
        Face& face = FindOrMakeFace(font, {Lower(font.Name), pixels, style});
        last_ = &face;
        lastName_ = font.Name;
        lastPixels_ = pixels;
        lastStyle_ = style;
        return face;
    }

    // A cairo context drawing into target, kept for the next draw into the same buffer: making
    // a surface and a context costs more than drawing a short text.
    cairo_t* ContextFor(PixelImage& target) {
        const void* data = target.pixels.data();
        for (TargetView& v : views_)
            if (v.data == data && v.width == target.width && v.height == target.height) {
                // The pixels may have changed outside cairo since it last drew on them.
                cairo_surface_mark_dirty(v.surface);
                return v.cr;
            }
        TargetView& v = views_[nextView_];
        nextView_ = (nextView_ + 1) % views_.size();
        v.Release();
        v.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()),
                                                        CAIRO_FORMAT_RGB24, target.width, target.height,
                                                        target.width * 4);
        v.cr = cairo_create(v.surface);
        v.data = data;
        v.width = target.width;
        v.height = target.height;
        return v.cr;
    }

    PangoLayout* LayoutFor(Face& face, const std::string& text) {
        auto it = face.layouts.find(text);
        if (it != face.layouts.end()) return it->second;
        if (face.layouts.size() > 256) {
            for (auto& [t, layout] : face.layouts) g_object_unref(layout);
            face.layouts.clear();
        }
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_font_description(layout, face.desc);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        face.layouts.emplace(text, layout);
        return layout;
    }

private:
    Face& FindOrMakeFace(const TFont& font, FontKey key) {
        auto it = faces_.find(key);
        if (it != faces_.end()) return it->second;
        Face face;
        face.desc = pango_font_description_new();
        // The string parser would read "times new roman" as family "times new" in style roman.
        pango_font_description_set_family(face.desc, FamilyList(font.Name).c_str());
        pango_font_description_set_absolute_size(face.desc, double(key.pixels) * PANGO_SCALE);
        pango_font_description_set_weight(face.desc, (key.style & fsBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(face.desc, (key.style & fsItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        face.metrics = MeasureFirstFace(face.desc);
        return faces_.emplace(std::move(key), std::move(face)).first->second;
    }

    // The requested face's own ascent and descent: the first font of the family list that
    // covers Latin text, which is the requested face or its metric-compatible stand-in.
    FaceMetrics MeasureFirstFace(PangoFontDescription* desc) {
        FaceMetrics m;
        PangoFont* font = pango_font_map_load_font(fontMap_, metricsContext_, desc);
        if (font) {
            PangoFontMetrics* fm = pango_font_get_metrics(font, pango_language_from_string("en"));
            m.ascent = PANGO_PIXELS(pango_font_metrics_get_ascent(fm));
            m.descent = PANGO_PIXELS(pango_font_metrics_get_descent(fm));
            pango_font_metrics_unref(fm);
            g_object_unref(font);
        }
        return m;
    }

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoContext* metricsContext_ = nullptr;
    std::map<FontKey, Face> faces_;
    Face* last_ = nullptr;
    std::string lastName_;
    int lastPixels_ = 0;
    unsigned lastStyle_ = 0;
    // The board, the tip strip and the window's back buffer are drawn on; a few more may come
    // and go, and the oldest view makes room for them.
    std::array<TargetView, 4> views_{};
    std::size_t nextView_ = 0;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

}  // namespace

void AddFontFolder(const std::string& folder) {
    auto& folders = FontFolders();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
}

std::string FamilyList(const std::string& face) {
    const std::string name = Lower(face);
    // The one CJK face serves the Chinese in every font: each further face costs some 4 MB. The
    // program's cut of it comes first and holds every character it draws; the installed face
    // after it draws anything else.
    const std::string cjk = TAVO_CJK_FAMILY ",Noto Sans CJK SC";
    if (name == "times new roman") return face + ",Liberation Serif," + cjk;
    if (name == "华文细黑") return face + "," + cjk + ",WenQuanYi Micro Hei";
    if (name == "ms sans serif") return face + ",DejaVu Sans," + cjk;
    return face + ",DejaVu Sans," + cjk;
}

FaceMetrics MetricsOf(const TFont& font) { return TheEngine().FaceFor(font).metrics; }

int WidthOf(const TFont& font, const std::string& text) {
    if (text.empty()) return 0;
    Engine& e = TheEngine();
    PangoLayout* layout = e.LayoutFor(e.FaceFor(font), text);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return logical.width;
}

void Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) {
    if (text.empty() || clip.Empty() || target.pixels.empty()) return;
    Engine& e = TheEngine();
    Face& face = e.FaceFor(font);
    PangoLayout* layout = e.LayoutFor(face, text);
    cairo_t* cr = e.ContextFor(target);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    const int baseline = y + face.metrics.ascent;
    // Most text lies well inside the clip (the whole board): then no clip is set up. The ink
    // is widened by a margin for antialiased edges.
    PangoRectangle ink;
    pango_layout_line_get_pixel_extents(line, &ink, nullptr);
    constexpr int kMargin = 2;
    const TRect inked{x + ink.x - kMargin, baseline + ink.y - kMargin, x + ink.x + ink.width + kMargin,
                      baseline + ink.y + ink.height + kMargin};
    const bool clipped = !Covers(clip, inked);
    std::optional<CairoSave> saved;
    if (clipped) {
        saved.emplace(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, clip.Left, clip.Top, clip.Width(), clip.Height());
        cairo_clip(cr);
    }
    cairo_set_source_rgb(cr, ((font.Color >> 16) & 0xFF) / 255.0, ((font.Color >> 8) & 0xFF) / 255.0,
                         (font.Color & 0xFF) / 255.0);
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, line);
    // Whatever reads the pixels next reads them directly, not through cairo.
    cairo_surface_flush(cairo_get_target(cr));
}

}  // namespace tk::text
