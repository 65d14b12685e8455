/*
 * Paints flag designs on a 90 x 60 grid from a small kit of bands, boxes, lines, discs, stars and
 * triangles. Designs work by paint order: the field goes first and each later piece covers what
 * lies beneath, so borders are often a wide stroke under a narrower one. Some pieces reach past
 * the grid, so the caller has to scale the context and clip it to the flag beforehand.
 */
#include "app/content/art/FlagDesigns.h"

#include <cmath>
#include <functional>

#include "engine/render/Vector.h"

namespace app::flags {

namespace {
namespace vg = engine::vg;
}  // namespace

void Box(cairo_t* cr, double x, double y, double w, double h, Color c) {
    cairo_rectangle(cr, x, y, w, h);
    vg::Fill(cr, c);
}

/// Bands top to bottom (or left to right), sized by weight.
void Bands(cairo_t* cr, std::initializer_list<std::pair<Color, double>> bands, bool vertical) {
    double total = 0.0;
    for (const auto& b : bands) total += b.second;
    double at = 0.0;
    for (const auto& [color, weight] : bands) {
        // Weights are relative: 2 and 1 across the 60-unit height give 40 and 20.
        const double span = weight / total * (vertical ? kW : kH);
        // Each band runs half a unit into the next, which is then painted over it; without the
        // overlap, antialiasing could show a hairline between them. The last band spills past the
        // edge.
        if (vertical)
            Box(cr, at, 0, span + 0.5, kH, color);
        else
            Box(cr, 0, at, kW, span + 0.5, color);
        at += span;
    }
}

void H(cairo_t* cr, std::initializer_list<Color> colors) {
    double at = 0.0;
    // Equal stripes: nine colours give about 6.7 units each, with the same half-unit overlap as
    // Bands.
    const double span = kH / static_cast<double>(colors.size());
    for (const Color c : colors) {
        Box(cr, 0, at, kW, span + 0.5, c);
        at += span;
    }
}

void V(cairo_t* cr, std::initializer_list<Color> colors) {
    double at = 0.0;
    const double span = kW / static_cast<double>(colors.size());
    for (const Color c : colors) {
        Box(cr, at, 0, span + 0.5, kH, c);
        at += span;
    }
}

/// The cross set toward the hoist; a bordered one draws the border colour first.
void NordicCross(cairo_t* cr, Color field, Color cross, double width, const Color* border,
                 double borderWidth) {
    Box(cr, 0, 0, kW, kH, field);
    // The upright is centred at 33 of 90, left of the middle at 45.
    constexpr double kCrossX = 33.0;
    const auto bar = [&](double w, Color c) {
        Box(cr, kCrossX - w / 2, 0, w, kH, c);
        Box(cr, 0, kH / 2 - w / 2, kW, w, c);
    };
    // A cross 6 wide with a border of 2.5 draws an 11-wide bar first, leaving 2.5 on each side.
    // Both border arms go down before the cross, so no border line cuts through the junction.
    if (border) bar(width + 2 * borderWidth, *border);
    bar(width, cross);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, Color c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    vg::Stroke(cr, c, width);
}

void Disc(cairo_t* cr, double cx, double cy, double r, Color c) {
    vg::Ellipse(cr, cx, cy, r, r);
    vg::Fill(cr, c);
}

void FiveStar(cairo_t* cr, double cx, double cy, double r, Color c, double rotation) {
    // The inner radius is 0.4 of the outer one, so a star of radius 10 has its notches 4 from the
    // centre.
    vg::Star(cr, cx, cy, r, r * 0.4, 5, rotation);
    vg::Fill(cr, c);
}

void Triangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
              Color c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
    vg::Fill(cr, c);
}

void SouthAfrica(cairo_t* cr) {
    H(cr, {kRed, kBlue});
    // Strokes a sideways Y: one sub-path runs from the upper left to the joint at (34, 30) and on
    // to the right edge, the other joins from the lower left. Ends lie 2 units outside the flag so
    // that their flat caps stay out of sight.
    const auto y = [&](Color c, double w) {
        cairo_move_to(cr, -2, -2);
        cairo_line_to(cr, 34, 30);
        cairo_line_to(cr, kW + 2, 30);
        cairo_move_to(cr, -2, kH + 2);
        cairo_line_to(cr, 34, 30);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        vg::SetColor(cr, c);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    // White 22 under green 13 leaves a white edge of 4.5 on each side.
    y(kWhite, 22);
    y(kGreen, 13);
    // The black triangle is smaller than the gold one beneath it, which leaves gold along its
    // slanted sides.
    Triangle(cr, 0, 7, 25, 30, 0, 53, kGold);
    Triangle(cr, 0, 13, 19, 30, 0, 47, kBlack);
}

void Uae(cairo_t* cr) {
    H(cr, {kGreen, kWhite, kBlack});
    Box(cr, 0, 0, 24, kH, kRed);
}

void Basque(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kDarkRed);
    // Flat caps are enough for corner-to-corner lines, since the cut at each end touches the flag
    // only at the corner itself.
    Line(cr, 0, 0, kW, kH, kGreen, 9);
    Line(cr, kW, 0, 0, kH, kGreen, 9);
    Line(cr, kW / 2, 0, kW / 2, kH, kWhite, 7);
    Line(cr, 0, kH / 2, kW, kH / 2, kWhite, 7);
}

void Belarus(cairo_t* cr) {
    Bands(cr, {{kDarkRed, 2}, {kGreen, 1}}, false);
    Box(cr, 0, 0, 13, kH, kWhite);
    // Six diamonds, centred at y 5 to 55; each is 9 high on a step of 10, so a gap of 1 remains
    // between them.
    for (double y = 5; y < kH; y += 10) {
        cairo_move_to(cr, 6.5, y - 4.5);
        cairo_line_to(cr, 11, y);
        cairo_line_to(cr, 6.5, y + 4.5);
        cairo_line_to(cr, 2, y);
        cairo_close_path(cr);
        vg::Fill(cr, kDarkRed);
    }
}

void China(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kRed);
    FiveStar(cr, 16, 16, 10, kYellow);
    // Centres of the four small stars, curving around the right side of the large one.
    const double small[][2] = {{31, 6}, {37, 12}, {37, 21}, {31, 27}};
    for (const auto& s : small) FiveStar(cr, s[0], s[1], 3.4, kYellow, -70.0);
}

void Czech(cairo_t* cr) {
    H(cr, {kWhite, kRed});
    Triangle(cr, 0, 0, 44, kH / 2, 0, kH, kBlue);
}

void UnionFlag(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kNavy);
    // Order matters here: the diagonals go first, white 12 under red 4, and the upright cross then
    // covers their crossing, white 18 under red 10. Both pairs leave 4 units of white on each
    // side.
    Line(cr, 0, 0, kW, kH, kWhite, 12);
    Line(cr, kW, 0, 0, kH, kWhite, 12);
    Line(cr, 0, 0, kW, kH, kRed, 4);
    Line(cr, kW, 0, 0, kH, kRed, 4);
    Line(cr, kW / 2, 0, kW / 2, kH, kWhite, 18);
    Line(cr, 0, kH / 2, kW, kH / 2, kWhite, 18);
    Line(cr, kW / 2, 0, kW / 2, kH, kRed, 10);
    Line(cr, 0, kH / 2, kW, kH / 2, kRed, 10);
}

void Greece(cairo_t* cr) {
    H(cr, {kBlue, kWhite, kBlue, kWhite, kBlue, kWhite, kBlue, kWhite, kBlue});
    // The square canton is five of the nine stripes high, about 33.3 units, so its lower edge
    // meets a stripe boundary. The cross arms of 6.6 are about one stripe thick.
    const double canton = kH * 5.0 / 9.0;
    Box(cr, 0, 0, canton, canton, kBlue);
    Box(cr, canton / 2 - 3.3, 0, 6.6, canton, kWhite);
    Box(cr, 0, canton / 2 - 3.3, canton, 6.6, kWhite);
}

void Israel(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kWhite);
    Box(cr, 0, 5, kW, 8, kBlue);
    Box(cr, 0, kH - 13, kW, 8, kBlue);
    // Two outlined triangles share a centre. On a y-down canvas -90 degrees puts the first corner
    // at the top, (45, 18), and 90 degrees puts it at the bottom; the other corners follow at
    // steps of 120.
    for (const double turn : {-90.0, 90.0}) {
        for (int i = 0; i < 3; ++i) {
            const double a = (turn + 120.0 * i) * kPi / 180.0;
            const double x = kW / 2 + 12 * std::cos(a), y = kH / 2 + 12 * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        vg::Stroke(cr, kBlue, 3);
    }
}

void Japan(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kWhite);
    Disc(cr, kW / 2, kH / 2, 17, kRed);
}

void Korea(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kWhite);
    const double cx = kW / 2, cy = kH / 2, r = 14;
    Disc(cr, cx, cy, r, kBlue);
    // Angles from pi to 2 pi cover the upper half on a y-down canvas, and filling closes the arc
    // along the diameter.
    cairo_arc(cr, cx, cy, r, kPi, 2 * kPi);
    vg::Fill(cr, kRed);
    // Two half-radius discs turn the straight divide into an S: red dips into the blue half on the
    // left, then blue rises into the red half on the right.
    Disc(cr, cx - r / 2, cy, r / 2, kRed);
    Disc(cr, cx + r / 2, cy, r / 2, kBlue);
    // Each row holds a centre and a tilt in degrees; diagonally opposite corners share the same
    // tilt.
    const double corners[][3] = {{15, 12, 56}, {75, 12, -56}, {15, 48, -56}, {75, 48, 56}};
    for (const auto& c : corners) {
        cairo_save(cr);
        cairo_translate(cr, c[0], c[1]);
        cairo_rotate(cr, c[2] * kPi / 180.0);
        for (int i = -1; i <= 1; ++i) Box(cr, -2.2 + 3.6 * i - 0.9, -7, 2.2, 14, kBlack);
        cairo_restore(cr);
    }
}

void Brazil(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kGreen);
    cairo_move_to(cr, 8, kH / 2);
    cairo_line_to(cr, kW / 2, 6);
    cairo_line_to(cr, kW - 8, kH / 2);
    cairo_line_to(cr, kW / 2, kH - 6);
    cairo_close_path(cr);
    vg::Fill(cr, kYellow);
    Disc(cr, kW / 2, kH / 2, 13, kNavy);
    cairo_arc(cr, kW / 2 - 4, kH / 2 + 22, 24, -kPi * 0.72, -kPi * 0.24);
    vg::Stroke(cr, kWhite, 3);
}

/// A heater shield at the hoist: fill, then what `inside` draws, then a white rim.
void Shield(cairo_t* cr, double x, double y, double w, double h, Color fill,
            const std::function<void()>& inside) {
    // Filling, clipping and stroking each use up the path, so it is built anew for each. The lower
    // curves put their second control point on the tip or start from it, which makes the bottom
    // pointed.
    const auto path = [&] {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w, y + h * 0.55);
        cairo_curve_to(cr, x + w, y + h * 0.85, x + w / 2, y + h, x + w / 2, y + h);
        cairo_curve_to(cr, x + w / 2, y + h, x, y + h * 0.85, x, y + h * 0.55);
        cairo_close_path(cr);
    };
    path();
    vg::Fill(cr, fill);
    cairo_save(cr);
    path();
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
    // The rim comes after the clip is lifted, so it keeps its full width and covers the cut edges
    // of the inner drawing.
    path();
    vg::Stroke(cr, kWhite, 2.2);
}

void Slovakia(cairo_t* cr) {
    H(cr, {kWhite, kBlue, kRed});
    // The inner drawing uses flag coordinates, not shield ones. The shield spans x 16 to 38, so
    // the cross is centred on 27. The blue disc is centred below the tip at y 46, and the clip
    // leaves just its upper part.
    Shield(cr, 16, 12, 22, 34, kRed, [cr] {
        Box(cr, 25.5, 15, 3, 24, kWhite);
        Box(cr, 20, 20, 14, 3, kWhite);
        Box(cr, 18.5, 27, 17, 3, kWhite);
        Disc(cr, 27, 48, 9, kBlue);
    });
}

void Slovenia(cairo_t* cr) {
    H(cr, {kWhite, kBlue, kRed});
    Shield(cr, 14, 7, 18, 24, kBlue, [cr] { Triangle(cr, 15, 27, 23, 13, 31, 27, kWhite); });
}

void Turkey(cairo_t* cr) {
    Box(cr, 0, 0, kW, kH, kRed);
    Disc(cr, 33, kH / 2, 15, kWhite);
    // The crescent is a white disc partly covered by one in the field colour. Shifted 4 right with
    // radius 12, the cover leaves 7 units at the left and passes the white edge at the right (49
    // against 48), opening the crescent there.
    Disc(cr, 37, kH / 2, 12, kRed);
    FiveStar(cr, 52, kH / 2, 7.5, kWhite, 180.0);
}

/// The neutral picture: a globe on a sky card.
void Globe(cairo_t* cr) {
    vg::VerticalGradient(cr, 0, kH, Color::Hex(0xd8ecff), Color::Hex(0xa9cff5));
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_fill(cr);
    const double cx = kW / 2, cy = kH / 2, r = 22;
    vg::Ellipse(cr, cx, cy, r, r);
    vg::FillOutlined(cr, kSky, vg::kInk, 3);
    cairo_save(cr);
    // The clip radius stops at the inner edge of the 3-unit outline, so land and grid lines do not
    // paint over the ink.
    vg::Ellipse(cr, cx, cy, r - 1.5, r - 1.5);
    cairo_clip(cr);
    // These repeat cx and cy, so moving the globe means changing both pairs.
    constexpr float x = 45.f, y = 30.f;  // the blobs' points are floats
    vg::Blob(cr,
             {{x - 16, y - 10}, {x - 4, y - 16}, {x + 2, y - 6}, {x - 6, y + 4}, {x - 14, y + 2}});
    vg::Fill(cr, Color::Hex(0x5fcf4a));
    vg::Blob(cr, {{x + 6, y + 2}, {x + 18, y - 2}, {x + 16, y + 12}, {x + 6, y + 16}});
    vg::Fill(cr, Color::Hex(0x5fcf4a));
    // A narrow ellipse of full height suggests a pair of meridians, and the line after it is the
    // equator.
    vg::Ellipse(cr, cx, cy, r * 0.45, r);
    vg::Stroke(cr, kWhite.WithAlpha(0.7f), 1.6);
    Line(cr, cx - r, cy, cx + r, cy, kWhite.WithAlpha(0.7f), 1.6);
    cairo_restore(cr);
}

}  // namespace app::flags
