/*
 * Checks how a string is fitted to a box, painted, and kept up to date by the Text component.
 * FitText turns text, style and box into a layout with lines, a font size and a block size, and
 * PaintText draws that layout to a surface. The tests use real fonts, so they compare limits and
 * relations rather than exact glyph widths. The font folder is static state shared by the tests,
 * and the last one changes it and has to put it back.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

TextStyle Style(int size, int outline = 0) {
    TextStyle s;
    s.fontSize = size;
    s.outlineWidth = outline;
    return s;
}

TEST(TextLayoutTest, FitsByWrappingThenByShrinking) {
    struct Case {
        const char* name;
        const char* text;
        TextStyle style;
        Vec2 box;
        int lines;
        bool exactLines;  // wrapped counts depend a little on the font build
        bool shrinks;
    };
    const Case cases[] = {
        {"fits as is", "Lv 7", Style(48), {400, 100}, 1, true, false},
        {"one line when wide enough", "watch a video", Style(48), {1000, 100}, 1, true, false},
        {"wraps at spaces",
         "watch a video to double your score",
         Style(48),
         {500, 400},
         2,
         false,
         false},
        {"keeps explicit lines", "one\ntwo", Style(48), {400, 200}, 2, true, false},
        {"shrinks when too tall",
         "watch a video to double your score",
         Style(48),
         {500, 100},
         2,
         false,
         true},
        {"shrinks a word too wide", "Tyrannosaurus", Style(96, 4), {300, 200}, 1, true, true},
        {"no box: no fitting", "a long line of text", Style(48), {0, 0}, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = FitText(c.text, c.style, c.box);
        ASSERT_TRUE(layout.has_value());
        const auto lines = static_cast<int>(layout->lines.size());
        if (c.exactLines)
            EXPECT_EQ(lines, c.lines);
        else
            EXPECT_GE(lines, c.lines);
        // Checked in both directions: a case that should fit must keep its full size, not merely
        // stay inside the box.
        EXPECT_EQ(layout->fontSize < c.style.fontSize, c.shrinks);
        // A zero box means no limit, so there is nothing to compare the size with.
        if (c.box.x > 0.f) {
            EXPECT_LE(layout->size.x, c.box.x);
            EXPECT_LE(layout->size.y, c.box.y);
        }
    }
}

TEST(TextLayoutTest, NeverShrinksBelowTheMinimumAndSkipsEmptyText) {
    TextStyle s = Style(60);
    s.minFontSize = 40;
    const auto layout = FitText("far too much text for such a tiny box", s, {50, 20});
    ASSERT_TRUE(layout.has_value());
    // The minimum wins over the box: 40 is far too tall for a height of 20, yet a layout is still
    // returned.
    EXPECT_EQ(layout->fontSize, 40);
    EXPECT_FALSE(FitText("", s, {100, 100}).has_value());
}

TEST(TextLayoutTest, OutlinePadsThePaintedBlock) {
    const auto plain = FitText("Lv 7", Style(48), {400, 100});
    const auto outlined = FitText("Lv 7", Style(48, 5), {400, 100});
    ASSERT_TRUE(plain && outlined);
    // An outline of 5 is added on both sides, so each dimension grows by 10.
    EXPECT_FLOAT_EQ(outlined->size.x, plain->size.x + 10.f);
    EXPECT_FLOAT_EQ(outlined->size.y, plain->size.y + 10.f);
    const SurfacePtr painted = PaintText(*outlined, Style(48, 5));
    ASSERT_NE(painted, nullptr);
    // The surface is rounded up to whole pixels, so a fractional last column is not cut off.
    EXPECT_EQ(painted->w, static_cast<int>(std::ceil(outlined->size.x)));
}

TEST(TextTest, RefitsWhenItsBoxChangesAndSurvivesAMissingFont) {
    World world;
    testing::UiTestScene scene(world);
    GameObject& canvas = scene.MakeCanvas();
    GameObject& box = scene.MakeBox(canvas, "Score", {0, 0, 600, 100});
    auto& text = box.AddComponent<Text>();
    text.text = "12345678";
    text.fontSize = 80;
    // No frame runs in this test, so the fit has to be worked out when it is asked for.
    EXPECT_EQ(text.fittedFontSize(), 80);
    box.GetComponent<RectTransform>()->sizeDelta = {200, 100};
    EXPECT_LT(text.fittedFontSize(), 80);

    const std::string folder = Fonts::directory();
    Fonts::SetDirectory("/nonexistent-fonts");
    text.text = "other";
    // A missing font gives size 0 instead of a failure. EXPECT is used here because an ASSERT
    // would leave the function before the folder is restored, and later tests would find no fonts.
    EXPECT_EQ(text.fittedFontSize(), 0);
    Fonts::SetDirectory(folder);
    // The text is still "other", so the failed fit must not be remembered once the fonts are back.
    EXPECT_GT(text.fittedFontSize(), 0);
}

}  // namespace
}  // namespace engine
