/*
 * Pairs each device language with a flag design and registers the pictures with engine::Art under
 * names built from the language's flag code. Paint gives the designs a common frame: it scales the
 * grid to the canvas, clips to a rounded card, runs the design, adds the gloss and strokes the
 * border. FlagNames builds the same names from the enum values, so a language missing from the
 * table would still be listed there but get no picture here.
 */
#include "app/content/art/FlagArt.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "app/content/art/FlagDesigns.h"
#include "engine/render/Art.h"
#include "engine/render/Vector.h"
#include "platform/device/DeviceLanguage.h"

// Flags are drawn on a 90 x 60 grid (3:2), simplified to read at row size.
namespace app {

namespace {
namespace vg = engine::vg;
using platform::SystemLanguage;
using namespace flags;  // the flag kit: grid, colours, helpers and designs

// Both are grid units: at 120 x 80 px the scale is 4/3, so the outline comes out about 5.3 px
// wide.
constexpr double kCorner = 8.0;
constexpr double kOutline = 4.0;

using Design = std::function<void(cairo_t*)>;

// One table row; std::function lets it hold a named design or a lambda alike.
struct Flag {
    SystemLanguage language;
    Design design;
};

void Paint(cairo_t* cr, double w, double h, const Design& design) {
    // 120/90 and 80/60 are equal, so discs stay round; a picture size that is not 3:2 would
    // stretch them.
    cairo_scale(cr, w / kW, h / kH);
    // A stroke is centred on its path, so a path 2 units in makes the 4-unit outline end exactly
    // at the canvas edge.
    const double inset = kOutline / 2;
    cairo_save(cr);
    vg::RoundedRect(cr, inset, inset, kW - kOutline, kH - kOutline, kCorner);
    // Designs may draw past the card, as bands and diagonals do, and the clip trims them to the
    // rounded corners.
    cairo_clip(cr);
    design(cr);
    // A soft gloss over the top half, so the flags look like the game's other tiles.
    vg::VerticalGradient(cr, 0, kH * 0.55, kWhite.WithAlpha(0.35f), kWhite.WithAlpha(0.f));
    // The rectangle ends where the gradient reaches alpha 0, so the gloss leaves no visible edge.
    cairo_rectangle(cr, 0, 0, kW, kH * 0.55);
    cairo_fill(cr);
    // The clip has to go before the border is stroked, since it follows the middle of that stroke
    // and would cut off its outer half.
    cairo_restore(cr);
    vg::RoundedRect(cr, inset, inset, kW - kOutline, kH - kOutline, kCorner);
    vg::Stroke(cr, vg::kInk, kOutline);
}

std::string NameOf(SystemLanguage language) {
    return "flag_" + std::string(platform::DeviceLanguage::FlagCode(language));
}
}  // namespace

void DefineFlagArt() {
    using L = SystemLanguage;
    // Row order has no effect, because each name comes from the row's language. Several languages
    // may share one design.
    const Flag flags[] = {
        {L::Afrikaans, SouthAfrica},
        {L::Arabic, Uae},
        {L::Basque, Basque},
        {L::Belarusian, Belarus},
        {L::Bulgarian,
         [](cairo_t* cr) {
             H(cr, {kWhite, kGreen, kRed});
         }},
        {L::Catalan,
         [](cairo_t* cr) {
             // Nine equal stripes, starting and ending in yellow.
             H(cr, {kYellow, kRed, kYellow, kRed, kYellow, kRed, kYellow, kRed, kYellow});
         }},
        {L::Chinese, China},
        {L::Czech, Czech},
        {L::Danish, [](cairo_t* cr) { NordicCross(cr, kRed, kWhite, 8); }},
        {L::Dutch,
         [](cairo_t* cr) {
             H(cr, {kRed, kWhite, kBlue});
         }},
        {L::English, UnionFlag},
        {L::Estonian,
         [](cairo_t* cr) {
             H(cr, {kSky, kBlack, kWhite});
         }},
        {L::Faroese, [](cairo_t* cr) { NordicCross(cr, kWhite, kRed, 6, &kBlue, 2.5); }},
        {L::Finnish, [](cairo_t* cr) { NordicCross(cr, kWhite, kBlue, 11); }},
        {L::French,
         [](cairo_t* cr) {
             V(cr, {kBlue, kWhite, kRed});
         }},
        {L::German,
         [](cairo_t* cr) {
             H(cr, {kBlack, kRed, kGold});
         }},
        {L::Greek, Greece},
        {L::Hebrew, Israel},
        {L::Hungarian,
         [](cairo_t* cr) {
             H(cr, {kRed, kWhite, kGreen});
         }},
        {L::Icelandic, [](cairo_t* cr) { NordicCross(cr, kBlue, kRed, 6, &kWhite, 2.5); }},
        {L::Indonesian,
         [](cairo_t* cr) {
             H(cr, {kRed, kWhite});
         }},
        {L::Italian,
         [](cairo_t* cr) {
             V(cr, {kGreen, kWhite, kRed});
         }},
        {L::Japanese, Japan},
        {L::Korean, Korea},
        {L::Latvian,
         [](cairo_t* cr) {
             // Weights 2:1:2 split the 60-unit height into 24, 12 and 24.
             Bands(cr, {{kCarmine, 2}, {kWhite, 1}, {kCarmine, 2}}, false);
         }},
        {L::Lithuanian,
         [](cairo_t* cr) {
             H(cr, {kYellow, kDarkGreen, kRed});
         }},
        {L::Norwegian, [](cairo_t* cr) { NordicCross(cr, kRed, kNavy, 6, &kWhite, 2.5); }},
        {L::Polish,
         [](cairo_t* cr) {
             H(cr, {kWhite, kRed});
         }},
        {L::Portuguese, Brazil},
        {L::Romanian,
         [](cairo_t* cr) {
             V(cr, {kBlue, kYellow, kRed});
         }},
        {L::Russian,
         [](cairo_t* cr) {
             H(cr, {kWhite, kBlue, kRed});
         }},
        {L::SerboCroatian,
         [](cairo_t* cr) {
             H(cr, {kRed, kBlue, kWhite});
         }},
        {L::Slovak, Slovakia},
        {L::Slovenian, Slovenia},
        {L::Spanish,
         [](cairo_t* cr) {
             Bands(cr, {{kRed, 1}, {kYellow, 2}, {kRed, 1}}, false);
         }},
        {L::Swedish, [](cairo_t* cr) { NordicCross(cr, kBlue, kYellow, 8); }},
        {L::Thai,
         [](cairo_t* cr) {
             // The weights add up to 6, so the bands are 10, 10, 20, 10 and 10 units high.
             Bands(cr, {{kRed, 1}, {kWhite, 1}, {kNavy, 2}, {kWhite, 1}, {kRed, 1}}, false);
         }},
        {L::Turkish, Turkey},
        {L::Ukrainian,
         [](cairo_t* cr) {
             H(cr, {kBlue, kYellow});
         }},
        {L::Vietnamese,
         [](cairo_t* cr) {
             Box(cr, 0, 0, kW, kH, kRed);
             FiveStar(cr, kW / 2, kH / 2, 15, kYellow);
         }},
        {L::ChineseSimplified, China},
        {L::ChineseTraditional, China},
        {L::Unknown, Globe},
    };
    // The table is local and painting can happen after this function returns, so the closure
    // copies the design; capturing the row by reference would dangle.
    for (const Flag& flag : flags)
        engine::Art::Define(
            NameOf(flag.language), kFlagWidthPx, kFlagHeightPx,
            [design = flag.design](cairo_t* cr, double w, double h) { Paint(cr, w, h, design); });
}

std::vector<std::string> FlagNames() {
    std::vector<std::string> names;
    // Casting the running index keeps each name at its enum value, which requires the values to
    // run from 0 without gaps.
    for (std::int32_t i = 0; i < platform::kSystemLanguageCount; ++i)
        names.push_back(NameOf(static_cast<SystemLanguage>(i)));
    return names;
}

std::string UnknownFlagName() {
    return NameOf(SystemLanguage::Unknown);
}

}  // namespace app
