#include "app/content/art/ItemArt.h"

#include <array>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

// Drawn on a 256-unit grid: the halo fills it, the bubble sits inside.
constexpr double kCentre = kItemBubblePx * 0.5;
constexpr double kHaloRadius = 126.0;
constexpr double kBubbleRadius = 96.0;
constexpr double kOutline = 10.0;
constexpr double kRimWidth = 24.0;  // the coloured band round the icon's disc

struct Bubble {
    const char* name;
    Color light;
    Color dark;
};

constexpr std::array<Bubble, 3> kBubbles{{
    {"item_bubble_bomb", Color::Hex(0xff8a7a), Color::Hex(0xd62f3a)},
    {"item_bubble_double", Color::Hex(0xffe68a), Color::Hex(0xf29a1f)},
    {"item_bubble_stack", Color::Hex(0xb8f08a), Color::Hex(0x3fae3a)},
}};

void Paint(cairo_t* cr, const Bubble& b) {
    // The halo: a soft glow of the bubble's colour that fades to nothing.
    vg::Ellipse(cr, kCentre, kCentre, kHaloRadius, kHaloRadius);
    vg::RadialGradient(cr, kCentre, kCentre, kHaloRadius, b.light.WithAlpha(0.9f),
                       b.light.WithAlpha(0.f));
    cairo_fill(cr);
    vg::Ellipse(cr, kCentre, kCentre, kBubbleRadius, kBubbleRadius);
    vg::FillGradientOutlined(cr, kCentre - kBubbleRadius, kCentre + kBubbleRadius, b.light, b.dark,
                             vg::kInk, kOutline);
    // A lighter rim inside the outline and a cream disc for the icon to read on.
    vg::Ellipse(cr, kCentre, kCentre, kBubbleRadius - kRimWidth, kBubbleRadius - kRimWidth);
    vg::FillOutlined(cr, Color::Hex(0xfff4dc), vg::Shade(b.dark, -0.2f).WithAlpha(0.5f), 4.0);
    // The gloss: a tilted highlight at the upper left.
    vg::Ellipse(cr, kCentre - 40.0, kCentre - 52.0, 30.0, 16.0);
    vg::Fill(cr, Color::White().WithAlpha(0.8f));
    vg::Ellipse(cr, kCentre - 70.0, kCentre - 20.0, 8.0, 8.0);
    vg::Fill(cr, Color::White().WithAlpha(0.7f));
}
}  // namespace

void DefineItemArt() {
    for (const Bubble& b : kBubbles)
        engine::Art::Define(b.name, kItemBubblePx, kItemBubblePx,
                            [b](cairo_t* cr, double, double) { Paint(cr, b); });
}

}  // namespace app
