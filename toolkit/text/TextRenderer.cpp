#include "toolkit/text/TextRenderer.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "toolkit/text/Ink.h"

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

// One text in one face: its layout, built once (building one costs about three times as much
// as drawing it), and its ink in each colour it was drawn in.
struct Run {
    PangoLayout* layout = nullptr;
    int width = -1;  // advance in whole pixels, once measured
    std::vector<Ink> inks;
};

struct Face {
    PangoFontDescription* desc = nullptr;
    FaceMetrics metrics;
    std::unordered_map<std::string, Run> runs;
};

// Draws a line of text onto clear pixels around its ink. The ink extents may miss a pixel of
// a hinted glyph, so the margin grows until nothing touches the border.
Ink Rasterise(PangoLayoutLine* line, TColor color) {
    PangoRectangle extents;
    pango_layout_line_get_pixel_extents(line, &extents, nullptr);
    for (int margin = 2;; margin *= 2) {
        const int left = extents.x - margin;
        const int top = extents.y - margin;
        PixelImage drawn;
        drawn.width = extents.width + 2 * margin;
        drawn.height = extents.height + 2 * margin;
        drawn.pixels.assign(std::size_t(drawn.width) * std::size_t(drawn.height), 0);
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawn.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, drawn.width, drawn.height, drawn.width * 4);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                             (color & 0xFF) / 255.0);
        cairo_move_to(cr, -left, -top);
        pango_cairo_show_layout_line(cr, line);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        if (HasClearBorder(drawn) || margin >= 64) return Ink(color, left, top, drawn);
    }
}

// A face with no italic of its own is drawn italic by shearing its upright outlines about the
// baseline (the font's matrix leans), while the layout keeps the upright advances: the top of a
// glyph leans past its advance onto the next one. The Chinese 或 of an italic condition reaches
// 3.4 pixels past its 19, onto the italic y after it; a designed italic keeps its ink over its
// advance. Each run in such a sheared face gets that reach back after its last glyph, to the
// nearest pixel, as the advances are whole pixels.
void MakeRoomForShearedRuns(PangoLayout* layout) {
    PangoLayoutLine* line = pango_layout_get_line(layout, 0);
    for (GSList* r = line ? line->runs : nullptr; r; r = r->next) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        PangoFont* font = run->item->analysis.font;
        if (!PANGO_IS_CAIRO_FONT(font) || run->glyphs->num_glyphs == 0) continue;
        cairo_matrix_t matrix;
        cairo_scaled_font_get_font_matrix(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)), &matrix);
        if (matrix.xy == 0) continue;
        PangoRectangle ink, logical;
        pango_glyph_string_extents(run->glyphs, font, &ink, &logical);
        const int reach = ink.x + ink.width - (logical.x + logical.width);
        if (reach > 0)
            run->glyphs->glyphs[run->glyphs->num_glyphs - 1].geometry.width += PANGO_UNITS_ROUND(reach);
    }
}

// Each face's stand-ins, keyed by its lower-case name, as the tail of its family list.
std::map<std::string, std::string>& StandIns() {
    static std::map<std::string, std::string> standIns;
    return standIns;
}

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
        // A face's stand-ins name the faces for other scripts outright, so the language chooses
        // no glyphs. Under a Chinese language a text of digits alone (the squares' 2) counts as
        // Han script, and Pango opened a serif CJK face for it that it never drew with: 4 MB for
        // nothing.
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
        for (auto& [key, face] : faces_) {
            for (auto& [t, run] : face.runs) g_object_unref(run.layout);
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

    Run& RunFor(Face& face, const std::string& text) {
        auto it = face.runs.find(text);
        if (it != face.runs.end()) return it->second;
        if (face.runs.size() > 256) {
            for (auto& [t, run] : face.runs) g_object_unref(run.layout);
            face.runs.clear();
        }
        PangoLayout* layout = pango_layout_new(context_);
        pango_layout_set_font_description(layout, face.desc);
        pango_layout_set_single_paragraph_mode(layout, TRUE);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        MakeRoomForShearedRuns(layout);
        return face.runs.emplace(text, Run{layout, -1, {}}).first->second;
    }

    const Ink& InkFor(Run& run, TColor color) {
        for (const Ink& ink : run.inks)
            if (ink.Color() == color) return ink;
        run.inks.push_back(Rasterise(pango_layout_get_line_readonly(run.layout, 0), color));
        return run.inks.back();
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

void SetStandIns(const std::string& face, const std::vector<std::string>& families) {
    std::string list;
    for (const std::string& family : families) list += "," + family;
    StandIns()[Lower(face)] = list;
}

std::string FamilyList(const std::string& face) {
    const auto it = StandIns().find(Lower(face));
    return it == StandIns().end() ? face : face + it->second;
}

FaceMetrics MetricsOf(const TFont& font) { return TheEngine().FaceFor(font).metrics; }

int WidthOf(const TFont& font, const std::string& text) {
    if (text.empty()) return 0;
    Engine& e = TheEngine();
    Run& run = e.RunFor(e.FaceFor(font), text);
    if (run.width < 0) {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(run.layout, nullptr, &logical);
        run.width = logical.width;
    }
    return run.width;
}

TRect Draw(PixelImage& target, const TRect& clip, int x, int y, const TFont& font, const std::string& text) {
    if (text.empty() || clip.Empty() || target.pixels.empty()) return {};
    Engine& e = TheEngine();
    Face& face = e.FaceFor(font);
    return e.InkFor(e.RunFor(face, text), font.Color).PutOver(target, clip, x, y + face.metrics.ascent);
}

}  // namespace tk::text
