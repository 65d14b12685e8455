/*
 * Paints the menu's title logo and the light rays that go with it, and registers both by name. The
 * logo is built in three layers, teeth, then word, then ribbon, each centred on the picture's
 * width and placed vertically by constants. Text is handled as paths: the font is set, the letters
 * are measured, and their contours are stroked in ink and then filled. The path builders leave the
 * painting to their callers, which call them again for each pass.
 */
#include "app/content/art/MenuArt.h"

#include <cmath>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "engine/render/VectorFont.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = kPi / 180.0;

// "CHOMP": letters along a gentle arch, each tipped a little, alternating.
constexpr const char* kWord = "CHOMP";
constexpr double kWordFont = 250.0;
constexpr double kWordWidth = 900.0;  // the word's span, leaving room for the outline
constexpr double kWordBaseline = 300.0;
constexpr double kArch = 46.0;       // how much higher the middle letters sit
constexpr double kTipDegrees = 5.0;  // each letter's alternating tilt
constexpr double kLetterGap = 6.0;
constexpr double kWordOutline = 30.0;  // stroke width: half of it shows outside
constexpr Color kGoldTop = Color::Hex(0xfff07a);
constexpr Color kGoldBottom = Color::Hex(0xff9a1f);
constexpr Color kShadow = Color::Hex(0x2b1d1a, 0.45f);

// The teeth under the word.
constexpr int kTeeth = 9;
constexpr double kTeethTop = 318.0, kTeethDepth = 54.0;
constexpr double kTeethSpan = 620.0;
constexpr Color kTooth = Color::Hex(0xfffbf0);

// "ARENA" on its ribbon.
constexpr double kRibbonY = 392.0, kRibbonW = 620.0, kRibbonH = 150.0;
constexpr double kTailW = 110.0, kTailDrop = 34.0;
constexpr Color kRibbonTop = Color::Hex(0x7fe05a);
constexpr Color kRibbonBottom = Color::Hex(0x2f9d3a);
constexpr Color kTail = Color::Hex(0x24773a);
constexpr double kRibbonFont = 104.0;
constexpr double kOutline = 10.0;

struct Letter {
    std::string glyph;
    double advance = 0.0;
};

// The font stays set on the context, and any text measured or drawn afterwards depends on it.
void Font(cairo_t* cr, double size) {
    engine::vg::UseUiFont(cr);
    cairo_set_font_size(cr, size);
}

/// Builds the path of one letter of the arch around its own centre.
void LetterPath(cairo_t* cr, const std::string& glyph, double x, double baseline, double tilt) {
    // Measures with the font WordPath has just set, so the size must be final before this is
    // called.
    cairo_text_extents_t ext;
    cairo_text_extents(cr, glyph.c_str(), &ext);
    cairo_save(cr);
    // The origin moves to the middle of the letter's advance on the baseline, so the tilt turns
    // the letter there and not at its left edge.
    cairo_translate(cr, x + ext.x_advance * 0.5, baseline);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -ext.x_advance * 0.5, 0.0);
    cairo_text_path(cr, glyph.c_str());
    // Restoring drops the transform but keeps the path, which cairo does not store in the saved
    // state.
    cairo_restore(cr);
}

/// The arch of letters as one path, scaled to span kWordWidth and centred in `w`.
void WordPath(cairo_t* cr, double w) {
    // The first pass measures at kWordFont to find the scale, the second places the letters at the
    // final size. A measured total of 1000 gives a scale of 0.9, a font size of 225 and gaps of
    // 5.4.
    Font(cr, kWordFont);
    const std::string word = kWord;
    double total = 0.0;
    for (const char c : word) {
        cairo_text_extents_t ext;
        // Letters are taken byte by byte, so kWord has to stay plain ASCII.
        cairo_text_extents(cr, std::string(1, c).c_str(), &ext);
        total += ext.x_advance + kLetterGap;
    }
    // Gaps lie only between letters, so the one counted after the last is taken off.
    total -= kLetterGap;
    const double scale = kWordWidth / total;
    Font(cr, kWordFont * scale);
    double x = (w - kWordWidth) * 0.5;
    const double half = kWordWidth * 0.5;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string glyph(1, word[i]);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, glyph.c_str(), &ext);
        const double t = (x + ext.x_advance * 0.5 - w * 0.5) / half;  // -1 .. 1 across
        // A parabola: 46 units at the centre, 34.5 halfway out and 0 at the ends of the span.
        const double lift = kArch * (1.0 - t * t);
        // Even letters turn 5 degrees anticlockwise and odd ones 5 degrees clockwise. The t term
        // adds up to about 4.6 degrees outward, so the letters also fan along the arch.
        const double tilt = (i % 2 == 0 ? -1.0 : 1.0) * kTipDegrees * kDegrees + t * 0.08;
        LetterPath(cr, glyph, x, kWordBaseline - lift, tilt);
        x += ext.x_advance + kLetterGap * scale;
    }
}

void PaintWord(cairo_t* cr, double w) {
    vg::DropShadow(
        cr, [w](cairo_t* c) { WordPath(c, w); }, 0.0, 16.0, 10.0, kShadow);
    // Ink goes down first so that the gradient fill hides the inner half of the stroke.
    WordPath(cr, w);
    vg::Stroke(cr, vg::kInk, kWordOutline);
    WordPath(cr, w);
    vg::VerticalGradient(cr, kWordBaseline - 220.0, kWordBaseline, kGoldTop, kGoldBottom);
    cairo_fill(cr);
    // A glossy band across the top of the letters.
    cairo_save(cr);
    // The letters become the clip, so the plain rectangle down to y 150 lightens only their upper
    // parts. The restore below removes the clip again.
    WordPath(cr, w);
    cairo_clip(cr);
    cairo_rectangle(cr, 0.0, 0.0, w, kWordBaseline - 150.0);
    vg::Fill(cr, Color::Hex(0xffffff, 0.28f));
    cairo_restore(cr);
}

// The triangles are about 68.9 wide and hang from kTeethTop. Even ones are 54 deep and odd ones
// about 42.1; as the count is odd, the row starts and ends with a long tooth.
void PaintTeeth(cairo_t* cr, double w) {
    const double step = kTeethSpan / kTeeth;
    const double left = (w - kTeethSpan) * 0.5;
    for (int i = 0; i < kTeeth; ++i) {
        const double x = left + step * i;
        const double depth = kTeethDepth * (i % 2 == 0 ? 1.0 : 0.78);
        cairo_move_to(cr, x, kTeethTop);
        cairo_line_to(cr, x + step, kTeethTop);
        cairo_line_to(cr, x + step * 0.5, kTeethTop + depth);
        cairo_close_path(cr);
        vg::FillOutlined(cr, kTooth, vg::kInk, kOutline);
    }
}

void RibbonPath(cairo_t* cr, double w) {
    vg::RoundedRect(cr, (w - kRibbonW) * 0.5, kRibbonY, kRibbonW, kRibbonH, 34.0);
}

void PaintRibbon(cairo_t* cr, double w) {
    const double left = (w - kRibbonW) * 0.5, right = left + kRibbonW;
    const double top = kRibbonY + kTailDrop, bottom = kRibbonY + kRibbonH + kTailDrop;
    // At a width of 1000 the left tail runs from x 220 out to 110 with its notch at 146, and the
    // right one from 780 to 890 with its notch at 854. Tails come first so that the ribbon covers
    // their inner 30 units.
    for (const double side : {-1.0, 1.0}) {
        const double inner = side < 0 ? left + 30.0 : right - 30.0;
        const double outer = inner + side * kTailW;
        cairo_move_to(cr, inner, top);
        cairo_line_to(cr, outer, top);
        cairo_line_to(cr, outer - side * 36.0, (top + bottom) * 0.5);
        cairo_line_to(cr, outer, bottom);
        cairo_line_to(cr, inner, bottom);
        cairo_close_path(cr);
        vg::FillOutlined(cr, kTail, vg::kInk, kOutline);
    }
    vg::DropShadow(
        cr, [w](cairo_t* c) { RibbonPath(c, w); }, 0.0, 10.0, 8.0, kShadow);
    RibbonPath(cr, w);
    vg::FillGradientOutlined(cr, kRibbonY, kRibbonY + kRibbonH, kRibbonTop, kRibbonBottom, vg::kInk,
                             kOutline);
    vg::Pill(cr, left + 40.0, kRibbonY + 16.0, kRibbonW - 80.0, 30.0);
    vg::Fill(cr, Color::Hex(0xffffff, 0.3f));

    Font(cr, kRibbonFont);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "ARENA", &ext);
    cairo_move_to(cr, (w - ext.width) * 0.5 - ext.x_bearing,
                  kRibbonY + (kRibbonH - ext.height) * 0.5 - ext.y_bearing);
    cairo_text_path(cr, "ARENA");
    // Saved before the stroke so that the white fill uses the same contour and leaves 10 units of
    // ink outside it.
    cairo_path_t* path = cairo_copy_path(cr);
    vg::Stroke(cr, vg::kInk, kOutline * 2.0);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    vg::Fill(cr, Color::White());
}

// Each layer may cover the one before, so the order matters. The width only recentres the artwork
// and the height is ignored, so a smaller picture would crop the logo, not scale it.
void PaintLogo(cairo_t* cr, double w, double /*h*/) {
    PaintTeeth(cr, w);
    PaintWord(cr, w);
    PaintRibbon(cr, w);
}

void PaintRays(cairo_t* cr, double w, double h) {
    constexpr int kWedges = 16;
    const double cx = w * 0.5, cy = h * 0.5, r = w * 0.5;
    cairo_save(cr);
    for (int i = 0; i < kWedges; ++i) {
        // Half a wedge off the axes: no edge runs straight across the screen.
        const double a0 = (360.0 / kWedges) * (i + 0.25) * kDegrees;
        const double a1 = a0 + (360.0 / kWedges) * 0.5 * kDegrees;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    // All wedges form one clip, so a single gradient paints them. It reaches zero alpha at the
    // radius, which keeps the outer arcs from showing as an edge.
    cairo_clip(cr);
    vg::RadialGradient(cr, cx, cy, r, Color::Hex(0xfff6c8, 0.55f), Color::Hex(0xfff6c8, 0.f));
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

void DefineMenuArt() {
    engine::Art::Define("menu_logo", kMenuLogoWidthPx, kMenuLogoHeightPx, PaintLogo);
    engine::Art::Define("menu_rays", kMenuRaysPx, kMenuRaysPx, PaintRays);
}

}  // namespace app
