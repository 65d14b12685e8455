// What the renderer hands to SDL on the software path: nothing off screen, mirrored and
// resized pictures as 1:1 copies of variants that look as SDL's own flip and scale would,
// and scaled copies cut to the screen.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Vector.h"

namespace engine {
namespace {

using testing::OffscreenTarget;

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(target.ok()) << SDL_GetError();
        // A soft-edged, lopsided blob: mirroring and resampling both show in its pixels.
        Art::Define("test_blob", 120, 80, [](cairo_t* cr, double w, double h) {
            vg::Ellipse(cr, w * 0.35, h * 0.5, w * 0.3, h * 0.4);
            vg::FillOutlined(cr, Color::Hex(0x44aa22), vg::kInk, 6.0);
            cairo_rectangle(cr, w * 0.7, 0, w * 0.3, h * 0.25);
            vg::Fill(cr, Color::Hex(0xdd3311));
        });
        Art::Define("test_wall", 50, 50, [](cairo_t* cr, double w, double h) {
            vg::VerticalGradient(cr, 0, h, Color::Hex(0x224488), Color::Hex(0x88aaff));
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_fill(cr);
        });
    }
    void TearDown() override { target.renderer().RecordCopies(nullptr); }

    std::vector<CopyRecord> Drawn(const char* picture, const Rect& dest, const QuadStyle& style) {
        std::vector<CopyRecord> log;
        target.renderer().BeginFrame();
        target.renderer().RecordCopies(&log);
        target.renderer().DrawPicture(picture, dest, style);
        target.renderer().RecordCopies(nullptr);
        return log;
    }

    OffscreenTarget target;
};

/// Largest channel difference between two targets over a rectangle, in 0..255 steps.
int LargestDifference(const OffscreenTarget& a, const OffscreenTarget& b, const SDL_Rect& r) {
    int worst = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            for (const float d : {p.r - q.r, p.g - q.g, p.b - q.b})
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(d) * 255.f)));
        }
    }
    return worst;
}

TEST_F(RendererTest, MirroredAndResizedPicturesLookAsSdlWouldDrawThem) {
    struct Case {
        Rect dest;
        bool flipX;
        bool flipY;
    };
    const Case cases[] = {
        {{300.f, 400.f, 120.f, 80.f}, true, false},   // mirrored at its own size
        {{300.f, 400.f, 252.f, 168.f}, true, false},  // mirrored and enlarged
        {{300.f, 400.f, 61.f, 43.f}, false, false},   // shrunk
        {{300.f, 400.f, 180.f, 120.f}, true, true},   // upside down as well
    };
    for (const Case& c : cases) {
        OffscreenTarget reference;
        SDL_Texture* texture = reference.renderer().PictureTexture("test_blob");
        ASSERT_NE(texture, nullptr);
        SDL_SetRenderDrawColor(reference.sdl(), 16, 32, 48, 255);
        SDL_RenderClear(reference.sdl());
        const SDL_FRect dst{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
        const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(reference.sdl(), texture, nullptr, &dst, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));

        QuadStyle style;
        style.flipX = c.flipX;
        style.flipY = c.flipY;
        // The first draw at a size resizes into scratch space, a second one at the same size
        // keeps a variant of its own; both are copied 1:1.
        const SDL_Rect area{static_cast<int>(c.dest.x), static_cast<int>(c.dest.y),
                            static_cast<int>(c.dest.w), static_cast<int>(c.dest.h)};
        for (int draw = 0; draw < 2; ++draw) {
            SDL_SetRenderDrawColor(target.sdl(), 16, 32, 48, 255);
            SDL_RenderClear(target.sdl());
            const auto log = Drawn("test_blob", c.dest, style);
            ASSERT_EQ(log.size(), 1u);
            int w = 0, h = 0;
            SDL_QueryTexture(log[0].texture, nullptr, nullptr, &w, &h);
            if (log[0].source.w > 0) {
                w = log[0].source.w;
                h = log[0].source.h;
            }
            EXPECT_EQ(w, static_cast<int>(c.dest.w)) << "copied 1:1, draw " << draw;
            EXPECT_EQ(h, static_cast<int>(c.dest.h));
            // Resampling in another order may move an edge by a fraction of a texel.
            EXPECT_LE(LargestDifference(target, reference, area), 48) << c.dest.w;
        }
        // The texture is the picture's only copy now: Art let go of its own (and paints it
        // again when asked).
        EXPECT_EQ(Art::TrySurface("test_blob"), nullptr);
        EXPECT_NE(Art::Surface("test_blob"), nullptr);
    }
}

TEST_F(RendererTest, OffScreenPicturesAreNotDrawnAndScaledOnesAreCutToTheScreen) {
    EXPECT_TRUE(Drawn("test_blob", {-200.f, 100.f, 150.f, 100.f}, {}).empty());
    EXPECT_TRUE(Drawn("test_blob", {100.f, 1925.f, 150.f, 100.f}, {}).empty());
    QuadStyle turned;
    turned.rotation = 45.f;  // its corner reaches back onto the screen
    EXPECT_EQ(Drawn("test_blob", {-140.f, 100.f, 150.f, 150.f}, turned).size(), 1u);

    // An opaque picture ten times its size over the whole screen: only what shows is copied.
    const auto log = Drawn("test_wall", {-250.f, -250.f, 5000.f, 5000.f}, {});
    ASSERT_EQ(log.size(), 1u);
    const SDL_FRect& d = log[0].dest;
    EXPECT_GE(d.x, 0.f);
    EXPECT_GE(d.y, 0.f);
    EXPECT_LE(d.x + d.w, 1080.f);
    EXPECT_LE(d.y + d.h, 1920.f);
    EXPECT_GT(d.w, 1075.f);
    EXPECT_LE(log[0].source.w, 23) << "about 1080 / 100 texels per pixel, plus edges";
    EXPECT_TRUE(testing::Near(target.Pixel(540, 0), Color::Hex(0x224488), 0.06f));
}

}  // namespace
}  // namespace engine
