/*
 * Selects the UI face on a cairo context, loading it on first use and choosing a named family if
 * that fails.
 */
#include "engine/render/VectorFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "engine/Log.h"
#include "engine/ui/Fonts.h"

namespace engine::vg {

namespace {
constexpr const char* kFallbackFamily = "DejaVu Sans";

// Opened once and kept for the program's life: cairo's font cache holds on to the face.
cairo_font_face_t* LoadFace() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    const std::string path = Fonts::directory() + "/" + Fonts::kFileName;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        log::Warning("Art: cannot open the font " + path + "; pictures use a stand-in");
        FT_Done_FreeType(library);
        return nullptr;
    }
    // The library and face stay open on success, since cairo uses the FT_Face without owning it.
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

cairo_font_face_t* UiFace() {
    // A failed load is remembered too: the null is kept, so later calls go straight to the
    // fallback without retrying.
    static cairo_font_face_t* const face = LoadFace();
    return face;
}
}  // namespace

void UseUiFont(cairo_t* cr) {
    if (cairo_font_face_t* face = UiFace()) {
        cairo_set_font_face(cr, face);
        return;
    }
    cairo_select_font_face(cr, kFallbackFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
}

}  // namespace engine::vg
