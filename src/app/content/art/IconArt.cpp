/*
 * Registers the button and HUD pictures as painters, one named entry per icon. DefineIconArt walks
 * a local table and hands the Art registry a closure that scales the context to a 128-unit grid
 * and then runs the glyph function, so the glyph functions work in fixed grid coordinates. Dark
 * outlines come either from a wide ink stroke under a narrower coloured one or from the shared
 * fill-and-outline helpers. The muted variants run the plain glyph and then lay the slash over it.
 * The functions share only the cairo context, whose path, font and line join carry over from step
 * to step.
 */
#include "app/content/art/IconArt.h"

#include <cmath>
#include <functional>

#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "engine/render/VectorFont.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

// Icons are drawn on a 128-unit grid.
constexpr double kGrid = 128.0;
constexpr double kLine = 7.0;  // outline width
constexpr double kPi = 3.14159265358979323846;
constexpr double kTextWidth = 100.0;  // leaves room for the outline inside the icon
constexpr Color kGlyph = Color::Hex(0xffffff);
constexpr Color kGold = Color::Hex(0xffc93a);
constexpr Color kGoldLight = Color::Hex(0xffe98a);
constexpr Color kRed = Color::Hex(0xe8343a);
constexpr Color kEmpty = Color::Hex(0x8a8494);
constexpr Color kGreen = Color::Hex(0x5fd35a);
constexpr Color kBombBlack = Color::Hex(0x3a3644);

using Glyph = std::function<void(cairo_t*)>;

// Paints the path already on the context, so callers build the path and set the line join first.
void Outlined(cairo_t* cr, Color fill) {
    vg::FillOutlined(cr, fill, vg::kInk, kLine);
}

// Strokes the same diagonal twice, 22 units of ink and then 10 of red, which leaves 6 units of
// dark rim on each side. It has to run after the glyph it crosses out.
void Slash(cairo_t* cr) {
    for (const auto& [color, width] : {std::pair{vg::kInk, 22.0}, std::pair{kRed, 10.0}}) {
        cairo_move_to(cr, 24, 22);
        cairo_line_to(cr, 104, 106);
        vg::Stroke(cr, color, width);
    }
}

// Draws text centred by its ink box and shrunk, never enlarged, to fit kTextWidth. Text that
// measures 125 wide at size 60 is set again at 60 * 100 / 125 = 48.
void Label(cairo_t* cr, const char* text, double size, Color top, Color bottom) {
    engine::vg::UseUiFont(cr);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    if (ext.width > kTextWidth) {
        cairo_set_font_size(cr, size * kTextWidth / ext.width);
        // Measured again because the centring below needs the extents of the smaller size.
        cairo_text_extents(cr, text, &ext);
    }
    // The bearings are the offset from the pen to the ink box, so subtracting them centres what is
    // seen. With a width of 80 and an x bearing of 4 the pen starts at 24 - 4 = 20 and the ink
    // runs from 24 to 104.
    cairo_move_to(cr, (kGrid - ext.width) / 2 - ext.x_bearing,
                  (kGrid - ext.height) / 2 - ext.y_bearing);
    cairo_text_path(cr, text);
    // The letter contours are kept so the gradient can fill the very same shape after the stroke.
    // The copy belongs to this function and must be destroyed once appended.
    cairo_path_t* path = cairo_copy_path(cr);
    // A stroke is centred on the contour, so twice kLine leaves kLine showing once the fill covers
    // the inner half.
    vg::Stroke(cr, vg::kInk, kLine * 2.0);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    vg::VerticalGradient(cr, 30, 98, top, bottom);
    cairo_fill(cr);
}

// Painted back to front: the fuse, the cap that hides the fuse's lower end, the body that overlaps
// the cap, the highlight, and the spark at the fuse's tip.
void Bomb(cairo_t* cr) {
    cairo_move_to(cr, 78, 40);
    cairo_curve_to(cr, 86, 22, 100, 20, 106, 28);
    vg::Stroke(cr, vg::kInk, 13);
    cairo_move_to(cr, 78, 40);
    cairo_curve_to(cr, 86, 22, 100, 20, 106, 28);
    vg::Stroke(cr, Color::Hex(0xc9a36a), 6);
    vg::RoundedRect(cr, 66, 34, 22, 18, 4);
    Outlined(cr, Color::Hex(0x6a6478));
    vg::Ellipse(cr, 58, 76, 38, 38);
    Outlined(cr, kBombBlack);
    vg::Ellipse(cr, 46, 62, 11, 8);
    vg::Fill(cr, Color::Hex(0x8d88a0));
    vg::Star(cr, 108, 24, 15, 6, 6);
    Outlined(cr, Color::Hex(0xffd23a));
}

void Video(cairo_t* cr) {
    vg::RoundedRect(cr, 10, 24, 108, 80, 20);
    vg::FillGradientOutlined(cr, 24, 104, Color::Hex(0x7fe06a), Color::Hex(0x2fa83a), vg::kInk,
                             kLine);
    cairo_move_to(cr, 52, 44);
    cairo_line_to(cr, 86, 64);
    cairo_line_to(cr, 52, 84);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    vg::FillOutlined(cr, kGlyph, vg::kInk, 5);
}

// The rim is one polygon with four points per tooth, 32 in all and 11.25 degrees apart: two at
// radius 52, then two at radius 40. The half-step shift centres the first tooth on angle 0, with
// its corners at -5.625 and 5.625 degrees.
void Gear(cairo_t* cr) {
    constexpr int kTeeth = 8;
    // With no current point, the first cairo_line_to acts as a move, so no stray line leads into
    // the rim.
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth * 4; ++i) {
        const double a = (i - 0.5) * 2.0 * kPi / (kTeeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 52.0 : 40.0;
        cairo_line_to(cr, 64 + r * std::cos(a), 64 + r * std::sin(a));
    }
    cairo_close_path(cr);
    // Joins the same path as the rim; the even-odd rule then leaves this circle unfilled as the
    // hub hole.
    vg::Ellipse(cr, 64, 64, 16, 16);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outlined(cr, kGlyph);
    // Back to cairo's default rule, so later fills on this context are not affected.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Home(cairo_t* cr) {
    cairo_move_to(cr, 64, 14);
    cairo_line_to(cr, 116, 62);
    cairo_line_to(cr, 102, 62);
    cairo_line_to(cr, 102, 112);
    cairo_line_to(cr, 26, 112);
    cairo_line_to(cr, 26, 62);
    cairo_line_to(cr, 12, 62);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outlined(cr, kGlyph);
    // The door ends at y 112, level with the bottom of the walls.
    vg::RoundedRect(cr, 52, 76, 24, 36, 5);
    Outlined(cr, Color::Hex(0xffb14a));
}

void Speaker(cairo_t* cr) {
    cairo_move_to(cr, 14, 48);
    cairo_line_to(cr, 36, 48);
    cairo_line_to(cr, 64, 22);
    cairo_line_to(cr, 64, 106);
    cairo_line_to(cr, 36, 80);
    cairo_line_to(cr, 14, 80);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outlined(cr, kGlyph);
}

// Each arc gets its ink just before its white line. That order works because the rings keep clear
// of each other: the inner white ends at radius 26 and the outer ink begins at 30.
void Waves(cairo_t* cr) {
    for (const double r : {22.0, 40.0}) {
        for (const auto& [color, width] : {std::pair{vg::kInk, 20.0}, std::pair{kGlyph, 8.0}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 66, 64, r, -0.28 * kPi, 0.28 * kPi);
            vg::Stroke(cr, color, width);
        }
    }
}

// The stems and beam are one open line, stroked in ink with 7 extra units on each side and then in
// white. The heads go on last and end flush with the stems: 36 + 18 equals 48 + 6, and 88 + 18
// equals 100 + 6.
void Note(cairo_t* cr) {
    cairo_move_to(cr, 48, 92);
    cairo_line_to(cr, 48, 26);
    cairo_line_to(cr, 100, 14);
    cairo_line_to(cr, 100, 80);
    vg::Stroke(cr, vg::kInk, 12 + 2 * kLine);
    cairo_move_to(cr, 48, 92);
    cairo_line_to(cr, 48, 26);
    cairo_line_to(cr, 100, 14);
    cairo_line_to(cr, 100, 80);
    vg::Stroke(cr, kGlyph, 12);
    vg::Ellipse(cr, 36, 94, 18, 14);
    Outlined(cr, kGlyph);
    vg::Ellipse(cr, 88, 82, 18, 14);
    Outlined(cr, kGlyph);
}

void Phone(cairo_t* cr) {
    vg::RoundedRect(cr, 42, 16, 44, 96, 10);
    Outlined(cr, kGlyph);
    vg::RoundedRect(cr, 50, 28, 28, 62, 4);
    vg::Fill(cr, Color::Hex(0x7fc8f0));
    for (const double side : {-1.0, 1.0}) {
        for (const double off : {0.0, 14.0}) {
            // side mirrors the zigzag about x 64 and off moves it outward, giving x 30 and 16 on
            // the left, 98 and 112 on the right. The outer pair also reaches 5.6 units further at
            // the top and bottom.
            const double x = 64 + side * (34 + off);
            cairo_move_to(cr, x, 44 - off * 0.4);
            cairo_line_to(cr, x - side * 6, 56);
            cairo_line_to(cr, x + side * 2, 70);
            cairo_line_to(cr, x - side * 4, 84 + off * 0.4);
            vg::Stroke(cr, vg::kInk, 12);
            cairo_move_to(cr, x, 44 - off * 0.4);
            cairo_line_to(cr, x - side * 6, 56);
            cairo_line_to(cr, x + side * 2, 70);
            cairo_line_to(cr, x - side * 4, 84 + off * 0.4);
            vg::Stroke(cr, kGlyph, 4);
        }
    }
}

// Both states share one contour, so swapping a full star for an empty one does not shift the
// shape.
void StarIcon(cairo_t* cr, bool full) {
    vg::Star(cr, 64, 68, 58, 26);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (full) {
        vg::FillGradientOutlined(cr, 12, 120, kGoldLight, Color::Hex(0xf59a23), vg::kInk, kLine);
        vg::Ellipse(cr, 52, 52, 9, 6);
        vg::Fill(cr, Color::White().WithAlpha(0.8f));
    } else {
        Outlined(cr, kEmpty);
    }
}

// Leaves the closed contour on the context for the caller to paint. The curves mirror each other
// about x 64, so a control point moved on one side needs its twin moved to 128 - x.
void HeartPath(cairo_t* cr) {
    cairo_move_to(cr, 64, 114);
    cairo_curve_to(cr, 20, 84, 6, 60, 12, 40);
    cairo_curve_to(cr, 18, 16, 52, 10, 64, 36);
    cairo_curve_to(cr, 76, 10, 110, 16, 116, 40);
    cairo_curve_to(cr, 122, 60, 108, 84, 64, 114);
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, bool full) {
    HeartPath(cr);
    if (!full) {
        Outlined(cr, kEmpty);
        return;
    }
    vg::FillGradientOutlined(cr, 12, 114, Color::Hex(0xff7d8a), Color::Hex(0xd92a3e), vg::kInk,
                             kLine);
    vg::Ellipse(cr, 36, 42, 10, 7);
    vg::Fill(cr, Color::White().WithAlpha(0.8f));
}

void Trophy(cairo_t* cr) {
    // The handles are whole rings painted first; the cup drawn later covers their inner parts.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 64 + side * 34, 42, 13, 0, 2 * kPi);
        vg::Stroke(cr, vg::kInk, 10 + 2 * kLine);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 64 + side * 34, 42, 13, 0, 2 * kPi);
        vg::Stroke(cr, kGold, 10);
    }
    vg::RoundedRect(cr, 40, 100, 48, 16, 5);
    Outlined(cr, Color::Hex(0xb07a3a));
    // The stem spans y 78 to 104, so it overlaps the base, which starts at 100, and runs up behind
    // the cup, which ends at 84. No gap can show between the parts.
    vg::RoundedRect(cr, 56, 78, 16, 26, 3);
    Outlined(cr, kGold);
    cairo_move_to(cr, 28, 18);
    cairo_line_to(cr, 100, 18);
    cairo_curve_to(cr, 100, 60, 88, 84, 64, 84);
    cairo_curve_to(cr, 40, 84, 28, 60, 28, 18);
    cairo_close_path(cr);
    vg::FillGradientOutlined(cr, 18, 84, kGoldLight, Color::Hex(0xf59a23), vg::kInk, kLine);
    vg::Star(cr, 64, 46, 15, 7);
    vg::Fill(cr, Color::White().WithAlpha(0.85f));
}

void Crown(cairo_t* cr) {
    cairo_move_to(cr, 16, 100);
    cairo_line_to(cr, 10, 34);
    cairo_line_to(cr, 40, 60);
    cairo_line_to(cr, 64, 20);
    cairo_line_to(cr, 88, 60);
    cairo_line_to(cr, 118, 34);
    cairo_line_to(cr, 112, 100);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    vg::FillGradientOutlined(cr, 20, 100, kGoldLight, Color::Hex(0xf59a23), vg::kInk, kLine);
    // The band lies over the bottom edge of the crown's body at y 100.
    vg::RoundedRect(cr, 16, 92, 96, 18, 6);
    Outlined(cr, Color::Hex(0xf0a828));
    const Color gems[] = {Color::Hex(0x3a8cf0), kRed, Color::Hex(0x3a8cf0)};
    for (int i = 0; i < 3; ++i) {
        vg::Ellipse(cr, 36 + 28 * i, 78, 7, 7);
        vg::FillOutlined(cr, gems[i], vg::kInk, 3);
    }
}

void Skull(cairo_t* cr) {
    cairo_move_to(cr, 64, 12);
    cairo_curve_to(cr, 100, 12, 116, 36, 112, 64);
    cairo_curve_to(cr, 110, 78, 98, 84, 94, 88);
    cairo_line_to(cr, 92, 112);
    cairo_line_to(cr, 36, 112);
    cairo_line_to(cr, 34, 88);
    cairo_curve_to(cr, 30, 84, 18, 78, 16, 64);
    cairo_curve_to(cr, 12, 36, 28, 12, 64, 12);
    cairo_close_path(cr);
    Outlined(cr, Color::Hex(0xf6f1e6));
    vg::Ellipse(cr, 44, 60, 14, 15);
    vg::Fill(cr, vg::kInk);
    vg::Ellipse(cr, 84, 60, 14, 15);
    vg::Fill(cr, vg::kInk);
    cairo_move_to(cr, 64, 74);
    cairo_line_to(cr, 71, 88);
    cairo_line_to(cr, 57, 88);
    cairo_close_path(cr);
    vg::Fill(cr, vg::kInk);
    for (const double x : {52.0, 64.0, 76.0}) {
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x, 112);
    }
    // One stroke paints all three tooth lines, since the loop only adds separate segments to the
    // path.
    vg::Stroke(cr, vg::kInk, 5);
}

// The shackle is an upper half circle of radius 26 with two legs down to y 62. The body starts at
// y 56 and is painted afterwards, so it hides the ends of the legs.
void Lock(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 64, 50, 26, kPi, 2 * kPi);
    cairo_line_to(cr, 90, 62);
    // The left leg is a separate segment that ends where the arc began, at (38, 50).
    cairo_move_to(cr, 38, 62);
    cairo_line_to(cr, 38, 50);
    vg::Stroke(cr, vg::kInk, 14 + 2 * kLine);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 64, 50, 26, kPi, 2 * kPi);
    cairo_line_to(cr, 90, 62);
    cairo_move_to(cr, 38, 62);
    cairo_line_to(cr, 38, 50);
    vg::Stroke(cr, Color::Hex(0xc8ccd6), 14);
    vg::RoundedRect(cr, 22, 56, 84, 60, 12);
    vg::FillGradientOutlined(cr, 56, 116, kGoldLight, Color::Hex(0xf0a828), vg::kInk, kLine);
    vg::Ellipse(cr, 64, 80, 9, 9);
    vg::Fill(cr, vg::kInk);
    vg::RoundedRect(cr, 60, 82, 8, 18, 3);
    vg::Fill(cr, vg::kInk);
}

// One table row: the registry name and the function that paints it in grid units.
struct Icon {
    const char* name;
    Glyph glyph;
};
}  // namespace

void DefineIconArt() {
    const Icon icons[] = {
        {"icon_bomb", Bomb},
        {"icon_x2", [](cairo_t* cr) { Label(cr, "x2", 76, kGoldLight, Color::Hex(0xf59a23)); }},
        {"icon_plus10", [](cairo_t* cr) { Label(cr, "+10", 60, Color::Hex(0xb4f08a), kGreen); }},
        {"icon_video", Video},
        {"icon_gear", Gear},
        {"icon_home", Home},
        {"icon_sound",
         [](cairo_t* cr) {
             Speaker(cr);
             Waves(cr);
         }},
        {"icon_sound_off",
         [](cairo_t* cr) {
             Speaker(cr);
             // The slash comes last so that it lies over the glyph.
             Slash(cr);
         }},
        {"icon_music", Note},
        {"icon_music_off",
         [](cairo_t* cr) {
             Note(cr);
             Slash(cr);
         }},
        {"icon_vibration", Phone},
        {"icon_vibration_off",
         [](cairo_t* cr) {
             Phone(cr);
             Slash(cr);
         }},
        {"icon_star", [](cairo_t* cr) { StarIcon(cr, true); }},
        {"icon_star_empty", [](cairo_t* cr) { StarIcon(cr, false); }},
        {"icon_heart", [](cairo_t* cr) { Heart(cr, true); }},
        {"icon_heart_empty", [](cairo_t* cr) { Heart(cr, false); }},
        {"icon_trophy", Trophy},
        {"icon_crown", Crown},
        {"icon_skull", Skull},
        {"icon_lock", Lock},
    };
    for (const Icon& icon : icons) {
        // The closure holds its own copy of the glyph, because the table is gone once this
        // function returns and painting happens later.
        engine::Art::Define(icon.name, kIconPx, kIconPx,
                            [glyph = icon.glyph](cairo_t* cr, double w, double h) {
                                // Maps the grid onto the picture's real size: a 128 px side gives
                                // a factor of 1 and a 256 px side would give 2, with the outlines
                                // scaling along.
                                cairo_scale(cr, w / kGrid, h / kGrid);
                                glyph(cr);
                            });
    }
}

}  // namespace app
