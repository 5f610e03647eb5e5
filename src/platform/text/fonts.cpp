/*
 * Turns text into placed glyphs and glyphs into pixels, with HarfBuzz shaping and FreeType drawing
 * from the same font files. FaceFor picks an index into kFaceFiles, Shape stamps it on each glyph,
 * and Rasterise finds the file by it again. Both apply the face's scale, so advances and drawn
 * shapes agree. The const methods still change the shared buffer, stroker and face sizes, so two
 * threads must not use one Fonts at once.
 */
#include "platform/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hm::text {
namespace {

struct FaceFile {
    const char* path;
    const char* package;
    /// Evens out the faces' different letter heights.
    float scale;
};

/// The book face in the order of Weight, then the fallback likewise.
constexpr std::array<FaceFile, 4> kFaceFiles{{
    {"/usr/share/fonts/truetype/vollkorn/Vollkorn-SemiBold.ttf", "fonts-vollkorn", 1.0f},
    {"/usr/share/fonts/truetype/vollkorn/Vollkorn-ExtraBold.ttf", "fonts-vollkorn", 1.0f},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core", 0.94f},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", 0.9f},
}};
// Added to a Weight to reach the fallback of that weight: Bold is 1, so its fallback is face 3.
constexpr uint8_t kFirstFallback = 2;
/// In ems. The book face's own space is so narrow that outlined words run together.
constexpr float kSpaceWidth = 0.26f;

/// Figures of one height and one width, so that counters neither bob nor jitter.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
    {HB_TAG('t', 'n', 'u', 'm'), 1, 0, ~0u},
}};

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& source) {
    const FT_Bitmap& pixels = source.bitmap;
    GlyphBitmap bitmap{static_cast<int>(pixels.width), static_cast<int>(pixels.rows), source.left, source.top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so the step is the pitch; the copy is packed, width bytes to a row.
        const uint8_t* first = pixels.buffer + row * pixels.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

}  // namespace

struct Fonts::Library {
    struct Face {
        FT_Face outlines = nullptr;
        hb_font_t* shaper = nullptr;
    };

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::array<Face, kFaceFiles.size()> faces;

    // Also runs when the constructor of Fonts throws with some shapers still null, which
    // hb_font_destroy accepts. FT_Done_FreeType closes the FreeType faces itself and so comes
    // last.
    ~Library() {
        for (const Face& face : faces) hb_font_destroy(face.shaper);
        hb_buffer_destroy(buffer);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {
    FT_Init_FreeType(&library_->freeType);
    FT_Stroker_New(library_->freeType, &library_->stroker);
    for (size_t index = 0; index < kFaceFiles.size(); ++index) {
        const FaceFile& file = kFaceFiles[index];
        Library::Face& face = library_->faces[index];
        if (FT_New_Face(library_->freeType, file.path, 0, &face.outlines) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + file.path + ": install " + file.package);
        }
        hb_blob_t* blob = hb_blob_create_from_file(file.path);
        hb_face_t* tables = hb_face_create(blob, 0);
        face.shaper = hb_font_create(tables);
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
}

Fonts::~Fonts() = default;

uint8_t Fonts::FaceFor(char32_t point, Weight weight) const {
    const auto book = static_cast<uint8_t>(weight);
    hb_codepoint_t glyph = 0;
    // The fallback is not asked: a point that it lacks too is shaped to its missing box.
    return hb_font_get_nominal_glyph(library_->faces[book].shaper, point, &glyph) ? book : book + kFirstFallback;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view paragraph, int start, int length, uint8_t face,
                                      bool rightToLeft) const {
    hb_buffer_t* buffer = library_->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole paragraph goes in, so letters at the edges of a run join by their real neighbours,
    // and clusters are indices into the paragraph, not the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(paragraph.data()), static_cast<int>(paragraph.size()),
                        start, length);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Left unset, the language would be the process's locale and the same text would shape differently by machine.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(library_->faces[face].shaper, buffer, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Shaping yields font units. With 1000 to the em and a scale of 0.9, an advance of 500 becomes
    // 0.45 em.
    const float toEms = kFaceFiles[face].scale / library_->faces[face].outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned index = 0; index < count; ++index) {
        glyphs[index] = {{face, static_cast<uint16_t>(infos[index].codepoint)},
                         static_cast<int>(infos[index].cluster),
                         positions[index].x_advance * toEms,
                         positions[index].x_offset * toEms,
                         positions[index].y_offset * toEms,
                         rightToLeft};
        if (paragraph[infos[index].cluster] == U' ') glyphs[index].advance = kSpaceWidth;
    }
    return glyphs;
}

GlyphBitmap Fonts::Rasterise(GlyphId id, const GlyphRaster& raster) const {
    FT_Face face = library_->faces[id.face].outlines;
    // At 72 dots per inch a point is a pixel. The size is never less than one pixel, 64 in fixed
    // point.
    FT_Set_Char_Size(face, 0, std::max<FT_Pos>(64, ToFixed(raster.pixelSize * kFaceFiles[id.face].scale)), 72, 72);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // Has to come before FT_Get_Glyph, which copies the outline out of the face; a shift of 0.25
    // is 16 units.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(raster.shift), 0);
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (raster.outline > 0) {
        FT_Stroker_Set(library_->stroker, ToFixed(raster.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Replaces the filled shape by its stroke. The radius is the reach to either side, so an
        // outline of 2 gives a band 4 pixels wide.
        FT_Glyph_Stroke(&glyph, library_->stroker, true);
    }
    GlyphBitmap bitmap;
    // On success glyph becomes the bitmap and the outline is freed; on failure it stays as it was.
    // Either way one FT_Done_Glyph releases it.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace hm::text
