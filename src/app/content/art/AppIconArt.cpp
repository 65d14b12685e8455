/*
 * Paints the app icon from vector shapes and saves it as the PNG files of a desktop icon theme.
 * One paint function serves each size: it works on a fixed 512-unit grid and cairo scales the
 * result, so nothing here depends on the pixel size. The theme writer paints afresh for each
 * listed size and stops at the first failure.
 */
#include "app/content/art/AppIconArt.h"

#include <cairo.h>

#include <filesystem>

#include "app/content/art/DinoPainter.h"
#include "app/content/art/DinoRecipe.h"
#include "app/content/art/DinoRig.h"
#include "app/content/art/DinoRoster.h"
#include "engine/render/Art.h"
#include "engine/render/PngFile.h"
#include "engine/render/Vector.h"

namespace app {

namespace {
namespace vg = engine::vg;
using engine::Color;

constexpr double kGrid = 512.0;  // drawn on this grid, scaled to the size asked
constexpr int kIconDino = 13;    // the tyrannosaurus
constexpr Color kSkyTop = Color::Hex(0x7fd6ff);
constexpr Color kSkyBottom = Color::Hex(0xd8f4ff);
constexpr Color kGrass = Color::Hex(0x6cc04a);

void Paint(cairo_t* cr, double w, double) {
    cairo_scale(cr, w / kGrid, w / kGrid);
    const double m = 20.0, r = 96.0, side = kGrid - 2 * m;
    // The tile is traced three times, for fill, clip and outline, because cairo_fill and
    // cairo_clip both clear the path.
    auto tile = [&](cairo_t* c) { vg::RoundedRect(c, m, m, side, side, r); };
    tile(cr);
    vg::VerticalGradient(cr, m, kGrid - m, kSkyTop, kSkyBottom);
    cairo_fill(cr);
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    vg::Ellipse(cr, kGrid * 0.5, kGrid * 1.08, kGrid * 0.75, kGrid * 0.36);
    vg::Fill(cr, kGrass);
    // The dinosaur fills the tile, feet on the grass.
    const double scale = 1.32;
    // Puts the middle of the dinosaur's canvas at x 240.64 and its y 300 at 430.08, below the top
    // of the grass at 368.64.
    cairo_translate(cr, kGrid * 0.47 - dino::kCanvasPx * 0.5 * scale, kGrid * 0.84 - 300.0 * scale);
    cairo_scale(cr, scale, scale);
    dino::PaintDino(cr, dino::RecipeForLevel(kIconDino), dino::DinoPose::Standing());
    cairo_restore(cr);
    // Outlined after the restore, since the clip would cut off the outer 9 units of the 18-unit
    // line.
    tile(cr);
    vg::Stroke(cr, vg::kInk, 18.0);
}
}  // namespace

engine::SurfacePtr PaintAppIcon(int sizePx) {
    return engine::Art::PaintToSurface(sizePx, sizePx, Paint);
}

// Files written before a failure stay on disk; folders that already exist are no error.
std::string WriteIconTheme(const std::string& dir) {
    for (const int size : kIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / "hicolor" / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return "cannot make '" + folder.string() + "': " + error.message();
        const engine::SurfacePtr icon = PaintAppIcon(size);
        const std::string file = (folder / "chomp-arena.png").string();
        if (!icon) return "cannot paint the icon of " + name;
        if (const std::string problem = engine::SavePng(*icon, file); !problem.empty())
            return "cannot write '" + file + "': " + problem;
    }
    return {};
}

}  // namespace app
