// fontsubset cuts one face out of a font collection down to the characters of some text files
// and gives it a family name of its own:
//
//   fontsubset COLLECTION FAMILY NEW_FAMILY OUTPUT TEXT_FILE...
//
// The program draws a few fixed Chinese texts, and mapping the whole CJK collections for them
// costs megabytes; the cut face holds every glyph, hint and layout rule of the characters kept.
// Its own family name keeps fontconfig from taking it for the full face, which stays the
// fallback for anything the cut face lacks.
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

struct Blob {
    hb_blob_t* blob;
    ~Blob() { hb_blob_destroy(blob); }
};
struct Face {
    hb_face_t* face;
    ~Face() { hb_face_destroy(face); }
};

std::string NameOf(hb_face_t* face, hb_ot_name_id_t id) {
    char buf[256];
    unsigned size = sizeof buf;
    hb_ot_name_get_utf8(face, id, hb_language_from_string("en", -1), &size, buf);
    return std::string(buf, size);
}

std::string FamilyOf(hb_face_t* face) {
    const std::string typographic = NameOf(face, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
    return typographic.empty() ? NameOf(face, HB_OT_NAME_ID_FONT_FAMILY) : typographic;
}

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every character of a UTF-8 text; the files are our own sources, so malformed bytes are an error.
void AddCharacters(const std::string& text, hb_set_t* unicodes) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + extra >= text.size()) throw std::runtime_error("malformed UTF-8");
        std::uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (c >= 0x20) hb_set_add(unicodes, c);
        i += std::size_t(extra) + 1;
    }
}

void Put16(std::string& out, unsigned v) {
    out += char((v >> 8) & 0xFF);
    out += char(v & 0xFF);
}
unsigned Get16(const char* p) {
    return (unsigned(static_cast<unsigned char>(p[0])) << 8) | static_cast<unsigned char>(p[1]);
}

struct NameRecord {
    unsigned platform, encoding, language, id;
    std::string bytes;
};

// The name table with every record that names the family or the face replaced by English ones
// under the new family; the style names, the copyright and the licence stay as they are.
std::string RenamedNameTable(hb_blob_t* original, const std::string& family, const std::string& style) {
    unsigned size = 0;
    const char* data = hb_blob_get_data(original, &size);
    if (size < 6 || Get16(data) != 0) throw std::runtime_error("unexpected name table");
    const unsigned count = Get16(data + 2), storage = Get16(data + 4);
    if (6 + 12 * count > size) throw std::runtime_error("truncated name table");
    std::vector<NameRecord> records;
    for (unsigned i = 0; i < count; ++i) {
        const char* r = data + 6 + 12 * i;
        NameRecord rec{Get16(r), Get16(r + 2), Get16(r + 4), Get16(r + 6), {}};
        const unsigned length = Get16(r + 8), offset = Get16(r + 10);
        if (storage + offset + length > size) throw std::runtime_error("truncated name table");
        const unsigned id = rec.id;
        if (id == 1 || id == 3 || id == 4 || id == 6 || id == 16 || id == 18 || id == 21) continue;
        rec.bytes.assign(data + storage + offset, length);
        records.push_back(std::move(rec));
    }
    auto utf16 = [](const std::string& ascii) {
        std::string s;
        for (char c : ascii) Put16(s, static_cast<unsigned char>(c));
        return s;
    };
    std::string postscript = family + "-" + style;
    postscript.erase(std::remove(postscript.begin(), postscript.end(), ' '), postscript.end());
    for (auto [id, text] : {std::pair<unsigned, std::string>{1, family}, {3, postscript}, {4, family + " " + style},
                            {6, postscript}, {16, family}})
        records.push_back({3, 1, 0x409, id, utf16(text)});
    std::sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    std::string head, strings;
    Put16(head, 0);
    Put16(head, unsigned(records.size()));
    Put16(head, unsigned(6 + 12 * records.size()));
    for (const NameRecord& r : records) {
        for (unsigned v : {r.platform, r.encoding, r.language, r.id, unsigned(r.bytes.size()),
                           unsigned(strings.size())})
            Put16(head, v);
        strings += r.bytes;
    }
    if (head.size() + strings.size() > 0xFFFF) throw std::runtime_error("name table too large");
    return head + strings;
}

void Run(int argc, char** argv) {
    if (argc < 6) throw std::invalid_argument("usage: fontsubset COLLECTION FAMILY NEW_FAMILY OUTPUT TEXT_FILE...");
    const std::string wanted = argv[2], family = argv[3];
    Blob collection{hb_blob_create_from_file_or_fail(argv[1])};
    if (!collection.blob) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const unsigned faces = hb_face_count(collection.blob);
    unsigned index = 0;
    while (index < faces && FamilyOf(Face{hb_face_create(collection.blob, index)}.face) != wanted) ++index;
    if (index == faces) throw std::runtime_error("no face of family " + wanted + " in " + argv[1]);
    Face face{hb_face_create(collection.blob, index)};

    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) throw std::bad_alloc();
    for (int i = 5; i < argc; ++i) AddCharacters(ReadFile(argv[i]), hb_subset_input_unicode_set(input));
    // Everything the kept glyphs need stays: all layout features, all names, every table.
    for (hb_subset_sets_t kept :
         {HB_SUBSET_SETS_LAYOUT_FEATURE_TAG, HB_SUBSET_SETS_NAME_ID, HB_SUBSET_SETS_NAME_LANG_ID}) {
        hb_set_clear(hb_subset_input_set(input, kept));
        hb_set_invert(hb_subset_input_set(input, kept));
    }
    hb_set_clear(hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG));
    Face subset{hb_subset_or_fail(face.face, input)};
    hb_subset_input_destroy(input);
    if (!subset.face) throw std::runtime_error("subsetting failed");

    // The subsetter's face lists no tables; the font it serializes to does.
    Blob cut{hb_face_reference_blob(subset.face)};
    Face parsed{hb_face_create(cut.blob, 0)};
    Face builder{hb_face_builder_create()};
    unsigned tableCount = hb_face_get_table_tags(parsed.face, 0, nullptr, nullptr);
    std::vector<hb_tag_t> tags(tableCount);
    hb_face_get_table_tags(parsed.face, 0, &tableCount, tags.data());
    const std::string style = NameOf(parsed.face, HB_OT_NAME_ID_FONT_SUBFAMILY);
    for (hb_tag_t tag : tags) {
        Blob table{hb_face_reference_table(parsed.face, tag)};
        if (tag == HB_TAG('n', 'a', 'm', 'e')) {
            const std::string renamed = RenamedNameTable(table.blob, family, style);
            Blob named{hb_blob_create(renamed.data(), unsigned(renamed.size()), HB_MEMORY_MODE_DUPLICATE, nullptr,
                                      nullptr)};
            hb_face_builder_add_table(builder.face, tag, named.blob);
        } else {
            hb_face_builder_add_table(builder.face, tag, table.blob);
        }
    }
    // This HarfBuzz's subsetter leaves the baseline table out, and Pango aligns runs of
    // different fonts on its baselines. In these faces the table holds plain coordinates, no
    // glyph ids, so the original serves unchanged.
    constexpr hb_tag_t kBase = HB_TAG('B', 'A', 'S', 'E');
    if (std::find(tags.begin(), tags.end(), kBase) == tags.end()) {
        Blob base{hb_face_reference_table(face.face, kBase)};
        if (hb_blob_get_length(base.blob) > 0) hb_face_builder_add_table(builder.face, kBase, base.blob);
    }
    Blob font{hb_face_reference_blob(builder.face)};
    unsigned size = 0;
    const char* data = hb_blob_get_data(font.blob, &size);
    std::ofstream out(argv[4], std::ios::binary);
    out.write(data, size);
    if (size == 0 || !out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[4]);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(argc, argv);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontsubset: %s\n", e.what());
        return 1;
    }
}
