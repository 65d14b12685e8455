/*
 * Paints the prize wheel in separate layers (face, rim, pointer, hub) and a countdown ring.
 * DefineWheelArt stores the pieces and registers the painters; TurnWheelFace registers the turned
 * face anew for a given angle. The face with its icons and labels is painted once into a bitmap in
 * FaceCache, and the two face pictures copy that bitmap, rotated where needed. Painters may run on
 * several threads, so the cache is used with FaceMutex held. DefineWheelArt has to come before
 * TurnWheelFace, or the cache has no pieces to draw.
 */
#include "app/content/art/WheelArt.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/Art.h"
#include "engine/render/SdlPtr.h"
#include "engine/render/Vector.h"
#include "engine/render/VectorFont.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kOutline = 7.0;
constexpr int kLights = 16;
constexpr int kPointerW = 130, kPointerH = 160;
constexpr int kHubPx = 170;
constexpr int kRingPx = 480;
constexpr std::uint32_t kByte = 0xffu;
// Where a segment's label and icon sit, as shares of the face's radius.
constexpr double kLabelRadius = 0.84;
constexpr double kIconRadius = 0.55;

// Bright, evenly spaced hues; neighbours always differ.
constexpr Color kSegmentColours[] = {
    Color::Hex(0xf0504a), Color::Hex(0xffa632), Color::Hex(0xffd23a), Color::Hex(0x5fcf4a),
    Color::Hex(0x2ec4b6), Color::Hex(0x45a8f0), Color::Hex(0x9b6cf0), Color::Hex(0xf06fb0)};
constexpr int kSegmentColourCount = sizeof(kSegmentColours) / sizeof(kSegmentColours[0]);
const Color kRimRed = Color::Hex(0xc8283a);
const Color kGold = Color::Hex(0xffc93a);
const Color kGoldDeep = Color::Hex(0xd98a14);
const Color kBulbOn = Color::Hex(0xfff6b8);
const Color kBulbOff = Color::Hex(0x8a5a2a);

/// A straight-alpha picture as a premultiplied cairo surface, to paint inside another.
engine::CairoSurfacePtr CairoCopy(const SDL_Surface& s) {
    engine::CairoSurfacePtr out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.w, s.h));
    auto* dst = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    // Rows are stepped in bytes with pitch and stride, because either may be longer than the
    // pixels of a row. The source is read as 32-bit words with alpha in the top byte.
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
        auto* outRow = reinterpret_cast<std::uint32_t*>(dst + y * stride);
        for (int x = 0; x < s.w; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Adding 127 before dividing by 255 rounds to the nearest value: c = 200 at a = 128
            // gives 25727 / 255 = 100. Full alpha leaves c as it is and zero alpha gives 0.
            auto pre = [a](std::uint32_t c) { return (c * a + kByte / 2) / kByte; };
            outRow[x] = (a << 24) | (pre((p >> 16) & kByte) << 16) | (pre((p >> 8) & kByte) << 8) |
                        pre(p & kByte);
        }
    }
    // Cairo has to be told about pixels written directly into its buffer, or it may go on using
    // outdated ones.
    cairo_surface_mark_dirty(out.get());
    return out;
}

void PaintPicture(cairo_t* cr, const std::string& name, double cx, double cy, double side) {
    const SDL_Surface* s = engine::Art::Surface(name);
    if (s == nullptr) return;
    const engine::CairoSurfacePtr copy = CairoCopy(*s);
    // The longer side is fitted to `side` and the proportions are kept: a 128 x 64 icon at side 64
    // gets scale 0.5 and is drawn 64 x 32, centred on cx, cy.
    const double scale = side / std::max(s->w, s->h);
    cairo_save(cr);
    cairo_translate(cr, cx - s->w * scale / 2, cy - s->h * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, copy.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  double maxWidth) {
    engine::vg::UseUiFont(cr);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Text wider than maxWidth is shrunk in proportion: 300 px into 200 takes two thirds of the
    // size. It is measured again because the centring below needs the extents at the new size.
    if (ext.width > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / ext.width);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, text.c_str());
    // The stroke uses up the path, so a copy is kept for the fill. Filling last covers the inner
    // half of the stroke and leaves the dark line around the letters.
    cairo_path_t* path = cairo_copy_path(cr);
    vg::Stroke(cr, vg::kInk, size * 0.22);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    vg::Fill(cr, Color::White());
}

void Wedge(cairo_t* cr, double r, double from, double to) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, from, to);
    cairo_close_path(cr);
}

void PaintFace(cairo_t* cr, double side, const std::vector<platform::WheelPiece>& pieces) {
    const double c = side / 2, r = side / 2 - 2;
    const auto n = static_cast<int>(pieces.size());
    if (n == 0) return;
    const double seg = 2 * kPi / n;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    for (int i = 0; i < n; ++i) {
        // Piece i spans clockwise from the top; cairo angles start at 3 o'clock.
        const double from = -kPi / 2 + i * seg, to = from + seg;
        const Color colour = kSegmentColours[i % kSegmentColourCount];
        Wedge(cr, r, from, to);
        vg::RadialGradient(cr, 0, 0, r, vg::Shade(colour, 0.35f), vg::Shade(colour, -0.12f));
        cairo_fill(cr);
    }
    // Separators read as white spokes with a dark edge.
    for (int i = 0; i < n; ++i) {
        const double a = -kPi / 2 + i * seg;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        vg::Stroke(cr, vg::kInk, 12);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        vg::Stroke(cr, Color::Hex(0xfff4dc), 5);
    }
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, (i + 0.5) * seg);  // the segment's centre now points straight up
        const auto& piece = pieces[static_cast<std::size_t>(i)];
        // The label rides near the rim, where the segment is widest; the icon below it.
        const double chord = 2 * r * std::sin(seg / 2);
        OutlinedText(cr, piece.label, 0, -r * kLabelRadius, r * 0.13, chord * kLabelRadius * 0.7);
        PaintPicture(cr, piece.icon, 0, -r * kIconRadius,
                     std::min(r * 0.4, chord * kIconRadius * 0.95));
        cairo_restore(cr);
    }
    vg::Ellipse(cr, 0, 0, r, r);
    vg::Stroke(cr, vg::kInk, kOutline);
    cairo_restore(cr);
}

/// The face, painted once per set of pieces, turned by blitting.
struct FaceCache {
    std::vector<platform::WheelPiece> pieces;
    engine::CairoSurfacePtr face;
};

// Call this with FaceMutex held, and use the reference no longer than the lock.
FaceCache& Cache() {
    static FaceCache cache;
    return cache;
}

/// The face is shared by pictures that workers may paint at the same time.
std::mutex& FaceMutex() {
    // Not recursive: code that runs under the lock, such as the painting of the face, must not
    // take it again.
    static std::mutex mutex;
    return mutex;
}

// The caller must hold FaceMutex while it uses the surface, which the cache owns and
// DefineWheelArt may replace. The icons are baked into the bitmap, so an icon redefined later
// shows up after the next DefineWheelArt.
cairo_surface_t* CachedFace() {
    FaceCache& cache = Cache();
    if (!cache.face) {
        cache.face.reset(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWheelFacePx, kWheelFacePx));
        engine::CairoPtr cr(cairo_create(cache.face.get()));
        PaintFace(cr.get(), kWheelFacePx, cache.pieces);
        cairo_surface_flush(cache.face.get());
    }
    return cache.face.get();
}

/// A bright wash and a gold edge over the piece won (in face coordinates).
void PaintWinner(cairo_t* cr, double side, std::size_t index) {
    const auto n = Cache().pieces.size();
    if (index >= n) return;
    const double seg = 2 * kPi / static_cast<double>(n), r = side / 2 - 2;
    const double from = -kPi / 2 + static_cast<double>(index) * seg;
    cairo_save(cr);
    cairo_translate(cr, side / 2, side / 2);
    // Pulling the wedge in by 3 px lets the 10 px gold line end exactly at the picture's edge: 338
    // - 3 + 5 = 340.
    Wedge(cr, r - 3, from, from + seg);
    cairo_path_t* path = cairo_copy_path(cr);
    vg::Fill(cr, Color::Hex(0xffffff, 0.28f));
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    vg::Stroke(cr, kGold, 10);
    cairo_restore(cr);
}

void PaintRim(cairo_t* cr, double side, int litParity) {
    const double c = side / 2;
    // The hole is 4 px smaller than half the face picture, 410 * 680 / 820 - 4 = 336, so a rim
    // centred on the face overlaps its edge and hides the join.
    const double outer = c - 10, inner = c * kWheelFacePx / kWheelRimPx - 4;
    // The ring alone casts the shadow: the face shows through the hole unshaded.
    auto ring = [&](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_arc(p, c, c, outer, 0, 2 * kPi);
        cairo_new_sub_path(p);
        // The inner circle runs the other way round, so the winding rule leaves it open as a hole.
        cairo_arc_negative(p, c, c, inner, 2 * kPi, 0);
    };
    vg::DropShadow(cr, ring, 0, 10, 14, Color::Hex(0x000000, 0.35f));
    ring(cr);
    vg::FillGradientOutlined(cr, c - outer, c + outer, vg::Shade(kRimRed, 0.25f),
                             vg::Shade(kRimRed, -0.3f), vg::kInk, kOutline);
    // A thin gold band where the rim meets the face.
    vg::Ellipse(cr, c, c, inner + 9, inner + 9);
    vg::Stroke(cr, kGold, 8);
    const double bulbRing = (outer + inner) / 2 + 4;
    for (int i = 0; i < kLights; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / kLights;
        const double x = c + bulbRing * std::cos(a), y = c + bulbRing * std::sin(a);
        // Parity 0 lights the even bulbs, starting with the top one, and parity 1 the odd ones.
        // kLights must stay even, or two neighbours would match where the circle closes.
        const bool lit = i % 2 == litParity;
        if (lit) {
            vg::Ellipse(cr, x, y, 22, 22);
            vg::RadialGradient(cr, x, y, 22, Color::Hex(0xfff6b8, 0.8f), Color::Hex(0xfff6b8, 0.f));
            cairo_fill(cr);
        }
        vg::Ellipse(cr, x, y, 12, 12);
        vg::FillOutlined(cr, lit ? kBulbOn : kBulbOff, vg::kInk, 4);
    }
}

void PaintPointer(cairo_t* cr, double w, double h) {
    auto path = [w, h](cairo_t* p) {
        cairo_new_sub_path(p);
        cairo_move_to(p, w * 0.5, h - 8);  // the tip, pointing down into the wheel
        cairo_curve_to(p, w * 0.2, h * 0.55, w * 0.08, h * 0.42, w * 0.08, h * 0.3);
        // The half circle runs from the left over the top to the right. Its centre and radius, 0.5
        // and 0.42 of w, make it meet the curves at 0.08 and 0.92.
        cairo_arc(p, w * 0.5, h * 0.3, w * 0.42, kPi, 2 * kPi);
        cairo_curve_to(p, w * 0.92, h * 0.42, w * 0.8, h * 0.55, w * 0.5, h - 8);
        cairo_close_path(p);
    };
    vg::DropShadow(cr, path, 0, 6, 6, Color::Hex(0x000000, 0.35f));
    path(cr);
    vg::FillGradientOutlined(cr, 0, h, Color::Hex(0xffe98a), kGoldDeep, vg::kInk, kOutline);
    vg::Ellipse(cr, w * 0.5, h * 0.3, w * 0.16, w * 0.16);
    vg::FillOutlined(cr, kRimRed, vg::kInk, 4);
}

void PaintHub(cairo_t* cr, double side) {
    const double c = side / 2, r = c - 8;
    vg::DropShadow(
        cr, [&](cairo_t* p) { vg::Ellipse(p, c, c, r, r); }, 0, 6, 8, Color::Hex(0x000000, 0.35f));
    vg::Ellipse(cr, c, c, r, r);
    vg::FillGradientOutlined(cr, c - r, c + r, Color::Hex(0xffe98a), kGoldDeep, vg::kInk, kOutline);
    vg::Star(cr, c, c, r * 0.62, r * 0.27);
    vg::FillOutlined(cr, Color::White(), vg::kInk, 5);
}

void PaintRing(cairo_t* cr, double side) {
    const double c = side / 2, outer = c - 6, inner = outer - 40;
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, outer, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c, c, inner, 2 * kPi, 0);
    vg::FillGradientOutlined(cr, c - outer, c + outer, Color::Hex(0xffe070), Color::Hex(0xff8a2a),
                             vg::kInk, 6);
}
}  // namespace

void DefineWheelArt(const std::vector<platform::WheelPiece>& pieces) {
    {
        // Copying the pieces in with a null face makes the next use paint a new one. The lock ends
        // with this block, before the Define calls, because the face painters take it themselves.
        const std::lock_guard lock(FaceMutex());
        Cache() = FaceCache{pieces, nullptr};
    }
    engine::Art::Define("wheel_face", kWheelFacePx, kWheelFacePx, [](cairo_t* cr, double, double) {
        const std::lock_guard lock(FaceMutex());
        cairo_set_source_surface(cr, CachedFace(), 0, 0);
        cairo_paint(cr);
    });
    // Replaces a turned face left over from earlier pieces.
    TurnWheelFace(0.f);
    for (int parity = 0; parity < 2; ++parity)
        engine::Art::Define("wheel_rim_" + std::to_string(parity), kWheelRimPx, kWheelRimPx,
                            [parity](cairo_t* cr, double w, double) { PaintRim(cr, w, parity); });
    engine::Art::Define("wheel_pointer", kPointerW, kPointerH,
                        [](cairo_t* cr, double w, double h) { PaintPointer(cr, w, h); });
    engine::Art::Define("wheel_hub", kHubPx, kHubPx,
                        [](cairo_t* cr, double w, double) { PaintHub(cr, w); });
    engine::Art::Define("ring_timer", kRingPx, kRingPx,
                        [](cairo_t* cr, double w, double) { PaintRing(cr, w); });
}

void TurnWheelFace(float degrees, std::optional<std::size_t> highlighted) {
    engine::Art::Define("wheel_face_turned", kWheelFacePx, kWheelFacePx,
                        [degrees, highlighted](cairo_t* cr, double w, double h) {
                            const std::lock_guard lock(FaceMutex());
                            // Moving the centre to the origin and back makes the face turn about
                            // its middle. With 4 pieces, 90 degrees carries piece 0 from the top
                            // right quarter to the bottom right.
                            cairo_translate(cr, w / 2, h / 2);
                            cairo_rotate(cr, static_cast<double>(degrees) * kDegToRad);
                            cairo_translate(cr, -w / 2, -h / 2);
                            cairo_set_source_surface(cr, CachedFace(), 0, 0);
                            cairo_paint(cr);
                            // Drawn in the turned coordinates, so the highlight stays on its piece
                            // at any angle.
                            if (highlighted) PaintWinner(cr, w, *highlighted);
                        });
}

}  // namespace app
