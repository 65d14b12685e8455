// The game's code-drawn pictures: every name exists at its size and paints something
// sensible (dinosaurs on their ground line, glows around them, transparent corners).
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/content/art/BackgroundArt.h"
#include "app/content/art/DinoArt.h"
#include "app/content/art/EffectArt.h"
#include "app/content/art/IconArt.h"
#include "app/content/art/UiSkinArt.h"
#include "engine/LogCapture.h"
#include "engine/render/Art.h"

namespace app {
namespace {

using engine::Art;

// Levels run from 0 to 18.
constexpr int kLevels = 19;
constexpr int kDinoPx = 320;
// The pixel row, counted from the top of the 320 px picture, on which the feet rest.
constexpr int kGroundY = 300;
constexpr int kOutlineSlackPx = 12;  // the outline hangs a few px below the ground line
// Pixels above this alpha count as solid, which leaves out soft edges and faint glow.
constexpr std::uint8_t kOpaque = 200;
// The dim skin is meant to be seen through, so it is held to this lower mark.
constexpr std::uint8_t kDimAlpha = 100;

// Any leaves the corners unchecked; it does not ask for them to be painted.
enum class Corners { Any, Transparent };

// What a named picture must look like. At least one pixel has to reach minPeakAlpha, so an empty
// canvas fails.
struct Picture {
    std::string name;
    int w = 0, h = 0;
    Corners corners = Corners::Any;
    std::uint8_t minPeakAlpha = kOpaque;
};

// Expects 32-bit pixels with alpha in the top byte. The pitch is in bytes, so the row is found on
// a byte pointer before the cast; x and y are not checked against the size.
std::uint8_t Alpha(const SDL_Surface& s, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
    return static_cast<std::uint8_t>(row[x] >> 24);
}

// Strictly above: a pixel of exactly the given alpha is not counted.
int CountAbove(const SDL_Surface& s, std::uint8_t alpha) {
    int count = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) count += Alpha(s, x, y) > alpha ? 1 : 0;
    return count;
}

// Dino(3, "_walk0") gives "dino_3_walk0"; without a suffix it names the standing picture.
std::string Dino(int level, const std::string& suffix = "") {
    return "dino_" + std::to_string(level) + suffix;
}

// Lists 149 pictures: six for each of 19 dinosaurs (114), 12 effects, 20 icons and 3 backgrounds.
// A picture added to the game is tested only once it is listed here.
std::vector<Picture> ExpectedPictures() {
    std::vector<Picture> all;
    for (int l = 0; l < kLevels; ++l)
        for (const char* suffix : {"", "_walk0", "_walk1", "_walk2", "_walk3", "_glow"})
            all.push_back({Dino(l, suffix), kDinoPx, kDinoPx, Corners::Transparent});
    const Picture effects[] = {
        {"fx_shard", 64, 64},       {"fx_puff", 128, 128},    {"fx_bomb_ring", 256, 256},
        {"fx_bomb_core", 256, 256}, {"fx_lightball", 96, 96}, {"fx_lightball_trail", 192, 64},
        {"fx_star", 96, 96},        {"fx_flash", 256, 256},   {"fx_ring", 256, 256},
        {"fx_flame", 128, 160},     {"fx_sparkle", 96, 96},   {"warning_sign", 256, 256}};
    all.insert(all.end(), std::begin(effects), std::end(effects));
    for (const char* icon :
         {"icon_bomb",   "icon_x2",         "icon_plus10",    "icon_video",
          "icon_gear",   "icon_home",       "icon_sound",     "icon_sound_off",
          "icon_music",  "icon_music_off",  "icon_vibration", "icon_vibration_off",
          "icon_star",   "icon_star_empty", "icon_heart",     "icon_heart_empty",
          "icon_trophy", "icon_crown",      "icon_skull",     "icon_lock"})
        all.push_back({icon, 128, 128, Corners::Transparent});
    for (const char* bg : {"bg_desert", "bg_swamp", "bg_volcano"}) all.push_back({bg, 1080, 1920});
    return all;
}

// Art is one registry shared by the whole process, so it is emptied before and after each test.
// Skins are not defined here, because UiSkinName defines them when asked for a size.
class GameArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Art::Clear();
        DefineDinoArt();
        DefineEffectArt();
        DefineIconArt();
        DefineBackgroundArt();
    }
    void TearDown() override { Art::Clear(); }
};

TEST_F(GameArtTest, EveryPicturePaintsAtItsSizeWithOpaquePixels) {
    std::vector<Picture> pictures = ExpectedPictures();
    for (const UiSkin kind :
         {UiSkin::Panel, UiSkin::TitleRibbon, UiSkin::ButtonGreen, UiSkin::ButtonOrange,
          UiSkin::ButtonBlue, UiSkin::ButtonRed, UiSkin::ButtonGrey, UiSkin::BarBack,
          UiSkin::BarFill, UiSkin::BarFillGold})
        pictures.push_back({UiSkinName(kind, 480, 160), 480, 160});
    // The only picture with a lower alpha mark, 100 in place of 200.
    pictures.push_back({UiSkinName(UiSkin::Dim, 64, 64), 64, 64, Corners::Any, kDimAlpha});

    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(Art::Has(p.name));
        EXPECT_EQ(Art::Size(p.name),
                  engine::Vec2(static_cast<float>(p.w), static_cast<float>(p.h)));
        const SDL_Surface* s = Art::Surface(p.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, p.w);
        EXPECT_EQ(s->h, p.h);
        // CountAbove is strict, so one is taken off to let the mark itself pass: 199 for a mark of
        // 200. A mark of 0 would wrap round to 255 and count nothing.
        EXPECT_GT(CountAbove(*s, p.minPeakAlpha - 1), 0);
        if (p.corners == Corners::Transparent) {
            for (const auto& [x, y] :
                 {std::pair{0, 0}, {p.w - 1, 0}, {0, p.h - 1}, {p.w - 1, p.h - 1}})
                EXPECT_EQ(Alpha(*s, x, y), 0) << "corner " << x << "," << y;
        }
    }
}

TEST_F(GameArtTest, DinosaursStandOnTheGroundLineAndWalk) {
    for (int l = 0; l < kLevels; ++l) {
        SCOPED_TRACE(Dino(l));
        const SDL_Surface* stand = Art::Surface(Dino(l));
        ASSERT_NE(stand, nullptr);
        // Rows are scanned from the top, so the last solid one found is the lowest. A picture
        // without solid pixels leaves -1 and fails the first check below.
        int lowest = -1;
        for (int y = 0; y < stand->h; ++y)
            for (int x = 0; x < stand->w; ++x)
                if (Alpha(*stand, x, y) > kOpaque) lowest = y;
        // The lowest solid row must lie from 300 to 312.
        EXPECT_GE(lowest, kGroundY);
        EXPECT_LE(lowest, kGroundY + kOutlineSlackPx);
        // Opposite walk frames put the legs in opposite places.
        const SDL_Surface* a = Art::Surface(Dino(l, "_walk0"));
        const SDL_Surface* b = Art::Surface(Dino(l, "_walk2"));
        ASSERT_TRUE(a && b);
        int differing = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                differing += (Alpha(*a, x, y) > kOpaque) != (Alpha(*b, x, y) > kOpaque);
        // At least 1281 of the 102400 pixels must be solid in one frame and not in the other, so a
        // slight wobble doesn't pass for a step.
        EXPECT_GT(differing, kDinoPx * 4);
    }
}

TEST_F(GameArtTest, GlowCoversTheStandingSilhouetteAndSpreadsBeyondIt) {
    for (int l = 0; l < kLevels; ++l) {
        SCOPED_TRACE(Dino(l));
        const SDL_Surface* dino = Art::Surface(Dino(l));
        const SDL_Surface* glow = Art::Surface(Dino(l, "_glow"));
        ASSERT_TRUE(dino && glow);
        // Counts pixels solid in the dinosaur but not in its glow; a single one would show as a
        // gap in the halo.
        int uncovered = 0;
        for (int y = 0; y < dino->h; ++y)
            for (int x = 0; x < dino->w; ++x)
                uncovered += Alpha(*dino, x, y) > kOpaque && Alpha(*glow, x, y) <= kOpaque;
        EXPECT_EQ(uncovered, 0);
        // The glow needs over a tenth more solid pixels than the dinosaur. Multiplying first keeps
        // the integer sum exact enough: 20000 gives 22000, whereas 11 / 10 alone would be 1.
        EXPECT_GT(CountAbove(*glow, kOpaque), CountAbove(*dino, kOpaque) * 11 / 10);
    }
}

TEST_F(GameArtTest, SkinNamesAreStableAndDefinedOnce) {
    const std::string name = UiSkinName(UiSkin::ButtonGreen, 480, 160);
    EXPECT_EQ(name, "skin_button_green_480x160");
    // The version must stay put through the second request, which shows that the picture was not
    // defined again.
    const auto version = Art::Version(name);
    EXPECT_EQ(UiSkinName(UiSkin::ButtonGreen, 480, 160), name);
    EXPECT_EQ(Art::Version(name), version);
    // The size is part of the name, so one pixel more makes a separate picture.
    EXPECT_NE(UiSkinName(UiSkin::ButtonGreen, 481, 160), name);
    EXPECT_EQ(UiSkinName(UiSkin::TitleRibbon, 600, 120), "skin_title_ribbon_600x120");

    // The capture has to exist before the call below, or the error would be missed.
    const engine::test::LogCapture log;
    // A width of zero is refused: the error names the skin and nothing is registered.
    DefineUiSkin("skin_broken", 0, 160, UiSkin::Panel);
    EXPECT_TRUE(log.Has(engine::log::Level::Error, "skin_broken"));
    EXPECT_FALSE(Art::Has("skin_broken"));
}

}  // namespace
}  // namespace app
