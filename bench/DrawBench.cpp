// Drawing a busy and a quiet arena frame with the game's renderer, against a floor: a
// bare SDL loop that clears and copies the same visible pictures (the same textures, as
// many, at the same destination sizes; only the part on screen) to the same target with
// the same software renderer, and nothing else. The two alternate frame by frame, so a
// drift of the machine's speed moves both.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Figures.h"
#include "GameSession.h"
#include "Stats.h"
#include "engine/render/Renderer.h"

namespace bench {

namespace {
constexpr float kScreenW = 1080.f;  // reference pixels: the target the game draws to
constexpr float kScreenH = 1920.f;
constexpr int kWarmUpDraws = 5;
constexpr int kBusyEnemies = 150;
constexpr engine::Vec2 kBusyBox{4.5f, 8.f};  // world units around the player
constexpr int kBusyMaxLevel = 6;
constexpr unsigned kBusySeed = 11;
constexpr int kSettleFrames = 20;  // the enemies start drifting and face their way

/// The part of a copy that lands on screen, as a plain copy of a texture rectangle.
std::optional<engine::CopyRecord> VisiblePart(const engine::CopyRecord& c) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th) != 0) return std::nullopt;
    const SDL_Rect src = c.source.w > 0 ? c.source : SDL_Rect{0, 0, tw, th};
    const SDL_FRect& d = c.dest;
    const float x0 = std::max(d.x, 0.f), y0 = std::max(d.y, 0.f);
    const float x1 = std::min(d.x + d.w, kScreenW), y1 = std::min(d.y + d.h, kScreenH);
    if (x1 <= x0 || y1 <= y0 || d.w <= 0.f || d.h <= 0.f) return std::nullopt;
    engine::CopyRecord out = c;
    out.source = src;
    // SDL cuts a copy at its own size to the screen by itself.
    if (static_cast<int>(d.w) == src.w && static_cast<int>(d.h) == src.h) return out;
    const float sx = static_cast<float>(src.w) / d.w, sy = static_cast<float>(src.h) / d.h;
    const int left = static_cast<int>(std::floor((x0 - d.x) * sx));
    const int top = static_cast<int>(std::floor((y0 - d.y) * sy));
    const int right = std::min(static_cast<int>(std::ceil((x1 - d.x) * sx)), src.w);
    const int bottom = std::min(static_cast<int>(std::ceil((y1 - d.y) * sy)), src.h);
    out.source = {src.x + left, src.y + top, std::max(right - left, 1), std::max(bottom - top, 1)};
    out.dest = {x0, y0, x1 - x0, y1 - y0};
    return out;
}

std::vector<engine::CopyRecord> RecordVisibleCopies(GameSession& s) {
    std::vector<engine::CopyRecord> all;
    s.renderer().RecordCopies(&all);
    s.DrawOnly();
    s.renderer().RecordCopies(nullptr);
    std::vector<engine::CopyRecord> visible;
    for (const auto& c : all)
        if (auto v = VisiblePart(c)) visible.push_back(*v);
    return visible;
}

void DrawFloor(SDL_Renderer* r, const std::vector<engine::CopyRecord>& copies) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& c : copies) SDL_RenderCopyF(r, c.texture, &c.source, &c.dest);
    SDL_RenderFlush(r);
}

void PrepareQuiet(GameSession& s) {
    s.ClearEnemies();
    s.SetSpawnerRunning(false);
    for (int i = 0; i < kSettleFrames; ++i) s.PlayFrame(false);
    s.ClearEnemies();
}

void PrepareBusy(GameSession& s) {
    s.ClearEnemies();
    s.SetSpawnerRunning(false);
    s.SpawnEnemies(kBusyEnemies, kBusyBox, kBusyMaxLevel, kBusySeed);
    for (int i = 0; i < kSettleFrames; ++i) s.PlayFrame(false);
}

void MeasureAgainstFloor(benchmark::State& state, const char* figure, double limit,
                         void (*prepare)(GameSession&)) {
    GameSession& s = GameSession::Get();
    prepare(s);
    for (int i = 0; i < kWarmUpDraws; ++i) s.DrawOnly();
    const std::vector<engine::CopyRecord> copies = RecordVisibleCopies(s);
    for (int i = 0; i < kWarmUpDraws; ++i) DrawFloor(s.sdl(), copies);
    std::vector<double> game, floor;
    for (auto _ : state) {
        game.push_back(TimeMs([&] { s.DrawOnly(); }));
        floor.push_back(TimeMs([&] { DrawFloor(s.sdl(), copies); }));
    }
    const double g = Median(game), f = Median(floor);
    state.counters["game_ms"] = g;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = f > 0 ? g / f : 0;
    state.counters["pictures"] = static_cast<double>(copies.size());
    state.counters["enemies"] = s.ActiveEnemies();
    Record({figure, g, f, "ms", Goal::RatioAtMost, limit,
            "floor: a bare SDL clear and " + std::to_string(copies.size()) +
                " copies of the visible pictures; " + std::to_string(s.ActiveEnemies()) +
                " enemies in the arena"});
}

void BM_DrawBusyArena(benchmark::State& state) {
    MeasureAgainstFloor(state, "draw: busy arena frame", 1.5, PrepareBusy);
}
BENCHMARK(BM_DrawBusyArena)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_DrawQuietArena(benchmark::State& state) {
    MeasureAgainstFloor(state, "draw: quiet arena frame", 1.2, PrepareQuiet);
}
BENCHMARK(BM_DrawQuietArena)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench
