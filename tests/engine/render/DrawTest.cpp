/*
 * Draws real frames into an offscreen target and compares single pixels with the expected colours.
 * The fixture defines flat test pictures and a camera at 100 pixels per unit, so each expected
 * edge can be worked out by hand. A test sets up sprites or UI, draws, and may then probe more
 * pixels of the same frame; a change to the scene shows up only after another draw. The last tests
 * cover the renderer's clipping, screenshots and the pixel format of pictures.
 */
#include "engine/render/DrawSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/World.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

using testing::Near;

const Color kBackground = Color::Hex(0x102030);
const Color kRed = Color::Hex(0xff0000);
const Color kBlue = Color::Hex(0x0000ff);

class DrawTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test draws into a
        // target that could not be made.
        ASSERT_TRUE(target.ok()) << SDL_GetError();
        // Returns a painter that holds its own copy of the colour, as it is called after this
        // helper has returned.
        auto square = [](Color c) {
            return [c](cairo_t* cr, double w, double h) {
                cairo_rectangle(cr, 0, 0, w, h);
                vg::Fill(cr, c);
            };
        };
        Art::Define("test_red", 100, 100, square(kRed));
        Art::Define("test_blue", 100, 100, square(kBlue));
        Art::Define("test_halves", 100, 100, [](cairo_t* cr, double w, double h) {
            cairo_rectangle(cr, 0, 0, w / 2, h);
            vg::Fill(cr, kRed);
            cairo_rectangle(cr, w / 2, 0, w / 2, h);
            vg::Fill(cr, kBlue);
        });
        GameObject& cam = world.CreateObject("Main Camera");
        auto& camera = cam.AddComponent<Camera>();
        // 1920 px over a height of 2 * 9.6 units is 100 px per unit. The world origin falls on
        // pixel (540, 960).
        camera.orthographicSize = 9.6f;  // 100 px per unit: a 100 px picture is 100 px
        camera.background = kBackground;
    }
    SpriteRenderer& Sprite(const char* picture, Vec2 at, int order = 0) {
        GameObject& o = world.CreateObject(picture);
        o.transform().localPosition = at;
        auto& s = o.AddComponent<SpriteRenderer>();
        s.picture = picture;
        s.sortingOrder = order;
        return s;
    }
    // Draws the whole scene again, then reads one pixel. For a second look at the same frame use
    // target.Pixel, which does not draw.
    Color Draw(int x, int y) {
        DrawFrame(world, target.renderer());
        return target.Pixel(x, y);
    }

    // The order matters: the scene is built on the world, and members go in reverse order, so the
    // world is gone before the target.
    testing::OffscreenTarget target;
    World world;
    testing::UiTestScene scene{world};
};

TEST_F(DrawTest, SpritesDrawAtTheirWorldPlaceInSortingOrder) {
    Sprite("test_red", {0, 0});
    EXPECT_TRUE(Near(Draw(540, 960), kRed));
    EXPECT_TRUE(Near(target.Pixel(540 + 60, 960), kBackground));

    // Red covers x from 490 to 590 and blue, moved by 30 px, from 520 to 620. So 560 shows which
    // one is on top, while 610 can only be blue or background.
    SpriteRenderer& blue = Sprite("test_blue", {0.3f, 0}, -1);  // created later but below
    EXPECT_TRUE(Near(Draw(560, 960), kRed));
    EXPECT_TRUE(Near(target.Pixel(610, 960), kBlue));  // the part the red one leaves free
    blue.sortingOrder = 1;
    EXPECT_TRUE(Near(Draw(560, 960), kBlue));

    blue.color = Color::White().WithAlpha(0.f);
    EXPECT_TRUE(Near(Draw(560, 960), kRed));
    blue.gameObject().SetActive(false);
    EXPECT_TRUE(Near(Draw(610, 960), kBackground));
}

TEST_F(DrawTest, SpritesScaleFlipAndSwapPictures) {
    SpriteRenderer& s = Sprite("test_halves", {0, 0});
    EXPECT_TRUE(Near(Draw(520, 960), kRed));
    EXPECT_TRUE(Near(target.Pixel(560, 960), kBlue));
    s.flipX = true;
    EXPECT_TRUE(Near(Draw(520, 960), kBlue));
    s.flipX = false;
    // At twice the size the picture spans 440 to 640. The probes at 460 and 620 lie outside the
    // unscaled picture, so they test the size along with the mirroring.
    s.transform().localScale = {-2.f, 2.f};  // a negative scale mirrors too
    EXPECT_TRUE(Near(Draw(460, 960), kBlue));
    EXPECT_TRUE(Near(target.Pixel(620, 960), kRed));
    s.transform().localScale = {1.f, 1.f};
    s.transform().localRotation = 90.f;  // counter-clockwise: the left (red) half goes down
    EXPECT_TRUE(Near(Draw(540, 990), kRed));
    EXPECT_TRUE(Near(target.Pixel(540, 930), kBlue));
    s.transform().localRotation = 0.f;
    s.transform().localScale = {-2.f, 2.f};
    // The scale stays at -2 so that 620, red a moment ago with the two-coloured picture, shows
    // whether the new picture is really used.
    s.picture = "test_blue";
    EXPECT_TRUE(Near(Draw(460, 960), kBlue));
    EXPECT_TRUE(Near(target.Pixel(620, 960), kBlue));
}

TEST_F(DrawTest, UiDrawsOverTheWorldWithGroupsAndFills) {
    Sprite("test_red", {0, 0});
    GameObject& canvas = scene.MakeCanvas();
    // The panel covers x from 500 to 600 and y from 900 to 1000. The red sprite lies beneath the
    // probed points, so wherever the panel leaves a gap, red shows through.
    GameObject& panel = scene.MakePanel(canvas, "Panel", {500, 900, 100, 100});
    auto* image = panel.GetComponent<Image>();
    image->color = kBlue;
    EXPECT_TRUE(Near(Draw(540, 960), kBlue));
    EXPECT_TRUE(Near(target.Pixel(495, 960), kRed));

    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    // Half of blue over red: 0.5 of each.
    EXPECT_TRUE(Near(Draw(540, 960), Color{0.5f, 0.f, 0.5f, 1.f}, 0.02f));
    group.alpha = 1.f;

    image->type = ImageType::Filled;
    image->fillAmount = 0.5f;  // from the left
    EXPECT_TRUE(Near(Draw(520, 960), kBlue));
    EXPECT_TRUE(Near(target.Pixel(580, 960), kRed));
    image->fillOrigin = fill_origin::kRight;
    EXPECT_TRUE(Near(Draw(520, 960), kRed));
    EXPECT_TRUE(Near(target.Pixel(580, 960), kBlue));

    // The circle's centre is the panel's, at (550, 950). The three probes lie in the top-right,
    // top-left and bottom-right quarters.
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = fill_origin::kRadialTop;
    image->fillAmount = 0.25f;  // clockwise from the top: the top-right quarter
    EXPECT_TRUE(Near(Draw(580, 920), kBlue));
    EXPECT_TRUE(Near(target.Pixel(520, 920), kRed));
    EXPECT_TRUE(Near(target.Pixel(580, 980), kRed));
}

TEST_F(DrawTest, HigherCanvasesDrawOnTopAndDisabledButtonsAreGrey) {
    // The names point the other way on purpose to the sort order: Back is also made first, so only
    // its order of 5 can put it on top.
    GameObject& back = scene.MakeCanvas("Back", 5);
    GameObject& front = scene.MakeCanvas("Front", 0);
    scene.MakePanel(back, "Red", {0, 0, 200, 200}).GetComponent<Image>()->color = kRed;
    scene.MakePanel(front, "Blue", {0, 0, 200, 200}).GetComponent<Image>()->color = kBlue;
    EXPECT_TRUE(Near(Draw(100, 100), kRed));  // sortOrder 5 is above 0

    int clicks = 0;
    Button& b = scene.MakeButton(back, "Go", {300, 0, 200, 200}, clicks);
    b.gameObject().GetComponent<Image>()->picture = "test_blue";
    EXPECT_TRUE(Near(Draw(400, 100), kBlue));
    b.interactable = false;
    // The picture is pure blue, so three equal channels mean that the colour itself was drained,
    // not just dimmed.
    const Color grey = Draw(400, 100);
    EXPECT_NEAR(grey.r, grey.b, 0.01f);
    EXPECT_NEAR(grey.g, grey.b, 0.01f);
}

TEST_F(DrawTest, TextPaintsGlyphsInsideItsBox) {
    GameObject& canvas = scene.MakeCanvas();
    GameObject& box = scene.MakeBox(canvas, "Title", {0, 0, 1080, 400});
    auto& text = box.AddComponent<Text>();
    text.text = "Lv 7";
    text.fontSize = 200;
    text.color = Color::White();
    text.outlineColor = Color::Black();
    text.outlineWidth = 8;
    DrawFrame(world, target.renderer());
    int white = 0, black = 0;
    // Looks at every fourth pixel both ways, 27000 in all. The counts are loose lower limits, so
    // the exact glyph shapes do not matter.
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 1080; x += 4) {
            const Color c = target.Pixel(x, y);
            white += Near(c, Color::White(), 0.05f) ? 1 : 0;
            black += Near(c, Color::Black(), 0.05f) ? 1 : 0;
        }
    EXPECT_GT(white, 200);
    EXPECT_GT(black, 100);
    // Below the 400 px high box nothing may be painted.
    EXPECT_TRUE(Near(target.Pixel(540, 600), kBackground));
}

TEST_F(DrawTest, ClipRectCutsLaterDraws) {
    Renderer& r = target.renderer();
    // Uses the renderer without DrawFrame, so the test has to begin the frame and clear it itself.
    r.BeginFrame();
    r.Clear(kBackground);
    r.SetClip(Rect{0, 0, 100, 100});
    r.FillRect({0, 0, 200, 200}, kRed);
    EXPECT_TRUE(Near(target.Pixel(50, 50), kRed));
    EXPECT_TRUE(Near(target.Pixel(150, 150), kBackground));
    // The clip stays in force until it is taken away here; then the same rectangle reaches (150,
    // 150).
    r.SetClip(std::nullopt);
    r.FillRect({0, 0, 200, 200}, kBlue.WithAlpha(0.f));  // fully transparent: no change
    EXPECT_TRUE(Near(target.Pixel(150, 150), kBackground));
    r.FillRect({0, 0, 200, 200}, kBlue);
    EXPECT_TRUE(Near(target.Pixel(150, 150), kBlue));
}

TEST_F(DrawTest, ScreenshotWritesAPng) {
    Sprite("test_red", {0, 0});
    DrawFrame(world, target.renderer());
    const auto dir = std::filesystem::temp_directory_path() / "chomp-draw-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(SaveScreenshot(target.sdl(), path));
    std::string problem;
    SurfacePtr loaded = LoadPng(path, &problem);
    ASSERT_NE(loaded, nullptr) << problem;
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    Uint8 r = 0, g = 0, b = 0;
    SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
    // The conversion gives 32-bit pixels whatever the file held. Pitch counts bytes, so it is
    // divided by 4 to step in pixels: row 960, column 540, the middle of the red sprite.
    SDL_GetRGB(static_cast<const Uint32*>(rgb->pixels)[960 * rgb->pitch / 4 + 540], rgb->format, &r,
               &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 0);
    std::filesystem::remove_all(dir);

    // Saving does not create missing folders: it reports failure, as it does for a null renderer.
    EXPECT_FALSE(SaveScreenshot(target.sdl(), (dir / "missing" / "shot.png").string()));
    EXPECT_FALSE(SaveScreenshot(nullptr, path));
}

TEST(ArtTest, PicturesAreStraightAlphaAndBadDefinitionsAreRefused) {
    Art::Define("test_half_alpha", 4, 4, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        vg::Fill(cr, Color{1.f, 0.5f, 0.f, 0.5f});
    });
    SDL_Surface* s = Art::Surface("test_half_alpha");
    ASSERT_NE(s, nullptr);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[0], s->format, &r, &g, &b, &a);
    // Cairo keeps colours multiplied by alpha, so full red at half alpha is about 128 there.
    // Reading 255 shows that the picture was converted back; the tolerance on green covers
    // rounding on the way.
    EXPECT_EQ(r, 255);
    EXPECT_NEAR(g, 128, 2);
    EXPECT_NEAR(a, 128, 1);
    EXPECT_EQ(Art::Size("test_half_alpha"), (Vec2{4, 4}));

    // A width of 0 is refused, and the name stays undefined.
    Art::Define("test_bad", 0, 10, [](cairo_t*, double, double) {});
    EXPECT_FALSE(Art::Has("test_bad"));
    EXPECT_EQ(Art::Surface("test_unknown"), nullptr);
    EXPECT_FALSE(Art::Size("test_unknown").has_value());
}

}  // namespace
}  // namespace engine
