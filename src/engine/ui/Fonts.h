#pragma once
// The UI font (DejaVu Sans Bold) opened once per pixel size and outline width.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace engine {

class Fonts {
  public:
    static constexpr const char* kDefaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* kFileName = "DejaVuSans-Bold.ttf";

    /// Folder holding DejaVuSans-Bold.ttf; closes the fonts opened from the old one.
    static void SetDirectory(std::string directory);
    [[nodiscard]] static const std::string& directory();
    /// Changes whenever the fonts are closed, so cached labels know to repaint.
    [[nodiscard]] static std::uint64_t generation();
    /// The font at a pixel size (clamped to 1..512) whose glyphs carry an outline of
    /// outlinePx; null when the file cannot be opened (one error in the log per size).
    /// Starts SDL_ttf on first use.
    [[nodiscard]] static TTF_Font* Get(int pixelSize, int outlinePx = 0);
    /// Closes every font and stops SDL_ttf if this started it; call before SDL_Quit.
    static void Shutdown();
};

}  // namespace engine
