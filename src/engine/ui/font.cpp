/*
 * Shapes text with HarfBuzz and draws or traces glyphs with FreeType, both from the same font
 * files. Shape yields glyph indexes and positions in ems; the other functions take such an index
 * and give contours, coverage or distances. All of them reach the fonts through LockedTypefaces,
 * which holds one mutex for as long as it lives. Results are copied out before the lock ends,
 * since the libraries reuse their buffers.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>
#include <mutex>

#include "engine/core/error.h"
#include "engine/core/owned.h"
#include "engine/core/text.h"

namespace fw {
namespace {

// In the order of Font.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/opentype/inter/Inter-ExtraBoldItalic.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr hb_feature_t kTabularFigures{HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
constexpr char32_t kEmptyBox = U'□';  // the lettering has no replacement mark of its own
// FreeType measures sizes and shifts in 64ths of a pixel.
constexpr double kFixedPointOne = 64;

// One font file, open both for shaping and for drawing.
struct Typeface {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;

    Typeface(FT_Library library, const char* file) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, 0, &face) != 0) throw Error("{}: this font cannot be read", file);
        outlines.reset(face);
        // The blob and the face are let go at the end of the constructor; HarfBuzz counts
        // references, and the font keeps its own.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(tables.get()));
        hb_codepoint_t mark = 0;
        // Tries the replacement mark, then the box. If the font has neither, 0 stays, which is the
        // font's own missing glyph.
        if (hb_font_get_nominal_glyph(shaper.get(), kReplacementMark, &mark) ||
            hb_font_get_nominal_glyph(shaper.get(), kEmptyBox, &mark))
            replacement = mark;
    }

    std::uint32_t replacement = 0;
};

class Typefaces {
public:
    Typefaces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
        library_.reset(library);
    }

    Typeface& Open(Font font) {
        // Each file is opened on first use. The array does not grow, so the returned reference
        // stays good; if opening throws, the slot stays empty and the next call tries again.
        std::optional<Typeface>& typeface = open_[static_cast<int>(font)];
        return typeface ? *typeface : typeface.emplace(library_.get(), kFontFiles[static_cast<int>(font)]);
    }

    hb_buffer_t* BufferOf(std::u32string_view text) {
        hb_buffer_t* buffer = buffer_.get();
        // One buffer serves all texts, so a result lasts only until the next call. Clearing also
        // drops the direction and script, which is why they are set every time.
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), text.size(), 0, -1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        return buffer;
    }

private:
    // Declared before open_, so it is destroyed after the faces. FT_Done_FreeType frees any faces
    // still open, and closing them afterwards would free them twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::array<std::optional<Typeface>, std::size(kFontFiles)> open_;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
};

// The open fonts, for one thread at a time: the interface draws its texts while workers letter the signs.
class LockedTypefaces {
public:
    Typefaces* operator->() const {
        static Typefaces typefaces;
        return &typefaces;
    }

private:
    static inline std::mutex mutex_;
    // The mutex is not recursive: a function that holds a LockedTypefaces must not call Shape or
    // another function that makes one, or it locks itself out.
    std::lock_guard<std::mutex> lock_{mutex_};
};

// Collects FreeType's lines and curves as cubic curves.
struct Tracer {
    double scale;
    std::vector<GlyphContour> contours;
    Vec2 pen{};

    static Tracer& From(void* user) { return *static_cast<Tracer*>(user); }
    // Flips y, which grows upwards in FreeType, and scales font units to ems.
    Vec2 Point(const FT_Vector* v) const { return Vec2(v->x, -v->y) * scale; }
    int Curve(const Vec2& first, const Vec2& second, const Vec2& end) {
        // Needs a contour to add to; FreeType calls move_to before the first segment of each.
        contours.back().curves.push_back({first, second, end});
        pen = end;
        return 0;
    }
};

// There is no callback for closing, as FreeType itself draws the last line back to the start.
constexpr FT_Outline_Funcs kTracing{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            tracer.contours.push_back({tracer.pen = tracer.Point(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            // A straight line is a cubic whose control points sit on its two ends.
            return tracer.Curve(tracer.pen, tracer.Point(to), tracer.Point(to));
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            const Vec2 middle = tracer.Point(control), end = tracer.Point(to);
            // A quadratic curve becomes the same cubic when each control point lies two thirds of
            // the way from an end to the middle one. With 0, 3 and 6 along one axis, they are 2
            // and 4.
            return tracer.Curve(Lerp(middle, tracer.pen, 1.0 / 3), Lerp(middle, end, 1.0 / 3), end);
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            return tracer.Curve(tracer.Point(first), tracer.Point(second), tracer.Point(to));
        },
};

// Null for a glyph that has nothing to draw.
FT_GlyphSlot RenderCoverage(const Typeface& typeface, std::uint32_t glyph, double em_pixels, double shift) {
    FT_Face face = typeface.outlines.get();
    // With no resolution given, FreeType assumes 72 dpi, where a point is a pixel: 13.5 pixels are
    // passed as 864.
    FT_Set_Char_Size(face, 0, std::lround(em_pixels * kFixedPointOne), 0, 0);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (face->glyph->outline.n_points == 0) return nullptr;
    // Moves the outline before it is rendered, so a fraction of a pixel shows in the coverage: a
    // shift of 0.25 is 16 units.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kFixedPointOne), 0);
    // The slot belongs to the face, and the next glyph loaded there overwrites it.
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? face->glyph : nullptr;
}

GlyphBitmap CopyOut(FT_GlyphSlot slot) {
    if (!slot) return {};
    const FT_Bitmap& source = slot->bitmap;
    // bitmap_top counts upwards from the baseline to the top row, so it is negated for a y that
    // grows downwards.
    GlyphBitmap bitmap{{source.width, source.rows}, {slot->bitmap_left, -slot->bitmap_top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        // Copied row by row, since the pitch may be larger than the width.
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.bytes.insert(bitmap.bytes.end(), row, row + bitmap.size.x);
    }
    return bitmap;
}

}  // namespace

std::vector<ShapedGlyph> Shape(Font font, std::u32string_view text) {
    const LockedTypefaces typefaces;
    const Typeface& typeface = typefaces->Open(font);
    hb_buffer_t* buffer = typefaces->BufferOf(text);
    // Only kDigits gets the tabular figures, which are all equally wide, so a changing number does
    // not jitter.
    hb_shape(typeface.shaper.get(), buffer, &kTabularFigures, font == Font::kDigits ? 1 : 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double em = typeface.outlines->units_per_EM;
    std::vector<ShapedGlyph> shaped(count);
    for (unsigned i = 0; i < count; ++i) {
        // The font was given no scale, so positions come in font units: 500 in an em of 1000
        // becomes 0.5. The cluster is the index of the character in the text.
        shaped[i] = {glyphs[i].codepoint, glyphs[i].cluster, positions[i].x_offset / em, positions[i].x_advance / em};
        // Index 0 means that the font lacks the character. Its advance is replaced along with its
        // glyph, so that the spacing fits what is drawn.
        if (shaped[i].index != 0) continue;
        shaped[i].index = typeface.replacement;
        shaped[i].advance = hb_font_get_glyph_h_advance(typeface.shaper.get(), typeface.replacement) / em;
    }
    return shaped;
}

// The icon font spells each name as a ligature.
std::optional<std::uint32_t> FindIcon(std::string_view name) {
    const std::vector<ShapedGlyph> glyphs = Shape(Font::kIcons, DecodeUtf8(name));
    // A known name collapses into one glyph, while an unknown one stays spelled out in several. A
    // single letter would also give one glyph, hence the length test.
    if (name.size() < 2 || glyphs.size() != 1) return std::nullopt;
    return glyphs[0].index;
}

std::uint32_t RequireIcon(std::string_view name) {
    const std::optional<std::uint32_t> icon = FindIcon(name);
    if (!icon) throw Error("There is no icon \"{}\"", name);
    return *icon;
}

std::vector<GlyphContour> TraceGlyph(Font font, std::uint32_t glyph) {
    const LockedTypefaces typefaces;
    FT_Face face = typefaces->Open(font).outlines.get();
    Tracer tracer{.scale = 1.0 / face->units_per_EM};
    // Unscaled outlines are in font units, which the tracer's scale turns into ems. A glyph that
    // fails to load gives no contours.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&face->glyph->outline, &kTracing, &tracer);
    return std::move(tracer.contours);
}

GlyphBitmap Rasterize(Font font, std::uint32_t glyph, double em_pixels, double shift) {
    const LockedTypefaces typefaces;
    return CopyOut(RenderCoverage(typefaces->Open(font), glyph, em_pixels, shift));
}

GlyphBitmap RasterizeDistances(Font font, std::uint32_t glyph, double em_pixels) {
    const LockedTypefaces typefaces;
    // The slot already holds the coverage, so the second render derives the distances from that
    // bitmap and updates its size and offsets for CopyOut.
    FT_GlyphSlot slot = RenderCoverage(typefaces->Open(font), glyph, em_pixels, 0);
    return CopyOut(slot && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) == 0 ? slot : nullptr);
}

}  // namespace fw
