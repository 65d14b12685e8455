/*
 * Paints the popup and HUD skins as vector drawings whose margins, outlines and corners are worked
 * out from the picture's own width and height. UiSkinName builds a name from kind and size and, if
 * no such picture exists yet, hands over to DefineUiSkin, which registers a painter that remembers
 * the kind. When that painter runs, PaintSkin passes it on to the panel, ribbon, bar, dim or
 * button code.
 */
#include "app/content/art/UiSkinArt.h"

#include <algorithm>
#include <utility>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kOutlineShare = 0.045;  // of the short side
constexpr double kMinOutline = 3.0, kMaxOutline = 7.0;
constexpr double kShadowShare = 0.035;  // panel shadow offset and blur, of the short side
constexpr double kPanelRadiusShare = 0.09;
constexpr double kMinPanelRadius = 16.0, kMaxPanelRadius = 48.0;
constexpr double kLipShare = 0.09;  // the darker base under a button, of its height
constexpr float kHighlightAlpha = 0.45f;
constexpr float kDimAlpha = 0.55f;
constexpr Color kCream = Color::Hex(0xfff4dc);
constexpr Color kRibbon = Color::Hex(0xf0603a);
constexpr Color kBarTrough = Color::Hex(0x2b1d1a, 0.55f);
constexpr Color kBarGreen = Color::Hex(0x7ee04a);
constexpr Color kBarGold = Color::Hex(0xffc93a);

// The limits take over below about 67 px and above about 156 px of short side: a 400 px panel
// would get 18 px but is held at 7.
double Outline(double w, double h) {
    return std::clamp(std::min(w, h) * kOutlineShare, kMinOutline, kMaxOutline);
}

Color ButtonColour(UiSkin kind) {
    switch (kind) {
        case UiSkin::ButtonGreen:
            return Color::Hex(0x5fcf4a);
        case UiSkin::ButtonOrange:
            return Color::Hex(0xffa632);
        case UiSkin::ButtonBlue:
            return Color::Hex(0x45a8f0);
        case UiSkin::ButtonRed:
            return Color::Hex(0xf0504a);
        default:
            return Color::Hex(0xa9a6b2);
    }
}

void PaintPanel(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h) * kShadowShare, line = Outline(w, h);
    const double m = s * 2.0 + line;  // room for outline and shadow inside the picture
    // The shadow falls downwards, so the top margin is 0.6 of m and the bottom one 1.4. A 600 x
    // 400 panel has s = 14, line = 7 and m = 35: the card starts at x = 35, y = 21 and measures
    // 530 x 330, leaving 49 px below it.
    const double x = m, y = m * 0.6, pw = w - 2 * m, ph = h - m * 0.6 - m * 1.4;
    const double r =
        std::clamp(std::min(pw, ph) * kPanelRadiusShare, kMinPanelRadius, kMaxPanelRadius);
    vg::DropShadow(
        cr, [&](cairo_t* c) { vg::RoundedRect(c, x, y, pw, ph, r); }, 0, s, s,
        Color::Hex(0x000000, 0.35f));
    vg::RoundedRect(cr, x, y, pw, ph, r);
    vg::FillGradientOutlined(cr, y, y + ph, vg::Shade(kCream, 0.3f), kCream, vg::kInk, line);
    // A faint inner rim makes the panel read as a raised card.
    vg::RoundedRect(cr, x + line * 1.5, y + line * 1.5, pw - line * 3, ph - line * 3, r - line);
    vg::Stroke(cr, vg::Shade(kCream, -0.08f), line * 0.6);
}

void PaintRibbon(cairo_t* cr, double w, double h) {
    const double line = Outline(w, h), tail = std::min(w * 0.12, h * 0.8), fold = h * 0.18;
    const Color dark = vg::Shade(kRibbon, -0.3f);
    // The tails go first because the banner must cover their inner ends. dir mirrors the right
    // tail. At 600 x 100 the left one runs from x = 4.5 to about 105, while the banner starts at x
    // = 72.
    for (const double side : {0.0, 1.0}) {
        const double x0 = side == 0.0 ? line : w - line, dir = side == 0.0 ? 1.0 : -1.0;
        cairo_move_to(cr, x0, h * 0.28);
        cairo_line_to(cr, x0 + dir * tail * 1.4, h * 0.28);
        cairo_line_to(cr, x0 + dir * tail * 1.4, h - line);
        cairo_line_to(cr, x0, h - line);
        cairo_line_to(cr, x0 + dir * tail * 0.45, h * 0.64);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        vg::FillOutlined(cr, dark, vg::kInk, line);
    }
    const double bx = tail, bw = w - 2 * tail, by = line, bh = h - fold - line * 2;
    vg::RoundedRect(cr, bx, by, bw, bh, bh * 0.18);
    vg::FillGradientOutlined(cr, by, by + bh, vg::Shade(kRibbon, 0.2f), kRibbon, vg::kInk, line);
    vg::RoundedRect(cr, bx + line * 2, by + line * 1.5, bw - line * 4, bh * 0.28, bh * 0.1);
    vg::Fill(cr, Color::White().WithAlpha(0.25f));
}

void PaintButton(cairo_t* cr, double w, double h, Color base) {
    const double line = Outline(w, h), lip = h * kLipShare;
    // Taking the lip off the height leaves room for the base to sit lower. At 480 x 160 the top
    // pill covers y = 7 to 138.6 and the base, moved down by 14.4, ends at 153, one outline above
    // the picture's edge.
    const double x = line, y = line, bw = w - 2 * line, bh = h - 2 * line - lip;
    // The darker base below makes the button look pressable.
    vg::Pill(cr, x, y + lip, bw, bh);
    vg::FillOutlined(cr, vg::Shade(base, -0.45f), vg::kInk, line);
    vg::Pill(cr, x, y, bw, bh);
    vg::FillGradientOutlined(cr, y, y + bh, vg::Shade(base, 0.3f), vg::Shade(base, -0.15f),
                             vg::kInk, line);
    vg::Pill(cr, x + bh * 0.25, y + bh * 0.1, bw - bh * 0.5, bh * 0.32);
    vg::Fill(cr, Color::White().WithAlpha(kHighlightAlpha));
}

void PaintBar(cairo_t* cr, double w, double h, UiSkin kind) {
    const double line = std::max(kMinOutline * 0.7, Outline(w, h) * 0.7);
    vg::Pill(cr, line, line, w - 2 * line, h - 2 * line);
    // The pill path built above is still current here and serves either branch; the trough gets no
    // highlight.
    if (kind == UiSkin::BarBack) {
        vg::FillOutlined(cr, kBarTrough, vg::kInk, line);
        return;
    }
    const Color base = kind == UiSkin::BarFillGold ? kBarGold : kBarGreen;
    vg::FillGradientOutlined(cr, line, h - line, vg::Shade(base, 0.3f), vg::Shade(base, -0.2f),
                             vg::Shade(base, -0.55f), line);
    // A bar narrower than half its height would give a negative width, 10 - 20 for a 10 x 40 bar,
    // so the highlight is cut off at zero.
    vg::Pill(cr, h * 0.25, h * 0.2, std::max(0.0, w - h * 0.5), h * 0.22);
    vg::Fill(cr, Color::White().WithAlpha(kHighlightAlpha));
}

void PaintSkin(cairo_t* cr, double w, double h, UiSkin kind) {
    switch (kind) {
        case UiSkin::Panel:
            PaintPanel(cr, w, h);
            return;
        case UiSkin::TitleRibbon:
            PaintRibbon(cr, w, h);
            return;
        case UiSkin::BarBack:
        case UiSkin::BarFill:
        case UiSkin::BarFillGold:
            PaintBar(cr, w, h, kind);
            return;
        case UiSkin::Dim:
            vg::SetColor(cr, vg::kInk.WithAlpha(kDimAlpha));
            cairo_paint(cr);
            return;
        // The button kinds come here, so a new kind without its own case would be painted as a
        // grey button.
        default:
            PaintButton(cr, w, h, ButtonColour(kind));
            return;
    }
}

// The text becomes part of the picture's name, so two kinds must not share one: at equal size the
// second would be shown with the first one's picture.
const char* KindName(UiSkin kind) {
    switch (kind) {
        case UiSkin::Panel:
            return "panel";
        case UiSkin::TitleRibbon:
            return "title_ribbon";
        case UiSkin::ButtonGreen:
            return "button_green";
        case UiSkin::ButtonOrange:
            return "button_orange";
        case UiSkin::ButtonBlue:
            return "button_blue";
        case UiSkin::ButtonRed:
            return "button_red";
        case UiSkin::ButtonGrey:
            return "button_grey";
        case UiSkin::BarBack:
            return "bar_back";
        case UiSkin::BarFill:
            return "bar_fill";
        case UiSkin::BarFillGold:
            return "bar_fill_gold";
        case UiSkin::Dim:
            return "dim";
    }
    return "unknown";
}
}  // namespace

void DefineUiSkin(std::string name, int w, int h, UiSkin kind) {
    engine::Art::Define(std::move(name), w, h,
                        [kind](cairo_t* cr, double pw, double ph) { PaintSkin(cr, pw, ph, kind); });
}

std::string UiSkinName(UiSkin kind, int w, int h) {
    std::string name =
        std::string("skin_") + KindName(kind) + "_" + std::to_string(w) + "x" + std::to_string(h);
    // The name is copied into the definition because it is returned afterwards. Once the picture
    // exists, calls with the same kind and size define nothing.
    if (!engine::Art::Has(name)) DefineUiSkin(name, w, h, kind);
    return name;
}

}  // namespace app
