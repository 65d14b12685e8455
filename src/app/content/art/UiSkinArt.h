#pragma once
// Code-drawn popup and HUD skins, painted at the exact size they are shown so outlines
// and corners are never stretched.
#include <string>

namespace app {

enum class UiSkin {
    Panel,        // cream rounded rectangle, dark outline, soft drop shadow
    TitleRibbon,  // coloured banner with folded ends, for panel titles
    ButtonGreen,  // pill buttons: light-to-dark gradient, dark outline, top highlight
    ButtonOrange,
    ButtonBlue,
    ButtonRed,
    ButtonGrey,
    BarBack,      // rounded bar trough
    BarFill,      // rounded bar contents (experience)
    BarFillGold,  // rounded bar contents (gold)
    Dim,          // flat translucent dark layer behind popups
};

/// Defines picture `name` of w x h px painting `kind` at that size (see Art::Define for
/// the size limits; bad sizes are logged and ignored). Painting happens on first use.
void DefineUiSkin(std::string name, int w, int h, UiSkin kind);

/// A stable name such as "skin_button_green_480x160"; defines the picture on first use.
[[nodiscard]] std::string UiSkinName(UiSkin kind, int w, int h);

}  // namespace app
