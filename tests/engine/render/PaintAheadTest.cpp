// Pictures painted ahead on worker threads, and frames that do not wait for them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/Art.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Vector.h"

namespace engine {
namespace {

// The painter holds its own copy of the colour, so it can run later and on another thread, after
// the caller's argument is gone.
Art::Painter Disc(Color c) {
    return [c](cairo_t* cr, double w, double h) {
        vg::Ellipse(cr, w / 2, h / 2, w * 0.4, h * 0.4);
        vg::FillOutlined(cr, c, vg::kInk, 4.0);
    };
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    // Rows are compared one by one because each surface has its own pitch, and bytes past w * 4
    // are padding that may differ.
    for (int y = 0; y < a.h; ++y)
        if (std::memcmp(static_cast<const char*>(a.pixels) + y * a.pitch,
                        static_cast<const char*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0)
            return false;
    return true;
}

class PaintAhead : public ::testing::Test {
  protected:
    // Art is static state shared between tests, so its pictures are dropped before the next one
    // starts.
    void TearDown() override { Art::Clear(); }
};

TEST_F(PaintAhead, WorkersPaintWhatIsAskedForAsTheMainThreadWouldAndARedefinitionWins) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("ahead_" + std::to_string(i));
        // Widths run from 90 to 101, so a picture stored under the wrong name already fails on its
        // size.
        Art::Define(names.back(), 90 + i, 70, Disc(Color::Hex(0x208040 + 0x101010 * i)));
    }
    ASSERT_GE(Art::PaintAhead(3), 1u);
    for (const std::string& name : names)
        EXPECT_EQ(Art::TrySurface(name), nullptr) << "not painted yet: the workers are asked";
    // "ahead_7" goes from 97 x 70 to 40 x 40 here, so a late result of the old painter would show
    // as a size mismatch below.
    Art::Define(names[7], 40, 40, Disc(Color::Hex(0xff0000)));  // while the workers run
    for (int i = 0; i < 12; ++i) {
        const SDL_Surface* ahead = Art::Surface(names[static_cast<std::size_t>(i)]);
        ASSERT_NE(ahead, nullptr) << i;
        const SurfacePtr here =
            i == 7 ? Art::PaintToSurface(40, 40, Disc(Color::Hex(0xff0000)))
                   : Art::PaintToSurface(90 + i, 70, Disc(Color::Hex(0x208040 + 0x101010 * i)));
        EXPECT_TRUE(SamePixels(*ahead, *here)) << names[static_cast<std::size_t>(i)];
    }
    Art::StopPainting();
    EXPECT_NE(Art::TrySurface(names[5]), nullptr);
}

TEST_F(PaintAhead, AFrameThatDoesNotWaitLeavesOutWhatIsNotPaintedYet) {
    testing::OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    Art::Define("ahead_late", 100, 100, Disc(Color::Hex(0x3366ff)));
    Renderer& r = target.renderer();
    r.SetWaitForArt(false);
    r.BeginFrame();
    EXPECT_FALSE(r.DrawPicture("ahead_late", {100.f, 100.f, 100.f, 100.f}));
    ASSERT_NE(Art::Surface("ahead_late"), nullptr);  // a worker (here: this thread) paints it
    EXPECT_TRUE(r.DrawPicture("ahead_late", {100.f, 100.f, 100.f, 100.f}));
    // (150, 150) is the middle of the 100 x 100 picture, inside the fill and well away from the
    // outline near radius 40.
    EXPECT_TRUE(testing::Near(target.Pixel(150, 150), Color::Hex(0x3366ff)));
}

}  // namespace
}  // namespace engine
