/*
 * Turns characters of the installed fonts into cubic contours and icon names into characters.
 * ShapeOfGlyph asks one shared GlyphCache, which under its mutex opens the font on first use, lets
 * FreeType feed the outline through kTracing into a Tracer, and stores the shape in a map. Nothing
 * is removed from that map, so the references it hands out stay good while the cache lives.
 * IconCharacter needs no lock: it searches a table that is parsed once and then only read.
 */
#include "content/shapes/glyphs.h"

#include <fstream>
#include <map>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/error.h"

namespace fw {
namespace {

// Typeface's values index this list, so the two must keep the same order.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-Black.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// Collects FreeType's lines and curves as cubic curves.
struct Tracer {
    GlyphShape shape;
    double scale;
    Vec2 pen{};

    static Tracer& From(void* user) { return *static_cast<Tracer*>(user); }
    Vec2 Point(const FT_Vector* v) const { return Vec2(v->x, -v->y) * scale; }
    // FreeType starts each contour with move_to, so there is a last contour to add to. Returning
    // anything but 0 would stop the trace.
    int Curve(const Vec2& first, const Vec2& second, const Vec2& end) {
        shape.contours.back().curves.push_back({first, second, end});
        pen = end;
        return 0;
    }
};

// The shift and delta members stay zero, so the callbacks get the font's own coordinates.
constexpr FT_Outline_Funcs kTracing{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            tracer.shape.contours.push_back({tracer.pen = tracer.Point(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            return tracer.Curve(tracer.pen, tracer.Point(to), tracer.Point(to));
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            const Vec2 middle = tracer.Point(control), end = tracer.Point(to);
            // The cubic matches the quadratic when its control points lie two thirds of the way
            // from each end to the middle. Along one axis, pen 0, control 3 and end 9 give 2 and
            // 5.
            return tracer.Curve(Lerp(middle, tracer.pen, 1.0 / 3), Lerp(middle, end, 1.0 / 3), end);
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Tracer& tracer = Tracer::From(user);
            return tracer.Curve(tracer.Point(first), tracer.Point(second), tracer.Point(to));
        },
};

class GlyphCache {
public:
    GlyphCache() { FT_Init_FreeType(&library_); }
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;
    ~GlyphCache() { FT_Done_FreeType(library_); }

    const GlyphShape& Shape(Typeface typeface, char32_t character) {
        const std::scoped_lock lock(mutex_);
        const auto known = shapes_.find({typeface, character});
        if (known != shapes_.end()) return known->second;
        // The right side runs first, so no empty entry is left behind when Open throws.
        return shapes_[{typeface, character}] = Trace(Open(typeface), character);
    }

private:
    FT_Face Open(Typeface typeface) {
        const auto index = static_cast<std::size_t>(typeface);
        if (!faces_[index] && FT_New_Face(library_, kFontFiles[index], 0, &faces_[index]))
            throw Error("Cannot read the font {}", kFontFiles[index]);
        return faces_[index];
    }

    static GlyphShape Trace(FT_Face face, char32_t character) {
        Tracer tracer{.scale = 1.0 / face->units_per_EM};
        // Unscaled loading needs no size set on the face. With 1000 units to the em, an advance of
        // 600 becomes 0.6. A failed load gives an empty shape, which is cached too.
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE)) return {};
        FT_Outline_Decompose(&face->glyph->outline, &kTracing, &tracer);
        tracer.shape.advance = static_cast<double>(face->glyph->advance.x) * tracer.scale;
        return std::move(tracer.shape);
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::array<FT_Face, std::size(kFontFiles)> faces_{};
    std::map<std::pair<Typeface, char32_t>, GlyphShape> shapes_;
};

// Its lines read: "hotel": e53a,
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> characters;
    std::ifstream file(kIconNamesFile);
    for (std::string line; std::getline(file, line);) {
        const std::size_t open = line.find('"'), close = line.find("\":");
        // In the line above, the quotes are at 0 and 6, so the name is the 5 characters from 1;
        // strtoul starts at 8, skips the blank and stops at the comma.
        if (open < close && close != std::string::npos)
            characters[line.substr(open + 1, close - open - 1)] = std::strtoul(line.c_str() + close + 2, nullptr, 16);
    }
    return characters;
}

}  // namespace

const GlyphShape& ShapeOfGlyph(Typeface typeface, char32_t character) {
    static GlyphCache cache;
    return cache.Shape(typeface, character);
}

char32_t IconCharacter(std::string_view name) {
    static const auto characters = ReadIconNames();
    const auto found = characters.find(name);
    if (found == characters.end()) throw Error("No icon \"{}\" in {}", name, kIconNamesFile);
    return found->second;
}

}  // namespace fw
