#pragma once
// The flag pictures' drawing kit: a 90 x 60 grid (3:2), the flag colours, stripe and
// cross helpers and the flags that need more than stripes. Shared by FlagArt only.
#include <cairo.h>

#include <initializer_list>
#include <utility>

#include "engine/Math.h"

namespace app::flags {

using engine::Color;

inline constexpr double kW = 90.0, kH = 60.0;
inline constexpr double kPi = 3.14159265358979323846;

// Flag colours.
inline constexpr Color kRed = Color::Hex(0xe0283a);
inline constexpr Color kDarkRed = Color::Hex(0xb3202e);
inline constexpr Color kCarmine = Color::Hex(0x9e3039);
inline constexpr Color kBlue = Color::Hex(0x1f4fb3);
inline constexpr Color kNavy = Color::Hex(0x1b2f6b);
inline constexpr Color kSky = Color::Hex(0x4a8fe0);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kYellow = Color::Hex(0xffcf2e);
inline constexpr Color kGold = Color::Hex(0xf4b21b);
inline constexpr Color kGreen = Color::Hex(0x1e9a4a);
inline constexpr Color kDarkGreen = Color::Hex(0x17733a);
inline constexpr Color kBlack = Color::Hex(0x262626);

/// Equal bands top to bottom (H) or left to right (V).
void H(cairo_t* cr, std::initializer_list<Color> colors);
void V(cairo_t* cr, std::initializer_list<Color> colors);
/// Bands sized by weight, top to bottom or (vertical) left to right.
void Bands(cairo_t* cr, std::initializer_list<std::pair<Color, double>> bands, bool vertical);
void Box(cairo_t* cr, double x, double y, double w, double h, Color c);
/// The cross set toward the hoist; a bordered one draws the border colour first.
void NordicCross(cairo_t* cr, Color field, Color cross, double width, const Color* border = nullptr,
                 double borderWidth = 0.0);
void FiveStar(cairo_t* cr, double cx, double cy, double r, Color c, double rotation = -90.0);

void SouthAfrica(cairo_t* cr);
void Uae(cairo_t* cr);
void Basque(cairo_t* cr);
void Belarus(cairo_t* cr);
void China(cairo_t* cr);
void Czech(cairo_t* cr);
void UnionFlag(cairo_t* cr);
void Greece(cairo_t* cr);
void Israel(cairo_t* cr);
void Japan(cairo_t* cr);
void Korea(cairo_t* cr);
void Brazil(cairo_t* cr);
void Slovakia(cairo_t* cr);
void Slovenia(cairo_t* cr);
void Turkey(cairo_t* cr);
/// The neutral picture: a globe on a sky card.
void Globe(cairo_t* cr);

}  // namespace app::flags
