#pragma once
// The UI font for text drawn into pictures with cairo. The face comes from the font file
// itself (through FreeType), not from the system's font lookup, so a build without one
// (the browser) draws the same letters.
#include <cairo.h>

namespace engine::vg {

/// Makes the UI font (DejaVu Sans Bold, from Fonts::directory()) current on `cr`. Falls
/// back to cairo's own bold sans (with one warning in the log) when the file cannot be read.
void UseUiFont(cairo_t* cr);

}  // namespace engine::vg
