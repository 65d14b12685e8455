#pragma once
// Code-drawn flag pictures, one per device-language code, for the rank board.
#include <string>
#include <vector>

namespace app {

/// Flag picture size, px (3:2).
inline constexpr int kFlagWidthPx = 120;
inline constexpr int kFlagHeightPx = 80;

/// Defines "flag_<code>" for each of the 43 language codes (platform::DeviceLanguage::
/// FlagCode: "flag_en", "flag_zh_hans", ...); "flag_unknown" is a neutral globe. Each has
/// rounded corners, a soft gloss and the dark outline. Painting happens on first use.
void DefineFlagArt();

/// The flag names by language code, index = platform::SystemLanguage.
[[nodiscard]] std::vector<std::string> FlagNames();
/// The picture for a language without a flag of its own.
[[nodiscard]] std::string UnknownFlagName();

}  // namespace app
